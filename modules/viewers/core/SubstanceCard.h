#pragma once
// One substance of the substance classifier with its additional information: the catalogue of
// parameters in groups (NAMEPARAM), each parameter's value and information source, read from and
// written to the parameter table of the substance table's suffix or, for the common list, to the
// substance row's own fields for parameters 901 to 934; and the drawing of its structural formula.

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TIBDatabase;
class TIBTransaction;

namespace viewers {

// The key of ShowKl: 'kod' or 'kod';'kodp', the quotes removed.
struct TSubstanceKey
{
    QString Kod;
    QString Kodp;
};
TSubstanceKey ParseSubstanceKey(const QString& key);

// One displayed parameter.
struct TPar
{
    int Row = 0;        // n3
    int Set = 1;        // n4: 1 the first column group, 2 the second
    int Npar = 0;
    QString Name;       // full name
    QString ShortName;
    QString Unit;
    QString Value;
    QString Allowed;    // allowed values joined by ';', empty when free
    QString Source;     // code of the information source
};

// A node of the tree: a group (top level or below the last top one) or the structural formula.
struct TParGroup
{
    QString Name;
    int Parent = -1;    // index of the top-level group above, -1 at the top
    bool Formula = false;
    int First = -1;     // range of its parameters in Pars, -1 when it has none
    int Last = -1;
    bool Filled = false;
};

// A line of the printed sheet.
struct TReportLine
{
    QString Title;      // name66
    bool Drawing = false;
    QString Unit, Value, SourceName;
};

class TSubstanceCard
{
public:
    TSubstanceCard(TIBDatabase& database, TIBTransaction& transaction);

    // Reads the substance of TableName ("KLSV", or "KLSV" and a suffix whose substance and parameter
    // tables exist) and its catalogue; raises when the table or the substance is not there.
    void Open(const QString& tableName, const TSubstanceKey& key);

    QString Suffix() const { return suffix_; }
    QString Code, Name, Form;
    QStringList Drawing;
    QList<TPar> Pars;
    QList<TParGroup> Groups;

    // A value can be stored for every parameter below 900 or of a suffix table, and for the mapped
    // fields 902 to 934 (the code 901 is the key); a source where the table keeps one.
    bool CanStoreValue(const TPar& par) const;
    bool CanStoreSource(const TPar& par) const;
    // Writes and commits (retaining); a value that a number field cannot take raises a message.
    void StoreValue(int index, const QString& value);
    void StoreSource(int index, const QString& code);
    void StoreDrawing(const QStringList& lines);
    QString SourceName(const QString& code) const;

    // The printed sheet's lines (catalogue rows with name66, in its order).
    QList<TReportLine> FillReportRows() const;

private:
    void readParameterRows();
    void buildTree();
    QString parameterTable() const { return QStringLiteral("KLSVPAR") + suffix_; }
    bool fromParameterTable(int npar) const { return npar < 900 || !suffix_.isEmpty(); }
    QString mappedValue(int npar, bool source) const;
    void storeInParameterTable(int npar, const char* column, const QString& text);
    void storeInSubstanceRow(const QString& field, const QString& text, bool number);

    TIBDatabase& database_;
    TIBTransaction& transaction_;
    QString table_;
    QString suffix_;
    TSubstanceKey key_;
    QHash<QString, QString> row_;                          // the substance row's fields by name
    QHash<int, QPair<QString, QString>> parameterRows_;    // npar -> value, source code
};

}   // namespace viewers
