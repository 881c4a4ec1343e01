#include "modules/hazard/core/riskfield/RiskGridCalc.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"
#include "modules/hazard/core/riskfield/GridLineWorkers.h"
#include "modules/hazard/core/riskfield/RiskGridRows.h"
#include "modules/hazard/core/riskfield/RiskSources.h"

#include <QCoreApplication>
#include <cmath>

namespace heldra {

namespace {

const QString General = QStringLiteral("0");

qint64 PixelKey(int x, int y)
{
    return (qint64(x) << 32) | quint32(y);
}

int AtLeastOne(double value)
{
    const int rounded = int(std::nearbyint(value));
    return rounded == 0 ? 1 : rounded;
}

QString Scenario(const QVariant& number)
{
    return QStringLiteral("Сценарий ") + number.toString();
}

void ProcessEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// The probability that one of the sources kills a person at the place: each built-in factor at the
// source's distance, and each probability Stored gives for a method source the place lies beside.
template <typename TStored>
double CombinedProbability(const std::vector<TRiskNodeSource>& sources, double xm, double ym, const TStored& stored)
{
    double survival = 1;
    for (const TRiskNodeSource& node : sources) {
        const double r = TRiskFieldCalc::SourceDistance(*node.Source, xm, ym);
        if (node.BuiltIn.Factor() != TBuiltInFactor::None) {
            survival *= 1 - node.BuiltIn(r);
        } else if (!node.Source->ADD_ID.isEmpty() && r != -1) {
            for (double q : stored(node))
                survival *= 1 - q;
        }
    }
    return 1 - survival;
}

TRiskSourceRec ReadSource(const QVariantList& row)
{
    TRiskSourceRec s;
    int i = 0;
    s.ID = row.value(i++).toString();
    s.IDM = row.value(i++).toString();
    s.ADD_ID = row.value(i++).toString();
    s.FLAGS = row.value(i++).toString();
    s.PKIND = row.value(i++).toInt();
    s.WIND_DEGREE = row.value(i++).toInt();
    for (double* value : {&s.K3, &s.V, &s.K4, &s.METEO_PPA, &s.K5, &s.QE2, &s.K8, &s.TG, &s.S1, &s.ANGLE_DELTA, &s.D, &s.S2,
                          &s.CP})
        *value = row.value(i++).toDouble();
    s.CL02 = row.value(i++).toInt();
    s.G = row.value(i++).toDouble();
    s.GMIN = row.value(i++).toDouble();
    return s;
}

}   // namespace

TRiskFieldCalc::TRiskFieldCalc(const TRiskFieldSite& site, const TRiskMapBinding& binding, const TCalcRect& area)
    : site_(site), binding_(binding), area_(area)
{
}

int TRiskFieldCalc::StepX() const
{
    return binding_.ScaleX == 0 ? 1 : AtLeastOne(binding_.PixelsPerCm() / binding_.ScaleX * StepMetres);
}

int TRiskFieldCalc::StepY() const
{
    return binding_.ScaleY == 0 ? 1 : AtLeastOne(StepMetres * binding_.PixelsPerCm() / binding_.ScaleY);
}

std::vector<TRiskCalcError> TRiskFieldCalc::PreCalc(const TRiskMethodRun& runMethod, const TRiskCalcFeedback& feedback)
{
    std::vector<TRiskCalcError> errors;
    Sources.clear();
    Scenarios.clear();
    stored_.clear();
    nodeSources_.clear();
    nodesPrepared_ = false;
    if (feedback.Instruction)
        feedback.Instruction(QStringLiteral("Проверка исходных данных, предварительный расчет параметров"));
    StepMetres = site_.ReadSettings().StepMetres;

    const TSqlQuery query = site_.ScenarioQuery();
    const QString sql = QString(query.Sql).replace(QStringLiteral("select * from"), QStringLiteral("select ID, VAL01, COUNT_NMB, ID_DECL from"));
    const auto scenarios = DM->GetRows(sql, query.Params);
    // A source without a frequency of its factor counts it certain.
    int allSources = 0;
    for (const QVariantList& scenario : scenarios) {
        DM->ExecSql(QStringLiteral("update HELDRA_INFO set K8=1 where IDM=? and PKIND is not null and (K8 is null or K8=0)"),
                    {scenario.value(0)});
        allSources += DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_INFO where IDM=? and PKIND is not null"),
                                      {scenario.value(0)}).toInt();
    }
    if (feedback.ProgressMaximum)
        feedback.ProgressMaximum(allSources);
    if (StepMetres == 0)
        errors.push_back({QStringLiteral("- не задан шаг расчета"), General, General});

    int position = 0;
    for (const QVariantList& scenario : scenarios) {
        const QString scenarioId = scenario.value(0).toString();
        const double frequency = scenario.value(1).toDouble();
        Scenarios.push_back({scenarioId, frequency, scenario.value(3).toString()});
        bool first = true;
        const auto rows = DM->GetRows(
            QStringLiteral("select ID, IDM, ADD_ID, FLAGS, PKIND, WIND_DEGREE, K3, V, K4, METEO_PPA, K5, QE2, K8, TG, S1, ANGLE_DELTA, D, "
                           "S2, CP, CL02, G, GMIN from HELDRA_INFO where IDM=? and PKIND is not null order by ID"),
            {scenarioId});
        for (const QVariantList& row : rows) {
            if (feedback.ProgressPosition)
                feedback.ProgressPosition(++position);
            TRiskSourceRec source = ReadSource(row);
            if (source.FLAGS.isEmpty() || source.WIND_DEGREE <= 0)
                continue;
            const TSourceView view = DescribeSource(source.FLAGS, source.PKIND, source.ADD_ID, site_.Mode(), binding_);
            source.XM = view.XM, source.YM = view.YM, source.XE = view.XE, source.YE = view.YE;
            source.PIC_X = view.PicX, source.PIC_Y = view.PicY, source.PIC_XE = view.PicXE, source.PIC_YE = view.PicYE;
            const QString named = Scenario(scenario.value(2)) + QLatin1Char(' ') + view.Name;
            if (first && frequency == 0)
                errors.push_back({Scenario(scenario.value(2))
                                      + QStringLiteral(" - указать частоту реализации сценария развития аварии в течение года Qi"),
                                  source.ID, scenarioId});
            first = false;
            if (view.PicX == -1)
                errors.push_back({Scenario(scenario.value(2)) + QStringLiteral(", ") + view.Name + QStringLiteral(" - нет привязки к реперной точке"),
                                  source.ID, scenarioId});
            if (source.PKIND == 0) {
                errors.push_back({named + QStringLiteral(" - не выбран опасный фактор"), source.ID, scenarioId});
            } else if (BuiltInFactorOf(source.PKIND) != TBuiltInFactor::None) {
                for (const QString& missing : PrepareBuiltInFactor(source))
                    errors.push_back({named + missing, source.ID, scenarioId});
                DM->ExecSql(QStringLiteral("update HELDRA_INFO set QE2=?, S1=?, S2=?, K4=? where ID=?"),
                            {source.QE2, source.S1, source.S2, source.K4, source.ID});
            } else if (!source.ADD_ID.isEmpty() && errors.empty() && binding_.Bound()) {
                if (writeMethodGrid(source, errors)) {
                    if (feedback.Instruction)
                        feedback.Instruction(QStringLiteral("Расчет вероятности поражения. ") + named + QStringLiteral(". ") + view.HazardName);
                    if (!runMethod || !runMethod(source))
                        errors.push_back({named + QStringLiteral(" - проверьте исходные данные"), source.ID, scenarioId});
                }
            }
            Sources.push_back(source);
        }
    }
    if (Sources.empty())
        errors.push_back({QStringLiteral("- не выбрана ни одна наружная установка для участия в расчете"), General, General});
    if (binding_.ScaleX == 0)
        errors.push_back({QStringLiteral("- карта-схема не привязана"), General, General});
    if (area_.Left + area_.Top + area_.Right + area_.Bottom == 0)
        errors.push_back({QStringLiteral("- не указана область расчета"), General, General});
    if (feedback.Instruction)
        feedback.Instruction(QString());
    return errors;
}

bool TRiskFieldCalc::writeMethodGrid(const TRiskSourceRec& source, std::vector<TRiskCalcError>& errors)
{
    const double perMetreX = binding_.PixelsPerCm() / binding_.ScaleX;
    const double perMetreY = binding_.PixelsPerCm() / binding_.ScaleY;
    const int stepX = int(std::nearbyint(StepMetres * perMetreX));
    const int stepY = int(std::nearbyint(StepMetres * perMetreY));
    DM->ExecSql(QStringLiteral("delete from HELDRA_CHANGE where TI_ID=? and OS_ID=?"), {source.ADD_ID, source.FLAGS});
    if (stepX == 0 || stepY == 0) {
        errors.push_back({QStringLiteral("Указанное значение шага расчета слишком мало для такого масштаба"), source.ID, source.IDM});
        return false;
    }
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, SCALEX, SCALEY) "
                               "values (next value for GEN_GENID, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {source.ADD_ID, source.FLAGS, area_.Left, area_.Right, area_.Top, area_.Bottom, source.PIC_X, source.PIC_Y,
                 source.PIC_XE, source.PIC_YE, stepX, stepY, StepMetres / stepX, StepMetres / stepY});
    return true;
}

double TRiskFieldCalc::SourceDistance(const TRiskSourceRec& source, double xm, double ym)
{
    if (source.PointSource())
        return CountDistance(xm, ym, source.XM, source.YM);
    const auto foot = GetPointOnLine(source.XM, source.YM, source.XE, source.YE, xm, ym);
    return foot ? CountDistance(xm, ym, foot->x(), foot->y()) : -1;
}

const QHash<qint64, std::vector<double>>& TRiskFieldCalc::storedProbabilities(const QString& calculationId)
{
    auto found = stored_.find(calculationId);
    if (found != stored_.end())
        return found->second;
    QHash<qint64, std::vector<double>> byPixel;
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select X, Y, Q from HELDRA_QPOINT where TI_ID=?"), {calculationId}))
        byPixel[PixelKey(row.value(0).toInt(), row.value(1).toInt())].push_back(row.value(2).toDouble());
    return stored_.emplace(calculationId, std::move(byPixel)).first->second;
}

std::vector<TRiskNodeSource> TRiskFieldCalc::sourcesOf(const QString& scenarioId) const
{
    std::vector<TRiskNodeSource> sources;
    for (const TRiskSourceRec& source : Sources)
        if (source.IDM == scenarioId && source.WIND_DEGREE > 0)
            sources.push_back({&source, TBuiltInFactorAt(source), nullptr});
    return sources;
}

double TRiskFieldCalc::ScenarioProbability(const TRiskScenarioRec& scenario, double xm, double ym, const TStoredQ& stored) const
{
    return CombinedProbability(sourcesOf(scenario.Id), xm, ym,
                               [&stored](const TRiskNodeSource& node) { return stored(node.Source->ADD_ID); });
}

void TRiskFieldCalc::prepareNodes()
{
    if (nodesPrepared_)
        return;
    nodeSources_.clear();
    for (const TRiskScenarioRec& scenario : Scenarios) {
        nodeSources_.push_back(sourcesOf(scenario.Id));
        for (TRiskNodeSource& node : nodeSources_.back())
            if (node.BuiltIn.Factor() == TBuiltInFactor::None && !node.Source->ADD_ID.isEmpty())
                node.Stored = &storedProbabilities(node.Source->ADD_ID);
    }
    // The probabilities of the probits are read from the database once, here, not by the workers.
    ProbitToPercent(1, 5);
    nodesPrepared_ = true;
}

double TRiskFieldCalc::nodeRisk(double xm, double ym, qint64 pixel) const
{
    static const std::vector<double> none;
    const auto atPixel = [pixel](const TRiskNodeSource& node) -> const std::vector<double>& {
        if (!node.Stored)
            return none;
        const auto found = node.Stored->constFind(pixel);
        return found == node.Stored->constEnd() ? none : *found;
    };
    double pa = 0;
    for (size_t i = 0; i < Scenarios.size(); ++i)
        if (!Scenarios[i].Id.isEmpty())
            pa += Scenarios[i].VAL01 * CombinedProbability(nodeSources_[i], xm, ym, atPixel);
    return pa;
}

std::vector<double> TRiskFieldCalc::StoredWithin(const QString& calculationId, int x1, int y1, int x2, int y2)
{
    std::vector<double> found;
    const auto& byPixel = storedProbabilities(calculationId);
    for (auto it = byPixel.begin(); it != byPixel.end(); ++it) {
        const int x = int(it.key() >> 32), y = int(qint32(quint32(it.key())));
        if (x >= x1 && x <= x2 && y >= y1 && y <= y2)
            found.insert(found.end(), it.value().begin(), it.value().end());
    }
    return found;
}

double TRiskFieldCalc::NodeRisk(double xm, double ym, int x, int y)
{
    prepareNodes();
    return nodeRisk(xm, ym, PixelKey(x, y));
}

TRiskGridEnd TRiskFieldCalc::CalcGrid(const TRiskCalcFeedback& feedback)
{
    DM->ExecSql(QStringLiteral("delete from FAILURE_FIELDS where IDM=?"), {site_.SiteId()});
    TRiskGridRows rows(site_.SiteId());
    return WalkGrid([&rows](const TRiskGridLine& line) { rows.Store(line); }, feedback);
}

TRiskGridEnd TRiskFieldCalc::WalkGrid(const TRiskGridStore& store, const TRiskCalcFeedback& feedback)
{
    const int stepX = StepX(), stepY = StepY();
    const int total = int(std::nearbyint(double(area_.Right - area_.Left) / stepX) * std::nearbyint(double(area_.Bottom - area_.Top) / stepY));
    if (feedback.ProgressMaximum)
        feedback.ProgressMaximum(total);
    if (feedback.Instruction)
        feedback.Instruction(QStringLiteral("Производится расчет, пожалуйста ждите..."));
    prepareNodes();

    // The walk goes along Y within each X: one row of the walk is the nodes of one x.
    const double ppcm = binding_.PixelsPerCm();
    std::vector<int> xs, ys;
    std::vector<double> yms;
    for (int x = area_.Left; x <= area_.Right; x += stepX)
        xs.push_back(x);
    for (int y = area_.Top; y <= area_.Bottom; y += stepY) {
        ys.push_back(y);
        yms.push_back((y - binding_.RefY) * binding_.SignY * binding_.ScaleY / ppcm);
    }
    const auto metresX = [&](int x) { return (x - binding_.RefX) * binding_.SignX * binding_.ScaleX / ppcm; };
    TGridLineWorkers workers(
        int(xs.size()),
        [&](int line) {
            std::vector<double> pa(ys.size());
            const double xm = metresX(xs[size_t(line)]);
            for (size_t j = 0; j < ys.size(); ++j)
                pa[j] = nodeRisk(xm, yms[j], PixelKey(xs[size_t(line)], ys[j]));
            return pa;
        },
        Workers);

    const auto stopped = [] {
        ProcessEvents();
        return Heldra.Risk.RiskCalcStopped;
    };
    int position = 0;
    for (size_t line = 0; line < xs.size(); ++line) {
        if (stopped())
            return TRiskGridEnd::Stopped;
        const std::optional<std::vector<double>> pa = workers.Take(int(line), stopped);
        if (!pa)
            return workers.Failed() ? TRiskGridEnd::Failed : TRiskGridEnd::Stopped;
        store({xs[line], metresX(xs[line]), ys, yms, *pa});
        position += int(ys.size());
        if (feedback.ProgressPosition)
            feedback.ProgressPosition(position);
        if (Heldra.Risk.Progress)
            Heldra.Risk.Progress(QStringLiteral("Обрабатывается точка %1 из %2").arg(position).arg(total));
    }
    return TRiskGridEnd::Done;
}

}   // namespace heldra
