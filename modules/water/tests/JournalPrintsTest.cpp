// The printed journals' rows and subtotals, their templates and the lines of the quarterly forms.

#include "modules/water/core/JournalPrints.h"

#include <gtest/gtest.h>

using namespace hydrouse;

namespace {

TPrintReading Reading(const QDate& date, double rez, double pok, int rem = 0)
{
    TPrintReading reading;
    reading.Date = date;
    reading.Rez = rez;
    reading.Vremr = 1;   // what the window stores on every reading
    reading.Pok = QString::number(pok).replace(QLatin1Char('.'), QLatin1Char(','));
    reading.Rem = rem;
    return reading;
}

QStringList Texts(const QList<TJournalPrintRow>& rows)
{
    QStringList texts;
    for (const TJournalPrintRow& row : rows)
        texts << QString(row.P1).replace(QLatin1Char('\n'), QLatin1Char('|')) + QLatin1Char('=') + row.P4;
    return texts;
}

}   // namespace

// A meter's volume is shared among the months of its span by days, so the subtotals add up to the
// readings: May 0.5 + 0.4 × 21/31, June 0.4 × 10/31 + 0.3 × 20/30, July 0.3 × 10/30.
TEST(JournalPrintRows, MonthsOfAMeterShareEachReadingByDays)
{
    const QList<TPrintReading> readings{Reading(QDate(2024, 5, 10), 0.5, 10.5), Reading(QDate(2024, 6, 10), 0.4, 10.9),
                                        Reading(QDate(2024, 7, 10), 0.3, 11.2)};
    const QList<TJournalPrintRow> rows =
        BuildJournalPrintRows(11, readings, QDate(2024, 5, 1), QDate(2024, 1, 1), QDate(2024, 12, 31), QStringLiteral("10"));
    EXPECT_EQ(Texts(rows), (QStringList{"10.05.2024=0,500 тыс.м3", "Итого по |5 месяцу=0,771",
                                        "10.06.2024=0,400 тыс.м3", "Итого по |6 месяцу=0,329",
                                        "Итого по |2 кварталу=1,100", "10.07.2024=0,300 тыс.м3",
                                        "Итого по |7 месяцу=0,100", "Итого по |3 кварталу=0,100",
                                        "Итого по |2024 году=1,200"}));
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].P0, i);
    EXPECT_EQ(rows[0].P2, QStringLiteral("10 тыс.м3\n10,5 тыс.м3"));
    EXPECT_EQ(rows[2].P2, QStringLiteral("10,5 тыс.м3\n10,9 тыс.м3"));   // each reading is the next one's previous

    // printed for June: its reading's days in May are not June's, and July's reading is not read yet
    EXPECT_EQ(Texts(BuildJournalPrintRows(11, readings, QDate(2024, 5, 1), QDate(2024, 6, 1), QDate(2024, 6, 30),
                                          QStringLiteral("10,5"))),
              (QStringList{"10.06.2024=0,400 тыс.м3", "Итого по |6 месяцу=0,129", "Итого по |2 кварталу=0,129",
                           "Итого по |2024 году=0,129"}));
}

TEST(JournalPrintRows, RepairsCountUnprintedAndOtherKindsAddToTheirMonth)
{
    // a chart's daily flow in m3 counts in thousands, whole in its month; a device in repair prints no row
    QList<TPrintReading> readings{Reading(QDate(2024, 3, 30), 500, 0), Reading(QDate(2024, 4, 2), 300, 0, 1)};
    readings[0].Ndiag = QStringLiteral("7");
    EXPECT_EQ(Texts(BuildJournalPrintRows(12, readings, QDate(2024, 1, 1), QDate(2024, 1, 1), QDate(2024, 12, 31), {})),
              (QStringList{"30.03.2024=500,000 м3/сут", "Итого по |3 месяцу=0,500", "Итого по |1 кварталу=0,500",
                           "Итого по |4 месяцу=0,300", "Итого по |2 кварталу=0,300", "Итого по |2024 году=0,800"}));
    EXPECT_EQ(BuildJournalPrintRows(12, readings, QDate(2024, 1, 1), QDate(2024, 1, 1), QDate(2024, 12, 31), {})[0].P2,
              QStringLiteral("Диаграмма № 7"));
    // a journal without readings in the range prints no rows
    EXPECT_TRUE(BuildJournalPrintRows(41, readings, QDate(2024, 1, 1), QDate(2025, 1, 1), QDate(2025, 12, 31), {}).isEmpty());
}

TEST(JournalPrintRows, TemplatesDatesAndQuarterForms)
{
    const struct
    {
        bool order205;
        int kind, tab, year;
        const char* name;
    } templates[] = {{false, 11, 1, 2024, "POD11.dbr"},         {false, 42, 1, 2024, "POD12.dbr"},
                     {true, 11, 1, 2020, "POD205-1.1-2.dbr"},   {true, 11, 1, 2021, "POD903-1.1-2.dbr"},
                     {true, 21, 2, 2021, "POD903-1.3-4.dbr"},   {true, 43, 1, 2019, "POD205-1.5-6.dbr"}};
    for (const auto& t : templates)
        EXPECT_EQ(JournalTemplateName(t.order205, t.kind, t.tab, t.year), QString::fromLatin1(t.name)) << t.name;

    EXPECT_EQ(LastJournalDate(), QDate(2173, 10, 13));
    EXPECT_EQ(QuotedDateText(QDate(2173, 10, 13)), QStringLiteral("\"13\"  октября  2173 г."));

    EXPECT_EQ(QuarterFormVariables(QStringLiteral("77"), QStringLiteral("50"), QDate(2024, 4, 1), true),
              (QStringList{"KODP=77", "REG=50", "QUART=2", "YEAR=2024", "BD1=01.04.2024", "ED1=30.04.2024",
                           "BD2=01.05.2024", "ED2=31.05.2024", "BD3=01.06.2024", "ED3=30.06.2024"}));
    EXPECT_EQ(QuarterFormVariables(QStringLiteral("77"), QStringLiteral("50"), QDate(2024, 7, 1), true).mid(4),
              (QStringList{"BD1=01.07.2024", "ED1=31.07.2024", "BD2=01.08.2024", "ED2=31.08.2024", "BD3=01.09.2024",
                           "ED3=30.09.2024"}));
    EXPECT_EQ(QuarterFormVariables(QStringLiteral("77"), QStringLiteral("50"), QDate(2024, 10, 1), false),
              (QStringList{"KODP=77", "REG=50", "QUART=4", "YEAR=2024", "BD=01.10.2024", "ED=31.12.2024"}));
}
