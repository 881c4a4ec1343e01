#include "modules/landuse/ui/LandPlotsForm.h"

#include "modules/landuse/core/LandNumbering.h"
#include "modules/landuse/core/LandYearCopy.h"
#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseProject.h"
#include "modules/landuse/core/LanduseState.h"
#include "modules/landuse/nav/LandRFormObj.h"
#include "modules/landuse/nav/RegionMapScheme.h"
#include "modules/landuse/ui/LandMapPanel.h"
#include "modules/landuse/ui/LanduseShow.h"
#include "modules/landuse/ui/PlotMapPage.h"
#include "modules/landuse/ui/WindowRoutines.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace landuse {

TLandPlotsForm::TLandPlotsForm(QWidget* owner, const TKind& kind, bool readOnly, ILanduseProject* project)
    : TVestraForm(owner), ReadOnly(readOnly), Project(project)
{
    setObjectName(QLatin1String(kind.ObjectName));
    Data = std::make_unique<TPlotYearData>(QLatin1String(kind.PlotsTable), QLatin1String(kind.YearlyTable), readOnly);
    QVBoxLayout* layout = CreateDocPanel();
    ToolBar1 = NewTextBar(DocPanel);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    PrintAct = AddBarAction(this, ToolBar1, QStringLiteral("Печать"), "PrintAct");
    QAction* help = AddBarAction(this, ToolBar1, QStringLiteral("Помощь"), "HelpAct");
    ToolButton4 = AddBarAction(this, ToolBar1, QStringLiteral("Назад"), "ToolButton4");
    connect(help, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (RF)
                    ShowHelpLink(RF->Help_Form);
            }));
    connect(ToolButton4, &QAction::triggered, this, &QWidget::close);
    ToolBar1->hide();
    layout->addWidget(ToolBar1);
    Panel4 = new QLabel(DocPanel);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->hide();
    layout->addWidget(Panel4);

    auto* split = new QSplitter(Qt::Horizontal, DocPanel);
    layout->addWidget(split, 1);
    auto* left = new QWidget(split);
    LeftLayout = new QVBoxLayout(left);
    LeftLayout->setContentsMargins(0, 0, 0, 0);
    LeftLayout->addWidget(new QLabel(QString::fromUtf8(kind.PlotsCaption), left));
    PlotBar = NewEntryBar(this, left, "PlotInput", "PlotDelete", PlotInput, PlotDelete);
    PlotInput->setVisible(!readOnly);
    PlotDelete->setVisible(!readOnly);
    LeftLayout->addWidget(PlotBar);
    PlotGrid = new TKVGrid(left);
    PlotGrid->setObjectName(QStringLiteral("PlotGrid"));
    PlotGrid->SetDataSource(&Data->PlotsSource);
    SetGridColumns(PlotGrid, {{"NAME", kind.NameTitle, kind.NameTitle, 200}});
    LeftLayout->addWidget(PlotGrid, 1);
    NameMemo = new TDBMemo(left);
    NameMemo->setObjectName(QStringLiteral("NameMemo"));
    NameMemo->SetDataSource(&Data->PlotsSource);
    NameMemo->SetDataField(QStringLiteral("NAME"));
    NameMemo->setReadOnly(true);
    NameMemo->setMaximumHeight(60);
    LeftLayout->addWidget(NameMemo);
    PageControl1 = new QTabWidget(split);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    MapPage = new TPlotMapPage(PageControl1, kind.MapKind, readOnly);
    split->setStretchFactor(1, 1);
    StatusBar1 = new QLabel(DocPanel);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(StatusBar1);

    connect(PlotInput, &QAction::triggered, this, ShowingErrors(this, [this] { AddPlot(); }));
    connect(PlotDelete, &QAction::triggered, this, ShowingErrors(this, [this] { DeletePlot(); }));
    connect(Data.get(), &TPlotYearData::PlotMoving, this, [this] {
        if (MapPage->MarkSource() == Data->Plots.get())
            MapPage->ShowMark(false);
    });
    connect(Data.get(), &TPlotYearData::PlotMoved, this, ShowingErrors(this, [this] { plotMoved(); }));
    buildMenu(kind);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TLandPlotsForm::~TLandPlotsForm()
{
    FormDestroy();
}

void TLandPlotsForm::buildMenu(const TKind& kind)
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    CopyPeriodItem = PopupMenu1->addAction(QStringLiteral("Копировать данные прошлого периода"));
    CopyPeriodItem->setObjectName(QStringLiteral("CopyPeriodItem"));
    CopyPeriodItem->setVisible(!ReadOnly && !ProjectMode());
    connect(CopyPeriodItem, &QAction::triggered, this, ShowingErrors(this, [this] { CopyPreviousPeriod(); }));
    PrintMenu = new QMenu(QStringLiteral("Печать"), PopupMenu1);
    PopupMenu1->addMenu(PrintMenu);
    WhoseSeparator = PopupMenu1->addSeparator();
    auto* whose = new QMenu(QString::fromUtf8(kind.WhoseCaption), PopupMenu1);
    WhoseItem = PopupMenu1->addMenu(whose);
    auto* group = new QActionGroup(whose);
    AllItem = whose->addAction(QStringLiteral("все"));
    MarkedItem = whose->addAction(QStringLiteral("предприятий, отмеченных галочкой"));
    for (QAction* item : {AllItem, MarkedItem}) {
        item->setCheckable(true);
        group->addAction(item);
    }
    MarkedItem->setChecked(true);
    connect(AllItem, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseWhosePlots(true); }));
    connect(MarkedItem, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseWhosePlots(false); }));
}

void TLandPlotsForm::ShowBackBar(const QString& captionText)
{
    ToolBar1->show();
    Panel4->setText(captionText);
    Panel4->show();
}

void TLandPlotsForm::Execute()
{
    RunDockedNavigator(this, *RF, PopupMenu1, [this] { RFOpenBase(); },
                       [this](const QString& region, const QString& factory, bool& has) { RFGetHasData(region, factory, has); });
}

bool TLandPlotsForm::EntryEnabled() const
{
    return EntryAllowed(Leaf, REG);
}

void TLandPlotsForm::RFOpenBase()
{
    FormDestroy();
    TakeNavigatorChoice(RF, KODP, REG, Y);
    SetWorkContext(KODP, REG, Y);
    Leaf = DM->CurrentEnterpriseIsLeaf();
    const bool entry = EntryEnabled();
    PlotInput->setEnabled(entry);
    MapPage->Map->LoadAct->setEnabled(entry);
    Data->Scope = TLandScope{KODP, REG, Y, std::nullopt, std::nullopt};
    if (ProjectMode())
        Data->Scope.Project = Project->ProjectId();
    else if (!Leaf && RF && !RF->TableBird.isEmpty())
        Data->Scope.Marks = CheckedMarkTable(*DM, {RF->TableBird, RF->BirdFac, RF->BirdUField, LS.WindowsUser});
    Data->EntryEnabled = entry;
    Data->Open();
    const bool mapShown = ProjectMode() || MapWithoutEnterprise() || !KODP.isEmpty();
    PageControl1->setTabVisible(PageControl1->indexOf(MapPage), mapShown);
    if (mapShown)
        MapPage->Open(KODP, REG, Y, Data->Scope.Project, ProjectMode() || entry);
    MapPage->SetMarkSource(Data->Plots.get());
    WhoseSeparator->setVisible(!Leaf);
    WhoseItem->setVisible(!Leaf);
    opened_ = true;
    Opened();
    PageControl1->setCurrentIndex(0);
    plotMoved();
}

void TLandPlotsForm::plotMoved()
{
    if (!opened_)
        return;
    if (MapPage->MarkSource() == Data->Plots.get())
        MapPage->ShowMark(true);
    StatusBar1->setText(Data->HasPlot() ? DM->GetEnterpriseShortName(Data->Plots->FieldByName(QStringLiteral("KODP"))->AsString())
                                        : QString());
    PlotMoved();
}

void TLandPlotsForm::RFGetHasData(const QString& region, const QString& factory, bool& hasData)
{
    hasData = !DM->GetSQL(QStringLiteral("select first 1 ID from ") + Data->PlotsTable +
                              QStringLiteral(" where KODP in (select KODP from SPISOKALLPRNAME(?)) and REG = ? and ID1 is null"),
                          {factory, region})
                   .isEmpty();
}

void TLandPlotsForm::FormDestroy()
{
    if (!DM)
        return;
    if (opened_)
        Closing();
    opened_ = false;
    Data->Close();
    MapPage->Close();
}

void TLandPlotsForm::AddPlot()
{
    if (!Data->Plots->Active())
        return;
    Data->AddPlot();
    if (MarksHasData() && !ProjectMode() && RF)
        RF->SetHasData(KODP, true);
}

void TLandPlotsForm::DeletePlot()
{
    ConfirmAndDeleteRecord(*Data->Plots);
    if (MarksHasData() && !ProjectMode() && RF && !HasRows(*Data->Plots))
        RF->SetHasData(KODP, false);
}

void TLandPlotsForm::CopyPreviousPeriod()
{
    if (!ConfirmOkCancel(this, QStringLiteral("Запрос на удаление"),
                         QStringLiteral("При копировании данных все ранее введенные в данном году данные будут уничтожены?")))
        return;
    FormDestroy();
    try {
        CopyPlotYearsOfPreviousYear(*DM, {KODP, REG, Y}, Data->PlotsTable, Data->YearlyTable);
    } catch (...) {
        RFOpenBase();
        throw;
    }
    RFOpenBase();
}

void TLandPlotsForm::ChooseWhosePlots(bool all)
{
    if (!RF)
        return;
    ChooseMarkedOnly(*RF, SavedTableBird, all);
    RFOpenBase();
}

void ShowPlotsWindowModal(TLandPlotsForm& window, const QString& kodp, const QString& reg, const QString& captionText,
                          const QString& helpLink)
{
    window.ShowBackBar(captionText);
    auto* navigator = new TRFormObj(&window);
    navigator->Transaction = &DM->MainTR;
    navigator->Factory = kodp;
    navigator->Region = reg;
    navigator->SetHelp(helpLink, false);
    window.RF = navigator;
    window.RFOpenBase();
    window.ShowModal();
}

void RunPlotsWindowDocked(TLandPlotsForm& window)
{
    auto* navigator = new TRFormObj(&window);
    ApplyTaskNavigator(*navigator);
    window.RF = navigator;
    window.Execute();
}

}   // namespace landuse
