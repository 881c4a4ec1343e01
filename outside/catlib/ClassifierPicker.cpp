#include "outside/catlib/ClassifierPicker.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBTransaction.h"
#include "platform/text/Exception.h"

void TClassifierPicker::SetParam(const QString& name, const QString& value)
{
    if (value.isEmpty())
        params_.remove(name.toUpper());
    else
        params_.insert(name.toUpper(), value);
}

QStringList TClassifierPicker::Pick(const TDatabaseAccount& account, const QString& name, const QString& filter,
                                    const QString& position, bool many)
{
    chosen_.clear();
    TClassifierConditions conditions;
    if (!factory_.isEmpty())
        conditions << qMakePair(QStringLiteral("KODP"), factory_);
    for (auto it = params_.cbegin(); it != params_.cend(); ++it)
        conditions << qMakePair(it.key(), it.value());

    TClassifierRows classifier;
    {
        TIBDatabase database;
        TIBTransaction transaction(&database);
        database.SetDefaultTransaction(&transaction);
        database.DatabaseName = account.Database;
        database.UserName = account.User;
        database.Password = account.Password;
        database.Open();
        if (!ReadClassifier(database, name, conditions, classifier))
            throw Exception(QStringLiteral("Классификатор ") + name.trimmed() + QStringLiteral(" не найден"));
    }

    const int startRow = classifier.IndexOfCode(position.trimmed());
    const QList<int> rows = Choose ? Choose(classifier, filter.trimmed(), startRow, many)
                                   : (startRow >= 0 ? QList<int>{startRow} : QList<int>());
    QStringList codes;
    for (const int row : rows)
        codes << classifier.Code(row);
    if (!rows.isEmpty())
        for (int i = 0; i < classifier.Columns.size(); ++i)
            chosen_.insert(classifier.Columns[i], classifier.Rows[rows.first()][i]);
    return codes;
}

bool TClassifierPicker::ChosenValue(const QString& column, QString& value) const
{
    const auto it = chosen_.constFind(column.trimmed().toUpper());
    if (it == chosen_.cend())
        return false;
    value = it.value();
    return true;
}
