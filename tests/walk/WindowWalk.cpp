#include "tests/walk/WindowWalk.h"

#include "platform/data/Field.h"
#include "platform/data/FieldValue.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/InplaceEdit.h"
#include "platform/ui/testing/TypeText.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

namespace {

const QString ExitCaption = QStringLiteral("Выход");
const QString LetterText = QStringLiteral("a");
const QString ImpossibleDate = QStringLiteral("31.02.2020");
constexpr int WindowWaitMs = 1000;   // how long Show may keep a window of its own before it is walked

// Two Latin words in a row, parted by blanks or commas only (paths and file names do not count): a
// message the user cannot read.
bool IsEnglish(const QString& text)
{
    static const QRegularExpression words(QStringLiteral("[A-Za-z]{2,}[\\s,]+[A-Za-z]{2,}"));
    return words.match(text).hasMatch();
}

// A button's caption in Latin letters other than the "OK" that Russian keeps.
bool IsEnglishButton(const QString& caption)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]{2,}"));
    return caption != QLatin1String("OK") && latin.match(caption).hasMatch();
}

QString Plain(QString caption)
{
    return caption.remove(QLatin1Char('&')).trimmed();
}

void PressKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

QWidget* KeyTarget(QWidget* control)
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : control;
}

bool IsDateField(const TField* field)
{
    return field->DataType() == ftDate || field->DataType() == ftDateTime;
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

QString Title(const QWidget* window)
{
    const QString title = window->windowTitle().trimmed();
    return QStringLiteral("«%1» (%2)").arg(title, QString::fromLatin1(window->metaObject()->className()));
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
        if (widget->isWindow() && widget->isModal())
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

bool TWindowWalk::WalkTask(const std::function<void()>& show)
{
    Problems.clear();
    Notes.clear();
    Windows = 0;
    Controls = 0;
    Caption.clear();
    walked_.clear();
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
    return Problems.isEmpty();
}

void TWindowWalk::answerModal(QPointer<QWidget> window)
{
    if (!window || !window->isVisible())
        return;
    if (auto* box = qobject_cast<QMessageBox*>(window.data())) {
        noteBox(box);
        answerQuestion(box);
    } else if (showing_ && actionDepth_ == 0) {
        walkTaskWindow(window);   // a task window the module shows modally
    } else {
        answerQuestion(window);
    }
}

// A window Show opened: walked, closed, and put out of the way when it stays.
void TWindowWalk::walkTaskWindow(QPointer<QWidget> window)
{
    ++Windows;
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

void TWindowWalk::answerQuestion(QWidget* window)
{
    QPointer<QWidget> guard(window);
    if (auto* box = qobject_cast<QMessageBox*>(window); box && declining_) {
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
    const QString text = box->windowTitle() + QStringLiteral(": ") + box->text() + QLatin1Char(' ') + box->informativeText();
    if (IsEnglish(text))
        Problems << QStringLiteral("message not in Russian: «%1»").arg(text.simplified().left(200));
    for (const QAbstractButton* button : box->buttons())
        if (IsEnglishButton(Plain(button->text())))
            Problems << QStringLiteral("button not in Russian: «%1»").arg(Plain(button->text()));
}

// Focuses each grid and edit of the window in turn, typing where the field takes numbers or dates.
void TWindowWalk::walkWindow(QWidget* window)
{
    ++actionDepth_;
    window->activateWindow();
    QList<QPointer<QWidget>> controls;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (qobject_cast<QAbstractItemView*>(child) || qobject_cast<QAbstractSpinBox*>(child)
            || (qobject_cast<QLineEdit*>(child) && !qobject_cast<TInplaceEdit*>(child)))
            controls << child;
    for (const QPointer<QWidget>& control : controls) {
        if (!window || !window->isVisible())
            break;
        if (!control || !control->isVisible() || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus)
            continue;
        ++Controls;
        control->setFocus(Qt::TabFocusReason);
        settle();
        if (control)
            typeInto(control);
    }
    --actionDepth_;
}

void TWindowWalk::typeInto(QWidget* control)
{
    QPointer<QWidget> guard(control);
    const auto typeAndGiveUp = [&](const QString& text) {
        TypeText(KeyTarget(guard), text);
        settle();
        if (!guard)
            return;
        PressKey(KeyTarget(guard), Qt::Key_Return);
        settle();
        for (int i = 0; i < 2 && guard; ++i) {   // the editor's typing, then the record's change
            PressKey(KeyTarget(guard), Qt::Key_Escape);
            settle();
        }
    };
    if (auto* grid = qobject_cast<TDBGrid*>(control)) {
        if (grid->ReadOnly || !grid->DataLink().Active())
            return;
        bool number = false;
        bool date = false;
        for (int i = 0; i < grid->Columns().Count() && guard && (!number || !date); ++i) {
            const TField* field = grid->Columns()[i]->Field();
            if (!field || !field->CanModify() || grid->Columns()[i]->ReadOnly())
                continue;
            const bool isNumber = IsNumericFieldType(field->DataType()) && !number;
            const bool isDate = IsDateField(field) && !date;
            if (!isNumber && !isDate)
                continue;
            grid->SetSelectedIndex(i);
            typeAndGiveUp(isNumber ? LetterText : ImpossibleDate);
            (isNumber ? number : date) = true;
        }
    } else if (auto* edit = qobject_cast<TDBEdit*>(control)) {
        const TField* field = edit->Field();
        if (!field || edit->isReadOnly())
            return;
        if (IsNumericFieldType(field->DataType()))
            typeAndGiveUp(LetterText);
        else if (IsDateField(field))
            typeAndGiveUp(ImpossibleDate);
    }
}

void TWindowWalk::closeWindow(QWidget* window)
{
    ++actionDepth_;
    QPointer<QWidget> guard(window);
    QAction* exit = nullptr;
    for (QAction* action : window->findChildren<QAction*>())
        if (Plain(action->text()) == ExitCaption && action->isEnabled()) {
            exit = action;
            break;
        }
    QAbstractButton* exitButton = nullptr;
    if (!exit)
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (Plain(button->text()) == ExitCaption && button->isVisible() && button->isEnabled()) {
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
