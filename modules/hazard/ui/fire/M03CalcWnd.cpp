#include "modules/hazard/ui/fire/M03CalcWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/fire/FireCalculatorFormulas.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"

#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>

namespace heldra {

namespace {

struct TStepInput
{
    const char* Column;
    const char* Line;
};

const char* const MolecularMassLine = "- не указана молекулярная масса жидкости";

}   // namespace

TM03CalcWnd::TM03CalcWnd()
    : TBurningRateWnd(TBurningRateKind::Gost)
{
    auto* intro = new QLabel(QStringLiteral("в зависимости от имеющихся данных скорость выгорания (m) в любом режиме горения "
                                            "можно вычислить по формулам:"),
                             this);
    intro->setWordWrap(true);
    FormulaBox()->addWidget(intro);
    ComboBox = new QComboBox(this);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->addItems({QStringLiteral("через динамическую вязкость паров и диаметр пролива"),
                        QStringLiteral("через кинематическую вязкость, плотность паров и диаметр пролива"),
                        QStringLiteral("через молекулярную массу, температуру кипения и диаметр пролива")});
    FormulaBox()->addWidget(ComboBox);
    connect(ComboBox, &QComboBox::activated, this, ShowingErrors(this, [this] { ComboBoxChange(ComboBox->currentIndex()); }));

    // Two columns: the regime on the left, the dimensionless rate on the right.
    auto* columns = new QHBoxLayout;
    QGridLayout* left = new QGridLayout;
    QGridLayout* right = new QGridLayout;
    left->setColumnStretch(1, 1);
    right->setColumnStretch(1, 1);
    columns->addLayout(left, 1);
    columns->addSpacing(16);
    columns->addLayout(right, 1);
    InputGrid()->addLayout(columns, InputGrid()->rowCount(), 0, 1, 4);
    column_ = left;
    const auto edit = [this](const char* name, const QString& label, const char* field, bool readOnly = false) {
        return AddEdit(QString::fromLatin1(name), label, QString::fromLatin1(field), QString(), readOnly, column_);
    };

    edit("EditT", QStringLiteral("Tк - температура кипения жидкости, К:"), "T");
    edit("EditM", QStringLiteral("Mf - молекулярная масса жидкости, кг/моль:"), "M");
    MuEdit = edit("EditS2", QStringLiteral("μ - динамическая вязкость паров при температуре кипения, Н·с/м2:"), "S2");
    AddTitle(QStringLiteral("NuTitle"), QStringLiteral("Кинематическая вязкость паров жидкости при температуре кипения может быть "
                                                       "вычислена по формуле:"));
    AddLabel(QStringLiteral("NuFormula"), QStringLiteral("\\nu \\ = \\ 33.5*10 ^-8 ( T _к / M _f ) ^1.5"));
    edit("EditK1", QStringLiteral("ν - кинематическая вязкость паров при температуре кипения, м2/с:"), "K1");
    AddStepButton(0);
    AddTitle(QStringLiteral("GaTitle"), QStringLiteral("Режим горения по величине критерия Галилея Ga, вычисляем по формуле"));
    AddLabel(QStringLiteral("GaFormula"), QStringLiteral("G _a \\ = \\ g d ^3 / \\nu ^2"));
    AddConstant(QStringLiteral("g - ускорение свободного падения, м/с2:"), QStringLiteral("9.81"), QString(), column_);
    AddTitle(QStringLiteral("DTitle"), QStringLiteral("Значение d можно определить по формуле:"));
    AddLabel(QStringLiteral("DFormula"), QStringLiteral("d \\ = \\ \\sqrt ( 4*F/ \\pi )"));
    edit("EditD", QStringLiteral("d - характерный размер зеркала горящей жидкости, м:"), "D")
        ->setToolTip(QStringLiteral("Если площадь горения имеет форму окружности, то характерный размер равен ее диаметру, при "
                                    "расчете турбулентного горения можно принимать d=10 м."));
    AddStepButton(4);
    edit("EditSF", QStringLiteral("F - площадь пролива, м2:"), "SF");
    edit("EditG1", QStringLiteral("Ga - критерий Галилея:"), "G1", true);
    AddStepButton(1);
    FireModeLabel = AddLabel(QStringLiteral("FireModeLabel"), QString());
    AddLabel(QStringLiteral("AFormula"), QStringLiteral("A = 0.570 + 0.773s"));
    AddLabel(QStringLiteral("SFormula"), QStringLiteral("s \\ = \\ (M ^2 _o  n _o ) / (M ^2 _f  n _f )"));
    edit("EditK7", QStringLiteral("A:"), "K7", true);
    edit("EditK8", QStringLiteral("s:"), "K8", true);
    left->setRowStretch(left->rowCount(), 1);

    column_ = right;
    edit("EditHISP", QStringLiteral("Mo - молекулярная масса кислорода, кг/моль:"), "HISP");
    edit("EditDT", QStringLiteral("no - стехиометрический коэффициент кислорода в реакции горения:"), "DT");
    AddStepButton(5);
    edit("EditS1", QStringLiteral("nf - стехиометрический коэффициент жидкости в реакции горения:"), "S1");
    AddLabel(QStringLiteral("RFormula"), QStringLiteral("r \\ = \\ (M _o  n _o ) / (M _f  n _f )"));
    edit("EditK6", QStringLiteral("r - безразмерная масса кислорода для сгорания 1 кг жидкости:"), "K6", true);
    AddStepButton(3);
    AddLabel(QStringLiteral("BFormula"), QStringLiteral("B \\ = \\ (( 0.232 Q / r ) \\ - \\ c ( T _к - T _o )) / "
                                                        "(H \\ + \\ c _e ( T _к - T _o ))"));
    edit("EditK9", QStringLiteral("B - безразмерный параметр интенсивности массообмена:"), "K9", true);
    edit("EditK3", QStringLiteral("Q - низшая теплота сгорания жидкости, кДж/кг:"), "K3");
    AddCombustionButton(column_);
    edit("EditK4", QStringLiteral("c - изобарная теплоемкость продуктов горения, кДж/(кг·К):"), "K4");
    edit("EditTG", QStringLiteral("To - температура окружающей среды, К:"), "TG");
    edit("EditH", QStringLiteral("H - теплота парообразования жидкости при температуре кипения, кДж/кг:"), "H");
    AddEvaporationButton(column_);
    edit("EditK5", QStringLiteral("ce - средняя изобарная теплоемкость жидкости, кДж/(кг·К):"), "K5");
    RhoEdit = edit("EditP", QStringLiteral("ρ - плотность паров при температуре кипения, кг/м3:"), "P");
    AddTitle(QStringLiteral("MTitle"), QStringLiteral("Безразмерная скорость выгорания:"));
    MFormulaLabel = AddLabel(QStringLiteral("MFormulaLabel"), QString());
    edit("EditK2", QStringLiteral("M - безразмерная скорость выгорания:"), "K2", true);
    AddStepButton(2);
    AddTitle(QStringLiteral("RateTitle"), QStringLiteral("Скорость выгорания жидкости:"));
    ResultFormulaLabel = AddLabel(QStringLiteral("ResultFormulaLabel"), QString());
    right->setRowStretch(right->rowCount(), 1);
    AddResultLine(QStringLiteral("m - скорость выгорания жидкости:"));
    for (TKVDBEdit* input : findChildren<TKVDBEdit*>())
        input->setMinimumWidth(110);
}

void TM03CalcWnd::AddTitle(const QString& objectName, const QString& text)
{
    auto* title = new QLabel(text, this);
    title->setObjectName(objectName);
    title->setWordWrap(true);
    column_->addWidget(title, column_->rowCount(), 0, 1, 4);
}

TMathLabel* TM03CalcWnd::AddLabel(const QString& objectName, const QString& text)
{
    auto* label = new TMathLabel(this);
    label->setObjectName(objectName);
    label->setText(text);
    column_->addWidget(label, column_->rowCount(), 0, 1, 4);
    return label;
}

void TM03CalcWnd::AddStepButton(int tag)
{
    StepButtons[tag] = AddLineButton(QStringLiteral("Calc%1Act").arg(tag + 1, 2, 10, QLatin1Char('0')), QStringLiteral("="),
                                     [this, tag] { tag == 5 ? Calc06ActExecute() : LocalCalcExecute(tag); }, column_);
}

void TM03CalcWnd::NewRowDefaults(TDataSet* data)
{
    data->FieldByName(QStringLiteral("CL01"))->SetAsInteger(1);
}

void TM03CalcWnd::BeforeReferenceFill()
{
    SetValue(QStringLiteral("HISP"), 0.016);
    SetValue(QStringLiteral("TG"), 293);
    PostRow();
}

void TM03CalcWnd::Prepare()
{
    if (TField* galileo = Data() ? Data()->FindField(QStringLiteral("G1")) : nullptr) {
        galileo->DisplayFormat = QStringLiteral("#0.0");
        galileo->EditFormat = QStringLiteral("#0.0");
    }
    ComboBox->setCurrentIndex(static_cast<int>(Value(QStringLiteral("CL01"))) - 1);
    setCalcMode();
    SetFireModeLabel();
}

void TM03CalcWnd::ComboBoxChange(int index)
{
    StoreValue(QStringLiteral("CL01"), index + 1);
    ComboBox->setCurrentIndex(index);
    setCalcMode();
}

void TM03CalcWnd::setCalcMode()
{
    const int variant = static_cast<int>(Value(QStringLiteral("CL01")));
    const QString labels[] = {QStringLiteral("m \\ = \\ M \\mu / d"), QStringLiteral("m \\ = \\ M \\rho \\nu / d"),
                              QStringLiteral("m \\ = \\ 11.795 \\ M M _f / d T _к")};
    if (variant >= 1 && variant <= 3)
        ResultFormulaLabel->setText(labels[variant - 1]);
    for (auto [edit, shownFor] : {std::pair{MuEdit, 1}, std::pair{RhoEdit, 2}}) {
        edit->setVisible(variant == shownFor);
        CaptionOf(edit)->setVisible(variant == shownFor);
    }
}

void TM03CalcWnd::SetFireModeLabel()
{
    switch (BurningRegimeOf(Value(QStringLiteral("G1")))) {
    case TBurningRegime::NotCalculated:
        FireModeLabel->setText(QStringLiteral("Расчет \\ не \\ выполнен"));
        MFormulaLabel->setText(QString());
        break;
    case TBurningRegime::Laminar:
        FireModeLabel->setText(QStringLiteral("G _a \\ < \\ 3 \\ \\cdot 10 ^6 \\ , режим \\ горения \\ ламинарный"));
        MFormulaLabel->setText(QStringLiteral("M \\ = \\ 10.87 A B"));
        break;
    case TBurningRegime::Transitional:
        FireModeLabel->setText(QStringLiteral("3 \\ \\cdot 10 ^6 \\ \\le \\ G _a \\ < \\ 4.8 \\ \\cdot \\ 10 ^8 \\ , режим \\ горения \\ переходный"));
        MFormulaLabel->setText(QStringLiteral("M \\ = \\ A B G _a ^0.16 "));
        break;
    case TBurningRegime::UpperTransitional:
        FireModeLabel->setText(QStringLiteral("4.8 \\ \\cdot 10 ^8 \\ \\le \\ G _a \\ < \\ 3 \\ \\cdot \\ 10 ^12 \\ , режим \\ горения \\ переходный"));
        MFormulaLabel->setText(QStringLiteral("M \\ = \\ 1.67 \\cdot 10 ^-3 A B G _a ^0.48 "));
        break;
    case TBurningRegime::Turbulent:
        FireModeLabel->setText(QStringLiteral("G _a \\ \\ge \\ 3 \\ \\cdot 10 ^12 \\ , режим \\ горения \\ турбулентный"));
        MFormulaLabel->setText(QStringLiteral("M \\ = \\ 0.114 A B ^3 \\sqrt G _a "));
        break;
    }
}

bool TM03CalcWnd::CheckParam(int tag)
{
    static const QList<TStepInput> inputs[] = {
        {{"T", "- не указана температура кипения жидкости"}, {"M", MolecularMassLine}},
        {{"D", "- характерный размер зеркала горящей жидкости"},
         {"K1", "- не указана и не расчитана кинематическая вязкость паров жидкости"}},
        {{"K3", "- не указана низшая теплота сгорания жидкости"},
         {"K4", "- не указана изобарная теплоемкость продуктов горения"},
         {"TG", "- не указана температура окружающей среды"},
         {"H", "- не указана теплота парообразования жидкости при температуре кипения"},
         {"K5", "- не указана средняя изобарная теплоемкость жидкости"},
         {"K6", "- не расчитано безразмерное значение массы кислорода"}},
        {{"M", MolecularMassLine},
         {"HISP", "- не указана молекулярная масса кислорода"},
         {"S1", "- не указан стехиометрический коэффициент жидкости в реакции горения"},
         {"DT", "- не указан стехиометрический коэффициент кислорода в реакции горения"}},
        {},
    };
    QStringList missing;
    for (const TStepInput& input : inputs[tag])
        if (Value(QString::fromLatin1(input.Column)) == 0)
            missing << QString::fromUtf8(input.Line);
    if (missing.isEmpty())
        return true;
    QMessageBox(QMessageBox::Information, QStringLiteral("Предупреждение..."),
                QStringLiteral("Расчет не выполнен т.к.:\r\n") + missing.join(QStringLiteral("\r\n")), QMessageBox::Ok, this)
        .exec();
    return false;
}

std::optional<QList<std::pair<QString, double>>> TM03CalcWnd::StepValues(int tag)
{
    const auto v = [this](const char* column) { return Value(QString::fromLatin1(column)); };
    switch (tag) {
    case 0: return QList<std::pair<QString, double>>{{QStringLiteral("K1"), VapourKinematicViscosity(v("T"), v("M"))}};
    case 1: return QList<std::pair<QString, double>>{{QStringLiteral("G1"), GalileoNumber(v("D"), v("K1"))}};
    case 2: {
        const auto rate = GostDimensionlessRate({v("HISP"), v("DT"), v("M"), v("S1"), v("K3"), v("K6"), v("K4"), v("T"), v("TG"),
                                                 v("H"), v("K5"), v("G1")});
        if (!rate)
            break;
        return QList<std::pair<QString, double>>{{QStringLiteral("K8"), rate->S},
                                                 {QStringLiteral("K7"), rate->A},
                                                 {QStringLiteral("K9"), rate->B},
                                                 {QStringLiteral("K2"), rate->M}};
    }
    case 3: return QList<std::pair<QString, double>>{{QStringLiteral("K6"), OxygenRatio(v("HISP"), v("DT"), v("M"), v("S1"))}};
    case 4:
        if (const auto size = CharacteristicSize(v("SF")))
            return QList<std::pair<QString, double>>{{QStringLiteral("D"), *size}};
        Warn(QStringLiteral("Площадь пролива не может быть отрицательной"));
        return std::nullopt;
    }
    Warn(ZeroDenominatorWarning);
    return std::nullopt;
}

void TM03CalcWnd::LocalCalcExecute(int tag)
{
    if (!HasRow())
        return;
    if (tag == 2)
        LocalCalcExecute(3);
    if (!CheckParam(tag))
        return;
    const auto values = StepValues(tag);
    if (!values)
        return;
    EditRow();
    if (Text(QStringLiteral("IDM")).isEmpty())
        Data()->FieldByName(QStringLiteral("IDM"))->SetAsString(OwnerId);
    for (const auto& [column, value] : *values)
        Data()->FieldByName(column)->SetAsFloat(value);
    PostRow();
    if (tag == 1)
        SetFireModeLabel();
    SaveAll();
    if (SaveFlag == 1)
        AddDescriptor();
}

void TM03CalcWnd::Calc06ActExecute()
{
    if (!HasRow())
        return;
    const QString id = Text(QStringLiteral("ID"));
    if (ShowStoichiometricConcentrationExtendedCalc(nullptr, id) == 0)
        return;
    const auto read = [&id](const char* column) {
        return static_cast<double>(ParseNumberText(DM->GetSqlValue(QStringLiteral("select first(1) %1 from HELDRA_INFO where PKIND=1161 and IDM=?").arg(QLatin1String(column)),
                            {id}), ENumberSigns::Kept));
    };
    const double concentration = read("K2");
    const double beta = read("K5");
    SetValue(QStringLiteral("S1"), concentration);
    SetValue(QStringLiteral("DT"), beta);
    PostRow();
    if (SaveFlag == 1)
        AddDescriptor();
}

void TM03CalcWnd::CalcActExecute()
{
    for (int step : {0, 1, 2})
        LocalCalcExecute(step);
    SaveAll();
    const auto v = [this](const char* column) { return Value(QString::fromLatin1(column)); };
    const int variant = static_cast<int>(v("CL01"));
    if (variant < 1 || variant > 3)
        return;
    if (variant == 1 && v("S2") == 0) {
        Warn(QStringLiteral("динамическая вязкость паров жидкости при температуре кипения"));
        FinishCalculation(0);
        return;
    }
    if (variant == 2 && v("P") == 0) {
        Warn(QStringLiteral("Укажите плотность паров жидкости при температуре кипения"));
        FinishCalculation(0);
        return;
    }
    const auto rate = GostBurningRate(variant, v("K2"), v("S2"), v("P"), v("K1"), v("D"), v("M"), v("T"));
    if (!rate) {
        Warn(ZeroDenominatorWarning);
        return;
    }
    FinishCalculation(*rate);
}

}   // namespace heldra
