/*
 * Turns register rows into a list of orders without repeats, in four passes whose sequence
 * matters. The texts gathered by the first two passes are compared with the numbers and dates
 * found later, so an order already named in words is not listed again. The last two passes also
 * share a set of number_date keys, so an order taken from the order columns suppresses the same
 * one read out of a register number. Building needs only the rows; the database is read
 * separately.
 */
#include "modules/waste/core/registers/OrderList.h"

#include "modules/waste/core/sites/SiteRegister.h"

#include <QSet>

namespace waste {

namespace {

const QString DateFormat = QStringLiteral("dd.MM.yyyy");

// Testing the first occurrence is enough: it leaves the longest remainder, so if the second text
// does not follow it, it follows no later occurrence either.
bool inOrder(const QString& text, const QString& first, const QString& second)
{
    const qsizetype at = text.indexOf(first);
    return at >= 0 && text.indexOf(second, at + first.size()) >= 0;
}

TOrderListRow orderRow(const QString& number, const QString& date)
{
    return {number, date, QString(), QString(), QStringLiteral("Приказ № ") + number + QStringLiteral(" от ") + date};
}

// The distinct non-empty values of a column in the order of the rows.
template <class Get>
QStringList distinctTexts(const QList<TOrderSourceRow>& rows, Get get)
{
    QStringList texts;
    for (const TOrderSourceRow& row : rows)
        if (const QString text = get(row); !text.isEmpty() && !texts.contains(text))
            texts.append(text);
    return texts;
}

}   // namespace

std::optional<TRegisterOrder> RegisterNumberOrder(const QString& groro)
{
    const QStringList items = groro.split(QLatin1Char('-'));
    // A missing item reads as an empty string, so a number with too few dashes also ends in the
    // length check. From 77-00001-З-00479-010814 come the number 479 and the date 01.08.14; a last
    // item of 01082014 gives 01.08.2014.
    const QString date = items.value(4).trimmed();
    if (date.size() < 6)
        return std::nullopt;
    bool number = false;
    const qlonglong value = items.value(3).trimmed().toLongLong(&number);
    return TRegisterOrder{QString::number(number ? value : 0),
                          date.left(2) + QLatin1Char('.') + date.mid(2, 2) + QLatin1Char('.') + date.mid(4)};
}

bool OrderMentioned(const QStringList& texts, const QString& number, const QString& date)
{
    return std::any_of(texts.begin(), texts.end(), [&](const QString& text) {
        return inOrder(text, date, number) || inOrder(text, number, date);
    });
}

TOrderList BuildOrderList(const QList<TOrderSourceRow>& rows, const TOrderProgress& progress)
{
    const auto report = [&](int stage, int position, int count) {
        if (progress)
            progress(stage, position, count);
    };
    TOrderList list;
    const QStringList names = distinctTexts(rows, [](const TOrderSourceRow& row) { return row.OrderName; });
    const QStringList grounds = distinctTexts(rows, [](const TOrderSourceRow& row) { return row.BaseOfDelete; });
    const QStringList texts = names + grounds;
    for (int i = 0; i < names.size(); ++i) {
        report(1, i, int(names.size()));
        list.Orders.append({QString(), QString(), QString(), QString(), names[i]});
    }
    for (int i = 0; i < grounds.size(); ++i) {
        report(2, i, int(grounds.size()));
        list.Orders.append({QString(), QString(), QString(), QStringLiteral("V"), grounds[i]});
    }
    QSet<QString> remembered;
    for (int i = 0; i < rows.size(); ++i) {
        report(3, i, int(rows.size()));
        const TOrderSourceRow& row = rows[i];
        const QString number = row.OrderNmb.trimmed();
        // A row with either text was served by the first two passes. Only a row with neither text,
        // but with a number and a valid date, goes on.
        if (!row.OrderName.isEmpty() || !row.BaseOfDelete.isEmpty() || number.isEmpty() || !row.OrderData.isValid())
            continue;
        const QString date = row.OrderData.toString(DateFormat);
        const QString key = number + QLatin1Char('_') + date;
        if (remembered.contains(key) || OrderMentioned(texts, number, date))
            continue;
        remembered.insert(key);
        list.Orders.append(orderRow(number, date));
    }
    QStringList numbers = distinctTexts(rows, [](const TOrderSourceRow& row) { return row.Groro; });
    // From here the order is that of the register numbers, no longer that of ORDER_DATA. The
    // numbers are already distinct, so unrecognised ones need no key.
    numbers.sort();
    for (int i = 0; i < numbers.size(); ++i) {
        report(4, i, int(numbers.size()));
        const auto order = RegisterNumberOrder(numbers[i]);
        if (!order) {
            list.Unrecognised.append({QString(), QString(), numbers[i], QString(), QStringLiteral("Не распознан ") + numbers[i]});
            continue;
        }
        const QString key = order->Number + QLatin1Char('_') + order->Date;
        if (remembered.contains(key) || OrderMentioned(texts, order->Number, order->Date))
            continue;
        remembered.insert(key);
        list.Orders.append(orderRow(order->Number, order->Date));
    }
    return list;
}

QList<TOrderSourceRow> ReadOrderSourceRows()
{
    QList<TOrderSourceRow> rows;
    // Rows are filled by position, so the columns must stay in the order of the fields of
    // TOrderSourceRow. A date text that is not in ISO form becomes an invalid QDate, which the
    // third pass skips.
    for (const QStringList& row :
         SelectRowTexts(QStringLiteral("select coalesce(ORDER_NAME, ''), coalesce(ORDER_NMB, ''), cast(ORDER_DATA as varchar(10)), "
                                       "coalesce(BASE_OF_DELETE, ''), coalesce(GRORO, '') from KLGRORO order by ORDER_DATA"),
                        {}))
        rows.append({row.value(0), row.value(1), QDate::fromString(row.value(2).left(10), Qt::ISODate), row.value(3),
                     row.value(4)});
    return rows;
}

}   // namespace waste
