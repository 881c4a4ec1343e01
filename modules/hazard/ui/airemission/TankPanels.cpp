#include "modules/hazard/ui/airemission/TankPanels.h"

#include "modules/hazard/core/airemission/VapourEmissionMethods.h"
#include "modules/hazard/ui/airemission/AirClassifiers.h"
#include "modules/hazard/ui/airemission/TankCalculators.h"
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

// Captions of the open mode (first) and the sealed mode (second).
struct TModeTexts
{
    QString Formula, SF, T, P, V;
};

const QString SealedFormula =
    QStringLiteral("П _i \\ = \\ 3.7*10 ^-2 m P V _пр y_i \\sqrt ( M _i / ((t+273)Z _i ) ) ");
const QString GasSpaceText = QStringLiteral("tгп - температура газового пространства резервуара, °С");

TModeTexts SealedTexts(const QString& formula)
{
    return {formula, QStringLiteral("где: m - коэфф. негерметичности:"),
            QStringLiteral("Р - технологическое давление в системе, ата:"),
            QStringLiteral("t - технологическая температура в системе, °С:"),
            QStringLiteral("Vпг - объем парогазовой фазы в аппарате, м3:")};
}

TModeTexts TextsOf(int code, int mode)
{
    if (mode == 2)
        return SealedTexts(code == StorageTankMethodCode
                               ? QStringLiteral("П _i \\ = \\ 3.7*10 ^-2 m P V _пг y_i \\sqrt ( M _i / ((t+273) Z _i ) ) ")
                               : SealedFormula);
    switch (code) {
    case StorageTankMethodCode:
        return {QStringLiteral("П _i \\ = \\ 13,4 * Q _р * К _i * Х _i * ( M _i / (273 \\ + \\ t _гп )) * K _2 * K _3  "),
                QStringLiteral("где Qр - объемный расход жидкости, м3/год:"), GasSpaceText,
                QStringLiteral("К2 - коэффициент, учитывающий выбросы в атмосферу"),
                QStringLiteral("К3 - коэффициент, учитывающий технические средства сокращения потерь")};
    case TankFillingMethodCode:
        return {QStringLiteral("П _i \\ = \\ 12,20 * Q _цн * К _i * Х _i * ( M _i / (273 \\ + \\ t _гп )) * K _4 * K _5  "),
                QStringLiteral("где Qцн - годовой объем наливаемой в цистерну жидкости, м3/год:"), GasSpaceText,
                QStringLiteral("К5 - коэффициент, учитывающий способ налива продукта в цистерну:"),
                QStringLiteral("К4 - коэфф., учит. степень насыщ. газового пространства парами:")};
    default:
        return {QStringLiteral("П _i \\ = \\ 1,20 * Q _цн * К _i * Х _i * ( M _i / (273 \\ + \\ t _ов ))  "),
                QStringLiteral("где Qцн - годовой объем сливаемой из цистерн жидкости, м3/год:"),
                QStringLiteral("tов - среднегодовая температура окружающего воздуха, °С"), QString(), QString()};
    }
}

}   // namespace

QStringList TTankPanel::ModeItems() const
{
    switch (code_) {
    case StorageTankMethodCode:
        return {QStringLiteral("Хранение в резервуарах, соединенных с атмосферой вентиляционным патрубком или "
                               "дыхательным клапаном"),
                QStringLiteral("Хранение жидкостей без контакта с атмосферой")};
    case TankFillingMethodCode:
        return {QStringLiteral("Негерметичный налив"), QStringLiteral("Герметичный налив жидкостей")};
    default:
        return {QStringLiteral("Слив жидкостей под атмосферным давлением"), QStringLiteral("Герметичный слив жидкостей")};
    }
}

void TTankPanel::Build(TAirEmissionWnd& window)
{
    const TInputRow sf = AddInputRow(window, this, "SF");
    const TInputRow t = AddInputRow(window, this, "T");
    const TInputRow p = AddInputRow(window, this, "P");
    const TInputRow v = AddInputRow(window, this, "V");
    SFLabel = sf.Label, SFEdit = sf.Edit, TLabel = t.Label, TEdit = t.Edit;
    PLabel = p.Label, PEdit = p.Edit, VLabel = v.Label, VEdit = v.Edit;
    buildButtons(window, t.Row, p.Row, sf.Row, v.Row);

    QGridLayout* grid = window.InputsLayout;
    // The draining method writes its share with a Latin X.
    const QString share = code_ == TankDrainingMethodCode ? QStringLiteral("Xi") : QStringLiteral("Хi");
    for (const QString& text : {QStringLiteral("Mi - молекулярная масса i-го вещества, кг/кмоль"),
                                share + QStringLiteral(" - мольная доля i-го вещества в жидкости, для однокомпонентной "
                                                       "жидкости Хi = 1")})
        grid->addWidget(new QLabel(text, this), grid->rowCount(), 0, 1, 3);
    KiLabel = new QLabel(QStringLiteral("Кi - константа равновесия между паром и жидкостью i-го вещества при "
                                        "температуре газового пространства tгп и атмосферном давлении Ра"),
                         this);
    KiLabel->setWordWrap(true);
    grid->addWidget(KiLabel, grid->rowCount(), 0, 1, 3);
    grid->setColumnStretch(3, 1);
    window.ResultLabel->setText(QStringLiteral("Количество вредных выбросов, кг/год:"));

    CalcYiAct = AddToolAction(window, "Local01CalcAct", QStringLiteral("Расчет Yi"),
                              [&window] { CalculateVapourPhaseFraction(window); });
    CalcKiAct = AddToolAction(window, "Sel02Act", QStringLiteral("Расчет Ki"),
                              [&window] { CalculateEquilibriumConstant(window); });
    const QString gramsPerSecond = code_ == TankFillingMethodCode ? QStringLiteral("Пi, г/c") : QStringLiteral("Пi, г/с");
    SetGridColumns(window, {{"KATM", QStringLiteral("Код ЗВ"), 60, QStringLiteral("Код ЗВ")},
                            {"ZV_NAME", QStringLiteral("Наименование ЗВ"), 200, QStringLiteral("Вещество")},
                            {"M", QStringLiteral("Mi, кг/кмоль"), 80, QStringLiteral("Молекулярная масса")},
                            {"K1", QStringLiteral("Xi, мольн. д."), 90, QStringLiteral("Мольная доля")},
                            {"P", QStringLiteral("Pi, мм рт.ст."), 80,
                             QStringLiteral("Pi - давление насыщенных паров i-го вещества")},
                            {"K2", QStringLiteral("Ki"), 80, QStringLiteral("Кi - константа равновесия между паром и жидкостью")},
                            {"K4", QStringLiteral("Zi"), 80,
                             QStringLiteral("Z - коэффициент сжимаемости вещества в парогазовой фазе")},
                            {"K5", QStringLiteral("Пi, кг/год"), 90, QStringLiteral("Пi - количество вредных выбросов, кг/год")},
                            {"K8", gramsPerSecond, 120, QStringLiteral("Пi - количество вредных выбросов, ") + gramsPerSecond.mid(4)},
                            {"K6", QStringLiteral("Выбросы, т/г"), 80, QStringLiteral("Выбросы, т/г")}});
}

void TTankPanel::buildButtons(TAirEmissionWnd& window, int tRow, int pRow, int sfRow, int vRow)
{
    TAirCalcRecords& records = window.Records;
    if (code_ == TankDrainingMethodCode)
        TButton = AddPickButton(window, this, tRow, [&records] {
            records.SetMainValue("T", PickClimateValue(QStringLiteral("T")).value_or(0));
        });
    else
        TButton = AddPickButton(window, this, tRow, [&records] {
            records.SetMainValue("T", ShowTankGasSpaceTemperatureCalc(&records.MainSource));
        });

    LeakMenu = NewLeakCoefficientMenu(window, this, "SF");
    SFButton = AddMenuPickButton(window, this, sfRow, LeakMenu);

    if (code_ == StorageTankMethodCode) {
        PMenu = NewChoiceMenu(window, this,
                              {{QStringLiteral("- для северной климатической зоны К2 = 1,07"), 1.07},
                               {QStringLiteral("- для средней климатической зоны К2 = 1,14"), 1.14},
                               {QStringLiteral("- для южной климатической зоны К2 = 1,25"), 1.25}},
                              "P");
        PButton = AddMenuPickButton(window, this, pRow, PMenu);
        VButton1 = AddPickButton(window, this, vRow, [&records] {
            records.SetMainValue("V", PickReferenceValue(QStringLiteral("AIR_TSSP"),
                                                         QStringLiteral("select K3 from AIR_TSSP where ID=?"))
                                          .value_or(0));
        });
        VolumeMenu = new QMenu(this);
        connect(VolumeMenu, &QMenu::aboutToShow, this, [&records] { records.SetMainValue("V", QVariant()); });
        connect(VolumeMenu->addAction(QStringLiteral("для Qзак = Qотк ")), &QAction::triggered, this, [&window] {
            SetMainUnlessZero(window, "V", ShowTankVapourVolumeCalc(&window.Records.MainSource, 0));
        });
        connect(VolumeMenu->addAction(QStringLiteral("для Qзак > Qотк")), &QAction::triggered, this, [&window] {
            SetMainUnlessZero(window, "V", ShowTankGroupVapourVolumeCalc(&window.Records.MainSource));
        });
        VButton2 = AddMenuPickButton(window, this, vRow, VolumeMenu);
        return;
    }
    if (code_ == TankFillingMethodCode) {
        PMenu = NewChoiceMenu(
            window, this,
            {{QStringLiteral("1,1 - верхний налив под слой продукта (люк открыт, наливной шланг опущен до дна цистерны)"), 1.1},
             {QStringLiteral("1,8 - верхний налив полуоткрытой струей (наливной шланг опущен до середины цистерны)"), 1.8},
             {QStringLiteral("3,5 - верхний налив открытой струей (наливной шланг в верхней части цистерны)"), 3.5},
             {QStringLiteral("1,0 - налив в нижнюю часть цистерны при закрытом люке"), 1.0}},
            "P");
        PButton = AddMenuPickButton(window, this, pRow, PMenu);
        VButton1 = AddPickButton(window, this, vRow, [&records] {
            records.SetMainValue("V", PickReferenceValue(QStringLiteral("AIR_STNAS"),
                                                         QStringLiteral("select K4 from AIR_STNAS where ID=?"))
                                          .value_or(0));
        });
    }
    VButton2 = AddPickButton(window, this, vRow, [&records] {
        records.SetMainValue("V", ShowTankVapourVolumeCalc(&records.MainSource, 1));
    });
}

void TTankPanel::SetDisplayFormats(TAirCalcRecords& records)
{
    records.Pollutants.FieldByName(QStringLiteral("K6"))->DisplayFormat = QStringLiteral("#0.000000");
}

void TTankPanel::SetCalcMode(TAirEmissionWnd& window, int mode)
{
    const bool open = mode != 2;
    const TModeTexts texts = TextsOf(code_, mode);
    window.MathLabel1->setText(texts.Formula);
    SFLabel->setText(texts.SF);
    SFEdit->setToolTip(open && code_ == StorageTankMethodCode
                           ? QStringLiteral("Qр - объемный расход жидкости, наливаемой в резервуар или группу "
                                            "резервуаров в течение года, м3/год")
                           : QString());
    TLabel->setText(texts.T);
    PLabel->setText(texts.P);
    VLabel->setText(texts.V);
    // Draining in the open mode needs neither P nor V.
    const bool fourInputs = !open || code_ != TankDrainingMethodCode;
    for (QWidget* widget : std::initializer_list<QWidget*>{PLabel, PEdit, VLabel, VEdit})
        widget->setVisible(fourInputs);
    TButton->setVisible(open);
    SFButton->setVisible(!open);
    if (PButton)
        PButton->setVisible(open);
    if (VButton1)
        VButton1->setVisible(open);
    VButton2->setVisible(!open);
    KiLabel->setVisible(open || code_ != TankFillingMethodCode);
    CalcKiAct->setVisible(open);
    CalcYiAct->setVisible(!open);

    window.SetColumnTitle(QStringLiteral("K1"), open ? QStringLiteral("Xi, мольн. д.") : QStringLiteral("Yi, мольн. д."));
    window.SetColumnTitle(QStringLiteral("P"), open ? QStringLiteral("Pi, мм рт.ст.") : QStringLiteral("Pi, ата"));
    SetColumnVisible(window, "K2", open);
    SetColumnVisible(window, "K4", !open);
}

void TTankPanel::ClearOnModeChange(TAirCalcRecords& records, int)
{
    if (code_ != StorageTankMethodCode)
        return;
    for (const char* field : {"SF", "T", "V"})
        records.Main.FieldByName(QString::fromLatin1(field))->Clear();
}

bool ShowAirCalc03Window(QWidget* waitForm, const QString& calculationId)
{
    return ShowAirEmissionWindow(waitForm, StorageTankMethodCode, calculationId);
}

bool ShowAirCalc04Window(QWidget* waitForm, const QString& calculationId)
{
    return ShowAirEmissionWindow(waitForm, TankFillingMethodCode, calculationId);
}

bool ShowAirCalc05Window(QWidget* waitForm, const QString& calculationId)
{
    return ShowAirEmissionWindow(waitForm, TankDrainingMethodCode, calculationId);
}

}   // namespace heldra
