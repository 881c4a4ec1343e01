#pragma once
// The reference books by the task numbers of the host (101 to 176): each task opens the book of a
// reference-book menu item, so a book reaches the host as soon as its menu item opens it. The book
// shown is held while it is open, so that a later task can bring it forward or close it.

#include <QString>
#include <memory>

class QDialog;

namespace methodbook {

constexpr int FirstBookTask = 101;
constexpr int LastBookTask = 176;

// The object name of the menu item of a book task; empty for other numbers.
QString BookTaskItem(int task);

// Shows the book modally, held as the shown book meanwhile, and frees it.
void RunBook(std::unique_ptr<QDialog> book);

// Opens the book of the task through its menu item; true when it closed with the OK result. A book
// with an opener of its own, or one that failed to open, gives false.
bool ShowBookTask(int task);

// Task 0: the shown book comes to the foreground; task 99999: the windows it owns and the book are
// asked to close. Nothing without a shown book.
void RaiseShownBook();
void CloseShownBook();

}   // namespace methodbook
