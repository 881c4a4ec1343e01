#pragma once
// The small picture selector: a hole shape (gallery 0), a profile of the pipeline next to the damage
// (gallery 1) or a position of the opening on the pipe (gallery 2), stepped through with wrap-around.

#include <QDialog>

class QLabel;

namespace pipes {

class TImageSelectorWnd : public QDialog
{
    Q_OBJECT

public:
    explicit TImageSelectorWnd(int gallery, QWidget* parent = nullptr);

    // Shows the picture of the current index and, for shapes and positions, its text.
    void LoadHole();
    // Tag 0 the previous picture, 1 the next.
    void Step(int tag);

    int Gallery = 0;
    int Index = 0;
    int Chosen = -1;   // the index "Ok" took; -1 otherwise
    QLabel* Picture = nullptr;
    QLabel* Caption = nullptr;
};

// The index shown when "Ok" was pressed; -1 for "Отмена" or closing. The window's top left is at
// ScreenPoint.
int SelectHoleShape(const QPoint& screenPoint, int gallery);

}   // namespace pipes
