// The list of placement objects filled from the register numbers and places of the permits.

#include "FeeFixture.h"

#include "modules/fees/core/waste/PaymentCalc.h"
#include "modules/fees/core/waste/PlacementObjects.h"

using namespace feecalc;

namespace {

class PlacementObjectsTest : public FeeFixture
{
protected:
    TPlacementObjects Objects;

    void SetUp() override
    {
        OpenData();
        for (const char* table : {"WASTE_ORO_LIST", "WASTE_SUPPLIERS", "WASTE_ACCOMODATION", "WASTE_TEMPSTORE",
                                  "WASTE_PMAIN", "KLGRORO", "POLIGONS", "WASTE_PAYMENT"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        for (const char* statement : {
                 "insert into WASTE_PMAIN (ID, KODP, REG, YEAR_, LIMN, LIMD1, LIMD2, NOLIMIT, IDPOL) values (100, "
                 "'0000001001', '46203', 2020, '1', '2020-01-01', '2020-12-31', 0, -1)",
                 "insert into KLGRORO (ID, GRORO, NAME, OKATO, OKTMO) values (1, '46-00001-З-00001-010120', 'Полигон "
                 "Восток', '46204000000', '46704000')",
                 "insert into KLGRORO (ID, GRORO, NAME, OKATO, OKTMO, ENDDATE) values (2, '46-00002-З-00002-010120', "
                 "'Закрытый полигон', '46204000000', '46704000', '2019-01-01')",
                 // the same object at a supplier's and at an own placement, and one whose entry has ended
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, GRORO2, ID_POLIG) values (1, 1, 100, "
                 "'46-00001-З-00001-010120', 10)",
                 "insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, GRORO2, ID_POLIG) values (1, 1, 100, 2, "
                 "'46-00001-З-00001-010120', 10)",
                 "insert into WASTE_TEMPSTORE (ID, IDM, ID_LIMIT, GRORO2) values (1, 1, 100, '46-00002-З-00002-010120')",
                 "insert into POLIGONS (ID, NAME, GRORO) values (10, 'Полигон Восток', '46-00001-З-00001-010120')",
             })
            DM->ExecSqlText(QString::fromUtf8(statement));
        Objects = TPlacementObjects{QStringLiteral("0000001001"), QStringLiteral("46203"), 2020};
    }
};

TEST_F(PlacementObjectsTest, AnEmptyListIsFilledOnceFromTheGroupsPermits)
{
    Objects.UpdateTable();
    // the group's head sees its subdivision's row
    EXPECT_EQ(TPlacementObjects({QStringLiteral("0000001"), QString(), 2020}).Count(), 1);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select KL_ID || ' ' || OKTMO || ' ' || KODP from WASTE_ORO_LIST")),
              QStringLiteral("1 46704000 0000001001"));
    Objects.UpdateTable();
    EXPECT_EQ(Objects.Count(), 1);

    // on demand nothing the list holds is added, however often
    Objects.FillFromPermits();
    Objects.FillFromPermits();
    EXPECT_EQ(Objects.Count(), 1);
    DM->ExecSqlText(QStringLiteral("delete from WASTE_ORO_LIST"));
    Objects.FillFromPermits();
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select KL_ID || ' ' || OKTMO || ' ' || NAME from WASTE_ORO_LIST")),
              QStringLiteral("1 46704000 Полигон Восток"));
}

TEST_F(PlacementObjectsTest, FillingFromThePermitFillsTheObjectsFirst)
{
    TPaymentCalc calc;
    calc.Kodp = QStringLiteral("0000001001");
    calc.Region = QStringLiteral("46203");
    calc.Year = 2020;
    calc.PermitId = QStringLiteral("100");
    calc.Ask = [](const QString&) { return true; };
    calc.Inform = calc.Warn = [](const QString&, const QString&) {};
    calc.FillPayment(2);
    EXPECT_EQ(Objects.Count(), 1);
}

}   // namespace
