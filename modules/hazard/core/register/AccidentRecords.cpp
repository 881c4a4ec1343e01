/*
 * Turns the register's choices into queries on accident header rows: it converts between KIND,
 * method ID and mode numbers, composes the list's select, fills in a new row and copies
 * calculations. A KIND of 1000 or more marks a project calculation, and the select, the date query
 * and the method lookup rely on this. BuildRegisterSelect only composes text and parameters; the
 * other database work goes through the shared DM, and NewRecordDefaults also reads the presets in
 * Heldra.
 */
#include "modules/hazard/core/register/AccidentRecords.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/IBError.h"

#include <QStringList>

namespace heldra {

// KIND 195 and KIND 1195 both give method 196. The test is on kind + 1, so 999 already takes the
// second branch and gives 0. MethodTextColumn repeats this rule in SQL, and the two have to change
// together.
int MethodIdOfKind(int kind)
{
    return kind + 1 < 1000 ? kind + 1 : kind - 999;
}

int MethodCodeOf(int accidentCode, bool project)
{
    return project ? accidentCode + 1000 : accidentCode;
}

// The inverse of MethodIdOfKind for IDs 1 to 999: ID 196 becomes 195 or 1195, and either leads
// back to 196.
int KindOfMethodId(int methodId, bool project)
{
    return project ? methodId + 999 : methodId - 1;
}

TRegisterMode RegisterModeOf(int mode)
{
    // 1003 is section 3 of the project mode, 3 is section 3 of the accident mode, and 1000 is the
    // project mode with all sections.
    return mode >= 1000 ? TRegisterMode{true, mode - 1000} : TRegisterMode{false, mode};
}

TSubstanceRef SubstanceOfPickerText(const QString& text)
{
    // The substance reference answers the common list's codes after a blank, its sign.
    const QString code = text.section(QLatin1Char(';'), 0, 0).trimmed();
    // The text is trimmed before this test, so blanks ahead of the star do not hide it.
    if (code.startsWith(QLatin1Char('*')))
        return {QStringLiteral("*"), code.mid(1)};
    return {QStringLiteral(" "), code};
}

QString GetZVCode(const QString& sectionId)
{
    QString result;
    QString current = sectionId;
    // Climbs from a section to its parent through IDM until a code turns up. A missing row, or an
    // ID of 8 characters or fewer (an empty IDM included), ends the climb with an empty result.
    // There is no other bound, so the IDM links must not form a circle.
    while (result.isEmpty() && current.size() > 8) {
        const auto rows = DM->GetRows(QStringLiteral("select KLSV_CODE, IDM from B3009 where ID=?"), {current});
        if (rows.empty())
            break;
        result = rows.front().value(0).toString();
        if (result.isEmpty())
            current = rows.front().value(1).toString();
    }
    return result;
}

// Also serves as the list of permitted sort fields in BuildRegisterSelect, so a column added here
// becomes sortable as well.
const QStringList RegisterColumns = {
    QStringLiteral("ADD_ID"),  QStringLiteral("ID"),    QStringLiteral("FDATE"),   QStringLiteral("KODP"),
    QStringLiteral("REG"),     QStringLiteral("PLACE"), QStringLiteral("NOTE"),    QStringLiteral("FTIME"),
    QStringLiteral("KOD"),     QStringLiteral("ID_DECL"), QStringLiteral("SIGNS"), QStringLiteral("SIGNA"),
    QStringLiteral("ZV_SIGN"), QStringLiteral("ZV_NAME"), QStringLiteral("KIND"),  QStringLiteral("COUNT_NMB"),
    QStringLiteral("IDM"),
};

namespace {

// The row's method text: NMD unless it is empty, a blank or "0", else NAME.
const QString MethodTextColumn = QStringLiteral(
    "(select first 1 case when GS(M.NMD) in ('', ' ', '0') then M.NAME else M.NMD end from HELDRA_METODICS M "
    "where M.ID=(case when HELDRA_FAILURE.KIND+1<1000 then HELDRA_FAILURE.KIND+1 else HELDRA_FAILURE.KIND-999 end))");

}   // namespace

// The question marks are numbered from left to right at the end, so each condition has to append
// its parameters in the order in which its marks appear in the text. A condition added out of step
// would shift the bindings after it.
TSqlStatement BuildRegisterSelect(const TRegisterSelection& selection)
{
    TSqlStatement statement;
    QVariantList& params = statement.Params;
    QStringList conditions{QStringLiteral("HELDRA_FAILURE.FDATE>=? and HELDRA_FAILURE.FDATE<=?")};
    params << selection.PeriodStart << selection.PeriodEnd;
    // Test examples belong to no enterprise of the tree, so they are selected by their code alone.
    if (selection.AllObjects) {
        // every enterprise
    } else if (selection.TestExamples) {
        conditions << QStringLiteral("HELDRA_FAILURE.KODP=?");
        params << TestExampleCode;
    } else {
        conditions << QStringLiteral("HELDRA_FAILURE.KODP in (select kodp from SPISOKLEVREG_NEW(?, ?))");
        params << selection.Enterprise << selection.Region;
    }
    // Takes the place of the mode and section conditions: a row without a method has a null KIND
    // and belongs to neither mode.
    if (selection.WithoutCalculation) {
        conditions << QStringLiteral("(not exists(select * from HELDRA_INFO where HELDRA_INFO.IDM=HELDRA_FAILURE.ID)"
                                     " or HELDRA_FAILURE.KIND is null)");
    } else {
        conditions << (selection.Mode.Project ? QStringLiteral("GetNumValue(KIND)>=1000")
                                              : QStringLiteral("GetNumValue(KIND)<1000"));
        if (selection.Mode.Section != 0) {
            // Tries both possible IDs instead of choosing by KIND: 1195 gives 196 and 1196, 195
            // gives -804 and 196. It relies on at most one of the two existing, since a subselect
            // used as a value may answer only one row.
            conditions << QStringLiteral("(select SECTION from HELDRA_METODICS where HELDRA_METODICS.ID="
                                         "GNV(HELDRA_FAILURE.KIND-999) or HELDRA_METODICS.ID=GNV(HELDRA_FAILURE.KIND+1))=?");
            params << selection.Mode.Section;
        }
    }
    if (selection.Filter) {
        // The filter works on the same parameter list, so values it adds take their place after
        // those above. The brackets put around its text keep an "or" inside it from breaking up
        // the chain of "and".
        const QString filter = selection.Filter->SqlCondition(params);
        if (!filter.isEmpty())
            conditions << QStringLiteral("(%1)").arg(filter);
    }
    if (!selection.DeclarationFilter.isEmpty()) {
        // Rows tied to no declaration are listed under every declaration filter.
        conditions << QStringLiteral("(ID_DECL=? or ID_DECL is null)");
        params << selection.DeclarationFilter;
    }
    // The row named by the object filter is listed on its own, whatever the other conditions say.
    QString where;
    if (!selection.ObjectFilter.isEmpty()) {
        conditions << QStringLiteral("IDM=?");
        // Bound twice: the first copy belongs to IDM=? inside the brackets, the second to ID=?
        // after them. This has to be the last condition with a parameter, or the second copy would
        // no longer match the last mark.
        params << selection.ObjectFilter << selection.ObjectFilter;
        where = QStringLiteral("(%1) or (ID=? and GS(SIGNA)<>'A4')").arg(conditions.join(QStringLiteral(" and ")));
    } else {
        conditions << QStringLiteral("GS(SIGNA)<>'A4'");
        where = conditions.join(QStringLiteral(" and "));
    }
    // Named parameters, so that data sets bind them too.
    int index = 0;
    // "FDATE>=? and FDATE<=?" becomes "FDATE>=:P0 and FDATE<=:P1". No condition may contain a
    // question mark inside a literal, because it would be numbered as a parameter too.
    for (qsizetype mark = where.indexOf(QLatin1Char('?')); mark >= 0; mark = where.indexOf(QLatin1Char('?'), mark))
        where.replace(mark, 1, QStringLiteral(":P%1").arg(index++));
    // A column name cannot be bound as a parameter and goes into the text itself, hence the check
    // against the list. The comparison respects case.
    const QString sort = RegisterColumns.contains(selection.SortField) ? selection.SortField : QStringLiteral("FDATE");
    // One arg call with all the texts does not search the inserted ones again, so a percent sign
    // followed by a digit inside where stays as it is.
    statement.Sql = QStringLiteral("select %1,%2 CLC_MODE from HELDRA_FAILURE where %3 order by %4%5")
                        .arg(RegisterColumns.join(QLatin1Char(',')), MethodTextColumn, where, sort,
                             selection.Descending ? QStringLiteral(" DESC") : QString());
    return statement;
}

QDate EarliestProjectDate(const QString& enterprise, const QString& region, bool allObjects)
{
    QString sql = QStringLiteral("select min(FDATE) from HELDRA_FAILURE where GetNumValue(KIND)>=1000");
    QVariantList params;
    if (!enterprise.isEmpty() && !allObjects) {
        sql += QStringLiteral(" and KODP=?");
        params << enterprise;
    }
    if (!region.isEmpty()) {
        // The region is matched as a prefix, so "45" also takes in "4501". Unlike the enterprise,
        // it still narrows the query when allObjects is set.
        sql += QStringLiteral(" and REG starting with ?");
        params << region;
    }
    const auto rows = DM->GetRows(sql, params);
    // min over no rows still answers one row holding null, which toDate turns into an invalid
    // date, the same answer as for an empty result.
    return rows.empty() ? QDate() : rows.front().value(0).toDate();
}

namespace {

struct TMethodNames
{
    QString Name, Nmd;
};

// Keeps two cases apart: no KIND gives no value, while a KIND whose method is not in the table
// gives empty names. CalculatedByText reports a missing calculation only for the first.
std::optional<TMethodNames> MethodOfKind(std::optional<int> kind)
{
    if (!kind)
        return std::nullopt;
    const auto rows = DM->GetRows(QStringLiteral("select GS(NAME), GS(NMD) from HELDRA_METODICS where ID=?"),
                                  {MethodIdOfKind(*kind)});
    if (rows.empty())
        return TMethodNames{};
    return TMethodNames{rows.front().value(0).toString(), rows.front().value(1).toString()};
}

bool IsNoValue(const QString& text)
{
    return text.isEmpty() || text == QLatin1String(" ") || text == QLatin1String("0");
}

}   // namespace

QString CalculatedByText(std::optional<int> kind)
{
    const auto method = MethodOfKind(kind);
    if (!method)
        return QStringLiteral("Расчет не выполнен");
    return QStringLiteral("%1 (%2)").arg(method->Name, method->Nmd);
}

// One source wins, in the order declaration, object filter, preset object. Idm is set from the
// object filter in any case, but the running number is given only in the object branch, so it
// stays unset when a declaration is given as well.
TNewRecord NewRecordDefaults(const QString& objectFilter, const QString& declarationFilter)
{
    TNewRecord record;
    record.Idm = objectFilter;
    if (!declarationFilter.isEmpty()) {
        record.IdDecl = declarationFilter;
        const auto rows = DM->GetRows(
            QStringLiteral("select SHIFRA, SHIFRS, KOD_OV, PRIZ_OV from LARNDAT where ID=?"), {declarationFilter});
        if (!rows.empty()) {
            record.SignA = rows.front().value(0).toString();
            record.SignS = rows.front().value(1).toString();
            record.Kod = rows.front().value(2).toString();
            // Only "1" gives the blank sign; any other content, an empty one included, gives the
            // star.
            record.ZvSign = rows.front().value(3).toString() == QLatin1String("1") ? QStringLiteral(" ")
                                                                                    : QStringLiteral("*");
        }
    } else if (!objectFilter.isEmpty()) {
        const auto objectRows = DM->GetRows(
            QStringLiteral("select KOD, ZV_SIGN from FAILURE_CLCPARAMS where ID=?"), {objectFilter});
        if (!objectRows.empty() && !IsNoValue(objectRows.front().value(0).toString())) {
            record.Kod = objectRows.front().value(0).toString();
            record.ZvSign = objectRows.front().value(1).toString();
        }
        // The object's own parameters had no usable code ("0" and a single blank count as none),
        // so a code from one of its existing calculations is taken over.
        if (record.Kod.isEmpty()) {
            const auto earlier = DM->GetRows(QStringLiteral("select first 1 KOD, ZV_SIGN from HELDRA_FAILURE "
                                                            "where IDM=? and KOD is not null"),
                                             {objectFilter});
            if (!earlier.empty()) {
                record.Kod = earlier.front().value(0).toString();
                record.ZvSign = earlier.front().value(1).toString();
            }
            // Numbering goes on from the highest number, not from the count: rows 1, 2 and 5 give
            // 6, and an object without rows gives 1 through coalesce.
            record.CountNmb = 1 + DM->GetSqlValue(QStringLiteral("select coalesce(max(COUNT_NMB), 0) from "
                                                                 "HELDRA_FAILURE where IDM=?"),
                                                  {objectFilter})
                                      .toInt();
        }
    } else if (!Heldra.PresetObject.isEmpty()) {
        record.AddId = Heldra.PresetObject;
        record.Place = DM->GetSqlValue(QStringLiteral("select FDIRECT from B3009 where ID=?"), {Heldra.PresetObject});
        record.Kod = GetZVCode(Heldra.PresetObject);
        record.SignA = Heldra.PresetSignA;
        record.SignS = Heldra.PresetSignS;
    }
    return record;
}

bool CopyCalculation(const QString& id, const QString& enterprise, QString& error)
{
    try {
        DM->ExecSql(QStringLiteral("execute procedure FAILURE_COPY(?, ?)"), {id, enterprise});
        return true;
    } catch (const EIBError& e) {
        // Undoes the uncommitted work of the transaction but keeps it open for further use. Errors
        // of other types are not caught here and reach the caller.
        DM->MainTR.RollbackRetaining();
        error = e.Message;
        return false;
    }
}

namespace {

// Inserted into both the column list and the select of the copy, so the two cannot get out of
// order. A new HELDRA_INFO column has to be added here to be copied; ID and IDM are left out
// because the copy gets its own.
const QString TestExampleInfoColumns = QStringLiteral(
    "FILENAME,PKIND,TOP_,LEFT_,WIND_DEGREE,WIND_SPEED,WIND_TEMP,QE1,Q0,K1,K2,K3,K5,K7,KATM,CP,DT,HISP,H,D,T,QE2,K4,"
    "P,M,K6,N,G1_1,G1_2,G2_1,G2_2,G1,G2,G,GN,V,GMIN,MAP_STEP,S1,S2,SF,PHI,K8,X,TG,ANGLE_DELTA,CL01,CL02,CL03,"
    "METEO_INFO,ASTATE,TOX,METEO_PMM,METEO_PPA,FLAGS");

}   // namespace

// The header is written first, and its new ID then becomes the IDM of the copied detail rows.
// TestExampleCode in KODP is what BuildRegisterSelect later finds the example by. Only the header
// and its HELDRA_INFO rows are copied.
QString SaveAsTestExample(const QString& id)
{
    const QString exampleId = DM->NewId();
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID,KODP,REG,NOTE,FDATE,PLACE,FTIME,KOD,ID_DECL,SIGNS,SIGNA,"
                               "ZV_SIGN,KIND,COUNT_NMB,IDM) select ?,?,?,?,FDATE,PLACE,FTIME,KOD,ID_DECL,SIGNS,SIGNA,"
                               "ZV_SIGN,KIND,COUNT_NMB,IDM from HELDRA_FAILURE where ID=?"),
                {exampleId, TestExampleCode, TestExampleCode, QStringLiteral("Тестовый пример"), id});
    // The IDs are read before the first insert, so the loop works on a fixed list.
    const auto details = DM->GetRows(QStringLiteral("select ID from HELDRA_INFO where IDM=? order by ID"), {id});
    for (const QVariantList& detail : details)
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID,IDM,%1) select ?,?,%1 from HELDRA_INFO where ID=?")
                        .arg(TestExampleInfoColumns),
                    {DM->NewId(), exampleId, detail.value(0)});
    return exampleId;
}

}   // namespace heldra
