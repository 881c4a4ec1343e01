// The damage assessment's reference windows as pickers: the zones of the land cost norms, the
// start result after an earlier choice, the moisture blocks of the soil oil capacity, the codes of
// new land pollutants and the order switch.

#include "MessageBoxAnswers.h"
#include "PipesFixture.h"

#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/core/ReferencePicks.h"
#include "modules/pipes/ui/ColumnTitlePanels.h"
#include "modules/pipes/ui/LaboratoriesWnd.h"
#include "modules/pipes/ui/NatRecWnd.h"
#include "modules/pipes/ui/RefTables.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBNavigator.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

using namespace pipes;

namespace {

// Runs Act on the picker window that shows next.
void OnPicker(std::function<void(TRefTableWnd&)> act)
{
    QTimer::singleShot(100, [act] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* picker = qobject_cast<TRefTableWnd*>(window); picker && picker->isVisible()) {
                act(*picker);
                return;
            }
    });
}

// Shows the window at that width, its grids laid out.
void ShowAtWidth(QWidget& window, int width)
{
    window.resize(width, 400);
    window.show();
    QTest::qWait(20);
}

QStringList Column(TDataSet& data, const char* column)
{
    QStringList values;
    for (data.First(); !data.Eof(); data.Next())
        values << data.FieldByName(QString::fromLatin1(column))->AsString();
    return values;
}

}   // namespace

class ReferenceWindows : public PipesFixture
{
public:
    static void SetUpTestSuite()
    {
        PipesFixture::SetUpTestSuite();
        Exec({"insert into KLSONZ (ZONE, NAME, COST) values (1, 'Подзолистые почвы', 84000)",
              "insert into KLSONZ (ZONE, NAME, COST) values (5, 'Каштановые почвы', 138000)",
              "insert into KLNEG (ID, NAME, VAL) values (10, 'Пески', 0.3)",
              "insert into KLNEG (ID, NAME, VAL) values (120, 'Глина', 0.2)",
              "insert into KLNEG (ID, NAME, VAL) values (149, 'Гравий', 0.24)",
              "insert into KLNEG (ID, NAME, VAL) values (150, 'Суглинок', 0.22)",
              "insert into KLNEG (ID, NAME, VAL) values (820, 'Торф', 0.08)",
              "insert into KLPER_TIME (KOD, NAME, KPER) values ('7', '7-10', 5.6)",
              "insert into KLPER_TIME (KOD, NAME, KPER) values ('8', '11-15', 7.0)",
              "insert into KLPER_TIME (KOD, NAME, KPER) values ('9', '16-20', 8.2)",
              "insert into B3019 (FDENSITY, FTEMP, FTIME, F1, F3) values (2, 2, 6, 42, 310)",
              "insert into B3019 (FDENSITY, FTEMP, FTIME, F1, F3) values (2, 2, 12, 42, 380)",
              "insert into B3019 (FDENSITY, FTEMP, FTIME, F1, F3) values (2, 2, 24, 42, 400)"});
        UsePipesFormData();
    }
};

TEST_F(ReferenceWindows, LandCostNormsByZoneAndTheStartResult)
{
    TWindow23 window;
    window.FormCreate();
    window.SelectZone(1);
    EXPECT_EQ(window.ZoneBox->currentText(), QStringLiteral("I зона"));
    EXPECT_EQ(Column(*window.kvDataSet, "ZONE"), QStringList{QStringLiteral("1")});
    window.ZoneBox->setCurrentIndex(4);
    EXPECT_EQ(Column(*window.kvDataSet, "ZONE"), QStringList{QStringLiteral("5")});
    EXPECT_TRUE(window.RegionsText->toPlainText().startsWith(QStringLiteral("Республика Калмыкия")));
    window.kvDataSet->Append();
    window.kvDataSet->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Лугово-каштановые почвы"));
    window.kvDataSet->Post();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select ZONE from KLSONZ where NAME='Лугово-каштановые почвы'")), QStringLiteral("5"));
    EXPECT_FALSE(DM->GetSqlValue(QStringLiteral("select KSONZ from KLSONZ where NAME='Лугово-каштановые почвы'")).isEmpty());

    // a choice, then a picker left without one answers empty
    QPointer<QWidget> none;
    OnPicker([](TRefTableWnd& picker) { picker.ChooseCurrent(); });
    const QString chosen = SelectNewLandCostNorm(none);
    EXPECT_FALSE(chosen.isEmpty());
    OnPicker([](TRefTableWnd& picker) { picker.close(); });
    EXPECT_TRUE(SelectNewLandCostNorm(none).isEmpty());
    OnPicker([](TRefTableWnd& picker) { picker.Leave(); });
    EXPECT_EQ(SelectSoilOilCapacity(none, 12.5), QStringLiteral("0"));
}

TEST_F(ReferenceWindows, SoilOilCapacityShowsTheBlockOfTheMoisture)
{
    const struct
    {
        double moisture;
        QStringList ids;
    } blocks[] = {{12.5, {QStringLiteral("120"), QStringLiteral("149")}}, {80, {QStringLiteral("820")}}, {0, {QStringLiteral("10")}}};
    for (const auto& block : blocks) {
        TWindow32 window;
        window.FormCreate();
        window.SelectMoisture(MoistureEntry(block.moisture));
        EXPECT_EQ(Column(*window.kvDataSet, "ID"), block.ids) << block.moisture;
        // the table is read-only: a new row goes at once
        window.kvDataSet->Append();
        EXPECT_EQ(window.kvDataSet->State(), dsBrowse);
    }
}

TEST_F(ReferenceWindows, NewPollutantsTakeTheNextCodeAndTheOrderSwitches)
{
    TWindow30 window;
    window.FormCreate();
    window.Load();
    window.kvDataSet->Append();
    window.kvDataSet->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Свинец"));
    window.kvDataSet->Post();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select KZF from KLZF where NAME='Свинец'")), QStringLiteral("1"));
    DM->ExecSql(QStringLiteral("insert into KLZF (KZF, NAME) values (41, 'Бензол')"));
    window.Load();
    window.kvDataSet->Append();
    window.kvDataSet->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Амины"));
    window.kvDataSet->Post();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select KZF from KLZF where NAME='Амины'")), QStringLiteral("42"));
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("LEV1"))->AsString(), QStringLiteral("< ПДК"));

    window.OrderAct->trigger();
    EXPECT_EQ(window.OrderAct->text(), QStringLiteral("По коду"));
    EXPECT_EQ(Column(*window.kvDataSet, "NAME").value(0), QStringLiteral("Амины"));
    window.OrderAct->trigger();
    EXPECT_EQ(window.OrderAct->text(), QStringLiteral("По наимен."));
    EXPECT_EQ(Column(*window.kvDataSet, "KZF").value(0), QStringLiteral("1"));
    EXPECT_TRUE(window.FindName(QStringLiteral("бен")));
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("KZF"))->AsString(), QStringLiteral("41"));
}

TEST_F(ReferenceWindows, RecoveryCoefficientsThroughTheMapZones)
{
    {
        TNatRecWnd soil(0);
        soil.SelectMapTag(42);   // 4Б
        EXPECT_EQ(soil.StringGrid->item(0, soil.StringGrid->currentColumn())->text(), QStringLiteral("20,0"));
        EXPECT_DOUBLE_EQ(soil.Coefficients->FieldByName(QStringLiteral("KPER"))->AsFloat(), 8.2);
        soil.Choose();
        EXPECT_DOUBLE_EQ(soil.Result, 8.2);
    }
    {
        // a town of the map lies in its zone: Ухта in 4Б
        TNatRecWnd soil(0);
        soil.SelectMapTag(12);
        QLabel* town = nullptr;
        for (QLabel* label : soil.Map->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("Ухта"))
                town = label;
        ASSERT_TRUE(town);
        QTest::mouseClick(town, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(soil.Coefficients->FieldByName(QStringLiteral("KPER"))->AsFloat(), 8.2);
    }
    {
        // the navigator walks the coefficients, the status bar counts them, the columns halve the grid
        TNatRecWnd soil(0);
        soil.resize(700, 700);
        soil.show();
        QApplication::processEvents();
        EXPECT_EQ(soil.CountLabel->text(), SqlValue(QStringLiteral("select count(*) from KLPER_TIME")));
        soil.Navigator->BtnClick(nbLast);
        EXPECT_DOUBLE_EQ(soil.Coefficients->FieldByName(QStringLiteral("KPER"))->AsFloat(),
                         ParseNumberText(SqlValue(QStringLiteral("select max(KPER) from KLPER_TIME"))));
        EXPECT_EQ(soil.DBGrid->Columns()[0]->Width(), (ClientWidthOf(soil.DBGrid) - 11) / 2 - 1);
        EXPECT_EQ(soil.DBGrid->Columns()[1]->Width(), soil.DBGrid->Columns()[0]->Width());
    }
    TNatRecWnd water(1);
    water.SelectMapTag(42);
    EXPECT_EQ(water.StringGrid->item(0, water.StringGrid->currentColumn())->text(), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(water.Coefficients->FieldByName(QStringLiteral("KPER"))->AsFloat(), 5.6);
    water.Back();
    EXPECT_EQ(water.Result, 0);
}

TEST_F(ReferenceWindows, TheStandingTimberTitlesFollowTheColumns)
{
    TWindow21 window;
    ShowAtWidth(window, 640);
    const TDBGridColumns& columns = window.DBGrid->Columns();
    EXPECT_FALSE(window.DBGrid->Options() & dgTitles);
    // the name column takes what three cost columns leave
    EXPECT_EQ(columns[0]->Width(), ClientWidthOf(window.DBGrid) - 3 * columns[1]->Width() - 16);
    const std::vector<QLabel*>& panels = window.Titles->Panels;
    ASSERT_EQ(panels.size(), 4u);
    EXPECT_EQ(panels[0]->width(), columns[0]->Width() + 14);
    for (std::size_t i = 1; i < panels.size(); ++i) {
        EXPECT_EQ(panels[i]->x(), panels[i - 1]->geometry().right() + 2);
        EXPECT_EQ(panels[i]->width(), columns[int(i)]->Width());
    }
    // a wider window widens the name column alone
    const int name = columns[0]->Width(), cost = columns[1]->Width();
    ShowAtWidth(window, 800);
    EXPECT_EQ(columns[0]->Width(), name + 160);
    EXPECT_EQ(columns[1]->Width(), cost);
}

TEST_F(ReferenceWindows, TheNameColumnTakesWhatTheOthersLeave)
{
    TWindow23 norms;
    ShowAtWidth(norms, 600);
    const TDBGridColumns& cost = norms.DBGrid->Columns();
    EXPECT_EQ(cost[0]->Width(), ClientWidthOf(norms.DBGrid) - cost[1]->Width() - 16);

    // the pollutants: a narrow name column carries the unit; the level panel starts over the levels
    TWindow30 pollutants;
    const TDBGridColumns& c = pollutants.DBGrid->Columns();
    for (const auto& [width, title] : {std::pair{620, "Наименование, мг/кг"}, std::pair{1000, "Наименование"}}) {
        ShowAtWidth(pollutants, width);
        EXPECT_EQ(c[1]->Width(), ClientWidthOf(pollutants.DBGrid) - c[0]->Width() - 2 * c[2]->Width() - 5 * c[4]->Width() - c.Count() - 14);
        EXPECT_EQ(c[1]->Title(), QString::fromUtf8(title)) << width;
        EXPECT_EQ(pollutants.LevelPanel->x(), c[0]->Width() + c[1]->Width() + 2 * c[2]->Width() + 11);
        EXPECT_EQ(pollutants.LevelPanel->geometry().right(), pollutants.LevelPanel->parentWidget()->width() - 1);
    }
}

// The emission table: the duration's panel over its column, the thickness's over the eleven others;
// the status bar names the selected column in its second panel.
TEST_F(ReferenceWindows, TheEmissionTitlesAndStatusPanels)
{
    TWindow22 window;
    window.FormCreate();
    window.DensityBox->setCurrentIndex(1);
    ShowAtWidth(window, 900);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const TDBGridColumns& c = window.DBGrid->Columns();
    EXPECT_EQ(c[1]->Width(), (ClientWidthOf(window.DBGrid) - c[0]->Width() - c.Count() - 11) / 11);
    EXPECT_EQ(window.DurationPanel->width(), IndicatorWidthOf(window.DBGrid) + c[0]->Width() + 2);
    EXPECT_EQ(window.ThicknessPanel->x(), window.DurationPanel->width());
    EXPECT_EQ(window.ThicknessPanel->width(), 11 * c[1]->Width());   // the grid draws its lines inside the widths
    window.DBGrid->setFocus();
    window.DBGrid->SetSelectedIndex(3);
    EXPECT_EQ(window.StatusPanels[1]->text(), QStringLiteral("Толщина слоя нефти, м"));
    window.DBGrid->SetSelectedIndex(0);
    EXPECT_EQ(window.StatusPanels[1]->text(), QStringLiteral("Продолжительность испарения, ч"));
    EXPECT_FALSE(window.Panel2->isVisible());   // no column label edit here
}

TEST_F(ReferenceWindows, HydrocarbonEmissionsOfTheCallersClasses)
{
    QPointer<QWidget> none;
    OnPicker([](TRefTableWnd& picker) {
        auto& window = static_cast<TWindow22&>(picker);
        EXPECT_EQ(window.DensityBox->currentIndex(), 1);
        EXPECT_EQ(window.TemperatureBox->currentText(), QStringLiteral("10"));
        EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("FTIME"))->AsInteger(), 12);
        window.DBGrid->SetSelectedIndex(3);   // "0,010"
        window.ChooseCurrent();
    });
    EXPECT_EQ(SelectHydrocarbonEmission(none, 0.86, 12, 7.9), 380);
    OnPicker([](TRefTableWnd& picker) {
        picker.DBGrid->SetSelectedIndex(0);   // the duration
        picker.ChooseCurrent();
    });
    EXPECT_EQ(SelectHydrocarbonEmission(none, 0.86, 12, 7.9), 0);
    OnPicker([](TRefTableWnd& picker) {
        EXPECT_TRUE(picker.kvDataSet->IsEmpty());
        picker.ChooseCurrent();
    });
    EXPECT_EQ(SelectHydrocarbonEmission(none, 0.8505, 12, 7.9), 0);
}

TEST_F(ReferenceWindows, LaboratoriesOfOneEnvironment)
{
    DM->ExecSql(QStringLiteral("insert into B3005 (ID, MODE, FEXECUTOR) values ('L0', 0, 'Почвенная лаборатория')"));
    DM->ExecSql(QStringLiteral("insert into B3005 (ID, MODE, FEXECUTOR) values ('L1', 1, 'Гидрохимическая лаборатория')"));
    DM->ExecSql(QStringLiteral("update B3005 set FLBDATE='2020-03-16' where ID='L1'"));
    {
        TWindow27 window(1);
        window.FormCreate();
        window.Load();
        EXPECT_EQ(Column(*window.kvDataSet, "ID"), QStringList{QStringLiteral("L1")});
        EXPECT_TRUE(window.IndicatorAddAct->isEnabled());
        // the status bar: the count's caption and the count of 100 pixels
        EXPECT_FALSE(window.StatusPanels[0]->isVisibleTo(&window));
        EXPECT_EQ(window.StatusPanels[2]->text(), QStringLiteral("Всего записей: "));
        EXPECT_EQ(window.StatusPanels[3]->width(), 100);
        // the licence's dates through their calendar editors
        auto* issued = window.findChild<TDBDateEdit*>(QStringLiteral("FLBDATEEdit"));
        auto* expires = window.findChild<TDBDateEdit*>(QStringLiteral("FLEDATEEdit"));
        ASSERT_TRUE(issued && expires);
        EXPECT_EQ(issued->date(), QDate(2020, 3, 16));
        EXPECT_TRUE(expires->IsEmpty());
        expires->setDate(QDate(2025, 3, 15));
        window.kvDataSet->Post();
        EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select FLEDATE || '' from B3005 where ID='L1'")), QStringLiteral("2025-03-15"));
        window.kvDataSet->Append();
        EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("FEXECUTOR"))->AsString(), QStringLiteral("Новая лаборатория"));
        window.kvDataSet->Post();
        EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select list(MODE) from B3005 where FEXECUTOR='Новая лаборатория'")), QStringLiteral("1"));
        // indicators come only through the classifier
        window.Indicators->Append();
        EXPECT_EQ(window.Indicators->State(), dsBrowse);
    }
    {
        TWindow27 none(2);
        none.FormCreate();
        none.Load();
        EXPECT_FALSE(none.IndicatorAddAct->isEnabled());
        EXPECT_FALSE(none.SelectCode->isEnabled());
    }
    OnPicker([](TRefTableWnd& picker) { picker.Leave(); });
    EXPECT_EQ(SelectLaboratory(QStringLiteral("L1"), 1), QStringLiteral("0"));
    OnPicker([](TRefTableWnd& picker) { picker.ChooseCurrent(); });
    EXPECT_EQ(SelectLaboratory(QStringLiteral("L1"), 1), QStringLiteral("L1"));
}

// "Удалить" asks by the focused grid and deletes that grid's row only on "Да"; "Ввод" on the
// laboratories adds a laboratory. The indicator's documents are edited under its grid.
TEST_F(ReferenceWindows, LaboratoriesDeleteWhatTheFocusedGridHolds)
{
    DM->ExecSql(QStringLiteral("insert into B3005 (ID, MODE, FEXECUTOR) values ('W1', 1, 'Водная лаборатория')"));
    DM->ExecSql(QStringLiteral("insert into B3005PAR (ID, ID3005, MODE, KZV, NMD) values ('P1', 'W1', 1, '12', 'ПНД Ф 14.1:2:4.128-98')"));
    TWindow27 window(1);
    window.FormCreate();
    window.Load();
    window.kvDataSet->Locate(QStringLiteral("ID"), QStringLiteral("W1"), {});
    ShowAtWidth(window, 700);
    window.activateWindow();
    const auto count = [](const char* sql) { return DM->GetSqlValue(QString::fromUtf8(sql)); };
    EXPECT_EQ(window.NmdMemo->toPlainText(), QStringLiteral("ПНД Ф 14.1:2:4.128-98"));

    struct TCase
    {
        TKVGrid* Grid;
        int Answer;
        const char* Question;
        const char* Left;   // rows of both tables left after the answer
    };
    const TCase cases[] = {
        {window.KVGrid, QMessageBox::No, "Удалить показатель?", "1/1"},
        {window.KVGrid, QMessageBox::Yes, "Удалить показатель?", "1/0"},
        {window.DBGrid, QMessageBox::Cancel, "Удалить лабораторию?", "1/0"},
        {window.DBGrid, QMessageBox::Yes, "Удалить лабораторию?", "0/0"},
    };
    for (const TCase& c : cases) {
        window.PageControl->setCurrentIndex(c.Grid == window.KVGrid ? 1 : 0);
        c.Grid->setFocus();
        QTest::qWait(10);
        TBoxAnswers answers(c.Answer);
        window.DelAct->trigger();
        EXPECT_EQ(answers.Texts, QStringList{QString::fromUtf8(c.Question)});
        EXPECT_EQ(count("select (select count(*) from B3005 where ID='W1') || '/' || "
                        "(select count(*) from B3005PAR where ID='P1') from RDB$DATABASE"),
                  QString::fromLatin1(c.Left))
            << c.Question;
    }
    const int before = count("select count(*) from B3005 where MODE=1 and FEXECUTOR='Новая лаборатория'").toInt();
    window.DBGrid->setFocus();
    window.AddAct->trigger();
    window.kvDataSet->Post();
    EXPECT_EQ(count("select count(*) from B3005 where MODE=1 and FEXECUTOR='Новая лаборатория'").toInt(), before + 1);
    // the navigator's "Ввод" adds a laboratory even from the indicators
    window.PageControl->setCurrentIndex(1);
    window.KVGrid->setFocus();
    window.LaboratoryAddAct->trigger();
    window.kvDataSet->Post();
    EXPECT_EQ(count("select count(*) from B3005 where MODE=1 and FEXECUTOR='Новая лаборатория'").toInt(), before + 2);
    EXPECT_TRUE(window.ToolBar1->actions().contains(window.LaboratoryAddAct));
}

// F5 chooses the row where the order cannot switch and switches the order where it can; Ctrl+L
// finds the next name like F3; the count's caption takes all the width the count's 100 pixels leave.
TEST_F(ReferenceWindows, TheKeysAndTheCountOfTheReferenceWindows)
{
    {
        TWindow23 window;
        window.FormCreate();
        window.SelectZone(1);
        ShowAtWidth(window, 700);
        window.activateWindow();
        window.DBGrid->setFocus();
        QTest::keyClick(window.DBGrid, Qt::Key_F5);
        EXPECT_EQ(window.Result, DM->GetSqlValue(QStringLiteral("select KSONZ from KLSONZ where NAME='Подзолистые почвы'")));
        EXPECT_FALSE(window.isVisible());
    }
    DM->ExecSql(QStringLiteral("insert into KLZF (KZF, NAME) values (77, 'Бензапирен')"));
    TWindow30 window;
    window.FormCreate();
    window.Load();
    ShowAtWidth(window, 700);
    window.activateWindow();
    window.DBGrid->setFocus();
    QTest::keyClick(window.DBGrid, Qt::Key_F5);
    EXPECT_EQ(window.OrderAct->text(), QStringLiteral("По коду"));
    EXPECT_TRUE(window.Result.isEmpty());
    window.FindText = QStringLiteral("бенза");
    window.kvDataSet->First();
    QTest::keyClick(window.DBGrid, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Бензапирен"));
    // the count keeps its 100 pixels; the caption takes what the window gains
    const int caption = window.StatusPanels[2]->width(), wide = window.width();
    ShowAtWidth(window, wide + 200);
    ASSERT_GT(window.width(), wide);
    EXPECT_EQ(window.StatusPanels[2]->width() - caption, window.width() - wide);
    EXPECT_EQ(window.StatusPanels[3]->width(), 100);
    DM->ExecSql(QStringLiteral("delete from KLZF where KZF=77"));
}
