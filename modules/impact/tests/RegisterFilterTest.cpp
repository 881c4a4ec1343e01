// The criteria filter of the registration window's navigator: each field's and list's condition on
// the enterprise row, with every text and date bound.

#include "ImpactFixture.h"

#include "modules/impact/core/RegisterFilter.h"

#include "platform/db/IBSQL.h"

#include <QScopeGuard>

using namespace impactreg;

namespace {

// Runs the conditions BuildRegisterFilter makes against b0002 and compares the enterprise codes
// that come back. kept() is the path for the data checks: it puts the condition's text into a
// query, binds its values by name and returns the codes as one space-separated string. The test
// adds an enterprise with an inn and name of its own, then tries text, code, state and period
// criteria alone and combined.
class RegisterFilterTest : public ImpactFixture
{
protected:
    // The codes of the enterprises the condition keeps, in code order.
    QString kept(const TRegisterFilter& filter)
    {
        const TBoundCondition condition = BuildRegisterFilter(filter);
        TIBSQL query(&DM->MainDB, &DM->MainTR);
        DM->MainTR.EnsureStarted();
        // An empty condition would leave the where clause without a body, so 1=1 takes its place
        // and keeps every row. The inner select sorts because list() joins the codes in the order
        // they arrive. Upper-casing touches the condition's text only; the bound values keep their
        // case.
        query.SetSQL(QStringLiteral("select list(kod, ' ') from (select spisok.kod from b0002 spisok where ")
                     + (condition.IsEmpty() ? QStringLiteral("1=1") : condition.Text.toUpper())
                     + QStringLiteral(" order by spisok.kod)"));
        for (const auto& [name, value] : condition.Values)
            query.ParamByName(name).SetAsString(value.toString());
        query.ExecQuery();
        const QString codes = query.Fields(0).AsString();
        query.Close();
        return codes;
    }
};

TEST_F(RegisterFilterTest, FieldsAndOrdersKeepTheirEnterprises)
{
    DM->ExecQuerySQL(QStringLiteral("insert into b0002 (kod, snaz, inn) values ('0000086', 'ООО \"Северное\"', "
                                    "'8601000001')"));
    // The guard deletes the row on any exit from the test. CommitRetaining makes the delete last
    // and keeps the transaction's context open.
    const auto cleanup = qScopeGuard([] {
        DM->ExecQuerySQL(QStringLiteral("delete from b0002 where kod='0000086'"));
        DM->MainTR.CommitRetaining();
    });
    const auto filter = [](auto change) {
        TRegisterFilter f;
        change(f);
        return f;
    };
    EXPECT_EQ(kept(filter([](TRegisterFilter& f) { f.Inn = QStringLiteral("86"); })), QStringLiteral("0000086"));
    EXPECT_EQ(kept(filter([](TRegisterFilter& f) { f.Name = QStringLiteral("северн"); })), QStringLiteral("0000086"));
    // The trailing blank must not count: 0000001001 and 0000001002 begin with 000000100, while
    // 0000001 is too short to match.
    EXPECT_EQ(kept(filter([](TRegisterFilter& f) { f.Code = QStringLiteral("000000100 "); })),
              QStringLiteral("0000001001 0000001002"));
    // Registered under 867 within the period (15.03.2023), and not registered at all.
    EXPECT_EQ(kept(filter([](TRegisterFilter& f) {
                  f.State867 = TRegisterFilter::Registered;
                  f.From867 = QDate(2023, 1, 1);
                  f.To867 = QDate(2023, 12, 31);
              })),
              QStringLiteral("0000001001"));
    // The same registration falls outside 2024. list() over no rows gives null, read here as an
    // empty string.
    EXPECT_EQ(kept(filter([](TRegisterFilter& f) {
                  f.State867 = TRegisterFilter::Registered;
                  f.From867 = QDate(2024, 1, 1);
                  f.To867 = QDate(2024, 12, 31);
              })),
              QString());
    // The code alone would also keep 0000001001 and 0000001002, which begin with it; the state
    // under 545 narrows the result to the enterprise itself.
    EXPECT_EQ(kept(filter([](TRegisterFilter& f) {
                  f.Code = QStringLiteral("0000001");
                  f.State545 = TRegisterFilter::Registered;
                  f.From545 = QDate(1980, 1, 1);
                  f.To545 = QDate::currentDate();
              })),
              QStringLiteral("0000001"));
    // The two states are joined by "and": 0000001001 drops out because it is registered under 867,
    // as shown above.
    EXPECT_EQ(kept(filter([](TRegisterFilter& f) {
                  f.Code = QStringLiteral("0000001");
                  f.State867 = TRegisterFilter::NotRegistered;
                  f.State863 = TRegisterFilter::NotRegistered;
              })),
              QStringLiteral("0000001 0000001002"));
    EXPECT_TRUE(BuildRegisterFilter({}).IsEmpty());
}

}   // namespace
