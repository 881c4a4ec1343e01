// The 2-TP (waste) lines made from the fee calculation of a year.

#include "FeeFixture.h"

#include "modules/fees/core/waste/PaymentCalc.h"
#include "modules/fees/core/waste/WasteTwoTp.h"

using namespace feecalc;

namespace {

class WasteTwoTpTest : public FeeFixture
{
protected:
    TPaymentCalc Calc;
    QStringList Questions;
    QStringList Messages;

    void SetUp() override
    {
        OpenData();
        for (const char* table : {"WASTE_FACT", "WASTE_PAYMENT", "WASTE_PMAIN", "O2TPR1", "O2TPR2", "O2TPR3"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        Calc = TPaymentCalc{};
        Calc.Kodp = QStringLiteral("0000001");
        Calc.Region = QStringLiteral("46");
        Calc.Year = 2020;
        Calc.Ask = [this](const QString& text) {
            Questions << text;
            return true;
        };
        Calc.Inform = Calc.Warn = [this](const QString&, const QString& text) { Messages << text; };

        // a permit of the year's second half into the next year, and one that ended before the year
        const QString current = AddPermit("2020-07-01", "2021-06-30");
        const QString ended = AddPermit("2019-01-01", "2019-12-31");
        const QString office = AddRow(current, 901, QString(200, QChar(u'о')), "73310001724", "4");
        AddRow(current, 902, QStringLiteral("Шлак"), "40612001313", QString());
        AddRow(ended, 903, QStringLiteral("Старый отход"), "40612001313", "4");
        for (int quarter = 1; quarter <= 4; ++quarter)
            DM->ExecSqlText(QStringLiteral("insert into WASTE_FACT (IDM, PQ, WBEGIN, FORMING, RAZM, DRPREDHR, ACCUMUL, "
                                           "RAZM_CP) values (:pIDM, :pPQ, :pWB, 2.5, 1, 0.25, 0.5, 0.1)"),
                            {office, quarter, quarter * 10});
        DM->ExecSqlText(QStringLiteral("insert into O2TPR2 (ID, KODP, REG, YEAR_) values (1, '0000001', '46', 2020)"));
        DM->ExecSqlText(QStringLiteral("insert into O2TPR2 (ID, KODP, REG, YEAR_) values (2, '0000001', '46', 2019)"));
    }

    QString AddPermit(const char* from, const char* to)
    {
        const QString id = DM->NewId();
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PMAIN (ID, KODP, REG, YEAR_, LIMN, LIMD1, LIMD2, IDPOL) values "
                                       "(:pID, '0000001', '46', 2020, '1', :pD1, :pD2, -1)"),
                        {id, QDate::fromString(QLatin1String(from), Qt::ISODate),
                         QDate::fromString(QLatin1String(to), Qt::ISODate)});
        return id;
    }
    QString AddRow(const QString& permit, int waste, const QString& name, const char* code, const QString& hazardClass)
    {
        const QString id = DM->NewId();
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, ID_WASTE, NKTV, KTV786, "
                                       "KL_OP) values (:pID, :pIDM, '0000001', '46', 2020, :pW, :pN, :pK, :pC)"),
                        {id, permit, waste, name, QLatin1String(code),
                         hazardClass.isEmpty() ? QVariant() : QVariant(hazardClass.toInt())});
        return id;
    }
    QString Line(int waste, const char* columns)
    {
        return DM->QueryFirstValue(
            QStringLiteral("select %1 from O2TPR1 where ID_WASTE = :pW").arg(QLatin1String(columns)), {waste});
    }
    double Number(int waste, const char* column)
    {
        return DM->QueryRows(QStringLiteral("select %1 from O2TPR1 where ID_WASTE = :pW").arg(QLatin1String(column)),
                             {waste})[0][0]
            .toDouble();
    }
    int Count(const char* table)
    {
        return DM->QueryFirstValue(QStringLiteral("select count(*) from ") + QLatin1String(table)).toInt();
    }
};

TEST_F(WasteTwoTpTest, TheYearsCalculationRowsBecomeLines)
{
    ASSERT_TRUE(Create2tpLines(Calc));
    EXPECT_FALSE(Questions.last().contains(QStringLiteral("будет удален")));
    EXPECT_TRUE(Questions.last().startsWith(
        QStringLiteral("Сформировать отчет по форме 2-тп(отходы) на основании расчета платы за 2020 год по ")));
    EXPECT_EQ(Messages.last(), QStringLiteral("Отчет успешно сформирован"));
    EXPECT_EQ(Count("O2TPR2"), 2);   // nothing deleted on a first run
    EXPECT_EQ(Count("O2TPR1"), 2);   // the permit ended before the year gives no line
    EXPECT_EQ(Line(901, "char_length(NAMEKTV) || ' ' || KTV || ' ' || KL_OP || ' ' || REG"),
              QStringLiteral("100 73310001724 4 46"));
    // start of the first quarter, four quarters' movement, the storage transfers in their own column,
    // 40 + 2.5 - 1 - 0.1 - 0.25 on hand at the end of the fourth quarter
    const std::vector<std::pair<const char*, double>> expected = {
        {"NALOTX", 10}, {"FACTOB", 10},  {"DRPREDZAH", 4},  {"DRPREDHR", 1},  {"OBRAZM", 2.4},
        {"OBRAZMHR", 2}, {"OBRAZMZAH", 0.4}, {"DRPRED", 1}, {"ENDOTX", 41.15}};
    for (const auto& [column, value] : expected)
        EXPECT_DOUBLE_EQ(Number(901, column), value) << column;
    // a row without movement and without a class: zeros and no class
    EXPECT_EQ(Line(902, "coalesce(KL_OP, -1)"), QStringLiteral("-1"));
    for (const char* column : {"NALOTX", "FACTOB", "ENDOTX"})
        EXPECT_EQ(Number(902, column), 0) << column;
}

TEST_F(WasteTwoTpTest, ASecondRunReplacesTheYearsReport)
{
    Create2tpLines(Calc);
    DM->ExecSqlText(QStringLiteral("insert into O2TPR3 (INN, REG, YEAR_, KODP) values ('7701000002', '46', 2020, "
                                   "'0000001')"));
    ASSERT_TRUE(Create2tpLines(Calc));
    EXPECT_TRUE(Questions.last().endsWith(QStringLiteral("\r\nСуществующий отчет 2-тп(отходы) будет удален")));
    EXPECT_EQ(Count("O2TPR1"), 2);
    EXPECT_EQ(Count("O2TPR2"), 1);   // the year before stays
    EXPECT_EQ(Count("O2TPR3"), 0);

    // without a region nothing is limited by it and the lines have none
    Calc.Region.clear();
    ASSERT_TRUE(Create2tpLines(Calc));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from O2TPR1 where REG is null")), QStringLiteral("2"));
    EXPECT_EQ(Count("O2TPR1"), 2);

    // a question not answered Yes writes nothing; no nature user asks nothing
    Calc.Ask = [](const QString&) { return false; };
    EXPECT_FALSE(Create2tpLines(Calc));
    EXPECT_EQ(Count("O2TPR1"), 2);
    Calc.Kodp.clear();
    EXPECT_FALSE(Create2tpLines(Calc));
}

}   // namespace
