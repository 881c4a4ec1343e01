// The passport's card tables over the enterprise register: products 3.1, measures plan 9.1 and the
// permits of table 8.1 with their block windows, offscreen.

#include "TableWindowFixture.h"

#include "modules/ecopassport/ui/tables/MeasuresWnd.h"
#include "modules/ecopassport/ui/tables/PermitsWnd.h"
#include "modules/ecopassport/ui/tables/ProductsWnd.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {

using CardTables = TableWindows;

TEST_F(CardTables, ProductsOfAnEnterpriseWithoutThemOrARegion)
{
    StartModule(QStringLiteral("0000003"));   // no development year, no products
    CurRegion.clear();
    {
        TPASP_T31F window;
        EXPECT_EQ(window.kvDataSet->RecordCount(), 1);
        for (QLabel* label : window.YearLabels)
            EXPECT_EQ(label->text(), QStringLiteral(" "));
        EXPECT_EQ(window.findChild<TDBEdit*>(QStringLiteral("PGOD1"))->toolTip(),
                  QStringLiteral("Объем выпускаемой продукции плановый за  год в натуральной единице измерения"));
        window.kvDataSet->Edit();
        window.kvDataSet->FieldByName(QStringLiteral("PROD"))->SetAsString(QStringLiteral("Стекло листовое"));
        window.kvDataSet->Append();
        window.kvDataSet->FieldByName(QStringLiteral("PROD"))->SetAsString(QStringLiteral("Стеклотара"));
        window.kvDataSet->Post();
        window.close();
    }
    EXPECT_EQ(value(QStringLiteral("select count(*) from B0004 where KODP = '0000003' and REG = '0'")), QStringLiteral("2"));
    TPASP_T31F again;
    EXPECT_EQ(again.kvDataSet->RecordCount(), 2);   // no new empty record once there are products
    EXPECT_EQ(again.kvDataSet->FieldByName(QStringLiteral("PRPROD"))->AsString(), QString());
}

TEST_F(CardTables, ProductsTitleTheYearsAndKeepTheKind)
{
    Database->Exec(QStringLiteral("insert into B0004 (ID, KODP, REG, PROD, PRPROD, PGOD2) values (-31, '0000001', '50', 'Аммиак', '2', 1200)"));
    Database->Transaction().Commit();
    TPASP_T31F window;
    EXPECT_EQ(window.YearLabels[0]->text(), QStringLiteral("2007 г."));
    EXPECT_EQ(window.YearLabels[4]->text(), QStringLiteral("2011 г."));
    EXPECT_EQ(window.findChild<TDBEdit*>(QStringLiteral("FG3"))->toolTip(),
              QStringLiteral("Объем выпускаемой продукции фактический за 2009 год в стоимостной единице измерения"));
    EXPECT_EQ(window.ComboBox->currentIndex(), 1);
    window.ComboBox->setCurrentIndex(0);
    window.ComboBoxChange();
    EXPECT_EQ(value(QStringLiteral("select PRPROD from B0004 where ID = -31")), QStringLiteral("1"));
    const QString text = printed([&window] { window.Action1Execute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Аммиак"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("1200"))) << qPrintable(text);
}

TEST_F(CardTables, MeasuresShowZeroCostsAsADashAndStoreTheirGroupAndCodes)
{
    Database->Exec(QStringLiteral("insert into B0009 (ID, KODP, REG, NZ, NAMEMERP, KP, POLOB, ZATR, GOD1OB) "
                                  "values (-91, '0000001', '50', 3, 'Замена фильтров', 4, 0, 125.5, 40)"));
    Database->Exec(QStringLiteral("insert into KLPRZ (KP, NAME) values (7, 'Производство аммиака')"));
    Database->Exec(QStringLiteral("update PASP_TIT set RUK = 'Директор' where KODP = '0000001'"));
    Database->Transaction().Commit();
    TPASP_T91F window;
    EXPECT_EQ(window.YearLabels[1]->text(), QStringLiteral("2008 г."));
    EXPECT_EQ(window.findChild<TDBEdit*>(QStringLiteral("GOD2ZAT"))->toolTip(),
              QStringLiteral("Фактически израсходовано,тыс.руб за 2008 г."));
    EXPECT_EQ(edit(window, "POLOB"), QStringLiteral("   -"));
    EXPECT_EQ(edit(window, "GOD2OB"), QStringLiteral("   -"));
    EXPECT_NE(edit(window, "ZATR"), QStringLiteral("   -"));
    EXPECT_EQ(window.ComboBox1->currentIndex(), -1);

    window.ComboBox1->setCurrentIndex(1);
    window.ComboBox1Change();
    EXPECT_EQ(value(QStringLiteral("select KODGR from B0009 where ID = -91")), QStringLiteral("1"));

    window.Action2Execute();   // cancelled
    EXPECT_EQ(value(QStringLiteral("select KP from B0009 where ID = -91")), QStringLiteral("4"));
    Answers << QStringLiteral("7");
    window.Action2Execute();
    EXPECT_EQ(PickerCalls, (QStringList{QStringLiteral("KLPRZ|2;4"), QStringLiteral("KLPRZ|2;4")}));
    EXPECT_EQ(value(QStringLiteral("select KP from B0009 where ID = -91")), QStringLiteral("7"));
    EXPECT_EQ(edit(window, "NKP"), QStringLiteral("Производство аммиака"));   // the database's name

    const QString text = printed([&window] { window.Action1Execute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Замена фильтров"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Демохимзавод"))) << qPrintable(text);
}

TEST_F(CardTables, PermitsAreEnteredInTheirBlocks)
{
    Database->Exec(QStringLiteral("insert into B0008 (ID, KODP, CODE, NAMERAZR) values (-81, '0000001', 1, 'Лицензия на водопользование')"));
    Database->Transaction().Commit();
    TPASP_T81F list;
    EXPECT_EQ(list.kvDataSet->RecordCount(), 1);
    EXPECT_FALSE(list.kvDataSet->CanInsert);

    int shown = -1;
    WhenModal([&shown](QWidget* window) {
        auto* block = qobject_cast<TPASP_T81Fd*>(window);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->windowTitle(), QStringLiteral("Сведения о разрешениях (лицензиях) по блоку \"Вода\""));
        shown = block->kvDataSet->RecordCount();   // the CODE 1 record is a water permit
        block->kvDataSet->Append();
        block->kvDataSet->FieldByName(QStringLiteral("NAMERAZR"))->SetAsString(QStringLiteral("Разрешение на сброс"));
        block->kvDataSet->Post();
        block->close();
    });
    list.OpenBlock(2);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(value(QStringLiteral("select CODE from B0008 where NAMERAZR = 'Разрешение на сброс'")), QStringLiteral("2"));
    EXPECT_EQ(list.kvDataSet->RecordCount(), 2);

    // A record the database refuses is dropped as the block window closes, without a word.
    int afterClose = -1;
    WhenModal([](QWidget* window) {
        auto* block = static_cast<TPASP_T81Fd*>(window);
        block->kvDataSet->Append();
        block->kvDataSet->FieldByName(QStringLiteral("SROKP"))->SetAsString(QString(200, QLatin1Char('x')));
        block->close();
    });
    list.OpenBlock(3);
    afterClose = list.kvDataSet->RecordCount();
    EXPECT_EQ(afterClose, 2);
    EXPECT_EQ(value(QStringLiteral("select count(*) from B0008 where CODE = 3")), QStringLiteral("0"));

    const QString text = printed([&list] { list.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Разрешение на сброс"))) << qPrintable(text);
}

}   // namespace
