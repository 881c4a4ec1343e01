// The damage assessment steps over a card, a damage row and protocols held in maps: their results,
// their stops and their printout lines.

#include "modules/pipes/core/DamageSteps.h"

#include <QDate>

#include <gtest/gtest.h>

#include <map>

using namespace pipes;

namespace {

struct TRows
{
    std::map<QString, QVariant> Card, Damage, Water, Soil;
    bool HasWater = true, HasSoil = true;
    int Method = ExpertEstimate;

    TDamageSteps Steps()
    {
        return TDamageSteps(
            [this](TDamageRow row, const QString& column) {
                auto& values = row == TDamageRow::Card ? Card : row == TDamageRow::Damage ? Damage : row == TDamageRow::Water ? Water : Soil;
                const auto found = values.find(column);
                return found == values.end() ? QVariant() : found->second;
            },
            HasWater, HasSoil, Method);
    }
    // Performs the step and stores what it writes, as the window does.
    TDamageStepResult Run(int step)
    {
        const TDamageStepResult r = Steps().Perform(step);
        for (const TDamageWrite& w : r.Writes)
            (w.Row == TDamageRow::Card ? Card : Damage)[w.Column] = w.Value;
        return r;
    }
};

}   // namespace

TEST(DamageSteps, LandDurationAndItsRefusals)
{
    TRows rows;
    rows.Card = {{"FDETDATE", QDate(2026, 5, 10)}, {"FDETH", 22}, {"FDETM", 30}, {"FENDFL", QDate(2026, 5, 11)}, {"FENDFLH", 1}};
    ASSERT_FALSE(rows.Run(12).Stopped());
    EXPECT_NEAR(rows.Damage["FTIMRIG"].toDouble(), 2.5, 1e-9);
    EXPECT_EQ(rows.Steps().Print(12).Line(8), QStringLiteral("tмп=11.05.2026 1 ч.  м. ").prepend(QStringLiteral("Значения: ")));

    rows.Card["FENDFL"] = QDate(2026, 5, 9);
    const TDamageStepResult refused = rows.Run(12);
    EXPECT_EQ(refused.Caption, QStringLiteral("Ошибка"));
    EXPECT_TRUE(refused.Writes.empty());
    EXPECT_NEAR(rows.Damage["FTIMRIG"].toDouble(), 2.5, 1e-9);

    rows.Card.erase("FDETH");
    rows.Card.erase("FENDFL");
    const TDamageStepResult missing = rows.Run(12);
    EXPECT_EQ(missing.Caption, QStringLiteral("Недостаточно параметров для расчета"));
    EXPECT_EQ(missing.Message, QStringLiteral("Для расчета необходимо указать:\r\n- время начала поступления нефти на грунт, ч\r\n"
                                              "- дату завершения сбора свободной нефти"));
}

TEST(DamageSteps, LandTemperatureClearsTheEmissionBelowFourDegrees)
{
    const struct
    {
        double ground, air;
        bool cleared;
    } cases[] = {{3.8, 4.0, true}, {4.0, 4.0, false}};
    for (const auto& c : cases) {
        TRows rows;
        rows.Soil = {{"FAVTEMPG", c.ground}, {"FAVTEMPA", c.air}};
        rows.Damage = {{"FHYDVAL", 7}, {"FAREA", 1}};
        rows.Run(11);
        EXPECT_EQ(rows.Damage["FHYDVAL"].isNull(), c.cleared) << c.ground;
        const QString note = rows.Steps().Print(13).Line(13);
        EXPECT_EQ(note.isEmpty(), !c.cleared) << note.toStdString();
    }
    TRows none;
    none.HasSoil = false;
    const TDamageStepResult r = none.Run(11);
    EXPECT_EQ(r.Message, QStringLiteral("Необходимо заполнить протоколы химических анализов почвы"));
    EXPECT_TRUE(r.Information);
}

TEST(DamageSteps, SoilStepsAndTheMoistureBesideTheCapacity)
{
    TRows rows;
    rows.Card = {{"FAREA", 200}, {"FP", 0.85}};
    rows.Damage = {{"FAVDEPTH", 0.5}, {"FKUSTR", 0.2}, {"FMOISTURE", 12.5}, {"FTHICKNESS", 0.01}};
    for (int step = 1; step <= 4; ++step)
        rows.Run(step);
    EXPECT_DOUBLE_EQ(rows.Damage["FVGR"].toDouble(), 100);
    EXPECT_DOUBLE_EQ(rows.Damage["FMASS"].toDouble(), 17);
    EXPECT_DOUBLE_EQ(rows.Damage["FTMASS"].toDouble(), 17 + 1.7);
    const TDamagePrint p = rows.Steps().Print(2);
    EXPECT_EQ(p.Template, QStringLiteral("CalcBlank1.dbr"));
    EXPECT_EQ(p.Line(8), QStringLiteral("Значения: Ки=0,2 при влажности 12,5 %,"));
    EXPECT_EQ(p.Line(11), QStringLiteral("Результат: Мвп=0,2*0,85*100=17 т"));
}

TEST(DamageSteps, SurfaceMassByItsMethods)
{
    TRows rows;
    rows.Card = {{"FSQSPOT", 1000}, {"FWOILVOL", 300}, {"FAFW", 1}};
    rows.Damage = {{"FWMASS_C1", "5"}, {"FWMASS", 50}, {"FWMASSFON", 2}, {"FTMASS", 0.9}, {"FEVLANDMASS", 0.2}, {"FHYDVAL", 3}};
    rows.Water = {{"FOILUD", 50}, {"FOILFON", 2}, {"FOILKON1", 10}, {"FOILKON2", 1}};
    const struct
    {
        int method;
        double mass;
    } cases[] = {{ExpertEstimate, 0.048}, {Instrumental, 0.0507}, {BalanceMethod, -0.1}};
    for (const auto& c : cases) {
        rows.Method = c.method;
        ASSERT_FALSE(rows.Run(5).Stopped()) << c.method;
        EXPECT_NEAR(rows.Damage["FMASSPWO"].toDouble(), c.mass, 1e-12) << c.method;
    }
    rows.Method = ExpertEstimate;
    rows.Run(5);
    EXPECT_EQ(rows.Steps().Print(5).Line(13), QStringLiteral("Результат: Мр=(50-2,000000)*1000/1000000=0,048000 т"));
    EXPECT_TRUE(rows.Steps().SurfaceQuestion().contains(QStringLiteral("методом экспертной оценки?")));

    rows.Method = Instrumental;
    rows.HasWater = false;
    rows.Card.erase("FSQSPOT");
    EXPECT_EQ(rows.Run(5).Message, QStringLiteral("Для расчета необходимо указать:\r\n- площадь загрязнения водного объекта, м2\r\n"
                                                  "- отсутствует протокол анализа воды"));
    rows.Method = CollectedOil;
    EXPECT_TRUE(rows.Run(5).Message.endsWith(QStringLiteral("нефтесборными устройствами, т:")));
}

TEST(DamageSteps, WaterColumnByItsBoxes)
{
    TRows rows;
    rows.Card = {{"FWOILVOL", 100}};
    rows.Water = {{"FOILKON2", 1}};
    rows.Damage = {{"FMASSTWO", 9}, {"FMASSTWTO", 9}, {"FCHECK1", 0}, {"FCHECK2", 0}};
    rows.Run(8);
    EXPECT_TRUE(rows.Damage["FMASSTWO"].isNull());
    EXPECT_TRUE(rows.Damage["FMASSTWTO"].isNull());
    EXPECT_TRUE(rows.Steps().Print(8).Line(16).isEmpty());

    rows.Damage["FCHECK1"] = 1;
    rows.Water["FOILKON2"] = 27;
    rows.Run(8);
    EXPECT_NEAR(rows.Damage["FMASSTWO"].toDouble(), -0.58, 1e-12);
    EXPECT_TRUE(rows.Damage["FMASSTWTO"].isNull());
    EXPECT_EQ(rows.Steps().Print(8).Line(12), QStringLiteral("водоем:   Си=26 г/м3,"));

    rows.HasWater = false;
    EXPECT_TRUE(rows.Run(8).Information);
}

// The reservoir takes 0.0058 x V x (26 - Cф), the watercourse 0.00087 x V x (122 - Cф), each only
// while its box is ticked.
TEST(DamageSteps, WaterColumnCoefficients)
{
    const struct
    {
        double volume, background;
        int reservoirBox, watercourseBox;
        QVariant reservoir, watercourse;
    } cases[] = {
        {300, 2, 1, 1, 41.76, 31.32},       // 300 x 0.0058 x 24; 300 x 0.00087 x 120
        {50, 0.5, 1, 1, 7.395, 5.28525},    // 50 x 0.0058 x 25.5; 50 x 0.00087 x 121.5
        {50, 0.5, 0, 1, QVariant(), 5.28525},
        {1000, 30, 1, 0, -23.2, QVariant()},   // 1000 x 0.0058 x (-4): above saturation
    };
    for (const auto& c : cases) {
        TRows rows;
        rows.Card = {{"FWOILVOL", c.volume}};
        rows.Water = {{"FOILKON2", c.background}};
        rows.Damage = {{"FCHECK1", c.reservoirBox}, {"FCHECK2", c.watercourseBox}};
        ASSERT_FALSE(rows.Run(8).Stopped());
        for (const auto& [column, expected] : {std::pair{"FMASSTWO", c.reservoir}, std::pair{"FMASSTWTO", c.watercourse}}) {
            const QVariant stored = rows.Damage[QLatin1String(column)];
            EXPECT_EQ(stored.isNull(), expected.isNull()) << column << " V " << c.volume;
            if (!expected.isNull())
                EXPECT_NEAR(stored.toDouble(), expected.toDouble(), 1e-9) << column << " V " << c.volume;
        }
    }
}

TEST(DamageSteps, FilmThicknessLostOilAndBalance)
{
    TRows rows;
    rows.Card = {{"FSQSPOT", 1000}, {"FP", 0.85}, {"FAFW", 100}};
    rows.Damage = {{"FMASSPWO", 1.5}, {"FMASS", 1}, {"FMASSTWO", 2}, {"FMASSTWTO", 3}, {"FEVLANDMASS", 4}, {"FEVLANDMASSW", 5},
                   {"FMASSWP", 100}, {"FWMASSPL", 100}};
    rows.Run(16);
    EXPECT_NEAR(rows.Card["FTHFILM"].toDouble(), 0.00176470588, 1e-11);
    EXPECT_TRUE(rows.Steps().Print(16).Line(11).endsWith(QStringLiteral("= 0,001764706 \\ м")));
    rows.Run(19);   // neither the payment mass nor the film oil
    EXPECT_DOUBLE_EQ(rows.Damage["FMASS_BP"].toDouble(), 15);

    rows.Damage["FMASS_BP"] = 40;
    rows.Damage["FACW_FACT"] = 55;
    EXPECT_TRUE(rows.Steps().BalanceHolds());
    EXPECT_EQ(rows.Steps().Print(20).Line(15), QStringLiteral("Баланс: 100=±5%(95,000)"));
    rows.Damage["FACW_FACT"] = 54;
    EXPECT_FALSE(rows.Steps().BalanceHolds());
    EXPECT_EQ(rows.Steps().Print(20).Line(15), QStringLiteral("Баланс не соблюдается"));

    rows.Card.erase("FP");
    EXPECT_EQ(rows.Run(16).Message, QStringLiteral("Для расчета необходимо указать:\r\n- плотность нефти, т/м3"));
}

TEST(DamageSteps, DamagesAndPayment)
{
    TRows rows;
    rows.Card = {{"FAREA", 2000}, {"ID_FOISPIPE", "A1"}};
    rows.Damage = {{"FNORMSSZ", 100000}, {"FKPER_1", 1}, {"FKPER_2", 1}, {"FKPER_3", 1}, {"FECO_3", 1}};
    rows.Run(21);
    EXPECT_DOUBLE_EQ(rows.Damage["FPAY_1"].toDouble(), 20000);

    // a new row: the coefficients and inflation become 1
    rows.Damage.insert({{"PLIM", 500}, {"PDC", 100}, {"FMASSTWO", 1}, {"FWMASSPL", 1}});
    rows.Run(25);
    EXPECT_DOUBLE_EQ(rows.Damage["FPAY_2"].toDouble(), 500 * 2 * 2);
    EXPECT_EQ(rows.Steps().Print(25).Line(6), QStringLiteral("Результат: Укв=5*200,00*2,00*1,00=2000 руб"));

    rows.Damage.erase("FINFL");
    rows.Damage.insert({{"PDV", 10}, {"FEVLANDMASS", 2}});
    rows.Run(26);
    EXPECT_DOUBLE_EQ(rows.Damage["FPAY_3"].toDouble(), 5 * 10 * 1 * 2);
    EXPECT_DOUBLE_EQ(rows.Damage["FINFL"].toDouble(), 1);

    const TDamageStepResult total = rows.Run(27);
    EXPECT_EQ(total.DescriptorOwner, QStringLiteral("A1"));
    EXPECT_EQ(total.DescriptorValue, QStringLiteral("22100,00"));

    rows.Damage["PLIM"] = QVariant();
    const TDamageStepResult stopped = rows.Run(25);
    EXPECT_EQ(stopped.Message, QStringLiteral("Для расчета необходимо указать:\r\n- базовый норматив платы, руб\\т"));
    EXPECT_EQ(stopped.Writes.size(), 4u);   // the defaults and the mass, not the damage
}
