// The storage sites windows offscreen against the test database, with the classifier library's
// stand-in in the module folder: the storage sites of a waste, the register and picker with the
// registration dialog, the site card docked and modal, and the monitoring of a site.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_tests --gtest_filter='SitesWindows*'

#include "ClassifierPickerAnswer.h"
#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/sites/MonitorWnd.h"
#include "modules/waste/ui/sites/SiteCardWnd.h"
#include "modules/waste/ui/sites/SiteListWnd.h"
#include "modules/waste/ui/movement/MapsWnd.h"
#include "modules/waste/ui/sites/StorageWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/TestPaths.h"
#include "platform/text/DateTime.h"
#include "platform/ui/DBEdit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace waste;

namespace {

class SitesWindowsTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 30000",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, NOTE) values (61, '0000001', '46', 2024, 2028, 'второй')",
                 "insert into KLEIK (KEI, NAME) values (168, 'Тонна')",
                 "insert into KLEIK (KEI, NAME) values (113, 'Кубический метр')",
                 "insert into KLOTX (ID, KODP, KOD, NAME, KL_OP) values (74, '0000001', '30000000000', 'Стружка', 3)",
                 "insert into B1001OT (ID1, KEI) values (72, 168)",
                 "insert into B1001OT (ID1, KEI, WP) values (74, 113, 2)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, DATEN, WKIND, ID_WASTE) values "
                 "(511, '0000001', '46', 1, '2023-01-01', 2, 72)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE) values (512, '0000001', '46', 0, 61, 2, 74)",
                 "insert into WASTE_KLTEMPSTORE (ID, KODP, REG, KOVX, NOB, NAME, NT, KTPOVX) values "
                 "(601, '0000001', '46', '1', '1', 'Площадка 1', 10, '2')",
                 "insert into WASTE_KLTEMPSTORE (ID, KODP, REG, KOVX, NOB, NAME, NT, GRORO) values "
                 "(602, '0000001', '46', '3', '2', 'Полигон', 100, '50-00001')",
                 "insert into WASTE_TEMPSTORE (ID, IDM, KL_ID, KODP, REG, DATEN) values (701, 72, 601, '0000001', '46', '2023-01-01')",
                 "insert into INVOBR (ID, ID1, ID_PL, KOLT, DATEOTX) values (801, 72, 601, 2, '2024-02-01')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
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

    static void answerPicker(const QString& code) { AnswerClassifierPicker({code}); }

    QTemporaryDir folder;
};

TEST_F(SitesWindowsTest, StorageSitesOfAWasteFollowItsUnitAndTheWindowsOwnActions)
{
    TFStorageWnd window(nullptr, QString(), QString());
    window.resize(1200, 800);
    window.show();
    ASSERT_EQ(window.Wastes->RecordCount(), 1);   // the period rows of 2024
    // Standalone deleting (with the period's item) stays in "Файл"; docked the tool bar offers it.
    auto* deleteTool = window.findChild<QAction*>(QStringLiteral("DeleteTool"));
    ASSERT_NE(deleteTool, nullptr);
    EXPECT_FALSE(deleteTool->isVisible());
    {
        QWidget panel;
        window.ManualDock(&panel);
        EXPECT_TRUE(deleteTool->isVisible());
        window.Float();
    }
    EXPECT_FALSE(deleteTool->isVisible());
    // A waste in tonnes: no density, no second unit.
    EXPECT_TRUE(window.PropertyEdit->isHidden());
    for (QWidget* widget : window.SecondUnitWidgets)
        EXPECT_TRUE(widget->isHidden());
    // Outside a project the placed amount shows, the class figures do not.
    ASSERT_EQ(window.Sites->RecordCount(), 1);
    EXPECT_EQ(window.Sites->FieldByName(QStringLiteral("REALM_S"))->AsFloat(), 2.0);
    EXPECT_TRUE(window.Sites->FieldByName(QStringLiteral("NR"))->IsNull());
    // The grids start no rows by themselves.
    EXPECT_ANY_THROW(window.Sites->Append());
    EXPECT_EQ(window.Sites->RecordCount(), 1);
    EXPECT_ANY_THROW(window.Transport->Append());

    // A new removal row through the window's own selection takes the site row and the period.
    window.SetActiveGrid(window.TransportGrid);
    answerPicker(QStringLiteral("2"));
    window.InsertAct->trigger();
    ASSERT_EQ(window.Transport->RecordCount(), 1);
    EXPECT_EQ(text(window.Transport, "NKSP"), QStringLiteral("Передача на захоронение"));
    EXPECT_EQ(text(window.Transport, "IDM"), QStringLiteral("701"));
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        QTest::qWait(20);
        window.grab().save(shots + QStringLiteral("/waste-storage-window.png"));
    }

    // The map button's menu opens the map of the current site too.
    QStringList maps;
    RegisterOpener(QStringLiteral("ShowMapsWnd"), [&maps](const QVariantList& args) {
        maps.append(args.value(0).toString() + QLatin1Char('/') + args.value(1).toString());
        return QString();
    });
    window.MapSitesAct->trigger();
    ASSERT_TRUE(window.MapSiteAct->isEnabled());
    window.MapSiteAct->trigger();
    RegisterMapWindows();
    EXPECT_EQ(maps, (QStringList{QStringLiteral("/1"), QStringLiteral("601/2")}));

    // "Удалить в текущем периоде" closes the row on 31.12.2023: it keeps its start and shows in 2023.
    window.SetActiveGrid(window.SiteGrid);
    {
        MessageBoxWatch yes(QMessageBox::Yes);
        window.DeleteInPeriodAct->trigger();
    }
    EXPECT_EQ(value(QStringLiteral("select DATEN||'|'||DATEK from WASTE_TEMPSTORE where ID=701")),
              QStringLiteral("2023-01-01|2023-12-31"));
    EXPECT_TRUE(window.Sites->IsEmpty());
    // "Ввод" on the sites opens the register as a picker; the chosen site brings its arrangement kind.
    QTimer::singleShot(0, [] {
        auto* picker = qobject_cast<TWKLTSListWnd*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(picker->SelectAct->isVisible());
        picker->Sites->Locate(QStringLiteral("ID"), QStringLiteral("601"), {});
        picker->SelectAct->trigger();
    });
    window.InsertAct->trigger();
    ASSERT_EQ(window.Sites->RecordCount(), 1);
    EXPECT_EQ(text(window.Sites, "KL_ID"), QStringLiteral("601"));
    EXPECT_EQ(text(window.Sites, "NKTPOVX_STR"), QStringLiteral("Навес"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_TEMPSTORE where IDM=72 and DATEN='2024-01-01'")),
              QStringLiteral("1"));
    DM->ExecSql(QStringLiteral("delete from WASTE_TEMPSTORE where ID<>701"));
    WS.Year = 2023;
    TFStorageWnd earlier(nullptr, QString(), QString());
    EXPECT_EQ(earlier.Sites->RecordCount(), 1);
    DM->ExecSql(QStringLiteral("update WASTE_TEMPSTORE set DATEK=null where ID=701"));
    DM->ExecSql(QStringLiteral("delete from WASTE_TRANSPORT"));
    DM->MainTR.CommitRetaining();
}

TEST_F(SitesWindowsTest, AWindowClosesWithItsGridFocused)
{
    auto* window = new TFStorageWnd(nullptr, QString(), QString());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->SiteGrid->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), window->SiteGrid);
    // The focus leaves the grid while the window goes down, its status panels already gone.
    window->CloseAct->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(SitesWindowsTest, NewestProjectWithoutEnterpriseShowsNothingAndTheFormPrints)
{
    WS.Kodp.clear();
    TFStorageWnd empty(nullptr, QString(), QStringLiteral("777"));
    EXPECT_EQ(empty.ProjectId, QStringLiteral("777"));
    EXPECT_TRUE(empty.Wastes->IsEmpty());
    EXPECT_TRUE(empty.Sites->IsEmpty());
    UseHeadEnterprise();
    WS.AppType = 1;
    TFStorageWnd project(nullptr, QString(), QStringLiteral("777"));
    EXPECT_EQ(project.ProjectId, QStringLiteral("61"));
    EXPECT_TRUE(project.StaticText->text().endsWith(QStringLiteral(", из ПНООЛР 2024-2028 второй")));
    EXPECT_FALSE(project.PeriodAct->isVisible());
    EXPECT_FALSE(project.DeleteInPeriodAct->isVisible());
    // A waste in m3 shows its density and the second unit.
    EXPECT_FALSE(project.PropertyEdit->isHidden());
    DM->ExecSql(QStringLiteral("insert into WASTE_TEMPSTORE (ID, IDM, KL_ID, ID_LIMIT, KODP, REG, TSTORE, LVALLK_HRAN) values "
                               "(702, 74, 601, 61, '0000001', '46', '6 мес', 3.5)"));
    DM->MainTR.CommitRetaining();
    ASSERT_EQ(project.PrintActs[2]->text(), QStringLiteral("9.1 Характеристика объектов хранения отходов сроком до 3-х лет"));
    const QString lines = PrintedByModule([&] { project.PrintActs[2]->trigger(); }).join(QLatin1Char(' '));
    EXPECT_TRUE(lines.contains(QStringLiteral("Характеристика объектов хранения отходов сроком до 3-х лет"))) << qPrintable(lines);
    EXPECT_TRUE(lines.contains(QStringLiteral("Стружка")) && lines.contains(QStringLiteral("6 мес"))) << qPrintable(lines);
    DM->ExecSql(QStringLiteral("delete from WASTE_TEMPSTORE where ID=702"));
    DM->MainTR.CommitRetaining();
}

TEST_F(SitesWindowsTest, PickerRightsRegistrationAndClassifier)
{
    TWKLTSListWnd picker(nullptr, QString(), SiteEnterpriseCondition(WS.Kodp), QStringLiteral("602"));
    picker.SetPickerMode(true, false);
    EXPECT_EQ(text(picker.Sites, "ID"), QStringLiteral("602"));
    EXPECT_TRUE(picker.SelectAct->isEnabled());
    for (QAction* act : {picker.InsertAct, picker.DeleteAct, picker.ClassifierAct})
        EXPECT_FALSE(act->isEnabled());
    EXPECT_FALSE(picker.InsertMenu->menuAction()->isEnabled());
    EXPECT_TRUE(picker.Grid->ReadOnly);
    picker.SelectAct->trigger();
    EXPECT_EQ(picker.Result, QStringLiteral("602"));

    TWKLTSListWnd list(nullptr, QString(), QString(), QStringLiteral("602"));
    // A row with a register number: no "Классификатор", and "Регистрация" only in application type 2.
    EXPECT_FALSE(list.ClassifierAct->isEnabled());
    EXPECT_FALSE(list.RegisterAct->isEnabled());
    list.Sites->Locate(QStringLiteral("ID"), QStringLiteral("601"), {});
    EXPECT_TRUE(list.ClassifierAct->isEnabled());
    EXPECT_FALSE(list.RegisterAct->isEnabled());
    WS.AppType = 2;
    list.Sites->Locate(QStringLiteral("ID"), QStringLiteral("602"), {});
    list.Sites->Locate(QStringLiteral("ID"), QStringLiteral("601"), {});
    EXPECT_TRUE(list.RegisterAct->isEnabled());
    // "Классификатор" in the column "Код" opens nothing.
    list.Grid->setCurrentIndex(list.Grid->model()->index(0, 2));
    list.ClassifierAct->trigger();
    EXPECT_EQ(text(list.Sites, "KOVX"), QStringLiteral("1"));

    // The dialog stores its text unchanged, an empty one as well; the automatic number counts the region.
    for (const QString& number : {QStringLiteral(" 50-00002 "), QString()}) {
        TWasreRegWnd dialog(QStringLiteral("601"));
        dialog.NumberEdit->setText(number);
        dialog.Save();
        EXPECT_EQ(dialog.Answer, 0);
        EXPECT_EQ(value(QStringLiteral("select coalesce(GRORO, '<null>') from WASTE_KLTEMPSTORE where ID=601")),
                  number.isEmpty() ? QString() : number);
    }
    TWasreRegWnd dialog(QStringLiteral("601"));
    dialog.AutoNumber();
    EXPECT_EQ(dialog.NumberEdit->text(), QStringLiteral("3"));
    EXPECT_EQ(ShowWasreRegWnd(QString()), 0);
    DM->ExecSql(QStringLiteral("update WASTE_KLTEMPSTORE set GRORO=null where ID=601"));
    DM->MainTR.CommitRetaining();
}

TEST_F(SitesWindowsTest, CardDocksFromNineHundredAndOnePixelsAndFollowsTheList)
{
    TWKLTSListWnd list(nullptr, QString(), QString(), QString());
    list.resize(1000, 900);
    list.show();
    QTest::qWait(10);
    EXPECT_TRUE(list.Card.isNull());
    EXPECT_TRUE(list.InfoAct->isVisible());
    list.resize(1000, 901);
    QTest::qWait(10);
    ASSERT_FALSE(list.Card.isNull());
    EXPECT_FALSE(list.InfoAct->isVisible());
    EXPECT_EQ(text(list.Card->Site, "ID"), text(list.Sites, "ID"));
    list.Sites->Next();
    EXPECT_EQ(text(list.Card->Site, "ID"), text(list.Sites, "ID"));
    // The card's wastes of list mode 1 are those of the period that the journal places at the site.
    list.Sites->Locate(QStringLiteral("ID"), QStringLiteral("601"), {});
    list.PlaceCard();
    ASSERT_FALSE(list.Card.isNull());
    EXPECT_EQ(list.Card->Wastes->RecordCount(), 1);
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        list.resize(1200, 1000);
        QTest::qWait(20);
        list.grab().save(shots + QStringLiteral("/waste-storage-sites.png"));
    }
    list.close();
}

TEST_F(SitesWindowsTest, ModalCardOpensOnlyOnAConditionAndListsTodaysWastes)
{
    EXPECT_EQ(RunOpener(QStringLiteral("ShowStorageObjectInfo"), {QString(), QStringLiteral(" "), 1, 0, 0}), QString());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Without BDATE and EDATE the card's period is today: the open period row of waste 72 lists.
    WS.Params.clear();
    TAddInfoWKLTSWnd card(nullptr, 1, nullptr, SiteIdCondition(QStringLiteral("601")), QString());
    EXPECT_EQ(card.PeriodStart, QDate::currentDate());
    ASSERT_EQ(card.Wastes->RecordCount(), 1);
    EXPECT_EQ(text(card.Wastes, "ID"), QStringLiteral("511"));
    EXPECT_EQ(card.PlacedTotal->text(), QStringLiteral("2.000"));   // placed by the journal in the module year
    // A condition that is not a comparison of the site's columns selects nothing.
    TAddInfoWKLTSWnd refused(nullptr, 0, nullptr, QStringLiteral("ID='601' or 1=1"), QString());
    EXPECT_TRUE(refused.ConditionRefused);
    EXPECT_TRUE(refused.Site->IsEmpty());
    card.SetReadOnly(true);
    EXPECT_FALSE(card.NormBox->isEnabled());
}

TEST_F(SitesWindowsTest, MonitoringKeepsTheWaterListsApartAndPrintsAtOnce)
{
    TMonitorWnd window(nullptr, 0, QStringLiteral("701"));
    EXPECT_EQ(window.Header[0]->text(), QStringLiteral("1"));
    window.SetFocusedList(window.SubstanceGrid);
    window.ChooseMedium(1);   // "Поверхностные воды"
    answerPicker(QStringLiteral("1"));
    window.InsertAct->trigger();
    ASSERT_EQ(window.Substances->RecordCount(), 1);
    EXPECT_EQ(text(window.Substances, "NKZW"), QStringLiteral("Нефтепродукты"));
    window.ChooseMedium(2);   // "Подземные воды": the same classifier, its own list
    EXPECT_TRUE(window.Substances->IsEmpty());
    answerPicker(QStringLiteral("2"));
    window.InsertAct->trigger();
    EXPECT_EQ(value(QStringLiteral("select list(KZW||':'||AMBIENCE||MONTYPE, ' ') from (select KZW, AMBIENCE, MONTYPE from "
                                   "WASTE_LOCALZV where IDM=701 order by MONTYPE)")),
              QStringLiteral("1:22 2:23"));
    EXPECT_ANY_THROW(window.Substances->Append());
    window.close();

    // Kind 2 prints the disposal object's report without showing the window.
    DM->ExecSql(QStringLiteral("insert into POLIGONS (ID, KODP, REG, NAME, NOB) values (901, '0000001', '46', 'Полигон ТБО', '9')"));
    DM->ExecSql(QStringLiteral("insert into WASTE_LOCALZV (ID, IDM, KZW, AMBIENCE, MONTYPE) values (902, 901, '1', 3, 4)"));
    DM->MainTR.CommitRetaining();
    const QString lines = PrintedByModule([] { RunOpener(QStringLiteral("ShowMonitorWnd"), {QStringLiteral("901"), 2}); })
                              .join(QLatin1Char(' '));
    EXPECT_TRUE(lines.contains(QStringLiteral("Полигон ТБО")) && lines.contains(QStringLiteral("Свинец"))) << qPrintable(lines);
    DM->ExecSql(QStringLiteral("delete from WASTE_LOCALZV"));
    DM->MainTR.CommitRetaining();
}

}   // namespace
