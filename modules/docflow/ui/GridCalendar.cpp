/*
 * Lets the user pick a date for a grid cell from a calendar laid over the grid. The constructor
 * takes over the grid's edit button handler, Open() remembers the column and places the calendar,
 * and choose() writes the day and posts the record. The calendar is a child of the grid, so its
 * position is in the grid's own coordinates.
 */
#include "modules/docflow/ui/GridCalendar.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/MessageBoxes.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace paperflow {

TGridCalendar::TGridCalendar(TDBGrid* grid, QList<TCalendarButton> buttons)
    : QCalendarWidget(grid), grid_(grid), buttons_(std::move(buttons))
{
    setObjectName(QStringLiteral("MonthCalendar"));
    hide();
    for (const TCalendarButton& button : buttons_)
        grid_->Columns()[button.Column]->ButtonStyle = cbsEllipsis;
    grid_->OnEditButtonClick = [this](QObject*) { Open(); };
    connect(this, &QCalendarWidget::activated, this, ShowingErrors(grid_, [this] { choose(selectedDate()); }));
    // Keys go to whichever inner part has the focus, so the filter is put on the child widgets
    // too; otherwise Esc could miss it.
    installEventFilter(this);
    for (QWidget* part : findChildren<QWidget*>())
        part->installEventFilter(this);
}

void TGridCalendar::Open()
{
    const int column = grid_->SelectedIndex();
    TField* field = grid_->SelectedField();
    // A column not listed in buttons_, or one without a field, opens nothing.
    const auto button = std::find_if(buttons_.cbegin(), buttons_.cend(),
                                     [column](const TCalendarButton& b) { return b.Column == column; });
    if (button == buttons_.cend() || !field)
        return;
    // the editor's text reaches the field first, and no stale text is left behind the calendar
    grid_->SetEditorMode(false);
    column_ = column;
    setSelectedDate(field->IsNull() ? QDate::currentDate() : field->AsVariant().toDate());
    int left = 0;
    // The column LeftColumn itself is counted: with LeftColumn 1 and widths 80 and 70 the left
    // edge is at 150.
    for (int i = 0; i <= button->LeftColumn; ++i)
        left += grid_->ColumnWidth(i);
    adjustSize();
    move(left, 2 * grid_->verticalHeader()->defaultSectionSize());
    show();
    raise();
    setFocus();
}

// Uses column_, not the grid's current column, which may have changed since Open(). The calendar
// is hidden first, so it is gone even if the edit or the post fails.
void TGridCalendar::choose(const QDate& day)
{
    hide();
    grid_->setFocus();
    TField* field = grid_->Columns()[column_]->Field();
    TDataSet* data = grid_->DataSource() ? grid_->DataSource()->DataSet() : nullptr;
    if (!field || !data || !data->Active())
        return;
    // A record already being edited or inserted is not put into edit again; its pending changes
    // are posted together with the date.
    if (data->State() != dsEdit && data->State() != dsInsert)
        data->Edit();
    field->SetAsDateTime(DateFromQt(day));
    data->Post();
}

bool TGridCalendar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && isVisible()) {
        hide();
        grid_->setFocus();
        return true;
    }
    return QCalendarWidget::eventFilter(watched, event);
}

}   // namespace paperflow
