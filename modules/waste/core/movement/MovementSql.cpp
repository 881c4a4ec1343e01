/*
 * Builds the selects and statements of the waste movement window and its printout.
 * MovementWasteSelect lists the wastes; the detail selects then name its columns :ID_WASTE,
 * :ID_LIMIT and :KODP, which are not in Params and have to be supplied from the current row.
 * Journal mode sums the INV tables, while the other modes read the WASTE tables, by project or
 * without one. The small helpers write a condition or add its parameter, and a function that uses
 * one has to use its partner too.
 */
#include "modules/waste/core/movement/MovementSql.h"

namespace waste {

namespace {

// Restricts journal rows to a calendar year; a text that includes it needs addJournalYear for
// :pJYEAR.
const QString JournalYearCondition = QStringLiteral("extract(year from DATEOTX)=:pJYEAR");

bool isProject(const TMovementScope& scope)
{
    // Goes by the movement mode. The waste list is chosen by Inventory.Mode() instead.
    return scope.Mode == TMovementMode::Project;
}

// The project condition of a column: the waste row's project, else none and the module year.
QString projectCondition(const TMovementScope& scope, const QString& alias)
{
    // A project alone identifies its rows, so no year is tested and :ID_LIMIT comes from the
    // current waste. The alias includes its dot, as in "S.".
    if (isProject(scope))
        return QStringLiteral("%1ID_LIMIT=:ID_LIMIT").arg(alias);
    return QStringLiteral("%1ID_LIMIT is null and %1YEAR_=:pYEAR").arg(alias);
}

void addYear(const TMovementScope& scope, TNamedSql& sql)
{
    // The counterpart of projectCondition: pYEAR is added in exactly the case where that text
    // names it.
    if (!isProject(scope))
        sql.Params.append({QStringLiteral("pYEAR"), scope.Inventory.Year});
}

void addJournalYear(const TMovementScope& scope, TNamedSql& sql)
{
    sql.Params.append({QStringLiteral("pJYEAR"), scope.JournalYear()});
}

// The LIMIT_PHSV rows of the current waste the receipts and technologies hang under.
QString wasteRowsCondition(const TMovementScope& scope, TNamedSql& sql)
{
    // The project text adds no parameters, as both names come from the current waste.
    if (isProject(scope))
        return QStringLiteral("L.ID_WASTE=:ID_WASTE and L.ID_LIMIT=:ID_LIMIT");
    // Added once per call, even when the caller puts the returned text into its select twice.
    sql.Params.append({QStringLiteral("pREG"), scope.Inventory.Region});
    sql.Params.append({QStringLiteral("pBD"), scope.Inventory.PeriodStart});
    sql.Params.append({QStringLiteral("pED"), scope.Inventory.PeriodEnd});
    // Without a project the row must overlap the period: for March to May, one that began in
    // January and has no DATEK counts. REG is compared for equality, not as a prefix.
    return QStringLiteral("L.ID_WASTE=:ID_WASTE and L.ID_LIMIT is null and L.YEAR_=1 and L.KODP=:KODP and "
                          "L.REG=:pREG and L.DATEN<=:pED and (L.DATEK>=:pBD or L.DATEK is null)");
}

}   // namespace

TNamedSql MovementWasteSelect(const TMovementScope& scope)
{
    const TInventoryScope& inv = scope.Inventory;
    TNamedSql sql;
    // ID_LIMIT and KODP are selected because the detail selects take them from this row. Distinct
    // folds several rows of one waste that agree in all these columns.
    sql.Sql = QStringLiteral("select distinct ID_WASTE, ID_LIMIT, KTV, NKTV, KTV786, NKTV786, KL_OP, KEI, NKEI, KODP "
                             "from LIMIT_PHSV where ");
    const QString enterprise = inv.HostMaster ? QStringLiteral(":KODP") : QStringLiteral(":pKODP");
    switch (inv.Mode()) {
    case TSelectionMode::Project:
        sql.Sql += QStringLiteral("ID_LIMIT=:pID");
        // The cases assign Params as a whole, so the enterprise and region can be appended only
        // after the switch.
        sql.Params = {{QStringLiteral("pID"), inv.ProjectId}};
        break;
    case TSelectionMode::Period:
        sql.Sql += QStringLiteral("ID_LIMIT is null and YEAR_=1 and DATEN<=:pED and (DATEK>=:pBD or DATEK is null) "
                                  "and KODP=%1 and REG=:pREG").arg(enterprise);
        sql.Params = {{QStringLiteral("pED"), inv.PeriodEnd}, {QStringLiteral("pBD"), inv.PeriodStart}};
        break;
    case TSelectionMode::Year:
        sql.Sql += QStringLiteral("ID_LIMIT is null and YEAR_=:pYEAR and KODP=%1 and REG=:pREG").arg(enterprise);
        sql.Params = {{QStringLiteral("pYEAR"), inv.Year}};
        break;
    }
    // A project's text names neither enterprise nor region. With a docked host the enterprise is
    // :KODP and comes from outside.
    if (inv.Mode() != TSelectionMode::Project) {
        if (!inv.HostMaster)
            sql.Params.append({QStringLiteral("pKODP"), inv.Kodp});
        sql.Params.append({QStringLiteral("pREG"), inv.Region});
    }
    sql.Sql += QStringLiteral(" order by KTV");
    return sql;
}

TNamedSql MovementFiguresSelect(const TMovementScope& scope)
{
    TNamedSql sql;
    // Both procedures take the period, so these two are set before the modes part.
    sql.Params = {{QStringLiteral("pBD"), scope.Inventory.PeriodStart}, {QStringLiteral("pED"), scope.Inventory.PeriodEnd}};
    if (scope.Mode == TMovementMode::Journal) {
        // The journal figures are renamed to the columns the window reads, and two of them are
        // joined: with ISP_T 3 and OBZ_T 2, DE4 is 5.
        sql.Sql = QStringLiteral(
            "select IDR, N_T as NT, N_M as N3, OBR_T as DE2, OBR_M as AE2, POST_T as DE3, POST_M as AE3, "
            "GetNumValue(ISP_T)+GetNumValue(OBZ_T) as DE4, GetNumValue(ISP_M)+GetNumValue(OBZ_M) as AE4, "
            "PER_T as DE5, PER_M as AE5, RAZ_T as DE6, RAZ_M as AE6, K_T, K_M from INVSUMD(:ID_WASTE, :pBD, :pED)");
        // Leaves before pREG is added, since INVSUMD takes no region.
        return sql;
    }
    sql.Sql = QStringLiteral("select * from WASTE_SMCALC(:ID_WASTE, :ID_LIMIT, :KODP, :pREG, :pBD, :pED)");
    sql.Params.append({QStringLiteral("pREG"), scope.Inventory.Region});
    return sql;
}

TNamedSql StartBalanceSelect(const TMovementScope& scope)
{
    TNamedSql sql;
    // The start balance is kept per year even for a project, so projectCondition, which drops the
    // year there, would not do.
    sql.Sql = QStringLiteral("select * from WASTE_ADDPARAMS where ID_WASTE=:ID_WASTE and YEAR_=:pYEAR and ");
    sql.Sql += isProject(scope) ? QStringLiteral("ID_LIMIT=:ID_LIMIT") : QStringLiteral("ID_LIMIT is null");
    sql.Params = {{QStringLiteral("pYEAR"), scope.Inventory.Year}};
    return sql;
}

TNamedSql OrganisationSelect(const TMovementScope& scope, TMovementPage page, const QString& sortColumn,
                             bool descending)
{
    TNamedSql sql;
    const bool receipt = page == TMovementPage::Receipt;
    if (scope.Mode == TMovementMode::Journal) {
        // A journal has one row per movement; distinct reduces them to one line for each
        // organisation and purpose of the texts selected. ID1 and IDP are kept because
        // PurposeSelect looks them up.
        sql.Sql = QStringLiteral("select distinct ID1, IDP, KDO, NKDO, NAIP, NAMEPL, cast(null as varchar(30)) as GRORO "
                                 "from %1 where ID1=:ID_WASTE and %2")
                      .arg(receipt ? QStringLiteral("INVPOST") : QStringLiteral("INVPER"), JournalYearCondition);
        addJournalYear(scope, sql);
    } else {
        // First 1 keeps the subselect to a single value should KLREG hold a code twice; more than
        // one row would be an error.
        sql.Sql = QStringLiteral("select S.*, (select first 1 R.NAME from KLREG R where R.KOD=S.REG) as NREG "
                                 "from WASTE_SUPPLIERS S where ");
        // Receipts hang under the waste rows, so S.IDM is a LIMIT_PHSV ID and the waste is reached
        // through it.
        if (receipt) {
            sql.Sql += QStringLiteral("S.IDM in (select L.ID from LIMIT_PHSV L where L.WKIND=1 and L.ID_WASTE=:ID_WASTE "
                                      "and %1)")
                           .arg(isProject(scope) ? QStringLiteral("L.ID_LIMIT=:ID_LIMIT") : QStringLiteral("L.ID_LIMIT is null"));
        } else {
            // Transfers hang under the waste itself, so S.IDM is compared with :ID_WASTE directly.
            sql.Sql += QStringLiteral("S.IDM=:ID_WASTE and ") + projectCondition(scope, QStringLiteral("S."));
            addYear(scope, sql);
        }
    }
    // The column goes into the text as given, so it must be one the select knows. With several
    // columns, desc would apply to the last alone. An empty one leaves the order open.
    if (!sortColumn.isEmpty())
        sql.Sql += QStringLiteral(" order by ") + sortColumn + (descending ? QStringLiteral(" desc") : QString());
    return sql;
}

TNamedSql PurposeSelect(const TMovementScope& scope, TMovementPage page)
{
    TNamedSql sql;
    // :ID is the current organisation's row. The purposes are stored ready, so neither page nor
    // year matters.
    if (scope.Mode != TMovementMode::Journal) {
        sql.Sql = QStringLiteral("select * from WASTE_PURPOSES where IDM=:ID order by KCP");
        return sql;
    }
    // Movements of the same purpose are added up: receipts of 1.5 and 2 under one KCP give a KOLT
    // of 3.5. The page decides between the receipt and the transfer journal.
    sql.Sql = QStringLiteral("select KCP, NKCP, sum(KOLT) as KOLT, sum(KOLM) as KOLM from %1 where IDP=:IDP and "
                             "ID1=:ID1 and %2 group by KCP, NKCP")
                  .arg(page == TMovementPage::Receipt ? QStringLiteral("INVPOST") : QStringLiteral("INVPER"),
                       JournalYearCondition);
    addJournalYear(scope, sql);
    return sql;
}

TNamedSql OperationSelect(const TMovementScope& scope, TMovementPage page)
{
    TNamedSql sql;
    if (scope.Mode == TMovementMode::Journal) {
        // The casts give both halves of the union the same types; the column names come from the
        // first half. Both journals appear in one list whatever the page.
        sql.Sql = QStringLiteral(
            "select cast(KIO as varchar(20)) as CODE, cast(NKIO as varchar(250) character set WIN1251) as NAME, "
            "sum(KOLT) as FACT, sum(KOLM) as KOLS from INVISP where ID1=:ID_WASTE and %1 group by KIO, NKIO "
            "union all "
            "select cast(KSO as varchar(20)), cast(NKSO as varchar(250) character set WIN1251), sum(KOLT), sum(KOLM) "
            "from INVOBZ where ID1=:ID_WASTE and %1 group by KSO, NKSO")
                      .arg(JournalYearCondition);
        addJournalYear(scope, sql);
        return sql;
    }
    // Called before the text is put together because it also adds the region and period
    // parameters.
    const QString rows = wasteRowsCondition(scope, sql);
    // A project shows one kind per page, the other modes show both kinds in one list.
    const QString kinds = isProject(scope) ? QStringLiteral("=:pKCP") : QStringLiteral(" in (1, 2)");
    // The inner select O gathers the operations planned under the waste's suppliers and
    // technologies, each once. The left join adds the stored quantities, so an operation without
    // any is still listed, with the W columns empty. An empty W.ID thus tells that
    // OperationInsertSql is needed and not the update.
    sql.Sql = QStringLiteral(
        "select O.CODE, O.NAME, W.ID, W.IDM, W.ATTRIB, W.ZADEZ, W.FACT, W.KOLS, W.KEI, W.ID_LIMIT, W.YEAR_ from "
        "(select distinct C.CODE, C.NAME, C.KCP from WASTE_PURPOPERATE C join WASTE_PURPOSES P on P.IDM=C.IDM and "
        "P.KCP=C.KCP where C.KCP%1 and (P.IDM in (select S.ID from WASTE_SUPPLIERS S join LIMIT_PHSV L on L.ID=S.IDM "
        "where %2) or P.IDM in (select T.ID from WASTE_TECHNO T join LIMIT_PHSV L on L.ID=T.IDM where %2))) O "
        "left join WASTE_SHMADV W on W.ID=:ID_WASTE and W.ATTRIB=O.KCP and W.ZADEZ=O.CODE and %3 "
        "order by O.KCP, O.CODE")
                  .arg(kinds, rows,
                       isProject(scope) ? QStringLiteral("W.ID_LIMIT=:ID_LIMIT and W.YEAR_=0")
                                        : QStringLiteral("W.ID_LIMIT is null and W.YEAR_=:pYEAR"));
    // Kind 2 belongs to the neutralisation page, and kind 1 to any other page.
    if (isProject(scope))
        sql.Params.append({QStringLiteral("pKCP"), page == TMovementPage::Neutralisation ? 2 : 1});
    else
        addYear(scope, sql);
    return sql;
}

TNamedSql PlacementSelect(const TMovementScope& scope)
{
    TNamedSql sql;
    if (scope.Mode == TMovementMode::Journal) {
        // GRORO and PLACE are filled with constants so that the result has these columns in the
        // journal as in the other modes.
        sql.Sql = QStringLiteral("select KOBR, NKOBR, KOR, NKOR, NPOL, sum(KOLT) as KOLT, sum(KOLM) as KOLM, "
                                 "2 as PLACE, cast(null as varchar(30)) as GRORO from INVRAZ where ID1=:ID_WASTE "
                                 "and %1 group by KOBR, NKOBR, KOR, NKOR, NPOL")
                      .arg(JournalYearCondition);
        addJournalYear(scope, sql);
        return sql;
    }
    const QString own = QStringLiteral(
        "select A.ID, A.IDM, A.KEI, A.ID_LIMIT, A.PLACE, A.YEAR_, A.KOR, A.NKOR, A.FACT, A.KOLS, A.ID_POLIG, A.KODP_P, "
        "A.GRORO, A.KOBRP, A.NKOBRP, A.SNAZ from WASTE_ACCOMODATION A where A.IDM=:ID_WASTE and A.PLACE=2 and ");
    if (!isProject(scope)) {
        // Without a project the list ends here: no temporary stores and no test of KOR.
        sql.Sql = own + QStringLiteral("A.ID_LIMIT is null and A.YEAR_=:pYEAR");
        addYear(scope, sql);
        return sql;
    }
    // The union matches columns by position, so both halves must keep the same order. PLACE tells
    // them apart: 2 for accommodation rows, 1 for temporary stores. KOR is compared as text: '61'
    // is below '7' and stays, '71' is not.
    sql.Sql = own + QStringLiteral(
        "A.ID_LIMIT=:ID_LIMIT and A.YEAR_=:pYEAR and A.KOR<'7' union all "
        "select T.ID, T.IDM, T.KEI, T.ID_LIMIT, 1, 0, T.KOR, T.NKOR, T.LVALLK_HRAN, T.LVALL_HRAN, 0, T.KODP, "
        "null, T.KOVX, T.NKOVX, (select B.SNAZ from B0002 B where B.KOD=T.KODP) from WASTE_TEMPSTORE T "
        "where T.IDM=:ID_WASTE and T.ID_LIMIT=:ID_LIMIT and T.KOR<'7'");
    sql.Params = {{QStringLiteral("pYEAR"), scope.Inventory.Year}};
    return sql;
}

QString OperationInsertSql()
{
    // ID_LIMIT is named in both cases, so it has to be set to null without a project.
    return QStringLiteral("insert into WASTE_SHMADV (ID, IDM, ATTRIB, ZADEZ, FACT, KOLS, KEI, ID_LIMIT, Year_) "
                          "values (:ID, :IDM, :ATTRIB, :ZADEZ, :FACT, :KOLS, :KEI, :ID_LIMIT, :Year_)");
}

QString OperationUpdateSql(bool project)
{
    // Changes the quantities and unit alone; the other columns find the row. Without a project the
    // text has no :ID_LIMIT, because comparing with null would match no row.
    return QStringLiteral("update WASTE_SHMADV set FACT=:FACT, KOLS=:KOLS, KEI=:KEI where ID=:ID and ATTRIB=:ATTRIB "
                          "and ZADEZ=:ZADEZ and %1 and Year_=:Year_ and IDM=:IDM")
        .arg(project ? QStringLiteral("ID_LIMIT=:ID_LIMIT") : QStringLiteral("ID_LIMIT is null"));
}

namespace {

TNamedSql printSelect(const QString& text, const QString& wasteId, const QString& projectId)
{
    TNamedSql sql;
    // The text passed in has %1 after each ID_LIMIT, and one arg call fills them all. pLIMIT is
    // added only when the text names it.
    sql.Sql = text.arg(projectId.isEmpty() ? QStringLiteral("is null") : QStringLiteral("=:pLIMIT"));
    sql.Params = {{QStringLiteral("pWASTE"), wasteId}};
    if (!projectId.isEmpty())
        sql.Params.append({QStringLiteral("pLIMIT"), projectId});
    return sql;
}

}   // namespace

TNamedSql PrintReceiptSelect(const QString& wasteId, const QString& projectId)
{
    // The left join keeps a supplier without purposes, as a row with both columns empty. Ordering
    // by S.ID keeps the purposes of one supplier together.
    return printSelect(QStringLiteral("select P.NKCP, P.FACT from WASTE_SUPPLIERS S left join WASTE_PURPOSES P on "
                                      "P.IDM=S.ID where S.IDM in (select L.ID from LIMIT_PHSV L where L.WKIND=1 and "
                                      "L.ID_WASTE=:pWASTE and L.ID_LIMIT %1) order by S.ID, P.KCP"),
                       wasteId, projectId);
}

TNamedSql PrintTransferSelect(const QString& wasteId, const QString& projectId)
{
    // As for receipts, except that the organisations hang directly under the waste.
    return printSelect(QStringLiteral("select P.NKCP, P.FACT from WASTE_SUPPLIERS S left join WASTE_PURPOSES P on "
                                      "P.IDM=S.ID where S.IDM=:pWASTE and S.ID_LIMIT %1 order by S.ID, P.KCP"),
                       wasteId, projectId);
}

TNamedSql PrintPlacementSelect(const QString& wasteId, const QString& projectId)
{
    // Puts accommodation rows and temporary stores into one list; here the stores' LVALLK_HRAN
    // lands in FACT and their NOB in INVN. The lookup of NOB yields null when no landfill row
    // matches.
    return printSelect(
        QStringLiteral("select A.FACT, A.NKOR, cast((select P.NOB from POLIGONS P where P.ID=A.ID_POLIG) as varchar(17)) "
                       "as INVN from WASTE_ACCOMODATION A where A.IDM=:pWASTE and A.ID_LIMIT %1 and A.PLACE=2 and "
                       "A.YEAR_=0 union all select T.LVALLK_HRAN, T.NKOR, T.NOB from WASTE_TEMPSTORE T where "
                       "T.IDM=:pWASTE and T.ID_LIMIT %1"),
        wasteId, projectId);
}

QString ExcludedPurposeFilter(const QStringList& codes)
{
    QString filter;
    // One code 5 gives KCP<>5, and an empty list gives an empty filter, which excludes nothing.
    for (const QString& code : codes)
        filter += (filter.isEmpty() ? QStringLiteral("KCP<>") : QStringLiteral("and KCP<>")) + code;
    return filter;
}

QString SecondQuantityTitle(int kei, bool unitShown)
{
    // The unit counts only when it is shown: 113 gives cubic metres with unitShown and tonnes
    // without.
    if (unitShown && kei == 113)
        return QStringLiteral("Количество, м3");
    if (unitShown && kei == 796)
        return QStringLiteral("Количество, шт");
    return QStringLiteral("Количество, т");
}

}   // namespace waste
