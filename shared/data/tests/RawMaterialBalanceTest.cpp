// The balance walk of a raw material: forwards and backwards from the stored year, and a stored year
// without a yearly row.

#include "shared/data/RawMaterialBalance.h"

#include <gtest/gtest.h>

TEST(RawMaterialBalance, WalksFromTheStoredYearInEitherDirection)
{
    // Receipt less consumption: 2020 +6, 2021 +3, 2022 -2.
    const QList<TYearMovement> movements = {{2020, 10, 4}, {2021, 5, 2}, {2022, 1, 3}};
    const struct
    {
        int storedYear;
        int year;
        double balance;
    } cases[] = {
        {2020, 2020, 100}, {2020, 2021, 106}, {2020, 2023, 107},
        {2022, 2020, 91},  {2022, 2021, 97},
        // a stored year without a row starts forwards at the first row, backwards at the first row too
        {2019, 2022, 109}, {2021, 2019, 94},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(BalanceAtStartOf(100, c.storedYear, movements, c.year), c.balance)
            << c.storedYear << " -> " << c.year;
    EXPECT_DOUBLE_EQ(BalanceAtStartOf(5, 2020, {}, 2024), 5);
}
