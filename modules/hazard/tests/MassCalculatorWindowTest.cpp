// The mass and evaporation calculators offscreen: each on an accident of the register and on a
// method window's row, computing and refusing what it cannot compute; the natural-gas and liquid
// accident windows with their entry modes, archive answer and close question. The picture of the
// natural-gas window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraMassWindows.*'
#include "CalculatorWindowTesting.h"
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/calculators/LocalCalc06Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc07Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc08Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc13Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc15Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc16Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc17Wnd.h"
#include "modules/hazard/ui/calculators/MassCalculatorEntries.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"
#include "modules/hazard/ui/calculators/MassOfGasWnd.h"
#include "modules/hazard/ui/calculators/TankVapourWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

using namespace heldra;

class HeldraMassWindows : public HazardFixture
{
protected:
    void SetUp() override
    {
        CreateDM();
        Heldra.ModuleChanged = false;
        run({"update or insert into KLSV (KOD, NAME) values ('2', 'Пропан') matching (KOD)",
             "delete from HELDRA_DESCR", "delete from HELDRA_ADDONS", "update HELDRA_FAILURE set KIND=null where ID='103'",
             "update HELDRA_FAILURE set KOD='2', ZV_SIGN=' ' where ID='103'"});
    }
    // Statements through the module's own connection, so that its windows see them at once.
    static void run(std::initializer_list<const char*> statements)
    {
        for (const char* statement : statements)
            DM->ExecSql(QString::fromUtf8(statement));
        DM->MainTR.CommitRetaining();
    }
    void TearDown() override { ProgramPath = savedProgramPath; }
    QString savedProgramPath = ProgramPath;

    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
    static QString descriptor(const char* accident)
    {
        return value(QStringLiteral("select NAME||'|'||EINAME||'|'||VAL from HELDRA_DESCR where ID=1 and IDM='%1'")
                         .arg(QString::fromLatin1(accident)));
    }
    // A method window's calculation row under the accident.
    static std::unique_ptr<TkvIBDataSet> methodRow(const QString& id, const QString& accident, int code)
    {
        DM->ExecSql(QStringLiteral("update or insert into HELDRA_INFO (ID, IDM, PKIND) values (?, ?, ?) matching (ID)"),
                    {id, accident, code});
        DM->MainTR.CommitRetaining();
        return CallerRow(id);
    }
};

TEST_F(HeldraMassWindows, NaturalGasOfAGivenAccidentComputesEachConfigurationAndClosesSilently)
{
    WhenCalculator<TMassOfGasWnd>([](TMassOfGasWnd& w) {
        EXPECT_FALSE(w.ArchButton->isVisibleTo(&w));
        EXPECT_FALSE(w.Sel01Button->isVisibleTo(&w));
        EXPECT_EQ(w.CloseButton->text(), QStringLiteral("Назад"));
        EXPECT_EQ(w.SubstanceEdit->text(), QStringLiteral("Пропан"));
        EXPECT_EQ(w.ComboBox->currentIndex(), 0);
        for (const auto& [column, number] : {std::pair{"K1", 7.45}, {"K2", 5.1}, {"XI", 120.0}, {"X", 60.0}, {"D", 1390.0},
                                             {"ZI", 30.0}, {"N", 278.0}, {"WIND_TEMP", 288.0}})
            w.SetValue(QString::fromLatin1(column), number);
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("T")), 283, 1e-9);
        EXPECT_NEAR(w.Value(QStringLiteral("M")), 1974.4, 0.05);

        w.ComboBox->setCurrentIndex(3);
        emit w.ComboBox->activated(3);
        EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("DEdit"))->isVisibleTo(&w));
        w.SetValue(QStringLiteral("T"), 0);
        TMessageBoxSeen warning;
        WhenMessageBox(warning);
        w.CalcActExecute();
        EXPECT_EQ(warning.Caption, QStringLiteral("Предупреждение..."));
        EXPECT_EQ(warning.Text, QStringLiteral("Расчет не выполнен:\r\n- температура (зимняя) газа в сосуде в К не может быть "
                                               "меньше или равна 0"));
        w.SetValue(QStringLiteral("K1"), 1.6);
        w.SetValue(QStringLiteral("XI"), 50);
        w.SetValue(QStringLiteral("T"), 273);
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("M")), 0.566, 5e-4);

        w.ComboBox->setCurrentIndex(2);   // back to the process pipeline: the diameter comes back
        emit w.ComboBox->activated(2);
        EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("DEdit"))->isVisibleTo(&w));
        w.CloseButton->click();
    });
    EXPECT_EQ(ShowMassOfGas(nullptr, 110, QStringLiteral("103"), QStringLiteral("x")), QStringLiteral("103"));
    EXPECT_TRUE(descriptor("103").startsWith(QStringLiteral("Масса газа:|т|0,5655")));
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='103'")), QStringLiteral("110"));

    // A second opening finds its row as it was left.
    WhenCalculator<TMassOfGasWnd>([](TMassOfGasWnd& w) {
        EXPECT_EQ(w.ComboBox->currentIndex(), 2);
        EXPECT_NEAR(w.Value(QStringLiteral("K1")), 1.6, 1e-12);
        w.CloseButton->click();
    });
    ShowMassOfGas(nullptr, 110, QStringLiteral("103"), QString());
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='103' and PKIND=110")), QStringLiteral("1"));
}

TEST_F(HeldraMassWindows, ANewNaturalGasAccidentAsksBeforeItIsDroppedAndAnswersTheArchive)
{
    QString question;
    WhenCalculator<TMassOfGasWnd>([&question](TMassOfGasWnd& w) {
        EXPECT_TRUE(w.ArchButton->isVisibleTo(&w));
        EXPECT_TRUE(w.Sel01Button->isVisibleTo(&w));
        EXPECT_EQ(w.CloseButton->text(), QStringLiteral("Выход"));
        w.SetValue(QStringLiteral("CL01"), 4);
        w.PostRow();
        WhenAsked(QMessageBox::Cancel);
        w.close();
        EXPECT_TRUE(w.isVisible());   // Cancel keeps the window
        WhenAsked(QMessageBox::No, &question);
        w.close();
    });
    const QString dropped = ShowMassOfGas(nullptr, 110, QString(), QString());
    EXPECT_EQ(question, QStringLiteral("Сохранить результаты расчета в архив?"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='%1'").arg(dropped)), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_FAILURE where ID='%1'").arg(dropped)), QStringLiteral("0"));

    for (const int code : {110, 1110}) {
        WhenCalculator<TMassOfGasWnd>([code](TMassOfGasWnd& w) {
            EXPECT_EQ(w.TimeEdit->DataField(), code > 1000 ? QStringLiteral("COUNT_NMB") : QStringLiteral("FTIME"));
            w.SetValue(QStringLiteral("CL01"), 4);
            w.SetValue(QStringLiteral("K1"), 1.6);
            w.SetValue(QStringLiteral("XI"), 50);
            w.SetValue(QStringLiteral("T"), 273);
            w.CalcActExecute();
            w.ArchButton->click();
        });
        const QStringList answer = ShowMassOfGas(nullptr, code, QString(), QString()).split(QLatin1Char(';'));
        ASSERT_EQ(answer.size(), 3);
        EXPECT_EQ(answer[1], QString::number(code));
        EXPECT_EQ(answer[2], code > 1000 ? QStringLiteral("1004") : QStringLiteral("4"));
        EXPECT_EQ(value(QStringLiteral("select KODP||'|'||KIND from HELDRA_FAILURE where ID='%1'").arg(answer[0])),
                  QStringLiteral("0000001|%1").arg(code));

        // A copy of the kept accident opens with its inputs.
        if (code == 110) {
            WhenCalculator<TMassOfGasWnd>([](TMassOfGasWnd& w) {
                EXPECT_EQ(w.Value(QStringLiteral("CL01")), 4);
                EXPECT_NEAR(w.Value(QStringLiteral("XI")), 50, 1e-12);
                EXPECT_FALSE(w.Sel01Button->isVisibleTo(&w));
                w.ArchButton->click();
            });
            const QString copy = ShowMassOfGas(nullptr, 110, QString(), answer[0]).section(QLatin1Char(';'), 0, 0);
            EXPECT_NE(copy, answer[0]);
        }
    }
}

TEST_F(HeldraMassWindows, LiquidMassInAPipelineAndInAVessel)
{
    WhenCalculator<TMassOfLiqWnd>([](TMassOfLiqWnd& w) {
        w.SetValue(QStringLiteral("K1"), 0.85);
        w.SetValue(QStringLiteral("XI"), 10);
        w.SetValue(QStringLiteral("D"), 500);
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("M")), 1669.0, 0.05);
        w.ComboBox->setCurrentIndex(1);
        emit w.ComboBox->activated(1);
        EXPECT_TRUE(w.findChild<QLabel*>()->parent() != nullptr);
        w.SetValue(QStringLiteral("K1"), 1.2);
        w.SetValue(QStringLiteral("XI"), 50);
        w.SetValue(QStringLiteral("D"), 0.8);
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("M")), 48, 1e-9);
        w.CloseButton->click();
    });
    ShowMassOfLiq(nullptr, 111, QStringLiteral("103"), QString());
    EXPECT_EQ(descriptor("103"), QStringLiteral("Масса опасного вещества в жидком состоянии:|т|48"));
}

TEST_F(HeldraMassWindows, RoomMassSumsTheSectionsButNotTheEvaporationSources)
{
    run({"insert into HELDRA_ADDONS (ID, IDM, VAR1, VAR8) values ('s1', '103', 100, 0.05)",
                   "insert into HELDRA_ADDONS (ID, IDM, VAR1, VAR8) values ('s2', '103', 50, 0.05)",
                   "insert into HELDRA_ADDONS (ID, IDM, NAME, VAR1, VAR8) values ('e1', '103', 'Пролив', 2, 777777)"});
    WhenCalculator<TLocalCalc06Wnd>([](TLocalCalc06Wnd& w) {
        EXPECT_EQ(w.Sections()->RecordCount(), 2);
        EXPECT_EQ(w.ZV_Edit->text(), QStringLiteral("Пропан"));
        w.SetValue(QStringLiteral("K8"), 500);
        w.SetValue(QStringLiteral("K4"), 2);
        w.PostRow();
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("K7")), 5.890, 5e-4);
        EXPECT_NEAR(w.Value(QStringLiteral("K3")), 2 * 5.890, 1e-3);
        w.VentilationCheckBox->click();   // A = 0: K = 1 leaves the mass
        w.CalcActExecute();
        EXPECT_EQ(w.Value(QStringLiteral("K10")), 1);
        w.OkButton->click();
    });
    TAccidentSource accident(QStringLiteral("103"));
    EXPECT_NEAR(ShowRoomSubstanceMassCalc(accident.Source(), 1042), 11.78, 5e-3);
    EXPECT_EQ(descriptor("103"), QStringLiteral("Масса горючего вещества, поступившего в помещение:|кг|11,78"));
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='103'")), QStringLiteral("1042"));
    EXPECT_EQ(value(QStringLiteral("select PKIND from HELDRA_INFO where IDM='103' and PKIND=8005")), QStringLiteral("8005"));

    // From a method window's row: no result line, no method of the accident.
    run({"delete from HELDRA_DESCR", "update HELDRA_FAILURE set KIND=null where ID='103'"});
    const auto row = methodRow(QStringLiteral("m06"), QStringLiteral("103"), 4);
    TDataSource source(row.get());
    WhenCalculator<TLocalCalc06Wnd>([](TLocalCalc06Wnd& w) {
        EXPECT_NEAR(w.Value(QStringLiteral("K3")), 11.78, 5e-3);
        w.OkButton->click();
    });
    EXPECT_NEAR(ShowRoomSubstanceMassCalc(&source, 0), 11.78, 5e-3);
    EXPECT_TRUE(descriptor("103").isEmpty());
    EXPECT_TRUE(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='103'")).isEmpty());
}

TEST_F(HeldraMassWindows, TankSpillAndPipelineRuptureGiveTheMassAndTheSpillArea)
{
    WhenCalculator<TLocalCalc13Wnd>([](TLocalCalc13Wnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("G1_1")), 0.8);
        TMessageBoxSeen warning;
        WhenMessageBox(warning);
        w.CalcVActExecute();
        EXPECT_EQ(warning.Text, QStringLiteral("Необходимо указать плотность жидкости"));
        w.SetValue(QStringLiteral("K4"), 800);
        w.SetValue(QStringLiteral("K8"), 10);
        w.CalcActExecute();
        EXPECT_EQ(w.Value(QStringLiteral("K3")), 8000);
        w.SetSpreadingCoefficient(20);
        w.CalcVActExecute();
        w.CalcFActExecute();
        EXPECT_EQ(w.Value(QStringLiteral("Q0")), 200);
        w.CancelButton->click();
    });
    TAccidentSource accident(QStringLiteral("103"));
    double spillArea = 0;
    EXPECT_EQ(ShowTankDepressurisationCalc(accident.Source(), 35, spillArea), 0);
    EXPECT_EQ(spillArea, 200);

    WhenCalculator<TLocalCalc13Wnd>([](TLocalCalc13Wnd& w) {
        w.ComboBox->setCurrentIndex(1);
        emit w.ComboBox->activated(1);
        EXPECT_TRUE(w.Text(QStringLiteral("G1_1")).isEmpty());   // the situation's change clears μ
        EXPECT_EQ(w.Value(QStringLiteral("Q0")), 200);
        for (const auto& [column, number] :
             {std::pair{"K4", 1000.0}, {"K8", 10.0}, {"G1_1", 0.8}, {"K7", 0.1}, {"PHI", 120.0}, {"TG", 50.0}})
            w.SetValue(QString::fromLatin1(column), number);
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("K5")), 98100, 1e-6);
        w.OkButton->click();
    });
    EXPECT_NEAR(ShowTankDepressurisationCalc(accident.Source(), 35, spillArea), 10953.8, 0.05);
    EXPECT_TRUE(descriptor("103").contains(QStringLiteral("|кг|10953,8")));
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='103'")), QStringLiteral("35"));

    // A method window's row: the same row of the accident and code, no result line.
    run({"delete from HELDRA_DESCR"});
    const auto row = methodRow(QStringLiteral("m13"), QStringLiteral("103"), 4);
    TDataSource source(row.get());
    WhenCalculator<TLocalCalc13Wnd>([](TLocalCalc13Wnd& w) {
        EXPECT_EQ(w.ComboBox->currentIndex(), 1);
        w.OkButton->click();
    });
    EXPECT_NEAR(ShowTankDepressurisationCalc(&source, 35, spillArea), 10953.8, 0.05);
    EXPECT_TRUE(descriptor("103").isEmpty());
}

TEST_F(HeldraMassWindows, UnheatedLiquidIntensityNamesItsMissingInputsAndCancelWritesNothing)
{
    WhenCalculator<TLocalCalc08Wnd>([](TLocalCalc08Wnd& w) {
        TMessageBoxSeen missing;
        WhenMessageBox(missing);
        w.CalcActExecute();
        EXPECT_EQ(missing.Caption, QStringLiteral("Пердпреждение..."));
        EXPECT_EQ(missing.Text, QStringLiteral("Необходимо указать:\r\n- коэффициент зависящий от скорости и температуры "
                                               "воздушного потока над поверхностью испарения\r\n- молярная масса"));
        w.SetValue(QStringLiteral("ANGLE_DELTA"), 2);
        w.SetValue(QStringLiteral("M"), 58.08);
        w.SetValue(QStringLiteral("P"), 10);
        w.CalcActExecute();
        EXPECT_EQ(w.ResultEdit->text(), QStringLiteral("0,000152"));
        // Edited after the calculation: the result line keeps the shown value, the caller gets the fields' W.
        w.SetValue(QStringLiteral("P"), 20);
        w.OkButton->click();
    });
    EXPECT_NEAR(ShowUnheatedLiquidEvaporationCalc(QStringLiteral("103"), QStringLiteral("103"), 221), 3.0484e-4, 5e-9);
    EXPECT_EQ(descriptor("103"), QStringLiteral("Интенсивность испарения для ненагретых жидкостей:|кг/м2*с|0,000152"));
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='103'")), QStringLiteral("221"));

    run({"delete from HELDRA_DESCR"});
    WhenCalculator<TLocalCalc08Wnd>([](TLocalCalc08Wnd& w) { w.CancelButton->click(); });
    EXPECT_EQ(ShowUnheatedLiquidEvaporationCalc(QStringLiteral("103"), QStringLiteral("103"), 221), -1);
    EXPECT_TRUE(descriptor("103").isEmpty());
}

TEST_F(HeldraMassWindows, FreeSurfaceIntensityChecksTheTimeAndKeepsItsRowUnderTheOwner)
{
    QString id;
    WhenCalculator<TLocalCalc17Wnd>([&id](TLocalCalc17Wnd& w) {
        id = w.InfoId;
        w.SetValue(QStringLiteral("N"), 5);
        w.PostRow();
        TMessageBoxSeen missing;
        WhenMessageBox(missing);
        w.CalcActExecute();
        EXPECT_EQ(missing.Caption, QStringLiteral("Сообщение..."));
        EXPECT_TRUE(missing.Text.contains(QStringLiteral("не может быть меньше 10 с")));
        for (const auto& [column, number] : {std::pair{"K1", 1.5}, {"K2", 900.0}, {"K3", 2000.0}, {"T", 293.0}, {"TG", 231.0},
                                             {"N", 60.0}, {"K4", 0.026}, {"V", 1.0}, {"X", 10.0}, {"K5", 1.5e-5}, {"K6", 4.3e5}})
            w.SetValue(QString::fromLatin1(column), number);
        w.CalcActExecute();
        EXPECT_GT(w.Value(QStringLiteral("Q0")), 0.017);
        w.OkButton->click();
    });
    EXPECT_GT(ShowFreeSurfaceEvaporationCalc(QString(), QStringLiteral("201"), 1049), 0.017);
    EXPECT_EQ(value(QStringLiteral("select IDM||'|'||PKIND from HELDRA_INFO where ID='%1'").arg(id)), QStringLiteral("201|1049"));
    EXPECT_TRUE(descriptor("201").isEmpty());
}

TEST_F(HeldraMassWindows, SeveralSourcesAddUpAndComeBackInTheNextRun)
{
    WhenCalculator<TLocalCalc07Wnd>([](TLocalCalc07Wnd& w) {
        EXPECT_TRUE(w.IdIsAccident);
        for (const auto& source : {std::tuple{"Пролив", 2.0, 3600.0, 1e-4}, std::tuple{"Емкость", 0.5, 1800.0, 2e-4}}) {
            w.AddActExecute();
            TDataSet* data = w.Sources();
            data->FieldByName(QStringLiteral("NAME"))->SetAsString(QString::fromUtf8(std::get<0>(source)));
            data->FieldByName(QStringLiteral("VAR1"))->SetAsFloat(std::get<1>(source));
            data->FieldByName(QStringLiteral("VAR2"))->SetAsFloat(std::get<2>(source));
            data->FieldByName(QStringLiteral("VAR4"))->SetAsFloat(std::get<3>(source));
            data->Post();
        }
        w.TotallCalckActExecute();
        EXPECT_EQ(w.MassEdit->text(), QStringLiteral("0,9"));
        w.OkButton->click();
    });
    EXPECT_NEAR(ShowMultiSourceVapourMassCalc(QStringLiteral("103"), 43), 0.9, 1e-12);
    EXPECT_EQ(descriptor("103"),
              QStringLiteral("Масса паров жидкости m, поступивших в помещение при наличии нескольких источников испарения:|кг|0,90"));

    WhenCalculator<TLocalCalc07Wnd>([](TLocalCalc07Wnd& w) {
        EXPECT_EQ(w.Sources()->RecordCount(), 2);
        w.OkButton->click();   // without "Расчет" the total stays 0
    });
    EXPECT_EQ(ShowMultiSourceVapourMassCalc(QStringLiteral("103"), 43), 0);
    EXPECT_EQ(ShowMultiSourceVapourMassCalc(QString(), 43), 0);
}

TEST_F(HeldraMassWindows, LiquefiedGasAndOverheatedLiquidVapourMasses)
{
    WhenCalculator<TLocalCalc16Wnd>([](TLocalCalc16Wnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("PKIND")), 1045);
        w.SetValue(QStringLiteral("TG"), 100);
        w.SetValue(QStringLiteral("WIND_SPEED"), 2);
        w.SetValue(QStringLiteral("K7"), 1.5e-5);
        w.PostRow();
        w.LocalCalc01Execute();
        EXPECT_NEAR(w.Value(QStringLiteral("S1")), 11.284, 5e-4);
        EXPECT_NEAR(w.Value(QStringLiteral("K6")), 1.5045e6, 50);
        w.SetValue(QStringLiteral("T"), 250);
        w.SetValue(QStringLiteral("N"), 260);
        w.PostRow();
        TMessageBoxSeen missing;
        WhenMessageBox(missing);
        w.CalcActExecute();
        EXPECT_TRUE(missing.Text.endsWith(QStringLiteral("должна быть больше начальной температуры СУГ")));
        EXPECT_TRUE(w.Text(QStringLiteral("Q0")).isEmpty());
        w.OkButton->click();
    });
    TAccidentSource accident(QStringLiteral("103"));
    EXPECT_EQ(ShowLpgSpillEvaporationCalc(accident.Source(), 45), 0);
    EXPECT_EQ(descriptor("103"), QStringLiteral("Масса испарившегося сжиженного углеводородного газа из пролива:|кг|-"));
    run({"delete from HELDRA_DESCR"});

    const auto row = methodRow(QStringLiteral("m15"), QStringLiteral("103"), 5);
    TDataSource source(row.get());
    WhenCalculator<TLocalCalc15Wnd>([](TLocalCalc15Wnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("PKIND")), 1044);
        EXPECT_EQ(w.PrintCode, 5);
        for (const auto& [column, number] : {std::pair{"M", 100.0}, {"P", 5.0}, {"K4", 2000.0}, {"K3", 10.0}, {"K5", 4e5}})
            w.SetValue(QString::fromLatin1(column), number);
        w.CalcActExecute();
        w.OkButton->click();
    });
    EXPECT_NEAR(ShowOverheatedLiquidVapourCalc(&source, 44), 0.05, 1e-12);
    EXPECT_TRUE(descriptor("103").isEmpty());
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='103' and PKIND=1044")), QStringLiteral("1"));
}

TEST_F(HeldraMassWindows, TankVapourThroughTheValvesAndFromTheSurface)
{
    TAccidentSource accident(QStringLiteral("103"));
    WhenCalculator<TLocalCalc10Wnd>([](TLocalCalc10Wnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("METEO_PPA")), 101);
        for (const auto& [column, number] : {std::pair{"K4", 3.2}, {"K6", 12.0}, {"N", 500.0}})
            w.SetValue(QString::fromLatin1(column), number);
        w.CalcActExecute();
        w.SetValue(QStringLiteral("METEO_PPA"), 0);
        TMessageBoxSeen warning;
        WhenMessageBox(warning);
        w.CalcActExecute();
        EXPECT_EQ(warning.Text, QStringLiteral("Необходимо указать атмосферное давление"));
        w.SetValue(QStringLiteral("METEO_PPA"), 101);
        w.OkButton->click();
    });
    EXPECT_NEAR(ShowBreathingValveVapourMassCalc(accident.Source(), 36), 190.10, 5e-3);
    EXPECT_EQ(descriptor("103"), QStringLiteral("Масса выходящих паров ЛВЖ:|кг|190,10"));

    const auto row = methodRow(QStringLiteral("m11"), QStringLiteral("103"), 6);
    TDataSource source(row.get());
    WhenCalculator<TLocalCalc11Wnd>([](TLocalCalc11Wnd& w) {
        EXPECT_EQ(w.InfoId, QStringLiteral("m11"));   // the caller's own row
        w.SetValue(QStringLiteral("K4"), 0.01);       // a typed flow stays without a surface
        w.SetValue(QStringLiteral("N"), 100);
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("K3")), 1, 1e-12);
        // The unheated-liquid intensity keeps its inputs in this same row.
        WhenCalculator<TLocalCalc08Wnd>([](TLocalCalc08Wnd& unheated) {
            EXPECT_EQ(unheated.InfoId, QStringLiteral("m11"));
            unheated.SetValue(QStringLiteral("ANGLE_DELTA"), 2);
            unheated.SetValue(QStringLiteral("M"), 58.08);
            unheated.SetValue(QStringLiteral("P"), 10);
            unheated.CalcActExecute();
            unheated.OkButton->click();
        });
        w.WClick(1);
        EXPECT_NEAR(w.Value(QStringLiteral("HISP")), 1.5242e-4, 5e-9);
        EXPECT_NEAR(w.Value(QStringLiteral("M")), 58.08, 1e-12);
        w.SetValue(QStringLiteral("K6"), 20);
        w.SetValue(QStringLiteral("HISP"), 2e-4);
        w.SetValue(QStringLiteral("N"), 3600);
        w.CalcActExecute();
        w.OkButton->click();
    });
    run({"delete from HELDRA_DESCR"});
    EXPECT_NEAR(ShowTankSurfaceVapourMassCalc(&source, 6), 14.4, 1e-9);
    EXPECT_TRUE(descriptor("103").isEmpty());
}

TEST_F(HeldraMassWindows, PrintsReachTheBridgeWithTheResult)
{
    QTemporaryDir empty;
    ProgramPath = empty.path() + QLatin1Char('/');
    TMessageBoxSeen missing;
    WhenCalculator<TLocalCalc10Wnd>([&missing](TLocalCalc10Wnd& w) {
        WhenMessageBox(missing);
        w.PrintButton->click();
        w.CancelButton->click();
    });
    ShowBreathingValveVapourMassCalc(nullptr, 36);
    EXPECT_EQ(missing.Text, QStringLiteral("Отсутствует шаблон ") + ProgramPath + QStringLiteral("шаблоны/heldra_calc40413.jdbr"));

    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    const QString gasPdf = folder.filePath(QStringLiteral("gas.pdf"));
    WhenCalculator<TMassOfGasWnd>([&gasPdf](TMassOfGasWnd& w) {
        for (const auto& [column, number] : {std::pair{"K1", 7.45}, {"K2", 5.1}, {"XI", 120.0}, {"X", 60.0}, {"D", 1390.0},
                                             {"ZI", 30.0}, {"N", 278.0}, {"WIND_TEMP", 288.0}})
            w.SetValue(QString::fromLatin1(column), number);
        w.SetValue(QStringLiteral("CL01"), 1);
        w.CalcActExecute();
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
            w.showNormal();
            w.resize(900, 860);
            w.grab().save(pictures + QStringLiteral("/hazard-natural-gas-mass.png"));
        }
        PrintShownReportInto(gasPdf);
        w.PrintButton->click();
        w.CloseButton->click();
    });
    ShowMassOfGas(nullptr, 110, QStringLiteral("102"), QString());
    const QString gas = PdfTextLines(gasPdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(gas.contains(QStringLiteral("Масса газа в секции магистрального газопровода"))) << qPrintable(gas);
    EXPECT_TRUE(gas.contains(QStringLiteral("1974,4"))) << qPrintable(gas);

    const QString tankPdf = folder.filePath(QStringLiteral("tank.pdf"));
    WhenCalculator<TLocalCalc13Wnd>([&tankPdf](TLocalCalc13Wnd& w) {
        w.SetValue(QStringLiteral("K4"), 800);
        w.SetValue(QStringLiteral("K8"), 10);
        w.CalcActExecute();
        PrintShownReportInto(tankPdf);
        w.findChild<QMenu*>(QStringLiteral("PrintPopupMenu"))->actions().first()->trigger();
        w.OkButton->click();
    });
    TAccidentSource accident(QStringLiteral("102"));
    double spillArea = 0;
    ShowTankDepressurisationCalc(accident.Source(), 35, spillArea);
    const QString tank = PdfTextLines(tankPdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(tank.contains(QStringLiteral("8000"))) << qPrintable(tank);

    const QString sourcesPdf = folder.filePath(QStringLiteral("sources.pdf"));
    WhenCalculator<TLocalCalc07Wnd>([&sourcesPdf](TLocalCalc07Wnd& w) {
        w.AddActExecute();
        for (const auto& [column, number] : {std::pair{"VAR1", 2.0}, {"VAR2", 3600.0}, {"VAR4", 1e-4}})
            w.Sources()->FieldByName(QString::fromLatin1(column))->SetAsFloat(number);
        w.TotallCalckActExecute();
        PrintShownReportInto(sourcesPdf);
        w.PrintButton->click();
        w.CancelButton->click();
    });
    EXPECT_EQ(ShowMultiSourceVapourMassCalc(QStringLiteral("102"), 43), -1);
    const QString sources = PdfTextLines(sourcesPdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(sources.contains(QStringLiteral("0,72"))) << qPrintable(sources);
}
