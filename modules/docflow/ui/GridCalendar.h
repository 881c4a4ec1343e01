#pragma once
// The month calendar a data grid keeps hidden for its date columns. The cell editor's button of
// such a column opens it on the field's date (today when empty), two rows below the grid's top and
// beside the columns that place it; a double click (or Enter) on a day puts it into the field of
// the column it was opened for (the grid's current one) and posts, Esc hides it and changes nothing.

#include <QCalendarWidget>
#include <QList>

class TDBGrid;

namespace paperflow {

struct TCalendarButton
{
    int Column;       // the date column with the button
    int LeftColumn;   // the calendar's left edge follows the widths of the columns up to this one
};

class TGridCalendar : public QCalendarWidget
{
    Q_OBJECT

public:
    TGridCalendar(TDBGrid* grid, QList<TCalendarButton> buttons);

    // The button of the grid's current column was pressed.
    void Open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(const QDate& day);

    TDBGrid* grid_;
    QList<TCalendarButton> buttons_;
    int column_ = 0;   // the column the calendar was opened for: its field takes the day
};

}   // namespace paperflow
