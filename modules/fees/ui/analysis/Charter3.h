#pragma once
// "Динамика платежей": the plan, the sum accrued by the payers' calculations and the sum paid
// according to the treasury of a region (or a territorial filter) and period as three bars, with
// their legend grid; printed through the report engine, saved as a picture and copied.

#include "shared/forms/VestraForm.h"

#include <QDate>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class TDBChart;
class TBarSeries;
class TStringGrid;

namespace feecalc {

// The three figures of the last computation, shared by the module.
struct TPaymentFigures
{
    double Plan = 0, Accrued = 0, Paid = 0;
};
extern TPaymentFigures PaymentFigures;

class TChart3Wnd : public TVestraForm
{
    Q_OBJECT

public:
    TChart3Wnd();

    QLabel* HeadingLabel;
    QComboBox* PeriodBox;   // "Расчетный период:"
    QLineEdit* YearEdit;
    QComboBox* UnitBox;     // "Единица измерения:"
    TDBChart* Chart;
    TBarSeries* PlanSeries;
    TBarSeries* AccruedSeries;
    TBarSeries* PaidSeries;
    TStringGrid* Grid;      // "Обозначение", "Наименование", "Всего"
    QLabel* CountLabel;
    QAction* PrintAct;
    QAction* SaveAct;
    QAction* CopyAct;
    QAction* CloseAct;
    QAction* HelpAct;

    QString RegionName;
    QString FilterText;
    QString UnitText = QStringLiteral("тыс. руб.");
    QDate PeriodStart, PeriodEnd;

    // The opening: the region's name and unit, the period and year, and the chart computed.
    void Prepare(int periodIndex, const QString& filterText, const QDate& endDate, const QDate& startDate);
    void PrepareChart();
    void PrintChart();
    void SaveChart();
    void CopyChart();
    void EdBoxChange();
    void QBoxChange();
    void YearEditExit();
    // The size the chart is drawn at for a picture and the print.
    static QSize PictureSize();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

void ShowChart3Window(int periodIndex, const QString& filterText, const QDate& endDate, const QDate& startDate);

}   // namespace feecalc
