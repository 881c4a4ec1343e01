// The documents by direction: a new document with its case, a document's post carried to its case,
// a delete of both, the columns by direction and an overdue incoming document; the picture.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/paperflow_tests --gtest_filter='*Picture*'

#include "modules/docflow/tests/DocflowFixture.h"

#include "modules/docflow/ui/DocsByModeWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "modules/waste/tests/MessageBoxWatch.h"

namespace paperflow {
namespace {

// The tests change documents through the window's own methods and then read the case, the store
// and the journal by SQL. That shows what was written, not just what the window displays. A fresh
// window lists direction 1, so tests of incoming documents call SetDirection(0) first.
class DocsByModeWndTest : public DocflowFixture
{
protected:
    static QString Case(const QString& columns)
    {
        // There is no where clause, so a test that reads columns this way must have exactly one
        // case in DOCS_MAIN; the delete test passes count(*) instead.
        return DM->GetSqlValue(QStringLiteral("select ") + columns + QStringLiteral(" from DOCS_MAIN"));
    }
};

// The window's period from a year back to today, so documents dated days before today are listed
// whatever the day of the year.
void CoverTheLastYear(TDocsByModeWnd& window)
{
    // This sets the two fields and nothing more. Both callers follow it with SetDirection, after
    // which they look at the list.
    window.PeriodStart = QDate::currentDate().addYears(-1);
    window.PeriodEnd = QDate::currentDate();
}

TEST_F(DocsByModeWndTest, ANewDocumentGetsItsNumberDateEnterpriseAndCase)
{
    // The numbers 5 and 2 belong to direction 0 while the new document has direction 1. Its
    // expected number 6 shows that numbering runs across directions and takes the highest number,
    // not the last one inserted.
    DataModuleDocs->ExecSql(QStringLiteral("insert into DOCS_STORAGE (ID, IDM, DOCS_TYPE, NPP, OUTDATE) values (900001, 900002, 0, 5, current_date)"));
    DataModuleDocs->ExecSql(QStringLiteral("insert into DOCS_STORAGE (ID, IDM, DOCS_TYPE, NPP, OUTDATE) values (900003, 900004, 0, 2, current_date)"));
    // Without a current enterprise the new document and its case are still created, with the code
    // "0".
    CurKODP.clear();
    TDocsByModeWnd window(4, QString());
    window.InsertDocument();
    TkvIBDataSet& document = *window.Documents;
    EXPECT_EQ(document.FieldByName(QStringLiteral("NPP"))->AsInteger(), 6);   // the highest plus 1
    EXPECT_EQ(document.FieldByName(QStringLiteral("KODP"))->AsString(), QStringLiteral("0"));
    EXPECT_EQ(document.FieldByName(QStringLiteral("DOCS_TYPE"))->AsInteger(), 1);
    EXPECT_EQ(document.FieldByName(QStringLiteral("OUTDATE"))->AsVariant().toDate(), QDate::currentDate());
    // The key of the case is already set on the unsaved document, so the two can be linked when
    // they are stored.
    EXPECT_FALSE(document.FieldByName(QStringLiteral("IDM"))->AsString().isEmpty());
    window.SaveAll();
    // The case takes its ID from the document's IDM, its section 4 from the window's first
    // argument and its number 6 from NPP. In SQL a null part makes the whole concatenation null,
    // so a match also proves that these columns are filled.
    EXPECT_EQ(Case(QStringLiteral("ID || '|' || DOCK_KIND || '|' || KODP || '|' || NMB || '|' || iif(BDATE is null, 0, 1)")),
              document.FieldByName(QStringLiteral("IDM"))->AsString() + QStringLiteral("|4|0|6|1"));
}

// After a document's post the list is read again and stays on that document, also when another
// document of the same number came in meanwhile.
TEST_F(DocsByModeWndTest, APostReadsTheListAgainAndStaysOnTheDocument)
{
    TDocsByModeWnd window(0, QString());
    window.InsertDocument();
    window.SaveAll();
    TkvIBDataSet& document = *window.Documents;
    const QString id = document.FieldByName(QStringLiteral("ID"))->AsString();
    const QString npp = document.FieldByName(QStringLiteral("NPP"))->AsString();
    ASSERT_EQ(document.RecordCount(), 1);
    // The row goes straight into the store, past the window, with the same enterprise, direction
    // and number. The number therefore can't tell the two documents apart after the list is read
    // again; ID can.
    DataModuleDocs->ExecSql(QStringLiteral("insert into DOCS_STORAGE (ID, IDM, KODP, DOCS_TYPE, NPP, OUTDATE) "
                                           "values (900011, 900012, ?, 1, ?, current_date)"),
                            {document.FieldByName(QStringLiteral("KODP"))->AsString(), npp.toInt()});
    document.Edit();
    document.FieldByName(QStringLiteral("INNUMBER"))->SetAsString(QStringLiteral("исх-10"));
    document.Post();
    EXPECT_EQ(document.FieldByName(QStringLiteral("ID"))->AsString(), id);
    EXPECT_EQ(document.FieldByName(QStringLiteral("INNUMBER"))->AsString(), QStringLiteral("исх-10"));
    // Reads the remaining rows first, so that the count covers the whole list.
    document.FetchAll();
    EXPECT_EQ(document.RecordCount(), 2);   // the newcomer shows
}

TEST_F(DocsByModeWndTest, ADocumentPostCarriesItsNumberDatesAndActionToItsCase)
{
    TDocsByModeWnd window(0, QString());
    window.InsertDocument();
    window.SaveAll();
    TkvIBDataSet& document = *window.Documents;
    const auto journalled = [] {
        return Database->FirstValue(QStringLiteral("select count(*) from RIZOZUR_UVURE where TABLE_NAME = 'DOCS_STORAGE'")).toInt();
    };
    // Taken after SaveAll, so journal rows from creating the document don't count towards the
    // difference checked below.
    const int before = journalled();
    document.Edit();
    document.FieldByName(QStringLiteral("INNUMBER"))->SetAsString(QStringLiteral("исх-9"));
    document.FieldByName(QStringLiteral("WORK_CODE"))->SetAsInteger(7);
    document.FieldByName(QStringLiteral("INDATE"))->SetAsVariant(QDate(2024, 3, 5));
    document.Post();
    // INNUMBER arrives as the case's OUTNMB, WORK_CODE as JOB_CODE and INDATE as EDATE.
    EXPECT_EQ(Case(QStringLiteral("OUTNMB || '|' || JOB_CODE || '|' || EDATE")), QStringLiteral("исх-9|7|2024-03-05"));
    // Three fields changed in one post still make one journal row.
    EXPECT_EQ(journalled(), before + 1);
}

TEST_F(DocsByModeWndTest, ADeleteRemovesTheDocumentAndItsCaseWithTwoJournalRows)
{
    TDocsByModeWnd window(0, QString());
    window.InsertDocument();
    window.SaveAll();
    window.DBGrid->setFocus();
    // Answers Yes to the confirmation and has to exist before DeleteDocument asks for it.
    MessageBoxWatch yes(QMessageBox::Yes);
    const QString before = Database->FirstValue(QStringLiteral("select count(*) from RIZOZUR_UVURE where ACTION_TYPE = 1"));
    window.DeleteDocument();
    EXPECT_EQ(Case(QStringLiteral("count(*)")), QStringLiteral("0"));
    EXPECT_EQ(DataModuleDocs->GetSqlValue(QStringLiteral("select count(*) from DOCS_STORAGE")), QStringLiteral("0"));
    // Two rows more, because the document and its case are journalled separately.
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select count(*) from RIZOZUR_UVURE where ACTION_TYPE = 1")).toInt(),
              before.toInt() + 2);
}

TEST_F(DocsByModeWndTest, OutgoingDocumentsHideTheControlColumnAndAnOverdueIncomingOneCountsBelowZero)
{
    // Forty days is longer than the term of action 7, so the days left fall below zero. The row
    // holds just the action's code; the name "Проверка" expected below is looked up.
    DataModuleDocs->ExecSql(QStringLiteral("insert into DOCS_STORAGE (ID, IDM, KODP, DOCS_TYPE, NPP, OUTDATE, WORK_CODE) "
                                           "values (900001, 900002, '0000001', 0, 1, dateadd(day, -40, current_date), 7)"));
    TDocsByModeWnd window(0, QString());
    // The window starts with outgoing documents, so the column is hidden before a direction is
    // chosen.
    EXPECT_FALSE(window.DBGrid->Columns()[8]->Visible());
    CoverTheLastYear(window);   // the document lies 40 days back, last year early in January
    window.SetDirection(0);
    EXPECT_TRUE(window.DBGrid->Columns()[8]->Visible());
    EXPECT_EQ(window.DBGrid->Columns()[6]->Title(), QStringLiteral("№ исх."));
    // Stops here on an empty list, since the checks below read the current record.
    ASSERT_FALSE(window.Documents->IsEmpty());
    EXPECT_LT(window.Documents->FieldByName(QStringLiteral("DEAD_LINE"))->AsInteger(), 0);
    EXPECT_EQ(window.Documents->FieldByName(QStringLiteral("WORK_NAME"))->AsString(), QStringLiteral("Проверка"));
}

TEST_F(DocsByModeWndTest, PictureOfTheIncomingDocuments)
{
    DM->ExecSql(QStringLiteral("update or insert into DOCS_DOCTYPE (CODE, NAME) values (1, 'Письмо') matching (CODE)"));
    // Document 900000 + i points to case 900100 + i and lies 12 * i days back, so the three are
    // 12, 24 and 36 days old and fall within the period set below.
    for (int i = 1; i <= 3; ++i) {
        DM->ExecSql(QStringLiteral("insert into DOCS_MAIN (ID, NMB, KODP, REG, DOC_TYPE, NOTE) values (?, ?, '0000001', '50', 1, ?)"),
                    {900100 + i, i, QStringLiteral("Запрос сведений о выбросах № %1").arg(i)});
        DataModuleDocs->ExecSql(QStringLiteral("insert into DOCS_STORAGE (ID, IDM, KODP, DOCS_TYPE, NPP, OUTDATE, INNUMBER, INDATE, WORK_CODE) "
                                               "values (?, ?, '0000001', 0, ?, dateadd(day, ?, current_date), ?, current_date, 7)"),
                                {900000 + i, 900100 + i, i, -12 * i, QStringLiteral("вх-%1").arg(i)});
    }
    TDocsByModeWnd window(0, QString());
    CoverTheLastYear(window);
    window.SetDirection(0);
    window.resize(1100, 700);
    window.show();
    EXPECT_EQ(Rows(*window.Documents), 3);
    // Without the variable the test still checks the three rows and writes no file. The folder
    // must already exist, because saving a picture does not create it.
    const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (!pictures.isEmpty())
        EXPECT_TRUE(window.grab().save(pictures + QStringLiteral("/paperflow-documents-by-kind.png")));
    window.close();
}

}   // namespace
}   // namespace paperflow
