// The windows that feed the excess pressure in a room, offscreen: the computed Z in its own row made
// from the caller's inputs, the suspended dust mass (equipment, four steps, prints, the accident's
// kind on saving), and the hybrid mixture summing its components with the grid's signal colours.
#include "CalculatorWindowTesting.h"
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/categories/DustMassWnd.h"
#include "modules/hazard/ui/categories/MixturePressureWnd.h"
#include "modules/hazard/ui/categories/RoomCalculatorEntries.h"
#include "modules/hazard/ui/categories/ZCalcWnd.h"
#include "modules/hazard/ui/categories/ZCoefficientPicks.h"
#include "modules/hazard/ui/releases/DetailTable.h"

#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace heldra;

class HeldraRoomCalculators : public HazardFixture
{
protected:
    void SetUp() override
    {
        CreateDM();
        RegisterRoomCalculatorEntries();
        DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM in ('103', 'zo1')"));
        DM->ExecSql(QStringLiteral("delete from HELDRA_DESCR"));
        DM->MainTR.CommitRetaining();
    }
    static QString value(const QString& sql, const QVariantList& params = {}) { return DM->GetSqlValue(sql, params); }
    static void exec(const QString& sql, const QVariantList& params = {})
    {
        DM->ExecSql(sql, params);
        DM->MainTR.CommitRetaining();
    }
};

TEST_F(HeldraRoomCalculators, ZRowTakesTheCallersInputsComputesAndIsDroppedOnlyByExit)
{
    exec(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, K3, D, CP, METEO_PPA) values ('zo1', '103', 16, 1, 0.7, 100, 101)"));
    exec(QStringLiteral("insert into FAILURE_CLCPARAMS (ID, IDM, CONDITION) values ('fc1', '103', 3)"));
    bool within = true;
    WhenCalculator<TZClcFormWnd>([&within](TZClcFormWnd& w) {
        // Copied from the caller; a mobility code above 1 reads as absent, no state yet.
        EXPECT_EQ(w.Value(QStringLiteral("CP")), 100);
        EXPECT_EQ(w.MobilityBox->currentIndex(), 0);
        EXPECT_EQ(w.StateBox->currentIndex(), -1);
        w.StateBox->setCurrentIndex(0);
        w.ComboBoxChange();
        for (const auto& [column, number] : {std::pair{"G2_1", 2.0}, {"V", 1.0}, {"METEO_PMM", 10.0}, {"T", 10.0},
                                             {"ANGLE_DELTA", 3.0}}) {
            w.EditRow();
            w.SetValue(QString::fromLatin1(column), number);
        }
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("N")), 53.857, 5e-4);
        EXPECT_EQ(w.Value(QStringLiteral("K1")), 1.1314);
        EXPECT_EQ(w.Value(QStringLiteral("X")), 100);
        EXPECT_GT(w.Value(QStringLiteral("TOX")), 0);
        within = w.findChild<TKVDBEdit*>(QStringLiteral("XEdit"))->isHidden();
        w.OkButton->click();
    });
    const std::optional<double> z = CalculateZCoefficient(QStringLiteral("103"), QStringLiteral("zo1"));
    ASSERT_TRUE(z.has_value());
    EXPECT_NEAR(*z, 5e-3 * 0.7 * (2 + 3770.0 / 70) * 100 * 0.0253 * 3 * std::sqrt(std::log(3770.0 / 70 / 2)), 1e-6);
    EXPECT_FALSE(within);   // X beyond half the length: the floor-area formula with F shown

    // "Выход" answered Yes drops the Z rows of the owner, nothing else; the close box keeps them.
    exec(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND) values ('zo2', 'zo1', 99)"));
    WhenCalculator<TZClcFormWnd>([](TZClcFormWnd& w) { w.close(); });
    EXPECT_FALSE(CalculateZCoefficient(QStringLiteral("103"), QStringLiteral("zo1")).has_value());
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='zo1' and PKIND=8000")), QStringLiteral("1"));
    WhenCalculator<TZClcFormWnd>([](TZClcFormWnd& w) {
        WhenAsked(QMessageBox::Yes);
        w.CancelButton->click();
    });
    EXPECT_FALSE(CalculateZCoefficient(QStringLiteral("103"), QStringLiteral("zo1")).has_value());
    EXPECT_EQ(value(QStringLiteral("select list(PKIND) from HELDRA_INFO where IDM='zo1'")), QStringLiteral("99"));
}

TEST_F(HeldraRoomCalculators, DustMassInFourStepsPrintsAndMarksOnlyTheRegistersOwnAccident)
{
    const QString savedProgramPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    const QString equipmentPdf = folder.filePath(QStringLiteral("equipment.pdf"));
    const QString massPdf = folder.filePath(QStringLiteral("mass.pdf"));
    exec(QStringLiteral("update HELDRA_FAILURE set KIND=null where ID='103'"));
    QString question;
    WhenCalculator<TDustMassWnd>([&](TDustMassWnd& w) {
        EXPECT_EQ(w.KindBox->currentIndex(), 0);
        w.AddManualEquipment();
        w.AddManualEquipment();
        TkvIBDataSet* rows = w.Equipment()->Data();
        double first = 2;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            rows->Edit();
            rows->FieldByName(QStringLiteral("VAR1"))->SetAsFloat(first++);
            rows->FieldByName(QStringLiteral("VAR3"))->SetAsFloat(1);
            rows->Post();
        }
        const auto set = [&w](std::initializer_list<std::pair<const char*, double>> values) {
            w.EditRow();
            for (const auto& [column, number] : values)
                w.SetValue(QString::fromLatin1(column), number);
            w.PostRow();
        };
        set({{"H", 0.2}, {"D", 0.25}, {"DT", 0.75}, {"K1", 1}, {"K2", 0.6}, {"K5", 0.9}, {"K7", 0.5}, {"T", 120}, {"K6", 10},
             {"N", 1}, {"K8", 0.05}, {"CP", 100}, {"WIND_DEGREE", 0.5}});
        w.Pages->setCurrentIndex(3);
        w.CalcActExecute();
        EXPECT_EQ(w.Value(QStringLiteral("S1")), 5);
        EXPECT_EQ(w.Value(QStringLiteral("S2")), 2);
        EXPECT_NEAR(w.Value(QStringLiteral("K4")), 1.2, 1e-12);
        EXPECT_NEAR(w.Value(QStringLiteral("QE1")), 3.6667, 5e-5);
        EXPECT_NEAR(w.Value(QStringLiteral("Q0")), 70, 1e-9);
        EXPECT_NEAR(w.Value(QStringLiteral("G")), 10, 1e-9);
        EXPECT_EQ(w.SignLabel->text(), QStringLiteral(">"));

        // A kind change asks first; No keeps the kind and the equipment's values.
        WhenAsked(QMessageBox::No, &question);
        w.KindBox->setCurrentIndex(1);
        w.ComboBoxChange(1);
        EXPECT_EQ(w.KindBox->currentIndex(), 0);
        rows->First();
        EXPECT_EQ(rows->FieldByName(QStringLiteral("VAR1"))->AsFloat(), 2);

        PrintShownReportInto(massPdf);
        w.PrintItemClick(1);
        w.Pages->setCurrentIndex(0);
        PrintShownReportInto(equipmentPdf);
        w.PrintItemClick(1);
        w.OkButton->click();
    });
    TWindowCall call;
    call.MethodCode = 41;
    call.AccidentId = QStringLiteral("103");
    const QString row = OpenWindowEntry(DustMassEntry, call);
    ProgramPath = savedProgramPath;
    EXPECT_EQ(question, QStringLiteral("Изменение вида расчета очистит все ранее занесенные данные. Продолжить?"));
    EXPECT_EQ(value(QStringLiteral("select IDM from HELDRA_INFO where ID=?"), {row}), QStringLiteral("103"));
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='103'")), QStringLiteral("41"));
    const QString equipment = PdfTextLines(equipmentPdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(equipment.contains(QStringLiteral("Пылящее оборудование"))) << qPrintable(equipment);
    EXPECT_TRUE(equipment.contains(QStringLiteral("Мi1, кг"))) << qPrintable(equipment);
    const QString mass = PdfTextLines(massPdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(mass.contains(QStringLiteral("70"))) << qPrintable(mass);

    // Nested under an excess-pressure row, saving leaves the accident's kind alone.
    exec(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, WIND_DEGREE, K2) values ('zo1', '103', 17, 0.5, 0.05)"));
    WhenCalculator<TDustMassWnd>([](TDustMassWnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("WIND_DEGREE")), 0.5);   // copied from the owner
        EXPECT_EQ(w.Value(QStringLiteral("K8")), 0.05);
        w.OkButton->click();
    });
    call.MethodCode = DustMassMethod;
    call.ObjectText = QStringLiteral("zo1");
    EXPECT_FALSE(OpenWindowEntry(DustMassEntry, call).isEmpty());
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='103'")), QStringLiteral("41"));
}

TEST_F(HeldraRoomCalculators, MixtureSumsItsComponentsAndSignalsFromFiveKilopascals)
{
    exec(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, KIND) values ('mx1', '0000001', '50', 18)"));
    for (const char* statement :
         {"insert into HELDRA_FAILURE (ID, IDM, KODP, REG, KIND, COUNT_NMB) values ('mc1', 'mx1', '0000001', '50', 16, 1)",
          "insert into HELDRA_FAILURE (ID, IDM, KODP, REG, KIND, COUNT_NMB) values ('mc2', 'mx1', '0000001', '50', 17, 2)",
          "insert into HELDRA_FAILURE (ID, IDM, KODP, REG, KIND, COUNT_NMB) values ('mc3', 'mx1', '0000001', '50', 18, 3)",
          "insert into HELDRA_INFO (ID, IDM, PKIND, G) values ('mi1', 'mc1', 16, 5)",
          "insert into HELDRA_INFO (ID, IDM, PKIND, G) values ('mi2', 'mc2', 17, -1)"})
        exec(QString::fromUtf8(statement));
    QList<QColor> colours;
    WhenModal([&colours](QWidget* window) {
        auto* w = qobject_cast<TDeltaPrSumWnd*>(window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Components()->RecordCount(), 3);
        w->CalcActExecute();
        EXPECT_EQ(w->dPEdit->text(), QStringLiteral("4"));
        w->resize(900, 500);
        QApplication::processEvents();
        // "Описание" takes half of what the first four columns leave, "Расчет по:" the rest.
        TDBGridColumns& columns = w->KVGrid->Columns();
        const int left = w->KVGrid->viewport()->width() - 20 - 40 - 150 - 110;
        EXPECT_EQ(columns[4]->Width(), (left - 11) / 2);
        EXPECT_EQ(columns[5]->Width(), left - columns[4]->Width() - 18);
        const QImage image = w->KVGrid->viewport()->grab().toImage();
        for (int row = 0; row < 3; ++row)
            colours << image.pixelColor(w->KVGrid->visualRect(w->KVGrid->model()->index(row, 0)).center());
        w->close();
    });
    TWindowCall call;
    call.MethodCode = 18;
    call.AccidentId = QStringLiteral("mx1");
    EXPECT_TRUE(OpenWindowEntry(MixturePressureEntry, call).isEmpty());
    ASSERT_EQ(colours.size(), 3);
    EXPECT_EQ(colours[0], QColor(Qt::red));     // exactly 5 kPa
    EXPECT_EQ(colours[1], QColor(Qt::green));   // any other non-zero value, a negative one too
    EXPECT_NE(colours[2], QColor(Qt::green));
    EXPECT_NE(colours[2], QColor(Qt::red));
    EXPECT_EQ(value(QStringLiteral("select VAL01 from HELDRA_FAILURE where ID='mx1'")).toDouble(), 4);
    EXPECT_EQ(value(QStringLiteral("select NAME||'|'||VAL from HELDRA_DESCR where IDM='mx1'")), QStringLiteral("Избыточное давление:|4"));
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='mx1'")), QStringLiteral("18"));

    // Without an accident the entry opens nothing.
    call.AccidentId.clear();
    EXPECT_TRUE(OpenWindowEntry(MixturePressureEntry, call).isEmpty());
}

// Each help button opens its own section; opened with the task of the later standard, the dust and
// mixture windows read that standard instead of the order.
TEST_F(HeldraRoomCalculators, EachHelpButtonOpensItsOwnSectionOfTheDocumentItsTaskReads)
{
    exec(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND) values ('zo1', '103', 16)"));
    exec(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, KIND) values ('mx9', '0000001', '50', 18)"));
    const auto helpOf = [](const QStringList& buttons, const std::function<void()>& open) {
        QStringList traced;
        WhenModal([&](QWidget* window) {
            SetTraceSink([&traced](const QString& line) {
                const qsizetype call = line.indexOf(QLatin1String("ShowHelp("));
                if (call >= 0)
                    traced << line.mid(call).section(QLatin1Char('"'), 3, 3);
            });
            for (const QString& name : buttons) {
                auto* button = window->findChild<QAbstractButton*>(name);
                EXPECT_NE(button, nullptr) << qPrintable(name);
                if (button)
                    button->click();
            }
            SetTraceSink({});
            window->close();
        });
        open();
        return traced;
    };
    TWindowCall zCall;
    zCall.AccidentId = QStringLiteral("103");
    zCall.ObjectText = QStringLiteral("zo1");
    EXPECT_EQ(helpOf({"NMDAct", "Local01NMDAct", "Local02NMDAct", "Local03NMDAct", "Local04NMDAct"},
                     [&] { OpenWindowEntry(ZCoefficientEntry, zCall); }),
              (QStringList{"182.htm#sub_5000", "182.htm#sub_5001", "182.htm#sub_5012", "182.htm#sub_5018", "182.htm#sub_5001"}));

    const QStringList dustButtons{"NMDAct", "Local01Hlp", "Local02Hlp", "Local03Hlp", "Local05Hlp", "Local04Hlp"};
    TWindowCall dustCall;
    dustCall.MethodCode = 41;
    dustCall.AccidentId = QStringLiteral("103");
    const QStringList mixtureButtons{"NMDAct", "ShowMetAct", "LocalHlp01Act"};
    TWindowCall mixtureCall;
    mixtureCall.MethodCode = 18;
    mixtureCall.AccidentId = QStringLiteral("mx9");
    EXPECT_EQ(helpOf(dustButtons, [&] { OpenWindowEntry(DustMassEntry, dustCall); }),
              (QStringList{"182.htm#sub_1032", "182.htm#sub_1035", "182.htm#sub_1033", "182.htm#sub_1034", "182.htm#sub_1036",
                           "182.htm#sub_1033"}));
    EXPECT_EQ(helpOf(mixtureButtons, [&] { OpenWindowEntry(MixturePressureEntry, mixtureCall); }),
              (QStringList{"182.htm", "182.htm#sub_1400", "182.htm#sub_1400"}));
    Heldra.TaskNumber = 5011;
    EXPECT_EQ(helpOf(dustButtons, [&] { OpenWindowEntry(DustMassEntry, dustCall); }),
              (QStringList{"GOST047_12.htm#p06", "GOST047_12.htm#p23", "GOST047_12.htm#p24", "GOST047_12.htm#p26",
                           "GOST047_12.htm#p22", "GOST047_12.htm#p25"}));
    Heldra.TaskNumber = 5075;
    EXPECT_EQ(helpOf(mixtureButtons, [&] { OpenWindowEntry(MixturePressureEntry, mixtureCall); }),
              (QStringList{"GOST047_12.htm", "GOST047_12.htm#p27", "GOST047_12.htm#p27"}));
    Heldra.TaskNumber = 0;
    exec(QStringLiteral("delete from HELDRA_FAILURE where ID='mx9'"));
}

// The dust window heads with its accident (the calculation number in the project mode); an entry
// called without an id opens nothing and frees the wait window it was given.
TEST_F(HeldraRoomCalculators, DustHeaderFollowsTheModeAndEntriesWithoutIdsFreeTheWaitWindow)
{
    exec(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, KIND, FTIME, COUNT_NMB, PLACE, SIGNA) "
                        "values ('dh1', '0000001', '50', 41, '10:15:00', 7, 'Цех 3', 'C-1')"));
    for (const auto& [method, label, shown] : {std::tuple{41, "Время:", "10:15:00"}, {1041, "№ расч.", "7"}}) {
        WhenCalculator<TDustMassWnd>([label = label, shown = shown](TDustMassWnd& w) {
            EXPECT_EQ(w.TimeLabel->text(), QString::fromUtf8(label));
            EXPECT_EQ(w.TimeEdit->text(), QString::fromUtf8(shown));
            EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("PlaceEdit"))->text(), QStringLiteral("Цех 3"));
            EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("SignaEdit"))->text(), QStringLiteral("C-1"));
            w.AddManualEquipment();
            w.resize(900, 600);
            QApplication::processEvents();
            TKVGrid* grid = w.Equipment()->Grid;
            EXPECT_EQ(grid->Columns()[0]->Width(), grid->viewport()->width() - 70 - 70 - 18);   // kind 1: two value columns
            w.close();
        });
        EXPECT_TRUE(ShowDustMassCalc(nullptr, method, QStringLiteral("dh1"), QStringLiteral("dh1")).isEmpty());
    }
    exec(QStringLiteral("delete from HELDRA_INFO where IDM='dh1'"));
    exec(QStringLiteral("delete from HELDRA_FAILURE where ID='dh1'"));

    QPointer<QWidget> wait = new QWidget;
    EXPECT_TRUE(ShowZCoefficientCalc(wait, QString(), QStringLiteral("103")).isEmpty());
    EXPECT_TRUE(wait.isNull());
    wait = new QWidget;
    EXPECT_TRUE(ShowDustMassCalc(wait, 41, QStringLiteral("103"), QString()).isEmpty());
    EXPECT_TRUE(wait.isNull());
}
