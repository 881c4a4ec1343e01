#include "modules/methods/ui/RastKotForm.h"

#include "modules/methods/core/CombustionFuel.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/OprN2Form.h"
#include "modules/methods/ui/RastVsgForm.h"

#include "shared/data/ObFunc.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace methodbook {

namespace {

constexpr int BoilerMethod = 11;

QWidget* panel(QWidget* parent, QGridLayout*& grid)
{
    auto* widget = new QWidget(parent);
    grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    return widget;
}

}   // namespace

TRastKotForm::TRastKotForm(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(BoilerMethod, list, calculationId, QStringLiteral("Расчет выбросов ЗВ от котлов"),
                     QStringLiteral("PARKOT"), QStringLiteral("Kotel"))
{
    tyDecimals_ = 4;
    const QString decimals = DM->GetSQL(QStringLiteral("select VAL from CONST where ID = 1100"));
    bool isNumber = false;
    const int value = decimals.trimmed().toInt(&isNumber);
    if (isNumber)
        tyDecimals_ = value;
    buildPages();
    OpenRow([this] {
        DefaultWhereEmpty({{"TIPKOTL", 0}, {"SHLAK", 0}, {"CREC", 0}, {"GMETOD", 0}, {"RABKOTL", 0}, {"ISKONCO2", 0},
                           {"KONCO2", 0}, {"TEGV", 30}, {"ISMOKRZ", 0}, {"TMETOD", 0}, {"ISGORUN", 0}, {"ISMTV", 0},
                           {"ISPARPER", 0}, {"FILTRIND", 0}, {"ISRASTVAN", 0}, {"ISPARFOR", 0}, {"PERIOD", 0},
                           {"ISTEZ", 0}, {"ISQV", 0}, {"ISVSG", 0}});
    });
    readReferences();
    RefreshControls();
    loadCoefficients();
    applyDisplayRules();
    loading_ = false;
}

void TRastKotForm::buildPages()
{
    Pages = new QTabWidget(this);
    Body->addWidget(Pages);
    QGridLayout* grid = nullptr;

    // The fuel and the boiler.
    QWidget* fuel = panel(Pages, grid);
    grid->setContentsMargins(6, 6, 6, 6);
    Pages->addTab(fuel, QStringLiteral("Топливо и котел"));
    int line = 0;
    BoilerBox = new QComboBox(fuel);
    BoilerBox->setObjectName(QStringLiteral("BoilerBox"));
    grid->addWidget(new QLabel(QStringLiteral("Тип топки:"), fuel), line, 0);
    grid->addWidget(BoilerBox, line++, 1);
    FuelTypeBox = new QComboBox(fuel);
    FuelTypeBox->setObjectName(QStringLiteral("FuelTypeBox"));
    FuelBox = new QComboBox(fuel);
    FuelBox->setObjectName(QStringLiteral("FuelBox"));
    grid->addWidget(new QLabel(QStringLiteral("Вид топлива:"), fuel), line, 0);
    grid->addWidget(FuelTypeBox, line++, 1);
    grid->addWidget(new QLabel(QStringLiteral("Топливо:"), fuel), line, 0);
    grid->addWidget(FuelBox, line++, 1);
    AddEdit(grid, line++, QStringLiteral("Расход топлива, т/год"), QStringLiteral("RASTG"));
    AddEdit(grid, line++, QStringLiteral("Расход топлива, г/с"), QStringLiteral("RASGS"));
    AddEdit(grid, line++, QStringLiteral("Теплота сгорания, МДж/кг"), QStringLiteral("QIR"));
    AddEdit(grid, line++, QStringLiteral("Плотность газа, кг/м3"), QStringLiteral("PLG"));
    AddEdit(grid, line++, QStringLiteral("Содержание серы (среднее), %"), QStringLiteral("SRV"));
    AddEdit(grid, line++, QStringLiteral("Содержание серы (максимальное), %"), QStringLiteral("SRM"));
    AddEdit(grid, line++, QStringLiteral("Содержание сероводорода, %"), QStringLiteral("H2S"));
    AddChoice(grid, line++, QStringLiteral("Вид котла"), QStringLiteral("TIPKOTL"),
              {QStringLiteral("Паровой"), QStringLiteral("Водогрейный")});
    AddEdit(grid, line++, QStringLiteral("Номинальная паропроизводительность, кг/с"), QStringLiteral("PRKOTLN"));
    AddEdit(grid, line++, QStringLiteral("Фактическая паропроизводительность, кг/с"), QStringLiteral("PRKOTL"));
    AddEdit(grid, line++, QStringLiteral("Время работы, ч/год"), QStringLiteral("WORKTIME"));
    AddChoice(grid, line++, QStringLiteral("Шлакоудаление"), QStringLiteral("SHLAK"),
              {QStringLiteral("Твердое"), QStringLiteral("Жидкое")});
    AddEdit(grid, line++, QStringLiteral("Зеркало горения, м2"), QStringLiteral("ZERGOR"));
    AddEdit(grid, line++, QStringLiteral("Остаток на сите 6 мм, %"), QStringLiteral("R6"));
    grid->setRowStretch(line, 1);

    // Nitrogen oxides, carbon monoxide and sulphur dioxide.
    QWidget* gases = panel(Pages, grid);
    grid->setContentsMargins(6, 6, 6, 6);
    Pages->addTab(gases, QStringLiteral("Газы"));
    line = 0;
    AddChoice(grid, line++, QStringLiteral("Методы расчета"), QStringLiteral("GMETOD"),
              {QStringLiteral("Инструментальный"), QStringLiteral("Расчетный")});
    QGridLayout* sub = nullptr;
    MeasuredPanel = panel(gases, sub);
    AddChoice(sub, 0, QStringLiteral("Замеры"), QStringLiteral("VIDZAM"),
              {QStringLiteral("Объемной концентрации"), QStringLiteral("Массовой концентрации")});
    AddEdit(sub, 1, QStringLiteral("NOx, см3/м3"), QStringLiteral("INOX"));
    AddEdit(sub, 2, QStringLiteral("CO, см3/м3"), QStringLiteral("ICO"));
    AddEdit(sub, 3, QStringLiteral("SO2, см3/м3"), QStringLiteral("ISO2"));
    AddEdit(sub, 4, QStringLiteral("NOx, мг/м3"), QStringLiteral("CNOX"));
    AddEdit(sub, 5, QStringLiteral("CO, мг/м3"), QStringLiteral("CCO"));
    AddEdit(sub, 6, QStringLiteral("SO2, мг/м3"), QStringLiteral("CSO2"));
    grid->addWidget(MeasuredPanel, line++, 0, 1, 2);
    CalculatedPanel = panel(gases, sub);
    int subLine = 0;
    AddChoice(sub, subLine++, QStringLiteral("Работа котла"), QStringLiteral("RABKOTL"),
              {QStringLiteral("в соотв. с режимной картой"), QStringLiteral("общий случай")});
    AddChoice(sub, subLine++, QStringLiteral("Концентрация O2"), QStringLiteral("ISKONCO2"),
              {QStringLiteral("Не известна"), QStringLiteral("Известна")});
    QGridLayout* small = nullptr;
    O2Panel = panel(CalculatedPanel, small);
    AddEdit(small, 0, QStringLiteral("Концентрация O2, %"), QStringLiteral("KONCO2"));
    sub->addWidget(O2Panel, subLine++, 0, 1, 2);
    KfaPanel = panel(CalculatedPanel, small);
    AddEdit(small, 0, QStringLiteral("Коэффициент избытка воздуха"), QStringLiteral("KFA"));
    sub->addWidget(KfaPanel, subLine++, 0, 1, 2);
    BurnerBox = new QComboBox(CalculatedPanel);
    BurnerBox->setObjectName(QStringLiteral("BurnerBox"));
    sub->addWidget(new QLabel(QStringLiteral("Тип горелки"), CalculatedPanel), subLine, 0);
    sub->addWidget(BurnerBox, subLine++, 1);
    RazrPanel = panel(CalculatedPanel, small);
    AddEdit(small, 0, QStringLiteral("Разряжение в топке, кгс/м2:"), QStringLiteral("RAZRTOP"));
    sub->addWidget(RazrPanel, subLine++, 0, 1, 2);
    AddEdit(sub, subLine++, QStringLiteral("Доля воздуха в промежуточную зону факела, %"), QStringLiteral("DV"));
    AddEdit(sub, subLine++, QStringLiteral("Температура горячего воздуха, °С"), QStringLiteral("TEGV"));
    AddEdit(sub, subLine++, QStringLiteral("Степень рециркуляции дымовых газов, %"), QStringLiteral("STREC"));
    AddChoice(sub, subLine++, QStringLiteral("Место рециркуляции"), QStringLiteral("CREC"),
              {QStringLiteral("в дутьевой воздух или кольцевой канал вокруг горелок"),
               QStringLiteral("в шлицы под горелками")});
    grid->addWidget(CalculatedPanel, line++, 0, 1, 2);
    grid->addWidget(AddFlag(QStringLiteral("Мокрые золоуловители"), QStringLiteral("ISMOKRZ")), line++, 0, 1, 2);
    N2Panel = panel(gases, sub);
    AddEdit(sub, 0, QStringLiteral("Доля оксидов серы, улавливаемых в мокрых золоуловителях, %"), QStringLiteral("N2"));
    N2Button = new QPushButton(QStringLiteral("..."), N2Panel);
    N2Button->setObjectName(QStringLiteral("N2Button"));
    sub->addWidget(N2Button, 0, 2);
    grid->addWidget(N2Panel, line++, 0, 1, 2);
    grid->setRowStretch(line, 1);

    // Benz(a)pyrene.
    QWidget* benzopyrene = panel(Pages, grid);
    grid->setContentsMargins(6, 6, 6, 6);
    Pages->addTab(benzopyrene, QStringLiteral("Бенз(а)пирен"));
    line = 0;
    grid->addWidget(AddFlag(QStringLiteral("Рассчитывается"), QStringLiteral("ISQV")), line++, 0, 1, 2);
    AddEdit(grid, line++, QStringLiteral("Теплонапряжение топочного объема, кВт/м3"), QStringLiteral("QV"));
    AddEdit(grid, line++, QStringLiteral("Объем топочной камеры, м3"), QStringLiteral("VT"));
    AddChoice(grid, line++, QStringLiteral("Объем сухих дымовых газов"), QStringLiteral("ISVSG"),
              {QStringLiteral("по приближенной формуле"), QStringLiteral("по химическому составу")});
    AddEdit(grid, line, QStringLiteral("Объем сухих дымовых газов, нм3/кг"), QStringLiteral("VSG"));
    VsgButton = new QPushButton(QStringLiteral("..."), benzopyrene);
    VsgButton->setObjectName(QStringLiteral("VsgButton"));
    grid->addWidget(VsgButton, line++, 2);
    grid->addWidget(AddFlag(QStringLiteral("Паромеханическая форсунка"), QStringLiteral("ISPARFOR")), line++, 0, 1, 2);
    AddEdit(grid, line++, QStringLiteral("Доля воздуха, подаваемого помимо горелок"), QStringLiteral("VOZGOR"));
    AddChoice(grid, line++, QStringLiteral("Период между очистками"), QStringLiteral("PERIOD"),
              {QStringLiteral("12 ч"), QStringLiteral("24 ч"), QStringLiteral("48 ч")});
    AddEdit(grid, line++, QStringLiteral("Температура насыщения, °С"), QStringLiteral("TEN"));
    AddEdit(grid, line++, QStringLiteral("Степень очистки газов от золы в золоуловителе, %"), QStringLiteral("NZU"));
    AddChoice(grid, line++, QStringLiteral("Температура газов перед золоуловителем"), QStringLiteral("ISTEZ"),
              {QStringLiteral(">=185 °C"), QStringLiteral("< 185 °C")});
    grid->setRowStretch(line, 1);

    // Solid particles.
    SolidsPage = panel(Pages, grid);
    grid->setContentsMargins(6, 6, 6, 6);
    Pages->addTab(SolidsPage, QStringLiteral("Твердые"));
    line = 0;
    AddChoice(grid, line++, QStringLiteral("Методы расчета"), QStringLiteral("TMETOD"),
              {QStringLiteral("Инструментальный"), QStringLiteral("Расчетный")});
    AddEdit(grid, line++, QStringLiteral("Массовая концентрация твердых частиц, г/м3"), QStringLiteral("CEXP"));
    AddEdit(grid, line++, QStringLiteral("Температура дымовых газов, °С"), QStringLiteral("TETV"));
    AddChoice(grid, line++, QStringLiteral("Замеры горючих в уносе"), QStringLiteral("ISGORUN"),
              {QStringLiteral("Не известны"), QStringLiteral("Известны")});
    GorunPanel = panel(SolidsPage, sub);
    AddEdit(sub, 0, QStringLiteral("Содержание горючих в уносе, %"), QStringLiteral("GORUN"));
    grid->addWidget(GorunPanel, line++, 0, 1, 2);
    AshPanel = panel(SolidsPage, sub);
    AddEdit(sub, 0, QStringLiteral("Зольность (средняя), %"), QStringLiteral("ART"));
    AddEdit(sub, 1, QStringLiteral("Зольность (максимальная), %"), QStringLiteral("ARG"));
    grid->addWidget(AshPanel, line++, 0, 1, 2);
    AddEdit(grid, line++, QStringLiteral("Доля золы, уносимой газами из котла"), QStringLiteral("AUN"));
    AddEdit(grid, line++, QStringLiteral("Доля твердых частиц, улавливаемых в золоуловителях"), QStringLiteral("N3"));
    grid->addWidget(AddFlag(QStringLiteral("Котел с промпароперегревателем"), QStringLiteral("ISPARPER")), line++, 0, 1, 2);
    AddChoice(grid, line++, QStringLiteral("Определение количества ванадия"), QStringLiteral("ISRASTVAN"),
              {QStringLiteral("По результатам анализа"), QStringLiteral("По приближенной формуле")});
    AddEdit(grid, line++, QStringLiteral("Содержание ванадия в мазуте, %"), QStringLiteral("VANAD"));
    AddEdit(grid, line++, QStringLiteral("Общая степень улавливания твердых частиц"), QStringLiteral("NUTV"));
    grid->addWidget(AddFlag(QStringLiteral("Сжигание мазута совместно с твердым топливом"), QStringLiteral("ISMTV")),
                    line++, 0, 1, 2);
    AddChoice(grid, line++, QStringLiteral("Фильтр"), QStringLiteral("FILTRIND"),
              {QStringLiteral("Электрофильтр"), QStringLiteral("Мокрые аппараты"), QStringLiteral("Батарейные циклоны")});
    grid->setRowStretch(line, 1);

    connect(BoilerBox, &QComboBox::activated, this, [this] { Guarded([this] { BoilerChosen(); }); });
    connect(FuelTypeBox, &QComboBox::activated, this, [this] { Guarded([this] { FuelTypeChosen(); }); });
    connect(FuelBox, &QComboBox::activated, this, [this] { Guarded([this] { FuelChosen(); }); });
    connect(BurnerBox, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(burners_.size()))
            return;
        Guarded([&] {
            SetValue(QStringLiteral("KFGOR"), burners_[index].value(QStringLiteral("KF")).toDouble());
            applyDisplayRules();
        });
    });
    connect(N2Button, &QPushButton::clicked, this, [this] { Guarded([this] { OpenSulphurCapture(); }); });
    connect(VsgButton, &QPushButton::clicked, this, [this] { Guarded([this] { OpenFlueGasVolume(); }); });
    RowSource->OnDataChange = [this](TDataSource*, TField* field) {
        if (loading_ || !field)
            return;
        const QString name = field->FieldName.toUpper();
        if (name == QLatin1String("KONCO2"))
            ChoiceChanged(name);
        else if (name == QLatin1String("VT") || name == QLatin1String("RASGS") || name == QLatin1String("QIR"))
            updateHeatStress();
        else if (name == QLatin1String("NUTV"))
            try {
                CheckCapture();
            } catch (const Exception& error) {
                ShowErrorBox(error.Message);
            }
    };
}

void TRastKotForm::readReferences()
{
    boilers_ = QueryRows(QStringLiteral("select ID, NAME from BOILER order by NAME"));
    fuelTypes_ = QueryRows(QStringLiteral("select ID, NAME from TIPTOPL order by NAME"));
    burners_ = QueryRows(QStringLiteral("select KF, NAME from TIPGOR order by NAME"));
    FillBox(BoilerBox, boilers_, QStringLiteral("ID"), QStringLiteral("TIP"));
    FillBox(FuelTypeBox, fuelTypes_, QStringLiteral("ID"), QStringLiteral("TYPETOPL"));
    FillBox(BurnerBox, burners_, QStringLiteral("KF"), QStringLiteral("KFGOR"));
    fillFuels();
}

void TRastKotForm::fillFuels()
{
    fuels_ = FuelBrands(Int(QStringLiteral("TYPETOPL")));
    FillBox(FuelBox, fuels_, QStringLiteral("ID"), QStringLiteral("TOPL"));
    const QVariantMap* chosen = brand();
    fuelClass_ = chosen ? FuelClassOf(chosen->value(QStringLiteral("TYPETOPL")).toInt()) : 0;
}

const QVariantMap* TRastKotForm::brand() const
{
    return ChosenRow(FuelBox, fuels_);
}

void TRastKotForm::FuelTypeChosen()
{
    const int index = FuelTypeBox->currentIndex();
    if (index < 0 || index >= static_cast<int>(fuelTypes_.size()))
        return;
    SetValue(QStringLiteral("TYPETOPL"), fuelTypes_[index].value(QStringLiteral("ID")).toDouble());
    EditRow();
    Row->FieldByName(QStringLiteral("TOPL"))->Clear();
    fillFuels();
    if (!fuels_.empty()) {
        FuelBox->setCurrentIndex(0);
        FuelChosen();
    }
    TField* r6 = Row->FieldByName(QStringLiteral("R6"));
    if (fuelClass_ == 0 || fuelClass_ == 2)
        r6->SetAsFloat(40);
    else if (fuelClass_ == 1 || fuelClass_ == 3)
        r6->SetAsFloat(50);
    else
        r6->Clear();
}

void TRastKotForm::FuelChosen()
{
    const QVariantMap* chosen = brand();
    if (!chosen)
        return;
    EditRow();
    const auto copy = [this, chosen](const char* from, std::initializer_list<const char*> columns) {
        const QVariant value = chosen->value(QLatin1String(from));
        for (const char* column : columns)
            Row->FieldByName(QLatin1String(column))->SetAsVariant(value);
    };
    Row->FieldByName(QStringLiteral("TOPL"))->SetAsVariant(chosen->value(QStringLiteral("ID")));
    copy("QR", {"QIR"});
    copy("SR", {"SRM", "SRV"});
    copy("AR", {"ART", "ARG"});
    copy("PL", {"PLG"});
    fuelClass_ = FuelClassOf(chosen->value(QStringLiteral("TYPETOPL")).toInt());
    BoilerChosen();
    loadCoefficients();
    applyDisplayRules();
}

void TRastKotForm::BoilerChosen()
{
    const int index = BoilerBox->currentIndex();
    if (index >= 0 && index < static_cast<int>(boilers_.size()))
        SetValue(QStringLiteral("TIP"), boilers_[index].value(QStringLiteral("ID")).toDouble());
    const QVariantMap* chosen = brand();
    if (!chosen || IsNull(QStringLiteral("TIP")))
        return;
    const QString aun = DM->GetSQL(QStringLiteral("select AUN from KFKOT where ID_BOILER = :B and ID_TYPE = :T"),
                                   {Int(QStringLiteral("TIP")), chosen->value(QStringLiteral("ID_TYPE")).toInt()});
    if (!aun.isEmpty())
        SetValue(QStringLiteral("AUN"), QString(aun).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
}

void TRastKotForm::loadCoefficients()
{
    const QVariantMap* chosen = brand();
    const QVariantList key = {Int(QStringLiteral("TIP")), chosen ? chosen->value(QStringLiteral("ID_TYPE")).toInt() : 0};
    q4_ = DM->GetFSQL(QStringLiteral("select Q4 from KFKOT where ID_BOILER = :B and ID_TYPE = :T"), key);
    q3_ = DM->GetFSQL(QStringLiteral("select Q3 from KFKOT where ID_BOILER = :B and ID_TYPE = :T"), key);
}

TBoilerReference TRastKotForm::reference() const
{
    TBoilerReference ref;
    ref.FuelClass = fuelClass_;
    ref.Q3 = q3_;
    ref.Q4 = q4_;
    ref.TyDecimals = tyDecimals_;
    if (const QVariantMap* chosen = brand()) {
        ref.FuelKind = chosen->value(QStringLiteral("ID_TYPE")).toInt();
        ref.Ktopl = chosen->value(QStringLiteral("KTOPL")).toDouble();
        ref.Mar = chosen->value(QStringLiteral("MAR")).toString();
        ref.Kdzv = chosen->value(QStringLiteral("KDZV")).toInt();
    }
    return ref;
}

void TRastKotForm::applyDisplayRules()
{
    RefreshControls();
    const bool gas = fuelClass_ == GasFuelClass;
    const bool oil = fuelClass_ == FuelOilClass;
    const bool solid = IsSolidFuel(fuelClass_);
    LabelOf(QStringLiteral("RASTG"))->setText(gas ? QStringLiteral("Расход топлива, тыс.м3/год")
                                                  : QStringLiteral("Расход топлива, т/год"));
    LabelOf(QStringLiteral("RASGS"))->setText(gas ? QStringLiteral("Расход топлива, л/с")
                                                  : QStringLiteral("Расход топлива, г/с"));
    LabelOf(QStringLiteral("QIR"))->setText(gas ? QStringLiteral("Теплота сгорания, МДж/нм3")
                                                : QStringLiteral("Теплота сгорания, МДж/кг"));
    Pages->setTabVisible(Pages->indexOf(SolidsPage), !gas);
    ShowColumn(QStringLiteral("PLG"), gas);
    EnableColumn(QStringLiteral("R6"), solid && (fuelClass_ == 0 || fuelClass_ == 2));
    BurnerBox->setEnabled(!solid);
    ShowColumn(QStringLiteral("H2S"), !solid);
    EnableColumn(QStringLiteral("ISPARFOR"), oil);
    for (const char* column : {"TEN", "NZU", "ISTEZ"})
        EnableColumn(QLatin1String(column), solid);

    const bool oxygen = Int(QStringLiteral("ISKONCO2")) == 1;
    O2Panel->setVisible(oxygen);
    KfaPanel->setVisible(!oxygen);
    RazrPanel->setVisible(Value(QStringLiteral("KFGOR")) == 1.6);

    const bool measured = Int(QStringLiteral("GMETOD")) == 0;
    MeasuredPanel->setVisible(measured);
    CalculatedPanel->setVisible(!measured);
    const bool mass = Int(QStringLiteral("VIDZAM")) == 1;
    for (const char* column : {"CNOX", "CCO", "CSO2"})
        ShowColumn(QLatin1String(column), mass);
    for (const char* column : {"INOX", "ICO", "ISO2"})
        ShowColumn(QLatin1String(column), !mass);

    const bool particlesMeasured = Int(QStringLiteral("TMETOD")) == 0;
    for (const char* column : {"CEXP", "TETV"})
        EnableColumn(QLatin1String(column), particlesMeasured);
    GorunPanel->setVisible(Int(QStringLiteral("ISGORUN")) == 1);
    N2Panel->setVisible(Int(QStringLiteral("ISMOKRZ")) == 1);

    const QVariantMap* chosen = brand();
    const int kind = chosen ? chosen->value(QStringLiteral("ID_TYPE")).toInt() : 0;
    const bool vanadium = oil && (kind == 10 || kind == 34);
    for (const char* column : {"ISPARPER", "ISRASTVAN", "FILTRIND", "NUTV", "ISMTV", "VANAD"})
        EnableColumn(QLatin1String(column), vanadium);
    if (vanadium && Int(QStringLiteral("ISRASTVAN")) == 1)
        EnableColumn(QStringLiteral("VANAD"), false);
    AshPanel->setVisible(!(vanadium && Int(QStringLiteral("ISRASTVAN")) == 0));
    ShowColumn(QStringLiteral("FILTRIND"), Int(QStringLiteral("ISMTV")) == 1);

    const bool hotWater = Int(QStringLiteral("TIPKOTL")) == 1;
    EnableColumn(QStringLiteral("PERIOD"), hotWater && oil);
    ShowColumn(QStringLiteral("PRKOTLN"), !hotWater);
    ShowColumn(QStringLiteral("PRKOTL"), !hotWater);
    ShowColumn(QStringLiteral("WORKTIME"), hotWater);

    const bool stressCalculated = Int(QStringLiteral("ISQV")) == 1;
    EditOf(QStringLiteral("QV"))->setReadOnly(stressCalculated);
    EditOf(QStringLiteral("VT"))->setReadOnly(!stressCalculated);
    const bool composition = Int(QStringLiteral("ISVSG")) == 1;
    ShowColumn(QStringLiteral("VSG"), composition);
    VsgButton->setVisible(composition);
}

void TRastKotForm::updateHeatStress()
{
    if (Int(QStringLiteral("ISQV")) != 1 || (Row->State() != dsEdit && Row->State() != dsInsert))
        return;
    const double stress = FurnaceHeatStress(InputRow(), BoilerQ4(reference()));
    loading_ = true;
    SetValue(QStringLiteral("QV"), stress);
    loading_ = false;
}

void TRastKotForm::ChoiceChanged(const QString& column)
{
    if (column == QLatin1String("ISKONCO2") || column == QLatin1String("KONCO2")) {
        const double konco2 = Value(QStringLiteral("KONCO2"));
        if (Int(QStringLiteral("ISKONCO2")) == 1 && konco2 > 0 && konco2 < 21) {
            loading_ = true;
            SetValue(QStringLiteral("KFA"), 21 / (21 - konco2));
            loading_ = false;
        }
    } else if (column == QLatin1String("ISQV")) {
        updateHeatStress();
    } else if (column == QLatin1String("ISMTV") && Int(QStringLiteral("ISMTV")) == 0) {
        const double nutv = Value(QStringLiteral("NUTV"));
        if (nutv != 0 && nutv < 65)
            SetValue(QStringLiteral("NUTV"), 65);
        else if (nutv > 85)
            SetValue(QStringLiteral("NUTV"), 85);
    }
    applyDisplayRules();
}

void TRastKotForm::CheckCapture()
{
    const double nutv = Value(QStringLiteral("NUTV"));
    if (nutv == 0 || Int(QStringLiteral("ISMTV")) == 1 || (nutv >= 65 && nutv <= 85))
        return;
    loading_ = true;
    Row->FieldByName(QStringLiteral("NUTV"))->Clear();
    loading_ = false;
    throw Exception(LabelOf(QStringLiteral("NUTV"))->text() + QStringLiteral(" должна быть в пределах от 65 до 85%"));
}

void TRastKotForm::OpenSulphurCapture()
{
    const double qir = Value(QStringLiteral("QIR"));
    TOprN2Form dialog(this, Int(QStringLiteral("INDSH")), qir > 0 ? Value(QStringLiteral("SRM")) / qir : 0);
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetValue(QStringLiteral("INDSH"), dialog.CurveIndex());
    SetValue(QStringLiteral("N2"), dialog.Share());
    PostRow();
}

void TRastKotForm::OpenFlueGasVolume()
{
    PostRow();
    TRastVsgForm dialog(this, Value(QStringLiteral("KFA")), fuelClass_ == GasFuelClass, CalculationId(),
                        Int(QStringLiteral("TOPL")));
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetValue(QStringLiteral("VSG"), dialog.Result);
    PostRow();
}

bool TRastKotForm::CanCalculate() const
{
    return Value(QStringLiteral("RASTG")) > 0 && Value(QStringLiteral("RASGS")) > 0 &&
           (Int(QStringLiteral("TIPKOTL")) == 1 ||
            (Value(QStringLiteral("PRKOTLN")) > 0 && Value(QStringLiteral("PRKOTL")) > 0)) &&
           Value(QStringLiteral("QIR")) > 0;
}

void TRastKotForm::Calculate()
{
    TakeTypedValues();
    PostRow();
    ZVDSOpen();
    while (!ZVDS.IsEmpty())
        ZVDS.Delete();
    result_ = TBoilerResult();
    loadCoefficients();
    try {
        CalculateBoiler(InputRow(), reference(), result_);
    } catch (...) {
        ApplyRowChanges(result_.RowChanges);
        PostRow();
        for (const TPollutantRow& row : result_.Pollutants)
            AddPollutant(row.Code, row.GramsPerSecond, row.TonnesPerYear);
        throw;
    }
    ApplyRowChanges(result_.RowChanges);
    PostRow();
    for (const TPollutantRow& row : result_.Pollutants)
        AddPollutant(row.Code, row.GramsPerSecond, row.TonnesPerYear);
}

void TRastKotForm::PrintResults()
{
    const TBoilerFlags& flags = result_.Flags;
    const bool gas = fuelClass_ == GasFuelClass;
    const bool calculatedParticles = Int(QStringLiteral("TMETOD")) == 1;
    const auto toplhar = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    toplhar->SelectSQL().SetText(QStringLiteral("select * from TOPLHAR where ID = :ID"));
    toplhar->Params()[0].SetValue(QVariant::fromValue<qlonglong>(CalculationId()));
    ZVDSOpen();
    PrintMethodReport([&](TMethodReport& report) {
        report.AddDataSet(Row.get(), 1);
        report.AddDataSet(&ZVDS, 2);
        const auto text = [this](const char* name) {
            auto* edit = findChild<TDBEdit*>(QLatin1String(name));
            return edit ? edit->text() : QString();
        };
        report.Var(QStringLiteral("NIZ"), text("NizEdit"));
        report.Var(QStringLiteral("NKIZ"), text("NizEdit1"));
        report.Var(QStringLiteral("NAMEKOT"), text("NizEdit1"));
        report.Var(QStringLiteral("NKOB"), text("IstEdit"));
        report.Var(QStringLiteral("VidTopl"), FuelTypeBox->currentText());
        report.Vars(result_.Print);
        report.Template(Int(QStringLiteral("TIPKOTL")) == 1 ? QStringLiteral("RastKotV.dbr") : QStringLiteral("RastKot.dbr"));
        if (Int(QStringLiteral("GMETOD")) == 0) {
            report.Template(Int(QStringLiteral("VIDZAM")) == 1 ? QStringLiteral("RastKotInstr.dbr")
                                                               : QStringLiteral("RastKotInstr_V.dbr"));
        } else {
            if (flags.NitrogenOxides)
                report.Template(flags.SolidCarbonMonoxide    ? QStringLiteral("RastKot1t.dbr")
                                : flags.FuelOilCarbonMonoxide ? QStringLiteral("RastKot1m.dbr")
                                                              : QStringLiteral("RastKot1.dbr"));
            if (flags.SulphurDioxide)
                report.Template(gas ? QStringLiteral("RastKot2gaz.dbr") : QStringLiteral("RastKot2.dbr"));
            if (flags.CarbonMonoxide)
                report.Template(gas ? QStringLiteral("RastKot3gaz.dbr") : QStringLiteral("RastKot3.dbr"));
        }
        if ((flags.Ash || flags.FuelOilSoot) && !calculatedParticles)
            report.Template(QStringLiteral("RastKotInstrTv.dbr"));
        if (flags.Ash)
            report.Template(calculatedParticles ? QStringLiteral("RastKot5.dbr") : QStringLiteral("RastKot5Instr.dbr"));
        if (flags.FuelOilSoot)
            report.Template(calculatedParticles ? QStringLiteral("RastKot7.dbr") : QStringLiteral("RastKot7Instr.dbr"));
        if (flags.Vanadium)
            report.Template(QStringLiteral("RastKot6.dbr"));
        if (flags.Benzopyrene) {
            report.AddDataSet(toplhar.get(), 3);
            const bool composition = Int(QStringLiteral("ISVSG")) == 1;
            if (gas) {
                report.Template(composition ? QStringLiteral("RastKot4objem3.dbr") : QStringLiteral("RastKot4objem1.dbr"));
                report.Template(QStringLiteral("RastKot4Cgaz.dbr"));
            } else {
                report.Template(composition ? QStringLiteral("RastKot4objem2.dbr") : QStringLiteral("RastKot4objem1.dbr"));
                report.Template(fuelClass_ == FuelOilClass ? QStringLiteral("RastKot4Cjid.dbr")
                                                           : QStringLiteral("RastKot4Ctv.dbr"));
            }
            report.Template(QStringLiteral("RastKot4ob.dbr"));
        }
        report.Template(QStringLiteral("RastKotzv.dbr"));
    });
}

}   // namespace methodbook
