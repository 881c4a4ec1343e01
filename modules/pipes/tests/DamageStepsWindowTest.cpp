// The damage assessment window's steps on an embedded database: what "Выполнить" stores in the card
// and the damage row, the water column boxes, the defaults kept by a stopped water damage step and
// the payment line of the accident.

#include "DamageStepsFixture.h"
#include "MessageBoxAnswers.h"

#include "modules/pipes/ui/Window10.h"

#include "shared/data/kvIBDataSet.h"

#include <QCheckBox>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QComboBox>
#include <QDate>
#include <QTabWidget>

using namespace pipes;

TEST_F(DamageStepsWindow, StepsStoreTheirResultsAndTheBoxesClearTheirMasses)
{
    TBoxAnswers boxes;
    Open(QStringLiteral("S1"));
    Set(Window->kvIBDataB3002.get(), QStringLiteral("FAREA"), 2000);
    Set(Window->kvIBDataSet3001.get(), QStringLiteral("FAVDEPTH"), 0.5);
    Perform(1);
    EXPECT_EQ(Stored(QStringLiteral("FVGR"), QStringLiteral("S1")).toDouble(), 1000);

    Set(Window->kvIBDataSet3001.get(), QStringLiteral("FMASSTWO"), 3.5);
    Set(Window->kvIBDataSet3001.get(), QStringLiteral("FCHECK1"), 1);
    Window->kvIBDataSet3001->ReQueryAndRelocate(QStringLiteral("ID"));
    ASSERT_TRUE(Window->ReservoirBox->isChecked());
    Window->ReservoirBox->click();   // unticked: the mass goes at once
    EXPECT_TRUE(Stored(QStringLiteral("FMASSTWO"), QStringLiteral("S1")).isEmpty());
    EXPECT_EQ(Stored(QStringLiteral("FCHECK1"), QStringLiteral("S1")), QStringLiteral("0"));

    // without a norm the water damage stops, its defaults of 1 wait in the edited row; the only box
    Perform(25);
    ASSERT_EQ(boxes.Texts.size(), 1) << qPrintable(boxes.Texts.join(QLatin1Char('\n')));
    EXPECT_TRUE(boxes.Texts[0].startsWith(QStringLiteral("Для расчета необходимо указать:")));
    EXPECT_EQ(Window->kvIBDataSet3001->FieldByName(QStringLiteral("FECO_1"))->AsFloat(), 1);
    EXPECT_TRUE(Stored(QStringLiteral("FPAY_2"), QStringLiteral("S1")).isEmpty());
    Window->kvIBDataSet3001->Cancel();
}

TEST_F(DamageStepsWindow, ThePaymentWritesTheAccidentsLineOnlyForACardOfAnAccident)
{
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, FDATE, COUNT_NMB, KIND) values ('A9', '0000001', CURRENT_DATE, 4, 5)"));
    Open(QStringLiteral("S2"), QStringLiteral("A9"));
    Perform(27);
    EXPECT_EQ(SqlValue(QStringLiteral("select NAME || '|' || EINAME || '|' || VAL from HELDRA_DESCR where IDM='A9'")),
              QStringLiteral("Плата за загрязнение окружающей природной среды:|руб.|-"));
    Set(Window->kvIBDataSet3001.get(), QStringLiteral("FPAY_3"), 1234.5);
    Perform(27);
    EXPECT_EQ(SqlValue(QStringLiteral("select VAL from HELDRA_DESCR where IDM='A9'")), QStringLiteral("1234,50"));
    EXPECT_EQ(Window->kvIBDataSet3001->FieldByName(QStringLiteral("FPAY_4"))->AsFloat(), 1234.5);

    Open(QStringLiteral("S3"));
    Perform(27);
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from HELDRA_DESCR where IDM is null or IDM=''")), QStringLiteral("0"));
    EXPECT_EQ(Window->kvIBDataSet3001->FieldByName(QStringLiteral("FPAY_4"))->AsFloat(), 0);
    EXPECT_FALSE(Window->kvIBDataSet3001->FieldByName(QStringLiteral("FPAY_4"))->IsNull());
}

TEST_F(DamageStepsWindow, TheWaterPollutantShowsItsNameOfTheAccidentsYear)
{
    DM->ExecSql(QStringLiteral("insert into PLATA_WATER_NORM (KOD, GOD, NAME, PLIM, PDC) values ('48', 2000, 'Нефть и нефтепродукты', 55, 11)"));
    DM->ExecSql(QStringLiteral("insert into PLATA_WATER_NORM (KOD, GOD, NAME, PLIM, PDC) values ('48', 2030, 'Нефтепродукты', 55, 11)"));
    Open(QStringLiteral("S4"));
    Set(Window->kvIBDataB3002.get(), QStringLiteral("FDATE"), QDate(2026, 5, 10));
    TField* name = Window->kvIBDataSet3001->FieldByName(QStringLiteral("CLCFSUBSTANCE"));
    EXPECT_TRUE(name->AsString().isEmpty());
    Set(Window->kvIBDataSet3001.get(), QStringLiteral("KZW"), QStringLiteral("48"));
    EXPECT_EQ(name->AsString(), QStringLiteral("Нефть и нефтепродукты"));
}

TEST_F(DamageStepsWindow, ATimberRowGoesOnlyAfterYes)
{
    Open(QStringLiteral("S5"));
    DM->ExecSql(QStringLiteral("insert into B3020 (ID, ID3001, NAME) values ('T1', 'S5', 'Сосна')"));
    Window->kvIBDataSet3020->ReQueryAndRelocate(QStringLiteral("ID"));
    const auto rows = [] { return SqlValue(QStringLiteral("select count(*) from B3020 where ID3001='S5'")); };
    for (const int answer : {int(QMessageBox::No), int(QMessageBox::Cancel)}) {
        TBoxAnswers refuse(answer);
        Window->DelAct->trigger();
        EXPECT_EQ(refuse.Texts, QStringList{QStringLiteral("Удалить запись о древесине?")});
        EXPECT_EQ(rows(), QStringLiteral("1"));
    }
    TBoxAnswers yes(QMessageBox::Yes);
    Window->DelAct->trigger();
    EXPECT_EQ(rows(), QStringLiteral("0"));
}

TEST_F(DamageStepsWindow, EnterAndDownMoveOnUpMovesBack)
{
    Open(QStringLiteral("S6"));
    Window->show();
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    Window->ChangePage(1);
    QApplication::processEvents();
    auto* area = Window->findChild<QWidget*>(QStringLiteral("FAREAEdit"));
    area->setFocus();
    QApplication::processEvents();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down}) {
        QTest::keyClick(area, key);
        EXPECT_NE(QApplication::focusWidget(), area) << key;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), area) << key;
    }
}

TEST_F(DamageStepsWindow, TheWaterSurfaceTemperatureIsComputedOnlyOnItsTab)
{
    Open(QStringLiteral("S7"));
    auto* tabs = Window->findChild<QTabWidget*>(QStringLiteral("AtmTabs"));
    ASSERT_TRUE(tabs);
    tabs->setCurrentIndex(1);   // "Нефти"
    {
        TBoxAnswers boxes;
        Perform(14);
        QTest::qWait(20);
        EXPECT_TRUE(boxes.Texts.isEmpty()) << qPrintable(boxes.Texts.join(QLatin1Char('\n')));
    }
    tabs->setCurrentIndex(0);   // "Вода": without a water protocol the step says so
    TBoxAnswers boxes;
    Perform(14);
    EXPECT_EQ(boxes.Texts, QStringList{QStringLiteral("Необходимо заполнить протоколы химических анализов воды")});
}
