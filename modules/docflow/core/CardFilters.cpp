#include "modules/docflow/core/CardFilters.h"

namespace paperflow {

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
    }
    return QString();
}

bool FiltersCases(TCardFilter filter)
{
    return filter == TCardFilter::Person || filter == TCardFilter::CaseAction;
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

TSqlCondition TFilterList::AndConditions() const
{
    TSqlCondition result;
    for (const TCondition& condition : conditions_) {
        result.Text += QStringLiteral(" and ") + FilterColumn(condition.Filter) + QStringLiteral(" = ?");
        result.Params.append(condition.Code);
    }
    return result;
}

}   // namespace paperflow
