#pragma once
// The card's filter lists ("Отбор"): one for the cases and one for the materials, each holding at
// most one condition per classifier column, every code bound as a parameter.

#include "shared/data/SqlCondition.h"

#include <QList>
#include <QString>

namespace paperflow {

// The four filters of the card: the column they compare and whether it is a case column.
enum class TCardFilter { Person = 1, Status = 2, CaseAction = 3, MaterialAction = 4 };
QString FilterColumn(TCardFilter filter);
bool FiltersCases(TCardFilter filter);

class TFilterList
{
public:
    // The column equals Code, replacing the list's earlier condition on the same column.
    void Set(TCardFilter filter, const QString& code);
    void Clear() { conditions_.clear(); }
    bool IsEmpty() const { return conditions_.isEmpty(); }
    // " and COLUMN = ?" for each condition, in the order they were set, with the codes to bind.
    TSqlCondition AndConditions() const;

private:
    struct TCondition
    {
        TCardFilter Filter;
        QString Code;
    };
    QList<TCondition> conditions_;
};

}   // namespace paperflow
