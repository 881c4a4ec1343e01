// From a task of the host to the method kinds the register filters on and the register's mode.

#include "modules/hazard/core/DM.h"

#include <QStringList>

namespace heldra {

namespace {

// The leading items of a list that read as whole numbers.
QList<int> LeadingNumbers(const QString& list, QChar separator)
{
    QList<int> numbers;
    for (const QString& item : list.split(separator)) {
        bool ok = false;
        const int number = item.trimmed().toInt(&ok);
        if (!ok)
            break;
        numbers << number;
    }
    return numbers;
}

QString Joined(const QList<int>& kinds)
{
    QStringList texts;
    for (int kind : kinds)
        texts << QString::number(kind);
    return texts.join(QLatin1Char(','));
}

QString Result(const QString& key, const QString& kinds, int mode)
{
    return key + QLatin1Char(';') + kinds + QLatin1Char(';') + QString::number(mode);
}

}   // namespace

QString TDM::ResolveTaskMethods(const QString& task, const QString& accidentId)
{
    if (task.isEmpty())
        return QString();
    const auto sectionOf = [this](int methodId) {
        return GetSqlValue(QStringLiteral("select SECTION from HELDRA_METODICS where ID=?"), {methodId}).toInt();
    };

    if (!accidentId.isEmpty()) {
        const QString kindText = GetSqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID=?"), {accidentId});
        bool ok = false;
        const int kind = kindText.toInt(&ok);
        if (!ok)
            return QString();
        const bool typical = kind > 1000;
        const int offset = typical ? 1000 : 0;
        return Result(task, kindText, offset + sectionOf(typical ? kind - 999 : kind + 1));
    }

    if (task.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        int section = task.mid(1).toInt(&ok);
        if (!ok)
            section = 1;
        QList<int> kinds;
        for (const QVariantList& row : GetRows(QStringLiteral("select ID from HELDRA_METODICS where SECTION=?"), {section}))
            kinds << row.value(0).toInt() + 999;
        return kinds.isEmpty() ? QString() : Result(QString::number(section), Joined(kinds), section + 1000);
    }

    if (task.startsWith(QLatin1Char('@'))) {
        bool ok = false;
        const int group = task.mid(1).toInt(&ok);
        if (!ok)
            return QString();
        const auto rows = GetRows(QStringLiteral("select MET_ID, GROUPN from HELDRA_QGROUP where ID=?"), {group});
        if (rows.empty())
            return QString();
        QList<int> kinds;
        for (int method : LeadingNumbers(rows.front().value(0).toString(), QLatin1Char(';')))
            kinds << method + 999;
        return Result(QString::number(group), Joined(kinds), rows.front().value(1).toInt() + 1000);
    }

    bool ok = false;
    const int taskId = task.toInt(&ok);
    if (!ok)
        return QString();
    const auto rows = GetRows(QStringLiteral("select IS_PROJECT, METODICS_ID, SECTION from HELDRA_TASKS where ID=?"), {taskId});
    if (rows.empty())
        return QString();
    const int offset = rows.front().value(0).toInt() == 1 ? 1000 : 0;
    QList<int> kinds;
    for (int method : LeadingNumbers(rows.front().value(1).toString(), QLatin1Char(',')))
        kinds << (method > 0 ? offset + method - 1 : 0);
    return Result(task, Joined(kinds), offset + rows.front().value(2).toInt());
}

}   // namespace heldra
