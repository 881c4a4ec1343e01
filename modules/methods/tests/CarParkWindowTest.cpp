// The car-park window, its report and its reference books offscreen.
//
// The picture docs/carpark-window.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/methodbook_tests --gtest_filter='CarParkWindow*'

#include "CarParkFixture.h"

#include "modules/methods/ui/AVTBooks.h"
#include "modules/methods/ui/AVTF.h"
#include "modules/methods/ui/MethodRowForm.h"

#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace carpark_window {

using namespace carpark_fixture;

class CarParkWindowTest : public BooksDatabase
{
public:
    void SetUp() override
    {
        BooksDatabase::SetUp();
        InsertEmissionFactors();
        InsertSettlements();
    }
    void TearDown() override
    {
        DeleteCarParkRows(*db);
        BooksDatabase::TearDown();
    }
    static void Name(TAVTF& window, const char* brand)
    {
        if (window.Groups->State() != dsInsert && window.Groups->State() != dsEdit)
            window.Groups->Edit();
        window.Groups->FieldByName(QStringLiteral("MARA"))->SetAsString(QString::fromUtf8(brand));
        window.Groups->Post();
    }
};

TEST_F(CarParkWindowTest, FirstOpeningMakesTheCalculationAndNewGroupsTakeTheirDefaults)
{
    TAVTF window(nullptr, Calculation);
    EXPECT_EQ(Value(QStringLiteral("select IDSX || ' ' || USL from TABAVT1 where ID = %1").arg(Calculation)), "1 2");
    EXPECT_EQ(window.Objects->State(), dsInsert);
    EXPECT_EQ(window.Groups->State(), dsInsert);

    window.UpdateVisibility();
    EXPECT_FALSE(window.CategoryBox->isEnabled());   // no brand yet
    window.SetCategory(1);
    EXPECT_TRUE(window.Groups->FieldByName(QStringLiteral("IDK"))->IsNull());

    Name(window, "ВАЗ-2107");
    EXPECT_EQ(Value(QStringLiteral("select NOM || ' ' || IDBE || ' ' || KOL || ' ' || KONT || ' ' || IDSX || ' ' || USL "
                                   "from TABAVT2 where MARA = 'ВАЗ-2107'")),
              "1 1 1 1 1 2");
    EXPECT_EQ(Value(QStringLiteral("select list(NOM) from TABAVT12")), "1");
    window.UpdateVisibility();
    EXPECT_TRUE(window.CategoryBox->isEnabled());
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

TEST_F(CarParkWindowTest, FewerVehiclesLowerTheMonthsThatCountedMore)
{
    TAVTF window(nullptr, Calculation);
    Name(window, "ВАЗ-2107");
    window.SetGroupValue(QStringLiteral("KOL"), 10);
    window.SetSettlement(1);   // makes the months of the group
    window.SetCategory(1);
    EXPECT_EQ(Value(QStringLiteral("select cast(max(SRED) as integer) || ' ' || count(*) from TABAVT4")), "10 12");
    window.SetGroupValue(QStringLiteral("KOL"), 4);
    EXPECT_EQ(Value(QStringLiteral("select cast(max(SRED) as integer) || ' ' || count(*) from TABAVT4")), "4 12");
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

TEST_F(CarParkWindowTest, ObjectsAreNumberedAndLeavingSchemeTwoKeepsTheFirst)
{
    TAVTF window(nullptr, Calculation);
    window.SetScheme(2);
    EXPECT_TRUE(window.ObjectPanel->isVisibleTo(&window));
    window.AddObject();
    window.AddObject();
    EXPECT_EQ(Value(QStringLiteral("select list(NOM, ',') from (select NOM from TABAVT12 order by NOM)")), "1,2,3");
    Name(window, "ПАЗ");

    // Deleting asks first; only Yes deletes, the object's groups with it.
    window.Objects->Locate(QStringLiteral("NOM"), 2, {});
    Name(window, "ЛиАЗ");
    for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        WhenModal([answer](QWidget* box) { static_cast<QMessageBox*>(box)->button(answer)->click(); });
        window.DeleteRow(window.Objects.get());
    }
    EXPECT_EQ(Value(QStringLiteral("select list(NOM, ',') from (select NOM from TABAVT12 order by NOM)")), "1,3");
    EXPECT_EQ(Value(QStringLiteral("select list(MARA) from TABAVT2")), "ПАЗ");

    window.SetScheme(1);
    EXPECT_EQ(Value(QStringLiteral("select list(NOM) from TABAVT12")), "1");
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABAVT2")), "0");

    window.SetScheme(4);
    EXPECT_EQ(window.StorageCondition(), 2);
    window.UpdateVisibility();
    EXPECT_TRUE(window.StorageBox->isHidden());
    EXPECT_FALSE(window.ControlBox->isEnabled());
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

TEST_F(CarParkWindowTest, EngineTypesSetTheYearAndResultsWaitForTheRuns)
{
    TAVTF window(nullptr, Calculation);
    window.SetSettlement(1);
    Name(window, "ВАЗ-2107");
    window.SetCategory(1);
    window.SetEngineType(3);   // a diesel car is of the later years
    EXPECT_EQ(window.Groups->FieldByName(QStringLiteral("IDGOD"))->AsInteger(), 2);
    window.SetEngineType(1);
    window.SetGroupValue(QStringLiteral("IDGOD"), 1);
    window.SetGroupValue(QStringLiteral("IDCHAR"), 1);
    window.SetValue(QStringLiteral("LP1"), 0.2);
    window.PostRow();
    EXPECT_FALSE(window.ResultsReady());
    window.SetValue(QStringLiteral("LP2"), 0.2);
    window.PostRow();
    EXPECT_TRUE(window.ResultsReady());
    window.UpdateVisibility();
    EXPECT_FALSE(window.RecAct->isEnabled());   // no result callback
    window.CalcAct->trigger();
    EXPECT_EQ(Value(QStringLiteral("select list(CODE, ',') from (select CODE from CALC_POLLUTANT where ID = %1 order by CODE)")
                        .arg(Calculation)),
              "301,304,337");
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
    SavePicture(&window, "carpark-window.png");
}

TEST_F(CarParkWindowTest, DialogsWriteTheRowsAndTheirAverages)
{
    TAVTF window(nullptr, Calculation);
    window.SetSettlement(2);
    Name(window, "ВАЗ-2107");
    window.SetGroupValue(QStringLiteral("KOL"), 10);
    window.SetCategory(1);

    // Half the cars leave in the cold months, as typed in the dialog.
    QString caption;
    WhenModal([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        for (window.Months->First(); !window.Months->Eof(); window.Months->Next())
            if (window.Months->FieldByName(QStringLiteral("PER"))->AsInteger() == 3) {
                window.Months->Edit();
                window.Months->FieldByName(QStringLiteral("SRED"))->SetAsInteger(5);
                window.Months->Post();
            }
        static_cast<QDialog*>(dialog)->accept();
    });
    window.EditDailyCounts();
    EXPECT_EQ(caption, "Среднее количество автомобилей, выезжающих со стоянки в течение дня");
    EXPECT_EQ(Value(QStringLiteral("select cast(KOLT as integer) || ' ' || cast(KOLX as integer) from TABAVT2")), "10 5");

    window.SetValue(QStringLiteral("LP11"), 0.1);
    window.SetValue(QStringLiteral("LP12"), 0.3);
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    window.EditRunOut();
    EXPECT_DOUBLE_EQ(window.Value(QStringLiteral("LP1")), 0.2);
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

TEST_F(CarParkWindowTest, SchemeTwoReportHasAGroupSheetPerGroupInObjectOrder)
{
    Exec({"insert into KLZAV (KDZV, NAMEK) values ('337', 'Углерода оксид')"});
    auto klzav = qScopeGuard([] { Exec({"delete from KLZAV where KDZV = '337'"}); });
    db->Exec(QStringLiteral("insert into TABAVT1 (ID, IDS, IDSX, USL, REG) values (%1, 9000000100, 2, 2, 1)").arg(Calculation));
    for (int object : {1, 2}) {
        db->Exec(QStringLiteral("insert into TABAVT12 (IDS, IDSS, NOM, LPT1, LPT2, LPVN, MAX1) values (9000000100, %1, %2, 0.1, 0.1, 0.3, 10)")
                     .arg(9000000110 + object)
                     .arg(object));
        for (int group : {0, 1})
            db->Exec(QStringLiteral("insert into TABAVT2 (IDS, IDSS, NOM, MARA, KOL, IDK, IDBC, IDGOD, IDCHAR, IDBE, KONT, KNTR) "
                                    "values (9000000100, %1, %2, '%3', 5, 1, 1, 1, 1, 1, 1, 1)")
                         .arg(9000000200 + object * 10 + group)
                         .arg(object)
                         .arg((group ? QStringLiteral("Марка-Б") : QStringLiteral("Марка-А")) + QString::number(object)));
    }
    db->Transaction().Commit();
    TAVTF window(nullptr, Calculation);
    const QString text = Printed([&] { window.PrintAfterCalculation(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Расчет выбросов ЗВ от стоянок автомобилей"))) << qPrintable(text);
    EXPECT_EQ(text.count(QStringLiteral("Группа автомобилей")), 4) << qPrintable(text);
    const qsizetype first = text.indexOf(QStringLiteral("Марка-А1"));
    const qsizetype second = text.indexOf(QStringLiteral("Марка-А2"));
    EXPECT_GE(first, 0);
    EXPECT_GT(second, first);
    EXPECT_TRUE(text.contains(QStringLiteral("Итого по загрязняющим веществам"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("304"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Углерода оксид"))) << qPrintable(text);
    EXPECT_EQ(text.count(QStringLiteral("Декабрь")), 4) << qPrintable(text);   // the months of every group
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

TEST_F(CarParkWindowTest, EmissionBookFollowsTheEngineAndPublishesOnLeaving)
{
    TAVT_SPUDF book(nullptr);
    book.SelectCategory(1);
    book.SelectEngine(3);
    EXPECT_TRUE(book.PetrolBox->isHidden());
    book.Combinations->Append();
    book.Combinations->FieldByName(QStringLiteral("IDCHAR"))->SetAsInteger(1);
    book.Combinations->Post();
    EXPECT_EQ(Value(QStringLiteral("select IDK || ' ' || IDBC || ' ' || IDBE || ' ' || IDS from METAVT_UDV1")), "1 3 1 11111");

    book.SelectCategory(3);
    book.SelectEngine(2);
    book.SelectYear(3);
    EXPECT_EQ(Value(QStringLiteral("select IDCHAR from METAVT_UDV1 where IDK = 3")), "5");

    // The picker leaves out the characteristics already published for the combination.
    Exec({"insert into METAVT_UD1 (ID, IDK, IDBC, IDBE, IDVID, IDGOD, IDCHAR) values (40, 1, 1, 1, 1, 1, 1)"});
    book.SelectCategory(1);
    book.SelectEngine(1);
    book.SelectYear(1);
    QStringList offered;
    const QVariantMap params = book.PickerParams();
    for (const auto& row : TMethodRowForm::QueryRows(book.PickerSelect(), {params["IDK"], params["IDBC"], params["IDBE"],
                                                                           params["IDVID"], params["IDGOD"]}))
        offered << row.value(QStringLiteral("ID")).toString();
    EXPECT_EQ(offered.join(','), "2");

    Exec({"insert into METAVT_UDV2 (ID, KDZV, KL1) values (1, 337, 2.5)"});
    book.ReturnAct->trigger();
    EXPECT_EQ(Value(QStringLiteral("select list(ID) from METAVT_UDV3 where IDK = 1")), "1");
    EXPECT_EQ(Value(QStringLiteral("select count(*) from METAVT_UD1")), "1");
}

TEST_F(CarParkWindowTest, FirstSettlementIsNumberedOne)
{
    db->Exec(QStringLiteral("delete from METAVT_GOR"));
    db->Transaction().Commit();
    TAVT_GORF book(nullptr);
    book.OnAdd();
    book.Settlements->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Тула"));
    book.Settlements->FieldByName(QStringLiteral("TE12"))->SetAsFloat(-7.5);
    book.Settlements->Post();
    EXPECT_EQ(Value(QStringLiteral("select ID || ' ' || NAME from METAVT_GOR")), "1 Тула");
    EXPECT_EQ(book.Grid->Columns()[12]->FieldName(), "TE12");
}

// The settlements take and lose rows only from their grid, and not from an empty one.
TEST_F(CarParkWindowTest, SettlementsAreAddedAndDeletedOnlyThroughTheGrid)
{
    TAVT_GORF book(nullptr);
    book.FindButton->setFocus();
    book.CountRecActUpdate();
    EXPECT_FALSE(book.AddAct2->isEnabled());
    EXPECT_FALSE(book.DelAct->isEnabled());
    book.Grid->setFocus();
    book.CountRecActUpdate();
    EXPECT_TRUE(book.AddAct2->isEnabled());
    EXPECT_TRUE(book.DelAct->isEnabled());

    db->Exec(QStringLiteral("delete from METAVT_GOR"));
    db->Transaction().Commit();
    TAVT_GORF empty(nullptr);
    empty.Grid->setFocus();
    empty.CountRecActUpdate();
    EXPECT_TRUE(empty.AddAct2->isEnabled());
    EXPECT_FALSE(empty.DelAct->isEnabled());
}

}   // namespace carpark_window
