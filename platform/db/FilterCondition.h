#pragma once
// Filter conditions that modules pass to each other as text ("KODP='0101'", "MODE=5",
// "(ID<21 or ID>25)", "1<>NUM", "KODP in (select KODP from SPISOKALLPRNAME('0101'))",
// "exists(select * from SPISOKKR where KODP=B0002.KOD and NGDU starting '50')", "2;201") turned into a
// condition for a where clause: every literal becomes a bound parameter and every name is checked,
// so the text itself never reaches a statement. Text that does not read is refused.

#include "platform/text/Exception.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QSet>
#include <QVariant>
#include <functional>

class TIBDatabase;
class TIBSQL;

// A filter text that is not a condition this parser reads, or that names what it may not.
class EFilterConditionError : public Exception
{
public:
    using Exception::Exception;
};

// What a condition may name. Names reach the checks upper-cased.
struct TFilterNames
{
    std::function<bool(const QString& column)> IsColumn;
    // Output columns of selectable procedures, as "PROCEDURE.COLUMN", allowed in
    // "COLUMN in (select COLUMN from PROCEDURE(...))"; none: the form is refused.
    std::function<bool(const QString& procedureColumn)> IsProcedureColumn;
    // The columns of a table, view or selectable procedure that "exists(select * from SOURCE ... where
    // ...)" names, empty when there is no such source; none: the form is refused.
    std::function<QSet<QString>(const QString& source)> SourceColumns;
    // The table the condition applies to, by which a subquery names its columns ("B0002.KOD").
    QString Table;
    // The column that a bare list of values ("2;201") selects by; empty: the list form is refused.
    QString ListColumn;
    // :NAME placeholders the caller binds itself (the navigator's :KODP, :REG, ...); others are refused.
    QStringList Placeholders;
    // Prefix of the parameters made from literals: FLT1, FLT2, ...
    QString ParamPrefix = QStringLiteral("FLT");
};

struct TFilterCondition
{
    QString Sql;                                  // empty when the text holds no condition
    QList<QPair<QString, QVariant>> Values;       // parameter name (without ':') -> value

    bool IsEmpty() const { return Sql.isEmpty(); }
    // Sets each value on the statement's parameter of that name.
    void Bind(TIBSQL& sql) const;
};

// Reads the text; an empty or blank text gives an empty condition. Raises EFilterConditionError.
TFilterCondition ParseFilterCondition(const QString& text, const TFilterNames& names);

// Names checked against the database's own lists: the columns of a table and the selectable
// procedures, read once, here; the columns of a subquery's source are read when it is named, so
// the names are for a condition read while the database stays connected.
TFilterNames TableFilterNames(TIBDatabase& database, const QString& tableName);
