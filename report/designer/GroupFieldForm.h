#pragma once
// The group keys window: the fields whose change of value breaks a group of the template, shown and
// edited for one group at a time; fields and variables can be dropped on its list.

#include <QDialog>
#include <QListWidget>
#include <QWidget>

class QLineEdit;
class QPushButton;
class TCustomItemCollection;
class TGroupItem;

// The key-field dialog.
class TGroupEditForm : public QDialog
{
    Q_OBJECT

public:
    TGroupEditForm(const QString& fieldName, int table, QWidget* parent = nullptr);

    QLineEdit* FieldEdit;
    QLineEdit* TableEdit;
};

// The list of keys, which takes dropped report objects.
class TGroupKeyList : public QListWidget
{
    Q_OBJECT

public:
    using QListWidget::QListWidget;
    std::function<void(const QMimeData* data)> OnDropped;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

class TGroupFieldForm : public QWidget
{
    Q_OBJECT

public:
    TGroupFieldForm(TCustomItemCollection& keys, QWidget* parent = nullptr);

    TGroupKeyList* KeyList;
    QPushButton* DelButton;
    QPushButton* NewButton;
    QPushButton* EditButton;
    QPushButton* CloseButton;
    // Runs after a key changed.
    std::function<void()> OnChanged;

    int Group() const { return group_; }
    void ShowGroup(int group);
    void DeleteKey();
    // What the buttons do with the key-field dialog's answers: a table that is no number gives a new
    // key table 0 and leaves an edited key's table as it was.
    void NewKey(const QString& fieldName, const QString& table);
    bool EditKey(const QString& fieldName, const QString& table);
    // The selected key, or none.
    TGroupItem* SelectedKey() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Dropped(const QMimeData* data);
    void Changed();

    TCustomItemCollection& keys_;
    int group_ = 0;
};
