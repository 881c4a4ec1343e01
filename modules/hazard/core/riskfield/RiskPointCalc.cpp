/*
 * Stores, for each chosen point inside the calculation area, the harm probability of the scenarios
 * and their weighted sum. CalcRiskPoints asks the calculation for a scenario's probability at the
 * point's metres, adds it times VAL01, writes the scenario's row at once and the sum after the
 * last scenario. The stop flag in Heldra.Risk is read between points and scenarios, and events are
 * processed in between so that the flag can change during the run. Rows already written are not
 * taken back on a stop.
 */
#include "modules/hazard/core/riskfield/RiskPointCalc.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/riskfield/RiskScenarios.h"

#include <QCoreApplication>
#include <algorithm>

namespace heldra {

namespace {

double Fraction(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

void ProcessEvents()
{
    // Events are processed only when an application object exists, so the calculation also runs
    // without one.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// The kind of the scenario's last included source; -1 without one.
int LastIncludedKind(const TRiskFieldCalc& calc, const QString& scenarioId)
{
    int kind = -1;
    // The order of calc.Sources decides: included sources of kinds 1020 and then 1025 give 1025.
    for (const TRiskSourceRec& source : calc.Sources)
        if (source.IDM == scenarioId && source.WIND_DEGREE > 0)
            kind = source.PKIND;
    return kind;
}

bool Inside(const TCalcRect& area, QPoint pixel)
{
    // All four edges belong to the area.
    return pixel.x() >= area.Left && pixel.x() <= area.Right && pixel.y() >= area.Top && pixel.y() <= area.Bottom;
}

}   // namespace

QString GetNamePK(int kind)
{
    // Kinds 23 and 1023 both read the row with ID 24.
    const auto rows = DM->GetRows(QStringLiteral("select NAME, NMD from HELDRA_METODICS where ID=?"), {MethodNumberOfKind(kind)});
    return rows.empty() ? QString() : rows.front().value(0).toString() + QLatin1Char(' ') + rows.front().value(1).toString();
}

bool CalcRiskPoints(TRiskFieldCalc& calc, const QList<TRiskPoint>& points, const TRiskCalcFeedback& feedback)
{
    const QString siteId = calc.Site().SiteId();
    const int stepX = calc.StepX(), stepY = calc.StepY();
    if (feedback.ProgressMaximum)
        feedback.ProgressMaximum(int(points.size()));
    // The site's old rows go before any point is worked out, so the plain inserts below cannot
    // double them.
    DM->ExecSql(QStringLiteral("delete from FAILURE_PROBABILITY where IDS=?"), {siteId});
    if (feedback.Instruction)
        feedback.Instruction(QStringLiteral("Производится расчет потенциального риска в указанных точках, пожалуйста ждите..."));
    int position = 0;
    for (const TRiskPoint& point : points) {
        if (Heldra.Risk.RiskCalcStopped)
            return false;
        const bool inside = Inside(calc.Area(), point.Pixel);
        ProcessEvents();
        // A method's nodes within one step to the right of and below the point.
        const TRiskFieldCalc::TStoredQ near = [&calc, &point, stepX, stepY](const QString& calculation) {
            // With steps of 10, a point at pixel (100, 50) asks for the nodes from 100 to 110
            // across and 50 to 60 down.
            return calc.StoredWithin(calculation, point.Pixel.x(), point.Pixel.y(), point.Pixel.x() + stepX, point.Pixel.y() + stepY);
        };
        double pa = 0;
        for (const TRiskScenarioRec& scenario : calc.Scenarios) {
            if (!inside || Heldra.Risk.RiskCalcStopped)
                break;
            if (scenario.Id.isEmpty())
                continue;
            ProcessEvents();
            const double pj = calc.ScenarioProbability(scenario, point.Xm, point.Ym, near);
            // The sum takes pj unclamped: VAL01 0.0001 and pj 0.5 add 0.00005.
            pa += scenario.VAL01 * pj;
            const int kind = LastIncludedKind(calc, scenario.Id);
            if (!scenario.DeclarationId.isEmpty() && kind != -1
                && DM->GetSqlValue(QStringLiteral("select count(*) from LARNDAT where ID=?"), {scenario.DeclarationId}).toInt() > 0) {
                // Delete and insert together keep one row per declaration and point.
                DM->ExecSql(QStringLiteral("delete from RISK_AV where IDAV=? and IDT=?"), {scenario.DeclarationId, point.Id});
                DM->ExecSql(QStringLiteral("insert into RISK_AV (ID, IDAV, IDT, QDJ, OBOSN) values (next value for GEN_GENID, ?, ?, ?, ?)"),
                            {scenario.DeclarationId, point.Id, std::max(pj, 0.0), GetNamePK(kind).left(250)});
            }
            DM->ExecSql(QStringLiteral("insert into FAILURE_PROBABILITY (ID, IDM, QDJ, QJ, IDS, IDSC) "
                                       "values (next value for GEN_GENID, ?, ?, ?, ?, ?)"),
                        {point.Id, Fraction(pj), Fraction(scenario.VAL01), siteId, scenario.Id});
        }
        // A sum of 5e-11 lies under the floor and is stored as 0.
        if (!point.Id.isEmpty() && inside)
            DM->ExecSql(QStringLiteral("update or insert into POJRISK (IDROOM, R) values (?, ?) matching (IDROOM)"),
                        {point.Id, pa < RiskPointFloor ? 0.0 : pa});
        // Points outside the area count too, so the position can reach the maximum announced
        // above.
        ++position;
        if (feedback.ProgressPosition)
            feedback.ProgressPosition(position);
        if (Heldra.Risk.Progress)
            Heldra.Risk.Progress(QStringLiteral("Обрабатывается точка %1 из %2").arg(position).arg(points.size()));
    }
    return true;
}

}   // namespace heldra
