/*
 * Lets the user pick one of the sulphur capture curves and shows the share read from it at a fixed
 * reduced sulphur content. The constructor lays out the scales, the chart and the buttons, and
 * read does the rest: it runs once at the end of construction and again at each change of the
 * combo box. The curve is the only thing that varies while the dialog is open, since sulphur_ is
 * set at construction.
 */
#include "modules/methods/ui/OprN2Form.h"

#include "modules/methods/core/SulphurCapture.h"
#include "modules/methods/ui/CurveChartView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace methodbook {

namespace {

constexpr int OrdinateWidth = 40;
constexpr int ChartWidth = 360;
constexpr int ChartHeight = 350;

}   // namespace

TOprN2Form::TOprN2Form(QWidget* owner, int curveIndex, double reducedSulphur)
    : QDialog(owner), sulphur_(reducedSulphur)
{
    setWindowTitle(QStringLiteral("Степень улавливания оксидов серы в мокрых золоуловителях"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Щелочность орошающей воды, мг-экв./дм3"), this), 0, 0, 1, 2);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The position of an item is the curve index passed to SulphurCaptureChart and
    // ReadSulphurCapture, so the order here must match theirs.
    ComboBox1->addItems({QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("0")});
    layout->addWidget(ComboBox1, 0, 2);

    ordinate_ = new QWidget(this);
    ordinate_->setFixedSize(OrdinateWidth, ChartHeight + 20);
    auto* caption = new QLabel(QStringLiteral("h\" SO2,%"), ordinate_);
    caption->move(0, 0);
    for (int percent = 5; percent <= 35; percent += 5) {
        auto* label = new QLabel(QString::number(percent), ordinate_);
        // Ten pixels stand for one percent, and the 20 matches the top margin of the chart column.
        // So 5 lands at 350 - 50 - 7 + 20 = 313 and 35 at 13.
        label->move(OrdinateWidth - 18, ChartHeight - percent * 10 - 7 + 20);
    }
    ShareLabel = new QLabel(ordinate_);
    ShareLabel->setStyleSheet(QStringLiteral("color: red"));
    ShareLabel->hide();
    layout->addWidget(ordinate_, 1, 0);

    auto* chartColumn = new QWidget(this);
    auto* chartLayout = new QVBoxLayout(chartColumn);
    chartLayout->setContentsMargins(0, 20, 0, 0);
    Chart = new TCurveChartView(chartColumn);
    // A tick every 100 pixels stands for 0.05, so these lines are 0.01 apart; the horizontal ones,
    // 50 pixels apart, mark steps of 5 percent.
    for (int x = 0; x <= ChartWidth; x += 20)
        Chart->VerticalLines.push_back(x);
    for (int y = 0; y <= ChartHeight; y += 50)
        Chart->HorizontalLines.push_back(y);
    chartLayout->addWidget(Chart);
    auto* axis = new QWidget(chartColumn);
    axis->setFixedSize(ChartWidth + 40, 36);
    const char* ticks[] = {"0.00", "0.05", "0.10", "0.15"};
    for (int i = 0; i < 4; ++i)
        (new QLabel(QLatin1String(ticks[i]), axis))->move(i * 100, 0);
    (new QLabel(QStringLiteral("S   , % кг/МДж"), axis))->move(ChartWidth - 100, 18);
    (new QLabel(QStringLiteral("пр"), axis))->move(ChartWidth - 92, 24);
    SLabel = new QLabel(axis);
    SLabel->setStyleSheet(QStringLiteral("color: red"));
    chartLayout->addWidget(axis);
    layout->addWidget(chartColumn, 1, 1, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = new QPushButton(QStringLiteral("ОК"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Отмена"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons, 2, 0, 1, 3);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    // An index out of range falls back to the first curve. It is set before the signal is
    // connected, and read is then called directly, because choosing the item already current emits
    // no signal. The call comes last, as read uses the chart and both red labels.
    ComboBox1->setCurrentIndex(curveIndex >= 0 && curveIndex < SulphurCaptureCurves ? curveIndex : 0);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { read(); });
    read();
}

int TOprN2Form::CurveIndex() const
{
    return ComboBox1->currentIndex();
}

void TOprN2Form::read()
{
    const int item = CurveIndex();
    Chart->SetChart(SulphurCaptureChart(item));
    const TSulphurCaptureReading reading = ReadSulphurCapture(item, sulphur_);
    SLabel->setText(QString::number(sulphur_, 'f', 2));
    SLabel->adjustSize();
    SLabel->move(reading.Column - 10, 0);
    Chart->SetReading(reading.Column, reading.Row, ChartHeight);
    // Without a row the curve gives no value here: the label is hidden and share_ is left as it
    // was.
    if (!reading.Row) {
        ShareLabel->hide();
        return;
    }
    share_ = reading.Share;
    ShareLabel->setText(QString::number(share_));
    ShareLabel->adjustSize();
    // Row is in chart coordinates, so the 20 of the top margin is added and 5 taken off to bring
    // the text level with the line: row 100 puts the label at 115.
    ShareLabel->move(0, *reading.Row - 5 + 20);
    ShareLabel->show();
}

}   // namespace methodbook
