#pragma once
// What the wave-parameter page and its report say of a parameter and a wave type: the items of the
// parameter box, the value column's caption, the chart's captions, the formula label and the
// variables of the report "Параметры волны давления". The formulas are written as the computation
// takes them.

#include "modules/hazard/core/explosion/WaveParams.h"

#include <QStringList>

namespace heldra {

// The wave types of the type box.
QStringList WaveTypeItems();
// The parameters of the box: eight for the incident wave, nine with the total time for the
// reflected one.
QStringList WaveParamItems(TWaveType type);
// The value column's title of the parameter grid.
QString WaveGridCaption(TWaveType type, TWaveParam parameter);

struct TWaveChartTexts
{
    QString Title;
    QString LeftAxis;
    QString BottomAxis;
    bool TimeAxis = false;   // X from VAL04 (the wave form at a point) instead of VAL01
};
// Moment and Point: the texts of TMO and ZI as the edits show them.
TWaveChartTexts WaveChartTexts(TWaveType type, TWaveParam parameter, TWaveFormMode mode, const QString& moment,
                               const QString& point);

// The formula label of the parameter in the notation of the formula label.
QString WaveFormulaLabel(TWaveType type, TWaveParam parameter);

// The report's template: the wave form at a point has its own.
QString WaveReportTemplate(TWaveParam parameter, TWaveFormMode mode);
// The report's variables after PID and PIDM: P1, P2, the title, the introduction, the formula (HTML),
// the table's title and the column's title.
QStringList WaveReportVariables(const QString& accidentId, const QString& rowId, TWaveType type, TWaveParam parameter,
                                TWaveFormMode mode, const QString& moment, const QString& point);

}   // namespace heldra
