#pragma once
// A panel used as a column header over grids and as a caption box: its caption is an inner label
// filling the panel, centred and word-wrapped by default, and it places its other child controls by
// a fixed rule whenever it is resized.

#include <QFrame>

class QLabel;

enum class TControlAlignment { tcaNone, tcaLeftJustify, tcaRightJustify, tcaCenter };
enum class TControlLayout { tclNone, tclTop, tclCenter, tclBottom };

class TTitlePanel : public QFrame
{
    Q_OBJECT

public:
    explicit TTitlePanel(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& caption);
    Qt::Alignment LabelAlignment() const;   // horizontal part only
    void SetLabelAlignment(Qt::Alignment alignment);
    Qt::Alignment LabelLayout() const;      // vertical part only
    void SetLabelLayout(Qt::Alignment layout);
    bool LabelWordWrap() const;
    void SetLabelWordWrap(bool wrap);
    TControlAlignment ControlAlignment() const { return controlAlignment_; }
    void SetControlAlignment(TControlAlignment alignment);
    TControlLayout ControlLayout() const { return controlLayout_; }
    void SetControlLayout(TControlLayout layout);
    QLabel* Label() const { return label_; }

    // Places the child controls: left 2, right W - w - 2 or centred (rounded down) across, top 2,
    // bottom H - h - 2 or centred down; "none" leaves that coordinate. The label fills the panel.
    void ArrangeControls();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* label_;
    TControlAlignment controlAlignment_ = TControlAlignment::tcaNone;
    TControlLayout controlLayout_ = TControlLayout::tclNone;
};
