#include "modules/landuse/ui/LanduseMn.h"

#include "modules/landuse/core/LandNumbering.h"
#include "modules/landuse/core/LandYearCopy.h"
#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseProject.h"
#include "modules/landuse/core/LanduseState.h"
#include "modules/landuse/nav/LandRFormObj.h"
#include "modules/landuse/nav/RegionMapScheme.h"
#include "modules/landuse/ui/LandAllotmentPage.h"
#include "modules/landuse/ui/LandContaminationPage.h"
#include "modules/landuse/ui/LandReclamationPage.h"
#include "modules/landuse/ui/LandReportPrint.h"
#include "modules/landuse/ui/LandMapPanel.h"
#include "modules/landuse/ui/LandPlanPage.h"
#include "modules/landuse/ui/LanduseShow.h"
#include "modules/landuse/ui/LanduseLs.h"
#include "modules/landuse/ui/LandusePriv.h"
#include "modules/landuse/ui/Reclamation2tpExport.h"
#include "modules/landuse/ui/LanduseSx.h"
#include "modules/landuse/ui/SiblingLibraries.h"
#include "modules/landuse/ui/WindowRoutines.h"
#include "modules/landuse/ui/ZemPro.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/OpenerTable.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "shared/nav/RForm.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace landuse {

TFLanduseMn::TFLanduseMn(QWidget* owner, int task, bool readOnly) : TVestraForm(owner), Task(task), ReadOnly(readOnly)
{
    setObjectName(QStringLiteral("FLanduseMn"));
    QVBoxLayout* layout = CreateDocPanel();
    ToolBar1 = NewTextBar(DocPanel);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    AddBarAction(this, ToolBar1, QStringLiteral("Файл"), "FileAct")->setEnabled(false);
    connect(AddBarAction(this, ToolBar1, QStringLiteral("Помощь"), "TopHelpAct"), &QAction::triggered, this,
            ShowingErrors(this, [this] {
                if (RF)
                    ShowHelpLink(RF->Help_Form);
            }));
    connect(AddBarAction(this, ToolBar1, QStringLiteral("Печать"), "TopPrintAct"), &QAction::triggered, this,
            [this] { Prints->ShownMenu()->exec(QCursor::pos()); });
    connect(AddBarAction(this, ToolBar1, QStringLiteral("Назад"), "ToolButton4"), &QAction::triggered, this, &QWidget::close);
    ToolBar1->hide();
    layout->addWidget(ToolBar1);
    Panel56 = new QLabel(DocPanel);
    Panel56->setObjectName(QStringLiteral("Panel56"));
    Panel56->hide();
    layout->addWidget(Panel56);
    ToolBar17 = new QToolBar(DocPanel);
    ToolBar17->setObjectName(QStringLiteral("ToolBar17"));
    ToolBar17->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* pages = new QActionGroup(this);
    const struct
    {
        const char *Name, *Text;
        int Page;
    } buttons[] = {{"ToolButton66", "Генеральный план", lpGenplan},
                   {"ToolButton67", "Землеотвод", lpAllotment},
                   {"ToolButton6", "Строительство", lpConstruction},
                   {"ToolButton7", "Рекультивация и улучшение", lpReclamation},
                   {"ToolButton41", "Загрязнение и деградация", lpContamination}};
    for (const auto& button : buttons) {
        QAction* action = ToolBar17->addAction(QString::fromUtf8(button.Text));
        action->setObjectName(QLatin1String(button.Name));
        action->setCheckable(true);
        pages->addAction(action);
        const int page = button.Page;
        connect(action, &QAction::triggered, this, ShowingErrors(this, [this, page] { ShowPage(page); }));
        PageButtons << action;
    }
    ToolBar17->addSeparator();
    Prints = new TLandReportMenus(*this);
    Prints->ToolButton38->setVisible(Task != ProjectTask);
    MonitoringAct = ToolBar17->addAction(QStringLiteral("Мониторинг"));
    MonitoringAct->setObjectName(QStringLiteral("ToolButton3"));
    connect(MonitoringAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                ShowOtherModuleTask(QStringLiteral("watchpost.dll"), QStringLiteral("5319"));
                if (Contamination->IsOpen())   // the monitoring results may have changed there
                    Contamination->ShowContaminationIndicators();
            }));
    for (const bool farm : {true, false}) {
        QAction* plots = ToolBar17->addAction(farm ? QStringLiteral("С/х ресурсы") : QStringLiteral("Лесные ресурсы"));
        plots->setObjectName(farm ? QStringLiteral("ToolButton1") : QStringLiteral("ToolButton2"));
        plots->setVisible(farm || Task != ProjectTask);   // a project plans no forest
        connect(plots, &QAction::triggered, this, ShowingErrors(this, [this, farm] {
                    PostAll();
                    const QString caption = Panel56->isVisibleTo(this) ? Panel56->text() : (RF ? RF->GetCaptionText() : QString());
                    ILanduseProject* project = ProjectMode() ? Project : nullptr;
                    if (farm)
                        ShowFarmWindow(KODP, REG, caption, project);
                    else
                        ShowForestWindow(KODP, REG, caption, project);
                }));
    }
    HelpAct = ToolBar17->addAction(QStringLiteral("Помощь"));
    HelpAct->setObjectName(QStringLiteral("ToolButton5"));
    connect(HelpAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (RF)
                    ShowHelpLink(RF->Help_Form);
            }));
    layout->addWidget(ToolBar17);
    PageControl1 = new QStackedWidget(DocPanel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    Genplan = new TLandPlanPage(*this, TPlanKind::Genplan);
    Allotment = new TLandAllotmentPage(*this);
    Construction = new TLandPlanPage(*this, TPlanKind::Construction);
    PageControl1->addWidget(Genplan);
    PageControl1->addWidget(Allotment);
    PageControl1->addWidget(Construction);
    Reclamation = new TLandReclamationPage(*this);
    Contamination = new TLandContaminationPage(*this);
    PageControl1->addWidget(Reclamation);
    PageControl1->addWidget(Contamination);
    layout->addWidget(PageControl1, 1);
    StatusBar1 = new QLabel(DocPanel);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(StatusBar1);
    Priv = new TFLandusePriv(this, &Genplan->ItemsSource, ReadOnly);
    buildMenu();
    ToolBar17->setVisible(Task == 1 || Task == 2);
    PageControl1->hide();
}

TFLanduseMn::~TFLanduseMn()
{
    FormDestroy();
    delete Priv;
}

void TFLanduseMn::buildMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N2 = PopupMenu1->addAction(QStringLiteral("Копировать данные предыдущего года"));
    N2->setObjectName(QStringLiteral("N2"));
    N2->setVisible(!ReadOnly);
    connect(N2, &QAction::triggered, this, ShowingErrors(this, [this] { N2Click(); }));
    N32 = PopupMenu1->addAction(QStringLiteral("Копировать данные проекта"));
    N32->setObjectName(QStringLiteral("N32"));
    N32->setVisible(!ReadOnly && Task != ProjectTask);
    connect(N32, &QAction::triggered, this, ShowingErrors(this, [this] {
                FormDestroy();
                CopyProjectIntoYear(RF ? RF->GetCaptionText() : QString());
                RFOpenBase();
            }));
    // The summary reports as the page bar offers them; a task of one page keeps only its own group.
    auto* print = new QMenu(QStringLiteral("Печать"), PopupMenu1);
    ServicePrintItem = PopupMenu1->addMenu(print);
    ServicePrintItem->setObjectName(QStringLiteral("ServicePrintItem"));
    ServicePrintItem->setVisible(Task != ProjectTask);
    const QList<QMenu*> groups = Prints->AddSummaryGroups(print);
    const int ownGroup = Task == 4 ? 3 : Task == 5 ? 4 : Task == 6 ? 5 : -1;
    for (int i = 0; i < groups.size(); ++i)
        groups[i]->menuAction()->setVisible(ownGroup < 0 || i == ownGroup);
    auto* formats = new QMenu(QStringLiteral("Выгрузка в XML"), PopupMenu1);
    XML1 = PopupMenu1->addMenu(formats);
    XML1->setObjectName(QStringLiteral("XML1"));
    XML1->setVisible(Task == 6);
    XML18 = formats->addAction(QStringLiteral("старый формат ЛК РПН (Версия 1.8)"));
    XML18->setObjectName(QStringLiteral("XML18"));
    XML10 = formats->addAction(QStringLiteral("новый формат ЛК РПН (Версия 1.0)"));
    XML10->setObjectName(QStringLiteral("XML10"));
    connect(XML18, &QAction::triggered, this, ShowingErrors(this, [this] { XML1Click(*this, false); }));
    connect(XML10, &QAction::triggered, this, ShowingErrors(this, [this] { XML1Click(*this, true); }));
    N34 = PopupMenu1->addSeparator();
    auto* which = new QMenu(QStringLiteral("Какие участки показывать?"), PopupMenu1);
    WhichPlotsItem = PopupMenu1->addMenu(which);
    auto* choice = new QActionGroup(which);
    N35 = which->addAction(QStringLiteral("все"));
    N36 = which->addAction(QStringLiteral("предприятий, отмеченных галочкой"));
    for (QAction* item : {N35, N36}) {
        item->setCheckable(true);
        choice->addAction(item);
    }
    N35->setObjectName(QStringLiteral("N35"));
    N36->setObjectName(QStringLiteral("N36"));
    N36->setChecked(true);
    connect(N35, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseWhichPlots(true); }));
    connect(N36, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseWhichPlots(false); }));
}

void TFLanduseMn::FormResize()
{
    FitGridColumnToWidth(*Genplan->ItemGrid, 1, 100);
    FitGridColumnToWidth(*Construction->ItemGrid, 1, 100);
    FitGridColumnToWidth(*Allotment->SegmentGrid, 9, 100);
    FitGridColumnToWidth(*Allotment->RestrictionGrid, 4, 100);
    if (Contamination->IndicatorGrid)
        FitGridColumnToWidth(*Contamination->IndicatorGrid, 1, 145);
    else
        FitGridColumnToWidth(*Contamination->PlannedGrid, 1, 145);
    FitGridColumnToWidth(*Contamination->DegradationGrid, 0, 100);
}

void TFLanduseMn::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    FormResize();
}

void TFLanduseMn::ShowProjectBars(const QString& captionText)
{
    ToolBar1->show();
    Panel56->setText(captionText);
    Panel56->show();
}

void TFLanduseMn::SetStatusText(const QString& text)
{
    StatusBar1->setText(text);
}

void TFLanduseMn::Execute()
{
    QPointer<TFLanduseMn> self = this;
    RF->DropDownMenu = PopupMenu1;
    RF->MenuCaption = QStringLiteral("Сервис");
    DockWindowInNavigator(this, *RF, [self] { self->RFOpenBase(); });
    RF->OnGetHasData = [self](const QString& region, const QString& factory, const QString& year, bool& has) {
        if (self)
            self->RFGetHasData(region, factory, has, year.toInt());
    };
    RF->Execute();
}

TLandScope TFLanduseMn::Scope() const
{
    TLandScope scope{KODP, REG, Y, std::nullopt, std::nullopt};
    if (ProjectMode()) {
        scope.Project = Project->ProjectId();
        return scope;
    }
    if (!Leaf && RF && !RF->TableBird.isEmpty())
        scope.Marks = CheckedMarkTable(*DM, {RF->TableBird, RF->BirdFac, RF->BirdUField, LS.WindowsUser});
    return scope;
}

bool TFLanduseMn::EntryEnabled() const
{
    return EntryAllowed(Leaf, REG);
}

void TFLanduseMn::RFOpenBase()
{
    FormDestroy();
    TakeNavigatorChoice(RF, KODP, REG, Y);
    SetWorkContext(KODP, REG, Y);
    const bool chosen = !KODP.isEmpty();
    PageControl1->setVisible(chosen);
    ToolBar17->setVisible(chosen && (Task == 1 || Task == 2));
    if (!chosen)
        return;
    for (TLandMapPanel* map : {Genplan->Map, Construction->Map, Allotment->Map, Reclamation->Map, Contamination->Map})
        map->Reset();
    Leaf = DM->CurrentEnterpriseIsLeaf();
    const bool entry = EntryEnabled();
    for (QAction* action : {Genplan->SheetInputAct, Construction->SheetInputAct, Allotment->PlotInputAct,
                            Contamination->ToolButton42, Contamination->ToolButton75, Reclamation->Map->LoadAct,
                            Contamination->Map->LoadAct})
        if (action)
            action->setEnabled(entry);
    N34->setVisible(!Leaf);
    WhichPlotsItem->setVisible(!Leaf);
    opened_ = true;
    ShowPage(ActivePage());
    if (!LocateKadnum.isEmpty()) {
        Allotment->LocatePlot(LocateKadnum);
        LocateKadnum.clear();
    }
}

void TFLanduseMn::RFGetHasData(const QString& region, const QString& factory, bool& hasData, int year)
{
    if (const std::optional<bool> has = LandHasData(*DM, Task, region, factory, year)) {
        hasData = *has;
        HasData = *has;
    }
}

int TFLanduseMn::ActivePage() const
{
    return PageControl1->currentIndex();
}

void TFLanduseMn::ShowPage(int index)
{
    if (index >= 0 && index < PageButtons.size())
        PageButtons[index]->setChecked(true);
    static const char* topics[] = {nullptr, "zemobsh.htm", "stroy.htm", "recul.htm", "svezagr.htm"};
    if (RF && index > 0 && index < 5)
        RF->SetHelp(LS.ModuleFolder + QStringLiteral("/help/zem_help.chm`") + QLatin1String(topics[index]), false);
    if (opened_ && !KODP.isEmpty()) {
        if (index == lpGenplan && !Genplan->IsOpen()) {
            Genplan->Open();
            Priv->Open();
        } else if (index == lpAllotment) {
            Allotment->Open();
        } else if (index == lpConstruction) {
            Construction->Open();
        } else if (index == lpReclamation) {
            Reclamation->Open();
        } else if (index == lpContamination) {
            Contamination->Open();
        }
    }
    PageControl1->setCurrentIndex(index);
}

void TFLanduseMn::PostAll()
{
    Construction->Post();
    Genplan->Post();
    Allotment->Post();
    Reclamation->Post();
    Contamination->Post();
    if (DM && DM->MainTR.InTransaction())
        DM->MainTR.CommitRetaining();
}

void TFLanduseMn::FormDestroy()
{
    if (!DM)
        return;
    PostAll();
    if (Priv)
        Priv->Close();
    Construction->Close();
    Genplan->Close();
    Allotment->Close();
    Reclamation->Close();
    Contamination->Close();
    opened_ = false;
}

void TFLanduseMn::SetHasDataMark()
{
    if (!ProjectMode() && RF)
        RF->SetHasData(KODP, true);
}

void TFLanduseMn::RefreshHasDataMark()
{
    if (ProjectMode())
        return;
    bool has = false;
    RFGetHasData(REG, KODP, has, Y);
    if (!has && RF)
        RF->SetHasData(KODP, false);
}

std::unique_ptr<TkvIBDataSet> TFLanduseMn::NewTopLevelData(const QString& table)
{
    auto data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    data->SetTablename(table);
    data->AutoGen = !ReadOnly;
    data->ForcedRefresh = true;
    data->CanInsert = false;
    data->OnNewRecord = [this](TDataSet* row) {
        row->FieldByName(QStringLiteral("ID"))->SetAsVariant(DM->NewId().toLongLong());
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(KODP);
        row->FieldByName(QStringLiteral("REG"))->SetAsString(REG);
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(Y);
        if (ProjectMode())
            row->FieldByName(QStringLiteral("ID1"))->SetAsVariant(Project->ProjectId());
    };
    return data;
}

std::unique_ptr<TkvIBDataSet> TFLanduseMn::NewDetailData(const QString& table, TDataSource* master, const QString& select)
{
    auto data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    data->SetTablename(table);
    data->AutoGen = !ReadOnly;
    data->ForcedRefresh = true;
    data->SelectSQL().SetText(select);
    data->SetDataSource(master);
    data->OnNewRecord = [master](TDataSet* row) {
        row->FieldByName(QStringLiteral("ID"))->SetAsVariant(DM->NewId().toLongLong());
        row->FieldByName(QStringLiteral("ID1"))->SetAsVariant(master->DataSet()->FieldByName(QStringLiteral("ID"))->AsVariant());
    };
    return data;
}

QStringList TFLanduseMn::PlotNumbers()
{
    QStringList numbers;
    TkvIBDataSet& plots = *Allotment->suchi;
    if (!plots.Active())
        Allotment->Open();
    const TBookmark current = plots.GetBookmark();
    plots.DisableControls();
    for (plots.First(); !plots.Eof(); plots.Next())
        if (const QString number = plots.FieldByName(QStringLiteral("KADNUM"))->AsString(); !number.isEmpty())
            numbers << number;
    if (!current.isEmpty())
        plots.GotoBookmark(current);
    plots.EnableControls();
    return numbers;
}

void TFLanduseMn::RefillPickLists()
{
    const QStringList numbers = PlotNumbers();
    Genplan->SetPickList(numbers);
    Construction->SetPickList(numbers);
}

void TFLanduseMn::AddToPickLists(const QString& kadnum)
{
    if (kadnum.isEmpty() || !(Genplan->IsOpen() || Construction->IsOpen()))
        return;
    for (TLandPlanPage* page : {Genplan, Construction}) {
        QStringList numbers = page->ItemGrid->Column(7)->PickList;
        if (!numbers.contains(kadnum))
            page->SetPickList(numbers << kadnum);
    }
}

void TFLanduseMn::RemoveFromPickLists(const QString& kadnum)
{
    for (TLandPlanPage* page : {Genplan, Construction}) {
        QStringList numbers = page->ItemGrid->Column(7)->PickList;
        numbers.removeAll(kadnum);
        page->SetPickList(numbers);
    }
}

void TFLanduseMn::RefreshContaminationLists()
{
    if (Reclamation->IsOpen())
        Reclamation->SetContaminationPlots(Contamination->PlotNames());
}

void TFLanduseMn::ContaminationPlotDeleted()
{
    if (!Reclamation->IsOpen())
        return;
    RefreshContaminationLists();
    Reclamation->Data->tuchi->Refresh();
    Reclamation->Data->meri->Refresh();
}

void TFLanduseMn::N2Click()
{
    if (!ConfirmOkCancel(this, QStringLiteral("Запрос на удаление"),
                         QStringLiteral("При копировании данных все ранее введенные в данном году данные будут уничтожены. "
                                        "Выполнить операцию?")))
        return;
    FormDestroy();
    try {
        CopyPreviousYear(*DM, {KODP, REG, Y});
    } catch (...) {
        RFOpenBase();
        throw;
    }
    RFOpenBase();
}

void TFLanduseMn::ChooseWhichPlots(bool all)
{
    if (!RF)
        return;
    ChooseMarkedOnly(*RF, SavedMarkTable, all);
    RFOpenBase();
}

void ShowLanduseMain(int task, const QString& caption, int page, const QString& extra)
{
    TFLanduseMn window(nullptr, task, LS.ReadOnly);
    window.setWindowTitle(caption);
    window.LocateKadnum = task == 3 ? extra.trimmed() : QString();
    window.PageControl1->setCurrentIndex(page < 0 ? lpGenplan : page);
    auto* navigator = new TRFormObj(&window);
    ApplyTaskNavigator(*navigator);
    navigator->TaskNumber = task;
    window.RF = navigator;
    window.Execute();
}

void RegisterMainWindowOpener(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowLanduseMain"), [](const QVariantList& args) -> QVariant {
        ShowLanduseMain(args.value(0).toInt(), args.value(1).toString(), args.value(2).toInt(), args.value(3).toString());
        return {};
    });
}

}   // namespace landuse
