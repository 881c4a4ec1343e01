// The register's windows in the process: the list's sorting and colours, the case card's new case,
// pickers and clear buttons, the detail tables, the cost estimate with its print, the persons, the
// period report of task 9201 and the picture of the register on the demo database.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/expert_tests --gtest_filter='*Picture*'

#include "ExpertFixture.h"

#include "modules/expert/core/ExpertColors.h"
#include "modules/expert/ui/CostEstimate.h"
#include "modules/expert/ui/ExpertModuleData.h"
#include "modules/expert/ui/ExpertShow.h"
#include "modules/expert/ui/MainFilter.h"
#include "modules/expert/ui/MainForm.h"
#include "modules/expert/ui/PersonList.h"
#include "modules/expert/ui/SiblingLibraries.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include "platform/text/Exception.h"

#include "shared/data/ColorSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "platform/db/testing/TestDatabases.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/WordTemplates.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/text/Exception.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace expert;

// Sends the reports shown during print() into a temporary PDF and returns its lines of text. The
// text is read before returning, because the folder is deleted with the function's locals.
QStringList Printed(const std::function<void()>& print)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    PrintShownReportInto(pdf);
    print();
    StopPrintingShownReports();
    return PdfTextLines(pdf);
}

QString Field(TDataSet& d, const char* name)
{
    return d.FieldByName(QString::fromLatin1(name))->AsString();
}

// Tests over three cases of enterprise 0000001 that all of them share. A test that changes a case
// puts back what the others rely on, and windows are locals of the test body, so they are gone
// before TearDown frees the module's data.
class ExpertWindowsTest : public ExpertFixture
{
protected:
    static void SetUpTestSuite()
    {
        ExpertFixture::SetUpTestSuite();
        // Numbers and dates grow together, so sorting by either gives the same order. The cases
        // differ in their materials: 501 is complete with a conclusion, 502 is complete but has a
        // return date, 503 has neither.
        Exec({"insert into EXPERT_OBJECT (ID, NMB, NAME, BDATE, TSUMM, KODP, COMPL_FLAG, CONCLUSION, CONCL_WORDING_ID) "
              "values (501, 'А-1', 'Цех', '2024-02-01', 100, '0000001', 1, 1, 1)",
              "insert into EXPERT_OBJECT (ID, NMB, NAME, BDATE, TSUMM, KODP, COMPL_FLAG, NOTICEN_DATE) "
              "values (502, 'А-2', 'Склад', '2024-03-01', 200, '0000001', 1, '2024-03-05')",
              "insert into EXPERT_OBJECT (ID, NMB, NAME, BDATE, TSUMM, KODP) values (503, 'А-3', 'Котельная', '2024-04-01', "
              "300, '0000001')"});
    }
    void SetUp() override
    {
        // Frees the DM of the previous test and resets the filter and the state, so CreateDM has
        // to come last.
        UseTestConnection();
        SetModuleFolder();   // the test program's folder, with the engine and the templates
        InstallExpertModuleData();
        CreateDM();
    }
    void TearDown() override
    {
        // The libraries are released while the folder they were loaded from still exists; it is
        // deleted with the fixture object.
        FreeSiblingLibraries();
        qunsetenv("VESTRA_TEST_PICK");
        // Without this the next SetUp would take the deleted folder of this test for the module
        // folder.
        qunsetenv("VESTRA_MODULE_FOLDER");
        UseTestConnection();
    }
    // A module folder whose catlib and basicinfo are the recording library answering Pick.
    void withPickers(const QString& pick)
    {
        // Both names get a copy of the same library, so a pick is answered alike whichever of the
        // two serves it.
        for (const char* name : {"catlib.so", "basicinfo.so"})
            ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_RECORDING)), folder.filePath(QString::fromLatin1(name))));
        // The variable is set before SetModuleFolder, and the libraries are bound only after it,
        // so that they come from this folder.
        qputenv("VESTRA_MODULE_FOLDER", folder.path().toUtf8());
        qputenv("VESTRA_TEST_PICK", pick.toUtf8());
        SetModuleFolder();
        BindSiblingLibraries();
    }
    // Leaves the list past its last row; a test that needs a certain case calls locate afterwards.
    static QStringList numbers(TMainForm& window)
    {
        QStringList listed;
        for (window.Cases->First(); !window.Cases->Eof(); window.Cases->Next())
            listed << Field(*window.Cases, "NMB");
        return listed;
    }
    static void locate(TMainForm& window, const char* id)
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(window.Cases->Locate(QStringLiteral("ID"), QString::fromLatin1(id), {}));
    }

    QTemporaryDir folder;
};

TEST_F(ExpertWindowsTest, TitleClicksSortAndReloadsKeepTheDirection)
{
    TMainForm window;
    EXPECT_EQ(numbers(window), (QStringList{"А-1", "А-2", "А-3"}));
    // The first click on a column sorts it ascending, which is the order the list already had.
    window.SortByColumn(3);   // BDATE
    EXPECT_EQ(numbers(window), (QStringList{"А-1", "А-2", "А-3"}));
    window.SortByColumn(3);
    // SortColumn counts from one and is negative for descending order: column 3 gives -(3 + 1) =
    // -4. Counting from zero would leave no sign for the first column.
    EXPECT_EQ(window.CaseGrid->SortColumn, -4);
    EXPECT_EQ(numbers(window), (QStringList{"А-3", "А-2", "А-1"}));
    window.FilterOff();   // reloads by NMB, still descending
    EXPECT_EQ(numbers(window), (QStringList{"А-3", "А-2", "А-1"}));
    window.SortByColumn(3);
    EXPECT_EQ(numbers(window), (QStringList{"А-1", "А-2", "А-3"}));

    // the approval period chosen and cancelled: the list stays until the next reload, which is by EDATE
    WhenModal([](QWidget* dialog) { static_cast<TIntervalDlgWnd*>(dialog)->CancelButton->click(); });
    // Cancelling the dialog keeps the rows but not the old basis of the period, as the next sort
    // shows.
    window.ChoosePeriod(1);
    EXPECT_EQ(numbers(window).size(), 3);
    window.SortByColumn(1);
    // None of the three cases has an EDATE, so a period by approval date lists nothing.
    EXPECT_EQ(numbers(window), QStringList());
}

TEST_F(ExpertWindowsTest, RowsColouredByTheStateOfTheirMaterials)
{
    TMainForm window;
    // An entry reads state=text|background|, with red in the lowest byte of a colour: 255 is red,
    // 65280 green, 16777215 white. An empty part leaves the grid's own colour, and a background
    // counts only when a '|' closes it.
    ColorList()->append({QStringLiteral("0=255|16777215|"), QStringLiteral("1=|65280|"), QStringLiteral("2=255|65280")});
    window.ColorCriterion = 1;
    const auto colours = [&](const char* id) {
        // The colours are those of the current record of Cases, so the case is located first; the
        // column passed is null.
        locate(window, id);
        QFont font;
        // Black and gray stand for the grid's own colours, so a result that keeps one of them
        // shows that the entry did not set it.
        QColor text(Qt::black), background(Qt::gray);
        window.CaseGrid->OnGetCellParams(window.CaseGrid, nullptr, font, text, background, false);
        return std::pair{text, background};
    };
    EXPECT_EQ(colours("502"), std::pair(QColor(Qt::red), QColor(Qt::white)));   // returned wins over complete
    EXPECT_EQ(colours("501"), std::pair(QColor(Qt::black), QColor(Qt::green)));
    EXPECT_EQ(colours("503"), std::pair(QColor(Qt::red), QColor(Qt::gray)));   // no background without its '|'
    window.PaintLegend();
    // The first legend label names state 0, the return of materials.
    EXPECT_EQ(window.LegendLabels[0]->text(), QStringLiteral("Возврат материалов"));

    // «Отмена» of the set-up leaves the colours as they were
    WhenModal([](QWidget* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click(); });
    window.SetUpColors();
    EXPECT_EQ(ColorList()->size(), 3);
    EXPECT_EQ(window.ColorCriterion, 1);
}

TEST_F(ExpertWindowsTest, NewCaseOfAOneUserRegisterCarriesItsEnterpriseAndRegionOkato)
{
    TMainForm window;
    window.CaseGrid->setFocus();
    window.Cases->Append();
    EXPECT_EQ(Field(*window.Cases, "KODP"), QStringLiteral("0000001"));
    // This is the OKATO of region 50 in KLREG; the enterprise's own in B0002 is 46401000000.
    EXPECT_EQ(Field(*window.Cases, "OKATO"), QStringLiteral("46000000000"));
    EXPECT_EQ(window.Cases->FieldByName(QStringLiteral("BDATE"))->AsVariant().toDate(), QDate::currentDate());
    // The new row is dropped unposted, so the register keeps its three cases.
    window.Cases->Cancel();

    // With no current enterprise the window serves all of them, and a new case cannot know its
    // customer. The code is cleared before the second window is built.
    CurKODP.clear();
    TMainForm all;
    all.Cases->Append();
    EXPECT_EQ(Field(*all.Cases, "KODP"), QString());
    all.Cases->Cancel();
}

// A date the card refuses is named as the card names it.
TEST_F(ExpertWindowsTest, ARefusedDateIsNamedInTheCardsWords)
{
    TMainForm window;
    locate(window, "501");
    window.Cases->Edit();
    try {
        // The text has the form of a date, but February has no 31st day. The message must carry
        // the card's label instead of the field name EXP_DATA_ORDER.
        window.Cases->FieldByName(QStringLiteral("EXP_DATA_ORDER"))->SetText(QStringLiteral("31.02.2024"));
        FAIL() << "the date was taken";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message, QStringLiteral("«31.02.2024» не является датой: «Дата приказа о проведении ГЭЭ»"));
    }
    window.Cases->Cancel();
}

TEST_F(ExpertWindowsTest, CustomerPickTakesOkatoAndOkvedOfTheNatureUser)
{
    // The libraries are bound before the window opens, so the pick reaches the recording library.
    withPickers(QStringLiteral("0000002"));
    TMainForm window;
    locate(window, "503");
    window.PickField(QStringLiteral("KODP"));
    // One pick fills three fields: the code itself, then OKCM and OKOH1 of enterprise 0000002 from
    // B0002 as OKATO and OKVED. They are read by a query to show that they were stored.
    EXPECT_EQ(Value("select KODP || '|' || OKATO || '|' || OKVED from EXPERT_OBJECT where ID=503"),
              QStringLiteral("0000002|45000000000|71.12"));
    // The change is also logged once, under the number of the case.
    EXPECT_EQ(Value("select count(*) from RIZOZUR_UVURE where NOTE='Экспертиза. Изменено или добавлено дело: А-3'"),
              QStringLiteral("1"));

    // a classifier pick re-reads the name the database supplies
    qputenv("VESTRA_TEST_PICK", "1");
    locate(window, "503");
    // The library was not bound again, so it reads the variable at each pick. The answer 1 is the
    // ID of the only row of EXPERT_WORDING.
    window.PickField(QStringLiteral("CONCL_WORDING_ID"));
    EXPECT_EQ(Field(*window.Cases, "CONCL_WORDING_NAME"), QStringLiteral("Соответствует"));
    // Case 503 returns to enterprise 0000001, whose register the other tests list.
    DM->ExecSql(QStringLiteral("update EXPERT_OBJECT set KODP='0000001', CONCL_WORDING_ID=null where ID=503"));
}

TEST_F(ExpertWindowsTest, ClearingTheWordingClearsTheConclusion)
{
    TMainForm window;
    locate(window, "501");
    {
        // Answers the question with Yes; the block ends the watch once its boxes are compared.
        MessageBoxWatch yes(QMessageBox::Yes);
        window.ClearField(QStringLiteral("CONCL_WORDING_ID"));
        EXPECT_EQ(yes.Boxes, QStringList{QStringLiteral("Вопрос...|Очистить значение?")});
    }
    // Joining with a null gives null in SQL, so coalesce turns each empty field into -1 and both
    // can be checked in one string.
    EXPECT_EQ(Value("select coalesce(CONCLUSION, -1) || '|' || coalesce(CONCL_WORDING_ID, -1) from EXPERT_OBJECT where ID=501"),
              QStringLiteral("-1|-1"));
    // Index -1 of a combo box means that nothing is chosen, so the card follows the stored value.
    EXPECT_EQ(window.ConclusionBox->currentIndex(), -1);
    // Case 501 gets back the conclusion and wording it was inserted with.
    DM->ExecSql(QStringLiteral("update EXPERT_OBJECT set CONCLUSION=1, CONCL_WORDING_ID=1 where ID=501"));
}

// «Настройка шаблонов документов» of the file menu serves the «Материалы» tab only and opens the
// templates for editing, without a print list to mark.
TEST_F(ExpertWindowsTest, TemplatesSetUpOnlyFromTheMaterialsTab)
{
    TMainForm window;
    window.show();
    locate(window, "502");
    // Every tab is visited, so the action is seen to turn off again after tab 1 as well as to turn
    // on there.
    for (int tab = 0; tab < window.PageControl->count(); ++tab) {
        window.PageControl->setCurrentIndex(tab);
        EXPECT_EQ(window.TemplatesAct->isEnabled(), tab == 1) << tab;
    }
    window.PageControl->setCurrentIndex(1);
    QString opened;
    // Starts as true, so the test also fails if the templates window never opens.
    bool marking = true;
    WhenModal([&](QWidget* templates) {
        opened = templates->objectName();
        // A null MarkedTemplates means that the window was opened without a print list.
        marking = static_cast<TWodrTemplatesWnd*>(templates)->MarkedTemplates != nullptr;
        templates->close();
    });
    window.TemplatesAct->trigger();
    EXPECT_EQ(opened, QStringLiteral("WodrTemplatesWnd"));
    EXPECT_FALSE(marking);
}

// The hand stands over the columns that act on a click: the payment date of the list (a double
// click opens the materials) and the payroll charge of the estimate (its menu).
TEST_F(ExpertWindowsTest, TheHandStandsOverTheColumnsThatActOnAClick)
{
    const auto cursorOver = [](TKVGrid* grid, int column) {
        QWidget* viewport = grid->viewport();
        int x = 0;
        // Scans for the first pixel of the column. A column out of view ends the scan at the right
        // edge, which is why the windows are made wide before they are shown.
        while (x < viewport->width() && grid->DataColumnAt(x) != column)
            ++x;
        // The event is sent straight to the viewport, so the test does not depend on where the
        // real pointer is.
        QMouseEvent move(QEvent::MouseMove, QPointF(x + 2, 5), viewport->mapToGlobal(QPointF(x + 2, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        return viewport->cursor().shape();
    };
    TMainForm window;
    window.resize(1400, 800);
    window.show();
    EXPECT_EQ(cursorOver(window.CaseGrid, 7), Qt::PointingHandCursor);
    EXPECT_EQ(cursorOver(window.CaseGrid, 2), Qt::ArrowCursor);
    TCostEstimateWnd estimate(QStringLiteral("503"), 0);
    estimate.resize(1000, 600);
    estimate.show();
    EXPECT_EQ(cursorOver(estimate.KVGrid, 5), Qt::PointingHandCursor);
    EXPECT_EQ(cursorOver(estimate.KVGrid, 0), Qt::ArrowCursor);
}

// «Выбор» serves the focused materials grid on a material, the members grid of a case; not the list.
TEST_F(ExpertWindowsTest, SelectServesTheFocusedGridOfItsRows)
{
    TMainForm window;
    window.show();
    window.activateWindow();
    // A widget has the keyboard focus only in an active window, and the action depends on the
    // focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    locate(window, "502");
    window.PageControl->setCurrentIndex(1);
    TKVGrid* materialsGrid = window.DetailGrids[TMainForm::MaterialsTag];
    materialsGrid->setFocus();
    // The focus alone is not enough: the grid has no row to serve.
    EXPECT_FALSE(window.SelectAct->isEnabled());   // no material yet
    TkvIBDataSet& materials = *window.Details[TMainForm::MaterialsTag];
    materials.Append();
    materials.FieldByName(QStringLiteral("DESCRIPTION"))->SetAsString(QStringLiteral("Записка"));
    materials.Post();
    window.CaseGrid->setFocus();
    // The material is there now, but the focus is on the list, so the action is off again.
    EXPECT_FALSE(window.SelectAct->isEnabled());
    materialsGrid->setFocus();
    EXPECT_TRUE(window.SelectAct->isEnabled());
    materials.Delete();   // the case's materials stay as the other tests expect them
    window.PageControl->setCurrentIndex(3);
    window.DetailGrids[TMainForm::MembersTag]->setFocus();
    // Case 502 has no members, yet the action is on: for the members a case is enough, while the
    // materials need a row.
    EXPECT_TRUE(window.SelectAct->isEnabled());
}

TEST_F(ExpertWindowsTest, DetailRowsFollowTheirCase)
{
    TMainForm window;
    window.show();
    // The identifiers expected below count from 1, so case 502 must have no materials when this
    // test starts.
    locate(window, "502");
    window.PageControl->setCurrentIndex(1);
    TkvIBDataSet& materials = *window.Details[TMainForm::MaterialsTag];
    TkvIBDataSet& missing = *window.Details[TMainForm::MissingTag];
    for (const char* description : {"Записка", "Расчеты"}) {
        materials.Append();
        materials.FieldByName(QStringLiteral("DESCRIPTION"))->SetAsString(QString::fromUtf8(description));
        materials.Post();
    }
    missing.Append();
    missing.FieldByName(QStringLiteral("DESCRIPTION"))->SetAsString(QStringLiteral("Согласование"));
    missing.Post();
    // Identifiers are numbered separately in modes 0 and 1: the two materials get 1 and 2, and the
    // missing document starts again at 1.
    EXPECT_EQ(Value("select list(MODE || ':' || ID, ' ') from (select MODE, ID from EXPERT_MATERIALS where IDM=502 order by MODE, ID)"),
              QStringLiteral("0:1 0:2 1:1"));
    // a document of the final conclusion takes a new identifier and mode 3
    window.PageControl->setCurrentIndex(5);
    // The same dataset serves this tab; the mode of a new row follows the tab that is open.
    materials.Append();
    materials.FieldByName(QStringLiteral("DESCRIPTION"))->SetAsString(QStringLiteral("Заключение"));
    materials.Post();
    // The identifier goes on after the materials' 1 and 2 instead of starting at 1, as the missing
    // documents do.
    EXPECT_EQ(Value("select count(*) from EXPERT_MATERIALS where IDM=502 and MODE=3 and ID>2"), QStringLiteral("1"));
    // Only the row of mode 3 is shown here, though the case has two materials in mode 0.
    EXPECT_EQ(materials.RecordCount(), 1);

    // a payment re-reads the paid sum and the last payment's date of the case
    window.PageControl->setCurrentIndex(2);
    TkvIBDataSet& payments = *window.Details[TMainForm::PaymentsTag];
    payments.Append();
    payments.FieldByName(QStringLiteral("PDATE"))->SetAsVariant(QDate(2024, 3, 20));
    payments.FieldByName(QStringLiteral("AMOUNT"))->SetAsFloat(150);
    payments.Post();
    // Re-reading the case must not move the list to another row.
    EXPECT_EQ(Field(*window.Cases, "ID"), QStringLiteral("502"));
    EXPECT_EQ(window.Cases->FieldByName(QStringLiteral("PSUMM"))->AsFloat(), 150.0);
    EXPECT_EQ(window.Cases->FieldByName(QStringLiteral("LPDATE"))->AsVariant().toDate(), QDate(2024, 3, 20));
    payments.Delete();
    // Deleting the payment re-reads the case too: 150 goes back to 0.
    EXPECT_EQ(window.Cases->FieldByName(QStringLiteral("PSUMM"))->AsFloat(), 0.0);

    // without a case no payment is inserted
    CurKODP = QStringLiteral("нет такого");
    // No case belongs to this code, so the reload leaves the list empty.
    window.FilterOff();
    // Leaving the payments tab and coming back makes it follow the list as it is now, without a
    // case.
    window.PageControl->setCurrentIndex(0);
    window.PageControl->setCurrentIndex(2);
    // The insertion is refused by an exception, and the dataset must not be left in the insert
    // state by it.
    EXPECT_THROW(payments.Append(), EAbort);
    EXPECT_NE(payments.State(), dsInsert);
    window.close();
}

TEST_F(ExpertWindowsTest, PositiveConclusionLocksTheDependentRules)
{
    // The dialog starts from the current filter. Completeness begins at 1, so its change to 0
    // shows that the conclusion overrides an earlier choice.
    CurrentFilter.Okato = QStringLiteral("46401000000");
    CurrentFilter.Completeness = 1;
    {
        TFilterWnd dialog;
        EXPECT_EQ(dialog.OkatoEdit->text(), QStringLiteral("46401000000"));
        // Index 0 of the conclusion forces the three dependent rules to 0 and locks them.
        dialog.ConclusionBox->setCurrentIndex(0);
        EXPECT_EQ(dialog.CompletenessBox->currentIndex(), 0);
        EXPECT_EQ(dialog.PaymentBox->currentIndex(), 0);
        EXPECT_EQ(dialog.MaterialsBox->currentIndex(), 0);
        EXPECT_FALSE(dialog.CompletenessBox->isEnabled());
        // Clearing the conclusion unlocks the rules but does not bring back their earlier values:
        // completeness stays 0 and not 1.
        dialog.ClearRule(0);
        EXPECT_TRUE(dialog.CompletenessBox->isEnabled());
        EXPECT_EQ(dialog.CompletenessBox->currentIndex(), 0);
        // Rule 2 is the payment, the one dependent rule that ends at -1, which stands for no
        // condition.
        dialog.ClearRule(2);
        dialog.Finish(0);   // «Отмена» keeps the choices too
        EXPECT_EQ(dialog.Result, 0);
    }
    EXPECT_EQ(CurrentFilter.Conclusion, -1);
    EXPECT_EQ(CurrentFilter.Completeness, 0);
    EXPECT_EQ(CurrentFilter.Payment, -1);
    EXPECT_EQ(CurrentFilter.Materials, 0);
    EXPECT_EQ(CurrentFilter.Okato, QStringLiteral("46401000000"));
}

TEST_F(ExpertWindowsTest, EstimateComputedByTheDatabaseAndPrinted)
{
    // A case without an estimate totals zero and raises no error.
    EXPECT_EQ(CostEstimateTotal(*DM, QStringLiteral("503"), 0), 0.0);
    {
        TCostEstimateWnd window(QStringLiteral("503"), 0);
        EXPECT_EQ(window.HeadingLabel->text(), QStringLiteral("Смета расходов на проведение ГЭЭ по Котельная"));
        EXPECT_FALSE(window.SelectAct->isEnabled());   // «Выбор» needs an article
        // The articles come to 10 * 1000 + 1 * 500 = 10500. A new article bears payroll charges by
        // default, as USEESN is 1.
        for (const auto& [article, number, cost] : {std::tuple{"Эксперты", 10, 1000}, std::tuple{"Бумага", 1, 500}}) {
            window.Articles->Append();
            EXPECT_EQ(window.Articles->FieldByName(QStringLiteral("USEESN"))->AsInteger(), 1);
            window.Articles->FieldByName(QStringLiteral("ARTICLE"))->SetAsString(QString::fromUtf8(article));
            window.Articles->FieldByName(QStringLiteral("NMB"))->SetAsInteger(number);
            window.Articles->FieldByName(QStringLiteral("COST"))->SetAsInteger(cost);
            window.Articles->Post();
        }
        EXPECT_TRUE(window.SelectAct->isEnabled());
        // The last posted article is the current one. Taking it out leaves 10 * 1000 = 10000 as
        // the base of the charges.
        window.FotClick(0);   // the current article, «Бумага», bears no payroll charges
        EXPECT_EQ(window.Charges->RecordCount(), 0);
        window.Charges->Append();
        const QList<std::pair<const char*, double>> rates = {{"PFR_PROC", 20},  {"FOMS_PROC", 3.1}, {"FSS_PROC", 2.9},
                                                             {"ADD_PROC", 10},  {"TRAV_SUMM", 590}, {"NDS_PROC", 20}};
        for (const auto& [field, value] : rates)
            window.Charges->FieldByName(QString::fromLatin1(field))->SetAsFloat(value);
        window.Charges->Post();
        // On the base of 10000, 20 + 3.1 percent give 2310, and with 2.9 more 2600. Then 10500 +
        // 2600 = 13100, plus 10 percent is 14410, plus 590 of travel is 15000; 20 percent tax on
        // that is 3000, and the total is 18000.
        const QList<std::pair<const char*, double>> shown = {
            {"ESN_SUMM", 2310},    {"TOTALL_SUMM", 2600}, {"TOTALL_EXPERT", 13100}, {"TOTALL_ADD", 14410},
            {"TOTALL_TRAV", 15000}, {"NDS_SUMM", 3000},   {"TOTALL_COST", 18000}};
        for (const auto& [field, value] : shown) {
            const QString text = window.findChild<TDBEdit*>(QString::fromLatin1(field) + QStringLiteral("Edit"))->text();
            // The edits may show a decimal comma, so the text is brought to a point before it is
            // compared with two decimals.
            EXPECT_EQ(text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')), QString::number(value, 'f', 2)) << field;
        }
        MessageBoxWatch boxes;
        const QString printed = Printed([&] { window.PrintAct->trigger(); }).join(QLatin1Char(' '));
        EXPECT_EQ(boxes.Boxes, QStringList());
        EXPECT_TRUE(printed.contains(QStringLiteral("ВСЕГО:")) && printed.contains(QStringLiteral("18000"))) << qPrintable(printed);
    }
    // Read after the window is gone, so the total comes from the database and not from the form.
    EXPECT_EQ(CostEstimateTotal(*DM, QStringLiteral("503"), 0), 18000.0);
}

TEST_F(ExpertWindowsTest, PersonDetailsDockOnlyBesideAWideList)
{
    {
        TPersonListWnd list;
        list.resize(900, 600);
        list.show();
        // At a width of 900 the details dock beside the list, and the action stays checked while
        // they are there.
        list.AddInfoActExecute();
        ASSERT_FALSE(list.AddInfo.isNull());
        EXPECT_TRUE(list.AddInfo->Docked);
        EXPECT_TRUE(list.AddInfoAct->isChecked());
        EXPECT_TRUE(list.AddInfo->findChild<TDBEdit*>(QStringLiteral("NAMEEdit"))->isReadOnly());
        list.resize(700, 600);   // narrower than 750: the details go
        // Lets pending events run before the details are checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(list.AddInfo.isNull());
        EXPECT_FALSE(list.AddInfoAct->isChecked());

        QString shown;
        WhenModal([&](QWidget* window) {
            shown = window->objectName();
            window->close();
        });
        // At a width of 700 the same action opens the details as a modal window, so the callback
        // must be waiting before the call.
        list.AddInfoActExecute();
        EXPECT_EQ(shown, QStringLiteral("PersonAddInfoWnd"));
        EXPECT_TRUE(list.AddInfo.isNull());
        // Two of the three persons are listed; person 3 is of kind 1.
        EXPECT_EQ(list.Data->RecordCount(), 2);   // kind 0 only
    }
    // Runs the choice with person 1 preset, moves to the last row and ends it with the given
    // action. Closing gives an empty string even though a row is current.
    const auto choose = [](const char* action) {
        WhenModal([action](QWidget* window) {
            auto* list = static_cast<TPersonListWnd*>(window);
            list->Data->Last();
            window->findChild<QAction*>(QString::fromLatin1(action))->trigger();
        });
        return SelectPerson(QStringLiteral("1"));
    };
    EXPECT_EQ(choose("CloseAct"), QString());
    EXPECT_EQ(choose("SelectAct"), QStringLiteral("1"));   // ordered by name, Соколова is last
}

TEST_F(ExpertWindowsTest, PeriodReportPrintsTheChosenPeriod)
{
    WhenModal([](QWidget* window) {
        // A window of another class fails the check inside the callback, before the cast pointer
        // is used.
        auto* dialog = qobject_cast<TIntervalDlgWnd*>(window);
        ASSERT_NE(dialog, nullptr);
        // The period takes the cases of 1 February and 1 March, so its first day is included, and
        // leaves out the one of 1 April.
        dialog->SetInterval(DateFromQt(QDate(2024, 2, 1)), DateFromQt(QDate(2024, 3, 31)));
        dialog->OkButton->click();
    });
    const QString printed = Printed([&] {
                                RunShow(QStringLiteral("SYSDBA"), QString(), Database->Path(), QStringLiteral("0000001"),
                                        QStringLiteral("2024"), QStringLiteral("50"), QStringLiteral("9201;0"));
                            }).join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("Цех")) && printed.contains(QStringLiteral("Склад"))) << qPrintable(printed);
    EXPECT_FALSE(printed.contains(QStringLiteral("Котельная"))) << qPrintable(printed);
}

TEST_F(ExpertWindowsTest, RegisterPictureOnTheDemoDatabaseShowsItsCases)
{
    const QString demo = folder.filePath(QStringLiteral("demo.fdb"));
    // The connection to the test database is dropped before DBName changes; TearDown sets the name
    // back.
    FreeDM();
    ASSERT_EQ(CopyDemoDatabase(demo), QString());
    DBName = demo;
    // The demo cases are listed in the current year, not in the 2024 of the fixture.
    CurYear = QDate::currentDate().year();
    CreateDM();
    {
        // The block destroys the window before FreeDM takes away the data it uses.
        TMainForm window;
        window.resize(1200, 800);
        window.show();
        EXPECT_EQ(numbers(window), (QStringList{"01-Э", "02-Э", "03-Э"}));
        locate(window, "920102");
        window.PageControl->setCurrentIndex(3);
        EXPECT_EQ(window.Details[TMainForm::MembersTag]->RecordCount(), 2);
        const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS");
        // The picture is saved only when the variable names a folder; an ordinary run checks the
        // data alone.
        if (!pictures.isEmpty())
            EXPECT_TRUE(window.grab().save(pictures + QStringLiteral("/expert-register.png")));
        window.close();
    }
    FreeDM();
}

}   // namespace

TEST_F(ExpertWindowsTest, CommissionAndAppendixSixPrintTheirValues)
{
    // Committed before the window opens, so that its list sees the changes. The member is written
    // with update or insert, so a row already there under this ID does no harm.
    Exec({"update EXPERT_OBJECT set EDATE='2024-03-10' where ID=502",
          "update or insert into EXPERT_COM_CONSIST (ID, IDM, SOTR_KOD, JOB_TITLE_COM) values (801, 501, 2, 'Председатель')"});
    TMainForm window;
    locate(window, "501");
    window.PageControl->setCurrentIndex(1);
    // The materials tab has nothing to print: the action is off and the menu is null, not empty.
    EXPECT_FALSE(window.PrintAct->isEnabled());
    EXPECT_EQ(window.PrintMenu(), nullptr);
    window.PageControl->setCurrentIndex(0);
    QMenu* menu = window.PrintMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().front()->text().startsWith(QStringLiteral("Приложение 6 к приказу")));
    // The menu belongs to the caller, who has to delete it.
    delete menu;

    window.PageControl->setCurrentIndex(3);
    MessageBoxWatch boxes;
    const QString commission = Printed([&] { window.PrintCommission(); }).join(QLatin1Char(' '));
    // The report's type and case are left in Expert, which shows that it was printed for the
    // located case.
    EXPECT_EQ(Expert.ReportType, 1);
    EXPECT_EQ(Expert.ReportCaseId, QStringLiteral("501"));
    EXPECT_TRUE(commission.contains(QStringLiteral("Макаров О. В.")) && commission.contains(QStringLiteral("Председатель")) &&
                commission.contains(QStringLiteral("Цех")))
        << qPrintable(commission);

    // The period as the list has it when printing.
    window.PeriodFirst = QDate(2024, 3, 1);
    window.PeriodLast = QDate(2024, 3, 31);
    // Case 502 was approved on 10 March, within the period; 503 has no approval date, and its own
    // date is 1 April.
    const QString appendix = Printed([&] { window.PrintAppendix6(); }).join(QLatin1Char(' '));
    EXPECT_TRUE(appendix.contains(QStringLiteral("Склад"))) << qPrintable(appendix);
    EXPECT_FALSE(appendix.contains(QStringLiteral("Котельная"))) << qPrintable(appendix);
    EXPECT_EQ(boxes.Boxes, QStringList());
    // The sorting test expects no case to have an EDATE, so the date is removed together with the
    // member.
    Exec({"update EXPERT_OBJECT set EDATE=null where ID=502", "delete from EXPERT_COM_CONSIST where ID=801"});
}
