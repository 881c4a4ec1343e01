// The prints of the documents by direction: the control lists' groups and running numbers, the
// count of incoming and executed documents, and the five templates printed into PDF files.

#include "modules/docflow/tests/DocflowFixture.h"

#include "modules/docflow/core/DocsByModePrints.h"
#include "modules/docflow/ui/DocsByModeWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/report/ReportBinding.h"

#include "platform/testing/PdfText.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QDir>
#include <QFile>

namespace paperflow {
namespace {

// Cases go into DOCS_MAIN through DM, documents into DOCS_STORAGE through DataModuleDocs, and a
// document's IDM holds the ID of its case. Two tests feed such rows to the row builders and
// compare flattened text. The third prints through the window into PDF files and searches their
// text.
class DocsByModePrintsTest : public DocflowFixture
{
protected:
    void SetUp() override
    {
        DocflowFixture::SetUp();
        // Matching on CODE overwrites a row that is already there, so the name is known whether or
        // not the table had a person 13.
        DM->ExecSql(QStringLiteral("update or insert into DOCS_PERSON (CODE, NAME) values ('13', 'Орлов А. В.') matching (CODE)"));
        // A period of 0 makes action 8 one without a term; the count test needs it for an executed
        // case that must stay out of the control columns.
        DM->ExecSql(QStringLiteral("update or insert into DOCS_KLWORK (CODE, NAME, PERIOD) values (8, 'Ознакомление', 0) matching (CODE)"));
    }
    // A case of today with its executor, action and execution date.
    static void AddCaseOf(const QString& id, const QString& person, int action, bool executed)
    {
        AddCase(id, QStringLiteral("0000001"), 0);
        // An empty person is bound as null, which the control list puts under "Не назначен"; a
        // null EDATE leaves the case unexecuted.
        DM->ExecSql(QStringLiteral("update DOCS_MAIN set PERSON_CODE = ?, JOB_CODE = ?, EDATE = ? where ID = ?"),
                    {person.isEmpty() ? QVariant() : QVariant(person), action, executed ? QVariant(QDate::currentDate()) : QVariant(), id});
    }
    // An invalid QVariant as daysLeft stands for a document without a term, which is not the same
    // as 0 days left.
    static TListedDocument Listed(const QString& idm, int npp, const QVariant& daysLeft)
    {
        return {{QStringLiteral("IDM"), idm}, {QStringLiteral("NPP"), npp}, {QStringLiteral("DEAD_LINE"), daysLeft}};
    }
    static QStringList Shape(const QList<TPrintRow>& rows)
    {
        // A heading has a MAIN_NAME and no NPP, a document row the reverse, so joining both after
        // CNT gives "1:Соколова И. П." for a heading and "2:1" for document 1.
        QStringList shape;
        for (const TPrintRow& row : rows)
            shape << row.value(QStringLiteral("CNT")).toString() + QLatin1Char(':') +
                         row.value(QStringLiteral("MAIN_NAME")).toString() + row.value(QStringLiteral("NPP")).toString();
        return shape;
    }
};

TEST_F(DocsByModePrintsTest, ControlListsHeadOnlyGroupsWithDocumentsTakenAndNumberEveryRow)
{
    AddCaseOf(QStringLiteral("101"), QStringLiteral("12"), 7, false);
    AddCaseOf(QStringLiteral("102"), QStringLiteral("13"), 7, false);   // listed without days left
    AddCaseOf(QStringLiteral("103"), QString(), 7, false);
    AddCaseOf(QStringLiteral("104"), QStringLiteral("12"), 7, false);   // not listed
    // The days left decide what is taken: 5 and -2 are under control, the empty value of 102 is
    // not. Case 104 shares executor and day with 101 but must not appear, because the rows come
    // from this list.
    const QList<TListedDocument> listed{Listed(QStringLiteral("101"), 1, 5), Listed(QStringLiteral("102"), 2, QVariant()),
                                        Listed(QStringLiteral("103"), 3, -2)};
    const QDate today = QDate::currentDate();
    const QList<TPrintRow> control = ControlListRows(*DM, listed, today, today, false, false);
    // Two headings, each before its document; the executor 13 has none under control; CNT runs on.
    const QStringList shape = Shape(control);
    // Either order of the two groups passes. What is fixed is that document 1 follows Соколова,
    // document 3 follows "Не назначен", and CNT runs from 1 to 4 across both groups.
    const QStringList executorFirst{"1:Соколова И. П.", "2:1", "3:Не назначен", "4:3"};
    const QStringList unassignedFirst{"1:Не назначен", "2:3", "3:Соколова И. П.", "4:1"};
    EXPECT_TRUE(shape == executorFirst || shape == unassignedFirst) << qPrintable(shape.join(QLatin1Char(' ')));
    // Overdue: only the document below zero, under its "Не назначен" heading.
    EXPECT_EQ(Shape(ControlListRows(*DM, listed, today, today, false, true)), (QStringList{"1:Не назначен", "2:3"}));
    // A period without cases: nothing.
    EXPECT_TRUE(ControlListRows(*DM, listed, today.addYears(-2), today.addYears(-1), false, false).isEmpty());
}

TEST_F(DocsByModePrintsTest, TheCountReportCountsCasesUnderAPeriodAndTheExecutedOnes)
{
    AddCaseOf(QStringLiteral("101"), QStringLiteral("12"), 7, true);
    AddCaseOf(QStringLiteral("102"), QStringLiteral("12"), 7, false);
    AddCaseOf(QStringLiteral("103"), QStringLiteral("13"), 8, true);   // an action without a period
    int id = 700;
    // A braced list is evaluated from left to right, so ID and NPP get the same value: 701 for the
    // first document, then 702 and 703.
    for (const char* idm : {"101", "102", "103"})
        DataModuleDocs->ExecSql(QStringLiteral("insert into DOCS_STORAGE (ID, IDM, DOCS_TYPE, NPP, OUTDATE) values (?, ?, 0, ?, current_date)"),
                                {++id, QString::fromLatin1(idm), id});
    const QDate today = QDate::currentDate();
    QStringList counts;
    for (const TPrintRow& row : ReceivedAndExecutedRows(*DM, *DataModuleDocs, today, today))
        counts << row.value(QStringLiteral("PERSON_NAME")).toString() + QLatin1Char('|') + row.value(QStringLiteral("TOTAL_CNT")).toString() +
                      QLatin1Char('|') + row.value(QStringLiteral("CONTR_CNT")).toString() + QLatin1Char('|') +
                      row.value(QStringLiteral("CONTR_EXP")).toString();
    // Sorting frees the comparison from the order in which the report returns the executors.
    counts.sort();
    // Person 12 has two cases with action 7, one of them executed: 2|2|1. Person 13 has one
    // executed case, but action 8 has no period, so it counts in the total alone: 1|0|0.
    EXPECT_EQ(counts, (QStringList{"Орлов А. В.|1|0|0", "Соколова И. П.|2|2|1"}));
    EXPECT_TRUE(ReceivedAndExecutedRows(*DM, *DataModuleDocs, today.addYears(-2), today.addYears(-1)).isEmpty());
}

TEST_F(DocsByModePrintsTest, EachPrintLaysOutItsRowsWithItsTemplate)
{
    AddCaseOf(QStringLiteral("101"), QStringLiteral("12"), 7, false);
    DataModuleDocs->ExecSql(QStringLiteral("insert into DOCS_STORAGE (ID, IDM, KODP, DOCS_TYPE, NPP, OUTDATE, WORK_CODE, NOTE) "
                                           "values (601, 101, '0000001', 0, 4, current_date, 7, 'О проверке')"));
    // The temporary folder plays the program folder: the report library and the templates are
    // linked into it, and ProgramPath points there before the first print.
    QTemporaryDir folder;
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/docflow/templates")), folder.filePath(QStringLiteral("шаблоны")));
    ProgramPath = folder.path() + QLatin1Char('/');
    {
        // The inner block destroys the window before the report library is unloaded below.
        TDocsByModeWnd window(0, QString());
        window.SetDirection(0);
        // Redirects the shown report into a PDF just for this one print. The lines are joined with
        // spaces so that a title wrapped between words is still found as one phrase.
        const auto printed = [&](const char* name, const std::function<void()>& print) {
            const QString pdf = folder.filePath(QLatin1String(name));
            PrintShownReportInto(pdf);
            print();
            StopPrintingShownReports();
            return PdfTextLines(pdf).join(QLatin1Char(' '));
        };
        const QString registry = printed("registry.pdf", [&] { window.PrintDicsRegistry(); });
        EXPECT_TRUE(registry.contains(QStringLiteral("Реестр входящих документов")) && registry.contains(QStringLiteral("О проверке")))
            << qPrintable(registry);
        const QString control = printed("control.pdf", [&] { window.PrintDocsOnControl(1); });
        EXPECT_TRUE(control.contains(QStringLiteral("по исполнителям")) && control.contains(QStringLiteral("Соколова И. П.")))
            << qPrintable(control);
        const QString counts = printed("counts.pdf", [&] { window.PrintInpReport(); });
        EXPECT_TRUE(counts.contains(QStringLiteral("Отчет по поступившим и исполненным документам"))) << qPrintable(counts);
        window.SetDirection(2);
        EXPECT_FALSE(window.RegisterPrintAct->isEnabled());
        // Without the template the window names the one it misses.
        ProgramPath = QDir::tempPath() + QStringLiteral("/no-such-folder/");
        // The watcher has to be armed before the print, since the message box is modal and would
        // otherwise wait for an answer.
        TMessageBoxSeen seen;
        WhenMessageBox(seen);
        window.SetDirection(1);
        window.PrintDicsRegistry();
        EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Отсутствует шаблон "))) << qPrintable(seen.Text);
    }
    UnloadReportLibrary();
}

}   // namespace
}   // namespace paperflow
