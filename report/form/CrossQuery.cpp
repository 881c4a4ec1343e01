/*
 * Sends a cross query's set-up to the module as windows-1251 text and keeps the pivot column count
 * it answers. The value fields parsed from the same select text turn a field name into an index
 * and, with a column number, into a pivot field.
 */
#include "report/form/CrossQuery.h"

#include "platform/text/Encoding.h"

namespace {

// Texts longer than the engine's buffer are cut there, as the module reads no further.
constexpr int SetupBufferSize = 1024;

}   // namespace

QStringList CrossValueFields(const QString& selectText)
{
    QStringList fields;
    for (const QString& part : selectText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString item = part.trimmed();
        // The last AS counts and its four characters are skipped; an item without one is its own
        // name.
        const qsizetype as = item.lastIndexOf(QLatin1String(" AS "), -1, Qt::CaseInsensitive);
        const QString name = as >= 0 ? item.mid(as + 4).trimmed() : item;
        if (!name.isEmpty())
            fields << name;
    }
    return fields;
}

int TCrossQuery::IndexOfValueField(const QString& fieldName)
{
    for (int i = 0; i < valueFields_.size(); ++i)
        if (valueFields_[i].compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

IRepField* TCrossQuery::CellField(int column, int valueField)
{
    // Column 2 with value field 0 asks for VF_2_0.
    return FieldByName(QStringLiteral("VF_%1_%2").arg(column).arg(valueField));
}

void TCrossQuery::Setup(const QString& orderText, const QString& selectText, const QString& firstGroupField,
                        const QString& whereText, const QString& tableName, const QString& groupText,
                        const QStringList& params)
{
    if (!params.isEmpty())
        Request(dsSetParams, ToWin1251(params.join(QLatin1String("\r\n"))));
    QByteArray text = ToWin1251(QStringList{orderText, selectText, groupText, tableName, whereText, firstGroupField}
                                    .join(QLatin1String("\r\n")));
    // One byte less than the buffer, so the padding leaves a terminating zero.
    text.truncate(SetupBufferSize - 1);
    text.resize(SetupBufferSize, '\0');
    columnCount_ = static_cast<int>(Request(dsCrossColumns, text));
    valueFields_ = CrossValueFields(selectText);
    orderText_ = orderText;
}
