// The pit-fire window offscreen: its calculation row, and the accidents picked through heldra's
// picker (the recording library under heldra's name, answering with VESTRA_TEST_PICK).
#include "modules/damrisk/ui/CalcForestUnit.h"
#include "modules/damrisk/ui/DamShow.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/tests/ShellFixture.h"

#include "platform/data/Field.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

using namespace damrisk;

namespace {

class PitFireWindow : public ShellFixture
{
protected:
    static void SetUpTestSuite()
    {
        ShellFixture::SetUpTestSuite();
        db->Exec(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, SIGNS, PLACE) values ('77', '0000001', '50', 'C-77', "
                                "'Резервуарный парк')"));
        db->Exec(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values ('0000001', '50')"));
        db->Exec(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, K9, K10, G1, G2) values ('7701', '77', 112, 12.5, 3.25, 40, 9)"));
        db->Transaction().Commit();
    }
    void SetUp() override
    {
        ShellFixture::SetUp();
        installRecording(QStringLiteral(TEST_RECORDING), QStringLiteral("heldra.so"));
        ProgramPath = folder.path() + QLatin1Char('/');
        DBName = db->Path();
        DBUser = QStringLiteral("SYSDBA");
        InstallModuleHooks();
        mdm::OpenModuleData();
    }
    void TearDown() override
    {
        while (mdm::ModuleDataUseCount > 0)
            mdm::CloseModuleData();
        qunsetenv("VESTRA_TEST_PICK");
        ShellFixture::TearDown();
    }
    static std::unique_ptr<TCalcForestForm> Open(const QString& id)
    {
        auto w = std::make_unique<TCalcForestForm>();
        w->SetKODP(QStringLiteral("0000001"));
        w->SetReg(QStringLiteral("50"));
        w->CalcId = id;
        w->SchemaSync();
        w->show();
        return w;
    }
    static QString Value(const QString& sql) { return mdm::DM->GetSQL(sql); }
};

}   // namespace

TEST_F(PitFireWindow, TheCalculationRowIsMadeOnFirstOpening)
{
    for (const char* params : {"IDCalc=15", "A=1;IDCalc='15'"}) {
        WhenModal([](QWidget* window) {
            auto* w = qobject_cast<TCalcForestForm*>(window);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->CalcId, "15");
            EXPECT_EQ(w->G1Edit->text(), "");
            EXPECT_EQ(w->GroupBox->currentIndex(), 0);
            w->close();
        });
        ShowPitFireWindow(QStringLiteral("0000001"), QStringLiteral("50"), QString::fromLatin1(params));
    }
    EXPECT_EQ(Value(QStringLiteral("select count(*) from USH_FOREST_CALC where CALCID = '15'")), "1");
    EXPECT_THROW(ShowPitFireWindow(QStringLiteral("0000001"), QStringLiteral("50"), QStringLiteral("IDCalc=")), Exception);
}

TEST_F(PitFireWindow, PicksCopyTheAccidentsValues)
{
    MessageBoxWatch boxes;
    auto w = Open(QStringLiteral("16"));
    qputenv("VESTRA_TEST_PICK", "77");
    w->CalcButton1->click();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from USH_FOREST_CALC where CALCID = '16' and IDC1 = '77' and G1 = 12.5 and G2 = 3.25")),
              "1");
    EXPECT_EQ(w->G1Edit->text(), w->Calc->FieldByName("G1")->DisplayText());
    EXPECT_FALSE(w->G1Edit->text().isEmpty());

    w->GroupBox->setCurrentIndex(1);
    w->CalcButton2->click();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from USH_FOREST_CALC where CALCID = '16' and IDC2 = '77' and S1 = 40 and S2 = 9")),
              "1");
    EXPECT_TRUE(recorded().contains("ShowKl|HELDRA_FAILURE_P|0000001;50;0;;(Kind=102)or(kind=1102); |")) << qPrintable(recorded());

    w->SpeedButton1->click();
    EXPECT_EQ(Value(QStringLiteral("select IDAV from USH_FOREST_CALC where CALCID = '16'")), "77");
    EXPECT_EQ(w->PlaceEdit->text(), "Резервуарный парк");
    EXPECT_TRUE(recorded().contains("0000001;50;0;;(KIND=104)or(KIND=1104);")) << qPrintable(recorded());

    // Cancelled, a "Расчет" changes nothing and "Выбор аварии" clears the accident.
    qunsetenv("VESTRA_TEST_PICK");
    w->CalcButton1->click();
    EXPECT_EQ(Value(QStringLiteral("select IDC1 from USH_FOREST_CALC where CALCID = '16'")), "77");
    w->SpeedButton1->click();
    EXPECT_EQ(Value(QStringLiteral("select IDAV from USH_FOREST_CALC where CALCID = '16'")), "");
    EXPECT_EQ(w->PlaceEdit->text(), "");
    EXPECT_TRUE(boxes.Boxes.isEmpty()) << qPrintable(boxes.Boxes.join('\n'));
    w->close();
}
