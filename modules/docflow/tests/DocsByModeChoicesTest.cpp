// The choices of the documents by direction: status and case filters, a status with its history
// row, the counterpart document from the selector, and the selector itself.

#include "modules/docflow/tests/DocflowFixture.h"

#include "modules/docflow/ui/DocSelectorWnd.h"
#include "modules/docflow/ui/DocsByModeWnd.h"
#include "modules/docflow/ui/DocumentStatuses.h"
#include "modules/docflow/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace paperflow {
namespace {

class DocsByModeChoicesTest : public DocflowFixture
{
protected:
    void SetUp() override
    {
        DocflowFixture::SetUp();
        DM->ExecSql(QStringLiteral("delete from DOCS_HISTORY"));
        DM->ExecSql(QStringLiteral("update or insert into DOCS_ACTIONS (ID, NAME) values (1, 'Принят') matching (ID)"));
        DM->ExecSql(QStringLiteral("update or insert into DOCS_ACTIONS (ID, NAME) values (2, 'Исполнен') matching (ID)"));
        DM->ExecSql(QStringLiteral("update or insert into DOCS_PERSON (CODE, NAME) values ('13', 'Орлов А. В.') matching (CODE)"));
        DM->ExecSql(QStringLiteral("update or insert into DOCS_DEPT (ID, NAME) values (3, 'Отдел экологии') matching (ID)"));
        DM->ExecSql(QStringLiteral("update or insert into DOCS_DEPT (ID, NAME) values (4, 'Канцелярия') matching (ID)"));
    }

    // An outgoing document of today with its case of the person and department.
    static void AddDocument(const QString& id, int npp, const QString& person, int department, int status = 0)
    {
        AddCase(id, QStringLiteral("0000001"), 0);
        DM->ExecSql(QStringLiteral("update DOCS_MAIN set PERSON_CODE = ?, DEPT_ID = ? where ID = ?"), {person, department, id});
        DataModuleDocs->ExecSql(QStringLiteral("insert into DOCS_STORAGE (ID, IDM, KODP, DOCS_TYPE, NPP, OUTDATE, WORK_MARK) "
                                               "values (?, ?, '0000001', 1, ?, current_date, ?)"),
                                {QString::number(id.toInt() + 500), id, npp, status ? QVariant(status) : QVariant()});
    }
    static QList<int> Numbers(TDataSet& documents)
    {
        QList<int> numbers;
        for (documents.First(); !documents.Eof(); documents.Next())
            numbers.append(documents.FieldByName(QStringLiteral("NPP"))->AsInteger());
        return numbers;
    }
    static void PickStatus(const QString& id)
    {
        WhenModal([id](QWidget* window) {
            auto* list = static_cast<TSetUpActionsWnd*>(window);
            list->Data->Locate(QStringLiteral("ID"), id, {});
            list->SelectAct->trigger();
        });
    }
    // The classifier dialog of catlib: its row, or its cancel.
    static void PickClassifierRow(int row)
    {
        WhenModal([row](QWidget* picker) {
            if (row < 0) {
                picker->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
                return;
            }
            auto* rows = picker->findChild<QTableView*>(QStringLiteral("Grid"));
            rows->setCurrentIndex(rows->model()->index(row, 0));
            picker->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
    }
};

TEST_F(DocsByModeChoicesTest, FiltersKeepOneConditionAColumnAndTheCaseFiltersReplaceEachOther)
{
    AddDocument(QStringLiteral("101"), 1, QStringLiteral("12"), 3, 1);
    AddDocument(QStringLiteral("102"), 2, QStringLiteral("13"), 3, 2);
    AddDocument(QStringLiteral("103"), 3, QStringLiteral("12"), 4, 2);
    QTemporaryDir folder;
    QFile::link(BuildPath(QStringLiteral("bin/catlib.so")), folder.filePath(QStringLiteral("catlib.so")));
    ProgramPath = folder.path() + QLatin1Char('/');
    BindSiblingLibraries();
    ASSERT_NE(Libraries.Catlib, nullptr);
    {
        TDocsByModeWnd window(0, QString());
        EXPECT_EQ(Numbers(*window.Documents), (QList<int>{1, 2, 3}));
        // A status chosen twice: the last one holds.
        PickStatus(QStringLiteral("1"));
        window.FilterByStatus();
        EXPECT_EQ(Numbers(*window.Documents), (QList<int>{1}));
        EXPECT_TRUE(window.FilterButton->isChecked());
        PickStatus(QStringLiteral("2"));
        window.FilterByStatus();
        EXPECT_EQ(Numbers(*window.Documents), (QList<int>{2, 3}));
        window.FilterOff();
        EXPECT_FALSE(window.FilterButton->isChecked());
        // The department 3, then the executor 12: only the executor's condition is left.
        PickClassifierRow(0);
        window.FilterByCase(TCardFilter::Department);
        EXPECT_EQ(Numbers(*window.Documents), (QList<int>{1, 2}));
        PickClassifierRow(0);
        window.FilterByCase(TCardFilter::Person);
        EXPECT_EQ(Numbers(*window.Documents), (QList<int>{1, 3}));
        // A cancelled executor filter leaves no case condition at all.
        PickClassifierRow(-1);
        window.FilterByCase(TCardFilter::Person);
        EXPECT_EQ(Numbers(*window.Documents), (QList<int>{1, 2, 3}));
    }
    FreeSiblingLibraries();
}

TEST_F(DocsByModeChoicesTest, TitleClicksOrderByTheStoredColumnsAndTurnTheOrderRound)
{
    AddDocument(QStringLiteral("101"), 1, QStringLiteral("12"), 3);
    AddDocument(QStringLiteral("102"), 2, QStringLiteral("12"), 3);
    DataModuleDocs->ExecSql(QStringLiteral("update DOCS_STORAGE set INNUMBER = iif(NPP = 1, 'Б-1', 'А-2')"));
    TDocsByModeWnd window(0, QString());
    window.SortByTitle(6);   // «№ док.»
    EXPECT_EQ(Numbers(*window.Documents), (QList<int>{2, 1}));
    window.SortByTitle(6);
    EXPECT_EQ(Numbers(*window.Documents), (QList<int>{1, 2}));
    EXPECT_EQ(window.DBGrid->SortColumn, -7);
    window.SortByTitle(4);   // the document type has no stored column: by NPP
    EXPECT_EQ(Numbers(*window.Documents), (QList<int>{1, 2}));
    window.SortByTitle(4);
    EXPECT_EQ(Numbers(*window.Documents), (QList<int>{2, 1}));
}

// «Классификатор» serves the focused grid on columns 0 and 4 to 7, «Легенда» on 0 and 4, «История»
// the focused grid; the actions show it before they are run.
TEST_F(DocsByModeChoicesTest, TheChoiceActionsFollowTheGridsFocusAndColumn)
{
    AddDocument(QStringLiteral("101"), 1, QStringLiteral("12"), 3);
    TDocsByModeWnd window(0, QString());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.DBGrid->setFocus();
    struct Case { int Column; bool Classifier, Legend; };
    for (const Case& c : {Case{0, true, true}, Case{2, false, false}, Case{3, false, false}, Case{4, true, true},
                          Case{6, true, false}, Case{7, true, false}}) {
        window.DBGrid->SetSelectedIndex(c.Column);
        EXPECT_EQ(window.ClassifierAct->isEnabled(), c.Classifier) << c.Column;
        EXPECT_EQ(window.LegendAct->isEnabled(), c.Legend) << c.Column;
        EXPECT_TRUE(window.HistoryAct->isEnabled()) << c.Column;
    }
    window.DBGrid->SetSelectedIndex(0);
    window.findChild<QWidget*>(QStringLiteral("NOTEMemo"))->setFocus();
    EXPECT_FALSE(window.ClassifierAct->isEnabled());
    EXPECT_FALSE(window.LegendAct->isEnabled());
    EXPECT_FALSE(window.HistoryAct->isEnabled());
}

TEST_F(DocsByModeChoicesTest, AFirstStatusWritesAHistoryRowFromNotAssigned)
{
    AddDocument(QStringLiteral("101"), 1, QStringLiteral("12"), 3);
    TDocsByModeWnd window(0, QString());
    window.DBGrid->SetSelectedIndex(TDocsByModeWnd::StatusCol);
    PickStatus(QStringLiteral("2"));
    window.RunClassifier();
    EXPECT_EQ(DataModuleDocs->GetSqlValue(QStringLiteral("select WORK_MARK from DOCS_STORAGE where ID = 601")), QStringLiteral("2"));
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select IDM || '|' || LAST_VALUE || '|' || CURRENT_VALUE from DOCS_HISTORY")),
              QStringLiteral("601|не назначено|Исполнен"));
    // A cancelled picker changes nothing and writes nothing.
    WhenModal([](QWidget* window) { static_cast<TSetUpActionsWnd*>(window)->CloseAct->trigger(); });
    window.RunClassifier();
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select count(*) from DOCS_HISTORY")), QStringLiteral("1"));
}

TEST_F(DocsByModeChoicesTest, TheCounterpartOfAnIncomingDocumentIsAnOutgoingOneOfThePeriod)
{
    AddDocument(QStringLiteral("101"), 7, QStringLiteral("12"), 3);   // outgoing, NPP 7
    AddCase(QStringLiteral("201"), QStringLiteral("0000001"), 0);
    DataModuleDocs->ExecSql(QStringLiteral("insert into DOCS_STORAGE (ID, IDM, KODP, DOCS_TYPE, NPP, OUTDATE) "
                                           "values (701, 201, '0000001', 0, 1, current_date)"));
    TDocsByModeWnd window(0, QString());
    window.SetDirection(0);
    ASSERT_EQ(Numbers(*window.Documents), (QList<int>{1}));
    window.DBGrid->SetSelectedIndex(6);
    QString caption;
    int rows = 0;
    WhenModal([&](QWidget* shown) {
        auto* selector = static_cast<TDocSelectorWnd*>(shown);
        caption = selector->windowTitle();
        rows = selector->Documents->RecordCount();
        selector->SelectAct->trigger();
    });
    window.RunClassifier();
    EXPECT_EQ(caption, QStringLiteral("Список исходящих документов"));
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select CROSS_ID from DOCS_MAIN where ID = 201")), QStringLiteral("601"));
    EXPECT_EQ(DataModuleDocs->GetSqlValue(QStringLiteral("select INNUMBER || '|' || INDATE from DOCS_STORAGE where ID = 701")),
              QStringLiteral("7|") + QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(window.Documents->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("701"));
}

TEST_F(DocsByModeChoicesTest, TheSelectorListsTheDirectionsDocumentsOfThePeriodAndStandsOnTheGivenOne)
{
    AddDocument(QStringLiteral("101"), 1, QStringLiteral("12"), 3);
    AddDocument(QStringLiteral("102"), 2, QStringLiteral("12"), 3);
    DM->ExecSql(QStringLiteral("update or insert into DOCS_DOCTYPE (CODE, NAME) values (5, 'Письмо') matching (CODE)"));
    DM->ExecSql(QStringLiteral("update DOCS_MAIN set DOC_TYPE = 5 where ID = 102"));
    const QDate today = QDate::currentDate();
    TDocSelectorWnd selector(1, QStringLiteral("602"), today.addDays(-1), today);
    selector.UpdateTable(false);
    EXPECT_EQ(Numbers(*selector.Documents), (QList<int>{1, 2}));
    selector.Documents->Locate(QStringLiteral("ID"), QStringLiteral("602"), {});
    EXPECT_EQ(selector.Documents->FieldByName(QStringLiteral("DOCS_TN"))->AsString(), QStringLiteral("Письмо"));
    TDocSelectorWnd located(1, QStringLiteral("602"), today.addDays(-1), today);
    located.UpdateTable(false);
    EXPECT_EQ(located.Documents->FieldByName(QStringLiteral("NPP"))->AsInteger(), 2);
    // No registration in the period: an empty list, and «Выбор» answers no document.
    TDocSelectorWnd empty(1, QString(), today.addYears(-3), today.addYears(-2));
    empty.UpdateTable(false);
    EXPECT_TRUE(empty.Documents->IsEmpty());
    empty.Choose();
    EXPECT_TRUE(empty.Result.Id.isEmpty());
    EXPECT_EQ(empty.Result.Npp, 0);
}

}   // namespace
}   // namespace paperflow
