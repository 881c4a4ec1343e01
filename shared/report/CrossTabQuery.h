#pragma once
// The module's side of a report's cross table: what the engine asks for (a table, its value fields,
// the fields whose values become columns, the fields that make the rows, a condition and the values
// the condition names) and the select that reads it. The engine's texts come from a template, and so
// never reach a statement as they stand: every name is checked against the database's system tables
// and every value is bound as a parameter.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

class TIBDatabase;
class TIBSQL;

struct TCrossTabRequest
{
    QString OrderText;        // the fields whose values become the pivot's columns
    QString SelectText;       // the value fields, "SUM(VAL) AS VAL ," and the like
    QString GroupText;        // the fields whose values make the rows
    QString TableName;
    QString WhereText;        // names the values of Params as :NAME
    QString FirstGroupField;
    QList<QPair<QString, QString>> Params;

    // The six lines of the engine's set-up, in its order: order, select, group, table, where, first
    // group field.
    static TCrossTabRequest FromSetupText(const QString& text, const QStringList& paramLines);
};

// A data set of a module that pivots a table for a report; the binding answers the engine's set-up
// of a cross data set through it (a data set without it answers no columns).
class ICrossTabDataSet
{
public:
    // The number of pivot columns made; 0 when none.
    virtual int SetupCrossTab(const TCrossTabRequest& request) = 0;

protected:
    ~ICrossTabDataSet() = default;
};

// The rows of a cross table before the pivot: the group fields, the order fields, then the value
// fields, ordered by the group and the order fields (grouped by them when a value is a total).
struct TCrossTabSelect
{
    QStringList GroupFields;
    QStringList OrderFields;
    QStringList ValueFields;   // the output names, in the order of the select text
    std::unique_ptr<TIBSQL> Query;   // prepared, the values bound; ExecQuery reads the rows
};

// Raises Exception ("нет таблицы", "нет поля", an unreadable condition) before any query runs.
TCrossTabSelect PrepareCrossTabSelect(TIBDatabase& database, const TCrossTabRequest& request);
