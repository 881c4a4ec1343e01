#pragma once
// The card's filter lists ("Отбор"): one for the cases and one for the materials, each holding at
// most one condition per classifier column, every code bound as a parameter.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace paperflow {

// The four filters of the card: the column they compare and whether it is a case column.
// A statement of the card with its :NAME parameters and their values, in order of first use.
struct TCardStatement
{
    QString Sql;
    QStringList Names;
    QVariantList Params;
    // Appends Text and binds Value as Name.
    void Add(const QString& text, const QString& name, const QVariant& value);
};

enum class TCardFilter { Person = 1, Status = 2, CaseAction = 3, MaterialAction = 4, Department = 5 };
QString FilterColumn(TCardFilter filter);
bool FiltersCases(TCardFilter filter);

class TFilterList
{
public:
    // The column equals Code, replacing the list's earlier condition on the same column.
    void Set(TCardFilter filter, const QString& code);
    void Clear() { conditions_.clear(); }
    bool IsEmpty() const { return conditions_.isEmpty(); }
    // " and COLUMN = :F_COLUMN" for each condition, in the order they were set, the code bound.
    void AddTo(TCardStatement& statement) const;

private:
    struct TCondition
    {
        TCardFilter Filter;
        QString Code;
    };
    QList<TCondition> conditions_;
};

}   // namespace paperflow
