// The passport's livestock table 4.8, offscreen.

#include "TableWindowFixture.h"

#include "modules/ecopassport/core/tables/LivestockTable.h"
#include "modules/ecopassport/ui/tables/LivestockTableWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

class LivestockTable : public TableWindows
{
protected:
    static void SetUpTestSuite()
    {
        TableWindows::SetUpTestSuite();
        for (const char* statement : {
                 "insert into OKP (KOD, NAME) values ('981100', 'Свиньи на откорме')",
                 "insert into OKP (KOD, NAME) values ('971100', 'Пшеница озимая')",
                 // the ten pollutants of livestock, two of them written with a leading zero, and others
                 "update or insert into KLZAV (KDZV, NAMEK) values ('0303', 'Аммиак') matching (KDZV)",
                 "update or insert into KLZAV (KDZV, NAMEK) values ('0333', 'Дигидросульфид') matching (KDZV)",
                 "update or insert into KLZAV (KDZV, NAMEK) values ('1071', 'Гидроксибензол') matching (KDZV)",
                 "update or insert into KLZAV (KDZV, NAMEK) values ('1314', 'Пропаналь') matching (KDZV)",
                 "update or insert into KLZAV (KDZV, NAMEK) values ('1531', 'Гексановая кислота') matching (KDZV)",
                 "update or insert into KLZAV (KDZV, NAMEK) values ('1715', 'Метантиол') matching (KDZV)",
                 "update or insert into KLZAV (KDZV, NAMEK) values ('1707', 'Диметилсульфид') matching (KDZV)",
                 "update or insert into KLZAV (KDZV, NAMEK) values ('1819', 'Метиламин') matching (KDZV)",
                 "update or insert into KLZAV (KDZV, NAMEK) values ('2603', 'Микроорганизмы') matching (KDZV)",
                 "update or insert into KLZAV (KDZV, NAMEK) values ('2920', 'Пыль меховая') matching (KDZV)",
                 "update or insert into KLZAV (KDZV, NAMEK) values ('0301', 'Азота диоксид') matching (KDZV)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    static void focus(QWidget* control)
    {
        control->setFocus();
        QApplication::processEvents();
    }
};

TEST_F(LivestockTable, DetailPagesTakeRowsOnlyUnderAnObject)
{
    TwT48 window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(window.kvDataSet->IsEmpty());
    for (int page = 1; page <= 4; ++page) {
        window.PageControl->setCurrentIndex(page);
        for (TKVGrid* grid : window.DetailGrids)
            if (grid->isVisible()) {
                focus(grid);
                window.AddActExecute();
                window.DelActExecuteOnFocus();   // nothing to delete, nothing asked
            }
    }
    for (TkvIBDataSet* detail : window.Details)
        EXPECT_EQ(detail->State(), dsBrowse);

    focus(window.DBGrid);
    window.AddActExecute();
    ASSERT_EQ(window.kvDataSet->State(), dsInsert);
    window.kvDataSet->FieldByName(QStringLiteral("NMB"))->SetAsString(QStringLiteral("1"));
    window.kvDataSet->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Свинарник-откормочник"));
    window.kvDataSet->Post();
    Answers << QStringLiteral("981100");
    window.ChooseActExecute();
    EXPECT_EQ(PickerCalls.last(), QStringLiteral("okp_pol|kod>=980000 and kod<990000"));
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("ANIMALS"))->AsString(), QStringLiteral("Свиньи на откорме"));

    window.PageControl->setCurrentIndex(2);
    focus(window.DetailGrids[0]);
    window.AddActExecute();
    EXPECT_EQ(window.Details[0]->State(), dsInsert);
    window.Details[0]->Cancel();
    Answers << QStringLiteral("0303");
    window.PickPollutant();   // the object has no pollutants yet: the first row is made
    EXPECT_EQ(PickerCalls.last(), QStringLiteral("klzav|") + LivestockPollutantFilter());
    ASSERT_EQ(window.Details[0]->RecordCount(), 1);
    EXPECT_EQ(window.Details[0]->FieldByName(QStringLiteral("NZW"))->AsString(), QStringLiteral("Аммиак"));
    window.Details[0]->Edit();
    window.Details[0]->FieldByName(QStringLiteral("TZW"))->SetAsFloat(4.25);
    window.Details[0]->Post();
    EXPECT_EQ(value(QStringLiteral("select count(*) from TABLE48L1 where ID48 = ?"), {window.kvDataSet->FieldByName(QStringLiteral("ID"))->AsInteger()}),
              QStringLiteral("1"));

    const QString emissions = printed([&window] { window.Print(QStringLiteral("PASP_T48N.dbr")); });
    EXPECT_TRUE(emissions.contains(QStringLiteral("Аммиак")) && (emissions.contains(QStringLiteral("4,25")) || emissions.contains(QStringLiteral("4.25")))) << qPrintable(emissions);
    const QString gost = printed([&window] { window.Print(QStringLiteral("PASP_T48.dbr")); });
    EXPECT_TRUE(gost.contains(QStringLiteral("Свинарник-откормочник"))) << qPrintable(gost);
    window.close();
}

TEST_F(LivestockTable, EveryPrintOfTheObjectsHoldsItsRows)
{
    DM->ExecSql(QStringLiteral("insert into TABLE48 (ID, KODP, REG, YEAR_, NMB, NAME, KOD, LSHIT) "
                               "values (-4801, '0000001', '50', 2024, '2', 'Птичник', 981100, 42)"));
    DM->ExecSql(QStringLiteral("insert into TABLE48L2 (ID, ID48, DSHIT, TSHIT) values (-4802, -4801, 'Хлорная известь', 3)"));
    DM->ExecSql(QStringLiteral("insert into TABLE48L3 (ID, ID48, KAR_SHIT, REASON, TIME_SHIT) "
                               "values (-4803, -4801, '03.2024', 'Ящур', 21)"));
    DM->ExecSql(QStringLiteral("insert into TABLE48L4 (ID, ID48, NG, WG) values (-4804, -4801, 'Торф', 12)"));
    TwT48 window;
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("ID"), -4801, {}));
    const std::pair<const char*, const char*> prints[] = {{"PASP_T48M.dbr", "Торф"}, {"PASP_T48L.dbr", "Хлорная известь"},
                                                          {"PASP_T48K.dbr", "Ящур"}};
    for (const auto& [report, text] : prints) {
        const QString pdf = printed([&window, report = report] { window.Print(QString::fromLatin1(report)); });
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(text))) << report << ": " << qPrintable(pdf);
    }
}

TEST_F(LivestockTable, ThePollutantPickerOffersTheTenSubstancesOfLivestock)
{
    DM->ExecSql(QStringLiteral("insert into TABLE48 (ID, KODP, REG, YEAR_, NMB, NAME) values (-4811, '0000001', '50', 2024, '3', 'Коровник')"));
    QFile::copy(BuildPath(QStringLiteral(TEST_CATLIB)), folder.filePath(QStringLiteral("catlib.so")));
    ClassifierShowKl = nullptr;   // catlib's own picker window
    TwT48 window;
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("ID"), -4811, {}));
    int offered = -1;
    WhenModal([&offered](QWidget* picker) {
        if (auto* grid = picker->findChild<QTableView*>())
            offered = grid->model()->rowCount();
        QMetaObject::invokeMethod(picker, "reject", Qt::QueuedConnection);
    });
    window.PickPollutant();
    EXPECT_EQ(offered, 10);
    EXPECT_TRUE(window.Details[0]->IsEmpty());   // cancelled: nothing stored
}

TEST_F(LivestockTable, ANarrowPollutantsGridHasNarrowNormColumns)
{
    TwT48 window;
    window.PageControl->setCurrentIndex(2);
    window.show();
    window.setWindowState(Qt::WindowNoState);
    TKVGrid* grid = window.DetailGrids[0];
    for (const int width : {640, 1200}) {
        window.resize(width, 500);
        QApplication::processEvents();
        const int norm = grid->width() < 350 ? 39 : 59;
        EXPECT_EQ(grid->Column(4)->Width(), norm) << grid->width();
        EXPECT_EQ(grid->Column(5)->Width(), norm) << grid->width();
    }
    EXPECT_GE(grid->width(), 350);
    window.resize(640, 500);
    QApplication::processEvents();
    EXPECT_LT(grid->width(), 350);
    EXPECT_EQ(grid->Column(4)->Width(), 39);
    EXPECT_NEAR(window.PageControl->width(), window.width() / 2, 8);   // less the splitter's handle
    window.close();
}

}   // namespace
