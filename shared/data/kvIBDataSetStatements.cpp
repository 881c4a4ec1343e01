// TkvIBDataSet: the statements generated from the system tables, the permission check by preparing
// them, and the field formats taken from the column definitions.
//
// The table name reaches statement text only after the system tables have listed its columns, and
// names of columns and keys only as the system tables spell them; in the system-table queries it
// travels as a parameter.

#include "shared/data/kvIBDataSet.h"

#include "platform/data/FieldValue.h"
#include "platform/db/IBError.h"
#include "platform/db/IBSQL.h"
#include "platform/text/FormatSettings.h"

#include <algorithm>

namespace {

bool isDateOrTimeField(const TField* field)
{
    const TFieldType type = field->DataType();
    return type == ftDate || type == ftTime || type == ftDateTime;
}

// "!", the integer digits, the decimal separator and the decimals, ";1; ".
QString numericEditMask(int precision, int scale)
{
    if (precision <= 0)
        return QString();
    const int digits = scale > 0 ? std::max(1, precision - scale - 1) : std::max(1, precision);
    QString mask = QLatin1Char('!') + QString(digits, QLatin1Char('#'));
    if (scale > 0)
        mask += FormatSettings().DecimalSeparator + QString(scale, QLatin1Char('9'));
    return mask + QStringLiteral(";1; ");
}

// Prepares a statement that has text and is not prepared yet; false when the user has no right to
// run it (other errors pass on).
bool prepareWithRight(const TSQLStrings& text, TIBSQL& sql)
{
    if (text.IsBlank() || sql.Prepared())
        return true;
    try {
        sql.Prepare();
        return true;
    } catch (const EIBError& error) {
        if (!error.IsPermissionError())
            throw;
        return false;
    }
}

}   // namespace

// ---- the column list ----

void TkvIBDataSet::openColumnList()
{
    columnListOpen_ = false;
    columns_.clear();
    if (tablename_.isEmpty())   // nothing is generated for a plain select: spare the query
        return;
    TIBSQL sql(Database(), Transaction());
    QString text = QStringLiteral(
        "select a.rdb$field_name,b.rdb$field_precision,b.rdb$field_scale,\n"
        "iif(b.rdb$computed_blr is null, 0, 1)\n"
        "from rdb$relation_fields a left join rdb$fields b\n"
        "on a.rdb$field_source=b.rdb$field_name\n");
    text += QStringLiteral("where a.rdb$relation_name=:RELATION_NAME");
    if (OnlyDataField)
        text += QStringLiteral(" and b.rdb$computed_blr is null");
    text += QStringLiteral("\norder by a.rdb$field_position");
    sql.SetSQL(text);
    sql.ParamByName(QStringLiteral("RELATION_NAME")).SetAsString(tablename_);
    sql.ExecQuery();
    for (; !sql.Eof(); sql.Next())
        columns_.push_back({sql.Fields(0).AsString().trimmed(), sql.Fields(1).AsInteger(),
                            sql.Fields(2).AsInteger(), sql.Fields(3).AsInteger() != 0});
    sql.Close();
    columnListOpen_ = true;
}

bool TkvIBDataSet::hasColumn(const QString& name) const
{
    const QString wanted = name.trimmed();
    return std::any_of(columns_.begin(), columns_.end(), [&](const TableColumn& column) {
        return column.name.compare(wanted, Qt::CaseInsensitive) == 0;
    });
}

bool TkvIBDataSet::isWritableColumn(const QString& name) const
{
    const QString wanted = name.trimmed();
    return std::any_of(columns_.begin(), columns_.end(), [&](const TableColumn& column) {
        return !column.computed && column.name.compare(wanted, Qt::CaseInsensitive) == 0;
    });
}

// ---- the select ----

void TkvIBDataSet::generateSelect()
{
    if (!SelectSQL().IsBlank() || tablename_.isEmpty())
        return;
    if (columns_.empty())
        throw EIBError(QStringLiteral("Таблица %1 не найдена в базе данных").arg(tablename_));
    QString columnPart = QStringLiteral("*");
    if (OnlyDataField) {
        QStringList names;
        for (const TableColumn& column : columns_)
            names << column.name;
        columnPart = names.join(QLatin1Char(','));
    }
    SetSqlTextSilently(SelectSQL(),
                       QStringLiteral("select %1 from %2").arg(columnPart, tablename_));
}

// ---- the update statements ----

// The key columns of the table's primary key, in key order; empty without a primary key.
QStringList TkvIBDataSet::readPrimaryKey()
{
    QStringList keys;
    TIBSQL sql(Database(), Transaction());
    sql.SetSQL(QStringLiteral("select RDB$INDEX_NAME from RDB$RELATION_CONSTRAINTS "
                              "where RDB$RELATION_NAME=:RELATION_NAME and "
                              "RDB$CONSTRAINT_TYPE='PRIMARY KEY'"));
    sql.ParamByName(QStringLiteral("RELATION_NAME")).SetAsString(tablename_);
    sql.ExecQuery();
    const QString indexName = sql.Eof() ? QString() : sql.Fields(0).AsString().trimmed();
    sql.Close();
    if (indexName.isEmpty())
        return keys;
    sql.SetSQL(QStringLiteral("select distinct RDB$FIELD_NAME from RDB$INDEX_SEGMENTS "
                              "where RDB$INDEX_NAME=:INDEX_NAME order by RDB$FIELD_POSITION"));
    sql.ParamByName(QStringLiteral("INDEX_NAME")).SetAsString(indexName);
    sql.ExecQuery();
    for (; !sql.Eof(); sql.Next())
        keys << sql.Fields(0).AsString().trimmed();
    sql.Close();
    return keys;
}

void TkvIBDataSet::generateUpdateStatements()
{
    if (tablename_.isEmpty())
        return;
    const QStringList keys = readPrimaryKey();

    if (InsertSQL().Count() == 0) {
        QString columnPart, valuePart;
        for (int i = 0; i < FieldCount(); ++i) {
            const TField* field = Fields()[i];
            if (field->FieldKind != fkData || !isWritableColumn(field->FieldName))
                continue;
            columnPart += field->FieldName + QLatin1Char(',');
            valuePart += QLatin1Char(':') + field->FieldName + QLatin1Char(',');
        }
        if (!columnPart.isEmpty() && !valuePart.isEmpty()) {
            columnPart.chop(1);
            valuePart.chop(1);
            SetSqlTextSilently(InsertSQL(), QStringLiteral("insert into %1 (%2)\nValues (%3)")
                                                .arg(tablename_, columnPart, valuePart));
        }
    }

    if (!keys.isEmpty()) {
        if (ModifySQL().Count() == 0) {
            QStringList lines{QStringLiteral("update %1 set").arg(tablename_)};
            for (int i = 0; i < FieldCount(); ++i) {
                TField* field = Fields()[i];
                if (field->FieldKind != fkData)
                    continue;
                if (field->EditMask.isEmpty()) {
                    if (field->DataType() == ftDate || field->DataType() == ftDateTime)
                        field->EditMask = QStringLiteral("!99/99/0000;1; ");
                    else if (field->DataType() == ftTime)
                        field->EditMask = QStringLiteral("!99:99;1; ");
                }
                if (isWritableColumn(field->FieldName))   // a computed column the database refuses
                    lines << QStringLiteral("%1=:%1,").arg(field->FieldName);
            }
            if (lines.size() >= 2) {
                lines.last().chop(1);
                QString condition;
                for (const QString& key : keys)
                    condition = QStringLiteral("%1 %2=:OLD_%2 and").arg(condition, key);
                condition.chop(4);
                lines << QStringLiteral("where ") + condition;
                SetSqlTextSilently(ModifySQL(), lines.join(QLatin1Char('\n')));
            }
        }
        if (DeleteSQL().Count() == 0) {
            QString text = QStringLiteral("delete from %1 where ").arg(tablename_);
            for (const QString& key : keys)
                text = QStringLiteral("%1%2=:OLD_%2 and ").arg(text, key);
            text.chop(4);
            SetSqlTextSilently(DeleteSQL(), text);
        }
        if (RefreshSQL().Count() == 0 && ForcedRefresh) {
            QStringList names;
            const QString ofTable = tablename_ + QLatin1Char('.');
            for (int i = 0; i < FieldCount(); ++i) {
                const TField* field = Fields()[i];
                if (field->FieldKind != fkData && field->FieldKind != fkInternalCalc)
                    continue;
                // A column the select renames is read by its own name under the select's; an
                // expression of the select is no column of the table: the refresh leaves it be.
                const QString column = field->Origin.startsWith(ofTable) ? field->Origin.mid(ofTable.size()) : QString();
                if (!column.isEmpty() && column.compare(field->FieldName, Qt::CaseInsensitive) != 0)
                    names << column + QStringLiteral(" as ") + field->FieldName;
                else if (!column.isEmpty() || hasColumn(field->FieldName))
                    names << field->FieldName;
            }
            QString condition;
            for (const QString& key : keys)
                condition = QStringLiteral("%1 %2=:%2 and").arg(condition, key);
            condition.chop(4);
            SetSqlTextSilently(RefreshSQL(),
                               QStringLiteral("select %1 from %2\nwhere %3")
                                   .arg(names.join(QLatin1Char(',')), tablename_, condition));
        }
    }
    prepareUpdateStatements();
}

// A statement the user has no right to run loses its text, and the data set the matching right;
// a refresh keeps its text.
void TkvIBDataSet::prepareUpdateStatements()
{
    if (!prepareWithRight(DeleteSQL(), QDelete())) {
        SetSqlTextSilently(DeleteSQL(), QString());
        CanDelete = false;
    }
    if (!prepareWithRight(InsertSQL(), QInsert())) {
        SetSqlTextSilently(InsertSQL(), QString());
        CanInsert = false;
    }
    if (!prepareWithRight(ModifySQL(), QModify())) {
        SetSqlTextSilently(ModifySQL(), QString());
        CanEdit = false;
        PostAfterEdit = false;
    }
    prepareWithRight(RefreshSQL(), QRefresh());
}

// ---- formats from the column definitions ----

void TkvIBDataSet::applyColumnFormats()
{
    if (tablename_.isEmpty() || !columnListOpen_)
        return;
    const bool editable = !ModifySQL().IsBlank() || !InsertSQL().IsBlank();
    for (const TableColumn& column : columns_) {
        TField* field = FindField(column.name);
        if (!field)
            continue;
        const int precision = column.precision & 0xFF;
        const int scale = std::abs(column.scale);
        if (precision > 0 && field->EditMask.isEmpty() && IsNumericFieldType(field->DataType())) {
            if (editable) {
                field->EditMask = numericEditMask(precision, scale);
                if (!field->OnSetText)
                    field->OnSetText = [this](TField* sender, const QString& text) {
                        SetNumericFieldText(sender, text);
                    };
            }
            field->DisplayFormat =
                scale > 0 ? QStringLiteral("0.") + QString(scale, QLatin1Char('0')) : QString();
        }
        if (!field->OnSetText && (PostAfterEdit || isDateOrTimeField(field)))
            field->OnSetText = [this](TField* sender, const QString& text) {
                SetFieldTextAndPost(sender, text);
            };
    }
}
