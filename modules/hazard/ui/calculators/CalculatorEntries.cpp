#include "modules/hazard/ui/calculators/CalculatorEntries.h"

#include "modules/hazard/core/DM.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/calculators/CombustionHeatWnd.h"
#include "modules/hazard/ui/calculators/LocalCalc05Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc09Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc24Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc25Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc30Wnd.h"
#include "modules/hazard/ui/calculators/StoichiometricWnd.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSource.h"

namespace heldra {

double ShowSaturatedVapourPressureCalc(QPointer<QWidget> waitForm, const QString& ownerId, const QString& substanceName)
{
    if (ownerId.isEmpty()) {
        FreeWaitForm(waitForm);
        return 0;
    }
    TLocalCalc24Wnd window;
    window.Open(ownerId, substanceName);
    FreeWaitForm(waitForm);
    return window.Execute();
}

double ShowHeatOfEvaporationCalc(const QString& ownerId, int methodCode, const QString& substanceName)
{
    TLocalCalc25Wnd window;
    window.Open(ownerId, methodCode, substanceName);
    return window.Execute();
}

double ShowGasDensityCalc(TDataSource* source, int mode)
{
    TLocalCalc05Wnd window;
    window.Open(source, mode);
    return window.Execute();
}

double ShowAirDensityCalc(const QString& infoId, const QString& ownerId, int methodCode)
{
    TLocalCalc30Wnd window;
    window.Open(infoId, ownerId, methodCode);
    return window.Execute();
}

double ShowGasCombustionHeatCalc(TDataSource* source, int mode, int unit)
{
    TLocalCalc09Wnd window;
    window.Open(source, mode, unit);
    return window.Execute();
}

namespace {

double RunStoichiometric(TStoichiometricKind kind, TDataSource* source, int mode)
{
    TStoichiometricWnd window(kind);
    return window.Open(source, mode) ? window.Execute() : 0;
}

double RunCombustionHeat(TCombustionHeatKind kind, const QString& infoId, const QString& accidentId, int methodCode)
{
    TCombustionHeatWnd window(kind);
    window.Open(infoId, accidentId, methodCode);
    return window.Execute();
}

// The register's own calculation row of the method under the accident, made when missing, for the
// windows that work on a caller's data source.
QString OpenAccidentRow(const QString& accidentId, int methodCode, int mode, double (*show)(TDataSource*, int))
{
    QString id = DM->GetSqlValue(QStringLiteral("select first 1 ID from HELDRA_INFO where IDM=? and PKIND=?"),
                                 {accidentId, methodCode});
    if (id.isEmpty()) {
        id = DM->NewId();
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND) values (?, ?, ?)"), {id, accidentId, methodCode});
    }
    TkvIBDataSet row(&DM->MainDB, &DM->MainTR);
    row.SetTablename(QStringLiteral("HELDRA_INFO"));
    row.AutoGen = true;
    row.AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    row.SelectSQL().SetText(QStringLiteral("select * from HELDRA_INFO where ID=:ID"));
    row.Params().ParamByName(QStringLiteral("ID")).SetAsString(id);
    row.Open();
    TDataSource source(&row);
    return QString::number(show(&source, mode));
}

}   // namespace

double ShowStoichiometricConcentrationCalc(TDataSource* source)
{
    return RunStoichiometric(TStoichiometricKind::Basic, source, 0);
}

double ShowStoichiometricConcentrationMassCalc(TDataSource* source, int mode)
{
    return RunStoichiometric(TStoichiometricKind::BasicMass, source, mode);
}

double ShowStoichiometricConcentrationExtendedCalc(TDataSource* source, const QString& infoId)
{
    TStoichiometricWnd window(TStoichiometricKind::Extended);
    if (source || infoId.isEmpty())
        window.Open(source, 0);
    else
        window.OpenOnRow(infoId);
    return window.Execute();
}

double ShowStoichiometricConcentrationExtendedMassCalc(TDataSource* source, int mode)
{
    return RunStoichiometric(TStoichiometricKind::ExtendedMass, source, mode);
}

double ShowSubstanceCombustionHeatCalc(const QString& infoId, const QString& accidentId, int methodCode)
{
    return RunCombustionHeat(TCombustionHeatKind::Individual, infoId, accidentId, methodCode);
}

double ShowLiquidMixtureCombustionHeatCalc(const QString& infoId, const QString& accidentId, int methodCode)
{
    return RunCombustionHeat(TCombustionHeatKind::LiquidMixture, infoId, accidentId, methodCode);
}

double ShowGasMixtureCombustionHeatCalc(const QString& infoId, const QString& accidentId, int methodCode)
{
    return RunCombustionHeat(TCombustionHeatKind::GasMixture, infoId, accidentId, methodCode);
}

double ShowMaxExplosionPressureCalc(const QString& infoId, const QString& accidentId, int methodCode)
{
    return RunCombustionHeat(TCombustionHeatKind::MaxPressure, infoId, accidentId, methodCode);
}

void RegisterCalculatorEntries()
{
    RegisterWindowEntry(SaturatedVapourPressureEntry, [](TWindowCall& call) {
        return QString::number(ShowSaturatedVapourPressureCalc(call.WaitForm, call.AccidentId, call.ObjectText));
    });
    RegisterWindowEntry(QStringLiteral("ShowHeatOfEvaporationCalc"), [](TWindowCall& call) {
        return QString::number(ShowHeatOfEvaporationCalc(call.AccidentId, call.MethodCode, call.ObjectText));
    });
    RegisterWindowEntry(QStringLiteral("ShowStoichiometricConcentrationMassCalc"), [](TWindowCall& call) {
        return OpenAccidentRow(call.AccidentId, call.MethodCode, call.MethodCode == 1194 ? 2 : 0,
                               &ShowStoichiometricConcentrationMassCalc);
    });
    RegisterWindowEntry(QStringLiteral("ShowStoichiometricConcentrationExtendedMassCalc"), [](TWindowCall& call) {
        return OpenAccidentRow(call.AccidentId, call.MethodCode, 0, &ShowStoichiometricConcentrationExtendedMassCalc);
    });
    RegisterWindowEntry(QStringLiteral("ShowStoichiometricConcentrationExtendedCalc"), [](TWindowCall& call) {
        DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KIND=? where ID=?"), {call.MethodCode, call.AccidentId});
        return QString::number(ShowStoichiometricConcentrationExtendedCalc(nullptr, call.AccidentId));
    });
}

}   // namespace heldra
