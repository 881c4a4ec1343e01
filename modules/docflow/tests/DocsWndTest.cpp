// The document card: cases by section standalone and docked, refused new cases, the stored sort,
// the period menu, filters, the picker, and the journal of its cases.

#include "modules/docflow/tests/DocflowFixture.h"

#include "modules/docflow/ui/CaseJournalPrint.h"
#include "modules/docflow/ui/DocsWnd.h"
#include "modules/docflow/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/ColorSetupWnd.h"
#include "shared/grids/KVGrid.h"

#include "shared/report/ReportBinding.h"

#include "platform/testing/PdfText.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>

namespace paperflow {
namespace {

class DocsWndTest : public DocflowFixture
{
protected:
    static QStringList CaseIds(TDocsWnd& card)
    {
        QStringList ids;
        for (card.Cases->First(); !card.Cases->Eof(); card.Cases->Next())
            ids << card.Cases->FieldByName(QStringLiteral("ID"))->AsString();
        ids.sort();
        return ids;
    }
};

TEST_F(DocsWndTest, AStandaloneSectionShowsItsCasesAndThoseOfNoSectionDockedOnlyItsOwn)
{
    AddCase(QStringLiteral("101"), QStringLiteral("0000001"), 0);
    AddCase(QStringLiteral("102"), QStringLiteral("0000001"), 1);
    AddCase(QStringLiteral("103"), QStringLiteral("0000001"), 2);
    AddCase(QStringLiteral("104"), QStringLiteral("0000011"), 2);   // the subdivision's
    AddCase(QStringLiteral("105"), QStringLiteral("0000002"), 2);   // another enterprise's
    {
        TDocsWnd card(2, QString());
        EXPECT_EQ(CaseIds(card), (QStringList{QStringLiteral("101"), QStringLiteral("103")}));
        EXPECT_EQ(card.windowTitle(), QStringLiteral("Разрешение на выброс. Документооборот"));
    }
    {
        TDocsWnd card(0, QString());
        EXPECT_EQ(CaseIds(card).size(), 3);
    }
    TkvIBDataSet master(&DM->MainDB, &DM->MainTR);
    master.SelectSQL().SetText(QStringLiteral("select KOD KODP, 2 DOCK_KIND from B0002 where KOD = '0000001'"));
    master.Open();
    TDocsWnd docked(2, QString(), &master);
    EXPECT_EQ(CaseIds(docked), (QStringList{QStringLiteral("103"), QStringLiteral("104")}));
}

TEST_F(DocsWndTest, WithoutAnEnterpriseNoCaseIsAdded)
{
    for (const QString& kodp : {QString(), QStringLiteral("0")}) {
        CurKODP = kodp;
        TDocsWnd card(1, QString());
        card.ActiveGrid = card.KVGrid;
        card.InsertAct->trigger();
        EXPECT_NE(card.Cases->State(), dsInsert);
        EXPECT_EQ(Rows(*card.Cases), 0);
    }
    CurKODP = QStringLiteral("0000001");
    TDocsWnd card(1, QString());
    card.ActiveGrid = card.KVGrid;
    card.InsertRow();
    card.Cases->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Новое дело"));
    card.Cases->Post();
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select KODP || '|' || REG || '|' || DOCK_KIND || '|' || NMB from DOCS_MAIN")),
              QStringLiteral("0000001|50|1|1"));
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select count(*) from RIZOZUR_UVURE where NOTE = "
                                                  "'Документооборот. Изменено или добавлено дело: 1 \"Новое дело\"'")),
              QStringLiteral("1"));
    // a material of the case goes to the store, of the kind selected
    card.ModeComboBox->setCurrentIndex(0);
    card.ActiveGrid = card.DBGrid;
    card.InsertRow();
    card.Materials->FieldByName(QStringLiteral("NPP"))->SetAsInteger(1);
    card.Materials->Post();
    EXPECT_EQ(DataModuleDocs->GetSqlValue(QStringLiteral("select IDM || '|' || KODP || '|' || DOCS_TYPE from DOCS_STORAGE")),
              card.Cases->FieldByName(QStringLiteral("ID"))->AsString() + QStringLiteral("|0000001|0"));
}

TEST_F(DocsWndTest, ASortClickIsStoredAndANewCardStartsWithIt)
{
    AddCase(QStringLiteral("101"), QStringLiteral("0000001"), 0, QStringLiteral("2"));
    AddCase(QStringLiteral("102"), QStringLiteral("0000001"), 0, QStringLiteral("1"));
    {
        TDocsWnd card(0, QString());
        EXPECT_EQ(card.SortColumn, QStringLiteral("ZNUM"));
        card.SortCases(3);
        EXPECT_EQ(Database->FirstValue(QStringLiteral("select TEXT || '|' || VAL from CONST where ID = 1246")),
                  QStringLiteral("INNMB|сортировка в документообороте"));
        EXPECT_EQ(card.KVGrid->SortColumn, 4);
        card.SortCases(3);
        EXPECT_EQ(card.KVGrid->SortColumn, -4);
    }
    TDocsWnd card(0, QString());
    EXPECT_EQ(card.SortColumn, QStringLiteral("INNMB"));
    // a stored name that is no column of the list is not used
    DM->ExecSql(QStringLiteral("update CONST set TEXT = 'ID; drop table B0002' where ID = 1246"));
    EXPECT_EQ(TDocsWnd(0, QString()).SortColumn, QStringLiteral("ZNUM"));
}

TEST_F(DocsWndTest, ACancelledPeriodLeavesNoItemChecked)
{
    AddCase(QStringLiteral("101"), QStringLiteral("0000001"), 0);
    TDocsWnd card(0, QString());
    card.ChoosePeriod(3);
    EXPECT_TRUE(card.PeriodItems[3]->isChecked());
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    card.ChoosePeriod(1);
    for (QAction* item : card.PeriodItems)
        EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(card.PeriodItem, -1);
    card.UpdateData(false, card.SortColumn);
    EXPECT_EQ(Rows(*card.Cases), 1);
}

TEST_F(DocsWndTest, ClearingTheCaseFiltersKeepsTheMaterialConditions)
{
    TDocsWnd card(0, QString());
    card.CaseFilters.Set(TCardFilter::Person, QStringLiteral("1"));
    card.MaterialFilters.Set(TCardFilter::Status, QStringLiteral("2"));
    card.ActiveGrid = card.KVGrid;
    card.FilterOff();
    EXPECT_TRUE(card.CaseFilters.IsEmpty());
    EXPECT_FALSE(card.MaterialFilters.IsEmpty());
}

TEST_F(DocsWndTest, ANewActionWritesOneHistoryRowANewPersonNone)
{
    AddCase(QStringLiteral("101"), QStringLiteral("0000001"), 0);
    QTemporaryDir folder;
    QFile::link(BuildPath(QStringLiteral("bin/catlib.so")), folder.filePath(QStringLiteral("catlib.so")));
    ProgramPath = folder.path() + QLatin1Char('/');
    BindSiblingLibraries();
    ASSERT_NE(Libraries.Catlib, nullptr);
    {
        TDocsWnd card(0, QString());
        card.ActiveGrid = card.KVGrid;
        for (int column : {5, 6}) {
            card.KVGrid->SetSelectedIndex(column);
            QString seen;
            WhenModal([&seen](QWidget* picker) {
                seen = picker->objectName();
                auto* rows = picker->findChild<QTableView*>(QStringLiteral("Grid"));
                rows->setCurrentIndex(rows->model()->index(0, 0));
                picker->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
            });
            EXPECT_TRUE(card.ClassifierEnabled()) << column;
            card.RunClassifier();
            EXPECT_EQ(seen, QStringLiteral("ClassifierDialog"));
        }
    }
    FreeSiblingLibraries();
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select JOB_CODE || '|' || PERSON_CODE from DOCS_MAIN")), QStringLiteral("7|12"));
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select count(*) || '|' || min(LAST_VALUE) || '|' || min(CURRENT_VALUE) "
                                                  "from DOCS_HISTORY where IDM = 101")),
              QStringLiteral("1|не назначено|Проверка"));
}

TEST_F(DocsWndTest, TheLegendOfTheActionColumnSetsTheActionsColours)
{
    TDocsWnd card(0, QString());
    card.ActiveGrid = card.KVGrid;
    card.KVGrid->SetSelectedIndex(5);
    WhenModal([](QWidget* window) {
        auto* colours = static_cast<TColorSetupWnd*>(window);
        EXPECT_EQ(colours->WorkTable->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Проверка"));
        colours->SetBackgroundColor(QColor(255, 0, 0));
        colours->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    card.OpenLegend();
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select COLOR_VAL from DOCS_KLWORK where CODE = 7")), QStringLiteral("|255|"));
}

TEST_F(DocsWndTest, ASection404CaseUpdatesOnlyTheGivenFieldsOfItsWasteLimit)
{
    AddCase(QStringLiteral("404001"), QStringLiteral("0000001"), 404);
    DM->ExecSql(QStringLiteral("update DOCS_MAIN set ZNUM = null, BDATE = null where ID = 404001"));
    DM->ExecSql(QStringLiteral("insert into WASTE_PMAIN (ID, ZNUM, INNMB) values (404001, 'старый', 'вх-1')"));
    TDocsWnd card(0, QString());
    ASSERT_EQ(Rows(*card.Cases), 1);
    card.Cases->Edit();
    card.Cases->FieldByName(QStringLiteral("NOTE"))->SetAsString(QStringLiteral("без полей"));
    card.Cases->Post();
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select ZNUM || '|' || INNMB from WASTE_PMAIN")), QStringLiteral("старый|вх-1"));
    card.Cases->Edit();
    card.Cases->FieldByName(QStringLiteral("ZNUM"))->SetAsString(QStringLiteral("З-7"));
    card.Cases->Post();
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select ZNUM || '|' || INNMB from WASTE_PMAIN")), QStringLiteral("З-7|вх-1"));
}

TEST_F(DocsWndTest, ThePickerAnswersTheChosenCaseAndNothingAfterExit)
{
    AddCase(QStringLiteral("101"), QStringLiteral("0000001"), 0);
    AddCase(QStringLiteral("102"), QStringLiteral("0000001"), 0);
    QPointer<QWidget> wait;
    WhenModal([](QWidget* window) { static_cast<TDocsWnd*>(window)->ExitAct->trigger(); });
    EXPECT_EQ(PickDocumentCase(wait, 4, QStringLiteral("102")), QString());
    WhenModal([](QWidget* window) {
        auto* card = static_cast<TDocsWnd*>(window);
        EXPECT_TRUE(card->SelectAct->isEnabled());
        card->SelectAct->trigger();
    });
    EXPECT_EQ(PickDocumentCase(wait, 4, QStringLiteral("102")), QStringLiteral("102"));
    // the picker's section goes onto the chosen case
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select DOCK_KIND from DOCS_MAIN where ID = 102")), QStringLiteral("4"));
}

TEST_F(DocsWndTest, TheJournalNumbersEveryLineAndACaseWithoutMaterialsHasItsLineOnly)
{
    AddCase(QStringLiteral("101"), QStringLiteral("0000001"), 0, QStringLiteral("1"));
    AddCase(QStringLiteral("102"), QStringLiteral("0000001"), 0, QStringLiteral("2"));
    AddMaterial(QStringLiteral("901"), QStringLiteral("101"), 0, 1);
    AddMaterial(QStringLiteral("902"), QStringLiteral("101"), 1, 1);
    AddMaterial(QStringLiteral("903"), QStringLiteral("101"), 1, 2);
    TDocsWnd card(0, QStringLiteral("102"));
    const QList<TJournalLine> lines = CollectCaseJournal(card);
    QStringList shape;
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].value(QStringLiteral("NMB")).toInt(), i + 1);
        shape << lines[i].value(QStringLiteral("LVL")).toString() + QLatin1Char(':') +
                     lines[i].value(QStringLiteral("DOCDESCRIPTOR"), lines[i].value(QStringLiteral("ZNUM"))).toString();
    }
    EXPECT_EQ(shape, (QStringList{"0:1", "1:Входящие", "2:Документ 901", "1:Исходящие", "2:Документ 902", "2:Документ 903",
                                  "0:2"}));
    // back on the case it was on, showing its other documents
    EXPECT_EQ(card.Cases->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("102"));
    EXPECT_EQ(card.ModeComboBox->currentIndex(), 2);
}

TEST_F(DocsWndTest, TheJournalIsPrintedWithTheCaseEnterpriseAndLeavesTheModuleNameAsItWas)
{
    AddCase(QStringLiteral("101"), QStringLiteral("0000011"), 0, QStringLiteral("З-15"));
    AddMaterial(QStringLiteral("901"), QStringLiteral("101"), 2, 1);
    QTemporaryDir folder;
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/docflow/templates")), folder.filePath(QStringLiteral("шаблоны")));
    ProgramPath = folder.path() + QLatin1Char('/');
    const QString name = PredprName;
    CurKODP = QStringLiteral("0000011");   // the subdivision's card
    TDocsWnd card(0, QString());
    const QString pdf = folder.filePath(QStringLiteral("journal.pdf"));
    PrintShownReportInto(pdf);
    card.PrintJornal();
    StopPrintingShownReports();
    UnloadReportLibrary();
    const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
    for (const char* shown : {"Журнал документов", "Цех 1", "З-15", "Прочие", "Документ 901"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << " in " << qPrintable(text);
    EXPECT_EQ(PredprName, name);
    // without the template the card says which one it misses
    ProgramPath = QDir::tempPath() + QStringLiteral("/no-such-folder/");
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    card.PrintJornal();
    EXPECT_EQ(seen.Caption, QStringLiteral("Ошибка..."));
    EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Отсутствует шаблон "))) << qPrintable(seen.Text);
}

}   // namespace
}   // namespace paperflow
