#include "modules/air/ui/NTomPDVForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/NavigatorDocking.h"
#include "modules/air/ui/PdvIsForm.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"
#include "shared/maps/MapTypes.h"
#include "shared/maps/ui/NMapUnit.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int PageRole = Qt::UserRole;
constexpr int PageCount = 19;   // 0 stays empty

struct TSection
{
    const char* text;
    int page;
    int level;   // 0 top, 1 under the first group, 2 under the second
};

const TSection Sections[] = {
    {"Титульный лист", 1, 0},
    {"Сведения о разработчике и исполнителях", 2, 0},
    {"Содержание", 3, 0},
    {"Исходные данные для разработки ПДВ", -1, 0},
    {"Результаты анализа гигиенических и экологических нормативов качества атмосферного воздуха", 4, 1},
    {"Информаци о географических, климатических и метеорогических характеристиках", 5, 1},
    {"Данные о фоновом загрязнении", 6, 1},
    {"Сведения о расположении объекта ОНВ и прилигающей территории", -1, 1},
    {"Общая информация", 7, 2},
    {"Карта-схема объекта ОНВ", 8, 2},
    {"Ситуационный план расположение объекта ОНВ", 8, 2},
    {"Сведения о воздействии на атмосферный воздух (переспективы)", 9, 1},
    {"Данные об инвентаризации выбросов", 10, 1},
    {"Данные о стационарных источниках выполненные на основании проектной документации", 11, 1},
    {"Перечень ЗВ требующих определения ПДВ", 12, 0},
    {"Данные о расчетах выбросов", 13, 0},
    {"Рассчитанные значения ПДВ", 14, 0},
    {"Сведения о нарушении ПДВ", 15, 0},
    {"Расчет выбросов при неблагоприятных метеоусловиях", 16, 0},
    {"Сведения о полученном санитарно-эпидеологическом заключении", 17, 0},
    {"Приложения", 18, 0},
};

bool Pending(const TDataSet* data)
{
    return data->Active() && (data->State() == dsEdit || data->State() == dsInsert);
}

}   // namespace

TNTomPDV_Form::TNTomPDV_Form(QObject* caller) : TVestraForm(caller, true)
{
    setObjectName(QStringLiteral("NTomPDV_Form"));
    setWindowTitle(QStringLiteral("Нормативы разработки и установления допустимых выбросов загрязняющих веществ"));
    QVBoxLayout* layout = CreateDocPanel();
    auto* splitter = new QSplitter(DocPanel);
    auto* treeBox = new QGroupBox(QStringLiteral("Разделы тома ПДВ"), splitter);
    auto* treeLayout = new QVBoxLayout(treeBox);
    PartTree = new QTreeWidget(treeBox);
    PartTree->setObjectName(QStringLiteral("PartTree"));
    PartTree->setHeaderHidden(true);
    treeLayout->addWidget(PartTree);
    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(right);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    actPrint = AddFormAction(this, "actPrint", QStringLiteral("Печать"));
    actSave = AddFormAction(this, "actSave", QStringLiteral("Сохранить"));
    actLoadText = AddFormAction(this, "actLoadText", QStringLiteral("Загрузить"));
    actSaveText = AddFormAction(this, "actSaveText", QStringLiteral("Сохранить"));
    actSave->setEnabled(false);
    // "Сохранить" is enabled by unsaved changes and saves the shown page; the section's print and
    // text exchange have no operation
    connect(actSave, &QAction::triggered, this, ShowingErrors(this, [this] {
        PostPage(shownPage_);
        actSave->setEnabled(false);
    }));
    for (QAction* none : {actPrint, actLoadText, actSaveText})
        none->setEnabled(false);
    for (QAction* action : {actPrint, actSave, actLoadText, actSaveText})
        tools->addAction(action);
    rightLayout->addWidget(tools);
    PageControl = new QStackedWidget(right);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    rightLayout->addWidget(PageControl, 1);
    splitter->addWidget(treeBox);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 3);
    layout->addWidget(splitter, 1);

    QTreeWidgetItem* groups[2] = {nullptr, nullptr};
    for (const TSection& section : Sections) {
        QTreeWidgetItem* parent = section.level == 0 ? nullptr : groups[section.level - 1];
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(PartTree);
        node->setText(0, QString::fromUtf8(section.text));
        node->setData(0, PageRole, section.page);
        if (section.page < 0)
            groups[section.level] = node;
    }
    PartTree->expandAll();

    const auto table = [this](const char* name, const QString& tableName) {
        TkvIBDataSet* data = CreateDataSet();
        data->Name = QLatin1String(name);
        data->SetTablename(tableName);
        data->AutoGen = true;
        data->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
        data->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
        auto* source = new TDataSource(data);
        source->OnDataChange = [this](TDataSource* s, TField* field) {
            if (field && Pending(s->DataSet()))
                actSave->setEnabled(true);
        };
        sources_.push_back(source);
        return data;
    };
    PrDS = table("PrDS", QStringLiteral("B0002"));
    PrDS->CanDelete = false;
    PrDS->SelectSQL().SetText(QStringLiteral("select * from b0002 where kod=:KOD"));
    PrDS->BeforeOpen = [this](TDataSet*) { PrDS->Params().ParamByName(QStringLiteral("KOD")).SetAsString(enterprise()); };
    PDV_IS = table("PDV_IS", QStringLiteral("PDV_IS"));
    PDV_IS->PostAfterEdit = true;
    PDV_IS->SelectSQL().SetText(QStringLiteral("select * from PDV_IS WHERE KODP=:KODP AND REG=:REG AND YEAR_=:YEAR_"));
    PDV_IS->BeforeOpen = [this](TDataSet*) {
        PDV_IS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(enterprise());
        PDV_IS->Params().ParamByName(QStringLiteral("REG")).SetAsString(region());
        PDV_IS->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    };
    PDV_IS->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("KODP"))->SetAsString(enterprise());
        d->FieldByName(QStringLiteral("REG"))->SetAsString(region());
        d->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(CurYear);
    };
    MetrDS = table("MetrDS", QStringLiteral("METRHAR"));
    MetrDS->CanDelete = false;
    MetrDS->SelectSQL().SetText(QStringLiteral("select * from metrhar where kodp=:KOD"));
    MetrDS->BeforeOpen = [this](TDataSet*) { MetrDS->Params().ParamByName(QStringLiteral("KOD")).SetAsString(enterprise()); };
    MetrDS->OnNewRecord = [this](TDataSet* d) { d->FieldByName(QStringLiteral("KODP"))->SetAsString(enterprise()); };
    FonPost = table("FonPost", QStringLiteral("BACK_CONC_POST"));
    FonPost->CanDelete = false;
    FonPost->SelectSQL().SetText(QStringLiteral("select * from back_conc_post where nucode=:NUCODE and reg=:REG order by num"));
    FonPost->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("NUCODE"))->SetAsString(enterprise());
        d->FieldByName(QStringLiteral("REG"))->SetAsString(region());
    };
    FonConc = table("FonConc", QStringLiteral("BACK_CONC"));
    FonConc->SelectSQL().SetText(QStringLiteral("select * from BACK_CONC where NUCODE=:NUCODE and REG=:REG and NUM=:NUM"));
    FonConc->SetDataSource(sources_[3]);
    FonConc->AddField<TStringField>(QStringLiteral("NAMEZV"), fkCalculated)->Size = 250;
    FonConc->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("NAMEZV"))->SetAsString(PollutantName(d->FieldByName(QStringLiteral("CODE"))->AsString()));
    };
    FonConc->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("NUCODE"))->SetAsString(enterprise());
        d->FieldByName(QStringLiteral("REG"))->SetAsString(region());
        d->FieldByName(QStringLiteral("NUM"))->SetAsVariant(FonPost->FieldByName(QStringLiteral("NUM"))->AsVariant());
    };

    for (int page = 0; page < PageCount; ++page)
        addPage(page);
    buildTitlePage();
    auto* developer = new QFormLayout;
    AddDeveloperFields(developer, PageControl->widget(2), sources_[1], !ReadOnlyMode);
    static_cast<QVBoxLayout*>(PageControl->widget(2)->layout())->addLayout(developer);
    ContentsEdit = new QTextEdit(PageControl->widget(3));
    ContentsEdit->setObjectName(QStringLiteral("ContentsEdit"));
    PageControl->widget(3)->layout()->addWidget(ContentsEdit);
    buildMeteoPage();
    buildBackgroundPage();
    buildObjectPage();
    auto* plan = new QGroupBox(QStringLiteral("Ситуационный план расположени яобъекта ОНВ"), PageControl->widget(9));
    PageControl->widget(9)->layout()->addWidget(plan);
    MapPanel = new QWidget(PageControl->widget(MapPage));
    MapPanel->setObjectName(QStringLiteral("MapPanel"));
    new QVBoxLayout(MapPanel);
    MapToolBar = new QToolBar(PageControl->widget(MapPage));
    MapToolBar->setObjectName(QStringLiteral("MapToolBar"));
    PageControl->widget(MapPage)->layout()->addWidget(MapToolBar);
    PageControl->widget(MapPage)->layout()->addWidget(MapPanel);
    const char* mapButtons[] = {"Загрузить", "Привязка", "Редактирование", "Очистить", "Сохранить"};
    for (int i = 0; i < 5; ++i) {
        QAction* button = MapToolBar->addAction(QString::fromUtf8(mapButtons[i]));
        button->setObjectName(QStringLiteral("ToolButton%1").arg(4 + i));
        connect(button, &QAction::triggered, this, [this, i] {
            if (!MapWindow)
                return;
            switch (i) {
            case 0: MapWindow->actLoadMap->trigger(); break;
            case 1:
                if (MapWindow->SetReferencePoints())
                    MapWindow->ClearMap();
                break;
            case 2: MapWindow->actSetEdit->trigger(); break;
            case 3: MapWindow->actClear->trigger(); break;
            default: {
                const QString file = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("*.jpg"));
                if (!file.isEmpty())
                    MapWindow->SaveSchemeImage(file);
            }
            }
        });
    }

    connect(PartTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
        if (actSave->isEnabled())
            PartTreeChanging(shownPage_);
        PartTreeChange(current);
    });
    PageControl->setCurrentIndex(0);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TNTomPDV_Form::~TNTomPDV_Form()
{
    closeMap();
    DetachDataControls(this);
    FonConc->SetDataSource(nullptr);
    for (TDataSource* source : sources_)
        delete source;
    delete MapTypes;
}

QWidget* TNTomPDV_Form::addPage(int page)
{
    auto* widget = new QWidget(PageControl);
    widget->setObjectName(QStringLiteral("TabSheet%1").arg(page));
    new QVBoxLayout(widget);
    PageControl->addWidget(widget);
    return widget;
}

void TNTomPDV_Form::buildTitlePage()
{
    auto* form = new QFormLayout;
    const std::pair<const char*, const char*> edits[] = {{"PDVCITY", "Место, разработки   "},
                                                         {"DOLJR", "Должность руководителя "},
                                                         {"FIOR", "Инициалы, фамилия"},
                                                         {"PNG", "Министерство или  головная организация"},
                                                         {"PNAZ", "Наименование предприятия"}};
    for (const auto& [field, caption] : edits)
        form->addRow(QString::fromUtf8(caption), BoundEdit(PageControl->widget(1), sources_[0], QLatin1String(field), ReadOnlyMode));
    static_cast<QVBoxLayout*>(PageControl->widget(1)->layout())->addLayout(form);
    static_cast<QVBoxLayout*>(PageControl->widget(1)->layout())->addStretch(1);
}

void TNTomPDV_Form::buildMeteoPage()
{
    QWidget* page = PageControl->widget(5);
    auto* box = new QGroupBox(QStringLiteral("Метеорологические характеристики"), page);
    auto* form = new QFormLayout(box);
    const std::pair<const char*, const char*> edits[] = {
        {"KFSTR", "Коэффициент, зависящий от стратификации атмосферы, A"},
        {"KFREL", "Коэффициент рельефа местности"},
        {"TEMAX", "Средняя максимальная температура наружного воздуха наиболее жаркого месяца, °C"},
        {"TEMIN", "Средняя температура наружного воздуха наиболее холодного месяца, °C"},
        {"SKV", "Скорость ветра U*, повторяемость превышения которой составляет 5 %, м/с"},
        {"VETS", "С"}, {"VETSV", "СВ"}, {"VETV", "В"}, {"VETUV", "ЮВ"}, {"VETU", "Ю"}, {"VETUZ", "ЮЗ"}, {"VETZ", "З"}, {"VETSZ", "СЗ"}};
    for (const auto& [field, caption] : edits)
        form->addRow(QString::fromUtf8(caption), BoundEdit(box, sources_[2], QLatin1String(field), ReadOnlyMode));
    page->layout()->addWidget(box);
}

void TNTomPDV_Form::buildBackgroundPage()
{
    QWidget* page = PageControl->widget(6);
    page->layout()->addWidget(new QLabel(QStringLiteral("Посты контроля фоновой концентрации"), page));
    PostGrid = new TKVGrid(page);
    PostGrid->setObjectName(QStringLiteral("PostGrid"));
    PostGrid->SetDataSource(sources_[3]);
    AddGridColumn(PostGrid, QStringLiteral("NUM"), QStringLiteral("Номер"));
    AddGridColumn(PostGrid, QStringLiteral("NAME"), QStringLiteral("Наименование поста"));
    AddGridColumn(PostGrid, QStringLiteral("COORDX"), QStringLiteral("X"));
    AddGridColumn(PostGrid, QStringLiteral("COORDY"), QStringLiteral("Y"));
    page->layout()->addWidget(PostGrid);
    page->layout()->addWidget(new QLabel(QStringLiteral("Фоновые концентрации"), page));
    ConcGrid = new TKVGrid(page);
    ConcGrid->setObjectName(QStringLiteral("ConcGrid"));
    ConcGrid->SetDataSource(sources_[4]);
    AddGridColumn(ConcGrid, QStringLiteral("CODE"), QStringLiteral("Код ЗВ"));
    AddGridColumn(ConcGrid, QStringLiteral("NAMEZV"), QStringLiteral("Наименование ЗВ"), QString(), true);
    const std::pair<const char*, const char*> sides[] = {
        {"CONC", "Штиль"}, {"CONCN", "Север"}, {"CONCW", "Запад"}, {"CONCS", "Юг"}, {"CONCE", "Восток"}};
    for (const auto& [field, caption] : sides)
        AddGridColumn(ConcGrid, QLatin1String(field), QString::fromUtf8(caption));
    page->layout()->addWidget(ConcGrid);
}

void TNTomPDV_Form::buildObjectPage()
{
    QWidget* page = PageControl->widget(7);
    auto* box = new QGroupBox(QStringLiteral("Сведения об объекте ОНВ"), page);
    auto* form = new QFormLayout(box);
    for (const char* caption : {"Полное наименование объекта ОНВ", "Код объекта ОНВ", "Местонахождение объекта ОНВ"})
        for (int copy = 0; copy < 2; ++copy)
            form->addRow(copy == 0 ? QString::fromUtf8(caption) : QString(),
                         BoundEdit(box, sources_[0], QStringLiteral("PNAZ"), ReadOnlyMode));
    page->layout()->addWidget(box);
}

int TNTomPDV_Form::PageOf(const QTreeWidgetItem* node)
{
    return node ? node->data(0, PageRole).toInt() : -1;
}

QTreeWidgetItem* TNTomPDV_Form::NodeOfPage(int page) const
{
    for (QTreeWidgetItemIterator it(PartTree); *it; ++it)
        if (PageOf(*it) == page)
            return *it;
    return nullptr;
}

int TNTomPDV_Form::ActivePage() const
{
    return shownPage_;
}

QString TNTomPDV_Form::enterprise() const
{
    return RF ? RF->Factory : CurKODP;
}

QString TNTomPDV_Form::region() const
{
    return RF ? RF->Region : CurRegion;
}

void TNTomPDV_Form::RFOpenBase()
{
    PrDS->Close();
    PrDS->Open();
}

void TNTomPDV_Form::PartTreeChange(QTreeWidgetItem* node)
{
    const int page = PageOf(node);
    if (page < 0)
        return;
    shownPage_ = page;
    PageControl->setCurrentIndex(page);
    switch (page) {
    case 1:
        if (!PrDS->Active())
            PrDS->Open();
        break;
    case 2:
        if (!PDV_IS->Active())
            PDV_IS->Open();
        break;
    case 5:
        if (!MetrDS->Active())
            MetrDS->Open();
        break;
    case 6: {
        const bool same = FonPost->Active() && !FonPost->IsEmpty() &&
                          FonPost->FieldByName(QStringLiteral("NUCODE"))->AsString() == enterprise() &&
                          FonPost->FieldByName(QStringLiteral("REG"))->AsString() == region();
        if (!same) {
            FonPost->Close();
            FonPost->Params().ParamByName(QStringLiteral("NUCODE")).SetAsString(enterprise());
            FonPost->Params().ParamByName(QStringLiteral("REG")).SetAsString(region());
            FonPost->Open();
        }
        if (!FonConc->Active())
            FonConc->Open();
        FitGridColumns(PostGrid, {1, 3, 1, 1});
        FitGridColumns(ConcGrid, {1, 3, 1, 1, 1, 1, 1});
        break;
    }
    case 7:
        if (!PrDS->Active())
            PrDS->Open();
        break;
    case MapPage:
        if (!MapWindow)
            openMap();
        break;
    default:
        break;
    }
    actSave->setEnabled(false);
}

void TNTomPDV_Form::PartTreeChanging(int leavingPage)
{
    if (!actSave->isEnabled())
        return;
    if (QMessageBox::question(this, QStringLiteral("Внимание"), QStringLiteral("Внесенные изменения не сохранены. Сохранить?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    PostPage(leavingPage);
    actSave->setEnabled(false);
}

void TNTomPDV_Form::PostPage(int page)
{
    std::vector<TkvIBDataSet*> posted;
    switch (page) {
    case 1:
    case 7: posted = {PrDS}; break;   // so that the title and object data are not lost
    case 2: posted = {PDV_IS}; break;
    case 5: posted = {MetrDS}; break;
    case 6: posted = {FonPost, FonConc}; break;
    default: break;
    }
    for (TkvIBDataSet* data : posted)
        if (Pending(data))
            data->Post();
}

QString TNTomPDV_Form::PollutantName(const QString& code)
{
    return DM->GetSQL(QStringLiteral("select namek from klzav where kdzv=:KDZV"), {code});
}

void TNTomPDV_Form::openMap()
{
    MapWindow = new TMapForm(this);
    MapWindow->SetPickFromMenu(true);
    MapWindow->SetEmbedded(true);
    MapWindow->SetAutoDocing(true);
    MapWindow->ManualDock(MapPanel);
    delete MapTypes;
    MapTypes = new TMapTypes;
}

void TNTomPDV_Form::closeMap()
{
    if (!MapWindow)
        return;
    MapWindow->ClearMap();
    delete MapWindow.data();
    MapWindow = nullptr;
}

void TNTomPDV_Form::closeEvent(QCloseEvent* event)
{
    for (TkvIBDataSet* data : {PrDS, MetrDS})
        if (Pending(data))
            data->Post();
    closeMap();
    TVestraForm::closeEvent(event);
}

void OpenVolumeSectionsWindow()
{
    auto* sections = new TNTomPDV_Form(nullptr);
    RunWindowDockedInNavigator(
        sections, [sections](TRFormObj& navigator) { sections->RF = &navigator; },
        [sections](TRFormObj&) { sections->RFOpenBase(); });
}
