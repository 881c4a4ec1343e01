#pragma once
// What the classifier library keeps between its calls: the enterprise and the settings the caller
// gave, and the row chosen last; and the pick itself over the caller's database account.

#include "outside/catlib/ClassifierTable.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <functional>

struct TDatabaseAccount
{
    QString User;
    QString Password;
    QString Database;
};

class TClassifierPicker
{
public:
    // Chooses rows of the classifier (indexes into Rows; none when nothing is chosen), starting on
    // StartRow (-1: none), offering the caller's Filter, several rows when Many.
    using TChooser = std::function<QList<int>(const TClassifierRows& classifier, const QString& filter,
                                              int startRow, bool many)>;
    // Without a chooser (no windows can be shown) the start row is the choice.
    TChooser Choose;

    // Rows with a KODP column are those of this enterprise (none: all).
    void SetFactory(const QString& code) { factory_ = code; }
    // Rows with a column of this name are those with this value (an empty value drops the setting).
    void SetParam(const QString& name, const QString& value);

    // Reads the classifier and lets the chooser pick; answers the chosen codes and keeps the first
    // chosen row for ChosenValue. Raises Exception for an unknown classifier, EIBError from the
    // database.
    QStringList Pick(const TDatabaseAccount& account, const QString& name, const QString& filter,
                     const QString& position, bool many);
    // The value of a column of the row chosen last; false without one.
    bool ChosenValue(const QString& column, QString& value) const;
    // Forgets the chosen row.
    void Close() { chosen_.clear(); }

private:
    QString factory_;
    QMap<QString, QString> params_;
    QHash<QString, QString> chosen_;   // upper-case column -> value
};
