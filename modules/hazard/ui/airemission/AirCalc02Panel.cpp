#include "modules/hazard/ui/airemission/AirCalc02Panel.h"

#include "modules/hazard/core/airemission/LeakSpillMethod.h"
#include "modules/hazard/ui/airemission/AirClassifiers.h"

#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace heldra {

QStringList TAirCalc02Panel::ModeItems() const
{
    return {QStringLiteral("оборудование расположено в помещении"),
            QStringLiteral("Оборудование расположено в открытой насосной или на наружной установке")};
}

void TAirCalc02Panel::Build(TAirEmissionWnd& window)
{
    QGridLayout* grid = window.InputsLayout;
    const auto row = [&](QLabel*& label, TKVDBEdit*& edit, const char* field) {
        const int at = grid->rowCount();
        label = new QLabel(this);
        grid->addWidget(label, at, 0);
        edit = window.NewMainEdit(QString::fromLatin1(field));
        edit->setParent(this);
        grid->addWidget(edit, at, 1);
        return at;
    };
    row(FLabel, SFEdit, "SF");
    SFEdit->setToolTip(QStringLiteral("Площадь розлива F условно принимается 1 м2 на 1 л разливающейся жидкости"));
    row(TLabel, TEdit, "T");
    row(PLabel, PEdit, "P");
    const int vRow = row(VLabel, VEdit, "V");
    VEdit->setToolTip(QStringLiteral("формула справедлива при Р > 1 атм"));
    Sel01Act = new QAction(QStringLiteral("..."), this);
    Sel01Act->setObjectName(QStringLiteral("Sel01Act"));
    Sel01Act->setIconText(Sel01Act->text());   // a button would drop the dots of the text
    connect(Sel01Act, &QAction::triggered, this, [this, &window] { PickV(window); });
    auto* button = new QToolButton(this);
    button->setDefaultAction(Sel01Act);
    grid->addWidget(button, vRow, 2);
    for (const QString& text : {QStringLiteral("Mi - молекулярная масса i-го вещества, кг/кмоль"),
                                QStringLiteral("Хi - мольная доля i-го вещества в жидкости, для однокомпонентной жидкости Хi = 1")})
        grid->addWidget(new QLabel(text, this), grid->rowCount(), 0, 1, 3);
    grid->setColumnStretch(3, 1);
    FLabel->setText(QStringLiteral("где: F - площадь разливающейся жидкости, м2"));
    TLabel->setText(QStringLiteral("tж - температура разлившейся жидкости, °С"));
    PLabel->setText(QStringLiteral("tов - средняя температура воздуха в помещении, °С"));
}

void TAirCalc02Panel::SetCalcMode(TAirEmissionWnd& window, int mode)
{
    const bool indoors = mode != 2;
    window.MathLabel1->setText(indoors ? QStringLiteral("П _i \\ = \\ 0,133 * 10 ^-6 * F * P _i \\sqrt M _i * К _1 * Х _i ")
                                       : QStringLiteral("П _i \\ = \\ 0,001 * ( 5,38 \\ + \\ 4,1W) * F * P _i \\sqrt M _i * Х _i "));
    window.ResultLabel->setText(indoors ? QStringLiteral("Количество вредных выбросов, кг/с:")
                                        : QStringLiteral("Количество вредных выбросов, кг/ч:"));
    PLabel->setVisible(indoors);
    PEdit->setVisible(indoors);
    VLabel->setText(indoors ? QStringLiteral("К1 - коэффициент") : QStringLiteral("W - среднегодовая скорость ветра, м/с"));
    window.SetColumnTitle(QStringLiteral("K5"), indoors ? QStringLiteral("Пi, кг/с") : QStringLiteral("Пi, кг/ч"));
}

void TAirCalc02Panel::PickV(TAirEmissionWnd& window)
{
    const std::optional<double> value =
        window.Records.Mode() == 2 ? PickClimateValue(QStringLiteral("V")) : PickRoomCoefficient();
    if (value)
        window.Records.SetMainValue("V", *value);
}

bool ShowAirCalc02Window(QWidget* waitForm, const QString& calculationId)
{
    return ShowAirEmissionWindow(waitForm, LeakSpillMethodCode, calculationId);
}

}   // namespace heldra
