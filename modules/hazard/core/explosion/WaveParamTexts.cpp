/*
 * Supplies the Russian texts that the wave-parameter page and its report show for a chosen wave
 * type and parameter. The texts sit in constant tables whose position is the numeric value of
 * TWaveParam, and the functions read them through index() and decode them as UTF-8. Parameters 0
 * to 6 come straight from tables; the wave form and the total time have branches of their own in
 * the chart and report functions, because the wave form's captions also depend on the mode and on
 * a moment or a point. Nothing here computes a wave value or keeps state.
 */
#include "modules/hazard/core/explosion/WaveParamTexts.h"

#include <array>

namespace heldra {

namespace {

// A text of each wave type.
struct TPair
{
    const char* Incident;
    const char* Reflected;

    // Compares with Reflected only, so another type takes the incident text. The tables hold raw
    // char pointers, which lets them be constexpr, and a new QString is decoded from the UTF-8
    // bytes on each call.
    QString of(TWaveType type) const { return QString::fromUtf8(type == TWaveType::Reflected ? Reflected : Incident); }
};

// The order is that of TWaveParam, because WaveParamItems compares the position with the enum
// value. The total time has to stay last: leaving it out for the incident wave then keeps
// positions 0 to 7 unchanged. A forgotten entry would still compile, since std::array fills a
// missing tail with null pointers.
constexpr std::array<const char*, 9> ParamItems{
    "Амплитуда фазы сжатия", "Амплитуда фазы разрежения", "Длительность фазы сжатия", "Длительность фазы разрежения",
    "Импульс фазы сжатия", "Импульс фазы разрежения", "Декремент затухания", "Форма волны",
    "Общее время действия отраженных волн на мишень"};

// Covers all nine parameters, so WaveGridCaption needs no branch for the wave form or the total
// time. The outer brace pair belongs to the array inside std::array, the inner ones to each TPair.
constexpr std::array<TPair, 9> GridCaptions{{
    {"Амплитуда фазы сжатия, кПа", "Амплитуда отраженной волны давления, кПа"},
    {"Амплитуда фазы разрежения, кПа", "Амплитуда отраженной волны разреж., кПа"},
    {"Длительность фазы сжатия, с", "Длительность отраженной волны давления, с"},
    {"Длительность фазы разрежения, с", "Длительность отраженной волны разреж., с"},
    {"Импульс фазы сжатия", "Импульс отраженной волны давления"},
    {"Импульс фазы разрежения", "Импульс отраженной волны разрежения"},
    {"Декремент затухания", "Декремент затухания"},
    {"Форма падающей волны, кПа", "Форма отраженной волны, кПа"},
    {"", "Общее время действия отраженных волн на мишень, с"},
}};

// Only parameters 0 to 6 have an entry. The subscript operator does not check the range, so
// WaveChartTexts must deal with WaveForm (7) and TotalTime (8) before it reads this table.
constexpr std::array<TPair, 7> ChartTitles{{
    {"Амплитуда фазы сжатия падающей волны", "Амплитуда фазы сжатия отраженной волны"},
    {"Амплитуда фазы разрежения падающей волны", "Амплитуда фазы разрежения отраженной волны"},
    {"Длительность фазы сжатия падающей волны", "Длительность фазы сжатия отраженной волны"},
    {"Длительность фазы разрежения падающей волны", "Длительность фазы разрежения отраженной волны"},
    {"Импульс фазы сжатия падающей волны", "Импульс фазы сжатия отраженной волны"},
    {"Импульс фазы разрежения падающей волны", "Импульс фазы разрежения отраженной волны"},
    {"Декремент затухания падающей волны", "Декремент затухания отраженной волны"},
}};

// One axis text serves both wave types; the chart title tells them apart. This table also ends at
// the decrement, so index 6 is the highest allowed.
constexpr std::array<const char*, 7> ChartAxes{
    "Амплитуда фазы сжатия, кПа", "Амплитуда фазы разрежения, кПа", "Длительность фазы сжатия, с",
    "Длительность фазы разрежения, с", "Импульс фазы сжатия, Па*с", "Импульс фазы разрежения, Па*с",
    "Декремент затухания"};

// Display copies of the curves in WaveParams.cpp. The computation does not read them, so a
// coefficient changed there has to be changed here and in the report formulas as well: 0.299,
// -2.058 and -0.26 of the incident compression amplitude stand in the first entry here and, with
// decimal commas, in the first entry of IncidentReports. Each doubled backslash is a single one in
// the resulting string.
constexpr std::array<TPair, 9> FormulaLabels{{
    {"ln(\\Delta P _+ \\ / \\ P _o ) \\ = \\ 0.299 \\ - \\ 2.058 ln \\lambda \\ - \\  0.26(ln \\lambda ) ^2 ",
     "ln(\\Delta P _y+ \\ / \\ P _o ) \\ = \\ 1.264 \\ - \\ 2.055 ln \\lambda \\ + \\  0.211 (ln \\lambda ) ^2 "},
    {"ln(\\Delta P _- \\ / \\ P _o ) \\ = \\ - 1.46 \\ - \\ 1.402 ln \\lambda \\ + \\  0.079(ln \\lambda ) ^2 ",
     "ln(\\Delta P _y- \\ / \\ P _o ) \\ = \\ - 0.673 \\ - \\ 1.403 ln \\lambda \\ + \\  0.252 (ln \\lambda ) ^2 "},
    {"ln( 10 ^5 \\tau _+ \\ / \\ E ^1/3 ) \\ = \\ 0.106 \\ + \\ 0.448 ln \\lambda \\ - \\  0.026(ln \\lambda ) ^2 ",
     "ln( 10 ^5 \\tau _y+ \\ / \\ E ^1/3 ) \\ = \\ - 0.109 \\ + \\ 0.983 ln \\lambda \\ - \\  0.23 (ln \\lambda ) ^2 "},
    {"ln( 10 ^5 \\tau _- \\ / \\ E ^1/3 ) \\ = \\ 1.299 \\ + \\ 0.412 ln \\lambda \\ - \\  0.079(ln \\lambda ) ^2 ",
     "ln( 10 ^5 \\tau _y- \\ / \\ E ^1/3 ) \\ = \\ 1.265 \\ + \\ 0.857 ln \\lambda \\ - \\  0.192 (ln \\lambda ) ^2 "},
    {"ln( I _+ \\ / \\ E ^1/3 ) \\ = \\ - 0.843 \\ - \\ 0.932 ln \\lambda \\ - \\  0.037(ln \\lambda ) ^2 ",
     "ln( I _y+ \\ / \\ E ^1/3 ) \\ = \\ - 0.07 \\ - \\ 1.033 ln \\lambda \\ + \\  0.045 (ln \\lambda ) ^2 "},
    {"ln( I _- \\ / \\ E ^1/3 ) \\ = \\ - 0.873 \\ - \\ 1.25 ln \\lambda \\ - \\  0.132(ln \\lambda ) ^2 ",
     "ln( I _y- \\ / \\ E ^1/3 ) \\ = \\ - 0.052 \\ - \\ 0.462 ln \\lambda \\ - \\  0.27 (ln \\lambda ) ^2 "},
    {"K _i \\ = \\ 0.889 \\ - \\ 0.356 ln \\lambda \\ + \\  0.105(ln \\lambda ) ^2 ",
     "K _y \\ = \\ 0.978 \\ - \\ 0.554 ln \\lambda \\ + \\  0.26 (ln \\lambda ) ^2 "},
    {"\\Delta P (t, \\lambda ) \\ = \\ \\Delta P _+ (sin( \\pi (t - \\tau _+ ) \\ / \\ \\tau _- ) \\ / \\ sin (- \\pi \\tau _+ \\ / "
     "\\ \\tau _- )) \\ exp(- K _i t \\ / \\ \\tau _+ )",
     "\\Delta P _y (t, \\lambda ) \\ = \\ \\Delta P _y+ (sin( \\pi (t - \\tau _y+ ) \\ / \\ \\tau _y- ) \\ / \\ sin (- \\pi "
     "\\tau _y+ \\ / \\ \\tau _y- )) \\ exp(- K _y t \\ / \\ \\tau _y+ )"},
    {"", "ln( 10 ^5 ( \\tau _y+ \\ + \\ \\tau _y- ) / E ^1/3) \\ = \\ 1.497 \\ + \\ 0.908 ln \\lambda \\ - \\ 0.404 (ln \\lambda ) ^2 "},
}};

// The report's texts of a parameter and wave type.
struct TReportTexts
{
    // Passed to the report as _ЗаголовокОтчета.
    const char* Title;
    const char* Subject;   // what follows the introduction
    const char* Formula;   // between <html> and </html>
    // The sentence that introduces the table, passed as _ЗаголовокТаблицы.
    const char* Table;
    // The heading of the value column, passed as _ЗаголовокСтолбца. It carries the unit, except
    // for the decrement, which has none.
    const char* Column;
};

// Joined directly to Subject, so the trailing space is needed to keep the two sentences apart. The
// wave form does not use it, its subject being a full sentence already.
constexpr const char* IncidentIntro =
    "Параметры падающей волны при детонации облака газовой смеси рассчитываются по следующим соотношениям. ";
// Also put before the total time whatever wave type is passed, because that parameter describes
// reflected waves only.
constexpr const char* ReflectedIntro =
    "Для расчета параметров отраженной волны при ее нормальном падении на преграду используются следующие соотношения. ";

// These macros rely on the compiler joining adjacent string literals, so the argument must itself
// be a literal, not a variable. Each formula ends up as one constant string, with nothing
// assembled at run time.
#define SUB(x) "<small><sub>" x "</sub></small>"
#define SUP(x) "<small><sup>" x "</sup></small>"
// Greek letters are written as numeric HTML character references: 955 is λ, 916 is Δ, 964 is τ and
// 960 is π.
#define LNL "ln&#955;"
// Expands SUP where SQ is used, so SUP must still be defined there. The sequence LNL "-0,26" SQ
// reads as lnλ-0,26(lnλ)².
#define SQ "(ln&#955;)" SUP("2")

// Entries follow TWaveParam from 0 to 6. The sign and the coefficient of a term sit in the literal
// before LNL or SQ, so a changed sign is an edit of that literal, not of the macro.
constexpr std::array<TReportTexts, 7> IncidentReports{{
    {"Амплитуда фазы сжатия падающей волны", "Амплитуда фазы сжатия:",
     "ln(&#916;P" SUB("+") "/P" SUB("0") ")=0,299-2,058" LNL "-0,26" SQ,
     "Зависимость амплитуды фазы сжатия падающей волны от расстояния до места взрыва приведено в таблице",
     "Амплитуда фазы сжатия, кПа"},
    {"Амплитуда фазы разрежения падающей волны", "Амплитуда фазы разрежения:",
     "ln(&#916;P" SUB("-") "/P" SUB("0") ")=-1,46-1,402" LNL "+0,079" SQ,
     "Зависимость амплитуды фазы разрежения падающей волны от расстояния до места взрыва приведено в таблице",
     "Амплитуда фазы разрежения, кПа"},
    {"Длительность фазы сжатия падающей волны", "Длительность фазы сжатия:",
     "ln(10" SUP("5") "&#964;" SUB("+") "/E" SUP("1/3") ")=0,106+0,448" LNL "-0,026" SQ,
     "Зависимость длительности фазы сжатия падающей волны от расстояния до места взрыва приведено в таблице",
     "Длительность фазы сжатия, с"},
    {"Длительность фазы разрежения падающей волны", "Длительность фазы разрежения:",
     "ln(10" SUP("5") "&#964;" SUB("-") "/E" SUP("1/3") ")=1,299+0,412" LNL "-0,079" SQ,
     "Зависимость длительности фазы разрежения падающей волны от расстояния до места взрыва приведено в таблице",
     "Длительность фазы разрежения, с"},
    {"Импульс фазы сжатия падающей волны", "Импульс фазы сжатия:",
     "ln(I" SUB("+") "/E" SUP("1/3") ")=-0,843-0,932" LNL "-0,037" SQ,
     "Зависимость импульса фазы сжатия падающей волны от расстояния до места взрыва приведено в таблице",
     "Импульс фазы сжатия, Па*с"},
    {"Импульс фазы разрежения падающей волны", "Импульс фазы разрежения:",
     "ln(I" SUB("-") "/E" SUP("1/3") ")=-0,873-1,25" LNL "-0,132" SQ,
     "Зависимость импульса фазы разрежения падающей волны от расстояния до места взрыва приведено в таблице",
     "Импульс фазы разрежения, Па*с"},
    {"Декремент затухания падающей волны", "Декремент затухания в падающей волне:",
     "K" SUB("i") "=0,889-0,356" LNL "+0,105" SQ,
     "Зависимость декремента затухания падающей волны от расстояния до места взрыва приведено в таблице",
     "Декремент затухания"},
}};

// Must keep the order of IncidentReports, since WaveReportVariables reads both with the same
// index. The column headings repeat the incident ones entry by entry; the wave type shows in the
// title, the subject, the table sentence and the y in the formula's subscripts.
constexpr std::array<TReportTexts, 7> ReflectedReports{{
    {"Амплитуда фазы сжатия отраженной волны", "Амплитуда отраженной волны давления:",
     "ln(&#916;P" SUB("y+") "/P" SUB("0") ")=1,264-2,055" LNL "+0,211" SQ,
     "Зависимость амплитуды фазы сжатия отраженной волны от расстояния до места взрыва приведено в таблице",
     "Амплитуда фазы сжатия, кПа"},
    {"Амплитуда фазы разрежения отраженной волны", "Амплитуда отраженной волны разрежения:",
     "ln(&#916;P" SUB("y-") "/P" SUB("0") ")=-0,673-1,403" LNL "+0,252" SQ,
     "Зависимость амплитуды фазы разрежения отраженной волны от расстояния до места взрыва приведено в таблице",
     "Амплитуда фазы разрежения, кПа"},
    {"Длительность фазы сжатия отраженной волны", "Длительность отраженной волны давления:",
     "ln(10" SUP("5") "&#964;" SUB("y+") "/E" SUP("1/3") ")=-0,109+0,983" LNL "-0,23" SQ,
     "Зависимость длительности фазы сжатия отраженной волны от расстояния до места взрыва приведено в таблице",
     "Длительность фазы сжатия, с"},
    {"Длительность фазы разрежения отраженной волны", "Длительность отраженной волны разрежения:",
     "ln(10" SUP("5") "&#964;" SUB("y-") "/E" SUP("1/3") ")=1,265+0,857" LNL "-0,192" SQ,
     "Зависимость длительности фазы разрежения отраженной волны от расстояния до места взрыва приведено в таблице",
     "Длительность фазы разрежения, с"},
    {"Импульс фазы сжатия отраженной волны", "Импульс отраженной волны давления:",
     "ln(I" SUB("y+") "/E" SUP("1/3") ")=-0,07-1,033" LNL "+0,045" SQ,
     "Зависимость импульса фазы сжатия отраженной волны от расстояния до места взрыва приведено в таблице",
     "Импульс фазы сжатия, Па*с"},
    {"Импульс фазы разрежения отраженной волны", "Импульс отраженной волны разрежения:",
     "ln(I" SUB("y-") "/E" SUP("1/3") ")=-0,052-0,462" LNL "-0,27" SQ,
     "Зависимость импульса фазы разрежения отраженной волны от расстояния до места взрыва приведено в таблице",
     "Импульс фазы разрежения, Па*с"},
    {"Декремент затухания отраженной волны", "Декремент затухания в отраженной волне:",
     "K" SUB("y") "=0,978-0,554" LNL "+0,26" SQ,
     "Зависимость декремента затухания отраженной волны от расстояния до места взрыва приведено в таблице",
     "Декремент затухания"},
}};

// The relation that TCloudWave::CalcWaveForm evaluates. At t = 0 the two sines are equal and the
// exponential is 1, so it gives the compression amplitude itself.
constexpr const char* IncidentFormFormula =
    "&#916;P(t,&#955;)=&#916;P" SUB("+") "(sin(&#960;(t-&#964;" SUB("+") ")/&#964;" SUB("-") ")/sin(-&#960;&#964;" SUB("+")
    "/&#964;" SUB("-") "))exp(-K" SUB("i") "t/&#964;" SUB("+") ")";
// The same relation in the reflected quantities, with the decrement K of the reflected wave.
constexpr const char* ReflectedFormFormula =
    "&#916;P" SUB("y") "(t,&#955;)=&#916;P" SUB("y+") "(sin(&#960;(t-&#964;" SUB("y+") ")/&#964;" SUB("y-")
    ")/sin(-&#960;&#964;" SUB("y+") "/&#964;" SUB("y-") "))exp(-K" SUB("y") "t/&#964;" SUB("y+") ")";
// The left side holds the sum of both phase durations, which is why CalcTimeTotal takes the total
// from one curve instead of adding CalcTimePlus and CalcTimeMinus.
constexpr const char* TotalTimeFormula =
    "ln(10" SUP("5") "(&#964;" SUB("y+") "+&#964;" SUB("y-") ")/E" SUP("1/3") ")=1,497+0,908" LNL "-0,404" SQ;

#undef SUB
#undef SUP
#undef LNL
#undef SQ

// Gives the table position of a parameter without a range check. Inserting or reordering
// enumerators therefore shifts the texts of every table in this file.
size_t index(TWaveParam parameter)
{
    return static_cast<size_t>(parameter);
}

}   // namespace

// The positions match the TWaveType values, 0 for the incident and 1 for the reflected wave.
QStringList WaveTypeItems()
{
    return {QStringLiteral("Параметры падающей волны давления"), QStringLiteral("Параметры отраженной волны")};
}

QStringList WaveParamItems(TWaveType type)
{
    QStringList items;
    // Only the last item depends on the type, so an item's position in the returned list equals
    // its TWaveParam value for both wave types.
    for (size_t i = 0; i < ParamItems.size(); ++i)
        if (i < index(TWaveParam::TotalTime) || type == TWaveType::Reflected)
            items << QString::fromUtf8(ParamItems[i]);
    return items;
}

QString WaveGridCaption(TWaveType type, TWaveParam parameter)
{
    return GridCaptions[index(parameter)].of(type);
}

TWaveChartTexts WaveChartTexts(TWaveType type, TWaveParam parameter, TWaveFormMode mode, const QString& moment,
                               const QString& point)
{
    TWaveChartTexts texts;
    // Distance is the default for the bottom axis; only the wave form at a point replaces it.
    texts.BottomAxis = QStringLiteral("Расстояние, м");
    const bool reflected = type == TWaveType::Reflected;
    // The total time and the wave form are sorted out first because ChartTitles and ChartAxes have
    // no entries for them.
    if (parameter == TWaveParam::TotalTime) {
        texts.Title = QStringLiteral("Общее время действия отраженных волн на мишень");
        texts.LeftAxis = QStringLiteral("Общее время действия отраженных волн на мишень, с");
    } else if (parameter == TWaveParam::WaveForm) {
        texts.LeftAxis = reflected ? QStringLiteral("Форма отраженной волны, кПа") : QStringLiteral("Форма падающей волны, кПа");
        // With the point fixed the curve runs over time. CalcWaveParams fills VAL04 instead of
        // VAL01 under this same condition, so TimeAxis and that function have to change together.
        if (mode == TWaveFormMode::Point) {
            texts.Title = reflected ? QStringLiteral("Форма отраженной волны на отметке ") + point + QStringLiteral(" м")
                                    : QStringLiteral("Форма падающей волны на отметке ") + point + QStringLiteral(", м");
            texts.BottomAxis = QStringLiteral("t, c");
            texts.TimeAxis = true;
        } else {
            // At a fixed moment the curve still runs over distance, so BottomAxis and TimeAxis
            // keep their defaults. The moment is inserted as the text given, with no number
            // formatting.
            texts.Title = reflected ? QStringLiteral("Форма отраженной волны на отметке времени ") + moment + QStringLiteral(" с")
                                    : QStringLiteral("Форма падающей волны на отметке времени ") + moment + QStringLiteral(", с");
        }
    } else {
        // The index is 0 to 6 here, within both tables. The mode, the moment and the point have no
        // effect on these parameters.
        texts.Title = ChartTitles[index(parameter)].of(type);
        texts.LeftAxis = QString::fromUtf8(ChartAxes[index(parameter)]);
    }
    return texts;
}

QString WaveFormulaLabel(TWaveType type, TWaveParam parameter)
{
    return FormulaLabels[index(parameter)].of(type);
}

QString WaveReportTemplate(TWaveParam parameter, TWaveFormMode mode)
{
    // The mode counts only together with the wave form; a Point mode left over from it does not
    // change the template of another parameter.
    return parameter == TWaveParam::WaveForm && mode == TWaveFormMode::Point ? QStringLiteral("WaveForms.jdbr")
                                                                              : QStringLiteral("WaveParams.jdbr");
}

QStringList WaveReportVariables(const QString& accidentId, const QString& rowId, TWaveType type, TWaveParam parameter,
                                TWaveFormMode mode, const QString& moment, const QString& point)
{
    const bool reflected = type == TWaveType::Reflected;
    QString title, subject, formula, table, column;
    if (parameter == TWaveParam::WaveForm) {
        // The adjective is in the feminine genitive, so that it fits before "волны" in each phrase
        // below.
        const QString wave = reflected ? QStringLiteral("отраженной") : QStringLiteral("падающей");
        // The wave word is filled in before the point or the moment is appended. A percent sign
        // followed by a digit in those texts is thus not taken for a placeholder.
        title = mode == TWaveFormMode::Point ? QStringLiteral("Форма %1 волны на отметке ").arg(wave) + point + QStringLiteral(" м")
                                             : QStringLiteral("Форма %1 волны на отметке времени ").arg(wave) + moment
                                                   + QStringLiteral(" с");
        subject = reflected ? QStringLiteral("Форма отраженной волны с описанием фаз сжатия и разрежения с хорошей для "
                                             "практических целей точностью может быть описана соотношением:")
                            : QStringLiteral("Форма падающей волны с описанием фаз сжатия и разрежения в наиболее опасном "
                                             "случае детонации газовой смеси может быть описана соотношением:");
        formula = QString::fromUtf8(reflected ? ReflectedFormFormula : IncidentFormFormula);
        table = mode == TWaveFormMode::Point
                    ? QStringLiteral("Зависимость формы %1 волны времени прошедшего с момента взрыва приведено в таблице").arg(wave)
                    : QStringLiteral("Зависимость формы %1 волны от расстояния до места взрыва приведено в таблице").arg(wave);
        column = QStringLiteral("Форма %1 волны, кПа").arg(wave);
    } else if (parameter == TWaveParam::TotalTime) {
        title = QStringLiteral("Общее время действия отраженных волн на мишень");
        // The type is not consulted for these texts: the total time has one set, worded for
        // reflected waves. P1 below still carries the type that was passed.
        subject = QString::fromUtf8(ReflectedIntro) + QStringLiteral("Общее время действия отраженных волн на мишень:");
        formula = QString::fromUtf8(TotalTimeFormula);
        table = QStringLiteral("Зависимость общего времени действия отраженных волн на мишень от расстояния до места взрыва "
                               "приведено в таблице");
        column = QStringLiteral("Общее время действия отраженных волн на мишень, с");
    } else {
        // Both special parameters are handled above, so the index stays within the seven entries.
        // The reference points into a constant table and copies nothing.
        const TReportTexts& texts = (reflected ? ReflectedReports : IncidentReports)[index(parameter)];
        title = QString::fromUtf8(texts.Title);
        subject = QString::fromUtf8(reflected ? ReflectedIntro : IncidentIntro) + QString::fromUtf8(texts.Subject);
        formula = QString::fromUtf8(texts.Formula);
        table = QString::fromUtf8(texts.Table);
        column = QString::fromUtf8(texts.Column);
    }
    // Each entry is one name=value string. P1 and P2 are the enum numbers that CalcWaveParams
    // stores in DELTAT and DELAYT: the reflected wave form gives P1=1 and P2=7. Titles and
    // formulas are joined with + rather than arg(), so percent signs in them stay as they are.
    return {QStringLiteral("PID=") + accidentId,
            QStringLiteral("PIDM=") + rowId,
            QStringLiteral("P1=%1").arg(static_cast<int>(type)),
            QStringLiteral("P2=%1").arg(static_cast<int>(parameter)),
            QStringLiteral("_ЗаголовокОтчета=") + title,
            QStringLiteral("_РасчитываемыйПараметр=") + subject,
            QStringLiteral("_Формула=<html>") + formula + QStringLiteral("</html>"),
            QStringLiteral("_ЗаголовокТаблицы=") + table,
            QStringLiteral("_ЗаголовокСтолбца=") + column};
}

}   // namespace heldra
