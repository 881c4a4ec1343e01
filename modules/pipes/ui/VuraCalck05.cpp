/*
 * Estimates how far an oil slick runs down a river before it is localised. The constructor ties
 * three inputs (signal delay, standard localisation time, mean current) and five results to
 * columns of the parameter row. CalckActExecute saves, hands the inputs to SlickTravel, writes the
 * results and then adds the descriptor, whose lines read them back. The place choice and the
 * section view are redirected to the register calls of the base window.
 */
#include "modules/pipes/ui/VuraCalck05.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PrintTextParts.h"
#include "modules/pipes/core/SpillResponse.h"
#include "modules/pipes/ui/HolePictures.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace pipes {

TVuraCalck05Wnd::TVuraCalck05Wnd(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent)
    : TSpillResponseWnd(QStringLiteral("VuraCalck05Wnd"), QStringLiteral("Перемещение нефти и нефтепродуктов по водотоку "), methodCode,
                        recordId, paramRowId, QStringLiteral("Нормативная документация"), parent)
{
    CalcAct->setObjectName(QStringLiteral("CalckAct"));
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    const auto text = [&](const QString& line) { AddText(column, body, line); };
    text(QStringLiteral("Время локализации авании:"));
    column->addWidget(Formula(body, QStringLiteral("Т _л = Т _0 + Т _л.н.")));
    text(QStringLiteral("где: Tо – время с момента аварии до поступления сигнала, час"));
    text(QStringLiteral("Tл.н. – норма времени на локализацию РН любого уровня, час"));
    text(QStringLiteral("Vср - средняя скорость течения реки на месте разлива нефтепродуктов и ниже по течению, м/сек"));
    auto* holder = new QWidget(body);
    auto* grid = new QGridLayout(holder);
    // The times are in hours and the speeds in m/s. The column names do not tell this: WIND_DEGREE
    // holds the mean current, WIND_SPEED the surface speed, WIND_TEMP the maximum and ANGLE_DELTA
    // the bottom one. CalckActExecute, DescriptorLines and PrintLines use the same pairing.
    AddParamLine(grid, QStringLiteral("Т0, час :"), QStringLiteral("Z1"), false);
    AddParamLine(grid, QStringLiteral("Тл.н., час :"), QStringLiteral("Z2"), false);
    AddParamLine(grid, QStringLiteral("Тл., час :"), QStringLiteral("XT"), true);
    AddParamLine(grid, QStringLiteral("Vср., м/с"), QStringLiteral("WIND_DEGREE"), false);
    AddParamLine(grid, QStringLiteral("Vпов., м/с"), QStringLiteral("WIND_SPEED"), true);
    AddParamLine(grid, QStringLiteral("Vmax., м/с"), QStringLiteral("WIND_TEMP"), true);
    AddParamLine(grid, QStringLiteral("Vmin., м/с"), QStringLiteral("ANGLE_DELTA"), true);
    column->addWidget(holder);
    text(QStringLiteral("Расстояние, на которое распространится пятно вниз по течению за время локализации:"));
    column->addWidget(Formula(body, QStringLiteral("l = V _max \\cdot Т _л  \\cdot 3.6 ")));
    auto* distance = new QWidget(body);
    auto* distanceGrid = new QGridLayout(distance);
    AddParamLine(distanceGrid, QStringLiteral("l, км:"), QStringLiteral("N"), true);
    // The distance stands in a grid of its own below its formula, and its help button opens
    // NmdPage, which this class points at a section of the method, where MethodPage names the
    // whole page.
    distanceGrid->addWidget(HelpButton(distance, QStringLiteral("ShowLocalMetButton"), NmdPage()), 0, 2);
    column->addWidget(distance);
    auto* picture = new QLabel(body);
    picture->setObjectName(QStringLiteral("Picture"));
    picture->setPixmap(NamedPicture(QStringLiteral("Watercourse")));
    column->addWidget(picture);
    column->addStretch(1);
    SetBody(body);
}

void TVuraCalck05Wnd::Sel01ActExecute()
{
    // Replaces the inherited place choice altogether: the base method of the same name is not
    // called.
    ChoosePlaceInRegister();
}

void TVuraCalck05Wnd::TPActExecute()
{
    ShowPlaceInRegister();
}

void TVuraCalck05Wnd::CalckActExecute()
{
    // Saving has to precede the calculation, which takes its three inputs from the parameter row.
    SaveAll();
    // By the formulas in the window, a delay of 0.5 h and a standard time of 4 h make 4.5 h; at a
    // maximum speed of 1 m/s the slick covers 1 * 4.5 * 3.6 = 16.2 km. The factor 3.6 turns m/s
    // into km/h, which is why the time stays in hours and the result comes out in kilometres.
    const TSlickTravel travel =
        SlickTravel(Param(QStringLiteral("Z1")), Param(QStringLiteral("Z2")), Param(QStringLiteral("WIND_DEGREE")));
    EditParams([&] {
        SetParam(QStringLiteral("XT"), travel.Hours);
        SetParam(QStringLiteral("WIND_SPEED"), travel.Surface);
        SetParam(QStringLiteral("WIND_TEMP"), travel.Maximum);
        SetParam(QStringLiteral("ANGLE_DELTA"), travel.Bottom);
        SetParam(QStringLiteral("N"), travel.Kilometres);
    });
    // The four descriptor lines are read from the columns just written, so adding the descriptor
    // before the edit would publish old speeds.
    AddDescriptor();
}

QList<TResultLine> TVuraCalck05Wnd::DescriptorLines() const
{
    // Names and units arrive as UTF-8 literals with Cyrillic text and need fromUtf8; the column
    // names are plain ASCII, for which fromLatin1 is enough.
    const auto line = [this](int n, const char* name, const char* unit, const char* column) {
        return TResultLine{n, QString::fromUtf8(name), QString::fromUtf8(unit), 255, FixedResultText(Param(QString::fromLatin1(column)), 6)};
    };
    return {line(1, "Скорость распространения пятна по поверхности Vпов", "м/с", "WIND_SPEED"),
            line(2, "Максимальная скорость распространения пятна, Vmax", "м/с", "WIND_TEMP"),
            line(3, "Придонная скорость распространения пятна, Vmin", "м/с", "ANGLE_DELTA"),
            line(4, "Расстояние, на которое распространится пятно вниз по течению за время локализации", "км", "N")};
}

QStringList TVuraCalck05Wnd::PrintLines() const
{
    return {QStringLiteral("To=") + Text(QStringLiteral("Z1")) + QStringLiteral(" час"),
            QStringLiteral("Тл.н=") + Text(QStringLiteral("Z2")) + QStringLiteral(" час"),
            QStringLiteral("Vср=") + Text(QStringLiteral("WIND_DEGREE")) + QStringLiteral(" м/с"),
            QStringLiteral("Тл=") + Text(QStringLiteral("XT")) + QStringLiteral(" час"),
            QStringLiteral("Vпов.=") + Text(QStringLiteral("WIND_SPEED")) + QStringLiteral(" м/с"),
            QStringLiteral("Vmax.=") + Text(QStringLiteral("WIND_TEMP")) + QStringLiteral(" м/с"),
            QStringLiteral("Vmin.=") + Text(QStringLiteral("ANGLE_DELTA")) + QStringLiteral(" м/с"),
            QStringLiteral("l=") + Text(QStringLiteral("N")) + QStringLiteral(" км")};
}

void RegisterVuraCalck05Entry()
{
    RegisterPipeCalcEntry<TVuraCalck05Wnd>(QStringLiteral("ShowVuraCalck05Wnd"));
}

}   // namespace pipes
