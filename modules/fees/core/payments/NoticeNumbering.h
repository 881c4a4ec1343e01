#pragma once
// The numbers of the notices: at most 1295 a date (two base-36 digits of the file name), unique
// within the date; the next free number of a day, and the spreading of one date's notices over
// following dates with new numbers.

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace feecalc {

inline constexpr int MaxNoticesADay = 1295;

// The next free number of the day: one above the day's largest, skipping numbers in use; above
// MaxNoticesADay when the day is full.
int NextNoticeNumber(const QDate& day);
// Gives the request the next number of the day and commits; false (nothing changed) when the day
// is full.
bool AssignNoticeNumber(const QString& requestId, const QDate& day);
inline const QString DayIsFull =
    QStringLiteral("Максимальное количество уведомлений в течении дня не должно превышать 1295");

// A target date of the renumbering: how many notices to move there and how many it can still take.
struct TRenumberRule
{
    QDate PDATE;
    int NMB = 0;
    int MAXNMB = 0;
};

// MaxNoticesADay less the requests whose notice date is the date.
int NoticeRoom(const QDate& day);
// The rule "Ввод" adds: the day after the last rule's date, or after the picked date (after today
// when none is picked) for the first rule; both counts the date's room.
TRenumberRule NextRenumberRule(const std::vector<TRenumberRule>& rules, const QDate& picked, const QDate& today);
// The question before spreading the notices of the date, by the range given.
QString RenumberQuestion(const QDate& day, const std::optional<int>& lower, const std::optional<int>& upper);

// Moves the notices of the date (within the number range when given) to the rules' dates in date
// order, each after the largest number there, at most NMB a rule and never above MaxNoticesADay;
// the number of notices moved. Those left over keep their date and number.
int Renumber(const QDate& day, const std::optional<int>& lower, const std::optional<int>& upper,
             std::vector<TRenumberRule> rules, const std::function<void()>& moved = {});

}   // namespace feecalc
