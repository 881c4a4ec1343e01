#pragma once
// The meanings of the colours in the lists of limits.

#include <QColor>
#include <QDialog>

namespace waste {

// The colours the lists of limits paint their rows in, by the kind of limit.
enum class TLimitListKind { Issued, Subdivisions, OwnObjects, FeeCalculation, Electronic };
QColor LimitListColour(TLimitListKind kind);

class TLegendWnd final : public QDialog
{
    Q_OBJECT

public:
    TLegendWnd();
};

// Shows the legend with its top-left corner at the screen point.
void ShowLegendWnd(int left, int top);

}   // namespace waste
