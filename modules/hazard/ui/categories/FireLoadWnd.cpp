/*
 * Computes the fire load Q of one substance as its mass G times its lower heat of combustion QPн,
 * and hands it back to the caller of a modal window. Open binds the stored row of the given owner
 * id, whose fields K1, K2 and Q0 hold G, QPн and Q, and finds which of two tables the owner is in.
 * The user types QPн or takes it from a menu of sources, each of which writes K2 into that row.
 * Calculation fills Q0 from K1 and K2, and accepting the window returns Q0. Cancelling returns a
 * separate value, so the caller can tell it from a load of zero.
 */
#include "modules/hazard/ui/categories/FireLoadWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/categories/FireLoad.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"

#include "shared/grids/KVGrid.h"

#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace heldra {

namespace {

// The register kinds the heat of combustion may come from, by the archive tag of each.
constexpr int MendeleevTag = 31, Tkp474Tag = 32, MixtureTag = 33;

// A lookup that finds nothing may come back as an empty string, a single space or "0", so an id of
// "0" counts as absent too.
bool Found(const QString& answer)
{
    return !answer.isEmpty() && answer != QLatin1String(" ") && answer != QLatin1String("0");
}

}   // namespace

TFireLoadWnd::TFireLoadWnd() : TCalculatorWnd(QStringLiteral("FireLoadWnd"), QStringLiteral("Пожарная нагрузка"))
{
    auto* substance = new QHBoxLayout;
    substance->addWidget(new QLabel(QStringLiteral("Вещество, материал:"), this));
    ZV_Edit = new QLineEdit(this);
    ZV_Edit->setObjectName(QStringLiteral("ZV_Edit"));
    ZV_Edit->setReadOnly(true);
    ZV_Edit->setFocusPolicy(Qt::NoFocus);
    substance->addWidget(ZV_Edit, 1);
    InfoButton = new QPushButton(QStringLiteral("Информация о веществе"), this);
    InfoButton->setObjectName(QStringLiteral("InfoButton"));
    connect(InfoButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { SubstanceInfoActExecute(); }));
    substance->addWidget(InfoButton);
    FormulaBox()->addLayout(substance);

    AddFormula(QStringLiteral("FormulaLabel"), QStringLiteral("Q \\ = \\ G \\cdot  Q ^p _н"));
    auto* formula = new QHBoxLayout;
    auto* help = new QToolButton(this);
    help->setObjectName(QStringLiteral("HelpButton"));
    help->setText(QStringLiteral("?"));
    connect(help, &QToolButton::clicked, this, [this] { OpenHelp(QStringLiteral("182.htm#sub_2002")); });
    formula->addWidget(help);
    formula->addStretch(1);
    FormulaBox()->addLayout(formula);

    AddEdit(QStringLiteral("GEdit"), QStringLiteral("G, кг:"), QStringLiteral("K1"));
    AddEdit(QStringLiteral("QPnEdit"), QStringLiteral("QPн, мДж/кг:"), QStringLiteral("K2"));
    QToolButton* from = AddLineButton(QStringLiteral("QPnButton"), QStringLiteral("..."), {});
    QPnMenu = new QMenu(from);
    QPnMenu->setObjectName(QStringLiteral("QPnMenu"));
    // Each source runs through ShowingErrors, like the buttons. The captions are narrow literals,
    // hence the UTF-8 conversion.
    const auto item = [this](const char* text, std::function<void()> action) {
        QPnMenu->addAction(QString::fromUtf8(text), this, ShowingErrors(this, std::move(action)));
    };
    item("Для типичных углеводородов Приказ МЧС РФ от 10.07.2009 г. № 404", [this] { TakeGasCombustionHeat(); });
    item("По формуле Д.И. Менделеева", [this] { TakeArchivedHeat(MendeleevTag); });
    item("По формуле ТКП 474-2013", [this] { TakeArchivedHeat(Tkp474Tag); });
    item("Для смесей", [this] { TakeArchivedHeat(MixtureTag); });
    item("Из справочника веществ", [this] { TakeCatalogueHeat(); });
    connect(from, &QToolButton::clicked, this, [this, from] { QPnMenu->popup(from->mapToGlobal(QPoint(0, from->height()))); });
    TKVDBEdit* load = AddEdit(QStringLiteral("QEdit"), QStringLiteral("Q, мДж:"), QStringLiteral("Q0"), QString(), true);
    QFont bold = load->font();
    bold.setBold(true);
    load->setFont(bold);

    HidePrintButton();
    NMDButton->hide();
    CancelValue = FireLoadCancelled;
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
}

void TFireLoadWnd::Open(const QString& ownerId)
{
    OwnerId = ownerId;
    MethodCode = FireLoadMethod;
    Result = 0;
    BindOwnRow(QStringLiteral("select * from HELDRA_INFO where PKIND=? and IDM=?"), {FireLoadMethod, ownerId}, false);
    QString name;
    // The first table wins if the id is in both. If it is in neither, OwnerKind is not assigned
    // here and the name box is left empty.
    if (Found(DM->GetSqlValue(QStringLiteral("select ID from HELDRA_FAILURE where ID=?"), {ownerId}))) {
        OwnerKind = 1;
        name = DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {ownerId});
    } else if (Found(DM->GetSqlValue(QStringLiteral("select ID from FAILURE_CLCPARAMS where ID=?"), {ownerId}))) {
        OwnerKind = 2;
        name = DM->GetSqlValue(QStringLiteral("select ZV_NAME from FAILURE_CLCPARAMS where ID=?"), {ownerId});
    }
    ZV_Edit->setText(name);
}

// Gives the code and the sign of the owner's substance, read afresh from the table chosen in Open.
// Both are empty when the owner is unknown or its row is gone, so callers must accept an empty
// code.
std::pair<QString, QString> TFireLoadWnd::ownerSubstance() const
{
    if (OwnerKind == 0)
        return {};
    const auto rows = DM->GetRows(OwnerKind == 1 ? QStringLiteral("select KOD, ZV_SIGN from HELDRA_FAILURE where ID=?")
                                                 : QStringLiteral("select KOD, ZV_SIGN from FAILURE_CLCPARAMS where ID=?"),
                                  {OwnerId});
    if (rows.empty())
        return {};
    return {rows.front().value(0).toString(), rows.front().value(1).toString()};
}

// The heat sources call this first, so that the row is posted before another calculator, the
// archive or the catalogue is used.
void TFireLoadWnd::ensureRow()
{
    if (HasRow())
        return;
    EditRow();
    PostRow();
}

void TFireLoadWnd::setHeat(double value)
{
    SetValue(QStringLiteral("K2"), value);
    PostRow();
}

void TFireLoadWnd::CalcActExecute()
{
    // No value means the heat was judged too large for MJ/kg, typically a figure entered in kJ/kg.
    // Q0 then keeps its previous value. Otherwise 10 kg at 20 MJ/kg gives 200 MJ.
    const std::optional<double> load = FireLoadOf(Value(QStringLiteral("K1")), Value(QStringLiteral("K2")));
    if (!load) {
        QMessageBox(QMessageBox::Warning, QStringLiteral("Внимание!"),
                    QStringLiteral("Внимание! Единица измерения QPн мДж/кг! Введенное Вами значение слишком велико."),
                    QMessageBox::Ok, this)
            .exec();
        return;
    }
    SetValue(QStringLiteral("Q0"), *load);
    PostRow();
}

void TFireLoadWnd::TakeGasCombustionHeat()
{
    ensureRow();
    const double heat = ShowGasCombustionHeatCalc(Source(), 4, 2);
    // The calculator answers -1 when there is no heat to take, and K2 then stays as it was.
    if (heat != -1)
        setHeat(heat);
}

void TFireLoadWnd::TakeArchivedHeat(int tag)
{
    ensureRow();
    // The division brings the archived figure to the MJ/kg of K2: 45000 becomes 45.
    setHeat(PickFromArchive(tag) / 1000);
}

void TFireLoadWnd::TakeCatalogueHeat()
{
    ensureRow();
    const auto [kod, sign] = ownerSubstance();
    // The sign "-" marks a material whose heat is read straight from SPRGORMAT by its code. Other
    // signs go through the substance catalogue below.
    if (sign == QLatin1String("-")) {
        setHeat(ParseNumberText(DM->GetSqlValue(QStringLiteral("select QN from SPRGORMAT where KOD=?"), {kod}), ENumberSigns::Kept));
        return;
    }
    // The catalogue key is the code with a one-character prefix: code 123 becomes "*123" for the
    // sign "*" and " 123" otherwise. An empty code stays empty, without a prefix.
    const QString code = kod.isEmpty() ? QString() : (sign == QLatin1String("*") ? QStringLiteral("*") : QStringLiteral(" ")) + kod;
    // The catalogue answers the lower heat of combustion in MJ/kg.
    if (const std::optional<double> heat = SubstanceReferenceNumber(code, ReferenceConditionsCold, 543, 17))
        SetValue(QStringLiteral("K2"), *heat);
    // When the catalogue has no figure, K2 is unchanged and only pending edits are posted.
    PostRow();
}

void TFireLoadWnd::SubstanceInfoActExecute()
{
    if (OwnerKind == 0)
        return;
    const auto [kod, sign] = ownerSubstance();
    ShowSubstanceInfo((sign == QLatin1String("*") ? QStringLiteral("*") : QStringLiteral(" ")) + kod);
}

void TFireLoadWnd::OkExecute()
{
    // Pending edits are posted before Q0 is read. Q0 is taken as it stands, without recalculation,
    // and Result must be set before the base class finishes the dialog.
    PostRow();
    Result = Value(QStringLiteral("Q0"));
    TCalculatorWnd::OkExecute();
}

// The close box cancels: a 0 would replace the caller's fire load.
void TFireLoadWnd::CloseBoxExecute()
{
    Result = FireLoadCancelled;
}

double ShowFireLoadCalc(const QString& ownerId)
{
    // Without an owner there is no row to bind, so the answer is 0 and no window opens.
    if (ownerId.isEmpty())
        return 0;
    TFireLoadWnd window;
    window.Open(ownerId);
    return window.Execute();
}

}   // namespace heldra
