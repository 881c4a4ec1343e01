#pragma once
// The data-aware single-line edit: shows the text of one field of its data source's current record
// under the field's edit mask, puts the data set into edit state when the user changes the text,
// and writes the text into the field when the focus leaves it or the data set posts. Escape gives
// the typing up. Descendants refine the key handling (KeyDown, KeyPress) and the validation of the
// masked text (ValidateEdit) as the platform's edit allowed.

#include "platform/ui/FieldDataLink.h"
#include "platform/ui/MaskEdit.h"

class TDBEdit : public TMaskEdit
{
    Q_OBJECT

public:
    explicit TDBEdit(QWidget* parent = nullptr);
    ~TDBEdit() override;

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source);
    QString DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name);
    TField* Field() const { return link_.Field(); }
    TFieldDataLink& DataLink() { return link_; }

    // Writes the pending text into the field (validating the mask first).
    void UpdateRecord();

protected:
    // Keys that go down in the edit; setting key to 0 ends them.
    virtual void KeyDown(int& key, Qt::KeyboardModifiers shift);
    // Characters typed; setting key to a null character swallows it.
    virtual void KeyPress(QChar& key);
    // Writes the text into the field, validating the mask first.
    virtual void UpdateData();

    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void dataChanged();
    bool changesText(const QKeyEvent* event) const;

    TFieldDataLink link_;
};
