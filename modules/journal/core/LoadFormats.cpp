/*
 * Keeps the formats by which sheets are loaded: a named row in PAYMENT_XLS_FORMATS and a rule row
 * in PAYMENT_XLS_RULES that points to it by IDM. A format's kind is told by the ID range it falls
 * in, so new IDs and lists both go through FormatRange. CreateLoadFormat makes the two rows,
 * SetRuleValue changes one rule column, and ReadLoadRules returns the rules. Other functions keep
 * values in CONST and read or test cell texts.
 */
#include "modules/journal/core/LoadFormats.h"

#include "modules/journal/core/DM.h"

#include "platform/sheet/Workbook.h"
#include "platform/text/Exception.h"

namespace tattler {

TFormatRange FormatRange(TFormatKind kind)
{
    switch (kind) {
    case TFormatKind::AirSources: return {5000, 5999};
    case TFormatKind::AirSchedule: return {7000, 7999};
    case TFormatKind::Applications: return {6000, 6999};
    case TFormatKind::EmissionSchedule: return {4000, 4999};
    }
    // An empty range: "between 0 and -1" matches no row, and NextFormatId throws because 0 is
    // above -1.
    return {0, -1};
}

QString FormatKindHeader(TFormatKind kind)
{
    switch (kind) {
    case TFormatKind::AirSources:
        return QStringLiteral("Форматы загружаемых XLS файлов источников выделения и выбросов веществ загрязняющих воздух");
    case TFormatKind::AirSchedule: return QStringLiteral("Форматы загружаемых XLS файлов плана-графика контроля");
    case TFormatKind::Applications:
        return QStringLiteral("Форматы загрузки списков природопользователей из \"Заявок о постановке объектов...\"");
    case TFormatKind::EmissionSchedule:
        return QStringLiteral("Форматы загружаемых XLS файлов плана-графика контроля за соблюдением нормативов ПДВ");
    }
    return {};
}

// With no format of the kind the ID is range.Low; after 5003 comes 5004, and gaps below the
// largest are not filled. After 5999 the next would be 6000, which belongs to Applications, so it
// throws.
int NextFormatId(TDM& dm, TFormatKind kind)
{
    const TFormatRange range = FormatRange(kind);
    const QString largest = dm.GetSqlValue(QStringLiteral("select max(ID) from PAYMENT_XLS_FORMATS where ID between ? and ?"),
                                           {range.Low, range.High});
    const int next = largest.isEmpty() ? range.Low : std::max(largest.toInt() + 1, range.Low);
    // The next kind's IDs would make the format one of that kind.
    if (next > range.High)
        throw Exception(QStringLiteral("Все номера форматов этого вида (от %1 до %2) заняты. Удалите ненужный формат.")
                            .arg(range.Low)
                            .arg(range.High));
    return next;
}

int CreateLoadFormat(TDM& dm, TFormatKind kind, const QString& name)
{
    const int id = NextFormatId(dm, kind);
    dm.ExecSql(QStringLiteral("insert into PAYMENT_XLS_FORMATS (ID, NAME) values (?, ?)"), {id, name});
    EnsureRuleRow(dm, id);
    return id;
}

// Can be called repeatedly, as a format that has a rule row is left alone. SetRuleValue relies on
// this, since its update would change nothing for a format without one.
void EnsureRuleRow(TDM& dm, int formatId)
{
    if (!dm.GetSqlValue(QStringLiteral("select ID from PAYMENT_XLS_RULES where IDM = ?"), {formatId}).isEmpty())
        return;
    dm.ExecSql(QStringLiteral("insert into PAYMENT_XLS_RULES (ID, IDM, MODE) values (?, ?, 0)"), {LoaderRuleId, formatId});
}

QList<std::pair<int, QString>> ListLoadFormats(TDM& dm, TFormatKind kind)
{
    const TFormatRange range = FormatRange(kind);
    QList<std::pair<int, QString>> formats;
    for (const QVariantList& row :
         dm.GetRows(QStringLiteral("select ID, NAME from PAYMENT_XLS_FORMATS where ID between ? and ? order by ID"),
                    {range.Low, range.High}))
        formats.append({row[0].toInt(), row[1].toString()});
    return formats;
}

void RenameLoadFormat(TDM& dm, int formatId, const QString& name)
{
    dm.ExecSql(QStringLiteral("update PAYMENT_XLS_FORMATS set NAME = ? where ID = ?"), {name, formatId});
}

void DeleteLoadFormat(TDM& dm, int formatId)
{
    dm.ExecSql(QStringLiteral("delete from PAYMENT_XLS_FORMATS where ID = ?"), {formatId});
}

void SetRuleValue(TDM& dm, int formatId, const QString& field, int value)
{
    static const QStringList fixed = {QStringLiteral("MODE"), QStringLiteral("WORKSHEET"), QStringLiteral("ROW"),
                                      QStringLiteral("CNT"), QStringLiteral("COL")};
    bool column = false;
    // "COL07" gives 7 and passes, "COL34" is out of range and "COL7" is too short. A column name
    // cannot be a parameter and goes into the SQL text, so it is checked first.
    const int n = field.startsWith(QLatin1String("COL")) && field.size() == 5 ? field.mid(3).toInt(&column) : 0;
    if (!fixed.contains(field) && !(column && n >= 1 && n <= 33))
        throw Exception(QStringLiteral("Неизвестная графа правила загрузки: ") + field);
    EnsureRuleRow(dm, formatId);
    // Quoted names are case-sensitive, so the field has to be in upper case, as the check above
    // demands.
    dm.ExecSql(QStringLiteral("update PAYMENT_XLS_RULES set \"%1\" = ? where IDM = ? and ID = ?").arg(field),
               {value, formatId, LoaderRuleId});
}

QString LoadFormatName(TDM& dm, const QString& formatId)
{
    bool number = false;
    const int id = formatId.toInt(&number);
    if (!number)
        return {};
    return dm.GetSqlValue(QStringLiteral("select NAME from PAYMENT_XLS_FORMATS where ID = ?"), {id});
}

// Gives no rules for text that is not a number, for a negative ID such as the "-1" of
// GetPrevFormat, and for a format without a rule row.
std::optional<TLoadRules> ReadLoadRules(TDM& dm, const QString& formatId)
{
    bool number = false;
    const int id = formatId.toInt(&number);
    if (!number || id < 0)
        return std::nullopt;
    QString columns;
    // The list begins with a comma and is put right after "COL", so the select reads "COL, COL01,
    // COL02" and so on to COL33.
    for (int n = 1; n <= 33; ++n)
        columns += QStringLiteral(", COL%1").arg(n, 2, 10, QLatin1Char('0'));
    const auto rows = dm.GetRows(
        QStringLiteral("select MODE, WORKSHEET, \"ROW\", CNT, COL%1 from PAYMENT_XLS_RULES where IDM = ? and ID = ?")
            .arg(columns),
        {id, LoaderRuleId});
    if (rows.empty())
        return std::nullopt;
    const QVariantList& row = rows.front();
    TLoadRules rules;
    rules.Mode = row[0].toInt();
    rules.Worksheet = row[1].toInt();
    rules.Row = row[2].toInt();
    rules.Cnt = row[3].toInt();
    rules.Col = row[4].toInt();
    // COL sits at row[4], so COL01 is row[5] and COL33 is row[37]. A null column becomes 0, which
    // RuleCell answers with empty text.
    for (int n = 1; n <= 33; ++n)
        rules.Columns[n] = row[4 + n].toInt();
    return rules;
}

QString GetPrevFormat(TDM& dm, int constId)
{
    const QString value = dm.GetSqlValue(QStringLiteral("select VAL from CONST where ID = ?"), {constId}).trimmed();
    return value.isEmpty() || value == QLatin1String("0") ? QStringLiteral("-1") : value;
}

void StoreConstValue(TDM& dm, int constId, const QString& value, const QString& label)
{
    // Deleting first lets one insert serve both a new and an existing ID, and replaces the label
    // too.
    dm.ExecSql(QStringLiteral("delete from CONST where ID = ?"), {constId});
    dm.ExecSql(QStringLiteral("insert into CONST (ID, VAL, TEXT) values (?, ?, ?)"), {constId, value, label});
}

QString RuleCell(const TWorksheet& sheet, int row, int column)
{
    if (column <= 0 || row < 1)
        return {};
    return sheet.CellText(row, column);
}

QString RuleCellWithoutQuotes(const TWorksheet& sheet, int row, int column)
{
    QString text = RuleCell(sheet, row, column);
    text.remove(QLatin1Char('"'));
    text.remove(QLatin1Char('\''));
    return text;
}

bool IsNumberingRow(const TWorksheet& sheet, int row)
{
    // The match is exact, so a row with " 1" or "1." in its first cell is not a numbering row.
    for (int column = 1; column <= 4; ++column)
        if (sheet.CellText(row, column) != QString::number(column))
            return false;
    return true;
}

// " 12 " gives 12 and "0" gives 0; "", "-3", "1.5" and numbers too large for int give none.
std::optional<int> NonNegativeWhole(const QString& text)
{
    bool number = false;
    const int value = text.trimmed().toInt(&number);
    if (!number || value < 0)
        return std::nullopt;
    return value;
}

}   // namespace tattler
