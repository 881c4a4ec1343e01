/*
 * Turns a report key (enterprise, region, year) into SQL that fills, copies, moves, sums and
 * clears the rows of O2TPR1 and its companion tables. The helpers at the top build SQL with ?
 * marks and append the matching values as they go, so values must be appended in the order of the
 * marks. Work that must hold together runs through TReportUnit in the shared transaction
 * DM->MainTR; the other writes go straight through DM->ExecSql.
 */
#include "modules/waste/core/form2tp/F2tpFill.h"

#include "modules/waste/core/DM.h"

#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"

namespace waste {

namespace {

// An empty region, class or waste ID is stored as NULL, which is why MoveReportEnterprise compares
// regions with "is not distinct from".
QVariant NullWhenEmpty(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// " and <column> starting with ?" with the region, or nothing for every region.
QString RegionPrefix(const TF2tpKey& key, QVariantList& params, const QString& column = QStringLiteral("REG"))
{
    if (!key.HasRegion())
        return {};
    // Call this only when the values of all earlier marks are in the list and those of later marks
    // are not. The match is by beginning: region "12" also takes "1203", which RegionExact would
    // not.
    params << key.Region;
    return QStringLiteral(" and ") + column + QStringLiteral(" starting with ?");
}

// " and REG = ?" with the region, or nothing without one.
QString RegionExact(const TF2tpKey& key, QVariantList& params)
{
    if (!key.HasRegion())
        return {};
    params << key.Region;
    return QStringLiteral(" and REG = ?");
}

// Runs the statement; a select stands on its first row.
void OpenSelect(TIBSQL& select, const QString& sql, const QVariantList& params)
{
    select.SetSQL(sql);
    select.Prepare();
    // Values are bound by position, so the list must be as long as the number of marks. Statements
    // without a result take this path too, through TReportUnit::Exec.
    for (int i = 0; i < params.size(); ++i)
        select.Params(i).SetAsVariant(params[i]);
    select.ExecQuery();
}

// Three gives "?,?,?". Zero gives an empty text and "in ()" is not valid SQL, so callers return
// early on an empty list.
QString Placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

// From 2019 a line belongs to a section: I (no municipal waste) or II (municipal solid waste).
void AddSectionColumns(int year, int section, QStringList& columns, QVariantList& values)
{
    if (year < 2019)
        return;
    // Both lists grow together, so the n-th column keeps the n-th value; values of a where clause
    // must follow this call. Section 2 gives 1 and 2, any other number 0 and 1.
    columns << QStringLiteral("ISTKO") << QStringLiteral("PARTNMBR");
    values << (section == 2 ? 1 : 0) << (section == 2 ? 2 : 1);
}

// Deletes the enterprise's report of Key's year: the lines (of kind 0, or of every kind), report
// rows and head organisation, in exactly Key's region when it has one.
void DeleteYearReport(TReportUnit& unit, const TF2tpKey& key, bool everyKind)
{
    // The kind restricts O2TPR1 alone; the other two tables lose the rows of every kind. Nothing
    // is committed here, so the caller's unit decides whether the deletion lasts.
    for (const QString& table : {QStringLiteral("O2TPR1"), QStringLiteral("O2TPR2"), QStringLiteral("O2TPR3")}) {
        QVariantList params{key.Kodp, key.Year};
        QString sql = QStringLiteral("delete from ") + table + QStringLiteral(" where KODP = ? and YEAR_ = ?");
        if (table == QLatin1String("O2TPR1") && !everyKind)
            sql += QStringLiteral(" and GNV(PQ) = 0");
        // Exec takes params by const reference, so it sees the region that RegionExact appends, in
        // whichever order the arguments are evaluated. A list taken by value would lose that
        // guarantee.
        unit.Exec(sql + RegionExact(key, params), params);
    }
}

}   // namespace

// ---- the unit ----

TReportUnit::TReportUnit() : query_(&DM->MainDB, &DM->MainTR)
{
    if (!DM->MainTR.InTransaction())
        DM->MainTR.StartTransaction();
}

// Leaving the scope without Commit, for instance by an exception, rolls back everything
// uncommitted in MainTR, including work done there before the unit began. Errors are swallowed
// because an exception escaping a destructor would end the program.
TReportUnit::~TReportUnit()
{
    if (committed_)
        return;
    try {
        query_.Close();
        DM->MainTR.RollbackRetaining();
    } catch (...) {
        // the connection is gone and its work with it
    }
}

void TReportUnit::run(const QString& sql, const QVariantList& params)
{
    query_.Close();
    OpenSelect(query_, sql, params);
}

int TReportUnit::Exec(const QString& sql, const QVariantList& params)
{
    run(sql, params);
    const int rows = query_.RowsAffected();
    query_.Close();
    return rows;
}

QString TReportUnit::Value(const QString& sql, const QVariantList& params)
{
    run(sql, params);
    const QString value = query_.Eof() ? QString() : query_.Fields(0).AsString();
    query_.Close();
    return value;
}

QString TReportUnit::NewId()
{
    return Value(QStringLiteral("select ID from GENID"));
}

void TReportUnit::Commit()
{
    query_.Close();
    DM->MainTR.CommitRetaining();
    // Set only after the commit has succeeded, so a commit that throws still ends in the rollback.
    // Statements run later are no longer covered, so Commit belongs at the end.
    committed_ = true;
}

// ---- operations ----

const QStringList& F2tpAmountColumns()
{
    // SumSubdivisionReports builds both its insert columns and its sum(...) expressions from this
    // list, which keeps them in the same order. Each name must be a column of O2TPR1 that can be
    // summed.
    static const QStringList columns = {
        QStringLiteral("NALOTX"),       QStringLiteral("FACTOB"),         QStringLiteral("KOLOTX"),
        QStringLiteral("KOLOTX_OTHER"), QStringLiteral("KOLOTXIMP"),      QStringLiteral("KOLOTX_SELF"),
        QStringLiteral("KOLOTX_SELFOTH"), QStringLiteral("NEWOTX"),       QStringLiteral("ISPOTX"),
        QStringLiteral("TOTAL_UTIL"),   QStringLiteral("UTIL_1"),         QStringLiteral("UTIL_2"),
        QStringLiteral("SOTX"),         QStringLiteral("SOTX_1"),         QStringLiteral("TKO"),
        QStringLiteral("DRPRED"),       QStringLiteral("DRPRED_OTHER"),   QStringLiteral("DRPREDISP"),
        QStringLiteral("DRPREDISP_OTHER"), QStringLiteral("DRPREDOB"),    QStringLiteral("DRPREDOB_OTHER"),
        QStringLiteral("DRPREDHR"),     QStringLiteral("DRPREDHR_OTHER"), QStringLiteral("DRPREDZAH"),
        QStringLiteral("DRPREDZAH_OTHER"), QStringLiteral("PER_SELF"),    QStringLiteral("PER_SELFOTH"),
        QStringLiteral("OBRAZM"),       QStringLiteral("OBRAZMHR"),       QStringLiteral("OBRAZMZAH"),
        QStringLiteral("ENDOTX"),
    };
    return columns;
}

bool F2tpHasLines(const TF2tpKey& key, int kind)
{
    QVariantList params{key.Kodp, key.Year, kind};
    const QString sql = QStringLiteral("select count(ID) from O2TPR1 where KODP = ? and YEAR_ = ? and GNV(PQ) = ?") +
                        RegionPrefix(key, params);
    return DM->GetSqlValue(sql, params).toInt() > 0;
}

void MakeReportFromWasteData(const TF2tpKey& key)
{
    DM->ExecSql(QStringLiteral("execute procedure WASTE_MAKE2TP(?, ?, ?, 0)"), {key.Kodp, key.Year, key.Region});
}

// One unit covers three steps: delete the old lines if asked, gather the distinct wastes of the
// fee calculations, then sum and insert one line for each. Without replaceOld the new lines join
// those already there. Wastes without a code are skipped and not counted.
int FillFromFeeCalculation(const TF2tpKey& key, bool replaceOld)
{
    TReportUnit unit;
    if (replaceOld)
        DeleteYearReport(unit, key, false);

    QVariantList params{key.Year, key.Kodp};
    QString sql = QStringLiteral(
        "select distinct b.KTV786, b.NKTV, b.KL_OP from WASTE_PMAIN a "
        "left join WASTE_PAYMENT b on b.IDM = a.ID and b.YEAR_ = ? "
        "where b.KL_OP is not null and (a.IDPOL is null or a.IDPOL = -1) and GNV(a.JOB_CODE) <> 99 and a.KODP = ?");
    sql += RegionPrefix(key, params, QStringLiteral("a.REG"));
    sql += QStringLiteral(" and a.LIMD1 <= ? and a.LIMD2 >= ?");
    // Period 5 is no quarter, so it means the whole year: for 2024 the test is LIMD1 <= 31.12.2024
    // and LIMD2 >= 01.01.2024. A calculation from November 2023 to January 2024 therefore passes.
    params << QuarterBoundaryDate(5, key.Year, 0) << QuarterBoundaryDate(5, key.Year, 1);

    struct TFeeWaste
    {
        QString Ktv, Nktv, KlOp;
    };
    // The wastes are read completely before the loop writes, so this select is finished when the
    // first line is inserted.
    QList<TFeeWaste> wastes;
    {
        TIBSQL select(&DM->MainDB, &DM->MainTR);
        for (OpenSelect(select, sql, params); !select.Eof(); select.Next())
            wastes.append({select.Fields(0).AsString(), select.Fields(1).AsString(), select.Fields(2).AsString()});
    }

    // The text stops inside the subselect so that the loop can add a name condition before closing
    // the bracket. The thirteen sums follow the order of the insert columns NALOTX to ENDOTX;
    // change both lists together.
    static const QString sums = QStringLiteral(
        "select sum(f.WBEGIN), sum(f.FORMING), sum(f.ARRIVAL), sum(f.ISPOTX), sum(f.SOTX), sum(f.DRPREDISP), "
        "sum(f.DRPREDOB), sum(coalesce(f.DRPREDHR, 0) + coalesce(f.ACCUMUL_CP, 0)), "
        "sum(coalesce(f.RAZM, 0) + coalesce(f.DRPREDZAH, 0)), sum(coalesce(f.RAZM_CP, 0) + coalesce(f.ACCUMUL, 0)), "
        "sum(f.RAZM_CP), sum(f.ACCUMUL), sum(coalesce(f.ACCUMUL, 0) + coalesce(f.ACCUMUL_CP, 0)) "
        "from WASTE_FACT f where f.PQ = 17 and f.IDM in (select p.ID from WASTE_PAYMENT p "
        "where p.KODP = ? and p.YEAR_ = ? and p.KL_OP = ? and p.KTV786 = ?");
    int written = 0;
    for (const TFeeWaste& waste : wastes) {
        if (waste.Ktv.isEmpty())
            continue;
        const QString idWaste = unit.Value(
            QStringLiteral("select first 1 ID_WASTE from WASTE_PAYMENT where KTV786 = ? and KODP = ? and YEAR_ = ?"),
            {waste.Ktv, key.Kodp, key.Year});
        QVariantList sumParams{key.Kodp, key.Year, waste.KlOp, waste.Ktv};
        QString sumSql = sums;
        if (!waste.Nktv.isEmpty()) {
            sumSql += QStringLiteral(" and p.NKTV = ?");
            sumParams << waste.Nktv;
        }
        sumSql += QLatin1Char(')');
        // These eight values fill ID, KODP, YEAR_, REG, NAMEKTV, KTV, KL_OP and ID_WASTE; PQ is a
        // literal 0 in the insert and takes no value.
        QVariantList values{unit.NewId(), key.Kodp, key.Year, NullWhenEmpty(key.Region),
                            waste.Nktv.left(100), waste.Ktv, NullWhenEmpty(waste.KlOp), NullWhenEmpty(idWaste)};
        {
            TIBSQL amounts(&DM->MainDB, &DM->MainTR);
            OpenSelect(amounts, sumSql, sumParams);
            for (int i = 0; i < 13; ++i) {
                const double amount = amounts.Eof() ? 0 : amounts.Fields(i).AsDouble();
                // A sum of 0.0004 is stored as 0.001, while 0 stays 0.
                values << FormatAmountWithFloor(amount, 0.001).toDouble();
            }
        }
        unit.Exec(QStringLiteral(
                      "insert into O2TPR1 (ID, PQ, KODP, YEAR_, REG, NAMEKTV, KTV, KL_OP, ID_WASTE, NALOTX, FACTOB, "
                      "KOLOTX, TOTAL_UTIL, SOTX, DRPREDISP, DRPREDOB, DRPREDHR, DRPREDZAH, OBRAZM, OBRAZMZAH, OBRAZMHR, "
                      "ENDOTX) values (?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  values);
        ++written;
    }
    unit.Commit();
    return written;
}

QString InsertFkkoLines(const TF2tpKey& key, const QStringList& codes, int kind, int section)
{
    QString lastId;
    for (const QString& raw : codes) {
        const QString code = raw.trimmed();
        if (code.isEmpty())
            continue;
        const QString id = DM->NewId();
        QStringList columns{QStringLiteral("ID"), QStringLiteral("KODP"), QStringLiteral("YEAR_"), QStringLiteral("REG"),
                            QStringLiteral("KL_OP"), QStringLiteral("PQ")};
        // The last character of the code gives the class: a final 4 means KL_OP 4, while 0 or a
        // character that is no digit gives NULL. The blank check above guarantees that there is a
        // character to read.
        const QString digit = code.right(1);
        QVariantList values{id, key.Kodp, key.Year, NullWhenEmpty(key.Region),
                            digit == QLatin1String("0") || !digit.at(0).isDigit() ? QVariant() : QVariant(digit.toInt()),
                            kind};
        AddSectionColumns(key.Year, section, columns, values);
        // The code goes in last because its mark stands in the where clause, behind the marks of
        // the selected columns.
        values << code;
        DM->ExecSql(QStringLiteral("insert into O2TPR1 (") + columns.join(QLatin1Char(',')) +
                        QStringLiteral(", KTV, NAMEKTV) select ") + Placeholders(columns.size()) +
                        QStringLiteral(", KTV, left(NAME, 100) from KLO786 where KTV = ?"),
                    values);
        lastId = id;
    }
    return lastId;
}

void InsertSourceWasteLines(const TF2tpKey& key, const QStringList& wasteIds, int kind, int section)
{
    QVariantList ids;
    for (const QString& id : wasteIds)
        if (!id.trimmed().isEmpty())
            ids << id.trimmed();
    if (ids.isEmpty())
        return;
    QStringList columns{QStringLiteral("KODP"), QStringLiteral("YEAR_"), QStringLiteral("REG"), QStringLiteral("PQ")};
    QVariantList values{key.Kodp, key.Year, NullWhenEmpty(key.Region), kind};
    AddSectionColumns(key.Year, section, columns, values);
    // The IDs follow the column values because "in (...)" stands behind the select list. An ID
    // given twice still adds its line once.
    DM->ExecSql(QStringLiteral("insert into O2TPR1 (") + columns.join(QLatin1Char(',')) +
                    QStringLiteral(", KTV, KL_OP, NAMEKTV, ID_WASTE) select ") + Placeholders(columns.size()) +
                    QStringLiteral(", KTV786, KL_OP, left(NAME, 100), ID from KLOTX where ID in (") +
                    Placeholders(ids.size()) + QLatin1Char(')'),
                values + ids);
}

// The first line found speaks for the whole report; a value other than 1 gives 0. The column
// becomes part of the SQL text, so it must be a fixed name from the program and not typed input.
int ReportFlag(const QString& column, const TF2tpKey& key)
{
    QVariantList params{key.Kodp, key.Year};
    const QString sql = QStringLiteral("select first 1 GNV(") + column +
                        QStringLiteral(") from O2TPR1 where KODP = ? and YEAR_ = ? and GNV(PQ) = 0") +
                        RegionPrefix(key, params);
    return DM->GetSqlValue(sql, params).toDouble() == 1 ? 1 : 0;
}

void ToggleReportFlag(const QString& column, const TF2tpKey& key, int current)
{
    QVariantList params{current == 0 ? 1 : 0, key.Kodp, key.Year};
    const QString sql = QStringLiteral("update O2TPR1 set ") + column +
                        QStringLiteral(" = ? where KODP = ? and YEAR_ = ?") + RegionPrefix(key, params);
    DM->ExecSql(sql, params);
}

void ClearReport(const TF2tpKey& key, int kind, bool allEnterprises)
{
    // The region is bound without asking HasRegion, so "0" is an ordinary value here and does not
    // stand for every region.
    QVariantList params{kind, key.Year, key.Region};
    QString sql = QStringLiteral("delete from O2TPR1 where GNV(PQ) = ? and YEAR_ = ? and REG = ?");
    if (!allEnterprises) {
        sql += QStringLiteral(" and KODP = ?");
        params << key.Kodp;
    }
    DM->ExecSql(sql, params);
}

// The delete comes first, so sourceYear must differ from Key's year; otherwise the copy would find
// nothing left to read.
void CopyReportYear(const TF2tpKey& key, int sourceYear, int kind)
{
    const bool everyKind = kind == 7;
    TReportUnit unit;
    DeleteYearReport(unit, key, everyKind);

    // Copying 2023 to 2024 binds 2024, the enterprise, 2023: the first value is returned by the
    // select as the new YEAR_, the other two pick the source lines.
    QVariantList params{key.Year, key.Kodp, sourceYear};
    static const QString lineColumns = QStringLiteral(
        "KODP, KSO, NKSO, NALOTX, FACTOB, KOLOTX, KOLOTXIMP, ISPOTX, SOTX, DRPRED, DRPREDISP, DRPREDOB, DRPREDHR, "
        "DRPREDZAH, OBRAZM, OBRAZMHR, OBRAZMZAH, ENDOTX, REG, NAMEKTV, KTV, KL_OP, FLAGSUMM, FLAGEXPORT, PQ, ID_WASTE");
    QString sql = QStringLiteral("insert into O2TPR1 (YEAR_, ") + lineColumns + QStringLiteral(") select ?, ") +
                  lineColumns + QStringLiteral(" from O2TPR1 where KODP = ? and YEAR_ = ?");
    if (!everyKind)
        sql += QStringLiteral(" and GNV(PQ) = 0");
    unit.Exec(sql + RegionExact(key, params), params);

    params = {key.Year, key.Kodp, sourceYear};
    static const QString rowColumns = QStringLiteral("KODP, KOLOB, KOLOBNO, PLOB, REG, PQ, ID_WASTE");
    // The copies draw new IDs from the generator, since copied ones would repeat those of the
    // source rows.
    unit.Exec(QStringLiteral("insert into O2TPR2 (ID, YEAR_, ") + rowColumns +
                  QStringLiteral(") select next value for GEN_GENID, ?, ") + rowColumns +
                  QStringLiteral(" from O2TPR2 where KODP = ? and YEAR_ = ?") + RegionExact(key, params),
              params);
    unit.Commit();
}

void MoveReportRegion(const TF2tpKey& key, const QString& newRegion, bool smallBusiness)
{
    TReportUnit unit;
    for (const QString& table : {QStringLiteral("O2TPR1"), smallBusiness ? QStringLiteral("O2TPR4") : QStringLiteral("O2TPR2")})
        unit.Exec(QStringLiteral("update ") + table +
                      QStringLiteral(" set REG = ? where REG = ? and KODP = ? and YEAR_ = ?"),
                  {newRegion, key.Region, key.Kodp, key.Year});
    // RDB$DATABASE is the system table with exactly one row, so the select yields one pair, or
    // none when the enterprise is already listed in that region.
    unit.Exec(QStringLiteral("insert into SPISOKKR (NGDU, KODP) select ?, ? from RDB$DATABASE "
                             "where not exists (select 1 from SPISOKKR where NGDU = ? and KODP = ?)"),
              {newRegion, key.Kodp, newRegion, key.Kodp});
    unit.Commit();
}

void MoveReportEnterprise(const TF2tpKey& key, const QString& newKodp)
{
    TReportUnit unit;
    // "is not distinct from" treats NULL as equal to NULL, so lines stored without a region move
    // too; a plain = would skip them.
    for (const QString& table : {QStringLiteral("O2TPR3"), QStringLiteral("O2TPR2"), QStringLiteral("O2TPR1")})
        unit.Exec(QStringLiteral("update ") + table +
                      QStringLiteral(" set KODP = ? where YEAR_ = ? and REG is not distinct from ? and KODP = ?"),
                  {newKodp, key.Year, NullWhenEmpty(key.Region), key.Kodp});
    unit.Commit();
}

void SumSubdivisionReports(const TF2tpKey& head, const QStringList& codes)
{
    if (codes.isEmpty())
        return;
    QVariantList codeParams;
    for (const QString& code : codes)
        codeParams << code;
    const QString inCodes = QStringLiteral(" and KODP in (") + Placeholders(codes.size()) + QLatin1Char(')');
    const QVariant lineRegion = head.Region.isEmpty() ? QVariant() : QVariant(head.Region);

    // The order of steps matters. If the head has a line of 5 and is summed with a unit that has
    // 3, a line of 8 is written under kind -1, the old 5 is deleted, and the 8 then becomes kind
    // 0. Deleting first would lose the 5.
    TReportUnit unit;
    // The sums go in under the kind -1 first, so that the head's own lines count when it is ticked.
    QStringList sums;
    for (const QString& column : F2tpAmountColumns())
        sums << QStringLiteral("sum(") + column + QLatin1Char(')');
    static const QString groupColumns = QStringLiteral("PARTNMBR, ISTKO, KTV, NAMEKTV, KL_OP, KSO, NKSO");
    QVariantList params{head.Kodp, lineRegion, head.Year, head.Year};
    QString sql = QStringLiteral("insert into O2TPR1 (KODP, REG, YEAR_, PQ, ") + groupColumns + QStringLiteral(", ") +
                  F2tpAmountColumns().join(QStringLiteral(", ")) + QStringLiteral(") select ?, ?, ?, -1, ") +
                  groupColumns + QStringLiteral(", ") + sums.join(QStringLiteral(", ")) +
                  QStringLiteral(" from O2TPR1 where GNV(PQ) = 0 and YEAR_ = ?");
    sql += RegionPrefix(head, params) + inCodes + QStringLiteral(" group by ") + groupColumns;
    unit.Exec(sql, params + codeParams);

    params = {head.Year};
    sql = QStringLiteral("select sum(KOLOB), sum(KOLOBNO), sum(PLOB) from O2TPR2 where YEAR_ = ? and GNV(PQ) = 0") +
          RegionPrefix(head, params) + inCodes;
    params += codeParams;
    QVariantList objects;
    {
        TIBSQL select(&DM->MainDB, &DM->MainTR);
        OpenSelect(select, sql, params);
        // A sum over no rows or only nulls is NULL and is passed on as NULL, not as 0.
        for (int i = 0; i < 3; ++i)
            objects << (select.Eof() || select.Fields(i).IsNull() ? QVariant() : select.Fields(i).AsVariant());
    }

    // The disposal objects are already in memory here, and the condition on kind 0 spares the new
    // lines, which still carry -1.
    for (const QString& table : {QStringLiteral("O2TPR1"), QStringLiteral("O2TPR2")}) {
        params = {head.Kodp, head.Year};
        unit.Exec(QStringLiteral("delete from ") + table +
                      QStringLiteral(" where KODP = ? and YEAR_ = ? and GNV(PQ) = 0") + RegionPrefix(head, params),
                  params);
    }
    unit.Exec(QStringLiteral("update O2TPR1 set PQ = 0 where KODP = ? and YEAR_ = ? and PQ = -1"), {head.Kodp, head.Year});
    unit.Exec(QStringLiteral("insert into O2TPR2 (ID, KODP, REG, YEAR_, PQ, KOLOB, KOLOBNO, PLOB) "
                             "values (next value for GEN_GENID, ?, ?, ?, 0, ?, ?, ?)"),
              QVariantList{head.Kodp, lineRegion, head.Year} + objects);
    unit.Commit();
}

QList<int> F2tpReportYears(const QString& kodp, int exceptYear)
{
    QList<int> years;
    if (kodp.isEmpty())
        return years;
    QVariantList params{kodp};
    QString sql = QStringLiteral("select distinct YEAR_ from O2TPR1 where GNV(PQ) = 0 and KODP = ?");
    if (exceptYear != 0) {
        sql += QStringLiteral(" and YEAR_ <> ?");
        params << exceptYear;
    }
    TIBSQL select(&DM->MainDB, &DM->MainTR);
    for (OpenSelect(select, sql + QStringLiteral(" order by 1"), params); !select.Eof(); select.Next())
        years << select.Fields(0).AsInteger();
    // This commits whatever is pending in the shared transaction, so do not call it while a
    // TReportUnit is open: its unfinished work would become permanent.
    DM->MainTR.CommitRetaining();
    return years;
}

}   // namespace waste
