// The navigator's enterprise list selects against the test database, and the rewrites of package
// update rules.

#include "WasteFixture.h"

#include "modules/waste/core/host/DockListSql.h"
#include "modules/waste/core/host/PackageIndexRules.h"

#include "platform/db/IBSQL.h"

#include <QDateTime>

namespace {

class HostListTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into LIMIT_PHSV (ID, KODP, NGDU, REG, ID_WASTE) values (11, '0000001001', '0000001', '46203', 4)",
                 "insert into LIMIT_PHSV (ID, KODP, REG) values (12, '0000002', '46')",
                 "insert into LIMIT_PHSV (ID, KODP, REG, ID_WASTE) values (13, '0000001', '46', 5)",
                 "insert into WASTE_TECHREC (ID, ID_WASTE) values (1, 5)",
                 "insert into WASTE_RAWMATERIAL (ID, KODP, REG, DATEN, YEAR_) values (1, '0000002', '46', '2024-01-01', 1)",
                 "insert into WASTE_RAWMATERIAL (ID, KODP, REG, DATEN, YEAR_) values (2, '0000001', '46', '2025-01-01', 1)",
                 "insert into WASTE_RAWMATERIAL (ID, KODP, REG, DATEN, YEAR_) values (3, '0000001', '46', '2024-01-01', 0)",
                 "insert into LIM_TIT (ID, KODP, REG, INN) values (21, '0000001001', '46203', '7701000001')",
                 "insert into LIM_TIT (ID, KODP, REG, INN) values (22, '0000002', '46', '7701000002')",
                 "insert into WASTE_FACTORYLIST (KODP, FLAG, COMPUTER) values ('0000002', 1, 'другой')",
                 "update B0002 set OKCM = '46204000000' where KOD = '0000002'",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        ResetState();
        EnsureDataModule();
    }
    void TearDown() override { FreeDataModule(); }

    // The enterprises the list shows, in its order, rows without an enterprise left out.
    static QString listed(const TDockListRequest& request, const QString& region, const QString& order = {})
    {
        const TDockListSelect select = BuildDockListSelect(request);
        TIBSQL query(&DM->MainDB, &DM->MainTR);
        query.SetSQL(select.Sql + QStringLiteral(" order by ") + (order.isEmpty() ? QStringLiteral("INN") : order));
        if (select.HasCode)
            query.ParamByName(QStringLiteral("pCODE")).SetAsString(request.Code);
        if (select.HasRegion)
            query.ParamByName(QStringLiteral("pREG")).SetAsString(region);
        if (select.HasPeriod) {
            query.ParamByName(QStringLiteral("pBD")).SetAsVariant(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
            query.ParamByName(QStringLiteral("pED")).SetAsVariant(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999)));
        }
        QStringList codes;
        for (query.ExecQuery(); !query.Eof(); query.Next())
            if (!query.FieldByName(QStringLiteral("KODP")).AsString().isEmpty())
                codes.append(query.FieldByName(QStringLiteral("KODP")).AsString() + QLatin1Char('/')
                             + query.FieldByName(QStringLiteral("PRFLAG")).AsString());
        return codes.join(QLatin1Char(' '));
    }
};

TEST_F(HostListTest, EachModeGroupListsByCodeGroupFlagAndTreeKind)
{
    const struct
    {
        int mode;
        const char* code;
        bool group;
        int treeKind;
        const char* region;
        const char* expected;
        bool okato = false;
        bool firstNode = false;
    } cases[] = {
        // own trees (1) and the list (0), no code: top-level enterprises of the region
        {1, "", false, 1, "46", "0000001/1 0000002/0"},
        {1, "0000001", true, 1, "46", "0000001001/0"},
        {1, "0000001", true, 1, "45", ""},   // region filter applies
        {4, "0000001", false, 1, "46", "0000001/1"},
        {4, "0000002", false, 0, "46", ""},   // no technology record
        {7, "", false, 1, "46", "0000002/0"},   // outside the period or not of the year's balance: left out
        {2, "0000002", true, 1, "45", "0000002/0"},   // own trees with a code: no region filter
        {2, "0000001", true, 0, "46", "0000001001/0"},
        {2, "0000002", false, 0, "45", ""},
        {11, "", false, 0, "46", "0000001/1 0000002/0"},
        {11, "0000001", true, 0, "46", "0000001001/0"},
        {11, "0000001", false, 1, "45", "0000001/1"},
        {13, "0000001", true, 1, "46", "0000002/0", false, true},   // country node: every ticked enterprise
        {13, "0000001", true, 1, "46", "0000001/1"},
        {18, "", false, 1, "46", "0000002/0"},
        {18, "0000001001", false, 1, "45", "0000001001/0"},
        {18, "0000001", true, 0, "46", "0000002/0"},
        {11, "", false, 1, "46204", "0000002/0", true},   // OKATO form: the territory of the enterprise
        {99, "", false, 1, "46", ""},
    };
    for (const auto& c : cases) {
        TDockListRequest request;
        request.Mode = c.mode;
        request.Code = QString::fromLatin1(c.code);
        request.GroupFlag = c.group;
        request.TreeKind = c.treeKind;
        request.OkatoMode = c.okato;
        request.FirstRegionNode = c.firstNode;
        EXPECT_EQ(listed(request, QString::fromLatin1(c.region)), QString::fromLatin1(c.expected))
            << "mode " << c.mode << " code " << c.code << " kind " << c.treeKind;
    }
}

TEST_F(HostListTest, TitleClicksOrderAndASecondClickDescends)
{
    int sorted = 0;
    EXPECT_EQ(DockListOrderClause(0, sorted), QStringLiteral("order by INN"));
    EXPECT_EQ(DockListOrderClause(3, sorted), QStringLiteral("order by SNAZ"));
    EXPECT_EQ(DockListOrderClause(3, sorted), QStringLiteral("order by SNAZ desc"));
    EXPECT_EQ(sorted, -3);
    EXPECT_EQ(DockListOrderClause(0, sorted), QStringLiteral("order by SNAZ desc"));
    EXPECT_EQ(DockListOrderClause(2, sorted), QStringLiteral("order by OKPO"));

    TDockListRequest request;
    request.Mode = 1;
    EXPECT_EQ(listed(request, QStringLiteral("46"), QStringLiteral("SNAZ desc")), QStringLiteral("0000002/0 0000001/1"));
    request.Mode = 18;
    EXPECT_EQ(listed(request, QStringLiteral(""), QStringLiteral("INN desc")), QStringLiteral("0000002/0"));
}

TEST(PackageIndexRules, FeePackagesMergeByEnterpriseYearAndId)
{
    QStringList lines{QStringLiteral("Table1=WASTE_PMAIN.xml"), QStringLiteral("Table2=waste_payment.xml"),
                      QStringLiteral("Table3=WASTE_PAY_FOR_LIM.xml"), QStringLiteral("UPDATE1=2,kodp"),
                      QStringLiteral("UPDATE2=2,KODP")};
    EXPECT_TRUE(AdjustFeeIndexLines(lines));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Table1=WASTE_PMAIN.xml"), QStringLiteral("Table2=waste_payment.xml"),
                                  QStringLiteral("UPDATE1=1,ID"), QStringLiteral("UPDATE2=1,KODP,@YEAR_,ID")}));
    EXPECT_FALSE(AdjustFeeIndexLines(lines));

    QStringList withYear{QStringLiteral("Table4=WASTE_PAYMENT.xml"), QStringLiteral("UPDATE4=2,KODP,@YEAR_")};
    EXPECT_TRUE(AdjustFeeIndexLines(withYear));
    EXPECT_EQ(withYear[1], QStringLiteral("UPDATE4=1,KODP,@YEAR_,ID"));
}

TEST(PackageIndexRules, WastePackagesAreAddressedByLinePosition)
{
    QStringList limit;
    for (int i = 1; i <= 60; ++i)
        limit.append(QStringLiteral("L%1=x").arg(i));
    limit[16] = QStringLiteral("UPDATE10=2,KODP");
    limit[17] = QStringLiteral("UPDATE11=2,KODP");
    limit[52] = QStringLiteral("Table10=LIMIT_PHSV.xml");
    limit[54] = QStringLiteral("Table11=LIMIT_PHSV.xml");
    QStringList package = limit;
    EXPECT_TRUE(AdjustLimitIndexLines(package, false));
    EXPECT_EQ(package[17], QStringLiteral("UPDATE11=1,KODP,ID"));
    EXPECT_EQ(package[16], QStringLiteral("UPDATE10=2,KODP"));   // an archive's index keeps line 17
    EXPECT_TRUE(AdjustLimitIndexLines(limit, true));
    EXPECT_EQ(limit[16], QStringLiteral("UPDATE10=1,KODP,ID"));
    EXPECT_FALSE(AdjustLimitIndexLines(limit, true));

    QStringList report(20, QStringLiteral("x=y"));
    report[7] = QStringLiteral("YEAR=2023");
    report[11] = QStringLiteral("UPDATE4=2,KODP");
    report[12] = QStringLiteral("UPDATE5=2,KODP");
    report[16] = QStringLiteral("Table4=o2tpr1.xml");
    report[17] = QStringLiteral("Table5=o2tpr2.xml");
    EXPECT_EQ(Report2tpIndexYear(report), 2023);
    EXPECT_FALSE(Adjust2tpIndexLines(report, -1));
    EXPECT_TRUE(Adjust2tpIndexLines(report, 2023));
    EXPECT_EQ(report[11], QStringLiteral("UPDATE4=2,KODP,YEAR_"));
    EXPECT_EQ(report[12], QStringLiteral("UPDATE5=2,KODP,YEAR_"));
    report[7] = QStringLiteral("YEAR=двадцать");
    EXPECT_EQ(Report2tpIndexYear(report), -1);
}

}   // namespace
