/*
 * Builds the common window of the older reference books and supplies the helpers their subclasses
 * fill it with. The constructor lays out the tool bars, an empty content area and the status bar.
 * A subclass then creates data sets, sources and grids through the New... helpers, opens the sets
 * and assigns the callbacks. Data sets and sources belong to the form, and callers get plain
 * pointers that last as long as it does. Adding and deleting act on the grid that has the focus,
 * and the counter and the action states are recomputed as the window repaints, is shown or is
 * activated.
 */
#include "modules/methods/ui/OlderBookForm.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/ui/IstInf.h"
#include "modules/methods/ui/OlderGrid.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/DatabaseError.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace methodbook {

namespace {

QAction* newAction(QWidget* owner, const char* name, const QString& caption, const QKeySequence& key,
                   const QString& hint)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(key);
    action->setToolTip(hint);
    // Attaching the action to the window keeps its shortcut working where no tool bar shows it:
    // DelAct sits only in the menu.
    owner->addAction(action);
    return action;
}

// The rows of the grid, when the widget is one with a data set.
TDataSet* GridRows(QWidget* widget)
{
    // The cast gives null both for a null widget and for one that is no grid, so callers may pass
    // focusWidget() unchecked and test only the result.
    auto* grid = qobject_cast<TKVGrid*>(widget);
    return grid && grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
}

QToolButton* newButton(QToolBar* bar, const char* name, const QString& caption)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    bar->addWidget(button);
    return button;
}

}   // namespace

TOlderBookForm::TOlderBookForm(QWidget* owner, const QString& caption, int istInfCode)
    : QDialog(owner), IstInfCode(istInfCode)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    AddAct2 = newAction(this, "AddAct2", QStringLiteral("Ввод"), Qt::Key_Insert, QStringLiteral("Ввести запись"));
    DelAct = newAction(this, "DelAct", QStringLiteral("Удалить"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                       QStringLiteral("Удалить запись"));
    CopyAct = newAction(this, "CopyAct", QStringLiteral("Печать"), QKeySequence(Qt::CTRL | Qt::Key_P),
                        QStringLiteral("Печать таблицы"));
    ReturnAct = newAction(this, "ReturnAct", QStringLiteral("Выход"), QKeySequence(Qt::ALT | Qt::Key_F4),
                          QStringLiteral("Назад"));
    HelpAct = newAction(this, "HelpAct", QStringLiteral("Помощь"), Qt::Key_F1, QStringLiteral("Помощь"));
    Action1 = newAction(this, "Action1", QStringLiteral("Источники"), QKeySequence(), QString());
    // The action is on the tool bar in each book; with code 0 it is merely hidden.
    Action1->setVisible(istInfCode != 0);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    MainMenu = new QMenu(this);
    QMenu* file = MainMenu->addMenu(QStringLiteral("Файл"));
    file->setObjectName(QStringLiteral("FileItem"));
    file->addActions({AddAct2, DelAct, CopyAct});
    file->addSeparator();
    MainMenu->addAction(HelpAct);
    auto* fileButton = newButton(ToolBar1, "FileButton", QStringLiteral("Файл"));
    fileButton->setMenu(MainMenu);
    fileButton->setPopupMode(QToolButton::InstantPopup);
    ToolBar1->addAction(HelpAct);
    ToolBar1->addAction(ReturnAct);
    layout->addWidget(ToolBar1);

    // Subclasses put their grids here. The stretch of 1 gives this area the spare height, while
    // the bars keep theirs.
    Content = new QVBoxLayout;
    layout->addLayout(Content, 1);

    ToolBar2 = new QToolBar(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar2->addAction(AddAct2);
    DopInfButton = newButton(ToolBar2, "DopInfButton", QStringLiteral("Доп.информация"));
    CodeButton = newButton(ToolBar2, "CodeButton", QStringLiteral("Коды"));
    SortButton = newButton(ToolBar2, "SortButton", QStringLiteral("По наимен."));
    FindButton = newButton(ToolBar2, "FindButton", QStringLiteral("Поиск"));
    OsnObButton = newButton(ToolBar2, "OsnObButton", QStringLiteral("Осн.обозначения"));
    ToolBar2->addAction(Action1);
    ToolBar2->addAction(CopyAct);
    VubButton = newButton(ToolBar2, "VubButton", QStringLiteral("Выбор"));
    layout->addWidget(ToolBar2);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    auto* first = new QLabel(StatusBar);
    first->setFixedWidth(120);
    HintPanel = new QLabel(StatusBar);
    HintPanel->setFixedWidth(300);
    auto* total = new QLabel(QStringLiteral("  Всего записей:"), StatusBar);
    total->setFixedWidth(100);
    CountPanel = new QLabel(StatusBar);
    CountPanel->setObjectName(QStringLiteral("CountPanel"));
    CountPanel->setFixedWidth(40);
    CountPanel->setAlignment(Qt::AlignCenter);
    for (QLabel* panel : {first, HintPanel, total, CountPanel})
        StatusBar->addWidget(panel);
    layout->addWidget(StatusBar);

    // OnAdd and OnPrint are tested when the action fires, not here, because a subclass can assign
    // them only after this constructor has run.
    connect(AddAct2, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (OnAdd)
                    OnAdd();
            }));
    connect(CopyAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (OnPrint)
                    OnPrint();
            }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DelActExecute(); }));
    connect(ReturnAct, &QAction::triggered, this, [this] { close(); });
    connect(Action1, &QAction::triggered, this, [this] {
        TIstInfForm sources(this, IstInfCode);
        sources.exec();
    });
    setWindowState(windowState() | Qt::WindowMaximized);
}

TOlderBookForm::~TOlderBookForm()
{
    // Closing happens in the destructor body, while the sources and grids still exist; the members
    // and child widgets are destroyed only afterwards.
    for (auto& dataSet : dataSets_)
        dataSet->Close();
}

TkvIBDataSet* TOlderBookForm::NewDataSet(const QString& select, const QString& table)
{
    // The vector holds pointers, so when it grows the data sets stay where they are and pointers
    // returned earlier remain valid.
    dataSets_.push_back(NewBookDataSet(select, table));
    TkvIBDataSet* dataSet = dataSets_.back().get();
    // Without a table there is nowhere to write, so the set is made read-only.
    if (table.isEmpty())
        dataSet->CanEdit = dataSet->CanInsert = dataSet->CanDelete = false;
    return dataSet;
}

TDataSource* TOlderBookForm::NewSource(TDataSet* dataSet)
{
    sources_.push_back(std::make_unique<TDataSource>(dataSet));
    return sources_.back().get();
}

TKVGrid* TOlderBookForm::NewGrid(QWidget* parent, const char* name, TDataSource* source,
                                 const std::vector<std::pair<QString, QString>>& columns)
{
    return NewOlderGrid(parent, name, source, columns);
}

void TOlderBookForm::OpenWith(TkvIBDataSet* dataSet, const QVariantMap& params)
{
    OpenWithParams(dataSet, params);
    dataSet->Last();   // the master lists are fetched whole, so that the count is the full count
    dataSet->First();
}

void TOlderBookForm::MapDuplicateKey(TDataSet* dataSet)
{
    dataSet->OnPostError = [](TDataSet*, EDatabaseError& error, TDataAction& action) {
        // The repeated key is recognised by the text PRIMARY, case-sensitively, in the error
        // message. Other errors keep their own text, and the post fails in either case.
        if (error.Message.contains(QLatin1String("PRIMARY")))
            error.Message = QStringLiteral("Значение не уникально");
        action = daFail;
    };
}

void TOlderBookForm::NumberRows(TDataSet* dataSet, const QString& table, const QString& key,
                                const QStringList& groupFields, std::function<void(TDataSet*)> fill)
{
    // This takes the BeforePost slot, so a handler assigned later replaces the numbering. The
    // arguments are captured by value because the handler outlives the call. The fill step must
    // come first: it sets the group fields by which the largest key is sought. If that key is 14
    // in the row's group, an empty key becomes 15.
    dataSet->BeforePost = [table, key, groupFields, fill](TDataSet* row) {
        if (fill)
            fill(row);
        NumberKeyWhenEmpty(row, table, key, groupFields);
    };
}

void TOlderBookForm::AppendToFocusedGrid()
{
    // a list that is not open (a book without a type to show) takes no rows
    TDataSet* rows = GridRows(focusWidget());
    // The static cast is valid because GridRows returns a set only when the focused widget is a
    // TKVGrid.
    if (rows && rows->Active() && static_cast<TKVGrid*>(focusWidget())->SelectedIndex() >= 0)
        rows->Append();
}

void TOlderBookForm::DelActExecute()
{
    // Clicking a tool button does not take the focus from the grid, so the user's list is still
    // found here. It is fetched before the question, which fixes the target whatever happens to
    // the focus meanwhile.
    TDataSet* rows = GridRows(focusWidget());
    if (!rows || !rows->Active())
        return;
    const auto answer = QMessageBox::question(this, QStringLiteral("Внимание"), QStringLiteral("Удалить запись?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        rows->Delete();
}

void TOlderBookForm::CountRecActUpdate()
{
    QWidget* focused = focusWidget();
    HintPanel->setText(QLatin1Char(' ') + (focused ? focused->toolTip() : QString()));
    // CountedList, when set, is called even with a null widget and may return null; the counter
    // then keeps its last number.
    TDataSource* counted = CountedList ? CountedList(focused) : DataSource;
    // An unset "tag" property reads as 0, so counting is on by default; a nonzero tag leaves
    // CountPanel to whoever set it.
    if (StatusBar->property("tag").toInt() == 0 && counted && counted->DataSet() && counted->DataSet()->Active())
        CountPanel->setText(QString::number(counted->DataSet()->RecordCount()));
    TDataSet* focusedRows = GridRows(focused);
    // An open but empty list is enough for adding, so its first row can be entered, whereas
    // deleting under its flag also needs at least one row.
    AddAct2->setEnabled(OnAdd && (!AddNeedsFocusedGrid || (focusedRows && focusedRows->Active())));
    DelAct->setEnabled(!DeleteNeedsFocusedRows || (focusedRows && focusedRows->Active() && focusedRows->RecordCount() > 0));
}

bool TOlderBookForm::event(QEvent* event)
{
    // No signal reports focus or row changes here, so the repaint request they cause serves as the
    // trigger. The update can request a repaint itself, but setting an unchanged text or state
    // does nothing, so it settles. Keep it cheap, as it runs often.
    if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Show ||
        event->type() == QEvent::WindowActivate)
        CountRecActUpdate();
    return QDialog::event(event);
}

}   // namespace methodbook
