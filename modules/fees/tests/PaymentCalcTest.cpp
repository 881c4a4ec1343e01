// The waste placement fee's operations on the test database: periods without a permit, rates and
// limits of the calculation rows, the fee and totals the database computes, fills and clearings.

#include "FeeFixture.h"

#include "modules/fees/core/waste/PaymentCalc.h"

#include "shared/data/FeeLaw.h"

#include "platform/text/FormatSettings.h"

using namespace feecalc;

namespace {

// Base of the tests below. SetUp gives each one emptied fee tables, a small set of rates and two
// wastes, and a Calc whose dialogs are replaced: questions and messages are collected as text, so
// a test can check what the user would have been told without a window.
class PaymentCalcTest : public FeeFixture
{
protected:
    TPaymentCalc Calc;
    QStringList Questions;
    QStringList Messages;
    // The reply that Ask gives to every question. The callback reads it at the moment of the call,
    // so a test can change it halfway, as the clearing test does to decline once and then agree.
    bool Answer = true;

    void SetUp() override
    {
        OpenData();
        // Several checks count rows or read a first row with no condition, so leftovers in these
        // tables would change their results. The deletion goes from the facts to the calculation
        // rows and then to the permits, so that nothing is left pointing at a deleted row. INVOBR
        // is not in the list; the test that fills it deletes its own rows.
        for (const char* table : {"WASTE_FACT", "WASTE_PAYMENT", "WASTE_PMAIN", "WASTE_PAY", "WASTE_PAY_FOR_LIM",
                                  "WASTE_PAY_FOR_LIM_OKATO", "LIMIT_PHSV", "WASTE_SUPPLIERS", "KLOTX", "B1100",
                                  "WASTE_CALCOPT", "RIZOZUR_UVURE"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        // Codes 4 and 5 each have one rate to the end of 2015 and another, with no end date, from
        // 2016; code 8 has a rate for 2018 alone. Tests rely on these borders and on the IDs,
        // which come back as IDNORM in the calculation rows. In each row LIMIT5 is five times
        // LIMIT, for example 663.2 x 5 = 3316. The two wastes share class 4 (KL_OP) but have
        // different KTV786 codes.
        for (const char* statement : {
                 "insert into B1100 (ID, KTV, BDATE, EDATE, LIMIT, LIMIT5) values (1, 4, '2003-06-12', '2015-12-31', "
                 "248.4, 1242)",
                 "insert into B1100 (ID, KTV, BDATE, EDATE, LIMIT, LIMIT5) values (2, 4, '2016-01-01', null, 663.2, 3316)",
                 "insert into B1100 (ID, KTV, BDATE, EDATE, LIMIT, LIMIT5) values (3, 8, '2018-01-01', '2018-12-31', 95, 475)",
                 "insert into B1100 (ID, KTV, BDATE, EDATE, LIMIT, LIMIT5) values (4, 5, '2003-06-12', '2015-12-31', 0.4, 2)",
                 "insert into B1100 (ID, KTV, BDATE, EDATE, LIMIT, LIMIT5) values (5, 5, '2016-01-01', null, 1.1, 5.5)",
                 "insert into KLOTX (ID, KODP, KTV, KTV786, KL_OP, NAME) values (11, '0000001', '001', "
                 "'73310001724', 4, 'Мусор от офисных помещений')",
                 "insert into KLOTX (ID, KODP, KTV, KTV786, KL_OP, NAME) values (12, '0000001', '002', "
                 "'40612001313', 4, 'Отходы минеральных масел')",
             })
            DM->ExecSqlText(QString::fromUtf8(statement));
        // Starts from default settings, then selects the same enterprise code, region and year
        // that AddPermit writes. A test that works with another year has to set Calc.Year itself.
        Calc = TPaymentCalc{};
        Calc.Kodp = QStringLiteral("0000001");
        Calc.Region = QStringLiteral("46");
        Calc.Year = 2019;
        Calc.Ask = [this](const QString& text) {
            Questions << text;
            return Answer;
        };
        // Both kinds of message go to one list and the first argument is dropped, so a test can
        // check the text and its order but not whether it was a notice or a warning.
        Calc.Inform = Calc.Warn = [this](const QString&, const QString& text) { Messages << text; };
    }

    // Inserts a permit and returns its ID for Calc.PermitId. YEAR_ is 2019 whatever the dates are,
    // so the validity of a permit from another year is carried by LIMD1 and LIMD2. KECW is 1,
    // which leaves the fee unchanged until a test raises it. Dates are given as ISO text, year
    // first.
    QString AddPermit(const char* from, const char* to, int noLimit = 0)
    {
        const QString id = DM->NewId();
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PMAIN (ID, KODP, REG, YEAR_, LIMN, LIMD1, LIMD2, NOLIMIT, "
                                       "IDPOL, KECW) values (:pID, '0000001', '46', 2019, '77-1', :pD1, :pD2, :pN, -1, 1)"),
                        {id, QDate::fromString(QLatin1String(from), Qt::ISODate),
                         QDate::fromString(QLatin1String(to), Qt::ISODate), noLimit});
        return id;
    }
    // Reads one value as text. Checks of several columns join them with || in the SQL and compare
    // one string; a null in any joined column makes the whole result null, so such a check also
    // fails when a value is missing.
    QString First(const QString& sql, const QVariantList& params = {}) { return DM->QueryFirstValue(sql, params); }
};

TEST_F(PaymentCalcTest, PeriodsWithoutAPermitCloseTheGapOnce)
{
    AddPermit("2019-01-01", "2019-03-31");
    Calc.PeriodIndex = 3;
    // Period 3 runs to 30 September and the permit ends on 31 March, so the gap is 1 April to 30
    // September. The first call inserts a NOLIMIT row for it and returns true; the second finds
    // the gap covered, returns false and adds no duplicate.
    EXPECT_TRUE(Calc.CheckLimits());
    EXPECT_FALSE(Calc.CheckLimits());
    EXPECT_EQ(First(QStringLiteral("select count(*) from WASTE_PMAIN where NOLIMIT = 1")), QStringLiteral("1"));
    EXPECT_EQ(First(QStringLiteral("select LIMD1 || ' ' || LIMD2 || ' ' || LIMN || ' ' || NOTE || ' ' || IDPOL from "
                                   "WASTE_PMAIN where NOLIMIT = 1")),
              QStringLiteral("2019-04-01 2019-09-30 --- без лимита -1"));

    // a year whose first listed permit ends on 31 December needs nothing, even with a gap before it
    DM->ExecSqlText(QStringLiteral("delete from WASTE_PMAIN"));
    AddPermit("2019-06-01", "2019-12-31");
    Calc.PeriodIndex = 5;
    EXPECT_FALSE(Calc.CheckLimits());
    Calc.ReadOnly = true;
    Calc.PeriodIndex = 1;
    EXPECT_FALSE(Calc.CheckLimits());
}

TEST_F(PaymentCalcTest, RatesOfChosenWastesFollowTheirYear)
{
    Calc.PermitId = AddPermit("2017-01-01", "2019-12-31");
    for (const int year : {2017, 2018}) {
        Calc.Year = year;
        // Returns the ID of the new calculation row, or an empty string when the waste is refused.
        // In 2017 the class 4 waste takes B1100 row 2 (code 4) and WTYPE 0; in 2018 it takes row
        // 3, the code 8 rate valid for that year, and WTYPE 4.
        const QString row = Calc.ChooseWaste({QStringLiteral("11"), 4, QStringLiteral("73310001724")}, true);
        ASSERT_FALSE(row.isEmpty());
        EXPECT_EQ(First(QStringLiteral("select WTYPE || ' ' || IDNORM || ' ' || KTV || ' ' || NKTV from WASTE_PAYMENT "
                                       "where ID = :pID"),
                        {row}),
                  year == 2017 ? QStringLiteral("0 2 001 Мусор от офисных помещений")
                               : QStringLiteral("4 3 001 Мусор от офисных помещений"));
    }
    // the same class IV waste again: refused while a row without a territory exists
    EXPECT_TRUE(Calc.ChooseWaste({QStringLiteral("11"), 4, QStringLiteral("73310001724")}, true).isEmpty());
    // Calc.Year is still 2018 after the loop, so the refused waste repeats the second row. Being
    // the message at index 0, it also shows that the two successful choices reported nothing.
    EXPECT_EQ(Messages.value(0), QStringLiteral("Такой отход уже есть в списке"));
    // ... but with the default territory only, it comes without one
    DM->ExecSqlText(QStringLiteral("update WASTE_PAYMENT set OKATO = '46704000'"));
    // The existing rows now carry exactly the default territory, so they no longer block the
    // waste. The new row gets a null OKATO, which coalesce turns into a visible word for the
    // comparison.
    Calc.TerritoryCode = QStringLiteral("46704000");
    const QString again = Calc.ChooseWaste({QStringLiteral("11"), 4, QStringLiteral("73310001724")}, true);
    EXPECT_EQ(First(QStringLiteral("select coalesce(OKATO, 'нет') from WASTE_PAYMENT where ID = :pID"), {again}),
              QStringLiteral("нет"));
    // Three successful choices were logged: 2017, 2018 and the repeat without a territory. The
    // refused one left no entry.
    EXPECT_EQ(First(QStringLiteral("select count(*) from RIZOZUR_UVURE where NOTE like '% добавлен отход 001 %'")),
              QStringLiteral("3"));

    // the decree item: the decree's fixed rate of the year (over the limit the law's 5, from 2020 25
    // times it), the class IV rate of the year outside the decree's years even where b1100 holds a
    // rate of code 8
    DM->ExecSqlText(QStringLiteral("insert into B1100 (ID, KTV, BDATE, EDATE, LIMIT, LIMIT5) values (6, 8, "
                                   "'2026-01-01', null, 190, 950)"));
    const auto rateText = [&] {
        return First(QStringLiteral("select cast(PLATA as numeric(18,2)) || ' ' || cast(SVPLATA as numeric(18,2)) || "
                                    "' ' || IDNORM from WASTE_PAYMENT where ID = :pID"),
                     {again});
    };
    // The second figure is the first times the year's coefficient: 95 x 5 = 475 in 2018, 393.4 x
    // 25 = 9835 in 2021 and 663.2 x 25 = 16580 in 2026. For 2026 IDNORM is 2, the code 4 row,
    // although row 6 of code 8 is valid by then. The same row is rewritten on each pass, so every
    // call must replace both rates and IDNORM.
    for (const auto& [year, expected] : {std::pair{2026, "663.20 16580.00 2"}, std::pair{2018, "95.00 475.00 1031303500"},
                                         std::pair{2021, "393.40 9835.00 1031303500"}}) {
        Calc.Year = year;
        Calc.SetDecreeRate(again);
        EXPECT_EQ(rateText(), QString::fromLatin1(expected)) << year;
    }
    Calc.Year = 2018;
    // the class IV item: the class IV rate of the year even where an own rate exists
    Calc.SetDecreeRate(again, false);
    // 2018 is a year with a code 8 rate of 95, yet passing false selects row 2 of code 4: 663.20,
    // and 663.2 x 5 = 3316.00 above the limit.
    EXPECT_EQ(First(QStringLiteral("select cast(PLATA as numeric(18,2)) || ' ' || cast(SVPLATA as numeric(18,2)) || ' ' "
                                   "|| IDNORM from WASTE_PAYMENT where ID = :pID"),
                    {again}),
              QStringLiteral("663.20 3316.00 2"));
}

TEST_F(PaymentCalcTest, OneClassVRatePerPermitPeriod)
{
    Calc.PermitId = AddPermit("2015-07-01", "2016-06-30");
    Calc.Year = 2015;
    // The permit spans the change of the code 5 rate on 1 January 2016, but its part inside 2015
    // meets one rate only, so the check passes. What counts is the overlap of permit and period,
    // not the permit's whole term.
    EXPECT_TRUE(Calc.CheckPeriods());
    Calc.PermitId = AddPermit("2015-10-01", "2016-03-31");
    Calc.Year = 2016;
    Calc.PeriodIndex = 5;
    EXPECT_TRUE(Calc.CheckPeriods());
    // Moves the start so that the overlap with 2015 shrinks to December, the month in which the
    // next rate is placed.
    DM->ExecSqlText(QStringLiteral("update WASTE_PMAIN set LIMD1 = '2015-12-01' where ID = :pID"), {Calc.PermitId});
    Calc.Year = 2015;
    EXPECT_TRUE(Calc.CheckPeriods());   // the period is 2015: the overlap ends on 31.12.2015
    // a rate changing within the permit's part of the period
    DM->ExecSqlText(QStringLiteral("insert into B1100 (ID, KTV, BDATE, LIMIT, LIMIT5) values (6, 5, '2015-12-15', 1, 5)"));
    // The new rate starts on 15 December 2015, inside the overlap of 1 to 31 December. Two code 5
    // rates now fall into it, so the check returns false and tells the user why.
    EXPECT_FALSE(Calc.CheckPeriods());
    EXPECT_TRUE(Messages.last().startsWith(QStringLiteral("В течение периода действия выбранного лимита")));
}

TEST_F(PaymentCalcTest, FeeWithinAndBeyondTheLimitAndItsTotals)
{
    Calc.PermitId = AddPermit("2019-01-01", "2019-12-31");
    // The norms have different values so that a mix-up of columns would show. They arrive in the
    // calculation row as NORM 20 to LIMITO, NORMB 8 to LIMIT, NORMM 1 to LIMIT_CP, NORML 3 to
    // LIMITN and NORMLS 2 to LIMITN_CP.
    DM->ExecSqlText(QStringLiteral("insert into LIMIT_PHSV (ID, ID_WASTE, ID_LIMIT, NORM, NORML, NORMB, NORMM, NORMLS) "
                                   "values (21, 12, :pL, 20, 3, 8, 1, 2)"),
                    {Calc.PermitId});
    // the suppliers' facts sum to 0: the burial limit is NORMB
    DM->ExecSqlText(QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, PLACE, FACT) values (31, 12, :pL, 1, 0)"),
                    {Calc.PermitId});
    Calc.PeriodIndex = 3;
    const QString row = Calc.ChooseWaste({QStringLiteral("12"), 4, QStringLiteral("40612001313")}, true);
    const auto limits = DM->QueryRows(QStringLiteral("select LIMITO, LIMIT, LIMIT_CP, LIMITN, LIMITN_CP, PLATA, SVPLATA "
                                                     "from WASTE_PAYMENT where ID = :pID"),
                                      {row});
    // The size is asserted, not merely expected, because the loop below reads the first row and
    // must not run on an empty result.
    ASSERT_EQ(limits.size(), 1u);
    const double expected[] = {20, 8, 1, 3, 2, 663.2, 3316};
    for (int i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(limits.front().value(i).toDouble(), expected[i]) << i;
    // 10 t against a burial limit of 8 t: 8 x 663.2 = 5305.60 within it, 2 x 3316 = 6632.00 beyond
    // it, 11937.60 together.
    DM->ExecSqlText(QStringLiteral("insert into WASTE_FACT (IDM, PQ, RAZM) values (:pID, 3, 10)"), {row});
    // This recalculation is directed at one row through RowId; the proportional test sets
    // AllWastes instead.
    Calc.RowId = row;
    Calc.ReCalc();
    EXPECT_EQ(First(QStringLiteral("select cast(LIMPLATA as numeric(18,2)) || ' ' || cast(SVLIMPLATA as numeric(18,2)) "
                                   "|| ' ' || cast(ALLPLATA as numeric(18,2)) from WASTE_FACT where IDM = :pID"),
                    {row}),
              QStringLiteral("5305.60 6632.00 11937.60"));
    // an amount of the first row, as money
    const auto money = [this](const char* column, const char* from, const QVariantList& params = {}) {
        return First(QStringLiteral("select cast(%1 as numeric(18,2)) || '' from %2").arg(QLatin1String(column), QLatin1String(from)),
                     params);
    };
    EXPECT_EQ(money("sum(LIMPLATA)", "WASTE_PAY where KODP = '0000001' and PQ = 3"), QStringLiteral("5305.60"));
    EXPECT_EQ(money("sum(SVLIMPLATA)", "WASTE_PAY where PQ = 3"), QStringLiteral("6632.00"));
    // WASTE_PAY also keeps totals under the period number plus 1000 and plus 2000. For period 3
    // the first is zero and the second holds the whole fee of 11937.60.
    EXPECT_EQ(money("TPLATA", "WASTE_PAY where PQ = 1003"), QStringLiteral("0.00"));
    EXPECT_EQ(money("TPLATA", "WASTE_PAY where PQ = 2003"), QStringLiteral("11937.60"));
    EXPECT_EQ(money("TPLATA", "WASTE_PAY_FOR_LIM where ID = :pID and PQ = 3", {Calc.PermitId}), QStringLiteral("11937.60"));

    // the permit's Kot and the year's indexation multiply; a no-fee flag frees the kind
    DM->ExecSqlText(QStringLiteral("update WASTE_PMAIN set KECW = 2 where ID = :pID"), {Calc.PermitId});
    // Within the limit the two factors cancel out, 5305.60 x 2 x 0.5, so that part looks
    // unchanged. Beyond the limit the result is 6632 x 2 = 13264.00: KMRF does not reduce that
    // part.
    DM->ExecSqlText(QStringLiteral("update WASTE_PAYMENT set KMRF = 0.5, NOLIM_CHR = 0 where ID = :pID"), {row});
    Calc.ReCalc();
    EXPECT_EQ(First(QStringLiteral("select cast(LIMPLATA as numeric(18,2)) || ' ' || cast(SVLIMPLATA as numeric(18,2)) "
                                   "from WASTE_FACT where IDM = :pID"),
                    {row}),
              QStringLiteral("5305.60 13264.00"));
    DM->ExecSqlText(QStringLiteral("update WASTE_PAYMENT set NOLIM_CHR = 1 where ID = :pID"), {row});
    Calc.ReCalc();
    EXPECT_EQ(money("ALLPLATA", "WASTE_FACT where IDM = :pID", {row}), QStringLiteral("0.00"));
}

// Waste above its limit costs the rate times the law's over-limit coefficient of the row's year (5 to
// 2019, 25 from 2020, Federal law N 7-FZ art. 16.3), whatever over-limit rate the row keeps. Rate 100,
// burial limit 10 t, 12 t buried: within 10 x 100 = 1000; above 2 x 100 x 5 = 1000 in 2019 and
// 2 x 100 x 25 = 5000 in 2020. A negative amount (a typing error) costs nothing.
TEST_F(PaymentCalcTest, OverTheLimitCoefficientFollowsTheYear)
{
    const QString permit = AddPermit("2019-01-01", "2020-12-31");
    // Every row stores the same over-limit rate of 500. Were it used for 2020, 2 t above the limit
    // would cost 1000; the expected 5000 comes only from 100 x 25. The permit is also the same, so
    // the year of the row is what makes the difference.
    const struct
    {
        int id, year;
        double buried;
        const char* fee;
    } cases[] = {{61, 2019, 12, "1000 1000"}, {62, 2020, 12, "1000 5000"}, {63, 2020, -3, "0 0"}};
    for (const auto& c : cases) {
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, LIMIT, PLATA, SVPLATA) "
                                       "values (:pID, :pL, '0000001', '46', :pY, 4, 10, 100, 500)"),
                        {c.id, permit, c.year});
        DM->ExecSqlText(QStringLiteral("insert into WASTE_FACT (IDM, PQ, RAZM) values (:pID, 5, :pR)"), {c.id, c.buried});
        // Calls the database procedure directly, without Calc, so the result depends on the stored
        // rows alone and not on the selected year or period.
        DM->ExecSqlText(QStringLiteral("execute procedure WASTE_RECALC(:pID)"), {c.id});
        EXPECT_EQ(First(QStringLiteral("select cast(LIMPLATA as integer) || ' ' || cast(SVLIMPLATA as integer) from "
                                       "WASTE_FACT where IDM = :pID"),
                        {c.id}),
                  QLatin1String(c.fee))
            << c.year << " " << c.buried;
    }
    // the window's over-limit boxes and the rate it stores read the same coefficient
    EXPECT_EQ(LawCoefficient(*DM, TFeeRegime::WasteOverLimit, 2019), 5);
    EXPECT_EQ(LawCoefficient(*DM, TFeeRegime::WasteOverLimit, 2020), 25);
    Calc.Year = 2020;
    // B1100 row 2 stores 3316 as its over-limit rate, five times the base. For 2020 RateFor must
    // return 663.2 x 25 = 16580 instead, in step with what the procedure charges.
    const auto rate = Calc.RateFor(4, QDate(2020, 1, 1), QDate(2020, 12, 31));
    ASSERT_TRUE(rate);
    EXPECT_DOUBLE_EQ(rate->SvPlata, 663.2 * 25);
}

TEST_F(PaymentCalcTest, ProportionalRecalculationScalesTheLimit)
{
    Calc.PermitId = AddPermit("2019-02-15", "2019-12-31");
    Calc.PeriodIndex = 1;
    const auto permit = Calc.Permit(Calc.PermitId);
    ASSERT_TRUE(permit);
    // The first quarter of 2019 has 90 days. The permit covers 14 days of February, from the 15th
    // to the 28th, and 31 of March, which makes 45; both end days count.
    EXPECT_EQ(Calc.ProportionDays(*permit), std::make_pair(90, 45));
    DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, LIMIT, PLATA, SVPLATA, "
                                   "IDNORM) values (41, :pL, '0000001', '46', 2019, 4, 8, 100, 500, 2)"),
                    {Calc.PermitId});
    DM->ExecSqlText(QStringLiteral("insert into WASTE_FACT (IDM, PQ, RAZM) values (41, 1, 6)"));
    const auto fee = [this] {
        return First(QStringLiteral("select cast(LIMPLATA as integer) || ' ' || cast(SVLIMPLATA as integer) from "
                                    "WASTE_FACT where IDM = 41"));
    };
    // RowId is not set in this test, so the recalculation has to be asked for all wastes. The
    // first run ignores the permit's late start: 6 t is under the full limit of 8 t and costs 6 x
    // 100 = 600.
    Calc.AllWastes = true;
    Calc.ReCalc();
    EXPECT_EQ(fee(), QStringLiteral("600 0"));
    // AllWastes is set again because ReCalc resets it together with Proportional; the check at the
    // end of the test holds it to that. With the share of 45 days in 90 the limit becomes 8 x 45 /
    // 90 = 4 t.
    Calc.AllWastes = Calc.Proportional = true;
    Calc.ReCalc();
    EXPECT_EQ(fee(), QStringLiteral("400 1000"));   // 4 t within the halved limit, 2 t beyond
    EXPECT_FALSE(Calc.AllWastes || Calc.Proportional);
}

// A start balance that differs from the waste-handling data by more than 0.001 t is listed.
TEST_F(PaymentCalcTest, StartBalancesAreComparedWithTheWasteHandlingData)
{
    Calc.PermitId = AddPermit("2019-01-01", "2019-12-31");
    Calc.PeriodIndex = 2;
    // SetUp does not empty INVOBR, so earlier entries for these two wastes are removed here; they
    // would be added to the amounts compared below. Rows of other wastes stay.
    DM->ExecSqlText(QStringLiteral("delete from INVOBR where ID1 in (11, 12)"));
    // The first two statements take the permit's ID from WASTE_PMAIN and so need exactly one
    // permit there; a second one would insert the same row ID twice.
    for (const char* statement :
         {"insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, ID_WASTE) select 61, ID, '0000001', '46', 2019, 11 "
          "from WASTE_PMAIN",
          "insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, ID_WASTE) select 62, ID, '0000001', '46', 2019, 12 "
          "from WASTE_PMAIN",
          // formed before the second quarter: 1.5 t of the first waste, 2 t of the second
          "insert into INVOBR (ID, ID1, KOLT, DATEOTX) values (9001, 11, 1.5, '2019-02-01')",
          "insert into INVOBR (ID, ID1, KOLT, DATEOTX) values (9002, 12, 2, '2019-02-01')",
          "insert into WASTE_FACT (IDM, PQ, WBEGIN) values (61, 2, 4)",
          "insert into WASTE_FACT (IDM, PQ, WBEGIN) values (62, 2, 2.0005)"})
        DM->ExecSqlText(QString::fromUtf8(statement));
    const QChar point = FormatSettings().DecimalSeparator;
    // The first waste has 1.5 t in one source and 4 t in the other and is listed. The second
    // differs by 0.0005 t, below the tolerance, and must not appear. The decimal separator comes
    // from the format settings, so the expected text is built with it rather than with a fixed
    // point.
    EXPECT_EQ(Calc.CheckWastes(), QStringLiteral("Мусор от офисных помещений из обр. с отх.: 1") + point +
                                      QStringLiteral("5 т., из расч. платы: 4 т.\r\n"));
    // Removes the two entries from the table that SetUp leaves alone. A failed EXPECT does not end
    // the test, so this still runs after a mismatch.
    DM->ExecSqlText(QStringLiteral("delete from INVOBR where ID in (9001, 9002)"));
}

TEST_F(PaymentCalcTest, YearAsTheSumOfTheQuartersAndClearing)
{
    Calc.PermitId = AddPermit("2019-01-01", "2019-12-31");
    Calc.PeriodIndex = 5;
    // With no quarterly facts the fill stops at a message and asks nothing, which is why the first
    // recorded question further down belongs to FillPayment.
    Calc.FillAsSumm();
    EXPECT_EQ(Messages.value(0),
              QStringLiteral("Квартальные расчеты отсутствуют, годовой расчет как их сумму сформировать нельзя"));
    DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, PLATA, SVPLATA, "
                                   "IDNORM) values (51, :pL, '0000001', '46', 2019, 4, 100, 500, 2)"),
                    {Calc.PermitId});
    DM->ExecSqlText(QStringLiteral("insert into WASTE_FACT (IDM, PQ, WBEGIN, FORMING, RAZM) values (51, 1, 2, 3, 1)"));
    DM->ExecSqlText(QStringLiteral("insert into WASTE_FACT (IDM, PQ, WBEGIN, FORMING, RAZM) values (51, 2, 4, 5, 2)"));
    Calc.FillPayment(3);
    EXPECT_EQ(Questions.value(0), QStringLiteral("Заполнить годовой расчет платы как сумму квартальных расчетов?\r\n"
                                                 "Существующий расчет будет очищен."));
    // The year opens with the first quarter's balance, so WBEGIN is 2 and not 2 + 4. Movements are
    // added up: FORMING 3 + 5 = 8, RAZM 1 + 2 = 3. Row 51 has no limit, so all 3 t are charged at
    // the over-limit rate, 3 x 500 = 1500.
    EXPECT_EQ(First(QStringLiteral("select cast(WBEGIN as integer) || ' ' || cast(FORMING as integer) || ' ' || "
                                   "cast(RAZM as integer) || ' ' || cast(SVLIMPLATA as integer) from WASTE_FACT where "
                                   "IDM = 51 and PQ = 5")),
              QStringLiteral("2 8 3 1500"));
    EXPECT_EQ(First(QStringLiteral("select NOTE from RIZOZUR_UVURE")),
              QStringLiteral("Расчет платы, блок \"Отходы\" за 2019 Заполнен как сумма квартальных платежей"));

    // a declined clearing deletes nothing and still recalculates
    Answer = false;
    // Wipes the stored fee first, so that finding 1500 again after the declined clearing proves
    // that a recalculation took place and that the row survived.
    DM->ExecSqlText(QStringLiteral("update WASTE_FACT set SVLIMPLATA = null where PQ = 5"));
    Calc.Clear(0, QStringLiteral("год"), QString());
    EXPECT_EQ(Questions.last(), QStringLiteral("Удалить расчет за год 2019 г.?"));
    EXPECT_EQ(First(QStringLiteral("select cast(SVLIMPLATA as integer) from WASTE_FACT where PQ = 5")),
              QStringLiteral("1500"));
    Answer = true;
    Calc.Clear(0, QStringLiteral("год"), QString());
    EXPECT_EQ(First(QStringLiteral("select count(*) from WASTE_FACT where PQ = 5")), QStringLiteral("0"));
    // Checks the wider clearing: afterwards no fact is left at all, the two quarterly ones
    // included.
    Calc.Clear(1, QString(), QString());
    EXPECT_EQ(First(QStringLiteral("select count(*) from WASTE_FACT")), QStringLiteral("0"));
}

TEST_F(PaymentCalcTest, CarryOverOptionAndLastYearsList)
{
    Calc.PermitId = AddPermit("2018-01-01", "2019-12-31");
    Calc.PeriodIndex = 2;
    EXPECT_TRUE(Calc.RemaindersAvailable());   // the first permit without movement in quarter 1
    DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, ID_WASTE, LIMITO) values (61, "
                                   ":pL, '0000001', '46', 2018, 12, 5)"),
                    {Calc.PermitId});
    DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, ID_WASTE) values (62, :pL, "
                                   "'0000001', '46', 2019, 12)"),
                    {Calc.PermitId});
    // A movement in the first quarter is what takes the carry-over away for the second. Switching
    // the option on below makes it available again while this fact is still there.
    DM->ExecSqlText(QStringLiteral("insert into WASTE_FACT (IDM, PQ, RAZM) values (62, 1, 1)"));
    EXPECT_FALSE(Calc.RemaindersAvailable());
    Calc.SetCarryOverOff(true);
    EXPECT_TRUE(Calc.CarryOverOff());
    EXPECT_TRUE(Calc.RemaindersAvailable());

    Calc.CopyWaste();   // the list is not empty: nothing is copied
    EXPECT_EQ(First(QStringLiteral("select count(*) from WASTE_PAYMENT where YEAR_ = 2019")), QStringLiteral("1"));
    // Empties the 2019 list so that the copy can run, taking the fact out before the row it refers
    // to. The 2018 row 61 remains as the source.
    DM->ExecSqlText(QStringLiteral("delete from WASTE_FACT"));
    DM->ExecSqlText(QStringLiteral("delete from WASTE_PAYMENT where ID = 62"));
    Calc.CopyWaste();
    // The limit of 5 comes from the 2018 row. That row was inserted without IDNORM, so the 2 is
    // found during the copy: it is the code 4 rate valid in 2019.
    EXPECT_EQ(First(QStringLiteral("select cast(LIMITO as integer) || ' ' || IDNORM from WASTE_PAYMENT where YEAR_ = "
                                   "2019")),
              QStringLiteral("5 2"));
}

}   // namespace
