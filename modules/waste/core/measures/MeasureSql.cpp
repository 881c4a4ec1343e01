/*
 * Builds the selects of the measures windows and writes the measures of WASTE_SV. A measure row
 * belongs to a slot made of the waste, MODE and either a project with YEAR_ 0 or no project and a
 * calendar year; MeasureWasteList, MeasureRows and StampMeasureRow have to agree on it, or a new
 * row would not show up in the list that made it. The lists yield ID_WASTE, which the row selects
 * take as :ID_WASTE. FillMeasuresFromTechnicalReport is the one function here that changes the
 * database itself, and it commits as it goes.
 */
#include "modules/waste/core/measures/MeasureSql.h"

#include "modules/waste/core/DM.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

namespace waste {

namespace {

// Shared by the project and year lists. The period list spells out its columns, since TO_OTX holds
// the waste's identifier in ID and has to rename it to ID_WASTE.
const QString ListColumns = QStringLiteral("L.ID_WASTE,L.KTV,L.NKTV,L.KTV786,L.NKTV786,L.KL_OP,L.KODP,S.CHECKED");

// The enterprise of the column: the docked host's (:KODP), the group by its code's start, or equal.
QString EnterpriseCondition(const TInventoryScope& scope, const QString& column, TNamedSql& sql)
{
    // Nothing goes into Params here: the text names :KODP, which comes from the host, and not
    // :pKODP.
    if (scope.HostMaster)
        return column + QStringLiteral("=:KODP");
    sql.Params.append({QStringLiteral("pKODP"), scope.Kodp});
    // With Group the code is a prefix: 12 also takes in 1201 and 1202, whereas without it just 12
    // itself matches.
    return column + (scope.Group ? QStringLiteral(" starting :pKODP") : QStringLiteral("=:pKODP"));
}

}   // namespace

TMeasurePageTexts MeasurePageTexts(int page)
{
    switch (page) {
    case AntiAccidentPage:
        return {QStringLiteral("Сведения о противоаварийных мероприятиях при обращении с опасными отходами"),
                QStringLiteral("- не печатать сведения о противоаварийных мероприятиях"),
                QStringLiteral("- печатать сведения о противоаварийных мероприятиях")};
    case PeriodImpactPage:
        return {QStringLiteral("Мероприятия по достижению лимитов на размещение отходов"),
                QStringLiteral("- не печатать сведения о мероприятиях по достижению лимитов"),
                QStringLiteral("- печатать сведения о мероприятиях по достижению лимитов")};
    // Page 0 and any unknown number get the general texts.
    default:
        return {QStringLiteral("Сведения о мероприятиях, направленных на снижение влияния отходов на состояние "
                               "окружающей среды"),
                QStringLiteral("- не печатать сведения о мероприятиях..."),
                QStringLiteral("- печатать сведения о мероприятиях...")};
    }
}

int MeasureMode(int page)
{
    // Pages 0 and 2 both give 3, so they work on the same kind of row and differ in where their
    // wastes come from.
    return page == AntiAccidentPage ? AntiAccidentMeasures : ImpactMeasures;
}

TNamedSql MeasureWasteList(const TInventoryScope& scope, int page)
{
    TNamedSql sql;
    // Used by all three texts below, hence added before the switch.
    sql.Params.append({QStringLiteral("pMODE"), MeasureMode(page)});
    switch (scope.Mode()) {
    case TSelectionMode::Project:
        // The tests on S stand in the join and not in where, so a waste without measures stays
        // listed with an empty CHECKED. Several measure rows of one waste fold into one line
        // through distinct only while their CHECKED is equal; marks of 1 and 0 would list the
        // waste twice.
        sql.Sql = QStringLiteral("select distinct %1 from LIMIT_PHSV L left join WASTE_SV S on S.ID=L.ID_WASTE and "
                                 "S.MODE=:pMODE and S.ID_LIMIT=:pID and S.YEAR_=0 where L.ID_LIMIT=:pID order by L.KTV")
                      .arg(ListColumns);
        sql.Params.append({QStringLiteral("pID"), scope.ProjectId});
        // Returns early because the project text names neither :pReg nor :pYear, which are added
        // after the switch for the other two modes.
        return sql;
    case TSelectionMode::Period: {
        // Here the wastes are the technical report's own rows, and :pYear filters both the report
        // and the measures. MERY and EFFECT come along as extra columns.
        sql.Sql = QStringLiteral("select distinct L.ID as ID_WASTE,L.KTV,L.KTV786,L.NKTV,L.NKTV786,L.KL_OP,L.KODP,"
                                 "L.MERY,L.EFFECT,S.CHECKED from TO_OTX L left join WASTE_SV S on S.ID=L.ID and "
                                 "S.MODE=:pMODE and S.ID_LIMIT is null and S.YEAR_=:pYear where L.REG starting :pReg "
                                 "and L.YEAR_=:pYear and ");
        sql.Sql += EnterpriseCondition(scope, QStringLiteral("L.KODP"), sql) + QStringLiteral(" order by L.KTV");
        break;
    }
    case TSelectionMode::Year:
        sql.Sql = QStringLiteral("select distinct %1 from LIMIT_PHSV L left join WASTE_SV S on S.ID=L.ID_WASTE and "
                                 "S.MODE=:pMODE and S.ID_LIMIT is null and S.YEAR_=:pYear where L.REG starting :pReg "
                                 "and L.YEAR_=:pYear and ")
                      .arg(ListColumns);
        // EnterpriseCondition also appends pKODP when the text needs it. The region is a prefix,
        // so an empty one matches every row whose REG is not null.
        sql.Sql += EnterpriseCondition(scope, QStringLiteral("L.KODP"), sql) + QStringLiteral(" order by L.KTV");
        break;
    }
    sql.Params.append({QStringLiteral("pReg"), scope.Region});
    sql.Params.append({QStringLiteral("pYear"), scope.Year});
    return sql;
}

TNamedSql MeasureRows(const TInventoryScope& scope, int page)
{
    TNamedSql sql{QStringLiteral("select * from WASTE_SV where ID=:ID_WASTE and MODE=:pMODE and "),
                  {{QStringLiteral("pMODE"), MeasureMode(page)}}};
    // Period and year share the second branch: both keep their measures without a project under
    // the calendar year.
    if (scope.Mode() == TSelectionMode::Project) {
        sql.Sql += QStringLiteral("ID_LIMIT=:pID and YEAR_=0");
        sql.Params.append({QStringLiteral("pID"), scope.ProjectId});
    } else {
        sql.Sql += QStringLiteral("ID_LIMIT is null and YEAR_=:pYear");
        sql.Params.append({QStringLiteral("pYear"), scope.Year});
    }
    return sql;
}

TNamedSql AntiAccidentWasteList(const TInventoryScope& scope)
{
    TNamedSql sql;
    // MODE and ID_LIMIT are tested in the join, so a waste without anti-accident rows is still
    // listed, with CHECKED empty.
    sql.Sql = QStringLiteral("select distinct L.ID_WASTE,L.KTV,L.NKTV,L.KTV786,L.NKTV786,L.KL_OP,L.KODP,S.CHECKED "
                             "from LIMIT_PHSV L left join WASTE_SV S on S.MODE=1 and S.ID=L.ID_WASTE and "
                             "S.ID_LIMIT=L.ID_LIMIT where ");
    switch (scope.Mode()) {
    case TSelectionMode::Project:
        sql.Sql += QStringLiteral("L.ID_LIMIT=:pID");
        sql.Params.append({QStringLiteral("pID"), scope.ProjectId});
        break;
    case TSelectionMode::Period:
        // Keeps waste rows that overlap the period: begun by its end, and either not closed or
        // closed no earlier than its start.
        sql.Sql += EnterpriseCondition(scope, QStringLiteral("L.KODP"), sql) +
                   QStringLiteral(" and L.REG starting :pReg and L.DATEN<=:pED and (L.DATEK>=:pBD or L.DATEK is null) "
                                  "and L.Year_=1");
        sql.Params.append({QStringLiteral("pReg"), scope.Region});
        sql.Params.append({QStringLiteral("pED"), scope.PeriodEnd});
        sql.Params.append({QStringLiteral("pBD"), scope.PeriodStart});
        break;
    case TSelectionMode::Year:
        sql.Sql += EnterpriseCondition(scope, QStringLiteral("L.KODP"), sql) +
                   QStringLiteral(" and L.REG starting :pReg and L.Year_=:pYear");
        sql.Params.append({QStringLiteral("pReg"), scope.Region});
        sql.Params.append({QStringLiteral("pYear"), scope.Year});
        break;
    }
    sql.Sql += QStringLiteral(" order by L.KTV");
    return sql;
}

TNamedSql AntiAccidentRows(const QString& projectId)
{
    // A comparison with null is never true in SQL, so the case without a project needs its own
    // text. It has no year condition and returns the waste's rows of all years.
    if (projectId.isEmpty())
        return {QStringLiteral("select * from WASTE_SV where ID=:ID_WASTE and MODE=1 and ID_LIMIT is null"), {}};
    return {QStringLiteral("select * from WASTE_SV where ID=:ID_WASTE and MODE=1 and ID_LIMIT=:pID"),
            {{QStringLiteral("pID"), projectId}}};
}

void StampMeasureRow(TDataSet* row, const QString& newId, const QString& wasteId, int mode, const QString& projectId,
                     int year)
{
    // A filled IDM means the row is already stamped; leaving early keeps its identifier and slot
    // when it is edited again.
    if (!row->FieldByName(QStringLiteral("IDM"))->IsNull())
        return;
    row->FieldByName(QStringLiteral("IDM"))->SetAsString(newId);
    row->FieldByName(QStringLiteral("ID"))->SetAsString(wasteId);
    row->FieldByName(QStringLiteral("MODE"))->SetAsInteger(mode);
    // ID_LIMIT is not touched without a project: it has to stay null for MeasureRows to find the
    // row by its year.
    if (!projectId.isEmpty()) {
        row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(projectId);
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(0);
    } else {
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(year);
    }
}

int ToggledMark(const QVariant& checked)
{
    // An empty mark counts as unmarked: null gives 1, 0 gives 1, 1 gives 0.
    return checked.isValid() && !checked.isNull() && checked.toInt() == 1 ? 0 : 1;
}

QString MeasureProjectCaption(const QString& lregn, const QString& year, const QString& godEnd, const QString& note,
                              bool periodMode)
{
    const QString caption = CopySourceCaption(lregn, year, godEnd, note);
    // A register number of blanks alone counts as none.
    return periodMode && lregn.trimmed().isEmpty() ? QStringLiteral("ПНООЛР. ") + caption : caption;
}

int FillMeasuresFromTechnicalReport(const QString& kodp, const QString& region, int year)
{
    // Clears the slot the inserts below fill, so running the fill twice does not double the rows.
    // Wastes are matched by enterprise and region prefix; measures of projects and of other years
    // stay.
    DM->ExecSql(QStringLiteral("delete from WASTE_SV where MODE=3 and ID_LIMIT is null and YEAR_=? and ID in "
                               "(select T.ID from TO_OTX T where T.KODP=? and T.REG starting with ?)"),
                {year, kodp, region});
    DM->MainTR.CommitRetaining();
    // The pairs are copied out and the query closed before anything is inserted, so no cursor is
    // open while the loop writes and commits.
    QList<QPair<QString, QString>> measures;
    TIBSQL& query = DM->ExecQuery;
    query.Close();
    DM->MainTR.EnsureStarted();
    // Distinct works on the pair of waste and measure text. MERY is not tested for being empty, so
    // a report row without a measure yields a row as well.
    query.SetSQL(QStringLiteral("select distinct ID,MERY from TO_OTX where YEAR_=:pYear and KODP=:pKODP and REG "
                                "starting :pREG"));
    query.ParamByName(QStringLiteral("pYear")).SetAsInteger(year);
    query.ParamByName(QStringLiteral("pKODP")).SetAsString(kodp);
    query.ParamByName(QStringLiteral("pREG")).SetAsString(region);
    for (query.ExecQuery(); !query.Eof(); query.Next())
        measures.append({query.FieldByName(QStringLiteral("ID")).AsString(), query.FieldByName(QStringLiteral("MERY")).AsString()});
    query.Close();
    for (const auto& [id, measure] : measures) {
        // The new IDM is drawn from genid inside the statement, and EFFECT is read from the report
        // row again instead of being carried in the list.
        DM->ExecSql(QStringLiteral("insert into WASTE_SV (IDM,ID,MEROPR,NKEFFECT,MODE,YEAR_,ID_LIMIT) select (select id "
                                   "from genid),ID,cast(? as varchar(1000)),EFFECT,3,cast(? as smallint),null from TO_OTX "
                                   "where ID=?"),
                    {measure, year, id});
        DM->MainTR.CommitRetaining();
    }
    // Counts the pairs read, one insert statement for each.
    return int(measures.size());
}

}   // namespace waste
