#include "platform/ui/FieldDataLink.h"

#include "platform/data/DataSet.h"
#include "platform/ui/MessageBoxes.h"

#include <QFocusEvent>

void TFieldDataLink::SetFieldName(const QString& name)
{
    if (fieldName_ != name) {
        fieldName_ = name;
        updateField();
    }
}

bool TFieldDataLink::CanModify() const
{
    return !ReadOnly && field_ && field_->CanModify();
}

bool TFieldDataLink::Edit()
{
    return CanModify() && TDataLink::Edit();
}

void TFieldDataLink::Reset()
{
    RecordChanged(nullptr);
}

void TFieldDataLink::ActiveChanged()
{
    updateField();
}

void TFieldDataLink::LayoutChanged()
{
    updateField();
}

void TFieldDataLink::RecordChanged(TField* field)
{
    if (field && field != field_)
        return;
    Modified = false;
    if (OnDataChange)
        OnDataChange();
}

void TFieldDataLink::UpdateData()
{
    if (Modified && OnUpdateData)
        OnUpdateData();
    Modified = false;
}

void TFieldDataLink::updateField()
{
    TField* found = Active() && !fieldName_.isEmpty() ? DataSet()->FindField(fieldName_) : nullptr;
    field_ = found;
    RecordChanged(nullptr);
}

void TFieldDataLink::FocusLeft(const QFocusEvent* event, QWidget* control)
{
    if (!Modified || event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    try {
        UpdateRecord();
    } catch (...) {
        ShowCurrentException(control);
    }
}
