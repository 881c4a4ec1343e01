#include "modules/viewers/ui/FormulaPicture.h"

#include "modules/viewers/core/FormulaDrawing.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace viewers {

namespace {

QSize TextBox(const QFontMetrics& metrics, const QString& text)
{
    return metrics.size(Qt::TextSingleLine, text);
}

}   // namespace

void DrawFormulaLines(QPainter& painter, const QStringList& lines, QPoint origin, const QColor& face)
{
    const QFontMetrics metrics = painter.fontMetrics();
    TFormulaCanvas canvas;
    canvas.Line = [&](QPoint from, QPoint to) { painter.drawLine(from, to); };
    canvas.Text = [&](QPoint topLeft, const QString& text) {
        painter.drawText(QRect(topLeft, TextBox(metrics, text)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    };
    canvas.Erase = [&](QRect rect) { painter.fillRect(rect, face); };
    RunFormulaLines(lines, origin, canvas);
}

QImage FormulaBitmap(const QStringList& lines, const QFont& font, const QColor& face)
{
    const QFontMetrics metrics(font);
    const QRect extent = FormulaExtent(lines, [&](const QString& text) { return TextBox(metrics, text); });
    QImage bitmap(extent.size() + QSize(10, 10), QImage::Format_RGB32);
    bitmap.fill(face);
    QPainter painter(&bitmap);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QStringList shifted =
        QStringList{QStringLiteral("3,%1,%2").arg(5 - extent.left()).arg(5 - extent.top())} + lines;
    DrawFormulaLines(painter, shifted, QPoint(), face);
    return bitmap;
}

TFormulaPicture::TFormulaPicture(QWidget* parent) : QWidget(parent), TextEdit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("FormulaPicture"));
    TextEdit->setObjectName(QStringLiteral("TextEdit"));
    TextEdit->setFrame(false);
    TextEdit->hide();
    setMouseTracking(true);
    setMinimumSize(200, 150);
}

void TFormulaPicture::SetLines(const QStringList& lines)
{
    lines_ = lines;
    redraw();
}

void TFormulaPicture::SetTool(TTool tool)
{
    if (tool != ftText)
        CommitText();
    tool_ = tool;
    dragging_ = false;
    update();
}

bool TFormulaPicture::CommitText()
{
    const bool typed = TypingText();
    if (typed)
        add({QStringLiteral("1,%1,%2,%3").arg(pressed_.x()).arg(pressed_.y()).arg(TextEdit->text())});
    TextEdit->clear();
    TextEdit->hide();
    return typed;
}

void TFormulaPicture::add(const QStringList& lines)
{
    lines_ << lines;
    redraw();
    if (OnChanged)
        OnChanged();
}

void TFormulaPicture::redraw()
{
    const QColor face = palette().color(QPalette::Window);
    picture_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture_.fill(face);
    QPainter painter(&picture_);
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawRect(picture_.rect().adjusted(1, 1, -2, -2));
    DrawFormulaLines(painter, lines_, QPoint(), face);
    update();
}

void TFormulaPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
    if (!dragging_)
        return;
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    if (tool_ == ftLine)
        painter.drawLine(pressed_, current_);
    else if (tool_ == ftErase)
        painter.drawRect(QRect(pressed_, current_).normalized());
    else if (tool_ == ftAdd)
        DrawFormulaLines(painter, fragment_, current_, palette().color(QPalette::Window));
}

void TFormulaPicture::resizeEvent(QResizeEvent*)
{
    redraw();
}

void TFormulaPicture::mousePressEvent(QMouseEvent* event)
{
    CommitText();
    pressed_ = current_ = event->position().toPoint();
    if (tool_ == ftText) {
        TextEdit->move(pressed_);
        TextEdit->show();
        TextEdit->setFocus();
    } else if (event->button() == Qt::LeftButton && (tool_ == ftLine || tool_ == ftErase || tool_ == ftAdd)) {
        dragging_ = true;
    }
}

void TFormulaPicture::mouseMoveEvent(QMouseEvent* event)
{
    current_ = event->position().toPoint();
    if (dragging_)
        update();
}

void TFormulaPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    dragging_ = false;
    const QPoint end = event->position().toPoint();
    const auto corners = [&](char command) {
        return QStringLiteral("%1,%2,%3,%4,%5").arg(QLatin1Char(command)).arg(pressed_.x()).arg(pressed_.y()).arg(end.x()).arg(end.y());
    };
    if (tool_ == ftLine)
        add({corners('0')});
    else if (tool_ == ftErase)
        add({corners('2')});
    else if (tool_ == ftAdd && !fragment_.isEmpty())
        add(QStringList{QStringLiteral("3,%1,%2").arg(end.x()).arg(end.y())} + fragment_ + QStringList{QStringLiteral("4")});
}

}   // namespace viewers
