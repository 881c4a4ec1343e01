/*
 * Lists projects and opens, filters or prints from the list. The state is the period, the
 * selection number and the enterprise and region in the shared WS; UpdateSpisok turns these into
 * the title and the query, so a change to one of them has to be followed by a call to it. Each
 * move of the data set's cursor refreshes the actions that need a row. Commands that open another
 * window or a report put the project's own enterprise or region into WS for the length of the
 * call, and a guard object restores the previous values.
 */
#include "modules/waste/ui/limits/ListOfLimitWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/ProjectList.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/form2tp/ListStatusBar.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/limits/CapacityWindowKit.h"
#include "modules/waste/ui/limits/LimitWnd.h"
#include "modules/waste/ui/project/MainForm.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"
#include "modules/waste/ui/registers/RegisterCommon.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace waste {

namespace {

QColor ValidityColour(TProjectValidity validity)
{
    switch (validity) {
    case TProjectValidity::Valid: return QColor(0x00, 0x80, 0x00);
    case TProjectValidity::Expired: return QColor(Qt::red);
    case TProjectValidity::NotYetValid: return QColor(0x00, 0x00, 0xC0);
    }
    return {};
}

// Restores the module's enterprise code and region when it goes, also after a failure.
class TKeptEnterprise
{
public:
    // The values are copied at construction, so the guard has to be declared before the first
    // assignment to WS.Kodp or WS.Region; declared later, it would bring back the changed ones.
    TKeptEnterprise() : kodp_(WS.Kodp), region_(WS.Region) {}
    ~TKeptEnterprise()
    {
        WS.Kodp = kodp_;
        WS.Region = region_;
    }
    TKeptEnterprise(const TKeptEnterprise&) = delete;
    TKeptEnterprise& operator=(const TKeptEnterprise&) = delete;

private:
    QString kodp_;
    QString region_;
};

}   // namespace

TListOfLimitWnd::TListOfLimitWnd(int mode) : TVestraForm(nullptr), Mode(mode)
{
    setObjectName(QStringLiteral("ListOfLimitWnd"));
    setWindowTitle(QStringLiteral("Сведения о ПНООЛР"));
    // Zero in WS.Year counts as no year chosen, and the current one is taken. With 2023 the period
    // runs from 1 January to 31 December 2023.
    const int year = WS.Year == 0 ? QDate::currentDate().year() : WS.Year;
    PeriodStart = QDate(year, 1, 1);
    PeriodEnd = QDate(year, 12, 31);
    Projects = CreateWasteDataSet(this);
    Projects->Name = QStringLiteral("LIM_TIT");
    Projects->CanEdit = Projects->CanInsert = Projects->CanDelete = false;
    // The handler uses ShowLimitAct and LimitAct, which are created further down, so the data set
    // has to stay closed until Select opens it at the end of the constructor.
    Projects->AfterScroll = [this](TDataSet*) { updateActions(); };
    ProjectSource = new TDataSource(Projects);

    QVBoxLayout* layout = CreateDocPanel();
    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto action = [this, tools](const QString& caption, const char* name, const QString& hint, const QKeySequence& keys,
                                      auto slot) { return AddToolAction(this, tools, caption, name, hint, keys, slot); };
    ShowLimitAct = action(QStringLiteral("ПНООЛР"), "ShowLimitAct", QStringLiteral("Просмотр ПНООЛР"), QKeySequence(), [this] { ShowProject(); });
    LimitAct = AddWindowAction(this, QStringLiteral("Лимит"), "LimitAct", QKeySequence(), [this] { ShowIssuedLimits(); });
    LimitButton = new QToolButton(this);
    LimitButton->setDefaultAction(LimitAct);
    tools->addWidget(LimitButton);
    LimitMenu = new QMenu(this);
    LimitMenu->setObjectName(QStringLiteral("LimitMenu"));
    QMenu* selections = AddMenuButton(this, tools, QStringLiteral("Отбор"));
    // AddMenuButton returns the menu, so the tool bar's action for the button is picked up as the
    // last one added. Another action added before this line would be taken instead, and docking
    // would hide the wrong item.
    SelectionButton = tools->actions().constLast();
    const char* selectionNames[4] = {"Sel1Act", "Sel2Act", "Sel3Act", "Sel4Act"};
    const QString selectionCaptions[4] = {QStringLiteral("Все предприятия"),
                                          QStringLiteral("Только предприятия имеющие действующие в данном периоде ПНООЛР"),
                                          QStringLiteral("Только предприятия имеющие просроченные на начало периода ПНООЛР"),
                                          QStringLiteral("Все предприятия не имеющие лимитов")};
    for (int i = 0; i < 4; ++i) {
        SelActs[i] = AddWindowAction(this, selectionCaptions[i], selectionNames[i], QKeySequence(), [this, i] { Select(i + 1); });
        SelActs[i]->setCheckable(true);
        selections->addAction(SelActs[i]);
    }
    // Hidden, not left out: Select walks all four entries of SelActs whatever the mode.
    SelActs[3]->setVisible(Mode == 0);
    action(QStringLiteral("Поиск"), "FindAct", QStringLiteral("Поиск"), QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        if (ProjectGrid->hasFocus())
            ProjectGrid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    PeriodAct = action(QStringLiteral("Период"), "PeriodAct", QStringLiteral("Выбрать период"), QKeySequence(), [this] { ChoosePeriod(); });
    PrintAct = action(QStringLiteral("Печать"), "PrintAct", QString(), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { Print(); });
    action(QStringLiteral("Помощь"), "HelpAct", QString(), QKeySequence(Qt::Key_F1), [] {
        if (WS.AppType == 1)
            ShowHelp(QStringLiteral("ud_waste_limit.chm"), QStringLiteral("newl.htm"));
        else
            ShowHelp(QStringLiteral("topwaste.chm"), QStringLiteral("rm009.htm"));
    });
    action(QStringLiteral("Нормативные документы"), "NMDAct", QString(), QKeySequence(),
           [] { ShowHelp(QStringLiteral("waste.chm"), QStringLiteral("115.htm")); });
    CloseAct = action(QStringLiteral("Выход"), "CloseAct", QString(), QKeySequence(Qt::ALT | Qt::Key_F4), [this] { reject(); });
    OpenTreeAct = action(QStringLiteral("Дерево"), "OpenTreeAct", QStringLiteral("Показать дерево"), QKeySequence(),
                         [this] { ShowHostTree(OpenTreeAct); });
    OpenTreeAct->setVisible(false);
    layout->addWidget(tools);

    TitleLabel = new QLabel(this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    layout->addWidget(TitleLabel);
    ProjectGrid = new TKVGrid(this);
    ProjectGrid->setObjectName(QStringLiteral("ProjectGrid"));
    ProjectGrid->ReadOnly = true;
    AddGridColumns(ProjectGrid, {{"ID", "", "Срок действия ПНООЛР", 22},
                                 {"PNAZ", "Природопользователь", "Наименование предприятия", 250},
                                 {"LREGN", "Регистрац. №", "Регистрационный номер, если присвоен", 90},
                                 {"YEAR_", "Год разработки", "Год разработки проекта", 70},
                                 {"GOD_END", "Год окончания", "Год окончания поректа", 70},
                                 {"IPNAZ", "Разработчик", "Разработчик ПНООЛР", 150}});
    ProjectGrid->SetDataSource(ProjectSource);
    // the first column shows the project's validity for the period
    ProjectGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol != 0 || !Projects->Active() || Projects->IsEmpty())
            return;
        // The cell is filled with the brush the painter arrives with before that brush is changed;
        // the other way round the whole cell would take the validity colour.
        painter.fillRect(rect, painter.brush());
        const TProjectValidity validity = ProjectValidity(Projects->FieldByName(QStringLiteral("YEAR_"))->AsInteger(),
                                                          Projects->FieldByName(QStringLiteral("GOD_END"))->AsInteger(),
                                                          PeriodStart.year(), PeriodEnd.year());
        painter.setBrush(ValidityColour(validity));
        // Leaves 4 pixels at either end of the shorter side: a cell 22 wide and 18 high gives a
        // circle of 10, starting 5 pixels left of and above the centre.
        const int side = std::min(rect.width(), rect.height()) - 8;
        painter.drawEllipse(QRect(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side));
    };
    layout->addWidget(ProjectGrid, 1);
    auto* legend = new QHBoxLayout;
    for (const auto& [validity, text] : {std::pair{TProjectValidity::Valid, "● - ПНООЛР, действующие в указанном периоде"},
                                         {TProjectValidity::Expired, "● - просроченные ПНООЛР"},
                                         {TProjectValidity::NotYetValid, "● - ПНООЛР, срок действия которых еще не начался"}}) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        label->setStyleSheet(QStringLiteral("color: %1").arg(ValidityColour(validity).name()));
        legend->addWidget(label);
    }
    legend->addStretch();
    layout->addLayout(legend);
    StatusBar = CreateListStatusBar(this, StatusPanels, QStringLiteral("  Всего записей:"));
    layout->addWidget(StatusBar);
    connect(qApp, &QApplication::focusChanged, StatusBar, [this] { updateStatus(); });   // ends with the panels
    connect(ProjectGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { updateStatus(); });
    // Comes last because Select fills the title, opens the data set and sizes the grid, which must
    // all exist by now.
    Select(psAll);
}

void TListOfLimitWnd::updateStatus()
{
    ShowListStatus(this, StatusPanels);
}

void TListOfLimitWnd::DockedModeChanged(bool docked)
{
    for (QAction* own : {CloseAct, PeriodAct, SelectionButton})
        own->setVisible(!docked);
    StatusBar->setVisible(!docked);
}

// The handler goes first, so that nothing below can scroll the set and reach updateActions. The
// grid is a child widget and outlives this body, so it is detached before the source it reads is
// deleted.
TListOfLimitWnd::~TListOfLimitWnd()
{
    Projects->AfterScroll = nullptr;
    ProjectGrid->SetDataSource(nullptr);
    delete ProjectSource;
}

void TListOfLimitWnd::UpdateSpisok()
{
    WithSearchWait(true, [this] {
        const QString territory = WS.Region.size() == 11 ? DM->AppendTerritoryName(WS.Region, WS.Region, QString()).trimmed()
                                                         : WorkRegionTitle();
        TitleLabel->setText(territory + QStringLiteral(", данные за ") + DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd)) +
                            ProjectSelectionSuffix(Selection));
        TProjectListScope scope;
        scope.Kodp = WS.Kodp;
        scope.User = WS.HostUser;
        scope.Region = WS.Region;
        scope.Selection = Selection;
        // The title shows full dates but the query gets years: 1 March to 31 May 2024 asks for the
        // same projects as the whole of 2024.
        scope.StartYear = PeriodStart.year();
        scope.EndYear = PeriodEnd.year();
        OpenNamed(Projects, ProjectListSelect(scope));
        updateActions();
    });
}

void TListOfLimitWnd::updateActions()
{
    const bool row = Projects->Active() && !Projects->IsEmpty();
    ShowLimitAct->setEnabled(row);
    LimitAct->setEnabled(row);
}

// Gives the enterprise column what the other five and a 20-pixel reserve leave. At the initial
// widths the five take 22 + 90 + 70 + 70 + 150 = 402, so a viewport of 1000 gives 1000 - 422 =
// 578; one of 500 would give 78 and gets the minimum of 100.
void TListOfLimitWnd::ResizeColumns()
{
    int others = 20;
    for (int column = 0; column < 6; ++column)
        if (column != 1)
            others += ProjectGrid->ColumnWidth(column);
    ProjectGrid->Column(1)->SetWidth(std::max(100, ProjectGrid->viewport()->width() - others));
}

// Works from the enterprise already in WS.Kodp, so the caller has to set it before the call.
void TListOfLimitWnd::HostRowChanged()
{
    WS.MainKodp = WS.Kodp;
    UpdateSpisok();
    ResizeColumns();
}

void TListOfLimitWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

// Accepts 1 to 4; another number would index outside SelActs. All four are unchecked first because
// they form no exclusive group here, and the chosen one is checked again because a click on an
// item already checked has just switched it off.
void TListOfLimitWnd::Select(int selection)
{
    for (QAction* item : SelActs)
        item->setChecked(false);
    SelActs[selection - 1]->setChecked(true);
    Selection = selection;
    UpdateSpisok();
    ResizeColumns();
}

void TListOfLimitWnd::ChoosePeriod()
{
    TDateTime start = DateFromQt(PeriodStart);
    TDateTime end = DateFromQt(PeriodEnd);
    // A non-zero result leaves the period, the list and WS.Year as they were, since the dialog
    // works on local copies.
    if (SelectPeriodWithPresets(start, end) != 0)
        return;
    PeriodStart = DateToQt(start);
    PeriodEnd = DateToQt(end);
    // The year comes from the end of the period: October 2023 to March 2024 stores 2024, and the
    // next list window opened starts with the whole of 2024.
    WS.Year = PeriodEnd.year();
    UpdateSpisok();
    ResizeColumns();
}

void TListOfLimitWnd::ShowProject()
{
    if (Projects->IsEmpty())
        return;
    ShowMessageWindow(SearchingText);
    // The list can span several enterprises, so the project's own enterprise and region are set
    // for ShowMainForm. The guard lives to the end of the method and puts back the values that the
    // list's next query reads.
    const TKeptEnterprise kept;
    WS.Kodp = CurrentText(Projects, "KODP");
    WS.Region = CurrentText(Projects, "REG");
    ShowMainForm(1, CurrentText(Projects, "ID"));
}

void TListOfLimitWnd::ShowIssuedLimits()
{
    if (Projects->IsEmpty())
        return;
    const QList<TIssuedLimit> limits = IssuedLimits(CurrentText(Projects, "ID"));
    if (limits.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("Сообщение..."), QStringLiteral("По данному ПНООЛР лимиты не выдавались"));
        return;
    }
    // QMenu::clear deletes the items the menu owns, and their connections go with them, so a click
    // cannot reach a limit of the project shown before.
    LimitMenu->clear();
    LimitIds.clear();
    for (const TIssuedLimit& limit : limits) {
        LimitIds.append(limit.Id);
        QAction* item = LimitMenu->addAction(limit.Caption);
        // The identifier is captured by value because popup returns at once: by the time an item
        // is clicked, the loop and the list of limits are gone.
        connect(item, &QAction::triggered, this, [this, id = limit.Id] { ShowingErrors(this, [this, id] { OpenIssuedLimit(id); })(); });
    }
    LimitMenu->popup(PointUnder(LimitButton));
}

void TListOfLimitWnd::OpenIssuedLimit(const QString& limitId)
{
    const TKeptEnterprise kept;
    WS.Kodp = CurrentText(Projects, "KODP");
    ShowLimitWnd(limitId);
}

void TListOfLimitWnd::Print()
{
    // An empty code and "0" both count as no single enterprise and lead to ЛимРазмСп.dbr; another
    // code leads to ЛимРазмСпП.dbr.
    const bool ofEnterprise = !WS.Kodp.isEmpty() && WS.Kodp != QLatin1String("0");
    const TKeptEnterprise kept;
    WS.Region = CurrentText(Projects, "REG");
    ShowEngineReport(ofEnterprise ? QStringLiteral("ЛимРазмСпП.dbr") : QStringLiteral("ЛимРазмСп.dbr"));
}

void ShowListOfLimitWnd(int mode)
{
    ShowModalMaximised<TListOfLimitWnd>([mode] { return new TListOfLimitWnd(mode); }, [](TListOfLimitWnd&) { return 0; });
}

}   // namespace waste
