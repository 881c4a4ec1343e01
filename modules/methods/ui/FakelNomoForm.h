#pragma once
// The nomogram of moist air beside the flare's air panel: relative humidity curves over temperature
// and moisture content, lines of equal enthalpy and the partial pressure of water vapour at normal
// pressure, for reading the moisture content and partial pressure by eye. A picture only.

#include <QWidget>

namespace methodbook {

class TFakelNomoForm final : public QWidget
{
    Q_OBJECT

public:
    explicit TFakelNomoForm(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Moisture content d, kg/kg, of air at temperature t, °C, relative humidity phi (0..1) and
// pressure p, mm Hg.
double MoistureContent(double t, double phi, double p = 760);

}   // namespace methodbook
