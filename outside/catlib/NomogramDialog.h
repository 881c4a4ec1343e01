#pragma once
// The nomogram window of the classifier library: the curves of a figure on logarithmic axes with the
// reading's abscissa or point marked, and the ordinate the user reads off it.

#include "outside/catlib/Nomograms.h"

#include <QDialog>
#include <optional>

class QLineEdit;

class TNomogramDialog final : public QDialog
{
    Q_OBJECT

public:
    // The figure's curves, the curve read (0: none) and the point marked (an abscissa alone draws a
    // vertical line).
    TNomogramDialog(const QString& figure, int curve, std::optional<double> abscissa, std::optional<double> ordinate,
                    QWidget* parent = nullptr);

    // The ordinate the user entered; none when the field is empty or not a number.
    std::optional<double> Reading() const;
    QLineEdit* ReadingEdit = nullptr;

private:
    class TFigure;
};

// What ShowKl answers for a nomogram name: mode 1 the ordinate of the curve at the abscissa (Argument,
// three decimals in either number format) without a window, mode 0 the figure for the user to read
// off; "GRAPH_30" shows figure 7.3 with the point "ī;P̄" and answers nothing. Empty when there is no
// reading.
QString ReadNomogram(const QString& name, int mode, const QString& argument, const QString& label);
