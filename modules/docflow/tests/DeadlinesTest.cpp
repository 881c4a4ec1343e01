// Days left and red lines of cases and materials against their action's terms.

#include "modules/docflow/core/Deadlines.h"

#include <gtest/gtest.h>

namespace paperflow {
namespace {

const QDateTime Now(QDate(2024, 6, 30), QTime(12, 0));

QDateTime DaysAgo(double days)
{
    return Now.addMSecs(qint64(-days * 86400000.0));
}

struct CaseCase
{
    int period, redLine;
    double acceptedDaysAgo;   // below 0: no acceptance date
    bool answered;
    std::optional<int> deadLine;
    bool highlighted;
};

TEST(DeadlinesTest, CaseDaysLeftAndRedLine)
{
    const CaseCase cases[] = {
        {30, 0, 10.5, false, 18, false},
        {30, 0, 29.5, false, 0, false},
        {30, 0, 30.2, false, -1, true},
        {0, 0, 400, false, std::nullopt, false},
        {30, 5, 40, true, std::nullopt, false},   // answered: neither days left nor bold
        {30, 5, 3, false, 26, true},
        {30, 5, 0.5, false, 28, false},
        {30, 5, 7, false, 22, false},
        {30, 5, -1, false, std::nullopt, false},   // no acceptance date counts no days
    };
    for (const CaseCase& c : cases) {
        const QDateTime accepted = c.acceptedDaysAgo < 0 ? QDateTime() : DaysAgo(c.acceptedDaysAgo);
        const QDateTime answered = c.answered ? Now : QDateTime();
        const TCaseDeadline d = CaseDeadline(TActionTerms{c.period, c.redLine}, accepted, answered, Now);
        EXPECT_EQ(d.DeadLine, c.deadLine) << c.period << " " << c.acceptedDaysAgo;
        EXPECT_EQ(d.Highlighted(), c.highlighted) << c.period << " " << c.redLine << " " << c.acceptedDaysAgo;
    }
}

TEST(DeadlinesTest, CaseWithoutActionOrNotYetAcceptedCountsNothing)
{
    const TCaseDeadline none = CaseDeadline(std::nullopt, DaysAgo(50), QDateTime(), Now);
    EXPECT_FALSE(none.DeadLine || none.RedLine);
    const TCaseDeadline future = CaseDeadline(TActionTerms{30, 5}, Now.addDays(2), QDateTime(), Now);
    EXPECT_FALSE(future.DeadLine || future.RedLine);
}

TEST(DeadlinesTest, MaterialsDaysLeftAndActionName)
{
    EXPECT_EQ(MaterialDeadLine(30, DaysAgo(10.5), Now), 18);
    EXPECT_EQ(MaterialDeadLine(30, DaysAgo(30.2), Now), -1);
    EXPECT_EQ(MaterialDeadLine(0, DaysAgo(3), Now), std::nullopt);
    EXPECT_EQ(MaterialDeadLine(30, Now.addDays(1), Now), std::nullopt);
    EXPECT_EQ(MaterialDeadLine(30, QDateTime(), Now), std::nullopt);
    for (const char* empty : {"", " ", "0"})
        EXPECT_EQ(MaterialWorkName(QString::fromUtf8(empty)), QStringLiteral("не назначено"));
    EXPECT_EQ(MaterialWorkName(QStringLiteral("Проверка")), QStringLiteral("Проверка"));
}

}   // namespace
}   // namespace paperflow
