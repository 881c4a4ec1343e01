#pragma once
// The in-place editor of a report sheet: a borderless masked edit over the current cell (the cell's
// edit mask in the suite's syntax) that hands the keys that leave the cell to the sheet and stores
// every change of its text in the cell at once.

#include "report/grid/RepGridInteraction.h"

#include "platform/ui/MaskEdit.h"

class TCustomRepGrid;

class TRepInplaceEdit : public TMaskEdit, public IInplaceEditor
{
    Q_OBJECT

public:
    explicit TRepInplaceEdit(TCustomRepGrid& grid);

    // When the sheet last took a left-button press; a press on the editor soon after is a double click.
    quint64 LastGridClickTime = 0;

    QString Text() const override { return text(); }
    bool Modified() const override { return isModified(); }
    void ClearModified() override { setModified(false); }
    void UpdateContents() override;
    void SelectAll() override { selectAll(); }
    void CaretToEnd() override;
    void TypeChar(QChar ch) override;
    void MoveTo(const QRect& rect) override;
    void Hide() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    TEditorCaret Caret() const;

    TCustomRepGrid& grid_;
};

// The character a key event types, as the sheet's keys see it: Ctrl+V and Ctrl+X as their control
// codes, nothing for other keys held with Ctrl or Alt.
QChar TypedChar(const QKeyEvent& event);
