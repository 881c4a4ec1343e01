// The scheme of operational waste movement offscreen against the test database, with the
// classifier library's stand-in in the module folder: a project's wastes with their unit views, the
// operations' quantities, the recipients' purposes, the placements of storage sites, the journal
// mode, the period and the movement table printed.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_movement_tests --gtest_filter='MovementWindow*'

#include "ClassifierPickerAnswer.h"
#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/movement/SchemeOfMotiomWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/TestPaths.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace waste;

namespace {

const QString Project = QStringLiteral("91");

class MovementWindowTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 30000",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, NOTE) values (91, '0000001', '46', 2024, 2028, 'проект')",
                 "insert into KLEIK (KEI, NAME) values (168, 'Тонна')",
                 "insert into KLEIK (KEI, NAME) values (113, 'Кубический метр')",
                 "insert into B1001OT (ID1, KEI) values (172, 168)",
                 "insert into B1001OT (ID1, KEI, WP) values (174, 113, 2)",
                 // the project's wastes: 172 generated and received, 174 in m3, 176 without unit
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE, KTV, NKTV, KTV786, NKTV786, KL_OP) "
                 "values (901, '0000001', '46', 0, 91, 2, 172, '40211001624', 'Спецодежда', '40211001624', 'Спецодежда ФККО', 4)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE, KTV, NKTV, KTV786, NKTV786, KL_OP) "
                 "values (902, '0000001', '46', 0, 91, 1, 172, '40211001624', 'Спецодежда', '40211001624', 'Спецодежда ФККО', 4)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE, KTV, NKTV, KTV786, NKTV786, KL_OP) "
                 "values (903, '0000001', '46', 0, 91, 2, 174, '30000000000', 'Стружка', '30000000000', 'Стружка ФККО', 3)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE, KTV, NKTV, KTV786, KL_OP) "
                 "values (904, '0000001', '46', 0, 91, 2, 176, '99000000000', 'Без единицы', '99000000000', 5)",
                 // the enterprise's period rows the journal reads
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, DATEN, WKIND, ID_WASTE, KTV, NKTV) "
                 "values (905, '0000001', '46', 1, '2023-01-01', 2, 172, '40211001624', 'Спецодежда')",
                 "insert into WASTE_TECHNO (ID, IDM, ID_LIMIT, NORM) values (911, 901, 91, 5)",
                 "insert into INVDOG (ID, KODP, VID, NAIM, KODPD, REGD) values (931, '0000001', 2, 'ООО \"Вторсырье\"', '0000002', '46')",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, IDDOG) values (921, 902, 91, 931)",
                 "insert into WASTE_PURPOSES (IDM, KCP, FACT) values (921, 1, 3)",
                 "insert into WASTE_PURPOPERATE (ID, IDM, KCP, CODE, NAME) values (941, 921, 1, 'U1', 'Использование в производстве')",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, IDDOG, YEAR_) values (922, 172, 91, 931, 0)",
                 "insert into WASTE_PURPOSES (IDM, KCP, FACT) values (922, 4, 1)",
                 "insert into WASTE_KLTEMPSTORE (ID, KODP, REG, KOVX, NOB, NAME) values (961, '0000001', '46', '1', '7', 'Площадка')",
                 "insert into WASTE_TEMPSTORE (ID, IDM, KL_ID, ID_LIMIT, KODP, REG, KOR, LVALLK_HRAN) "
                 "values (951, 172, 961, 91, '0000001', '46', '1', 2)",
                 "insert into POLIGONS (ID, REG, KODP, NAME, NOB, KOBR) values (82, '46', '0000001', 'Свой полигон', '15', '3')",
                 "insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, YEAR_, KOR, FACT, ID_POLIG, KODP_P) "
                 "values (971, 172, 91, 2, 0, '3', 4, 82, '0000001')",
                 // the journal: receipts of 2024 and 2023, a transfer of 2024
                 "insert into INVPOST (ID, ID1, IDP, NAIP, KCP, NKCP, KOLT, DATEOTX) "
                 "values (1001, 172, 931, 'ООО \"Вторсырье\"', 1, 'Использование', 2, '2024-03-01')",
                 "insert into INVPOST (ID, ID1, IDP, NAIP, KCP, NKCP, KOLT, DATEOTX) "
                 "values (1002, 172, 932, 'ООО \"Прошлогоднее\"', 1, 'Использование', 7, '2023-03-01')",
                 "insert into INVPER (ID, ID1, IDP, NAIP, KCP, NKCP, KOLT, DATEOTX) "
                 "values (1011, 172, 933, 'ООО \"Получатель\"', 3, 'Захоронение', 1, '2024-05-01')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        WS.Year = 0;   // a project is worked on with the module year 0
        WS.AppType = 1;
        QFile::link(BuildPath(QStringLiteral("bin/catlib.so")), folder.filePath(QStringLiteral("catlib.so")));
        WS.ModuleFolder = folder.path() + QLatin1Char('/');
        LoadSiblingLibraries();
    }
    void TearDown() override
    {
        FreeSiblingLibraries();
        FreeDataModule();
    }

    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
    static QString text(TDataSet* set, const char* field) { return set->FieldByName(QLatin1String(field))->AsString(); }
    static void locateWaste(TSchemeOfMotiomWnd& window, const char* id)
    {
        ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QString::fromLatin1(id), {}));
    }

    QTemporaryDir folder;
};

TEST_F(MovementWindowTest, ProjectWindowFollowsTheUnitOfEachWaste)
{
    TSchemeOfMotiomWnd window(nullptr, Project, false);
    window.resize(1200, 800);
    window.show();
    EXPECT_FALSE(window.PeriodAct->isVisible());
    EXPECT_TRUE(window.PrintMenu->menuAction()->isVisible());
    ASSERT_EQ(window.Wastes->RecordCount(), 3);

    locateWaste(window, "172");   // tonnes: one header row, no unit columns
    EXPECT_EQ(window.HeaderPanel->height(), 26);
    for (QWidget* widget : window.UnitRow)
        EXPECT_TRUE(widget->isHidden());
    EXPECT_FALSE(window.OperationGrid->Columns()[3]->Visible());
    EXPECT_FALSE(window.PlacementGrid->Columns()[4]->Visible());
    EXPECT_EQ(window.Work->FieldByName(QStringLiteral("DE2"))->AsFloat(), 5.0);
    EXPECT_EQ(window.Work->FieldByName(QStringLiteral("DE8"))->AsFloat(), 3.0);
    EXPECT_EQ(window.Work->FieldByName(QStringLiteral("DE5"))->AsFloat(), 1.0);
    EXPECT_EQ(window.PageArea->currentIndex(), 0);

    locateWaste(window, "174");   // m3: the unit row and its titles
    EXPECT_EQ(window.HeaderPanel->height(), 51);
    EXPECT_FALSE(window.UnitLabel->isHidden());
    EXPECT_EQ(window.UnitLabel->text(), QStringLiteral("Кубический метр"));
    EXPECT_EQ(window.OperationGrid->Columns()[3]->Title(), QStringLiteral("Количество, м3"));

    locateWaste(window, "176");   // no unit: red in the list, the notice in place of the pages
    EXPECT_EQ(window.PageArea->currentIndex(), 1);
    QFont font;
    QColor colour, background;
    window.WasteGrid->OnGetCellParams(nullptr, nullptr, font, colour, background, false);
    EXPECT_EQ(colour, QColor(Qt::red));
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        locateWaste(window, "172");
        window.Pages->setCurrentIndex(int(TMovementPage::Placement));
        window.resize(1100, 600);
        QTest::qWait(20);
        window.grab().save(shots + QStringLiteral("/waste-movement-scheme.png"));
    }
}

TEST_F(MovementWindowTest, PanelsFollowTheWindowsSize)
{
    // Docked into a bare panel the window's client area is its content's, of any size.
    QWidget host;
    host.resize(1200, 900);
    host.show();
    TSchemeOfMotiomWnd window(nullptr, Project, false);
    window.show();
    window.ManualDock(&host);
    locateWaste(window, "174");
    window.Pages->setCurrentIndex(int(TMovementPage::Transfer));
    const struct
    {
        QSize size;
        int panel;
        int figure;
        bool wasteName;
        bool organisationsFill;
    } cases[] = {
        {{640, 480}, 477, 75, false, false},
        {{780, 600}, 537, 85, true, false},
        {{1000, 640}, 597, 95, true, false},
        {{1000, 800}, 597, 95, true, true},
    };
    for (const auto& c : cases) {
        window.DocPanel->resize(c.size);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.RightPanel->width(), c.panel) << c.size.width();
        EXPECT_EQ(window.HeaderTonnes[1]->geometry(), QRect(1 + c.figure + 1, 1, c.figure, 24)) << c.size.width();
        EXPECT_EQ(window.HeaderCaptions[1]->width(), c.figure + 1);
        EXPECT_EQ(!window.WasteNamePanel->isHidden(), c.wasteName) << c.size.height();
        EXPECT_EQ(window.SupplierGrid->height() == 80, !c.organisationsFill) << c.size.height();
    }
    EXPECT_FALSE(window.TransferTotals.Row->isHidden());
    window.Pages->setCurrentIndex(int(TMovementPage::Receipt));
    EXPECT_TRUE(window.TransferTotals.Row->isHidden());
    // the figures of a totals line sit under their columns
    window.Pages->setCurrentIndex(int(TMovementPage::Placement));
    QCoreApplication::processEvents();
    window.ResizeColumns(4);
    const QRect fact = window.PlacementGrid->CellRect(window.PlacementGrid->IndicatorOffset() + 3, 0);
    EXPECT_EQ(window.PlacementTotals.Tonnes->mapToGlobal(QPoint()).x(), window.PlacementGrid->mapToGlobal(fact.topLeft()).x());
    EXPECT_EQ(window.PlacementTotals.Tonnes->width(), fact.width());
    EXPECT_EQ(window.PlacementDetails->height(), 155);
    window.Float();
}

TEST_F(MovementWindowTest, AnOperationsQuantityIsInsertedOnceThenUpdated)
{
    TSchemeOfMotiomWnd window(nullptr, Project, false);
    locateWaste(window, "172");
    window.Pages->setCurrentIndex(int(TMovementPage::Use));
    ASSERT_EQ(window.Operations->RecordCount(), 1);
    EXPECT_EQ(text(window.Operations, "NAME"), QStringLiteral("Использование в производстве"));
    EXPECT_TRUE(window.Operations->FieldByName(QStringLiteral("IDM"))->IsNull());
    const QString count = QStringLiteral("select count(*)||'|'||max(FACT)||'|'||max(ATTRIB)||'|'||max(ZADEZ) from WASTE_SHMADV");
    for (const double quantity : {2.5, 4.0}) {
        window.Operations->Edit();
        window.Operations->FieldByName(QStringLiteral("FACT"))->SetAsFloat(quantity);
        window.Operations->Post();
    }
    EXPECT_EQ(value(count), QStringLiteral("1|4.000000000000000|1|U1"));
    EXPECT_EQ(window.Work->FieldByName(QStringLiteral("DE4"))->AsFloat(), 4.0);
    DM->ExecSql(QStringLiteral("delete from WASTE_SHMADV"));
    DM->MainTR.CommitRetaining();
}

TEST_F(MovementWindowTest, PurposePickerOffersWhatTheRecipientLacksAndClearsItsObject)
{
    TSchemeOfMotiomWnd window(nullptr, Project, false);
    locateWaste(window, "172");
    window.Pages->setCurrentIndex(int(TMovementPage::Transfer));
    ASSERT_EQ(window.Suppliers->RecordCount(), 1);
    // Its only purpose is storage: the disposal object shows.
    EXPECT_FALSE(window.ObjectWidgets.first()->isHidden());
    DM->ExecSql(QStringLiteral("update WASTE_SUPPLIERS set KOBR='1' where ID=922"));
    DM->MainTR.CommitRetaining();
    window.Suppliers->ReQueryAndRelocate(QStringLiteral("ID"));
    QStringList offered;
    AnswerClassifierPicker({QStringLiteral("1")}, &offered);
    window.AddPurpose(false);
    EXPECT_FALSE(offered.contains(QStringLiteral("4")));
    EXPECT_TRUE(offered.contains(QStringLiteral("1")) && offered.contains(QStringLiteral("3")));
    EXPECT_EQ(value(QStringLiteral("select list(KCP) from (select KCP from WASTE_PURPOSES where IDM=922 order by KCP)")),
              QStringLiteral("1,4"));
    EXPECT_EQ(value(QStringLiteral("select coalesce(KOBR, 'пусто') from WASTE_SUPPLIERS where ID=922")), QStringLiteral("пусто"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from RIZOZUR_UVURE where NOTE containing 'Добавлена цель передачи'")),
              QStringLiteral("1"));
    EXPECT_EQ(ExcludedPurposeFilter({QStringLiteral("1"), QStringLiteral("4")}), QStringLiteral("KCP<>1and KCP<>4"));
    DM->ExecSql(QStringLiteral("delete from WASTE_PURPOSES where IDM=922 and KCP=1"));
    DM->MainTR.CommitRetaining();
}

TEST_F(MovementWindowTest, RecipientShowsItsNameAndRegionAndDeletingStaysInTheFileMenuOutsideAPeriod)
{
    DM->ExecSql(QStringLiteral("update WASTE_SUPPLIERS set REG='46' where ID=922"));
    DM->MainTR.CommitRetaining();
    {
        TSchemeOfMotiomWnd window(nullptr, Project, false);
        window.show();
        locateWaste(window, "172");
        window.Pages->setCurrentIndex(int(TMovementPage::Transfer));
        ASSERT_EQ(window.Suppliers->RecordCount(), 1);
        EXPECT_EQ(window.findChild<TDBEdit*>(QStringLiteral("NAIMEdit"))->text(), QStringLiteral("ООО \"Вторсырье\""));
        // a transfer for placement (purpose 4) shows its object in the taller panel
        EXPECT_EQ(window.OrganisationDetails->height(), 170);
        EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("ObjectButton"))->isHidden());
        EXPECT_EQ(window.findChild<TDBEdit*>(QStringLiteral("NREGEdit"))->text(), QStringLiteral("Московская область"));
        // a project has no period: the tool bar's "Удалить" hides, the menu's stays
        EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("DeleteTool"))->isVisible());
        EXPECT_TRUE(window.DeleteAct->isVisible());
        window.close();
    }
    WS.Year = 2024;
    TSchemeOfMotiomWnd window(nullptr, QString(), false);
    window.show();
    EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("DeleteTool"))->isVisible());
    window.close();
    DM->ExecSql(QStringLiteral("update WASTE_SUPPLIERS set REG=null where ID=922"));
    DM->MainTR.CommitRetaining();
}

TEST_F(MovementWindowTest, AStorageSitePlacementStaysAsTheSitesWindowLeftIt)
{
    TSchemeOfMotiomWnd window(nullptr, Project, false);
    locateWaste(window, "172");
    window.Pages->setCurrentIndex(int(TMovementPage::Placement));
    window.Placements->FetchAll();
    ASSERT_EQ(window.Placements->RecordCount(), 2);
    ASSERT_TRUE(window.Placements->Locate(QStringLiteral("PLACE"), 1, {}));
    EXPECT_EQ(text(window.Placements, "NKOBRP"), QStringLiteral("Площадка временного накопления"));
    EXPECT_ANY_THROW(window.Placements->Edit());
    MessageBoxWatch boxes;
    window.DeleteCurrent();
    window.ChangePlacementOperation();
    ASSERT_EQ(boxes.Boxes.size(), 2);
    EXPECT_TRUE(boxes.Boxes[0].startsWith(QStringLiteral("Сообщение...|Объекты введенные в")));
    EXPECT_TRUE(boxes.Boxes[1].startsWith(QStringLiteral("Предупреждение...|Изменить операцию")));
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_TEMPSTORE where ID=951 and KOR='1'")), QStringLiteral("1"));

    // An own object's quantity is edited in place.
    ASSERT_TRUE(window.Placements->Locate(QStringLiteral("PLACE"), 2, {}));
    window.Placements->Edit();
    window.Placements->FieldByName(QStringLiteral("FACT"))->SetAsFloat(6);
    window.Placements->Post();
    EXPECT_EQ(value(QStringLiteral("select cast(FACT as integer) from WASTE_ACCOMODATION where ID=971")), QStringLiteral("6"));
    DM->ExecSql(QStringLiteral("update WASTE_ACCOMODATION set FACT=4 where ID=971"));
    DM->MainTR.CommitRetaining();
}

TEST_F(MovementWindowTest, JournalModeReadsTheYearOfThePeriodEndAndChangesNothing)
{
    WS.Year = 2024;
    TSchemeOfMotiomWnd window(nullptr, QString(), true);
    EXPECT_TRUE(window.JournalMode());
    ASSERT_EQ(window.Wastes->RecordCount(), 1);
    EXPECT_FALSE(window.InsertAct->isVisible());
    window.Pages->setCurrentIndex(int(TMovementPage::Receipt));
    ASSERT_EQ(window.Suppliers->RecordCount(), 1);
    EXPECT_EQ(text(window.Suppliers, "NAIP"), QStringLiteral("ООО \"Вторсырье\""));
    EXPECT_EQ(window.Purposes->FieldByName(QStringLiteral("KOLT"))->AsFloat(), 2.0);
    window.Pages->setCurrentIndex(int(TMovementPage::Transfer));
    ASSERT_EQ(window.Suppliers->RecordCount(), 1);
    EXPECT_EQ(text(window.Suppliers, "NAIP"), QStringLiteral("ООО \"Получатель\""));
    EXPECT_FALSE(window.InsertAct->isEnabled());
    EXPECT_ANY_THROW(window.Suppliers->Edit());
    EXPECT_ANY_THROW(window.Purposes->Edit());
    EXPECT_ANY_THROW(window.Operations->Edit());
    EXPECT_ANY_THROW(window.Placements->Append());
    window.AddPurpose(false);   // refused without a picker
    EXPECT_EQ(window.Work->FieldByName(QStringLiteral("DE3"))->AsFloat(), 2.0);
    EXPECT_EQ(window.Work->FieldByName(QStringLiteral("NT"))->AsFloat(), 7.0);   // the receipt of 2023
}

TEST_F(MovementWindowTest, EnterpriseModeOffersThePeriodThatSetsTheModuleYear)
{
    WS.Year = 2024;
    TSchemeOfMotiomWnd window(nullptr, QString(), false);
    EXPECT_TRUE(window.PeriodAct->isVisible());
    EXPECT_FALSE(window.PrintMenu->menuAction()->isVisible());
    EXPECT_EQ(window.FirstCaption->text(), QStringLiteral("Наличие на нач. периода"));
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TIntervalDlgWnd*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->SetKind(TIntervalDlgWnd::KindInterval);
        dialog->StartEdit->setDate(QDate(2024, 7, 1));
        dialog->EndEdit->setDate(QDate(2025, 6, 30));
        dialog->OkButton->click();
    });
    window.ChoosePeriod();
    EXPECT_EQ(WS.Year, 2025);
    EXPECT_EQ(window.Movement.Inventory.PeriodEnd, QDate(2025, 6, 30));
}

TEST_F(MovementWindowTest, MovementTablePrintsItsLines)
{
    TSchemeOfMotiomWnd window(nullptr, Project, false);
    QVector<MovementWaste> wastes;
    const QVector<MovementLine> lines = window.BuildMovementTable(wastes);
    ASSERT_EQ(wastes.size(), 3);
    ASSERT_EQ(lines.size(), 4);   // 172 takes two lines for its two placements
    QStringList order;
    for (const MovementLine& line : lines)
        order << line.Waste->IdWaste;
    EXPECT_EQ(order, (QStringList{"174", "172", "172", "176"}));   // by the federal code
    EXPECT_EQ(lines[1].Entries[mlReceipts]->Name, QStringLiteral("Использование"));
    EXPECT_EQ(lines[1].Entries[mlTransfers]->Name, QStringLiteral("Хранение"));
    EXPECT_EQ(lines[1].Entries[mlPlacements]->Number, QStringLiteral("15"));
    EXPECT_EQ(lines[2].Entries[mlPlacements]->Number, QStringLiteral("7"));
    EXPECT_FALSE(lines[2].Entries[mlReceipts].has_value());

    const QString printed = PrintedByModule([&] { window.MovementTableAct->trigger(); }).join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("Схема операционного движения отходов"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("40211001624")) && printed.contains(QStringLiteral("Захоронение 15")))
        << qPrintable(printed);
}

}   // namespace

namespace {

// Each appendix of the menu prints its title without an error box.
TEST_F(MovementWindowTest, EveryAppendixOfThePrintMenuPrints)
{
    const auto printsAll = [](TSchemeOfMotiomWnd& window) {
        QString all;
        for (QAction* item : window.PrintMenu->actions()) {
            if (item->isSeparator() || item == window.MovementTableAct)
                continue;
            MessageBoxWatch boxes;
            const QString printed = PrintedByModule([&] { item->trigger(); }).join(QLatin1Char(' '));
            EXPECT_TRUE(boxes.Boxes.isEmpty()) << qPrintable(boxes.Boxes.join(QLatin1Char('\n')));
            EXPECT_FALSE(printed.isEmpty()) << qPrintable(item->text());
            all += printed + QLatin1Char('\n');
        }
        return all;
    };
    TSchemeOfMotiomWnd project(nullptr, Project, false);
    const QString projectPrints = printsAll(project);
    // the recipients' requisites and the movement figures of the project's wastes
    EXPECT_TRUE(projectPrints.contains(QStringLiteral("Вторсырье")) && projectPrints.contains(QStringLiteral("40211001624 Спецодежда 5 3")))
        << qPrintable(projectPrints);
    WS.Year = 2024;
    TSchemeOfMotiomWnd journal(nullptr, QString(), true);
    printsAll(journal);
}

}   // namespace
