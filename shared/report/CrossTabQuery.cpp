#include "shared/report/CrossTabQuery.h"

#include "platform/db/FilterCondition.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBSQLParam.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& NamePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Z_][A-Z0-9_$]*$"));
    return pattern;
}

QString CheckedName(const QString& text, const TFilterNames& names)
{
    const QString name = text.trimmed().toUpper();
    if (!NamePattern().match(name).hasMatch() || !names.IsColumn(name))
        throw Exception(QStringLiteral("Перекрестный запрос: нет поля %1").arg(text.trimmed()));
    return name;
}

// "REGION, NAME DESC": each a column, ascending or descending.
QStringList CheckedKeys(const QString& text, const TFilterNames& names, QStringList& columns)
{
    QStringList keys;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString key = part.simplified();
        const bool descending = key.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive);
        if (descending)
            key.chop(5);
        const QString column = CheckedName(key, names);
        columns << column;
        keys << column + (descending ? QStringLiteral(" desc") : QString());
    }
    return keys;
}

}   // namespace

TCrossTabRequest TCrossTabRequest::FromSetupText(const QString& text, const QStringList& paramLines)
{
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n")));
    while (lines.size() < 6)
        lines << QString();
    TCrossTabRequest request{lines[0], lines[1], lines[2], lines[3], lines[4], lines[5], {}};
    for (const QString& line : paramLines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            request.Params.append({line.left(equals).trimmed().toUpper(), line.mid(equals + 1)});
    }
    return request;
}

TCrossTabSelect PrepareCrossTabSelect(TIBDatabase& database, const TCrossTabRequest& request)
{
    const QString table = request.TableName.trimmed().toUpper();
    TFilterNames names = NamePattern().match(table).hasMatch() ? TableFilterNames(database, table) : TFilterNames();
    TIBSQL probe(&database);
    probe.SetSQL(QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :NAME"));
    probe.ParamByName(QStringLiteral("NAME")).SetAsString(table);
    probe.ExecQuery();
    if (table.isEmpty() || !names.IsColumn || probe.Eof())
        throw Exception(QStringLiteral("Перекрестный запрос: нет таблицы %1").arg(request.TableName.trimmed()));
    probe.Close();

    TCrossTabSelect select;
    QStringList outputs;
    bool totals = false;
    static const QRegularExpression valuePattern(
        QStringLiteral("^(?:(SUM|MAX|MIN|AVG|COUNT)\\s*\\(\\s*([^()\\s]+)\\s*\\)(?:\\s+AS\\s+(\\S+))?|(\\S+))$"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& part : request.SelectText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = valuePattern.match(part.simplified());
        if (!match.hasMatch())
            throw Exception(QStringLiteral("Перекрестный запрос: неверное поле %1").arg(part.trimmed()));
        if (match.hasCaptured(4)) {
            const QString column = CheckedName(match.captured(4), names);
            select.ValueFields << column;
            outputs << column;
            continue;
        }
        const QString column = CheckedName(match.captured(2), names);
        QString alias = match.captured(3).trimmed().toUpper();
        if (alias.isEmpty())
            alias = column;
        if (!NamePattern().match(alias).hasMatch())
            throw Exception(QStringLiteral("Перекрестный запрос: неверное имя %1").arg(alias));
        select.ValueFields << alias;
        outputs << match.captured(1).toUpper() + QLatin1Char('(') + column + QStringLiteral(") as ") + alias;
        totals = true;
    }
    if (select.ValueFields.isEmpty())
        throw Exception(QStringLiteral("Перекрестный запрос: нет полей значений"));
    const QStringList groupKeys = CheckedKeys(request.GroupText, names, select.GroupFields);
    const QStringList orderKeys = CheckedKeys(request.OrderText, names, select.OrderFields);

    for (const auto& param : request.Params)
        names.Placeholders << param.first;
    const TFilterCondition condition = ParseFilterCondition(request.WhereText, names);

    const QStringList keys = select.GroupFields + select.OrderFields;
    QString sql = QStringLiteral("select ") + (keys + outputs).join(QStringLiteral(", ")) + QStringLiteral(" from ") + table;
    if (!condition.IsEmpty())
        sql += QStringLiteral(" where ") + condition.Sql;
    if (totals && !keys.isEmpty())
        sql += QStringLiteral(" group by ") + keys.join(QStringLiteral(", "));
    if (!keys.isEmpty())
        sql += QStringLiteral(" order by ") + (groupKeys + orderKeys).join(QStringLiteral(", "));

    select.Query = std::make_unique<TIBSQL>(&database);
    select.Query->SetSQL(sql);
    condition.Bind(*select.Query);
    for (const auto& param : request.Params)
        if (TIBSQLParam* target = select.Query->FindParam(param.first))
            target->SetAsString(param.second);
    return select;
}
