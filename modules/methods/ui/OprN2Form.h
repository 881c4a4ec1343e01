#pragma once
// The dialog that reads the share of sulphur oxides caught in wet ash collectors off the nomogram
// for a reduced sulphur content, on the curve of the chosen alkalinity of the irrigating water.
// Windows with wet ash collectors open it beside their N2 edit.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace methodbook {

class TCurveChartView;

class TOprN2Form final : public QDialog
{
public:
    TOprN2Form(QWidget* owner, int curveIndex, double reducedSulphur);

    QComboBox* ComboBox1;   // "10", "5", "0" mg-eq/dm3
    TCurveChartView* Chart;
    QLabel* SLabel;         // S under the axis at the column read
    QLabel* ShareLabel;     // the share beside the axis at the row read
    QPushButton* Button1;   // "ОК"
    QPushButton* Button2;   // "Отмена"

    int CurveIndex() const;
    // Whole per cent; 0 when nothing was read.
    int Share() const { return share_; }

private:
    void read();

    double sulphur_;
    int share_ = 0;
    QWidget* ordinate_;
};

}   // namespace methodbook
