/*
 * Derives and checks the figures of a source card, mostly in functions without state.
 * TSourceParameterRules is the part that touches a data set: it reads the source type TIZ, picks
 * the formula for the edited field and writes the result back. An empty optional means the value
 * can't be derived, and the field then keeps what it had. The period functions share one
 * numbering, -1 for the plan, 0 for the year and 1 to 4 for quarters, and translate it into box
 * items, limits, captions and task strings.
 */
#include "modules/air/core/SourceCardRules.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/Format.h"
#include "platform/text/Rounding.h"

#include <QScopeGuard>

#include <cmath>
#include <numbers>

namespace {

constexpr int QuarterHours = 2190;
constexpr int YearHours = 8760;

bool OneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Types whose mouth is round: the speed and the volume follow each other over the diameter.
bool RoundMouth(int sourceType)
{
    return OneOf(sourceType, {1, 4, 6, 7});
}

double Number(const TDataSet* source, const char* field)
{
    return source->FieldByName(QLatin1String(field))->AsFloat();
}

void SetNumber(TDataSet* source, const char* field, double value)
{
    source->FieldByName(QLatin1String(field))->SetAsFloat(value);
}

void SetLinearDiameter(TDataSet* source)
{
    if (const auto diameter = LinearSourceDiameter(Number(source, "OB"), Number(source, "SK"), Number(source, "KN1"),
                                                   Number(source, "KN2"), Number(source, "KK1"), Number(source, "KK2")))
        SetNumber(source, "DI", *diameter);
}

QString OptionalNumber(int value)
{
    return value > 0 ? QString::number(value) : QString();
}

}   // namespace

// An index below 1, including the -1 Qt uses for no selection, means the plan; one above 4 means
// the year.
int PeriodOfBoxItem(int item)
{
    if (item <= 0)
        return PlanPeriod;
    return item <= 4 ? item : YearPeriod;
}

int BoxItemOfPeriod(int period)
{
    if (period == PlanPeriod)
        return 0;
    return IsQuarter(period) ? period : 5;
}

bool IsQuarter(int period)
{
    return period >= 1 && period <= 4;
}

QString TransferCaption(int period, bool withEmissions)
{
    if (period >= 2 && period <= 4)
        return QStringLiteral("Перенос данных из ") + QString::number(period - 1) +
               (withEmissions ? QStringLiteral(" квартала с выбросами") : QStringLiteral(" квартала без выбросов"));
    if (period == 1)
        return withEmissions ? QStringLiteral("Перенос из плановых данных с выбросами")
                             : QStringLiteral("Перенос из плановых данных без выбросов");
    if (period == YearPeriod)
        return withEmissions ? QStringLiteral("Перенос как сумма квартальных данных c выбросами")
                             : QStringLiteral("Перенос как сумма квартальных данных без выбросов");
    // Reached by the plan and by any period outside 0 to 4.
    return withEmissions ? QStringLiteral("Перенос данных из года с выбросами...")
                         : QStringLiteral("Перенос данных из года без выбросов...");
}

int PeriodHoursLimit(int period)
{
    return IsQuarter(period) ? QuarterHours : YearHours;
}

// Both ends are allowed: 2190 passes in a quarter, 2191 gives the text. NaN fails both comparisons
// and is refused too.
QString PeriodHoursError(double hours, int period)
{
    const int limit = PeriodHoursLimit(period);
    if (hours >= 0 && hours <= limit)
        return {};
    return QStringLiteral("Кол-во часов в ") + (IsQuarter(period) ? QStringLiteral("квартал") : QStringLiteral("год")) +
           QStringLiteral(" должно быть\r\n   в пределах от 0 до ") + QString::number(limit);
}

// Type 3, for example, locks DL, SH, DI and the flow fields but leaves PL and the second end open.
// Types 4 and 7 appear in no list and lock nothing.
TSourceFieldLocks SourceFieldLocks(int sourceType)
{
    TSourceFieldLocks locks;
    locks.LengthWidth = sourceType == 3;
    locks.Diameter = OneOf(sourceType, {2, 3, 5, 8});
    locks.Flow = OneOf(sourceType, {3, 5, 8});
    locks.AreaWidth = OneOf(sourceType, {1, 2, 6});
    locks.SecondEnd = OneOf(sourceType, {1, 6});
    return locks;
}

// The same types as in the Flow lock above; the two lists must change together, or a volume could
// be zeroed yet stay editable.
bool SourceTypeHasNoVolume(int sourceType)
{
    return OneOf(sourceType, {3, 5, 8});
}

// Volume over the circle's area: 3.14159 m3/s through a diameter of 2 gives a speed of about 1.
std::optional<double> SpeedFromVolume(double volume, double diameter)
{
    if (diameter == 0)
        return std::nullopt;
    return 4 * volume / (std::numbers::pi * diameter * diameter);
}

// Zero speed gives no value, so an entered volume survives clearing SK. A zero diameter is not
// excluded and gives volume 0.
std::optional<double> VolumeFromSpeed(double speed, double diameter)
{
    if (speed == 0)
        return std::nullopt;
    return speed * std::numbers::pi * diameter * diameter / 4;
}

// With ends (0, 0) and (0, 2), volume 4 and speed 1 the result is 2 * 2 * 4 / (4 + 1 * 4) = 2.
std::optional<double> LinearSourceDiameter(double volume, double speed, double x1, double y1, double x2, double y2)
{
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (length == 0 || speed == 0 || volume == 0)
        return std::nullopt;
    return 2 * length * volume / (volume + speed * length * length);
}

double DiameterOfSection(double length, double width)
{
    return 2 * std::sqrt(length * width / std::numbers::pi);
}

void TSourceParameterRules::FieldEdited(TDataSet* source, const QString& field)
{
    // Writing SK or OB below may come back here as a further edit. Without the flag OB would
    // recompute SK and SK would recompute OB in turn.
    if (busy_)
        return;
    busy_ = true;
    const auto release = qScopeGuard([this] { busy_ = false; });
    const int type = source->FieldByName(QStringLiteral("TIZ"))->AsInteger();
    const QString name = field.toUpper();
    const bool volume = name == QLatin1String("OB");
    const bool speed = name == QLatin1String("SK");
    if ((volume || speed) && type == 2) {
        SetLinearDiameter(source);
    } else if (volume && RoundMouth(type)) {
        if (const auto value = SpeedFromVolume(Number(source, "OB"), Number(source, "DI")))
            SetNumber(source, "SK", *value);
    } else if (speed && RoundMouth(type)) {
        if (const auto value = VolumeFromSpeed(Number(source, "SK"), Number(source, "DI")))
            SetNumber(source, "OB", *value);
    } else if ((name == QLatin1String("DL") || name == QLatin1String("SH")) && type == 1) {
        // SK and OB are not recomputed for the new diameter; they follow at the next edit of
        // either.
        SetNumber(source, "DI", DiameterOfSection(Number(source, "DL"), Number(source, "SH")));
    } else if (name == QLatin1String("KN1") || name == QLatin1String("KN2") || name == QLatin1String("KK1") ||
               name == QLatin1String("KK2")) {
        // The copy goes through a variant, so an emptied coordinate can be passed on as empty
        // instead of as 0.
        if (copyPointEnds_ && (type == 1 || type == 6) && (name == QLatin1String("KN1") || name == QLatin1String("KN2")))
            source->FieldByName(name == QLatin1String("KN1") ? QStringLiteral("KK1") : QStringLiteral("KK2"))
                ->SetAsVariant(source->FieldByName(name)->AsVariant());
        if (type == 2)
            SetLinearDiameter(source);
    }
}

// A volume of 0 or less returns false before Edit, so the row isn't put into edit state
// needlessly. After a change, posting is left to the caller.
bool TSourceParameterRules::TypeChosen(TDataSet* source)
{
    if (!SourceTypeHasNoVolume(source->FieldByName(QStringLiteral("TIZ"))->AsInteger()) || Number(source, "OB") <= 0)
        return false;
    if (source->State() != dsEdit && source->State() != dsInsert)
        source->Edit();
    SetNumber(source, "OB", 0);
    return true;
}

// toInt refuses fractions, letters and overflow, so "12.5" is rejected while " 12 " passes unless
// 12 is the current number.
bool CopyNumberAccepted(const QString& text, int currentNumber)
{
    const QString trimmed = text.trimmed();
    bool number = false;
    const int value = trimmed.toInt(&number);
    return !trimmed.isEmpty() && number && value > 0 && value != currentNumber;
}

int MonitoringTaskPeriod(int period)
{
    if (period == PlanPeriod)
        return 0;
    return IsQuarter(period) ? period : 5;
}

int MonitoringQueryPeriod(int period)
{
    return IsQuarter(period) ? period : 5;
}

// Type 1, source 12, no pollutant and the year give "53051;1;1;-;12;;5"; the empty part keeps its
// semicolon so later parts stay in position.
QString MonitoringTaskText(int applicationType, int source, int pollutant, int period)
{
    return QStringLiteral("53051;%1;1;-;%2;%3;%4")
        .arg(applicationType)
        .arg(OptionalNumber(source), OptionalNumber(pollutant))
        .arg(MonitoringTaskPeriod(period));
}

QString Pod1TaskText(int applicationType, int source, int period)
{
    return QStringLiteral("3041;%1;1;-;%2;%3").arg(applicationType).arg(OptionalNumber(source)).arg(MonitoringTaskPeriod(period));
}

// The card's own period number goes in untranslated, unlike the monitoring tasks: quarter 2, type
// 1, read-only gives "3102;1;1".
QString PaymentTaskText(int period, int applicationType, bool readOnly)
{
    return QStringLiteral("310%1;%2;%3").arg(period).arg(applicationType).arg(readOnly ? 1 : 0);
}

// An invalid date gives 0 as the sign of no year.
int PlannedYearAfter(const QDate& measureEnd)
{
    return measureEnd.isValid() ? measureEnd.year() + 1 : 0;
}

QString CostTotalText(double total)
{
    return FloatToStrF(total, TFloatFormat::ffNumber, 15, 2);
}

// The lower bound also rejects zero and negative volumes before the division.
std::optional<double> PlannedConcentration(double emission, double volume)
{
    if (volume < 0.001)
        return std::nullopt;
    return SimpleRoundTo(emission / volume * 1000, -5);
}

QStringList FiveYearTitles(int workYear)
{
    QStringList titles;
    // The first title must be a positive year, so work years up to 4 give an empty list.
    if (workYear - 4 > 0)
        for (int year = workYear - 4; year <= workYear; ++year)
            titles << QString::number(year);
    return titles;
}
