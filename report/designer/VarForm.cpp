/*
 * Shows the names of a caller's name=value list and edits that list in place through a reference.
 * Widget rows and list lines run in parallel, so an index means the same in both; an edit goes to
 * the list first, and Reload then rebuilds the rows from it. Filling the rows fires the same
 * signal as typing in one, and loading_ tells the two apart. Built-in names can be dragged like
 * the others but are neither renamed nor deleted.
 */
#include "report/designer/VarForm.h"

#include "report/designer/DragRepObject.h"
#include "report/template/CellFunctions.h"
#include "report/template/CustomItem.h"

#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int UnusedRole = Qt::UserRole + 1;

const QString VariableBaseName = QStringLiteral("Переменная");

}   // namespace

// The ID carries the position in the list, so it fits only as long as no earlier line is added or
// removed. Text keeps the spelling shown, while the comparison ignores case: _дата gets the same
// Obj as _ДАТА.
TDragRepObject VariableDragObject(const QString& name, int line)
{
    TDragRepObject object;
    object.ID = FirstVarCode + line;
    object.Text = name;
    object.Kind = ikVariable;
    const QString upper = name.toUpper();
    if (upper == QStringLiteral("_ДАТА") || upper == QStringLiteral("_ВРЕМЯ"))
        object.Obj = 30;
    else if (upper == QStringLiteral("_НАИМЕНОВАНИЕ"))
        object.Obj = 10;
    else
        object.Obj = 0;
    return object;
}

// ---- the list ----

void TVarListView::mousePressEvent(QMouseEvent* event)
{
    pressPoint_ = event->position().toPoint();
    pressButton_ = event->button();
    QListWidget::mousePressEvent(event);
}

void TVarListView::mouseMoveEvent(QMouseEvent* event)
{
    // Looks up the row where the button went down, so a quick move off the row still drags it. The
    // horizontal and vertical ways are added: with a start distance of 10, 4 right and 6 down
    // begin the drag.
    QListWidgetItem* item = itemAt(pressPoint_);
    if (!item || pressButton_ == Qt::NoButton ||
        (event->position().toPoint() - pressPoint_).manhattanLength() < QApplication::startDragDistance()) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    TDragRepObject object = VariableDragObject(item->text(), row(item));
    object.RightButton = pressButton_ == Qt::RightButton;
    // Forgotten before exec, which runs until the drop, so that further moves start no second
    // drag. The next press sets it again.
    pressButton_ = Qt::NoButton;
    auto* drag = new QDrag(this);
    drag->setMimeData(EncodeDragRepObject(object));
    drag->exec(Qt::CopyAction);
}

void TVarListView::keyPressEvent(QKeyEvent* event)
{
    QListWidgetItem* item = currentItem();
    // The view has no edit triggers, so Enter is what opens the editor. On a built-in name Enter
    // does nothing; with an editor already open it goes to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && item && state() != EditingState) {
        if (item->flags() & Qt::ItemIsEditable)
            editItem(item);
        return;
    }
    QListWidget::keyPressEvent(event);
}

// ---- the window ----

TVarForm::TVarForm(TStringList& variables, std::function<bool(const QString&)> usesName, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), variables_(variables), usesName_(std::move(usesName))
{
    setObjectName(QStringLiteral("VarForm"));
    setWindowTitle(QStringLiteral("Переменные"));
    ToolBar = new QToolBar(this);
    const auto add = [this](const char* name, const QString& hint, QStyle::StandardPixmap icon) {
        QAction* action = ToolBar->addAction(style()->standardIcon(icon), hint);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(hint);
        return action;
    };
    AddAct = add("AddAct", QStringLiteral("Добавить переменную"), QStyle::SP_FileDialogNewFolder);
    DelAct = add("DelAct", QStringLiteral("Удалить переменную"), QStyle::SP_TrashIcon);
    LoadAct = add("LoadAct", QStringLiteral("Загрузить из файла"), QStyle::SP_DialogOpenButton);
    DelUnVarAct = add("DelUnVarAct", QStringLiteral("Удалить неиспользуемые переменные"), QStyle::SP_DialogResetButton);
    VarList = new TVarListView(this);
    VarList->setObjectName(QStringLiteral("VarList"));
    VarList->setViewMode(QListView::ListMode);
    VarList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar);
    layout->addWidget(VarList);
    resize(220, 300);

    connect(AddAct, &QAction::triggered, this, &TVarForm::AddVariable);
    connect(DelAct, &QAction::triggered, this, &TVarForm::DeleteVariable);
    // LoadFromFile throws when the file cannot be opened, hence the ShowingErrors wrapper around
    // this slot. A cancelled dialog gives an empty name and changes nothing.
    connect(LoadAct, &QAction::triggered, this, ShowingErrors(this, [this] {
        const QString fileName = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                              QStringLiteral("Текстовый файл (*.txt)"));
        if (!fileName.isEmpty())
            LoadFromFile(fileName);
    }));
    connect(DelUnVarAct, &QAction::triggered, this, &TVarForm::MarkUnused);
    connect(VarList, &QListWidget::itemChanged, this, &TVarForm::ItemEdited);
    connect(VarList, &QListWidget::currentRowChanged, this, &TVarForm::UpdateActions);
    // Comes last because it ends in UpdateActions, which needs both VarList and DelAct.
    Reload();
}

bool TVarForm::IsUserVariable(const QString& name)
{
    // Spaces around a name and its case do not turn a built-in name into a user's. The names in
    // BuiltinVarNames have to be upper-case for this to match.
    const QString upper = name.trimmed().toUpper();
    for (const QString& builtin : BuiltinVarNames())
        if (upper == builtin)
            return false;
    return true;
}

void TVarForm::Reload()
{
    // An item created with VarList as parent is in the list at once, so setFlags below already
    // emits itemChanged. clear() frees the old items: callers must not use an item pointer after
    // Reload and have to select a row again.
    loading_ = true;
    VarList->clear();
    for (int i = 0; i < variables_.Count(); ++i) {
        auto* item = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileIcon), variables_.Names(i), VarList);
        if (IsUserVariable(item->text()))
            item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    loading_ = false;
    UpdateActions();
}

void TVarForm::UpdateActions()
{
    const QListWidgetItem* item = VarList->currentItem();
    DelAct->setEnabled(item && IsUserVariable(item->text()));
}

bool TVarForm::NameTaken(const QString& name, int except) const
{
    // Searches the rows, not variables_, which lets LoadFromFile notice names it has just added.
    // except is the row being renamed, or -1 to check them all.
    const QString upper = name.toUpper();
    for (int i = 0; i < VarList->count(); ++i)
        if (i != except && VarList->item(i)->text().toUpper() == upper)
            return true;
    return false;
}

void TVarForm::AddVariable()
{
    QString name = VariableBaseName;
    // With Переменная and Переменная1 present, the loop passes both and stops at Переменная2.
    for (int n = 1; NameTaken(name, -1); ++n)
        name = VariableBaseName + QString::number(n);
    variables_.Add(name + QLatin1Char('='));
    Reload();
    VarList->setCurrentRow(VarList->count() - 1);
    if (OnChanged)
        OnChanged();
}

void TVarForm::DeleteVariable()
{
    const QListWidgetItem* item = VarList->currentItem();
    if (!item || !IsUserVariable(item->text()))
        return;
    const int line = variables_.IndexOfName(item->text());
    if (line >= 0)
        variables_.Delete(line);
    Reload();
    if (OnChanged)
        OnChanged();
}

void TVarForm::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Exception(QStringLiteral("Не удалось открыть файл %1").arg(fileName));
    // Lists made on the older desktops are in Windows-1251.
    const QByteArray bytes = file.readAll();
    QString text = QString::fromUtf8(bytes);
    // Bytes that are not valid UTF-8 decode to the replacement character. "Пе" in Windows-1251 is
    // CF E5, and E5 cannot follow CF in UTF-8, so such a file is decoded again.
    if (text.contains(QChar::ReplacementCharacter))
        text = FromWin1251(bytes);
    TStringList lines;
    lines.SetText(text);
    bool added = false;
    for (int i = 0; i < lines.Count(); ++i) {
        const QString name = lines[i].trimmed();
        if (name.isEmpty() || name.size() >= 20 || NameTaken(name, -1))
            continue;
        variables_.Add(name + QLatin1Char('='));
        // A provisional row, there so that NameTaken catches a name repeated further down the
        // file; the Reload below replaces it.
        new QListWidgetItem(style()->standardIcon(QStyle::SP_FileIcon), name, VarList);
        added = true;
    }
    if (added) {
        Reload();
        if (OnChanged)
            OnChanged();
    }
}

void TVarForm::MarkUnused()
{
    for (int i = 0; i < VarList->count(); ++i) {
        QListWidgetItem* item = VarList->item(i);
        // The callback gets the name trimmed and upper-cased. Without a callback nothing is
        // marked, and a second run clears marks that no longer apply.
        const bool unused = IsUserVariable(item->text()) && usesName_ && !usesName_(item->text().trimmed().toUpper());
        loading_ = true;
        item->setData(UnusedRole, unused);
        item->setIcon(style()->standardIcon(unused ? QStyle::SP_MessageBoxWarning : QStyle::SP_FileIcon));
        loading_ = false;
    }
}

bool TVarForm::Rename(int index, const QString& name)
{
    const QString trimmed = name.trimmed();
    // Passing index as the exception lets a variable change only the case of its own name. A
    // refusal leaves the list as it was and does not call OnChanged.
    if (index < 0 || index >= variables_.Count() || !IsUserVariable(variables_.Names(index)) || trimmed.isEmpty() ||
        !IsUserVariable(trimmed) || NameTaken(trimmed, index)) {
        return false;
    }
    variables_.SetStrings(index, trimmed + QLatin1Char('='));
    if (OnChanged)
        OnChanged();
    return true;
}

void TVarForm::ItemEdited(QListWidgetItem* item)
{
    if (loading_)
        return;
    // The row is taken before Reload frees the item. Reload runs even when Rename refuses, which
    // puts the old name back in place of the rejected text.
    const int index = VarList->row(item);
    if (index < 0 || index >= variables_.Count() || item->text() == variables_.Names(index))
        return;
    Rename(index, item->text());
    Reload();
    VarList->setCurrentRow(index);
}
