#pragma once
// What the loader windows share: their warning box, and below the grids the
// state line, the progress bar and the row of buttons, with the progress of a long run of the
// core routines shown in them.

#include "modules/journal/core/FormatLoading.h"

#include <QStringList>

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace tattler {

// The loaders' warning box, captioned "Внимание...".
void ShowLoaderWarning(QWidget* parent, const QString& text);

// A button named for tests and screenshots, appended to the row.
QPushButton* AddNamedButton(QWidget* owner, QHBoxLayout* row, const char* name, const QString& text);

struct TLoaderFooter
{
    // The state line, the progress bar and a button row (right-aligned) appended to Column.
    TLoaderFooter(QWidget* owner, QVBoxLayout* column);

    QWidget* Owner;
    QLabel* StateLabel;
    QProgressBar* ProgressBar;
    QHBoxLayout* Buttons;

    QPushButton* AddButton(const char* name, const QString& text) const;
    // Shows the state and the position, letting the window answer between steps.
    TLoaderProgress Progress() const;
};

}   // namespace tattler
