#include "tests/walk/WindowWalk.h"

#include <utility>

#include "tests/walk/WalkMessages.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldValue.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/testing/TypeText.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <optional>

namespace {

const QString ExitCaption = QStringLiteral("Выход");
// Captions that end the window they are in: pressed only to close it, never among its actions.
const QStringList ClosingCaptions{ExitCaption,           QStringLiteral("Закрыть"), QStringLiteral("Отмена"),
                                  QStringLiteral("Отменить"), QStringLiteral("ОК"),  QStringLiteral("OK"),
                                  QStringLiteral("Выйти")};
const QStringList CancelCaptions{QStringLiteral("Отмена"), QStringLiteral("Отменить"), QStringLiteral("Закрыть")};
constexpr int WindowWaitMs = 1000;   // how long Show may keep a window of its own before it is walked
constexpr int WalkedLevels = 2;      // a task's window, and the windows its actions open
constexpr int LongestTypedText = 300;   // a field longer is not typed past its end (it would take long)

// What is typed into a field of each kind: a good value, then one the field must refuse.
struct TTypedValues
{
    QString Good;
    QString Bad;
};

const QString CyrillicWord = QStringLiteral("Проверка");

bool IsDateType(TFieldType type)
{
    return type == ftDate || type == ftDateTime;
}

// The values typed into a field, none for a kind the walk does not type (times, blobs, booleans).
std::optional<TTypedValues> ValuesFor(const TField* field)
{
    const TFieldType type = field->DataType();
    if (IsNumericFieldType(type))
        return TTypedValues{QStringLiteral("1"), QStringLiteral("a")};
    if (IsDateType(type))
        return TTypedValues{QStringLiteral("01.03.2026"), QStringLiteral("31.02.2026")};
    if (!IsStringFieldType(type))
        return std::nullopt;
    const int size = field->Size;
    const QString good = size > 0 ? CyrillicWord.left(size) : CyrillicWord;
    const QString longer = size > 0 && size < LongestTypedText ? CyrillicWord.repeated(size / CyrillicWord.size() + 1).left(size + 1) : QString();
    return TTypedValues{good, longer};
}

QString Plain(QString caption)
{
    return caption.remove(QLatin1Char('&')).trimmed();
}

// A key with the character it types, as the keyboard gives it.
void PressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QString text = modifiers != Qt::NoModifier ? QString()
                         : key == Qt::Key_Return      ? QStringLiteral("\r")
                         : key == Qt::Key_Escape      ? QStringLiteral("\x1b")
                         : key == Qt::Key_Space       ? QStringLiteral(" ")
                                                      : QString();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

QWidget* KeyTarget(QWidget* control)
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : control;
}

// A window a user sees: a shown top-level widget apart from menus, tool tips and the like.
bool IsShownWindow(const QWidget* widget)
{
    return widget->isWindow() && widget->isVisible()
           && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
}

QList<QPointer<QWidget>> ShownWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (IsShownWindow(widget))
            windows << widget;
    return windows;
}

bool IsWaitWindow(const QWidget* window)
{
    return window->inherits("TMessageForm") || window->objectName() == QLatin1String("MessageForm");
}

// Qt's own dialogs (files, colours, fonts, values asked for) are only answered, not walked.
bool IsQtDialog(const QWidget* window)
{
    return qobject_cast<const QFileDialog*>(window) || qobject_cast<const QColorDialog*>(window)
           || qobject_cast<const QFontDialog*>(window) || qobject_cast<const QInputDialog*>(window)
           || qobject_cast<const QProgressDialog*>(window);
}

QString Title(const QWidget* window)
{
    const QString title = window->windowTitle().trimmed();
    return QStringLiteral("«%1» (%2)").arg(title, QString::fromLatin1(window->metaObject()->className()));
}

bool Usable(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled();
}

// An action a user can reach: in a shown menu bar or tool bar, in a menu reachable itself or hung on a
// shown button, or a shortcut of a shown widget. Actions of hidden pages and of menus no one shows are
// not pressed.
bool Reachable(const QAction* action, int depth = 0)
{
    if (depth > 8)
        return false;
    for (QObject* object : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(object)) {
            if (Reachable(menu->menuAction(), depth + 1))
                return true;
            QWidget* owner = menu->parentWidget();
            const auto* tool = qobject_cast<const QToolButton*>(owner);
            const auto* push = qobject_cast<const QPushButton*>(owner);
            if (((tool && tool->menu() == menu) || (push && push->menu() == menu)) && owner->isVisible())
                return true;
            continue;
        }
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && widget->isVisible() && (!widget->isWindow() || !action->shortcut().isEmpty()))
            return true;
    }
    return false;
}

// A PDF file with at least one page in it.
bool HasPage(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return page.match(QString::fromLatin1(file.readAll())).hasMatch();
}

}   // namespace

TWindowWalk::TWindowWalk()
{
    qApp->installEventFilter(this);
}

TWindowWalk::~TWindowWalk()
{
    qApp->removeEventFilter(this);
}

// A modal window is answered once its own event loop runs. A window that Show keeps open without
// being modal (waiting in a loop of its own for it to close) is walked after a while.
bool TWindowWalk::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        QPointer<QWidget> window(widget);
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && actionDepth_ > 0)
            QTimer::singleShot(0, menu, [menu] { menu->close(); });   // a menu a button pops up: its items are pressed apart
        else if (widget->isWindow() && widget->isModal())
            QTimer::singleShot(0, this, [this, window] { answerModal(window); });
        else if (showing_ && IsShownWindow(widget))
            QTimer::singleShot(WindowWaitMs, this, [this, window] { walkWhenIdle(window); });
    }
    return false;
}

// A window shown while another is being walked (a form the first one docks, say) waits its turn.
void TWindowWalk::walkWhenIdle(QPointer<QWidget> window)
{
    if (!showing_ || !window || !window->isVisible() || walked_.contains(window) || IsWaitWindow(window))
        return;
    if (actionDepth_ > 0) {
        QTimer::singleShot(WindowWaitMs, this, [this, window] { walkWhenIdle(window); });
        return;
    }
    walkTaskWindow(window);
}

bool TWindowWalk::WalkTask(const std::function<void()>& show, bool windowless)
{
    Problems.clear();
    Notes.clear();
    Counts = {};
    Caption.clear();
    walked_.clear();
    boxTexts_.clear();
    const QList<QPointer<QWidget>> before = ShownWindows();
    showing_ = true;
    show();
    showing_ = false;
    settle();
    for (const QPointer<QWidget>& window : ShownWindows())
        if (window && !before.contains(window) && !walked_.contains(window) && !IsWaitWindow(window))
            walkTaskWindow(window);
    for (const QPointer<QWidget>& window : ShownWindows()) {
        if (before.contains(window) || !window)
            continue;
        if (IsWaitWindow(window))
            Notes << QStringLiteral("the wait window stayed open");
        else
            Problems << QStringLiteral("window left open: ") + Title(window);
        window->hide();   // the next task starts clean
    }
    if (Counts.Windows == 0 && !windowless) {
        // a task that needs a choice first (an enterprise, a region) asks for it: as the host's user sees
        const QStringList asked = boxTexts_.filter(QRegularExpression(QStringLiteral("^Выберите ")));
        if (asked.isEmpty())
            Problems << QStringLiteral("no window opened");
        else
            Notes << QStringLiteral("no window: «%1»").arg(asked.first());
    }
    return Problems.isEmpty();
}

void TWindowWalk::answerModal(QPointer<QWidget> window)
{
    if (!window || !window->isVisible())
        return;
    if (auto* box = qobject_cast<QMessageBox*>(window.data())) {
        noteBox(box);
        answerQuestion(box);
    } else if (auto* print = qobject_cast<QPrintDialog*>(window.data())) {
        printToFile(print);
    } else if (showing_ && actionDepth_ == 0) {
        walkTaskWindow(window);   // a task window the module shows modally
    } else if (level_ < WalkedLevels && !IsQtDialog(window) && !IsWaitWindow(window)) {
        walkOpened(window);       // a dialog an action opened
    } else {
        answerQuestion(window);
    }
}

// A window Show opened: walked, closed, and put out of the way when it stays.
void TWindowWalk::walkTaskWindow(QPointer<QWidget> window)
{
    walked_ << window;
    if (Caption.isEmpty())
        Caption = window->windowTitle().trimmed();
    walkWindow(window);
    if (window && window->isVisible())
        closeWindow(window);
    if (window && window->isVisible()) {
        declining_ = true;
        closeWindow(window);
        declining_ = false;
    }
    if (window && window->isVisible()) {
        Problems << QStringLiteral("window left open: ") + Title(window);
        answerQuestion(window);
        if (window)
            window->hide();
    }
}

// A window an action opened: walked one level deep, closed by its own cancel, else Escape.
void TWindowWalk::walkOpened(QPointer<QWidget> window)
{
    walked_ << window;
    walkWindow(window);
    if (!window || !window->isVisible())
        return;
    ++actionDepth_;
    declining_ = true;
    QAbstractButton* cancel = nullptr;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (Usable(button) && CancelCaptions.contains(Plain(button->text()))) {
            cancel = button;
            break;
        }
    if (cancel)
        cancel->click();
    settle();
    if (window && window->isVisible())
        closeWindow(window);
    if (window && window->isVisible())
        answerQuestion(window);
    declining_ = false;
    --actionDepth_;
    if (window && window->isVisible()) {
        Problems << QStringLiteral("window left open: ") + Title(window);
        window->hide();
    }
}

void TWindowWalk::answerQuestion(QWidget* window)
{
    QPointer<QWidget> guard(window);
    if (auto* box = qobject_cast<QMessageBox*>(window); box && (declining_ || actionDepth_ > 0)) {
        if (QAbstractButton* no = box->button(QMessageBox::No)) {
            no->click();
            return;
        }
    }
    PressKey(window, Qt::Key_Escape);
    if (guard && guard->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(guard.data()))
            dialog->reject();
        else
            guard->close();
    }
}

void TWindowWalk::noteBox(const QMessageBox* box)
{
    boxTexts_ << box->text();
    const QString after = pressed_.isEmpty() ? QString() : QStringLiteral(" (after «%1»)").arg(pressed_.last());
    for (const QString& fault : MessageFaults(box->windowTitle() + QStringLiteral(": ") + box->text()
                                              + QLatin1Char(' ') + box->informativeText()))
        Problems << fault + after;
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]{2,}"));
    for (const QAbstractButton* button : box->buttons()) {
        const QString caption = Plain(button->text());
        if (caption != QLatin1String("OK") && latin.match(caption).hasMatch())
            Problems << QStringLiteral("button not in Russian: «%1»").arg(caption) + after;
    }
}

// The print-to-file path of a machine without a printer: the dialog's PDF output, into a file of the
// walk's, looked at once the action that printed is over.
void TWindowWalk::printToFile(QPrintDialog* dialog)
{
    const QString file = printFolder_.filePath(QStringLiteral("print-%1.pdf").arg(++printNumber_));
    dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog->printer()->setOutputFileName(file);
    printFiles_ << file;
    dialog->done(QDialog::Accepted);
}

// Shows each page, types into each control, presses each action.
void TWindowWalk::walkWindow(QWidget* window)
{
    QPointer<QWidget> guard(window);
    ++Counts.Windows;
    ++level_;
    ++actionDepth_;
    window->activateWindow();
    // a window opened from another one is walked on its own: the outer one's state comes back after
    const auto outerTyped = std::exchange(typed_, {});
    const bool outerSaved = std::exchange(saved_, false);
    walkControls(window);
    if (guard)
        walkPages(guard);
    if (guard && guard->isVisible())
        pressAll(guard);
    saved_ = outerSaved;
    typed_ = outerTyped;
    --actionDepth_;
    --level_;
}

// Each page of each tab bar shown in turn, the controls it shows walked; bars the pages show are
// walked as they appear.
void TWindowWalk::walkPages(QWidget* window)
{
    QPointer<QWidget> guard(window);
    QList<QPointer<QTabBar>> done;
    for (bool found = true; found && guard && guard->isVisible();) {
        found = false;
        for (QTabBar* bar : guard->findChildren<QTabBar*>()) {
            if (done.contains(bar) || !bar->isVisible())
                continue;
            found = true;
            done << bar;
            QPointer<QTabBar> tabs(bar);
            for (int i = 0; tabs && i < tabs->count() && guard && guard->isVisible(); ++i) {
                if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                settle();
                ++Counts.Pages;
                if (guard)
                    walkControls(guard);
            }
            break;   // the list of bars may have changed with the pages
        }
    }
}

// The window's visible controls not yet walked.
void TWindowWalk::walkControls(QWidget* window)
{
    QPointer<QWidget> guard(window);
    QList<QPointer<QWidget>> controls;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (!typed_.contains(child)
            && (child->inherits("TDBGrid") || qobject_cast<QAbstractItemView*>(child)
                || qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QComboBox*>(child)
                || qobject_cast<QCheckBox*>(child) || (qobject_cast<QLineEdit*>(child) && !child->inherits("TInplaceEdit"))))
            controls << child;
    for (const QPointer<QWidget>& control : controls) {
        if (!guard || !guard->isVisible())
            break;
        if (!Usable(control) || control->focusPolicy() == Qt::NoFocus || !control->window()->isVisible())
            continue;
        typed_ << control;
        walkControl(control);
    }
}

void TWindowWalk::walkControl(QWidget* control)
{
    QPointer<QWidget> guard(control);
    control->setFocus(Qt::TabFocusReason);
    settle();
    if (!guard)
        return;
    if (control->inherits("TDBGrid")) {
        walkGrid(static_cast<TDBGrid*>(control));   // the module's copy of the class, laid out alike
    } else if (control->inherits("TDBEdit")) {
        walkEdit(control);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->count() < 2)
            return;
        PressKey(KeyTarget(combo), Qt::Key_Down);
        settle();
        if (guard)
            PressKey(KeyTarget(combo), Qt::Key_Return);
        settle();
        ++Counts.Fields;
    } else if (qobject_cast<QCheckBox*>(control)) {
        PressKey(control, Qt::Key_Space);
        settle();
        ++Counts.Fields;
    }
}

// To the last row and back; then each writable column of the current row typed into, the row's
// change given up.
void TWindowWalk::walkGrid(TDBGrid* grid)
{
    QPointer<QWidget> guard(grid);
    if (!grid->DataLink().Active())
        return;
    PressKey(grid, Qt::Key_End, Qt::ControlModifier);
    settle();
    if (guard)
        PressKey(KeyTarget(grid), Qt::Key_Home, Qt::ControlModifier);
    settle();
    if (!guard || grid->ReadOnly || !(grid->Options() & dgEditing) || !grid->DataLink().Active())
        return;
    TDataSet* dataSet = grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
    if (!dataSet || dataSet->IsEmpty() || !dataSet->CanModify())
        return;
    const auto editing = [&] {
        return guard && grid->DataLink().Active()
               && (grid->EditorMode() || grid->DataLink().Modified || grid->DataSource()->DataSet()->State() == dsEdit
                   || grid->DataSource()->DataSet()->State() == dsInsert);
    };
    for (int i = 0; guard && grid->DataLink().Active() && i < grid->Columns().Count(); ++i) {
        const TColumn* column = grid->Columns()[i];
        const TField* field = column->Field();
        if (!column->Visible() || column->ReadOnly() || !field || !field->CanModify())
            continue;
        const std::optional<TTypedValues> values = ValuesFor(field);
        if (!values)
            continue;
        grid->SetSelectedIndex(i);
        for (const QString& text : {values->Good, values->Bad}) {
            if (text.isEmpty() || !guard || !grid->isVisible())
                continue;
            TypeText(KeyTarget(grid), text);
            settle();
            if (guard)
                PressKey(KeyTarget(grid), Qt::Key_Return);
            settle();
        }
        for (int escapes = 0; escapes < 3 && editing(); ++escapes) {
            PressKey(KeyTarget(grid), Qt::Key_Escape);
            settle();
        }
        ++Counts.Fields;
    }
    if (!saved_ && guard && grid->DataLink().Active() && !editing()) {
        saved_ = true;
        saveInGrid(grid);
    }
}

// One save a window: the first text column of the grid's current row changed to a good value and
// posted, the data set opened anew and the row with the value looked for, then the old value put back.
void TWindowWalk::saveInGrid(TDBGrid* grid)
{
    QPointer<QWidget> guard(grid);
    TDataSet* dataSet = grid->DataSource()->DataSet();
    int column = -1;
    for (int i = 0; i < grid->Columns().Count() && column < 0; ++i) {
        const TColumn* candidate = grid->Columns()[i];
        const TField* field = candidate->Field();
        if (candidate->Visible() && !candidate->ReadOnly() && field && field->CanModify() && field->FieldKind == fkData
            && IsStringFieldType(field->DataType()) && field->Size >= 2)
            column = i;
    }
    if (column < 0)
        return;
    const TField* field = grid->Columns()[column]->Field();
    const QString name = field->FieldName;
    const QString before = field->Text();
    const QString value = (before == CyrillicWord.left(field->Size) ? QStringLiteral("Проба") : CyrillicWord).left(field->Size);
    grid->SetSelectedIndex(column);
    TypeText(KeyTarget(grid), value);
    settle();
    if (guard)
        PressKey(KeyTarget(grid), Qt::Key_Return);
    settle();
    if (!guard || !grid->DataLink().Active())
        return;
    const QString where = QStringLiteral("«%1» into %2 of %3").arg(value, name, Title(grid->window()));
    try {
        if (dataSet->State() == dsEdit || dataSet->State() == dsInsert)
            dataSet->Post();
    } catch (...) {
        Notes << QStringLiteral("the save of %1 was refused").arg(where);
        for (int escapes = 0; escapes < 3 && guard && dataSet->State() != dsBrowse; ++escapes) {
            PressKey(KeyTarget(grid), Qt::Key_Escape);
            settle();
        }
        return;
    }
    settle();
    bool found = false;
    try {
        dataSet->Close();
        dataSet->Open();
        for (int row = 0; row < 1000 && !dataSet->Eof() && !found; ++row) {
            found = dataSet->FieldByName(name)->Text() == value;
            if (!found)
                dataSet->Next();
        }
        if (found) {
            dataSet->Edit();
            dataSet->FieldByName(name)->SetText(before);
            dataSet->Post();
        }
    } catch (...) {
        Problems << QStringLiteral("the save of %1 could not be read back or undone").arg(where);
        return;
    }
    settle();
    if (found)
        ++Counts.Saves;
    else
        Notes << QStringLiteral("the save of %1 was not found in the data opened anew").arg(where);
}

void TWindowWalk::walkEdit(QWidget* control)
{
    QPointer<QWidget> guard(control);
    auto* edit = static_cast<TDBEdit*>(control);   // the module's copy of the class, laid out alike
    const TField* field = edit->Field();
    if (!field || edit->isReadOnly() || !field->CanModify())
        return;
    const std::optional<TTypedValues> values = ValuesFor(field);
    if (!values)
        return;
    for (const QString& text : {values->Good, values->Bad}) {
        if (text.isEmpty() || !guard || !guard->isVisible())
            continue;
        edit->selectAll();
        TypeText(edit, text);
        settle();
        if (guard)
            PressKey(edit, Qt::Key_Return);
        settle();
    }
    if (guard && guard->isVisible())
        PressKey(edit, Qt::Key_Escape);
    settle();
    ++Counts.Fields;
}

// Every enabled menu item and tool button (their actions), then every push button, once, in order;
// those that close the window are left to closeWindow.
void TWindowWalk::pressAll(QWidget* window)
{
    QPointer<QWidget> guard(window);
    QList<QPointer<QObject>> presses;
    for (QAction* action : window->findChildren<QAction*>())
        if (!action->isSeparator() && !action->menu() && !Plain(action->text()).isEmpty())
            presses << action;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        auto* tool = qobject_cast<QToolButton*>(button);
        auto* push = qobject_cast<QPushButton*>(button);
        if ((!tool && !push) || (tool && (tool->defaultAction() || tool->menu())) || (push && push->menu())
            || button->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<QTabBar*>(button->parentWidget()))
            continue;
        presses << button;
    }
    for (const QPointer<QObject>& press : presses) {
        if (!guard || !guard->isVisible())
            break;
        if (auto* action = qobject_cast<QAction*>(press.data())) {
            if (!action->isEnabled() || !action->isVisible() || !Reachable(action)
                || ClosingCaptions.contains(Plain(action->text())))
                continue;
            const QList<QPointer<QWidget>> before = ShownWindows();
            ++Counts.Actions;
            pressed_ << Plain(action->text());
            action->trigger();
            afterPress(guard, before);
            pressed_.removeLast();
        } else if (auto* button = qobject_cast<QAbstractButton*>(press.data())) {
            if (!Usable(button) || ClosingCaptions.contains(Plain(button->text())))
                continue;
            const QList<QPointer<QWidget>> before = ShownWindows();
            ++Counts.Actions;
            pressed_ << Plain(button->text());
            button->click();
            afterPress(guard, before);
            pressed_.removeLast();
        }
    }
}

// What a press left: windows it opened walked and closed, prints looked at.
void TWindowWalk::afterPress(QWidget* window, const QList<QPointer<QWidget>>& before)
{
    settle();
    for (const QPointer<QWidget>& opened : ShownWindows()) {
        if (!opened || before.contains(opened) || opened == window || IsWaitWindow(opened))
            continue;
        if (level_ < WalkedLevels && !walked_.contains(opened))
            walkOpened(opened);
        else
            answerQuestion(opened);
    }
    for (const QString& file : std::as_const(printFiles_))
        if (HasPage(file))
            ++Counts.Prints;
        else
            Problems << QStringLiteral("a print wrote no page into %1").arg(file);
    printFiles_.clear();
}

void TWindowWalk::closeWindow(QWidget* window)
{
    ++actionDepth_;
    QAction* exit = nullptr;
    for (QAction* action : window->findChildren<QAction*>())
        if (Plain(action->text()) == ExitCaption && action->isEnabled()) {
            exit = action;
            break;
        }
    QAbstractButton* exitButton = nullptr;
    if (!exit)
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (Plain(button->text()) == ExitCaption && Usable(button)) {
                exitButton = button;
                break;
            }
    if (exit)
        exit->trigger();
    else if (exitButton)
        exitButton->click();
    else
        window->close();
    settle();
    --actionDepth_;
}

// Lets posted events, deferred deletions and zero timers run.
void TWindowWalk::settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
