#pragma once
// The dialogs that read the coefficient Kn (by the hours of filling) or Kp (by the excess pressure
// over 760) of a transport tank off the curve of its filling condition.

#include "modules/methods/core/TransportTankCalc.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace methodbook {

class TCurveChartView;

class TOprKnKpForm final : public QDialog
{
public:
    TOprKnKpForm(QWidget* owner, ETransportCurve curve, int condition, double x);

    TCurveChartView* Chart;
    QLabel* XLabel;       // x under the axis at the column read
    QLabel* ValueLabel;   // the value beside the axis at the row read
    QPushButton* Button1; // "ОК"
    QPushButton* Button2; // "Отмена"

    double Coefficient() const { return reading_.Value; }

private:
    TCoefficientReading reading_;
};

}   // namespace methodbook
