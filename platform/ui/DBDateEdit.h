#pragma once
// The data-aware date editor: shows the date of one field of its data source's current record,
// blank for an empty date; a change of the date puts the data set into edit state, and the date is
// written into the field when the focus leaves for another control or the data set posts. Delete
// empties the date. Its calendar drop-down shows Saturday and Sunday as weekend days; the
// drop-down button can carry a hint of its own, apart from the editor's.

#include "platform/ui/FieldDataLink.h"

#include <QDateEdit>

class TDBDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit TDBDateEdit(QWidget* parent = nullptr);
    ~TDBDateEdit() override;

    void SetDataSource(TDataSource* source);
    void SetDataField(const QString& name);
    TField* Field() const { return link_.Field(); }
    // Whether the editor shows no date.
    bool IsEmpty() const { return date() == minimumDate(); }
    // The hint shown over the calendar button; empty shows the editor's own hint there too.
    QString ButtonHint;
    // Where the calendar button lies in the editor.
    QRect ButtonRect() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void dataChanged();
    void updateData();
    void userChanged();

    TFieldDataLink link_;
    bool showing_ = false;
};
