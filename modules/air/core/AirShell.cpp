/*
 * Sets up the air module's context for one Show and lists the task numbers a host can offer.
 * TakeShowArguments runs first and fills the shared enterprise, region, year, application type and
 * read-only settings; SetTaskPeriod then turns ShowYear and the last digit of the task number into
 * a working date and period. TaskNumberList reads the same enterprise and region, so its answer
 * depends on the context set before it. Text lists are joined with CR LF.
 */
#include "modules/air/core/AirShell.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/ObFunc.h"

#include "platform/text/DateTime.h"

#include <QStringList>

int ShowYear = 0;
QString TaskText;
int TaskNumber = 0;
QString SourceNumberText;
QString ReportTaskList = QStringLiteral(
    "3312\r\n3590\r\n5011\r\n5021\r\n5031\r\n5041\r\n5051\r\n5061\r\n5071\r\n5081\r\n5091\r\n5101\r\n5111\r\n"
    "5201\r\n5211\r\n5221\r\n5231\r\n5241\r\n5301\r\n5311\r\n5321\r\n5331\r\n5341\r\n5401\r\n5411\r\n5421\r\n"
    "5431\r\n5441\r\n5501\r\n5601\r\n5611\r\n5621\r\n5701\r\n5711\r\n5721\r\n5731\r\n5741\r\n5761\r\n5771\r\n"
    "5801\r\n5811\r\n5821\r\n5831\r\n5841\r\n5850");

namespace {

const QString LineBreak = QStringLiteral("\r\n");

QString Lines(std::initializer_list<int> numbers)
{
    QStringList lines;
    for (const int number : numbers)
        lines << QString::number(number);
    return lines.join(LineBreak);
}

// A region-mode list: its own tasks, then the report tasks.
QString WithReports(std::initializer_list<int> numbers)
{
    return Lines(numbers) + LineBreak + ReportTaskList;
}

}   // namespace

QString TaskItem(const QString& task, int index)
{
    return GetDelimitedField(task, index, QLatin1Char(';'));
}

int TaskItemNumber(const QString& task, int index)
{
    return TaskItem(task, index).toInt();
}

void TakeShowArguments(const QString& kodp, const QString& year, const QString& region, const QString& task)
{
    ReadOnlyMode = false;
    CurKODP = kodp;
    // The default goes in first, so an empty region argument leaves it standing. A code that reads
    // as zero, such as "0" or "000", gives an empty region; "45" or a text that is no number is
    // taken as it is.
    SetCurrentRegion(QStringLiteral("43"));
    if (!region.isEmpty()) {
        bool isNumber = false;
        const qint64 code = region.toLongLong(&isNumber);
        SetCurrentRegion(isNumber && code == 0 ? QString() : region);
    }
    // An empty year keeps the ShowYear of an earlier call.
    if (!year.isEmpty())
        ShowYear = year.toInt();
    const QString type = TaskItem(task, 2);
    // digitValue gives -1 for a character that is no digit, which would wrap in the unsigned
    // AppType, so it becomes 0.
    if (!type.isEmpty())
        AppType = static_cast<std::uint8_t>(type.at(0).digitValue() < 0 ? 0 : type.at(0).digitValue());
    ReadOnlyMode = TaskItemNumber(task, 3) != 0;
    SourceNumberText = TaskItem(task, 4);
}

void SetTaskPeriod(int taskNumber)
{
    // 3021 gives variant 1 and keeps the year; 3020 gives 0 and clears it.
    TaskMode = static_cast<std::int16_t>(taskNumber % 10);
    if (TaskMode == 0 || ShowYear == 0) {
        ShowYear = 0;
        WorkDate = PeriodBegin = PeriodEnd = 0;
        return;
    }
    WorkDate = EncodeDate(ShowYear, 12, 31);
    PeriodBegin = EncodeDate(ShowYear, 1, 1);
    PeriodEnd = WorkDate;
}

QString TaskNumberList(int variant)
{
    const bool enterprise = !CurKODP.isEmpty();
    if (variant == 1) {
        // A current enterprise wins over the region, even when both are set.
        if (enterprise)
            return Lines({2800, 2801, 3021, 3051, 3241, 3131, 3381, 3441, 3481, 3491, 3211, 3221, 3261, 3041,
                          3451, 3461, 3031, 3471, 3020, 3100, 3110, 3130, 3170, 3230, 3231, 3260, 3430});
        if (CurRegion.size() >= 2)
            return WithReports({3021, 3241, 3441, 3481, 3491, 3051, 3041, 3451, 3461, 3031, 3471, 3571, 3020,
                                3240, 3250, 3430});
        return QString();
    }
    if (variant == 2) {
        if (enterprise)
            return Lines({30200, 30201, 30211, 3021, 3031, 3131, 3211, 3241, 3451, 3461, 3471, 3100, 3110, 3120,
                          3020, 3221, 3230, 3231, 3381, 3430, 3051, 3130});
        // Exactly two characters and a longer region code get different lists; a shorter one falls
        // through to the empty text.
        if (CurRegion.size() == 2)
            return WithReports({34401, 34901, 33401, 3430, 3221});
        if (CurRegion.size() > 2)
            return WithReports({30201, 34401, 34801, 34901, 33401, 3430, 3230, 3051, 3221, 3240, 3020});
    }
    return QString();
}

QString YearLines(int first, int last)
{
    QString text;
    for (int year = first; year <= last; ++year)
        text += QString::number(year) + LineBreak;
    return text;
}
