#pragma once
// The drawing page's picture of a structural formula: the lines drawn on the window's face colour
// in a one-pixel frame, and in edit mode the tools that add lines to them: a text at a click, a
// dragged line, a dragged erased rectangle, and a fragment (lines of a drawing file) dropped where
// the mouse is released.

#include <QImage>
#include <QLineEdit>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace viewers {

class TFormulaPicture : public QWidget
{
public:
    enum TTool { ftNone, ftText, ftLine, ftAdd, ftErase };

    explicit TFormulaPicture(QWidget* parent = nullptr);

    QStringList Lines() const { return lines_; }
    void SetLines(const QStringList& lines);   // redraws; no change is marked
    void SetTool(TTool tool);
    TTool Tool() const { return tool_; }
    void SetFragment(const QStringList& lines) { fragment_ = lines; }
    // A text being typed becomes a line at its point; true when there was one.
    bool CommitText();
    bool TypingText() const { return TextEdit->isVisible() && !TextEdit->text().isEmpty(); }
    void ResetPressedPoint() { pressed_ = QPoint(); }
    // The picture with the lines, cleared and framed.
    QImage Picture() const { return picture_; }

    std::function<void()> OnChanged;   // every added line

    QLineEdit* TextEdit;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void redraw();
    void add(const QStringList& lines);

    QStringList lines_;
    QStringList fragment_;
    QImage picture_;
    TTool tool_ = ftNone;
    QPoint pressed_;
    QPoint current_;
    bool dragging_ = false;
};

// Draws the lines onto the painter's device from Origin (Qt's text box at each text's corner).
void DrawFormulaLines(class QPainter& painter, const QStringList& lines, QPoint origin, const QColor& face);
// The drawing as a picture 10 pixels larger than its extent each way, its first item 5 pixels in.
QImage FormulaBitmap(const QStringList& lines, const QFont& font, const QColor& face);

}   // namespace viewers
