#include "modules/pipes/ui/GroundWaterWnd.h"

#include "modules/pipes/core/ReferencePicks.h"
#include "modules/pipes/ui/WindowEntries.h"
#include "modules/pipes/ui/ZoneMap.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"

#include "platform/host/WindowHandle.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace pipes {

namespace {

QTableWidget* PeriodGrid(QWidget* parent, const char* name, const TRecoveryPeriods& periods)
{
    auto* grid = new QTableWidget(1, int(periods.Headers.size()), parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setHorizontalHeaderLabels(periods.Headers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFixedHeight(56);
    for (int i = 0; i < periods.Periods.size(); ++i)
        grid->setItem(0, i, new QTableWidgetItem(periods.Periods.at(i)));
    return grid;
}

QLineEdit* PeriodEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setBackgroundRole(QPalette::Button);
    edit->setMaximumWidth(80);
    return edit;
}

}   // namespace

TGroundWaterWnd::TGroundWaterWnd(int methodCode, const QString& accidentId, const QString& infoIdOrFlag, QWidget* parent)
    : TPipeCalcWnd(QStringLiteral("GroundWaterWnd"),
                   QStringLiteral("Период естественного восстановления почвенно-растительного покрова и водных объектов после "
                                  "нефтяного заражения"),
                   methodCode, accidentId, infoIdOrFlag == QLatin1String("1") ? QString() : infoIdOrFlag, parent),
      Picker(infoIdOrFlag == QLatin1String("1"))
{
    ImagePanel->hide();
    ToolBar1->hide();
    for (QAction* unused : {AddAct, DelAct, CalcAct, PrintAct, TPAct, ShowMetAct})
        unused->setVisible(false);
    NMDAct = new QAction(QStringLiteral("Нормативные документы"), this);
    NMDAct->setObjectName(QStringLiteral("NMDAct"));
    connect(NMDAct, &QAction::triggered, this, ShowingErrors(this, [this] { NMDActExecute(); }));
    // "Помощь" is a menu here: the help and the normative documents
    ToolBar2->removeAction(HelpAct);
    AddMenuButton(this, ToolBar2, QStringLiteral("Помощь"))->addActions({HelpAct, NMDAct});
    auto* back = new QToolButton(ToolBar2);
    back->setObjectName(QStringLiteral("ToolButton2"));
    back->setDefaultAction(CloseAct);
    ToolBar2->addWidget(back)->setVisible(!Picker);

    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    auto* mapBox = new QScrollArea(body);
    mapBox->setObjectName(QStringLiteral("MapBox"));
    Map = new TZoneMap(mapBox, true);
    Map->setObjectName(QStringLiteral("Map"));
    buildMap();
    mapBox->setWidget(Map);
    row->addWidget(mapBox, 1);

    auto* right = new QWidget(body);
    right->setObjectName(QStringLiteral("RightPanel"));
    right->setMaximumWidth(420);
    auto* column = new QVBoxLayout(right);
    auto* title = new QLabel(QStringLiteral("Продолжительность периода естественного восстановления почвенно-растительного покрова и "
                                            "водных объектов, лет"),
                             right);
    title->setWordWrap(true);
    column->addWidget(title);
    column->addWidget(new QLabel(QStringLiteral("Почвенно-растительный покров:"), right));
    StringGrid = PeriodGrid(right, "StringGrid", RecoveryPeriods(0));
    column->addWidget(StringGrid);
    column->addWidget(new QLabel(QStringLiteral("Водные объекты:"), right));
    StringGrid1 = PeriodGrid(right, "StringGrid1", RecoveryPeriods(1));
    column->addWidget(StringGrid1);
    auto* results = new QFormLayout;
    Edit1 = PeriodEdit(right, "Edit1");
    Edit2 = PeriodEdit(right, "Edit2");
    auto* soilCaption = new QLabel(QStringLiteral("Продолжительность периода естественного восстановления почвенно-растительного покрова, лет:"),
                                   right);
    soilCaption->setWordWrap(true);
    results->addRow(soilCaption, Edit1);
    results->addRow(new QLabel(QStringLiteral("Водных объектов, лет:"), right), Edit2);
    column->addLayout(results);
    column->addStretch(1);
    SelectBar = new QToolBar(right);
    SelectBar->setObjectName(QStringLiteral("SelectBar"));
    SelectAct = SelectBar->addAction(QStringLiteral("Выбор"), this, ShowingErrors(this, [this] { SelectActExecute(); }));
    SelectAct->setObjectName(QStringLiteral("SelectAct"));
    SelectBar->addAction(CloseAct);
    SelectBar->setVisible(Picker);
    column->addWidget(SelectBar);
    row->addWidget(right);
    SetBody(body);
}

void TGroundWaterWnd::buildMap()
{
    const struct
    {
        const char* text;
        int tag, x, y;
    } labels[] = {
        {"1Б", 1, 20, 230},        {"2Б", 2, 130, 200},       {"2Б", 2, 20, 180},        {"2В", 3, 250, 200},
        {"3А", 4, 20, 20},         {"3Б", 5, 130, 60},        {"3Б", 5, 20, 90},         {"4А", 6, 250, 20},
        {"4Б", 7, 130, 20},        {"4Б", 7, 250, 60},        {"4Б", 7, 370, 230},       {"5Б", 8, 490, 20},
        {"5Б", 8, 370, 20},        {"5В", 9, 490, 60},        {"5В", 9, 490, 200},       {"5В", 9, 610, 140},
        {"5Г", 10, 610, 20},       {"6Б", 11, 490, 240},      {"6В", 12, 610, 200},      {"6Г", 13, 610, 60},
        {"6Г", 13, 650, 240},      {"4В", 14, 370, 60},       {"4В", 14, 370, 110},      {"4В", 14, 250, 130},
        {"4В", 14, 370, 170},      {"Москва", 5, 60, 110},    {"Рязань", 5, 60, 130},    {"Ярославль", 5, 60, 60},
        {"Нижний Новгород", 5, 130, 90}, {"Пермь", 5, 170, 40}, {"Новороссийск", 5, 40, 250}, {"Краснодар", 5, 60, 210},
        {"Сызрань", 2, 150, 150},  {"Самара", 2, 160, 170},   {"Орск", 3, 260, 230},     {"Нижневартовск", 9, 510, 90},
        {"Сургут", 9, 510, 110},   {"Красноярск", 9, 620, 170}, {"Омск", 14, 390, 140},  {"Новосибирск", 14, 380, 200},
    };
    for (const auto& l : labels) {
        auto* label = new TZoneLabel(QString::fromUtf8(l.text), l.tag, true, Map,
                                     [this](int tag) { ShowingErrors(this, [this, tag] { LabelMouseDown(tag); })(); });
        label->setObjectName(QStringLiteral("Label_%1_%2").arg(l.x).arg(l.y));
        label->move(l.x, l.y);
    }
}

void TGroundWaterWnd::Opened()
{
    SetVal(int(Param(QStringLiteral("CL01"))));
    // the opener's caller learns only what is clicked in this opening
    ResultText.clear();
}

void TGroundWaterWnd::SetVal(int code)
{
    ZoneCode = code;
    const TRecoveryZone zone = RecoveryZone(code);
    ResultText = zone.Designation;
    Edit1->setText(zone.SoilPeriod);
    Edit2->setText(zone.WaterPeriod);
}

void TGroundWaterWnd::PostPending()
{
    SetParam(QStringLiteral("CL01"), ZoneCode);
    TPipeCalcWnd::PostPending();
}

void TGroundWaterWnd::CloseActExecute()
{
    SaveAll();
    if (!Docked)
        AddDescriptor();
    close();
}

QList<TResultLine> TGroundWaterWnd::DescriptorLines() const
{
    const auto shown = [](const QLineEdit* edit) { return edit->text().isEmpty() ? QStringLiteral("-") : edit->text(); };
    return {{1, QStringLiteral("Продолжительность периода естественного восстановления почвенно-растительного покрова"),
             QStringLiteral("лет"), 255, shown(Edit1)},
            {2, QStringLiteral("Водных объектов"), QStringLiteral("лет"), 255, shown(Edit2)}};
}

void TGroundWaterWnd::NMDActExecute()
{
    ShowHelp(HelpFile(), QStringLiteral("app7.htm"));
}

void TGroundWaterWnd::showEvent(QShowEvent* event)
{
    Docked = !isWindow();
    for (QWidget* part : {static_cast<QWidget*>(ToolBar2), HeaderPanel, static_cast<QWidget*>(StatusHint)})
        part->setVisible(!Docked);
    CloseAct->setEnabled(!Docked);
    CloseAct->setVisible(!Docked);
    TPipeCalcWnd::showEvent(event);
}

void RegisterGroundWaterEntry()
{
    RegisterWindowEntry(QStringLiteral("ShowGroundWaterWnd"), [](TWindowCall& call) {
        QString zone;
        ShowPipeCalcWindow(
            call,
            [&call] {
                return std::make_unique<TGroundWaterWnd>(call.MethodCode, call.RecordId,
                                                         call.Picker ? QStringLiteral("1") : call.ParamRowId, ApplicationWindow());
            },
            [&zone](TPipeCalcWnd& window) { zone = static_cast<TGroundWaterWnd&>(window).ResultText; });
        return zone;
    });
}

}   // namespace pipes
