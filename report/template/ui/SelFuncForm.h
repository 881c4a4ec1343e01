#pragma once
// The function picker: a small borderless list of the cell functions that opens at the mouse.

#include <QDialog>
#include <QMessageBox>

class QListWidget;
class QListWidgetItem;
class QToolButton;

class TSelFuncForm : public QDialog
{
    Q_OBJECT

public:
    explicit TSelFuncForm(QWidget* parent = nullptr);

    // The window's top-left corner for a cursor position, kept on the screen.
    static QPoint PickerPosition(QPoint cursor, QSize window, QRect screen);

    int SelectedCode = 0;
    QListWidget* FuncList;
    QToolButton* CancelButton;

private:
    void Pick(QListWidgetItem* item);
};

// Shows the picker at the mouse; false when it was cancelled, otherwise the chosen code (0: none).
bool SelectCellFunction(int& code);

// A question box captioned "Внимание" with Yes, No and Cancel.
QMessageBox::StandardButton AskYesNoCancel(const QString& text);
