// The mudflow window offscreen on an accident of the register, over the method dictionaries and
// object types the database ships, and on the demo enterprise's mudflows through the module's Show. The picture of the window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/damrisk_tests --gtest_filter='MudflowWindow.*'
#include "modules/damrisk/core/MetodicUnit.h"
#include "modules/damrisk/ui/DamShow.h"
#include "modules/damrisk/ui/SeliZadez1.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/formula/ui/MLabel.h"
#include "shared/forms/tests/ShellFixture.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/db/SqlScript.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace damrisk;

namespace {

class MudflowWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        TSqlScript(db->Database()).ExecuteFile(SourcePath(QStringLiteral("db/reference/192-damrisk-mudflow.sql")));
        // Each accident with the valley of its mudflow already entered (B, d and i), so that new volumes
        // do not divide by zero.
        for (const auto& [id, method] : {std::pair{"701", 109}, std::pair{"702", 109}, std::pair{"703", 110}}) {
            db->Exec(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG) values ('%1', '0000001', '50')").arg(QLatin1String(id)));
            for (const auto& [num, value] : {std::pair{9, "10"}, std::pair{8, "0,5"}, std::pair{15, "1"}})
                db->Exec(QStringLiteral("insert into METODICDATA (METODICID, PARID, KIND, VAL) values ('%1', %2, %3, '%4')")
                             .arg(QLatin1String(id))
                             .arg(num)
                             .arg(method)
                             .arg(QLatin1String(value)));
        }
        db->Transaction().Commit();
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    void SetUp() override
    {
        DBName = db->Path();
        DBUser = QStringLiteral("SYSDBA");
        ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
        mdm::OpenModuleData();
    }
    void TearDown() override
    {
        while (mdm::ModuleDataUseCount > 0)
            mdm::CloseModuleData();
    }

    // The window set up on the accident, shown.
    static std::unique_ptr<TSeliZadez1> Open(const QString& id, int task)
    {
        auto window = std::make_unique<TSeliZadez1>(id, task);
        window->SetInit();
        window->show();
        return window;
    }
    static void Type(TSeliZadez1& w, const char* name, const QString& text)
    {
        QLineEdit* edit = w.Field(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->setText(text);
    }
    static QString Shown(TSeliZadez1& w, const char* name) { return w.Field(QString::fromLatin1(name))->text(); }
    static QString Value(const QString& select)
    {
        const QString value = db->FirstValue(select);
        db->Transaction().Commit();
        return value;
    }

    static inline TempDatabase* db = nullptr;
};

}   // namespace

TEST_F(MudflowWindow, BreakthroughDischargeVolumeAndPowerClass)
{
    MessageBoxWatch boxes;
    auto w = Open(QStringLiteral("701"), 4310);
    EXPECT_EQ(w->windowTitle(), "Расчет параметров прорывного селя");
    EXPECT_EQ(Value(QStringLiteral("select KIND from HELDRA_FAILURE where ID = '701'")), "1108");
    EXPECT_EQ(Value(QStringLiteral("select PKIND from HELDRA_INFO where IDM = '701'")), "1108");
    EXPECT_FALSE(w->RainPanel->isVisibleTo(w.get()));
    EXPECT_TRUE(w->DamPanel->isVisibleTo(w.get()));

    Type(*w, "Lpl", QStringLiteral("100"));
    Type(*w, "t", QStringLiteral("5"));
    Type(*w, "S", QStringLiteral("40000"));
    Type(*w, "Hpl", QStringLiteral("16"));
    EXPECT_EQ(Shown(*w, "Qb"), "800,00");
    Type(*w, "alpha", QStringLiteral("30"));
    Type(*w, "l", QStringLiteral("100"));
    EXPECT_EQ(Shown(*w, "Qc"), "2800,00");

    // Wc from Wb over a source of length 0: Wc = Wb; h is filled from the class only while it is 0.
    Type(*w, "l", QStringLiteral("0"));
    Type(*w, "h", QStringLiteral("0"));
    Type(*w, "Wb", QStringLiteral("50000"));
    EXPECT_EQ(Shown(*w, "Wc"), "50000,00");
    EXPECT_EQ(w->SelTypeLabel->text(), "Тип селевого потока по мощности -  среднемощный(II)");
    EXPECT_EQ(Shown(*w, "h"), "2,89");
    EXPECT_TRUE(w->DepthLabel->text().endsWith(" (для среднемощного в диапазон 2 - 3 м)"));
    Type(*w, "Wb", QStringLiteral("10000"));
    EXPECT_EQ(w->Store()->GetInt(QStringLiteral("M")), 2);
    EXPECT_EQ(Shown(*w, "h"), "2,89");   // h is not 0 any more
    Type(*w, "h", QStringLiteral("0"));
    Type(*w, "Wb", QStringLiteral("1000000"));
    EXPECT_EQ(w->Store()->GetInt(QStringLiteral("M")), 4);
    EXPECT_EQ(Shown(*w, "h"), "5,00");

    // The lake type changes the W_В caption and the forecast shown, not Wb.
    w->TypeBox->setCurrentIndex(1);
    EXPECT_EQ(w->WbLabel->text(), "(W^В)_мз=5.5*.10^(-2)*.S_пв^(3//2)");
    EXPECT_TRUE(w->MorainePanel->isVisibleTo(w.get()));
    EXPECT_FALSE(w->DtPanel->isVisibleTo(w.get()));
    EXPECT_EQ(Shown(*w, "Wb"), "1000000");   // as typed
    EXPECT_TRUE(boxes.Boxes.isEmpty()) << qPrintable(boxes.Boxes.join('\n'));
    w->close();
}

TEST_F(MudflowWindow, DistancesForecastsDamageAndAStoppedCalculation)
{
    MessageBoxWatch boxes;
    auto w = Open(QStringLiteral("702"), 4310);
    // L_1 = Wc·12.1·i·3.14 / (B·d·180) with Wc 10000, i 1, B 10, d 0.5: 422,16.
    Type(*w, "ik", QStringLiteral("5"));
    Type(*w, "Wb", QStringLiteral("10000"));
    EXPECT_EQ(Shown(*w, "Lc"), "422,16");
    Type(*w, "LD", QStringLiteral("500"));
    EXPECT_EQ(w->L0cLabel->text(), "L_(0*c)=L_c");
    EXPECT_FALSE(w->LpcPanel->isVisibleTo(w.get()));
    EXPECT_EQ(Shown(*w, "L0c"), "422,16");
    Type(*w, "LD", QStringLiteral("422,16"));
    EXPECT_EQ(w->L0cLabel->text(), "L_(0*c)=L_c+L_пс");
    EXPECT_TRUE(w->LpcPanel->isVisibleTo(w.get()));
    EXPECT_DOUBLE_EQ(w->Store()->GetFloat(QStringLiteral("L0c")),
                     w->Store()->GetFloat(QStringLiteral("LD")) + w->Store()->GetFloat(QStringLiteral("Lpc")));

    // Inequality 1 on its bound does not hold.
    w->TypeBox->setCurrentIndex(2);
    Type(*w, "TN1", QStringLiteral("100"));
    Type(*w, "TN", QStringLiteral("108"));
    EXPECT_EQ(w->Inequality1Result->text(), "Не выполняется");
    EXPECT_EQ(w->VerdictLabel->text(), "Прорыв озера невозможен");

    // A pressure equal to P1 of wooden buildings (0,5·10^5 Pa): weak damage.
    w->ComboBox1->setCurrentIndex(0);
    Type(*w, "Pg", QStringLiteral("0"));
    Type(*w, "Pc", QStringLiteral("0,05"));
    EXPECT_EQ(w->Store()->GetInt(QStringLiteral("Crash")), 1);
    EXPECT_TRUE(w->CrashLabel->text().endsWith("предполагаемые повреждения: слабые")) << qPrintable(w->CrashLabel->text());

    // No lake area at the forecast: dt 0 without an error.
    w->TypeBox->setCurrentIndex(0);
    Type(*w, "dh", QStringLiteral("0,5"));
    Type(*w, "DHpl", QStringLiteral("3"));
    Type(*w, "sh", QStringLiteral("0"));
    EXPECT_EQ(Shown(*w, "dt"), "0,00");
    EXPECT_TRUE(boxes.Boxes.isEmpty()) << qPrintable(boxes.Boxes.join('\n'));

    // Lpl 0 divides by zero: the box names the calculation and Qb keeps what it showed.
    const QString qb = Shown(*w, "Qb");
    Type(*w, "Lpl", QStringLiteral("0"));
    EXPECT_EQ(boxes.Boxes, QStringList{"Ошибка|Расчет \"Расход воды источника\" остановлен: Деление на ноль"});
    EXPECT_EQ(Shown(*w, "Qb"), qb);
    w->close();
}

TEST_F(MudflowWindow, RainMudflowMenusReopeningAndDescriptionRows)
{
    MessageBoxWatch boxes;
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("mudflow.pdf"));
    {
        auto w = Open(QStringLiteral("703"), 4311);
        EXPECT_EQ(w->windowTitle(), "Расчет параметров дождевого селя");
        EXPECT_FALSE(w->DamPanel->isVisibleTo(w.get()));
        EXPECT_FALSE(w->KtPanel->isVisibleTo(w.get()));
        EXPECT_FALSE(w->SmPanel->isVisibleTo(w.get()));
        EXPECT_FALSE(w->DtPanel->isVisibleTo(w.get()));
        EXPECT_FALSE(w->MorainePanel->isVisibleTo(w.get()));
        EXPECT_TRUE(w->RainPanel->isVisibleTo(w.get()));
        EXPECT_EQ(w->QbLabel->text(), "Q_В^ос=K_c*.H_(1*String(%))*.lambda_(p*String(%))*.F");

        Type(*w, "H1", QStringLiteral("100"));
        Type(*w, "F", QStringLiteral("2"));
        QAction* lambda = w->LambdaMenu->actions().at(1)->menu()->actions().at(1);
        EXPECT_EQ(lambda->text(), "для районов Кавказа - 1,0");
        lambda->trigger();
        QAction* caucasus = w->KcMenu->actions().at(1);
        EXPECT_EQ(caucasus->text(), "Для районов Кавказа - 4,2*10-3");
        caucasus->trigger();
        EXPECT_EQ(Shown(*w, "kc"), "0,0042");
        EXPECT_EQ(Shown(*w, "Qb"), "0,84");                   // 0,0042·100·1·2
        EXPECT_EQ(Shown(*w, "Wb"), "190000,00");              // 100·950·1·2
        w->OchagType->setCurrentIndex(2);
        w->FillDiameterMenu();
        w->DiameterMenu->actions().at(3)->trigger();
        EXPECT_EQ(Shown(*w, "d"), "0,1");

        Type(*w, "alpha", QStringLiteral("30"));
        Type(*w, "u0", QStringLiteral("0,8"));
        Type(*w, "lob", QStringLiteral("6000"));
        Type(*w, "rho", QStringLiteral("2000"));
        Type(*w, "beta", QStringLiteral("90"));
        Type(*w, "h", QStringLiteral("3"));
        w->ComboBox1->setCurrentIndex(1);
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty())
            w->grab().save(pictures + QStringLiteral("/damrisk-mudflow-window.png"));
        PrintShownReportInto(pdf);
        w->ToolButton2->click();
        w->ToolButton3->click();
    }
    EXPECT_TRUE(boxes.Boxes.isEmpty()) << qPrintable(boxes.Boxes.join('\n'));
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("Расчет параметров селевого потока"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("190000"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("Кирпичные здания"))) << qPrintable(printed);

    EXPECT_EQ(Value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM = '703' and ID between 1 and 5")), "5");
    EXPECT_EQ(Value(QStringLiteral("select VAL from HELDRA_DESCR where IDM = '703' and ID = 1")), " мощный(III)");
    EXPECT_EQ(Value(QStringLiteral("select EINAME from HELDRA_DESCR where IDM = '703' and ID = 3")), "мин");

    // Reopened, the window shows the last values.
    auto again = Open(QStringLiteral("703"), 4311);
    EXPECT_EQ(Shown(*again, "kc"), "0,00420");
    EXPECT_EQ(Shown(*again, "Wb"), "190000,00");
    EXPECT_EQ(Shown(*again, "h"), "3,00");
    EXPECT_EQ(again->ComboBox1->currentIndex(), 1);
    EXPECT_EQ(again->OchagType->currentIndex(), 2);
    again->close();
}

TEST_F(MudflowWindow, AnAccidentNotInTheRegisterOpensNothing)
{
    TSeliZadez1 w(QStringLiteral("нет"), 4310);
    EXPECT_THROW(w.SetInit(), Exception);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from HELDRA_INFO where IDM = 'нет'")), "0");
}

namespace {

// The demo database of a first start, its classifiers included.
class MudflowDemo : public ShellFixture
{
protected:
    static void SetUpTestSuite()
    {
        ShellFixture::SetUpTestSuite();
        TSqlScript(db->Database()).ExecuteFile(SourcePath(QStringLiteral("db/reference/192-damrisk-mudflow.sql")));
        RunScriptFolder(db->Database(), SourcePath(QStringLiteral("db/demo")));
    }
};

}   // namespace

TEST_F(MudflowDemo, TheDemoAccidentsOpenWithTheirCalculations)
{
    RegisterMudflowWindow(Openers());
    struct Case { const char* task; const char* field; const char* shown; const char* power; };
    for (const Case& c : {Case{"4310;1;0;904501", "Qb", "800,00", " катастрофический(IV)"},
                          Case{"4311;1;0;904502", "Wb", "570000,00", " катастрофический(IV)"}}) {
        QStringList seen;
        WhenModal([&seen, &c](QWidget* window) {
            auto* w = qobject_cast<TSeliZadez1*>(window);
            ASSERT_NE(w, nullptr);
            seen << w->Field(QString::fromLatin1(c.field))->text() << w->SelTypeLabel->text() << w->ComboBox1->currentText();
            w->ToolButton3->click();
        });
        EXPECT_EQ(RunShow({QStringLiteral("SYSDBA"), QString(), db->Path(), QStringLiteral("0000001"),
                           QString::number(QDate::currentDate().year()), QStringLiteral("50"), QString::fromLatin1(c.task)}),
                  0);
        EXPECT_EQ(seen, (QStringList{QString::fromLatin1(c.shown),
                                     QStringLiteral("Тип селевого потока по мощности - ") + QString::fromUtf8(c.power),
                                     QStringLiteral("Кирпичные здания")}))
            << c.task;
    }
}
