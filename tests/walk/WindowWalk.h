#pragma once
// What a user does to the windows of one task: the task's windows (shown by Show, modal or not)
// have each grid and edit focused in turn, a letter typed into a number field and an impossible
// date into a date field, and are closed by their own exit command, else by their close button.
// Questions asked meanwhile are answered with Escape; a window whose closing question Escape
// cancels is closed once more answering "Нет", as a user leaving without saving would.
// What went wrong is gathered as problems.

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

class QMessageBox;
class QWidget;

class TWindowWalk : public QObject
{
public:
    TWindowWalk();
    ~TWindowWalk() override;

    // Runs show (the module's Show) and walks every window it opened; true when nothing went wrong.
    bool WalkTask(const std::function<void()>& show);

    QStringList Problems;   // of the last task: English boxes, windows left open
    QStringList Notes;      // of the last task: what is allowed for now but worth knowing
    int Windows = 0;        // windows of the last task walked
    int Controls = 0;       // grids and edits focused in them
    QString Caption;        // of the last task: the title of its first window

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answerModal(QPointer<QWidget> window);
    void walkTaskWindow(QPointer<QWidget> window);
    void walkWhenIdle(QPointer<QWidget> window);
    void answerQuestion(QWidget* window);
    void noteBox(const QMessageBox* box);
    void walkWindow(QWidget* window);
    void typeInto(QWidget* control);
    void closeWindow(QWidget* window);
    void settle();

    int actionDepth_ = 0;     // above 0 while the walk itself acts in a window
    bool showing_ = false;    // inside the module's Show
    bool declining_ = false;  // questions are answered "Нет" where a box offers it
    QList<QPointer<QWidget>> walked_;   // the task's windows walked so far
};
