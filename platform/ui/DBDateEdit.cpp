#include "platform/ui/DBDateEdit.h"

#include "platform/data/DataSet.h"
#include "platform/ui/MessageBoxes.h"

#include <QCalendarWidget>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextCharFormat>
#include <QToolTip>

namespace {

// The date below every date typed: the editor shows it as blank.
const QDate NoDate(1752, 9, 14);

}   // namespace

TDBDateEdit::TDBDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setMinimumDate(NoDate);
    setSpecialValueText(QStringLiteral(" "));
    setDate(NoDate);
    QTextCharFormat weekend = calendarWidget()->weekdayTextFormat(Qt::Saturday);
    weekend.setForeground(Qt::red);
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
        calendarWidget()->setWeekdayTextFormat(day, weekend);
    link_.OnDataChange = [this] { dataChanged(); };
    link_.OnUpdateData = [this] { updateData(); };
    connect(this, &QDateEdit::dateChanged, this, [this] { userChanged(); });
}

TDBDateEdit::~TDBDateEdit()
{
    link_.OnDataChange = nullptr;
    link_.OnUpdateData = nullptr;
}

void TDBDateEdit::SetDataSource(TDataSource* source)
{
    link_.SetDataSource(source);
}

void TDBDateEdit::SetDataField(const QString& name)
{
    link_.SetFieldName(name);
}

// The editor draws itself as an editable combo box while its calendar drops down, so its button
// is that combo box's arrow.
QRect TDBDateEdit::ButtonRect() const
{
    QStyleOptionSpinBox spin;
    initStyleOption(&spin);
    QStyleOptionComboBox combo;
    combo.QStyleOption::operator=(spin);
    combo.editable = true;
    combo.frame = spin.frame;
    combo.subControls = QStyle::SC_All;
    return style()->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow, this);
}

bool TDBDateEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !ButtonHint.isEmpty()) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QRect button = ButtonRect();
        if (button.contains(help->pos())) {
            QToolTip::showText(help->globalPos(), ButtonHint, this, button);
            return true;
        }
    }
    return QDateEdit::event(event);
}

void TDBDateEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && Field() && !Field()->IsNull()) {
        setDate(NoDate);
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void TDBDateEdit::focusOutEvent(QFocusEvent* event)
{
    QDateEdit::focusOutEvent(event);
    link_.FocusLeft(event, this);
}

void TDBDateEdit::dataChanged()
{
    const TField* field = Field();
    showing_ = true;
    setDate(!field || field->IsNull() ? NoDate : field->AsVariant().toDate());
    showing_ = false;
    link_.Modified = false;
}

// A date the user chose starts the edit; a field that cannot change shows its value again.
void TDBDateEdit::userChanged()
{
    if (showing_ || !Field())
        return;
    // starting the edit shows the record again: the chosen date stays
    const QDate chosen = date();
    try {
        if (!link_.Edit()) {
            dataChanged();
            return;
        }
        showing_ = true;
        setDate(chosen);
        showing_ = false;
        link_.Modified = true;
    } catch (...) {
        dataChanged();
        ShowCurrentException(this);
    }
}

void TDBDateEdit::updateData()
{
    if (IsEmpty())
        Field()->Clear();
    else
        Field()->SetAsVariant(date());
}
