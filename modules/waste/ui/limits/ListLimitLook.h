#pragma once
// How the register of issued limits draws its rows: the images of the first three list columns,
// the text colour of a row and the legend that explains both.

#include "modules/waste/core/limits/LimitRegister.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>


namespace waste {

enum class TRegisterImage { Ticked, Unticked, Group, Single, OpenFolder, ClosedFolder, Valid, Expired, NotYetValid, NoLimit };

QPixmap RegisterImage(TRegisterImage image);
TRegisterImage RegisterImage(TRegisterRowKind kind);
TRegisterImage RegisterImage(TLimitValidity validity);

// Red for a refused issue, else blue without a technical report, else the given colour; teal for a
// limit loaded from the fee calculation whatever the rest.
QColor RegisterRowColour(int jobCode, int isTo, const QString& idpol, const QColor& normal);

// The legend under the heading "Легенда"; its two tick lines show only while it is wider than
// 500 pixels.
class TRegisterLegend final : public QWidget
{
public:
    explicit TRegisterLegend(QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QWidget*> tickLines_;
};

}   // namespace waste
