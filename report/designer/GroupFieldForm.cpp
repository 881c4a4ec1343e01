/*
 * Shows the keys of one group out of a collection that can hold the keys of several, and edits
 * that collection directly. Adding, editing, dropping or deleting a key ends in Changed, which
 * rebuilds the list from the collection, restores the selection and runs OnChanged. A list line
 * holds a pointer to its key, so the list must be rebuilt after a key is removed. The window keeps
 * only a reference to the collection, which has to outlive it.
 */
#include "report/designer/GroupFieldForm.h"

#include "report/designer/DesignerDialogs.h"
#include "report/designer/DragRepObject.h"
#include "report/form/CellObject.h"

#include <QDragEnterEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int KeyRole = Qt::UserRole;

}   // namespace

// ---- key-field dialog ----

TGroupEditForm::TGroupEditForm(const QString& fieldName, int table, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ключевое поле"));
    FieldEdit = new QLineEdit(fieldName, this);
    FieldEdit->setObjectName(QStringLiteral("FieldEdit"));
    TableEdit = new QLineEdit(QString::number(table), this);
    TableEdit->setObjectName(QStringLiteral("TableEdit"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Поле"), FieldEdit);
    form->addRow(QStringLiteral("Номер таблицы"), TableEdit);
    LayOutFieldDialog(*this, form);
}

// ---- key list ----

void TGroupKeyList::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(DragRepObjectMimeType)) {
        window()->raise();
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void TGroupKeyList::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(DragRepObjectMimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TGroupKeyList::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(DragRepObjectMimeType)) {
        event->ignore();
        return;
    }
    // The base class is not called, so the list adds no line of its own; the line appears when
    // Changed rebuilds the list.
    event->acceptProposedAction();
    if (OnDropped)
        OnDropped(event->mimeData());
}

// ---- window ----

TGroupFieldForm::TGroupFieldForm(TCustomItemCollection& keys, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), keys_(keys)
{
    setObjectName(QStringLiteral("GroupFieldForm"));
    setWindowTitle(QStringLiteral("Ключи группы "));
    KeyList = new TGroupKeyList(this);
    KeyList->setObjectName(QStringLiteral("KeyList"));
    KeyList->setAcceptDrops(true);
    KeyList->viewport()->setAcceptDrops(true);
    KeyList->setDragDropMode(QAbstractItemView::DropOnly);
    const auto button = [this](const char* name, const QString& caption) {
        auto* result = new QPushButton(caption, this);
        result->setObjectName(QLatin1String(name));
        return result;
    };
    DelButton = button("DelButton", QStringLiteral("Удалить"));
    NewButton = button("NewButton", QStringLiteral("Новый"));
    EditButton = button("EditButton", QStringLiteral("Изменить"));
    CloseButton = button("CloseButton", QStringLiteral("Закрыть"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* each : {NewButton, EditButton, DelButton, CloseButton})
        buttons->addWidget(each);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(KeyList, 1);
    layout->addLayout(buttons);
    resize(320, 220);

    KeyList->OnDropped = [this](const QMimeData* data) { Dropped(data); };
    connect(DelButton, &QPushButton::clicked, this, &TGroupFieldForm::DeleteKey);
    connect(NewButton, &QPushButton::clicked, this, [this] {
        TGroupEditForm dialog(QString(), 0, this);
        if (dialog.exec() == QDialog::Accepted)
            NewKey(dialog.FieldEdit->text(), dialog.TableEdit->text());
    });
    connect(EditButton, &QPushButton::clicked, this, [this] {
        const TGroupItem* key = SelectedKey();
        if (!key)
            return;
        // The dialog works on copies of the key's values; EditKey looks the selected key up again
        // after it closes.
        TGroupEditForm dialog(key->FieldName, key->TableID, this);
        if (dialog.exec() == QDialog::Accepted)
            EditKey(dialog.FieldEdit->text(), dialog.TableEdit->text());
    });
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(KeyList, &QListWidget::currentRowChanged, this, [this] {
        DelButton->setEnabled(SelectedKey() != nullptr);
        EditButton->setEnabled(SelectedKey() != nullptr);
    });
    // ShowGroup uses the list and two of the buttons, so it runs once they exist.
    ShowGroup(0);
}

TGroupItem* TGroupFieldForm::SelectedKey() const
{
    const QListWidgetItem* line = KeyList->currentItem();
    return line ? reinterpret_cast<TGroupItem*>(line->data(KeyRole).value<quintptr>()) : nullptr;
}

void TGroupFieldForm::ShowGroup(int group)
{
    group_ = group;
    setWindowTitle(QStringLiteral("Ключи группы №%1").arg(group));
    KeyList->clear();
    // GroupIndex picks the keys: those of other groups stay in the collection and are merely not
    // listed.
    for (int i = 0; i < keys_.Count(); ++i) {
        auto* key = keys_.ItemAs<TGroupItem>(i);
        if (!key || key->GroupIndex != group)
            continue;
        // Passing the list as parent appends the line to it and gives it ownership of the line,
        // not of the key.
        auto* line = new QListWidgetItem(key->Text, KeyList);
        line->setData(KeyRole, QVariant::fromValue(reinterpret_cast<quintptr>(key)));
    }
    // The rebuilt list has no current line, so there is nothing to delete or edit until one is
    // selected.
    DelButton->setEnabled(false);
    EditButton->setEnabled(false);
}

void TGroupFieldForm::Changed()
{
    // The row is read before ShowGroup clears the list. With three keys and the last one deleted,
    // row 2 becomes qMin(2, 1) = 1; with no keys left the result is -1, which selects nothing.
    const int row = KeyList->currentRow();
    ShowGroup(group_);
    KeyList->setCurrentRow(qMin(row, KeyList->count() - 1));
    if (OnChanged)
        OnChanged();
}

void TGroupFieldForm::DeleteKey()
{
    if (TGroupItem* key = SelectedKey()) {
        // The line still points at the deleted key until Changed rebuilds the list, so nothing may
        // read the key between the two calls.
        keys_.Delete(keys_.IndexOf(key));
        Changed();
    }
}

void TGroupFieldForm::NewKey(const QString& fieldName, const QString& table)
{
    auto* key = static_cast<TGroupItem*>(keys_.Add());
    key->FieldName = key->Text = fieldName;
    bool ok = false;
    const int number = table.trimmed().toInt(&ok);
    // The text "12" gives 12, while "12a" or an empty text gives 0.
    key->TableID = ok ? number : 0;
    key->GroupIndex = group_;
    Changed();
}

bool TGroupFieldForm::EditKey(const QString& fieldName, const QString& table)
{
    // Without a selected key nothing changes and OnChanged does not run.
    TGroupItem* key = SelectedKey();
    if (!key)
        return false;
    key->FieldName = key->Text = fieldName;
    bool ok = false;
    const int number = table.trimmed().toInt(&ok);
    if (ok)
        key->TableID = number;
    Changed();
    return true;
}

void TGroupFieldForm::Dropped(const QMimeData* data)
{
    std::optional<TDragRepObject> object = DecodeDragRepObject(data);
    if (!object || !AcceptDrop(*object))
        return;
    auto* key = static_cast<TGroupItem*>(keys_.Add());
    ApplyDragObject(*object, *key);
    // ApplyDragObject does not set the group, and ShowGroup lists a key only under its GroupIndex,
    // so it must be set before Changed.
    key->GroupIndex = group_;
    Changed();
}

void TGroupFieldForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        DeleteKey();
        return;
    }
    QWidget::keyPressEvent(event);
}
