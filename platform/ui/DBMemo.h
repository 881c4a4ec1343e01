#pragma once
// The data-aware memo: shows the text of one field (a memo or a string) of its data source's
// current record, puts the data set into edit state when the user changes the text, and writes the
// text into the field when the focus leaves it or the data set posts. Descendants refine the keys
// (KeyDown) as the platform's memo allowed.

#include "platform/ui/FieldDataLink.h"

#include <QPlainTextEdit>

class TDBMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TDBMemo(QWidget* parent = nullptr);
    ~TDBMemo() override;

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source);
    QString DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name);
    TField* Field() const { return link_.Field(); }
    TFieldDataLink& DataLink() { return link_; }

    void UpdateRecord();

protected:
    // Keys that go down in the memo; setting key to 0 ends them.
    virtual void KeyDown(int& key, Qt::KeyboardModifiers shift);

    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void dataChanged();
    static bool changesText(const QKeyEvent* event);

    TFieldDataLink link_;
    bool loading_ = false;   // the field's text is being put in, not typed
};
