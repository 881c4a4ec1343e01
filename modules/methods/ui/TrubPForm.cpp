/*
 * Edits one tube furnace row, calculates its emissions and prints them. The constructor loads the
 * burner and fuel reference rows, lays out the controls, opens the row and connects the handlers
 * last, so that opening the window does not count as user input. Calculate posts the row, looks up
 * the chosen burner and fuels, and leaves its output in the pollutant list ZVDS, the in-memory
 * table ZVData and result_. PrintResults reads all three together with the row; ZVData and result_
 * hold just what Calculate left during this opening.
 */
#include "modules/methods/ui/TrubPForm.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodReport.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace methodbook {

namespace {

constexpr int TubeFurnaceMethod = 7;

}   // namespace

TTrubPForm::TTrubPForm(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(TubeFurnaceMethod, list, calculationId, QStringLiteral("Расчет выбросов от трубчатых печей"),
                     QStringLiteral("TRUBP"), QStringLiteral("TehnP"))
{
    // The in-memory table needs its fields defined before Open. Calculate refills it on each run.
    ZVData.FieldDefs().Add(QStringLiteral("KDZV"), ftSmallint, 0);
    ZVData.FieldDefs().Add(QStringLiteral("P"), ftFloat, 0);
    ZVData.FieldDefs().Add(QStringLiteral("C"), ftFloat, 0);
    ZVData.FieldDefs().Add(QStringLiteral("NZV"), ftString, 50);
    ZVData.Open();

    // TIP is read twice: as NAME, the key the fuel rows also have, and as TIP for the print. FA to
    // FC go to the calculation, and MBT is copied into the row when the burner is chosen.
    burners_ = QueryRows(QStringLiteral("select KOD, TIP as NAME, TIP, MBT, KOMP, FA, FB, FA1, FB1, FC from SPRTIPG order by KOD"));
    // A fuel with no VID counts as a gas. One whose VID is neither 0 nor 1 appears in neither box.
    gases_ = QueryRows(QStringLiteral("select KOD, NAME, VID, AKV from SPRTOPL2 where coalesce(VID, 0) = 0 order by KOD"));
    liquids_ = QueryRows(QStringLiteral("select KOD, NAME, VID, AKV from SPRTOPL2 where VID = 1 order by KOD"));

    auto* grid = new QGridLayout;
    Body->addLayout(grid);
    int line = 0;
    AddEdit(grid, line++, QStringLiteral("Количество"), QStringLiteral("CIST"));
    BurnerBox = new QComboBox(this);
    BurnerBox->setObjectName(QStringLiteral("BurnerBox"));
    grid->addWidget(new QLabel(QStringLiteral("Тип горелки"), this), line, 0);
    grid->addWidget(BurnerBox, line++, 1);
    AddEdit(grid, line++, QStringLiteral("Мощность горелки, Мвт"), QStringLiteral("MBT"));
    AddEdit(grid, line++, QStringLiteral("Количество горелок, шт"), QStringLiteral("CG"));
    AddEdit(grid, line++, QStringLiteral("Диаметр трубы, м"), QStringLiteral("DI"));
    AddEdit(grid, line++, QStringLiteral("Высота трубы, м"), QStringLiteral("VS"));
    AddEdit(grid, line++, QStringLiteral("Температура уходящих дымовых газов, °С"), QStringLiteral("TE"));
    AddEdit(grid, line++, QStringLiteral("Время работы, ч/год"), QStringLiteral("VR"));
    AddEdit(grid, line++, QStringLiteral("Коэффициент избытка воздуха"), QStringLiteral("KFIZ"));
    auto* fuel = new QGroupBox(QStringLiteral("Топливо"), this);
    auto* fuelLayout = new QHBoxLayout(fuel);
    GasRadio = new QRadioButton(QStringLiteral("газ"), fuel);
    GasLiquidRadio = new QRadioButton(QStringLiteral("газ+жидкость"), fuel);
    fuelLayout->addWidget(GasRadio);
    fuelLayout->addWidget(GasLiquidRadio);
    grid->addWidget(fuel, line++, 0, 1, 2);
    GasBox = new QComboBox(this);
    GasBox->setObjectName(QStringLiteral("GasBox"));
    grid->addWidget(new QLabel(QStringLiteral("Вид газообразного топлива"), this), line, 0);
    grid->addWidget(GasBox, line++, 1);
    AddEdit(grid, line++, QStringLiteral("Расход газообразного топлива, тыс. м3/год"), QStringLiteral("RMG"));
    AddEdit(grid, line++, QStringLiteral("Плотность газа, кг/м3"), QStringLiteral("PLOT"));
    AddEdit(grid, line++, QStringLiteral("Расход газообразного топлива, т/год"), QStringLiteral("RTG"));
    AddEdit(grid, line++, QStringLiteral("Содержание сероводорода, масс%"), QStringLiteral("SODS"));
    // The liquid fuel's controls share one panel, so a single setVisible shows or hides them all.
    LiquidPanel = new QWidget(this);
    auto* liquid = new QGridLayout(LiquidPanel);
    liquid->setContentsMargins(0, 0, 0, 0);
    LiquidBox = new QComboBox(LiquidPanel);
    LiquidBox->setObjectName(QStringLiteral("LiquidBox"));
    liquid->addWidget(new QLabel(QStringLiteral("Вид жидкого топлива"), LiquidPanel), 0, 0);
    liquid->addWidget(LiquidBox, 0, 1);
    AddEdit(liquid, 1, QStringLiteral("Расход жидкого топлива, т/год"), QStringLiteral("RASJT"));
    AddEdit(liquid, 2, QStringLiteral("Содержание серы в жидком топливе, масс%"), QStringLiteral("SODSJ"));
    AddEdit(liquid, 3, QStringLiteral("Доля жидкого топлива по тепловыделению, доли ед."), QStringLiteral("DJT"));
    grid->addWidget(LiquidPanel, line++, 0, 1, 2);
    grid->setRowStretch(line, 1);

    OpenRow([this] { DefaultWhereEmpty({{"CIST", 1}, {"VIDT", 0}, {"SODSJ", 0}, {"KFIZ", 1.2}}); });
    EditRow();
    // The boxes are filled after the row is open, because each is tied to one of its columns.
    FillBox(BurnerBox, burners_, QStringLiteral("KOD"), QStringLiteral("TIPG"));
    FillBox(GasBox, gases_, QStringLiteral("KOD"), QStringLiteral("VIDGT"));
    FillBox(LiquidBox, liquids_, QStringLiteral("KOD"), QStringLiteral("VIDJT"));
    // The radio is set before its toggled handler is connected, so opening the window does not
    // write VIDT back.
    const bool withLiquid = Int(QStringLiteral("VIDT")) == 1;
    (withLiquid ? GasLiquidRadio : GasRadio)->setChecked(true);
    LiquidPanel->setVisible(withLiquid);

    // The position in the box is used as an index into rows, so a box must list its rows in the
    // vector's order. The vector is captured by reference, which works because it is a member of
    // the form that owns the connection.
    const auto choose = [this](QComboBox* box, const std::vector<QVariantMap>& rows, const QString& column) {
        connect(box, &QComboBox::activated, this, [this, &rows, column](int index) {
            if (index < 0 || index >= static_cast<int>(rows.size()))
                return;
            Guarded([&] {
                SetValue(column, rows[index].value(QStringLiteral("KOD")).toDouble());
                // A new burner brings its own power and overwrites what was typed in MBT; the user
                // can still change it afterwards.
                if (column == QLatin1String("TIPG"))
                    SetValue(QStringLiteral("MBT"), rows[index].value(QStringLiteral("MBT")).toDouble());
            });
        });
    };
    choose(BurnerBox, burners_, QStringLiteral("TIPG"));
    choose(GasBox, gases_, QStringLiteral("VIDGT"));
    choose(LiquidBox, liquids_, QStringLiteral("VIDJT"));
    // The two radios exclude each other, so this one signal reports both directions: a switch to
    // gas alone arrives as checked = false. The switch stores VIDT and leaves the liquid's own
    // columns as they were.
    connect(GasLiquidRadio, &QRadioButton::toggled, this, [this](bool checked) {
        Guarded([&] { SetValue(QStringLiteral("VIDT"), checked ? 1 : 0); });
        LiquidPanel->setVisible(checked);
    });
    // The gas burnt is typed in either unit; the other follows through the density.
    RowSource->OnDataChange = [this](TDataSource*, TField* field) {
        // The flag stops a loop: setting RTG below raises this handler again for RTG, which would
        // then recompute the RMG just typed. A change that names no field has nothing to convert.
        if (typing_ || !field)
            return;
        const QString name = field->FieldName.toUpper();
        double value = 0;
        typing_ = true;
        // A new volume or density recomputes the tonnes, so 100 thousand m3 at 0.8 kg/m3 gives 80
        // t; new tonnes recompute the volume. When the helper returns false, the other field keeps
        // its value.
        if ((name == QLatin1String("RMG") || name == QLatin1String("PLOT")) &&
            GasTonnesFromVolume(Value(QStringLiteral("RMG")), Value(QStringLiteral("PLOT")), value))
            SetValue(QStringLiteral("RTG"), value);
        else if (name == QLatin1String("RTG") &&
                 GasVolumeFromTonnes(Value(QStringLiteral("RTG")), Value(QStringLiteral("PLOT")), value))
            SetValue(QStringLiteral("RMG"), value);
        typing_ = false;
    };
}

// Finds the reference row whose key equals the value of the form row's column, or gives nullptr.
// The pointer leads into the vector passed in, so it holds only while that vector is unchanged;
// the form's own vectors are filled once, in the constructor.
const QVariantMap* TTrubPForm::chosen(const std::vector<QVariantMap>& rows, const QString& key,
                                      const QString& column) const
{
    // A null column matches nothing. Without that test it could read as 0 and match a row with
    // code 0.
    for (const QVariantMap& row : rows)
        if (!IsNull(column) && row.value(key).toInt() == Int(column))
            return &row;
    return nullptr;
}

// Either amount of gas is enough, volume or tonnes. The liquid fuel's columns play no part even
// when VIDT is 1, so CalculateTubeFurnace can receive them empty.
bool TTrubPForm::CanCalculate() const
{
    return Value(QStringLiteral("VR")) >= 1 && Value(QStringLiteral("MBT")) > 0 && Value(QStringLiteral("TIPG")) >= 1 &&
           Value(QStringLiteral("CG")) >= 1 && Value(QStringLiteral("DI")) > 0 && Value(QStringLiteral("VS")) > 0 &&
           Value(QStringLiteral("KFIZ")) > 0 && Value(QStringLiteral("VIDGT")) >= 1 &&
           (Value(QStringLiteral("RMG")) > 0 || Value(QStringLiteral("RTG")) > 0);
}

void TTrubPForm::Calculate()
{
    TakeTypedValues();
    ZVDSOpen();
    // The earlier results go first, from the list and from the print table, so a pollutant that no
    // longer arises does not linger.
    while (!ZVDS.IsEmpty())
        ZVDS.Delete();
    while (!ZVData.IsEmpty())
        ZVData.Delete();
    PostRow();
    // A burner or fuel that is not found leaves its part of ref at the initial values.
    TTubeFurnaceReference ref;
    if (const QVariantMap* burner = chosen(burners_, QStringLiteral("KOD"), QStringLiteral("TIPG"))) {
        ref.FA = burner->value(QStringLiteral("FA")).toDouble();
        ref.FB = burner->value(QStringLiteral("FB")).toDouble();
        ref.FA1 = burner->value(QStringLiteral("FA1")).toDouble();
        ref.FB1 = burner->value(QStringLiteral("FB1")).toDouble();
        ref.FC = burner->value(QStringLiteral("FC")).toDouble();
    }
    if (const QVariantMap* gas = chosen(gases_, QStringLiteral("KOD"), QStringLiteral("VIDGT")))
        ref.GasEnergy = gas->value(QStringLiteral("AKV")).toDouble();
    if (const QVariantMap* liquid = chosen(liquids_, QStringLiteral("KOD"), QStringLiteral("VIDJT")))
        ref.LiquidEnergy = liquid->value(QStringLiteral("AKV")).toDouble();
    // Starting from a fresh result keeps the previous run's print rows and variables out of this
    // one.
    result_ = TTubeFurnaceResult();
    CalculateTubeFurnace(InputRow(), ref, result_);
    // PrintRows is walked in step with Pollutants and must keep the same order. With pollutants 1,
    // 2, 3 and print rows 1, 3, code 2 goes to the list alone while the iterator waits at 3. A
    // print row out of order would hold back those after it.
    auto printed = result_.PrintRows.begin();
    for (const TPollutantRow& row : result_.Pollutants) {
        AddPollutant(row.Code, row.GramsPerSecond, row.TonnesPerYear);
        if (printed == result_.PrintRows.end() || printed->Code != row.Code)
            continue;
        ZVData.Append();
        ZVData.FieldByName(QStringLiteral("KDZV"))->SetAsInteger(printed->Code);
        ZVData.FieldByName(QStringLiteral("P"))->SetAsFloat(printed->Mass);
        ZVData.FieldByName(QStringLiteral("C"))->SetAsFloat(printed->Concentration);
        // The name is taken from the pollutant list, so this lookup has to follow AddPollutant.
        // Without a match NZV is not set.
        if (ZVDS.Locate(QStringLiteral("KDZV"), printed->Code, {}))
            ZVData.FieldByName(QStringLiteral("NZV"))->SetAsString(ZVDS.FieldByName(QStringLiteral("NZV"))->AsString());
        ZVData.Post();
        ++printed;
    }
}

void TTrubPForm::PrintResults()
{
    ZVDSOpen();
    PrintMethodReport([&](TMethodReport& report) {
        report.AddDataSet(Row.get(), 1);
        report.AddDataSet(&ZVDS, 2);
        // Appending left the table at its last row, so it is rewound before the report reads it.
        ZVData.First();
        report.AddDataSet(&ZVData, 3);
        // Each mass is also given as a variable named after its code, so code 301 becomes P301.
        for (const TTubeFurnacePrintRow& row : result_.PrintRows)
            report.Var(QStringLiteral("P%1").arg(row.Code), row.Mass);
        // These edits are not members of this class, so they are found by object name; a missing
        // one gives empty text.
        const auto text = [this](const char* name) {
            auto* edit = findChild<TDBEdit*>(QLatin1String(name));
            return edit ? edit->text() : QString();
        };
        report.Var(QStringLiteral("NIZ"), text("NizEdit"));
        report.Var(QStringLiteral("NKIZ"), text("NizEdit1"));
        report.Var(QStringLiteral("NKOB"), text("IstEdit"));
        report.Vars(result_.Print);
        if (const QVariantMap* burner = chosen(burners_, QStringLiteral("KOD"), QStringLiteral("TIPG")))
            report.Var(QStringLiteral("TIPG"), burner->value(QStringLiteral("TIP")).toString());
        if (const QVariantMap* gas = chosen(gases_, QStringLiteral("KOD"), QStringLiteral("VIDGT")))
            report.Var(QStringLiteral("NVIDT"), gas->value(QStringLiteral("NAME")).toString());
        // VIDJT can stay filled after a switch back to gas, so the liquid's name is printed only
        // while VIDT is 1.
        if (Int(QStringLiteral("VIDT")) == 1)
            if (const QVariantMap* liquid = chosen(liquids_, QStringLiteral("KOD"), QStringLiteral("VIDJT")))
                report.Var(QStringLiteral("NVIDJT"), liquid->value(QStringLiteral("NAME")).toString());
        report.Template(QStringLiteral("RastetTrubP.dbr"));
    });
}

}   // namespace methodbook
