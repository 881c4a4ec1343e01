#pragma once
// The link of a control that shows one field of its data source's current record (an edit, a memo).
// It finds the field by name whenever the data set opens or its fields change, tells the control
// when the record or the field changes, and asks the control for its pending text when the data set
// posts (Modified: the control holds text not yet in the field).

#include "platform/data/DataSource.h"

#include <functional>

class QFocusEvent;
class QWidget;

class TFieldDataLink : public TDataLink
{
public:
    QString FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name);
    TField* Field() const { return field_; }

    bool Modified = false;

    // The field can take a value from the control: the link and the field are not read-only.
    bool CanModify() const;
    // Puts the data set into edit state for the control; answers whether it is being edited.
    bool Edit();
    // Gives up the control's pending text: the control shows the field's value again.
    void Reset();
    // The control lost the focus: pending text is written when the focus went to another control
    // of the window; another window taking it (a drop-down, a message) leaves the text pending. An
    // error is shown over the control.
    void FocusLeft(const QFocusEvent* event, QWidget* control);

    std::function<void()> OnDataChange;      // the field's value may be another one
    std::function<void()> OnUpdateData;      // write the control's text into the field

protected:
    void ActiveChanged() override;
    void LayoutChanged() override;
    void RecordChanged(TField* field) override;
    void UpdateData() override;
    void FieldsDestroyed() override { field_ = nullptr; }

private:
    void updateField();

    QString fieldName_;
    TField* field_ = nullptr;
};
