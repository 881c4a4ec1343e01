// The waste placement fee window: opened through the task dispatch, its layout by mode, year and
// product variant, the calculation period dialog, and the demo enterprise's fee on the demo database.

#include "FeeFixture.h"

#include "modules/fees/ui/FeeOpeners.h"
#include "modules/fees/ui/FeeShow.h"
#include "modules/fees/ui/GetCalcIntervalWnd.h"
#include "modules/fees/ui/waste/PaymentForm.h"
#include "modules/fees/ui/waste/PlataKMR.h"
#include "modules/fees/ui/waste/SelKlWnd.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/ui/DBEdit.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace feecalc;

namespace {

// Builds the waste placement fee window for a chosen mode, period and year, mostly without showing
// it, and checks its widgets, its datasets and the rows it writes. SetUp leaves one permit for
// enterprise 0000002 in region 46 for 2019 and puts the same key into FS, which the window reads
// when it is constructed; tests therefore change FS and the tables first and create the form
// afterwards. Payment rows hang on the permit through IDM. Windows and message boxes opened by an
// action are answered by handlers armed before that action, because it blocks until they close.
class PaymentFormTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        // Several tests expect exactly one permit, and the payment rows are inserted by a select
        // over this table, one row for each permit in it.
        DM->ExecSqlText(QStringLiteral("delete from WASTE_PMAIN"));
        FS.Kodp = QStringLiteral("0000002");
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2019");
        // FS is shared and one test switches AppType to 2, so the value is set again for each
        // test.
        FS.AppType = 1;
        AddPermit("2019-01-01", "2019-12-31");
    }
    // YEAR_ is fixed at 2019 whatever dates are given, so a test for another year has to update
    // YEAR_ along with LIMD1 and LIMD2.
    static void AddPermit(const char* from, const char* to)
    {
        // ID is not supplied here; statements that need it take it from WASTE_PMAIN with a select.
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PMAIN (KODP, REG, YEAR_, LIMN, LIMD1, LIMD2, IDPOL, KECW) values "
                                       "('0000002', '46', 2019, '46-1', :pD1, :pD2, -1, 1)"),
                        {QDate::fromString(QLatin1String(from), Qt::ISODate),
                         QDate::fromString(QLatin1String(to), Qt::ISODate)});
    }
};

TEST_F(PaymentFormTest, DispatchOpensTheModeAndThePeriod)
{
    QString caption, period;
    // The window exists only while the call below runs, so its texts are copied out here and
    // compared afterwards.
    WhenModal([&](QWidget* window) {
        caption = window->windowTitle();
        period = window->findChild<QComboBox*>(QStringLiteral("PeriodBox"))->currentText();
        window->close();
    });
    EXPECT_EQ(RunFeeShow(DBUser, DBPassword, DBName, QStringLiteral("0000002"), QStringLiteral("2019"),
                         QStringLiteral("46"), QStringLiteral("50095;1")),
              1);
    EXPECT_EQ(caption, QStringLiteral("Расчет размера платы за размещение отходов."));
    EXPECT_EQ(period, QStringLiteral("год"));

    // RunFeeShow was given its login, enterprise, year and region as arguments. RunFeeOpener gets
    // none of these, so the data is opened and FS filled again first.
    OpenData();
    FS.Kodp = QStringLiteral("0000002");
    FS.Year = QStringLiteral("2019");
    WhenModal([&](QWidget* window) {
        auto* form = qobject_cast<TPaymentForm*>(window);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Mode, 2);
        period = form->PeriodBox->currentText();
        window->close();
    });
    // The single number 42 settles both things: the window opens in mode 2 and on the second
    // quarter.
    RunFeeOpener(QStringLiteral("ShowPaymentWindow"), {42});
    EXPECT_EQ(period, QStringLiteral("2 квартал"));
}

TEST_F(PaymentFormTest, LayoutFollowsModeYearAndProductVariant)
{
    for (const int mode : {0, 2}) {
        TPaymentForm form(nullptr, mode, 5);
        // The form is never shown, so isVisible would be false for its panels; isVisibleTo asks
        // whether the panel would appear together with the form. An action's isVisible is a plain
        // property and works without showing.
        EXPECT_EQ(form.OrderPanel->isVisibleTo(&form), mode == 0) << mode;
        EXPECT_EQ(form.OroAct->isVisible(), mode == 2) << mode;
        EXPECT_EQ(form.MonthsFields.size(), mode == 2 ? 4 : 0) << mode;
        EXPECT_EQ(form.BeginEdit->DataField(), QStringLiteral("WBEGIN"));
        EXPECT_TRUE(form.BeginEdit->isReadOnly());
        EXPECT_EQ(form.Permits->RecordCount(), 1);
    }
    TPaymentForm correction(nullptr, 1, 5);
    // Mode 1 binds the start field to PBEGIN and opens the accumulated sum for input, while modes
    // 0 and 2 show WBEGIN read-only.
    EXPECT_EQ(correction.BeginEdit->DataField(), QStringLiteral("PBEGIN"));
    EXPECT_FALSE(correction.AccumulSumEdit->isReadOnly());

    // The two texts change in different years: 2015 has the older coefficient label but still the
    // factor 5, and 2021 has the newer label with the factor 25.
    const struct
    {
        const char* year;
        const char* kot;
        const char* overLimit;
    } years[] = {{"2019", "Дополнительный коэффициент, Кот:", "5"},
                 {"2015", "Коэффициент экологической ситуации:", "5"},
                 {"2021", "Дополнительный коэффициент, Кот:", "25"}};
    for (const auto& y : years) {
        // The year has to be in FS before the form is built, which is why the loop makes a new
        // form for each case.
        FS.Year = QLatin1String(y.year);
        TPaymentForm form(nullptr, 0, 5);
        // The labels are Cyrillic and need fromUtf8; QLatin1String would turn each UTF-8 byte into
        // a character of its own. It does for the year and the factor, which are plain digits.
        EXPECT_EQ(form.KotLabel->text(), QString::fromUtf8(y.kot)) << y.year;
        EXPECT_EQ(form.OverLimitBoxes.value(0)->text(), QLatin1String(y.overLimit)) << y.year;
    }

    FS.Year = QStringLiteral("2019");
    FS.AppType = 2;
    {
        TPaymentForm form(nullptr, 2, 5);
        EXPECT_FALSE(form.PrintAct->isEnabled());
        // One permit covers the whole year at this point, so the action for moving to a permit is
        // hidden; it appears below once the year has two.
        EXPECT_FALSE(form.MoveToPermitAct->isVisible());
    }
    // The first permit is cut to the end of June so that the second one follows on 1 July without
    // overlapping it.
    DM->ExecSqlText(QStringLiteral("update WASTE_PMAIN set LIMD2 = '2019-06-30'"));
    AddPermit("2019-07-01", "2019-12-31");
    TPaymentForm form(nullptr, 2, 5);
    EXPECT_TRUE(form.MoveToPermitAct->isVisible());
}

TEST_F(PaymentFormTest, PeriodWithoutAPermitIsListedAndNamedInThePanel)
{
    DM->ExecSqlText(QStringLiteral("update WASTE_PMAIN set LIMD2 = '2019-03-31'"));
    // Period 3 is July to September, while the permit now ends on 31 March, so no day of the
    // quarter is covered.
    TPaymentForm form(nullptr, 0, 3);
    EXPECT_EQ(form.Permits->RecordCount(), 1);   // the permit ended: the quarter has a period without one
    EXPECT_EQ(form.Permits->FieldByName(QStringLiteral("NOTE"))->AsString(), QStringLiteral("без лимита"));
    // Without a permit there are no limits to show, so the limits panel is hidden as well.
    EXPECT_FALSE(form.LimitBox->isVisibleTo(&form));
    EXPECT_EQ(form.PeriodPanel->title(), QStringLiteral("3 квартал 2019 года"));
    EXPECT_EQ(form.MovementBox->title(), QStringLiteral("Факт (движение отходов)"));
}

TEST_F(PaymentFormTest, StimulatingCoefficientsBecomeProducts)
{
    FS.Year = QStringLiteral("2015");
    // The permit has to move to 2015 together with FS.Year, in its dates as well as in YEAR_, to
    // belong to the year the form opens.
    DM->ExecSqlText(QStringLiteral("update WASTE_PMAIN set LIMD1 = '2015-01-01', LIMD2 = '2015-12-31', YEAR_ = 2015"));
    DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, NKTV) select 71, ID, "
                                   "'0000002', '46', 2015, 4, 'Шлам' from WASTE_PMAIN"));
    TPaymentForm form(nullptr, 0, 5);
    // The rest of the test edits and stores the row with this ID, so it stops here if the form
    // stands on another one.
    ASSERT_EQ(form.Calc.RowId, QStringLiteral("71"));
    TFPlataKMR dialog(&form, 2015);
    dialog.SetPlacementKind(form.PaymentSource, 0);
    // The dialog works on the form's own Payments dataset through PaymentSource, so the row is put
    // into edit state before the coefficients are changed.
    form.Payments->Edit();
    EXPECT_EQ(dialog.NoFeeBox->text(), QStringLiteral("Не взимать плату за ТКО"));
    EXPECT_TRUE(dialog.ContractBox->isVisibleTo(&dialog));
    dialog.ClearButton->click();   // a stored row holds the factor 1
    dialog.Choices[1]->click();   // 0.3
    dialog.Choices[3]->click();   // 2
    // The chosen coefficients are kept as text joined with "*", and the product is worked out only
    // when they are stored.
    EXPECT_EQ(dialog.Factors(), QStringLiteral("0.3*2"));
    TMessageBoxSeen refused;
    WhenMessageBox(refused);
    dialog.Choices[0]->click();   // a third coefficient
    EXPECT_TRUE(refused.Text.startsWith(QStringLiteral("Можно ввести не более 2 коэффициентов мест размещения.")));
    // Refusing the third coefficient has to undo the click as well, otherwise the ticked boxes and
    // the text "0.3*2" would disagree.
    EXPECT_FALSE(dialog.Choices[0]->isChecked());
    EXPECT_EQ(dialog.Factors(), QStringLiteral("0.3*2"));
    dialog.ContractBox->click();
    dialog.SaveButton->click();
    form.Calc.StoreProducts(form.Calc.RowId, 0, dialog.Factors(), dialog.Keep03Box->isChecked(),
                            dialog.NoFeeBox->isChecked());
    // The columns are joined into one string to compare them at once. KMRF is 0.3 * 2 = 0.6 and is
    // multiplied by 10 to compare as the integer 6; KMRFSL is 2, the product without the 0.3. The
    // final 1 and 0 are the contract box that was ticked and the fee exemption that was not.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select KMR || ' ' || cast(KMRF * 10 as integer) || ' ' || "
                                                 "cast(KMRFSL as integer) || ' ' || HAVED || ' ' || NOLIM_CHR from "
                                                 "WASTE_PAYMENT where ID = 71")),
              QStringLiteral("0.3*2 6 2 1 0"));
}

TEST_F(PaymentFormTest, BeforeTwoThousandSixteenKotComesFromTheEconomicRegions)
{
    FS.Year = QStringLiteral("2015");
    DM->ExecSqlText(QStringLiteral("update WASTE_PMAIN set LIMD1 = '2015-01-01', LIMD2 = '2015-12-31', YEAR_ = 2015"));
    DM->ExecSqlText(QStringLiteral("delete from SPRKEC"));
    DM->ExecSqlText(QStringLiteral("insert into SPRKEC (ID, NAME, KF) values (1, 'Северный', 1.4)"));
    // The region to be picked is not the only one: 1.9 in the permit shows that the located row
    // was taken and not the 1.4 of the other.
    DM->ExecSqlText(QStringLiteral("insert into SPRKEC (ID, NAME, KF) values (2, 'Центральный', 1.9)"));
    TPaymentForm form(nullptr, 0, 5);
    WhenModal([&form](QWidget* shown) {
        // A message box here means that the list did not open. Its text becomes the failure
        // message, and closing it lets the click on KotButton return.
        if (auto* box = qobject_cast<QMessageBox*>(shown)) {
            ADD_FAILURE() << qPrintable(box->text());
            box->close();
            return;
        }
        auto* regions = form.KotList->DataSource()->DataSet();
        // The list takes its dataset's current row: Locate moves to the region with 1.9, and
        // CloseUp(true) accepts it.
        EXPECT_TRUE(regions->Locate(QStringLiteral("KF"), 1.9, {}));
        form.KotList->CloseUp(true);
    });
    form.KotButton->click();
    // Accepting the region may leave the permit in edit state; Post is called only then, since
    // there is nothing to post in browse state.
    if (form.Permits->State() == dsEdit)
        form.Permits->Post();
    EXPECT_DOUBLE_EQ(form.Permits->FieldByName(QStringLiteral("KECW"))->AsFloat(), 1.9);
}

TEST_F(PaymentFormTest, DockedTheWindowKeepsToItsPanelRegionAndKot)
{
    for (const char* table : {"PLKOEF", "WASTE_FACT", "WASTE_PAYMENT"})
        DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
    DM->ExecSqlText(QStringLiteral("insert into PLKOEF (ID, YEAR_, REG, KECW) values (1, 2019, '46', 1.3)"));
    // With a payment row present, the disabled delete action checked below can't be explained by
    // an empty list.
    DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, NKTV) select 72, ID, "
                                   "'0000002', '46', 2019, 4, 'Шлам' from WASTE_PMAIN"));
    QWidget panel;
    // The form becomes a child of the panel, and Qt deletes children with their parent, so this
    // pointer is not deleted here and is valid only as long as the panel.
    TPaymentForm* form = CreateDockedPaymentWindow(&panel, 0, 5);
    EXPECT_EQ(form->parentWidget(), &panel);
    EXPECT_FALSE(form->TopPanel->isVisibleTo(form));
    EXPECT_FALSE(form->CloseAct->isVisible());
    EXPECT_FALSE(form->DelAct->isEnabled());   // deleting is impossible docked
    EXPECT_EQ(form->RegionBox->count(), 1);
    EXPECT_EQ(form->PeriodBox->currentIndex(), 0);
    // Docked, Kot comes from the region's row in PLKOEF and not from the permit: the 1.3 here
    // differs from the KECW of 1 that AddPermit writes.
    EXPECT_DOUBLE_EQ(form->RegionKoef->FieldByName(QStringLiteral("KECW"))->AsFloat(), 1.3);
    EXPECT_EQ(form->KotEdit->DataSource()->DataSet(), form->RegionKoef);
    // The decimal separator in the edit may be a comma or a point, so it is brought to a point
    // before comparing.
    EXPECT_EQ(form->KotEdit->text().replace(QLatin1Char(','), QLatin1Char('.')), QStringLiteral("1.3"));
    QStringList buttons;
    // The top panel is hidden when docked, so the file and help menus have to be reachable through
    // tool buttons.
    for (QToolButton* button : form->findChildren<QToolButton*>())
        buttons << button->text();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Файл")));
    EXPECT_TRUE(buttons.contains(QStringLiteral("Помощь")));
}

TEST_F(PaymentFormTest, DockedRowsReopenInTheGivenColumnOrder)
{
    for (const char* table : {"PLKOEF", "WASTE_FACT", "WASTE_PAYMENT"})
        DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
    // KECW is left out on purpose of the last check: opening the docked window has to fill it in.
    DM->ExecSqlText(QStringLiteral("insert into PLKOEF (ID, YEAR_, REG) values (1, 2019, '46')"));
    DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, KTV786, NKTV) select 72, "
                                   "ID, '0000002', '46', 2019, 4, '30511001205', 'Шлам' from WASTE_PMAIN"));
    // The two rows sort in opposite ways: 72 comes first by KTV786, 73 by name, because "Лом"
    // precedes "Шлам". The first row alone therefore tells which order is in force.
    DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, KTV786, NKTV) select 73, "
                                   "ID, '0000002', '46', 2019, 4, '40612001313', 'Лом' from WASTE_PMAIN"));
    QWidget panel;
    TPaymentForm* form = CreateDockedPaymentWindow(&panel, 0, 5);
    auto firstRow = [form] {
        form->Payments->First();
        return form->Payments->FieldByName(QStringLiteral("ID"))->AsInteger();
    };
    EXPECT_EQ(firstRow(), 72);
    // The column name is given in lower case and is still recognised.
    form->OpenBase(0, QStringLiteral("nktv"));
    EXPECT_EQ(firstRow(), 73);
    // a name the table lacks never reaches the statement: the default order comes back
    form->OpenBase(0, QStringLiteral("KTV786 desc"));
    // Had "desc" been carried into the statement, 73 would be first, as it has the higher KTV786.
    EXPECT_EQ(firstRow(), 72);
    // the region's coefficient row without Kot gets 1
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select KECW from PLKOEF where ID = 1")).toDouble(), 1.0);
}

TEST_F(PaymentFormTest, MarkedWastesAreAddedWithTheirPermitsLimits)
{
    for (const char* table : {"WASTE_FACT", "WASTE_PAYMENT", "KLOTX", "LIMIT_PHSV", "RIZOZUR_UVURE", "B1100"})
        DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
    // The wastes 21, 22 and 23 are of classes 3, 4 and 5, and B1100 gets a rate for each of these
    // classes. Only waste 22 has a limit under the permit, 12.5.
    for (const char* statement : {
             "insert into KLOTX (ID, KODP, KTV, KTV786, KL_OP, NAME) values (21, '0000002', '001', '40612001313', 3, "
             "'Масла')",
             "insert into KLOTX (ID, KODP, KTV, KTV786, KL_OP, NAME) values (22, '0000002', '002', '36122101424', 4, "
             "'Шлам')",
             "insert into KLOTX (ID, KODP, KTV, KTV786, KL_OP, NAME) values (23, '0000002', '003', '30511001205', 5, "
             "'Лом')",
             "insert into LIMIT_PHSV (ID, ID_LIMIT, ID_WASTE, NORM) select 31, ID, 22, 12.5 from WASTE_PMAIN",
             "insert into B1100 (ID, KTV, BDATE, LIMIT, LIMIT5) values (903, 3, '2016-01-01', 1327, 6635)",
             "insert into B1100 (ID, KTV, BDATE, LIMIT, LIMIT5) values (904, 4, '2016-01-01', 663.2, 3316)",
             "insert into B1100 (ID, KTV, BDATE, LIMIT, LIMIT5) values (905, 5, '2016-01-01', 1.1, 5.5)",
         })
        DM->ExecSqlText(QString::fromUtf8(statement));
    TPaymentForm form(nullptr, 0, 5);
    WhenModal([](QWidget* shown) {
        auto* window = qobject_cast<TSelKlWnd*>(shown);
        // If something other than the picker opens, such as a message box, the text of its first
        // label goes into the failure message and shows why.
        ASSERT_NE(window, nullptr) << qPrintable(shown->findChild<QLabel*>() ? shown->findChild<QLabel*>()->text() : QString());
        // Choosing works on the marked rows, so the marks have to be set before ChooseAct.
        window->MarkAllAct->trigger();
        window->ChooseAct->trigger();
    });
    form.AddAct->trigger();
    QStringList added;
    // Sorting by ID_WASTE makes the comparison independent of the order in which the rows were
    // added.
    for (const QVariantList& row : DM->QueryRows(QStringLiteral("select ID_WASTE from WASTE_PAYMENT order by ID_WASTE")))
        added << row[0].toString();
    EXPECT_EQ(added, QStringList({"21", "22", "23"}));
    // The NORM of 12.5 from LIMIT_PHSV has to arrive in LIMITO of the new payment row.
    EXPECT_EQ(DM->QueryRows(QStringLiteral("select LIMITO from WASTE_PAYMENT where ID_WASTE = 22"))[0][0].toDouble(),
              12.5);
}

TEST_F(PaymentFormTest, TheRowsCellsSetKindMarkAndRate)
{
    for (const char* table : {"WASTE_FACT", "WASTE_PAYMENT", "RIZOZUR_UVURE", "B1100"})
        DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
    // The rate rows cover codes 4, 5, 6 and 8, and their IDs 904 to 908 tell afterwards which one
    // a payment row took.
    for (const char* statement : {
             "insert into B1100 (ID, KTV, BDATE, LIMIT, LIMIT5) values (904, 4, '2016-01-01', 663.2, 3316)",
             "insert into B1100 (ID, KTV, BDATE, LIMIT, LIMIT5) values (905, 5, '2016-01-01', 1.1, 5.5)",
             "insert into B1100 (ID, KTV, BDATE, LIMIT, LIMIT5) values (906, 6, '2016-01-01', 2.2, 11)",
             "insert into B1100 (ID, KTV, BDATE, LIMIT, LIMIT5) values (908, 8, '2019-01-01', 95, 475)",
             "insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, WTYPE, KTV, NKTV, KTV786) select 81, ID, "
             "'0000002', '46', 2019, 5, 0, '003', 'Лом', '30511001205' from WASTE_PMAIN",
             "insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, WTYPE, KTV, NKTV, KTV786) select 82, ID, "
             "'0000002', '46', 2019, 4, 0, '002', 'Мусор', '73310001724' from WASTE_PMAIN",
         })
        DM->ExecSqlText(QString::fromUtf8(statement));
    // Reads kind, ТКО mark, rate and rate row back from the database, not from the form, so a
    // change that was never posted shows up. The coalesce matters because a null in a
    // concatenation makes the whole result null.
    const auto row = [](int id) {
        return DM->QueryFirstValue(QStringLiteral("select WTYPE || ' ' || coalesce(ISTKO, 0) || ' ' || cast(PLATA as "
                                                  "numeric(18,2)) || ' ' || IDNORM from WASTE_PAYMENT where ID = :pID"),
                                   {id});
    };
    TPaymentForm form(nullptr, 0, 5);
    // The setters below act on the current row of Payments, so the right one is located first.
    ASSERT_TRUE(form.Payments->Locate(QStringLiteral("ID"), 81, {}));
    form.SetWasteKind(1);   // processing: the rate of code 5 + 1
    EXPECT_EQ(row(81), QStringLiteral("1 0 2.20 906"));
    // The change of kind also leaves a note in RIZOZUR_UVURE. The leading % skips the part before
    // the waste, and the count of 1 rules out a double entry.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from RIZOZUR_UVURE where NOTE like '% отход 003 Лом "
                                                 "установлена принадлежность к перерабатывающая промышленность'"))
                  .toInt(),
              1);

    ASSERT_TRUE(form.Payments->Locate(QStringLiteral("ID"), 82, {}));
    // ChooseInColumn acts on the selected column. In this one it switches the mark: the first call
    // moves the row to code 8 at 95.00, the second back to the class IV rate of 663.20.
    form.WasteGrid->SetSelectedIndex(5);   // "ТКО"
    form.ChooseInColumn();
    EXPECT_EQ(row(82), QStringLiteral("0 1 95.00 908"));
    // The row is located again after each change, so the next step doesn't depend on where the
    // previous one left the dataset.
    ASSERT_TRUE(form.Payments->Locate(QStringLiteral("ID"), 82, {}));
    form.ChooseInColumn();
    EXPECT_EQ(row(82), QStringLiteral("0 0 663.20 904"));
    ASSERT_TRUE(form.Payments->Locate(QStringLiteral("ID"), 82, {}));
    form.SetClassFourRate(true);   // the decree's fixed rate of 2019, not the rate row of code 8
    EXPECT_EQ(row(82), QStringLiteral("0 0 194.50 1031303500"));
    ASSERT_TRUE(form.Payments->Locate(QStringLiteral("ID"), 82, {}));
    form.SetClassFourRate(false);
    // Switching the fixed rate off returns to the row's own class rate, 904, and not to the fixed
    // ID set before.
    EXPECT_EQ(row(82), QStringLiteral("0 0 663.20 904"));
}

// The columns follow the window's width; the hand shows over the cells that pick (a kind only on a
// class V row).
TEST_F(PaymentFormTest, TheWasteGridFollowsTheWidthAndShowsTheHandOverPickingCells)
{
    DM->ExecSqlText(QStringLiteral("delete from WASTE_PAYMENT"));
    // The rows are listed by KTV786, so the class V waste with code 1 is grid row 0 and the class
    // IV waste with code 2 is row 1; the cursor checks below rely on that.
    for (const char* statement : {
             "insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, WTYPE, KTV, NKTV, KTV786) select 81, ID, "
             "'0000002', '46', 2019, 5, 0, '001', 'Лом', '1' from WASTE_PMAIN",
             "insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, WTYPE, KTV, NKTV, KTV786) select 82, ID, "
             "'0000002', '46', 2019, 4, 0, '002', 'Мусор', '2' from WASTE_PMAIN",
         })
        DM->ExecSqlText(QString::fromUtf8(statement));
    TPaymentForm form(nullptr, 0, 5);
    // the movement and totals panels side by side keep the window wider than the narrow layouts
    form.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // The minimum size has to go as well as the layout's constraint, or resize would stop short of
    // the 650 pixels tested first.
    form.setMinimumSize(0, 0);
    form.show();
    // At 650 the name column has its short title, at 800 the full one, and only at 1100 does the
    // kind column join in.
    const struct
    {
        int Width;
        const char* Name;
        bool Kind;
    } widths[] = {{650, "Наименование", false}, {800, "Наименование отхода по исходным данным", false},
                  {1100, "Наименование отхода по исходным данным", true}};
    for (const auto& w : widths) {
        form.resize(w.Width, 700);
        // The resize has to be processed before the columns are read, because they adapt to the
        // new width.
        QApplication::processEvents();
        EXPECT_EQ(form.WasteGrid->Column(2)->Title(), QString::fromUtf8(w.Name)) << w.Width;
        EXPECT_EQ(form.WasteGrid->Column(4)->Visible(), w.Kind) << w.Width;
    }
    TKVGrid* grid = form.WasteGrid;
    // Scans from the left for the first pixel of the column and goes 3 pixels into the cell, then
    // sends the viewport a mouse move and reads its cursor. The columns are those of the last
    // width, 1100, where the kind column is visible.
    const auto cursorOver = [grid](int column, int row) {
        int x = 0;
        while (x < grid->viewport()->width() && grid->DataColumnAt(x) != column)
            ++x;
        const QPoint at(x + 3, grid->rowViewportPosition(row) + 3);
        QMouseEvent move(QEvent::MouseMove, at, grid->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &move);
        return grid->viewport()->cursor().shape();
    };
    EXPECT_EQ(cursorOver(0, 0), Qt::PointingHandCursor);   // the code
    EXPECT_EQ(cursorOver(4, 0), Qt::PointingHandCursor);   // the kind of the class V row
    EXPECT_EQ(cursorOver(4, 1), Qt::ArrowCursor);          // a class IV row has none
    EXPECT_EQ(cursorOver(7, 0), Qt::ArrowCursor);          // the rate
    form.close();
}

TEST_F(PaymentFormTest, ClearingTheYearAsksAndDeletesItsRows)
{
    for (const char* table : {"WASTE_FACT", "WASTE_PAYMENT"})
        DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
    DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, NKTV) select 83, ID, "
                                   "'0000002', '46', 2019, 4, 'Шлам' from WASTE_PMAIN"));
    TPaymentForm form(nullptr, 0, 5);
    const QList<QAction*> file = form.FileMenu->actions();
    // Stops here if the count is wrong, since ClearActs is indexed and its ends are read below.
    ASSERT_EQ(form.ClearActs.size(), 4);
    // the clearing items stand between the common list and the setting
    EXPECT_EQ(file.indexOf(form.ClearActs.front()), file.indexOf(form.GroupListAct) + 1);
    EXPECT_EQ(file.indexOf(form.SetupAct), file.indexOf(form.ClearActs.back()) + 1);
    QStringList asked;
    {
        // The watch answers No only within this block; the list of boxes is copied out before it
        // goes out of scope.
        MessageBoxWatch no(QMessageBox::No);
        form.ClearActs[1]->trigger();
        asked = no.Boxes;
    }
    // A box is recorded as caption and text joined with "|", and the one-element list also shows
    // that the question was asked just once.
    EXPECT_EQ(asked, QStringList{QStringLiteral("Вопрос...|Удалить расчет за 2019 г.?")});
    EXPECT_EQ(form.Payments->RecordCount(), 1);
    {
        MessageBoxWatch yes(QMessageBox::Yes);
        form.ClearActs[1]->trigger();
    }
    // The test doesn't reopen the dataset, so the form itself has to refresh it after deleting.
    EXPECT_TRUE(form.Payments->IsEmpty());
}

TEST_F(PaymentFormTest, TheLimitsPanelShowsTheRemaindersCarriedOver)
{
    TPaymentForm form(nullptr, 0, 5);
    // The edits are reached by index below, and their order has to match the field names in
    // remainders.
    ASSERT_EQ(form.LimitEdits.size(), 5);
    EXPECT_EQ(form.LimitBox->title(), QStringLiteral("Лимит"));
    EXPECT_FALSE(form.LimitEdits[0]->isReadOnly());
    EXPECT_TRUE(form.LimitEdits[1]->isReadOnly());
    // The button switches between two views. The title names the view being shown, while the tool
    // tip names the one the next click brings.
    form.RemaindersButton->click();
    EXPECT_EQ(form.LimitBox->title(), QStringLiteral("Остаток лимита"));
    EXPECT_EQ(form.RemaindersButton->toolTip(), QStringLiteral("Лимиты"));
    // The remainder fields are the limit fields with a P in front, in the order of LimitEdits; in
    // this view each of the five is read-only.
    const char* const remainders[] = {"PLIMITO", "PLIMIT", "PLIMIT_CP", "PLIMITN", "PLIMITN_CP"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(form.LimitEdits[i]->DataField(), QLatin1String(remainders[i])) << i;
        EXPECT_TRUE(form.LimitEdits[i]->isReadOnly()) << i;
    }
    // The start amount goes the opposite way: it becomes editable on PBEGIN here and is read-only
    // on WBEGIN in the limits view.
    EXPECT_EQ(form.BeginEdit->DataField(), QStringLiteral("PBEGIN"));
    EXPECT_FALSE(form.BeginEdit->isReadOnly());
    form.RemaindersButton->click();
    EXPECT_EQ(form.LimitEdits[3]->DataField(), QStringLiteral("LIMITN"));
    EXPECT_EQ(form.BeginEdit->DataField(), QStringLiteral("WBEGIN"));
    EXPECT_TRUE(form.BeginEdit->isReadOnly());
    // the carry-over switched off shows the remainders
    form.CarryOverAct->trigger();
    EXPECT_TRUE(form.RemaindersView);
    // Switching the carry-over on again also brings the limits view back.
    form.CarryOverAct->trigger();
    EXPECT_FALSE(form.RemaindersView);
}

TEST_F(PaymentFormTest, TitlesSortTheRowsAndTheStatusBarNamesTheWaste)
{
    for (const char* table : {"WASTE_FACT", "WASTE_PAYMENT"})
        DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
    // KTV786 puts 84 first, while KTV and KL_OP put 85 first, so a change of sorting shows in the
    // order of the two IDs.
    for (const char* statement : {
             "insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, KTV, NKTV, KTV786) select 84, ID, '0000002', "
             "'46', 2019, 4, '002', 'Лом', '30511001205' from WASTE_PMAIN",
             "insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, KTV, NKTV, KTV786) select 85, ID, '0000002', "
             "'46', 2019, 3, '001', 'Шлам', '40612001313' from WASTE_PMAIN",
         })
        DM->ExecSqlText(QString::fromUtf8(statement));
    TPaymentForm form(nullptr, 0, 5);
    // Walks the whole dataset and leaves it at the end, so code that needs a current row has to
    // call First afterwards.
    const auto order = [&form] {
        QStringList ids;
        for (form.Payments->First(); !form.Payments->Eof(); form.Payments->Next())
            ids << form.Payments->FieldByName(QStringLiteral("ID"))->AsString();
        return ids.join(QLatin1Char(' '));
    };
    EXPECT_EQ(order(), QStringLiteral("84 85"));   // by KTV786
    form.WasteGrid->SetSelectedIndex(8);   // the over-limit rate: titles do not sort
    // SortByTitle looks at the selected column as well as the field: with column 8 selected the
    // rows stay as they were.
    form.SortByTitle(QStringLiteral("KTV"));
    EXPECT_EQ(order(), QStringLiteral("84 85"));
    // A first click on a title sorts upwards and a repeated click turns the order round. Changing
    // to KL_OP starts upwards again, giving 85 with class 3 before 84 with class 4.
    const struct
    {
        const char* field;
        const char* order;
    } clicks[] = {{"KTV", "85 84"}, {"KTV", "84 85"}, {"KTV", "85 84"}, {"KL_OP", "85 84"}, {"KL_OP", "84 85"}};
    form.WasteGrid->SetSelectedIndex(2);   // the name
    for (const auto& click : clicks) {
        form.SortByTitle(QLatin1String(click.field));
        EXPECT_EQ(order(), QLatin1String(click.order)) << click.field;
    }

    form.show();
    form.activateWindow();
    // UpdateStatus depends on which grid has the focus, and a window takes keyboard focus only
    // when it is active, so the test waits for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.WasteGrid->setFocus();
    // The last click left KL_OP descending, so the first row is 84, the waste "Лом" expected in
    // the status bar.
    form.Payments->First();
    form.UpdateStatus();
    EXPECT_EQ(form.StatusCaption->text(), QStringLiteral("Наименование отхода:"));
    EXPECT_EQ(form.StatusText->text(), QStringLiteral("Лом"));
    EXPECT_EQ(form.StatusCount->text(), QStringLiteral("2"));
    EXPECT_TRUE(form.DelAct->isEnabled());
    EXPECT_TRUE(form.ChooseAct->isEnabled());
    EXPECT_TRUE(form.ExemptionsAct->isEnabled());
    form.WasteGrid->SetSelectedIndex(9);   // the indexation coefficient chooses nothing
    form.UpdateStatus();
    EXPECT_EQ(form.StatusCaption->text(), QStringLiteral("Наименование графы:"));
    EXPECT_EQ(form.StatusText->text(), QStringLiteral("Коэффициент индексации"));
    EXPECT_FALSE(form.ChooseAct->isEnabled());
    // Only the focus changes here; the rows stay, and yet the actions that belong to the waste
    // grid are switched off.
    form.PermitGrid->setFocus();
    form.UpdateStatus();
    EXPECT_FALSE(form.DelAct->isEnabled());   // deleting wants the waste grid
    EXPECT_FALSE(form.ExemptionsAct->isEnabled());
}

TEST_F(PaymentFormTest, TheCommonListOffersTheGroupsWastesAndPermitsWithoutALimitStandOut)
{
    DM->ExecSqlText(QStringLiteral("update WASTE_PMAIN set NOLIMIT = 1"));
    DM->ExecSqlText(QStringLiteral("delete from B1100"));   // one class V rate: wastes may be chosen
    DM->ExecSqlText(QStringLiteral("insert into B1100 (ID, KTV, BDATE, LIMIT, LIMIT5) values (905, 5, '2016-01-01', 1.1, "
                                   "5.5)"));
    TPaymentForm form(nullptr, 0, 5);
    QFont font;
    QColor text, background;
    // The grid's colour handler is called directly, so nothing has to be painted. The expected
    // colour comes from the form's own palette, as it depends on the desktop theme.
    form.PermitGrid->OnGetCellParams(form.PermitGrid, nullptr, font, text, background, false);
    EXPECT_EQ(text, form.palette().color(QPalette::Link));

    QStringList shown;
    for (const bool common : {false, true}) {
        // Triggering flips the check mark, so it is done only when the state differs from the one
        // wanted.
        if (form.GroupListAct->isChecked() != common)
            form.GroupListAct->trigger();
        WhenModal([&shown](QWidget* window) {
            auto* picker = qobject_cast<TSelKlWnd*>(window);
            // The picker's SQL tells the source of its rows. If another window opens, its title is
            // stored instead, and the checks below fail showing that title.
            shown << (picker ? picker->List->SelectSQL().Text() : window->windowTitle());
            window->close();
        });
        form.AddAct->trigger();
    }
    // Both rounds must have opened a window before the two entries are read by index.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("T.KODP = :pKODP"))) << qPrintable(shown[0]);
    EXPECT_TRUE(shown[1].contains(QStringLiteral("SPISOKFROMMAINPR"))) << qPrintable(shown[1]);
}

TEST_F(PaymentFormTest, CalculationPeriodDialog)
{
    // The prefix "1;" makes the year read-only and is cut off the label. The start date selects
    // the quarter, so 12 May gives the second, and an invalid date gives the whole year.
    const struct
    {
        const char* caption;
        QDate start;
        const char* label;
        bool yearReadOnly;
        const char* period;
    } cases[] = {{"1;Отчет за период", QDate(2020, 1, 1), "Отчет за период", true, "1 квартал"},
                 {"Выберите отчетный период...", QDate(2020, 5, 12), "Выберите отчетный период...", false, "2 квартал"},
                 {"Выберите", QDate(), "Выберите", false, "год"}};
    for (const auto& c : cases) {
        TGetCalcIntervalWnd dialog(nullptr, QString::fromUtf8(c.caption), c.start, QDate(2020, 12, 31));
        EXPECT_EQ(dialog.CaptionLabel->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(dialog.YearEdit->isReadOnly(), c.yearReadOnly);
        EXPECT_EQ(dialog.PeriodBox->currentText(), QString::fromUtf8(c.period));
        // The third case has no start date and still shows 2020, so the year can come from the end
        // date.
        EXPECT_EQ(dialog.YearEdit->text(), QStringLiteral("2020"));
    }
    RegisterCalcIntervalDialog(FeeOpeners());   // another test may have put a stand-in in its place
    WhenModal([](QWidget* window) {
        window->findChild<QComboBox*>(QStringLiteral("PeriodBox"))->setCurrentIndex(3);
        window->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    // The answer is text parted by semicolons: the index 3 set in the period list, then the year
    // 2021, with nothing after the last one.
    EXPECT_EQ(RunFeeChoice(QStringLiteral("AskCalcInterval"), {QStringLiteral("Период"), QDate(), QDate(2021, 12, 31)}),
              QStringLiteral("3;2021;"));
    WhenModal([](QWidget* window) { window->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click(); });
    // Cancel gives an empty string, which a caller has to test for before splitting the answer.
    EXPECT_EQ(AskCalcInterval(QStringLiteral("Период"), QDate(), QDate(2021, 12, 31)), QString());
}

// The demo enterprise's fee of this year: its two wastes, the movement of the year and the totals.
TEST_F(PaymentFormTest, DemoEnterpriseFeeShows)
{
    OnDemoDatabase([] {
        FS.Kodp = QStringLiteral("0000001");
        FS.Region = QStringLiteral("50");
        // The demo rows are looked up for the current year, so the year is taken from today's date
        // and not fixed.
        FS.Year = QString::number(QDate::currentDate().year());
        {
            // The inner block destroys the form, and the datasets it uses, before the function
            // returns to OnDemoDatabase.
            TPaymentForm form(nullptr, 0, 5);
            form.resize(1280, 800);
            form.show();
            QApplication::processEvents();
            EXPECT_EQ(form.Permits->FieldByName(QStringLiteral("LIMN"))->AsString(), QStringLiteral("50-0116-Л"));
            EXPECT_EQ(form.Payments->RecordCount(), 2);
            EXPECT_EQ(form.Payments->FieldByName(QStringLiteral("KTV"))->AsString(), QStringLiteral("30531101424"));
            EXPECT_EQ(form.Facts->RecordCount(), 1);
            // The fabric cuttings' year at 663.2 roubles a tonne: burial 6 t within the limit, 1.5 t above
            // it at 25 x the rate (from 2020), storage 1.2 t within: 3979.2 + 24870 + 795.84.
            EXPECT_EQ(form.WasteTotals.value(12)->text(), QStringLiteral("29645,04"));
            // With the office waste, 23.6 t within its limit: + 15651.52.
            EXPECT_EQ(form.FactoryTotals.value(12)->text(), QStringLiteral("45296,56"));
            // A picture is saved only when the environment variable names a folder; an ordinary
            // run writes no file.
            if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty())
                form.grab().save(shots + QStringLiteral("/fees-waste-payment.png"));
            form.close();
        }
    });
}

}   // namespace
