#include "modules/ecopassport/ui/tables/EnergyTablesWnd.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/tables/EnergyTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBMemo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace naturecard {

namespace {

const QColor Aqua(0, 255, 255);

TConsumerTableSpec Spec52()
{
    return {"wT52", QStringLiteral("Расход электроэнергии, таблица 5.2"), QStringLiteral("TABLE52M"),
            QStringLiteral("PASP_T52.dbr"), true, false, {{1, {0, 2, 4}, 19, true}, {3, {0, 1, 2, 4}, 19}}};
}

TConsumerTableSpec Spec54()
{
    return {"wT54", QStringLiteral("Расход тепловой энергии, таблица 5.4"), QStringLiteral("TABLE54"),
            QStringLiteral("PASP_T54.dbr"), true, true, {{1, {0, 2, 3}, 18}}};
}

TConsumerTableSpec Spec55()
{
    return {"wT55", QStringLiteral("Расход сжатого воздуха, таблица 5.5"), QStringLiteral("TABLE55"),
            QStringLiteral("PASP_T55.dbr"), true, true, {{1, {0, 2, 3, 4}, 19}}};
}

TConsumerTableSpec Spec56()
{
    return {"wT56", QStringLiteral("Расход моторного топлива, таблица 5.6"), QStringLiteral("TABLE56"),
            QStringLiteral("PASP_T56.dbr"), false, true, {{0, {1, 2, 3, 4}, 19}}};
}

// The memo repeats its field in the colour of a button face.
TDBMemo* RepeatingMemo(QWidget* parent, TDataSource* source, const QString& field)
{
    TDBMemo* memo = BoundMemo(parent, source, field, true, 44);
    SetBaseColour(memo, memo->palette().color(QPalette::Button));
    return memo;
}

// The names of the motor fuels in name order, each as often as the reference lists it.
QStringList MotorFuelNames()
{
    TkvIBDataSet fuels(&DM->MainDB, &DM->MainTR);
    fuels.SelectSQL().SetText(QStringLiteral("select * from B0402 order by NAME"));
    fuels.Open();
    QStringList names;
    for (; !fuels.Eof(); fuels.Next())
        names << fuels.FieldByName(QStringLiteral("NAME"))->AsString();
    fuels.Close();
    return names;
}

}   // namespace

TwT52::TwT52(QWidget* parent) : TConsumerTableWnd(Spec52(), parent)
{
    SetGridColumns(DBGrid, {{"NZ", "Номер цеха", "Номер цеха", 60},
                            {"NPOTR", "Наименование потребителя", "Наименование потребителя", 150},
                            {"POWER", "Расх. эл. эн.,  МВт в год", "Расход электроэнергии,  МВт в год", 130},
                            {"NPRIB", "Прибор", "Наименование, тип, марка прибора", 150},
                            {"COL", "Количество", "Количество, шт", 70}});
    AddContent(DBGrid, 1);
    auto* names = new QWidget(this);
    auto* layout = new QGridLayout(names);
    layout->addWidget(new QLabel(QStringLiteral("Наименование\r\nпотребителя:"), names), 0, 0);
    NpotrMemo = RepeatingMemo(names, DataSource, QStringLiteral("NPOTR"));
    layout->addWidget(NpotrMemo, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Наименование,\r\nтип, марка прибора:"), names), 1, 0);
    NpribMemo = RepeatingMemo(names, DataSource, QStringLiteral("NPRIB"));
    layout->addWidget(NpribMemo, 1, 1);
    AddContent(names);
}

TwT54::TwT54(QWidget* parent) : TConsumerTableWnd(Spec54(), parent)
{
    SetGridColumns(DBGrid, {{"NZ", "Номер цеха", "Номер цеха", 60},
                            {"NPOTR", "Наименование потребителя", "Наименование потребителя", 150},
                            {"RASX", "Расход, Гкал", "Расход  тепловой  энергии, Гкал", 75},
                            {"PR", "Давление, МПа", "Давление, МПа", 85}});
    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(DBGrid, 1);
    auto* panel = new QWidget(body);
    panel->setObjectName(QStringLiteral("MeterPanel"));
    panel->setFixedWidth(260);
    auto* layout = new QGridLayout(panel);
    layout->addWidget(new QLabel(QStringLiteral("Тип, марка  прибора, для коммерческого\r\nучета тепловой энергии:"), panel), 0, 0, 1, 2);
    layout->addWidget(BoundMemo(panel, DataSource, QStringLiteral("PTYPE"), false, 60), 1, 0, 1, 2);
    const int line = AddLabelledEdits(layout, DataSource,
                                      {{"Количество, шт:", "PCOL"},
                                       {"Температура  прямой\r\nи обратной воды,°С:", "TEMPV"},
                                       {"Температура\r\nперегретого пара,°С:", "TEMPP"},
                                       {"Степень сухости пара:", "SYX"}},
                                      2);
    layout->setRowStretch(line, 1);
    row->addWidget(panel);
    AddContent(body, 1);
}

TwT55::TwT55(QWidget* parent) : TConsumerTableWnd(Spec55(), parent)
{
    SetGridColumns(DBGrid, {{"NZ", "Номер цеха", "Номер цеха", 60},
                            {"NPOTR", "Наименование потребителя", "Наименование потребителя", 150},
                            {"RASX", "Расход, кН.м3 в год", "Расход сжатого воздуха, кН.м3 в год", 110},
                            {"PTYPE", "Тип, марка прибора", "Тип, марка прибора для коммерческого учета сжатого воздуха", 180},
                            {"PCOL", "Количество, шт.", "Количество, шт.", 70}});
    AddContent(DBGrid, 1);
}

TwT56::TwT56(QWidget* parent) : TConsumerTableWnd(Spec56(), parent)
{
    SetGridColumns(DBGrid, {{"NPOTR", "Наименование", "Наименование моторного топлива", 150},
                            {"RASX", "Расход, количество", "Расход моторного топлива, количество", 110},
                            {"RASXE", "Расход, ед. изм.", "Расход моторного топлива, единица измерения", 90},
                            {"PTYPE", "Тип, марка прибора", "", 160},
                            {"PCOL", "Количество, шт.", "Количество, шт.", 70}});
    for (const int column : {0, 2})
        DBGrid->Column(column)->SetColor(Aqua);
    const QStringList fuels = MotorFuelNames();
    if (fuels.isEmpty())
        DBGrid->Column(0)->SetReadOnly(true);
    else
        DBGrid->Column(0)->PickList = fuels;
    DBGrid->Column(2)->PickList = MotorFuelUnits();
    DropDownOnColEnter(DBGrid, {0, 2});
    ShowHandOverColumns(DBGrid, {0, 2});
    AddContent(DBGrid, 1);
}

}   // namespace naturecard
