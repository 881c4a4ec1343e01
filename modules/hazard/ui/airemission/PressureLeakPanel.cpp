/*
 * Sets up the inputs for emissions leaking from equipment under excess pressure and fills in
 * substance properties. Build places the leak coefficient, pressure, temperature and vapour-gas
 * volume, and attaches a menu whose items open one volume calculator per kind of apparatus. A
 * calculator's result goes into the main row together with the number of the item used. When a
 * substance is chosen, CompletePollutant looks up its critical values and relates them to the main
 * row, so the process pressure and temperature should be entered first.
 */
#include "modules/hazard/ui/airemission/PressureLeakPanel.h"

#include "modules/hazard/core/airemission/RowAccess.h"
#include "modules/hazard/core/airemission/VapourEmissionMethods.h"
#include "modules/hazard/ui/airemission/AirClassifiers.h"
#include "modules/hazard/ui/airemission/ApparatusCalculators.h"
#include "modules/hazard/ui/airemission/VapourPanelParts.h"

#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace heldra {

namespace {

using TVolumeCalc = double (*)(TDataSource*, const TFieldMap&);

}   // namespace

// All four roles are remapped, because the calculator's defaults mean something else in this
// method: P of a pollutant row is the critical pressure, K2 and K3 are the reduced values, and T
// of the main row is a temperature.
const TFieldMap& PressureLeakVapourPhaseFields()
{
    static const TFieldMap fields{{QStringLiteral("Pressure"), QStringLiteral("P")},
                                  {QStringLiteral("Pi"), QStringLiteral("G1")},
                                  {QStringLiteral("Ki"), QStringLiteral("G2")},
                                  {QStringLiteral("Xi"), QStringLiteral("X")}};
    return fields;
}

// The apparatus handlers hold a reference to the window, so it must outlive the panel. The edits
// are kept as members once their rows exist.
void TPressureLeakPanel::Build(TAirEmissionWnd& window)
{
    const TInputRow m = AddInputRow(window, this, "ZM");
    m.Label->setText(QStringLiteral("где: m - коэфф. негерметичности:"));
    NGPopupMenu = NewLeakCoefficientMenu(window, this, "ZM");
    AddMenuPickButton(window, this, m.Row, NGPopupMenu);
    // One hint shared by the pressure and volume edits. It only informs the user; nothing in this
    // panel rejects a pressure of 1 atm or less.
    const QString validity = QStringLiteral("формула справедлива при Р > 1 атм");
    const TInputRow p = AddInputRow(window, this, "P");
    p.Label->setText(QStringLiteral("Р - технологическое давление в системе, ата:"));
    p.Edit->setToolTip(validity);
    const TInputRow t = AddInputRow(window, this, "T");
    t.Label->setText(QStringLiteral("t - технологическая температура в системе, °С:"));
    const TInputRow v = AddInputRow(window, this, "V");
    v.Label->setText(QStringLiteral("Vпг - объем парогазовой фазы в аппарате, м3:"));
    v.Edit->setToolTip(validity);
    ZMEdit = m.Edit, PEdit = p.Edit, TEdit = t.Edit, VEdit = v.Edit;

    // The order is part of the stored data: an item's position plus one is written to CL03, so the
    // pipeline entry at index 6 is saved as 7. Inserting or reordering entries would change what
    // saved numbers refer to; add new kinds at the end.
    static const std::pair<const char*, TVolumeCalc> apparatus[] = {
        {"- для емкостей, сепараторов и барботажных аппаратов", ShowVesselVapourVolumeCalc},
        {"- для газо-фазных реакторов с неподвижным слоем катализатора и адсорберов", ShowGasPhaseReactorVapourVolumeCalc},
        {"- для жидко-фазных реакторов с неподвижным слоем катализатора и насадочных колонн",
         ShowLiquidPhaseReactorVapourVolumeCalc},
        {"- для колонн с переливными тарелками", ShowOverflowTrayColumnVapourVolumeCalc},
        {"- для колонны с провальными тарелками", ShowDualFlowTrayColumnVapourVolumeCalc},
        {"- для трубчатых конденсаторов", ShowTubularCondenserVapourVolumeCalc},
        {"- объем паровых и газовых трубопроводов", ShowPipelineVapourVolumeCalc},
        {"- объем компрессорного агрегата", ShowCompressorVapourVolumeCalc},
    };
    VPopupMenu = new QMenu(this);
    for (int tag = 0; tag < int(std::size(apparatus)); ++tag) {
        QAction* item = VPopupMenu->addAction(QString::fromUtf8(apparatus[tag].first));
        // tag and calc are captured by value because both belong to a single turn of the loop and
        // the handler runs long after it ends.
        connect(item, &QAction::triggered, this, [&window, tag, calc = apparatus[tag].second] {
            TAirCalcRecords& records = window.Records;
            // The empty map leaves each calculator on its own default columns. It has to be passed
            // explicitly, since default arguments are not available through a function pointer.
            const double volume = calc(&records.MainSource, {});
            // Zero means nothing was computed, so the row keeps its earlier volume and apparatus
            // number.
            if (volume == 0)
                return;
            // The row may already be in edit mode, for instance from typing in a bound edit; Edit
            // is called only when it is not.
            if (!Editing(records.Main))
                records.Main.Edit();
            Field(records.Main, "V")->SetAsFloat(volume);
            // Saved in the same Post as the volume, so CL03 names the calculator that produced the
            // V beside it.
            Field(records.Main, "CL03")->SetAsInteger(tag + 1);
            records.Main.Post();
        });
    }
    AddMenuPickButton(window, this, v.Row, VPopupMenu)->setToolTip(QStringLiteral("Объем парогазовой фазы в оборудовании"));

    QGridLayout* grid = window.InputsLayout;
    for (const QString& text : {QStringLiteral("Mi - молекулярная масса i-го вещества, кг/кмоль"),
                                QStringLiteral("уi - мольная доля i-го вещества в парогазовой фазе"),
                                QStringLiteral("Zi - коэффициент сжимаемости i-го вещества в парогазовой фазе")})
        grid->addWidget(new QLabel(text, this), grid->rowCount(), 0, 1, 3);
    grid->setColumnStretch(3, 1);

    Local01CalcAct = AddToolAction(window, "Local01CalcAct", QStringLiteral("Расчет yi"),
                                   [&window] { CalculateVapourPhaseFraction(window, PressureLeakVapourPhaseFields()); });
    // The columns follow the path of the calculation: critical values P and T, reduced values K2
    // and K3, the compressibility factor K4, then the emissions.
    SetGridColumns(window,
                   {{"KATM", QStringLiteral("Код ЗВ"), 60, QStringLiteral("Код ЗВ")},
                    {"ZV_NAME", QStringLiteral("Наименование ЗВ"), 200, QStringLiteral("Вещество")},
                    {"M", QStringLiteral("Mi, кг/кмоль"), 80, QStringLiteral("Молекулярная масса")},
                    {"K1", QStringLiteral("Yi, мольн. д."), 90, QStringLiteral("Мольная доля")},
                    {"P", QStringLiteral("Pкр, ата"), 80, QStringLiteral("Критическое давление, ата")},
                    {"K2", QStringLiteral("P/Ркр = Pприв"), 90, QStringLiteral("Приведенное давление, P/Ркр = Pпр")},
                    {"T", QStringLiteral("Ткр, °С"), 80, QStringLiteral("Критическая температура, Ткр")},
                    {"K3", QStringLiteral("Тпр"), 80, QStringLiteral("Приведенная температура, Т/Ткр = Тпр")},
                    {"K4", QStringLiteral("Zi"), 80, QStringLiteral("Z - коэффициент сжимаемости вещества в парогазовой фазе")},
                    {"K5", QStringLiteral("Пi, кг/ч"), 90, QStringLiteral("Пi - количество вредных выбросов, кг/ч")},
                    {"K8", QStringLiteral("Пi, г/с"), 120, QStringLiteral("Пi - количество вредных выбросов, г/с")},
                    {"K6", QStringLiteral("Выбросы, т/г"), 80, QStringLiteral("Выбросы, т/г")}});
}

// There is a single mode, so the argument is ignored. The result is per hour here, unlike the
// breather panel's per second, and the formula adds 273 itself, so t is entered in °C.
void TPressureLeakPanel::SetCalcMode(TAirEmissionWnd& window, int)
{
    window.ResultLabel->setText(QStringLiteral("Количество вредных выбросов, кг/ч:"));
    window.MathLabel1->setText(QStringLiteral("П _i \\ = \\ 3.7*10 ^-2 m P V _пр y_i \\sqrt ( M _i / ((t+273)Z _i ) ) ,"));
}

// Works on the current pollutant row and reads the main row at the moment of the call. An empty
// code returns before any edit, leaving the row as it was.
void TPressureLeakPanel::CompletePollutant(TAirEmissionWnd& window, const QString& substanceCode)
{
    if (substanceCode.isEmpty())
        return;
    TkvIBDataSet& rows = window.Records.Pollutants;
    // A property that is not found becomes 0. That 0 is still written to the row, and it also
    // serves below as the sign that no ratio can be formed.
    const double pressure = SubstanceProperty(substanceCode, 42, 511).value_or(0);
    const double temperature = SubstanceProperty(substanceCode, 43, 216).value_or(0);
    const double mainPressure = Field(window.Records.Main, "P")->AsFloat();
    const double mainTemperature = Field(window.Records.Main, "T")->AsFloat();
    rows.Edit();
    Field(rows, "P")->SetAsFloat(pressure);
    Field(rows, "T")->SetAsFloat(temperature);
    // The check on the critical pressure prevents a division by zero, and the one on the process
    // pressure avoids storing a meaningless 0. At 5 ata in the system and a critical pressure of
    // 50 ata, K2 becomes 0.1.
    if (pressure != 0 && mainPressure != 0)
        Field(rows, "K2")->SetAsFloat(mainPressure / pressure);
    if (temperature != 0 && mainTemperature != 0)
        Field(rows, "K3")->SetAsFloat(mainTemperature / temperature);
    rows.Post();
}

bool ShowTubeWindow(QWidget* waitForm, const QString& calculationId)
{
    return ShowAirEmissionWindow(waitForm, PressureLeakMethodCode, calculationId);
}

}   // namespace heldra
