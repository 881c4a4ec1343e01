#include "modules/form4/core/FormfourData.h"

#include <gtest/gtest.h>

TEST(FormfourData, Placeholder)
{
    EXPECT_EQ(formfour::StripTrailingZeros(QStringLiteral("000")), QString());
}
