/*
 * Builds the explanations that go into the print of a leak calculation as name=value strings, the
 * values being HTML. LeakPrintVariables decides which are added and calls the two text functions;
 * the volume text is put together by a small writer that mixes fixed phrases with fields of the
 * main row. Formulas and inputs are printed but nothing is calculated, so the wording has to be
 * kept in step with the formulas that produce the results.
 */
#include "modules/hazard/core/airemission/LeakPrintTexts.h"

#include "modules/hazard/core/airemission/AirCalcRecords.h"

#include "platform/text/Format.h"

#include <cmath>

namespace heldra {

namespace {

// Stands in for a tab at the start of a line, since HTML collapses ordinary spaces.
const QString Indent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
const QString DiameterLine = QStringLiteral(" - внутренний диаметр аппарата, м;<br>");
const QString ShellHeightLine = QStringLiteral(" - высота цилиндрической обечайки, м;<br>");
const QString TopSpaceLine = QStringLiteral(" - высота парового пространства над верхней тарелкой, м;<br>");
// Unlike the other shared lines this one has no line break at its end: kind 4 adds a break and a
// note after it, while kind 5 closes the document there.
const QString BottomSpaceLine =
    QStringLiteral(" - расстояние между нижней тарелкой и уровнем жидкости в кубе колонны, м;");

// The text of a piece: a field stands for its value of the main row.
class TVolumeText
{
public:
    explicit TVolumeText(const TRowValue& main) : main_(main) {}

    // Returns the writer itself, as Real and Count do, so a value and the phrase after it can be
    // written in one chain.
    TVolumeText& operator<<(const QString& text)
    {
        text_ += text;
        return *this;
    }
    TVolumeText& Real(const char* field)
    {
        // Fixed notation with three decimals, so 1.5 shows as 1.500 and 0.0004 shows as zero.
        text_ += FloatToStrF(double(main_(field)), TFloatFormat::ffFixed, 15, 3);
        return *this;
    }
    TVolumeText& Count(const char* field)
    {
        // Counts are stored as real numbers; rounding to the nearest whole prints 2.9999 as 3,
        // where a cast would cut it to 2.
        text_ += QString::number(std::llround(double(main_(field))));
        return *this;
    }
    QString Text() const { return text_; }

private:
    // Held by reference, so the row passed to the constructor has to outlive the writer.
    const TRowValue& main_;
    QString text_;
};

// Writes the opening that kinds 2 to 5 share: the formula, then the column diameter from D. It
// ends with an indent, so the caller goes straight on with the next symbol, while later lines need
// an indent of their own. The opening html tag comes inside head, and the caller has to close it.
void ColumnHead(TVolumeText& text, const QString& head)
{
    text << head << QStringLiteral("<br>где Д<sub>к</sub>=");
    text.Real("D") << DiameterLine << Indent;
}

}   // namespace

QString LeakCoefficientText(long double beforeRepair, long double afterRepair)
{
    // Uses the same three-decimal format as TVolumeText::Real, so both texts of a print show
    // numbers alike.
    const auto real = [](long double value) { return FloatToStrF(double(value), TFloatFormat::ffFixed, 15, 3); };
    return QStringLiteral("<html>Коэффициент негерметичности получен расчетным путем, как средняя величина между его "
                          "значениями в начале и в конце цикла: <b>m<sub>ср</sub> = 0,5(m<sub>др</sub> + "
                          "m<sub>пр</sub></b>),<br>где m<sub>др</sub>=")
           + real(beforeRepair) + QStringLiteral(", m<sub>пр</sub>=") + real(afterRepair)
           + QStringLiteral(" - коэффициенты негерметичности, полученные при опрессовке аппарата (агрегата) азотом под "
                            "технологическим давлением до ремонта и после ремонта соответственно</html>");
}

// Chooses the text by apparatus kind. The kinds share the same few columns, so a field's meaning
// depends on CL03: H is a shell height for kinds 2 and 3, a tray spacing for 4 and 5, a length for
// 6 and 7 and a pipeline volume for 8. Each phrase ends with the symbol and equals sign of the
// value that follows, so a phrase and its field have to be moved together.
QString VapourVolumeText(const TRowValue& main)
{
    TVolumeText text(main);
    // Matters only for kinds 6 and 8, whose formula depends on where the vapour condenses or on
    // the side of the compressor.
    const int mode = int(main("CL02"));
    switch (int(main("CL03"))) {
    // The printed form uses the fill factor, liquid volume over vessel volume, which is the same
    // formula as in VesselVapourVolume. The factor's value isn't printed, only the two volumes S1
    // and S2 it comes from; for 10 and 4 the reader gets 0.4 and a vapour volume of 6.
    case 1:
        text << QStringLiteral("<html>Объем парогазовой фазы для емкостей, сепараторов и барботажных аппаратов "
                               "рассчитывается следующим образом: <b>V<sub>пг</sub> = V<sub>ап</sub>(1 - &#569;)</b>"
                               "<br>где V<sub>ап</sub>=");
        text.Real("S1") << QStringLiteral(" - объем аппарата, м<sup>3</sup>;<br>") << Indent
                        << QStringLiteral("&#569; - коэффициент заполнения аппарата жидкостью; <b>&#569; = "
                                          "V<sub>ж</sub>/V<sub>ап</sub></b><br>")
                        << Indent << QStringLiteral("V<sub>ж</sub>=");
        text.Real("S2") << QStringLiteral(" - объем жидкости в аппарате, м<sup>3</sup>.</html>");
        break;
    // The inputs are those of GasPhaseReactorVapourVolume: shell height H, layer height K4, number
    // of layers CL01 and porosity K5.
    case 2:
        ColumnHead(text, QStringLiteral("<html>Объем парогазовой фазы для газо-фазных реакторов с неподвижным слоем "
                                        "катализатора и адсорберов рассчитывается следующим образом: <b>V<sub>пг</sub> = "
                                        "0,785Д<sub>к</sub><sup>2</sup> [Н<sub>цил</sub> - h<sub>а</sub>N<sub>а</sub>(1 - "
                                        "&#603;)]</b>,"));
        text << QStringLiteral("Н<sub>цил</sub>=");
        text.Real("H") << ShellHeightLine << Indent << QStringLiteral("h<sub>а</sub>=");
        text.Real("K4") << QStringLiteral(" - высота слоя адсорбента (катализатора), м;<br>") << Indent
                        << QStringLiteral("N<sub>а</sub>=");
        text.Count("CL01") << QStringLiteral(" - число слоев адсорбента (катализатора), шт;<br>") << Indent
                           << QStringLiteral("&#603;=");
        text.Real("K5") << QStringLiteral(" - порозность адсорбента (катализатора), м<sup>3</sup>/м<sup>3</sup></html>");
        break;
    // The same H, K4 and CL01 as for kind 2, but K6, the liquid height in the bottom, takes the
    // place of the porosity.
    case 3:
        ColumnHead(text, QStringLiteral("<html>Объем парогазовой фазы для жидко-фазных реакторов с неподвижным слоем "
                                        "катализатора и насадочных колонн рассчитывается следующим образом: "
                                        "<b>V<sub>пг</sub> = 0,785Д<sub>к</sub><sup>2</sup>(Н<sub>цил</sub> - "
                                        "h<sub>нас</sub>N<sub>нас</sub> - h<sub>к</sub><sup>ж</sup>)</b>"));
        text << QStringLiteral("Н<sub>цил</sub>=");
        text.Real("H") << ShellHeightLine << Indent << QStringLiteral("h<sub>к</sub><sup>ж</sup>=");
        text.Real("K6") << QStringLiteral(" - высота цилиндрической части куба, заполненная жидкостью, м;<br>") << Indent
                        << QStringLiteral("N<sub>нас</sub>=");
        text.Count("CL01") << QStringLiteral(" - число слоев насадки (катализатора), шт;<br>") << Indent
                           << QStringLiteral("h<sub>нас</sub>=");
        text.Real("K4") << QStringLiteral(" - высота слоя насадки (катализатора), м</html>");
        break;
    // K7 is the downcomer area that the formula takes off between the trays. The closing note
    // tells the reader why the whole area goes: downcomers are taken as full of liquid, although
    // they are only partly filled.
    case 4:
        ColumnHead(text, QStringLiteral("<html>Объем парогазовой фазы для для колонн с переливными тарелками "
                                        "рассчитывается следующим образом: <b>V<sup>к</sup><sub>пг</sub> = "
                                        "(0,785Д<sub>к</sub><sup>2</sup> - S<sub>сл</sub>)H<sub>т</sub>N<sub>т</sub> + "
                                        "0,785Д<sub>к</sub><sup>2</sup>(h<sub>п</sub> + h<sub>к</sub>)</b>"));
        text << QStringLiteral("S<sub>сл</sub>=");
        text.Real("K7") << QStringLiteral(" - суммарная площадь сливных стаканов на каждой тарелке, м<sup>2</sup>;<br>")
                        << Indent << QStringLiteral("H<sub>т</sub>=");
        text.Real("H") << QStringLiteral(" - расстояние между тарелками, м;<br>") << Indent << QStringLiteral("N<sub>т</sub>=");
        text.Count("CL01") << QStringLiteral(" - число тарелок, шт;<br>") << Indent << QStringLiteral("h<sub>п</sub>=");
        text.Real("K4") << TopSpaceLine << Indent << QStringLiteral("h<sub>к</sub>=");
        text.Real("K6") << BottomSpaceLine << QStringLiteral("<br>")
                        << QStringLiteral("В этих колоннах жидкость находится на тарелках и виде слоя толщиной 60 - 100 "
                                          "мм, а также в сливных стаканах, которые заполнены жидкостью на 30 - 50 %.")
                        << QStringLiteral("Чтобы упростить расчеты, принято допущение, что сливные стаканы целиком "
                                          "заполнены жидкостью</html>");
        break;
    // Differs from kind 4 in how liquid is allowed for: K8 is a liquid height taken off the tray
    // spacing H, and there is no downcomer area. The spaces above and below the trays stay in K4
    // and K6.
    case 5:
        ColumnHead(text, QStringLiteral("<html>Объем парогазовой фазы для колонны с провальными тарелками рассчитывается "
                                        "следующим образом: <b>V<sup>к</sup><sub>пг</sub> = 0,785Д<sub>к</sub><sup>2</sup>"
                                        "[(H<sub>т</sub> - H<sub>ж</sub>)N<sub>т</sub> + h<sub>п</sub> + "
                                        "h<sub>к</sub>]</b>"));
        text << QStringLiteral("Н<sub>ж</sub>=");
        text.Real("K8") << QStringLiteral(" - общее сопротивление продольной тарелки (задержка жидкости на тарелке)<br>")
                        << Indent << QStringLiteral("H<sub>т</sub>=");
        text.Real("H") << QStringLiteral(" - расстояние между тарелками, м;<br>") << Indent << QStringLiteral("N<sub>т</sub>=");
        text.Count("CL01") << QStringLiteral(" - число тарелок, шт;<br>") << Indent << QStringLiteral("h<sub>п</sub>=");
        text.Real("K4") << TopSpaceLine << Indent << QStringLiteral("h<sub>к</sub>=");
        text.Real("K6") << BottomSpaceLine << QStringLiteral("</html>");
        break;
    // The mode changes both the formula and the meaning of D and K4: shell diameter and outer tube
    // diameter in mode 1, inner tube diameter and chamber volume in mode 2. With any other mode
    // only the introduction is printed, and the text still isn't empty.
    case 6:
        text << QStringLiteral("<html>Объем парогазовой фазы для трубчатых конденсаторов рассчитывается следующим "
                               "образом:<br>");
        if (mode == 1) {
            text << QStringLiteral("при конденсации паров в кожухе: <b>V<sub>пг</sub> = 0,785l<sub>тр</sub>"
                                   "(Д<sub>к</sub><sup>2</sup> - d<sub>н</sub><sup>2</sup>n<sub>тр</sub>)</b><br>")
                 << QStringLiteral("где Д<sub>к</sub>=");
            text.Real("D") << QStringLiteral(" - внутренний диаметр кожуха, м;<br>") << Indent
                           << QStringLiteral("l<sub>тр</sub>=");
            text.Real("H") << QStringLiteral(" - длина трубок, м;<br>") << Indent << QStringLiteral("d<sub>н</sub>=");
            text.Real("K4") << QStringLiteral(" - наружный диаметр трубки, м;<br>") << Indent
                            << QStringLiteral("n<sub>тр</sub>=");
            text.Count("CL01") << QStringLiteral(" - число трубок в конденсаторе, шт<br>");
        } else if (mode == 2) {
            text << QStringLiteral("при конденсации паров в трубках: <b>V<sub>пг</sub> = 2V<sub>к</sub> + "
                                   "0,785d<sub>вн</sub><sup>2</sup>n<sub>тр</sub>l<sub>тр</sub></b><br>")
                 << QStringLiteral("где d<sub>вн</sub>=");
            text.Real("D") << QStringLiteral(" - внутренний диаметр трубки, м;<br>") << Indent
                           << QStringLiteral("l<sub>тр</sub>=");
            text.Real("H") << QStringLiteral(" - длина трубок, м;<br>") << Indent << QStringLiteral("V<sub>к</sub>=");
            text.Real("K4") << QStringLiteral(" - объем входной или выходной камеры, м<sup>3</sup>;<br>") << Indent
                            << QStringLiteral("n<sub>тр</sub>=");
            text.Count("CL01") << QStringLiteral(" - число трубок в конденсаторе, шт");
        }
        // Closes the tag opened before the mode was tested, so the HTML is complete whichever
        // branch ran.
        text << QStringLiteral("</html>");
        break;
    // Only two inputs are needed, the inner diameter D and the length H.
    case 7:
        text << QStringLiteral("<html>Объем парогазовой фазы паровых и газовых трубопроводов рассчитывается следующим "
                               "образом:<b>V<sub>пгтр</sub> = 0,785Д<sub>тр</sub><sup>2</sup>L<sub>тр</sub></b><br>где "
                               "Д<sub>к</sub>=");
        text.Real("D") << QStringLiteral(" - внутренний диаметр трубопровода, м;<br>") << Indent
                       << QStringLiteral("L<sub>тр</sub>=");
        text.Real("H") << QStringLiteral(" - длина трубопровода, м;</html>");
        break;
    // All inputs are volumes here, although D and H hold a diameter and a length for other kinds:
    // D is the receiver and H the pipelines.
    case 8:
        text << QStringLiteral("<html>Объем парогазовой фазы для компрессорного агрегата рассчитывается следующим "
                               "образом:<br>");
        // The mode is tested twice because the formula comes before the receiver and pipelines
        // common to both sides, and the third volume after them.
        if (mode == 1)
            text << QStringLiteral("- для всасывающей (приемной) стороны компрессора: <b>V<sub>пг</sub><sup>вс</sup> = "
                                   "V<sub>рес</sub><sup>вс</sup> + V<sub>тр</sub><sup>вс</sup> + "
                                   "V<sub>с</sub><sup>вс</sup></b><br>");
        else if (mode == 2)
            text << QStringLiteral("- для нагнетательной стороны компрессора: <b>V<sub>пг</sub><sup>нк</sup> = "
                                   "V<sub>рес</sub><sup>нк</sup> + V<sub>тр</sub><sup>нк</sup> + "
                                   "V<sub>конд</sub><sup>нк</sup></b><br>");
        text << QStringLiteral("где V<sub>рес</sub>=");
        text.Real("D") << QStringLiteral(" - объем газового ресивера, м<sup>3</sup><br>") << Indent
                       << QStringLiteral("V<sub>тр</sub>=");
        text.Real("H") << QStringLiteral(" - объем газовых трубопроводов, м<sup>3</sup><br>");
        // K4 is the third volume of the sum: the gland box on the suction side, the condenser's
        // shell side on the discharge side.
        if (mode == 1) {
            text << Indent << QStringLiteral("V<sub>с</sub>=");
            text.Real("K4") << QStringLiteral(" - объем коробки сальника, м<sup>3</sup>");
        } else if (mode == 2) {
            text << Indent << QStringLiteral("V<sub>конд</sub>=");
            text.Real("K4") << QStringLiteral(" - объем межтрубного пространства трубного конденсатора, м<sup>3</sup>");
        }
        text << QStringLiteral("</html>");
        break;
    // Leaves the text empty, which LeakPrintVariables takes as a sign to leave the volume out.
    default:
        break;
    }
    return text.Text();
}

// Each entry is a variable's name, an equals sign and its text. The order is fixed: coefficient,
// working time, volume.
QStringList LeakPrintVariables(const TRowValue& main)
{
    QStringList variables;
    // One nonzero coefficient is enough; with 0.2 before the repair and 0 after it, the text
    // appears and shows the second as zero.
    if (main("G1") != 0 || main("G2") != 0)
        variables << QStringLiteral("_РасчетМ=") + LeakCoefficientText(main("G1"), main("G2"));
    // Added in every case, unlike the other two, from the time basis CL04 and its two numbers Z1
    // and Z2.
    variables << QStringLiteral("_ВремяРаботы=")
                     + WorkingTimeText(int(main("CL04")), double(main("Z1")), double(main("Z2")));
    // The text is built once and serves both as the test and as the value; a row with CL03 at 0
    // adds no volume variable.
    if (const QString volume = VapourVolumeText(main); !volume.isEmpty())
        variables << QStringLiteral("_РасчетV=") + volume;
    return variables;
}

}   // namespace heldra
