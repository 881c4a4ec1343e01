/*
 * Calculates saturated vapour pressure by one of six formulas, each with its own page of inputs
 * over one shared calculation row. Column CL01 holds the formula, counted from 1, and CL02 the
 * variant of the critical temperature; pages, combo boxes and calculations all follow these
 * columns. Open binds the row, shows the stored choice and fills in reference values,
 * CalcActExecute checks the inputs and writes the pressure to P, and SaveAll passes P on to the
 * owner's descriptor. The pages reuse the same columns with different meanings and units, so a
 * change of formula has to clear them.
 */
#include "modules/hazard/ui/calculators/LocalCalc24Wnd.h"

#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/calculators/PropertyFormulas.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"

#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

namespace heldra {

namespace {

const QString VapourWarningCaption = QStringLiteral("Пердпреждение...");
const QString VapourDescriptorName = QStringLiteral("Pн - давление насыщенного пара при расчетной температуре жидкости");

// The principal inputs a change of formula clears.
const QStringList PrincipalInputs{QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("K4"),
                                  QStringLiteral("K5"), QStringLiteral("M"),  QStringLiteral("P")};

// One required input: the column tested for zero and the line shown when it is missing. Both
// pointers refer to string literals, so nothing has to be freed.
struct TInputLine
{
    // Plain Latin letters, converted with fromLatin1.
    const char* Column;
    // Russian text converted with fromUtf8, so the literals must be compiled as UTF-8.
    const char* Text;
};

// The missing-input lines of each formula, in the order they are listed.
const std::vector<std::vector<TInputLine>>& MissingLines()
{
    // The outer index is the calculation tag, CL01 - 1, so the lists must keep the order of the
    // formulas. Tags 6 and 7 have no list here. The table is built on the first call and then
    // shared by all windows.
    static const std::vector<std::vector<TInputLine>> lines{
        {{"K1", "- удельная теплота кипения жидкости при температуре перегрева"},
         {"K2", "- температура кипения"},
         {"K3", "- температура окружающей среды,"},
         {"M", "- молярная масса"}},
        {{"K5", "- мольная энтальпия испарения"}, {"K2", "- температура кипения"}, {"K3", "- температура окружающей среды,"}},
        {{"K5", "- удельная теплота парообразования горючей жидкости"},
         {"K2", "- температура кипения"},
         {"K3", "- температура окружающей среды,"}},
        {{"G1_1", "- константа A уравнения Антуана"},
         {"G1_2", "- константа B уравнения Антуана"},
         {"G2_1", "- константа Ca уравнения Антуана"}},
        {{"K2", "- величина температуры вспышки"}},
        {{"K3", "- величина расчетной температуры"},
         {"K2", "- температура кипения"},
         {"K1", "- теплота парообразования"},
         {"K4", "- средняя температура кипения нефтяной фракции"}},
    };
    return lines;
}

// Indexed by CL01 - 1, as is FormulaTopics below; a formula added or moved must be changed in both
// arrays.
const char* const VapourTemplates[] = {"heldra_calc18205.jdbr", "heldra_calc18206.jdbr", "heldra_calc18207.jdbr",
                                 "heldra_calc18208.jdbr", "heldra_calc18209.jdbr", "heldra_calc18210.jdbr"};
const char* const FormulaTopics[] = {"pnas.htm#BM350", "entalp.htm", "pr96.htm#sub_1210005", "antuan.htm", "", "entalp.htm"};

// The line of help buttons at the foot of a page, made on first use.
QHBoxLayout* helpLine(QGridLayout* grid)
{
    // Looks only at the last row of the grid. If it already holds a horizontal line, the button
    // joins it; otherwise a new line is started one row lower. So the help buttons of a page have
    // to be added one after another, once its inputs are in place.
    const int row = grid->rowCount() - 1;
    if (QLayoutItem* item = grid->itemAtPosition(row, 0); item && item->layout())
        if (auto* line = qobject_cast<QHBoxLayout*>(item->layout()))
            return line;
    auto* line = new QHBoxLayout;
    grid->addLayout(line, row + 1, 0, 1, 4);
    // The stretch comes first, so buttons added later gather at the right end.
    line->addStretch(1);
    return line;
}

}   // namespace

TLocalCalc24Wnd::TLocalCalc24Wnd()
    : TCalculatorWnd(QStringLiteral("LocalCalc24Wnd"),
                     QStringLiteral("Давление насыщенного пара при расчетной температуре жидкости"))
{
    // The same number as PKIND in the query of Open; the two must stay equal for the window to
    // find its own rows.
    MethodCode = 1138;
    AddSubstanceLine();
    ComboBox = new QComboBox(this);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    // The position of an item fixes its meaning everywhere: item 3, the Antoine constants, is CL01
    // = 4, page 3, tag 3 in CalcActExecute and case 4 in GetParams. New items belong at the end,
    // or stored rows would change their formula.
    ComboBox->addItems({QStringLiteral("Клаузиуса-Клапейрона  (Lисп*M )"), QStringLiteral("Клаузиуса-Клапейрона  (vapH )"),
                        QStringLiteral("Клаузиуса-Клапейрона  (r)"), QStringLiteral("Через константы Антуана"),
                        QStringLiteral("Формула Сучкова"), QStringLiteral("Корелляция Миллера")});
    FormulaBox()->addWidget(ComboBox);
    PageControl = new QStackedWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    FormulaBox()->addWidget(PageControl);
    // Must run before the connections below, because it creates TkrComboBox.
    buildPages();
    // The activated signal comes only from a choice by the user. SetCLCMode can therefore set the
    // index from the row without running ComboBoxChange, which would clear the stored inputs.
    connect(ComboBox, &QComboBox::activated, this, ShowingErrors(this, [this] { ComboBoxChange(ComboBox->currentIndex()); }));
    connect(TkrComboBox, &QComboBox::activated, this,
            ShowingErrors(this, [this] { TkrComboBoxChange(TkrComboBox->currentIndex()); }));
    // The tag is worked out at the click from the row's CL01, so the button follows the formula
    // currently chosen.
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(formula() - 1); }));
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    connect(NMDButton, &QPushButton::clicked, this, [this] { NMDActExecute(); });
}

// Builds the six pages in the order of the ComboBox items, as the page index is taken from CL01.
// Several edits on different pages are bound to one column: K3 is on all six, in kelvins on some
// and in degrees Celsius on others.
void TLocalCalc24Wnd::buildPages()
{
    // Each call appends a page to the stack, so the order of the calls gives the pages their
    // indexes.
    const auto page = [this](const QString& name) {
        auto* widget = new QWidget(PageControl);
        widget->setObjectName(name);
        PageControl->addWidget(widget);
        return new QGridLayout(widget);
    };
    // For display only: CalcActExecute passes no R to the formulas, so changing the text here does
    // not change a result.
    const auto constant = [this](QGridLayout* grid, const QString& value) {
        AddConstant(QStringLiteral("R - универсальная газовая постоянная"), value, QStringLiteral("Дж/(кмоль·К)"), grid);
    };
    // The help buttons of a page share one line below its inputs.
    const auto help = [this](QGridLayout* grid, const QString& name, const QString& topic, const QString& text) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(text);
        button->setToolTip(QStringLiteral("Методика расчета"));
        // The topic is captured by value, since the click comes long after the reference passed to
        // this lambda has gone.
        connect(button, &QToolButton::clicked, this, [this, topic] { OpenHelp(topic); });
        helpLine(grid)->addWidget(button);
    };
    const auto formula = [this](QGridLayout* grid, const QString& name, const QString& caption) {
        auto* label = new TMathLabel(this);
        label->setObjectName(name);
        label->setText(caption);
        // Appends below the last row, across all four columns, so the formula stands above the
        // inputs added after it.
        grid->addWidget(label, grid->rowCount(), 0, 1, 4);
    };

    QGridLayout* p1 = page(QStringLiteral("TabSheet1"));
    formula(p1, QStringLiteral("Formula1"), QStringLiteral("P _н \\ = \\ P _o \\cdot exp ( L _исп \\cdot M ( 1/T _кип \\ - \\ 1/T _ос ) / R )"));
    AddEdit(QStringLiteral("Edit1_Po"), QStringLiteral("Po - нормальное атмосферное давление"), QStringLiteral("METEO_PPA"), QStringLiteral("кПа"), false, p1);
    AddEdit(QStringLiteral("Edit1_M"), QStringLiteral("M - молярная масса"), QStringLiteral("M"), QStringLiteral("кг/кмоль"), false, p1);
    AddLineButton(QStringLiteral("GetMact"), QStringLiteral("..."), [this] { PickValueInto(QStringLiteral("M"), 42); }, p1);
    AddEdit(QStringLiteral("Edit1_K1"), QStringLiteral("Lисп - удельная теплота испарения при температуре перегрева"),
            QStringLiteral("K1"), QStringLiteral("Дж/кг"), false, p1);
    AddLineButton(QStringLiteral("Localclc01"), QStringLiteral("..."), [this] { Localclc01Execute(); }, p1);
    AddEdit(QStringLiteral("Edit1_K2"), QStringLiteral("Tкип - температура кипения"), QStringLiteral("K2"), QStringLiteral("К"), false, p1);
    AddEdit(QStringLiteral("Edit1_K3"), QStringLiteral("Tос - температура окружающей среды"), QStringLiteral("K3"), QStringLiteral("К"), false, p1);
    constant(p1, QStringLiteral("8314.4598"));
    help(p1, QStringLiteral("NMDAct02"), QStringLiteral("entalp.htm"), QStringLiteral("Энтальпия испарения"));

    // Pages 2 and 3 share their columns and differ only in texts and in the formula shown.
    // CalcActExecute treats them alike too, with K5 as the heat in both.
    for (int molar = 2; molar <= 3; ++molar) {
        QGridLayout* grid = page(QStringLiteral("TabSheet%1").arg(molar));
        const QString n = QString::number(molar);
        formula(grid, QStringLiteral("Formula%1").arg(n),
                molar == 2 ? QStringLiteral("P _н \\ = \\ P _o \\cdot exp ( \\Delta _vap H / R \\cdot ( 1/T _кип \\ - \\ 1/T _р ) )")
                           : QStringLiteral("P _н \\ = \\ P _o \\cdot exp ( r / R \\cdot ( 1/T _кип \\ - \\ 1/T _ос ) )"));
        AddEdit(QStringLiteral("Edit%1_Po").arg(n), QStringLiteral("Po - нормальное атмосферное давление"), QStringLiteral("METEO_PPA"), QStringLiteral("кПа"), false, grid);
        AddEdit(QStringLiteral("Edit%1_K5").arg(n),
                molar == 2 ? QStringLiteral("ΔvapH - мольная энтальпия испарения") : QStringLiteral("r - удельная теплота парообразования"),
                QStringLiteral("K5"), QStringLiteral("Дж/кмоль"), false, grid);
        AddEdit(QStringLiteral("Edit%1_K2").arg(n), QStringLiteral("Tкип - температура кипения"), QStringLiteral("K2"), QStringLiteral("К"), false, grid);
        AddEdit(QStringLiteral("Edit%1_K3").arg(n),
                molar == 2 ? QStringLiteral("Tр - большая из температур воздуха и разлившейся жидкости") : QStringLiteral("Tос - температура окружающей среды"),
                QStringLiteral("K3"), QStringLiteral("К"), false, grid);
        constant(grid, QStringLiteral("8310"));
        help(grid, QStringLiteral("NMDAct02_%1").arg(n), QStringLiteral("entalp.htm"), QStringLiteral("Энтальпия испарения"));
    }

    QGridLayout* p4 = page(QStringLiteral("TabSheet4"));
    formula(p4, QStringLiteral("Formula4"), QStringLiteral("lg P _н \\ = \\ A \\ - \\ B / ( C _a + t _p )"));
    AddEdit(QStringLiteral("Edit4_A"), QStringLiteral("A - константа уравнения Антуана"), QStringLiteral("G1_1"), QString(), false, p4);
    AddEdit(QStringLiteral("Edit4_B"), QStringLiteral("B - константа уравнения Антуана"), QStringLiteral("G1_2"), QString(), false, p4);
    AddEdit(QStringLiteral("Edit4_Ca"), QStringLiteral("Ca - константа уравнения Антуана"), QStringLiteral("G2_1"), QString(), false, p4);
    AddEdit(QStringLiteral("Edit4_K3"), QStringLiteral("tp - расчетная температура"), QStringLiteral("K3"), QStringLiteral("°C"), false, p4);
    help(p4, QStringLiteral("NMDAct01"), QStringLiteral("p12131302009.htm#_Toc322677682"), QStringLiteral("Методика"));
    help(p4, QStringLiteral("NMDAct03"), QStringLiteral("p12131302009.htm#b1"), QStringLiteral("Константы"));
    // Joins the line the two help buttons above have just started.
    helpLine(p4)->addWidget(AddDocumentsButton(QStringLiteral("SpeedButton13")));

    QGridLayout* p5 = page(QStringLiteral("TabSheet5"));
    formula(p5, QStringLiteral("Formula5"),
            QStringLiteral("P _н \\ = \\ exp ( 6.908 + 0.0443 ( t _p - 0.924 t _всп + 2.055 ) ) / ( 1047 + 7.48 t _всп )"));
    AddEdit(QStringLiteral("Edit5_K2"), QStringLiteral("tвсп - температура вспышки"), QStringLiteral("K2"), QStringLiteral("°C"), false, p5);
    AddEdit(QStringLiteral("Edit5_K3"), QStringLiteral("tp - расчетная температура"), QStringLiteral("K3"), QStringLiteral("°C"), false, p5);
    help(p5, QStringLiteral("NMDAct05"), QStringLiteral("sss.htm#b001"), QStringLiteral("Методика"));

    QGridLayout* p6 = page(QStringLiteral("TabSheet6"));
    formula(p6, QStringLiteral("Formula6"), QStringLiteral("lg P \\ = \\ A \\ - \\ B / T \\ + \\ C _1 T \\ + \\ C _2 T ^2"));
    AddEdit(QStringLiteral("Edit6_K3"), QStringLiteral("T - расчетная температура"), QStringLiteral("K3"), QStringLiteral("К"), false, p6);
    AddEdit(QStringLiteral("Edit6_K2"), QStringLiteral("Tкип - температура кипения"), QStringLiteral("K2"), QStringLiteral("К"), false, p6);
    AddEdit(QStringLiteral("Edit6_K1"), QStringLiteral("r_т - теплота парообразования при T"), QStringLiteral("K1"), QStringLiteral("кал/моль"), false, p6);
    AddEdit(QStringLiteral("Edit6_K4"), QStringLiteral("t_ср - средняя температура кипения нефтяной фракции"), QStringLiteral("K4"), QStringLiteral("°C"), false, p6);
    TkrComboBox = new QComboBox(this);
    TkrComboBox->setObjectName(QStringLiteral("TkrComboBox"));
    TkrComboBox->addItems({QStringLiteral("для алифатических углеводородов"), QStringLiteral("для ароматических углеводородов")});
    p6->addWidget(TkrComboBox, p6->rowCount(), 0, 1, 3);
    TkrLabel = new TMathLabel(this);
    TkrLabel->setObjectName(QStringLiteral("TkrLabel"));
    p6->addWidget(TkrLabel, p6->rowCount(), 0, 1, 3);
    AddEdit(QStringLiteral("Edit6_K11"), QStringLiteral("t_кр - критическая температура"), QStringLiteral("K11"), QStringLiteral("°C"), true, p6);
    // The "=" buttons run single steps of the Miller calculation: tag 7 finds the critical
    // temperature alone, tag 6 finds it and then k. Neither gives a pressure.
    AddLineButton(QStringLiteral("CalcAct08"), QStringLiteral("="), [this] { CalcActExecute(7); }, p6);
    AddEdit(QStringLiteral("Edit6_K6"), QStringLiteral("T_кр - критическая температура"), QStringLiteral("K6"), QStringLiteral("К"), true, p6);
    AddEdit(QStringLiteral("Edit6_K5"), QStringLiteral("k"), QStringLiteral("K5"), QString(), false, p6);
    AddLineButton(QStringLiteral("CalcAct07"), QStringLiteral("="), [this] { CalcActExecute(6); }, p6);
    // The columns run backwards against the coefficients: A is in K10, B in K9, C1 in K8 and C2 in
    // K7. CalcActExecute stores them by the same pairing.
    for (const auto& [column, text] : {std::pair{"K10", "A"}, {"K9", "B"}, {"K8", "C1"}, {"K7", "C2"}})
        AddEdit(QStringLiteral("Edit6_") + QLatin1String(column), QString::fromUtf8(text), QString::fromLatin1(column), QString(), true, p6);
    help(p6, QStringLiteral("NMDAct04"), QStringLiteral("miller.htm"), QStringLiteral("Корелляция Миллера"));

    // Added without a page grid, so the one result field serves all six formulas.
    AddEdit(QStringLiteral("EditP"), QStringLiteral("Pн - давление насыщенного пара"), QStringLiteral("P"), QStringLiteral("кПа"), true);
}

// Prepares the window for one owner and answers false, with nothing changed, when the owner is
// empty. OwnerId has to be set before GetParams, which looks up the substance through it.
bool TLocalCalc24Wnd::Open(const QString& ownerId, const QString& substanceName)
{
    if (ownerId.isEmpty())
        return false;
    OwnerId = ownerId;
    // CL02 is set to 1, the aliphatic variant, only when BindOwnRow answers true; otherwise the
    // stored variant stays.
    if (BindOwnRow(QStringLiteral("select * from HELDRA_INFO where PKIND=1138 and IDM=:IDM"), {ownerId})) {
        EditRow();
        SetValue(QStringLiteral("CL02"), 1);
        PostRow();
    }
    // Six decimals for the result and the coefficients: a value such as 0.0004 would show as 0.000
    // in the three-decimal format used below.
    SetFormat({QStringLiteral("P"), QStringLiteral("K5"), QStringLiteral("K6"), QStringLiteral("K7"), QStringLiteral("K8"),
               QStringLiteral("K9"), QStringLiteral("K10")},
              QStringLiteral("#0.000000"));
    SetFormat({QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("K4"), QStringLiteral("K11"),
               QStringLiteral("G1_1"), QStringLiteral("G1_2"), QStringLiteral("G2_1")},
              QStringLiteral("#0.000"));
    ZV_Edit->setText(CalculationSubstanceName(ownerId, substanceName, true));
    // The stored formula and variant are shown first, then GetParams fills the columns that this
    // formula uses.
    SetCLCMode();
    SetTkrMode();
    GetParams();
    return true;
}

// Starts a new row with the first formula and standard atmospheric pressure. The pressure is in
// kPa, and the Clausius-Clapeyron formulas multiply by it, so P comes out in kPa as well.
void TLocalCalc24Wnd::NewRowDefaults(TDataSet* data)
{
    data->FieldByName(QStringLiteral("CL01"))->SetAsInteger(1);
    data->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(101.325);
}

// Gives the formula counted from 1, taking an unset or negative CL01 as 1. There is no upper limit
// here, so callers that index an array must check it themselves.
int TLocalCalc24Wnd::formula() const
{
    const int value = static_cast<int>(Value(QStringLiteral("CL01")));
    return value < 1 ? 1 : value;
}

// Brings the page and both combo boxes in line with CL01 and CL02. A formula number out of range
// leaves the page as it is and sets ComboBox to its first item.
void TLocalCalc24Wnd::SetCLCMode()
{
    const int cl01 = static_cast<int>(Value(QStringLiteral("CL01")));
    const int cl02 = static_cast<int>(Value(QStringLiteral("CL02")));
    if (cl01 >= 1 && cl01 <= PageControl->count())
        PageControl->setCurrentIndex(cl01 - 1);
    // Only the page shown takes room, so the window fits the formula chosen.
    for (int i = 0; i < PageControl->count(); ++i)
        PageControl->widget(i)->setSizePolicy(i == PageControl->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                              i == PageControl->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    // Before the window is shown there is no size to correct, so the resize is left out.
    if (isVisible())
        adjustSize();
    ComboBox->setCurrentIndex(cl01 >= 1 && cl01 <= ComboBox->count() ? cl01 - 1 : 0);
    TkrComboBox->setCurrentIndex(cl02 >= 1 && cl02 <= TkrComboBox->count() ? cl02 - 1 : 0);
}

// Changes only the formula text beside the critical temperature; a CL02 other than 1 or 2 leaves
// the text as it was. The numbers in K11 and K6 change only when CalcActExecute works them out.
void TLocalCalc24Wnd::SetTkrMode()
{
    const int cl02 = static_cast<int>(Value(QStringLiteral("CL02")));
    if (cl02 == 1)
        TkrLabel->setText(QStringLiteral("t _кр \\ = \\ 1.05 t _ср \\ + \\ 160 \\ , ^o C \\ = \\"));
    else if (cl02 == 2)
        TkrLabel->setText(QStringLiteral("t _кр \\ = \\ t _ср \\ + \\ 208 \\ , ^o C \\ = \\"));
}

// Stores the new formula and clears the shared inputs, because they mean something else on the
// next page: 293 entered as kelvins in K3 would be taken for 293 °C by the Antoine formula. The
// signal also comes when the same item is picked again, and the inputs are cleared then too.
void TLocalCalc24Wnd::ComboBoxChange(int index)
{
    EditRow();
    SetValue(QStringLiteral("CL01"), index + 1);
    for (const QString& column : PrincipalInputs)
        SetValue(column, 0);
    // The row is posted before SetCLCMode, which reads the page to show from CL01.
    PostRow();
    SetCLCMode();
}

// Keeps all inputs, unlike ComboBoxChange, since both variants start from the same mean boiling
// temperature in K4.
void TLocalCalc24Wnd::TkrComboBoxChange(int index)
{
    SetValue(QStringLiteral("CL02"), index + 1);
    PostRow();
    SetTkrMode();
}

// Collects the texts of the inputs that are zero, as zero stands for "not filled in". A tag
// without a list, such as 6 or 7, gives an empty answer, so those steps run unchecked. K3 is not
// listed for tags 3 and 4, where it is in °C and zero is an ordinary temperature.
QStringList TLocalCalc24Wnd::CheckParam(int tag) const
{
    QStringList missing;
    if (tag < 0 || tag >= static_cast<int>(MissingLines().size()))
        return missing;
    for (const TInputLine& line : MissingLines()[tag])
        if (Value(QString::fromLatin1(line.Column)) == 0)
            missing << QString::fromUtf8(line.Text);
    return missing;
}

// Runs one calculation by tag: 0 to 5 are the six formulas, 6 and 7 the partial steps of the
// Miller page. The inputs come from the row and the results go back to it, so the edits need no
// direct handling.
void TLocalCalc24Wnd::CalcActExecute(int tag)
{
    if (!HasRow())
        return;
    // P is cleared and posted before the check, so inputs that fail it are not left beside a
    // pressure from an earlier run.
    ClearValue(QStringLiteral("P"));
    PostRow();
    if (!CheckInputs(CheckParam(tag), QStringLiteral("Необходимо указать:"), VapourWarningCaption))
        return;
    EditRow();
    const auto v = [this](const char* column) { return Value(QString::fromLatin1(column)); };
    // Stores the critical temperature twice, in °C in K11 and in kelvins in K6, and returns the
    // kelvins. By the formulas on the page, a mean boiling temperature of 100 °C gives 265 °C and
    // 538 K for aliphatic hydrocarbons, 308 °C and 581 K for aromatic ones.
    const auto criticalTemperature = [&] {
        const double tkr = CriticalTemperatureC(static_cast<int>(v("CL02")), v("K4"));
        SetValue(QStringLiteral("K11"), tkr);
        SetValue(QStringLiteral("K6"), tkr + 273);
        return tkr + 273;
    };
    switch (tag) {
    case 0:
        SetValue(QStringLiteral("P"), ClausiusClapeyronPressure(v("METEO_PPA"), v("K1"), v("M"), v("K2"), v("K3")));
        break;
    // One function serves both pages; K5 is the molar enthalpy on one and the heat r on the other,
    // both labelled in J/kmol.
    case 1:
    case 2:
        SetValue(QStringLiteral("P"), ClausiusClapeyronMolarPressure(v("METEO_PPA"), v("K5"), v("K2"), v("K3")));
        break;
    case 3:
        SetValue(QStringLiteral("P"), AntoinePressure(v("G1_1"), v("G1_2"), v("G2_1"), v("K3")));
        break;
    case 4:
        SetValue(QStringLiteral("P"), SuchkovPressure(v("K2"), v("K3")));
        break;
    case 5: {
        // Comes first because the Miller formula needs the critical temperature in kelvins, worked
        // out afresh from K4 and the variant rather than read from an older K6.
        const double tkrK = criticalTemperature();
        const TMillerPressure miller = MillerPressure(v("K5"), v("K1"), v("K2"), tkrK, v("K3"));
        // With a critical temperature of 0 K the former k and coefficients stay in the row.
        // Otherwise k goes in from K5 and is written back there, so the next run starts from the
        // value stored now.
        if (tkrK != 0) {
            SetValue(QStringLiteral("K5"), miller.K);
            SetValue(QStringLiteral("K10"), miller.A);
            SetValue(QStringLiteral("K9"), miller.B);
            SetValue(QStringLiteral("K8"), miller.C1);
            SetValue(QStringLiteral("K7"), miller.C2);
        }
        // The message only warns: once it is closed, P is stored all the same.
        if (miller.TooLarge)
            QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                        QStringLiteral("Проверьте корректность исходных данных"), QMessageBox::Ok, this)
                .exec();
        SetValue(QStringLiteral("P"), miller.P);
        break;
    }
    case 6: {
        const double tkrK = criticalTemperature();
        // Takes the heat K1 and the temperature K3 from the row and stores only k; the
        // coefficients A to C2 are left for tag 5.
        SetValue(QStringLiteral("K5"), MillerCoefficient(v("K1"), tkrK, v("K3")));
        break;
    }
    case 7:
        criticalTemperature();
        break;
    default:
        break;
    }
    PostRow();
    // After tags 6 and 7 P is still cleared, as neither writes it, and Result is read from that
    // cleared column.
    Result = Value(QStringLiteral("P"));
}

// Fills the columns of the current formula from the reference for the owner's substance, and shows
// the substance's chemical formula. Without an owner in the row it does nothing.
void TLocalCalc24Wnd::GetParams()
{
    if (Text(QStringLiteral("IDM")).isEmpty())
        return;
    const QString code = CalculationSubstanceCode(OwnerId);
    const QString& c = ReferenceConditionsCold;
    // While the window is loading, or without reference data, the stored columns are kept.
    if (!Loading && HasReferenceData()) {
        EditRow();
        // Posts after each column and opens the row again, so every value is stored before the
        // next lookup and the row is ready for the next write.
        const auto fill = [&](const char* column, std::initializer_list<std::pair<int, int>> parameters, double factor) {
            SetValue(QString::fromLatin1(column), ReferenceNumberOf(code, c, parameters, factor));
            PostRow();
            EditRow();
        };
        // The cases count from 1, as CL01 does, while the tags of CalcActExecute count from 0: the
        // Antoine constants are case 4 here and tag 3 there.
        switch (formula()) {
        case 1:
            fill("M", {{401, 26}, {104, 26}}, 1000);
            fill("K2", {{915, 27}}, 1);
            break;
        case 2:
            fill("K5", {{39, 31}}, 1000000);
            fill("K2", {{915, 27}}, 1);
            break;
        case 3:
            fill("K5", {{39, 31}}, 1000000);
            fill("K6", {{26, 31}}, 1);
            fill("K2", {{915, 27}}, 1);
            break;
        case 4:
            fill("G1_1", {{460, 0}}, 1);
            fill("G1_2", {{465, 0}}, 1);
            fill("G2_1", {{470, 0}}, 1);
            break;
        case 5:
            fill("K2", {{106, 216}}, 1);
            break;
        case 6:
            fill("K2", {{915, 27}}, 1);
            // The factor is about 239.2, the number of calories in a kilojoule at 4.18 J each; the
            // K1 field of the Miller page is in cal/mol.
            fill("K1", {{26, 31}}, 1000 / 4.18);
            break;
        default:
            break;
        }
        PostRow();
    }
    FormulaEdit->setText(ReferenceFormula(code, c));
    const QString parameterT = GetParamValue(QStringLiteral("T"));
    bool number = false;
    const double t = parameterT.trimmed().toDouble(&number);
    if (number && t != -999) {
        SetValue(QStringLiteral("K1"), t);
        PostRow();
    }
}

// Posts the row and writes P to the owner's descriptor. It is shared by OK, Cancel and printing,
// so a change here affects all three. Without a row nothing happens; without an owner the row is
// posted but no descriptor is written.
void TLocalCalc24Wnd::SaveAll()
{
    if (!HasRow())
        return;
    PostRow();
    const QString owner = Text(QStringLiteral("IDM"));
    if (owner.isEmpty())
        return;
    TDescriptor descriptor{VapourDescriptorName, QStringLiteral("кПа"), Value(QStringLiteral("P"))};
    // The method code comes from the row's own PKIND column, not from the MethodCode member.
    descriptor.MethodCode = static_cast<int>(Value(QStringLiteral("PKIND")));
    descriptor.AnyOwner = true;
    WriteDescriptor(owner, descriptor);
}

// Result is read from the row before the base class finishes the dialog, so it holds the P just
// saved.
void TLocalCalc24Wnd::OkExecute()
{
    SaveAll();
    Result = Value(QStringLiteral("P"));
    TCalculatorWnd::OkExecute();
}

// Cancel saves as well: the row and the descriptor are written just as with OK, and only Result is
// not set here.
void TLocalCalc24Wnd::CancelExecute()
{
    SaveAll();
    TCalculatorWnd::CancelExecute();
}

void TLocalCalc24Wnd::SubstanceInfoExecute()
{
    if (!Text(QStringLiteral("IDM")).isEmpty())
        ShowSubstanceInfo(CalculationSubstanceCode(OwnerId));
}

void TLocalCalc24Wnd::Localclc01Execute()
{
    // For an air emission calculation the heat calculation is attached to the owner itself,
    // otherwise to this window's own row through its ID.
    const QString owner = IsAirEmissionCalculation(CalculationMethodCode(OwnerId)) ? OwnerId : Text(QStringLiteral("ID"));
    const double heat = ShowHeatOfEvaporationCalc(owner, 0, ZV_Edit->text());
    // A negative answer brings no heat and leaves K1 as it was; zero is accepted.
    if (heat >= 0) {
        SetValue(QStringLiteral("K1"), heat);
        PostRow();
    }
}

// Opens the topic of the current formula; a number above the six known ones is ignored, which
// keeps the index inside FormulaTopics.
void TLocalCalc24Wnd::NMDActExecute()
{
    const int index = formula() - 1;
    if (index >= 0 && index < 6)
        OpenHelp(QString::fromLatin1(FormulaTopics[index]));
}

// Saves first, so the row and the descriptor hold the latest entries before the report is started.
// The template is picked by CL01, and a number outside 1 to 6 gives an empty name.
void TLocalCalc24Wnd::PrintActExecute()
{
    SaveAll();
    const int cl01 = static_cast<int>(Value(QStringLiteral("CL01")));
    const QString name = cl01 >= 1 && cl01 <= 6 ? QString::fromLatin1(VapourTemplates[cl01 - 1]) : QString();
    const int cl02 = static_cast<int>(Value(QStringLiteral("CL02")));
    // A report variable in the form name=value; the text after the sign explains how the critical
    // temperature was found.
    QString critical = QStringLiteral("КритическаяТемпература=");
    // An unset CL02 is described as the aliphatic variant, which is also what TkrComboBox shows
    // for it.
    if (cl02 == 0 || cl02 == 1)
        critical += QStringLiteral("<html>для для алифатических углеводородов t<sub>кр</sub> = 1.05t<sub>ср</sub> + 160, °C, где "
                                   "t<sub>ср</sub> - средняя температура кипения нефтяной фракции, °C</html>");
    else if (cl02 == 2)
        critical += QStringLiteral("<html>для ароматических углеводородов t<sub>кр</sub> = t<sub>ср</sub> + 208, °C, где "
                                   "t<sub>ср</sub> - средняя температура кипения нефтяной фракции, °C</html>");
    PrintCalculation(name, PrintVariables(static_cast<int>(Value(QStringLiteral("PKIND"))), Text(QStringLiteral("ID")),
                                          Text(QStringLiteral("IDM")), {critical}));
}

}   // namespace heldra
