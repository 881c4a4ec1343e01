#include "outside/catlib/NomogramDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

class TNomogramDialog::TFigure final : public QWidget
{
public:
    TFigure(const QString& figure, int curve, std::optional<double> x, std::optional<double> y, QWidget* parent)
        : QWidget(parent), figure_(figure), curve_(curve), x_(x), y_(y)
    {
        setMinimumSize(520, 380);
        for (const TNomogramCurve* each : TNomograms::Builtin().FigureCurves(figure_))
            for (const QPointF& point : each->Points) {
                minX_ = std::min(minX_, point.x());
                maxX_ = std::max(maxX_, point.x());
                minY_ = std::min(minY_, point.y());
                maxY_ = std::max(maxY_, point.y());
            }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (minX_ > maxX_)
            return;
        const QRectF area = QRectF(rect()).adjusted(40, 12, -12, -30);
        painter.setPen(Qt::black);
        painter.drawRect(area);
        painter.drawText(QRectF(0, area.bottom() + 4, width(), 20), Qt::AlignCenter, QStringLiteral("рис.") + figure_);
        for (const TNomogramCurve* each : TNomograms::Builtin().FigureCurves(figure_)) {
            QPainterPath path;
            for (int i = 0; i < each->Points.size(); ++i)
                i == 0 ? path.moveTo(map(area, each->Points[i])) : path.lineTo(map(area, each->Points[i]));
            painter.setPen(QPen(each->Number == curve_ ? Qt::red : Qt::darkBlue, each->Number == curve_ ? 2 : 1));
            painter.drawPath(path);
        }
        painter.setPen(QPen(Qt::darkGreen, 1, Qt::DashLine));
        if (x_ && *x_ > 0) {
            const QPointF top = map(area, QPointF(*x_, maxY_));
            if (y_ && *y_ > 0)
                painter.drawEllipse(map(area, QPointF(*x_, *y_)), 4, 4);
            else
                painter.drawLine(top, QPointF(top.x(), area.bottom()));
        }
    }

private:
    QPointF map(const QRectF& area, const QPointF& point) const
    {
        const auto scale = [](double value, double low, double high) {
            return high > low ? (std::log10(value) - std::log10(low)) / (std::log10(high) - std::log10(low)) : 0.0;
        };
        return {area.left() + area.width() * scale(point.x(), minX_, maxX_),
                area.bottom() - area.height() * scale(point.y(), minY_, maxY_)};
    }

    QString figure_;
    int curve_;
    std::optional<double> x_, y_;
    double minX_ = 1e300, maxX_ = 0, minY_ = 1e300, maxY_ = 0;
};

TNomogramDialog::TNomogramDialog(const QString& figure, int curve, std::optional<double> abscissa,
                                 std::optional<double> ordinate, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NomogramDialog"));
    setWindowTitle(QStringLiteral("Номограмма, рис.") + figure);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new TFigure(figure, curve, abscissa, ordinate, this), 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    if (curve > 0) {
        auto* form = new QFormLayout;
        ReadingEdit = new QLineEdit(this);
        ReadingEdit->setObjectName(QStringLiteral("ReadingEdit"));
        if (abscissa)
            if (const auto value = TNomograms::Builtin().Ordinate(figure, curve, *abscissa))
                ReadingEdit->setText(QString::number(*value, 'g', 6));
        form->addRow(QStringLiteral("Значение по номограмме:"), ReadingEdit);
        layout->addLayout(form);
    } else {
        buttons->setStandardButtons(QDialogButtonBox::Close);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

std::optional<double> TNomogramDialog::Reading() const
{
    return ReadingEdit ? NomogramNumber(ReadingEdit->text()) : std::nullopt;
}

QString ReadNomogram(const QString& name, int mode, const QString& argument, const QString& label)
{
    const QString figure = NomogramFigure(label);
    const int curve = NomogramCurveNumber(name);
    if (curve == 0) {
        // The figure with a point "abscissa;ordinate".
        const QStringList point = argument.split(QLatin1Char(';'));
        TNomogramDialog dialog(figure, 0, NomogramNumber(point.value(0)), NomogramNumber(point.value(1)));
        dialog.exec();
        return QString();
    }
    const std::optional<double> abscissa = NomogramNumber(argument);
    std::optional<double> reading;
    if (mode == 1) {
        if (abscissa)
            reading = TNomograms::Builtin().Ordinate(figure, curve, *abscissa);
    } else {
        TNomogramDialog dialog(figure, curve, abscissa, std::nullopt);
        if (dialog.exec() == QDialog::Accepted)
            reading = dialog.Reading();
    }
    return reading ? QString::number(*reading, 'g', 10) : QString();
}
