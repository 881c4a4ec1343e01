/*
 * Builds the inputs and toolbar of a method that estimates vapour leaving a vessel through its
 * breather pipe by diffusion. Build lays out bound edits, fixed formulas and calculation actions
 * in the window's grid; SetCalcMode then brings the vessel list and formulas in line with the
 * stored row. The panel does little arithmetic itself: its handlers pass the shared records to
 * functions such as ApplyBreatherRatio, ApplyVesselSurface and ApplyDiffusionVolumes, and the
 * bound columns carry values from one step to the next. Build must run first, because the other
 * methods use the widgets it creates. By the displayed formulas, K6, h, F, Ki and Xi are needed
 * before Vi.
 */
#include "modules/hazard/ui/airemission/BreatherPanel.h"

#include "modules/hazard/core/airemission/BreatherSteps.h"
#include "modules/hazard/core/airemission/RowAccess.h"
#include "modules/hazard/core/airemission/VapourEmissionMethods.h"
#include "modules/hazard/ui/airemission/VapourPanelParts.h"
#include "modules/hazard/ui/airemission/WindowActions.h"

#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>

namespace heldra {

namespace {

// Appends below whatever the grid already holds, since rowCount() is the index of the next new
// row. The order of calls in Build is therefore the order on screen. The label spans columns 0 to
// 2, the width of a label, an edit and a button.
TMathLabel* AddFormula(QWidget* panel, QGridLayout* grid, const QString& text)
{
    auto* label = new TMathLabel(panel);
    label->setText(text);
    grid->addWidget(label, grid->rowCount(), 0, 1, 3);
    return label;
}

// Same placement as AddFormula, but for prose: word wrap keeps the long explanations from forcing
// the panel wider.
QLabel* AddText(QWidget* panel, QGridLayout* grid, const QString& text)
{
    auto* label = new QLabel(text, panel);
    label->setWordWrap(true);
    grid->addWidget(label, grid->rowCount(), 0, 1, 3);
    return label;
}

// exec() blocks until the user closes the box, so the caller goes on only after the warning has
// been seen.
void Warn(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение..."), text, QMessageBox::Ok, parent);
    box.exec();
}

}   // namespace

// Pi and Ki are not remapped, so they keep the calculator's defaults P and K2, which are the
// columns this panel's grid shows for them. Xi must be remapped because its default K3 holds the
// concentration Ci here. The map is a function-local static, so the returned reference stays valid
// for later calls.
const TFieldMap& BreatherVapourPhaseFields()
{
    static const TFieldMap fields{{QStringLiteral("Pressure"), QStringLiteral("G1")},
                                  {QStringLiteral("Xi"), QStringLiteral("X")}};
    return fields;
}

// Creates every widget once, top to bottom, in the order the user works through the method. The
// lambdas connected here keep references to the window and its records, so both must outlive the
// panel; passing this as the receiver drops the connections when the panel is destroyed.
void TBreatherPanel::Build(TAirEmissionWnd& window)
{
    QGridLayout* grid = window.InputsLayout;
    TAirCalcRecords& records = window.Records;
    // Used only while Build runs, so capturing everything by reference is harmless. It returns the
    // whole row because some callers need the edit or the row for a button, not just the label.
    const auto input = [&](const char* field, const QString& text) {
        const TInputRow row = AddInputRow(window, this, field);
        row.Label->setText(text);
        return row;
    };
    input("T", QStringLiteral("где: tж - температура жидкости в сосуде, °С"));
    const TInputRow k6 = input("K6", QStringLiteral("где: К6 - коэффициент снижения выбросов"));
    // The menu offers two ways to fill K6: the first item calculates it from the pipe's sizes, and
    // the items after the separator set a tabulated value directly.
    K6Menu = new QMenu(this);
    QAction* byRatio = K6Menu->addAction(QStringLiteral("Расчет через Zтр/dтр"));
    connect(byRatio, &QAction::triggered, this,
            [&window, &records] { RunGuarded(&window, [&records] { ApplyBreatherRatio(records); }); });
    K6Menu->addSeparator();
    // Only the number is stored; the caption is for the user. A pipe 3 m long and 0.5 m wide gives
    // Zтр/dтр = 6, which falls in the 5 - 7 line, so K6 = 0.44. The coefficient falls as the pipe
    // gets longer relative to its diameter, so new lines should keep caption and value in step.
    static const std::pair<const char*, double> table[] = {
        {"Zтр/dтр = 1; K6 = 1,0", 1.0},       {"Zтр/dтр = 1 - 2; K6 = 0,97", 0.97},   {"Zтр/dтр = 2 - 3; K6 = 0,86", 0.86},
        {"Zтр/dтр = 3 - 4; K6 = 0,72", 0.72}, {"Zтр/dтр = 4 - 5; K6 = 0,58", 0.58},   {"Zтр/dтр = 5 - 7; K6 = 0,44", 0.44},
        {"Zтр/dтр = 7 - 9; K6 = 0,32", 0.32}, {"Zтр/dтр = 9 - 11; K6 = 0,24", 0.24},  {"Zтр/dтр = 11 - 14; K6 = 0,17", 0.17},
        {"Zтр/dтр = 14 - 17; K6 = 0,12", 0.12}, {"Zтр/dтр = 17 - 21; K6 = 0,11", 0.11}, {"Zтр/dтр > 21; K6 = 0,07", 0.07}};
    TChoices choices;
    for (const auto& [caption, value] : table)
        choices.emplace_back(QString::fromUtf8(caption), value);
    // addActions lists the actions without taking ownership of them, so whatever owns them has to
    // live as long as K6Menu.
    K6Menu->addActions(NewChoiceMenu(window, this, choices, "K6")->actions());
    AddMenuPickButton(window, this, k6.Row, K6Menu);
    DEdit = input("D", QStringLiteral("dтр - внутренний диаметр воздушки, м")).Edit;
    XEdit = input("X", QStringLiteral("Zтр - длина воздушки, м")).Edit;

    const int vesselRow = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("вид сосуда:"), this), vesselRow, 0);
    VesselList = new QComboBox(this);
    VesselList->setObjectName(QStringLiteral("VesselList"));
    VesselList->addItems({QStringLiteral("горизонтальный"), QStringLiteral("вертикальный")});
    // activated fires only on a choice by the user, not on setCurrentIndex, so SetCalcMode can
    // restore the list without writing to the row. The stored kind is the list index plus one: 1
    // is horizontal, 2 is vertical. The value is written before the form changes, so if the write
    // throws, ShowVessel is not reached.
    connect(VesselList, &QComboBox::activated, this, [this, &window, &records](int index) {
        RunGuarded(&window, [this, &records, index] {
            records.SetMainValue("CL01", index + 1);
            ShowVessel(index + 1);
        });
    });
    grid->addWidget(VesselList, vesselRow, 1);
    // Left empty here because its text depends on the vessel kind; ShowVessel fills it in.
    VesselFormula = AddFormula(this, grid, QString());
    input("S1", QStringLiteral("Lцил - длина цилиндрической части сосуда, м:"));
    input("S2", QStringLiteral("Dвн - внутренний диаметр сосуда, м:"));
    FillText = AddFormula(this, grid, QStringLiteral("\\phi \\ - \\ коэффициент \\ заполнения \\ сосуда \\ жидкостью, \\ ( 0,5 - 0,9 )"));
    // The edit and label of φ are kept as members, along with the two formulas around them,
    // because ShowVessel hides all four for a vertical vessel.
    const TInputRow fill = AddInputRow(window, this, "TG");
    TGEdit = fill.Edit;
    TGLabel = fill.Label;
    fill.Label->setText(QStringLiteral("φ:"));
    // For φ = 0.8 and Dвн = 2 m the formula gives h = (1 - 0.76) · 2 = 0.48 m.
    DepthFormula = AddFormula(this, grid, QStringLiteral("h \\ = \\  ( 1 \\ - \\ 0.95 \\phi ) D _вн"));
    const TInputRow depth = input("H", QStringLiteral("h - расстояние от верхнего края сосуда до уровня жидкости "
                                                      "(глубина парового пространства), м:"));
    // One button serves both this row and the F row below, as its tooltip says; that is why the F
    // row gets no button of its own.
    AddPickButton(window, this, depth.Row, [&records] { ApplyVesselSurface(records); })
        ->setToolTip(QStringLiteral("Расчет h и F"));
    input("K4", QStringLiteral("F - поверхность испарения жидкости (зеркало испарения), м2:"));
    const int airRow = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("Мв - молекулярная масса воздуха, кг/кмоль:"), this), airRow, 0);
    // A plain edit, not bound to any column: the molecular mass of air is a constant of the
    // method, shown for reference and not editable.
    auto* air = new QLineEdit(QStringLiteral("29"), this);
    air->setReadOnly(true);
    air->setMaximumWidth(110);
    grid->addWidget(air, airRow, 1);

    AddText(this, grid, QStringLiteral("Vi - объем паров i-го вещества, образующихся в результате диффузии, м3/с:"));
    AddFormula(this, grid, QStringLiteral("V _i \\ = \\ 2.3 K _6 ( F / h ) D _t C \\cdot lg ( 1 / ( 1 - K _i X _i ))"));
    AddText(this, grid, QStringLiteral("С - коэффициент, учитывающий тяжесть паров по отношению к воздуху если Мi < Мв, "
                                       "то С = 1,82; если Мi > Мв, то С = 1,0"));
    AddText(this, grid, QStringLiteral("Dt - коэффициент молекулярной диффузии паров i-го вещества в воздухе (м2/с) при "
                                       "температуре испарения жидкости tж:"));
    AddFormula(this, grid, QStringLiteral("D _t \\ = \\ 1 \\cdot 10 ^-4 \\cdot D _o (( 273 \\ + \\ t _ж  )/273) ^2"));
    AddText(this, grid, QStringLiteral("Do - коэффициент диффузии i-го вещества в воздухе при 0 °С и 760 мм рт.ст., "
                                       "см2/с, можно рассчитать по приближенной формуле:"));
    AddFormula(this, grid, QStringLiteral("D _o \\ = \\ 0.8 \\cdot \\sqrt M _i"));
    AddText(this, grid, QStringLiteral("Кi - константа равновесия между паром и жидкостью i-го вещества при tж и "
                                       "атмосферном давлении Ра, можно определить по формуле:"));
    AddFormula(this, grid, QStringLiteral("К _i \\ = \\ Р _i / Р _а \\ = \\ Р _i / 760"));
    AddText(this, grid, QStringLiteral("Рi - давление паров i-го вещества, мм рт.ст. определяется при температуре tж"));
    AddText(this, grid, QStringLiteral("Mi - молекулярная масса i-го вещества, кг/кмоль"));
    AddText(this, grid, QStringLiteral("Xi - мольная доля i-го вещества в парогазовой фазе"));

    AddText(this, grid, QStringLiteral("Суммарный расход паровоздушной смеси на выходе из воздушки:"));
    AddFormula(this, grid, QStringLiteral("V _пв \\ = \\ \\Sigma V _i /  \\Sigma K _i  X _i"));
    // Vпв, and Wпв below it, are results shown through bound edits; read-only keeps the user from
    // typing over them.
    const TInputRow flow = AddInputRow(window, this, "K9");
    flow.Edit->setReadOnly(true);
    flow.Label->setText(QStringLiteral("Vпв, м3/с:"));
    AddText(this, grid, QStringLiteral("Общая скорость паровоздушной смеси в воздушке"));
    AddFormula(this, grid, QStringLiteral("W _пв \\ = \\ V _пв / 0,785 d ^2 _тр "));
    const TInputRow velocity = AddInputRow(window, this, "SF");
    velocity.Edit->setReadOnly(true);
    velocity.Label->setText(QStringLiteral("Wпв, м/с:"));
    // Column 3 holds none of the labels or edits placed here, so giving it the stretch makes it
    // absorb spare width and keeps the inputs together on the left.
    grid->setColumnStretch(3, 1);

    // The action's own handler is empty because it only carries the menu. InstantPopup, set below,
    // opens that menu on a plain click, so the user never presses a button that does nothing.
    CalcKiAct = AddToolAction(window, "CalcKiAct", QStringLiteral("Расчет Ki"), [] {});
    auto* kiMenu = new QMenu(this);
    KiForRowAct = kiMenu->addAction(QStringLiteral("Расчет для выбранного вещества"));
    // The single-row variant is given the window, as it works on the row selected there, while the
    // variant for the whole list needs only the records.
    connect(KiForRowAct, &QAction::triggered, this,
            [&window] { RunGuarded(&window, [&window] { CalculateEquilibriumConstant(window); }); });
    KiForAllAct = kiMenu->addAction(QStringLiteral("Расчет для всего списка веществ"));
    connect(KiForAllAct, &QAction::triggered, this,
            [&window, &records] { RunGuarded(&window, [&records] { ApplyEquilibriumConstants(records); }); });
    CalcKiAct->setMenu(kiMenu);
    if (auto* button = qobject_cast<QToolButton*>(window.ToolBar->widgetForAction(CalcKiAct)))
        button->setPopupMode(QToolButton::InstantPopup);
    Local01CalcAct = AddToolAction(window, "Local01CalcAct", QStringLiteral("Расчет Xi"),
                                   [&window] { CalculateVapourPhaseFraction(window, BreatherVapourPhaseFields()); });
    Local02CalcAct = AddToolAction(window, "Local02CalcAct", QStringLiteral("Расчет Vi"), [this, &window] { CalculateVi(window); });

    // Column names are generic storage and their meaning belongs to this method: K2 is Ki and K3
    // is Ci here, whereas the pressure leak panel keeps reduced pressure and reduced temperature
    // in them. Code that reads pollutant rows has to know which method wrote them.
    SetGridColumns(
        window,
        {{"KATM", QStringLiteral("Код ЗВ"), 60, QStringLiteral("Код ЗВ")},
         {"ZV_NAME", QStringLiteral("Наименование ЗВ"), 200, QStringLiteral("Вещество")},
         {"M", QStringLiteral("Mi, кг/кмоль"), 80, QStringLiteral("Молекулярная масса")},
         {"P", QStringLiteral("Pi, мм. рт. ст."), 90, QStringLiteral("Рi - давление паров i-го вещества")},
         {"K1", QStringLiteral("Xi, мольн. д."), 90, QStringLiteral("Мольная доля")},
         {"K2", QStringLiteral("Ki"), 80, QStringLiteral("Кi - константа равновесия между паром и жидкостью")},
         {"K7", QStringLiteral("Vi, м3/с"), 90,
          QStringLiteral("Объем паров i-го вещества, образующихся в результате диффузии (м3/с)")},
         {"K5", QStringLiteral("Пi, кг/c"), 90, QStringLiteral("Пi - количество вредных выбросов, кг/ч")},
         {"K8", QStringLiteral("Пi, г/c"), 120, QStringLiteral("Пi - количество вредных выбросов, г/c")},
         {"K3", QStringLiteral("Ci, мг/м3"), 90, QStringLiteral("Концентрация вредных выбросов в паровоздушной смеси, мг/м3")},
         {"K6", QStringLiteral("Выбросы, т/г"), 80, QStringLiteral("Выбросы, т/г")}});
}

// Volumes in m3/s can be very small, so Vi (K7), the total flow Vпв (K9) and the yearly emission
// (K6) are shown with six decimals; 0.000125 would otherwise risk appearing as zero. Only the
// display changes, not the stored value. The fields are dereferenced without a check, so they must
// exist when this is called.
void TBreatherPanel::SetDisplayFormats(TAirCalcRecords& records)
{
    for (const char* field : {"K6", "K7"})
        records.Pollutants.FieldByName(QString::fromLatin1(field))->DisplayFormat = QStringLiteral("#0.000000");
    records.Main.FieldByName(QStringLiteral("K9"))->DisplayFormat = QStringLiteral("#0.000000");
}

// The mode argument is ignored, since ModeItems offers no modes; what varies is the vessel kind in
// CL01. Any value other than 2, including one never set, is treated as 1, so the list always gets
// a valid index of 0 or 1.
void TBreatherPanel::SetCalcMode(TAirEmissionWnd& window, int)
{
    window.ResultLabel->setText(QStringLiteral("Количество вредных выбросов, кг/c:"));
    window.MathLabel1->setText(QStringLiteral("П _i \\ = \\ 12.2 V _i ( M _ i / 273 \\ + \\ t _ж )"));
    const int kind = Field(window.Records.Main, "CL01")->AsInteger() == 2 ? 2 : 1;
    VesselList->setCurrentIndex(kind - 1);
    ShowVessel(kind);
}

// Only visibility and the formula text change; values already entered stay in the row. The depth h
// remains visible for both kinds because the Vi formula divides by it. With Lцил = 5, Dвн = 2 and
// h = 0.48 the horizontal formula gives F = 2 · 5 · √(0.48 · 1.52) ≈ 8.54 m2; the vertical one
// gives 0.785 · 4 = 3.14 m2 whatever h is.
void TBreatherPanel::ShowVessel(int kind)
{
    const bool horizontal = kind == 1;
    VesselFormula->setText(horizontal ? QStringLiteral("F _гор \\ = \\ 2 L _цил  \\sqrt ( h ( D _вн - h )) ")
                                      : QStringLiteral("F _верт \\ = \\  0,785 \\cdot D ^2 _вн "));
    // The explicit element type is required: TGEdit is declared with a different pointer type from
    // the others, so the list's type could not be deduced.
    for (QWidget* widget : std::initializer_list<QWidget*>{DepthFormula, FillText, TGLabel, TGEdit})
        widget->setVisible(horizontal);
}

// The substance code is not used: the pressure is cleared whatever was chosen, so that a value
// typed for the previous substance is not taken for the new one.
void TBreatherPanel::CompletePollutant(TAirEmissionWnd& window, const QString&)
{
    TkvIBDataSet& rows = window.Records.Pollutants;
    rows.Edit();
    Field(rows, "P")->Clear();
    rows.Post();
}

// The volume formula takes lg(1 / (1 - Ki·Xi)), which has no value once the product reaches 1.
// With Ki = 2, Xi = 0.25 gives lg 2 ≈ 0.301, while Xi = 0.5 would divide by zero.
void TBreatherPanel::CalculateVi(TAirEmissionWnd& window)
{
    const TDiffusionReport report = ApplyDiffusionVolumes(window.Records);
    // A missing depth stops the whole calculation, so this case returns before the list of
    // substances is looked at.
    if (report.Step == TDiffusionStep::NoDepth) {
        Warn(&window, QStringLiteral("Необходимо расчитать или указать значения следующих параметров:\nh - расстояние от "
                                     "верхнего края сосуда до уровня жидкости (глубина парового пространства)"));
        return;
    }
    // Unlike a missing depth, this concerns single substances, so they are named in one message
    // instead of a box for each.
    if (!report.Undefined.isEmpty())
        Warn(&window, QStringLiteral("Для веществ с произведением Ki·Xi не меньше 1 объем паров не определен и принят "
                                     "равным 0: ")
                          + report.Undefined.join(QStringLiteral(", ")));
}

bool ShowAirCalc06Window(QWidget* waitForm, const QString& calculationId)
{
    return ShowAirEmissionWindow(waitForm, BreatherMethodCode, calculationId);
}

}   // namespace heldra
