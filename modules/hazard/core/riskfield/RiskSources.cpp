/*
 * Edits and describes the source rows of a risk scenario, stored in HELDRA_INFO, and works out
 * which substances, archive kinds and method windows belong to them. Nothing is held in memory
 * between calls: each function reads what it needs through DM and writes its result back, so the
 * row itself carries the state. For a pipeline source the steps build on each other: section data
 * gives the pipe type and base frequency, the failure type selects where the cause's share is
 * read, and the stored frequency is computed from both. The numeric kind in PKIND steers most of
 * the rest through HazardFactorOf.
 */
#include "modules/hazard/core/riskfield/RiskSources.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/riskfield/PipelineFrequency.h"
#include "modules/hazard/core/riskfield/RiskScenarios.h"

#include <map>

namespace heldra {

namespace {

const QString Comma = QStringLiteral(",");

// Lets an unset link be stored as SQL null instead of an empty string.
QVariant NullWhenEmpty(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Writes the columns of one source row.
void UpdateSource(const QString& sourceId, const QStringList& columns, QVariantList values)
{
    // Without this the statement would have an empty set list and fail.
    if (columns.isEmpty())
        return;
    QStringList sets;
    for (const QString& column : columns)
        sets << column + QStringLiteral("=?");
    values << sourceId;
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set %1 where ID=?").arg(sets.join(Comma)), values);
}

}   // namespace

// Answers -1 both for an empty id and for an object with no stored type, which keeps a missing
// type distinct from type 0.
int ObjectTypeOfObject(const QString& objectId)
{
    if (objectId.isEmpty())
        return -1;
    const QString type = DM->GetSqlValue(QStringLiteral("select TYP from OBJSTR where ID=?"), {objectId});
    return type.isEmpty() ? -1 : type.toInt();
}

// Gathers what is shown about a source. An empty object id gives an empty view, even when a kind
// or a calculation is known.
TSourceView DescribeSource(const QString& objectId, int pkind, const QString& addId, int workingMode,
                           const TRiskMapBinding& binding)
{
    TSourceView view;
    if (objectId.isEmpty())
        return view;
    const auto object = DM->GetRows(QStringLiteral("select NAME, OBOZN, TYP from OBJSTR where ID=?"), {objectId});
    if (!object.empty()) {
        view.Name = object[0].value(0).toString();
        view.Num = object[0].value(1).toString();
        view.Pipeline = object[0].value(2).toInt() == PipelineObjectType;
    }
    static const std::map<int, QString> builtIn{{1020, QStringLiteral("Избыточное давление")},
                                                {1023, QStringLiteral("Тепловое излучение пожара пролива")},
                                                {1025, QStringLiteral("Тепловое излучение огненного шара")}};
    if (const auto found = builtIn.find(pkind); found != builtIn.end())
        view.HazardName = found->second;
    else
        view.HazardName = DM->GetSqlValue(QStringLiteral("select COMMENTS from HELDRA_QGROUP where ID=?"), {pkind});
    // Only a kind without a name of its own gets here. The name then comes from the linked
    // calculation: its KIND is turned into a method number, for example 1020 into 21, and the
    // first group of the working mode listing that method supplies the hazard name.
    if (view.HazardName.isEmpty() && !addId.isEmpty()) {
        const QString kind = DM->GetSqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID=?"), {addId});
        if (!kind.isEmpty()) {
            const int number = MethodNumberOfKind(kind.toInt());
            const auto method = DM->GetRows(QStringLiteral("select NAME, NMD from HELDRA_METODICS where ID=?"), {number});
            if (!method.empty())
                view.MethodName = method[0].value(0).toString() + QStringLiteral(" (") + method[0].value(1).toString() + QLatin1Char(')');
            // The site is built with an empty target because only the working mode matters for
            // this lookup.
            view.HazardName = TRiskFieldSite({}, workingMode).HazardFactorName(number);
        }
    }
    // Point 0 is the object's position or the start of a pipeline; point 1 is used only as a
    // pipeline's end and ignored for other objects.
    const auto points = DM->GetRows(QStringLiteral("select NUM, X, Y, XM, YM from OBJKOOR where ID=? and NUM in (0, 1) order by NUM"), {objectId});
    for (const QVariantList& point : points) {
        const int x = point.value(1).toInt(), y = point.value(2).toInt();
        double xm = point.value(3).toDouble(), ym = point.value(4).toDouble();
        // A point stored without metres is placed by its pixel.
        if (xm == 0)
            xm = binding.MetresX(x);
        if (ym == 0)
            ym = binding.MetresY(y);
        if (point.value(0).toInt() == 0) {
            view.PicX = x, view.PicY = y, view.XM = xm, view.YM = ym;
        } else if (view.Pipeline) {
            view.PicXE = x, view.PicYE = y, view.XE = xm, view.YE = ym;
        }
    }
    return view;
}

// Reuses the current source when it has no object yet and otherwise adds a new row, so a source
// already tied to an object is left as it was. The caller must go on with the returned id, which
// may differ from the one passed in.
QString TieSourceToObject(const QString& scenarioId, const QString& currentSourceId, const QString& objectId)
{
    const QString currentObject = currentSourceId.isEmpty()
        ? QString()
        : DM->GetSqlValue(QStringLiteral("select FLAGS from HELDRA_INFO where ID=?"), {currentSourceId});
    if (!currentSourceId.isEmpty() && currentObject.isEmpty()) {
        DM->ExecSql(QStringLiteral("update HELDRA_INFO set FLAGS=?, IDM=? where ID=?"), {NullWhenEmpty(objectId), scenarioId, currentSourceId});
        return currentSourceId;
    }
    const QString id = DM->NewId();
    // The new row is numbered after the scenario's existing ones. With two sources present it gets
    // 3; the result is at least 1, so a new source takes part in the calculation from the start.
    const int count = DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_INFO where IDM=?"), {scenarioId}).toInt();
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, FLAGS, WIND_DEGREE) values (?, ?, ?, ?)"),
                {id, scenarioId, NullWhenEmpty(objectId), count + 1});
    return id;
}

std::vector<std::pair<QString, double>> HazardFactorDefaults(int pkind)
{
    switch (HazardFactorOf(pkind)) {
    case THazardFactor::Overpressure:
        return {{QStringLiteral("METEO_PPA"), 101}, {QStringLiteral("V"), 0.1}, {QStringLiteral("K5"), 4520000}};
    case THazardFactor::PoolFire:
        return {{QStringLiteral("D"), 1.22}, {QStringLiteral("G"), 5}};
    case THazardFactor::FireBall:
        return {{QStringLiteral("D"), 1.22}};
    case THazardFactor::Method:
        break;
    }
    return {};
}

// Stores the kind together with the starting values of its factor in one update. A pool fire gets
// PKIND, D = 1.22 and G = 5, overwriting earlier values there; a method kind changes PKIND alone,
// and columns outside the defaults keep their content.
void SetHazardFactor(const QString& sourceId, int pkind)
{
    QStringList columns{QStringLiteral("PKIND")};
    QVariantList values{pkind};
    for (const auto& [column, value] : HazardFactorDefaults(pkind)) {
        columns << column;
        values << value;
    }
    UpdateSource(sourceId, columns, values);
}

void ToggleSourceInclusion(const QString& sourceId)
{
    // A null counts as excluded and becomes 1; without coalesce the comparison would not hold and
    // the first toggle would write 0. Any other number, such as 3, becomes 0 and returns as 1, so
    // the original numbering is not restored.
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set WIND_DEGREE=iif(coalesce(WIND_DEGREE, 0)=0, 1, 0) where ID=?"), {sourceId});
}

// Takes the part before the first semicolon and splits off the sign: "*12;name" gives sign "*" and
// code "12", while "12;name" gives a blank sign and code "12".
TSubstanceCode ParseSubstanceCode(const QString& chosen)
{
    const QString code = chosen.section(QLatin1Char(';'), 0, 0).trimmed();
    if (code.startsWith(QLatin1Char('*')))
        return {QStringLiteral("*"), code.mid(1)};
    return {QStringLiteral(" "), code};
}

// A starred code is looked up together with its enterprise, since KLSVP is keyed here by both;
// other codes need only KLSV.
QString SubstanceNameOf(const TSubstanceCode& code, const QString& enterprise)
{
    if (code.Kod.isEmpty())
        return QString();
    return code.ZvSign == QLatin1String("*")
        ? DM->GetSqlValue(QStringLiteral("select NAME from KLSVP where KOD=? and KODP=?"), {code.Kod, enterprise})
        : DM->GetSqlValue(QStringLiteral("select NAME from KLSV where KOD=?"), {code.Kod});
}

// Builds the quoted start text in the sign-plus-code form: code 12 gives "' 12'", and with a star
// "'*12'" followed by a semicolon and the quoted enterprise. Without a code the bare enterprise is
// returned, unquoted.
QString SubstanceStartText(const QString& kod, const QString& zvSign, const QString& enterprise)
{
    if (kod.isEmpty())
        return enterprise;
    if (zvSign == QLatin1String("*"))
        return QStringLiteral("'*") + kod + QStringLiteral("';'") + enterprise + QLatin1Char('\'');
    return QStringLiteral("' ") + kod + QLatin1Char('\'');
}

QString FrequencyFieldOfTable(const QString& tableName)
{
    const QString table = tableName.trimmed().toUpper();
    if (table.startsWith(QLatin1String("STAT")))
        return QStringLiteral("q");
    if (table == QLatin1String("SPROTK"))
        return QStringLiteral("avga");
    return QStringLiteral("p1");
}

// The column chosen here must stay among those ApplyArchivedCalculation copies for the same
// factor: CP for pool fire and fireball, K8 for overpressure.
QString QkColumnOf(int pkind)
{
    const THazardFactor factor = HazardFactorOf(pkind);
    return factor == THazardFactor::PoolFire || factor == THazardFactor::FireBall ? QStringLiteral("CP") : QStringLiteral("K8");
}

TArchiveChoice ArchiveChoiceOf(int pkind)
{
    TArchiveChoice choice;
    const auto rows = DM->GetRows(QStringLiteral("select MET_ID, BLOCKN from HELDRA_QGROUP where ID=?"), {pkind});
    const QString block = rows.empty() ? QString() : rows[0].value(1).toString().trimmed();
    // Block "0" is accepted only for kinds from 100 up, where it yields block 1000. A missing row
    // reads as an empty block, so rows[0] exists below this check.
    if (block.isEmpty() || (block == QLatin1String("0") && pkind <= 99)) {
        choice.Message = ArchiveUnusableMessage;
        return choice;
    }
    choice.Block = block.toInt() + 1000;
    for (const QString& item : rows[0].value(0).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = item.trimmed().toInt(&ok);
        // Turns method numbers into project calculation kinds, the reverse of MethodNumberOfKind:
        // "21;22" gives 1020 and 1021. Entries that are not numbers are skipped.
        if (ok)
            choice.Kinds << number + 999;
    }
    return choice;
}

// Links the source to the chosen calculation and takes over its substance, and for the built-in
// factors its kind and source data as well. The factor is judged by the source's kind before the
// update, so PKIND has to be read first.
void ApplyArchivedCalculation(const QString& scenarioId, const QString& sourceId, const QString& chosenId)
{
    const auto chosen = DM->GetRows(QStringLiteral("select KIND, ZV_SIGN, KOD, ZV_NAME, SIGNA from HELDRA_FAILURE where ID=?"), {chosenId});
    if (chosen.empty())
        return;
    const int sourceKind = DM->GetSqlValue(QStringLiteral("select PKIND from HELDRA_INFO where ID=?"), {sourceId}).toInt();
    const int chosenKind = chosen[0].value(0).toInt();
    QStringList copied;
    bool switchKind = true;
    switch (HazardFactorOf(sourceKind)) {
    case THazardFactor::Overpressure:
        // The explosion-method kinds bring their own data through their run.
        if (!(chosenKind == 85 || (chosenKind == 1085 && sourceKind == 1)))
            copied = FactorDataColumns(THazardFactor::Overpressure) << QStringLiteral("K8");
        break;
    case THazardFactor::PoolFire:
        copied = {QStringLiteral("V"), QStringLiteral("TG"), QStringLiteral("S1"), QStringLiteral("ANGLE_DELTA"), QStringLiteral("D"),
                  QStringLiteral("S2"), QStringLiteral("CP"), QStringLiteral("CL02"), QStringLiteral("G")};
        break;
    case THazardFactor::FireBall:
        copied = {QStringLiteral("V"), QStringLiteral("K3"), QStringLiteral("S2"), QStringLiteral("S1"), QStringLiteral("K4"),
                  QStringLiteral("GMIN"), QStringLiteral("CP")};
        break;
    case THazardFactor::Method:
        // A method source keeps its own kind and data; only the link and the substance change.
        switchKind = false;
        break;
    }
    QStringList columns{QStringLiteral("IDT"), QStringLiteral("ZV_SIGN"), QStringLiteral("KOD"), QStringLiteral("ZV_NAME"),
                        QStringLiteral("ADD_ID")};
    QVariantList values{chosenId, chosen[0].value(1), chosen[0].value(2), chosen[0].value(3), chosenId};
    if (switchKind) {
        columns << QStringLiteral("PKIND");
        values << chosenKind;
    }
    if (!copied.isEmpty()) {
        // The data comes from the chosen calculation's own source row of the same kind, the lowest
        // id if there are several. When there is none, the source's data columns keep their
        // previous values while the link and kind still change.
        const auto row = DM->GetRows(QStringLiteral("select first 1 %1 from HELDRA_INFO where IDM=? and PKIND=? order by ID").arg(copied.join(Comma)),
                                     {chosenId, chosenKind});
        if (!row.empty()) {
            columns << copied;
            // The row's values are appended one by one in the order of the copied list, which
            // keeps columns and values aligned.
            values << row[0];
        }
    }
    UpdateSource(sourceId, columns, values);
    // Fills the scenario's SIGNA only while it is blank, so an existing one is not overwritten.
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set SIGNA=? where ID=? and (SIGNA is null or SIGNA='')"),
                {chosen[0].value(4), scenarioId});
}

// A stored "0" means no section is linked and is answered like a missing parameter.
QString LinkedPipelineSection(const QString& objectId)
{
    if (objectId.isEmpty())
        return QString();
    const QString section = DM->GetSqlValue(QStringLiteral("select PAR from OBJPARS where ID=? and TYP=140 and NUM=3"), {objectId}).trimmed();
    return section == QLatin1String("0") ? QString() : section;
}

// Returns a message only when a pipeline has no linked section. An object that is not a pipeline,
// or a section without a row in B3009, leaves the source untouched and gives an empty answer, so
// empty does not prove that anything was written.
QString FillPipelineParameters(const QString& sourceId, const QString& objectId)
{
    if (ObjectTypeOfObject(objectId) != PipelineObjectType)
        return QString();
    const QString section = LinkedPipelineSection(objectId);
    if (section.isEmpty())
        return NoSectionMessage;
    const auto rows = DM->GetRows(QStringLiteral("select FPIPETYPE, GL_FDIAMETER, GL_FTHICKNESS, HT from B3009 where ID=?"), {section});
    if (rows.empty())
        return QString();
    bool ok = false;
    int pipeType = rows[0].value(0).toString().trimmed().toInt(&ok);
    // An empty or non-numeric type is stored as -1, so it cannot be mistaken for type 0.
    if (!ok)
        pipeType = -1;
    QStringList columns{QStringLiteral("KATM"), QStringLiteral("XI"), QStringLiteral("XI1"), QStringLiteral("XJ")};
    QVariantList values{pipeType, rows[0].value(1), rows[0].value(2), rows[0].value(3)};
    // K6 is written only when the pipe type has a base frequency; otherwise the earlier value
    // stays.
    if (const auto base = BaseFrequencyOfPipeType(pipeType)) {
        columns << QStringLiteral("K6");
        values << *base;
    }
    UpdateSource(sourceId, columns, values);
    return QString();
}

void SetFailureType(const QString& sourceId, int type)
{
    // One null is added per cleared column, behind the type, to match the column list below.
    QVariantList values{type};
    for (qsizetype i = 0; i < FailureTypeClearedColumns.size(); ++i)
        values << QVariant();
    UpdateSource(sourceId, QStringList{QStringLiteral("CL03")} << FailureTypeClearedColumns, values);
}

// Needs the failure type stored by SetFailureType, because it selects the column of PIPES_STAT:
// type 3 reads FIJ_3. A type outside 1 to 4, or a missing source, changes nothing; the check also
// guarantees that source[0] exists below.
void SetFailureCause(const QString& sourceId, int causeId)
{
    const auto source = DM->GetRows(QStringLiteral("select CL03, KATM, K6 from HELDRA_INFO where ID=?"), {sourceId});
    const int type = source.empty() ? 0 : source[0].value(0).toInt();
    if (type < 1 || type > 4)
        return;
    QStringList columns{QStringLiteral("K1"), QStringLiteral("K2")};
    QVariantList values{DM->GetSqlValue(QStringLiteral("select FIJ_%1 from PIPES_STAT where ID=?").arg(type), {causeId}).toDouble(), causeId};
    // A base frequency already present is kept; null reads as 0 and is filled from the pipe type
    // in KATM.
    if (source[0].value(2).toDouble() == 0)
        if (const auto base = BaseFrequencyOfPipeType(source[0].value(1).toInt())) {
            columns << QStringLiteral("K6");
            values << *base;
        }
    for (const QString& column : CauseClearedColumns) {
        columns << column;
        values << QVariant();
    }
    UpdateSource(sourceId, columns, values);
}

// Computes from the values in the row at this moment, so it has to run again after the base
// frequency, cause or coefficients change.
void StorePipelineFrequency(const QString& sourceId)
{
    const auto row = DM->GetRows(QStringLiteral("select K1, K6, K2, ZM, Z1, Z2, ZJ from HELDRA_INFO where ID=?"), {sourceId});
    if (row.empty())
        return;
    std::array<std::optional<double>, 4> coefficients;
    // Places 0 to 3 are ZM, Z1, Z2 and ZJ, at positions 3 to 6 of the select; reordering that list
    // would shift them. A null stays an unset optional, distinct from a coefficient of zero.
    for (int place = 0; place < 4; ++place)
        if (!row[0].value(3 + place).isNull())
            coefficients[size_t(place)] = row[0].value(3 + place).toDouble();
    const TPipelineFrequency result =
        ComputePipelineFrequency(row[0].value(0).toDouble(), row[0].value(1).toDouble(), row[0].value(2).toInt(), coefficients);
    UpdateSource(sourceId, {QStringLiteral("TVE"), QStringLiteral("TME")}, {result.Fij, result.Lambda});
}

// Finds the window entry and calculation code for a task. Kinds from 1000 up use the project code
// and lower ones the accident code: task 1077 gives 217 for kind 58 and 1217 for kind 1058. An
// unknown task gives an empty result.
TMethodWindow MethodWindowOf(int task, int kind)
{
    const bool project = kind >= 1000;
    struct TRow
    {
        const char* Entry;
        int Accident;   // -1: the calculation's kind; -2: the kind + 1000; 0: nothing opens
        int Project;    // -1: the calculation's kind
    };
    static const std::map<int, TRow> table{
        {1051, {"ShowPressureVesselRuptureWave", 210, 1210}}, {1052, {"ShowGasPipelineRuptureWave", 209, 1209}},
        {1076, {"ShowFireBallMap", -1, -1}}, {2058, {"ShowFireBallMap", -1, -1}}, {2086, {"ShowFireBallMap", -1, -1}},
        {2088, {"ShowFireBallMap", -1, -1}}, {5058, {"ShowFireBallMap", -1, -1}},
        {1077, {"ShowBlastMapWindow", 217, 1217}}, {1078, {"ShowBlastMapWindow", 218, 1218}},
        {1079, {"ShowWaveOfPressureMapWindow", 219, 1219}},
        {1080, {"ShowHeatRadiationMap", -2, -1}}, {2056, {"ShowHeatRadiationMap", -2, -1}}, {2082, {"ShowHeatRadiationMap", -2, -1}},
        {2084, {"ShowHeatRadiationMap", -2, -1}}, {5057, {"ShowHeatRadiationMap", -2, -1}},
        {1082, {"ShowTorchlightMap", 12, 1222}}, {2002, {"ShowContaminationMapWindow", 1, 1000}},
        {2004, {"ShowBlastMapWindow", 1, 1001}}, {2050, {"ShowBlastMapWindow", 5, 1005}},
        {2052, {"ShowWaveOfPressureMapWindow", 7, 1007}}, {2060, {"ShowDangerZonesMapWindow", 11, 1011}},
        {2062, {"ShowTorchlightMap", 0, 1012}}, {2078, {"ShowWaveOfPressureMapWindow", 20, 1020}},
        {2080, {"ShowWaveOfPressureMapWindow", 21, 1021}}, {2106, {"ShowBlastMapWindow", 85, 1085}},
        {2107, {"ShowDangerZonesMapWindow", 105, 1105}}, {9902, {"ShowDetonationShockWaveMap", 124, 1124}}};
    const auto found = table.find(task);
    if (found == table.end())
        return {};
    const int code = project ? found->second.Project : found->second.Accident;
    if (code == 0)
        return {};
    // Negative codes are resolved from the kind. For task 1080, kind 57 becomes 1057 through -2,
    // and kind 1057 stays 1057 through -1, so both lead to the same code.
    return {QString::fromLatin1(found->second.Entry), code == -1 ? kind : code == -2 ? kind + 1000 : code};
}

}   // namespace heldra
