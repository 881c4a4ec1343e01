#pragma once
// A table of reference rows with numbers entered per row (a component's share, a pollutant's
// content): read-only columns, then the entered value columns; typing a value reports the row's
// key, the value's column and the number.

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
    // The same with several value columns after the shown ones.
    void FillValues(const std::vector<QVariantMap>& rows, const QString& key, const QStringList& shown,
                    const QStringList& values);
    // Types a value of the line as the user does: the last value column, or the named one.
    void Enter(int line, const QString& text, const QString& column = QString());
    QVariant KeyOf(int line) const;
    // A locked value cell is read-only on a light grey background.
    void Lock(int line, const QString& column, bool locked);
    bool IsLocked(int line, const QString& column) const;
    int ColumnOf(const QString& value) const;

    // A typed value of the last value column (tables of one value column).
    std::function<void(const QVariant& key, double value)> OnValue;
    // A typed value of any value column; takes the place of OnValue when set.
    std::function<void(const QVariant& key, const QString& column, double value)> OnColumnValue;

private:
    bool filling_ = false;
    int firstValue_ = 0;
    QStringList values_;
};

}   // namespace methodbook
