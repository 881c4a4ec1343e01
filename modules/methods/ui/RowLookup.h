#pragma once
// A box of a method window that shows the rows of a reference list by their NAME and keeps the
// chosen row's key in a column of the window's row; the window reads the chosen row's values. And a
// box of fixed items that stand for values of a column.

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;

namespace methodbook {

class TMethodRowForm;

class TRowLookup
{
public:
    // The box with its label on a line of the layout.
    TRowLookup(TMethodRowForm* form, QGridLayout* layout, int line, const QString& label, const QString& key,
               const QString& column);
    TRowLookup(const TRowLookup&) = delete;
    TRowLookup& operator=(const TRowLookup&) = delete;

    QComboBox* Box;
    std::vector<QVariantMap> Rows;
    // After the user's choice is stored in the column.
    std::function<void()> Changed;

    // Lists the rows of the query and shows the column's row.
    void Fill(const QString& sql, const QVariantList& params = {});
    // Shows the column's row again.
    void Show();
    const QVariantMap* Chosen() const;
    // A value of the chosen row; 0 (an empty text) without a choice.
    double Of(const QString& name) const;
    QString Name() const;
    // Chooses the row and stores its key.
    void Choose(int index);

private:
    TMethodRowForm* form_;
    QString key_, column_;
};

// A box whose items stand each for a value of the column (a coefficient by what it means):
// choosing an item stores ValueOf(item) and posts the row. The window shows the item of a stored
// value itself.
QComboBox* AddValueBox(TMethodRowForm* form, QGridLayout* layout, int line, const QString& label, const QString& column,
                       const QStringList& items, std::function<double(int)> valueOf);

}   // namespace methodbook
