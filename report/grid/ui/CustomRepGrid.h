#pragma once
// The report sheet's window: a scrolling control of its own that paints the sheet, tells the layout
// its client size and turns the sheet's invalidations into repaints. The template, result and locate
// grids derive from it and give the text to paint.

#include "report/grid/RepGridEditing.h"
#include "report/grid/RepGridPainter.h"

#include <QAbstractScrollArea>

class TCustomRepGrid : public QAbstractScrollArea, public TRepGridEditing
{
    Q_OBJECT

public:
    enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
    enum TBorderStyle { bsNone, bsSingle };

    // The sheet's styles come from the report form: the owner or the first of its parents that offers
    // IReportOwner; without one the sheet has no style table.
    explicit TCustomRepGrid(QWidget* owner = nullptr);

    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle scrollBars);
    TBorderStyle BorderStyle() const { return frameShape() == QFrame::NoFrame ? bsNone : bsSingle; }
    void SetBorderStyle(TBorderStyle borderStyle);

    void Repaint() override;

    // A hidden sheet is hidden by hand, not merely inside a window that is not shown yet.
    bool GridVisible() const override;
    void SetGridVisible(bool visible) override;
    // While the in-place editor is shown, the clipboard commands are its own.
    bool EditorShown() const override { return ShownCellEditor() != nullptr; }
    void CopyToClipboard() override;
    void CutToClipboard() override;
    void PasteFromClipboard() override;

protected:
    // The in-place editor while it is shown (an editor with copy, cut and paste slots); none here.
    virtual QWidget* ShownCellEditor() const { return nullptr; }

    virtual TGridPaintState PaintState() const;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void InvalidateRect(const QRect& rect) override;

private:
    TScrollStyle scrollBars_ = ssBoth;
};
