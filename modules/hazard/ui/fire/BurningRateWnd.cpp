#include "modules/hazard/ui/fire/BurningRateWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/fire/FireCalculatorFormulas.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace heldra {

namespace {

void DropMenu(QMenu* menu, QWidget* under)
{
    menu->popup(under->mapToGlobal(QPoint(0, under->height())));
}

}   // namespace

TBurningRateWnd::TBurningRateWnd(TBurningRateKind kind)
    : TCalculatorWnd(QString::fromLatin1(BurningRateSpec(kind).ClassName), QString::fromUtf8(BurningRateSpec(kind).Caption))
    , Spec(BurningRateSpec(kind))
{
    CancelValue = 0.0;
    AddSubstanceLine(QStringLiteral("Горючее вещество:"));
    ZVPopupMenu->actions().front()->setText(QStringLiteral("Информация о веществе"));

    CPPopupMenu = new QMenu(this);
    CPPopupMenu->setObjectName(QStringLiteral("CPPopupMenu"));
    for (const TCombustionHeatSource& source : CombustionHeatSources) {
        if (source.Tag == 3 && !Spec.CombustionFromReference)
            continue;
        QAction* item = CPPopupMenu->addAction(QString::fromUtf8(source.Item));
        item->setObjectName(QStringLiteral("CCT%1").arg(source.Tag));
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, tag = source.Tag] { CCTClick(tag); }));
    }
    CpPopUp = new QMenu(this);
    CpPopUp->setObjectName(QStringLiteral("CpPopUp"));
    const std::pair<int, const char*> capacities[] = {{26, "Удельная теплоемкость жидких органических веществ"},
                                                      {27, "Удельная теплоемкость химического соединения"}};
    for (const auto& [tag, text] : capacities) {
        QAction* item = CpPopUp->addAction(QString::fromUtf8(text));
        item->setObjectName(QStringLiteral("Cp%1").arg(tag));
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, tag = tag] { CpClick(tag); }));
    }

    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    connect(NMDButton, &QPushButton::clicked, this, [this] { NMDActExecute(); });
}

void TBurningRateWnd::Open(const QString& accidentId, int methodCode, int saveFlag)
{
    OwnerId = accidentId;
    MethodCode = methodCode;
    SaveFlag = saveFlag;
    NoDescriptor = saveFlag != 1;
    OwnData()->PostAfterEdit = true;
    const bool created = BindOwnRow(QStringLiteral("select * from HELDRA_INFO where IDM=:IDM and PKIND=:PKIND"),
                                    {accidentId, methodCode});
    if (created)
        GetParamsActExecute();
    Result = Value(QStringLiteral("ANGLE_DELTA"));
    ZV_Edit->setText(CalculationSubstanceName(accidentId, QString(), false));
    SetFormula();
    SetFormat(QString::fromLatin1(Spec.FormattedColumns).split(QLatin1Char(' ')), QStringLiteral("#0.000"));
    Prepare();
}

QString TBurningRateWnd::SubstanceCode() const
{
    const QString kod = DM->GetSqlValue(QStringLiteral("select KOD from HELDRA_FAILURE where ID=?"), {OwnerId}).trimmed();
    return kod.isEmpty() || kod == QLatin1String("0") ? QString() : CalculationSubstanceCode(OwnerId);
}

void TBurningRateWnd::SetFormula()
{
    SetFormulaLabels();
    const QString code = SubstanceCode();
    if (code.isEmpty())
        return;
    if (const QString formula = ReferenceFormula(code, ReferenceConditionsWarm); !formula.isEmpty())
        FormulaEdit->setText(formula);
}

void TBurningRateWnd::GetParamsActExecute()
{
    if (!HasRow())
        return;
    const QString code = SubstanceCode();
    if (code.isEmpty())
        return;
    BeforeReferenceFill();
    if (HasReferenceData())
        for (const TReferenceQuery& query : Spec.ReferenceFill) {
            const QString column = QString::fromLatin1(query.Column);
            if (query.IfZero && Value(column) != 0)
                continue;
            const auto value = ReferenceNumber(code, ReferenceConditionsWarm, query.Parameter, query.Unit);
            StoreValue(column, value ? *value * query.Factor : 0);
        }
    AfterReferenceFill();
}

void TBurningRateWnd::ZVActExecute()
{
    ShowSubstanceInfo(SubstanceCode());
}

void TBurningRateWnd::CCTClick(int tag)
{
    if (!HasRow())
        return;
    const QString column = QString::fromLatin1(Spec.CombustionColumn);
    switch (tag) {
    case 0:
        ShowGasCombustionHeatCalc(Source(), Spec.CombustionMode, Spec.CombustionUnit);
        PostRow();
        break;
    case 3: GetParamsActExecute(); break;
    default: StoreValue(column, PickFromArchive(tag) * Spec.ArchiveFactor); break;
    }
}

void TBurningRateWnd::CpClick(int tag)
{
    if (HasRow())
        StoreValue(QStringLiteral("K3"), PickFromArchive(tag));
}

void TBurningRateWnd::HeatOfEvaporationExecute()
{
    if (!HasRow())
        return;
    const double heat = ShowHeatOfEvaporationCalc(Text(QStringLiteral("ID")), 0, ZV_Edit->text());
    if (heat >= 0)
        StoreValue(QString::fromLatin1(Spec.EvaporationColumn), heat * Spec.EvaporationFactor);
}

void TBurningRateWnd::StoreValue(const QString& column, double value)
{
    SetValue(column, value);
    PostRow();
}

void TBurningRateWnd::SaveAll()
{
    PostRow();
    if (SaveFlag == 1)
        MarkAccidentMethod(Text(QStringLiteral("IDM")), Text(QStringLiteral("PKIND")));
}

void TBurningRateWnd::AddDescriptor()
{
    WriteDescriptors(Text(QStringLiteral("IDM")),
                     {{QString::fromUtf8(Spec.DescriptorName), QStringLiteral("кг/м2*с"), Value(QStringLiteral("ANGLE_DELTA")),
                       6, Text(QStringLiteral("PKIND")).toInt()}});
}

void TBurningRateWnd::FinishCalculation(double rate)
{
    Result = rate;
    StoreValue(QStringLiteral("ANGLE_DELTA"), rate);
    if (SaveFlag == 1)
        AddDescriptor();
}

bool TBurningRateWnd::Warn(const QString& text)
{
    QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."), text, QMessageBox::Ok, this).exec();
    return false;
}

bool TBurningRateWnd::CheckNonZero(std::initializer_list<std::pair<const char*, const char*>> checks)
{
    for (const auto& [column, message] : checks)
        if (Value(QString::fromLatin1(column)) == 0)
            return Warn(QString::fromUtf8(message));
    return true;
}

void TBurningRateWnd::PrintActExecute()
{
    PrintCalculation(BurningRateTemplate(Spec.Kind, MethodCode, static_cast<int>(Value(QStringLiteral("CL01")))),
                     PrintVariables(Text(QStringLiteral("PKIND")).toInt(), Text(QStringLiteral("ID")), Text(QStringLiteral("IDM"))));
}

void TBurningRateWnd::NMDActExecute()
{
    OpenHelp(BurningRateHelpTopic(Spec.Kind, MethodCode));
}

void TBurningRateWnd::AddCombustionButton(QGridLayout* grid)
{
    AddLineButton(QStringLiteral("HsgButton"), QStringLiteral("..."),
                  [this] { DropMenu(CPPopupMenu, findChild<QToolButton*>(QStringLiteral("HsgButton"))); }, grid);
}

void TBurningRateWnd::AddEvaporationButton(QGridLayout* grid)
{
    AddLineButton(QStringLiteral("EvaporationButton"), QStringLiteral("..."), [this] { HeatOfEvaporationExecute(); }, grid);
}

void TBurningRateWnd::AddHeatCapacityButton()
{
    AddLineButton(QStringLiteral("SpeedButton6"), QStringLiteral("..."),
                  [this] { DropMenu(CpPopUp, findChild<QToolButton*>(QStringLiteral("SpeedButton6"))); });
}

TKVDBEdit* TBurningRateWnd::AddResultLine(const QString& label, const QString& objectName, const QString& column,
                                          const QString& unit)
{
    TKVDBEdit* edit = AddEdit(objectName, label, column, unit, true);
    QFont bold = edit->font();
    bold.setBold(true);
    edit->setFont(bold);
    if (column == QLatin1String("ANGLE_DELTA"))
        ResultEdit = edit;
    return edit;
}

void TBurningRateWnd::AddHeatBalanceInputs(const QString& boilingCaption)
{
    EditK2 = AddEdit(QStringLiteral("EditK2"), QStringLiteral("ΔHv - удельная теплота испарения, кДж/кг:"), QStringLiteral("K2"));
    AddEvaporationButton();
    EditK3 = AddEdit(QStringLiteral("EditK3"), QStringLiteral("Cp - удельная теплоемкость жидкости, кДж/кг*К"), QStringLiteral("K3"));
    AddHeatCapacityButton();
    AddEdit(QStringLiteral("EditT"), boilingCaption, QStringLiteral("T"));
    AddEdit(QStringLiteral("EditWindTemp"), QStringLiteral("Ta - температура окружающей среды, К:"), QStringLiteral("WIND_TEMP"));
    EditK1 = AddEdit(QStringLiteral("EditK1"), QStringLiteral("ΔHс - удельная теплота сгорания, кДж/кг:"), QStringLiteral("K1"));
    AddCombustionButton();
}

void TBurningRateWnd::CalcHeatBalanceRate()
{
    SaveAll();
    if (!CheckNonZero({{"K2", "Укажите удельную теплоту испарения"},
                       {"K3", "Укажите удельную теплоемкость жидкости"},
                       {"T", "Укажите температуру кипения жидкости при атмосферном давлении"},
                       {"WIND_TEMP", "Укажите температуру окружающей среды"}}))
        return;
    const auto rate = OneComponentBurningRate(Value(QStringLiteral("K1")), Value(QStringLiteral("K2")), Value(QStringLiteral("K3")),
                                              Value(QStringLiteral("T")), Value(QStringLiteral("WIND_TEMP")));
    if (!rate) {
        Warn(ZeroDenominatorWarning);
        return;
    }
    FinishCalculation(*rate);
}

}   // namespace heldra
