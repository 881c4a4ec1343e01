// The air-emission list, the leaks-and-spills window and the calculators offscreen. The picture of
// the calculation window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_airemission_tests --gtest_filter='*SpillWindow*'
#include "AirEmissionFixture.h"
#include "CalcDialogAnswer.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/airemission/LeakSpillMethod.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/airemission/AirCalc02Panel.h"
#include "modules/hazard/ui/airemission/AirCalcWnd.h"
#include "modules/hazard/ui/airemission/ApparatusCalculators.h"
#include "modules/hazard/ui/airemission/TankCalculators.h"

#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "modules/hazard/ui/ModuleCalls.h"

#include "shared/data/JavaReport.h"
#include "shared/data/JbridgeFunc.h"
#include "shared/data/ModuleSettings.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>

using namespace heldra;

// Runs the air-emission windows offscreen through their own actions, from the list to the
// calculation window, its calculators and the printed report. Modal windows block the call that
// opens them, so the answer (WhenModal, WhenMessageBox or Answer) is set up before the action that
// needs it. The tests read the widgets for what the user sees, and the records or the database for
// what was kept. They share the global DM and Heldra state, and the print test also changes
// ProgramPath and JbridgeHandle, which it puts back or clears at the end.
class AirEmissionWindows : public AirEmissionFixture
{
protected:
    void SetUp() override
    {
        AirEmissionFixture::SetUp();
        Heldra.ApplicationType = 1;
    }
};

TEST_F(AirEmissionWindows, TheListMakesSourcesAndCalculationsAndOpensTheMethodWindow)
{
    TAirCalcWnd window(1140, QString(), QStringLiteral("5"), 0);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Утечки и розлив (РД 2)"));
    // The method came with the call, so the user can't change it; the test that passes code 0
    // finds this action enabled.
    EXPECT_FALSE(window.SelMetAct->isEnabled());
    EXPECT_EQ(window.StaticText->text(), QStringLiteral("АО \"Демохимзавод\""));
    ASSERT_EQ(window.List.Sources.RecordCount(), 1);   // made for the source number
    EXPECT_EQ(window.List.Sources.FieldByName(QStringLiteral("NKIZ"))->AsString(), QStringLiteral("Насосная"));

    window.show();
    window.DBGrid->setFocus();
    window.AddAct->trigger();
    window.List.Calculations.FieldByName(QStringLiteral("COUNT_NMB"))->SetAsInteger(12);
    window.List.Calculations.Post();
    // The menu is filled when the action is triggered, one entry for each of the three B0101 rows
    // of source 5. It is closed by hand below, before the modal calculation window opens.
    window.SelectAct->trigger();
    ASSERT_EQ(window.AllocationMenu->actions().size(), 3);
    EXPECT_EQ(window.AllocationMenu->actions()[2]->text(), QStringLiteral("3 Фланец"));
    window.AllocationMenu->actions()[2]->trigger();
    window.AllocationMenu->close();
    EXPECT_EQ(window.List.Calculations.FieldByName(QStringLiteral("PLACE"))->AsString(), QStringLiteral("3 Фланец"));
    const QString id = window.List.Calculations.FieldByName(QStringLiteral("ID"))->AsString();

    QString opened;
    // The handler has to be in place before CalcAct, because trigger returns only after the
    // calculation window has closed.
    WhenModal([&](QWidget* calculation) {
        opened = calculation->windowTitle();
        calculation->close();
    });
    window.CalcAct->trigger();
    EXPECT_EQ(opened, QStringLiteral("Выбросы в атмосферу от утечек и розлива технологических жидкостей"));
    // Closing the window marks the calculation with its method; its main row starts in the first modes.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID=?"), {id}), QStringLiteral("1140"));
    // CL01 and CL04 are joined as text, so 11 means that both are 1, not the number eleven.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select cast(CL01 as integer) || cast(CL04 as integer) from HELDRA_INFO "
                                             "where IDM=? and CL05=99"),
                              {id}),
              QStringLiteral("11"));
}

TEST_F(AirEmissionWindows, WithoutAMethodCodeTheUserChoosesTheMethod)
{
    TAirCalcWnd window(0, QString(), QString(), 0);
    EXPECT_TRUE(window.SelMetAct->isEnabled());
    // Code 0 falls back to the first method of the group, row 140, which is code 1139. Choosing
    // another from the menu changes both the code of the list and the window title.
    EXPECT_EQ(window.List.MethodCode(), 1139);
    EXPECT_EQ(window.MetNameEdit->text(), QStringLiteral("Выбросы через неплотности (РД 1)"));
    ASSERT_EQ(window.MethodMenu->actions().size(), 2);
    window.MethodMenu->actions()[1]->trigger();
    EXPECT_EQ(window.List.MethodCode(), 1140);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Утечки и розлив (РД 2)"));
}

TEST_F(AirEmissionWindows, AKnownCalculationOpensItsWindowWithoutTheList)
{
    RegisterAirEmissionEntries();
    const QString id = NewCalculation();
    QStringList shown;
    // The names of all visible top-level windows are collected while the calculation window is
    // open. Comparing the whole list, and not just looking for one name, is what shows that the
    // list window never came up.
    WhenModal([&](QWidget* window) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                shown << QString::fromLatin1(top->metaObject()->className());
        window->close();
    });
    TWindowCall call;
    call.MethodCode = LeakSpillMethodCode;
    call.AccidentId = id;
    OpenWindowEntry(AirCalcWindowEntry, call);
    EXPECT_EQ(shown, QStringList{QStringLiteral("heldra::TAirEmissionWnd")});
}

TEST_F(AirEmissionWindows, TheSpillWindowFollowsItsModesAndComputes)
{
    const QString id = NewCalculation();
    const TLeakSpillMethod method;
    TAirEmissionWnd window(method, std::make_unique<TAirCalc02Panel>());
    window.UpdateTable(id);
    // The window was built with a TAirCalc02Panel, so the cast holds. The panel was handed over
    // with its unique_ptr, so this pointer is only borrowed.
    auto* panel = static_cast<TAirCalc02Panel*>(window.Panel);
    EXPECT_EQ(window.ModeList->currentIndex(), 0);
    EXPECT_EQ(window.ResultLabel->text(), QStringLiteral("Количество вредных выбросов, кг/с:"));
    EXPECT_TRUE(window.SaveResultAct->isEnabled());

    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, double>>{
             {"SF", 2}, {"V", 3.5}, {"Z1", 8}, {"Z2", 250}, {"T", 20}})
        window.Records.SetMainValue(field, value);
    // Mass and pressure are passed as 0 and set through the fields below, as a user typing in the
    // grid would do. The edit is left open, so CalcAct has to take in the pending values.
    window.Records.AddPollutant(QStringLiteral("602"), QStringLiteral("Бензол"), QString(), 0, 0);
    window.Records.Pollutants.Edit();
    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, double>>{{"M", 78}, {"P", 100}, {"K1", 1}})
        window.Records.Pollutants.FieldByName(QString::fromLatin1(field))->SetAsFloat(value);
    window.CalcAct->trigger();
    // The decimal sign of DisplayText depends on the locale, so a comma is turned into a point
    // before comparing.
    const auto shown = [&window](const char* field) {
        return window.Records.Pollutants.FieldByName(QString::fromLatin1(field))->DisplayText().replace(QLatin1Char(','),
                                                                                                       QLatin1Char('.'));
    };
    // The figure works out as 3.5 · √78 · (100 · 0.133) · 2 / 1000 = 0.822236937 g/s. Over 8 hours
    // a day and 250 days a year that makes 5.920 t in K6.
    EXPECT_EQ(shown("K8"), QStringLiteral("0.822236937"));
    EXPECT_EQ(shown("K6"), QStringLiteral("5.920"));
    EXPECT_EQ(window.TotalLabel->text(), QStringLiteral("Итого Yi, мольн. д.: 1.000000"));

    window.ModeList->setCurrentIndex(1);
    // setCurrentIndex doesn't emit activated, which Qt sends only for a choice by the user, so the
    // signal is emitted by hand. List indexes start at 0 and modes at 1: index 1 is mode 2.
    emit window.ModeList->activated(1);
    EXPECT_EQ(window.Records.Mode(), 2);
    EXPECT_EQ(window.ResultLabel->text(), QStringLiteral("Количество вредных выбросов, кг/ч:"));
    EXPECT_EQ(window.KVGrid->FindColumnByField(QStringLiteral("K5"))->Title(), QStringLiteral("Пi, кг/ч"));
    // isHidden is used because the window hasn't been shown yet: isVisible would be false for
    // every widget in it, hidden on purpose or not.
    EXPECT_TRUE(panel->PEdit->isHidden());
    window.BasisList->setCurrentIndex(1);
    emit window.BasisList->activated(1);
    // In the second basis Z1 holds the hours of the year, so the days in Z2 have no use.
    EXPECT_TRUE(window.Z2Edit->isHidden());
    window.CalcAct->trigger();
    // In mode 2 the same inputs give 2 · (5.38 + 4.1 · 3.5) · 100 · √78 / 1000 = 34.85 kg/h in K5.
    // K8 stays in grams per second: 34.85 / 3.6 = 9.68.
    EXPECT_NEAR(window.Records.Pollutants.FieldByName(QStringLiteral("K5"))->AsFloat(), 34.85, 0.005);
    EXPECT_NEAR(window.Records.Pollutants.FieldByName(QStringLiteral("K8"))->AsFloat(), 9.68, 0.005);

    // The picture is written only when the variable names a folder; an ordinary run skips this and
    // never shows the window.
    if (const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !folder.isEmpty()) {
        window.resize(900, 560);
        window.show();
        QApplication::processEvents();
        window.grab().save(folder + QStringLiteral("/hazard-air-emission.png"));
    }
    window.close();
    // Reopened, the calculation keeps the mode chosen.
    TAirEmissionWnd again(method, std::make_unique<TAirCalc02Panel>());
    again.UpdateTable(id);
    EXPECT_EQ(again.ModeList->currentIndex(), 1);
}

TEST_F(AirEmissionWindows, CalculatorsReturnWhatWasComputedAndNothingElse)
{
    const TLeakSpillMethod method;
    TAirCalcRecords records(method);
    records.Open(NewCalculation());
    records.AddPollutant(QStringLiteral("602"), QStringLiteral("Бензол"), QString(), 0, 0);

    QString shown;
    // Answer prepares the next dialog: the values to enter, the action that closes it and, if
    // asked for, where to put the result shown. The coefficient is the mean of the two shares,
    // (0.06 + 0.04) / 2 = 0.05.
    Answer({{QStringLiteral("Before"), 0.06}, {QStringLiteral("After"), 0.04}}, "OkAct",
           &shown);
    EXPECT_NEAR(ShowLeakCoefficientCalc(&records.MainSource), 0.05, 1e-12);
    EXPECT_EQ(shown, QStringLiteral("0.050"));
    Answer({}, "OkAct");
    EXPECT_EQ(ShowLeakCoefficientCalc(&records.MainSource), 0);   // Ok without a calculation
    // A cancelled dialog returns 0 even with a value entered, so a caller can't tell it from Ok
    // without a calculation.
    Answer({{QStringLiteral("Before"), 0.06}}, "CancelAct");
    EXPECT_EQ(ShowLeakCoefficientCalc(&records.MainSource), 0);
    // A caller hands its own columns: the shares go to G1 and G2, the working time stays.
    Answer({{QStringLiteral("Before"), 0.1}, {QStringLiteral("After"), 0.2}}, "OkAct");
    EXPECT_NEAR(ShowLeakCoefficientCalc(&records.MainSource, {{QStringLiteral("Before"), QStringLiteral("G1")},
                                                              {QStringLiteral("After"), QStringLiteral("G2")}}),
                0.15, 1e-12);
    EXPECT_EQ(records.Main.FieldByName(QStringLiteral("G2"))->AsFloat(), 0.2);
    // Without a column map the After share went to Z2 in the first call. The 0.04 still there
    // shows that the mapped call wrote its 0.2 to G2 alone.
    EXPECT_EQ(records.Main.FieldByName(QStringLiteral("Z2"))->AsFloat(), 0.04);

    // Both calculators take their starting mode from CL02 of the main row, so one value set here
    // is expected in each dialog.
    records.SetMainValue("CL02", 2);
    int mode = 0;
    Answer({}, "CancelAct", nullptr, &mode);
    ShowTubularCondenserVapourVolumeCalc(&records.MainSource);
    EXPECT_EQ(mode, 2);
    Answer({}, "CancelAct", nullptr, &mode);
    ShowCompressorVapourVolumeCalc(&records.MainSource);
    EXPECT_EQ(mode, 2);
    records.SetMainValue("CL02", 1);
    Answer({{QStringLiteral("D"), 1}, {QStringLiteral("H"), 2},
            {QStringLiteral("K4"), 0.1}, {QStringLiteral("CL01"), 10}},
           "OkAct", &shown);
    // 0.785 · 2 · (1² - 10 · 0.1²) = 1.413. The tolerance of 1e-12 holds only with the rounded
    // 0.785; an exact π/4 would give about 1.4137.
    EXPECT_NEAR(ShowTubularCondenserVapourVolumeCalc(&records.MainSource), 1.413, 1e-12);

    records.SetMainValue("T", 0);   // no process pressure: ki · xi
    Answer({{QStringLiteral("Ki"), 0.3}, {QStringLiteral("Xi"), 0.5}}, "OkAct");
    EXPECT_NEAR(ShowVapourPhaseCompositionCalc(&records.MainSource, &records.PollutantsSource), 0.15, 1e-12);

    Answer({{QStringLiteral("Z1"), 54}, {QStringLiteral("Z2"), 60},
            {QStringLiteral("S1"), 1000}},
           "OkAct");
    // 54 / 60 = 0.9 is the greatest filling, kept in S2, and half of it, 0.45, is the mean. The
    // vapour volume is the rest of the tank: 1000 · 0.55 = 550.
    EXPECT_NEAR(ShowTankVapourVolumeCalc(&records.MainSource, 1), 1000 * (1 - 0.45), 1e-9);
    EXPECT_NEAR(records.Main.FieldByName(QStringLiteral("S2"))->AsFloat(), 0.9, 1e-12);   // φmax of the boiler

    Answer({{QStringLiteral("S1"), 10}, {QStringLiteral("S2"), 4}}, "OkAct", &shown);
    // The temperature is the mean of the two entered, (10 + 4) / 2 = 7.
    EXPECT_NEAR(ShowTankGasSpaceTemperatureCalc(&records.MainSource), 7, 1e-12);
    EXPECT_EQ(shown, QStringLiteral("7.000"));
}

TEST_F(AirEmissionWindows, ThePrintHoldsTheResultsOfThePollutants)
{
    const QString id = NewCalculation();
    const TLeakSpillMethod method;
    TAirEmissionWnd window(method, std::make_unique<TAirCalc02Panel>());
    window.UpdateTable(id);
    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, double>>{
             {"SF", 2}, {"V", 3.5}, {"Z1", 8}, {"Z2", 250}})
        window.Records.SetMainValue(field, value);
    window.Records.AddPollutant(QStringLiteral("602"), QStringLiteral("Бензол"), QString(), 0, 0);
    window.Records.Pollutants.Edit();
    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, double>>{{"M", 78}, {"P", 100}, {"K1", 1}})
        window.Records.Pollutants.FieldByName(QString::fromLatin1(field))->SetAsFloat(value);
    // The report prints stored results, so the calculation has to run before Print.
    window.Calculate();

    // The module folder without templates: the print says which one is missing.
    QTemporaryDir host;
    const QString savedPath = ProgramPath;
    // The test points the global program path at an empty temporary folder. File names are
    // appended to it directly, hence the closing slash.
    ProgramPath = host.path() + QLatin1Char('/');
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    window.Print();
    EXPECT_EQ(seen.Text, QStringLiteral("Отсутствует шаблон ") + ProgramPath + QStringLiteral("шаблоны/aircalck_02.jdbr"));

    // With the templates and the bridge the report shows in the viewer and saves as PDF.
    const QDir folder(host.path());
    folder.mkpath(QStringLiteral("шаблоны"));
    for (const char* name : {"aircalck_02.jdbr", "aircalck_02.dbr"})
        QFile::copy(BuildPath(QStringLiteral(TEST_HELDRA_FOLDER)) + QStringLiteral("/шаблоны/") + QString::fromLatin1(name),
                    folder.filePath(QStringLiteral("шаблоны/") + QString::fromLatin1(name)));
    QFile::copy(BuildPath(QStringLiteral(TEST_JBRIDGE)), folder.filePath(QStringLiteral("jbridge.so")));
    // The bridge handle is global and may be left from an earlier load. Freeing it and setting it
    // to null makes the next print load the library just copied into the temporary folder.
    FreeLibraryHandle(JbridgeHandle);
    JbridgeHandle = nullptr;
    QString viewer;
    WhenModal([&](QWidget* shown) {
        viewer = QString::fromLatin1(shown->metaObject()->className());
        shown->close();
    });
    window.Print();
    EXPECT_EQ(viewer, QStringLiteral("TDocRepForm"));

    // Saving straight to PDF goes past the window's Print, so the data sets are registered and the
    // parameters built here. Every parameter is preceded by a tilde, the first one too.
    window.Records.RegisterReportDataSets();
    QString params;
    for (const QString& line : JavaReportParams(window.Records.PrintVariables()))
        params += QLatin1Char('~') + line;
    const QString pdf = folder.filePath(QStringLiteral("aircalck.pdf"));
    ASSERT_EQ(SaveJavaReportAs(ProgramPath + QStringLiteral("шаблоны/aircalck_02.jdbr"), params, pdf), 1);
    const QStringList printed = PdfTextLines(pdf);
    EXPECT_TRUE(printed.contains(QStringLiteral("Время работы: 8 часов в сутки, 250 суток в год")));
    // The benzene line gives one emission in three units: 0.000822 kg/s, 0.822236937 g/s and 5.920
    // t a year, with decimal commas.
    EXPECT_TRUE(printed.contains(QStringLiteral("602 Бензол 0,000822 0,822236937 5,920"))) << printed.join('\n').toStdString();

    // The bridge was loaded from the temporary folder, which is removed when host goes out of
    // scope, so it is unloaded first. The null handle and the old path keep later tests from
    // pointing into a folder that is gone.
    FreeLibraryHandle(JbridgeHandle);
    JbridgeHandle = nullptr;
    ProgramPath = savedPath;
}
