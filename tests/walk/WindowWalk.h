#pragma once
// What a user does to the windows of one task. Each window the task opens (shown by Show, modal or
// not) has each of its tab pages shown; each grid moved to its last row and back and each writable
// column of the current row typed into by its field's type (a good value, then a bad one, each with
// Return, then Escape), each data-aware edit alike, each combo box and check box changed; then each
// enabled menu item, tool button and push button pressed once, in order, and the window closed by its
// own exit command, else by its close button. A window an action opens is walked the same way, one
// level deep, and closed by its own "Выход" or "Отмена", else Escape. Questions are answered "Нет"
// where a box offers it, else Escape; a print dialog prints into a PDF file, which must have a page.
// In each window one value of an editable grid is saved, read back and put back as it was.
// What went wrong is gathered as problems.
//
// The module libraries hold their own copies of the platform's classes, so their grids and edits are
// told by class name (QObject::inherits), never by qobject_cast.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class QAction;
class QMessageBox;
class QPrintDialog;
class QWidget;
class TDBGrid;

// What the walk of one task did.
struct TWalkCounts
{
    int Windows = 0;   // walked, the windows the task's windows opened among them
    int Pages = 0;     // tab pages shown
    int Fields = 0;    // grid columns, edits, combo and check boxes typed into or changed
    int Actions = 0;   // menu items, tool buttons and push buttons pressed
    int Prints = 0;    // prints written into a PDF file with a page
    int Saves = 0;     // values saved in a grid, read back from the data opened anew and put back
};

class TWindowWalk : public QObject
{
public:
    TWindowWalk();
    ~TWindowWalk() override;

    // Runs show (the module's Show) and walks every window it opened; true when nothing went wrong.
    // A task that opens no window fails unless windowless says it need not open one or it asked the
    // user to choose something first.
    bool WalkTask(const std::function<void()>& show, bool windowless = false);

    QStringList Problems;   // of the last task: English or misspelt boxes, windows left open, ...
    QStringList Notes;      // of the last task: what is allowed for now but worth knowing
    TWalkCounts Counts;     // of the last task
    QString Caption;        // of the last task: the title of its first window

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answerModal(QPointer<QWidget> window);
    void walkTaskWindow(QPointer<QWidget> window);
    void walkWhenIdle(QPointer<QWidget> window);
    void answerQuestion(QWidget* window);
    void noteBox(const QMessageBox* box);
    void printToFile(QPrintDialog* dialog);
    void walkWindow(QWidget* window);
    void walkPages(QWidget* window);
    void walkControls(QWidget* window);
    void walkControl(QWidget* control);
    void walkGrid(TDBGrid* grid);
    void saveInGrid(TDBGrid* grid);
    void walkEdit(QWidget* edit);
    void pressAll(QWidget* window);
    void afterPress(QWidget* window, const QList<QPointer<QWidget>>& before);
    void walkOpened(QPointer<QWidget> window);
    void closeWindow(QWidget* window);
    void settle();

    int actionDepth_ = 0;     // above 0 while the walk itself acts in a window
    int level_ = 0;           // windows being walked, the one opened by another's action inside it
    bool showing_ = false;    // inside the module's Show
    bool declining_ = false;  // questions are answered "Нет" where a box offers it
    bool saved_ = false;      // the window being walked has had its save
    QList<QPointer<QWidget>> walked_;    // the windows walked so far
    QList<QPointer<QWidget>> typed_;     // the controls of the window being walked already typed into
    QStringList boxTexts_;     // of the boxes the task showed
    QStringList pressed_;      // captions of the presses being made, the innermost last
    QStringList printFiles_;   // PDF files print dialogs were sent to, not yet looked at
    QTemporaryDir printFolder_;
    int printNumber_ = 0;
};
