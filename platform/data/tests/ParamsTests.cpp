/*
 * Checks how parameters are found by name and how their type and value affect each other: SetValue
 * converts to a type already set, while the typed setters change the type.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

TEST(Params, FindTypedValuesAndNull)
{
    TParams params;
    params.CreateParam(ftUnknown, "KODP");
    TParam& year = params.CreateParam(ftInteger, "YEAR_", ptInput);

    EXPECT_EQ(params.FindParam("kodp"), &params[0]);
    // The exact search respects case, so only "KODP" finds the parameter.
    EXPECT_EQ(params.FindParamExact("kodp"), nullptr);
    EXPECT_EQ(params.FindParamExact("KODP"), &params[0]);
    EXPECT_EQ(databaseError([&] { params.ParamByName("REG"); }), "Parameter 'REG' not found");

    TParam& kodp = params.ParamByName("kodp");
    EXPECT_TRUE(kodp.IsNull());
    kodp.SetValue(QDate(2024, 5, 1));   // an untyped parameter takes the value's type
    EXPECT_EQ(kodp.DataType, ftDate);
    EXPECT_EQ(kodp.Value(), QVariant(QDate(2024, 5, 1)));
    EXPECT_EQ(kodp.AsString(), "01.05.2024");
    kodp.SetAsString("0101");
    EXPECT_EQ(kodp.DataType, ftString);

    year.SetValue("2024");   // a typed one converts
    EXPECT_EQ(year.NativeValue(), QVariant(2024));
    EXPECT_THROW(year.SetValue("две тысячи"), EConvertError);
    // Unlike SetValue, this setter turns the integer parameter into a currency one; raw 12345 is
    // 1.2345.
    year.SetAsCurrency(Currency::FromRaw(12345));
    EXPECT_EQ(year.DataType, ftCurrency);
    EXPECT_EQ(year.AsString(), "1,2345");
    year.Clear();
    EXPECT_TRUE(year.IsNull());
    // A null parameter reads as zero and does not raise.
    EXPECT_EQ(year.AsInteger(), 0);
}
