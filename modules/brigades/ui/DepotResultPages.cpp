/*
 * Builds stacked pages for fire, room, building and installation results, a page for possible
 * depot zones and one asking the user to choose an object. The constructor creates the panels once
 * and files them by name; SetPage picks a page, then ShowPanels reads the current rows and decides
 * which of its panels are visible and what they say, so SetPage must come first. Gas data arrives
 * separately through SetGasData. ShowPossibleZones keeps a copy of a search result, which
 * SetZoneDepth turns into a tree; zone nodes point into that copy, so replacing it requires
 * rebuilding the tree.
 */
#include "modules/brigades/ui/DepotResultPages.h"

#include "modules/brigades/core/PlanObjects.h"
#include "modules/brigades/core/PossibleZones.h"
#include "modules/brigades/core/ResultPanels.h"

#include "shared/forms/FormControls.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace brigadeplan {

namespace {

// The building page's panels in their column order (ascending tag), with the value each shows.
struct TPanelDef
{
    // The key under which addPanel files the panel. ShowPanels matches it against the names chosen
    // by the core functions, so a renamed panel must be renamed there too or it stays hidden.
    const char* Name;
    const char* Caption;
    // A name without a prefix is read from the page's own row; an empty string makes a panel
    // without a value label.
    const char* Column;   // "DEPO.x" the depot row's column
};

// Several panels share a column: S1L1Panel to S4L1Panel show the same L1 under different formulas,
// and three panels show SPOJ. Which of them appears is decided by ChooseBuildingPanels, not by
// this table.
const TPanelDef BuildingPanels[] = {
    {"TitlePanel", "Расчет максимального расстояния размещения пожарного депо в зависимости от целей выезда пожарной бригады", ""},
    {"TimeLimPanel", "Ограничение по времени прибытия", ""},
    {"lminPanel", "l_min, км — минимально допустимое расстояние", "MAXLENGTH"},
    {"CheckGPanel", "g ≥ ψ·Qст/(Jтр·ρ)", "CHECKG"},
    {"S1L1Panel", "l1 = θсл/60·(T2 − T1), км", "L1"},
    {"S2L1Panel", "l1 = θсл/60·(T4 − T1), км", "L1"},
    {"S3L1Panel", "l1 = θсл/60·(T5 − T1), км", "L1"},
    {"S4L1Panel", "l1 = θсл·TMIN/60, км", "L1"},
    {"S1L2Panel", "l2 (круговое распространение), км", "L2"},
    {"S2L2Panel", "l2 (горение полосой), км", "L2"},
    {"S3L2Panel", "l2 (растекающаяся жидкость), км", "L2"},
    {"S4L2Panel", "l2 = θсл/60·[τпо − (T0 + T1 + T7)], км", "L2"},
    {"S1L3Panel", "l3 (круговое распространение), км", "L3"},
    {"S2L3Panel", "l3 (горение полосой), км", "L3"},
    {"S3L3Panel", "l3 (растекающаяся жидкость), км", "L3"},
    {"S4L3Panel", "l3 = θсл/60·[τнб − (T0 + T1 + T7)], км", "L3"},
    {"TetaclPanel", "θсл, км/ч", "DEPO.THETA_CL"},
    {"TauPOPanel", "τпо, мин", "TAUPO"},
    {"TauNbPanel", "τнб, мин", "TAUNB"},
    {"QctPanel", "Qст, л/с", "DEPO.Q_CT"},
    {"TetalPanel", "θл, м/мин", "TETAL"},
    {"JtpPanel", "Jтр, л/(м²·с)", "JTP"},
    {"SpojCPanel", "Sпож = const, м²", "SPOJ"},
    {"SPomPanel", "Sпом, м²", "SPOM"},
    {"SpolPanel", "Sпол = d·m, м²", "SPOL"},
    {"gPanel", "g, кг/(м²·мин)", "G"},
    {"PsiPanel", "ψ, кг/(м²·мин)", "PSI"},
    {"RoPanel", "ρ, кг/м³", "RO"},
    {"MPanel", "m, м", "M"},
    {"dPanel", "d, м", "D"},
    {"NPanel", "n", "N"},
    {"HPanel", "h, м", "H"},
    {"T0Panel", "T0 = 5/(60·Jтр), мин", "T0"},
    {"T1Panel", "T1 = τоб + τс + τсб + τбр, мин", "T1"},
    {"T2Panel", "T2 = √(Qст/(π·θл²·Jтр)), мин", "T2"},
    {"T3Panel", "T3 = 2·60·Jтр/(π·θл²), мин", "T3"},
    {"T5Panel", "T5 = (ρ·h/ψ)·ln x, мин", "T5"},
    {"T4Panel", "T4 = Qст/(Jтр·m·n·θл), мин", "T4"},
    {"T6Panel", "T6 = 0,5·b/(60·Jтр), мин", "T6"},
    {"T7Panel", "T7 = 0,5·Sпож/(60·Jтр), мин", "T7"},
    {"T8Panel", "T8 = 0,5·m·d/(60·Jтр), мин", "T8"},
    {"TtPanel", "Tт = (5 + 0,5·Sпом)/(60·Jтр), мин", "TT"},
    {"aPanel", "a = ψ/(ρ·h)", "A"},
    {"bPanel", "b = ρ·g/ψ", "B"},
    {"AzPanel", "A = 1 + 0,5·m·n·θл/(60·Jтр)", "AZ"},
    {"BzPanel", "B = 1 − K + 1,8·a·T1", "BZ"},
    {"KPanel", "K = 1,8·a·[τпо − (T0 + T1 + T6)]", "K"},
    {"PrPanel", "П = 1 − P + 1,8·a·T1", "PR"},
    {"PPanel", "P = 1,8·a·[τнб − (T0 + T1 + T6)]", "P"},
    {"SPoj1Panel", "Sпож круговой схемы, м²", "SPOJ"},
    {"Spoj2Panel", "Sпож полосы, м²", "SPOJ"},
};

// Names such as T1Panel and QctPanel also occur in BuildingPanels. The constructor therefore puts
// "Oss" before these when it adds them, and ShowPanels adds the same prefix when it looks them up.
const TPanelDef InstallationPanelDefs[] = {
    {"OSS1Panel", "а) круговое распространение пламени", ""},
    {"OSS2Panel", "б) горение полосой постоянной ширины", ""},
    {"OSS3Panel", "в) горение свободно растекающейся жидкости", ""},
    {"OSS4Panel", "г) горение на постоянной площади", ""},
    {"TetaclPanel", "θсл, км/ч", "DEPO.THETA_CL"},
    {"T1Panel", "T1, мин", "T1"},
    {"T2Panel", "T2, мин", "T2"},
    {"T4Panel", "T4, мин", "T4"},
    {"T5Panel", "T5, мин", "T5"},
    {"QctPanel", "Qст, л/с", "DEPO.Q_CT"},
    {"JtpPanel", "Jтр, л/(м²·с)", "JTP"},
    {"TetalPanel", "θл, м/мин", "TETAL"},
    {"gPanel", "g", "G"},
    {"PsiPanel", "ψ", "PSI"},
    {"RoPanel", "ρ", "RO"},
    {"MPanel", "m, м", "M"},
    {"NPanel", "n", "N"},
    {"HPanel", "h, м", "H"},
};

// A result page scrolls by 5 units a wheel notch; parts of a notch add up.
class TResultPageScroll : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        // Touchpads and fine wheels send less than a full step of 120 at a time, so the parts are
        // summed: 50, 50 and 50 give 0, 0 and then 1 notch, with 30 left over.
        delta_ += event->angleDelta().y();
        const int notches = delta_ / QWheelEvent::DefaultDeltasPerStep;
        // Integer division cuts toward zero, so the remainder keeps its sign: -150 gives notch -1
        // and leaves -30, and both directions behave alike.
        delta_ -= notches * QWheelEvent::DefaultDeltasPerStep;
        // A positive delta means the wheel turned away from the user, which must lower the scroll
        // value; hence the subtraction. The scroll bar clamps the result to its range.
        verticalScrollBar()->setValue(verticalScrollBar()->value() - notches * ResultPageWheelStep);
        // Accepting the event keeps it from passing on to a parent, which might otherwise scroll
        // as well, even when no full notch has been reached.
        event->accept();
    }

private:
    // What is left below one full step, between -119 and 119, carried over to the next wheel
    // event.
    int delta_ = 0;
};

// Appends a scrollable page to the stack and returns its inner widget, the one panels are added
// to; layout comes back through the reference so that the caller can close the column with a
// stretch. Calls append in stack order, and SetPage uses TPage directly as the index, so the order
// of creation must match that enumeration.
QWidget* scrollPage(QStackedWidget* pages, const char* name, QVBoxLayout*& layout)
{
    auto* scroll = new TResultPageScroll(pages);
    scroll->setObjectName(QLatin1String(name));
    // The inner widget follows the width of the viewport, which lets the word-wrapped captions
    // break instead of forcing a horizontal scroll bar.
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget(scroll);
    // The layout has to exist before setWidget; QScrollArea does not show a widget whose layout is
    // added afterwards.
    layout = new QVBoxLayout(inner);
    scroll->setWidget(inner);
    pages->addWidget(scroll);
    return inner;
}

// Reads a column of the set's current row without moving the cursor. A missing set, a closed or
// empty one, an unknown column and a null value all give 0, so callers can't tell these from a
// stored zero.
double numberOf(TDataSet* set, const QString& column)
{
    if (!set || !set->Active() || set->IsEmpty())
        return 0;
    const TField* field = set->FindField(column);
    return field && !field->IsNull() ? field->AsFloat() : 0;
}

}   // namespace

// Creates every page and panel up front; later calls only change visibility, texts and the zone
// tree. The order of the sections is the order of the stack's pages.
TDepotResultPages::TDepotResultPages(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ResultPages"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Pages = new QStackedWidget(this);
    layout->addWidget(Pages);

    QVBoxLayout* column = nullptr;
    QWidget* fire = scrollPage(Pages, "FirePage", column);
    // An empty column leaves the panel as a bare caption. Panels stack in the order of these
    // calls, and visibility later picks from that order without changing it.
    addPanel(fire, QStringLiteral("NoEvacuationPanel"),
             QStringLiteral("При заданном наборе параметров расчеты времени эвакуации не требуются"), {});
    // The same notice exists on the room page as UserTimePanel. Panels are filed by name in one
    // map, so this one needs a name of its own; ShowPanels translates between the two.
    addPanel(fire, QStringLiteral("FireUserTimePanel"),
             QStringLiteral("Данные заданы пользователем, расчет по интегральной методике определения \r\nнеобходимого времения "
                            "эвакуации из помещения при пожаре не производится"),
             {});
    addPanel(fire, QStringLiteral("IntegralPanel"),
             QStringLiteral("Интегральная методика определения необходимого времения эвакуации из помещения при пожаре"), {});
    addPanel(fire, QStringLiteral("MassPanel"), QStringLiteral("Критическая масса горючего материала"), QStringLiteral("MKR"));
    // A and n of the mass-loss law, one sub-panel per scheme code; only a dangerous scheme shows them.
    addPanel(fire, QStringLiteral("AnPanel"), QStringLiteral(" Параметры А и n"), {});
    // Indexed by scheme code less one: code 3 takes the third text and becomes An3Panel. The order
    // must follow the codes in SHEMA, since ShowPanels builds the panel name from that number.
    const char* massLossLaws[] = {"A = ψ·Sп, n = 1",           "A = ψ·g/(2·σ), n = 2",      "A = 1,05·ψ·θл², n = 3",
                                  "A = 0,0667·ψ·θв·θг, n = 3", "A = 0,5·k·a·θл·ψ, n = 2", "A = 2,09·ψ·θв·θг, n = 3"};
    for (int code = 1; code <= 6; ++code)
        addPanel(fire, QStringLiteral("An%1Panel").arg(code), QString::fromUtf8(massLossLaws[code - 1]), QStringLiteral("A"));
    GasGrid = new TKVGrid(fire);
    GasGrid->setObjectName(QStringLiteral("KVGrid1"));
    GasGrid->setMinimumHeight(120);
    // fitGasColumns counts on these seven columns with the gas name first: column 0 gets its own
    // width and columns 1 to 6 share another.
    for (const auto& [field, title] : {std::pair{"NGAZ", "Газ"}, {"L", "Li, кг/кг"}, {"B", "Bi, кг/м3"}, {"XK", "Xkpi, кг/м3"},
                                       {"XI", "Xmoi, кг/м3"}, {"C", "Ci"}, {"RI", "Ri"}})
        AddGridColumn(GasGrid, QLatin1String(field), QString::fromUtf8(title), {}, true);
    // A gas the work place's air holds (l not 0) stands out from the others.
    GasGrid->OnGetCellParams = [this](QObject*, TField* field, QFont&, QColor&, QColor& background, bool highlight) {
        // Highlighted cells keep the colours the grid gives them, so the selection stays visible
        // on top of the row shading.
        if (highlight || !field || !field->DataSet())
            return;
        // L is looked up through the cell's own data set, not taken from the cell itself, so the
        // shading is decided by L whichever column is being drawn.
        const TField* l = field->DataSet()->FindField(QStringLiteral("L"));
        background = palette().color(l && l->AsFloat() != 0 ? QPalette::Midlight : QPalette::Button);
    };
    GasGrid->OnMouseDown = [this](QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
        // SelectedField may be null, for example when no column is selected, so it is checked
        // before its name is used to choose the explanation panel.
        if (button == Qt::LeftButton && GasGrid->SelectedField())
            showGasPanel(GasGrid->SelectedField()->FieldName);
    };
    // The grid's resize events reach eventFilter this way, which refits the columns to the new
    // width.
    GasGrid->installEventFilter(this);
    fire->layout()->addWidget(GasGrid);
    addPanel(fire, QStringLiteral("GasComplexPanel"), QStringLiteral("Комплексный показатель по газу"), {});
    addPanel(fire, QStringLiteral("GasHazardPanel"),
             QStringLiteral("Безразмерный показатель опасности токсичных продуктов горения или кислорода"), {});
    addPanel(fire, QStringLiteral("GasIntegralPanel"),
             QStringLiteral("Интегральный показатель опасности токсичных продуктов горения или кислорода "), {});
    // No column has been clicked yet. From here on showGasPanel alone switches these three,
    // because ShowPanels skips names that begin with "Gas".
    for (const char* name : {"GasComplexPanel", "GasHazardPanel", "GasIntegralPanel"})
        panels_.value(QLatin1String(name))->hide();
    // Takes up the free height, so the panels left visible gather at the top of the page instead
    // of spreading apart.
    column->addStretch(1);

    QWidget* room = scrollPage(Pages, "RoomPage", column);
    addPanel(room, QStringLiteral("UserTimePanel"),
             QStringLiteral("Данные заданы пользователем, расчет по интегральной методике определения \r\nнеобходимого времения "
                            "эвакуации из помещения при пожаре не производится"),
             {});
    // The BUILD. prefix makes ShowPanels read TAUNB from the building's row, although the panel
    // stands on the room page.
    addPanel(room, QStringLiteral("SafeMassPanel"), QStringLiteral("Фактическая масса ГН меньше критической массы. τнб, мин"),
             QStringLiteral("BUILD.TAUNB"));
    addPanel(room, QStringLiteral("TauPanel"), QStringLiteral("τкр наиболее опасного варианта, с"), QStringLiteral("TAUMIN"));
    column->addStretch(1);

    QWidget* building = scrollPage(Pages, "BuildingPage", column);
    for (const TPanelDef& def : BuildingPanels)
        addPanel(building, QLatin1String(def.Name), QString::fromUtf8(def.Caption), QString::fromLatin1(def.Column));
    column->addStretch(1);

    QWidget* installation = scrollPage(Pages, "InstallationPage", column);
    // The prefix keeps these entries from replacing the building page's panels of the same name in
    // the maps that addPanel fills.
    for (const TPanelDef& def : InstallationPanelDefs)
        addPanel(installation, QStringLiteral("Oss") + QLatin1String(def.Name), QString::fromUtf8(def.Caption),
                 QString::fromLatin1(def.Column));
    column->addStretch(1);

    auto* zonesPage = new QWidget(Pages);
    auto* zonesLayout = new QVBoxLayout(zonesPage);
    zonesLayout->setContentsMargins(0, 0, 0, 0);
    auto* zonesBar = new QToolBar(zonesPage);
    actToMap = zonesBar->addAction(QStringLiteral("Перенести на карту"), this, [this] { zonesToMap(); });
    // The step needs no check at either end, since SetZoneDepth clamps the depth it is given.
    actMoreLevels = zonesBar->addAction(QStringLiteral("+"), this, [this] { SetZoneDepth(depth_ + 1); });
    actFewerLevels = zonesBar->addAction(QStringLiteral("-"), this, [this] { SetZoneDepth(depth_ - 1); });
    zonesLayout->addWidget(zonesBar);
    MaxZonesOnly = new QCheckBox(QStringLiteral("Отображать только зоны обеспечивающие защиту максимально числа объектов"), zonesPage);
    // Reacts to ticking only. SetZoneDepth updates this box with its signals blocked, so setting
    // it from there does not come back here.
    connect(MaxZonesOnly, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            SetZoneDepth(1);
    });
    zonesLayout->addWidget(MaxZonesOnly);
    auto* depthRow = new QHBoxLayout;
    AddLevel = new QPushButton(QStringLiteral("Добавить"), zonesPage);
    connect(AddLevel, &QPushButton::clicked, this, [this] { SetZoneDepth(depth_ + 1); });
    RemoveLevel = new QPushButton(QStringLiteral("Убавить"), zonesPage);
    connect(RemoveLevel, &QPushButton::clicked, this, [this] { SetZoneDepth(depth_ - 1); });
    MaxZones = new QRadioButton(QStringLiteral("Зоны с максимальным числом объектов"), zonesPage);
    connect(MaxZones, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SetZoneDepth(1);
    });
    MiddleZones = new QRadioButton(QStringLiteral("промежуточные варианты"), zonesPage);
    AllZones = new QRadioButton(QStringLiteral("Все зоны"), zonesPage);
    connect(AllZones, &QRadioButton::toggled, this, [this](bool on) {
        // Reads largestLevel_ at the moment of the click, so it follows the latest search and not
        // the value at construction.
        if (on)
            SetZoneDepth(largestLevel_);
    });
    for (QWidget* control : std::initializer_list<QWidget*>{AddLevel, RemoveLevel, MaxZones, MiddleZones, AllZones})
        depthRow->addWidget(control);
    depthRow->addStretch(1);
    zonesLayout->addLayout(depthRow);
    ZonesNotRun = new QLabel(QStringLiteral("Расчет вариантов размещения зон пожарного депо не выполнен."), zonesPage);
    ZonesNotRun->setObjectName(QStringLiteral("ZonesNotRun"));
    ZonesNotRun->setAlignment(Qt::AlignCenter);
    zonesLayout->addWidget(ZonesNotRun, 1);
    ZoneTree = new QTreeWidget(zonesPage);
    ZoneTree->setObjectName(QStringLiteral("ZoneTree"));
    ZoneTree->setHeaderLabels({QStringLiteral("Возможные зоны расположения депо"), QStringLiteral("Объекты")});
    connect(ZoneTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { zoneNodeSelected(node); });
    zonesLayout->addWidget(ZoneTree, 1);
    ZoneCaption = new QLabel(zonesPage);
    ZoneCaption->setObjectName(QStringLiteral("ZoneCaption"));
    ZoneCaption->setWordWrap(true);
    zonesLayout->addWidget(ZoneCaption);
    ZoneArea = new QLabel(zonesPage);
    ZoneArea->setObjectName(QStringLiteral("ZoneArea"));
    zonesLayout->addWidget(ZoneArea);
    ZoneObjectsPanel = new QWidget(zonesPage);
    ZoneObjectsPanel->setObjectName(QStringLiteral("ZoneObjectsPanel"));
    auto* objectsLayout = new QVBoxLayout(ZoneObjectsPanel);
    objectsLayout->setContentsMargins(0, 0, 0, 0);
    objectsLayout->addWidget(new QLabel(QStringLiteral("Зона размещения пожарного депо позволяет защитить следующие объекты"), ZoneObjectsPanel));
    KVGrid5 = new QTableWidget(0, 1, ZoneObjectsPanel);
    KVGrid5->setObjectName(QStringLiteral("KVGrid5"));
    KVGrid5->setHorizontalHeaderLabels({QStringLiteral("Объект")});
    KVGrid5->setColumnWidth(0, 200);
    KVGrid5->setEditTriggers(QAbstractItemView::NoEditTriggers);
    objectsLayout->addWidget(KVGrid5, 1);
    zonesLayout->addWidget(ZoneObjectsPanel, 1);
    ZoneObjectsPanel->hide();
    // Until a search result arrives the page shows just the ZonesNotRun notice. These widgets are
    // hidden one by one, because hiding their common parent would hide the notice too;
    // ShowPossibleZones reverses this.
    for (QWidget* shownAfterSearch : std::initializer_list<QWidget*>{zonesBar, MaxZonesOnly, AddLevel, RemoveLevel, MaxZones,
                                                                     MiddleZones, AllZones, ZoneTree, ZoneCaption, ZoneArea})
        shownAfterSearch->hide();
    // The default question, which the owner may replace by assigning another function. Only Yes
    // returns true; closing the box counts as No.
    Ask = [this](const QString& question) {
        return QMessageBox::question(this, QString(), question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    Pages->addWidget(zonesPage);

    auto* choice = new QLabel(QStringLiteral("Для просмотра данных расчетов выберите один из следующих объектов\r\n - Здание\r\n"
                                             " - Помещение\r\n - Источник возгарания\r\n - Внешняя установка"),
                              Pages);
    choice->setObjectName(QStringLiteral("ChoicePage"));
    choice->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Pages->addWidget(choice);
    Pages->setCurrentIndex(ChoicePage);
}

// The destructor deletes the grid itself because member objects are destroyed before the QWidget
// base deletes its child widgets. Left to the base, the grid would still refer to gasSource_ after
// that was gone.
TDepotResultPages::~TDepotResultPages()
{
    delete GasGrid;   // before its data source
}

// Creates one panel and files its parts by name: the panel, its page and, where it has them, the
// value label with its column, the verdict label and the "unreachable" label. Names must be unique
// across all pages, as a second insert under the same key would replace the first. The page must
// already have its layout.
QWidget* TDepotResultPages::addPanel(QWidget* page, const QString& name, const QString& caption, const QString& column)
{
    auto* panel = new QFrame(page);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(panel);
    auto* text = new QLabel(caption, panel);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    // Matches by part of the name and so covers S1L1Panel to S4L3Panel. The label starts hidden
    // and is shown by ShowPanels for the names in panels.Unreachable.
    if (name.contains(QLatin1String("L1Panel")) || name.contains(QLatin1String("L2Panel")) || name.contains(QLatin1String("L3Panel"))) {
        auto* label = new QLabel(QStringLiteral("Цель не достижима"), panel);
        label->setStyleSheet(QStringLiteral("color: red"));
        label->hide();
        row->addWidget(label);
        unreachable_.insert(name, label);
    }
    // Compares whole names here: SafeMassPanel also contains "MassPanel" but must not get a
    // verdict label.
    if (name == QLatin1String("TimeLimPanel") || name == QLatin1String("CheckGPanel") || name == QLatin1String("MassPanel")) {
        auto* verdict = new QLabel(panel);
        row->addWidget(verdict);
        verdicts_.insert(name, verdict);
    }
    if (!column.isEmpty()) {
        auto* value = new QLabel(panel);
        value->setMinimumWidth(80);
        row->addWidget(value);
        values_.insert(name, value);
        columns_.insert(name, column);
    }
    page->layout()->addWidget(panel);
    panels_.insert(name, panel);
    pageOf_.insert(name, page);
    return panel;
}

// The enumerator is the stack index itself. This only changes the page; its panels keep their
// earlier state until ShowPanels runs.
void TDepotResultPages::SetPage(TPage page)
{
    Pages->setCurrentIndex(page);
}

TDepotResultPages::TPage TDepotResultPages::Page() const
{
    return static_cast<TPage>(Pages->currentIndex());
}

// Works on the page now current, using the current row of each data set. It first collects the
// names to show, then goes through the page's panels to set visibility and values. The zone and
// choice pages have no such panels and return early. Null or empty sets are accepted and read as
// 0.
void TDepotResultPages::ShowPanels(TDataSet* depot, TDataSet* build, TDataSet* room, TDataSet* fire, int installationScheme)
{
    const auto number = [&](TDataSet* set, const char* column) { return numberOf(set, QLatin1String(column)); };
    QSet<QString> shown;
    switch (Page()) {
    case FirePage: {
        const QString panel = FirePagePanel(int(number(room, "TAUNBCALC")));
        // FirePagePanel may answer with the room page's name, which would match nothing on this
        // page; it is replaced by the fire page's own copy.
        shown << (panel == QLatin1String("UserTimePanel") ? QStringLiteral("FireUserTimePanel") : panel);
        // The fire source's critical mass decides whether its scheme is dangerous.
        const bool dangerous = number(fire, "MF") >= number(fire, "MKR");
        verdicts_.value(QStringLiteral("MassPanel"))
            ->setText(dangerous ? QStringLiteral("M_кр <= М_ф  Рассматриваемая схема пожара представляет опасность")
                                : QStringLiteral("M_кр > М_ф  Рассматриваемая схема пожара для людей не опасна и не учитывается."));
        shown << QStringLiteral("MassPanel");
        if (dangerous)
            shown << QStringLiteral("AnPanel") << QStringLiteral("An%1Panel").arg(int(number(fire, "SHEMA")));
        break;
    }
    case RoomPage:
        shown << RoomPagePanel(int(number(room, "TAUNBCALC")), number(room, "TAUMIN"));
        break;
    case BuildingPage: {
        TBuildingResult row;
        row.FireShema = int(number(build, "FIRESHEMA"));
        row.FireTarget = int(number(build, "FIRETARGET"));
        row.G = number(build, "G");
        row.CheckG = number(build, "CHECKG");
        row.SPoj = number(build, "SPOJ");
        row.SPol = number(build, "SPOL");
        row.SPom = number(build, "SPOM");
        row.CheckSPoj = number(build, "CHECKSPOJ");
        row.MaxLength = number(build, "MAXLENGTH");
        row.L1 = number(build, "L1");
        row.L2 = number(build, "L2");
        row.L3 = number(build, "L3");
        row.TimeLimit = int(number(build, "TIMELIMIT"));
        // The one value here that comes from the depot's row and not the building's.
        row.DepotTMin = number(depot, "TMIN");
        const TBuildingPanels panels = ChooseBuildingPanels(row);
        shown = panels.Shown;
        // The heading is added after the chosen set has been taken over; adding it earlier would
        // lose it in the assignment.
        shown << QStringLiteral("TitlePanel");
        // Goes over every such label, not only those to be shown, so a mark left from the previous
        // building disappears.
        for (auto it = unreachable_.begin(); it != unreachable_.end(); ++it)
            it.value()->setVisible(panels.Unreachable.contains(it.key()));
        verdicts_.value(QStringLiteral("TimeLimPanel"))->setText(panels.TimeLimitText);
        QLabel* check = verdicts_.value(QStringLiteral("CheckGPanel"));
        check->setText(panels.CheckGSign + QLatin1Char(' ') + panels.CheckGVerdict);
        // The style is reset when the condition holds; otherwise the red of an earlier building
        // would remain.
        check->setStyleSheet(panels.CheckGHolds ? QString() : QStringLiteral("color: red"));
        break;
    }
    case InstallationPage:
        for (const QString& name : InstallationPanels(installationScheme))
            shown << QStringLiteral("Oss") + name;
        break;
    default:
        return;
    }
    // addPanel recorded the inner widget as the page, while the stack holds the scroll area around
    // it, so the comparison below needs the inner one.
    QWidget* page = Pages->currentWidget();
    if (auto* scroll = qobject_cast<QScrollArea*>(page))
        page = scroll->widget();
    for (auto it = panels_.begin(); it != panels_.end(); ++it) {
        // Panels of other pages are left alone and keep their last texts. The three gas panels
        // stay as the user's last click set them; "gPanel" is not caught, as the comparison is
        // case-sensitive.
        if (pageOf_.value(it.key()) != page || it.key().startsWith(QLatin1String("Gas")))
            continue;
        it.value()->setVisible(shown.contains(it.key()));
        // The value is null for a panel added without a column, and there is then nothing to fill
        // in. Hidden panels that do have a value are refreshed as well.
        if (QLabel* value = values_.value(it.key())) {
            // "DEPO.x" and "BUILD.x" name a column of the depot's or the building's row.
            const QString column = columns_.value(it.key());
            TDataSet* set = Page() == FirePage ? fire : Page() == RoomPage ? room : build;
            if (column.startsWith(QLatin1String("DEPO.")))
                set = depot;
            else if (column.startsWith(QLatin1String("BUILD.")))
                set = build;
            // Taking the last section drops a prefix and leaves a bare name whole: "DEPO.Q_CT"
            // gives "Q_CT" and "L1" stays "L1". Five significant digits are shown, so 12.34567
            // reads 12.346 and 1234567 reads 1.2346e+06.
            value->setText(QString::number(numberOf(set, column.section(QLatin1Char('.'), -1)), 'g', 5));
        }
    }
}

// The data source is created on the first call and afterwards pointed at the new set, so the grid
// keeps referring to the same source object.
void TDepotResultPages::SetGasData(TDataSet* gases)
{
    if (!gasSource_)
        gasSource_ = std::make_unique<TDataSource>(gases);
    else
        gasSource_->SetDataSet(gases);
    GasGrid->SetDataSource(gasSource_.get());
    fitGasColumns();
}

// Shows the explanation for the clicked column. At most one of the three panels is visible, and a
// column that leads to none of them hides them all.
void TDepotResultPages::showGasPanel(const QString& field)
{
    const QString shown = GasPanelOfColumn(field);
    for (const char* name : {"GasComplexPanel", "GasHazardPanel", "GasIntegralPanel"})
        panels_.value(QLatin1String(name))->setVisible(shown == QLatin1String(name));
}

void TDepotResultPages::fitGasColumns()
{
    // A resize can arrive when the columns are not all there; addressing columns 0 to 6 would then
    // go past the end.
    if (GasGrid->Columns().Count() < 7)
        return;
    const TGasColumnWidths widths = GasColumnWidths(ClientWidthOf(GasGrid), IndicatorWidthOf(GasGrid));
    GasGrid->Column(0)->SetWidth(widths.Gas);
    for (int i = 1; i < 7; ++i)
        GasGrid->Column(i)->SetWidth(widths.Other);
}

// Runs before the grid handles the event itself. The result comes from the base class, so the grid
// still receives its resize.
bool TDepotResultPages::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GasGrid && event->type() == QEvent::Resize)
        fitGasColumns();
    return QWidget::eventFilter(watched, event);
}

// Takes over a new search: reveals the page's controls, stores the result and starts again at
// depth 1. Calling it again replaces the previous search completely.
void TDepotResultPages::ShowPossibleZones(const TPossibleZones& found, const TSchemeScale& scale)
{
    ZonesNotRun->hide();
    // Restricted to direct children so that inner widgets of the tool bar and the tree keep their
    // own visibility. ZoneObjectsPanel is left out because zoneNodeSelected shows it for zones
    // only.
    for (QWidget* shown : Pages->widget(ZonesPage)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (shown != ZonesNotRun && shown != ZoneObjectsPanel)
            shown->show();
    scale_ = scale;
    // Nodes of the existing tree still point into the old copy, which is why the tree has to be
    // rebuilt before this method ends.
    zones_ = std::make_shared<TPossibleZones>(found);
    // Starting from 1 keeps the range valid for std::clamp in SetZoneDepth even when the search
    // found no depots. Depots whose largest levels are 2 and 4 give 4.
    largestLevel_ = 1;
    for (const TDepotZones& depot : zones_->Depots)
        largestLevel_ = std::max(largestLevel_, depot.LargestLevel());
    depth_ = 0;   // so that depth 1 always rebuilds
    SetZoneDepth(1);
}

// The single way to change the depth, used by the actions, buttons, check box and radio buttons
// alike. It clamps the request, brings the controls into line and rebuilds the tree if the depth
// really changed: with 3 levels, "+" at depth 3 asks for 4, gets 3 and leaves the tree and its
// selection as they are.
void TDepotResultPages::SetZoneDepth(int depth)
{
    depth = std::clamp(depth, 1, largestLevel_);
    const bool changed = depth != depth_;
    depth_ = depth;
    // A clicked radio button may name another depth than the one it led to (all zones of one level);
    // the check box stands for depth 1.
    const QSignalBlocker maxBlock(MaxZones), middleBlock(MiddleZones), allBlock(AllZones);
    // The three conditions exclude each other, so exactly one button ends up checked: of 4 levels,
    // depth 1 is MaxZones, 2 and 3 are MiddleZones and 4 is AllZones. With a single level it is
    // MaxZones, since AllZones also asks for a depth above 1. Unchecking the checked button of an
    // exclusive group has no effect in Qt; it is checking another that releases it.
    MaxZones->setChecked(depth_ == 1);
    const QSignalBlocker onlyBlock(MaxZonesOnly);
    MaxZonesOnly->setChecked(depth_ == 1);
    MiddleZones->setChecked(depth_ > 1 && depth_ < largestLevel_);
    AllZones->setChecked(depth_ > 1 && depth_ == largestLevel_);
    if (changed)
        refreshZoneTree();
}

// The full tree of the last search, shown to the current depth; zones carried onto the plan come
// back, as the search still holds them.
void TDepotResultPages::refreshZoneTree()
{
    ZoneTree->clear();
    if (!zones_)
        return;
    for (const TDepotZones& depot : zones_->Depots) {
        auto* depotNode = new QTreeWidgetItem(ZoneTree, {depot.Name});
        // Column 0 carries the data of each kind of node under its own role: the depot's
        // identifier at UserRole + 1, a level's object count at UserRole + 2 and a zone's address
        // at UserRole.
        depotNode->setData(0, Qt::UserRole + 1, depot.Depot);
        for (const TZoneLevel* level : depot.ShownLevels(depth_)) {
            auto* levelNode = new QTreeWidgetItem(depotNode, {level->Text});
            levelNode->setData(0, Qt::UserRole + 2, level->Count);
            for (const TZoneCombination& zone : level->Zones) {
                QStringList names;
                for (const TZoneObject* object : zones_->ObjectsOf(zone))
                    names << object->Name;
                auto* zoneNode = new QTreeWidgetItem(levelNode, {zone.Name, names.join(QStringLiteral(", "))});
                // Stores the address of the zone held by zones_, not a copy. It stays valid while
                // that result is neither replaced nor changed.
                zoneNode->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<const void*>(&zone)));
            }
            levelNode->setExpanded(true);
        }
        depotNode->setExpanded(true);
    }
    // Selecting the first depot also fires currentItemChanged, so zoneNodeSelected fills in the
    // caption without a further call.
    if (QTreeWidgetItem* first = ZoneTree->topLevelItem(0))
        ZoneTree->setCurrentItem(first);
    actToMap->setEnabled(ZoneTree->topLevelItemCount() > 0);
}

namespace {

// A depot node is level 0 of the tree, its levels 1, their zones 2.
int NodeDepth(const QTreeWidgetItem* node)
{
    int depth = 0;
    for (const QTreeWidgetItem* up = node->parent(); up; up = up->parent())
        ++depth;
    return depth;
}

// Meant for zone nodes only. Depot and level nodes have nothing under this role and give null, so
// callers look at NodeDepth first.
const TZoneCombination* ZoneOf(const QTreeWidgetItem* node)
{
    return static_cast<const TZoneCombination*>(node->data(0, Qt::UserRole).value<const void*>());
}

}   // namespace

// Shows what belongs to the selected node. Everything is cleared first, so the area and object
// list of a zone do not linger when a depot or level is chosen; a null node, as when the tree is
// emptied, leaves the details blank.
void TDepotResultPages::zoneNodeSelected(QTreeWidgetItem* node)
{
    ZoneArea->clear();
    ZoneCaption->clear();
    ZoneObjectsPanel->hide();
    KVGrid5->setRowCount(0);
    if (!node || !zones_)
        return;
    switch (NodeDepth(node)) {
    case 0:
        ZoneCaption->setText(QStringLiteral(" Зоны возможного размещения ") + node->text(0));
        break;
    case 1:
        ZoneCaption->setText(QStringLiteral(" Зоны возможного размещения пожарного депо объединяющие зоны для ") +
                             QString::number(node->data(0, Qt::UserRole + 2).toInt()) +
                             QStringLiteral(" объектов\n Для просмотра объектов выберите зону."));
        break;
    default: {
        const TZoneCombination* zone = ZoneOf(node);
        // Each axis has its own factor, so both are passed. The label words the result as square
        // kilometres with three decimals, so a change to the scaling must keep that unit; 0.0004
        // would read 0.000.
        const double area = OutlineArea(zone->Points, scale_.MX / 1000000, scale_.MY / 1000000);
        ZoneArea->setText(QStringLiteral("зона возможного размещения пожарного депо имеет площадь ") + QString::number(area, 'f', 3) +
                          QStringLiteral(" квадратных километров"));
        const std::vector<const TZoneObject*> objects = zones_->ObjectsOf(*zone);
        KVGrid5->setRowCount(int(objects.size()));
        for (int row = 0; row < int(objects.size()); ++row)
            KVGrid5->setItem(row, 0, new QTableWidgetItem(objects[row]->Name));
        ZoneObjectsPanel->show();
        break;
    }
    }
}

// The selected zone, or after asking every zone of the selected level or depot, goes onto the plan
// and out of the tree; the search keeps them for a later change of depth.
void TDepotResultPages::zonesToMap()
{
    QTreeWidgetItem* node = ZoneTree->currentItem();
    // StoreZone is supplied from outside; without it nothing is asked and the tree stays
    // untouched.
    if (!node || !zones_ || !StoreZone)
        return;
    const int depth = NodeDepth(node);
    // A single zone, at depth 2, goes without a question. A refusal returns before anything has
    // been stored or removed.
    if (depth == 1 && !Ask(QStringLiteral("На карту будут перенесены все зоны с пересечением зон с указанным числом\nобъектов для "
                                          "выбранного пожарного депо.\nПодтверждаете операцию?")))
        return;
    if (depth == 0 && !Ask(QStringLiteral("На карту будут перенесены все зоны для выбранного пожарного депо.\nПодтверждаете операцию?")))
        return;
    QTreeWidgetItem* depot = node;
    // The depot's identifier sits on the topmost node only, so the climb is needed for a zone or
    // level; a depot node is already there.
    while (depot->parent())
        depot = depot->parent();
    const QString depotId = depot->data(0, Qt::UserRole + 1).toString();
    // Walks down from the chosen node and stores each zone it meets: a level with 3 zones gives 3
    // calls, a depot with levels of 3 and 2 zones gives 5. It is a std::function because a lambda
    // can't name itself to recurse.
    const std::function<void(QTreeWidgetItem*)> store = [&](QTreeWidgetItem* item) {
        if (NodeDepth(item) == 2) {
            StoreZone(depotId, *ZoneOf(item));
            return;
        }
        for (int i = 0; i < item->childCount(); ++i)
            store(item->child(i));
    };
    store(node);
    // Comes after storing, as the walk reads the node's children. Deleting the item takes it and
    // its children out of the tree, while the zones themselves live on in zones_.
    delete node;
    actToMap->setEnabled(ZoneTree->topLevelItemCount() > 0);
}

}   // namespace brigadeplan
