#pragma once
// A table of reference rows with one number entered per row (a component's share, a pollutant's
// content): the last column is the entered value; typing it reports the row's key and the number.

#include <QStringList>
#include <QTableWidget>
#include <QVariantMap>
#include <functional>
#include <vector>

namespace methodbook {

class TValueTable final : public QTableWidget
{
public:
    TValueTable(const QStringList& headers, QWidget* parent);

    // One line a row: the shown columns read-only, then the value column; Key identifies the row.
    void Fill(const std::vector<QVariantMap>& rows, const QString& key, const QStringList& shown, const QString& value);
    // Types the value of the line as the user does.
    void Enter(int line, const QString& text);
    QVariant KeyOf(int line) const;

    std::function<void(const QVariant& key, double value)> OnValue;

private:
    bool filling_ = false;
};

}   // namespace methodbook
