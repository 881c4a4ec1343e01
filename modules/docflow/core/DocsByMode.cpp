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
    const QString dateColumn = request.ByDocumentDate ? QStringLiteral("INDATE") : QStringLiteral("OUTDATE");
    statement.Add(QStringLiteral("\n and ") + dateColumn + QStringLiteral(" between :PFIRST"), QStringLiteral("PFIRST"),
                  request.PeriodFirst);
    statement.Add(QStringLiteral(" and :PLAST"), QStringLiteral("PLAST"), request.PeriodLast);
    if (!request.Kodp.isEmpty() && request.Kodp != QLatin1String("0"))
        statement.Add(QStringLiteral("\n and KODP = :KODP"), QStringLiteral("KODP"), request.Kodp);
    statement.Sql += QStringLiteral("\n order by ") + (SortColumns.contains(request.SortColumn) ? request.SortColumn : QStringLiteral("NPP")) +
                     (request.Descending ? QStringLiteral(" desc") : QString());
    return statement;
}

QDate NewDocumentDate(int year, const QDate& today)
{
    const QDate date(year, today.month(), today.day());
    return date.isValid() ? date : today;
}

int NextDocumentNumber(TDataModuleDocs& docs)
{
    return docs.GetSqlValue(QStringLiteral("select coalesce(max(NPP), 0) + 1 from DOCS_STORAGE")).toInt();
}

void CarryDocumentToCase(TDM& dm, const QVariant& idm, const std::function<QVariant(const QString&)>& documentField)
{
    static const char* const Pairs[][2] = {
        {"NPP", "NMB"}, {"OUTDATE", "BDATE"}, {"WORK_CODE", "JOB_CODE"}, {"INDATE", "EDATE"}, {"INNUMBER", "OUTNMB"}};
    for (const auto& pair : Pairs) {
        const QVariant value = documentField(QString::fromLatin1(pair[0]));
        if (value.isNull() || value.toString().isEmpty())
            continue;
        dm.ExecSql(QStringLiteral("update DOCS_MAIN set ") + QString::fromLatin1(pair[1]) + QStringLiteral(" = ? where ID = ?"),
                   {value, idm});
    }
}

}   // namespace paperflow
