#pragma once
// A label that draws a short formula caption on one line: words in the label's font, "^" and "_"
// raising or lowering the next word in a smaller font, backslash commands for Greek letters and
// mathematical signs, and style switches (\it, \bl, \st, \ul, \rm).

#include <QLabel>
#include <vector>

class TMathLabel : public QLabel
{
    Q_OBJECT

public:
    enum TAlignH { taLeftJustifyH, taRightJustifyH, taCenterH, taAutoH };
    enum TAlignV { taTopJustifyV, taDownJustifyV, taCenterV, taAutoV };

    // One run of the layout: a text in its own font, raised (negative offset) or lowered.
    struct TRecFont
    {
        QFont Font;
        QString Text;
        int Width = 0;
        int Height = 0;
        int Offset = 0;
    };

    explicit TMathLabel(QWidget* parent = nullptr);

    TAlignH AlignH() const { return alignH_; }
    void SetAlignH(TAlignH value);
    TAlignV AlignV() const { return alignV_; }
    void SetAlignV(TAlignV value);

    // The layout of the current caption and font.
    const std::vector<TRecFont>& Runs() const;
    int TotalWidth() const;
    int RunHeight() const;
    int SmallestOffset() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Layout() const;

    TAlignH alignH_ = taLeftJustifyH;
    TAlignV alignV_ = taTopJustifyV;
    mutable std::vector<TRecFont> runs_;
    mutable int totalWidth_ = 0, height_ = 0, smallestOffset_ = 0;
    mutable QString layoutCaption_;
    mutable bool layoutValid_ = false;
};
