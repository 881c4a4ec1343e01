// The parameters an older module's template queries get by name.

#include "shared/report/TemplatePrint.h"

#include "platform/data/Params.h"

#include <gtest/gtest.h>

TEST(ReportQueryValues, NamedParametersOnly)
{
    TReportQueryValues values{2024, QStringLiteral("0000001"), QStringLiteral("0000000"), QStringLiteral("46"), 2023, 3,
                              QStringLiteral("17"), QStringLiteral("5"), QDate(2024, 1, 1), QDate(2024, 3, 31),
                              QStringLiteral("ivanov")};
    const struct { const char* Name; QVariant Value; } cases[] = {
        {"year_", 2024}, {"KODP", QStringLiteral("0000001")}, {"MAINKODP", QStringLiteral("0000000")},
        {"REG", QStringLiteral("46")}, {"GOD", 2023}, {"TTYPE", 3}, {"ADTYPE", 3}, {"PID", QStringLiteral("17")},
        {"PIDM", QStringLiteral("5")}, {"BDATE", QDate(2024, 1, 1)}, {"EDATE", QDate(2024, 3, 31)},
        {"PUSER", QStringLiteral("ivanov")},
    };
    for (const auto& c : cases) {
        TParam param(QString::fromLatin1(c.Name));
        EXPECT_TRUE(FillReportQueryParameter(param, values)) << c.Name;
        EXPECT_EQ(param.Value(), c.Value) << c.Name;
    }
    TParam other(QStringLiteral("MUSER"));
    EXPECT_FALSE(FillReportQueryParameter(other, values));
    EXPECT_TRUE(other.IsNull());
    // the journal module's queries get no user
    values.WindowsUser.reset();
    TParam user(QStringLiteral("PUSER"));
    EXPECT_FALSE(FillReportQueryParameter(user, values));
    EXPECT_TRUE(user.IsNull());
}
