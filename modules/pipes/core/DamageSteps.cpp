/*
 * Works out the damage from an oil spill step by step, from the volume of soaked soil to the total
 * payment, and builds the printed sheets that explain the steps. Perform() reads columns through a
 * lookup function and returns values to store or a message about what is missing; it changes no
 * row itself. The steps share their results through the damage row, so the writes of one step must
 * be stored before a later step that reads them is run. Print() takes the same step number and
 * quotes the stored columns, so it belongs after that step's writes are in place. One surface
 * method number, fixed at construction, selects both the formula of step 5 and its printed
 * explanation.
 */
#include "DamageSteps.h"

#include "PipesRoutines.h"
#include "PrintTextParts.h"

#include <QDate>

#include <cmath>
#include <initializer_list>
#include <map>
#include <utility>

namespace pipes {

namespace {

// Short names for the rows a column is looked up in, used throughout the formulas. Results go to
// the D row, with one exception: step 16 stores the film thickness in the C row. The W and S rows
// are read here and never written.
constexpr auto C = TDamageRow::Card;
constexpr auto D = TDamageRow::Damage;
constexpr auto W = TDamageRow::Water;
constexpr auto S = TDamageRow::Soil;

// Caption of the messages built by missing(), that is, of those that list absent inputs line by
// line.
const QString NotEnough = QStringLiteral("Недостаточно параметров для расчета");
const QString Warning = QStringLiteral("Предупреждение...");
// Shared by steps 8 and 14, which both read the W row and stop before doing so when there is no
// water protocol.
const QString NoWaterProtocol = QStringLiteral("Необходимо заполнить протоколы химических анализов воды");

// 0 the heading, N the line "СтрN". Every line up to the last is set, those a step leaves out
// empty: the combined printout keeps the variables of the step before.
TDamagePrint print(const QString& templ, int lastLine, std::initializer_list<std::pair<int, QString>> lines)
{
    // The template name and the last line number travel with the text, so the receiver knows how
    // many numbered lines the sheet has.
    TDamagePrint p{templ, lastLine, {}};
    std::map<int, QString> numbered;
    for (int n = 1; n <= lastLine; ++n)
        numbered[n];
    // Has to follow the loop above: given texts replace the blanks. A text numbered above lastLine
    // would still be added, so lastLine must be at least the highest number in the list.
    for (const auto& [n, line] : lines)
        numbered[n] = line;
    // The map keeps its keys sorted, so the heading, key 0, comes first and the numbered lines
    // follow in order, however the caller arranged the list.
    for (const auto& [n, line] : numbered)
        p.Lines << (n == 0 ? QStringLiteral("Заголовок=") : QStringLiteral("Стр%1=").arg(n)) + line;
    return p;
}

// The normal outcome of a step: values to store and no message. The caller does the storing, which
// keeps the calculation free of side effects.
TDamageStepResult writes(std::initializer_list<TDamageWrite> list)
{
    TDamageStepResult r;
    r.Writes = list;
    return r;
}

// The outcome of a step that cannot go on: a message with no writes. The information flag tells a
// notice, such as an absent protocol, from an error in the entered data.
TDamageStepResult stop(const QString& message, const QString& caption, bool information)
{
    TDamageStepResult r;
    r.Message = message;
    r.Caption = caption;
    r.Information = information;
    return r;
}

// Turns the collected lines into one message, so the user learns of all the gaps found at once. An
// empty list gives a plain result without a message, which is why steps 25 and 26 can call it
// without testing the list first.
TDamageStepResult missing(const QStringList& lines)
{
    return lines.isEmpty() ? TDamageStepResult{} : stop(MissingInputsHead + QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")), NotEnough, false);
}

// Formatting used by text(), so most figures on the sheets pass through here. The sheets call F
// instead where they print a sum that has no column or want their own number format.
QString G(double value)
{
    return FloatToStr(value);
}

}   // namespace

// Finds the text of one line by its printed name; 0 asks for the heading. An absent line and a
// line that was set empty both come back as an empty string.
QString TDamagePrint::Line(int n) const
{
    const QString prefix = n == 0 ? QStringLiteral("Заголовок=") : QStringLiteral("Стр%1=").arg(n);
    for (const QString& line : Lines)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return {};
}

// The protocol flags and the method are taken once, here, while column values are looked up afresh
// at every read. An object can therefore see newly stored values, but the methods below go on
// using the flags and the method it was given.
TDamageSteps::TDamageSteps(TLookup values, bool hasWaterProtocol, bool hasSoilProtocol, int surfaceMethod)
    : values_(std::move(values)), water_(hasWaterProtocol), soil_(hasSoilProtocol), method_(surfaceMethod)
{
}

// Needed beside num(), which reads a null as 0. For an hour the two differ: 0 is midnight and
// valid, while null means that nobody entered it.
bool TDamageSteps::isNull(TDamageRow row, const char* column) const
{
    return values_(row, QString::fromLatin1(column)).isNull();
}

// A null converts to 0, so sums simply skip absent terms and products become 0. Checks written as
// a comparison with 0 therefore catch both an empty column and an entered zero.
double TDamageSteps::num(TDamageRow row, const char* column) const
{
    return values_(row, QString::fromLatin1(column)).toDouble();
}

// Keeps a null visible as an empty place on the sheet instead of showing 0, although num() counts
// the same column as 0 in the calculation.
QString TDamageSteps::text(TDamageRow row, const char* column) const
{
    const QVariant v = values_(row, QString::fromLatin1(column));
    return v.isNull() ? QString() : G(v.toDouble());
}

// A null or unreadable date becomes an invalid QDate, whose text is empty, so the sheet shows a
// blank instead of a wrong date.
QString TDamageSteps::dateText(TDamageRow row, const char* column) const
{
    return values_(row, QString::fromLatin1(column)).toDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// Compares the spilled mass with the sum of lost and collected oil. The tolerance is 5 percent of
// the spilled mass, in either direction: for 100 spilled and 60 lost, 36 collected differs by 4
// and passes, while 34 differs by 6 and fails. With nothing spilled the tolerance is 0, so the
// balance holds only if the other two also sum to 0.
bool OilBalanceHolds(double spilled, double lost, double collected)
{
    return std::fabs(spilled - (lost + collected)) <= 0.05 * spilled;
}

// Works from the stored FMASS_BP, so step 19 has to be run and stored first, or the check judges
// an older loss figure.
bool TDamageSteps::BalanceHolds() const
{
    return OilBalanceHolds(num(C, "FAFW"), num(D, "FMASS_BP"), num(D, "FACW_FACT"));
}

// Text for confirming step 5, which overwrites the earlier FMASSPWO. It names the method so the
// user can see which formula is about to run.
QString TDamageSteps::SurfaceQuestion() const
{
    // Indexed by the method number, so the order here must follow the numbering of the methods. A
    // number outside 0 to 3 falls back to the first entry, which keeps the index within the array.
    static const char* const ways[] = {"методом экспертной оценки", "инструментальным методом", "балансовым методом",
                                       "по количеству собранной нефти"};
    return QStringLiteral("Расчитать массу нефти разлитой на поверхность водного объекта\r\n%1? Предыдущий результат расчета будет утерян.")
        .arg(QString::fromUtf8(ways[method_ >= 0 && method_ < 4 ? method_ : 0]));
}

// Computes one step from what is stored now. A result without writes or message is a valid answer:
// it comes back for steps with nothing to compute here and also for unknown numbers. Most steps
// make no check of their inputs, and an empty column then simply counts as 0.
TDamageStepResult TDamageSteps::Perform(int step) const
{
    switch (step) {
    // Area times average soaking depth: 200 m2 at 0.3 m gives 60 m3.
    case 1:
        return writes({{D, QStringLiteral("FVGR"), num(C, "FAREA") * num(D, "FAVDEPTH")}});
    // Uses the volume stored by step 1. With 60 m3, an FKUSTR of 0.2 and a density of 0.85 t/m3,
    // the mass is 0.2 * 0.85 * 60 = 10.2 t and the volume 0.2 * 60 = 12 m3. Both are written
    // together so that they always come from the same inputs.
    case 2:
        return writes({{D, QStringLiteral("FMASS"), num(D, "FKUSTR") * num(C, "FP") * num(D, "FVGR")},
                       {D, QStringLiteral("FVOL"), num(D, "FKUSTR") * num(D, "FVGR")}});
    // Oil lying on the ground, as layer thickness times density times area: 0.01 m * 0.85 t/m3 *
    // 200 m2 = 1.7 t.
    case 3:
        return writes({{D, QStringLiteral("FMASSPOV"), num(D, "FTHICKNESS") * num(C, "FP") * num(C, "FAREA")}});
    // Adds the results of steps 2 and 3, so both must be stored first; with the figures above, 1.7
    // + 10.2 = 11.9 t. The balance method of step 5 subtracts this total.
    case 4:
        return writes({{D, QStringLiteral("FTMASS"), num(D, "FMASSPOV") + num(D, "FMASS")}});
    case 5:
        return surfaceMass();
    case 6:   // FWOILVOL = 0,3·FSQSPOT is the card's calculated field: posting the card confirms it
        return {};
    case 8:
        return columnMass();
    // Grams per m2 times m2 gives grams, and dividing by 1000000 turns them into tonnes. The same
    // conversion appears in steps 5, 13 and 17.
    case 9:
        return writes({{D, QStringLiteral("FWMASSPL"), num(D, "FWMASSOST") * num(D, "FPLAREA") / 1000000}});
    // Sums the two results of step 8 and that of step 9. Step 8 leaves a null for a kind of water
    // body that is not ticked, and the null counts as 0 here. Step 25 forms the same sum again, so
    // the two must be changed together.
    case 10:
        return writes({{D, QStringLiteral("FMASSWP"), num(D, "FMASSTWO") + num(D, "FMASSTWTO") + num(D, "FWMASSPL")}});
    case 11: {
        // Both temperatures come from the soil protocol. Without this stop they would read as 0
        // and the step would store an invented average of 0 degrees.
        if (!soil_)
            return stop(QStringLiteral("Необходимо заполнить протоколы химических анализов почвы"), Warning, true);
        // Plain mean of the two protocol temperatures: 5 and 2 give 3.5 degrees, which is under
        // the limit tested below.
        const double temperature = (num(S, "FAVTEMPG") + num(S, "FAVTEMPA")) * 0.5;
        TDamageStepResult r = writes({{D, QStringLiteral("FAVTEMPS"), temperature}});
        // Storing a null, not merely skipping the write, removes a value left from a warmer
        // calculation; step 13 then reads it as 0 and gets no evaporated mass. Exactly 4 degrees
        // leaves FHYDVAL as it is, and so does anything warmer.
        if (temperature < 4)   // no evaporation below 4 °C
            r.Writes.push_back({D, QStringLiteral("FHYDVAL"), QVariant()});
        return r;
    }
    case 12:
        return duration(false);
    // Evaporation from land: 500 g/m2 over 200 m2 is 100000 g, or 0.1 t. When step 11 has cleared
    // FHYDVAL the result is 0.
    case 13:
        return writes({{D, QStringLiteral("FEVLANDMASS"), num(D, "FHYDVAL") * num(C, "FAREA") / 1000000}});
    // The counterpart of step 11 for water: the same mean, but taken from the W row and stored in
    // FAVTEMPSW. Here too the protocol is required before its temperatures are read.
    case 14:
        if (!water_)
            return stop(NoWaterProtocol, Warning, true);
        return writes({{D, QStringLiteral("FAVTEMPSW"), (num(W, "FAVTEMPG") + num(W, "FAVTEMPA")) * 0.5}});
    case 15:
        return duration(true);
    // Both divisors are tested first, since either being 0 would make the division below
    // meaningless. The mass is not tested: 0 is acceptable and gives a thickness of 0.
    case 16: {
        QStringList lines;
        if (num(C, "FSQSPOT") == 0)
            lines << QStringLiteral("- площадь загрязнения водного объекта, м2");
        if (num(C, "FP") == 0)
            lines << QStringLiteral("- плотность нефти, т/м3");
        if (!lines.isEmpty())
            return missing(lines);
        // Tonnes divided by m2 and by t/m3 leave metres: 1.7 t over 2000 m2 at 0.85 t/m3 gives 1.7
        // / 1700 = 0.001 m. The mass is the result of step 5, which must be stored before.
        return writes({{C, QStringLiteral("FTHFILM"), num(D, "FMASSPWO") / (num(C, "FSQSPOT") * num(C, "FP"))}});
    }
    // Same formula as step 13, with the water values: FHYDVALW and the polluted water area in
    // place of FHYDVAL and the land area.
    case 17:
        return writes({{D, QStringLiteral("FEVLANDMASSW"), num(D, "FHYDVALW") * num(C, "FSQSPOT") / 1000000}});
    // Adds the results of steps 13 and 17. Step 26 recomputes this sum and stores it again, so
    // both places must agree.
    case 18:
        return writes({{D, QStringLiteral("FEVLANDMASST"), num(D, "FEVLANDMASS") + num(D, "FEVLANDMASSW")}});
    case 19:   // film oil is not lost for good
        // Takes the soaked mass of step 2, not the total of step 4, so oil lying on the ground is
        // not counted. The evaporated masses are added one by one instead of through FEVLANDMASST,
        // so the step does not depend on step 18 having been run.
        return writes({{D, QStringLiteral("FMASS_BP"), num(D, "FMASS") + num(D, "FMASSTWO") + num(D, "FMASSTWTO")
                                                         + num(D, "FEVLANDMASS") + num(D, "FEVLANDMASSW")}});
    // All money steps go through one method; step 27 ends up in its default branch, so a new
    // payment step needs its own case there.
    case 21:
    case 22:
    case 23:
    case 25:
    case 26:
    case 27:
        return payment(step);
    default:   // step 20 only checks, shown by BALANS; step 24's FCOST_3 is the database's
        return {};
    }
}

// Reached from Perform() with steps 21 to 23 and 25 to 27. Steps 21, 25 and 26 are products, where
// one missing factor would give a payment of 0, so they check their inputs; steps 22, 23 and 27
// are sums and take empty terms as 0.
TDamageStepResult TDamageSteps::payment(int step) const
{
    // A factor that is empty or 0 is replaced by 1. Used for coefficients that may be left blank,
    // while the base rate and the mass must be supplied.
    const auto orOne = [this](const char* column) { return num(D, column) == 0 ? 1.0 : num(D, column); };
    switch (step) {
    case 21: {
        QStringList lines;
        // Each column stands beside the line shown when it is absent, so the check and the product
        // run over one table and cannot drift apart. The factor order does not affect the result,
        // but it is the order in which gaps are reported.
        const std::pair<const char*, const char*> needed[] = {
            {"FNORMSSZ", "- норматив стоимости сельскохозяйственных земель, руб\\га"},
            {"FAREA", "- площадь загрязненных земель, м2"},
            {"FKPER_1", "- Коэффициент пересчета в зависимости от периода времени\r\nпо восстановлению загрязненных с/х земель"},
            {"FKPER_2", "- Коэффициент пересчета в зависимости от степени\r\nзагрязнения земель нефтью"},
            {"FKPER_3", "- Коэффициент пересчета в зависимости от глубины\r\nзагрязнения земель"},
            {"FECO_3", "- Коэффициент экологической ситуации и экологической\r\nзначимости i-го экономического района"}};
        // Starts from 1 so that the first factor is taken unchanged.
        double pay = 1;
        for (const auto& [column, line] : needed) {
            // The area belongs to the C row and the other factors to the D row. A further factor
            // from the C row would have to be added to this test.
            const double value = num(QLatin1String(column) == QLatin1String("FAREA") ? C : D, column);
            if (value == 0)
                lines << QString::fromUtf8(line);
            pay *= value;
        }
        // The loop runs to the end before stopping, so several missing factors are reported
        // together. The product is 0 by then and is dropped.
        if (!lines.isEmpty())
            return missing(lines);
        // The land rate is per hectare and the area in m2, hence the division by 10000. A rate of
        // 50000 for 200 m2 with all coefficients 1 gives 50000 * 200 / 10000 = 1000.
        return writes({{D, QStringLiteral("FPAY_1"), pay / 10000}});
    }
    // Sums what is stored now. FCOST_2 is the result of step 23, so after a change there this step
    // has to be run again although its number is lower.
    case 22:
        return writes({{D, QStringLiteral("FPAY_UT"), num(D, "FCOST_1") + num(D, "FCOST_2") + num(D, "FCOST_3")}});
    case 23:
        return writes({{D, QStringLiteral("FCOST_2"), num(D, "FCOST_21") + num(D, "FCOST_22") + num(D, "FCOST_23")}});
    case 25: {
        // Recomputed from the parts instead of read from FMASSWP, so the payment does not rest on
        // step 10 having been run since the last change.
        const double mass = num(D, "FMASSTWO") + num(D, "FMASSTWTO") + num(D, "FWMASSPL");
        // Read before the result is built, because the same replaced values serve both the writes
        // and the formula. Blank coefficients thus enter the payment as 1.
        const double reservoir = orOne("FECO_1"), watercourse = orOne("FECO_2"), inflation = orOne("FINFL");
        QStringList lines;
        if (num(D, "PLIM") == 0)
            lines << QStringLiteral("- базовый норматив платы, руб\\т");
        if (mass == 0)
            lines << QStringLiteral("- масса нефти, принимаемая для расчета платы за загрязнение водного объекта, т");
        TDamageStepResult r = missing(lines);
        // These writes go out even when the result carries a message, so the filled-in
        // coefficients and the mass are handed over in either case. They must be assigned after
        // missing(), which creates the result.
        r.Writes = {{D, QStringLiteral("FECO_1"), reservoir}, {D, QStringLiteral("FECO_2"), watercourse},
                    {D, QStringLiteral("FINFL"), inflation},  {D, QStringLiteral("FMASSWP"), mass}};
        // The payment is added only if nothing is missing, so a stopped step does not replace the
        // stored FPAY_2. With PLIM 100, a mass of 2 and all three coefficients blank, it is 100 *
        // 2 * (1 + 1) * 1 = 400.
        if (!r.Stopped())
            r.Writes.push_back({D, QStringLiteral("FPAY_2"), num(D, "PLIM") * mass * (reservoir + watercourse) * inflation});
        return r;
    }
    case 26: {
        // The evaporated mass is summed afresh from land and water, so step 18 is not a
        // precondition.
        const double mass = num(D, "FEVLANDMASS") + num(D, "FEVLANDMASSW"), inflation = orOne("FINFL");
        QStringList lines;
        if (num(D, "PDV") == 0)
            lines << QStringLiteral("- базовый норматив платы, руб\\т");
        if (mass == 0)
            lines << QStringLiteral("- суммарную массу нефти, для расчета платы за выбросы углеводородов, т");
        // Unlike the inflation factor, this coefficient is not replaced by 1 when blank; it is
        // reported. Step 21 requires the same column.
        if (num(D, "FECO_3") == 0)
            lines << QStringLiteral("- коэффициент экологической ситуации");
        TDamageStepResult r = missing(lines);
        // As in step 25, the factor and the mass are handed over whether or not the step is
        // stopped.
        r.Writes = {{D, QStringLiteral("FINFL"), inflation}, {D, QStringLiteral("FEVLANDMASST"), mass}};
        // With PDV 50, FECO_3 1.5, a mass of 2 and an inflation of 1, the payment is 5 * 50 * 1.5
        // * 2 * 1 = 750.
        if (!r.Stopped())
            r.Writes.push_back({D, QStringLiteral("FPAY_3"), 5 * num(D, "PDV") * num(D, "FECO_3") * mass * inflation});
        return r;
    }
    // Step 27, the grand total of land, water and air. It uses the stored payments of steps 21, 25
    // and 26; the refined land damage of step 22, FPAY_UT, is not part of it.
    default: {
        const double total = num(D, "FPAY_1") + num(D, "FPAY_2") + num(D, "FPAY_3");
        TDamageStepResult r = writes({{D, QStringLiteral("FPAY_4"), total}});
        // Besides the column write, the total is passed on as text for the pipe named by the card.
        // A total of 0 becomes a dash, so that no payment looks different from a calculated
        // amount; 1750 becomes a figure with two decimals.
        r.DescriptorOwner = values_(C, QStringLiteral("ID_FOISPIPE")).toString();
        r.DescriptorValue = total == 0 ? QStringLiteral("-") : FloatToStrF(total, TFloatFormat::ffFixed, 15, 2);
        return r;
    }
    }
}

// Evaporation time for step 12, land, or step 15, water. The flag only switches column names and
// wording, so both cases keep the same checks and the same calculation.
TDamageStepResult TDamageSteps::duration(bool water) const
{
    // Six column names per case, date, hour and minute for start and end. They must be switched as
    // a set, since a mix would measure from one surface to the other.
    const char* start = water ? "FBEGINFLW" : "FDETDATE";
    const char* startHour = water ? "FBEGFLHW" : "FDETH";
    const char* startMinute = water ? "FBEGFLMW" : "FDETM";
    const char* end = water ? "FENDFLW" : "FENDFL";
    const char* endHour = water ? "FENDFLHW" : "FENDFLH";
    const char* endMinute = water ? "FENDFLMW" : "FENDFLM";
    const QString surface = water ? QStringLiteral("поверхность воды") : QStringLiteral("грунт");
    QStringList lines;
    if (isNull(C, start))
        lines << (water ? QStringLiteral("- дату начала поступления нефти поверхность воды")
                        : QStringLiteral("- дату начала поступления нефти на грунт"));
    // Tested for null and not for 0, because midnight is a valid hour. The minutes are not tested
    // at all: left empty, they count as 0.
    if (isNull(C, startHour))
        lines << QStringLiteral("- время начала поступления нефти на %1, ч").arg(surface);
    if (isNull(C, end))
        lines << QStringLiteral("- дату завершения сбора свободной нефти");
    if (isNull(C, endHour))
        lines << QStringLiteral("- время завершения сбора свободной нефти, ч");
    if (!lines.isEmpty())
        return missing(lines);
    const QDate from = values_(C, QString::fromLatin1(start)).toDate();
    const QDate to = values_(C, QString::fromLatin1(end)).toDate();
    // Tested after the null checks, so both dates have been entered by now. Equal dates pass,
    // which allows a collection finished on the day the oil arrived.
    if (to < from)
        return stop(QStringLiteral("Дата завершения сбора свободной нефти\r\nне может быть меньше даты начала поступления нефти на %1").arg(surface),
                    QStringLiteral("Ошибка"), false);
    // Hours and minutes are held as numbers and cut to whole ones here. Note the argument order:
    // the end minute comes last, after the two dates, and not next to the end hour.
    const double hours = HoursBetween(int(num(C, startHour)), int(num(C, startMinute)), int(num(C, endHour)), from, to,
                                      int(num(C, endMinute)));
    return writes({{D, water ? QStringLiteral("FTIMRIW") : QStringLiteral("FTIMRIG"), hours}});
}

// Step 5, done in two passes over the method: the first collects missing inputs, the second
// computes. A new method needs a branch in both, and in surfacePrint() and SurfaceQuestion() as
// well, or it is treated as the last one, the collected oil.
TDamageStepResult TDamageSteps::surfaceMass() const
{
    QStringList lines;
    const QString area = QStringLiteral("- площадь загрязнения водного объекта, м2");
    switch (method_) {
    case ExpertEstimate:
        if (num(C, "FSQSPOT") == 0)
            lines << area;
        if (isNull(D, "FWMASS_C1"))
            lines << QStringLiteral("- удельную массу нефти на 1 м2  поверхности воды, г/м2");
        break;
    case Instrumental:
        if (num(C, "FSQSPOT") == 0)
            lines << area;
        // The four concentrations used by this method all come from the water protocol, so its
        // absence is reported once instead of value by value.
        if (!water_)
            lines << QStringLiteral("- отсутствует протокол анализа воды");
        break;
    case BalanceMethod:
        if (num(D, "FHYDVAL") == 0)
            lines << QStringLiteral("- удельная величина углеводородов, г/м3");
        break;
    default:
        if (num(C, "FFLCOLW") == 0)
            lines << QStringLiteral("- масса нефти собранная с поверхности воды\r\nнефтесборными устройствами, т:");
    }
    if (!lines.isEmpty())
        return missing(lines);
    double mass = 0;
    switch (method_) {
    case ExpertEstimate:
        // Specific mass less background, times the area, in tonnes: (50 - 2) g/m2 * 1000 m2 /
        // 1000000 = 0.048 t.
        mass = (num(D, "FWMASS") - num(D, "FWMASSFON")) * num(C, "FSQSPOT") / 1000000;
        break;
    case Instrumental:
        // Film oil plus oil dissolved in the water below. With 50 and 2 g/m2 on 1000 m2, and 1.5
        // and 0.5 g/m3 in 300 m3, this is (48000 + 300) / 1000000 = 0.0483 t. Both parts are in
        // grams, so one division after the sum is enough.
        mass = ((num(W, "FOILUD") - num(W, "FOILFON")) * num(C, "FSQSPOT")
                + (num(W, "FOILKON1") - num(W, "FOILKON2")) * num(C, "FWOILVOL"))
               / 1000000;
        break;
    case BalanceMethod:   // may be negative: nothing prevents it
        // What is left of the spill after the land has had its share: 20 - 11.9 - 0.1 = 8 t. It
        // relies on the stored results of steps 4 and 13.
        mass = num(C, "FAFW") - num(D, "FTMASS") - num(D, "FEVLANDMASS");
        break;
    default:
        // The collected mass is taken as it stands; the check above has made sure that it is not
        // 0.
        mass = num(C, "FFLCOLW");
    }
    return writes({{D, QStringLiteral("FMASSPWO"), mass}});
}

// Step 8, the oil in the water column, for standing and for flowing water. Both results use the
// same volume and background but their own factor and saturation concentration, 26 or 122 g/m3;
// columnPrint() repeats these four constants as text, so change them in both places.
TDamageStepResult TDamageSteps::columnMass() const
{
    if (!water_)
        return stop(NoWaterProtocol, Warning, true);
    const double volume = num(C, "FWOILVOL"), background = num(W, "FOILKON2");
    // The two ticks are independent: both, one or neither may be set.
    const bool reservoir = num(D, "FCHECK1") == 1, watercourse = num(D, "FCHECK2") == 1;
    // Both columns are always written. For an unticked kind a null replaces any earlier mass,
    // which would otherwise stay in the sums of steps 10, 19 and 25. With a volume of 10 and a
    // background of 1, standing water gives 10 * 0.0058 * 25 = 1.45 and flowing water 10 * 0.00087
    // * 121 = 1.0527.
    return writes({{D, QStringLiteral("FMASSTWO"), reservoir ? QVariant(volume * 0.0058 * (26 - background)) : QVariant()},
                   {D, QStringLiteral("FMASSTWTO"), watercourse ? QVariant(volume * 0.00087 * (122 - background)) : QVariant()}});
}

// Builds the sheet of one step: what is computed, the formula, the symbols, the values and the
// result. Results are mostly quoted from their columns, not recomputed, so inputs edited after the
// last run appear beside the old result. A step number without a sheet gives an empty print.
TDamagePrint TDamageSteps::Print(int step) const
{
    const QString blank = QStringLiteral("CalcBlank.dbr");
    const auto t = [this](TDamageRow row, const char* column) { return text(row, column); };
    switch (step) {
    case 1:
        return print(blank, 8,
                     {{0, QStringLiteral("Объем нефтенасыщенного грунта")},
                      {2, QStringLiteral("Объем нефтенасыщенного грунта Vгр вычисляют по формуле:")},
                      {3, QStringLiteral("Vгр=Fгр*hср, где")},
                      {4, QStringLiteral("Fгр - площадь загрязнения грунта")},
                      {5, QStringLiteral("hср - средняя глубина пропитки")},
                      {6, QStringLiteral("Значения: Fгр=") + t(C, "FAREA") + QStringLiteral(" м2.")},
                      {7, QStringLiteral("          hср=") + t(D, "FAVDEPTH") + QStringLiteral(" м.")},
                      {8, QStringLiteral("Результат: Vгр=") + t(C, "FAREA") + "*" + t(D, "FAVDEPTH") + "=" + t(D, "FVGR") + QStringLiteral(" м3")}});
    // Has its own template and two result lines, 11 and 12, since step 2 stores both a mass and a
    // volume.
    case 2:
        return print(QStringLiteral("CalcBlank1.dbr"), 12,
                     {{0, QStringLiteral("Количество нефти впитавшейся в грунт")},
                      {2, QStringLiteral("Масса (Мвп) и объем (Vвп) нефти впитавшейся в грунт вычисляют по формуле:")},
                      {3, QStringLiteral("Мвп=Ки*р*Vгр,")},
                      {4, QStringLiteral("Vвп=Ки*Vгр, где")},
                      {5, QStringLiteral("Ки - нефтеемкость грунта (см. табл.)")},
                      {6, QStringLiteral("р - плотность нефти")},
                      {7, QStringLiteral("Vгр - объем нефтенасыщенного грунта")},
                      {8, QStringLiteral("Значения: Ки=") + t(D, "FKUSTR") + QStringLiteral(" при влажности ") + t(D, "FMOISTURE") + QStringLiteral(" %,")},
                      {9, QStringLiteral("          р=") + t(C, "FP") + QStringLiteral(" т/м3,")},
                      {10, QStringLiteral("          Vгр=") + t(D, "FVGR") + QStringLiteral(" м3,")},
                      {11, QStringLiteral("Результат: Мвп=") + t(D, "FKUSTR") + "*" + t(C, "FP") + "*" + t(D, "FVGR") + "=" + t(D, "FMASS") + QStringLiteral(" т")},
                      {12, QStringLiteral("Результат: Vвп=") + t(D, "FKUSTR") + "*" + t(D, "FVGR") + "=" + t(D, "FVOL") + QStringLiteral(" м3")}});
    case 3:
        return print(blank, 11,
                     {{0, QStringLiteral("Масса нефти находящейся на поверхности земли, т:")},
                      {2, QStringLiteral("Масса нефти находящейся на поверхности земли вычисляеться по формуле:")},
                      {3, QStringLiteral("Мгр=hпл*р*Fгр, где")},
                      {5, QStringLiteral("hпл - толщина слоя нефти на поверхности земли, м,")},
                      {6, QStringLiteral("р - плотность нефти, т/м3")},
                      {7, QStringLiteral("Fгр - площадь загрязнения грунта, м2")},
                      {8, QStringLiteral("Значения: hпл=") + t(D, "FTHICKNESS") + QStringLiteral(" м,")},
                      {9, QStringLiteral("          р=") + t(C, "FP") + QStringLiteral(" т/м3,")},
                      {10, QStringLiteral("          Fгр=") + t(C, "FAREA") + QStringLiteral(" м2,")},
                      {11, QStringLiteral("Результат: Мгр=") + t(D, "FTHICKNESS") + "*" + t(C, "FP") + "*" + t(C, "FAREA") + "=" + t(D, "FMASSPOV") + QStringLiteral(" т")}});
    case 4:
        return print(blank, 11,
                     {{0, QStringLiteral("Масса нефти загрязнившей землю,  в т. ч. находящаяся на ее поверхности,т")},
                      {2, QStringLiteral("Масса нефти загрязнившей землю вычисляеться по формуле:")},
                      {3, QStringLiteral("Мп=Мгр+Мвп, где")},
                      {5, QStringLiteral("Мгр - масса нефти находящейся на поверхности земли, т,")},
                      {6, QStringLiteral("Мвп - масса нефти нефти впитавшейся в грунт, т,")},
                      {8, QStringLiteral("Значения: Мгр=") + t(D, "FMASSPOV") + QStringLiteral(" т,")},
                      {9, QStringLiteral("          Мвп=") + t(D, "FMASS") + QStringLiteral(" т,")},
                      {11, QStringLiteral("Результат: Мп=") + t(D, "FMASSPOV") + "+" + t(D, "FMASS") + "=" + t(D, "FTMASS") + QStringLiteral(" т")}});
    case 5:
        return surfacePrint();
    // Has a sheet although Perform() computes nothing for it: the volume is quoted from the card's
    // own column.
    case 6:
        return print(blank, 7,
                     {{0, QStringLiteral("Объем воды, в котором растворилась разлитая нефть, м3")},
                      {2, QStringLiteral("Объем воды, в котором растворилась разлитая нефть, вычисляеться по формуле:")},
                      {3, QStringLiteral("Vр=0,3*Fн, где")},
                      {5, QStringLiteral("Fн - площадь загрязнения водного объекта, м2,")},
                      {6, QStringLiteral("Значения: Fн=") + t(C, "FSQSPOT") + QStringLiteral(" м2")},
                      {7, QStringLiteral("Результат: Vр=0,3*") + t(C, "FSQSPOT") + "=" + t(C, "FWOILVOL") + QStringLiteral(" м3")}});
    case 8:
        return columnPrint();
    // The result is read with num() and formatted by F, unlike the inputs above it, so an empty
    // FWMASSPL is printed as a number and not as a blank.
    case 9:
        return print(blank, 11,
                     {{0, QStringLiteral("Масса пленочной нефти, оставшаяся на водной поверхности после проведения мероприятий по ликвидации разлива, т")},
                      {2, QStringLiteral("Масса пленочной нефти, оставшаяся на водной поверхности после проведения мероприятий по ликвидации разлива, вычисляеться по формуле:")},
                      {3, QStringLiteral("Мпл.ост=mпл.ост*Fн/1000000, где")},
                      {5, QStringLiteral("mпл.ост - удельная масса пленочной нефти на 1 м2 поверхности воды, после завершения сбора разлитой нефти, г/м2, выбирается из табл. 2.5")},
                      {6, QStringLiteral("Fн - площадь поверхности воды, покрытая пленочной нефтью после завершения работ по ликвидации разлива нефти, м2,")},
                      {8, QStringLiteral("Значения: mпл.ост=") + t(D, "FWMASSOST") + QStringLiteral(" г/м2")},
                      {9, QStringLiteral("          Fн=") + t(D, "FPLAREA") + QStringLiteral(" м2")},
                      {11, QStringLiteral("Результат: Мпл.ост=") + t(D, "FWMASSOST") + "*" + t(D, "FPLAREA") + "/1000000=" + F(num(D, "FWMASSPL"))
                               + QStringLiteral(" т.")}});
    case 10:
        return print(blank, 12,
                     {{0, QStringLiteral("Масса нефти, принимаемая для расчета платы за загрязнение водного объекта, т:")},
                      {2, QStringLiteral("Масса нефти, принимаемая для расчета платы за загрязнение водного объекта вычисляеться по формуле:")},
                      {3, QStringLiteral("Му=Мнв-м+Мнв-к+Мпл.ост, где")},
                      {5, QStringLiteral("Мнв-м - масса нефти загрязняющая толщу воды водоема, т,")},
                      {6, QStringLiteral("Мнв-к - масса нефти загрязняющая толщу воды водотока, т,")},
                      {7, QStringLiteral("Мпл.ост - масса пленочной нефти, оставшаяся на водной поверхности после проведения мероприятий по ликвидации разлива, т")},
                      {9, QStringLiteral("Значения: Мнв-м=") + t(D, "FMASSTWO") + QStringLiteral(" т,")},
                      {10, QStringLiteral("          Мнв-к=") + t(D, "FMASSTWTO") + QStringLiteral(" т,")},
                      {11, QStringLiteral("          Мпл.ост=") + t(D, "FWMASSPL") + QStringLiteral(" т,")},
                      {12, QStringLiteral("Результат: Му=") + t(D, "FMASSTWO") + "+" + t(D, "FMASSTWTO") + "+" + t(D, "FWMASSPL") + "=" + t(D, "FMASSWP") + QStringLiteral(" т")}});
    // One sheet for both surfaces. The flag chooses the symbol, the protocol row and the result
    // column, and these must match what Perform() reads and writes for the same step.
    case 11:
    case 14: {
        const bool water = step == 14;
        const TDamageRow protocol = water ? W : S;
        const QString surface = water ? QStringLiteral("tв") : QStringLiteral("tп");
        return print(blank, 11,
                     {{0, QStringLiteral("Средняя температура поверхности испарения, °С")},
                      {2, QStringLiteral("Средняя температура поверхности испарения вычисляеться по формуле:")},
                      {3, QStringLiteral("tпи=0.5*(%1+tвоз), где").arg(surface)},
                      {5, surface + (water ? QStringLiteral(" - средняя температура поверхности воды, °С,") : QStringLiteral(" - средняя температура поверхности земли, °С,"))},
                      {6, QStringLiteral("tвоз - средняя температура окружающего воздуха, °С")},
                      {8, QStringLiteral("Значения: ") + surface + "=" + t(protocol, "FAVTEMPG") + QStringLiteral(" °С,")},
                      {9, QStringLiteral("          tвоз=") + t(protocol, "FAVTEMPA") + QStringLiteral(" °С,")},
                      {11, QStringLiteral("Результат: tпи=0.5*(") + t(protocol, "FAVTEMPG") + "+" + t(protocol, "FAVTEMPA") + ")="
                               + t(D, water ? "FAVTEMPSW" : "FAVTEMPS") + QStringLiteral(" °С")}});
    }
    // Steps 12 and 15 share a layout; the column names repeat those in duration() and have to be
    // kept in line with them.
    case 12:
    case 15: {
        const bool water = step == 15;
        // Joins date, hour and minute into one text. Minutes that were not entered stay blank
        // here, while duration() counts them as 0.
        const auto moment = [&](const char* date, const char* hour, const char* minute) {
            return dateText(C, date) + " " + t(C, hour) + QStringLiteral(" ч. ") + t(C, minute) + QStringLiteral(" м. ");
        };
        const QString end = water ? QStringLiteral("tмв") : QStringLiteral("tмп"), start = water ? QStringLiteral("tов") : QStringLiteral("tоп");
        return print(blank, 11,
                     {{0, QStringLiteral("Продолжительность испарения углеводородов, ч")},
                      {2, QStringLiteral("Продолжительность испарения углеводородов вычисляеться по формуле:")},
                      {3, QStringLiteral("tип=%1-%2, где").arg(end, start)},
                      {5, end + QStringLiteral(" - время завершения сбора свободной нефти, ч")},
                      {6, start + (water ? QStringLiteral(" - время начала поступления нефти на поверхность воды, ч")
                                         : QStringLiteral(" - время начала поступления нефти на грунт, ч"))},
                      {8, QStringLiteral("Значения: ") + end + "="
                              + (water ? moment("FENDFLW", "FENDFLHW", "FENDFLMW") : moment("FENDFL", "FENDFLH", "FENDFLM"))},
                      {9, QStringLiteral("          ") + start + "="
                              + (water ? moment("FBEGINFLW", "FBEGFLHW", "FBEGFLMW") : moment("FDETDATE", "FDETH", "FDETM"))},
                      {11, QStringLiteral("Результат: tип=") + t(D, water ? "FTIMRIW" : "FTIMRIG") + QStringLiteral(" ч.")}});
    }
    case 13:
        return print(blank, 13,
                     {{0, QStringLiteral("Масса углеводородов испарившихся в атмосферу с поверхности земли, т")},
                      {2, QStringLiteral("Масса углеводородов испарившихся в атмосферу с поверхности земли, вычисляеться по формуле:")},
                      {3, QStringLiteral("Мип=qип*Fгр/1000000, где")},
                      {5, QStringLiteral("qип - Удельная величина выбросов углеводородов в атмосферу с поверхности нефти, г/м2,")},
                      {6, QStringLiteral("Fгр - площадь загрязнения грунта, м2,")},
                      {8, QStringLiteral("Значения: qип=") + t(D, "FHYDVAL") + QStringLiteral(" г/м2")},
                      {9, QStringLiteral("          Fгр=") + t(C, "FAREA") + QStringLiteral(" м2")},
                      {11, QStringLiteral("Результат: Мип=") + t(D, "FHYDVAL") + "*" + t(C, "FAREA") + "/1000000=" + t(D, "FEVLANDMASS") + QStringLiteral(" т.")},
                      {13, num(D, "FAVTEMPS") < 4 ? QStringLiteral("При температуре поверхности испарения ниже 4°С испарение не происходит") : QString()}});
    // The formula and result lines carry markup such as a fraction slash with \cdot and \delta,
    // and a separate template is named for them. Symbols added to these two lines have to be
    // written in the same notation.
    case 16:
        return print(QStringLiteral("CalcBlank7.dbr"), 11,
                     {{0, QStringLiteral("Толщина слоя плавающей на водной поверхности нефти, м:")},
                      {2, QStringLiteral("Толщина слоя плавающей на водной поверхности нефти вычисляеться по формуле:")},
                      {3, QStringLiteral("\\delta_в = М_р / (F_н \\cdot p), \\ где")},
                      {5, QStringLiteral("Мр - масса нефти, поступившей в водный объект, т:")},
                      {6, QStringLiteral("р - плотность нефти, т/м3")},
                      {7, QStringLiteral("Fн - площадь загрязнения водной поверхности, м2")},
                      {8, QStringLiteral("Значения: Мр=") + F(num(D, "FMASSPWO")) + QStringLiteral(" т,")},
                      {9, QStringLiteral("          р=") + t(C, "FP") + QStringLiteral(" т/м3,")},
                      {10, QStringLiteral("          Fн=") + t(C, "FSQSPOT") + QStringLiteral(" м2,")},
                      {11, QStringLiteral("Результат: \\ \\delta_в =") + F(num(D, "FMASSPWO")) + " /( " + t(C, "FP") + QStringLiteral(" \\cdot ")
                               + t(C, "FSQSPOT") + " )= " + F(num(C, "FTHFILM"), 12, 9) + QStringLiteral(" \\ м")}});
    case 17:
        return print(blank, 11,
                     {{0, QStringLiteral("Масса углеводородов испарившихся в атмосферу с поверхности водного объекта, т")},
                      {2, QStringLiteral("Масса углеводородов испарившихся в атмосферу с поверхности водного объекта, вычисляеться по формуле:")},
                      {3, QStringLiteral("Мив=qив*Fн/1000000, где")},
                      {5, QStringLiteral("qив - Удельная величина выбросов углеводородов в атмосферу с поверхности нефти, г/м2,")},
                      {6, QStringLiteral("Fн - площадь загрязнения водной поверхности, м2,")},
                      {8, QStringLiteral("Значения: qив=") + t(D, "FHYDVALW") + QStringLiteral(" г/м2")},
                      {9, QStringLiteral("          Fн=") + t(C, "FSQSPOT") + QStringLiteral(" м2")},
                      {11, QStringLiteral("Результат: Мив=") + t(D, "FHYDVALW") + "*" + t(C, "FSQSPOT") + "/1000000=" + t(D, "FEVLANDMASSW") + QStringLiteral(" т.")}});
    case 18:
        return print(blank, 11,
                     {{0, QStringLiteral("Масса нефти принимаемая для расчета платы за выбросы углеводородов в атмосферу, т")},
                      {2, QStringLiteral("Масса нефти принимаемая для расчета платы за выбросы углеводородов в атмосферу, вычисляеться по формуле:")},
                      {3, QStringLiteral("Ми=Мив+Мип, где")},
                      {5, QStringLiteral("Мив - масса углеводородов испарившихся в атмосферу с поверхности водного объекта, т,")},
                      {6, QStringLiteral("Мип - масса углеводородов испарившихся в атмосферу с поверхности земли, т,")},
                      {8, QStringLiteral("Значения: Мив=") + t(D, "FEVLANDMASSW") + QStringLiteral(" т")},
                      {9, QStringLiteral("          Мип=") + t(D, "FEVLANDMASS") + QStringLiteral(" т")},
                      {11, QStringLiteral("Результат: Ми=") + t(D, "FEVLANDMASSW") + "+" + t(D, "FEVLANDMASS") + "=" + t(D, "FEVLANDMASST") + QStringLiteral(" т.")}});
    case 19: {
        // No column holds this subtotal: FMASSWP also contains the film oil, which step 19 leaves
        // out of the loss. It is therefore summed here, so the printed terms match those in
        // FMASS_BP.
        const QString water = F(num(D, "FMASSTWO") + num(D, "FMASSTWTO"), 10, 3);
        // Summed from the two parts, as step 19 does, so the sheet does not depend on FEVLANDMASST
        // being up to date.
        const QString air = F(num(D, "FEVLANDMASSW") + num(D, "FEVLANDMASS"), 10, 3);
        return print(blank, 13,
                     {{0, QStringLiteral("Масса безвозвратно потерянной нефти, т")},
                      {2, QStringLiteral("Масса безвозвратно потерянной нефти, вычисляеться по формуле:")},
                      {3, QStringLiteral("Мбп=Мвп+Му+Ми, где")},
                      {5, QStringLiteral("Мвп - масса нефти впитавшейся в грунт, т,")},
                      {6, QStringLiteral("Му - масса нефти загрязняющей толщу воды, т,")},
                      {7, QStringLiteral("Ми - масса нефти испарившейся с поверхности воды и почвы, т,")},
                      {9, QStringLiteral("Значения: Мвп=") + t(D, "FMASS") + QStringLiteral(" т")},
                      {10, QStringLiteral("          Му=") + water + QStringLiteral(" т")},
                      {11, QStringLiteral("          Ми=") + air + QStringLiteral(" т")},
                      {13, QStringLiteral("Результат: Мбп=") + t(D, "FMASS") + "+" + water + "+" + air + "=" + t(D, "FMASS_BP") + QStringLiteral(" т.")}});
    }
    case 20:
        return print(blank, 15,
                     {{0, QStringLiteral("Баланс количества вылившейся нефти")},
                      {2, QStringLiteral("Баланс количества вылившейся нефти, проверяется по формуле:")},
                      {3, QStringLiteral("М=±5%(Мсб+Мбп), где")},
                      {5, QStringLiteral("Мсб - масса собранной нефти, т,")},
                      {6, QStringLiteral("Мбп - масса безвозвратно потерянной нефти, т,")},
                      {9, QStringLiteral("Значения: Мсб=") + t(D, "FACW_FACT") + QStringLiteral(" т")},
                      {10, QStringLiteral("          Мбп=") + t(D, "FMASS_BP") + QStringLiteral(" т")},
                      {11, QStringLiteral("          М=") + t(C, "FAFW") + QStringLiteral(" т")},
                      {13, QStringLiteral("Результат: ") + t(C, "FAFW") + QStringLiteral("=±5%(") + t(D, "FACW_FACT") + "+" + t(D, "FMASS_BP") + ")"},
                      {15, BalanceHolds() ? QStringLiteral("Баланс: ") + t(C, "FAFW") + QStringLiteral("=±5%(")
                                                + F(num(D, "FACW_FACT") + num(D, "FMASS_BP"), 10, 3) + ")"
                                          : QStringLiteral("Баланс не соблюдается")}});
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
        return paymentPrint(step);
    default:
        return {};
    }
}

// Sheets of the money steps 21 to 27. Step 24 is among them although Perform() has no calculation
// for it, and step 27 takes the default branch, as in payment().
TDamagePrint TDamageSteps::paymentPrint(int step) const
{
    const QString blank = QStringLiteral("CalcBlank.dbr");
    const auto t = [this](TDamageRow row, const char* column) { return text(row, column); };
    switch (step) {
    case 21:
        return print(blank, 19,
                     {{0, QStringLiteral("Оценка ущерба, подлежащего компенсации, окружающей природной среде от загрязнения земель")},
                      {2, QStringLiteral("В соответствии с нормативным документом \"Порядок определения размеров ущерба от загрязнения земель химическими "
                                         "веществами\", ущерб от загрязнения нефтью определяется по формуле:")},
                      {3, QStringLiteral("Уз=Нс*Fгр*Кп*Кв*Кэ(i)*Кг/10000, где")},
                      {5, QStringLiteral("Нс - Норматив стоимости сельскохозяйственных земель, руб\\га,")},
                      {6, QStringLiteral("Fгр - Площадь загрязненных земель, м2,")},
                      {7, QStringLiteral("Кп - Коэффициент пересчета в зависимости от периода времени по восстановлению загрязненных с/х земель")},
                      {8, QStringLiteral("Кв - Коэффициент пересчета в зависимости от степени загрязнения земель нефтью,")},
                      {9, QStringLiteral("Кэ(i) - Коэффициент пересчета в зависимости от глубины загрязнения земель,")},
                      {10, QStringLiteral("Кг - Коэффициент экологической ситуации и экологической значимости i-го экономического района,")},
                      {12, QStringLiteral("Значения: Нс=") + t(D, "FNORMSSZ") + QStringLiteral(" руб\\га")},
                      {13, QStringLiteral("          Fгр=") + t(C, "FAREA") + QStringLiteral(" м2")},
                      {14, QStringLiteral("          Кп=") + t(D, "FKPER_1")},
                      {15, QStringLiteral("          Кв=") + t(D, "FKPER_2")},
                      {16, QStringLiteral("          Кэ(i)=") + t(D, "FKPER_3")},
                      {17, QStringLiteral("          Кг=") + t(D, "FECO_3")},
                      {19, QStringLiteral("Результат: Уз=") + t(D, "FNORMSSZ") + "*" + t(C, "FAREA") + "*" + t(D, "FKPER_1") + "*" + t(D, "FKPER_2") + "*"
                               + t(D, "FKPER_3") + "*" + t(D, "FECO_3") + "/10000=" + t(D, "FPAY_1") + QStringLiteral(" руб")}});
    case 22:
        return print(blank, 13,
                     {{0, QStringLiteral("Уточненный ущерб от загрязнения нефтью земель")},
                      {2, QStringLiteral("Уточненный ущерб от загрязнения нефтью земель определяется как сумма затрат за компенсацию\r\nнегативных "
                                         "последствий воздействия загрязнения, складывающаяся из затрат на восстановление объектов и сооружений,\r\n"
                                         "расположенных на загрязненной территории, затрат на компенсацию потерь сельскохозяйственных ресурсов,\r\n"
                                         "затрат на компенсацию потерь лесных ресурсов:")},
                      {3, QStringLiteral("Уuп=Зсо+Зср+Злп, где")},
                      {5, QStringLiteral("Зсо - затраты на восстановление объектов и сооружений, руб.,")},
                      {6, QStringLiteral("Зср - затраты на компенсацию потерь сельскохозяйственных ресурсов, руб.,")},
                      {7, QStringLiteral("Злп - затраты на компенсацию потерь лесных ресурсов, руб.,")},
                      {9, QStringLiteral("Значения: Зсо=") + t(D, "FCOST_1") + QStringLiteral(" руб.")},
                      {10, QStringLiteral("          Зср=") + t(D, "FCOST_2") + QStringLiteral(" руб.")},
                      {11, QStringLiteral("          Злп=") + t(D, "FCOST_3") + QStringLiteral(" руб.")},
                      {13, QStringLiteral("Результат: Уuп=") + t(D, "FCOST_1") + "+" + t(D, "FCOST_2") + "+" + t(D, "FCOST_3") + "=" + t(D, "FPAY_UT") + QStringLiteral(" руб.")}});
    // The result of this sheet, FCOST_2, is the second term on the sheet of step 22.
    case 23:
        return print(blank, 13,
                     {{0, QStringLiteral("Затраты на компенсацию потерь сельскохозяйственных ресурсов")},
                      {2, QStringLiteral("Затраты на компенсацию потерь сельскохозяйственных ресурсов, определяются по формуле:")},
                      {3, QStringLiteral("Зср=Упмн+Сuп+Су.с.к., где")},
                      {5, QStringLiteral("Упмн - Ущерб от временного выведения из оборота многолетних насаждений, руб,")},
                      {6, QStringLiteral("Сuп - Стоимость незавершенного с/х производства (свпашка, посев, внесение удобрений и др. работ), руб,")},
                      {7, QStringLiteral("Су.с.к. - Стоимость урожая сельскохозяйственных культур, руб")},
                      {9, QStringLiteral("Значения: Упмн=") + t(D, "FCOST_21") + QStringLiteral(" руб")},
                      {10, QStringLiteral("          Сuп=") + t(D, "FCOST_22") + QStringLiteral(" руб")},
                      {11, QStringLiteral("          Су.с.к.=") + t(D, "FCOST_23") + QStringLiteral(" руб")},
                      {13, QStringLiteral("Результат: Зср=") + t(D, "FCOST_21") + "+" + t(D, "FCOST_22") + "+" + t(D, "FCOST_23") + "=" + t(D, "FCOST_2") + QStringLiteral(" руб")}});
    case 24:
        return print(blank, 8,
                     {{0, QStringLiteral("Ущерб нанесенный лесному хозяйству")},
                      {2, QStringLiteral("Ущерб Ул.х., нанесенный лесному хозяйству, определяется стоимостью Сд потерянной древесины s-го вида на корню,\r\n"
                                         "стоимостью посадки Сп.с. и выращивания Св.с. саженцев до смыкания кроны, количеством видов и рассматриваемых "
                                         "культур и площадей Fs,\r\nзагрязненных нефтью, занятых каждой лесной культурой:")},
                      {7, QStringLiteral("Результат: Ул.х.=") + t(D, "FCOST_3") + QStringLiteral(" руб")}});
    case 25:   // the printed factors are 5·PDC while the result is computed with PLIM
        return print(blank, 6,
                     {{0, QStringLiteral("Оценка ущерба, подлежащего компенсации окружающей природной среде от загрязнения нефтью водных объектов")},
                      {2, QStringLiteral("Расчет ущерба ОПС от загрязнения водных объектов нефтью при аварийных разливах выполняется по формуле:")},
                      {4, QStringLiteral("Укв=5Ки*Нбв*Кэв*Му")},
                      {6, QStringLiteral("Результат: Укв=5*") + F(num(D, "FMASSWP") * num(D, "PDC"), 12, 2) + "*" + F(num(D, "FECO_2") + num(D, "FECO_1"), 12, 2) + "*"
                              + F(num(D, "FINFL"), 12, 2) + "=" + t(D, "FPAY_2") + QStringLiteral(" руб")}});
    // Quotes FINFL and FEVLANDMASST as step 26 stored them, so an inflation factor left blank by
    // the user is printed as the 1 that was used in the calculation.
    case 26:
        return print(blank, 16,
                     {{0, QStringLiteral("Оценка ущерба, подлежащего компенсации, окружающей природной среде от загрязнения атмосферы")},
                      {2, QStringLiteral("Расчет ущерба ОПС от выбросов углеводородов нефти в атмосферу при аварийных разливах выполняется по формуле:")},
                      {4, QStringLiteral("Ука=5Ки*Нбв*Кэв*Ми, где")},
                      {6, QStringLiteral("Ки - коэффициент инфляции,")},
                      {7, QStringLiteral("Нбв - базовый норматив платы, руб/т,")},
                      {8, QStringLiteral("Кэв - коэффициент экологической ситуации,")},
                      {9, QStringLiteral("Ми - масса испарившихся углеводородов, т,")},
                      {11, QStringLiteral("Значения: Ки=") + t(D, "FINFL")},
                      {12, QStringLiteral("          Нбв=") + t(D, "PDV") + QStringLiteral(" руб/т")},
                      {13, QStringLiteral("          Кэв=") + t(D, "FECO_3")},
                      {14, QStringLiteral("          Ми=") + t(D, "FEVLANDMASST") + QStringLiteral(" т")},
                      {16, QStringLiteral("Результат: Ука=5*") + t(D, "FINFL") + "*" + t(D, "PDV") + "*" + t(D, "FECO_3") + "*" + t(D, "FEVLANDMASST") + "="
                               + t(D, "FPAY_3") + QStringLiteral(" руб")}});
    // Step 27. The three terms are quoted separately and the total comes from FPAY_4, so the sheet
    // agrees with itself only if step 27 was run after the last change to a payment.
    default:
        return print(blank, 14,
                     {{0, QStringLiteral("Плата за загрязнение окружающей природной среды при авариях на магистральных нефтепроводах")},
                      {2, QStringLiteral("Плата за загрязнение окружающей природной среды разлившейся нефтью при авариях на магистральных нефтепроводах П "
                                         "складывается из ущерба, подлежащего компенсации, за загрязнение земли, водных объектов и атмосферы:")},
                      {4, QStringLiteral("П=Уз+Укв+Ука, где")},
                      {6, QStringLiteral("Уз - размер платы за ущерб от загрязнения земель нефтью или нефтепродуктами, руб,")},
                      {7, QStringLiteral("Укв - ущерб от загрязнения водных объектов нефтью при аварийных разливах, руб,")},
                      {8, QStringLiteral("Ука - Ущерб от выбросов углеводородов нефти в атмосферу при аварийных разливах, руб,")},
                      {10, QStringLiteral("Значения: Уз=") + t(D, "FPAY_1") + QStringLiteral(" руб")},
                      {11, QStringLiteral("          Укв=") + t(D, "FPAY_2") + QStringLiteral(" руб")},
                      {12, QStringLiteral("          Ука=") + t(D, "FPAY_3") + QStringLiteral(" руб")},
                      {14, QStringLiteral("Результат: П=") + t(D, "FPAY_1") + "+" + t(D, "FPAY_2") + "+" + t(D, "FPAY_3") + "=" + t(D, "FPAY_4") + QStringLiteral(" руб")}});
    }
}

// The sheet of step 5. It follows the method held by the object, not one recorded with the result,
// so it must be printed with the same method that produced FMASSPWO; otherwise the text explains a
// formula that was not used.
TDamagePrint TDamageSteps::surfacePrint() const
{
    const QString blank = QStringLiteral("CalcBlank.dbr");
    const auto t = [this](TDamageRow row, const char* column) { return text(row, column); };
    const QString head = QStringLiteral("Масса нефти разлитой на поверхность водного объекта. ");
    // The placeholder takes the method's name; the first three methods share this sentence, while
    // the last one has its own wording because it needs no formula.
    const QString formula = QStringLiteral("Масса нефти, разлитой на поверхность водного объекта, вычисляется по формуле (%1):");
    const QString mr = QStringLiteral("mр - удельная масса нефти на 1 м2 поверхности воды, г/м2,");
    const QString mf = QStringLiteral("mф - удельная масса фоновой нефти на 1 м2, свободной от разлива поверхности воды, г/м2,");
    const QString fu = QStringLiteral("Fu - площадь загрязнения водного объекта, м2,");
    switch (method_) {
    case ExpertEstimate:
        return print(blank, 13,
                     {{0, head + QStringLiteral("Экспертная оценка")},
                      {2, formula.arg(QStringLiteral("экспертная оценка"))},
                      {3, QStringLiteral("Мр=(mр-mф)*Fu/1000000, где")},
                      {5, mr},
                      {6, mf},
                      {7, fu},
                      {9, QStringLiteral("Значения: mр=") + t(D, "FWMASS") + QStringLiteral(" г/м2,")},
                      {10, QStringLiteral("          mф=") + t(D, "FWMASSFON") + QStringLiteral(" г/м2,")},
                      {11, QStringLiteral("          Fu=") + t(C, "FSQSPOT") + QStringLiteral(" м2")},
                      {13, QStringLiteral("Результат: Мр=(") + t(D, "FWMASS") + "-" + F(num(D, "FWMASSFON")) + ")*" + t(C, "FSQSPOT") + "/1000000="
                               + F(num(D, "FMASSPWO")) + QStringLiteral(" т")}});
    // The longest of the four sheets, since film and dissolved oil each bring their own symbols.
    // All four concentrations are read from the W row, as in surfaceMass().
    case Instrumental:
        return print(blank, 19,
                     {{0, head + QStringLiteral("Инструментальный метод")},
                      {2, formula.arg(QStringLiteral("инструментальный метод"))},
                      {3, QStringLiteral("Мр=(mр-mф)*Fu/1000000+(Ср-Сф)*Vр/1000000, где")},
                      {5, mr},
                      {6, mf},
                      {7, fu},
                      {8, QStringLiteral("Ср - концентрация растворенной и (или) эмульгированной нефти на глубине 0,3 м в зоне разлива, г/м3:,")},
                      {9, QStringLiteral("Сф - концентрация растворенной и (или) эмульгированной нефти на глубине 0,3 м вне зоны разлива, г/м3:,")},
                      {10, QStringLiteral("Vр - объем воды, в котором растворилась разлитая нефть, м3,")},
                      {12, QStringLiteral("Значения: mр=") + t(W, "FOILUD") + QStringLiteral(" г/м2,")},
                      {13, QStringLiteral("          mф=") + t(W, "FOILFON") + QStringLiteral(" г/м2,")},
                      {14, QStringLiteral("          Fu=") + t(C, "FSQSPOT") + QStringLiteral(" м2")},
                      {15, QStringLiteral("          Ср=") + t(W, "FOILKON1") + QStringLiteral(" г/м3,")},
                      {16, QStringLiteral("          Сф=") + t(W, "FOILKON2") + QStringLiteral(" г/м3,")},
                      {17, QStringLiteral("          Vр=") + t(C, "FWOILVOL") + QStringLiteral(" м3")},
                      {19, QStringLiteral("Результат: Мр=(") + t(W, "FOILUD") + "-" + t(W, "FOILFON") + ")*" + t(C, "FSQSPOT") + "/1000000+(" + t(W, "FOILKON1")
                               + "-" + t(W, "FOILKON2") + ")*" + t(C, "FWOILVOL") + "/1000000=" + t(D, "FMASSPWO") + QStringLiteral(" т")}});
    case BalanceMethod:
        return print(blank, 13,
                     {{0, head + QStringLiteral("Балансовый метод")},
                      {2, formula.arg(QStringLiteral("балансовый метод"))},
                      {3, QStringLiteral("Мр=М-Мп-Мип, где")},
                      {5, QStringLiteral("М - масса нефти, вылившейся из нефтепровода, т,")},
                      {6, QStringLiteral("Мп - Масса нефти загрязнившей землю,  в т. ч. находящаяся на ее поверхности,т,")},
                      {7, QStringLiteral("Мип - Масса испарившихся с поверхности земли углеводородов, т")},
                      {9, QStringLiteral("Значения: М=") + t(C, "FAFW") + QStringLiteral(" т,")},
                      {10, QStringLiteral("          Мп=") + t(D, "FTMASS") + QStringLiteral(" т,")},
                      {11, QStringLiteral("          Мин=") + t(D, "FEVLANDMASS") + QStringLiteral(" т")},
                      {13, QStringLiteral("Результат: Мр=") + t(C, "FAFW") + "-" + t(D, "FTMASS") + "-" + t(D, "FEVLANDMASS") + "=" + t(D, "FMASSPWO") + QStringLiteral(" т")}});
    // Prints the collected mass as the result instead of FMASSPWO, because for this method the two
    // are the same number.
    default:
        return print(blank, 9,
                     {{0, head + QStringLiteral("Расчет по количеству собранной нефти")},
                      {2, QStringLiteral("Масса нефти, разлитой на поверхность водного объекта, равена массе нефти собранной с поверхности воды нефтесборными устройствами:")},
                      {3, QStringLiteral("Мр=Мс, где")},
                      {5, QStringLiteral("Мс - масса нефти собранная с поверхности воды нефтесборными устройствами, т:,")},
                      {7, QStringLiteral("Значения: Мс=") + t(C, "FFLCOLW") + QStringLiteral(" т,")},
                      {9, QStringLiteral("Результат: Мр=") + t(C, "FFLCOLW") + QStringLiteral(" т")}});
    }
}

// The sheet of step 8. It reads the two ticks again, so they must be the same as when the masses
// were computed, or the text and the stored columns would describe different water bodies.
TDamagePrint TDamageSteps::columnPrint() const
{
    const auto t = [this](TDamageRow row, const char* column) { return text(row, column); };
    const bool reservoir = num(D, "FCHECK1") == 1, watercourse = num(D, "FCHECK2") == 1;
    // Blanks a line but keeps its number, so the rest of the sheet does not move when only one
    // kind of water body is ticked. The heading, the symbols and the volume are common to both
    // kinds and are printed in any case.
    const auto only = [](bool on, const QString& line) { return on ? line : QString(); };
    return print(QStringLiteral("CalcBlank.dbr"), 18,
                 {{0, QStringLiteral("Масса нефти, загрязняющая толщу воды, т")},
                  {2, only(reservoir, QStringLiteral("Масса нефти, загрязняющая толщу воды водоема, вычисляется по формуле:"))},
                  {3, only(reservoir, QStringLiteral("Мuв-м=0,0058*Vр*(Си-Сф) т"))},
                  {5, only(watercourse, QStringLiteral("Масса нефти, загрязняющая толщу воды водотока, вычисляется по формуле:"))},
                  {6, only(watercourse, QStringLiteral("Мuв-к=0,00087*Vр*(Си-Сф) т, где"))},
                  {8, QStringLiteral("Vр - Объем воды, в котором к моменту инструментальных измерений растворилась разлитая нефть, м3,")},
                  {9, QStringLiteral("Си - Концентрация насыщения воды нефтью, г/м3,")},
                  {10, QStringLiteral("Сф - Фоновая концентрация раствора и (или) эмульгированной нефти на глубине 0,3 м вне зонеы разлива, г/м3,")},
                  {11, QStringLiteral("Значения: Vр=") + t(C, "FWOILVOL") + QStringLiteral(" м3")},
                  {12, only(reservoir, QStringLiteral("водоем:   Си=26 г/м3,"))},
                  {13, only(watercourse, QStringLiteral("водоток   Си=122 г/м3,"))},
                  {14, QStringLiteral("          Сф=") + t(W, "FOILKON2") + QStringLiteral(" г/м3")},
                  {15, QStringLiteral("Результат:")},
                  {16, only(reservoir, QStringLiteral("водоем Мuв-м=0,0058*") + t(C, "FWOILVOL") + "*(26-" + t(W, "FOILKON2") + ")=" + t(D, "FMASSTWO") + QStringLiteral(" т."))},
                  {18, only(watercourse, QStringLiteral("водоток: Мuв-к=0,00087*") + t(C, "FWOILVOL") + "*(122-" + t(W, "FOILKON2") + ")=" + t(D, "FMASSTWTO")
                                             + QStringLiteral(" т."))}});
}

}   // namespace pipes
