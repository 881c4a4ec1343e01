/*
 * Computes deadlines from fractional days between two moments, with no database or clock access:
 * now is passed in. CaseDeadline and MaterialDeadLine check the dates, then share the same day
 * count.
 */
#include "modules/docflow/core/Deadlines.h"

#include <cmath>

namespace paperflow {

namespace {

double DaySpan(const QDateTime& from, const QDateTime& to)
{
    return std::abs(double(from.msecsTo(to))) / 86400000.0;
}

// Days left of Period after Span days: none for a period of 0 or no span.
std::optional<int> DaysLeft(int period, double span)
{
    if (period == 0 || span <= 0)
        return std::nullopt;
    // Truncation goes towards zero, so the result turns negative once the span reaches the period:
    // of 10 days, 2.5 gone leaves 6, 9.5 leaves 0 and 10 gives -1.
    return int(std::trunc(period - span - 1));
}

}   // namespace

TCaseDeadline CaseDeadline(const std::optional<TActionTerms>& action, const QDateTime& accepted,
                           const QDateTime& answered, const QDateTime& now)
{
    TCaseDeadline result;
    if (!action)
        return result;
    std::optional<int> redLine = action->RedLine;
    double span = 0;
    // An answered case keeps a span of 0, so it gets no days left and the check below drops its
    // red line.
    if (accepted.isValid() && now >= accepted && !answered.isValid()) {
        span = DaySpan(accepted, now);
        result.DeadLine = DaysLeft(action->Period, span);
        if (*redLine != 0)
            redLine = *redLine < span ? std::nullopt : std::optional<int>(1);
    }
    // By now an open case's threshold has become 1 or nothing. With a threshold of 5, a span of 3
    // keeps the 1, 7 has already removed it, and 0.5 removes it here.
    if (redLine && (*redLine == 0 || *redLine > span))
        redLine.reset();
    result.RedLine = redLine;
    return result;
}

std::optional<int> MaterialDeadLine(int period, const QDateTime& documentDate, const QDateTime& now)
{
    if (!documentDate.isValid() || now < documentDate)
        return std::nullopt;
    return DaysLeft(period, DaySpan(documentDate, now));
}

QString MaterialWorkName(const QString& actionName)
{
    if (actionName.isEmpty() || actionName == QStringLiteral(" ") || actionName == QStringLiteral("0"))
        return QStringLiteral("не назначено");
    return actionName;
}

}   // namespace paperflow
