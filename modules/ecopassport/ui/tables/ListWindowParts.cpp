#include "modules/ecopassport/ui/tables/ListWindowParts.h"

#include "modules/ecopassport/core/tables/AirTables.h"

#include "modules/ecopassport/ui/tables/PassportListForm.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ChildForm.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/db/IBTransaction.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/InplaceEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace naturecard {

QLabel* ListCaption(const QString& text, QWidget* parent)
{
    auto* caption = new QLabel(text, parent);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFrameShape(QFrame::Panel);
    return caption;
}

TKVGrid* ListGrid(const char* name, TDataSource* source, QWidget* parent, std::initializer_list<TGridColumnSpec> columns,
                  bool readOnly)
{
    auto* grid = new TKVGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->SetOptions(readOnly ? TGridOptions(dgTitles) | dgIndicator : TGridOptions(dgEditing) | dgTitles | dgIndicator | dgTabs);
    grid->ReadOnly = readOnly;
    grid->SetDataSource(source);
    SetGridColumns(grid, columns);
    return grid;
}

TDBEdit* AddFieldRow(QGridLayout* layout, int row, int column, const QString& label, TDataSource* source,
                     const QString& field, bool readOnly)
{
    QWidget* parent = layout->parentWidget();
    layout->addWidget(new QLabel(label, parent), row, column);
    TDBEdit* edit = BoundEdit(parent, source, field, readOnly);
    layout->addWidget(edit, row, column + 1);
    return edit;
}

QToolButton* PickerButton(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QStringLiteral("..."));
    return button;
}

QComboBox* CodeList(const char* name, const QStringList& items, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(items);
    list->setCurrentIndex(-1);
    return list;
}

void ShowListCode(QComboBox* list, const TDataSet* dataSet, const QString& field)
{
    const QSignalBlocker quiet(list);
    const TField* value = dataSet->Active() && !dataSet->IsEmpty() ? dataSet->FindField(field) : nullptr;
    list->setCurrentIndex(value && !value->IsNull() ? CodeListIndex(value->AsVariant(), list->count()) : -1);
}

QComboBox* ReferenceList(const char* name, const QString& select, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    TModuleDM* dm = ModuleDM();
    TkvIBDataSet rows(dm->MainDB, dm->MainTR);
    rows.SelectSQL().SetText(select);
    BindWaterSourceContext(&rows);
    rows.Open();
    for (rows.First(); !rows.Eof(); rows.Next())
        list->addItem(rows.FieldByName(QStringLiteral("NAME"))->AsString(), rows.FieldByName(QStringLiteral("ID"))->AsInteger());
    list->setCurrentIndex(-1);
    return list;
}

void ShowReference(QComboBox* list, const TDataSet* dataSet, const QString& field)
{
    const QSignalBlocker quiet(list);
    const TField* value = dataSet->Active() && !dataSet->IsEmpty() ? dataSet->FindField(field) : nullptr;
    list->setCurrentIndex(value && !value->IsNull() ? list->findData(value->AsInteger()) : -1);
}

void BindWaterSourceContext(TDataSet* dataSet)
{
    auto* rows = static_cast<TkvIBDataSet*>(dataSet);
    if (rows->Transaction() && !rows->Transaction()->InTransaction())
        rows->Transaction()->StartTransaction();
    TParams& params = rows->Params();
    if (TParam* kodp = params.FindParam(QStringLiteral("pKODP")))
        kodp->SetAsString(CurKODP);
    if (TParam* region = params.FindParam(QStringLiteral("pREG")))
        region->SetAsString(CurRegion);
    if (TParam* year = params.FindParam(QStringLiteral("YEAR_")))
        year->SetAsInteger(CurYear);
}

void RequeryAfterChanges(TkvIBDataSet* rows, const std::function<void()>& fit)
{
    rows->AfterPost = rows->AfterDelete = [rows, fit](TDataSet*) {
        CommitRetaining(rows);
        rows->ReQueryAndRelocate(QStringLiteral("ID"));
        if (fit)
            fit();
    };
}

void AddNavigator(QToolBar* bar, TDataSource* source)
{
    auto* navigator = new TDBNavigator(bar);
    navigator->setObjectName(QStringLiteral("Navigator"));
    navigator->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast});
    navigator->SetHints({QStringLiteral("Первая запись"), QStringLiteral("Предыдущая запись"), QStringLiteral("Следующая запись"),
                         QStringLiteral("Последняя запись")});
    navigator->SetDataSource(source);
    bar->addWidget(navigator);
}

void EnableWithSavedRow(std::initializer_list<QAction*> actions, TDataSet* rows, std::function<bool()> also)
{
    const QList<QAction*> enabled(actions);
    const auto update = [enabled, rows, also = std::move(also)] {
        for (QAction* action : enabled)
            action->setEnabled(RowSaved(rows) && !ReadOnlyMode && (!also || also()));
    };
    for (TDataSetNotifyEvent* event : {&rows->AfterScroll, &rows->AfterPost, &rows->AfterDelete, &rows->AfterOpen})
        *event = [update, previous = *event](TDataSet* d) {
            if (previous)
                previous(d);
            update();
        };
    update();
    // and while the window is idle, which a cancel or a fresh read passes through too
    if (!enabled.isEmpty()) {
        auto* idle = new QTimer(enabled.first());
        QObject::connect(idle, &QTimer::timeout, idle, update);
        idle->start(200);
    }
}

void FitNameColumn(TKVGrid* grid, int column)
{
    int rest = grid->viewport()->width() - 14;
    for (int other = 0; other < grid->Columns().Count(); ++other)
        if (other != column)
            rest -= grid->ColumnWidth(other);
    if (rest > 40)
        grid->Column(column)->SetWidth(rest);
}

void DropDownOnColEnter(TKVGrid* grid, QList<int> columns)
{
    grid->OnColEnter = [grid, columns](QObject*) {
        const int column = grid->SelectedIndex();
        if (!columns.contains(column) || !grid->Column(column)->HasPickList() || grid->Column(column)->ReadOnly())
            return;
        grid->SetEditorMode(true);
        if (TInplaceEdit* editor = grid->InplaceEditor(); editor && grid->EditorMode())
            editor->DropDown(grid->Column(column)->PickList);
    };
}

void FitNameColumnOnResize(TKVGrid* grid, int column)
{
    RefitOnResize(grid, [grid, column] { FitNameColumn(grid, column); });
}

void BindRowActions(TChildForm* window, const std::function<void()>& add, const std::function<void()>& remove)
{
    window->AddAct->setShortcut(QKeySequence(Qt::Key_Insert));
    window->DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    window->DelAct->disconnect(window);
    QObject::connect(window->AddAct, &QAction::triggered, window, ShowingErrors(window, add));
    QObject::connect(window->DelAct, &QAction::triggered, window, ShowingErrors(window, remove));
}

QAction* SetFileMenu(TChildForm* window, std::initializer_list<QAction*> actions)
{
    window->TopToolBar->clear();
    QMenu* file = AddMenuButton(window, window->TopToolBar, QStringLiteral("Файл"));
    for (QAction* action : actions) {
        if (action)
            file->addAction(action);
        else
            file->addSeparator();
    }
    QAction* help = AddFormAction(window, "HelpAct", QStringLiteral("Помощь"), QString(), Qt::Key_F1);
    help->setEnabled(false);
    window->TopToolBar->addAction(help);
    return help;
}

void SetListBars(TPassportListForm* window, std::initializer_list<QAction*> actions, TDataSource* navigated)
{
    SetFileMenu(window, actions);
    if (navigated)
        AddNavigator(window->ToolBar1, navigated);
    for (QAction* action : actions)
        if (action)
            window->ToolBar1->addAction(action);
}

std::pair<QAction*, QAction*> AddPrintMenu(TChildForm* window, QToolBar* bar, const QString& secondCaption,
                                           const std::function<void(bool modified)>& print)
{
    std::pair<QAction*, QAction*> actions;
    auto& [gost, modified] = actions;
    gost = AddFormAction(window, "PrintGostAct", QStringLiteral("по ГОСТ Р 17.0.0.06 - 2000"), QString(),
                         QKeySequence(Qt::CTRL | Qt::Key_P));
    modified = AddFormAction(window, "PrintModifiedAct", secondCaption);
    QObject::connect(gost, &QAction::triggered, window, ShowingErrors(window, [print] { print(false); }));
    QObject::connect(modified, &QAction::triggered, window, ShowingErrors(window, [print] { print(true); }));
    QMenu* menu = AddMenuButton(window, bar, QStringLiteral("Печать"));
    menu->addAction(gost);
    menu->addAction(modified);
    return actions;
}

QAction* AddPrintAction(TChildForm* window, const std::function<void()>& print)
{
    QAction* action = AddFormAction(window, "PrintAct", QStringLiteral("Печать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QObject::connect(action, &QAction::triggered, window, ShowingErrors(window, print));
    return action;
}

void PickChildCode(TDataSet* parent, TDataSet* child, const QString& field, const QString& klName, int filterFlag,
                   const QString& filter)
{
    PostPending(parent);
    if (!ReadOnlyMode && RowSaved(parent))
        StoreClassifierCode(child, field, klName, filterFlag, filter);
}

namespace {

const TListLevel* FocusedLevel(const std::vector<TListLevel>& lists)
{
    const QWidget* focused = QApplication::focusWidget();
    for (const TListLevel& level : lists)
        if (focused && (focused == level.Grid || level.Grid->isAncestorOf(focused)))
            return &level;
    return nullptr;
}

}   // namespace

void InsertIntoFocusedList(const std::vector<TListLevel>& lists)
{
    const TListLevel* level = FocusedLevel(lists);
    if (!level || ReadOnlyMode || !level->Rows->Active() || !level->Rows->CanInsert)
        return;
    if (!level->Parent || RowSaved(level->Parent))
        level->Rows->Append();
}

void DeleteFromFocusedList(QWidget* window, const std::vector<TListLevel>& lists, const TkvIBDataSet* main)
{
    const TListLevel* level = FocusedLevel(lists);
    if (!level || ReadOnlyMode || (main && !RowSaved(main)) || !level->Rows->Active() || level->Rows->IsEmpty() ||
        !level->Rows->CanDelete)
        return;
    if (AskToDelete(window, level->Rows->FieldByName(QString::fromLatin1(level->NameField))->AsString()))
        level->Rows->Delete();
}

void StoreRowValue(TDataSet* dataSet, const QString& field, const QVariant& value)
{
    if (dataSet->State() == dsBrowse)
        dataSet->Edit();
    dataSet->FieldByName(field)->SetAsVariant(value);
    dataSet->Post();
}

}   // namespace naturecard
