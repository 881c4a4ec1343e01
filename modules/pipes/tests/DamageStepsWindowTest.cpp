// The damage assessment window's steps on an embedded database: what "Выполнить" stores in the card
// and the damage row, the water column boxes, the defaults kept by a stopped water damage step and
// the payment line of the accident.

#include "MessageBoxAnswers.h"
#include "PipesFixture.h"

#include "modules/pipes/ui/Window10.h"

#include "shared/data/kvIBDataSet.h"

#include <QCheckBox>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QComboBox>
#include <QDate>

using namespace pipes;

namespace {

class DamageStepsWindow : public PipesFixture
{
public:
    std::unique_ptr<TWindow10> Window;
    void Open(const QString& card, const QString& owner = QString())
    {
        DM->ExecSql(QStringLiteral("insert into B3002 (ID, FPIPETYPE, ID_FOISPIPE) values (?, 1, ?)"),
                    {card, owner.isEmpty() ? QVariant() : QVariant(owner)});
        DM->ExecSql(QStringLiteral("insert into B3001 (ID) values (?)"), {card});
        Window = std::make_unique<TWindow10>(false);
        Window->RecordId = card;
        Window->OpenTable(0);
    }
    void Set(TkvIBDataSet* row, const QString& column, const QVariant& value)
    {
        row->Edit();
        row->FieldByName(column)->SetAsVariant(value);
        row->Post();
    }
    void Perform(int step)
    {
        Window->CurrentStep = step;
        Window->PerformStep();
    }
    QString Stored(const QString& column, const QString& card)
    {
        return SqlValue(QStringLiteral("select ") + column + QStringLiteral(" from B3001 where ID='") + card + QStringLiteral("'"));
    }
};

}   // namespace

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
