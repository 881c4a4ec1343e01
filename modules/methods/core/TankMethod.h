#pragma once
// A tank or vessel method as its window sees it: the input row with its defaults and controls,
// the rules that show, hide and lock them, the list of components or pollutants it edits, the
// references it reads, its calculation and what its print is made of. One window serves every
// such method (the tank window of the library's ui).

#include "modules/methods/core/MethodCalc.h"
#include "modules/methods/core/ReportRows.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace methodbook {

// The rows of a reference query with its parameters, each column by its upper-case name.
using TReferenceReader = std::function<std::vector<QVariantMap>(const QString& sql, const QVariantList& params)>;

enum class ETankControl { Edit, Choice, Reference, Value, Flag };

// One control of the row. A choice lists Items (the index is the value); a reference lists the
// NAME of the rows of ListSql (its parameters are the row's ListParams columns) and stores their ID;
// a value offers the ID of those rows as numbers and takes a typed one as well.
struct TTankField
{
    QString Column;
    QString Label;
    ETankControl Control = ETankControl::Edit;
    int Page = -1;   // -1: above the pages
    QStringList Items;
    QString ListSql;
    QStringList ListParams;
    QString NameColumn;   // a reference's column that keeps the chosen NAME as well
};

// The list of rows a calculation owns beside its row (components, pollutants): Table keyed by ID
// and KDZV; Shown columns read-only, Editable columns typed; new rows are picked from PickSql
// (KDZV, NAME); a list an older version kept in METODICS under StoredNumber is taken over.
struct TTankList
{
    QString Caption;
    QString Table;
    QString Sql;   // the rows of the calculation (:ID), with KDZV first
    QStringList Columns, Headers;
    std::set<QString> Editable;
    QString PickSql;
    QString PickedName;   // the column the picked NAME goes to, empty for none
    std::vector<int> NewRows;
    int StoredNumber = 0;
    int Page = -1;
};

// The state of the controls the row implies.
struct TTankView
{
    int Page = -1;   // the page to show; -1 keeps the current one
    std::set<QString> Hidden, Disabled;
    QHash<QString, QString> Labels;  // captions that follow the row
};

// One data set of the print: Id in the template, Sql over :ID (the calculation) and the row's
// columns named in Params.
struct TReportQuery
{
    int Id = 0;
    QString Sql;
    QStringList Params;
};


struct TTankPrint
{
    QString Template;
    QMap<QString, double> Numbers;
    QMap<QString, QString> Texts;
    std::vector<TReportQuery> Queries;
    std::vector<TReportRows> Tables;
};

// What a calculation changes besides its pollutants: the row's columns and, by KDZV, the list's.
struct TTankOutput : TCalcOutput
{
    QHash<int, QHash<QString, QVariant>> ListChanges;
    QStringList Notices;   // told to the user without stopping the calculation
};

class TTankMethod
{
public:
    virtual ~TTankMethod() = default;

    virtual int Number() const = 0;
    virtual QString Caption() const = 0;
    virtual QString Table() const = 0;
    virtual QString HelpFile() const = 0;
    // Values of a new or empty row's columns; the columns of ZeroAsEmpty take theirs over a 0 as well.
    virtual std::vector<std::pair<QString, double>> Defaults() const = 0;
    virtual QStringList ZeroAsEmpty() const { return {}; }
    virtual QStringList Pages() const { return {}; }
    virtual std::vector<TTankField> Fields() const = 0;
    virtual const TTankList* List() const { return nullptr; }

    virtual TTankView View(const TInputRow& row, const TReferenceReader& read) const;
    // Columns the window sets after the user changed Column.
    virtual QHash<QString, double> Changed(const QString& column, const TInputRow& row) const;
    // The list's changes after its row Kdzv was typed (0: after the row's columns changed), by KDZV.
    virtual QHash<int, QHash<QString, QVariant>> ListEdited(const TInputRow& row, const std::vector<QVariantMap>& rows,
                                                            int kdzv) const;
    virtual bool CanCalculate(const TInputRow& row, int listRows) const = 0;
    // Refuses, before the old results are deleted, what would leave the calculation without a value.
    virtual void Check(const TInputRow& row, const TReferenceReader& read, std::int64_t id) const;
    virtual TTankOutput Calculate(const TInputRow& row, const TReferenceReader& read, std::int64_t id) const = 0;
    // The print after a calculation; Values are the working values the calculations of this opening left.
    virtual TTankPrint Print(const TInputRow& row, const TReferenceReader& read, std::int64_t id,
                             const QMap<QString, double>& values) const = 0;
};

// The tank and vessel methods by number; none for another number.
const TTankMethod* FindTankMethod(int number);
std::vector<int> TankMethodNumbers();

// The NAME of the reference row whose ID is the row's column, empty when none.
QString ReferenceName(const TReferenceReader& read, const QString& sql, const QVariant& id);

}   // namespace methodbook
