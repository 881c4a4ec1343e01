#include "modules/landuse/ui/LandReclamationPage.h"

#include "modules/landuse/core/Landuse2tpForm.h"
#include "modules/landuse/core/LandSelections.h"
#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseProject.h"
#include "modules/landuse/core/ZemGraf.h"
#include "modules/landuse/ui/LandCodeBox.h"
#include "modules/landuse/ui/LandMapPanel.h"
#include "modules/landuse/ui/Landuse2tp.h"
#include "modules/landuse/ui/LanduseMn.h"
#include "modules/landuse/ui/WindowRoutines.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace landuse {

namespace {

constexpr int ReclamationMap = 4;

const QStringList ProjectCauses = {
    QStringLiteral("при разработке месторождений полезных ископаемых, их переработке и проведении геологоразведочных работ"),
    QStringLiteral("при торфоразработках"), QStringLiteral("при строительстве")};

}   // namespace

TLandReclamationPage::TLandReclamationPage(TFLanduseMn& owner) : QWidget(owner.PageControl1), owner_(owner)
{
    setObjectName(QStringLiteral("ReclamationPage"));
    Data = std::make_unique<TReclamationData>(TLandScope{}, owner.ReadOnly);
    // an open 2-TP window shows the figures of the yearly row just stored
    connect(Data.get(), &TReclamationData::FiguresStored, this, [] {
        if (TFLanduse2tp* form = TFLanduse2tp::Opened())
            form->FillReport();
    });
    kr = owner.NewTopLevelData(QStringLiteral("ZEMKART"));
    MapSource.SetDataSet(kr.get());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(split);
    auto* plots = new QWidget(split);
    auto* plotsLayout = new QVBoxLayout(plots);
    plotsLayout->setContentsMargins(0, 0, 0, 0);
    QToolBar* plotBar = NewEntryBar(this, plots, "ToolButton44", "ToolButton45", ToolButton44, ToolButton45);
    plotsLayout->addWidget(plotBar);
    PlotGrid = new TKVGrid(plots);
    PlotGrid->setObjectName(QStringLiteral("ReclamationPlotGrid"));
    PlotGrid->SetDataSource(&Data->Duchri);
    SetGridColumns(PlotGrid, {{"NAME", "№ уч-ка рекультивации", "№ участка рекультивации", 150}});
    plotsLayout->addWidget(PlotGrid, 1);
    PlotEnterprise = new QLabel(plots);   // whose plot it is, when a parent shows its subordinates' plots
    PlotEnterprise->setObjectName(QStringLiteral("PlotEnterprise"));
    PlotEnterprise->setWordWrap(true);
    plotsLayout->addWidget(PlotEnterprise);

    PageControl3 = new QTabWidget(split);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    PageControl3->addTab(buildReclamation(), QStringLiteral("Рекультивация"));
    PageControl3->addTab(buildTopsoil(), QStringLiteral("Сохранение плодородного слоя"));
    PageControl3->addTab(buildMeasures(), QStringLiteral("Мероприятия по улучшению земель"));
    Map = new TLandMapPanel(PageControl3, QStringLiteral("ReclamationMap"), QStringLiteral("Привязать поз."));
    PageControl3->addTab(Map, QStringLiteral("Карта-схема"));
    split->setStretchFactor(1, 1);

    for (QAction* entry : {ToolButton44, ToolButton45, ToolButton71, ToolButton72, ToolButton73, ToolButton74, ToolButton58,
                           ToolButton59, Map->LoadAct, Map->PlaceAct})
        if (entry)   // the yearly grids' commands are there in project mode only
            entry->setVisible(!owner.ReadOnly);
    const auto on = [this](QAction* action, auto body) {
        if (action)
            connect(action, &QAction::triggered, this, ShowingErrors(this, body));
    };
    on(ToolButton44, [this] { AddPlot(); });
    on(ToolButton45, [this] { DeletePlot(); });
    on(ToolButton71, [this] { Data->AddYearlyRow(false); });
    on(ToolButton72, [this] { DeleteYearlyRow(false); });
    on(ToolButton73, [this] { Data->AddYearlyRow(true); });
    on(ToolButton74, [this] { DeleteYearlyRow(true); });
    on(ToolButton58, [this] { Data->AddMeasure(); });
    on(ToolButton59, [this] { ConfirmAndDeleteRecord(*Data->meri); });
    on(Map->LoadAct, [this] {
        if (!HasRows(*kr)) {
            DM->PostAndCommit(*kr, true);
            kr->CanInsert = true;
            kr->Append();
            kr->FieldByName(QStringLiteral("TYP"))->SetAsInteger(ReclamationMap);
            DM->PostAndCommit(*kr, true);
            kr->CanInsert = false;
        }
        Map->ImportInto(*kr);
    });
    on(Map->PlaceAct, [this] {
        if (Data->HasPlot() && Map->Graf().ImageVisible)
            Map->Graf().PickMode = true;
    });
    on(Map->BindAct, [this] { Map->Bind(*kr); });
    on(Map->ExternalAct, [this] { Map->RunExternal(*kr); });
    Map->OnPick = [this](QPoint at) {
        if (Data->HasPlot())
            Map->Graf().StorePoint(*Data->uchri, QStringLiteral("XLIST"), QStringLiteral("YLIST"), at.x(), at.y());
        Map->Graf().PickMode = false;
    };
    connect(Data.get(), &TReclamationData::PlotMoving, this, [this] { showPlotMark(false); });
    connect(Data.get(), &TReclamationData::PlotMoved, this, ShowingErrors(this, [this] { plotMoved(); }));
    connect(Data.get(), &TReclamationData::PlotsChanged, this, [this] {
        if (HasRows(*Data->uchri))
            owner_.SetHasDataMark();
        else
            owner_.RefreshHasDataMark();
    });
}

TLandReclamationPage::~TLandReclamationPage()
{
    Close();
}

QWidget* TLandReclamationPage::buildReclamation()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    const bool readOnly = owner_.ReadOnly;
    TDataSource* plot = &Data->Duchri;
    TDataSource* year = &Data->Dtuchi;
    auto* inventory = new QGroupBox(QStringLiteral("Инвентаризация нарушенных земель"), page);
    auto* inventoryForm = new QFormLayout(inventory);
    AddEdit(inventoryForm, QStringLiteral("Год нарушения"), "YEARNAR", plot, readOnly);
    AddEdit(inventoryForm, QStringLiteral("Количество нарушенной земли, га"), "PLOSH", plot, readOnly);
    auto* cause = new TLandCodeBox(inventory, QStringLiteral("PRICHNAR"),
                                   TLandCodeBox::Numbered(owner_.Task == ProjectTask ? ProjectCauses : DisturbanceCauses()), true);
    cause->SetDataSource(plot);
    cause->setEnabled(!readOnly);
    inventoryForm->addRow(QStringLiteral("Обстоятельства нарушения"), cause);
    AddEdit(inventoryForm, QStringLiteral("в том числе отработано, га"), "PLOSHOT", plot, readOnly);
    layout->addWidget(inventory);
    auto* project = new QGroupBox(QStringLiteral("Данные о проекте (регламенте) рекультивации"), page);
    auto* projectForm = new QFormLayout(project);
    if (owner_.Task != ProjectTask) {
        AddEdit(projectForm, QStringLiteral("Документ"), "NDOK", plot, readOnly);
        AddEdit(projectForm, QStringLiteral("Разработчик"), "RAZR", plot, readOnly);
    }
    AddEdit(projectForm, QStringLiteral("Цели"), "CELI", plot, readOnly);
    AddEdit(projectForm, QStringLiteral("Способ"), "SPOSOB", plot, readOnly);
    AddEdit(projectForm, QStringLiteral("Оборудование"), "OBORUD", plot, readOnly);
    layout->addWidget(project);
    if (owner_.Task == ProjectTask) {
        layout->addWidget(new QLabel(QStringLiteral("Рекультивация по годам, га"), page));
        QToolBar* bar = NewEntryBar(this, page, "ToolButton71", "ToolButton72", ToolButton71, ToolButton72);
        layout->addWidget(bar);
        YearGrid = new TKVGrid(page);
        YearGrid->setObjectName(QStringLiteral("ReclamationYearGrid"));
        YearGrid->SetDataSource(year);
        SetGridColumns(YearGrid, {{"YEAR_", "Год", "Год", 50},
                                  {"PLOSHNAR", "Нарушено", "Нарушено, га", 80},
                                  {"PLOSHOT", "Отработано", "Отработано, га", 80},
                                  {"OSTNACH", "Ост.на нач.", "Остаток на начало года, га", 80},
                                  {"PLOSH", "Рекульт.всего", "Рекультивировано всего, га", 90},
                                  {"RECKON", "Ост.на конец", "Остаток на конец года, га", 80},
                                  {"ZATRP", "Затраты,руб.", "Затраты, руб.", 90}});
        layout->addWidget(YearGrid, 1);
        return page;
    }
    auto* act = new QGroupBox(QStringLiteral("Акт сдачи-приемки"), page);
    auto* actForm = new QFormLayout(act);
    AddEdit(actForm, QStringLiteral("№ акта"), "NACT", plot, readOnly);
    AddEdit(actForm, QStringLiteral("Дата"), "DATACT", plot, readOnly);
    AddEdit(actForm, QStringLiteral("Принял"), "PRINYAL", plot, readOnly);
    layout->addWidget(act);
    auto* current = new QGroupBox(QStringLiteral("Данные текущего года"), page);
    auto* currentForm = new QFormLayout(current);
    YearDisturbed = AddEdit(currentForm, QStringLiteral("Нарушено в текущем году, га"), "PLOSHNAR", year, readOnly);
    YearWorkedOut = AddEdit(currentForm, QStringLiteral("Отработано в текущем году, га"), "PLOSHOT", year, readOnly);
    auto* reclaimed = new QGroupBox(QStringLiteral("Рекультивировано, га"), current);
    auto* reclaimedForm = new QFormLayout(reclaimed);
    RecnachLabel = new QLabel(reclaimed);
    auto* recnach = new TDBEdit(reclaimed);
    recnach->setObjectName(QStringLiteral("RECNACHEdit"));
    recnach->SetDataSource(year);
    recnach->SetDataField(QStringLiteral("RECNACH"));
    recnach->setReadOnly(true);
    reclaimedForm->addRow(RecnachLabel, recnach);
    AddEdit(reclaimedForm, QStringLiteral("в текущем году"), "PLOSH", year, readOnly);
    AddEdit(reclaimedForm, QStringLiteral("Остаток на конец года"), "RECKON", year, true);
    currentForm->addRow(reclaimed);
    auto* costs = new QGroupBox(QStringLiteral("Затраты на рекультивацию, руб"), current);
    auto* costsForm = new QFormLayout(costs);
    AddEdit(costsForm, QStringLiteral("план"), "ZATRP", year, readOnly);
    AddEdit(costsForm, QStringLiteral("факт"), "ZATRF", year, readOnly);
    currentForm->addRow(costs);
    layout->addWidget(current);
    layout->addStretch();
    return page;
}

QWidget* TLandReclamationPage::buildTopsoil()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    const bool readOnly = owner_.ReadOnly;
    TDataSource* plot = &Data->Duchri;
    TDataSource* year = &Data->Dtuchi;
    auto* inventory = new QGroupBox(QStringLiteral("Инвентаризация складирования плодородного слоя"), page);
    auto* inventoryForm = new QFormLayout(inventory);
    AddEdit(inventoryForm, QStringLiteral("Год инвентаризации"), "YEARSKLAD", plot, readOnly);
    AddEdit(inventoryForm, QStringLiteral("Было заскладировано, тыс. м3"), "SKLAD", plot, readOnly);
    layout->addWidget(inventory);
    if (owner_.Task == ProjectTask) {
        layout->addWidget(new QLabel(QStringLiteral("Сохранение плодородного слоя по годам"), page));
        QToolBar* bar = NewEntryBar(this, page, "ToolButton73", "ToolButton74", ToolButton73, ToolButton74);
        layout->addWidget(bar);
        TopsoilGrid = new TKVGrid(page);
        TopsoilGrid->setObjectName(QStringLiteral("TopsoilYearGrid"));
        TopsoilGrid->SetDataSource(year);
        SetGridColumns(TopsoilGrid, {{"YEAR_", "Год", "Год", 50},
                                     {"OSTN", "Ост.на нач.", "Остаток на начало года, тыс. м3", 80},
                                     {"SNATS", "Снято, га", "Снято, га", 70},
                                     {"SNATV", "Снято, тыс.м3", "Снято, тыс. м3", 80},
                                     {"RECV", "На рекульт.", "Использовано на рекультивацию", 80},
                                     {"PLODV", "На улучш.", "Использовано на улучшение малопродуктивных угодий", 80},
                                     {"DRV", "Другие цели", "Использовано на другие цели", 80},
                                     {"OSTK", "Ост.на конец", "Остаток на конец года, тыс. м3", 80},
                                     {"ULUCH", "Улучшено, га", "Улучшено малопродуктивных угодий, га", 80}});
        layout->addWidget(TopsoilGrid, 1);
        return page;
    }
    auto* form = new QFormLayout;
    TopsoilPlotBox = new TLandCodeBox(page, QStringLiteral("IDUCH"), {});
    TopsoilPlotBox->setObjectName(QStringLiteral("TopsoilPlotBox"));
    TopsoilPlotBox->SetDataSource(year);
    TopsoilPlotBox->setEnabled(!readOnly);
    form->addRow(QStringLiteral("Участок загрязнения:"), TopsoilPlotBox);
    layout->addLayout(form);
    auto* removed = new QGroupBox(QStringLiteral("Снято в текущем году"), page);
    auto* removedForm = new QFormLayout(removed);
    AddEdit(removedForm, QStringLiteral("площадь, га"), "SNATS", year, readOnly);
    AddEdit(removedForm, QStringLiteral("объем, тыс. м3"), "SNATV", year, readOnly);
    layout->addWidget(removed);
    auto* used = new QGroupBox(QStringLiteral("Использовано в текущем году, тыс. м3"), page);
    auto* usedForm = new QFormLayout(used);
    AddEdit(usedForm, QStringLiteral("на рекультивацию"), "RECV", year, readOnly);
    AddEdit(usedForm, QStringLiteral("на улучшение малопродуктивных угодий"), "PLODV", year, readOnly);
    AddEdit(usedForm, QStringLiteral("на другие цели"), "DRV", year, readOnly);
    layout->addWidget(used);
    auto* stock = new QGroupBox(QStringLiteral("Остатки плодородного слоя на складе"), page);
    auto* stockForm = new QFormLayout(stock);
    AddEdit(stockForm, QStringLiteral("на начало года"), "OSTN", year, true);
    AddEdit(stockForm, QStringLiteral("на конец года"), "OSTK", year, true);
    layout->addWidget(stock);
    auto* improved = new QFormLayout;
    AddEdit(improved, QStringLiteral("Улучшено малопродуктивных угодий, га"), "ULUCH", year, readOnly);
    layout->addLayout(improved);
    layout->addStretch();
    return page;
}

QWidget* TLandReclamationPage::buildMeasures()
{
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    const bool readOnly = owner_.ReadOnly;
    TDataSource* measure = &Data->Dmeri;
    auto* list = new QWidget(page);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    QToolBar* bar = NewEntryBar(this, list, "ToolButton58", "ToolButton59", ToolButton58, ToolButton59);
    listLayout->addWidget(bar);
    MeasureGrid = new TKVGrid(list);
    MeasureGrid->setObjectName(QStringLiteral("MeasureGrid"));
    MeasureGrid->SetDataSource(measure);
    if (owner_.Task == ProjectTask)
        SetGridColumns(MeasureGrid, {{"YEAR_", "Год", "Год", 50}, {"NMERI", "№ меропр.", "№ мероприятия", 80}});
    else
        SetGridColumns(MeasureGrid, {{"NMERI", "№ мероприятия", "№ мероприятия", 100}});
    listLayout->addWidget(MeasureGrid, 1);
    layout->addWidget(list);
    auto* fields = new QWidget(page);
    auto* form = new QFormLayout(fields);
    MeasurePlotBox = new TLandCodeBox(fields, QStringLiteral("IDUCH"), {});
    MeasurePlotBox->setObjectName(QStringLiteral("MeasurePlotBox"));
    MeasurePlotBox->SetDataSource(measure);
    MeasurePlotBox->setEnabled(!readOnly);
    form->addRow(QStringLiteral("Участок загрязнения:"), MeasurePlotBox);
    const bool project = owner_.Task == ProjectTask;
    const struct
    {
        const char *Label, *Plan, *Fact;
    } halves[] = {{"Срок выполнения", "SROKP", "SROKF"},
                  {"Площадь, м2", "PLOSHP", "PLOSHF"},
                  {"Вложенные средства, руб", "ZATRP", "ZATRF"},
                  {"Полученный эффект", "EFFP", "EFFF"}};
    for (const auto& half : halves) {
        AddEdit(form, QString::fromUtf8(half.Label) + QStringLiteral(": план"), half.Plan, measure, readOnly);
        if (!project)
            AddEdit(form, QString::fromUtf8(half.Label) + QStringLiteral(": факт"), half.Fact, measure, readOnly);
    }
    AddEdit(form, QStringLiteral("Описание"), "MERI", measure, readOnly);
    layout->addWidget(fields, 1);
    return page;
}

bool TLandReclamationPage::IsOpen() const
{
    return Data->IsOpen();
}

void TLandReclamationPage::Open()
{
    if (IsOpen())
        return;
    Data->SetScope(owner_.Scope());
    Data->EntryEnabled = owner_.EntryEnabled();
    Data->ProjectNumber = owner_.ProjectMode() ? owner_.Project->ProjectNumber() : QString();
    ToolButton44->setEnabled(owner_.EntryEnabled() || owner_.ProjectMode());
    if (RecnachLabel)
        RecnachLabel->setText(QStringLiteral("на 01.01.") + QString::number(owner_.Y) + QStringLiteral(", га"));
    openMap();
    Data->Open();
    Map->Graf().OnPictureLoaded = [this] { showPlotMark(true); };
    owner_.RefreshContaminationLists();
}

void TLandReclamationPage::openMap()
{
    const TBoundWhere where = TopLevelCondition(owner_.Scope(), !owner_.ProjectMode());
    QVariantMap params = where.Params;
    params.insert(QStringLiteral("TYP"), ReclamationMap);
    OpenSelection(*kr, QStringLiteral("select a.* from ZEMKART a where ") + where.Sql + QStringLiteral(" and a.TYP = :TYP order by a.ID"),
                  params);
    // the map of a parent enterprise, where nothing is entered, stays empty
    Map->ShowMap(Map->LoadAct->isEnabled() ? kr.get() : nullptr);
}

void TLandReclamationPage::Close()
{
    if (!DM)
        return;
    Map->Graf().OnPictureLoaded = nullptr;
    Data->Close();
    DM->PostAndCommit(*kr, false);
    kr->Close();
}

void TLandReclamationPage::Post()
{
    if (!DM)
        return;
    Data->Post();
    DM->PostAndCommit(*kr, false);
}

void TLandReclamationPage::plotMoved()
{
    const bool plot = Data->HasPlot();
    if (YearDisturbed) {
        const bool inventoryYear = plot && Data->uchri->FieldByName(QStringLiteral("YEARNAR"))->AsInteger() == owner_.Y;
        for (TDBEdit* edit : {YearDisturbed, YearWorkedOut})
            edit->setReadOnly(owner_.ReadOnly || inventoryYear);
    }
    showPlotMark(true);
    const QString enterprise =
        plot ? DM->GetEnterpriseShortName(Data->uchri->FieldByName(QStringLiteral("KODP"))->AsString()) : QString();
    owner_.SetStatusText(enterprise);
    PlotEnterprise->setText(enterprise);
    PlotEnterprise->setVisible(!owner_.Leaf);
}

void TLandReclamationPage::showPlotMark(bool show)
{
    if (!Data->HasPlot() || Data->uchri->FieldByName(QStringLiteral("XLIST"))->IsNull())
        return;
    const int x = Data->uchri->FieldByName(QStringLiteral("XLIST"))->AsInteger();
    const int y = Data->uchri->FieldByName(QStringLiteral("YLIST"))->AsInteger();
    if (show)
        Map->Graf().ShowPointMark(x, y);
    else if (Map->Graf().MarkDrawn())
        Map->Graf().HidePointMark(x, y);
}

void TLandReclamationPage::AddPlot()
{
    Data->AddPlot();
}

void TLandReclamationPage::DeletePlot()
{
    ConfirmAndDeleteRecord(*Data->uchri);
    owner_.RefreshHasDataMark();
}

void TLandReclamationPage::DeleteYearlyRow(bool topsoil)
{
    TkvIBDataSet& rows = *Data->tuchi;
    if (rows.State() == dsInsert) {
        rows.Cancel();
        return;
    }
    if (!HasRows(rows))
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"),
                    topsoil ? QStringLiteral("Эти же данные используются для учета рекультивации.\r\nВы уверены в удалении данной записи?")
                            : QStringLiteral("Эти же данные используются для учета сохранения плодородного слоя.\r\nВы уверены в "
                                             "удалении данной записи?"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    if (box.exec() != QMessageBox::Ok)
        return;
    rows.Delete();
    DM->MainTR.CommitRetaining();
}

void TLandReclamationPage::SetContaminationPlots(const QList<QPair<qlonglong, QString>>& plots)
{
    QList<QPair<int, QString>> items;
    for (const auto& plot : plots)
        items << qMakePair(static_cast<int>(plot.first), plot.second);
    for (TLandCodeBox* box : {TopsoilPlotBox, MeasurePlotBox})
        if (box)
            box->SetItems(items);
}

}   // namespace landuse
