// The excess pressure in a room offscreen: a new accident from the task with its archive answer and
// close question, the class list by method code and the class-change question, the mass taken from
// an earlier calculation, and the dust Z window. The pictures of the window and of its print's first
// page are written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraRoomPressure.*'
#include "CalculatorWindowTesting.h"
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"
#include "modules/hazard/ui/categories/DustZWnd.h"
#include "modules/hazard/ui/categories/ExcessPressureWnd.h"
#include "modules/hazard/ui/categories/RoomCalculatorEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace heldra;

namespace {

void SetIndividualInputs(TDeltaPrCalkWnd& w)
{
    for (const auto& [column, number] : {std::pair{"TG", 900.0}, {"METEO_PPA", 101.0}, {"K3", 1.0}, {"WIND_DEGREE", 0.5},
                                         {"CP", 100.0}, {"D", 2.0}, {"K2", 4.0}, {"WIND_TEMP", 3.0}})
        w.SetValue(QString::fromLatin1(column), number);
}

}   // namespace

class HeldraRoomPressure : public HazardFixture
{
protected:
    void SetUp() override
    {
        CreateDM();
        RegisterRoomCalculatorEntries();
        DM->ExecSql(QStringLiteral("delete from HELDRA_DESCR"));
        DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM='103'"));
        DM->MainTR.CommitRetaining();
    }
    static QString value(const QString& sql, const QVariantList& params = {}) { return DM->GetSqlValue(sql, params); }
};

TEST_F(HeldraRoomPressure, TheTaskMakesANewAccidentKeptByTheArchiveOrDroppedAtTheQuestion)
{
    WhenCalculator<TDeltaPrCalkWnd>([](TDeltaPrCalkWnd& w) {
        EXPECT_TRUE(w.ArchButton->isVisibleTo(&w));
        EXPECT_EQ(w.ComboBox->count(), 5);
        EXPECT_EQ(w.SelectedClass(), TPressureClass::Individual);
        // A new row starts from the usual values.
        EXPECT_EQ(w.Value(QStringLiteral("WIND_TEMP")), 3);
        EXPECT_EQ(w.Value(QStringLiteral("TG")), 900);
        SetIndividualInputs(w);
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("G")), 16.646, 5e-4);
        w.ArchButton->click();
    });
    TWindowCall call;
    call.MethodCode = 3001;
    const QStringList answer = OpenWindowEntry(ExcessPressureEntry, call).split(QLatin1Char(';'));
    ASSERT_EQ(answer.size(), 3);
    EXPECT_EQ(answer[1], QStringLiteral("3001"));
    EXPECT_EQ(answer[2], QStringLiteral("1003"));
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID=?"), {answer[0]}), QStringLiteral("3001"));
    EXPECT_TRUE(value(QStringLiteral("select NAME||'|'||EINAME||'|'||VAL from HELDRA_DESCR where IDM=?"), {answer[0]})
                    .startsWith(QStringLiteral("Избыточное давление:|кПа|16,64")));

    QString question;
    WhenCalculator<TDeltaPrCalkWnd>([&question](TDeltaPrCalkWnd& w) {
        SetIndividualInputs(w);
        w.CalcActExecute();
        WhenAsked(QMessageBox::No, &question);
        w.close();
    });
    const QString dropped = ShowExcessPressureCalc(nullptr, 3001, QString(), QString());
    EXPECT_EQ(question, QStringLiteral("Сохранить результаты расчета в архив?"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM=?"), {dropped}), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_FAILURE where ID=?"), {dropped}), QStringLiteral("0"));
}

TEST_F(HeldraRoomPressure, MissingInputsStoreZeroAndTheResultLineShowsADash)
{
    QString message;
    WhenCalculator<TDeltaPrCalkWnd>([&message](TDeltaPrCalkWnd& w) {
        SetIndividualInputs(w);
        w.SetValue(QStringLiteral("WIND_TEMP"), 0);
        WhenAsked(QMessageBox::Ok, &message);
        w.CalcActExecute();
        w.CloseButton->click();
    });
    ShowExcessPressureCalc(nullptr, 16, QStringLiteral("103"), QString());
    EXPECT_TRUE(message.startsWith(QStringLiteral("Расчет не возможен:\r\n- не указан коэффициент"))) << qPrintable(message);
    EXPECT_EQ(value(QStringLiteral("select G from HELDRA_INFO where IDM='103' and PKIND=16")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='103'")), QStringLiteral("-"));
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='103'")), QStringLiteral("16"));
}

TEST_F(HeldraRoomPressure, TheMethodCodeChoosesTheClassesAndAClassChangeAsksFirst)
{
    WhenCalculator<TDeltaPrCalkWnd>([](TDeltaPrCalkWnd& w) {
        EXPECT_FALSE(w.ComboBox->isEnabled());
        EXPECT_FALSE(w.ZEdit->isEnabled());
        EXPECT_FALSE(w.ZButton->isEnabled());
        EXPECT_EQ(w.SelectedClass(), TPressureClass::WaterReactive);
        EXPECT_EQ(w.Value(QStringLiteral("WIND_DEGREE")), 1);
        w.CloseButton->click();
    });
    ShowExcessPressureCalc(nullptr, 19, QStringLiteral("103"), QString());

    // The register's method 9010 opens on the whole list.
    WhenCalculator<TDeltaPrCalkWnd>([](TDeltaPrCalkWnd& w) {
        EXPECT_EQ(w.ComboBox->count(), 5);
        EXPECT_TRUE(w.ComboBox->isEnabled());
        w.CloseButton->click();
    });
    ShowExcessPressureCalc(nullptr, 1131, QStringLiteral("103"), QString());

    WhenCalculator<TDeltaPrCalkWnd>([](TDeltaPrCalkWnd& w) {
        ASSERT_EQ(w.ComboBox->count(), 3);
        SetIndividualInputs(w);
        w.CalcActExecute();
        auto* heat = w.findChild<TKVDBEdit*>(QStringLiteral("Q0Edit"));
        EXPECT_FALSE(heat->isVisibleTo(&w));
        QString question;
        WhenAsked(QMessageBox::No, &question);
        w.ComboBox->setCurrentIndex(2);
        w.ComboBoxChange(2);
        EXPECT_EQ(question, QStringLiteral("Результаты расчета будут очищены?"));
        EXPECT_EQ(w.SelectedClass(), TPressureClass::Individual);
        EXPECT_NEAR(w.Value(QStringLiteral("G")), 16.646, 5e-4);
        WhenAsked(QMessageBox::Yes);
        w.ComboBox->setCurrentIndex(2);
        w.ComboBoxChange(2);
        EXPECT_EQ(w.SelectedClass(), TPressureClass::Dust);
        EXPECT_TRUE(heat->isVisibleTo(&w));
        EXPECT_FALSE(w.findChild<TKVDBEdit*>(QStringLiteral("TGEdit"))->isVisibleTo(&w));
        EXPECT_TRUE(w.findChild<TKVDBEdit*>(QStringLiteral("GEdit"))->isVisibleTo(&w));
        EXPECT_EQ(w.Value(QStringLiteral("G")), 0);
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
            WhenAsked(QMessageBox::Yes);
            w.ComboBox->setCurrentIndex(0);
            w.ComboBoxChange(0);
            SetIndividualInputs(w);
            w.CalcActExecute();
            w.showNormal();
            w.resize(1000, 820);
            w.grab().save(pictures + QStringLiteral("/hazard-excess-pressure.png"));
        }
        w.CloseButton->click();
    });
    ShowExcessPressureCalc(nullptr, 31, QStringLiteral("103"), QString());
}

TEST_F(HeldraRoomPressure, TheMassComesFromAnEarlierCalculationAndZFromTheDustWindow)
{
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, M) values ('r1110', '102', 1110, 2.5)"));
    DM->MainTR.CommitRetaining();
    QString filter;
    RegisterWindowEntry(AccidentRegisterPickerEntry, [&filter](TWindowCall& call) {
        filter = Heldra.KindFilter.DisplayTexts().join(QLatin1Char('&')) + QLatin1Char('|') + QString::number(call.Mode);
        return QStringLiteral("102");
    });
    WhenCalculator<TDeltaPrCalkWnd>([](TDeltaPrCalkWnd& w) {
        w.PickMassFromArchive();
        EXPECT_EQ(w.Value(QStringLiteral("K3")), 2500);

        w.ComboBox->setCurrentIndex(2);
        WhenAsked(QMessageBox::Yes);
        w.ComboBoxChange(2);
        WhenCalculator<TZClcDustWnd>([](TZClcDustWnd& z) {
            z.SetValue(QStringLiteral("K1"), 1);
            z.CalcActExecute();
            z.OkButton->click();
        });
        w.Sel02ActExecute();
        EXPECT_EQ(w.Value(QStringLiteral("WIND_DEGREE")), 0.5);
        w.CloseButton->click();
    });
    ShowExcessPressureCalc(nullptr, 31, QStringLiteral("103"), QString());
    UnregisterWindowEntry(AccidentRegisterPickerEntry);
    EXPECT_TRUE(filter.startsWith(QStringLiteral("(KIND=1110) or  (KIND=1035)"))) << qPrintable(filter);
    EXPECT_TRUE(filter.endsWith(QStringLiteral("|1004"))) << qPrintable(filter);
    // The dust Z row hangs under the accident, with F and Z written.
    const auto dustZ = DM->GetRows(QStringLiteral("select K1, WIND_DEGREE from HELDRA_INFO where IDM='103' and PKIND=8017"));
    ASSERT_EQ(dustZ.size(), 1u);
    EXPECT_EQ(dustZ.front().value(0).toDouble(), 1);
    EXPECT_EQ(dustZ.front().value(1).toDouble(), 0.5);

    // Cancel answers 0 and removes the row.
    WhenCalculator<TZClcDustWnd>([](TZClcDustWnd& z) { z.CancelButton->click(); });
    TAccidentSource accident(QStringLiteral("103"));
    EXPECT_EQ(ShowDustZCoefficientCalc(accident.Source()), 0);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='103' and PKIND=8017")), QStringLiteral("0"));
}

TEST_F(HeldraRoomPressure, HeatAndAirInputsComeFromTheirCalculatorsAndTheAirTable)
{
    DM->ExecSql(QStringLiteral("delete from KLAIRPAR where TK in (300, 320)"));
    DM->ExecSql(QStringLiteral("insert into KLAIRPAR (ID, TK, C0, RHO) values (9300, 300, 1010, 1.16)"));
    DM->ExecSql(QStringLiteral("insert into KLAIRPAR (ID, TK, C0, RHO) values (9320, 320, 1012, 1.09)"));
    DM->MainTR.CommitRetaining();
    WhenCalculator<TDeltaPrCalkWnd>([](TDeltaPrCalkWnd& w) {
        QStringList items;
        for (QAction* act : w.HeatMenu->actions())
            items << act->text();
        EXPECT_EQ(items.size(), 8);
        EXPECT_EQ(items.value(4), QStringLiteral("Из справочника веществ"));
        EXPECT_EQ(items.value(5), QStringLiteral("Для индивидуальных горючих веществ по ТКП 474-2013"));
        EXPECT_EQ(items.value(7), QStringLiteral("Для смесей ГГ и паров ЛВЖ по ТКП 474-2013"));
        w.SetValue(QStringLiteral("Q0"), 123);
        WhenModal([](QWidget* window) { static_cast<TCalculatorWnd*>(window)->CancelButton->click(); });
        w.HtClick(102);
        EXPECT_EQ(w.Value(QStringLiteral("Q0")), 123);

        // Leaving T0 takes the air row of the nearest tabulated temperature.
        auto* t0 = w.findChild<QLineEdit*>(QStringLiteral("TEdit"));
        ASSERT_NE(t0, nullptr);
        t0->setText(QStringLiteral("304"));
        emit t0->editingFinished();
        EXPECT_EQ(w.Value(QStringLiteral("T")), 300);
        EXPECT_EQ(w.Value(QStringLiteral("X")), 1010);
        EXPECT_EQ(w.Value(QStringLiteral("H")), 1.16);
        w.CloseButton->click();
    });
    ShowExcessPressureCalc(nullptr, 31, QStringLiteral("103"), QString());
}

TEST_F(HeldraRoomPressure, TheSubstanceReferenceFillsTheHeatAndTheDensity)
{
    DM->ExecSql(QStringLiteral("delete from KLSVPAR where KOD='0415'"));
    DM->ExecSql(QStringLiteral("update or insert into KLSV (KOD, NAME) values ('0415', 'Пропан') matching (KOD)"));
    DM->ExecSql(QStringLiteral("insert into KLSVPAR (KOD, PARID, EI, COND, VAL) values ('0415', 541, 16, '1=216;-5|2=402;760', 46353000)"));
    DM->ExecSql(QStringLiteral("insert into KLSVPAR (KOD, PARID, EI, COND, VAL) values ('0415', 312, 107, '1=216;-5|2=402;760', 1.9)"));
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KOD='0415', ZV_SIGN=' ' where ID='103'"));
    DM->MainTR.CommitRetaining();
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_CATLIB)), folder.filePath(QStringLiteral("catlib.so"))));
    const QString savedPath = ProgramPath;
    ProgramPath = folder.path() + QLatin1Char('/');
    BindSiblingLibraries();
    WhenCalculator<TDeltaPrCalkWnd>([](TDeltaPrCalkWnd& w) {
        w.findChild<QPushButton*>(QStringLiteral("GetParamact"))->click();
        EXPECT_EQ(w.Value(QStringLiteral("Q0")), 46353000);
        EXPECT_DOUBLE_EQ(w.Value(QStringLiteral("D")), 1.9);
        w.CloseButton->click();
    });
    ShowExcessPressureCalc(nullptr, 31, QStringLiteral("103"), QString());
    FreeSiblingLibraries();
    ProgramPath = savedPath;
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KOD=null, ZV_SIGN=null where ID='103'"));
    DM->ExecSql(QStringLiteral("delete from KLSVPAR where KOD='0415'"));
    DM->ExecSql(QStringLiteral("delete from KLSV where KOD='0415'"));
    DM->MainTR.CommitRetaining();
}

TEST(HeldraRoomPressureHelp, TopicsFollowTheCodeTheTaskAndTheClassEntry)
{
    using H = TRoomPressureHelp;
    const struct
    {
        H Help;
        int Code, Task, Entry;
        const char* Topic;
    } cases[] = {{H::Documents, 19, 0, 0, "182.htm"},          {H::Documents, 1017, 5077, 0, "GOST047_12.htm"},
                 {H::Documents, 3001, 0, 0, "GOST047_12.htm"}, {H::Documents, 21, 0, 0, ""},
                 {H::Reference, 1019, 0, 2, "182.htm#sub_1500"}, {H::Reference, 19, 5077, 0, "GOST047_12.htm#p29"},
                 {H::Reference, 3001, 0, 1, "GOST047_12.htm#p02"}, {H::Reference, 3001, 0, 2, "GOST047_12.htm#p06"},
                 {H::Reference, 31, 0, 1, "GOST047_12.htm#p16"}, {H::Method, 19, 0, 0, "182.htm#sub_1500"},
                 {H::Method, 31, 0, 0, "GOST047_12.htm#p01"},     {H::Leakage, 16, 0, 0, "182.htm#b200"},
                 {H::Leakage, 16, 5077, 0, "GOST047_12.htm#p30"}, {H::Leakage, 31, 0, 0, "GOST047_12.htm#p30"},
                 {H::AirTemperature, 31, 0, 0, "182.htm#sub_1022"}};
    for (const auto& c : cases)
        EXPECT_EQ(RoomPressureHelpTopic(c.Help, c.Code, c.Task, c.Entry), QString::fromLatin1(c.Topic))
            << int(c.Help) << ' ' << c.Code << ' ' << c.Task << ' ' << c.Entry;
}

TEST_F(HeldraRoomPressure, PrintsReachTheBridgeWithTheResult)
{
    const QString savedProgramPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    const QString individualPdf = folder.filePath(QStringLiteral("individual.pdf"));
    const QString dustPdf = folder.filePath(QStringLiteral("dust.pdf"));
    WhenCalculator<TDeltaPrCalkWnd>([&](TDeltaPrCalkWnd& w) {
        SetIndividualInputs(w);
        w.CalcActExecute();
        auto* result = w.findChild<QLineEdit*>(QStringLiteral("GEdit"));
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->text(), QStringLiteral("16,65"));
        PrintShownReportInto(individualPdf);
        w.PrintButton->click();
        w.CloseButton->click();
    });
    ShowExcessPressureCalc(nullptr, 31, QStringLiteral("103"), QString());
    WhenCalculator<TDeltaPrCalkWnd>([&](TDeltaPrCalkWnd& w) {
        ASSERT_EQ(w.SelectedClass(), TPressureClass::Dust);
        for (const auto& [column, number] : {std::pair{"Q0", 46e6}, {"K3", 1.0}, {"METEO_PPA", 101.0}, {"WIND_DEGREE", 0.5},
                                             {"CP", 100.0}, {"H", 1.2}, {"X", 1010.0}, {"T", 293.0}, {"WIND_TEMP", 3.0}})
            w.SetValue(QString::fromLatin1(column), number);
        w.CalcActExecute();
        PrintShownReportInto(dustPdf);
        w.PrintButton->click();
        w.CloseButton->click();
    });
    ShowExcessPressureCalc(nullptr, 17, QStringLiteral("103"), QString());
    ProgramPath = savedProgramPath;
    // All nine columns on one landscape page, ΔP to two decimals as the window shows it.
    const QStringList individualLines = PdfTextLines(individualPdf);
    const QString individual = individualLines.join(QLatin1Char('\n'));
    EXPECT_FALSE(individual.contains(QLatin1Char('\f'))) << qPrintable(individual);
    EXPECT_TRUE(individualLines.contains(QStringLiteral("Pmax, кПа P0, кПа m, кг Z Vсв, м3 ρг,п, кг/м3 Cст, % Kн ΔP, кПа")))
        << qPrintable(individual);
    EXPECT_TRUE(individualLines.contains(QStringLiteral("900 101 1 0,5 100 2 4 3 16,65"))) << qPrintable(individual);
    const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (!pictures.isEmpty())
        EXPECT_TRUE(SavePdfFirstPage(individualPdf, pictures + QStringLiteral("/hazard-excess-pressure-print.png")));
    const QString dust = PdfTextLines(dustPdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(dust.contains(QStringLiteral("горючих пылей"))) << qPrintable(dust);
    EXPECT_TRUE(dust.contains(QStringLiteral("21,81"))) << qPrintable(dust);
}

TEST_F(HeldraRoomPressure, PrintModePrintsAtOnceAndTheHeatFormulaPrintsItsOwnReport)
{
    const QString savedProgramPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    const QString waterPdf = folder.filePath(QStringLiteral("water.pdf"));
    const QString heatPdf = folder.filePath(QStringLiteral("heat.pdf"));
    for (const char* statement : {"insert into HELDRA_INFO (ID, IDM, PKIND, G) values ('p19', '103', 19, 7)",
                                  "insert into HELDRA_INFO (ID, IDM, PKIND, G) values ('p16', '103', 16, 3)"})
        DM->ExecSql(QString::fromLatin1(statement));
    DM->MainTR.CommitRetaining();
    // In the module's print mode the window prints the stored calculation without being shown.
    Heldra.PrintMode = true;
    PrintShownReportInto(waterPdf);
    ShowExcessPressureCalc(nullptr, 19, QStringLiteral("103"), QString());
    Heldra.PrintMode = false;

    WhenCalculator<TDeltaPrCalkWnd>([&](TDeltaPrCalkWnd& w) {
        WhenAsked(QMessageBox::Yes);   // the stored result is cleared
        w.ComboBox->setCurrentIndex(1);
        w.ComboBoxChange(1);
        ASSERT_EQ(w.SelectedClass(), TPressureClass::Other);
        PrintShownReportInto(heatPdf);
        w.PrintButton->click();
        w.CloseButton->click();
    });
    ShowExcessPressureCalc(nullptr, 16, QStringLiteral("103"), QString());
    ProgramPath = savedProgramPath;
    const QString water = PdfTextLines(waterPdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(water.contains(QStringLiteral("взаимодействии с водой"))) << qPrintable(water);
    const QString heat = PdfTextLines(heatPdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(heat.contains(QStringLiteral("по теплоте сгорания"))) << qPrintable(heat);
}
