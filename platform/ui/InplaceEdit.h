#pragma once
// The editor a data grid opens over its current cell. Keys that move between cells and rows go to
// the grid, every typed character passes the grid's KeyPress first, and nothing changes the text
// until the grid lets the cell be modified (which puts the data set into edit state). A column
// may give the editor a button: a drop-down of its pick list (also Alt+Down), or an ellipsis that
// the window handles (also Ctrl+Enter).

#include "platform/ui/MaskEdit.h"

#include <QPointer>

class QAction;
class QListWidget;
class TDBGrid;

class TInplaceEdit : public TMaskEdit
{
    Q_OBJECT

public:
    enum TEditButton { NoButton, PickListButton, EllipsisButton };

    TInplaceEdit(TDBGrid* grid, QWidget* parent);

    void SetButton(TEditButton button);
    TEditButton Button() const { return button_; }
    QAction* ButtonAction() const { return buttonAction_; }

    // Shows the values under the editor, on the one the editor holds.
    void DropDown(const QStringList& values);
    // Hides the list; with accept, its current value becomes the editor's text (when the grid
    // lets the cell be modified).
    void CloseUp(bool accept);
    QListWidget* PickList() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void handleKey(QKeyEvent* event);
    void buttonPressed();
    bool eventFilter(QObject* watched, QEvent* event) override;

    TDBGrid* grid_;
    TEditButton button_ = NoButton;
    QAction* buttonAction_ = nullptr;
    QPointer<QListWidget> pickList_;
};
