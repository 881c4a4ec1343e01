// The select behind a report's cross table: names from the template are checked against the
// database before anything runs, values reach the statement only as parameters.

#include "EmissionsFixture.h"

#include "shared/report/CrossTabQuery.h"

#include "platform/db/IBSQL.h"
#include "platform/text/Exception.h"

#include <gtest/gtest.h>

namespace {

class CrossTabQueryTest : public EmissionsDatabaseTest
{
protected:
    static TCrossTabRequest Request(const QString& where, const QStringList& values)
    {
        return TCrossTabRequest::FromSetupText(
            QStringLiteral("QUARTER\r\nSUM(VAL) AS VAL ,\r\nSRC_ID\r\nREP_MEAS\r\n%1\r\nSRC_ID").arg(where), values);
    }
};

TEST_F(CrossTabQueryTest, AValueHoldingAQuoteIsBoundNotPasted)
{
    TCrossTabSelect select =
        PrepareCrossTabSelect(db->Database(), Request(QStringLiteral("QUARTER<>:W1"), {QStringLiteral("W1=д'Арт")}));
    EXPECT_EQ(select.GroupFields, QStringList{QStringLiteral("SRC_ID")});
    EXPECT_EQ(select.OrderFields, QStringList{QStringLiteral("QUARTER")});
    EXPECT_EQ(select.ValueFields, QStringList{QStringLiteral("VAL")});
    QStringList rows;
    for (select.Query->ExecQuery(); !select.Query->Eof(); select.Query->Next())
        rows << select.Query->Fields(0).AsString() + QLatin1Char(' ') + select.Query->Fields(1).AsString() +
                    QLatin1Char(' ') + select.Query->Fields(2).AsString();
    EXPECT_EQ(rows, QStringList({"1 I кв. 4", "1 II кв. 6", "2 I кв. 2", "2 II кв. 3", "3 I кв. 7", "4 II кв. 3"}));
}

TEST_F(CrossTabQueryTest, UnknownNamesAndForeignTextAreRefusedBeforeAnyQuery)
{
    struct Case
    {
        const char* Text;   // the six lines of the set-up
        const char* Values;
    };
    const Case cases[] = {
        {"QUARTER\r\nVAL\r\nSRC_ID\r\nNO_SUCH_TABLE\r\n\r\nSRC_ID", ""},
        {"QUARTER\r\nVAL\r\nSRC_ID\r\nREP_MEAS; drop table REP_SRC\r\n\r\nSRC_ID", ""},
        {"QUARTER\r\nSUM(NO_SUCH) AS VAL\r\nSRC_ID\r\nREP_MEAS\r\n\r\nSRC_ID", ""},
        {"QUARTER\r\nVAL\r\nNO_SUCH\r\nREP_MEAS\r\n\r\nNO_SUCH", ""},
        {"NO_SUCH\r\nVAL\r\nSRC_ID\r\nREP_MEAS\r\n\r\nSRC_ID", ""},
        {"QUARTER\r\nVAL\r\nSRC_ID\r\nREP_MEAS\r\nNO_SUCH=:W1\r\nSRC_ID", "W1=1"},
        {"QUARTER\r\nVAL\r\nSRC_ID\r\nREP_MEAS\r\nQUARTER<>'x' or 1=1; delete from REP_SRC\r\nSRC_ID", ""},
        {"QUARTER\r\nVAL\r\nSRC_ID\r\nREP_MEAS\r\nQUARTER=:W2\r\nSRC_ID", "W1=1"},
    };
    for (const Case& c : cases) {
        const TCrossTabRequest request =
            TCrossTabRequest::FromSetupText(QString::fromUtf8(c.Text), QString::fromUtf8(c.Values).split(QLatin1Char(';'), Qt::SkipEmptyParts));
        EXPECT_THROW(PrepareCrossTabSelect(db->Database(), request), Exception) << c.Text;
    }
    TIBSQL count(&db->Database());
    count.SetSQL(QStringLiteral("select count(*) from REP_SRC"));
    count.ExecQuery();
    EXPECT_EQ(count.Fields(0).AsString(), QStringLiteral("4"));
}

}   // namespace
