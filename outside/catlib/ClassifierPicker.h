#pragma once
// What the classifier library keeps between its calls: the enterprise and the settings the caller
// gave, and the row chosen last; and the pick itself over the caller's database account.

#include "outside/catlib/ClassifierTable.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <functional>

class TIBDatabase;
class TIBTransaction;

struct TDatabaseAccount
{
    QString User;
    QString Password;
    QString Database;
};

// Opens the database of the account on the connection, with a default transaction the caller gives.
void OpenAccount(TIBDatabase& database, TIBTransaction& transaction, const TDatabaseAccount& account);

class TClassifierPicker
{
public:
    // Chooses rows of the classifier (indexes into Rows; none when nothing is chosen), starting with
    // StartRows selected (the first one current), with a search text to start with, several rows
    // when Many.
    using TChooser = std::function<QList<int>(const TClassifierRows& classifier, const QString& filter,
                                              const QList<int>& startRows, bool many)>;
    // Without a chooser (no windows can be shown) the start rows are the choice.
    TChooser Choose;

    // Rows with a KODP column are those of this enterprise (none: all).
    void SetFactory(const QString& code) { factory_ = code; }
    const QString& Factory() const { return factory_; }
    // Rows with a column of this name are those with this value (an empty value drops the setting).
    void SetParam(const QString& name, const QString& value);

    // Reads the rows of the classifier that meet the filter and lets the chooser pick; answers the
    // chosen codes and keeps the first chosen row for ChosenValue and, after a choice of many, every
    // chosen row for ChosenValueOf. Substance pickers ("KLSV_...") answer the code after a blank, the
    // common list's sign; the water object registers answer "id;well;device". Raises Exception for
    // an unknown classifier or a filter that does not read, EIBError from the database.
    // Selected: more codes to start with selected, after the position's (a choice of many).
    QStringList Pick(const TDatabaseAccount& account, const QString& name, const QString& filter,
                     const QString& position, bool many, const QStringList& selected = {});
    // The value of a column of the row chosen last, "$TableName" its table; false without one.
    bool ChosenValue(const QString& column, QString& value) const;
    // The value of a column of the row of that code among those the last choice of many chose;
    // false when it chose no such row or the row has no such column.
    bool ChosenValueOf(const QString& code, const QString& column, QString& value) const;
    // Forgets the chosen rows.
    void Close()
    {
        chosen_.clear();
        chosenMany_.clear();
    }

private:
    using TRowValues = QHash<QString, QString>;   // upper-case column (and "$TABLENAME") -> value

    QString factory_;
    QMap<QString, QString> params_;
    TRowValues chosen_;
    QHash<QString, TRowValues> chosenMany_;   // trimmed code -> its row
};
