#include "outside/catlib/ClassifierTable.h"

#include "platform/db/FilterCondition.h"
#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"

#include <QHash>
#include <QRegularExpression>

namespace {

QString QuotedName(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QStringList Column(TIBSQL& sql)
{
    QStringList values;
    for (sql.ExecQuery(); !sql.Eof(); sql.Next())
        values << sql.Fields(0).AsString();
    sql.Close();
    return values;
}

bool IsUserTable(TIBDatabase& database, const QString& name)
{
    TIBSQL sql(&database);
    sql.SetSQL(QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :NAME "
                              "and coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
    sql.ParamByName(QStringLiteral("NAME")).SetAsString(name);
    sql.ExecQuery();
    return !sql.Eof();
}

}   // namespace

// Names that stand for a table under another code column: the water outlets picker lists the
// outlets of water_obj and answers an outlet's id.
static const QHash<QString, std::pair<QString, QString>>& ClassifierAliases()
{
    static const QHash<QString, std::pair<QString, QString>> aliases{
        {QStringLiteral("WATER_OUT"), {QStringLiteral("WATER_OBJ"), QStringLiteral("ID")}}};
    return aliases;
}

QString ClassifierTableName(TIBDatabase& database, const QString& name)
{
    const QString table = name.trimmed().toUpper();
    if (table.isEmpty())
        return {};
    if (const auto alias = ClassifierAliases().constFind(table); alias != ClassifierAliases().cend())
        return IsUserTable(database, alias->first) ? alias->first : QString();
    if (IsUserTable(database, table))
        return table;
    const qsizetype variant = table.lastIndexOf(QLatin1Char('_'));
    if (variant > 0 && IsUserTable(database, table.left(variant)))
        return table.left(variant);
    return {};
}

int TClassifierRows::IndexOfCode(const QString& code) const
{
    for (int row = 0; row < static_cast<int>(Rows.size()); ++row)
        if (Code(row) == code)
            return row;
    return -1;
}

bool ReadClassifier(TIBDatabase& database, const QString& name, const TClassifierConditions& conditions,
                    const QString& filter, TClassifierRows& classifier)
{
    classifier = TClassifierRows();
    classifier.TableName = ClassifierTableName(database, name);
    if (classifier.TableName.isEmpty())
        return false;

    TIBSQL columns(&database);
    columns.SetSQL(QStringLiteral(
        "select trim(RF.RDB$FIELD_NAME) from RDB$RELATION_FIELDS RF "
        "join RDB$RELATIONS R on R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
        "join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "where RF.RDB$RELATION_NAME = :NAME and coalesce(R.RDB$SYSTEM_FLAG, 0) = 0 and F.RDB$FIELD_TYPE <> 261 "
        "order by RF.RDB$FIELD_POSITION"));
    columns.ParamByName(QStringLiteral("NAME")).SetAsString(classifier.TableName);
    classifier.Columns = Column(columns);
    if (classifier.Columns.isEmpty())
        return false;

    TIBSQL key(&database);
    key.SetSQL(QStringLiteral(
        "select trim(S.RDB$FIELD_NAME) from RDB$RELATION_CONSTRAINTS C "
        "join RDB$INDEX_SEGMENTS S on S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
        "where C.RDB$RELATION_NAME = :NAME and C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
        "order by S.RDB$FIELD_POSITION"));
    key.ParamByName(QStringLiteral("NAME")).SetAsString(classifier.TableName);
    // The code is the key's first column, except where the callers rely on another: the production
    // reference, keyed by enterprise and production, answers the production's code, and the
    // monitoring points, keyed by enterprise first, the point's number.
    static const QHash<QString, QString> codeColumns{{QStringLiteral("PRODREF"), QStringLiteral("KP")},
                                                     {QStringLiteral("MONT"), QStringLiteral("NT")}};
    const auto alias = ClassifierAliases().constFind(name.trimmed().toUpper());
    const QString codeColumn = alias != ClassifierAliases().cend()
                                   ? alias->second
                                   : codeColumns.value(classifier.TableName, Column(key).value(0));
    classifier.KeyColumn = qMax(0, static_cast<int>(classifier.Columns.indexOf(codeColumn)));
    // The air inventory's source picker offers the enterprise's current sources (year 0) of all its
    // sites (the caller's region is a prefix of theirs), each answered as "niz;kodp".
    static const QHash<QString, QStringList> composedCodes{{QStringLiteral("B0302"), {QStringLiteral("NIZ"), QStringLiteral("KODP")}}};
    const QStringList composed = composedCodes.value(classifier.TableName);
    TClassifierConditions allConditions;
    for (const auto& condition : conditions)
        if (composed.isEmpty() || condition.first.toUpper() != QLatin1String("REG"))
            allConditions << condition;
    if (!composed.isEmpty())
        allConditions << qMakePair(QStringLiteral("YEAR_"), QStringLiteral("0"));

    // Every name in the text below comes from the database's own lists.
    QStringList quoted;
    for (const QString& column : classifier.Columns)
        quoted << QuotedName(column);
    QStringList where;
    QStringList values;
    for (const auto& [column, value] : allConditions)
        if (classifier.Columns.contains(column.toUpper())) {
            where << QuotedName(column.toUpper()) + QStringLiteral(" = :P%1").arg(values.size());
            values << value;
        }
    QString text = QStringLiteral("select ") + quoted.join(QStringLiteral(", ")) + QStringLiteral(" from ") +
                   QuotedName(classifier.TableName);
    TFilterNames names = TableFilterNames(database, classifier.TableName);
    names.ListColumn = classifier.Columns[classifier.KeyColumn];
    // The emission sources picker's filter "!n;n;.../c;c;...": the source numbers it leaves out and
    // the pollutant codes of which a source must emit one.
    QString conditionText = filter;
    if (!composed.isEmpty() && (filter.startsWith(QLatin1Char('!')) || filter.startsWith(QLatin1Char('/')))) {
        for (const QString& niz : filter.section(QLatin1Char('/'), 0, 0).mid(1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            where << QStringLiteral("\"NIZ\" <> :P%1").arg(values.size());
            values << niz.trimmed();
        }
        QStringList marks;
        for (const QString& code :
             filter.section(QLatin1Char('/'), 1).split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts)) {
            marks << QStringLiteral(":P%1").arg(values.size());
            values << code.trimmed();
        }
        if (!marks.isEmpty())
            where << QStringLiteral("exists (select 1 from \"B0304\" E where E.\"KODP\" = %1.\"KODP\" and E.\"YEAR_\" = 0 "
                                    "and E.\"NIZ\" = %1.\"NIZ\" and E.\"KDZV\" in (%2))")
                         .arg(QuotedName(classifier.TableName), marks.join(QLatin1Char(',')));
        conditionText.clear();
    }
    const TFilterCondition condition = ParseFilterCondition(conditionText, names);
    if (!condition.IsEmpty())
        where << QLatin1Char('(') + condition.Sql + QLatin1Char(')');
    if (!where.isEmpty())
        text += QStringLiteral(" where ") + where.join(QStringLiteral(" and "));
    text += QStringLiteral(" order by ") + quoted[classifier.KeyColumn];

    TIBSQL rows(&database);
    rows.SetSQL(text);
    for (int i = 0; i < values.size(); ++i)
        rows.ParamByName(QStringLiteral("P%1").arg(i)).SetAsString(values[i]);
    condition.Bind(rows);
    for (rows.ExecQuery(); !rows.Eof(); rows.Next()) {
        QStringList row;
        for (int i = 0; i < rows.FieldCount(); ++i)
            row << rows.Fields(i).AsString();
        classifier.Rows.push_back(row);
    }
    if (!composed.isEmpty()) {
        for (QStringList& row : classifier.Rows) {
            QStringList parts;
            for (const QString& column : composed)
                parts << row.value(classifier.Columns.indexOf(column)).trimmed();
            row << parts.join(QLatin1Char(';'));
        }
        classifier.Columns << QStringLiteral("CODE");
        classifier.KeyColumn = classifier.Columns.size() - 1;
    }
    return true;
}
