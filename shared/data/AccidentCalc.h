#pragma once
// One calculation of one accident of the register, as every calculation window holds it, with or
// without a site map: the accident's header (HELDRA_FAILURE) and the method's calculation row
// (HELDRA_INFO, one per accident and method code) in data sets that keep every post at once. The
// window is bound to an accident it opens, a new one, or a copy of another (its calculations come
// along under their own method codes); the own-header flag (the header data set's AutoGen) says
// whether the window made the header and may insert, post or delete it.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class TDataSet;
class TModuleData;
class TkvIBDataSet;

// The method row of a calculation (HELDRA_INFO, one per accident and method) as plain values: read
// with the columns its method names, changed by the method's core, written back column by column.
struct TMethodRow
{
    QString Id;
    QString AccidentId;
    int MethodCode = 0;
    QHash<QString, QVariant> Values;
    QSet<QString> Changed;

    // 0 for NULL or a column not read.
    double Value(const QString& column) const;
    bool IsNull(const QString& column) const;
    void Set(const QString& column, double value);
    void Clear(const QString& column);
};

// One result line of the register (HELDRA_DESCR) with its value as shown.
struct TResultLine
{
    int Number = 0;
    QString Name;
    QString Unit;   // none: NULL
    int Colour = 255;
    QString Value;
};

// Replaces the accident's result lines (the picture row 1000 goes too) and commits retaining.
void WriteResultLines(TModuleData& data, const QString& accidentId, const QList<TResultLine>& lines);
// "-" for 0, else the value with the decimals in fixed notation.
QString FixedResultText(double value, int decimals = 2);

// Works on the data module's connection and transaction, committing retaining after each change.
class TAccidentCalc final
{
public:
    explicit TAccidentCalc(TModuleData& data);
    ~TAccidentCalc();

    QString AccidentId;
    int MethodCode = 0;
    std::unique_ptr<TkvIBDataSet> Header;   // HELDRA_FAILURE, tag 1
    std::unique_ptr<TkvIBDataSet> Row;      // HELDRA_INFO, tag 0
    // A scenario selector: the rows are those of its FLAGS, and new rows get it.
    QString Flags;
    // Values of a new calculation row (ID, IDM and PKIND come when it posts).
    std::function<void(TDataSet*)> RowDefaults;
    // A row given by the caller (a multi-calculation window): the row is that one whatever its
    // method, and saving leaves the accident's KIND alone.
    QString GivenRowId;
    // Whether a header the window did not make is still written (its description and place).
    bool HeaderEditable = false;

    // Open an existing accident (AccidentId given), make a new one, or copy CopyFromId into a new
    // one; answers whether the header is the window's own.
    bool Bind(int methodCode, const QString& accidentId, const QString& copyFromId = QString());
    bool OwnHeader() const;

    // The calculation row of the accident and method (select and refresh texts set afresh).
    void OpenRow();
    // The header; an own header missing from the table is inserted and posted.
    void OpenHeader();

    bool Editing(const TDataSet* data) const;
    double Value(const QString& column) const;   // 0 for NULL, no field or no row
    void SetValue(const QString& column, double value);   // puts the row in edit state
    void PostRow();
    // Display and edit formats of the row's fields.
    void SetFormat(const QStringList& columns, const QString& format);
    QString RowId() const;

    // The row's values for a method's formulas, and the changed ones written back into the row
    // being edited.
    TMethodRow CurrentRow() const;
    void ApplyRow(const TMethodRow& row);

    // Posts what is pending (running Descriptor after a post of the row) and sets the accident's
    // KIND to the row's method code.
    void SaveAll(const std::function<void()>& descriptor);
    // The answer No for a new accident: its calculations, results and own header go.
    void Discard();

private:
    void copyFrom(const QString& sourceId);
    void exec(const QString& sql, const QVariantList& params);

    TModuleData& data_;
    bool ownHeader_ = false;
};
