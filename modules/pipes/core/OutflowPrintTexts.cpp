#include "modules/pipes/core/OutflowPrintTexts.h"

#include "modules/pipes/core/OilOutflow.h"

#include "modules/pipes/core/PrintTextParts.h"

#include "platform/text/Format.h"

#include <cmath>

namespace pipes {

namespace {

const QString Cube = QStringLiteral(" м<sup>3</sup>");
const QChar Quote = QLatin1Char('"');

const char* const Angles[] = {"0", "0,196", "0,785", "1,177", "1,570", "1,962", "2,355", "2,747", "3,140"};

QString Plain(double value)
{
    return FloatToStr(value);
}

// The plain number left-padded with "0" to two characters.
QString Padded(double value)
{
    return FloatToStr(value).rightJustified(2, QLatin1Char('0'));
}

// A segment's number as its column shows it.
QString Shown(double value)
{
    return FormatFloat(QStringLiteral("#0.000000"), value);
}

QString Line(int n, const QString& text)
{
    return QStringLiteral("_Стр%1=").arg(n, 2, 10, QLatin1Char('0')) + text;
}

QString PrintedMoment(const TOutflowMoment& m)
{
    return m.Date + QStringLiteral(", ") + QString::number(m.Hour) + QStringLiteral("ч. ") + Padded(m.Minute);
}


// k of the print: |ΔZ/Δx|, 0 without a run.
double Slope(double z1, double z0, double x1, double x0)
{
    return x1 != x0 ? std::abs((z1 - z0) / (x1 - x0)) : 0;
}

}   // namespace

TPumpFlow OutflowPump(const TOutflowValues& v)
{
    TPumpFlow p;
    p.DamagedFlow = v.R(QStringLiteral("Q0"));
    p.IntactFlow = v.S(QStringLiteral("VPR"));
    p.EndPressure = v.R(QStringLiteral("K2"));
    p.DamageMark = v.R(QStringLiteral("ZM"));
    p.StartMark = v.S(QStringLiteral("Z1"));
    p.EndMark = v.S(QStringLiteral("Z2"));
    p.Length = v.S(QStringLiteral("FLENGTH"));
    p.DamagePoint = v.R(QStringLiteral("K3"));
    p.Slope = v.S(QStringLiteral("FGY"));
    p.StartPressure = v.R(QStringLiteral("K1"));
    p.Density = v.R(QStringLiteral("P"));
    return p;
}

QStringList OutflowSheet03(const TOutflowValues& v)
{
    const auto r = [&v](const char* column, int digits = 12, int decimals = 3) { return F(v.R(QString::fromLatin1(column)), digits, decimals); };
    const auto s = [&v](const char* column, int digits = 12, int decimals = 3) { return F(v.S(QString::fromLatin1(column)), digits, decimals); };
    QStringList lines = {
        Line(2, QStringLiteral("Продолжительность истечения жидкости из поврежденного трубопровода до остановки насосов")),
        Line(3, QStringLiteral("Продолжительностью истечения жидкости из поврежденного трубопровода до остановки насосов считается время "
                               "от повреждения "
                               "трубопровода до момента остановки перекачки")),
        Line(4, QStringLiteral("Дата и время повреждения трубопровода: ") + PrintedMoment(v.Damage) + QStringLiteral(" мин. ")),
        Line(5, QStringLiteral("Дата и время остановки насосов: ") + PrintedMoment(v.Stop) + QStringLiteral(" мин. ")),
        Line(6, Html(QStringLiteral("Продолжительность истечения &#964;<sub>1</sub> =") + Plain(v.R(QStringLiteral("T")))
                     + QStringLiteral(" ч."))),
        Line(7, QStringLiteral("Объем жидкости вытекшей до остановки насосов")),
        Line(8, Html(QStringLiteral("Объем жидкости V<sub>1</sub> вытекшей до остановки насосов, рассчитывается по формуле:"))),
        Line(9, Html(QStringLiteral("V<sub>1</sub> = Q<sub>1</sub> * &#964;<sub>1</sub>, где:"))),
        Line(10, Html(QStringLiteral("Q<sub>1</sub> - расход жидкости через место повреждения, м<sup>3</sup>/ч")))};
    int volumeLine = 18;
    switch (PumpFlowRegime(OutflowPump(v))) {
    case 1:
        lines << Line(11, Html(QStringLiteral("Q<sub>1</sub> = µ<sub>o</sub>&#969;<sub>o</sub>&#8730;(2gh<sup>*</sup>) где:")))
              << Line(12, Html(QStringLiteral("µ<sub>o</sub>=") + r("M", 12, 6)
                               + QStringLiteral(" - суммарный коэффициент расхода через место повреждения")))
              << Line(13, Html(QStringLiteral("&#969;<sub>o</sub>=") + r("SF", 12, 6)
                               + QStringLiteral(" м<sup>2</sup> - суммарная площадь места повреждения")))
              << Line(14, Html(QStringLiteral("g=9,81 м/с<sup>2</sup> - ускорение свободного падения")))
              << Line(15, Html(QStringLiteral("h<sup>*</sup>") + r("HISP", 12, 6) + QStringLiteral(" м - перепад напора в точке истечения")))
              << Line(16, QStringLiteral("Расчет:"))
              << Line(17, Html(QStringLiteral("Q<sub>1</sub> = ") + Plain(v.R(QStringLiteral("M"))) + QStringLiteral(" * ")
                               + Plain(v.R(QStringLiteral("SF"))) + QStringLiteral(" &#8730;(2*9,81*") + Plain(v.R(QStringLiteral("HISP")))
                               + QStringLiteral(" ) = ") + F(v.R(QStringLiteral("QE1")) / 3600) + QStringLiteral(" м<sup>3</sup>/с = ")
                               + F(v.R(QStringLiteral("QE1"))) + QStringLiteral(" м<sup>3</sup>/ч")));
        break;
    case 2:
        lines << Line(11, HtmlHead + QStringLiteral("Q<sub>1</sub> = Q' где:"))
              << Line(12, Html(QStringLiteral("Q'=") + r("Q0")
                               + QStringLiteral(" - расход жидкости в поврежденном трубопроводе при работающих НПС, м<sup>3</sup>/ч")))
              << Line(13, Html(QStringLiteral("Q<sub>1</sub> = ") + r("QE1") + QStringLiteral(" м<sup>3</sup>/ч")));
        break;
    default:
        lines << Line(11, HtmlHead + QStringLiteral("Q<sub>1</sub> = Q'-Q<sub>0</sub>((1/(L-X<sup>*</sup>)*(Z<sub>1</sub>-Z<sub>2</sub>+(P'-P")
                              + Quote + QStringLiteral(")/(&#961;g-i<sub>0</sub>X<sup>*</sup>(Q'/Q<sub>0</sub>)<sup>1.5</sup>)))/i<sub>0</sub>)"
                                                       "<sup>0.25</sup>, где:") + HtmlTail)
              << Line(12, Html(QStringLiteral("Q'=") + r("Q0")
                               + QStringLiteral(" м<sup>3</sup>/ч - расход жидкости в поврежденном трубопроводе при работающих НПС")))
              << Line(13, Html(QStringLiteral("Q<sub>0</sub>=") + s("VPR")
                               + QStringLiteral(" м<sup>3</sup>/ч - расход жидкости в исправном трубопроводе при работающих НПС")))
              << Line(14, QStringLiteral("L=") + s("FLENGTH") + QStringLiteral(" м - протяженность поврежденного участка трубопровода"))
              << Line(15, Html(QStringLiteral("X<sup>*</sup>=") + r("K3") + QStringLiteral(" м - протяженность участка от НПС1  до места повреждения")))
              << Line(16, Html(QStringLiteral("Z<sub>1</sub>=") + s("Z1") + QStringLiteral(" м - геодезическая отметка начала участка")))
              << Line(17, Html(QStringLiteral("Z<sub>2</sub>=") + s("Z2") + QStringLiteral(" м - геодезическая отметка конца участка")))
              << Line(18, Html(QStringLiteral("P'=") + r("K1") + QStringLiteral(" Па - давление в начале участка в поврежденном трубопроводе")))
              << Line(19, HtmlHead + QStringLiteral("P") + Quote + QStringLiteral("=") + r("K2")
                              + QStringLiteral(" Па - давление в конце участка в поврежденном трубопроводе") + HtmlTail)
              << Line(20, Html(QStringLiteral("&#961;=") + r("P") + QStringLiteral(" т/м<sup>3</sup> - плотность нефти")))
              << Line(21, Html(QStringLiteral("g=9,81 м/с<sup>2</sup> - ускорение свободного падения")))
              << Line(22, Html(QStringLiteral("i<sub>0</sub>=") + s("FGY", 12, 6) + QStringLiteral(" - гидравлический уклон в исправном трубопроводе")))
              << Line(23, Html(QStringLiteral("Q<sub>1</sub>=") + r("Q0") + QLatin1Char('-') + s("VPR") + QStringLiteral("*((1/(") + s("FLENGTH")
                               + QLatin1Char('-') + r("K3") + QStringLiteral(")*(") + s("Z1") + QLatin1Char('-') + s("Z2") + QStringLiteral("+(")
                               + r("K1", 12, 0) + QLatin1Char('-') + r("K2", 12, 0) + QStringLiteral(")/(") + r("P", 6, 0)
                               + QStringLiteral("*9.81-") + s("FGY", 12, 6) + QLatin1Char('*') + r("K3") + QStringLiteral(" *(") + r("Q0")
                               + QLatin1Char('/') + s("VPR") + QStringLiteral(")<sup>1.75</sup>)))/") + s("FGY", 12, 6)
                               + QStringLiteral(")<sup>0.25</sup>=") + r("QE1") + QStringLiteral(" м<sup>3</sup>/ч")));
        volumeLine = 24;
        break;
    }
    lines << Line(volumeLine, QStringLiteral("Объем жидкости, вытекшей из трубопровода с момента аварии до момента остановки перекачки "
                                             "рассчитывается по формуле:"))
          << Line(volumeLine + 1, Html(QStringLiteral("V<sub>1</sub>=Q<sub>1</sub>*&#964;<sub>1</sub>") + Cube))
          << Line(volumeLine + 2, Html(QStringLiteral("V<sub>1</sub>=") + r("QE1") + QStringLiteral(" * ") + Plain(v.R(QStringLiteral("T")))
                                       + QLatin1Char('=') + r("S1", 12, 6) + Cube));
    return lines;
}

QStringList OutflowSheet04(const TOutflowValues& v)
{
    QStringList volumes;
    for (const TOutflowSegment& segment : v.Segments)
        volumes << F(segment.V);
    return {Line(30, QStringLiteral("Продолжительность истечения жидкости с момента остановки перекачки до закрытия задвижек")),
            Line(31, QStringLiteral("Дата и время остановки насосов: ") + PrintedMoment(v.Stop) + QStringLiteral(" мин.")),
            Line(32, QStringLiteral("Дата и время закрытия задвижек: ") + PrintedMoment(v.Close) + QStringLiteral(" мин. ")),
            Line(33, Html(QStringLiteral("Продолжительность истечения &#964;<sub>2</sub>=") + Padded(v.R(QStringLiteral("K6")))
                          + QStringLiteral(" ч."))),
            Line(34, QStringLiteral("Расчет общего объема выхода жидкости из трубопровода до закрытия задвижек")),
            Line(35, Html(QStringLiteral("Продолжительность истечения &#964;<sub>2</sub> разбивается на элементарные интервалы времени "
                                         "&#964;<sub>i</sub> внутри которых режим истечения принимается постоянным"))),
            Line(36, Html(QStringLiteral("Интервал &#964;<sub>i</sub>=") + Padded(v.R(QStringLiteral("K7"))) + QStringLiteral(" ч."))),
            Line(37, Html(QStringLiteral("Общий объем выхода жидкости из трубопровода до закрытия задвижек V<sub>2</sub> = &#931; "
                                         "V<sub>i</sub>"))),
            Line(38, HtmlHead + QStringLiteral("Общий объем выхода жидкости из трубопровода до закрытия задвижек V<sub>2</sub>")),
            Line(39, Html(QStringLiteral("V<sub>2</sub> = ") + volumes.join(QStringLiteral(" + ")) + QStringLiteral(" = ")
                          + F(v.R(QStringLiteral("S2"))) + Cube))};
}

TSegmentScratch OutflowSegmentScratch(const TOutflowValues& v, int n)
{
    const TOutflowSegment& g = v.Segments.at(size_t(n - 1));
    const QString i = QString::number(n);
    return {F(g.B),
            Html(QStringLiteral("h<sub>") + i + QStringLiteral("</sub> = ") + F(g.B, 12, 3) + QStringLiteral(" - ")
                 + F(v.R(QStringLiteral("ZM")), 12, 3) + QStringLiteral(" - ") + F(v.S(QStringLiteral("HT")), 12, 3) + QStringLiteral(" - ")
                 + F(v.R(QStringLiteral("K4")), 12, 3) + QStringLiteral(" = ") + F(g.C, 12, 3) + QStringLiteral(" м")),
            Html(QStringLiteral("Q<sub>") + i + QStringLiteral("</sub> = ") + F(v.MaxMu) + QStringLiteral(" * ") + F(v.MaxArea)
                 + QStringLiteral(" &#8730;(2 * 9.81 * ") + F(g.C) + QStringLiteral(" ) = ") + F(g.QO) + QStringLiteral(" м<sup>3</sup>/с")),
            Html(QStringLiteral("V<sub>") + i + QStringLiteral("</sub> = ") + Shown(g.QO) + QStringLiteral(" * ") + Plain(g.A)
                 + QStringLiteral(" = ") + Shown(g.V) + Cube),
            Html(QStringLiteral("L<sub>") + i + QStringLiteral("</sub> = 4 * ") + Shown(g.V) + QStringLiteral(" / ") + F(M_PI)
                 + QStringLiteral(" * ") + F(v.Diameter(), 12, 3) + QStringLiteral("<sup>2</sup> = ") + Shown(g.S) + QStringLiteral(" м"))};
}

QString AdditionalDrainFormula(int profile)
{
    switch (profile) {
    case 1: return QStringLiteral(R"(\Delta V_3 = AD^3 _вн \cdot 1/k(x_i ) )");
    case 2: return QStringLiteral(R"(\Delta V_3 = AD^3 _вн \cdot (1/k(x_i )+1/k(x_j )) )");
    case 3: return QStringLiteral(R"(\Delta V_3 = BD^3 _вн \cdot (1/k(x_i )+1/k(x_j )) )");
    case 4: return QStringLiteral(R"(\Delta V_3 = AD^3 _вн \cdot (1/k(x_i )+1/k(x_j )) + CD^2 _вн \cdot (x_t+1 - x_t ) )");
    case 5: return QStringLiteral(R"(\Delta V_3 = BD^3 _вн \cdot (1/k(x_i )+1/k(x_j )) + CD^2 _вн \cdot (x_t+1 - x_t ) )");
    // the middle term with D³, as the calculation takes it
    case 6:
        return QStringLiteral(R"(\Delta V_3 = AD^3 _вн \cdot (1/k(x_i )) + BD^3 _вн \cdot (1/k(x_j )) + CD^2 _вн \cdot (x_t+1 - x_t ) )");
    default: return QString();
    }
}

QString PositionAngleLabel(int position)
{
    if (position < 1 || position > 9)
        return QString();
    QString angle = QString::fromLatin1(Angles[position - 1]).replace(QLatin1Char(','), QLatin1Char('.'));
    return QStringLiteral(R"(\alpha \ (рад) \ = \ )") + angle + QLatin1Char(' ');
}

QStringList OutflowSheet05(const TOutflowValues& v)
{
    const int profile = int(v.R(QStringLiteral("CL02")));
    const int position = int(v.R(QStringLiteral("CL03")));
    const QString angle = position >= 1 && position <= 9
                              ? Html(QStringLiteral("&#945; = ") + QString::fromLatin1(Angles[position - 1]) + QStringLiteral(" рад."))
                              : QString();
    const QString dv = QStringLiteral("&#916;V<sub>3</sub> = ");
    const QString ki = QStringLiteral("1/k(x<sub>i</sub>)"), kj = QStringLiteral("1/k(x<sub>j</sub>)");
    const QString top = QStringLiteral(" + CD<sup>2</sup><sub>вн</sub> * (x<sub>t+1</sub> - x<sub>t</sub>)");
    QString formula;
    switch (profile) {
    case 1: formula = dv + QStringLiteral("AD<sup>3</sup><sub>вн</sub> * ") + ki; break;
    case 2: formula = dv + QStringLiteral("AD<sup>3</sup><sub>вн</sub> * (") + ki + QLatin1Char('+') + kj + QLatin1Char(')'); break;
    case 3: formula = dv + QStringLiteral("BD<sup>3</sup><sub>вн</sub> * (") + ki + QLatin1Char('+') + kj + QLatin1Char(')'); break;
    case 4: formula = dv + QStringLiteral("AD<sup>3</sup><sub>вн</sub> * (") + ki + QLatin1Char('+') + kj + QLatin1Char(')') + top; break;
    case 5: formula = dv + QStringLiteral("BD<sup>3</sup><sub>вн</sub> * (") + ki + QLatin1Char('+') + kj + QLatin1Char(')') + top; break;
    case 6:
        formula = dv + QStringLiteral("AD<sup>3</sup><sub>вн</sub> * (") + ki + QStringLiteral(") + BD<sup>3</sup><sub>вн</sub> * (") + kj
                  + QLatin1Char(')') + top;
        break;
    default: break;
    }
    const auto r = [&v](const char* column, int decimals = 6) { return F(v.R(QString::fromLatin1(column)), 12, decimals); };
    const double kiValue = Slope(v.R(QStringLiteral("ZI1")), v.R(QStringLiteral("ZI")), v.R(QStringLiteral("XI1")), v.R(QStringLiteral("XI")));
    const double kjValue = Slope(v.R(QStringLiteral("ZJ1")), v.R(QStringLiteral("ZJ")), v.R(QStringLiteral("XJ1")), v.R(QStringLiteral("XJ")));
    QStringList lines = {
        Line(40, angle), Line(41, formula.isEmpty() ? angle : Html(formula)),
        Line(42, QStringLiteral("где: A, B, C - выбирается в зависимости от расположения места повреждения")),
        Line(43, Html(QStringLiteral("D<sub>вн</sub> = ") + F(v.Diameter(), 12, 3) + QStringLiteral(" м - внутренний диаметр трубопровода"))),
        Line(44, Html(QStringLiteral("k(x<sub>i</sub>) = (Z<sub>i+1</sub> - Z<sub>i</sub>)/( x<sub>i+1</sub> - x<sub>i</sub>)"))),
        Line(45, QStringLiteral("Значения: A=") + r("DT", 3) + QStringLiteral(", B=") + r("H", 3) + QStringLiteral(", C=") + r("TOX", 3)),
        Line(46, Html(QStringLiteral("x<sub>i</sub> = ") + r("XI") + QStringLiteral(" м, x<sub>i+1</sub> = ") + r("XI1")
                      + QStringLiteral(" м, Z<sub>i</sub> = ") + r("ZI") + QStringLiteral(" м, Z<sub>i+1</sub> = ") + r("ZI1") + QStringLiteral(" м")))};
    if (profile > 1)
        lines << Line(47, Html(QStringLiteral("x<sub>j</sub> = ") + r("XJ") + QStringLiteral(" м, x<sub>j+1</sub> = ") + r("XJ1")
                               + QStringLiteral(" м, Z<sub>j</sub> = ") + r("ZJ") + QStringLiteral(" м, Z<sub>j+1</sub> = ") + r("ZJ1")
                               + QStringLiteral(" м")));
    if (profile > 3)
        lines << Line(48, Html(QStringLiteral("x<sub>t</sub> = ") + r("XT") + QStringLiteral(" м, x<sub>t+1</sub> = ") + r("XT1") + QStringLiteral(" м")));
    lines << Line(49, Html(QStringLiteral("k(x<sub>i</sub>) = (") + r("ZI1") + QStringLiteral(" - ") + r("ZI") + QStringLiteral(")/(") + r("XI1")
                           + QStringLiteral(" - ") + r("XI") + QStringLiteral(") = ") + F(kiValue)));
    if (profile > 1)
        lines << Line(50, Html(QStringLiteral("k(x<sub>j</sub>) = (") + r("ZJ1") + QStringLiteral(" - ") + r("ZJ") + QStringLiteral(")/(")
                               + r("XJ1") + QStringLiteral(" - ") + r("XJ") + QStringLiteral(") = ") + F(kjValue)));
    const QString a = r("DT", 3), b = r("H", 3), c = r("TOX", 3), d = F(v.S(QStringLiteral("GL_FDIAMETER")), 12, 4);
    const QString i = F(kiValue), j = F(kjValue);
    const QString cube = QStringLiteral("<sup>3</sup>"), square = QStringLiteral("<sup>2</sup>");
    const QString rise = c + QStringLiteral(" * ") + d + square + QStringLiteral(" * (") + r("XT1") + QLatin1Char('-') + r("XT") + QLatin1Char(')');
    QString substituted;
    switch (profile) {
    case 1: substituted = a + QStringLiteral(" * ") + d + cube + QStringLiteral(" * 1/") + i; break;
    case 2:
    case 3:
        substituted = (profile == 3 ? b : a) + QStringLiteral(" * ") + d + cube + QStringLiteral(" * (1/") + i + QStringLiteral("+1/") + j
                      + QLatin1Char(')');
        break;
    case 4:
    case 5:
        substituted = (profile == 5 ? b : a) + QStringLiteral(" * ") + d + cube + QStringLiteral(" * (1/") + i + QStringLiteral("+1/") + j
                      + QStringLiteral(") + ") + rise;
        break;
    case 6:
        substituted = a + QStringLiteral(" * ") + d + cube + QStringLiteral(" * (1/") + i + QStringLiteral(" + ") + b + QStringLiteral(" * ") + d
                      + square + QStringLiteral(" * 1/") + j + QStringLiteral(" + ") + rise;
        break;
    default: break;
    }
    if (!substituted.isEmpty())
        lines << Line(51, Html(dv + substituted + QStringLiteral(" = ") + r("K8") + Cube));
    return lines;
}

QStringList OutflowSheet06(const TOutflowValues& v)
{
    double sum = 0;
    QStringList lengths;
    for (const TOutflowSegment& segment : v.Segments) {
        sum += segment.S;
        lengths << F(segment.S, 12, 3);
    }
    const double length = v.R(QStringLiteral("G1"));
    const QString g1 = F(length, 12, 3), d = F(v.Diameter(), 12, 3);
    QStringList lines = {Line(52, QStringLiteral("Суммарная длина участков ТП между перевальными точками или 2-мя задвижками смежными с местом "
                                                 "повреждения"))};
    if (std::abs(sum - length) < 0.005)
        lines << Line(53, Html(QStringLiteral("L'= &#931;L<sub>i</sub>, где:")))
              << Line(54, Html(QStringLiteral("L<sub>i</sub> - расстояние между перевальными точками i и i+1")))
              << Line(55, Html(QStringLiteral("L' = ") + lengths.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + g1 + QStringLiteral(" м")));
    else
        lines << Line(55, Html(QStringLiteral("L' = ") + g1 + QStringLiteral(" м")));
    const QString qe2 = F(v.R(QStringLiteral("QE2"))), k8 = F(v.R(QStringLiteral("K8")));
    lines << Line(56, QStringLiteral("Основной объем жидкости, вытекающей после закрытия задвижек"))
          << Line(57, Html(QStringLiteral("Основной объем жидкости, вытекающей после закрытия задвижек вычисляется по формуле: V'<sub>3</sub> = "
                                          "&#960;D<sup>2</sup><sub>вн</sub>L'/4 м<sup>3</sup>, где:")))
          << Line(58, Html(QStringLiteral("D<sub>вн</sub> =") + d + QStringLiteral(" м, диаметр трубопровода")))
          << Line(59, QStringLiteral("L' = ") + g1
                          + QStringLiteral(" м, суммарная длина участков ТП между перевальными точками или 2-мя задвижками смежными с местом "
                                           "повреждения"))
          << Line(60, QStringLiteral("Расчет:"))
          << Line(61, Html(QStringLiteral("V'<sub>3</sub> = ") + F(M_PI, 12, 3) + QLatin1Char('*') + d + QStringLiteral("<sup>2</sup>*") + g1
                           + QStringLiteral("/4 = ") + qe2 + Cube))
          << Line(62, QStringLiteral("Объем стока жидкости из трубопровода, с момента закрытия задвижек"))
          << Line(63, Html(QStringLiteral("Объем стока жидкости из трубопровода, с момента закрытия задвижек вычисляется по формуле: "
                                          "V<sub>3</sub> = V'<sub>3</sub> + &#916;V<sub>3</sub>, где")))
          << Line(64, Html(QStringLiteral("&#916;V<sub>3</sub> = ") + k8 + QStringLiteral(" м<sup>3</sup>, дополнительный объем стока")))
          << Line(65, QStringLiteral("Расчет:"))
          << Line(66, Html(QStringLiteral("V<sub>3</sub> = ") + qe2 + QStringLiteral(" + ") + k8 + QStringLiteral(" = ")
                           + F(v.R(QStringLiteral("CP"))) + Cube));
    return lines;
}

QStringList OutflowSheet07(const TOutflowValues& v)
{
    const auto r = [&v](const char* column, int decimals = 6) { return F(v.R(QString::fromLatin1(column)), 12, decimals); };
    return {Line(67, QStringLiteral("Общий объем жидкости вылившейся из трубопровода")),
            Line(68, Html(QStringLiteral("<b>V<sub>общ</sub> = V<sub>1</sub> + V<sub>2</sub> + V<sub>3</sub></b>, где:"))),
            Line(69, Html(QStringLiteral("V<sub>1</sub> = ") + r("S1")
                          + QStringLiteral(" м<sup>3</sup> - объем жидкости, вытекшей из трубопровода с момента аварии до остановки перекачки,"))),
            Line(70, Html(QStringLiteral("V<sub>2</sub> = ") + r("S2") + QStringLiteral(" м<sup>3</sup> - общий объем выхода жидкости из трубопровода,"))),
            Line(71, Html(QStringLiteral("V<sub>3</sub> = ") + r("CP")
                          + QStringLiteral(" м<sup>3</sup> - объем стока жидкости из трубопровода, с момента закрытия задвижек"))),
            Line(72, Html(QStringLiteral("<b>V<sub>общ</sub> = ") + r("S1") + QStringLiteral(" + ") + r("S2") + QStringLiteral(" + ") + r("CP")
                          + QStringLiteral(" = ") + r("TVE") + QStringLiteral(" м<sup>3</sup></b>"))),
            Line(73, QStringLiteral("Общая масса жидкости вылившейся из трубопровода")),
            Line(74, Html(QStringLiteral("<b>М<sub>общ</sub> = V<sub>общ</sub>*p<sub>ж</sub>, где:</b>"))),
            Line(75, Html(QStringLiteral("p<sub>ж</sub> = ") + r("GMIN", 3) + QStringLiteral(" т/м<sup>3</sup> - плотность жидкости"))),
            Line(76, Html(QStringLiteral("<b>М<sub>общ</sub> = ") + r("TVE") + QStringLiteral(" * ") + r("GMIN", 3) + QStringLiteral(" = ") + r("TME")
                          + QStringLiteral(" т</b>"))),
            Line(77, QStringLiteral("Общий объем нефти вылившейся из трубопровода")),
            Line(78, Html(QStringLiteral("<b>V<sub>н</sub> = V<sub>общ</sub> ((100 - y)/100),</b>  где:"))),
            Line(79, QStringLiteral("y = ") + r("CL01", 2) + QStringLiteral(" % - обводненность")),
            Line(80, Html(QStringLiteral("<b>V<sub>н</sub> = ") + r("TVE") + QStringLiteral("((100 - ") + r("CL01", 2) + QStringLiteral(")/100) = ")
                          + r("TVO") + QStringLiteral(" м<sup>3</sup></b>"))),
            Line(81, QStringLiteral("Общая масса нефти вылившейся из трубопровода")),
            Line(82, Html(QStringLiteral("<b>М<sub>н</sub> = V<sub>н</sub>*&#961; где:</b>"))),
            Line(83, Html(QStringLiteral("&#961; = ") + r("P", 3) + QStringLiteral(" т/м<sup>3</sup> - плотность нефти"))),
            Line(84, Html(QStringLiteral("<b>М<sub>н</sub> = ") + r("TVO") + QStringLiteral(" * ") + r("P", 3) + QStringLiteral(" = ") + r("TMO")
                          + QStringLiteral(" т</b>")))};
}

}   // namespace pipes
