#pragma once
// Where-clause conditions built from lists, their values bound: one "?" a value, in order.

#include <QString>
#include <QVariantList>

// A condition with its values; empty for no condition.
struct TSqlCondition
{
    QString Text;
    QVariantList Params;
    bool IsEmpty() const { return Text.isEmpty(); }
    // This condition and the other joined by Junction ("and", "or"), each in brackets.
    TSqlCondition Joined(const TSqlCondition& other, const QString& junction) const;
};

// A list turned into a condition on one column: for display, "id='12' or id='15'"; for SQL, the
// column with "?" marks and the values to bind.
struct TListCondition
{
    QString DisplayText;
    QString SqlText;
    QVariantList Values;
};
// Apostrophes are dropped from List; items are taken up to the first empty one. Column must be a
// column name of the caller's own statement, never outside text.
TListCondition ListToSqlCondition(const QString& list, const QString& separator, const QString& column,
                                  const QString& quote, const QString& op);
