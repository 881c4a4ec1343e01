/*
 * Computes the drift speed of an oil slick under current and wind, and the distance it covers in
 * the standard four hours. The constructor lays out the formulas and ties two input lines and two
 * result lines to columns of the parameter row. CalckActExecute saves the typed values, computes,
 * and writes the results to that row. DescriptorLines and PrintLines read the same columns, so
 * they repeat what the last calculation stored instead of computing again.
 */
#include "modules/pipes/ui/VuraCalck03.h"

#include "modules/pipes/core/PrintTextParts.h"
#include "modules/pipes/core/SpillResponse.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace pipes {

TVuraCalck03Wnd::TVuraCalck03Wnd(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent)
    : TSpillResponseWnd(QStringLiteral("VuraCalck03Wnd"), QStringLiteral("Распространение пятна нефтепродуктов по водной поверхности"),
                        methodCode, recordId, paramRowId, QStringLiteral("Нормативная документация"), parent)
{
    CalcAct->setObjectName(QStringLiteral("CalckAct"));
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    const auto text = [&](const QString& line) { AddText(column, body, line); };
    text(QStringLiteral("При разливе продукта на акваторию водотока скорость перемещения продуктов (Vарн, м/сек) в водоеме можно "
                        "определить по формуле:"));
    column->addWidget(Formula(body, QStringLiteral("V _арн =  V _т.p + 0.035 \\cdot V _ветра")));
    text(QStringLiteral("Vт.р. - скорость течения реки (м/сек)"));
    text(QStringLiteral("Vветра – скорость ветра (м/сек)"));
    text(QStringLiteral("Расстояние, на которое может переместиться пятно продуктов (L, м) за нормативное время до его локализации "
                        "(4 часа) рассчитывается по формуле "));
    column->addWidget(Formula(body, QStringLiteral("L = V _арн \\cdot 14400")));
    auto* holder = new QWidget(body);
    auto* grid = new QGridLayout(holder);
    // The column names do not describe what is kept here: WIND_DEGREE carries the speed of the
    // current and WIND_SPEED that of the wind, both in m/s. CalckActExecute and PrintLines rely on
    // the same pairing, so a change has to reach them too.
    AddParamLine(grid, QStringLiteral("Vт.р., м/сек"), QStringLiteral("WIND_DEGREE"), false);
    AddParamLine(grid, QStringLiteral("Vветра, м/сек"), QStringLiteral("WIND_SPEED"), false);
    AddParamLine(grid, QStringLiteral("Vарн, м/сек:"), QStringLiteral("QE1"), true);
    grid->addWidget(HelpButton(holder, QStringLiteral("LocalMetButton"), MethodPage()), grid->rowCount() - 1, 2);
    AddParamLine(grid, QStringLiteral("L, м:"), QStringLiteral("QE2"), true);
    column->addWidget(holder);
    column->addStretch(1);
    SetBody(body);
}

void TVuraCalck03Wnd::CalckActExecute()
{
    // Saving comes first because the inputs are then taken from the parameter row by column name,
    // not from the edits.
    SaveAct();
    // By the formulas shown in the window, a current of 1 m/s and a wind of 10 m/s give 1 + 0.035
    // * 10 = 1.35 m/s; over 4 hours, or 14400 s, that makes 1.35 * 14400 = 19440 m.
    const TSlickDrift drift = SlickDrift(Param(QStringLiteral("WIND_DEGREE")), Param(QStringLiteral("WIND_SPEED")));
    EditParams([&] {
        SetParam(QStringLiteral("QE1"), drift.Speed);
        SetParam(QStringLiteral("QE2"), drift.Distance);
    });
    // The descriptor lines are built from QE1 and QE2, so this has to follow the edit; placed
    // earlier it would carry the figures of the previous calculation.
    AddDescriptor();
}

QList<TResultLine> TVuraCalck03Wnd::DescriptorLines() const
{
    return {{1, QStringLiteral("Скорость перемещения продуктов (Vарн, м/сек) в водоеме"), QStringLiteral("м/с"), 255,
             FixedResultText(Param(QStringLiteral("QE1")), 6)},
            {2, QStringLiteral("Расстояние, на которое может переместиться пятно продуктов (L, м)"), QStringLiteral("м"), 255,
             FixedResultText(Param(QStringLiteral("QE2")), 6)}};
}

QStringList TVuraCalck03Wnd::PrintLines() const
{
    return {Html(QStringLiteral("V<small><sub>арн</sub></small> =  V<small><sub>т.p</sub></small> + 0.035 * V<small><sub>ветра</sub></small>")),
            QStringLiteral("где: Vт.р. - скорость течения реки (м/сек)"),
            QStringLiteral("     Vветра – скорость ветра (м/сек)"),
            Html(QStringLiteral("L = V<small><sub>арн</sub></small> * 14400")),
            QString(),
            QStringLiteral("Vт.р.=") + Text(QStringLiteral("WIND_DEGREE")) + QStringLiteral(" м/сек"),
            Html(QStringLiteral("V<small><sub>ветра</sub></small>=") + Text(QStringLiteral("WIND_SPEED")) + QStringLiteral(" м/сек")),
            QString(),
            Html(QStringLiteral("<b>Vарн=") + Text(QStringLiteral("QE1")) + QStringLiteral(" м/сек</b>")),
            Html(QStringLiteral("<b>L=") + Text(QStringLiteral("QE2")) + QStringLiteral(" м</b>")),
            QString()};
}

void RegisterVuraCalck03Entry()
{
    RegisterPipeCalcEntry<TVuraCalck03Wnd>(QStringLiteral("ShowVuraCalck03Wnd"));
}

}   // namespace pipes
