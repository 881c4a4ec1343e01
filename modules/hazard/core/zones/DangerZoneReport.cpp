/*
 * Turns an already calculated method row into the Name=Value lines that fill the report template.
 * The kind is first reduced to its base form; base kind and substance type together then choose
 * the sheet flag, the heading, the formula texts and the set of inputs to print. The numbers are
 * read from the row as stored, so the zone calculation has to run first. Formula texts repeat the
 * coefficients of DangerZones.cpp as plain strings, and a change on one side has to be made on the
 * other. Nothing is kept between calls.
 */
#include "modules/hazard/core/zones/DangerZoneReport.h"

#include "modules/hazard/core/zones/DangerZones.h"

#include "platform/text/Format.h"


namespace heldra {

namespace {

// Project kinds carry an offset of 1000, so 1011 becomes 11 while 11 stays as it is. The
// comparison is strict: 1000 itself is returned unchanged. DangerZones.cpp has its own copy of
// this rule, and both have to agree or the report would describe a different kind from the one
// calculated.
int BaseKind(int kind)
{
    return kind > 1000 ? kind - 1000 : kind;
}

// Gives the printed inputs three decimals, so 2.5 prints with three digits after the separator and
// 0.0004 shows as zero. The results and the duration go through FloatToStr instead and have no
// fixed number of decimals.
QString Fixed(double value)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 18, 3);
}

// The returned name is compared with the sheet list in DangerZoneReportVariables, so a new sheet
// has to be added in both places. Kinds 79 and 217 share one sheet. A kind not listed here matches
// no sheet, and all six flags come out as 0.
const char* SheetOfKind(int base)
{
    switch (base) {
    case 8: return "_Лист404";
    case 11: return "_Лист01";
    case 26: return "_Лист182";
    case 27: return "_Лист02";
    case 79: case 217: return "_Лист649";
    case 105: return "_Лист03";
    default: return "";
    }
}

// Headings are not grouped like the sheets: 11 and 105 share a heading but have separate sheets,
// while 79 and 217 share a sheet but cite different documents. For an unlisted kind the result is
// empty, which makes the caller leave the heading line out.
QString Heading(int base)
{
    switch (base) {
    case 8:
        return QStringLiteral("Максимальные размеры взрывоопасных зон");
    case 11: case 105:
        return QStringLiteral("Определение радиуса воздействия продуктов сгорания паровоздушного облака в случае пожара-вспышки");
    case 26:
        return QStringLiteral("Расчет горизонтальных размеров зон, ограничивающих газо- и паровоздушные смеси с концентрацией "
                              "горючего выше НКПР, при аварийном поступлении горючих газов и паров ненагретых "
                              "легковоспламеняющихся жидкостей в открытое пространство");
    case 27:
        return QStringLiteral("Расчет зон, ограниченных НКПР газов и паров, при аварийном поступлении горючих газов и паров "
                              "ненагретых легковоспламеняющихся жидкостей в открытое пространство при неподвижной воздушной среде");
    case 79:
        return QStringLiteral("Максимальные размеры взрывоопасных зон, ограниченных нижним концентрационным пределом. "
                              "Приложение Б. Б1. ГОСТ Р 12.3.047-2012");
    case 217:
        return QStringLiteral("Максимальные размеры взрывоопасных зон (Приложение N 3 п.14 Приказ МЧС РФ от 26.06.2024 г. N 533)");
    default:
        return {};
    }
}

// HTML texts of the radius formula, the height formula and the height's label, printed as _Стр03,
// _Стр04 and _Стр26. Kind 26 fills just the first, because it has no height to show.
struct TFormulaTexts
{
    QString R, Z, ZLabel;
};

const QString ZLabelText = QStringLiteral("<html>Z<small><sub>нкпр</small></sub>");

// Gas formulas shared by kinds 8, 11, 79, 105 and 217. The numbers 7.8, 0.26 and 0.33 are those
// CalculateGas applies to the same five kinds.
TFormulaTexts GasFlashFormulas()
{
    return {QStringLiteral("<html>R<small><sub>нкпр</sub></small>=7.8*(m<small><sub>г</sub></small>/<font face=\"Symbol\">r</font>"
                           "<small><sub>г</sub></small>*C<small><sub>нкпр</sub></small>)<small><sup>0.33</sup></small></html>"),
            QStringLiteral("<html>Z<small><sub>нкпр</small></sub>=0.26*(m<small><sub>г</small></sub>/<font face=\"Symbol\">r</font>"
                           "<small><sub>г</small></sub>*C<small><sub>нкпр</small></sub>)<small><sup>0.33</small></sup><html>"),
            ZLabelText};
}

// Picks the texts that match the branch CalculateGas or CalculateVapour takes for the same kind.
// Any type other than gas gets the vapour text here, so the caller has to rule out an unset type
// beforehand. The date matters for kind 26 with gas alone.
TFormulaTexts Formulas(int base, int type, const QDate& accidentDate)
{
    const bool gas = type == CombustibleGas;
    switch (base) {
    case 8: case 11:
        if (gas)
            return GasFlashFormulas();
        return {QStringLiteral("<html>R<small><sub>нкпр</small></sub>=3.2*(T/3600)<small><sup>0.5</small></sup> * (P<small><sub>н"
                               "</small></sub>/C<small><sub>нкпр</small></sub>)<small><sup>0.8</small></sup> * (m<small><sub>п"
                               "</small></sub>/<font face=\"Symbol\">r</font><small><sub>п</small></sub>*P<small><sub>н</small>"
                               "</sub>)<small><sup>0.33</small></sup><html>"),
                QStringLiteral("<html>Z<small><sub>нкпр</small></sub>=0.12*(T/3600)<small><sup>0.5</small></sup> * (P<small><sub>н"
                               "</small></sub>/C<small><sub>нкпр</small></sub>)<small><sup>0.8</small></sup> * (m<small><sub>п"
                               "</small></sub>/<font face=\"Symbol\">r</font><small><sub>п</small></sub>*P<small><sub>н</small>"
                               "</sub>)<small><sup>0.33</small></sup><html>"),
                ZLabelText};
    // The vapour texts have the same coefficients as the gas ones and differ in the subscript, п
    // instead of г. This mirrors CalculateVapour, which hands these three kinds over to
    // CalculateGas.
    case 79: case 105: case 217:
        if (gas)
            return GasFlashFormulas();
        return {QStringLiteral("<html>R<small><sub>нкпр</sub></small>=7.8*(m<small><sub>п</sub></small>/<font face=\"Symbol\">r</font>"
                               "<small><sub>п</sub></small>*C<small><sub>нкпр</sub></small>)<small><sup>0.33</sup></small></html>"),
                QStringLiteral("<html>Z<small><sub>нкпр</small></sub>=0.26*(m<small><sub>п</small></sub>/<font face=\"Symbol\">r</font>"
                               "<small><sub>п</small></sub>*C<small><sub>нкпр</small></sub>)<small><sup>0.33</small></sup><html>"),
                ZLabelText};
    case 26:
        // The coefficient depends on the accident date: 31.01.2011 prints 14.5632 and 01.02.2011
        // prints 7.8. Comparing doubles with == works because Kind26GasCoefficient returns one of
        // two literals and does no arithmetic. The date passed in has to be the one used for the
        // calculation, or the printed formula would not lead to the printed radius.
        if (gas)
            return {QStringLiteral("<html>R<small><sub>нкпр</small></sub>=%1*(m<small><sub>г</small></sub>/<font face=\"Symbol\">r"
                                   "</font><small><sub>г</small></sub>*C<small><sub>нкпр</small></sub>)<small><sup>0.333</small>"
                                   "</sup><html>")
                        .arg(Kind26GasCoefficient(accidentDate) == 7.8 ? QStringLiteral("7.8") : QStringLiteral("14.5632")),
                    {}, {}};
        return {QStringLiteral("<html>R<small><sub>нкпр</small></sub>=<small><sub>3.1501*<font face=\"Symbol\">&Ouml;K</font>*(P"
                               "<small><sub>н</small></sub>/C<small><sub>нкпр</small></sub>)<small><sup>0.813</small></sup> * "
                               "(m<small><sub>п</small></sub>/<font face=\"Symbol\">r</font><small><sub>п</small></sub>*P<small>"
                               "<sub>н</small></sub>)<small><sup>0.333</small></sup><html>"),
                {}, {}};
    case 27:
        if (gas)
            return {QStringLiteral("<html>X<small><sub>нкпр</small></sub>=Y<small><sub>нкпр</small></sub>=14.6*(m<small><sub>г"
                                   "</small></sub>/<font face=\"Symbol\">r</font><small><sub>г</small></sub>*C<small><sub>нкпр"
                                   "</small></sub>)<small><sup>0.33</small></sup></html>"),
                    QStringLiteral("<html>Z<small><sub>нкпр</small></sub>=0.33*(m<small><sub>г</small></sub>/<font face=\"Symbol\">"
                                   "r</font><small><sub>г</small></sub>*C<small><sub>нкпр</small></sub>)<small><sup>0.33</small>"
                                   "</sup></html>"),
                    ZLabelText};
        // In the Symbol font &Ouml; is drawn as a root sign and r as the Greek rho, so the text
        // reads as the root of K, the same factor as Power(k, 0.5) in CalculateVapour.
        return {QStringLiteral("<html>X<small><sub>нкпр</small></sub>=Y<small><sub>нкпр</small></sub>=3.2*<font face=\"Symbol\">"
                               "&Ouml;K</font>*(P<small><sub>н</small></sub>/C<small><sub>нкпр</small></sub>)<small><sup>0.8"
                               "</small></sup>*(m<small><sub>п</small></sub>/<font face=\"Symbol\">r</font><small><sub>п</small>"
                               "</sub>*P<small><sub>н</small></sub>)<small><sup>0.33</small></sup><html>"),
                QStringLiteral("<html>Z<small><sub>нкпр</small></sub>=0.12*<font face=\"Symbol\">&Ouml;K</font> * (P<small><sub>н"
                               "</small></sub>/C<small><sub>нкпр</small></sub>)<small><sup>0.8</small></sup>*(m<small><sub>п"
                               "</small></sub>/<font face=\"Symbol\">r</font><small><sub>п</small></sub>*P<small><sub>н</small>"
                               "</sub>)<small><sup>0.33</small></sup></html>"),
                ZLabelText};
    default:
        return {};
    }
}

}   // namespace

// Builds the list in one pass from top to bottom. Common lines come first, then the inputs of the
// substance type, then the results, then the extra block of kinds 11 and 27.
QStringList DangerZoneReportVariables(const TDangerZoneReportInput& input, const TMethodRow& row)
{
    const int base = BaseKind(input.Kind);
    const int type = input.SubstanceType;
    // With neither type chosen, the sheet flags and the input lines are left out and the formula
    // variables are written empty, but the heading and the results are still printed.
    const bool typed = type == CombustibleGas || type == LiquidVapour;
    QStringList lines{QStringLiteral("PID=") + input.AccidentId, QStringLiteral("_Стр01=") + input.SubstanceName,
                      QStringLiteral("_Стр02=")
                          + (type == CombustibleGas ? QStringLiteral("горючие газы")
                             : type == LiquidVapour ? QStringLiteral("пары легковоспламеняющихся жидкостей")
                                                     : QString())};
    if (typed) {
        const QString own = QString::fromUtf8(SheetOfKind(base));
        // Writes a flag for each sheet, not just the chosen one: kind 27 gives _Лист02=1 and 0 for
        // the other five.
        for (const char* sheet : {"_Лист182", "_Лист404", "_Лист649", "_Лист01", "_Лист02", "_Лист03"})
            lines << QString::fromUtf8(sheet) + (own == QString::fromUtf8(sheet) ? QStringLiteral("=1") : QStringLiteral("=0"));
    }
    // The check on the type is needed because Formulas would treat an unset type as vapour.
    const TFormulaTexts formulas = typed ? Formulas(base, type, input.AccidentDate) : TFormulaTexts{};
    lines << QStringLiteral("_Стр03=") + formulas.R << QStringLiteral("_Стр04=") + formulas.Z
          << QStringLiteral("_Стр26=") + formulas.ZLabel;
    const QString heading = Heading(base);
    if (!heading.isEmpty())
        lines << QStringLiteral("_Заголовок=") + heading;

    const bool kind27 = base == 27;
    const QString radiusLabel = kind27 ? QStringLiteral("<html>X<small><sub>нкпр</small></sub>, Y<small><sub>нкпр</small></sub></html>")
                                       : QStringLiteral("<html>R<small><sub>нкпр</small></sub></html>");
    // These column names repeat the Mass, Density and LowerLimit constants of DangerZones.cpp,
    // which are local to that file. A renamed column has to be changed here too.
    const double mass = row.Value(QStringLiteral("G1_1"));
    const double density = row.Value(QStringLiteral("G1_2"));
    const double limit = row.Value(QStringLiteral("G2_1"));
    if (type == CombustibleGas) {
        lines << QStringLiteral("_Стр05=<html>m<small><sub>г</small></sub><html>")
              << QStringLiteral("_Стр10=- масса горючего газа, поступившего в открытое пространство при пожароопасной ситуации: ")
                     + Fixed(mass) + QStringLiteral(" кг")
              << QStringLiteral("_Стр06=<html>p<small><sub>г</small></sub><html>")
              << QStringLiteral("_Стр11=- плотность горючего газа при расчетной температуре и атмосферном давлении: ") + Fixed(density)
                     + QStringLiteral(" кг/м3")
              << QStringLiteral("_Стр07=<html>С<small><sub>нкпр</small></sub>")
              << QStringLiteral("_Стр12=- нижний концентрационный предел распространения пламени горючего газа: ") + Fixed(limit)
                     + QStringLiteral(" % об.");
        // Gas formulas use no vapour pressure, duration or K, so the variables of these three
        // inputs are written with empty values.
        for (const char* empty : {"_Стр08=", "_Стр13=", "_Стр09=", "_Стр14=", "_Стр21=", "_Стр22="})
            lines << QString::fromUtf8(empty);
        lines << QStringLiteral("_Стр23=") + radiusLabel;
    } else if (type == LiquidVapour) {
        lines << QStringLiteral("_Стр05=<html>m<small><sub>п</small></sub></html>")
              << QStringLiteral("_Стр10=- масса паров ЛВЖ, поступивших в открытое пространство за время испарения: ") + Fixed(mass)
                     + QStringLiteral(" кг")
              << QStringLiteral("_Стр06=<html>p<small><sub>п</small></sub></html>")
              << QStringLiteral("_Стр11=- плотность паров ЛВЖ при расчетной температуре: ") + Fixed(density) + QStringLiteral(" кг/м3")
              << QStringLiteral("_Стр07=<html>С<small><sub>нкпр</small></sub></html>")
              << QStringLiteral("_Стр12=- нижний концентрационный предел распространения пламени паров: ") + Fixed(limit)
                     + QStringLiteral(" % об.");
        // The same three kinds as in UsesGasFormulaForVapours: their vapour formula reads neither
        // pressure nor duration, so both are blanked. Keep the two lists in step, or the report
        // would show inputs that had no part in the result.
        if (base == 79 || base == 105 || base == 217) {
            for (const char* empty : {"_Стр08=", "_Стр13=", "_Стр09=", "_Стр14="})
                lines << QString::fromUtf8(empty);
        } else {
            lines << QStringLiteral("_Стр08=<html>P<small><sub>н</small></sub></html>")
                  << QStringLiteral("_Стр13=- давление насыщенных паров при расчетной температуре: ")
                         + Fixed(row.Value(QStringLiteral("G2_2"))) + QStringLiteral(" кПа")
                  << QStringLiteral("_Стр09=T")
                  << QStringLiteral("_Стр14=- продолжительность поступления паров в открытое пространство: ")
                         + FloatToStr(row.Value(QStringLiteral("G1"))) + QStringLiteral(" с");
        }
        lines << QStringLiteral("_Стр23=") + radiusLabel;
        // The formulas of kinds 26 and 27 use the short form K and need this explanation; those of
        // 8 and 11 spell out T/3600. For example, 900 s gives K = 0.25.
        if (base == 26 || base == 27)
            lines << QStringLiteral("_Стр21=K ") << QStringLiteral("_Стр22=- коэффициент, принимаемый равным T/3600");
    }

    // Kind 26 stores 0 as its zone height because it computes none. Dashes are printed so that
    // this 0 is not read as a result.
    lines << QStringLiteral("_Стр15=") + FloatToStr(row.Value(QStringLiteral("QE1"))) + QStringLiteral(" м")
          << QStringLiteral("_Стр16=")
                 + (base == 26 ? QStringLiteral("---") : FloatToStr(row.Value(QStringLiteral("QE2"))) + QStringLiteral(" м"));
    // Prepared once for the two blocks below. Kinds 8, 79, 105 and 217 compute Q0 as well, but the
    // report does not print it for them.
    const QString q0 = QStringLiteral("_Стр19=") + FloatToStr(row.Value(QStringLiteral("Q0"))) + QStringLiteral(" м");
    // The factor 1.2 in the text is the one used to compute Q0: a QE1 of 10 m gives a flash-fire
    // radius of 12 m.
    if (base == 11)
        lines << QStringLiteral("_Стр17=Радиус воздействия продуктов сгорания паровоздушного облака в случае пожара-вспышки:")
              << QStringLiteral("_Стр18=<html>R<small><sub>f</small></sub>=1.2*R<small><sub>нкпр</small></sub></html>")
              << QStringLiteral("_Стр20=<html>R<small><sub>f</small></sub>:</html>") << q0;
    // For kind 27 Q0 equals QE1 without a factor, and K8 adds the height of the zone cylinder.
    if (kind27)
        lines << QStringLiteral("_Стр17=Радиус зоны ограничения НКПР Rб:")
              << QStringLiteral("_Стр18=<html>R<small><sub>б</small></sub>=X<small><sub>нкпр</small></sub>=Y<small><sub>нкпр"
                                "</small></sub></html>")
              << QStringLiteral("_Стр20=<html>R<small><sub>б</small></sub>:</html>") << q0
              << QStringLiteral("_Стр24=<html>Z<small><sub>б</small></sub></html>")
              << QStringLiteral("_Стр25=") + FloatToStr(row.Value(QStringLiteral("K8"))) + QStringLiteral(" м");
    return lines;
}

}   // namespace heldra
