// The measures, anti-accident, composition, recycling and systematised-data windows, offscreen
// against the test database.

#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "SiblingFolder.h"
#include "WasteFixture.h"

#include "modules/waste/core/measures/MeasureSql.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/measures/AntiFailureWaste.h"
#include "modules/waste/ui/measures/CompositionForm.h"
#include "modules/waste/ui/measures/DeToxInfoWnd.h"
#include "modules/waste/ui/measures/Recycle.h"
#include "modules/waste/ui/measures/WasteSystemateWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/Encoding.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace waste;

namespace {

QString DirectoryAnswer;

int AnswerDirectory(const char*, const char*, const char*, const char*, char* result, std::uint8_t, std::uint8_t,
                    const char*, const unsigned char*)
{
    const QByteArray answer = ToWin1251(DirectoryAnswer);
    std::copy(answer.begin(), answer.end(), result);
    result[answer.size()] = '\0';
    return 1;
}

QStringList DirectoryForms;

std::intptr_t RecordDirectoryForm(const char*, const char*, const char*, const char* kodp, const char*, const char*,
                                  const char* task)
{
    DirectoryForms.append(FromWin1251(kodp) + QLatin1Char('|') + FromWin1251(task));
    return 0;
}

// Confirms the next period dialog with the dates as soon as it shows.
void ConfirmPeriod(const QDate& start, const QDate& end)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, start, end] {
        auto* dialog = qobject_cast<TIntervalDlgWnd*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        dialog->SetKind(TIntervalDlgWnd::KindInterval);
        dialog->StartEdit->setDate(start);
        dialog->EndEdit->setDate(end);
        dialog->OkButton->click();
    });
    timer->start();
}

class MeasuresWindowsTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 95000",
                 // two projects of 0000001; project 900 lists waste 72 in two kinds and waste 71
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, NOTE) values (900, '0000001', '46', 2023, 2028, 'первый')",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, LREGN, NOTE) values (901, '0000001', '46', 2020, 2025, "
                 "'77-1', 'второй')",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE) values (902, '0000001', '46', 0, 900, 1, 72)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE) values (903, '0000001', '46', 0, 900, 2, 72)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE) values (904, '0000001', '46', 0, 900, 2, 71)",
                 "insert into WASTE_SV (IDM, ID, MODE, ID_LIMIT, YEAR_, CHECKED, MEROPR, NKEFFECT) values "
                 "(905, 71, 3, 900, 0, 1, 'Сортировка мусора', 'Снижение количества')",
                 "insert into WASTE_SV (IDM, ID, MODE, ID_LIMIT, YEAR_, CHECKED, MEROPR) values "
                 "(906, 72, 3, 900, 0, 0, 'Стирка спецодежды')",
                 "insert into B1001OT (ID1, KEI) values (72, 168)",
                 "insert into B1001OT (ID1, KEI, WW) values (71, 796, 0.002)",
                 "insert into WASTE_TECHNO (ID, IDM, KODP, NZ) values (907, 902, '0000001', '1')",
                 "insert into WASTE_TECHNO (ID, IDM, KODP, NZ) values (908, 903, '0000001', '2')",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT) values (909, 903, 900)",
                 // the technical report of 0000001 for 2024
                 "insert into TO_OTX (ID, KODP, REG, YEAR_, KTV, NKTV, MERY, EFFECT) values (910, '0000001', '46', 2024, "
                 "'40211001624', 'Спецодежда', 'Стирка', 'Снижение количества')",
                 "insert into TO_OTX (ID, KODP, REG, YEAR_, KTV, NKTV, MERY) values (911, '0000001', '46', 2024, "
                 "'73310001724', 'Мусор', 'Сортировка')",
                 // recycling: 0000002 has no project; waste 72 of its 2024 data is used only
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, WKIND, ID_WASTE) values (920, '0000002', '46', 2024, 2, 72)",
                 "insert into WASTE_TECHNO (ID, IDM, KODP, NZ) values (921, 920, '0000002', '1')",
                 "insert into WASTE_PURPOSES (IDM, KCP) values (921, 1)",
                 "insert into WASTE_TECHNLIST (ID, KODP, TYPETECHN, NAME) values (922, '0000002', 1, 'Брикетирование')",
                 "insert into WASTE_TECHREC (ID, ID_WASTE, TYPETECHN, ID_TECHN, N) values (923, 72, 1, 922, 1)",
                 // systematised data of 0000002: facts of 2023 and 2024, a limit in force in 2024, a payment of 2024
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, FACTOB, DRPREDHR, OBRAZMZAH) values (930, '0000002', '46', 2023, 12.5, 1, 2)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, FACTOB) values (931, '0000002', '46', 2024, 3.25)",
                 "insert into WASTE_PMAIN (ID, KODP, REG, LIMD1, LIMD2) values (932, '0000002', '46', '2024-03-01', '2028-12-31')",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, NORM, NORMB) values (933, '0000002', '46', 3, 932, 40, 4)",
                 "insert into WASTE_PAYMENT (ID, KODP, REG, YEAR_) values (934, '0000002', '46', 2024)",
                 "insert into WASTE_FACT (ID, IDM, LIMPLATA, SVLIMPLATAN) values (935, 934, 1500.5, 20)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        WS.Year = 0;
        WS.AppType = 1;
        LoadSiblingsFrom(folder);
    }
    void TearDown() override
    {
        FreeSiblingLibraries();
        FreeDataModule();
    }

    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
    // The rows of the data set, all fetched.
    static int count(TkvIBDataSet* set)
    {
        set->FetchAll();
        return set->RecordCount();
    }
    static QString text(TDataSet* set, const char* field) { return set->FieldByName(QString::fromLatin1(field))->AsString(); }

    QTemporaryDir folder;
};

TEST_F(MeasuresWindowsTest, MeasuresPagesFollowTheSelectionModeAndTheTaskType)
{
    {
        // year 0 without project: the measures page is page 0, no period; type 0 opens on the anti-accident page
        TDeToxInfoWnd window(nullptr, QString());
        EXPECT_EQ(window.MeasuresPage(), 0);
        EXPECT_FALSE(window.PeriodAct->isVisible());
        EXPECT_TRUE(window.PageControl->isTabVisible(0));
        EXPECT_FALSE(window.PageControl->isTabVisible(2));
        EXPECT_EQ(window.PageControl->currentIndex(), 1);
        EXPECT_EQ(window.StaticText->text(), QStringLiteral("Сведения о противоаварийных мероприятиях при обращении с опасными отходами"));
    }
    WS.Year = 2024;
    {
        TDeToxInfoWnd window(nullptr, QString());
        EXPECT_EQ(window.MeasuresPage(), 2);
        EXPECT_TRUE(window.PeriodAct->isEnabled());
        EXPECT_EQ(window.PageControl->currentIndex(), 1);
        window.PageControl->setCurrentIndex(2);
        EXPECT_TRUE(window.StaticText->text().endsWith(QStringLiteral(", данные за 2024 год"))) << qPrintable(window.StaticText->text());
        EXPECT_EQ(window.MarkedLegend->text(), QStringLiteral("- печатать сведения о мероприятиях по достижению лимитов"));
        // the technical report's wastes of the year
        EXPECT_EQ(count(window.Wastes), 2);
    }
    {
        // task 5443: only the anti-accident page, without tabs
        TDeToxInfoWnd window(nullptr, QString(), 2);
        EXPECT_TRUE(window.PageControl->tabBar()->isHidden());
        EXPECT_EQ(window.PageControl->currentIndex(), 1);
        EXPECT_FALSE(window.PageControl->isTabVisible(2));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Сведения о противоаварийных мероприятиях"));
    }
    {
        TDeToxInfoWnd window(nullptr, QString(), 1);
        EXPECT_EQ(window.PageControl->currentIndex(), 2);
        EXPECT_FALSE(window.PageControl->isTabVisible(1));
    }
}

TEST_F(MeasuresWindowsTest, MarkToggleCreatesTheRowAndFillMenuSkipsTheProject)
{
    TDeToxInfoWnd window(nullptr, QStringLiteral("900"));
    window.PageControl->setCurrentIndex(0);
    EXPECT_EQ(count(window.Wastes), 2);   // waste 72 of two rows is listed once
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("72"), {}));
    // page 1 of waste 72 has no row: the toggle creates it marked, a second toggle clears the mark
    window.PageControl->setCurrentIndex(1);
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("72"), {}));
    ASSERT_TRUE(window.WASTE_SV->IsEmpty());
    window.CheckAct->trigger();
    EXPECT_EQ(value(QStringLiteral("select list(CHECKED || ':' || ID_LIMIT || ':' || YEAR_) from WASTE_SV where ID=72 and MODE=1")),
              QStringLiteral("1:900:0"));
    EXPECT_EQ(text(window.Wastes, "ID_WASTE"), QStringLiteral("72"));
    EXPECT_EQ(text(window.Wastes, "CHECKED"), QStringLiteral("1"));
    window.CheckAct->trigger();
    EXPECT_EQ(value(QStringLiteral("select list(CHECKED) from WASTE_SV where ID=72 and MODE=1")), QStringLiteral("0"));

    window.BuildFillMenu();
    QStringList entries;
    for (QAction* item : window.FillMenu->actions())
        entries.append(item->text());
    EXPECT_EQ(entries, (QStringList{QStringLiteral("из \"Технического отчета...\""), QStringLiteral("из другого ПНООЛР")}));
    EXPECT_EQ(window.FillProjects, QStringList{QStringLiteral("901")});
    ASSERT_EQ(window.ProjectMenu->actions().size(), 1);
    EXPECT_EQ(window.ProjectMenu->actions()[0]->text(), QStringLiteral("Рег. №77-1, разработан: 2020, окончание: 2025, второй"));
}

TEST_F(MeasuresWindowsTest, AntiAccidentMeasuresShowInBothWindows)
{
    {
        TAntiFailure1Wnd window(nullptr, QStringLiteral("900"));
        ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("71"), {}));
        auto* memo = window.findChild<TDBMemo*>(QStringLiteral("SVMemo"));
        ASSERT_NE(memo, nullptr);
        window.WASTE_SV->Edit();
        window.WASTE_SV->FieldByName(QStringLiteral("SV"))->SetAsString(QStringLiteral("Обвалование площадки"));
        window.WASTE_SV->Post();
    }
    {
        TDeToxInfoWnd window(nullptr, QStringLiteral("900"));
        ASSERT_EQ(window.PageControl->currentIndex(), 1);
        ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("71"), {}));
        EXPECT_EQ(text(window.WASTE_SV, "SV"), QStringLiteral("Обвалование площадки"));
        window.WASTE_SV->Edit();
        window.WASTE_SV->FieldByName(QStringLiteral("SV2"))->SetAsString(QStringLiteral("Засыпка песком"));
        window.WASTE_SV->FieldByName(QStringLiteral("CHECKED"))->SetAsInteger(1);
        window.WASTE_SV->Post();
        ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("72"), {}));
        window.WASTE_SV->Edit();
        window.WASTE_SV->FieldByName(QStringLiteral("SV"))->SetAsString(QStringLiteral("Хранение в контейнерах"));
        window.WASTE_SV->Post();
    }
    TAntiFailure1Wnd window(nullptr, QStringLiteral("900"));
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("72"), {}));
    EXPECT_EQ(text(window.WASTE_SV, "SV"), QStringLiteral("Хранение в контейнерах"));
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("71"), {}));
    EXPECT_EQ(text(window.Wastes, "CHECKED"), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_SV where ID=71 and MODE=1")), QStringLiteral("1"));
}

TEST_F(MeasuresWindowsTest, TechnicalReportFillAndPrintOfTheMarkedMeasures)
{
    WS.Year = 2024;
    {
        TDeToxInfoWnd window(nullptr, QString());
        MessageBoxWatch yes(QMessageBox::Yes);
        ConfirmPeriod(QDate(2024, 1, 1), QDate(2024, 12, 31));
        window.TechReportAct->trigger();
        ASSERT_EQ(yes.Boxes.size(), 1);
        EXPECT_EQ(yes.Boxes[0], QStringLiteral("Вопрос...|Заполнить \"Сведения о мероприятиях...\" из соответствующего блока "
                                               "в \"Техническом отчете\"?"));
        EXPECT_EQ(value(QStringLiteral("select list(ID || ':' || MEROPR) from (select ID, MEROPR from WASTE_SV where MODE=3 "
                                       "and YEAR_=2024 and ID_LIMIT is null order by ID)")),
                  QStringLiteral("910:Стирка,911:Сортировка"));
        // the period page shows them
        window.PageControl->setCurrentIndex(2);
        ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("911"), {}));
        EXPECT_EQ(text(window.WASTE_SV, "MEROPR"), QStringLiteral("Сортировка"));
    }

    // the project's marked measures print; the unmarked one does not
    WS.Year = 0;
    TDeToxInfoWnd window(nullptr, QStringLiteral("900"));
    window.PageControl->setCurrentIndex(0);
    const QString lines = PrintedByModule([&] { window.PrintAct->trigger(); }).join(QLatin1Char(' '));
    EXPECT_TRUE(lines.contains(QStringLiteral("Сортировка мусора")) && lines.contains(QStringLiteral("Снижение количества")))
        << qPrintable(lines);
    EXPECT_FALSE(lines.contains(QStringLiteral("Стирка спецодежды"))) << qPrintable(lines);

    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        window.resize(1100, 620);
        window.show();
        window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("71"), {});
        QTest::qWait(30);
        window.grab().save(shots + QStringLiteral("/waste-measures-window.png"));
        window.close();
    }
}

TEST_F(MeasuresWindowsTest, CompositionListsWastesOnceWithTheirConversion)
{
    {
        TCompositionWnd window(nullptr, QStringLiteral("900"));
        window.show();
        EXPECT_EQ(count(window.Wastes), 2);
        ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("72"), {}));
        EXPECT_EQ(count(window.WASTE_TECHNO), 2);
        EXPECT_EQ(count(window.WASTE_SUPPLIERS), 1);
        EXPECT_FALSE(window.ConvPanel->isVisible());   // tonnes
        ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("71"), {}));
        EXPECT_TRUE(window.ConvPanel->isVisible());
        EXPECT_EQ(window.ConvLabel->text(), QStringLiteral("Вес одной штуки:"));
        EXPECT_EQ(window.ConvUnit->text(), QStringLiteral("т"));
        EXPECT_TRUE(window.WWEdit->isVisible());
        EXPECT_FALSE(window.WWEdit->isReadOnly());
        // the directory's own forms
        WS.TaskValue = QStringLiteral("7");
        Siblings.WasteCatShow = RecordDirectoryForm;
        for (int tag : {1, 2, 3})
            window.PrintActs[tag]->trigger();
        EXPECT_EQ(DirectoryForms, (QStringList{QStringLiteral("0000001|5534;1;7"), QStringLiteral("0000001|5535;1;7"),
                                               QStringLiteral("0000001|5536;1;7")}));
        window.close();
    }
    DockWndOpen = true;
    TCompositionWnd docked(nullptr, QString());
    DockWndOpen = false;
    EXPECT_FALSE(docked.B1001OT->CanEdit);
    EXPECT_TRUE(docked.WWEdit->isReadOnly());
}

TEST_F(MeasuresWindowsTest, RecycleHandEntryKindsAndPeriod)
{
    {
        // an enterprise with projects enters no waste by hand
        WS.AppType = 2;
        TRecycleWnd window(nullptr, QString());
        EXPECT_FALSE(window.HandEntry);
        // no period: the tool bar's "Удалить" hides, the menu's stays
        EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("DeleteTool"))->isVisible());
        EXPECT_TRUE(window.DeleteAct->isVisible());
        window.SetActiveGrid(window.WasteGrid);
        EXPECT_FALSE(window.InsertAct->isEnabled());
    }
    WS.Kodp = QStringLiteral("0000002");
    WS.Year = 2024;
    WS.AppType = 2;
    Siblings.WasteCatShowKlM = AnswerDirectory;
    TRecycleWnd window(nullptr, QString());
    EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("DeleteTool"))->isVisible());   // period mode
    window.Scope.FixedMode = TSelectionMode::Year;
    window.ChooseKind(1);
    EXPECT_TRUE(window.HandEntry);
    EXPECT_EQ(count(window.Wastes), 1);
    EXPECT_EQ(count(window.WASTE_TECHREC), 1);
    window.SetActiveGrid(window.WasteGrid);
    ASSERT_TRUE(window.InsertAct->isEnabled());
    EXPECT_FALSE(window.DeleteAct->isEnabled());   // a waste of the enterprise's data
    DirectoryAnswer = QStringLiteral("71\r\n72\r\n");
    window.InsertAct->trigger();
    EXPECT_EQ(value(QStringLiteral("select list(ID_WASTE || ':' || YEAR_ || ':' || WKIND) from LIMIT_PHSV where KODP='0000002' "
                                   "and YEAR_=7")),
              QStringLiteral("71:7:1"));
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("71"), {}));
    QFont font;
    QColor colour;
    QColor background;
    window.WasteGrid->OnGetCellParams(nullptr, nullptr, font, colour, background, false);
    EXPECT_EQ(colour, QColor(Qt::blue));
    EXPECT_TRUE(window.DeleteAct->isEnabled());

    // neutralisation: waste 72 is used only; the hand-entered waste stays
    window.NeutralButton->click();
    EXPECT_EQ(window.TechnologyKind, 2);
    EXPECT_FALSE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("72"), {}));
    EXPECT_EQ(count(window.Wastes), 1);

    {
        MessageBoxWatch yes(QMessageBox::Yes);
        window.SetActiveGrid(window.WasteGrid);
        window.DeleteAct->trigger();
        ASSERT_EQ(yes.Boxes.size(), 1);
        EXPECT_EQ(yes.Boxes[0], QStringLiteral("Вопрос...|Удалить Мусор от офисных помещений?"));
    }
    EXPECT_EQ(value(QStringLiteral("select count(*) from LIMIT_PHSV where KODP='0000002' and YEAR_=7")), QStringLiteral("0"));

    // a period change shows "use" again
    window.Scope.FixedMode.reset();
    ConfirmPeriod(QDate(2024, 1, 1), QDate(2024, 12, 31));
    window.PeriodAct->trigger();
    EXPECT_EQ(window.TechnologyKind, 1);
    EXPECT_TRUE(window.UseButton->isChecked());
}

TEST_F(MeasuresWindowsTest, SystematisedDataOfTwoYearsAndABadYear)
{
    WS.Kodp = QStringLiteral("0000002");
    WS.Year = 2024;
    TWasteSystemateWnd window(nullptr);
    EXPECT_EQ(window.YearEdits[0]->text(), QStringLiteral("2023"));
    EXPECT_EQ(window.FactoryName->text(), QStringLiteral("ООО \"Полигон\""));
    EXPECT_EQ(window.RegionName->text(), DM->GetRegionFullName(QStringLiteral("46")));
    const auto shown = [&window](const char* field, const char* set) {
        return window.findChild<TDBEdit*>(QString::fromLatin1(field) + QString::fromLatin1(set))->text();
    };
    EXPECT_EQ(shown("OBR", "Facts1"), QStringLiteral("12.500000").replace(QLatin1Char('.'), FormatSettings().DecimalSeparator));
    EXPECT_EQ(shown("RAZM", "Facts1"), QStringLiteral("3.000000").replace(QLatin1Char('.'), FormatSettings().DecimalSeparator));
    EXPECT_TRUE(shown("NORM", "Limits1").isEmpty());   // the limit starts in 2024
    EXPECT_EQ(shown("NORM", "Limits2"), QStringLiteral("40.000000").replace(QLatin1Char('.'), FormatSettings().DecimalSeparator));
    EXPECT_EQ(shown("SVLIMPLATA", "Payments2"), QStringLiteral("20.00").replace(QLatin1Char('.'), FormatSettings().DecimalSeparator));

    // a year field that is no number: the error, the first year reloaded, the window stays
    window.YearEdits[0]->setText(QStringLiteral("2024"));
    window.YearEdits[1]->setText(QStringLiteral("20x4"));
    MessageBoxWatch seen;
    window.UpdateDate();
    ASSERT_EQ(seen.Boxes.size(), 1);
    EXPECT_TRUE(seen.Boxes[0].startsWith(QStringLiteral("Ошибка|"))) << qPrintable(seen.Boxes[0]);
    EXPECT_EQ(shown("NORM", "Limits1"), QStringLiteral("40.000000").replace(QLatin1Char('.'), FormatSettings().DecimalSeparator));
}

}   // namespace
