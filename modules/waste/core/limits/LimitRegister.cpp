/*
 * Serves the register of issued limits: it composes the list query from the filter, classifies
 * rows for display, and adds, copies and deletes limits with a journal record. The query is
 * assembled from text pieces with positional parameters, so each piece collects its values in the
 * order of its question marks and RegisterListQuery joins the groups in the order of the final
 * text. Whether a row holds a limit at all is decided twice, in HasLimit for loaded rows and in
 * HasLimitTerm inside the SQL.
 */
#include "modules/waste/core/limits/LimitRegister.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/limits/LimitRules.h"
#include "shared/data/kvIBDataSet.h"

#include <QRegularExpression>

namespace waste {

namespace {

// Either date or a number is enough, but blanks do not count as a number. HasLimitTerm states the
// same rule in SQL, and the two must change together.
bool HasLimit(const QString& id, const QDate& start, const QDate& end, const QString& limn)
{
    return !id.trimmed().isEmpty() && (start.isValid() || end.isValid() || !limn.trimmed().isEmpty());
}

const QString HasLimitTerm = QStringLiteral(
    "(P.ID is not null and (P.LIMD1 is not null or P.LIMD2 is not null or trim(coalesce(P.LIMN, '')) <> ''))");

// The date condition of a selection mode; empty when the mode has none.
QString DateTerm(TRegisterSelection selection, const TRegisterFilter& filter, QVariantList& params)
{
    switch (selection) {
    case TRegisterSelection::Valid:
        // The end is bound first because LIMD1 is compared with it: a limit overlaps when it
        // starts by the period's end and ends no earlier than its start. One from 01.03.2020 to
        // 28.02.2021 is found for 2021. A null date makes the condition fail.
        params << filter.PeriodEnd << filter.PeriodStart;
        return QStringLiteral("P.LIMD1 <= ? and P.LIMD2 >= ?");
    case TRegisterSelection::Expired:
        params << filter.PeriodStart;
        return QStringLiteral("P.LIMD2 < ?");
    case TRegisterSelection::IssuedInPeriod:
        params << filter.PeriodStart << filter.PeriodEnd;
        return QStringLiteral("P.LIMD1 between ? and ?");
    case TRegisterSelection::Refused:
        return QStringLiteral("P.JOB_CODE = 99");
    default:
        return {};
    }
}

QString OrderTerm(const TRegisterFilter& filter)
{
    // A column cannot be bound, so only a plain name, optionally with the b0002 prefix, reaches
    // the SQL; other text falls back to LIMN.
    static const QRegularExpression plain(QStringLiteral("^(b0002\\.)?[A-Za-z_][A-Za-z0-9_]*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString column = plain.match(filter.OrderBy).hasMatch() ? filter.OrderBy : QStringLiteral("LIMN");
    // The query knows B0002 by its alias B, so "b0002.SNAZ" becomes "B.SNAZ"; 6 is the length of
    // the prefix with its dot.
    if (column.startsWith(QStringLiteral("b0002."), Qt::CaseInsensitive))
        column = QStringLiteral("B.") + column.mid(6);
    return QStringLiteral(" order by ") + column + (filter.Descending ? QStringLiteral(" desc") : QString());
}

// A row that stops before its technical report and documents are looked at.
const QString UnlookedRow = QStringLiteral(
    "(P.REG is null or (trim(coalesce(P.LIMN, '')) = '' and P.LIMD1 is not null and P.LIMD2 is not null))");

// ISTO and the document fields of a row, in the select list.
QString ReportAndDocumentColumns(const TRegisterFilter& filter, QVariantList& params)
{
    // The period is widened to whole calendar years before reports are searched.
    const QDate from(filter.PeriodStart.year(), 1, 1);
    const QDate to(filter.PeriodEnd.year(), 12, 31);
    // Both lower bounds come first, as in the text below; each date is bound twice because it also
    // replaces a missing limit date.
    params << from << from << to << to;
    // ISTO is 1 when a report lies within both the widened period and the limit. For 2021 and a
    // limit from 01.03.2021 to 28.02.2022 it must start on 01.03.2021 or later and end by
    // 31.12.2021. Rows matching UnlookedRow get 1 without a search.
    QString columns = QStringLiteral(
                          "case when %1 then 1 when exists (select 1 from TO_TIT T where T.KODP = B.KOD and T.REG = P.REG "
                          "and T.DAS >= maxvalue(cast(? as date), coalesce(P.LIMD1, cast(? as date))) "
                          "and T.DAPO <= minvalue(cast(? as date), coalesce(P.LIMD2, cast(? as date)))) then 1 else 0 end as ISTO")
                          .arg(UnlookedRow);
    // the column, its source in the document and in the limit
    const char* const documentFields[][3] = {
        {"ZNUM", "ZNUM", "ZNUM"},       {"ZDATE", "ZDATE", "ZDATE"},          {"INNMB", "INNMB", "INNMB"},
        {"INDATE", "BDATE", "INDATE"},  {"OUTNMB", "OUTNMB", "OUTNMB"},       {"OUTDATE", "EDATE", "LIMD3"},
        {"JOB_NAME", "JOB_NAME", "JOB_NAME"}, {"JOB_CODE", "JOB_CODE", "JOB_CODE"}};
    // Once a document is joined it supplies each of these fields, and a null in it is not replaced
    // from the limit.
    for (const auto& field : documentFields)
        columns += QStringLiteral(", case when %1 then null when D.ID is not null then D.%2 else P.%3 end as C%4")
                       .arg(UnlookedRow, QLatin1String(field[1]), QLatin1String(field[2]), QLatin1String(field[0]));
    return columns;
}

QString NewLimit(const QString& kodp, const QString& region, int year, const QDate& today)
{
    // The latest end among the enterprise's limits in the region is the basis for the new dates.
    // Without such a limit the text is empty, and NewLimitDates receives an invalid date.
    const QString latest = DM->GetSqlValue(QStringLiteral("select max(LIMD2) from WASTE_PMAIN where KODP = ? and REG starting with ? "
                                                          "and coalesce(NOLIMIT, 0) = 0"),
                                           QVariantList{kodp, region});
    const TLimitDates dates = NewLimitDates(QDate::fromString(latest, QStringLiteral("dd.MM.yyyy")), today);
    const QString id = DM->NewId();
    DM->ExecSql(QStringLiteral("insert into WASTE_PMAIN (ID, KODP, REG, YEAR_, NOLIMIT, LIMD1, LIMD2) values (?, ?, ?, ?, 0, ?, ?)"),
                {id, kodp, region, year, dates.Start, dates.End});
    return id;
}

}   // namespace

std::array<TYearlyTitle, 6> YearlyLimitTitles(const QDate& start, const QDate& end)
{
    std::array<TYearlyTitle, 6> titles;
    if (!start.isValid() || !end.isValid())
        return titles;
    titles[0] = FirstYearTitle(start);
    // The gap is the index of the last year's title. From 01.07.2020 to 30.06.2023 it is 3: the
    // first year at 0, whole 2021 and 2022 at 1 and 2, the last at 3. Within one year it is 0, so
    // the last title replaces the first.
    const int gap = start < end ? end.year() - start.year() : 0;
    for (int i = 1; i <= gap - 1 && i <= 5; ++i)
        titles[i] = WholeYearTitle(start.year() + i);
    // A longer limit has no slot left for its last year: with a gap of 6, whole years fill 1 to 5.
    if (gap <= 5)
        titles[gap] = LastYearTitle(end);
    return titles;
}

TLimitValidity LimitValidity(const QString& id, const QDate& start, const QDate& end, const QString& limn,
                             const QDate& periodStart, const QDate& periodEnd)
{
    if (!HasLimit(id, start, end, limn))
        return TLimitValidity::NoLimit;
    // A missing date sets no bound, so a limit with only a number is valid. For the period 2021, a
    // limit covering 2022 is not yet valid, and one that ended on 31.12.2020 is expired.
    if ((start.isValid() && start > periodEnd) || (end.isValid() && end < periodStart))
        return end.isValid() && end > periodStart ? TLimitValidity::NotYetValid : TLimitValidity::Expired;
    return TLimitValidity::Valid;
}

TRegisterQuery RegisterListQuery(const TRegisterFilter& filter)
{
    TRegisterQuery query;
    // Region "0" means no restriction, like an empty one.
    const QString rg = filter.Region == QStringLiteral("0") ? QString() : filter.Region;
    const bool enterpriseMode = !filter.Enterprise.isEmpty() && filter.Enterprise != QStringLiteral("0");

    // Conditions on P placed in the join keep enterprises without a matching limit, with P's
    // fields null; the same conditions in the where clause would drop them.
    QString join = QStringLiteral(" from B0002 B left join WASTE_PMAIN P on P.KODP = B.KOD and coalesce(P.NOLIMIT, 0) <> 1");
    if (filter.TerritoryCodes) {
        join += QStringLiteral(" and P.REG in (select S.NGDU from SPISOKKR S where S.KODP = B.KOD)");
    } else if (!rg.isEmpty()) {
        join += QStringLiteral(" and P.REG starting with ?");
        query.Params << rg;
    }
    QStringList where;
    QVariantList whereParams;
    if (enterpriseMode) {
        // In enterprise mode the dates belong to the join, so their values follow the region's in
        // query.Params. An enterprise with no expired limit, for example, still appears with an
        // empty one.
        const QString dates = DateTerm(filter.Selection, filter, query.Params);
        if (!dates.isEmpty())
            join += QStringLiteral(" and ") + dates;
        where << QStringLiteral("B.KOD in (select L.KODP from SPISOKLEVREG_NEW(?, ?) L)");
        whereParams << filter.Enterprise << filter.Region;
        where << QStringLiteral("exists (select 1 from WASTE_FACTORYLIST F where F.KODP = B.KOD and F.FLAG = 1)");
    }
    if (!rg.isEmpty()) {
        where << (filter.TerritoryCodes ? QStringLiteral("B.OKCM starting with ?")
                                        : QStringLiteral("exists (select 1 from SPISOKKR S where S.KODP = B.KOD and S.NGDU starting with ?)"));
        whereParams << rg;
    }
    if (enterpriseMode) {
        if (filter.Selection == TRegisterSelection::WithoutLimit)
            where << QStringLiteral("not ") + HasLimitTerm;
        else if (filter.Selection == TRegisterSelection::Valid)
            where << HasLimitTerm;
    } else {
        if (!filter.ShowSubUnits)
            where << QStringLiteral("(P.ID is null or coalesce(P.NGDU, '') = '')");
        // Here the dates go into the where clause, so rows without a matching limit disappear, and
        // the values join whereParams instead.
        const QString dates = DateTerm(filter.Selection, filter, whereParams);
        if (!dates.isEmpty())
            where << dates;
        if (filter.Selection == TRegisterSelection::WithoutLimit)
            where << QStringLiteral("not ") + HasLimitTerm;
        else if (filter.Selection != TRegisterSelection::AllEnterprises)
            where << HasLimitTerm;
    }
    // An INN takes precedence over the drill key, which otherwise shows an enterprise together
    // with those it owns.
    if (!filter.Inn.isEmpty()) {
        where << QStringLiteral("B.INN = ?");
        whereParams << filter.Inn;
    } else if (!filter.DrillKey.isEmpty()) {
        where << QStringLiteral("(B.KOD = ? or B.OWNERID = ?)");
        whereParams << filter.DrillKey << filter.DrillKey;
    }
    if (!filter.ShowFeeLimits)
        where << QStringLiteral("(select C.CH_RESULT from WASTE_CHECKIDPOL(cast(P.IDPOL as varchar(30)), '-1', 1) C) = 1");

    QVariantList selectParams;
    query.Sql = QStringLiteral(
                    "select B.OWNERID as NGDU, P.GROUP_CNT, P.ID, B.KOD as KODP, B.INN, B.OKPO, B.SNAZ, "
                    "(select G.REGN from GET_KOD_ONV(B.KOD) G) as REGN, P.LIMN, P.LIMD3, P.LIMD1, P.LIMD2, P.ID_LIMIT, "
                    "P.ZNUM, P.ZDATE, P.INNMB, P.INDATE, P.OUTNMB, P.OUTDATE, P.REG, P.JOB_CODE, P.JOB_NAME, P.NOTE, "
                    "P.IDPOL, P.ID_DOCS, (select count(*) from B0002 C where C.OWNERID = B.KOD) as PRFLAG, ") +
                ReportAndDocumentColumns(filter, selectParams) + join +
                QStringLiteral(" left join DOCS_MAIN D on D.ID = P.ID_DOCS") +
                (where.isEmpty() ? QString() : QStringLiteral(" where ") + where.join(QStringLiteral(" and "))) +
                OrderTerm(filter);
    // Follows the text: select list, join, where. A condition moved between these parts must take
    // its values along, or later parameters shift.
    query.Params = selectParams + query.Params + whereParams;
    return query;
}

void OpenRegisterList(TkvIBDataSet& list, const TRegisterFilter& filter)
{
    const TRegisterQuery query = RegisterListQuery(filter);
    list.Close();
    list.SelectSQL().SetText(query.Sql);
    // Taken after the new text is set, since the parameters belong to that text.
    TParams& values = list.Params();
    for (int i = 0; i < query.Params.size() && i < values.Count(); ++i) {
        values[i].DataType = ftUnknown;
        values[i].SetValue(query.Params[i]);
    }
    list.Open();
}

TRegisterRowKind RegisterRowKind(int groupCount, int subUnits, bool canGoUp, const QString& drillKey)
{
    // A group limit is shown as a group even if its enterprise has subunits. Otherwise subunits
    // make a folder, open only while the list is drilled into and can go up.
    if (groupCount > 0)
        return TRegisterRowKind::Group;
    if (subUnits == 0)
        return TRegisterRowKind::Single;
    return canGoUp && !drillKey.isEmpty() ? TRegisterRowKind::OpenFolder : TRegisterRowKind::ClosedFolder;
}

bool IsRelatedEnterprise(const QString& kodp, const QString& parent, const QString& lastKodp, const QString& lastParent)
{
    // The emptiness test keeps two enterprises without a parent from passing as siblings.
    return kodp == lastKodp || kodp == lastParent || parent == lastKodp || (!parent.isEmpty() && parent == lastParent);
}

QDate YearToDateStart(const QDate& periodStart)
{
    return QDate(periodStart.year(), 1, 1);
}

QString AddRegisterLimit(const QString& kodp, const QString& region, int year, const QDate& today)
{
    const QString id = NewLimit(kodp, region, year, today);
    DM->WriteJournalRecord(QStringLiteral("Создан лимит на размещение отходов для ") + kodp + QStringLiteral(" по субъекту РФ ") + region,
                           RegisterJournalTask, QStringLiteral("WASTE_PMAIN"), id, 0);
    return id;
}

QString AddGroupLimit(const QString& kodp, const QString& region, int year, const QDate& today, const QStringList& marks)
{
    const QString id = AddRegisterLimit(kodp, region, year, today);
    // Each mark makes one member row, repeated marks included; with no marks the new limit stands
    // as a master without members.
    for (const QString& mark : marks)
        DM->ExecSql(QStringLiteral("insert into WASTE_GROUPLIMIT (ID_MASTER, IDS) values (?, ?)"), {id, mark});
    return id;
}

QString CopyRegisterLimit(const QString& id, const QString& limn, const QString& limd1)
{
    // The procedure does the copying and answers the new identifier, under which the journal
    // record is filed.
    const QString copy = DM->GetSqlValue(QStringLiteral("select NEW_ID from WASTE_COPYLIMIT(?)"), QVariantList{id});
    DM->WriteJournalRecord(QStringLiteral("Лимит на размещение отходов № ") + limn + QStringLiteral(" от ") + limd1 +
                               QStringLiteral(" ID=") + id + QStringLiteral(" скопирован"),
                           RegisterJournalTask, QStringLiteral("WASTE_PMAIN"), copy, 0);
    return copy;
}

void DeleteRegisterLimit(const QString& id, const QString& limn, const QString& limd1)
{
    DM->WriteJournalRecord(QStringLiteral("Удален лимит на размещение отходов ") + limn + QStringLiteral(" от ") + limd1,
                           RegisterJournalTask, QStringLiteral("WASTE_PMAIN"), id, 1);
    // Links are removed both where the limit is the master and where it is a member. The limits of
    // a deleted master's members themselves stay.
    DM->ExecSql(QStringLiteral("delete from WASTE_GROUPLIMIT where ID_MASTER = ? or IDS = ?"), {id, id});
    DM->ExecSql(QStringLiteral("delete from WASTE_PMAIN where ID = ?"), {id});
}

}   // namespace waste
