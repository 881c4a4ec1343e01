#include "modules/pipes/core/SpillPrintTexts.h"

#include "modules/pipes/core/HoleKernels.h"

#include "modules/pipes/core/PrintTextParts.h"

#include "platform/text/Format.h"

namespace pipes {

namespace {

const QString AreaTail = QStringLiteral(" м<sup>2</sup></p></body></html>");

// The values and the area line of a shape, the sizes with six decimals or plain; Bold the formula
// in front (the 1996 method's NAME).
QString AreaValues(const TSpillHole& h, bool plainSizes)
{
    const auto size = [plainSizes](double value) { return plainSizes ? FloatToStr(value) : F(value); };
    const QString a = size(h.A), b = size(h.B), c = size(h.C), s = F(h.S);
    const auto p = [](const QString& label, const QString& value) { return QStringLiteral("<p>") + label + value + QStringLiteral(" м. </p>"); };
    switch (h.Kind) {
    case 0: return p(QStringLiteral("D="), a) + QStringLiteral("<p>&#969; = 0,785 * ") + a + QStringLiteral("<sup>2</sup> = ") + s;
    case 1:
        return p(QStringLiteral("D="), a) + p(QStringLiteral("d="), b) + QStringLiteral("<p>&#969; = 0,785 * ") + a
               + QStringLiteral(" * ") + b + QStringLiteral(" = ") + s;
    case 2:
        return p(QStringLiteral("a="), a) + p(QStringLiteral("h="), b) + QStringLiteral("<p>&#969; = 0,5 * ") + a + QStringLiteral(" * ")
               + b + QStringLiteral(" = ") + s;
    case 4:
        return p(QStringLiteral("a="), a) + p(QStringLiteral("b="), b) + p(QStringLiteral("h="), c) + QStringLiteral("<p>&#969; = 0,5 * (")
               + a + QStringLiteral(" + ") + b + QStringLiteral(") * ") + c + QStringLiteral(" = ") + s;
    case 6:
        return p(QStringLiteral("c="), a) + p(QStringLiteral("d="), b) + QStringLiteral("<p>&#969; = 0,5 * ") + a + QStringLiteral(" * ")
               + b + QStringLiteral(" = ") + s;
    case OvalShape:
        return p(QStringLiteral("c="), a) + p(QStringLiteral("d="), b) + p(QStringLiteral("L="), c) + QStringLiteral("<p>&#969; = (0,25 * (")
               + a + QStringLiteral("<sup>2</sup> / ") + b + QStringLiteral(") * (") + c + QStringLiteral(" - ") + a
               + QStringLiteral(") + (") + b + QStringLiteral("/4) * (") + c + QStringLiteral(" + ") + a + QStringLiteral(") = ") + s;
    case 3:
    case 5:
        return p(QStringLiteral("a="), a) + p(QStringLiteral("h="), b) + QStringLiteral("<p>&#969; = ") + a + QStringLiteral(" * ") + b
               + QStringLiteral(" = ") + s;
    default: return QString();
    }
}

// The area formula without markup, by shape.
QString AreaFormula(int kind)
{
    switch (kind) {
    case 0: return QStringLiteral("&#969; = 0,785 * D<sup>2<sup>");
    case 1: return QStringLiteral("&#969; = 0,785 * D * d");
    case 2: return QStringLiteral("&#969; = 0,5 * a * h");
    case 4: return QStringLiteral("&#969; = 0,5 * (a + b) * h");
    case 6: return QStringLiteral("&#969; = 0,5 * c * d");
    case OvalShape: return QStringLiteral("&#969; = (0,25 * c<sup>2</sup> /d) * (L-c)+(d/4)*(L+c)");
    case 3:
    case 5: return QStringLiteral("&#969; = a * h");
    default: return QString();
    }
}

bool DefinedShape(int kind)
{
    return kind >= 0 && kind < HoleShapeCount;
}

// The µ lines of the print by the range of Re: the formula and the calculation (µт's or µо's).
std::pair<QString, QString> DischargeLines(double re, const QString& reText, const QString& muText, bool pipe)
{
    const QString mu = pipe ? QStringLiteral("µ<sub>т</sub>") : QStringLiteral("µ<sub>o</sub>");
    const QString r = pipe ? QStringLiteral("Re<sub>т</sub>") : QStringLiteral("Re<sub>o</sub>");
    const QString eq = pipe ? QStringLiteral(" =") : QStringLiteral("=");
    const QString eqCalc = pipe ? QStringLiteral(" = ") : QStringLiteral("=");
    if (re < 25)
        return {mu + eq + r + QStringLiteral("/48"), mu + eqCalc + reText + QStringLiteral("/48=") + muText};
    if (re < 400)
        return pipe ? std::pair{mu + eq + r + QStringLiteral("/(1,5 + 1,4 * ") + r + QLatin1Char(')'),
                                mu + eqCalc + reText + QStringLiteral("/(1,5 + 1,4 * ") + reText + QStringLiteral(") = ") + muText}
                    : std::pair{mu + eq + r + QStringLiteral("/(1,5+1,4*") + r + QLatin1Char(')'),
                                mu + eqCalc + reText + QStringLiteral("/(1,5+1,4 * ") + reText + QStringLiteral(")=") + muText};
    const QString lead = mu + (pipe ? QStringLiteral(" = ") : QStringLiteral("= "));
    if (re < 10000)
        return {lead + QStringLiteral("0,592 + 0,27 /(<sup>6</sup> &#8730;") + (pipe ? QStringLiteral(" ") : QString()) + r + QLatin1Char(')'),
                lead + QStringLiteral("0,592 + 0,27 /(<sup>6</sup> &#8730;") + reText + (pipe ? QStringLiteral(") = ") : QStringLiteral(")="))
                    + muText};
    if (re <= 300000)
        return {lead + QStringLiteral("0,592 + 5,5 / &#8730;") + r,
                lead + QStringLiteral("0,592 + 5,5 / &#8730;") + reText + (pipe ? QStringLiteral(" = ") : QStringLiteral("=")) + muText};
    return {QString(), mu + QStringLiteral(" = 0,595")};
}

}   // namespace

QStringList SpillHeadVariables(const TSpillPipe& pipe, const TSpillLiquid& liquid, const TPipeFlow& flow)
{
    QStringList v = {
        QStringLiteral("_Заголовок1=Расчет массы и объема разлитой жидкости согласно методике определения ущерба окружающей "
                       "природной среде при авариях на магистральных нефтепроводах\r\n(Утв. Минтопэнерго РФ 01.11.95 г.)"),
        QStringLiteral("_Стр01=Продолжительность истечения жидкости из поврежденного трубопровода"),
        QStringLiteral("_Стр02=Продолжительностью истечения жидкости из поврежденного трубопровода считается время от начала "
                       "обнаружения аварии до момента ее ликвидации"),
        QStringLiteral("_Стр03=") + Html(QStringLiteral("Продолжительность  истечения &#964; =") + FloatToStr(liquid.Hours)
                                         + QStringLiteral(" ч.")),
        QStringLiteral("_Стр04=Число Рейнольдса для жидкости в трубопроводе"),
        QStringLiteral("_Стр05=") + Html(QStringLiteral("Число Рейнольдса для трубопровода: Re<sub>т</sub> =(D &#8730; (2 * P / p)) / v,")),
        QStringLiteral("_Стр06=где P -  давление в начале участка, МПа;"),
        QStringLiteral("_Стр07=") + Html(QStringLiteral("    &#961; - плотность жидкости, т/м<sup>3</sup>")),
        QStringLiteral("_Стр08=    D - диаметр трубопровода, м"),
        QStringLiteral("_Стр09=    v - кинематический коэффициент вязкости, м2/с"),
        QStringLiteral("_Стр10=Значения: P=") + FloatToStr(pipe.Pressure) + QStringLiteral(" МПа = ") + F(pipe.Pressure, 18, 2)
            + QStringLiteral(" МПа"),
        QStringLiteral("_Стр11=") + Html(QStringLiteral("&#961;=") + FloatToStr(liquid.Density) + QStringLiteral(" т/м<sup>3</sup> = ")
                                         + F(liquid.Density, 12, 3) + QStringLiteral(" т/м<sup>3</sup>")),
        QStringLiteral("_Стр12=D=") + FloatToStr(pipe.DiameterMm) + QStringLiteral(" мм = ") + F(pipe.DiameterMm / 1000, 12, 3)
            + QStringLiteral(" м"),
        QStringLiteral("_Стр13=") + Html(QStringLiteral("v=") + F(liquid.Viscosity, 18, 9) + QStringLiteral(" м<sup>2</sup>/c")),
        QStringLiteral("_Стр14=") + Html(QStringLiteral("Re<sub>т</sub> =(") + F(pipe.DiameterMm / 1000, 12, 3)
                                         + QStringLiteral(" &#8730; (2 * ") + F(pipe.Pressure, 18, 2) + QLatin1Char('/')
                                         + F(liquid.Density, 12, 3) + QStringLiteral(" ))/ ") + F(liquid.Viscosity, 18, 9)
                                         + QStringLiteral(" = ") + F(flow.Re, 18, 2)),
        QStringLiteral("_Стр15=") + Html(QStringLiteral("Коэффициент расхода µ<sub>т</sub>")),
        QStringLiteral("_Стр16=Согласно таблице 1 коэффициент расхода µ вычисляем по формуле:"),
    };
    const auto [formula, calculation] = DischargeLines(flow.Re, FloatToStr(flow.Re), F(flow.Mu), true);
    if (!formula.isEmpty())
        v << QStringLiteral("_Стр17=") + Html(formula);
    v << QStringLiteral("_Стр18=") + Html(calculation);
    return v;
}

QStringList SpillSumVariables(const std::vector<TSpillHole>& holes, double volume, double mass)
{
    QStringList volumes, masses;
    for (const TSpillHole& hole : holes) {
        volumes << F(hole.V);
        masses << F(hole.M);
    }
    return {QStringLiteral("_Стр19=Общее количество нефти, вылившейся в результате аварии"),
            QStringLiteral("_Стр20=") + Html(QStringLiteral("V = &#931; V<sub>н</sub> ,  M = &#931; M<sub>н</sub>, где:")),
            QStringLiteral("_Стр21=V - общий объем разлившейся нефти, м3"),
            QStringLiteral("_Стр22=M - общая масса разлившейся нефти, т"),
            QStringLiteral("_Стр23=V=") + volumes.join(QLatin1Char('+')) + QLatin1Char('=') + F(volume) + QStringLiteral(" м3"),
            QStringLiteral("_Стр24=M=") + masses.join(QLatin1Char('+')) + QLatin1Char('=') + F(mass) + QStringLiteral(" т")};
}

THoleScratch SpillHoleScratch(const TSpillHole& h, const TSpillPipe& pipe, const TSpillLiquid& liquid, const TPipeFlow& flow,
                              const THoleShown& shown)
{
    THoleScratch scratch;
    if (!DefinedShape(h.Kind))
        return scratch;
    const auto given = [&shown](double value) { return shown.PlainInputs ? FloatToStr(value) : F(value); };
    scratch.Name = HtmlHead + QStringLiteral("<p><b>") + AreaFormula(h.Kind) + QStringLiteral("</b></p>") + AreaValues(h, shown.PlainInputs)
                   + AreaTail;
    scratch.Val = h.Kind == 0 ? HtmlHead + QStringLiteral("<p><b>d<sub>экв</sub>=D</b></p><p>d<sub>экв</sub>=") + F(h.Dekv)
                                    + QStringLiteral(" м.</p>") + HtmlTail
                              : HtmlHead + QStringLiteral("<p><b>d<sub>экв</sub>=&#8730;(4*&#969;/&#960;)</b></p><p>&#969;=") + F(h.S)
                                    + QStringLiteral(" м<sup>2</sup> - площадь дефектного отверстия</p><p>d<sub>экв</sub>=&#8730;(4*")
                                    + F(h.S) + QStringLiteral("/3.14159)=") + F(h.Dekv) + QStringLiteral(" м.</p>") + HtmlTail;
    const auto [formula, calculation] = DischargeLines(h.Re, F(h.Re, 18, 9), F(h.Mu), false);
    scratch.Val01 = HtmlHead + QStringLiteral("<p><b>Re<sub>о</sub> = (d<sub>экв</sub> &#8730;(2P/p))/v</b></p><p>Re<sub>о</sub> = ")
                    + F(h.Dekv) + QStringLiteral("&#8730;(2") + F(pipe.Pressure, 12, 3) + QLatin1Char('/') + F(liquid.Density, 12, 3)
                    + QStringLiteral("))/") + F(liquid.Viscosity) + QLatin1Char('=') + F(h.Re, 18, 9) + QStringLiteral("</p><p><b>")
                    + (formula.isEmpty() ? QStringLiteral("µ<sub>o</sub>= 0,595") : formula) + QStringLiteral("</b></p>")
                    + (formula.isEmpty() ? QString() : QStringLiteral("<p>") + calculation + QStringLiteral("</p>")) + HtmlTail;
    scratch.Val02 = HtmlHead
                    + QStringLiteral("<p><b>Q<sub>ж</sub> = (Q<sub>т</sub> * µ<sub>o</sub> * &#969;) / (µ<sub>т</sub> * 0.785 * "
                                     "D<sup>2</sup>)</b></p><p>Q<sub>ж</sub> = (")
                    + F(pipe.Flow, 12, 3) + QStringLiteral(" * ") + F(h.Mu) + QStringLiteral(" * ") + F(h.S) + QStringLiteral(")/(")
                    + given(flow.Mu) + QStringLiteral(" * 0.785 * ") + F(pipe.DiameterMm, 12, 3) + QStringLiteral("<sup>2</sup> ) = ")
                    + F(h.Qj) + QStringLiteral("  м<sup>3</sup>/ч<p>");
    if (shown.OilFlow)
        scratch.Val02 += QStringLiteral("<p><b>Q<sub>н</sub>=Q<sub>ж</sub>*(100-y)/100</b></p><p>Qн=") + F(h.Qj) + QStringLiteral("*(100-")
                         + FloatToStr(liquid.WaterCut) + QStringLiteral(")/100=") + F(h.Qo) + QStringLiteral(" м<sup>3</sup>/ч</p>");
    scratch.Val02 += QStringLiteral("<p><b>V<sub>н</sub> = Q<sub>н</sub> * &#964;</b></p><p>V<sub>н</sub>=") + F(h.Qo) + QLatin1Char('*')
                     + given(liquid.Hours) + QLatin1Char('=') + F(h.V) + QStringLiteral(" м<sup>3</sup></p>");
    if (shown.Mass)
        scratch.Val02 += QStringLiteral("<p><b>M<sub>н</sub>=V<sub>н</sub>*&#961;</b></p><p>M<sub>н</sub>=") + F(h.V) + QLatin1Char('*')
                         + FloatToStr(liquid.Density) + QLatin1Char('=') + F(h.M) + QStringLiteral(" т</p>");
    scratch.Val02 += HtmlTail;
    return scratch;
}

QStringList AccidentTypeHeadVariables(const QString& accidentType, double pumpingRate, double density, double volume,
                                      double mass)
{
    const QChar q = QLatin1Char('"');
    const bool puncture = IsPuncture(accidentType);
    return {
        QStringLiteral("_Заголовок1=Расчет максимально возможного объема разлившейся нефти"),
        QStringLiteral("_Заголовок2= Максимально возможный объем разлившейся нефти определен в соответствии с Приказом МПР от "
                       "05.06.2002 г. № 343 ")
            + q + QStringLiteral("О реализации постановления Правительства РФ от 15.04.2002 г. № 240 ") + q
            + QStringLiteral("О порядке организации мероприятий по предупреждению и ликвидации разливов нефти и нефтепродуктов на "
                             "территории РФ")
            + q,
        QStringLiteral("_Стр01=Максимальный объем разлива:"),
        QStringLiteral("_Стр02=") + Html(puncture ? QStringLiteral("Vmax=0,02*Vпр*14*24, м<sup>3</sup>")
                                                  : QStringLiteral("Vmax=0,25*Vпр*6, м<sup>3</sup>")),
        QStringLiteral("_Стр03=Mmax=Vmax*p, т, где"),
        QStringLiteral("_Стр04=") + Html(QStringLiteral("Vпр - максимальный объем прокачки, м<sup>3</sup>/час;")),
        QStringLiteral("_Стр05=") + Html(QStringLiteral("p - плотность, т/м<sup>3</sup>,")),
        QStringLiteral("_Стр06=Значения:"),
        QStringLiteral("_Стр07=") + Html(QStringLiteral("Vпр=") + F(pumpingRate, 12, 3) + QStringLiteral(" м3/час;")),
        QStringLiteral("_Стр08=") + Html(QStringLiteral("p=") + F(density, 12, 3) + QStringLiteral(" т/м3")),
        QStringLiteral("_Стр09=") + Html((puncture ? QStringLiteral("Vmax=0,02*") + F(pumpingRate, 12, 3) + QStringLiteral("*14*24=")
                                                   : QStringLiteral("Vmax=0,25*") + F(pumpingRate, 12, 3) + QStringLiteral("*6="))
                                         + F(volume, 12, 3) + QStringLiteral(" м<sup>3</sup>")),
        QStringLiteral("_Стр10=Mmax=") + F(volume, 12, 3) + QLatin1Char('*') + F(density, 12, 3) + QLatin1Char('=') + F(mass, 12, 3)
            + QStringLiteral(" т"),
        QStringLiteral("_Стр11=Определение вида аварии (порыв или прокол)"),
    };
}

QStringList AccidentTypeAreaVariables(const QString& accidentType, double largestArea, double diameterMm)
{
    const QChar q = QLatin1Char('"');
    const double d = diameterMm / 1000;
    const double pipeArea = d * (d * 0.785);
    QStringList v = {
        QStringLiteral("_Стр12=Площадь максимального отверстия"),
        QStringLiteral("_Стр13=") + Html(QStringLiteral("S_эфф = ") + F(largestArea) + QStringLiteral(" м<sup>2</sup>")),
        QStringLiteral("_Стр14=Площадь сечения трубы расчитаем по ее диаметру D"),
        QStringLiteral("_Стр15=") + Html(QStringLiteral("S<sub>о</sub> = 0.785 * D<sup>2</sup>")),
        QStringLiteral("_Стр16=D=") + F(d) + QStringLiteral(" м"),
        QStringLiteral("_Стр17=") + Html(QStringLiteral("S<sub>о</sub> = 0.785 * ") + F(d) + QStringLiteral("<sup>2</sup> = ")
                                         + F(pipeArea) + QStringLiteral(" м<sup>2</sup>")),
        QStringLiteral("_Стр18=При ") + q + QStringLiteral("порыве") + q
            + QStringLiteral(" нефтепровода отношение площади дефекта к площади сечения трубы Sэфф/Sо >= 0.25, а при ") + q
            + QStringLiteral("проколе") + q + QStringLiteral(" Sэфф/Sо < 0.25"),
    };
    const double ratio = pipeArea != 0 ? largestArea / pipeArea : 0;
    if (ratio != 0)
        v << QStringLiteral("_Стр19=Sэфф/Sо=") + F(largestArea) + QLatin1Char('/') + F(pipeArea) + QLatin1Char('=') + F(ratio)
          << QStringLiteral("_Стр20=Вид аварии - ") + accidentType;
    else
        v << QStringLiteral("_Стр20=Не все параметры заданы, определить наименование аварии невозможно");
    return v;
}

THoleScratch AccidentTypeHoleScratch(const TSpillHole& hole)
{
    THoleScratch scratch;
    if (!DefinedShape(hole.Kind))
        return scratch;
    scratch.Val = HtmlHead + AreaFormula(hole.Kind) + QStringLiteral(" ") + HtmlTail;
    scratch.Name = HtmlHead + AreaValues(hole, false) + AreaTail;
    return scratch;
}

}   // namespace pipes
