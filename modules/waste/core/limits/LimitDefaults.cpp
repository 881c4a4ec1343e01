/*
 * Reads and writes single defaults in LIM_DEF_PARAMS and maps the signature buttons to their
 * columns and journal notes. A column name cannot be bound as a parameter, so reading and saving
 * both pass it through checkedColumn before it enters the SQL text.
 */
#include "modules/waste/core/limits/LimitDefaults.h"

#include "modules/waste/core/DM.h"

#include <QStringList>
#include <stdexcept>

namespace waste {

namespace {

// A new default needs its column listed here too, otherwise reading and saving it throw.
const QStringList DefaultColumns{QStringLiteral("USL"),      QStringLiteral("WNOTE"),    QStringLiteral("TITLE1"),
                                 QStringLiteral("TPERSON1"), QStringLiteral("TITLE2"),   QStringLiteral("TPERSON2"),
                                 QStringLiteral("TITLE3"),   QStringLiteral("TPERSON3"), QStringLiteral("TITLE4"),
                                 QStringLiteral("TPERSON4"), QStringLiteral("ORDER_PLACE"), QStringLiteral("ORDER_MAIN")};

QString checkedColumn(const QString& column)
{
    // Lower-case names are accepted, but the listed upper-case spelling is what callers put into
    // the SQL.
    const QString upper = column.toUpper();
    if (!DefaultColumns.contains(upper))
        throw std::invalid_argument("not a column of the limit defaults");
    return upper;
}

struct TSignatureButton
{
    const char* Column;
    const char* Note;
};
// Button n is element n - 1, so button 9 is ORDER_PLACE. The order of the rows and their number
// must stay in step with SignatureButtonCount, which is the only bound on the index.
const TSignatureButton SignatureButtons[] = {
    {"TITLE1", "Изменено значение по умолчанию для должности лица, утверждающего лимит"},
    {"TPERSON1", "Изменено значение по умолчанию для ФИО лица, утверждающего лимит"},
    {"TITLE2", "Изменено значение по умолчанию для начальника отдела"},
    {"TPERSON2", "Изменено значение по умолчанию для ФИО начальника отдела"},
    {"TITLE3", "Изменено значение по умолчанию для должности лица, подготовившего лимит"},
    {"TPERSON3", "Изменено значение по умолчанию для ФИО лица, подготовившего лимит"},
    {"TITLE4", "Изменено значение по умолчанию для должности лица, ответственного за продление лимита"},
    {"TPERSON4", "Изменено значение по умолчанию для ФИО лица, ответственного за продление лимита"},
    {"ORDER_PLACE", "Изменено значение по умолчанию для места подписания приказа"},
    {"ORDER_MAIN", "Изменено значение по умолчанию для органа утвердившего приказ"},
};

}   // namespace

QString ConditionsRegionKey(const QString& region)
{
    return region.left(2);
}

QString ReadLimitDefault(const QString& column, const QString& key)
{
    const QString value = DM->GetSqlValue(QStringLiteral("select %1 from LIM_DEF_PARAMS where REG = ?").arg(checkedColumn(column)),
                                          QVariantList{key});
    DM->MainTR.CommitRetaining();
    return value;
}

void SaveLimitDefault(const QString& column, const QString& key, const QString& value)
{
    // Checked before the first statement, so an unknown column throws with nothing read or
    // written.
    const QString name = checkedColumn(column);
    // The count arrives as text: "0" leads to the insert, "1" or "10" to the update. The update
    // sets one column and leaves the row's other defaults alone.
    if (!DM->GetSqlValue(QStringLiteral("select count(*) from LIM_DEF_PARAMS where REG = ?"), QVariantList{key}).startsWith(QLatin1Char('0')))
        DM->ExecSql(QStringLiteral("update LIM_DEF_PARAMS set %1 = ? where REG = ?").arg(name), {value, key});
    else
        DM->ExecSql(QStringLiteral("insert into LIM_DEF_PARAMS (REG, %1) values (?, ?)").arg(name), {key, value});
}

QString SignatureColumn(int button)
{
    return button >= 1 && button <= SignatureButtonCount ? QString::fromLatin1(SignatureButtons[button - 1].Column) : QString();
}

QString SignatureDefaultNote(int button)
{
    // The notes are Cyrillic and need UTF-8 decoding, while the column names above are plain
    // ASCII.
    return button >= 1 && button <= SignatureButtonCount ? QString::fromUtf8(SignatureButtons[button - 1].Note) : QString();
}

}   // namespace waste
