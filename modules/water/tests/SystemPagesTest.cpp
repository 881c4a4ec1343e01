// The pages of the water systems window: the circulating system's capacity grid and loss table,
// and the equipment with its calibrations.

#include "modules/water/core/SystemEquipment.h"
#include "modules/water/tests/SystemsFixture.h"
#include "modules/water/ui/CirculatingPage.h"
#include "modules/water/ui/EquipInfo.h"
#include "modules/water/ui/EquipmentPanel.h"
#include "modules/water/ui/OutletPages.h"
#include "modules/water/ui/PlantMapView.h"
#include "modules/water/ui/RepeatedUsePage.h"
#include "modules/water/ui/TreatmentPlantPage.h"
#include "modules/water/core/WaterObjects.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/PovDateUnit.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/text/Format.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QComboBox>
#include <QImage>
#include <QTemporaryDir>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace hydrouse;

namespace {

class SystemPages : public SystemsWindow
{
protected:
    // Plant L with installation I1 "Отстойник" and its control point K1, on no map yet.
    static void plantWithPoint(const char* pointValues)
    {
        mdm::DM->ExecSQL(QStringLiteral("delete from WATER_MAP"));
        mdm::DM->ExecSQL(QStringLiteral("delete from WP_SYS11_KT"));
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values ('L', 3, '1', '0000077')"));
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS11 (ID, ID1, NUM, NAMEIZM) values ('I1', 'L', 1, 'Отстойник')"));
        mdm::DM->ExecSQL(QString::fromUtf8(pointValues));
    }
    // A white scheme picture of the size in the file, in the format its name says.
    static bool schemeFile(const QString& path, const QSize& size, const char* format)
    {
        QImage scheme(size, QImage::Format_RGB32);
        scheme.fill(Qt::white);
        return scheme.save(path, format);
    }
    double number(const char* select) { return mdm::DM->GetFSQL(QString::fromUtf8(select)); }
    void typeCapacity(int row, int column, const char* text)
    {
        window->CirculatingBody->CapacityGrid->item(row, column + 1)->setText(QString::fromUtf8(text));
    }
    QString capacity(int row, int column) const
    {
        return window->CirculatingBody->CapacityGrid->item(row, column + 1)->text();
    }
    int lossRow(int ind) const
    {
        const auto& lines = window->CirculatingBody->LossLines();
        for (int row = 0; row < lines.size(); ++row)
            if (lines.at(row).Ind == ind)
                return row;
        return -1;
    }
    void typeLoss(int ind, int column, const char* text)
    {
        window->CirculatingBody->LossGrid->item(lossRow(ind), column)->setText(QString::fromUtf8(text));
    }
    QString loss(int ind, int column) const
    {
        return window->CirculatingBody->LossGrid->item(lossRow(ind), column)->text();
    }
};

enum { VRG = 5, PSP = 4, SPP = 8, US = 9, UG = 10 };

TEST_F(SystemPages, CapacityGridTakesWorkingDaysAndLeaks)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values ('C', 1, '1', '0000077')"));
    open(QStringLiteral("1"));
    EXPECT_EQ(capacity(0, PSP), QStringLiteral("0.000"));   // capacity 0
    EXPECT_EQ(capacity(1, SPP), QStringLiteral("0.000"));
    typeCapacity(0, VRG, "300");
    typeCapacity(0, US, "10");
    EXPECT_EQ(number("select VRS from WP_SYS where ID = 'C'"), 300);
    EXPECT_DOUBLE_EQ(number("select UFG from WP_SYS where ID = 'C'"), 3);
    EXPECT_EQ(capacity(0, UG), QStringLiteral("3"));
    typeCapacity(0, UG, "6");
    EXPECT_DOUBLE_EQ(number("select UFS from WP_SYS where ID = 'C'"), 20);
    typeCapacity(1, VRG, "250");
    EXPECT_EQ(number("select VRG from WP_SYS where ID = 'C'"), 250);
    // only the working days and the actual leaks can be typed
    EXPECT_FALSE(window->CirculatingBody->CapacityGrid->item(1, US + 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(window->CirculatingBody->CapacityGrid->item(1, VRG + 1)->flags() & Qt::ItemIsEditable);

    // with a capacity the percentages follow the choice: flows, then volumes
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, KODP, YEAR_, TIP, PID, PFACT, PGFACT) "
                                    "values ('P', '0000077', 2024, 3, 'C', 100, 40)"));
    window->sysAfterScroll();
    EXPECT_EQ(capacity(0, PSP), QStringLiteral("20.000"));   // leaks 20 of 100 m3/day
    window->CirculatingBody->PercentChoice->setCurrentIndex(1);
    EXPECT_EQ(capacity(0, PSP), QStringLiteral("15.000"));   // 6 of 40 thousand m3/year
}

// The circulating system's composition: its equipment typed in rows of its own, added and deleted.
TEST_F(SystemPages, TheCompositionOfACirculatingSystem)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values ('C', 1, '1', '0000077')"));
    open(QStringLiteral("1"));
    // the kind of circulating system chosen is stored
    window->CirculatingKind->setCurrentIndex(2);
    emit window->CirculatingKind->activated(2);
    EXPECT_EQ(value("select TIP1 from WP_SYS where ID = 'C'"), QStringLiteral("2"));
    ASSERT_TRUE(window->CompositionGrid);
    window->InsertCompositionRow();
    window->InsertCompositionRow();
    EXPECT_EQ(value("select count(*) from WP_SYS11 where ID1 = 'C'"), QStringLiteral("2"));
    window->sources->Edit();
    window->sources->FieldByName(QStringLiteral("NAMEIZM"))->SetAsString(QStringLiteral("Градирня"));
    window->sources->FieldByName(QStringLiteral("MARIZM"))->SetAsString(QStringLiteral("ГПВ-320"));
    window->sources->Post();
    EXPECT_EQ(value("select count(*) from WP_SYS11 where ID1 = 'C' and NAMEIZM = 'Градирня' and MARIZM = 'ГПВ-320'"),
              QStringLiteral("1"));
    answering([&] {
        window->DeleteCompositionRow();
        return QMessageBox::Yes;
    });
    EXPECT_EQ(value("select count(*) from WP_SYS11 where ID1 = 'C'"), QStringLiteral("1"));
}

TEST_F(SystemPages, LossTableSumsAndRecalculates)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP, VRS, VRG) values ('C', 1, '1', '0000077', "
                                    "365, 0)"));
    open(QStringLiteral("1"));
    EXPECT_EQ(loss(11, 1), QString());   // no values yet: every indicator, empty
    typeLoss(11, 1, "5");
    typeLoss(21, 1, "7");
    EXPECT_EQ(loss(1, 1), QStringLiteral("12"));
    EXPECT_EQ(number("select VALS from WP_SYS_VAL where ID = 'C' and IND = 1"), 12);
    EXPECT_EQ(loss(11, 3), QString());   // no capacity: no percentage
    typeLoss(21, 1, "");
    EXPECT_EQ(loss(1, 1), QStringLiteral("5"));
    EXPECT_EQ(value("select count(*) from WP_SYS_VAL where ID = 'C'"), QStringLiteral("4"));

    typeLoss(11, 1, "10");
    typeLoss(12, 2, "4");
    window->CirculatingBody->Recalculate(true);
    EXPECT_EQ(loss(11, 2), QStringLiteral("3.65"));
    EXPECT_EQ(loss(1, 2), QStringLiteral("3.65"));
    window->CirculatingBody->Recalculate(false);   // no permitted days: the daily value stays
    EXPECT_EQ(loss(12, 1), QString());
    EXPECT_EQ(number("select VALG from WP_SYS_VAL where ID = 'C' and IND = 2"), 0);
}

TEST_F(SystemPages, CalibrationPeriodAndNextDateComeFromTheDatabase)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS_EQUIP (ID, ID1, KODP, NPOV, DPOV, DATEP) "
                                    "values ('E', 'C', '0000077', 1, 12, '2024-01-31')"));
    const auto next = [&] { return DateToStr(ReadEquipment(QStringLiteral("E")).NextDate); };
    EXPECT_EQ(ReadEquipment(QStringLiteral("E")).PeriodText, QStringLiteral("через 1 месяц"));
    EXPECT_EQ(next(), QStringLiteral("29.02.2024"));
    AddCalibration(QStringLiteral("E"), EncodeDate(2024, 3, 10), EncodeDate(2024, 2, 29));
    EXPECT_EQ(next(), QStringLiteral("10.04.2024"));
    mdm::DM->ExecSQL(QStringLiteral("update WP_SYS_EQUIP set NPOV = 2, DPOV = 1 where ID = 'E'"));
    EXPECT_EQ(ReadEquipment(QStringLiteral("E")).PeriodText, QStringLiteral("2 раза в неделю"));
    EXPECT_EQ(next(), QStringLiteral("13.03.2024"));
    mdm::DM->ExecSQL(QStringLiteral("update WP_SYS_EQUIP set NPOV = 0 where ID = 'E'"));
    EXPECT_EQ(ReadEquipment(QStringLiteral("E")).NextDate, 0);
}

TEST_F(SystemPages, EquipmentInfoTypeAndHistory)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS_EQUIP (ID, ID1, KODP) values ('N', 'C', '0000077')"));
    {
        TEquipInfo info;
        info.SetInit(QStringLiteral("N"));
        EXPECT_TRUE(info.TypePanel->isVisibleTo(&info));
        EXPECT_EQ(info.TypeBox->currentText(), QStringLiteral("Измерительное"));
        info.TypeBox->setCurrentIndex(1);
        EXPECT_EQ(info.Pages->currentIndex(), 1);
        info.EffectEdit->setText(QStringLiteral("12,5"));
        emit info.EffectEdit->editingFinished();
        info.OkButton->click();
    }
    EXPECT_EQ(number("select TYP from WP_SYS_EQUIP where ID = 'N'"), 2);
    EXPECT_DOUBLE_EQ(number("select EFFECT from WP_SYS_EQUIP where ID = 'N'"), 12.5);
    TEquipInfo pump;
    pump.SetInit(QStringLiteral("N"));
    EXPECT_FALSE(pump.TypePanel->isVisibleTo(&pump));
    EXPECT_EQ(pump.EffectEdit->text(), QStringLiteral("12,50000"));

    // no next date: only an unplanned date can be given, and the history row has no plan
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS_EQUIP (ID, ID1, KODP, TYP, NPOV, DPOV) "
                                    "values ('M', 'C', '0000077', 1, 1, 14)"));
    TEquipInfo meter;
    meter.SetInit(QStringLiteral("M"));
    EXPECT_EQ(meter.NextDateLabel->text(), QString());
    bool plannedOffered = true;
    WhenModal([&](QWidget* window) {
        auto* form = qobject_cast<TPovDateForm*>(window);
        ASSERT_NE(form, nullptr);
        plannedOffered = form->RadioButton2->isEnabled();
        form->RadioButton3->setChecked(true);
        form->SetPickedDate(EncodeDate(2024, 5, 6));
        form->OkButton->click();
    });
    meter.InsertCalibration();
    EXPECT_FALSE(plannedOffered);
    EXPECT_EQ(value("select coalesce(POVDATE, 'нет') || '|' || TESTDATE from WP_SYS_EQUIP_POVDATE where ID1 = 'M'"),
              QStringLiteral("нет|2024-05-06"));
    EXPECT_EQ(meter.NextDateLabel->text(), QStringLiteral("06.05.2025"));
    EXPECT_EQ(meter.History->rowCount(), 1);

    // deleting the last history row takes the next date back
    WhenModal([](QWidget* window) { static_cast<QMessageBox*>(window)->done(QMessageBox::Yes); });
    meter.HistoryDeleteButton->click();
    EXPECT_EQ(meter.History->rowCount(), 0);
    EXPECT_EQ(meter.NextDateLabel->text(), QString());
}

TEST_F(SystemPages, EquipmentPanelFollowsTheSystem)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values ('C', 1, '1', '0000077')"));
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values ('S', 0, '1', '0000077')"));
    TFWPrS& w = open(QStringLiteral("0,1"));
    w.sys->Locate(QStringLiteral("ID"), QStringLiteral("S"), {});
    EXPECT_FALSE(w.EquipPanel->InsertButton->isEnabled());   // a supply system without sources
    w.sys->Locate(QStringLiteral("ID"), QStringLiteral("C"), {});
    EXPECT_EQ(w.EquipPanel->parentWidget(), w.CirculatingBody->EquipHost);
    ASSERT_TRUE(w.EquipPanel->InsertButton->isEnabled());
    WhenModal([](QWidget* window) { window->close(); });
    w.EquipPanel->InsertClick();
    EXPECT_EQ(value("select ID1 || '|' || TYP from WP_SYS_EQUIP"), QStringLiteral("C|1"));
    EXPECT_TRUE(w.EquipPanel->InfoButton->isEnabled());
    // a type name the catalogue lacks changes nothing; a known one is stored
    w.EquipPanel->StoreTypeName(QStringLiteral("Насос"));
    EXPECT_EQ(value("select TYP from WP_SYS_EQUIP"), QStringLiteral("1"));
    w.EquipPanel->StoreTypeName(QStringLiteral("Технологическое"));
    EXPECT_EQ(value("select TYP from WP_SYS_EQUIP"), QStringLiteral("2"));

    // the last calibration date through the editor over its cell: the date chosen is stored
    w.EquipPanel->EditLastDate();
    QDateEdit* editor = w.EquipPanel->LastDateEditor;
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisibleTo(w.EquipPanel));
    editor->setDate(QDate(2024, 3, 15));
    EXPECT_FALSE(editor->isVisibleTo(w.EquipPanel));
    EXPECT_EQ(value("select DATEP from WP_SYS_EQUIP"), QStringLiteral("15.03.2024"));
}

TEST_F(SystemPages, TreatmentPlantEfficiency)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, OID, KODP) values ('L', 3, '1', 'C', '0000077')"));
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values ('C', 1, '1', '0000077')"));
    mdm::DM->ExecSQL(QStringLiteral("insert into KLEI (KOD, NAME) values (901, 'мг/дм3')"));
    mdm::DM->ExecSQL(QStringLiteral("update KLZW set KEI = 901 where KZW = '1'"));
    // the database's fill leaves a mark of its call
    mdm::DM->ExecSQL(QStringLiteral(
        "alter procedure WP_LOU_FILL_FROM_MONT (MODE_ smallint, KODP D_KODP, REG D_REG, YEAR_ smallint, "
        "ID varchar(20), MONTH_ smallint) as begin insert into WP_SYS31 (ID, ID1, TIP, KZW) values "
        "(gen_uuid(), :ID, :MONTH_, 'лаб'); end"));
    TFWPrS& w = open(QStringLiteral("3"));
    TTreatmentPlantPage& plant = *w.PlantBody;
    EXPECT_EQ(plant.OwnerText->text(), QStringLiteral("Водооборотная система"));
    EXPECT_FALSE(w.findChild<QToolButton*>(QStringLiteral("ClearOwnerButton"))->isEnabled());

    plant.InsertIndicators({"1", "2"});
    plant.InsertIndicators({"2", "1", ""});   // held codes are skipped
    EXPECT_EQ(value("select count(*) from WP_SYS31 where TIP = -1"), QStringLiteral("2"));
    EXPECT_EQ(value("select NKZW || ', ' || NKEI from WP_SYS31 where KZW = '1'"),
              QStringLiteral("Нефтепродукты, мг/дм3"));
    answering([&] {
        plant.ReplaceIndicatorCode(QStringLiteral("2"));   // the current row is code 1
        return 0;
    });
    EXPECT_EQ(Boxes, QStringList{QStringLiteral("|Такой показатель уже есть!")});

    plant.FillFromDesign();   // January
    plant.FillFromDesign();
    EXPECT_EQ(value("select count(*) from WP_SYS31 where TIP = 1"), QStringLiteral("2"));
    plant.MonthBox->setCurrentIndex(0);
    plant.MonthChange();
    EXPECT_FALSE(plant.FillDesignButton->isEnabled());
    EXPECT_TRUE(plant.MeasuredGrid->ReadOnly);
    plant.MonthBox->setCurrentIndex(1);
    plant.MonthChange();

    // Cancel keeps the month's rows and still fills
    WhenModal([](QWidget* window) { static_cast<QMessageBox*>(window)->done(QMessageBox::Cancel); });
    plant.FillFromMonitoring();
    EXPECT_EQ(value("select list(KZW, ',') from (select KZW from WP_SYS31 where TIP = 1 order by KZW)"),
              QStringLiteral("1,2,лаб"));
    WhenModal([](QWidget* window) { static_cast<QMessageBox*>(window)->done(QMessageBox::Ok); });
    plant.FillFromMonitoring();
    EXPECT_EQ(value("select list(KZW, ',') from WP_SYS31 where TIP = 1"), QStringLiteral("лаб"));
}

TEST_F(SystemPages, MapPictureOfATreatmentPlant)
{
    plantWithPoint("insert into WP_SYS11_KT (ID, ID1, NUM) values ('K1', 'I1', 1)");
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("схема.JPEG"));
    ASSERT_TRUE(schemeFile(path, QSize(400, 300), "JPEG"));

    {
        TFWPrS& w = open(QStringLiteral("3"));
        TTreatmentPlantPage& plant = *w.PlantBody;
        plant.MapButton->setChecked(true);
        plant.MapView->LoadMapFile(path, QStringLiteral("Карта 1"));
        EXPECT_EQ(value("select MAPTYPE || '|' || NAME from WATER_MAP"), QStringLiteral("2|Карта 1"));
        EXPECT_EQ(value("select MAP from WP_SYS11 where ID = 'I1'"), value("select ID from WATER_MAP"));
    }
    TFWPrS& w = open(QStringLiteral("3"));
    TPlantMapView& map = *w.PlantBody->MapView;
    w.PlantBody->MapButton->setChecked(true);
    ASSERT_TRUE(map.Loaded);   // shown again after reopening
    EXPECT_EQ(map.NaturalSize, QSize(400, 300));

    map.ZoomFactor = 1.5;
    w.PlantBody->Points->Locate(QStringLiteral("ID"), QStringLiteral("K1"), {});
    map.Picture->OnDropPoint(QPoint(300, 150));
    EXPECT_EQ(value("select X || ',' || Y from WP_SYS11_KT where ID = 'K1'"), QStringLiteral("200,100"));
    EXPECT_FALSE(value("select COLOR from WP_SYS11 where ID = 'I1'").isEmpty());   // a colour at the first point

    // a click on the dot selects it; beside it, in zoom-in mode, the picture grows by half
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS11 (ID, ID1, NUM) values ('I2', 'L', 2)"));
    w.PlantBody->ShowSystem();
    w.PlantBody->Installations->Locate(QStringLiteral("ID"), QStringLiteral("I2"), {});
    map.ZoomFactor = 1.0;
    map.CurrentMapId = value("select ID from WATER_MAP").toInt();
    map.ClickPicture(QPoint(203, 98));
    EXPECT_EQ(w.PlantBody->Installations->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("I1"));
    EXPECT_EQ(w.PlantBody->Points->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("K1"));
    map.SetZoomMode(1);
    map.ClickPicture(QPoint(50, 50));
    EXPECT_DOUBLE_EQ(map.ZoomFactor, 1.5);
    EXPECT_EQ(map.Picture->width(), 600);

    map.RemoveMap();   // the installation loses its picture, the map stays
    EXPECT_EQ(value("select coalesce(MAP, 0) from WP_SYS11 where ID = 'I1'"), QStringLiteral("0"));
    EXPECT_EQ(value("select count(*) from WATER_MAP"), QStringLiteral("1"));
    EXPECT_FALSE(map.Loaded);
}

TEST_F(SystemPages, MapModeListsTheirColumnsColoursAndFlashesThePoint)
{
    plantWithPoint("insert into WP_SYS11_KT (ID, ID1, NUM, VID, TYPE_MARKA, X, Y) values "
                   "('K1', 'I1', 1, 'Расходомер', 'РМ-5', 40, 30)");
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("схема.bmp"));
    ASSERT_TRUE(schemeFile(path, QSize(200, 100), "BMP"));
    TFWPrS& w = open(QStringLiteral("3"));
    TTreatmentPlantPage& plant = *w.PlantBody;
    plant.SubPages->setCurrentIndex(2);   // "Состав ЛОУ"
    const auto shown = [](TKVGrid* grid) {
        QStringList fields;
        for (int i = 0; i < grid->Columns().Count(); ++i)
            if (grid->Columns()[i]->Visible())
                fields << grid->Columns()[i]->FieldName();
        return fields.join(QLatin1Char(','));
    };
    EXPECT_EQ(shown(plant.InstallationGrid), QStringLiteral("NUM,NAMEIZM,MARIZM,DIZM,TARGET,REAGENT"));
    EXPECT_EQ(shown(plant.PointGrid), QStringLiteral("NUM,VID,TYPE_MARKA,REM"));
    EXPECT_TRUE(plant.MapStrip->isVisibleTo(&plant));
    EXPECT_TRUE(plant.MapStrip->text().startsWith(QStringLiteral("\n\n\nК\nа\nр")));

    plant.MapButton->setChecked(true);
    plant.MapView->LoadMapFile(path, QStringLiteral("Схема"));
    EXPECT_EQ(shown(plant.InstallationGrid), QStringLiteral("NUM,NAMEIZM,COLOR"));
    EXPECT_EQ(shown(plant.PointGrid), QStringLiteral("NUM,EQUIP"));
    EXPECT_TRUE(plant.InstallationGrid->ReadOnly);
    EXPECT_FALSE(plant.MapStrip->isVisibleTo(&plant));
    EXPECT_EQ(plant.Points->FieldByName(QStringLiteral("EQUIP"))->AsString(), QStringLiteral("Расходомер  РМ-5"));

    // a double click on the installation: the chosen colour is stored and drawn
    plant.ChooseColor = [](const QColor&, QWidget*) { return QColor(0x20, 0x40, 0xF0); };
    plant.InstallationGrid->OnDblClick(plant.InstallationGrid);
    EXPECT_EQ(value("select COLOR from WP_SYS11 where ID = 'I1'"), QString::number(0x2040F0));
    ASSERT_TRUE(plant.MapView->Loaded);
    EXPECT_EQ(plant.MapView->Picture->pixmap().toImage().pixelColor(40, 30), QColor(0x20, 0x40, 0xF0));

    // the current point's label flashes and ends on its own background
    plant.MapView->FlashPoint(QStringLiteral("K1"));
    QTest::qWait(30);
    const QImage first = plant.MapView->Picture->pixmap().toImage();
    QTest::qWait(450);
    const QImage last = plant.MapView->Picture->pixmap().toImage();
    const QPoint inLabel(40, 30 + 5);   // the top row of the label, above its letters
    EXPECT_EQ(first.pixelColor(inLabel), TPlantMapView::FlashBackground);
    EXPECT_EQ(last.pixelColor(inLabel), TPlantMapView::LabelBackground);

    plant.MapButton->setChecked(false);
    EXPECT_FALSE(plant.InstallationGrid->ReadOnly);
    EXPECT_EQ(shown(plant.PointGrid), QStringLiteral("NUM,VID,TYPE_MARKA,REM"));
}

TEST_F(SystemPages, RepeatedUseFiguresAndConsumers)
{
    mdm::DM->ExecSQL(QStringLiteral("delete from SPRPPR where ID = 9901"));
    mdm::DM->ExecSQL(QStringLiteral("insert into SPRPPR (ID, NAMEGOST) values (9901, 'Кирпич керамический')"));
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values ('R', 2, '1', '0000077')"));
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, KODP, YEAR_, TIP, NZ, NOB, OID, OFACT, OGFACT) "
                                    "values ('C1', '0000077', 2024, 3, '2', 'Промывка', 'R', 40, 12)"));
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, KODP, YEAR_, TIP, NZ, IDI, PID) "
                                    "values ('C2', '0000077', 2024, 6, '3', '9901', 'R')"));
    TFWPrS& w = open(QStringLiteral("2"));
    TRepeatedUsePage& page = *w.RepeatedBody;
    EXPECT_EQ(page.Figures->item(0, 0)->text(), QStringLiteral("40.00000"));   // capacity equal to discharge
    EXPECT_EQ(page.Figures->item(6, 0)->text(), QStringLiteral("0.00000"));
    EXPECT_EQ(page.Figures->item(6, 2)->text(), QStringLiteral("0.00"));
    EXPECT_EQ(page.Primary->item(0, 1)->text(), QStringLiteral("Промывка"));
    EXPECT_EQ(page.Secondary->item(0, 1)->text(), QStringLiteral("Кирпич керамический"));
    EXPECT_FALSE(page.Primary->item(0, 1)->flags() & Qt::ItemIsEditable);
    page.Primary->item(0, 2)->setText(QStringLiteral("Охлаждение"));
    EXPECT_EQ(value("select TARGET from WP_POTR where ID = 'C1'"), QStringLiteral("Охлаждение"));
}

TEST_F(SystemPages, OutletAndUtilizationFields)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into WATER_OBJ (KODP, ID, NUM, KLASS, NAIM, KIW, NAKIW, TWG, TERRTYPE) "
                                    "values ('0000077', 31, 3, 1, 'Ручей', 82, 'Сток', 0, 2)"));
    mdm::DM->ExecSQL(QStringLiteral("insert into WATER_OBJ (KODP, ID, NUM, KLASS, NAIM, KIW) "
                                    "values ('0000077', 41, 4, 1, 'Река', 10)"));
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values ('V3', 4, '3', '0000077')"));
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values ('V4', 4, '4', '0000077')"));
    EXPECT_EQ(CheckWaterObjectNumber(kodp, QStringLiteral("31;x"), 4, QStringLiteral("V4")).Message,
              QStringLiteral("Данная система уже описана!"));
    EXPECT_EQ(CheckWaterObjectNumber(kodp, QStringLiteral("31"), 4, QStringLiteral("V3")).Number, QStringLiteral("3"));

    TFWPrS& w = open(QStringLiteral("4"));
    w.show();
    w.sys->Locate(QStringLiteral("ID"), QStringLiteral("V3"), {});
    EXPECT_EQ(w.OutletBody->ObjectName->text(), QStringLiteral("Ручей"));
    EXPECT_TRUE(w.OutletBody->OutletKind->isVisible());
    EXPECT_EQ(w.OutletBody->OutletKind->text(), QStringLiteral("Норганизованный"));
    EXPECT_EQ(w.OutletBody->Territory->text(), QStringLiteral("Эродированные и эрозионно-опасные земли с/х назначения"));
    w.sys->Locate(QStringLiteral("ID"), QStringLiteral("V4"), {});
    EXPECT_FALSE(w.OutletBody->OutletKind->isVisible());
    EXPECT_FALSE(w.OutletBody->Territory->isVisible());

    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values ('U', 6, '1', '0000077')"));
    mdm::DM->ExecSQL(QStringLiteral("insert into B0002 (KOD, PNAZ) values ('0000099', 'ООО \"Приемник\"')"));
    w.KindList.clear();   // utilization systems are listed among all kinds
    w.KindFilter.clear();
    w.OpenSystemList();
    ASSERT_TRUE(w.sys->Locate(QStringLiteral("ID"), QStringLiteral("U"), {}));
    EXPECT_EQ(w.PageControl1->currentIndex(), 5);
    window->UtilizationBody->StoreEnterprise(QStringLiteral("0000099"));
    EXPECT_EQ(value("select MESTO || '|' || NAME1 || '|' || coalesce(NAME2, '') from WP_SYS where ID = 'U'"),
              QStringLiteral("0000099|ООО \"Приемник\"|"));
}

TEST_F(SystemPages, EveryKindShowsItsPageAndTakesTyping)
{
    const char* rows[] = {"('K0', 0, '1')", "('K1', 1, '1')", "('K2', 2, '1')", "('K3', 3, '1')", "('K6', 6, '1')"};
    for (const char* row : rows)
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values %1")
                             .arg(QString::fromLatin1(row).replace(QStringLiteral("')"), QStringLiteral("', '0000077')"))));
    mdm::DM->ExecSQL(QStringLiteral("insert into WATER_OBJ (KODP, ID, NUM, KLASS, NAIM) values ('0000077', 51, 5, 1, 'Пруд')"));
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values ('K4', 4, '5', '0000077')"));
    TFWPrS& w = open(QStringLiteral("0"));
    w.KindList.clear();
    w.KindFilter.clear();
    w.show();
    w.OpenSystemList();
    const struct { const char* Id; int Page; const char* Field; } pages[] = {
        {"K0", 0, nullptr}, {"K1", 1, nullptr}, {"K2", 2, nullptr}, {"K3", 3, "MESTOEdit"}, {"K4", 4, nullptr},
        {"K6", 5, nullptr}};
    for (const auto& page : pages) {
        ASSERT_TRUE(w.sys->Locate(QStringLiteral("ID"), QString::fromLatin1(page.Id), {})) << page.Id;
        EXPECT_EQ(w.PageControl1->currentIndex(), page.Page) << page.Id;
        EXPECT_TRUE(w.PageControl1->currentWidget()->isAncestorOf(w.EquipPanel)) << page.Id;
        if (page.Field) {
            auto* edit = w.PageControl1->currentWidget()->findChild<QWidget*>(QLatin1String(page.Field));
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("12"));
            w.sys->Post();
        }
    }
    EXPECT_EQ(w.OutletBody->ObjectName->text(), QStringLiteral("Пруд"));
    EXPECT_EQ(value("select MESTO from WP_SYS where ID = 'K3'"), QStringLiteral("12"));
}

TEST_F(SystemPages, HostedViewSwitchesSupplyAndDischarge)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values ('S', 0, '1', '0000077')"));
    TFWPrS& w = open(QStringLiteral("0,1,2"));
    int consumers = 0;
    w.SetHostedMode({[&] { ++consumers; }, {}, {}, {}});
    w.show();
    w.DischargeButton->click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Системы водоотведения"));
    EXPECT_EQ(w.PageControl1->currentIndex(), 4);   // no discharge systems yet
    EXPECT_TRUE(w.DischargeButton->isChecked());
    EXPECT_FALSE(w.ChooseButton->isVisible());
    EXPECT_TRUE(w.ExitButton->isVisible());
    w.SupplyButton->click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Системы водопотребления"));
    EXPECT_EQ(w.sys->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("S"));
    EXPECT_FALSE(w.BackButton->isVisible());
    w.findChild<QToolButton*>(QStringLiteral("ConsumersButton"))->click();
    EXPECT_EQ(consumers, 1);
    EXPECT_FALSE(w.isVisible());
}

}   // namespace
