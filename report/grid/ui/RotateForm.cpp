/*
 * Builds the text orientation dialog at fixed pixel positions and links its two angle controls.
 * The slider runs from 0 to 360 and stands for angles from -180 to 180, so 180 is added or taken
 * away whenever a value passes between it and the box. Moving the slider writes the box; an arrow
 * click first writes the box's angle to the slider through OnChanging. The sample is painted from
 * the slider, while GetTextAngle reads the box.
 */
#include "report/grid/ui/RotateForm.h"

#include "report/grid/RotatedText.h"

#include "platform/gfx/FormattedText.h"
#include "platform/text/Convert.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

namespace {

// Sized in pixels rather than points, so the text keeps to the hard-coded control rectangles
// whatever the screen's resolution.
QFont ArialFont(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

void TUpDown::stepBy(int steps)
{
    if (OnChanging)
        OnChanging();
    QSpinBox::stepBy(steps);
}

TRotateForm::TRotateForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ориентация текста"));
    setFont(ArialFont(13));
    // The sample square takes 201 pixels of the height and the panel the 101 below it, which makes
    // 302.
    setFixedSize(201, 302);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFont(ArialFont(11));
    Panel1->setGeometry(0, 201, 201, 101);

    TrackBar1 = new QSlider(Qt::Horizontal, Panel1);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(0, 360);
    TrackBar1->setValue(180);
    TrackBar1->setPageStep(10);
    TrackBar1->setTickInterval(10);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setGeometry(6, 4, 189, 30);

    Label1 = new QLabel(QStringLiteral("Угол"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 42, 40, 21);

    UpDown1 = new TUpDown(Panel1);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setRange(-180, 180);
    UpDown1->setValue(0);
    UpDown1->setGeometry(54, 40, 70, 23);
    Edit1 = UpDown1->Edit();
    Edit1->setObjectName(QStringLiteral("Edit1"));

    OkButton = new QPushButton(QStringLiteral("ОК"), Panel1);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(10, 70, 85, 25);
    CancelButton = new QPushButton(QStringLiteral("Отмена"), Panel1);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(106, 70, 85, 25);

    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after the start values are set: an earlier connection would have run this on
    // setValue(180), with UpDown1 not yet created.
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int position) { UpDown1->setValue(position - 180); });
    UpDown1->OnChanging = [this] { UpDownChanging(); };
}

void TRotateForm::UpDownChanging()
{
    // the track bar shows the angle before the step
    TrackBar1->setValue(StrToIntDef(Edit1->text(), 0) + 180);
    update();
}

void TRotateForm::SetTextAngle(int angle)
{
    // The box is set by itself because the slider signals only a change of its position. Both
    // clamp to their range: 200 gives 180 in the box and 360 on the slider, which is 180 again.
    UpDown1->setValue(angle);
    TrackBar1->setValue(angle + 180);
}

int TRotateForm::GetTextAngle() const
{
    return StrToIntDef(Edit1->text(), 0);
}

void TRotateForm::DrawRotationSample(QPainter& canvas)
{
    const QRect square(0, 0, 200, 200);
    canvas.fillRect(square, palette().window());
    canvas.setFont(font());
    canvas.setPen(palette().color(QPalette::WindowText));
    DrawRotatedText(canvas, dtWordBreak | dtExpandTabs, square, QStringLiteral("Текст текст текст текст текст"),
                    TrackBar1->value() - 180);
}

void TRotateForm::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter canvas(this);
    DrawRotationSample(canvas);
}

void TRotateForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    update();
}

bool TRotateForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        update();
    return QDialog::event(event);
}
