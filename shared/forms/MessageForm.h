#pragma once
// The module's wait window: a small borderless window with a moving picture and one line of text,
// shown while the module searches, reads or builds a report. At most one exists; it must be gone
// before an error box is shown.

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

    void SetText(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool cursorSet_ = false;
};

// Shows the window with Text (making it when there is none) and paints it at once, so that the
// text is there before the caller's long work begins; again with another text only changes it.
void ShowMessageWindow(const QString& text);
// Frees the window when there is one; the next ShowMessageWindow makes a new one.
void FreeMessageWindow();
void HideMessageWindow();
// The window while it exists.
TMessageForm* MessageWindow();
