/*
 * Finds or creates the LIM_TIT row that holds an enterprise's proposals and supplies the SQL that
 * lists and edits them. The select builders bind the project and leave :ID_WASTE or :ID open for
 * the current row of the parent list, so the wastes list drives the suppliers and the suppliers
 * drive their purposes. The remaining database functions run at once through DM.
 */
#include "modules/waste/core/limits/OffersOnQuota.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/limits/LimitPrintTable.h"

namespace waste {

QString ProposalWorksheetNote()
{
    return QStringLiteral("Планшет \"Предложения по лимиту размещения отходов\"");
}

QString ProposalWorksheetId(const QString& kodp, const QString& region, int year)
{
    // The year is not part of the search: a worksheet made for one year is found again in later
    // years, and the year argument counts only when a row is inserted.
    const QString found = DM->GetSqlValue(QStringLiteral("select ID from LIM_TIT where ID_LIMIT = ? and KODP = ? and REG = ?"),
                                          {ProposalWorksheetMark, kodp, region})
                              .trimmed();
    if (!found.isEmpty() && found != QLatin1String("0"))
        return found;
    const QString id = DM->NewId();
    // ID_LIMIT receives the same mark the search above looks for, so the next call finds this row
    // instead of adding another.
    DM->ExecSql(QStringLiteral("insert into LIM_TIT (ID, KODP, YEAR_, REG, NOTE, ID_LIMIT) values (?, ?, ?, ?, ?, ?)"),
                {id, kodp, year, region, ProposalWorksheetNote(), ProposalWorksheetMark});
    return id;
}

TProposalPeriod ProposalPeriod(int moduleYear, const QDate& today)
{
    // Zero and negative years both count as no module year.
    const int year = moduleYear > 0 ? moduleYear : today.year();
    return {QDate(year, 1, 1), QDate(year, 12, 31)};
}

int ProposalDataType(const QString& kodp)
{
    if (DM->CountChildFactories(kodp) <= 0)
        return -1;
    // An empty or non-numeric OTX becomes 0 through toInt, which differs from the -1 for an
    // enterprise without sub-units.
    return DM->GetSqlValue(QStringLiteral("select OTX from SPISOK where KODP = ?"), {kodp}).toInt();
}

// Rows are merged only when all grouped columns agree, so a waste stored with two different KEI
// values appears twice in the list.
TNamedSql ProposalWastesSelect(const QString& projectId)
{
    // ID: one of the waste's rows, to find the waste again after a re-read
    return {QStringLiteral("select ID_WASTE, KTV, NKTV, KTV786, NKTV786, KL_OP, KEI, NKEI, min(ID) as ID from LIMIT_PHSV "
                           "where ID_LIMIT = :pID group by ID_WASTE, KTV, NKTV, KTV786, NKTV786, KL_OP, KEI, NKEI "
                           "order by KL_OP, KTV"),
            {{QStringLiteral("pID"), projectId}}};
}

// Params holds only pID; :ID_WASTE has to be filled from the current waste before the statement is
// run.
TNamedSql WorksheetAmountsSelect(const QString& projectId)
{
    // only the worksheet's own row: the storage sites of the waste live in the same table
    return {QStringLiteral("select * from WASTE_TEMPSTORE where IDM = :ID_WASTE and ID_LIMIT = :pID and KSX = 19"),
            {{QStringLiteral("pID"), projectId}}};
}

TNamedSql ProposalSuppliersSelect(const QString& projectId)
{
    // The second condition keeps a supplier that has no purposes yet, so a new row stays visible
    // while its purposes are still to be entered. A supplier whose only purpose is, say, 1 fails
    // both conditions and is left out.
    return {QStringLiteral("select S.* from WASTE_SUPPLIERS S where S.IDM = :ID_WASTE and S.ID_LIMIT = :pID and "
                           "(exists (select 1 from WASTE_PURPOSES P where P.IDM = S.ID and P.KCP in (3, 4)) or "
                           "not exists (select 1 from WASTE_PURPOSES P where P.IDM = S.ID)) order by S.ID"),
            {{QStringLiteral("pID"), projectId}}};
}

QString ProposalPurposesSql()
{
    return QStringLiteral("select * from WASTE_PURPOSES where IDM = :ID and KCP in (3, 4) order by KCP");
}

QString PurposePickerFilter(const QStringList& present)
{
    // The outer parentheses are needed because "and" binds tighter than "or". With "3" present the
    // result is "((KCP=3) or (KCP=4)) and KCP<>3", which leaves only 4.
    QString filter = QStringLiteral("((KCP=3) or (KCP=4)) ");
    for (const QString& code : present)
        if (!code.trimmed().isEmpty())
            filter += QStringLiteral("and KCP<>") + QString::number(code.trimmed().toInt());
    return filter;
}

// Joins two tables with union all, whose columns pair up by position: a column added to one half
// needs a partner at the same place in the other. The storage half fills what it lacks with
// constants, PLACE 1, FACT01 -1, ID_POLIG 0 and YEAR_ 0, and is not limited by year. Both halves
// use :ID_WASTE and :pID, while :pYEAR restricts only the placements. The left joins keep rows
// whose object or B0002 entry is not found.
TNamedSql OwnObjectsSelect(const QString& projectId, int year)
{
    return {QStringLiteral(
                "select A.NOPRN, A.ID, A.IDM, A.KEI, A.ID_LIMIT, A.PLACE, A.KOBR, A.KOL_HRAN, A.FACT, A.FACT01, A.KOLS, "
                "A.ID_POLIG, A.KODP_P, A.KOR, A.YEAR_, A.GRORO, A.NKOBR, A.SNAZ, A.NKOBRP, "
                "cast(P.NAME as varchar(500)) as NAMEP, A.KOBRP, A.NKOR, "
                // a row made here names its object by the object's kind when it has one
                "iif(A.FACT01 = -1, coalesce(A.KOBR, A.KOBRP), A.KOBRP) as KOBRP_CLC, "
                "cast(iif(A.FACT01 = -1, coalesce(A.NKOBR, P.NAME), P.NAME) as varchar(500)) as NAMEP_CLC "
                "from WASTE_ACCOMODATION A left join POLIGONS P on P.ID = A.ID_POLIG "
                "where A.IDM = :ID_WASTE and A.ID_LIMIT = :pID and A.PLACE = 2 and GETNUMVALUE(A.KOR) < 7 and A.YEAR_ = cast(:pYEAR as integer) "
                "union all "
                "select T.NOPRN, T.ID, T.IDM, T.KEI, T.ID_LIMIT, 1, T.KOVX, T.KOL_HRAN, T.LVALLK_HRAN, -1, T.LVALL_HRAN, "
                "0, T.KODP, T.KOR, 0, T.GRORO2, T.NKOVX, B.SNAZ, T.NKOVX, cast(null as varchar(500)), T.KOVX, T.NKOR, T.KOVX, T.NKOVX "
                "from WASTE_TEMPSTORE T left join B0002 B on B.KOD = T.KODP "
                "where T.IDM = :ID_WASTE and T.ID_LIMIT = :pID and T.KL_ID is not null and GETNUMVALUE(T.KOR) < 7"),
            {{QStringLiteral("pID"), projectId}, {QStringLiteral("pYEAR"), year}}};
}

// Writes only the table's own fields; the names and the _CLC columns that OwnObjectsSelect returns
// for display are not stored by it.
QString OwnObjectInsertSql()
{
    return QStringLiteral("insert into WASTE_ACCOMODATION (NOPRN, ID, IDM, KEI, ID_LIMIT, PLACE, KOBR, KOL_HRAN, FACT, FACT01, KOLS, "
                          "ID_POLIG, KODP_P, KOR, YEAR_) values (:NOPRN, :ID, :IDM, :KEI, :ID_LIMIT, :PLACE, :KOBR, :KOL_HRAN, "
                          ":FACT, :FACT01, :KOLS, :ID_POLIG, :KODP_P, :KOR, :YEAR_)");
}

QString OwnObjectUpdateSql()
{
    // The row is found by :OLD_ID and ID is not among the assigned columns, so an edit keeps the
    // row's identifier. The condition tests the stored PLACE, not the new :PLACE.
    return QStringLiteral("update WASTE_ACCOMODATION set NOPRN = :NOPRN, IDM = :IDM, KEI = :KEI, ID_LIMIT = :ID_LIMIT, "
                          "PLACE = :PLACE, KOBR = :KOBR, KOL_HRAN = :KOL_HRAN, FACT = :FACT, FACT01 = :FACT01, KOLS = :KOLS, "
                          "ID_POLIG = :ID_POLIG, KODP_P = :KODP_P, KOR = :KOR, YEAR_ = :YEAR_ where ID = :OLD_ID and PLACE = 2");
}

QString OwnObjectDeleteSql()
{
    // Storage sites appear in the same grid but come from WASTE_TEMPSTORE; the PLACE test
    // restricts the delete to the kind of rows the select takes from this table.
    return QStringLiteral("delete from WASTE_ACCOMODATION where ID = :OLD_ID and PLACE = 2");
}

bool ProposalWasteHasUnit(const QString& wasteId)
{
    // The unit is read from the waste's card in B1001OT, not from the project's rows, so a KEI
    // stored in LIMIT_PHSV does not affect the answer.
    const QString kei = DM->GetSqlValue(QStringLiteral("select KEI from B1001OT where ID1 = ?"), {wasteId}).trimmed();
    return !kei.isEmpty() && kei != QLatin1String("0");
}

void ReplaceProposalWaste(const QString& projectId, const QString& oldWasteId, const QString& newWasteId)
{
    // Matches by project and waste rather than by row ID because the wastes list shows several
    // LIMIT_PHSV rows as one line, and all of them must change together.
    DM->ExecSql(QStringLiteral("update LIMIT_PHSV set ID_WASTE = ? where ID_LIMIT = ? and ID_WASTE = ?"),
                {newWasteId, projectId, oldWasteId});
}

void DeleteProposalWaste(const QString& projectId, const QString& wasteId)
{
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID_LIMIT = ? and ID_WASTE = ?"), {projectId, wasteId});
}

// Form 0 uses the first procedure; any other number is treated as form 1.
QList<QVariantMap> ReadProposalPrintRows(const QString& projectId, int form)
{
    // the procedures answer a project's proposals from the class argument 6 on
    return ReadLimitPrintRows(projectId, TLimitPrintForm{form == 0 ? QStringLiteral("WASTE_PRINTLIMIT02") : QStringLiteral("WASTE_PRINTLIMIT03"),
                                                         6, form != 0, false});
}

QString ProposalFormTemplate(int form, bool guideline2014)
{
    // The guideline flag matters only for form 0; the other form has a single template.
    if (form != 0)
        return QStringLiteral("waste_limit05.dbr");
    return guideline2014 ? QStringLiteral("waste_limit2014.dbr") : QStringLiteral("waste_limit04.dbr");
}

}   // namespace waste
