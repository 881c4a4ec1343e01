#include "outside/catlib/ClassifierPicker.h"

#include "outside/catlib/WaterObjectRegister.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBTransaction.h"
#include "platform/text/Exception.h"

namespace {

// A substance picker's position names the substance as "' 12'" or "'*12';'<enterprise>'".
QString SubstancePosition(const QString& position)
{
    QString code = position.trimmed();
    if (code.startsWith(QLatin1Char('\'')))
        code = code.mid(1).section(QLatin1Char('\''), 0, 0);
    while (code.startsWith(QLatin1Char('*')) || code.startsWith(QLatin1Char(' ')))
        code.remove(0, 1);
    return code.trimmed();
}

bool IsSubstancePicker(const QString& name)
{
    return name.trimmed().startsWith(QLatin1String("KLSV_"), Qt::CaseInsensitive);
}

}

void OpenAccount(TIBDatabase& database, TIBTransaction& transaction, const TDatabaseAccount& account)
{
    database.SetDefaultTransaction(&transaction);
    database.DatabaseName = account.Database;
    database.UserName = account.User;
    database.Password = account.Password;
    database.Open();
}

void TClassifierPicker::SetParam(const QString& name, const QString& value)
{
    if (value.isEmpty())
        params_.remove(name.toUpper());
    else
        params_.insert(name.toUpper(), value);
}

QStringList TClassifierPicker::Pick(const TDatabaseAccount& account, const QString& name, const QString& filter,
                                    const QString& position, bool many, const QStringList& selected)
{
    Close();
    TClassifierConditions conditions;
    if (!factory_.isEmpty())
        conditions << qMakePair(QStringLiteral("KODP"), factory_);
    for (auto it = params_.cbegin(); it != params_.cend(); ++it)
        conditions << qMakePair(it.key(), it.value());

    TClassifierRows classifier;
    {
        TIBDatabase database;
        TIBTransaction transaction(&database);
        OpenAccount(database, transaction, account);
        if (IsWaterObjectRegister(name))
            ReadWaterObjectRegister(database, name, conditions, params_.value(QStringLiteral("REESTRMODE")), filter,
                                    classifier);
        else if (!ReadClassifier(database, name, conditions, filter, classifier))
            throw Exception(QStringLiteral("Классификатор ") + name.trimmed() + QStringLiteral(" не найден"));
    }

    const bool substances = IsSubstancePicker(name);
    QList<int> startRows;
    for (const QString& start : QStringList{position} + selected) {
        const QString code = substances                    ? SubstancePosition(start)
                             : IsWaterObjectRegister(name) ? WaterObjectCode(start)
                                                           : start.trimmed();
        if (const int row = classifier.IndexOfCode(code); row >= 0 && !startRows.contains(row))
            startRows << row;
    }
    const QList<int> rows = Choose ? Choose(classifier, QString(), startRows, many) : startRows.mid(0, many ? -1 : 1);
    const auto values = [&classifier](int row) {
        TRowValues values;
        for (int i = 0; i < classifier.Columns.size(); ++i)
            values.insert(classifier.Columns[i], classifier.Rows[row][i]);
        values.insert(QStringLiteral("$TABLENAME"), classifier.TableName);
        return values;
    };
    QStringList codes;
    for (const int row : rows) {
        codes << (substances ? QStringLiteral(" ") : QString()) + classifier.Code(row);
        if (many)
            chosenMany_.insert(classifier.Code(row).trimmed(), values(row));
    }
    if (!rows.isEmpty())
        chosen_ = values(rows.first());
    return codes;
}

bool TClassifierPicker::ChosenValueOf(const QString& code, const QString& column, QString& value) const
{
    const auto row = chosenMany_.constFind(code.trimmed());
    if (row == chosenMany_.cend())
        return false;
    const auto it = row->constFind(column.trimmed().toUpper());
    if (it == row->cend())
        return false;
    value = it.value();
    return true;
}

bool TClassifierPicker::ChosenValue(const QString& column, QString& value) const
{
    const auto it = chosen_.constFind(column.trimmed().toUpper());
    if (it == chosen_.cend())
        return false;
    value = it.value();
    return true;
}
