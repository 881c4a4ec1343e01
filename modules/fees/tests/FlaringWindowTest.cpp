// The flaring fee: the flag text, the group's tree lines, the indicators' texts, and the window's
// flags, period, coefficients and flares.

#include "FeeFixture.h"

#include "modules/fees/core/flaring/FlaringFee.h"
#include "modules/fees/ui/flaring/MainPNG.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/CBTreeView.h"

#include "platform/data/Field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

using namespace feecalc;

namespace {

TEST(FlaringFee, FlagTextsAndCoefficient)
{
    EXPECT_EQ(ReadFlagText(QStringLiteral("2;x;1")), (TFlagText{2, 0, 1, 0, 0}));
    EXPECT_EQ(FlagText({1, 0, 0, 0, 2}), QStringLiteral("1;0;0;0;2"));
    EXPECT_EQ(KCoeffOf(2), 1);
    EXPECT_EQ(KCoeffOf(1), 120);
}

TEST(FlaringFee, RowsBeforeTheirOwnerAreDroppedExceptTheFirst)
{
    const QList<TGroupLine> lines = GroupLines({{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("Цех Б")},
                                                {QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("Цех В")},
                                                {QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("Участок")},
                                                {QStringLiteral("E"), QStringLiteral("X"), QStringLiteral("Чужой")},
                                                {QStringLiteral("A"), QString(), QStringLiteral("Общество")}});
    QStringList shown;
    for (const TGroupLine& line : lines)
        shown << QStringLiteral("%1%2").arg(QString(line.Level, QLatin1Char('-')), line.Code);
    // the first row stays though its owner comes later; the head goes to the top
    EXPECT_EQ(shown, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("-D")}));
}

TEST(FlaringFee, IndicatorTexts)
{
    EXPECT_EQ(CostCoverageText(500, 0), QStringLiteral("I = C / P = 500.00 / 0.00 = 0.00"));
    EXPECT_EQ(BurningText(50, 200), QStringLiteral("Z = S / V * 100% = 50.00 / 200.00 * 100% = 25.00"));
    EXPECT_EQ(BurningText(50, 0), QStringLiteral("Z = S / V * 100% = 50.00 / 0.00 * 100% = 0.00"));
}

class FlaringWindowTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        for (const char* table : {"PNG_MAIN", "PNG_SOURCE", "PNG_ZV"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        FS.Kodp = QStringLiteral("0000002");
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2024");
        DM->ExecSqlText(QStringLiteral("update or insert into SPISOKKR (KODP, NGDU) values ('0000002', '46')"));
    }
    void TearDown() override
    {
        if (!DM)   // after the demo database
            OpenData();
        DM->ExecSqlText(QStringLiteral("delete from SPISOKKR where KODP = '0000002'"));
    }
    static std::unique_ptr<TMainPNGwnd> Open()
    {
        auto window = std::make_unique<TMainPNGwnd>(nullptr);
        window->YearEdit->setText(FS.Year);
        window->ShowTree();
        return window;
    }
    static QString Stored(const char* column)
    {
        return DM->QueryFirstValue(QStringLiteral("select %1 from PNG_MAIN where KODP = '0000002'").arg(QLatin1String(column)));
    }
};

TEST_F(FlaringWindowTest, AOneNodeTreeHidesTheMainCompanyAndTheYearStoresFive)
{
    const auto window = Open();
    ASSERT_EQ(window->Tree->topLevelItemCount(), 1);
    EXPECT_FALSE(window->MainUnionBox->isVisibleTo(window.get()));
    window->PeriodBox->setCurrentIndex(4);
    window->CompanyBox->click();
    EXPECT_EQ(Stored("PQ"), QStringLiteral("5"));
    EXPECT_EQ(Stored("ISCOMPANY"), QStringLiteral("2"));
    EXPECT_TRUE(window->NameLine->text().endsWith(QStringLiteral("Данные за 2024 год")));
    EXPECT_EQ(window->Pages->currentWidget(), window->FeePage);
    EXPECT_EQ(window->ILabel->text(), QStringLiteral("I = C / P = 0.00 / 0.00 = 0.00"));

    FS.Kodp = QStringLiteral("0000001");   // a group: the main company's box shows
    const auto group = Open();
    EXPECT_TRUE(group->MainUnionBox->isVisibleTo(group.get()));
}

TEST_F(FlaringWindowTest, InstrumentsGiveKOneUntickingOneHundredTwenty)
{
    const auto window = Open();
    window->HavePBox->click();
    EXPECT_EQ(Stored("KCOEFF").toDouble(), 1);
    window->CompanyBox->click();   // a later flag keeps it
    EXPECT_EQ(Stored("KCOEFF").toDouble(), 1);
    window->HavePBox->click();
    EXPECT_EQ(Stored("KCOEFF").toDouble(), 120);
}

TEST_F(FlaringWindowTest, NewFlaresNumberAfterTheLargestAndShowTheBurningShare)
{
    const auto window = Open();
    EXPECT_FALSE(window->AddFlare());   // no row of the period yet
    window->TotalCalcBox->click();
    ASSERT_TRUE(window->AddFlare());
    EXPECT_EQ(window->Sources->FieldByName(QStringLiteral("NIZ"))->AsInteger(), 1);
    EXPECT_EQ(window->Sources->FieldByName(QStringLiteral("NKIZ"))->AsString(), QStringLiteral("Факел"));
    DM->ExecSqlText(QStringLiteral("update PNG_SOURCE set NIZ = 7, VPNG = 50, TOTALL = 200"));
    ASSERT_TRUE(window->AddFlare());
    EXPECT_EQ(window->Sources->FieldByName(QStringLiteral("NIZ"))->AsInteger(), 8);
    window->Sources->First();
    EXPECT_EQ(window->ZLabel->text(), QStringLiteral("Z = S / V * 100% = 50.00 / 200.00 * 100% = 25.00"));
    EXPECT_EQ(Stored("round(IPG_MAIN)"), QStringLiteral("25"));   // the database's burning indicator follows the flares
}

TEST_F(FlaringWindowTest, CancellingTheCoefficientRestoresKTwo)
{
    DM->ExecSqlText(QStringLiteral("insert into PNG_MAIN (ID, KODP, REG, YEAR_, PQ, K1) values (77, '0000002', '46', 2024, "
                                   "1, 1.5)"));
    {
        TUpCoeffWnd dialog(nullptr, QStringLiteral("77"));
        EXPECT_FALSE(dialog.CityBox->isChecked());
        dialog.CityBox->click();
        EXPECT_EQ(Stored("round(UPCOEFF * 100)"), QStringLiteral("180"));
        dialog.Cancel();
        EXPECT_EQ(dialog.Result, 0);
    }
    EXPECT_EQ(Stored("K2"), QStringLiteral("0"));
    EXPECT_EQ(Stored("round(UPCOEFF * 100)"), QStringLiteral("150"));
    TUpCoeffWnd again(nullptr, QStringLiteral("77"));
    EXPECT_FALSE(again.CityBox->isChecked());
}

}   // namespace
