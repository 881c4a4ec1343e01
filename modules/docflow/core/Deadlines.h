#pragma once
// Days left on the regulated action of a case or a material and whether a case is on its red line:
// pure functions of the action's terms, the row's dates and now. The card reads the terms afresh
// for every row, so a change in the set-up shows at the next repaint.

#include <QDateTime>
#include <QString>
#include <optional>

namespace paperflow {

// An action of DOCS_KLWORK: days allowed and the warning threshold in days (0 when empty).
struct TActionTerms
{
    int Period = 0;
    int RedLine = 0;
};

struct TCaseDeadline
{
    std::optional<int> DeadLine;   // days left, negative when overdue; none without a count
    std::optional<int> RedLine;    // 1 when the case is open and within the warning threshold
    // Overdue or on its red line: drawn bold.
    bool Highlighted() const { return DeadLine.value_or(0) < 0 || RedLine.value_or(0) > 0; }
};

// Action: the terms of the case's JOB_CODE, none when it has no code. Accepted (BDATE) and
// Answered (EDATE) are invalid when empty; a case without an acceptance date counts no days.
TCaseDeadline CaseDeadline(const std::optional<TActionTerms>& action, const QDateTime& accepted,
                           const QDateTime& answered, const QDateTime& now);
// Days left on a material's action of Period days from its document date (INDATE, invalid when empty).
std::optional<int> MaterialDeadLine(int period, const QDateTime& documentDate, const QDateTime& now);
// A material's action name as the grid shows it: "не назначено" for an empty name, a blank or "0".
QString MaterialWorkName(const QString& actionName);

}   // namespace paperflow
