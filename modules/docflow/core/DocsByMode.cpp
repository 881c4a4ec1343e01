/*
 * Builds the statements that list the store's documents and answers small questions about a
 * document's case. Documents are numbered from the document store, while case names, filter checks
 * and the carried columns go through the main data module. A document refers to its case by IDM,
 * and the case lookups treat an empty one as no case and return without a query.
 */
#include "modules/docflow/core/DocsByMode.h"

#include "modules/docflow/core/DM.h"

#include <QStringList>

namespace paperflow {

TCardStatement DocumentListStatement(const TDocumentListRequest& request)
{
    static const QStringList SortColumns{QStringLiteral("NPP"), QStringLiteral("OUTDATE"), QStringLiteral("INNUMBER"),
                                         QStringLiteral("INDATE")};
    TCardStatement statement;
    statement.Add(QStringLiteral("select * from DOCS_STORAGE where DOCS_TYPE = :DOCS_TYPE"), QStringLiteral("DOCS_TYPE"),
                  request.Direction);
    if (request.Filters)
        request.Filters->AddTo(statement);
    // The flag picks between two constants, so the column can go into the text directly.
    const QString dateColumn = request.ByDocumentDate ? QStringLiteral("INDATE") : QStringLiteral("OUTDATE");
    statement.Add(QStringLiteral("\n and ") + dateColumn + QStringLiteral(" between :PFIRST"), QStringLiteral("PFIRST"),
                  request.PeriodFirst);
    statement.Add(QStringLiteral(" and :PLAST"), QStringLiteral("PLAST"), request.PeriodLast);
    if (!request.Kodp.isEmpty() && request.Kodp != QLatin1String("0"))
        statement.Add(QStringLiteral("\n and KODP = :KODP"), QStringLiteral("KODP"), request.Kodp);
    // A column outside the fixed list falls back to NPP, so the list has an order for any request.
    statement.Sql += QStringLiteral("\n order by ") + (SortColumns.contains(request.SortColumn) ? request.SortColumn : QStringLiteral("NPP")) +
                     (request.Descending ? QStringLiteral(" desc") : QString());
    return statement;
}

TCardStatement DocumentSelectorStatement(int direction, const QDate& first, const QDate& last)
{
    TCardStatement statement;
    statement.Add(QStringLiteral("select * from DOCS_STORAGE where DOCS_TYPE = :DOCS_TYPE"), QStringLiteral("DOCS_TYPE"), direction);
    statement.Add(QStringLiteral("\n and OUTDATE between :PFIRST"), QStringLiteral("PFIRST"), first);
    statement.Add(QStringLiteral(" and :PLAST"), QStringLiteral("PLAST"), last);
    statement.Sql += QStringLiteral("\n order by NPP, OUTDATE");
    return statement;
}

QString CaseDocumentTypeName(TDM& dm, const QString& idm)
{
    if (idm.isEmpty())
        return {};
    return dm.GetSqlValue(QStringLiteral("select T.NAME from DOCS_MAIN M join DOCS_DOCTYPE T on T.CODE = M.DOC_TYPE where M.ID = ?"), {idm});
}

QString CaseOrganisationName(TDM& dm, const QString& idm)
{
    if (idm.isEmpty())
        return {};
    return dm.GetSqlValue(QStringLiteral("select I.NAIP from DOCS_MAIN M join INVDOG I on I.ID = M.ID_IND where M.ID = ?"), {idm});
}

bool CaseMeetsFilter(TDM& dm, const QString& idm, const TFilterList& caseFilter)
{
    if (caseFilter.IsEmpty() || idm.isEmpty())
        return true;
    TCardStatement statement;
    // The filter conditions are joined to the identifier, so the database returns the ID just when
    // the case meets them together.
    statement.Add(QStringLiteral("select ID from DOCS_MAIN where ID = :IDM"), QStringLiteral("IDM"), idm);
    caseFilter.AddTo(statement);
    // The values go without their names and so rely on standing in the order in which the
    // parameters appear in the text.
    const QString found = dm.GetSqlValue(statement.Sql, statement.Params);
    return !found.isEmpty() && found != QLatin1String("0");
}

QDate NewDocumentDate(int year, const QDate& today)
{
    // 29 February 2024 carried into 2023 is not a valid date, so today is returned unchanged, with
    // its own year.
    const QDate date(year, today.month(), today.day());
    return date.isValid() ? date : today;
}

int NextDocumentNumber(TDataModuleDocs& docs)
{
    // The maximum is used instead of a count because of gaps: numbers 1, 2 and 5 give 6, where a
    // count would give 4. An empty table yields null, which coalesce turns into 0.
    return docs.GetSqlValue(QStringLiteral("select coalesce(max(NPP), 0) + 1 from DOCS_STORAGE")).toInt();
}

void CarryDocumentToCase(TDM& dm, const QVariant& idm, const std::function<QVariant(const QString&)>& documentField)
{
    // Document field first, DOCS_MAIN column second.
    static const char* const Pairs[][2] = {
        {"NPP", "NMB"}, {"OUTDATE", "BDATE"}, {"WORK_CODE", "JOB_CODE"}, {"INDATE", "EDATE"}, {"INNUMBER", "OUTNMB"}};
    for (const auto& pair : Pairs) {
        const QVariant value = documentField(QString::fromLatin1(pair[0]));
        // An empty document field leaves the case's present value as it is.
        if (value.isNull() || value.toString().isEmpty())
            continue;
        // The column name comes from the table above and the value is bound. A document with three
        // filled fields makes three updates; a null idm matches no row.
        dm.ExecSql(QStringLiteral("update DOCS_MAIN set ") + QString::fromLatin1(pair[1]) + QStringLiteral(" = ? where ID = ?"),
                   {value, idm});
    }
}

}   // namespace paperflow
