#pragma once
// The in-place editor of a report sheet: a borderless multi-line edit over the current cell, wrapping
// the text at the cell's width and keeping the cell's edit mask (in the suite's syntax) when it has
// one. It hands the keys that leave the cell to the sheet (Ctrl+Enter breaks the line, Enter leaves)
// and stores every change of its text in the cell at once.

#include "report/grid/RepGridInteraction.h"

#include "platform/ui/MaskMemo.h"

class TCustomRepGrid;

class TRepInplaceEdit : public TMaskMemo, public IInplaceEditor
{
    Q_OBJECT

public:
    explicit TRepInplaceEdit(TCustomRepGrid& grid);

    // When the sheet last took a left-button press; a press on the editor soon after is a double click.
    quint64 LastGridClickTime = 0;

    QString Text() const override { return TMaskMemo::Text(); }
    bool Modified() const override { return IsModified(); }
    void ClearModified() override { SetModified(false); }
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

// The character a key event types, as the sheet's keys see it: Ctrl+V, Ctrl+X and Ctrl+Enter as their
// control codes, nothing for other keys held with Ctrl or Alt.
QChar TypedChar(const QKeyEvent& event);
