#include "modules/docflow/core/CardFilters.h"

namespace paperflow {

void TCardStatement::Add(const QString& text, const QString& name, const QVariant& value)
{
    Sql += text;
    Names.append(name);
    Params.append(value);
}

QString FilterColumn(TCardFilter filter)
{
    switch (filter) {
    case TCardFilter::Person:
        return QStringLiteral("PERSON_CODE");
    case TCardFilter::Status:
        return QStringLiteral("WORK_MARK");
    case TCardFilter::CaseAction:
        return QStringLiteral("JOB_CODE");
    case TCardFilter::MaterialAction:
        return QStringLiteral("WORK_CODE");
    case TCardFilter::Department:
        return QStringLiteral("DEPT_ID");
    }
    return QString();
}

bool FiltersCases(TCardFilter filter)
{
    return filter == TCardFilter::Person || filter == TCardFilter::CaseAction || filter == TCardFilter::Department;
}

void TFilterList::Set(TCardFilter filter, const QString& code)
{
    for (TCondition& condition : conditions_)
        if (condition.Filter == filter) {
            condition.Code = code;
            return;
        }
    conditions_.append({filter, code});
}

void TFilterList::AddTo(TCardStatement& statement) const
{
    for (const TCondition& condition : conditions_) {
        const QString column = FilterColumn(condition.Filter);
        statement.Add(QStringLiteral("\n and ") + column + QStringLiteral(" = :F_") + column, QStringLiteral("F_") + column,
                      condition.Code);
    }
}

}   // namespace paperflow
