// The permit periods of a nature user: gaps, a new permit's dates, overlaps and shortened periods.

#include "FeeFixture.h"

#include "modules/fees/core/waste/PermitPeriods.h"

using namespace feecalc;

namespace {

class PermitPeriodsTest : public FeeFixture
{
protected:
    TPermitScope Scope{QStringLiteral("0000002"), QStringLiteral("46"), 2019};

    void SetUp() override
    {
        OpenData();
        for (const char* table : {"WASTE_FACT", "WASTE_PAYMENT", "WASTE_PMAIN"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
    }
    static QString AddPermit(const char* from, const char* to)
    {
        const QString id = DM->NewId();
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PMAIN (ID, KODP, REG, YEAR_, LIMN, LIMD1, LIMD2, IDPOL) values "
                                       "(:pID, '0000002', '46', 2019, '46-1', :pD1, :pD2, -1)"),
                        {id, QDate::fromString(QLatin1String(from), Qt::ISODate),
                         to ? QVariant(QDate::fromString(QLatin1String(to), Qt::ISODate)) : QVariant()});
        return id;
    }
    static QString Gaps()
    {
        return DM->QueryFirstValue(QStringLiteral("select list(LIMD1 || '-' || LIMD2 || ' ' || LIMN || ' ' || NOTE, '; ') "
                                                  "from WASTE_PMAIN where NOLIMIT = 1"));
    }
};

TEST_F(PermitPeriodsTest, GapsOfMoreThanADayGetAPeriodWithoutPermit)
{
    AddPermit("2019-01-01", "2019-06-30");
    AddPermit("2019-07-01", "2019-12-31");
    EXPECT_EQ(InsertNoLimit(Scope), 0);
    DM->ExecSqlText(QStringLiteral("delete from WASTE_PMAIN"));
    AddPermit("2019-01-01", "2019-03-31");
    AddPermit("2019-06-01", "2019-12-31");
    EXPECT_EQ(InsertNoLimit(Scope), 1);
    EXPECT_EQ(Gaps(), QStringLiteral("2019-04-01-2019-05-31 --- без лимита"));
    EXPECT_EQ(InsertNoLimit(Scope), 0);
    DM->ExecSqlText(QStringLiteral("delete from WASTE_PMAIN"));
    AddPermit("2018-01-01", nullptr);   // no end: no gap after it
    AddPermit("2019-06-01", "2019-12-31");
    EXPECT_EQ(InsertNoLimit(Scope), 0);
}

TEST_F(PermitPeriodsTest, NewPermitsAndOverlaps)
{
    const QDate today(2024, 5, 17);
    EXPECT_EQ(NewPermitDates(Scope, today), std::make_pair(today.addDays(1), today.addDays(1826)));
    const QString id = AddPermit("2019-01-01", "2021-12-31");
    EXPECT_EQ(NewPermitDates(Scope, today).first, QDate(2022, 1, 1));

    QDate end(2020, 6, 30);
    EXPECT_TRUE(PermitPeriodRefusal(Scope, QString(), QDate(2020, 1, 1), end).startsWith(QStringLiteral("Периоды действия "
                                                                                                         "лимитов не должны")));
    end = QDate(2022, 12, 31);
    EXPECT_FALSE(PermitPeriodRefusal(Scope, QString(), QDate(2018, 1, 1), end).isEmpty());   // contains it
    EXPECT_TRUE(PermitPeriodRefusal(Scope, id, QDate(2018, 1, 1), end).isEmpty());            // the row itself
    end = QDate();
    EXPECT_TRUE(PermitPeriodRefusal(Scope, QString(), QDate(2022, 1, 1), end).isEmpty());
    EXPECT_EQ(end, QDate(2022, 1, 1).addDays(1825));
    end = QDate(2022, 1, 1);
    EXPECT_TRUE(PermitPeriodRefusal(Scope, QString(), QDate(2022, 1, 1), end).isEmpty());   // one day passes
    end = QDate(2021, 12, 31);
    EXPECT_TRUE(PermitPeriodRefusal(Scope, QString(), QDate(2022, 1, 1), end).startsWith(QStringLiteral("Даты окончания")));
    EXPECT_TRUE(PermitPeriodRefusal(Scope, QString(), QDate(), end).startsWith(QStringLiteral("Даты начала")));
}

TEST_F(PermitPeriodsTest, ShorteningLosesTheFeeRowsOfTheYearsLeftOut)
{
    const QString id = AddPermit("2019-01-01", "2021-12-31");
    for (const int year : {2019, 2020, 2021})
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (IDM, KODP, REG, YEAR_) values (:pIDM, '0000002', '46', "
                                       ":pYEAR)"),
                        {id, year});
    bool changed = false;
    EXPECT_TRUE(YearsLeftOut(id, QDate(2019, 1, 1), QDate(2021, 12, 31), changed).isEmpty());
    EXPECT_FALSE(changed);
    const QList<int> years = YearsLeftOut(id, QDate(2020, 1, 1), QDate(2020, 12, 31), changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(years, (QList<int>{2019, 2021}));
    DeleteFeeYears(id, years);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select list(YEAR_) from WASTE_PAYMENT")), QStringLiteral("2020"));
}

}   // namespace
