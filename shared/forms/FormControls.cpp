/*
 * Collects the steps that table windows repeat when they build grids, bound edits, actions, tool
 * bars and lookup lists. Most functions create an object, hand it to a Qt parent that will free
 * it, and return it for further setup. Two work on what already exists: SortByGridField rewrites a
 * query and reopens its data set, and DetachDataControls cuts controls from their sources before a
 * window is taken apart.
 */
#include "shared/forms/FormControls.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/VestraForm.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMemo.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TkvColumn* AddGridColumn(TKVGrid* grid, const QString& field, const QString& title, const QString& fullName,
                         bool readOnly)
{
    // The cast is unchecked: it relies on the grid's column collection creating TkvColumn objects.
    auto* column = static_cast<TkvColumn*>(grid->Columns().Add(field));
    column->SetTitle(title);
    column->FullName = fullName.isEmpty() ? title : fullName;
    column->SetReadOnly(readOnly);
    return column;
}

void SortByGridField(TkvIBDataSet* dataSet, const QString& field, QString& sorted)
{
    // The field name goes into the query as text, so a name the data set does not know leaves the
    // query and the sort state as they were.
    if (!dataSet->FindField(field))
        return;
    const QString ascending = QStringLiteral("order by ") + field;
    // The first click on NAME gives "order by NAME", the second adds " desc", and the third no
    // longer equals the ascending text, so it turns back. Another field starts ascending.
    sorted = sorted == ascending ? ascending + QStringLiteral(" desc") : ascending;
    TSQLStrings& select = dataSet->SelectSQL();
    // The last line is overwritten whatever it holds, so the select must keep its sort clause
    // alone on that line and must not be empty.
    select.SetStrings(select.Count() - 1, sorted);
    dataSet->Close();
    dataSet->Open();
}

QAction* AddFormAction(QWidget* form, const char* name, const QString& caption, const QString& hint,
                       const QKeySequence& shortcut)
{
    auto* action = new QAction(caption, form);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint.isEmpty() ? caption : hint);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget; being the form's child object is
    // not enough.
    form->addAction(action);
    return action;
}

TLookupList* MakeLookupList(TVestraForm* owner, TDataSource* target, const QString& select, const QString& fieldPair,
                            const QString& titles, const QString& displayFields)
{
    TkvIBDataSet* reference = owner->CreateDataSet();
    reference->SelectSQL().SetText(select);
    auto* picker = new TLookupForm(owner);
    picker->resize(360, 240);
    auto* list = new TLookupList(picker);
    list->setObjectName(QStringLiteral("LookupList"));
    auto* layout = new QVBoxLayout(picker);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    list->ReadOnly = true;
    // The source has no parent, so the picker's destroyed signal is what frees it. It has to
    // outlast the list, which is bound to it.
    auto* source = new TDataSource(reference);
    list->SetDataSource(source);
    // The picker's widgets are gone when it reports its end.
    QObject::connect(picker, &QObject::destroyed, [source] { delete source; });
    list->FieldPair = fieldPair;
    list->TargetSource = target;
    // the list's columns are made from the fields, which the data set has only once open
    reference->AfterOpen = [list, displayFields, titles](TDataSet*) {
        list->SetDisplayFields(displayFields);
        list->SetTitles(titles);
    };
    return list;
}

TDBEdit* BoundEdit(QWidget* parent, TDataSource* source, const QString& field, bool readOnly, int width)
{
    auto* edit = new TDBEdit(parent);
    edit->setObjectName(field + QStringLiteral("Edit"));
    edit->SetDataSource(source);
    edit->SetDataField(field);
    edit->setReadOnly(readOnly);
    // Zero or a negative width sets no fixed size.
    if (width > 0)
        edit->setFixedWidth(width);
    return edit;
}

TDBMemo* BoundMemo(QWidget* parent, TDataSource* source, const QString& field, bool readOnly, int maxHeight)
{
    auto* memo = new TDBMemo(parent);
    memo->setObjectName(field + QStringLiteral("Memo"));
    memo->SetDataSource(source);
    memo->SetDataField(field);
    memo->setReadOnly(readOnly);
    if (maxHeight > 0)
        memo->setMaximumHeight(maxHeight);
    return memo;
}

QToolButton* AddBarButton(QToolBar* bar, const char* name, const QString& caption)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(button);
    return button;
}

QAction* AddActionButton(QToolBar* bar, QAction* action)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(action->objectName() + QStringLiteral("Button"));
    // The style is copied once here; a later change of the bar's style does not reach this button.
    button->setToolButtonStyle(bar->toolButtonStyle());
    button->setDefaultAction(action);
    // The returned item is the one the bar makes for the button, not the action passed in.
    return bar->addWidget(button);
}

QMenu* AddMenuButton(QWidget* window, QToolBar* bar, const QString& title)
{
    auto* menu = new QMenu(title, window);
    auto* button = new QToolButton(bar);
    button->setText(title);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(button);
    return menu;
}

void PopupUnderAction(QMenu* menu, QToolBar* bar, QAction* action)
{
    // A null bar is accepted and leads to the mouse position, as does an action without a widget
    // on the bar.
    QWidget* button = bar ? bar->widgetForAction(action) : nullptr;
    menu->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
}

void AddMenuToBar(QToolBar* bar, QMenu* menu)
{
    // The bar creates the button while adding the action, so the popup mode can be set only
    // afterwards.
    bar->addAction(menu->menuAction());
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(menu->menuAction())))
        button->setPopupMode(QToolButton::InstantPopup);
}

void DetachDataControls(QWidget* window)
{
    // findChildren searches through nested children as well, so controls on inner panels and pages
    // are reached without being listed.
    for (auto* edit : window->findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    for (auto* memo : window->findChildren<TDBMemo*>())
        memo->SetDataSource(nullptr);
    for (auto* grid : window->findChildren<TDBGrid*>())
        grid->SetDataSource(nullptr);
}
