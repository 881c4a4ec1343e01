#include "modules/landuse/core/LanduseRoutines.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/DatabaseError.h"
#include "platform/text/NumberText.h"

#include <QRegularExpression>

namespace landuse {

double StrToFloatDefPointOrComma(const QString& text, double defaultValue)
{
    return ReadNumberText(text, PointOrCommaNumberOptions(defaultValue));
}

QString CommasToPoints(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("0");
    QString points = text;
    return points.replace(QLatin1Char(','), QLatin1Char('.'));
}

QString GetDelimitedItem(const QString& text, const QString& delimiter, int index)
{
    if (index < 1 || delimiter.isEmpty())
        return QString();
    return text.section(delimiter, index - 1, index - 1);
}

bool VariantInList(const QVariant& value, const QVariantList& list)
{
    return list.contains(value);
}

QStringList RecordToSqlValues(TDataSet& dataSet)
{
    QStringList lines;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TField* field = dataSet.Fields()[i];
        if (field->FieldKind != fkData || field->ReadOnly)
            continue;
        QString value = field->IsNull() ? QStringLiteral("null") : field->AsString();
        if (!field->IsNull() && (field->DataType() == ftFloat || field->DataType() == ftBCD))
            value.replace(QLatin1Char(','), QLatin1Char('.'));
        lines << field->FieldName.toUpper() + QLatin1Char('=') + value;
    }
    return lines;
}

TInsertStatement BuildInsertSql(const QString& tableName, const QStringList& values)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    const auto check = [](const QString& name) {
        if (!identifier.match(name).hasMatch())
            throw EDatabaseError(QStringLiteral("Недопустимое имя в запросе: ") + name);
    };
    check(tableName);
    TInsertStatement statement;
    QStringList names, marks;
    for (const QString& line : values) {
        const QString name = line.section(QLatin1Char('='), 0, 0);
        const QString value = line.section(QLatin1Char('='), 1);
        check(name);
        names << name;
        marks << QStringLiteral("?");
        statement.Params << (value == QLatin1String("null") ? QVariant() : QVariant(value));
    }
    statement.Sql = QStringLiteral("insert into ") + tableName + QStringLiteral(" (") + names.join(QLatin1Char(',')) +
                    QStringLiteral(")values(") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    return statement;
}

}   // namespace landuse
