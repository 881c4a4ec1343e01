/*
 * Builds the list of "name=value" strings that fills the report template. The kind decides how
 * much is sent: the first two sheet switches and the two identifiers go out for any kind, while
 * the formulas are added for fuel-air and gas-cloud kinds. Within those, the two concentrations
 * pick the energy formula, and the regime and kind pick the wave formulas and the zone-estimate
 * text. Nothing is calculated here: the helpers return fixed Russian HTML texts, so a change to
 * the coefficients of the calculation has to be repeated in them by hand.
 */
#include "modules/hazard/core/explosion/FuelAirReports.h"

#include "modules/hazard/core/explosion/FuelAirExplosion.h"

#include <array>

namespace heldra {

namespace {

// Leaves the html element open; paragraph and centred append the body and close it, so a new user
// of this constant has to do the same.
const QString Head = QStringLiteral("<html><head></head>");

QString paragraph(const QString& body)
{
    return Head + QStringLiteral("<body><p style=\"margin-top: 0\">") + body + QStringLiteral("</p></body></html>");
}

QString centred(const QString& body)
{
    return Head + QStringLiteral("<body style=\"text-align: center; background-color: white\">") + body
           + QStringLiteral("</body></html>");
}

// Kinds 1000 higher share the texts of their base kind: 1218 - 1000 = 218, so 218, 220, 1218 and
// 1220 give true.
bool usesCubicTexts(int kind)
{
    const int base = kind >= 1000 ? kind - 1000 : kind;
    return base == 218 || base == 220;
}

// The terms of the logarithm of the reduced distance as the calculation adds them.
const QString LnRx = QStringLiteral("<i>ln</i>(R<sub>x</sub>)");
const QString Ln2 = QStringLiteral("(<i>ln</i>(R<sub>x</sub>))<sup>2</sup>");
const QString Ln3 = QStringLiteral("(<i>ln</i>(R<sub>x</sub>))<sup>3</sup>");

// Regime 1 is tested before the kind, so kind 218 in regime 1 gets the quadratic formulas and not
// the cubic ones. Each entry carries its variable name before the HTML, and regime 1 sends _Доп
// with an empty value because its formulas have no W to define.
QStringList waveFormulas(const TFuelAirReportInputs& inputs)
{
    if (inputs.Regime == 1)
        return {QStringLiteral("_РасчетДавл=")
                    + centred(QStringLiteral("<i>ln</i>(P<sub>x</sub>) = -1,124 - 1,66 · ") + LnRx + QStringLiteral(" + 0,26 · ") + Ln2),
                QStringLiteral("_РасчетИмп=")
                    + centred(QStringLiteral("<i>ln</i>(I<sub>x</sub>) = -3,4217 - 0,898 · ") + LnRx + QStringLiteral(" - 0,0096 · ")
                              + Ln2),
                QStringLiteral("_Доп=")};
    // The impulse has two equations joined by a line break, each with its own range of the reduced
    // distance: 0.5 falls under the first, 10 under the second. Both are printed whatever the
    // distance was.
    if (usesCubicTexts(inputs.Kind))
        return {QStringLiteral("_РасчетДавл=")
                    + centred(QStringLiteral("<i>ln</i>(P<sub>x</sub>) = -0,9278 - 1,5415 · ") + LnRx + QStringLiteral(" + 0,1953 · ")
                              + Ln2 + QStringLiteral(" - 0,0285 · ") + Ln3),
                QStringLiteral("_РасчетИмп=")
                    + centred(QStringLiteral("<i>ln</i>(I<sub>x</sub>) = -3,3228 - 1,3689 · ") + LnRx + QStringLiteral(" - 0,0957 · ")
                              + Ln2 + QStringLiteral(" - 0,4818 · ") + Ln3
                              + QStringLiteral(", R<sub>x</sub> принадл. [0,2;0,8]<br><i>ln</i>(I<sub>x</sub>) = -3,2656 - 0,9641 · ")
                              + LnRx + QStringLiteral(" - 0,0108 · ") + Ln2 + QStringLiteral(", R<sub>x</sub> принадл. [0,8;50]"))};
    // Takes the remaining regimes, 0 included, for kinds without cubic texts. The expansion degree
    // enters as (σ-1)/σ, so the 7 named for gas mixtures gives 6/7, about 0.857, and the 4 for
    // dust mixtures gives 0.75.
    return {QStringLiteral("_РасчетДавл=")
                + centred(QStringLiteral("P<sub>x1</sub> = (u<sup>2</sup>/C<sub>o</sub><sup>2</sup>)·((&#963;-1)/&#963;)·((0,83/R<sub>x</sub>)"
                                         "-(0,14/R<sub>x</sub><sup>2</sup>))")),
            QStringLiteral("_РасчетИмп=")
                + centred(QStringLiteral("I<sub>x1</sub> = W·(1 - 0,4·W)·((0,06/R<sub>x</sub>) + (0,01/R<sub>x</sub><sup>2</sup>) "
                                         "- (0,0025/R<sub>x</sub><sup>3</sup>))")),
            QStringLiteral("_Доп=")
                + centred(QStringLiteral("где W=(u/C<sub>o</sub>)·((&#963;-1)/&#963;), &#963; - степень расширения продуктов "
                                         "сгорания (для газо-, паровоздушных смесей допускается приниматься равным 7, для "
                                         "пылевоздушных смесей 4), а u - видимая скорость фронта пламени, м/с."))};
}

// The kind outranks the zone box: for the cubic kinds ZoneEstimate is not looked at. For the
// others 1 means the nearest table distance, and any different value, the default 0 included,
// falls through to the text with the formula for R.
QString estimateText(const TFuelAirReportInputs& inputs)
{
    if (usesCubicTexts(inputs.Kind))
        return QStringLiteral("_Оценка=<html><head></head><body>Оценка радиусов зон поражения произведены в соответствии с "
                              "Приложение 3 пр.16 Приказ МЧС РФ от 26.06.2024 № 533");
    if (inputs.ZoneEstimate == 1)
        return QStringLiteral("_Оценка=<html><head></head><body>Оценка радиусов зон поражения произведена подбором ближайшего "
                              "расстояния R с учетом шага расчета на котором ресчетная величина избыточного давления "
                              "соответстует  пороговым значениям указанным в таблице А.4 ГОСТ Р 12.3.047-2012");
    return QStringLiteral("_Оценка=<html><head></head><body>Оценка радиусов зон поражения произведена 1.3 Приказа РТН от "
                          "15.12.2020 № 533. Расстояние R вычисляется по формуле <i>R = KW<sup><small>1/3</small></sup> / "
                          "(1 + (3180/W)<sup><small>2</small></sup>)<sup><small>1/6</small></sup></i>, где W - тротиловый "
                          "эквивалент взрыва, определяемый из соотношения <i>W=(0,4 · M<sub>г</sub> · "
                          "q<sub>г</sub>)/(0,9 · 4,5·10<sup><small>6</small></sup>)</i>, а коэфф. K - из Приказа РТН от "
                          "15.12.2020 № 533 таблица 2 </body></html>");
}

// Indexed by Regime - 1, so the order is the class number and the length has to agree with the 1
// to 6 guard in FuelAirReportVariables. The texts are plain char literals, hence the fromUtf8
// where they are read.
constexpr std::array<const char*, 6> CombustionClasses{
    "1 класс - детонация или горение со скоростью фронта пламени 500 м/с и более",
    "2 класс - дефлаграция, скорость фронта пламени от 300 до 500 м/с",
    "3 класс - дефлаграция, скорость фронта пламени от 200 до 300 м/с",
    "4 класс - дефлаграция, скорость фронта пламени от 150 до 200 м/с",
    "5 класс - дефлаграция",
    "6 класс - дефлаграция"};

}   // namespace

QStringList FuelAirReportVariables(const TFuelAirReportInputs& inputs)
{
    // Both switches start at 0 for any kind; the third sheet is named only for fuel-air kinds and
    // is otherwise absent from the list rather than sent as 0.
    QStringList variables{QStringLiteral("_Лист01=0"), QStringLiteral("_Лист02=0")};
    const bool fuelAir = IsFuelAirKind(inputs.Kind);
    const bool gasCloud = IsGasCloudCombustionKind(inputs.Kind);
    if (fuelAir)
        variables << QStringLiteral("_Лист03=1");
    if (fuelAir || gasCloud) {
        // Filled once for each subscript before the result goes into the formula. The
        // three-argument arg below replaces its markers in one pass, and a marker that occurs
        // twice, such as %1, is replaced in both places.
        const QString sub = QStringLiteral("<small><sub>%1</sub></small>");
        // Equal concentrations count as not exceeding the stoichiometric one and take the short
        // formula. With 9 stoichiometric, an actual 9 prints E without a factor, while 12 prints
        // the form scaled by 9/12 = 0.75.
        variables << QStringLiteral("_РасчетЕ=")
                         + paragraph(inputs.Stoichiometric >= inputs.Concentration
                                         ? QStringLiteral("E = M%1 E%2, при С%1 &#8804; С%3").arg(sub.arg(QStringLiteral("т")),
                                                                                               sub.arg(QStringLiteral("уд")),
                                                                                               sub.arg(QStringLiteral("ст")))
                                         : QStringLiteral("E = M%1 E%2 С%3 / С%1, при С%1 &gt; С%3")
                                               .arg(sub.arg(QStringLiteral("т")), sub.arg(QStringLiteral("уд")),
                                                    sub.arg(QStringLiteral("ст"))));
        variables << waveFormulas(inputs);
        variables << estimateText(inputs);
        // The bounds keep the array index within 0 to 5. A gas cloud with regime 0 or 7 gets no
        // class line, and neither does a kind that is not a gas cloud.
        if (gasCloud && inputs.Regime >= 1 && inputs.Regime <= 6)
            variables << QStringLiteral("_ТипПревращения=")
                             + paragraph(QStringLiteral("Классификация режима сгорания облака: ")
                                         + QString::fromUtf8(CombustionClasses[size_t(inputs.Regime - 1)]));
    }
    variables << QStringLiteral("PID=") + inputs.AccidentId << QStringLiteral("PIDM=") + inputs.RowId;
    return variables;
}

}   // namespace heldra
