// The recalculation of the water-use window's consumer rows: the derivations of each page and tag,
// empty operands and zero divisors, and the items the menu offers on each page.

#include "modules/water/core/WaterUseRecalc.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace hydrouse;

namespace {

struct TRecalcCase
{
    const char* Name;
    TWaterUsePage Page;
    int Tag;
    TWaterUseRow Given;
    TWaterUseRow Expected;   // nullopt: the column is empty afterwards
};

TEST(WaterUseRecalc, EachPageAndTagDerivesItsColumns)
{
    const std::optional<double> empty;
    const TRecalcCase cases[] = {
        {"equipment from the rate", WaterUseEquipment, RecalcFromHourly,
         {{"norm", 500}, {"vrsnorm", 8}, {"vrgnorm", 250}, {"fact", 250}, {"vrs", 4}, {"vrg", 200}},
         {{"pnorm", 4}, {"pgnorm", 1}, {"pfact", 1}, {"pgfact", 0.2}}},
        {"equipment without hours", WaterUseEquipment, RecalcFromHourly,
         {{"norm", 500}, {"vrgnorm", 250}, {"pnorm", 9}, {"pgnorm", 9}},
         {{"pnorm", empty}, {"pgnorm", empty}, {"pfact", empty}, {"pgfact", empty}}},
        {"equipment from the daily volume", WaterUseEquipment, RecalcFromDaily,
         {{"pnorm", 4}, {"vrsnorm", 8}, {"vrgnorm", 250}, {"pfact", 2}, {"vrs", 0}, {"vrg", 100}},
         {{"norm", 500}, {"pgnorm", 1}, {"fact", empty}, {"pgfact", 0.2}}},
        {"equipment from the annual volume", WaterUseEquipment, RecalcFromAnnual,
         {{"pgnorm", 1}, {"vrsnorm", 8}, {"vrgnorm", 250}, {"pgfact", 1}, {"vrs", 4}, {"vrg", 0}},
         {{"pnorm", 4}, {"norm", 500}, {"pfact", empty}, {"fact", empty}}},
        {"a bath discharges what it takes", WaterUseBaths, RecalcFromHourly,
         {{"kol", 200}, {"vrsnorm", 5}, {"vrgnorm", 100}, {"vrs", 2}, {"vrg", 50}, {"onorm", 7}},
         {{"pnorm", 1}, {"pgnorm", 0.1}, {"pfact", 0.4}, {"pgfact", 0.02}, {"onorm", 1}, {"ognorm", 0.1},
          {"ofact", 0.4}, {"ogfact", 0.02}}},
        {"bath drains a day give drains a year", WaterUseBaths, RecalcFromDaily,
         {{"kol", 200}, {"vrsnorm", 5}, {"vrgnorm", 100}, {"vrs", 2}, {"vrg", 50}},
         {{"vrg1norm", 500}, {"vrg1", 100}, {"pnorm", 1}, {"ognorm", 0.1}, {"ofact", 0.4}}},
        {"bath drains a year give drains a day", WaterUseBaths, RecalcFromAnnual,
         {{"kol", 200}, {"vrg1norm", 500}, {"vrgnorm", 100}, {"vrg1", 100}, {"vrg", 0}},
         {{"vrsnorm", 5}, {"pnorm", 1}, {"pgnorm", 0.1}, {"vrs", empty}, {"pfact", empty}, {"ofact", empty}}},
        {"other consumers per unit", WaterUseConsumers, RecalcFromHourly,
         {{"norm", 100}, {"fact", 50}, {"kol", 20}, {"vrgnorm", 250}, {"vrg", 200}},
         {{"pnorm", 2}, {"pgnorm", 0.5}, {"pfact", 1}, {"pgfact", 0.2}}},
        {"water in products per unit of product", WaterUseProducts, RecalcFromHourly,
         {{"norm", 0.5}, {"kolnorm", 8}, {"fact", 0.5}, {"kol", 6}, {"vrgnorm", 250}, {"vrg", 250}},
         {{"pnorm", 4}, {"pgnorm", 1}, {"pfact", 3}, {"pgfact", 0.75}}},
        {"population needs from the permitted quantity", WaterUsePopulation, RecalcFromHourly,
         {{"norm", 200}, {"kolnorm", 10}, {"kol", 5}, {"fact", 200}, {"vrgnorm", 500}, {"vrg", 100}},
         {{"pnorm", 2}, {"pgnorm", 1}, {"pfact", 1}, {"pgfact", 0.1}}},
        {"discharge from the daily volume", WaterUseConsumers, RecalcDischargeFromDaily,
         {{"onorm", 4}, {"vrgnorm", 250}, {"ofact", 3}},
         {{"ognorm", 1}, {"ogfact", empty}}},
        {"discharge from the annual volume", WaterUseEquipment, RecalcDischargeFromAnnual,
         {{"ognorm", 1}, {"vrgnorm", 250}, {"ogfact", 2}, {"vrg", 0}},
         {{"onorm", 4}, {"ofact", empty}}},
        {"a tag the page does not offer", WaterUseProducts, RecalcFromDaily,
         {{"pnorm", 4}, {"norm", 3}},
         {{"pnorm", 4}, {"norm", 3}}},
    };
    for (const TRecalcCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TWaterUseRow row = c.Given;
        RecalculateWaterUse(c.Page, c.Tag, row);
        for (auto it = c.Expected.begin(); it != c.Expected.end(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            ASSERT_EQ(row.value(it.key()).has_value(), it.value().has_value());
            if (it.value())
                EXPECT_NEAR(*row.value(it.key()), *it.value(), 1e-12);
        }
    }
}

QStringList Captions(const TRecalcMenu& menu)
{
    QStringList captions;
    for (const TRecalcMenuItem& item : menu.Consumption)
        captions << QString::number(item.Tag) + QLatin1Char(' ') + item.Caption;
    if (menu.SingleConsumption)
        captions << QStringLiteral("Пересчет водопотребления");
    if (menu.Discharge)
        captions << QStringLiteral("Пересчет водоотведения");
    return captions;
}

TEST(WaterUseRecalc, EachPageOffersItsItems)
{
    EXPECT_EQ(Captions(RecalcMenuFor(WaterUseEquipment)),
              QStringList({"1 Пересчет от расхода (л/ч)", "2 Пересчет от суточного водопотребления",
                           "3 Пересчет от годового водопотребления", "Пересчет водоотведения"}));
    EXPECT_EQ(Captions(RecalcMenuFor(WaterUseBaths)),
              QStringList({"2 Пересчет от количествов сливов в сутки", "3 Пересчет от количествов сливов в год",
                           "Пересчет водоотведения"}));
    EXPECT_EQ(Captions(RecalcMenuFor(WaterUseConsumers)),
              QStringList({"1 Пересчет от расхода (л/сут)", "Пересчет водоотведения"}));
    EXPECT_EQ(Captions(RecalcMenuFor(WaterUseProducts)), QStringList({"Пересчет водопотребления"}));
    EXPECT_EQ(Captions(RecalcMenuFor(WaterUseOrganisations)), QStringList());
    EXPECT_EQ(Captions(RecalcMenuFor(WaterUsePopulation)),
              QStringList({"Пересчет водопотребления", "Пересчет водоотведения"}));
}

}   // namespace
