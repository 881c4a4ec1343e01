#pragma once
// The report sheet's window: a scrolling control of its own that paints the sheet, tells the layout
// its client size and turns the sheet's invalidations into repaints, and passes keys, mouse, wheel,
// scroll bars and focus to the sheet's interaction, carrying out its hooks with the in-place editor,
// a timer and the drawn drag lines. The template, result and locate grids derive from it and give the
// text to paint.

#include "report/grid/RepGridInteraction.h"
#include "report/grid/RepGridPainter.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>

class TRepInplaceEdit;

class TCustomRepGrid : public QAbstractScrollArea, public TRepGridInteraction
{
    Q_OBJECT

public:
    enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
    enum TBorderStyle { bsNone, bsSingle };

    // The sheet's styles come from the report form: the owner or the first of its parents that offers
    // IReportOwner; without one the sheet has no style table.
    explicit TCustomRepGrid(QWidget* owner = nullptr);
    ~TCustomRepGrid() override;

    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle scrollBars);
    TBorderStyle BorderStyle() const { return frameShape() == QFrame::NoFrame ? bsNone : bsSingle; }
    void SetBorderStyle(TBorderStyle borderStyle);

    void Repaint() override;

    // A hidden sheet is hidden by hand, not merely a page of the sheets not shown or not current.
    bool GridVisible() const override;
    void SetGridVisible(bool visible) override;
    // While the in-place editor is shown, the clipboard commands are its own.
    bool EditorShown() const override { return ShownCellEditor() != nullptr; }
    void CopyToClipboard() override;
    void CutToClipboard() override;
    void PasteFromClipboard() override;

    // The editor's focus went elsewhere: to the sheet, or out of the sheet altogether.
    void EditorLostFocus();

protected:
    // The in-place editor while it is shown (an editor with copy, cut and paste slots).
    virtual QWidget* ShownCellEditor() const;

    virtual TGridPaintState PaintState() const;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void InvalidateRect(const QRect& rect) override;

    bool HasFocus() const override;
    bool TakeFocus() override;
    IInplaceEditor* CreateCellEditor() override;
    void StartTimer() override;
    void StopTimer() override;
    void DrawSizingLine() override;
    void DrawMoveLine() override;
    void UpdateScrollRange() override;
    void UpdateScrollPos() override;

private:
    void ScrollBarAction(bool vertical, int action);
    void InvalidateSelection();
    // The focus is outside the sheet and its editor.
    bool FocusOutside() const;
    QRect MoveLineRect() const;

    TScrollStyle scrollBars_ = ssBoth;
    TRepInplaceEdit* cellEditor_ = nullptr;
    QBasicTimer timer1_;
    QPoint pointer_;                // where the mouse was last seen, for the timer
    QRect sizingLine_;              // the drawn sizing and drop lines, empty when not drawn
    QRect moveLine_;
    bool focusFromEditor_ = false;
};
