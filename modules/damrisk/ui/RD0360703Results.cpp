// The result part of the dam-breach window: a page per stage showing the chosen step, variant or
// section beside the formulas of the method, and the page of charts.
#include "modules/damrisk/ui/RD0360703Unit.h"

#include "modules/damrisk/core/BreachCharts.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/formula/ui/MLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/data/Field.h"
#include "platform/text/NumberText.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>
#include <cmath>

namespace damrisk {

namespace {

// Background of an ordinary result field and of the cells in the section grid.
const QColor Light3D(227, 227, 227);
// Serves both as an item of ComboBox3 and as the key RefreshChart compares with: a current text
// other than this one means hours. Changing the wording here keeps the two in step.
const QString Seconds = QStringLiteral("секунды");

// One format for the result fields and for the numbers set into the search captions, so a value
// reads the same in both unless a caller passes another precision.
QString Number(double value, int precision = 8, int decimals = 3)
{
    return FormatFixedOrError(precision, decimals, TFloatFormat::ffFixed, value);
}

// Creates the scroll area in box and returns the layout of the widget inside it, where the panels
// go. The caller still has to add box itself to the page layout. With setWidgetResizable the inner
// widget follows the area's size and adapts as panels are shown or hidden.
QVBoxLayout* PageLayout(QScrollArea*& box, QWidget* page, const QString& name)
{
    box = new QScrollArea(page);
    box->setObjectName(name);
    box->setWidgetResizable(true);
    auto* content = new QWidget(box);
    auto* layout = new QVBoxLayout(content);
    box->setWidget(content);
    return layout;
}

}   // namespace

// The unchecked cast relies on the frame coming from AddPanel, which gives it a QVBoxLayout. A
// frame from StepSelector has a QHBoxLayout and must not be passed here.
QVBoxLayout* TRD0360703::Rows(QFrame* panel)
{
    return static_cast<QVBoxLayout*>(panel->layout());
}

// Registers the panel under its name, which is how ShowPanel and PanelShown find it later, so a
// name must be used once only. Panels nest: passing Rows(outer) as the target puts the new one
// inside outer. An empty title leaves out the caption row.
QFrame* TRD0360703::AddPanel(QVBoxLayout* into, const QString& name, const QString& title)
{
    // The parent is taken from the layout, so the layout must already be attached to a widget,
    // directly or through an outer layout; otherwise parentWidget() gives null.
    auto* panel = new QFrame(into->parentWidget());
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* rows = new QVBoxLayout(panel);
    if (!title.isEmpty()) {
        auto* caption = new QLabel(title, panel);
        QFont font = caption->font();
        font.setBold(true);
        caption->setFont(font);
        rows->addWidget(caption);
    }
    into->addWidget(panel);
    panels_.insert(name, panel);
    return panel;
}

void TRD0360703::AddFormula(QFrame* panel, const QString& formula)
{
    auto* label = new TMLabel(panel);
    label->setText(formula);
    Rows(panel)->addWidget(label);
}

// Puts a formula and its read-only field on one row and registers both under the same name:
// ShowResult finds the field through results_, while the refresh methods replace formula text
// through formulas_. Names are case-sensitive, and the stage 1 page depends on it: H and h, Q and
// q are different fields.
QLineEdit* TRD0360703::AddResult(QFrame* panel, const QString& name, const QString& formula, const QString& number)
{
    auto* row = new QHBoxLayout;
    auto* label = new TMLabel(panel);
    label->setText(formula);
    row->addWidget(label, 1);
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFixedWidth(130);
    row->addWidget(edit);
    // The reference number gets its own label, named after the field: "db" has "dbNumber". Without
    // a number the row ends at the field.
    if (!number.isEmpty()) {
        auto* numberLabel = new QLabel(number, panel);
        numberLabel->setObjectName(name + QStringLiteral("Number"));
        numberLabel->setFixedWidth(32);
        row->addWidget(numberLabel);
    }
    Rows(panel)->addLayout(row);
    results_.insert(name, edit);
    formulas_.insert(name, label);
    return edit;
}

// The name must have been registered by AddResult, as the lookup is not checked. Every call also
// resets the background, red for NaN and grey otherwise, so a special colour has to be applied
// after this call, not before it.
void TRD0360703::ShowResult(const QString& name, double value, int precision, int decimals)
{
    QLineEdit* edit = results_.value(name);
    edit->setText(Number(value, precision, decimals));
    Colour(name, std::isnan(value) ? QColor(Qt::red) : Light3D);
}

// Changes only the Base role in the field's own palette, so the text colour and the other fields
// stay as they were.
void TRD0360703::Colour(const QString& name, const QColor& colour)
{
    QLineEdit* edit = results_.value(name);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, colour);
    edit->setPalette(palette);
}

// Expects a name registered by AddPanel. Hiding a panel hides the panels nested in it as well,
// without changing their own flags.
void TRD0360703::ShowPanel(const QString& name, bool shown)
{
    panels_.value(name)->setVisible(shown);
}

// Tests isHidden() rather than isVisible(), so a panel that was switched on still counts as shown
// while its page or an outer panel is hidden. An unknown name gives false.
bool TRD0360703::PanelShown(const QString& name) const
{
    QFrame* panel = panels_.value(name);
    return panel && !panel->isHidden();
}

// Writes the index range into the caption and returns the selector to the final result. With last
// = 12 the caption reads "(0..12)"; an empty run gives last = -1, which is shown as "(0..0)".
void TRD0360703::FillStepSelector(QRadioButton* step, QRadioButton* final, int last)
{
    step->setText(QStringLiteral("Шаг расчета (0..%1)").arg(std::max(last, 0)));
    // Blocks the toggled signal of the final button, which would otherwise start a refresh of the
    // page. The other button may still report that it was switched off, but its handler ignores
    // that.
    const QSignalBlocker block(final);
    final->setChecked(true);
}

// Gives the index of the row to show: the last one for "Итоговый", otherwise the spin value
// rounded and limited to 0..last. With last = 12 an entry of 40 gives 12 and -3 gives 0. The
// callers must make sure that last is not negative, because the result is used directly as a
// vector index.
int TRD0360703::ChosenIndex(QRadioButton* final, QDoubleSpinBox* spin, int last)
{
    if (final->isChecked())
        return last;
    int index = int(std::lround(spin->value()));
    if (index < 0)
        index = 0;
    if (index > last)
        index = last;
    // The limited value is written back so that the spin edit shows the row really used. The
    // signal is blocked because valueChanged runs the refresh that called this method, which would
    // then be entered a second time.
    const QSignalBlocker block(spin);
    spin->setValue(index);
    return index;
}

namespace {

// A step selector: "Шаг расчета" with its spin edit, and "Итоговый".
QFrame* StepSelector(QWidget* parent, const QString& name, QRadioButton*& step, QRadioButton*& final, QDoubleSpinBox*& spin)
{
    // Both radio buttons are children of this frame, so Qt makes them exclusive within it and the
    // selectors of different pages do not affect each other.
    auto* group = new QFrame(parent);
    group->setObjectName(name);
    auto* row = new QHBoxLayout(group);
    step = new QRadioButton(QStringLiteral("Шаг расчета"), group);
    step->setObjectName(name + QStringLiteral("Step"));
    final = new QRadioButton(QStringLiteral("Итоговый"), group);
    final->setObjectName(name + QStringLiteral("Final"));
    final->setChecked(true);
    spin = new QDoubleSpinBox(group);
    spin->setDecimals(0);
    // Deliberately wider than any run: the upper limit depends on the result shown, and
    // ChosenIndex applies it. Rounded values in this range still fit an int.
    spin->setRange(-1e9, 1e9);
    row->addWidget(step);
    row->addWidget(spin);
    row->addWidget(final);
    row->addStretch();
    group->setEnabled(false);
    // The spin edit is disabled separately from its group, so enabling the group alone does not
    // open it. Both have to be enabled, as RefreshStage1 does for the stage 2 selector.
    spin->setEnabled(false);
    return group;
}

}   // namespace

// Builds the rows of every formula variant at once; RefreshStage1 later shows those that apply to
// the chosen step and hides the rest. The page is created without a parent, so the caller has to
// place it in a widget that will own it.
QWidget* TRD0360703::BuildStage1Page()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    RadioGroup1 = StepSelector(page, QStringLiteral("RadioGroup1"), StepChoice1, FinalChoice1, JvSpinEdit1);
    JvSpinEdit1->setObjectName(QStringLiteral("JvSpinEdit1"));
    layout->addWidget(RadioGroup1);
    QVBoxLayout* box = PageLayout(Stage1Box, page, QStringLiteral("Stage1Box"));
    layout->addWidget(Stage1Box, 1);
    // Switching the choice makes both buttons emit toggled, one with true and one with false.
    // Reacting only to true gives one refresh per switch.
    for (QRadioButton* button : {StepChoice1, FinalChoice1})
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RefreshStage1();
        });
    connect(JvSpinEdit1, &QDoubleSpinBox::valueChanged, this, [this] { RefreshStage1(); });

    QFrame* reach = AddPanel(box, QStringLiteral("ReachPanel"), QStringLiteral("достижение максимальной отметки вытекания жидких отходов"));
    ReachedLabel = new QLabel(reach);
    ReachedLabel->setObjectName(QStringLiteral("ReachedLabel"));
    Rows(reach)->addWidget(ReachedLabel);
    AddResult(reach, QStringLiteral("dy"), QStringLiteral("Delta*y"));

    QFrame* breach = AddPanel(box, QStringLiteral("BreachParams"), QStringLiteral("Параметры прорана"));
    // Two alternative panels show the same four values under different formulas. The fields of
    // this one have the suffix "Max", which lets RefreshStage1 fill both sets in one loop.
    QFrame* atMaximum = AddPanel(Rows(breach), QStringLiteral("BreachPanelMax"), QString());
    AddFormula(atMaximum, QStringLiteral("y_i=H_max"));
    AddResult(atMaximum, QStringLiteral("dbMax"), QStringLiteral("Delta*b`=2.5*Delta*y*!((y_0)/(y_0+Delta*y))"), QStringLiteral("(7)"));
    AddResult(atMaximum, QStringLiteral("yMax"), QStringLiteral("y_i=y_(i-1)+Delta*y"), QStringLiteral("(3)"));
    AddResult(atMaximum, QStringLiteral("bMax"), QStringLiteral("b_i=b_(i-1)+Delta*b`"), QStringLiteral("(6)"));
    AddResult(atMaximum, QStringLiteral("lMax"), QStringLiteral("l_i=y_i*(m_отк+n_отк)+l_0"), QStringLiteral("(5)"));
    QFrame* rising = AddPanel(Rows(breach), QStringLiteral("BreachPanel"), QString());
    AddResult(rising, QStringLiteral("db"), QStringLiteral("Delta*b=Delta*y*((b_0)/(y_0+Delta*y))"), QStringLiteral("(2)"));
    AddResult(rising, QStringLiteral("y"), QStringLiteral("y_i=y_(i-1)+Delta*y"), QStringLiteral("(3)"));
    AddResult(rising, QStringLiteral("b"), QStringLiteral("b_i=b_(i-1)+Delta*b"), QStringLiteral("(4)"));
    AddResult(rising, QStringLiteral("l"), QStringLiteral("l_i=y_i*(m_отк+n_отк)+l_0"), QStringLiteral("(5)"));

    QFrame* flow = AddPanel(box, QStringLiteral("FlowPanel"), QStringLiteral("поток в проране"));
    AddResult(flow, QStringLiteral("H"), QStringLiteral("H_i=H_(i-1)+Delta*y-Delta*H_(i-1)"), QStringLiteral("(30)"));
    AddResult(flow, QStringLiteral("h"), QStringLiteral("h_i=(2/3)*H_i"), QStringLiteral("(8)"));
    AddResult(flow, QStringLiteral("Q"), QStringLiteral("Q_i=m*b_i*(H_i)^(3/2)*Sqrt(2*g)"), QStringLiteral("(9)"));
    AddFormula(flow, QStringLiteral("String(, где m- коэффициент водослива, принимаемый равным 0,31)"));
    AddResult(flow, QStringLiteral("q"), QStringLiteral("q_i=Q_i/b_i"), QStringLiteral("(10)"));
    AddResult(flow, QStringLiteral("u"), QStringLiteral("u_i=Q_i/(b_i*h_i)"), QStringLiteral("(11)"));

    QFrame* scour = AddPanel(box, QStringLiteral("ScourPanel"), QStringLiteral("неразмывающая скорость для несвязанных грунтов, м/с"));
    AddResult(scour, QStringLiteral("R"), QStringLiteral("R_i=b_i*h_i/(b_i+2*h_i)"), QStringLiteral("(15)"));
    SoilLabel = new QLabel(scour);
    SoilLabel->setObjectName(QStringLiteral("SoilLabel"));
    Rows(scour)->addWidget(SoilLabel);
    AddResult(scour, QStringLiteral("dE"), QStringLiteral("d_э"));
    // Has a panel of its own because the row is shown only for some values of d, while the rows
    // around it stay.
    AddResult(AddPanel(Rows(scour), QStringLiteral("KPanel"), QString()), QStringLiteral("k"), QStringLiteral("k=0.785*d^0.75"));
    const char* scourFormulas[] = {
        "u_String(0i)=1.25*Sqrt((2*g*m/(2.6*rho_ж*n))*[!(rho_s-rho_ж)*d_э+0.044*C_гр*k])",
        "u_String(0i)=0.71*((nu^0.3*!(g*rho`)^0.35*d^0.05)/(Sqrt(String(0.0008)+(String(0.006)*(R_i)^(-0.25)))))",
        "u_String(0i)=1.8*(nu^0.136)*!(g*rho`)^0.432*d^0.292*lg!((660*R_i*nu^0.7)/(!(g*rho`)^0.35*d^0.24*k^1.81))",
        "u_String(0i)=sqrt(g*rho`*d)*lg!(11.5*R_i/k)"};
    const char* scourNumbers[] = {"(16)", "(12)", "(13)", "(14)"};
    // The index f is the formula code that RefreshStage1 compares with U0Formula, and the arrays
    // are read at f - 1. Codes do not follow the printed numbers: code 1 is formula (16), while 2,
    // 3 and 4 are (12), (13) and (14). Reordering the arrays would show the wrong formula.
    for (int f = 1; f <= 4; ++f) {
        QFrame* panel = AddPanel(Rows(scour), QStringLiteral("U0Panel%1").arg(f), QString());
        // C_гр and n are values of the first formula alone: the others leave them unset.
        if (f == 1) {
            AddResult(panel, QStringLiteral("Cgr"), QStringLiteral("C_гр=0.35*C^H"));
            AddResult(panel, QStringLiteral("n"), QStringLiteral("n=1+d_э/!(String(0.00005)+0.3*d_э)"));
        }
        AddResult(panel, QStringLiteral("u0_%1").arg(f), QString::fromUtf8(scourFormulas[f - 1]),
                  QString::fromUtf8(scourNumbers[f - 1]));
        if (f == 1) {
            AddFormula(panel, QStringLiteral("String(коэффициент однородности, принимаем равным 0,5)"));
            AddFormula(panel, QStringLiteral("String(коэффициент условий работы, принимаем равным 1)"));
        }
    }

    QFrame* fineness = AddPanel(box, QStringLiteral("FinenessPanel"), QStringLiteral("величина гидравлической крупности, м/с"));
    const char* finenessFormulas[] = {"W_0=(g*d^2*rho`)/(18*nu)", "W_0=d*!((g*rho`)/(11.2*sqrt(nu)))^(1/1.5)",
                                      "W_0=!((g*d^1.2*rho`)/(4.4*nu^0.2))^(1/1.8)", "W_0=1.2*sqrt(g*d*rho`)"};
    // Here the codes and the printed numbers do run together: 16 + f gives (17) for the first
    // formula and (20) for the fourth.
    for (int f = 1; f <= 4; ++f)
        AddResult(AddPanel(Rows(fineness), QStringLiteral("W0Panel%1").arg(f), QString()), QStringLiteral("W0_%1").arg(f),
                  QString::fromUtf8(finenessFormulas[f - 1]), QStringLiteral("(%1)").arg(16 + f));

    QFrame* time = AddPanel(box, QStringLiteral("TimePanel"), QStringLiteral("время элементарного размыва"));
    AddResult(time, QStringLiteral("dW"), QStringLiteral("Delta*W_i=0.5*(b_i*y_i*l_i-b_(i-1)*y_(i-1)*l_(i-1))"), QStringLiteral("(22)"));
    // The two rows for u_kp are nested in this panel because only formula (23) uses that value;
    // when formula (26) is shown instead, they disappear together with it.
    QFrame* mu23 = AddPanel(Rows(time), QStringLiteral("Mu23Panel"), QString());
    AddResult(mu23, QStringLiteral("mu23"), QStringLiteral("mu_i=0.01*!((u_kpi-u_String(0i))/(3*W_0))^4*!(d/R_i)^1.6"), QStringLiteral("(23)"));
    AddResult(AddPanel(Rows(mu23), QStringLiteral("Ukr24Panel"), QString()), QStringLiteral("ukr24"),
              QStringLiteral("u_kpi=2.63*(h_i)^0.5"), QStringLiteral("(24)"));
    AddResult(AddPanel(Rows(mu23), QStringLiteral("Ukr25Panel"), QString()), QStringLiteral("ukr25"),
              QStringLiteral("u_kpi=3.77*(h_i)^0.2"), QStringLiteral("(25)"));
    AddResult(AddPanel(Rows(time), QStringLiteral("Mu26Panel"), QString()), QStringLiteral("mu26"),
              QStringLiteral("mu_i=0.002*!(u_i/Sqrt(g*d))^3*!(1-u_String(0i)/u_i)*!(d/h_i)^1.25"), QStringLiteral("(26)"));
    AddResult(time, QStringLiteral("dt"), QStringLiteral("Delta*t_i=2*rho_d*Delta*W_i/(mu_i*Q_i)"), QStringLiteral("(21)"));
    AddResult(time, QStringLiteral("T"), QStringLiteral("T=Sigma(Delta*T)"));

    QFrame* volume = AddPanel(box, QStringLiteral("VolumePanel"), QStringLiteral("вытекший объем жидкости"));
    AddResult(volume, QStringLiteral("dV"), QStringLiteral("Delta*V_i=Q_i*Delta*t_i"), QStringLiteral("(27)"));
    AddResult(volume, QStringLiteral("V"), QStringLiteral("V_i=Sigma*Delta*V_i"), QStringLiteral("(28)"));
    AddResult(volume, QStringLiteral("dH"), QStringLiteral("Delta*H_i=Delta*V_i/F"), QStringLiteral("(29)"));
    box->addStretch();
    return page;
}

// Shows one step of Run.Steps. The fields of all formula variants receive the value, and the
// panels decide which of them is seen, so a change of variant never uncovers a number from another
// step.
void TRD0360703::RefreshStage1()
{
    // A disabled spin edit means there is no stage 1 result to show. The check for an empty list
    // also protects the index below, since last would be -1.
    if (!JvSpinEdit1 || !JvSpinEdit1->isEnabled() || Run.Steps.empty()) {
        Stage1Box->setVisible(false);
        return;
    }
    const int last = int(Run.Steps.size()) - 1;
    const TStep1& s = Run.Steps[size_t(ChosenIndex(FinalChoice1, JvSpinEdit1, last))];
    // Hidden while values and panels are switched one after another, and shown again at the end
    // when they all belong to the same step.
    Stage1Box->setVisible(false);
    const double hmax = DAMRISK_VAR->FieldByName(QStringLiteral("HMAX"))->AsFloat();
    const double maxv = DAMRISK_VAR->FieldByName(QStringLiteral("MAXV"))->AsFloat();
    const int gt = DAMRISK_VAR->FieldByName(QStringLiteral("GT"))->AsInteger();
    bool unused = false;
    // Needed only for the formula choices F2 and F4; the flag that ReadParams fills is not used
    // here.
    const TBreachParams f = ReadParams(unused);

    // Doubles are compared with a tolerance, as exact equality cannot be relied on. For HMAX = 12
    // a level of 11.99995 counts as reached and 11.9998 does not.
    const bool reached = std::fabs(s.y - hmax) < 0.0001;
    ReachedLabel->setText(reached ? QStringLiteral("Достигнута") : QStringLiteral("Не достигнута"));
    ShowResult(QStringLiteral("dy"), s.dy);
    ShowPanel(QStringLiteral("BreachPanelMax"), reached);
    ShowPanel(QStringLiteral("BreachPanel"), !reached);
    // Fills "db" and "dbMax", "y" and "yMax" and so on with the same values; only one of the two
    // panels is visible.
    for (const QString& suffix : {QString(), QStringLiteral("Max")}) {
        ShowResult(QStringLiteral("db") + suffix, s.db);
        ShowResult(QStringLiteral("y") + suffix, s.y);
        ShowResult(QStringLiteral("b") + suffix, s.b);
        ShowResult(QStringLiteral("l") + suffix, s.l);
    }
    const std::pair<const char*, double> flow[] = {{"H", s.H}, {"h", s.h}, {"Q", s.Q}, {"q", s.q}, {"u", s.u},
                                                   {"R", s.R}, {"k", s.k}, {"Cgr", s.Cgr}, {"n", s.n}};
    for (const auto& [name, value] : flow)
        ShowResult(QLatin1String(name), value);
    static const char* const soils[] = {"супесей", "суглинков", "глины"};
    // A GT outside 0..2 falls back to the first name, so the array is not read past its end: 2
    // gives "глины", 5 gives "супесей".
    SoilLabel->setText(QStringLiteral("эквивалентный диаметр отрывающихся отдельностей\nсвязанного грунта для ") +
                       QString::fromUtf8(soils[gt >= 0 && gt <= 2 ? gt : 0]));
    // Sets the text directly instead of through ShowResult, so this field keeps its own background
    // whatever the value is.
    results_.value(QStringLiteral("dE"))->setText(Number(s.dE));
    // The limit itself is excluded: d = 0.25 hides the row and d = 0.26 shows it.
    ShowPanel(QStringLiteral("KPanel"), s.d > 0.25);
    // The formula is worked out again from the input choice and the step's d, so it can differ
    // between steps. F4 and F2 are read from the current input, while the numbers come from Run.
    const int u0 = U0Formula(f.F4, s.d);
    const int w0 = W0Formula(f.F2, s.d);
    for (int formula = 1; formula <= 4; ++formula) {
        ShowPanel(QStringLiteral("U0Panel%1").arg(formula), formula == u0);
        ShowResult(QStringLiteral("u0_%1").arg(formula), s.u0);
        ShowPanel(QStringLiteral("W0Panel%1").arg(formula), formula == w0);
        // Five decimals, because small values would be lost with the usual three: 0.00042 would
        // read as 0.000.
        ShowResult(QStringLiteral("W0_%1").arg(formula), s.W0, 10, 5);
    }
    ShowResult(QStringLiteral("dW"), s.dW);
    // Chooses between formulas (23) and (26) for mu. With u0 = 0.5 the limit is 1.35: u = 1.4
    // takes (23), and u = 1.2 takes (26) when d = 0.2. A d of 0.15 or less takes (23) at any
    // velocity.
    const bool capacity23 = s.u >= 2.7 * s.u0 || s.d <= 0.15;
    ShowPanel(QStringLiteral("Mu23Panel"), capacity23);
    ShowPanel(QStringLiteral("Mu26Panel"), !capacity23);
    for (const QString& name : {QStringLiteral("mu23"), QStringLiteral("mu26")}) {
        ShowResult(name, s.mu, 8, 5);
        // Marks a small mu in yellow, for example 0.0021. It must follow ShowResult, which resets
        // the colour. For NaN the comparison is false, so the red background stays.
        if (s.mu < 0.003)
            Colour(name, Qt::yellow);
    }
    // Exactly one of the two rows is shown: (24) while the level is below HMAX, (25) once it is
    // equal or higher. Both fields hold the same ukr.
    ShowPanel(QStringLiteral("Ukr24Panel"), hmax > s.y);
    ShowPanel(QStringLiteral("Ukr25Panel"), !(hmax > s.y));
    ShowResult(QStringLiteral("ukr24"), s.ukr);
    ShowResult(QStringLiteral("ukr25"), s.ukr);
    ShowResult(QStringLiteral("dt"), s.dt);
    ShowResult(QStringLiteral("T"), s.T);
    ShowResult(QStringLiteral("dV"), s.dV);
    ShowResult(QStringLiteral("V"), s.V);
    // The volume turns yellow when it reaches MAXV: for MAXV = 1000, 999 has the normal background
    // and 1000 is yellow. The NaN check is needed because maxv > NaN is false, which would paint
    // yellow over the red set by ShowResult.
    if (!std::isnan(s.V))
        Colour(QStringLiteral("V"), maxv > s.V ? QApplication::palette().color(QPalette::Base) : QColor(Qt::yellow));
    ShowResult(QStringLiteral("dH"), s.dH);
    Stage1Box->setVisible(true);
    // The selector on the stage 2 page is opened or closed here, after a successful stage 1
    // refresh. When this method returns early, its state does not change.
    RadioGroup8->setEnabled(Run.Stage2.Done);
    JvSpinEdit2->setEnabled(Run.Stage2.Done);
}

// One set of fields serves both tabs, the full and the specific discharge; RefreshStage2 replaces
// the formulas that differ. The texts given here are those of the first tab.
QWidget* TRD0360703::BuildStage2Page()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    TabControl1 = new QTabBar(page);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->addTab(QStringLiteral("Расчет для полного расход"));
    TabControl1->addTab(QStringLiteral("Расчет для удельного расхода"));
    layout->addWidget(TabControl1);
    // Connected after the tabs are added, because adding the first tab already emits
    // currentChanged, at a time when the fields below do not exist yet.
    connect(TabControl1, &QTabBar::currentChanged, this, [this] { RefreshStage2(); });
    // A local pointer is enough here, since this scroll area is not hidden and shown as a whole
    // the way Stage1Box and Stage3Box are.
    QScrollArea* scroll = nullptr;
    QVBoxLayout* box = PageLayout(scroll, page, QStringLiteral("Stage2Box"));
    layout->addWidget(scroll, 1);

    QFrame* inputs = AddPanel(box, QStringLiteral("ToeInputs"), QStringLiteral("Исходные данные"));
    AddResult(inputs, QStringLiteral("s2_Q"), QStringLiteral("Q_max"));
    AddResult(inputs, QStringLiteral("s2_b1"), QStringLiteral("b_1"));
    AddResult(inputs, QStringLiteral("s2_h1"), QStringLiteral("h_1"));
    AddResult(inputs, QStringLiteral("s2_i"), QStringLiteral("i=1//n_отк"));
    AddResult(inputs, QStringLiteral("s2_K0"), QStringLiteral("K_String(01)=Q_max/sqrt(i)"));

    QFrame* search = AddPanel(box, QStringLiteral("SearchPanel"), QStringLiteral("Определение нормальной глубины"));
    RadioGroup8 = StepSelector(search, QStringLiteral("RadioGroup8"), StepChoice2, FinalChoice2, JvSpinEdit2);
    JvSpinEdit2->setObjectName(QStringLiteral("JvSpinEdit2"));
    Rows(search)->addWidget(RadioGroup8);
    for (QRadioButton* button : {StepChoice2, FinalChoice2})
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RefreshStage2();
        });
    connect(JvSpinEdit2, &QDoubleSpinBox::valueChanged, this, [this] { RefreshStage2(); });
    AddResult(search, QStringLiteral("s2_rowh"), QStringLiteral("h_1"));
    AddResult(search, QStringLiteral("s2_rowKr"),
              QStringLiteral("K_r1=40*b_кр1*h_1*Root(3,!((b_кр1*h_1)/(b_кр1+2*h_1))^2)"));
    // The two labels hold the comparison for the chosen iteration and the conclusion from it. They
    // stay empty until RefreshStage2 writes formula text into them.
    SearchLabel1 = new TMLabel(search);
    SearchLabel1->setObjectName(QStringLiteral("SearchLabel1"));
    SearchLabel2 = new TMLabel(search);
    SearchLabel2->setObjectName(QStringLiteral("SearchLabel2"));
    Rows(search)->addWidget(SearchLabel1);
    Rows(search)->addWidget(SearchLabel2);

    QFrame* depths = AddPanel(box, QStringLiteral("DepthPanel"), QStringLiteral("Параметры потока на откосе"));
    AddResult(depths, QStringLiteral("s2_hkr"), QStringLiteral("h_kp=Root(3,alpha*(Q^2)_max/(g*b^2))"));
    AddResult(depths, QStringLiteral("s2_h0"), QStringLiteral("h_0"));
    AddResult(depths, QStringLiteral("s2_hmax"), QStringLiteral("h_max"));
    AddResult(depths, QStringLiteral("s2_hmin"), QStringLiteral("h_min"));
    AddResult(depths, QStringLiteral("s2_hsr"), QStringLiteral("h_ср"));
    AddResult(depths, QStringLiteral("s2_bsr"), QStringLiteral("b_ср=b_1"));
    AddResult(depths, QStringLiteral("s2_j"), QStringLiteral("Line(j)=45*Root(3,h_ср*!(b_ср/(b_ср+2*h_ср))^4)"));
    AddResult(depths, QStringLiteral("s2_X"), QStringLiteral("X=3.4-(2.8/(b_ср/h_ср+2))"));
    AddResult(depths, QStringLiteral("s2_eta1"), QStringLiteral("eta_1=h_max/h_0"));
    AddResult(depths, QStringLiteral("s2_eta2"), QStringLiteral("eta_2=h_min/h_0"));
    auto* tableRow = new QHBoxLayout;
    tableRow->addWidget(new QLabel(QStringLiteral("функции относительной глубины по"), depths));
    TableLink = new QLabel(QStringLiteral("таблице"), depths);
    TableLink->setObjectName(QStringLiteral("TableLink"));
    TableLink->setStyleSheet(QStringLiteral("color: blue"));
    // A label with plain text has no click signal, so the window receives its events through its
    // own event filter instead.
    TableLink->installEventFilter(this);
    tableRow->addWidget(TableLink);
    tableRow->addStretch();
    Rows(depths)->addLayout(tableRow);
    AddResult(depths, QStringLiteral("s2_phi1"), QStringLiteral("phi(eta_1)"));
    AddResult(depths, QStringLiteral("s2_phi2"), QStringLiteral("phi(eta_2)"));
    AddResult(depths, QStringLiteral("s2_L"), QStringLiteral("L=h_0*n_отх*[eta_2-eta_1-!(1-Line(j))*!(phi(eta_2)-phi(eta_1))]"));
    // The final depth has one field in each of the two panels, "_short" and "_long", because the
    // formula beside it depends on how L compares with L_0.
    QFrame* shortSlope = AddPanel(Rows(depths), QStringLiteral("ToeShortPanel"), QStringLiteral("L < L_0"));
    AddResult(shortSlope, QStringLiteral("s2_h0f_short"), QStringLiteral("h_0=h_1"));
    QFrame* longSlope = AddPanel(Rows(depths), QStringLiteral("ToeLongPanel"), QStringLiteral("L > L_0"));
    AddResult(longSlope, QStringLiteral("s2_h0f_long"),
              QStringLiteral("h_0=L_0/(n_отх*(eta_2-eta_1-(1-Line(j))*[phi(eta_2)-phi(eta_1)]))"));
    AddResult(depths, QStringLiteral("s2_u"), QStringLiteral("u=Q_max/(b_1*h_01)"));
    box->addStretch();
    return page;
}

// Shows one variant of the toe calculation and one iteration of its search for the normal depth.
// Tab and selector are independent: on a change of tab the chosen index is limited again to the
// number of rows of the new variant.
void TRD0360703::RefreshStage2()
{
    if (!Run.Stage2.Done)
        return;
    // Any tab index other than 1, including the -1 of a tab bar without a current tab, is taken as
    // the full discharge, so the index into Calc stays valid.
    const int variant = TabControl1->currentIndex() == 1 ? 1 : 0;
    const TStep2Calc& c = Run.Stage2.Calc[size_t(variant)];
    const bool specific = variant == 1;
    // Both texts are always set, never just the different one, because the labels are shared and
    // would otherwise keep the formula of the tab seen before.
    formulas_.value(QStringLiteral("s2_Q"))->setText(specific ? QStringLiteral("q_max") : QStringLiteral("Q_max"));
    formulas_.value(QStringLiteral("s2_K0"))->setText(specific ? QStringLiteral("K_String(02)=q_max/sqrt(i)")
                                                               : QStringLiteral("K_String(01)=Q_max/sqrt(i)"));
    formulas_.value(QStringLiteral("s2_rowKr"))
        ->setText(specific ? QStringLiteral("K_r2=40*b_кр2*h_2*Root(3,!((b_кр2*h_2)/(b_кр2+2*h_2))^2)")
                           : QStringLiteral("K_r1=40*b_кр1*h_1*Root(3,!((b_кр1*h_1)/(b_кр1+2*h_1))^2)"));
    formulas_.value(QStringLiteral("s2_hkr"))->setText(specific ? QStringLiteral("h_kp=Root(3,alpha*(q^2)_max/g)")
                                                                : QStringLiteral("h_kp=Root(3,alpha*(Q^2)_max/(g*b^2))"));
    formulas_.value(QStringLiteral("s2_u"))->setText(specific ? QStringLiteral("u=q_max/(h_02)")
                                                              : QStringLiteral("u=Q_max/(b_1*h_01)"));
    // These values are formatted with precision 4 and those of the next list with the default 8.
    // The width b1 appears twice, as b_1 and as b_ср, which the page defines as equal.
    const std::pair<const char*, double> coarse[] = {{"s2_Q", c.Q},       {"s2_b1", c.b1},     {"s2_h1", c.h1},
                                                     {"s2_hkr", c.hkr},   {"s2_h0", c.h0},     {"s2_hmax", c.hmax},
                                                     {"s2_hmin", c.hmin}, {"s2_hsr", c.hsr},   {"s2_bsr", c.b1}};
    for (const auto& [name, value] : coarse)
        ShowResult(QLatin1String(name), value, 4);
    const std::pair<const char*, double> fine[] = {{"s2_L", c.L},       {"s2_j", c.j},       {"s2_eta1", c.eta1},
                                                   {"s2_eta2", c.eta2}, {"s2_phi1", c.phi1}, {"s2_phi2", c.phi2},
                                                   {"s2_X", c.X},       {"s2_u", c.u},       {"s2_K0", c.K0}};
    for (const auto& [name, value] : fine)
        ShowResult(QLatin1String(name), value);
    // L equal to L_0 goes to the long panel, and so does a NaN in either value, because the
    // comparison is then false.
    const bool shortSlope = c.L < c.L0;
    ShowPanel(QStringLiteral("ToeShortPanel"), shortSlope);
    ShowPanel(QStringLiteral("ToeLongPanel"), !shortSlope);
    ShowResult(QStringLiteral("s2_h0f_short"), c.h0f);
    ShowResult(QStringLiteral("s2_h0f_long"), c.h0f);
    // The slope is the inverse of NOTK: 2.5 gives 0.4. A zero is turned into NaN, so the field
    // becomes red instead of showing the result of a division by zero.
    ShowResult(QStringLiteral("s2_i"), Run.Stage2.NOTK != 0 ? 1 / Run.Stage2.NOTK : std::nan(""));

    // ChosenIndex needs at least one row. The values above do not depend on the search rows and
    // have been written already.
    if (c.Rows.empty())
        return;
    const int last = int(c.Rows.size()) - 1;
    const int index = ChosenIndex(FinalChoice2, JvSpinEdit2, last);
    const TStep2Iteration& row = c.Rows[size_t(index)];
    ShowResult(QStringLiteral("s2_rowh"), row.h, 4);
    ShowResult(QStringLiteral("s2_rowKr"), row.Kr);
    const QString k0 = Number(c.K0), kr = Number(row.Kr), h = Number(row.h);
    // A found row is shown as an approximate match of K0 and Kr and its depth is named as the
    // result. Other rows show which of the two is larger: K0 = 150 with Kr = 140 gives ">".
    if (row.Found) {
        SearchLabel1->setText(QStringLiteral("K_String(01)*String(%1)~~K_r1*String(%2)").arg(k0, kr));
        SearchLabel2->setText(
            QStringLiteral("String(Значение )*h_1=String(%1)*String( является искомым значение нормальной глубины )").arg(h));
    } else {
        SearchLabel1->setText(QStringLiteral("K_String(01)*String(%1)%2K_r1*String(%3)")
                                  .arg(k0, c.K0 > row.Kr ? QStringLiteral(">") : QStringLiteral("<"), kr));
        // The change of depth is taken from the row after the chosen one: for row 3 of 0..7 it is
        // the dh of row 4. The last row has no successor and gets NaN.
        const double next = index < last ? c.Rows[size_t(index) + 1].dh : std::nan("");
        SearchLabel2->setText(
            QStringLiteral("String(Значение )*h_1=String(%1)*String( изменяем на %2)").arg(h, Number(next)));
    }
}

// The page has two parts with different sources: the fields are filled by RefreshStage3 from Run,
// while the grid below reads its rows through partSource_. The grid stays visible when Stage3Box
// is hidden.
QWidget* TRD0360703::BuildStage3Page()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* start = new QVBoxLayout;
    // Attached to the page layout before the first panel is added, because AddPanel asks the
    // layout for its parent widget.
    layout->addLayout(start);
    QFrame* before = AddPanel(start, QStringLiteral("Stage3Inputs"), QStringLiteral("Исходные данные с предыдущего этапа"));
    AddResult(before, QStringLiteral("s3_QP"), QStringLiteral("Q_П"));
    AddResult(before, QStringLiteral("s3_h0"), QStringLiteral("h_0"));
    AddResult(before, QStringLiteral("s3_u0"), QStringLiteral("u_0"));
    AddResult(before, QStringLiteral("s3_b0"), QStringLiteral("b_0"));

    QVBoxLayout* box = PageLayout(Stage3Box, page, QStringLiteral("Stage3Box"));
    layout->addWidget(Stage3Box, 1);
    QFrame* section = AddPanel(box, QStringLiteral("SectionPanel"), QStringLiteral("Параметры потока в створе"));
    AddResult(section, QStringLiteral("s3_I"), QStringLiteral("I_Лi=(A_(Дi-1)-A_(Дi))/L_Лi"));
    QFrame* flat = AddPanel(Rows(section), QStringLiteral("FlatPanel"), QStringLiteral("при      <0,01"));
    AddResult(flat, QStringLiteral("s3_X"), QStringLiteral("Line(X_i)=l_i*Sqrt(g*h_(i-1))/(b_(i-1)*u_(i-1))"));
    // The formulas for u and h are left empty here because their form depends on F5 and F6;
    // RefreshStage3 sets them.
    AddResult(flat, QStringLiteral("s3_u"), QString());
    AddResult(flat, QStringLiteral("s3_h"), QString());
    AddResult(flat, QStringLiteral("s3_b"), QStringLiteral("b_i=b_(i-1)*(1+4.69*Line(X_i)^0.6)"));
    QFrame* steep = AddPanel(Rows(section), QStringLiteral("SteepPanel"), QStringLiteral("при      >0,01"));
    AddResult(steep, QStringLiteral("s3_hkr"), QStringLiteral("h_kp=Root(5,((2*alpha*(Q^2)_П)/(q*m^2)))"));
    AddResult(steep, QStringLiteral("s3_hH"), QStringLiteral("h^H=Sqrt((2*Q_П)/(m*C*sqrt(R_i)))"));
    AddResult(steep, QStringLiteral("s3_m"), QStringLiteral("m=ctg((alpha_Л+alpha_П)/2)"));
    AddResult(steep, QStringLiteral("s3_l"),
              QStringLiteral("l=(h_i-h_(i-1)-0.056*((U^2)_(i-1)-(U^2)_(i)))/(i-((U^2)_ср/((С^2)_ср*R_ср)))"));
    QFrame* interpolated = AddPanel(Rows(steep), QStringLiteral("InterpolatedPanel"), QStringLiteral("l < L_Лi"));
    AddResult(interpolated, QStringLiteral("s3_hi"), QStringLiteral("h_i=h_(i-1)+!(h_i-h_(i-1))*l/(L_Лi)"));
    // Only a caption: this panel tells that the curve is longer than the reach and has no values
    // of its own, so the returned pointer is not kept.
    AddPanel(Rows(steep), QStringLiteral("LongReachPanel"), QStringLiteral("l > L_Лi"));
    AddResult(section, QStringLiteral("s3_S"), QStringLiteral("S=((h_(i-1)*(m_л+m_п)_(i-1)+h_i*(m_л+m_п)_i)/2)*L_лi"));
    AddResult(section, QStringLiteral("s3_P"), QStringLiteral("P_i=(2.7*rho_ж*(u^2)_i)/2"));
    AddResult(section, QStringLiteral("s3_Sk"), QStringLiteral("S_k=Q_П/u"));
    box->addStretch();

    KVGrid3 = new TKVGrid(page);
    KVGrid3->setObjectName(QStringLiteral("KVGrid3"));
    KVGrid3->SetDataSource(partSource_);
    const std::pair<const char*, const char*> columns[] = {
        {"NUM", "№\r\nствора"},      {"L", "Расстояние\r\nот дамбы, м"},        {"Ii", "Уклон\r\nучастка\r\nлога"},
        {"ui", "скорость\r\nпотока"}, {"hi", "глубина\r\nпотока"},              {"bi", "ширина\r\nпотока"},
        {"S", "Площадь\r\nмакс. за-\r\nтопления"}, {"P", "Гидродина-\r\nическое дав-\r\nление"},
        {"T", "Время\r\nдобегания\r\nдо створа, ч"}};
    // Field names are plain Latin text, but the titles contain Cyrillic and have to be converted
    // from UTF-8.
    for (const auto& [field, title] : columns)
        AddGridColumn(KVGrid3, QLatin1String(field), QString::fromUtf8(title), QString(), true);
    KVGrid3->ReadOnly = true;
    // Gives every cell the same grey as the result fields, whatever the column or row, to match a
    // grid that cannot be edited.
    KVGrid3->OnGetCellParams = [](QObject*, TField*, QFont&, QColor&, QColor& background, bool) { background = Light3D; };
    layout->addWidget(KVGrid3, 1);
    return page;
}

// Copies the calculated values of a section into the current row of the set, so the set must
// already stand on the row to be filled. The section is found by NUM and not by position, which
// keeps the result right in any row order. A row without a matching section is left as it is.
void TRD0360703::ShowSectionCells(TDataSet* set)
{
    const std::vector<TValleySection>& sections = Run.Stage3.Sections;
    if (sections.size() < 2)
        return;
    const int num = set->FieldByName(QStringLiteral("NUM"))->AsInteger();
    for (const TValleySection& s : sections) {
        if (s.num != num)
            continue;
        // The travel time is divided by 3600 for the column in hours, so 5400 seconds are written
        // as 1.5. The other values are written in the units of the calculation.
        const std::pair<const char*, double> cells[] = {{"li", s.L}, {"ui", s.u}, {"Ii", s.I},  {"hi", s.h},
                                                        {"bi", s.b}, {"hkr", s.hkr}, {"hh", s.hH}, {"ls", s.l},
                                                        {"S", s.S},  {"P", s.P},  {"Dist", s.li}, {"T", s.T / 3600}};
        for (const auto& [name, value] : cells)
            set->FieldByName(QLatin1String(name))->SetAsString(FormatFixedOrError(7, 4, TFloatFormat::ffFixed, value));
        // Stops at the first match, so if two sections had the same number the earlier one would
        // be used.
        return;
    }
}

// Shows the details of the section on which the cursor of DAMRISK_Part stands, so it has to run
// again whenever that row or the results change.
void TRD0360703::RefreshStage3()
{
    // Allows a call before the page has been built.
    if (!Stage3Box)
        return;
    const std::vector<TValleySection>& sections = Run.Stage3.Sections;
    const bool shown = sections.size() >= 2;
    ShowPanel(QStringLiteral("Stage3Inputs"), shown);
    // Hidden first, so each early return below leaves the details out of sight instead of showing
    // those of another section.
    Stage3Box->setVisible(false);
    if (!shown || !DAMRISK_Part->Active() || DAMRISK_Part->IsEmpty())
        return;
    ShowResult(QStringLiteral("s3_QP"), Run.Stage3.QP);
    ShowResult(QStringLiteral("s3_h0"), Run.Stage3.h0);
    ShowResult(QStringLiteral("s3_u0"), Run.Stage3.u0);
    ShowResult(QStringLiteral("s3_b0"), Run.Stage3.b0);
    const int num = DAMRISK_Part->FieldByName(QStringLiteral("NUM"))->AsInteger();
    size_t index = 0;
    while (index < sections.size() && sections[index].num != num)
        ++index;
    // Entry 0 has no section before it, and the formulas on this page need the values of section
    // i-1. An index equal to the size means that NUM was not found.
    if (index == 0 || index >= sections.size())
        return;
    const TValleySection& s = sections[index];
    bool unused = false;
    const TBreachParams f = ReadParams(unused);
    // F5 chooses the sign in the denominator for the velocity, F6 does the same for the depth
    // below. With X = 1 the factor for the velocity is 1 - 1/2.32 = 0.569 when F5 is 0 and 1 -
    // 1/4.32 = 0.769 otherwise.
    formulas_.value(QStringLiteral("s3_u"))
        ->setText(f.F5 == 0 ? QStringLiteral("u_i=(Q_П/(b_(i-1)*h_(i-1)))*!(1-Line(X_i)/(3.32-Line(X_i)))")
                            : QStringLiteral("u_i=(Q_П/(b_(i-1)*h_(i-1)))*!(1-Line(X_i)/(3.32+Line(X_i)))"));
    formulas_.value(QStringLiteral("s3_h"))
        ->setText(f.F6 == 0 ? QStringLiteral("h_i=h_(i-1)*(1-Line(X_i)/(2.85-Line(X_i)))")
                            : QStringLiteral("h_i=h_(i-1)*(1-Line(X_i)/(2.85+Line(X_i)))"));
    // A slope exactly equal to SteepSlope belongs to the steep case.
    const bool flat = s.I < SteepSlope;
    ShowPanel(QStringLiteral("FlatPanel"), flat);
    ShowPanel(QStringLiteral("SteepPanel"), !flat);
    // Both panels lie inside SteepPanel, so this choice is seen only for a steep section. When l
    // equals the reach length, the long-reach caption is shown.
    const bool interpolated = s.l < s.li;
    ShowPanel(QStringLiteral("InterpolatedPanel"), interpolated);
    ShowPanel(QStringLiteral("LongReachPanel"), !interpolated);
    // The depth s.h is written to two fields, "s3_h" in the flat panel and "s3_hi" in the steep
    // one; only one of these panels is visible.
    const std::pair<const char*, double> values[] = {
        {"s3_I", s.I},   {"s3_X", s.X},  {"s3_u", s.u}, {"s3_h", s.h}, {"s3_b", s.b},   {"s3_hkr", s.hkr}, {"s3_hH", s.hH},
        {"s3_m", s.m},   {"s3_l", s.l},  {"s3_hi", s.h}, {"s3_S", s.S}, {"s3_P", s.P},  {"s3_Sk", s.Sk}};
    for (const auto& [name, value] : values)
        ShowResult(QLatin1String(name), value);
    Stage3Box->setVisible(true);
}

// The order matters: the lists are filled, then Chart2 is created, and only then are the signals
// connected. Filling a combo box changes its current index, and RefreshChart needs the chart and
// both lists to exist.
QWidget* TRD0360703::BuildChartPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* choices = new QHBoxLayout;
    ComboBox2 = new QComboBox(page);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(BreachChartNames());
    ComboBox3 = new QComboBox(page);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->addItems({QStringLiteral("часы"), Seconds, Seconds});
    ComboBox3->setCurrentIndex(1);
    choices->addWidget(ComboBox2, 1);
    choices->addWidget(ComboBox3);
    layout->addLayout(choices);
    Chart2 = new TDBChart(page);
    Chart2->setObjectName(QStringLiteral("Chart2"));
    Chart2->Legend.Visible = false;
    Chart2->setMinimumSize(400, 300);
    // Makes a right click arrive as customContextMenuRequested, which opens the menu built below
    // at the cursor.
    Chart2->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(Chart2, 1);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { RefreshChart(); });
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] { RefreshChart(); });

    // The chart is the parent of the menu and deletes it with itself; the actions belong to the
    // menus.
    auto* popup = new QMenu(Chart2);
    act3D = popup->addAction(QStringLiteral("3D вид"));
    act3D->setCheckable(true);
    QMenu* scale = popup->addMenu(QStringLiteral("Шкала значений"));
    actLinear = scale->addAction(QStringLiteral("Линейная"));
    actLogarithmic = scale->addAction(QStringLiteral("Логарифмическая"));
    // The two actions are not in an exclusive group, so SetLogarithmicScale has to keep their
    // check marks opposite to each other.
    for (QAction* action : {actLinear, actLogarithmic})
        action->setCheckable(true);
    actLinear->setChecked(true);
    connect(actLinear, &QAction::triggered, this, [this] { SetLogarithmicScale(false); });
    connect(actLogarithmic, &QAction::triggered, this, [this] { SetLogarithmicScale(true); });
    connect(Chart2, &QWidget::customContextMenuRequested, popup,
            [this, popup](const QPoint& at) { popup->popup(Chart2->mapToGlobal(at)); });
    return page;
}

// Sets both marks explicitly, because a click on the item that is already checked would otherwise
// clear it and leave neither checked. setChecked does not emit triggered, so the handlers are not
// called again from here.
void TRD0360703::SetLogarithmicScale(bool logarithmic)
{
    actLinear->setChecked(!logarithmic);
    actLogarithmic->setChecked(logarithmic);
    Chart2->LeftAxis.Logarithmic = logarithmic;
    RefreshChart();
}

// Blocking the signal and refreshing by hand gives exactly one refresh, even when index is already
// the current one and the combo box would not report a change.
void TRD0360703::SelectChart(int index)
{
    const QSignalBlocker block(ComboBox2);
    ComboBox2->setCurrentIndex(index);
    RefreshChart();
}

// Rebuilds the chart from Run for the chosen chart and time unit. It reads JvSpinEdit1, so the
// stage 1 page must have been built before the first call.
void TRD0360703::RefreshChart()
{
    // The old curve is removed before any check, so without results, or for a chart without
    // points, the area is left empty rather than showing an earlier run.
    Chart2->RemoveAllSeries();
    Chart2->update();
    if (!JvSpinEdit1->isEnabled())
        return;
    // The last argument is true for hours: it holds for any text in ComboBox3 other than Seconds.
    const TBreachChart chart = BreachChart(ComboBox2->currentIndex(), Run, ComboBox3->currentText() != Seconds);
    Chart2->Title = {chart.Title};
    Chart2->BottomAxis.Title = chart.BottomTitle;
    Chart2->LeftAxis.Title = chart.LeftTitle;
    // The time unit can be changed only for charts that report a choice; for the others the box
    // keeps its value but is locked. This and the titles are set even when there are no points.
    ComboBox3->setEnabled(chart.UnitChoice);
    if (chart.Points.empty())
        return;
    auto* series = Chart2->AddSeries<TLineSeries>();
    series->SeriesColor = Qt::red;
    for (const QPointF& point : chart.Points)
        series->AddXY(point.x(), point.y());
}

}   // namespace damrisk
