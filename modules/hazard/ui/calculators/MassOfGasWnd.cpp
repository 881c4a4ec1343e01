/*
 * Two accident windows that compute the mass of natural gas or of a liquid in pipelines and
 * vessels. Column CL01 holds the chosen configuration counted from 1, while the combo box counts
 * from 0, and everything else follows from it: captions, visible lines, formula, calculation and
 * print template. A choice is stored and posted first, then ApplyConfiguration reads it back from
 * the row and adapts the form. Compute takes its inputs from the row and writes the mass to M, so
 * the widgets hold no values of their own.
 */
#include "modules/hazard/ui/calculators/MassOfGasWnd.h"

#include "modules/hazard/core/calculators/MassFormulas.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QPainter>
#include <QVBoxLayout>

namespace heldra {

namespace {

// Captions of the inputs by configuration; an empty caption hides the input.
struct TGasInput
{
    // Also gives the edit its object name, with "Edit" added.
    const char* Column;
    // Indexed by CL01 - 1.
    const char* Captions[4];
};
// The order is binding: edits_ is filled in the same order, so edits_[i] belongs to GasInputs[i],
// and ApplyConfiguration takes the temperature as edits_[6], which is the row T. Units change with
// the configuration: XI is a length in km in the first two, a length in m in the third and a
// volume in m3 in the fourth.
constexpr TGasInput GasInputs[] = {
    {"K1",
     {"Pн - проектное (абс.) давление на выходе предыдущей (по отношению к секции) КС, МПа:",
      "Pн - абсолютное давление в точке подключения газопровода-отвода к МГ, МПа:",
      "Pх - фактическое (абс.) давление в середине технологического газопровода, МПа:",
      "Pс - рабочее (абсолютное) давление в сосуде, МПа:"}},
    {"K2",
     {"Pк - расчетное (абс.) давление на входе последующей КС, МПа:",
      "Pк - абсолютное давление в конце газопровода-отвода (на входе ГРС), МПа:", "", ""}},
    {"XI",
     {"Lкс - расстояние между двумя последовательными КС, км:", "Lго - полная протяженность газопровода-отвода, км:",
      "Lтех - длина технологического газопровода, м:", "Vc - внутренний объем сосуда, м3:"}},
    {"X",
     {"x - расстояние от предыдущей КС до середины секции, км:", "x - половина общей длины газопровода-отвода, км:", "", ""}},
    {"D",
     {"do - внутренний диаметр МГ, мм", "do - внутренний диаметр МГ, мм",
      "do - условный (внутренний) диаметр технологического газопровода, мм", ""}},
    {"ZI", {"Lсекц - длина секции газопровода, км", "", "", ""}},
    {"T",
     {"Т - средняя температура газа в секции (в точке x), K:", "Т - средняя зимняя температура в газопроводе-отводе, K",
      "T - средняя зимняя температура газа в технологическом газопроводе, K", "Tс - температура (зимняя) газа в сосуде, K:"}},
    {"N", {"где: Tк - зимняя температура на входе последующей КС, K", "", "", ""}},
    {"WIND_TEMP", {"Tн - зимняя температура на выходе предыдущей (по отношению к секции) КС, K", "", "", ""}},
    {"M", {"М - масса газа, т:", "М - масса газа, т:", "М - масса газа, т:", "М - масса газа, т:"}},
};

// Finds the label in column 0 of the line that holds the edit. The edit must already be in the
// grid, as its index is not checked. The answer is null when that cell is empty or holds something
// other than a label.
QLabel* CaptionOf(QGridLayout* grid, QWidget* edit)
{
    const int index = grid->indexOf(edit);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    QLayoutItem* item = grid->itemAtPosition(row, 0);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

// The owner becomes the Qt parent and deletes the box. The order of the items sets the numbers
// stored in CL01.
QComboBox* ConfigurationBox(QWidget* owner, const QStringList& items)
{
    auto* box = new QComboBox(owner);
    box->setObjectName(QStringLiteral("ComboBox"));
    box->addItems(items);
    return box;
}

// The scheme of a trunk pipeline between two compressor stations: shut-off valves, the section,
// the distances x and Lкс and the pressures at the stations.
class TPipelineScheme final : public QWidget
{
public:
    explicit TPipelineScheme(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("SchemeImage"));
        // The drawing uses fixed pixel positions, so the widget must not be resized.
        setFixedSize(560, 150);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        constexpr int y = 60;
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(70, y, 490, y);
        p.setPen(QPen(Qt::black, 1));
        // The station boxes cover 20 to 70 and 490 to 540, so the pipe drawn from 70 to 490 just
        // joins them.
        for (const int x : {20, 490}) {
            p.drawRect(x, y - 20, 50, 40);
            p.drawText(QRect(x, y - 20, 50, 40), Qt::AlignCenter, QStringLiteral("КС"));
        }
        const auto valve = [&p](int x) {
            p.setBrush(Qt::black);
            // The corners are listed crosswise, so the outline crosses itself at the centre and
            // fills as two triangles that meet there, the usual valve sign.
            p.drawPolygon(QPolygon({QPoint(x - 8, y - 8), QPoint(x + 8, y + 8), QPoint(x + 8, y - 8), QPoint(x - 8, y + 8)}));
            p.setBrush(Qt::NoBrush);
        };
        // The valves at 200 and 320 are the ends of the section measured below.
        for (const int x : {110, 200, 320, 450})
            valve(x);
        // Draws a dimension line at height "at" with a tick at both ends and its text centred
        // above.
        const auto span = [&p](int from, int to, int at, const QString& text) {
            p.drawLine(from, at, to, at);
            p.drawLine(from, at - 4, from, at + 4);
            p.drawLine(to, at - 4, to, at + 4);
            p.drawText(QRect(from, at - 18, to - from, 16), Qt::AlignCenter, text);
        };
        span(200, 320, y + 32, QStringLiteral("Lсекц"));
        // Ends at 260, halfway between the valves at 200 and 320, because x is measured to the
        // middle of the section.
        span(70, 260, y + 58, QStringLiteral("x"));
        // The lowest line lies at 144 and its ticks reach 148, just inside the height of 150; a
        // further line would need a taller widget.
        span(70, 490, y + 84, QStringLiteral("Lкс"));
        p.drawText(QRect(70, 8, 80, 20), Qt::AlignLeft, QStringLiteral("Pн"));
        p.drawText(QRect(410, 8, 80, 20), Qt::AlignRight, QStringLiteral("Pк"));
    }
};

// The column is read as a number and cut to an integer. A value of 0 means no configuration, and
// the combo box then gets index -1, which shows no selection.
int Configuration(const TAccidentWnd& window)
{
    return static_cast<int>(window.Value(QStringLiteral("CL01")));
}

}   // namespace

// ---- natural gas ----

TMassOfGasWnd::TMassOfGasWnd() : TAccidentWnd(QStringLiteral("MassOfGasWnd"), QStringLiteral("Расчет количества (массы) природного газа"))
{
    ComboBox = ConfigurationBox(this, {QStringLiteral("массы газа в секции магистрального газопровода"),
                                       QStringLiteral("массы газа в газопроводе-отводе"),
                                       QStringLiteral("массы газа в технологическом газопроводе"),
                                       QStringLiteral("массы газа в сосуде")});
    FormulaPanel()->addWidget(ComboBox);
    PipelineFormula = new TMathLabel(this);
    PipelineFormula->setObjectName(QStringLiteral("PipelineFormula"));
    // The root is the pressure at distance x: at x = 0 it equals Pн and at x = L it equals Pк.
    // With 5 and 3 MPa and x halfway it is the root of 25 - 16 * 0.5, about 4.12 MPa.
    PipelineFormula->setText(QStringLiteral("M \\ = \\ 0.00151 \\cdot \\sqrt{P _н ^2 - ( P _н ^2 - P _к ^2 ) \\cdot x / L} "
                                            "\\cdot d _o ^2 \\cdot L _{секц} / T"));
    VesselFormula = new TMathLabel(this);
    VesselFormula->setObjectName(QStringLiteral("VesselFormula"));
    // One label carries the formulas of configurations 3 and 4. For the vessel, 5 MPa, 60 m3 and
    // 289.5 K give 1.93 * 5 * 60 / 289.5 = 2 t.
    VesselFormula->setText(QStringLiteral("M \\ = \\ 0.00151 \\cdot P _х \\cdot d _o ^2 \\cdot L _{тех} / T , \\ "
                                          "M \\ = \\ 1.93 \\cdot P _с \\cdot V _c / T _c"));
    FormulaPanel()->addWidget(PipelineFormula);
    FormulaPanel()->addWidget(VesselFormula);
    FormulaPanel()->addWidget(new TPipelineScheme(this));
    // The lines are made once for all configurations; ApplyConfiguration later sets their captions
    // and hides those not used.
    for (const TGasInput& input : GasInputs) {
        const QString column = QString::fromLatin1(input.Column);
        TKVDBEdit* edit = AddEdit(column + QStringLiteral("Edit"), column, column == QLatin1String("M"));
        edits_ << edit;
        if (column == QLatin1String("T")) {
            TemperatureFormula = new TMathLabel(this);
            TemperatureFormula->setObjectName(QStringLiteral("TemperatureFormula"));
            TemperatureFormula->setText(QStringLiteral("T \\ = \\ T _к + ( T _н - T _к ) \\cdot ( L _{кс} - x ) / L _{кс}"));
            CalcGrid()->addWidget(TemperatureFormula, CalcGrid()->rowCount(), 0);
            auto* help = new QPushButton(QStringLiteral("?"), this);
            help->setObjectName(QStringLiteral("Local01Hlp"));
            connect(help, &QPushButton::clicked, this, [] { OpenHelpTopic(QStringLiteral("heldra.chm#gp2233512009.htm#pr24")); });
            CalcGrid()->addWidget(help, CalcGrid()->rowCount() - 1, 1, Qt::AlignLeft);
            temperatureHelp_ = help;
        }
    }
    // The activated signal comes from the user's choice only, so setting the index in code does
    // not write CL01 again.
    connect(ComboBox, &QComboBox::activated, this, [this](int item) { ShowingErrors(this, [this, item] { ComboBoxChange(item); })(); });
    // Keeps the combo box in step when another row becomes current; captions and visibility are
    // left to ApplyConfiguration.
    RowData()->AfterScroll = [this](TDataSet*) { ComboBox->setCurrentIndex(Configuration(*this) - 1); };
}

// Brings the form in line with CL01 of the row. A value outside 1 to 4 clears or leaves the
// selection and returns before the captions are indexed, so the lines stay as they were.
void TMassOfGasWnd::ApplyConfiguration()
{
    SetFormat({QStringLiteral("K1"), QStringLiteral("K2")}, QStringLiteral("#0.000"));
    SetFormat({QStringLiteral("D")}, QStringLiteral("#0.0"));
    const int configuration = Configuration(*this);
    ComboBox->setCurrentIndex(configuration - 1);
    if (configuration < 1 || configuration > 4)
        return;
    PipelineFormula->setVisible(configuration <= 2);
    VesselFormula->setVisible(configuration >= 3);
    for (int i = 0; i < edits_.size(); ++i) {
        const QString caption = QString::fromUtf8(GasInputs[i].Captions[configuration - 1]);
        // An empty caption hides the whole line, label included. In configuration 4 only K1, XI, T
        // and M remain.
        SetLineVisible(CalcGrid(), edits_[i], !caption.isEmpty());
        if (QLabel* label = CaptionOf(CalcGrid(), edits_[i]); label && !caption.isEmpty())
            label->setText(caption);
    }
    // In the first configuration the temperature is calculated from those at the two stations, so
    // its edit is read-only and looks like a button face. In the others it is entered by the user.
    const bool trunk = configuration == 1;
    TKVDBEdit* temperature = edits_[6];
    temperature->setReadOnly(trunk);
    temperature->setBackgroundRole(trunk ? QPalette::Button : QPalette::Base);
    TemperatureFormula->setVisible(trunk);
    temperatureHelp_->setVisible(trunk);
}

// The third item has index 2 and is stored as 3. It must be in the row before ApplyConfiguration
// runs, because that method reads CL01 and not the item.
void TMassOfGasWnd::ComboBoxChange(int item)
{
    SetValue(QStringLiteral("CL01"), item + 1);
    PostRow();
    ApplyConfiguration();
}

// Translates columns into named inputs, which matters where the column name says little: N is the
// temperature at the end station and WIND_TEMP the one at the start station. Length carries the
// vessel's volume in configuration 4.
TGasMassInputs TMassOfGasWnd::inputs() const
{
    TGasMassInputs in;
    in.Configuration = Configuration(*this);
    in.StartPressure = Value(QStringLiteral("K1"));
    in.EndPressure = Value(QStringLiteral("K2"));
    in.Length = Value(QStringLiteral("XI"));
    in.MiddleDistance = Value(QStringLiteral("X"));
    in.Diameter = Value(QStringLiteral("D"));
    in.SectionLength = Value(QStringLiteral("ZI"));
    in.Temperature = Value(QStringLiteral("T"));
    in.EndTemperature = Value(QStringLiteral("N"));
    in.StartTemperature = Value(QStringLiteral("WIND_TEMP"));
    return in;
}

// Uses the same inputs() as Compute, so the check and the calculation see the same values.
QStringList TMassOfGasWnd::CheckParams()
{
    return CheckGasMassInputs(inputs());
}

// If the formula could not be computed, M and T keep their earlier values.
void TMassOfGasWnd::Compute()
{
    const TGasMass mass = GasMass(inputs());
    if (!mass.Computed)
        return;
    // Only here is T a result. By the formula shown, Tк = 280, Tн = 300, Lкс = 100 and x = 25 give
    // 280 + 20 * 75 / 100 = 295 K. Elsewhere T is an input and must not be overwritten.
    if (Configuration(*this) == 1)
        SetValue(QStringLiteral("T"), mass.Temperature);
    SetValue(QStringLiteral("M"), mass.Mass);
}

QString TMassOfGasWnd::TemplateName() const
{
    // The number is padded to two digits, so configuration 3 gives heldra_sto03.jdbr. The clamp
    // makes a row without a configuration print with the first template.
    return QStringLiteral("heldra_sto%1.jdbr").arg(std::clamp(Configuration(*this), 1, 4), 2, 10, QLatin1Char('0'));
}

QStringList TMassOfGasWnd::PrintVariables() const
{
    // The report needs both the accident and the row that holds the gas data.
    return {QStringLiteral("PID=") + AccidentId, QStringLiteral("ID=") + RowData()->FieldByName(QStringLiteral("ID"))->AsString()};
}

// ---- liquid ----

TMassOfLiqWnd::TMassOfLiqWnd() : TAccidentWnd(QStringLiteral("MassOfLiqWnd"), QStringLiteral("Расчет опасного вещества в жидком состоянии"))
{
    ComboBox = ConfigurationBox(this, {QStringLiteral("Масса опасного вещества в жидком состоянии в трубопроводе"),
                                       QStringLiteral("Масса опасного вещества в жидком состоянии в сосуде")});
    FormulaPanel()->addWidget(ComboBox);
    auto* formulaLine = new QHBoxLayout;
    Formula = new TMathLabel(this);
    Formula->setObjectName(QStringLiteral("Formula"));
    formulaLine->addWidget(Formula, 1);
    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName(QStringLiteral("Local01Hlp"));
    connect(help, &QPushButton::clicked, this, [] { OpenHelpTopic(QStringLiteral("heldra.chm#gp2233512009.htm#pr25")); });
    formulaLine->addWidget(help);
    FormulaPanel()->addLayout(formulaLine);
    // The order K1, XI, D, M is relied on by index below and in ApplyConfiguration. The comparison
    // goes through string_view to compare the text and not the addresses of the two literals.
    for (const char* column : {"K1", "XI", "D", "M"})
        edits_ << AddEdit(QString::fromLatin1(column) + QStringLiteral("Edit"), QString::fromLatin1(column),
                          column == std::string_view("M"));
    // Set once here, since the mass caption is the same for pipeline and vessel and
    // ApplyConfiguration relabels the first three lines only.
    CaptionOf(CalcGrid(), edits_[3])->setText(QStringLiteral("М - масса опасного вещества, т:"));
    connect(ComboBox, &QComboBox::activated, this, [this](int item) { ShowingErrors(this, [this, item] { ComboBoxChange(item); })(); });
    RowData()->AfterScroll = [this](TDataSet*) { ComboBox->setCurrentIndex(Configuration(*this) - 1); };
}

// The same three columns serve both configurations: K1 is a density in each, XI a length in km or
// a volume in m3, and D a diameter in mm or the filling factor.
void TMassOfLiqWnd::ApplyConfiguration()
{
    SetFormat({QStringLiteral("K1")}, QStringLiteral("#0.000"));
    SetFormat({QStringLiteral("D")}, QStringLiteral("#0.0"));
    const int configuration = Configuration(*this);
    ComboBox->setCurrentIndex(configuration - 1);
    const char* const captions[2][3] = {
        {"ρтран - плотность опасного вещества в условиях транспортировки, т/м3:", "Lтруб - длина трубопровода, км:",
         "do - внутренний диаметр трубопровода, мм:"},
        {"ρс - плотность опасного вещества в условиях содержания в сосуде, т/м3:", "Vc - внутренний объем сосуда, м3:",
         "Kз - коэффициент заполнения сосуда:"}};
    // Must stay ahead of the loop, as captions has entries for configurations 1 and 2 only.
    if (configuration < 1 || configuration > 2)
        return;
    for (int i = 0; i < 3; ++i)
        CaptionOf(CalcGrid(), edits_[i])->setText(QString::fromUtf8(captions[configuration - 1][i]));
    // The pipeline factor is pi / 4 with mm and km converted: 100 mm, 1 km and 0.8 t/m3 give 7.854
    // * 0.8, about 6.28 t. A vessel of 50 m3 at 0.8 t/m3 filled to 0.9 holds 36 t.
    Formula->setText(configuration == 1 ? QStringLiteral("M \\ = \\ 7.854 \\cdot 10 ^{-4} \\cdot d _o ^2 \\cdot L _{труб} \\cdot \\rho _{тран}")
                                        : QStringLiteral("M \\ = \\ V _c \\cdot \\rho _с \\cdot K _з"));
}

// Stores the choice before adapting the form, in the same order and for the same reason as in the
// gas window.
void TMassOfLiqWnd::ComboBoxChange(int item)
{
    SetValue(QStringLiteral("CL01"), item + 1);
    PostRow();
    ApplyConfiguration();
}

// The configuration goes along with the values because it decides what XI and D mean. Without a
// computed mass M is left as it was.
void TMassOfLiqWnd::Compute()
{
    const TLiquidMass mass = LiquidMass(Configuration(*this), Value(QStringLiteral("K1")), Value(QStringLiteral("XI")),
                                        Value(QStringLiteral("D")));
    if (mass.Computed)
        SetValue(QStringLiteral("M"), mass.Mass);
}

QString TMassOfLiqWnd::TemplateName() const
{
    // Continues the numbering after the gas templates; any configuration other than 2 prints as a
    // pipeline.
    return Configuration(*this) == 2 ? QStringLiteral("heldra_sto06.jdbr") : QStringLiteral("heldra_sto05.jdbr");
}

QStringList TMassOfLiqWnd::PrintVariables() const
{
    // Unlike the gas report, this one is given the accident alone.
    return {QStringLiteral("PID=") + AccidentId};
}

}   // namespace heldra
