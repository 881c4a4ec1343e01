/*
 * Paints a finished profile drawing into a pixmap and shows it in a label. The drawing brings its
 * own size, lines and texts, and nothing is scaled here. Both ShowProfileImage forms build the
 * label through ImageLabel and differ in how the holder takes it over.
 */
#include "modules/pipes/ui/ProfileImage.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>

namespace pipes {

namespace {

QPen PenOf(EProfilePen pen, const QColor& highlight)
{
    switch (pen) {
    case EProfilePen::Axis:
    case EProfilePen::Part:
        return QPen(Qt::black, 2, Qt::SolidLine);
    case EProfilePen::Reference:
        return QPen(Qt::black, 1, Qt::DashLine);
    case EProfilePen::Highlight:
        return QPen(highlight, 2, Qt::SolidLine);
    }
    return QPen();
}

// The label has no parent yet; the caller must hand it to a holder, which then owns it.
QLabel* ImageLabel(const TProfileDrawing& drawing, const QColor& highlight)
{
    auto* image = new QLabel;
    image->setObjectName(QStringLiteral("ProfileImage"));
    image->setPixmap(PaintProfile(drawing, highlight));
    image->setFixedSize(drawing.Size.expandedTo(QSize(1, 1)));
    return image;
}

}   // namespace

QPixmap PaintProfile(const TProfileDrawing& drawing, const QColor& highlight)
{
    // A pixmap without width or height is null and cannot be painted on, so a 0 by 120 drawing
    // becomes 1 by 120.
    QPixmap picture(drawing.Size.expandedTo(QSize(1, 1)));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (const TProfileLine& line : drawing.Lines) {
        painter.setPen(PenOf(line.Pen, highlight));
        painter.drawLine(line.Line);
    }
    painter.setPen(Qt::black);
    // Texts come after the lines and lie on top of them. Each gets a box 200 pixels wide and one
    // line high, and what goes beyond it is cut off.
    for (const TProfileText& text : drawing.Texts)
        painter.drawText(QRect(text.TopLeft, QSize(200, painter.fontMetrics().height())), Qt::AlignLeft | Qt::AlignTop,
                         text.Text);
    return picture;
}

QWidget* ShowProfileImage(QWidget* holder, const TProfileDrawing& drawing, const QColor& highlight)
{
    QLabel* image = ImageLabel(drawing, highlight);
    image->setParent(holder);
    image->move(3, 0);
    // A child added to a holder that is already visible stays hidden until it is shown.
    image->show();
    return image;
}

QWidget* ShowProfileImage(QScrollArea* box, const TProfileDrawing& drawing, const QColor& highlight)
{
    QLabel* image = ImageLabel(drawing, highlight);
    box->setWidget(image);
    return image;
}

}   // namespace pipes
