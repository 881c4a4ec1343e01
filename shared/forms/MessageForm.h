#pragma once
// The wait window: a small borderless window with a moving picture and one line of text, shown
// while a module searches, reads, calculates or builds a report. Every wait window of a module is
// one of these, opened in a slot of the module's table (WaitWindow.h). It steps aside (hides) when
// a modal window appears, so that no wait window stays beside a question, an error box or the
// window the work was for.

#include <QWidget>

class QLabel;
class TFindFileAnimation;

class TMessageForm : public QWidget
{
    Q_OBJECT

public:
    explicit TMessageForm(QWidget* parent = nullptr);
    ~TMessageForm() override;

    QLabel* MessagePanel;
    TFindFileAnimation* Animation;

    // The text of the panel; the window's title says the same where a window list shows it.
    void SetText(const QString& text);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool cursorSet_ = false;
};

// The module's message window: one wait window whose text the next call changes. Shows the window
// with Text (opening it when there is none) and paints it at once, so that the text is there before
// the caller's long work begins.
void ShowMessageWindow(const QString& text);
// Frees the window when there is one; the next ShowMessageWindow opens a new one.
void FreeMessageWindow();
void HideMessageWindow();
// The window while it exists.
TMessageForm* MessageWindow();
