/*
 * Prepares the rows of three printed reports by combining documents with their cases. The register
 * and the control list start from documents already listed by the caller and share DocumentRow,
 * which adds the case's columns; the third report reads the store itself and counts cases by
 * person. Documents and cases are read through separate data modules, so they are matched here by
 * IDM and not by a join.
 */
#include "modules/docflow/core/DocsByModePrints.h"

#include "modules/docflow/core/DM.h"

#include <QHash>
#include <vector>
#include <QStringList>

namespace paperflow {

namespace {

const QString Unassigned = QStringLiteral("Не назначен");

// The document's own columns and its case's.
TPrintRow DocumentRow(TDM& dm, const TListedDocument& document)
{
    TPrintRow row;
    for (const char* field : {"NPP", "OUTDATE", "SNAME", "NOTE", "INNUMBER", "INDATE", "DEAD_LINE"})
        row.insert(QLatin1String(field), document.value(QLatin1String(field)));
    const QString idm = document.value(QStringLiteral("IDM")).toString();
    // A document without a case still prints, but its row has no case columns.
    if (idm.isEmpty())
        return row;
    // The left join keeps the case when it has no matching organisation; the address is then null.
    // The values are read below by position, so the select list and the indexes must change
    // together.
    const std::vector<QVariantList> cases = dm.GetRows(
        QStringLiteral("select M.RESOL_NAME, M.PERSON_NAME, M.EXDATE, M.ORG_NAME, I.ADR from DOCS_MAIN M "
                       "left join INVDOG I on I.ID = M.ID_IND where M.ID = ?"),
        {idm});
    if (cases.empty())
        return row;
    const QVariantList& found = cases.front();
    row.insert(QStringLiteral("RESOL_NAME"), found.value(0));
    row.insert(QStringLiteral("PERSON_NAME"), found.value(1));
    row.insert(QStringLiteral("EXDATE"), found.value(2));
    row.insert(QStringLiteral("ORG_NAME"), found.value(3));
    row.insert(QStringLiteral("ADDR"), found.value(4));
    return row;
}

QString PersonName(TDM& dm, const QString& code)
{
    // An empty code is answered without a query.
    return code.isEmpty() ? Unassigned : dm.GetSqlValue(QStringLiteral("select NAME from DOCS_PERSON where CODE = ?"), {code});
}

}   // namespace

QList<TPrintRow> RegisterRows(TDM& dm, const QList<TListedDocument>& documents)
{
    QList<TPrintRow> rows;
    for (const TListedDocument& document : documents)
        rows.append(DocumentRow(dm, document));
    return rows;
}

QList<TPrintRow> ControlListRows(TDM& dm, const QList<TListedDocument>& documents, const QDate& first, const QDate& last,
                                 bool byDepartment, bool overdue)
{
    const QString column = byDepartment ? QStringLiteral("DEPT_ID") : QStringLiteral("PERSON_CODE");
    // Both queries below end their conditions with this text, so the two dates must close their
    // value lists. The cast drops the time of day, which keeps a case accepted on the afternoon of
    // the last day.
    const QString period = QStringLiteral(" cast(BDATE as date) between ? and ?");
    // Holds pointers into the caller's list, which must stay unchanged while they are used. When
    // two documents share a case, the later replaces the earlier and the case prints once.
    QHash<QString, const TListedDocument*> byCase;
    for (const TListedDocument& document : documents)
        byCase.insert(document.value(QStringLiteral("IDM")).toString(), &document);
    QList<TPrintRow> rows;
    int count = 0;
    const std::vector<QVariantList> groups =
        dm.GetRows(QStringLiteral("select distinct ") + column + QStringLiteral(" from DOCS_MAIN where") + period, {first, last});
    for (const QVariantList& group : groups) {
        const QVariant value = group.value(0);
        const bool none = value.isNull() || value.toString().isEmpty();
        // A group without a value needs "is null", because "= ?" does not match null in SQL.
        const std::vector<QVariantList> cases =
            none ? dm.GetRows(QStringLiteral("select ID from DOCS_MAIN where ") + column + QStringLiteral(" is null and") + period +
                                  QStringLiteral(" order by BDATE"),
                              {first, last})
                 : dm.GetRows(QStringLiteral("select ID from DOCS_MAIN where ") + column + QStringLiteral(" = ? and") + period +
                                  QStringLiteral(" order by BDATE"),
                              {value, first, last});
        bool headed = false;
        for (const QVariantList& found : cases) {
            const TListedDocument* document = byCase.value(found.value(0).toString());
            // Cases of the period that have no document in the caller's list are passed over.
            if (!document)
                continue;
            const int daysLeft = document->value(QStringLiteral("DEAD_LINE")).toInt();
            // The overdue list takes negative counts; the other takes any count but 0. So -2
            // appears in both, 5 in the second alone, and 0, which an empty DEAD_LINE also
            // becomes, in neither.
            if (overdue ? daysLeft >= 0 : daysLeft == 0)
                continue;
            // The heading waits for the first case that passes, so a group with nothing to print
            // leaves no heading.
            if (!headed) {
                const QString name =
                    none ? Unassigned
                    : byDepartment ? dm.GetSqlValue(QStringLiteral("select NAME from DOCS_DEPT where ID = ?"), {value})
                                   : PersonName(dm, value.toString());
                // Headings and cases share one counter: a heading 1 with cases 2 and 3 is followed
                // by heading 4.
                rows.append({{QStringLiteral("CNT"), ++count}, {QStringLiteral("MAIN_NAME"), name}});
                headed = true;
            }
            TPrintRow row = DocumentRow(dm, *document);
            row.insert(QStringLiteral("CNT"), ++count);
            row.insert(QStringLiteral("MAIN_NAME"), QString());
            rows.append(row);
        }
    }
    return rows;
}

QList<TPrintRow> ReceivedAndExecutedRows(TDM& dm, TDataModuleDocs& docs, const QDate& first, const QDate& last)
{
    struct TCounts
    {
        int Total = 0, Controlled = 0, Executed = 0;
    };
    QStringList order;
    QHash<QString, TCounts> counts;
    // Distinct makes a case count once, however many incoming documents it has in the period.
    const std::vector<QVariantList> incoming = docs.GetRows(
        QStringLiteral("select distinct IDM from DOCS_STORAGE where DOCS_TYPE = 0 and OUTDATE between ? and ? and IDM is not null"),
        {first, last});
    for (const QVariantList& document : incoming) {
        // The second column tells whether the case's action has a term above 0, the third whether
        // the case has an EDATE.
        const std::vector<QVariantList> cases = dm.GetRows(
            QStringLiteral("select M.PERSON_CODE, iif(exists(select * from DOCS_KLWORK W where W.CODE = M.JOB_CODE and W.PERIOD > 0), 1, 0), "
                           "iif(M.EDATE is null, 0, 1) from DOCS_MAIN M where M.ID = ?"),
            {document.value(0)});
        // A document may name a case that the main database does not return; it is left out of the
        // totals.
        if (cases.empty())
            continue;
        const QString person = cases.front().value(0).toString();
        // Has to come before counts[person], which would create the entry. The separate list keeps
        // persons in the order first met, as the hash has none.
        if (!counts.contains(person))
            order.append(person);
        TCounts& total = counts[person];
        ++total.Total;
        // Executed cases are counted among the controlled ones, so Executed never exceeds
        // Controlled. Three cases, two with a term and one of those closed, give 3, 2 and 1.
        if (cases.front().value(1).toInt() == 1) {
            ++total.Controlled;
            total.Executed += cases.front().value(2).toInt();
        }
    }
    QList<TPrintRow> rows;
    for (const QString& person : order) {
        const TCounts& total = counts.value(person);
        // A null person code was read as empty text above, so such cases share one row named by
        // Unassigned.
        rows.append({{QStringLiteral("PERSON_NAME"), PersonName(dm, person)},
                     {QStringLiteral("TOTAL_CNT"), total.Total},
                     {QStringLiteral("CONTR_CNT"), total.Controlled},
                     {QStringLiteral("CONTR_EXP"), total.Executed}});
    }
    return rows;
}

}   // namespace paperflow
