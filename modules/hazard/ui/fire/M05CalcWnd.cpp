#include "modules/hazard/ui/fire/M05CalcWnd.h"

#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/fire/FireCalculatorFormulas.h"

#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <iterator>

namespace heldra {

TM05CalcWnd::TM05CalcWnd()
    : TBurningRateWnd(TBurningRateKind::StableHydrocarbon)
{
    AddFormula(QStringLiteral("RateTitle"), QStringLiteral("Величина \\ m _f \\ определяется \\ по \\ расчетной \\ формуле:"));
    AddFormula(QStringLiteral("RateNumerator"), QStringLiteral("m _f \\ = \\ 10 ^-3 \\  \\Delta H _с "));
    AddFormula(QStringLiteral("RateDenominator"), QStringLiteral("\\Delta H _v \\ + \\ C _p \\ \\cdot \\ ( T _b \\ - \\ T _a ) "));
    AddHeatBalanceInputs(QStringLiteral("Tb - температура кипения при атмосферном давлении, К:"));
    AddResultLine(QStringLiteral("mf - удельная массовая скорость выгорания:"));

    auto* efTitle = new QLabel(QStringLiteral("Величина средней по поверхности интенсивности теплового излучения Ef, кВт/м2 "
                                              "определяется по формуле:"),
                               this);
    efTitle->setWordWrap(true);
    InputGrid()->addWidget(efTitle, InputGrid()->rowCount(), 0, 1, 4);
    const int efRow = InputGrid()->rowCount();
    const std::pair<const char*, QString> efLabels[] = {
        {"EfFactor", QStringLiteral("E _f \\ = \\ 10 ^3")},
        {"EfNumerator", QStringLiteral("F _s \\cdot \\Delta H _с \\cdot m _f")},
        {"EfDenominator", QStringLiteral("1 \\ + \\ 4 ( L _f / D _эф.f)")}};
    for (int i = 0; i < 3; ++i) {
        auto* label = new TMathLabel(this);
        label->setObjectName(QLatin1String(efLabels[i].first));
        label->setText(efLabels[i].second);
        InputGrid()->addWidget(label, efRow, i, 1, i == 2 ? 2 : 1);
    }
    AddEdit(QStringLiteral("EditS1"), QStringLiteral("Dэф.f - эффективный диаметр пролива, м:"), QStringLiteral("S1"));
    AddEdit(QStringLiteral("EditS2"), QStringLiteral("Lэф.f - длина пламени, м:"), QStringLiteral("S2"));
    AddEdit(QStringLiteral("EditK4"), QStringLiteral("Fs - доля излучаемого тепла"), QStringLiteral("K4"));
    FsPopupMenu = new QMenu(this);
    FsPopupMenu->setObjectName(QStringLiteral("FsPopupMenu"));
    for (int tag = 0; tag < static_cast<int>(std::size(RadiatedShares)); ++tag) {
        QAction* item = FsPopupMenu->addAction(QString::fromUtf8(RadiatedShares[tag].Item));
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, tag] { GetFsClick(tag); }));
    }
    QToolButton* fs = AddLineButton(QStringLiteral("GetFsAct"), QStringLiteral("..."), [this] {
        auto* button = findChild<QToolButton*>(QStringLiteral("GetFsAct"));
        FsPopupMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    fs->setToolTip(QStringLiteral("Выбрать из справочника"));
    AddResultLine(QStringLiteral("Ef - средняя по поверхности интенсивность теплового излучения:"), QStringLiteral("EditV"),
                  QStringLiteral("V"), QStringLiteral("кВт/м2"));
    CalcEfButton = AddButton(QStringLiteral("CalcEfAct"), QStringLiteral("Расчет Ef"), [this] { CalcEfActExecute(); });
}

void TM05CalcWnd::GetFsClick(int tag)
{
    if (HasRow() && tag >= 0 && tag < static_cast<int>(std::size(RadiatedShares)))
        StoreValue(QStringLiteral("K4"), RadiatedShares[tag].Value);
}

void TM05CalcWnd::CalcEfActExecute()
{
    SaveAll();
    if (!CheckNonZero({{"S1", "Укажите эффективный диаметр пролива"},
                       {"S2", "Укажите длину пламени"},
                       {"K4", "Укажите долю излучаемого тепла"}}))
        return;
    const auto ef = SpillFireEmissivePower(Value(QStringLiteral("K4")), Value(QStringLiteral("K1")), Value(QStringLiteral("ANGLE_DELTA")),
                                           Value(QStringLiteral("S2")), Value(QStringLiteral("S1")));
    if (!ef) {
        Warn(ZeroDenominatorWarning);
        return;
    }
    StoreValue(QStringLiteral("V"), *ef);
    if (SaveFlag == 1)
        AddDescriptor();
}

void TM05CalcWnd::AddDescriptor()
{
    const int kind = Text(QStringLiteral("PKIND")).toInt();
    WriteDescriptors(Text(QStringLiteral("IDM")),
                     {{QString::fromUtf8(Spec.DescriptorName), QStringLiteral("кг/м2*с"), Value(QStringLiteral("ANGLE_DELTA")), 6, kind},
                      {QStringLiteral("Средняя по поверхности интенсивность теплового излучения:"), QStringLiteral("кВт/м2"),
                       Value(QStringLiteral("V")), 6, kind}});
}

}   // namespace heldra
