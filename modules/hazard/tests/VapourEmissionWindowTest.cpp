// The windows of the vapour-emission methods offscreen: opened from the list, their inputs by mode,
// the calculators handed this window's own columns, the breather's steps and the leak print. The
// picture of the breather window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_airemission_tests --gtest_filter='*Breather*'
#include "AirEmissionFixture.h"
#include "CalcDialogAnswer.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/airemission/BreatherSteps.h"
#include "modules/hazard/core/airemission/VapourEmissionMethods.h"
#include "modules/hazard/ui/airemission/AirCalcWnd.h"
#include "modules/hazard/ui/airemission/BreatherPanel.h"
#include "modules/hazard/ui/airemission/PressureLeakPanel.h"
#include "modules/hazard/ui/airemission/TankPanels.h"
#include "modules/hazard/ui/airemission/ValueCalcDialog.h"

#include "modules/hazard/ui/ModuleCalls.h"

#include "shared/data/JavaReport.h"
#include "shared/data/JbridgeFunc.h"
#include "shared/data/ModuleSettings.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

using namespace heldra;

// Drives real windows without a user. Inputs go straight into the window's Records, actions and
// buttons are triggered in code, and each dialog's answer is set up before the trigger that opens
// it, because a modal dialog holds the test until it closes.
class VapourEmissionWindows : public AirEmissionFixture
{
protected:
    void SetUp() override
    {
        AirEmissionFixture::SetUp();
        Heldra.ApplicationType = 1;
    }

    // The window of a new calculation of the method, placed at allocation source "1 Насос" (8 hours,
    // 250 days).
    static std::unique_ptr<TAirEmissionWnd> Open(int code)
    {
        const QString id = NewCalculation();
        DM->ExecSql(QStringLiteral("update B0101 set VRS=8, VRG=250 where ID=7001"));
        DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set ADD_ID='7001' where ID=?"), {id});
        // The code has to be one that FindAirEmissionMethod knows, as its result is dereferenced
        // at once.
        auto window = std::make_unique<TAirEmissionWnd>(*FindAirEmissionMethod(code), MakeAirEmissionPanel(code));
        // Loads the row after the database updates above, so the working time of 8 and 250 is
        // there to be taken from the source.
        window->UpdateTable(id);
        return window;
    }
    static void SetMain(TAirEmissionWnd& window, std::initializer_list<std::pair<const char*, double>> values)
    {
        for (const auto& [field, value] : values)
            window.Records.SetMainValue(field, value);
    }
    // Leaves the new row current. Pollutant() reads the current row, so a test with a single
    // pollutant needs no navigation.
    static void AddPollutant(TAirEmissionWnd& window, const char* code,
                             std::initializer_list<std::pair<const char*, double>> values)
    {
        window.Records.AddPollutant(QString::fromLatin1(code), QStringLiteral("Бензол"), QString(), 0, 0);
        window.Records.Pollutants.Edit();
        for (const auto& [field, value] : values)
            window.Records.Pollutants.FieldByName(QString::fromLatin1(field))->SetAsFloat(value);
        window.Records.Pollutants.Post();
    }
    static double Main(TAirEmissionWnd& window, const char* field)
    {
        return window.Records.Main.FieldByName(QString::fromLatin1(field))->AsFloat();
    }
    static double Pollutant(TAirEmissionWnd& window, const char* field)
    {
        return window.Records.Pollutants.FieldByName(QString::fromLatin1(field))->AsFloat();
    }
};

TEST_F(VapourEmissionWindows, TheListOpensEachMethodsWindow)
{
    const std::pair<int, const char*> methods[] = {
        {1139, "Выбросы через неплотности оборудования, работающего под избыточным давлением"},
        {1142, "Выбросы из резервуаров хранения жидкостей"},
        {1143, "Выбросы в атмосферу при наливе транспортных цистерн"},
        {1144, "Выбросы в атмосферу при сливе транспортных цистерн"},
        {1145, "Расчет вредных выбросов через \"воздушку\""},
    };
    for (const auto& [code, caption] : methods) {
        TAirCalcWnd list(code, QString(), QStringLiteral("5"), 0);
        list.show();
        list.DBGrid->setFocus();
        list.AddAct->trigger();
        // No Edit call is needed here: AddAct leaves the new row open for editing until Post.
        list.List.Calculations.FieldByName(QStringLiteral("COUNT_NMB"))->SetAsInteger(1);
        list.List.Calculations.Post();
        QString opened;
        // Armed before the trigger, which returns once the calculation window is closed. The
        // callback closes it, and by then has filled the captured title.
        WhenModal([&opened](QWidget* calculation) {
            opened = calculation->windowTitle();
            calculation->close();
        });
        list.CalcAct->trigger();
        EXPECT_EQ(opened, QString::fromUtf8(caption)) << code;
    }
}

TEST_F(VapourEmissionWindows, StorageTanksByModeWithTheirCalculators)
{
    const auto window = Open(StorageTankMethodCode);
    auto* panel = static_cast<TTankPanel*>(window->Panel);
    // The window is not shown, so isVisible() would be false for every child widget; isHidden()
    // tells whether the panel hid this one itself. Actions keep their own visibility, so
    // isVisible() works for them below.
    EXPECT_TRUE(window->Z1Edit->isHidden());   // the operating time takes no part
    EXPECT_EQ(Main(*window, "Z1"), 8);         // yet is taken from the allocation source
    EXPECT_FALSE(panel->CalcYiAct->isVisible());
    EXPECT_TRUE(panel->CalcKiAct->isVisible());

    SetMain(*window, {{"SF", 1000}, {"T", 20}, {"V", 1}});
    panel->PMenu->actions()[1]->trigger();   // middle climate zone
    EXPECT_EQ(Main(*window, "P"), 1.14);
    AddPollutant(*window, "602", {{"M", 86}, {"K1", 1}, {"P", 152}});
    Answer({}, "OkAct");   // nothing computed: Ki stays
    window->findChild<QAction*>(QStringLiteral("Sel02Act"))->trigger();
    // Ki = P/760 = 152/760 = 0.2, the K2 expected below.
    Answer({{QStringLiteral("P"), 152}}, "OkAct");
    window->findChild<QAction*>(QStringLiteral("Sel02Act"))->trigger();
    EXPECT_NEAR(Pollutant(*window, "K2"), 0.2, 1e-12);
    window->CalcAct->trigger();
    EXPECT_NEAR(Pollutant(*window, "K5"), 896.75, 0.005);
    // The storage loss is spread over a whole year and not over the working time:
    // 896.75·1000/(365·24·3600) = 0.02844.
    EXPECT_NEAR(Pollutant(*window, "K8"), 0.02844, 5e-6);

    Answer({{QStringLiteral("S1"), 10}}, "CancelAct");
    panel->TButton->click();
    EXPECT_EQ(Main(*window, "T"), 0);   // the cancelled calculator gives 0

    // Fills T again after the cancelled calculator, so the mode change below has a real value to
    // clear.
    SetMain(*window, {{"T", 20}});
    window->ModeList->setCurrentIndex(1);
    // setCurrentIndex doesn't emit activated, which Qt keeps for a user's choice, so the test
    // emits it itself. Without this the window would not react to the new mode.
    emit window->ModeList->activated(1);
    EXPECT_EQ(window->Records.Mode(), 2);
    // The mode change sets these inputs to null, not to 0, while P keeps the value taken from the
    // climate zone.
    for (const char* field : {"SF", "T", "V"})
        EXPECT_TRUE(window->Records.Main.FieldByName(QString::fromLatin1(field))->IsNull()) << field;
    EXPECT_EQ(Main(*window, "P"), 1.14);
    EXPECT_TRUE(panel->CalcYiAct->isVisible());
    EXPECT_EQ(window->KVGrid->FindColumnByField(QStringLiteral("K1"))->Title(), QStringLiteral("Yi, мольн. д."));
    EXPECT_TRUE(window->KVGrid->FindColumnByField(QStringLiteral("K4"))->Visible());
    window->CalcAct->trigger();
    EXPECT_EQ(Pollutant(*window, "K5"), 0);   // Zi 0
}

TEST_F(VapourEmissionWindows, FillingAndDrainingKeepTheirInputsAcrossModes)
{
    const auto filling = Open(TankFillingMethodCode);
    auto* panel = static_cast<TTankPanel*>(filling->Panel);
    filling->ModeList->setCurrentIndex(1);
    emit filling->ModeList->activated(1);
    SetMain(*filling, {{"SF", 0.05}});
    // The answer is matched to the calculator's fields by name. S1, Z1 and Z2 belong to the dialog
    // here, not to the main row's columns of the same names.
    Answer({{QStringLiteral("S1"), 60}, {QStringLiteral("Z1"), 54}, {QStringLiteral("Z2"), 60}}, "OkAct");
    panel->VButton2->click();
    EXPECT_NEAR(Main(*filling, "V"), 33, 1e-9);
    EXPECT_EQ(Main(*filling, "SF"), 0.05);   // nothing is cleared here
    EXPECT_TRUE(panel->KiLabel->isHidden());

    const auto draining = Open(TankDrainingMethodCode);
    auto* drainPanel = static_cast<TTankPanel*>(draining->Panel);
    EXPECT_TRUE(drainPanel->PEdit->isHidden());
    SetMain(*draining, {{"SF", 1000}, {"T", 10}});
    TMessageBoxSeen missing;   // the classifier library is not there: no climate is picked
    // The message box is modal too, so its handler has to stand ready before the click.
    WhenMessageBox(missing);
    drainPanel->TButton->click();
    EXPECT_EQ(Main(*draining, "T"), 0);
    // The failed choice of a climate left T at 0, so the temperature is given again before the
    // calculation.
    SetMain(*draining, {{"T", 10}});
    // K2 is given directly, so no calculator for Ki is needed before the calculation.
    AddPollutant(*draining, "602", {{"M", 78}, {"K1", 1}, {"K2", 0.5}});
    draining->CalcAct->trigger();
    EXPECT_NEAR(Pollutant(*draining, "K5"), 165.37, 0.005);
}

TEST_F(VapourEmissionWindows, PressureLeaksKeepTheWorkingTimeApartFromTheCalculators)
{
    const auto window = Open(PressureLeakMethodCode);
    auto* panel = static_cast<TPressureLeakPanel*>(window->Panel);
    EXPECT_EQ(Main(*window, "Z1"), 8);
    EXPECT_EQ(Main(*window, "Z2"), 250);
    EXPECT_EQ(window->BasisList->currentText(), QStringLiteral("в сутки"));
    EXPECT_TRUE(window->ModeList->isHidden());

    // ZM becomes the mean of the two readings, (0.06+0.04)/2 = 0.05, and G1 keeps the first of
    // them.
    Answer({{QStringLiteral("Before"), 0.06}, {QStringLiteral("After"), 0.04}}, "OkAct");
    panel->NGPopupMenu->actions()[2]->trigger();
    EXPECT_NEAR(Main(*window, "ZM"), 0.05, 1e-12);
    EXPECT_EQ(Main(*window, "G1"), 0.06);
    EXPECT_EQ(Main(*window, "Z1"), 8);   // the working time stays
    EXPECT_EQ(Main(*window, "Z2"), 250);

    // The cancelled dialog must leave no trace of a chosen kind: CL03 stays null here and becomes
    // 1 once the same menu entry is accepted below.
    Answer({{QStringLiteral("S1"), 2}}, "CancelAct");
    panel->VPopupMenu->actions()[0]->trigger();
    EXPECT_TRUE(window->Records.Main.FieldByName(QStringLiteral("CL03"))->IsNull());
    Answer({{QStringLiteral("S1"), 3}, {QStringLiteral("S2"), 1}}, "OkAct");
    panel->VPopupMenu->actions()[0]->trigger();
    EXPECT_EQ(Main(*window, "V"), 2);
    EXPECT_EQ(Main(*window, "CL03"), 1);

    // Puts 24 hours and 365 days in place of the source's 8 and 250, which makes a full year of
    // 8760 hours for the yearly figure below.
    SetMain(*window, {{"P", 10}, {"T", 20}, {"Z1", 24}, {"Z2", 365}});
    AddPollutant(*window, "602", {{"M", 16}, {"K4", 1}, {"P", 45}, {"K2", 0.22}});
    // yi from the pollutant's own Pi and xi at the process pressure, leaving Pкр and Pприв alone.
    Answer({{QStringLiteral("Pi"), 5}, {QStringLiteral("Xi"), 2}}, "OkAct");
    panel->Local01CalcAct->trigger();
    EXPECT_NEAR(Pollutant(*window, "K1"), 1, 1e-12);
    EXPECT_EQ(Pollutant(*window, "P"), 45);
    EXPECT_EQ(Pollutant(*window, "K2"), 0.22);
    window->CalcAct->trigger();
    EXPECT_NEAR(Pollutant(*window, "K5"), 0.0086463, 5e-8);
    // The yearly figure is the hourly one over 8760 hours in units a thousand times larger:
    // 0.0086463·8760/1000 = 0.075741.
    EXPECT_NEAR(Pollutant(*window, "K6"), 0.075741, 5e-7);

    window->BasisList->setCurrentIndex(1);
    emit window->BasisList->activated(1);
    // With the basis switched to hours per year the number of days has no part, so its field goes.
    EXPECT_TRUE(window->Z2Edit->isHidden());
}

TEST_F(VapourEmissionWindows, BreatherVesselCoefficientAndDiffusion)
{
    const auto window = Open(BreatherMethodCode);
    auto* panel = static_cast<TBreatherPanel*>(window->Panel);
    // X/D = 1.075/0.05 = 21.5 lies past the end of the coefficient table. CL01 is not set: the new
    // row already stands for the first vessel kind, as H comes out at the same 0.288 as with
    // CL01=1 in the records test.
    SetMain(*window, {{"S1", 2}, {"S2", 1.2}, {"TG", 0.8}, {"D", 0.05}, {"X", 1.075}});
    ApplyVesselSurface(window->Records);
    EXPECT_NEAR(Main(*window, "H"), 0.288, 1e-12);
    panel->VesselList->setCurrentIndex(1);
    emit panel->VesselList->activated(1);
    EXPECT_TRUE(panel->TGEdit->isHidden());
    panel->K6Menu->actions()[0]->trigger();   // 21.5: the last row
    EXPECT_NEAR(Main(*window, "K6"), 0.07, 1e-12);
    // The first entry calculates from the ratio, and the table's rows start at the third, so index
    // 3 is the second row. It gives the same 0.97 as a ratio of 1.5.
    panel->K6Menu->actions()[3]->trigger();   // the table's second row
    EXPECT_NEAR(Main(*window, "K6"), 0.97, 1e-12);
    EXPECT_EQ(Main(*window, "Z2"), 250);   // the days stay

    SetMain(*window, {{"T", 20}, {"K6", 1}, {"K4", 1}, {"H", 0.5}});
    // P/760 = 1 and K1 = 1 make Ki·Xi = 1, the case in which no diffusion volume can be found for
    // the pollutant.
    AddPollutant(*window, "602", {{"M", 78}, {"P", 760}, {"K1", 1}});
    panel->KiForAllAct->trigger();
    EXPECT_EQ(Pollutant(*window, "K2"), 1);
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    panel->Local02CalcAct->trigger();
    EXPECT_TRUE(seen.Text.endsWith(QStringLiteral(": 602"))) << seen.Text.toStdString();
    EXPECT_EQ(Pollutant(*window, "K7"), 0);

    window->Records.Pollutants.Edit();
    // Lowers Ki·Xi to 1·0.1 = 0.1, so the step now has a result and no message is awaited.
    window->Records.Pollutants.FieldByName(QStringLiteral("K1"))->SetAsFloat(0.1);
    window->Records.Pollutants.Post();
    panel->Local02CalcAct->trigger();
    EXPECT_NEAR(Pollutant(*window, "K7"), 0.00017130, 5e-9);
    window->CalcAct->trigger();
    EXPECT_NEAR(Pollutant(*window, "K8"), 0.55636, 5e-5);
    // K9 is K7 divided by the mixture's Ki·Xi: 0.00017130/0.1 = 0.0017130. The records test
    // reaches the same value from Ki = 0.1 and Xi = 1.
    EXPECT_NEAR(Main(*window, "K9"), 0.0017130, 5e-8);

    // Without the variable the test writes no picture and the window stays unshown.
    if (const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !folder.isEmpty()) {
        window->resize(1000, 900);
        window->show();
        // Lets the pending layout and paint events run, so that the grabbed picture shows the
        // window at its new size.
        QApplication::processEvents();
        window->grab().save(folder + QStringLiteral("/hazard-air-breather.png"));
    }

    SetMain(*window, {{"H", 0}});
    // Armed anew, as the step is expected to stop on the missing depth with a message of its own.
    WhenMessageBox(seen);
    panel->Local02CalcAct->trigger();
    EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Необходимо расчитать или указать значения следующих параметров:\nh - ")));
}

TEST_F(VapourEmissionWindows, TheLeakPrintHoldsTheResults)
{
    const auto window = Open(PressureLeakMethodCode);
    QTemporaryDir host;
    const QString savedPath = ProgramPath;
    // The closing slash is needed because paths are built by joining ProgramPath and a relative
    // name, as in the call that saves the report below.
    ProgramPath = host.path() + QLatin1Char('/');
    window->Print();   // no substance rows: nothing, not even the missing template's message

    const QDir folder(host.path());
    folder.mkpath(QStringLiteral("шаблоны"));
    // The templates come after the empty print above, so that one runs in a folder that holds
    // none.
    for (const char* name : {"aircalck_01.jdbr", "aircalck_01.dbr"})
        QFile::copy(BuildPath(QStringLiteral(TEST_HELDRA_FOLDER)) + QStringLiteral("/шаблоны/") + QString::fromLatin1(name),
                    folder.filePath(QStringLiteral("шаблоны/") + QString::fromLatin1(name)));
    QFile::copy(BuildPath(QStringLiteral(TEST_JBRIDGE)), folder.filePath(QStringLiteral("jbridge.so")));
    // Drops a bridge library that an earlier report may have left loaded. The handle is cleared as
    // well, so nothing goes on using the freed library.
    FreeLibraryHandle(JbridgeHandle);
    JbridgeHandle = nullptr;

    // The same leak as in the test of the pressure-leak window, with the year given as 8760 hours
    // (CL04=2) and not as 24 hours by 365 days, so the results agree.
    SetMain(*window, {{"ZM", 0.05}, {"P", 10}, {"V", 2}, {"T", 20}, {"CL04", 2}, {"Z1", 8760}});
    AddPollutant(*window, "602", {{"M", 16}, {"K1", 1}, {"K4", 1}});
    window->Calculate();
    // Registered after Calculate, so the report reads rows that already hold the results.
    window->Records.RegisterReportDataSets();
    QString params;
    // Every parameter gets a leading ~, the first one too, and they are joined into one string.
    for (const QString& line : JavaReportParams(window->Records.PrintVariables()))
        params += QLatin1Char('~') + line;
    const QString pdf = folder.filePath(QStringLiteral("aircalck.pdf"));
    ASSERT_EQ(SaveJavaReportAs(ProgramPath + QStringLiteral("шаблоны/aircalck_01.jdbr"), params, pdf), 1);
    const QStringList printed = PdfTextLines(pdf);
    EXPECT_TRUE(printed.contains(QStringLiteral("Время работы: 8760 часов в год"))) << printed.join('\n').toStdString();
    // The three figures of the row belong together: 0.008646 per hour is 0.008646/3.6 = 0.0024017
    // per second, and 0.008646·8760/1000 rounds to 0.076 for the year. The lines are joined first,
    // since the text of one table row may come out of the PDF in several pieces.
    EXPECT_TRUE(printed.join(QLatin1Char(' ')).contains(QStringLiteral("0,008646 0,002401737 0,076"))) << printed.join('\n').toStdString();

    // Released before the end of the test, when the temporary folder that holds the copied library
    // is deleted.
    FreeLibraryHandle(JbridgeHandle);
    JbridgeHandle = nullptr;
    ProgramPath = savedPath;
}
