#include "modules/waste/ui/sites/StorageWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/sites/SiteCondition.h"
#include "modules/waste/core/sites/StorageSql.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/host/DockWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace waste {

namespace {

const QString StorageTitle = QStringLiteral("Характеристика мест хранения (накопления) отходов");
const QString SiteMapOpener = QStringLiteral("ShowMapsWnd");

QString rowText(TDataSet* set, const char* field)
{
    return set->Active() && !set->IsEmpty() ? set->FieldByName(QString::fromLatin1(field))->AsString() : QString();
}

}   // namespace

TFStorageWnd::TFStorageWnd(QObject* owner, const QString& wasteId, const QString& projectId)
    : TInventoryWnd(owner, ResolveStorageProject(projectId, DockWndOpen, WS.Kodp, WS.Region), wasteId, StorageTitle, 1)
{
    setObjectName(QStringLiteral("FStorageWnd"));
    HelpTopic = QStringLiteral("222.htm");
    NewestFlag = projectId == NewestProjectMark;
    CollectKind = DataCollectionKind(WS.Kodp);
    Scope.Group = CollectKind == 1;
    Scope.HostMaster = HostMode();

    Wastes = CreateWasteDataSet(this);
    Wastes->Name = QStringLiteral("Wastes");
    Wastes->CanEdit = Wastes->CanInsert = Wastes->CanDelete = false;
    WasteSource = new TDataSource(Wastes);

    const auto siteChanged = [this](TDataSet*) {
        Sites->ReQueryAndRelocate(QStringLiteral("ID"));
        updateTotals();
        Figures->ReQuery();
    };
    Sites = CreateInventoryDataSet(QStringLiteral("Sites"), QStringLiteral("WASTE_TEMPSTORE"), siteChanged);
    Sites->SetDataSource(WasteSource);
    for (const char* name : {"NR", "CVK_OB_KO", "REALM_S", "REALV_S"})
        Sites->AddField<TFloatField>(QString::fromLatin1(name), fkCalculated);
    Sites->OnCalcFields = [this](TDataSet* row) {
        const TSiteFigures figures =
            SiteRowFigures(ProjectId, WS.Year, row->FieldByName(QStringLiteral("KL_ID"))->AsString(),
                           Wastes->IsEmpty() ? QVariant() : Wastes->FieldByName(QStringLiteral("KL_OP"))->AsVariant(),
                           rowText(Wastes, "ID_WASTE"));
        const QPair<const char*, QVariant> values[] = {{"NR", figures.PlannedForClass},
                                                       {"CVK_OB_KO", figures.CapacityForClass},
                                                       {"REALM_S", figures.PlacedT},
                                                       {"REALV_S", figures.PlacedSecond}};
        for (const auto& [name, value] : values)
            if (value.isValid())
                row->FieldByName(QString::fromLatin1(name))->SetAsFloat(value.toDouble());
    };
    Sites->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->IsNull()) {
            row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
            row->FieldByName(QStringLiteral("IDM"))->SetAsString(rowText(Wastes, "ID_WASTE"));
            if (!ProjectId.isEmpty())
                row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(ProjectId);
            // Only a new row starts at the period start: a row closed in an earlier period keeps
            // its own start and stays visible there.
            row->FieldByName(QStringLiteral("DATEN"))->SetAsDateTime(DateFromQt(Scope.PeriodStart));
        }
        row->FieldByName(QStringLiteral("KEI"))->SetAsString(rowText(Wastes, "KEI"));
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(WS.Kodp);
        row->FieldByName(QStringLiteral("REG"))->SetAsString(WS.Region);
    };
    SiteSource = new TDataSource(Sites);

    Transport = CreateInventoryDataSet(QStringLiteral("Transport"), QStringLiteral("WASTE_TRANSPORT"),
                                       [this](TDataSet*) { Transport->ReQueryAndRelocate(QStringLiteral("ID")); });
    Transport->SetDataSource(SiteSource);
    Transport->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        StampChildRow(row, rowText(Sites, "ID"), ProjectId, DM->NewId());
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(WS.Kodp);
        row->FieldByName(QStringLiteral("REG"))->SetAsString(WS.Region);
        row->FieldByName(QStringLiteral("DATEN"))->SetAsDateTime(DateFromQt(Scope.PeriodStart));
    };
    TransportSource = new TDataSource(Transport);

    WasteProps = CreateWasteDataSet(this);
    WasteProps->CanEdit = WasteProps->CanInsert = WasteProps->CanDelete = false;
    WasteProps->SetDataSource(WasteSource);
    PropsSource = new TDataSource(WasteProps);
    Figures = CreateWasteDataSet(this);
    Figures->CanEdit = Figures->CanInsert = Figures->CanDelete = false;
    Figures->SetDataSource(WasteSource);
    FiguresSource = new TDataSource(Figures);

    if (NewestFlag && !ProjectId.isEmpty()) {
        const QStringList project = DM->GetSqlValue(QStringLiteral("select YEAR_||'|'||coalesce(GOD_END, '')||'|'||"
                                                                   "coalesce(NOTE, '') from LIM_TIT where ID=?"),
                                                    QVariantList{ProjectId})
                                        .split(QLatin1Char('|'));
        newestYear_ = project.value(0);
        newestGodEnd_ = project.value(1);
        newestNote_ = project.value(2);
    }
    buildWindow();
    UpdateData();
    setWindowState(Qt::WindowMaximized);
}

TFStorageWnd::~TFStorageWnd()
{
    for (TKVGrid* grid : {WasteGrid, SiteGrid, TransportGrid})
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    Transport->SetDataSource(nullptr);
    Sites->SetDataSource(nullptr);
    WasteProps->SetDataSource(nullptr);
    Figures->SetDataSource(nullptr);
    delete FiguresSource;
    delete PropsSource;
    delete TransportSource;
    delete SiteSource;
    delete WasteSource;
}

void TFStorageWnd::buildWindow()
{
    const bool single = !Scope.WasteId.isEmpty();
    const bool period = Scope.Mode() == TSelectionMode::Period;
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    InsertAct = action(QStringLiteral("Ввод"), "InsertAct", QKeySequence(Qt::Key_Insert), [this] {
        if (activeGrid_ == SiteGrid)
            AddSite(false);
        else if (activeGrid_ == TransportGrid)
            AddRemoval(false, QStringLiteral("NKSP"));
        else if (activeGrid_ == WasteGrid && Scope.Mode() == TSelectionMode::Period)
            AddWastesFromDirectory(QStringLiteral("Характеристика мест хранения. Добавлен перечень отходов"));
        updateActions();
    });
    DeleteAct = action(QStringLiteral("Удалить"), "DeleteAct", QKeySequence(Qt::CTRL | Qt::Key_Delete),
                       [this] { DeleteCurrent(); });
    DeleteInPeriodAct = action(QStringLiteral("Удалить в текущем периоде"), "DeleteInPeriodAct", QKeySequence(),
                               [this] { DeleteSiteInPeriod(); });
    DeleteInPeriodAct->setVisible(ProjectId.isEmpty());
    ClassifierAct = action(QStringLiteral("Классификатор"), "ClassifierAct", QKeySequence(Qt::Key_F3), [this] {
        if (activeGrid_ == SiteGrid)
            AddSite(true);
        else if (activeGrid_ == TransportGrid && TransportGrid->SelectedField())
            AddRemoval(true, TransportGrid->SelectedField()->FieldName.toUpper());
    });
    MonitorAct = action(QStringLiteral("Мониторинг"), "MonitorAct", QKeySequence(), [this] {
        ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
        RunOpener(QStringLiteral("ShowMonitorWnd"), {rowText(Sites, "ID"), 0});
    });
    MonitorAct->setToolTip(QStringLiteral("Мониторинг за состоянием окружающей среды в местах хранения (накопления) отходов"));
    InfoAct = action(QStringLiteral("Доп. инф."), "InfoAct", QKeySequence(), [this] {
        RunOpener(QStringLiteral("ShowStorageObjectInfo"), {QString(), SiteIdCondition(rowText(Sites, "KL_ID")), 1, 0, 0});
        Sites->ReQueryAndRelocate(QStringLiteral("ID"));
    });
    InfoAct->setToolTip(QStringLiteral("Общие сведения об ОРО"));
    // The site map comes with its own window; until it is registered the button does nothing.
    const auto showSiteMap = [this] {
        if (HasOpener(SiteMapOpener))
            RunOpener(SiteMapOpener, ProjectId.isEmpty() ? QVariantList{QString(), 1} : QVariantList{ProjectId, 0});
    };
    MapAct = action(QStringLiteral("Карта-схема"), "MapAct", QKeySequence(), showSiteMap);
    MapSitesAct = action(QStringLiteral("Карта-схема расположения мест временного хранения"), "MapSitesAct", QKeySequence(),
                         showSiteMap);
    MapSiteAct = action(QStringLiteral("Карта схема расположения отходов на месте временного хранения"), "MapSiteAct",
                        QKeySequence(), [this] {
                            if (HasOpener(SiteMapOpener) && !rowText(Sites, "KL_ID").isEmpty())
                                RunOpener(SiteMapOpener, {rowText(Sites, "KL_ID"), 2});
                        });

    BuildFileMenu({InsertAct, ClassifierAct, DeleteAct, DeleteInPeriodAct, FindAct});
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addAction(InsertAct);
    // Deleting stays in "Файл" standalone; docked the tool bar offers it (with the period's item).
    AddDeleteTool(DeleteAct, TDeleteToolShows::Docked,
                  ProjectId.isEmpty() ? QList<QAction*>{DeleteAct, DeleteInPeriodAct} : QList<QAction*>{});
    ToolBar->addAction(ClassifierAct);
    FillMenu = AddMenuButton(this, ToolBar, period || NewestFlag ? QStringLiteral("Из ПНООЛР") : QStringLiteral("Заполнить"));
    connect(FillMenu, &QMenu::aboutToShow, this, ShowingErrors(this, [this] { fillProjectMenu(); }));
    for (QAction* tool : {MonitorAct, InfoAct})
        ToolBar->addAction(tool);
    // The button opens the map of the sites, its menu also that of the current site.
    auto* mapButton = new QToolButton(ToolBar);
    mapButton->setDefaultAction(MapAct);
    mapButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto* mapMenu = new QMenu(mapButton);
    mapMenu->addActions({MapSitesAct, MapSiteAct});
    mapButton->setMenu(mapMenu);
    ToolBar->addWidget(mapButton);
    PrintMenu = AddMenuButton(this, ToolBar, QStringLiteral("Печать"));
    const char* prints[] = {"Сведения о местах (площадках) накопления отходов (Приложение 5 к Методическим указаниям...)",
                            "Приложение 10. Сведения о местах накопления отходов",
                            "9.1 Характеристика объектов хранения отходов сроком до 3-х лет"};
    for (int entry = 0; entry < 3; ++entry) {
        QAction* print = PrintMenu->addAction(QString::fromUtf8(prints[entry]));
        print->setObjectName(QStringLiteral("Print%1Act").arg(entry + 1));
        connect(print, &QAction::triggered, this, ShowingErrors(this, [this, entry] { Print(entry); }));
        PrintActs.append(print);
    }
    PrintActs[1]->setVisible(WS.Guideline2014);
    PrintMenu->menuAction()->setEnabled(WS.AppType == 1);
    for (QAction* tool : {PeriodAct, FindAct})
        ToolBar->addAction(tool);
    AddCloseButton();

    const auto grid = [this](QWidget* parent, const char* name) { return NewWatchedGrid(parent, name, this); };
    const auto edit = NewFieldEdit;
    auto* splitter = new QSplitter(Qt::Horizontal, DocPanel);
    Body->addWidget(splitter, 1);
    WasteGrid = grid(splitter, "WasteGrid");
    WasteGrid->ReadOnly = true;
    AddGridColumns(WasteGrid, {{"KTV", "Код отхода", "Код отхода по РККО", 75},
                               {"NKTV", "Наименование", "Наименование отхода по РККО", 200},
                               {"KL_OP", "КО", "Класс опасности", 30}});
    WasteGrid->SetDataSource(WasteSource);
    WasteGrid->setVisible(!single);

    auto* detail = new QWidget(splitter);
    auto* column = new QVBoxLayout(detail);
    auto* wasteForm = new QFormLayout;
    wasteForm->addRow(QStringLiteral("Подразделение:"), edit(detail, WasteSource, "NAIP", true));
    wasteForm->addRow(QStringLiteral("Наименование по ФККО:"), edit(detail, WasteSource, "NKTV786", true));
    PropertyLabel = new QLabel(detail);
    PropertyEdit = edit(detail, PropsSource, "WP", true);
    wasteForm->addRow(PropertyLabel, PropertyEdit);
    const auto figureRow = [&](const QString& caption, const char* tonnes, const char* second) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit(detail, FiguresSource, tonnes, true));
        row->addWidget(new QLabel(QStringLiteral("т"), detail));
        TDBEdit* secondEdit = edit(detail, FiguresSource, second, true);
        auto* unit = new QLabel(detail);
        unit->setObjectName(QString::fromLatin1(second) + QStringLiteral("Unit"));
        row->addWidget(secondEdit);
        row->addWidget(unit);
        SecondUnitWidgets << secondEdit << unit;
        wasteForm->addRow(caption, row);
    };
    figureRow(QStringLiteral("Количество (объем) образ. отх. за год:"), "DE2", "AE2");
    figureRow(QStringLiteral("Пред. кол-во накопл. за год:"), "DE11", "AE11");
    figureRow(QStringLiteral("Количество (объем) поступл. отх. за год:"), "DE3", "AE3");
    column->addLayout(wasteForm);

    SiteGrid = grid(detail, "SiteGrid");
    SiteGrid->ReadOnly = true;
    AddGridColumns(SiteGrid, {{"KOVX", "Код", "Код вида объекта", 50},
                              {"NKOVX", "Наименование", "Вид объекта хранения", 200},
                              {"S1_OB", "Площадь, м2", "Площадь объекта, м2", 80},
                              {"CVK_OB_KO", "Вместимость, т", "Вместимость объекта по классу опасности отхода, т", 90},
                              {"NR", "Планируется сумм. по КО, т", "Планируется к размещению суммарно по классу опасности, т", 110}});
    SiteGrid->SetDataSource(SiteSource);
    SiteGrid->OnDblClick = [this](QObject*) { InfoAct->trigger(); };
    column->addWidget(SiteGrid, 1);
    TotalsLabel = new QLabel(detail);
    TotalsLabel->setObjectName(QStringLiteral("TotalsLabel"));
    column->addWidget(TotalsLabel);

    PageControl = new QTabWidget(detail);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* sitePage = new QWidget(PageControl);
    auto* siteForm = new QFormLayout(sitePage);
    const auto pickerRow = [&](const QString& caption, const char* field, const QString& hint, auto pick,
                               auto clear) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit(sitePage, SiteSource, field, true), 1);
        auto* pickButton = new QToolButton(sitePage);
        pickButton->setText(QStringLiteral("..."));
        pickButton->setToolTip(hint);
        pickButton->setObjectName(QString::fromLatin1(field) + QStringLiteral("Pick"));
        connect(pickButton, &QToolButton::clicked, this, ShowingErrors(this, pick));
        auto* clearButton = new QToolButton(sitePage);
        clearButton->setText(QStringLiteral("Х"));
        clearButton->setToolTip(QStringLiteral("Очистить значение"));
        connect(clearButton, &QToolButton::clicked, this, ShowingErrors(this, clear));
        row->addWidget(pickButton);
        row->addWidget(clearButton);
        PickerButtons << pickButton << clearButton;
        siteForm->addRow(caption, row);
    };
    const auto clearField = [this](const char* field) {
        return [this, field] {
            if (Sites->IsEmpty())
                return;
            Sites->Edit();
            Sites->FieldByName(QString::fromLatin1(field))->Clear();
            Sites->Post();
        };
    };
    pickerRow(QStringLiteral("Операция:"), "NKOR", QStringLiteral("Выбор операции по хранению отхода"), [this] {
        const QString code = PickClassifierCode(QStringLiteral("KLNO"), 1, 1, QString(), rowText(Sites, "KOR"));
        if (code.isEmpty())
            return;
        if (Sites->IsEmpty())
            InsertRow(Sites);
        else
            Sites->Edit();
        Sites->FieldByName(QStringLiteral("KOR"))->SetAsString(code);
        Sites->Post();
    }, clearField("KOR"));
    pickerRow(QStringLiteral("Вид обустройства:"), "NKTPOVX_STR", QStringLiteral("Выбор вида обустройства"),
              [this] { pickSiteText("KLTPOVX", "KLTPOVX", "KTPOVX", "NKTPOVX_STR"); }, clearField("NKTPOVX_STR"));
    pickerRow(QStringLiteral("Способ накопл./ хранения (тара):"), "NKSX_STR", QStringLiteral("Выбор способа хранения"),
              [this] { pickSiteText("klcvxo", "KLCVXO", "KSX", "NKSX_STR"); }, clearField("NKSX_STR"));
    const auto pair = [&](const QString& caption, const char* first, const char* second) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit(sitePage, SiteSource, first, false));
        if (second) {
            TDBEdit* secondEdit = edit(sitePage, SiteSource, second, false);
            row->addWidget(secondEdit);
            SecondUnitWidgets << secondEdit;
        }
        siteForm->addRow(caption, row);
    };
    pair(QStringLiteral("Количество,шт:"), "KOL_HRAN", nullptr);
    pair(QStringLiteral("Срок хранения, дни, мес, год:"), "TSTORE", nullptr);
    pair(QStringLiteral("Площадь, м2: 1 шт. / Всего"), "S1_HRAN", nullptr);
    siteForm->addRow(QString(), edit(sitePage, SiteSource, "S_HRAN", false));
    pair(QStringLiteral("Вместимость тары, 1 шт.:"), "VK_HRAN", "V1_HRAN");
    pair(QStringLiteral("Вместимость тары, Всего:"), "VALLK_HRAN", "VALL_HRAN");
    pair(QStringLiteral("Предельное количество накопления отхода:"), "LVALLK_HRAN", "LVALL_HRAN");
    pair(QStringLiteral("Объем (масса) отходов, планируемых к размещеннию:"), "LVALLK_HRAN_SP", "LVALL_HRAN_SP");
    pair(QStringLiteral("Фактически размещено:"), "REALM_S", "REALV_S");
    pair(QStringLiteral("Основание для установления срока хранения:"), "KAT", nullptr);
    NoPrintBox = new QCheckBox(QStringLiteral("не печатать  в разделе \"Предложения по лимитам...\""), sitePage);
    NoPrintBox->setObjectName(QStringLiteral("NoPrintBox"));
    connect(NoPrintBox, &QCheckBox::clicked, this, ShowingErrors(this, [this] {
        const bool checked = NoPrintBox->isChecked();
        if (!Sites->CanEdit || rowText(Sites, "ID").isEmpty())
            return;
        Sites->Edit();
        Sites->FieldByName(QStringLiteral("NOPRN"))->SetAsInteger(checked ? 1 : 0);
        Sites->Post();
    }));
    siteForm->addRow(NoPrintBox);
    PageControl->addTab(sitePage, QStringLiteral("Место хранения"));

    auto* removalPage = new QWidget(PageControl);
    auto* removalRow = new QHBoxLayout(removalPage);
    TransportGrid = grid(removalPage, "TransportGrid");
    AddGridColumns(TransportGrid, {{"NKSP", "Реализация отхода", "Реализация отхода", 200},
                                   {"PER_REAL", "Периодичность", "Периодичность вывоза", 90},
                                   {"NSPER_REAL", "раз в...", "Единица периодичности", 70}});
    TransportGrid->SetDataSource(TransportSource);
    // Only the periodicity is typed in.
    TransportGrid->Columns()[0]->SetReadOnly(true);
    TransportGrid->Columns()[2]->SetReadOnly(true);
    removalRow->addWidget(TransportGrid, 1);
    auto* removalFields = new QWidget(removalPage);
    auto* removalForm = new QFormLayout(removalFields);
    RemovalBox = new QComboBox(removalFields);
    RemovalBox->setObjectName(QStringLiteral("RemovalBox"));
    RemovalBox->addItems({QStringLiteral("Транспорт предприятия (самовывоз)"), QStringLiteral("Транспорт сторонней организации")});
    connect(RemovalBox, &QComboBox::activated, this, ShowingErrors(this, [this] {
        const int index = RemovalBox->currentIndex();
        if (rowText(Transport, "ID").isEmpty() || !Transport->CanEdit)
            return;
        Transport->Edit();
        Transport->FieldByName(QStringLiteral("SPV"))->SetAsInteger(index + 1);
    }));
    removalForm->addRow(QStringLiteral("Способ вывоза:"), RemovalBox);
    auto* organisation = new QHBoxLayout;
    organisation->addWidget(edit(removalFields, TransportSource, "NAIM", true), 1);
    auto* contractButton = new QToolButton(removalFields);
    contractButton->setText(QStringLiteral("..."));
    contractButton->setToolTip(QStringLiteral("Выбор способа вывоза отхода"));
    connect(contractButton, &QToolButton::clicked, this, ShowingErrors(this, [this] {
        Siblings.CatSetFactory(ToWin1251(WS.Kodp).constData());
        Siblings.CatSetParam("VID_INVDOG", "3");
        const QString contract = PickClassifierCode(
            QStringLiteral("INVDOG"), 1, 1,
            QStringLiteral("kodp starting with ") + SqlTextLiteral(WS.Kodp) + QStringLiteral(" and VID<=3"), rowText(Transport, "IDDOG"));
        if (contract.isEmpty() || rowText(Sites, "ID").isEmpty())
            return;
        if (Transport->IsEmpty())
            InsertRow(Transport);
        else
            Transport->Edit();
        Transport->FieldByName(QStringLiteral("IDDOG"))->SetAsString(contract);
        Transport->Post();
    }));
    PickerButtons << contractButton;
    organisation->addWidget(contractButton);
    removalForm->addRow(QStringLiteral("Транспортная организация:"), organisation);
    removalForm->addRow(QStringLiteral("№ договора:"), edit(removalFields, TransportSource, "NDOG", true));
    removalForm->addRow(QStringLiteral("Номер лицензии:"), edit(removalFields, TransportSource, "NLIC", true));
    removalRow->addWidget(removalFields, 1);
    PageControl->addTab(removalPage, QStringLiteral("Вывоз отхода"));
    column->addWidget(PageControl, 2);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({380, 720});

    if (single)
        FillMenu->menuAction()->setVisible(false);
    const bool editable = !WS.ReadOnly && !HostMode();
    for (QWidget* button : PickerButtons)
        button->setEnabled(editable);
    FillMenu->menuAction()->setEnabled(!WS.ReadOnly || NewestFlag);
    if (HostMode()) {
        for (QAction* hidden : {InsertAct, DeleteAct, ClassifierAct}) {
            hidden->setVisible(false);
            hidden->setEnabled(false);
        }
        MoveToolsToHost({FindAct, MonitorAct, InfoAct, PrintMenu->menuAction(), PeriodAct});
        if (DockWnd)
            Wastes->SetDataSource(DockWnd->DataSource);
    }
    Wastes->AfterScroll = [this](TDataSet*) {
        applyUnitView();
        updateTotals();
        updateActions();
    };
    Sites->AfterScroll = [this](TDataSet*) {
        applySiteEditMode();
        updateActions();
    };
    Transport->AfterScroll = [this](TDataSet*) {
        const int removal = Transport->IsEmpty() ? 0 : Transport->FieldByName(QStringLiteral("SPV"))->AsInteger();
        RemovalBox->setCurrentIndex(removal - 1);
    };
    activeGrid_ = single ? SiteGrid : WasteGrid;
}

void TFStorageWnd::UpdateData()
{
    Scope.Kodp = WS.Kodp;
    Scope.Region = WS.Region;
    Scope.Year = WS.Year;
    OpenNamed(Wastes, StorageWasteSelect(Scope, HostMode() && NewestFlag));
    OpenNamed(Sites, StorageSiteSelect(Scope));
    OpenNamed(Transport, TransportSelect(Scope));
    OpenNamed(WasteProps, {QStringLiteral("select * from B1001OT where ID1=:ID_WASTE"), {}});
    const QVariant project = ProjectId.isEmpty() ? QVariant() : QVariant(ProjectId);
    OpenNamed(Figures, {QStringLiteral("select * from WASTE_SMCALC(:ID_WASTE, :pLIMIT, :KODP, :pREG, :pBD, :pED)"),
                        {{QStringLiteral("pLIMIT"), project},
                         {QStringLiteral("pREG"), Scope.Region},
                         {QStringLiteral("pBD"), Scope.PeriodStart},
                         {QStringLiteral("pED"), Scope.PeriodEnd}}});
    for (const char* name : {"CVK_OB", "CVK_OB_KO", "NR"})
        if (auto* field = dynamic_cast<TNumericField*>(Sites->FindField(QString::fromLatin1(name))))
            field->DisplayFormat = QStringLiteral("#0.000000");
    for (const char* name : {"DE2", "AE2", "DE11", "AE11"})
        if (auto* field = dynamic_cast<TNumericField*>(Figures->FindField(QString::fromLatin1(name))))
            field->DisplayFormat = QStringLiteral("#0.000");
    StaticText->setText(StorageHeading(Scope.Mode() == TSelectionMode::Period, Scope.PeriodStart, Scope.PeriodEnd,
                                       NewestFlag, ProjectId, newestYear_, newestGodEnd_, newestNote_));
    if (!Scope.WasteId.isEmpty() && Wastes->IsEmpty())
        QMessageBox::warning(this, QStringLiteral("Предупреждение..."),
                             QStringLiteral("Необходимо заполнить блоки \"Сбор и переработка\" и/или \"Характеристика "
                                            "техпроцессов...\""));
    applyUnitView();
    applySiteEditMode();
    updateTotals();
    updateActions();
}

void TFStorageWnd::applyUnitView()
{
    const int kei = rowText(Wastes, "KEI").toInt();
    const std::optional<TSecondUnit> unit = SecondUnitOf(kei);
    PropertyLabel->setVisible(unit.has_value());
    PropertyEdit->setVisible(unit.has_value());
    for (QWidget* widget : SecondUnitWidgets)
        widget->setVisible(unit.has_value());
    if (!unit)
        return;
    PropertyLabel->setText(unit->PropertyCaption);
    PropertyEdit->SetDataField(unit->PropertyField);
    for (QLabel* label : findChildren<QLabel*>())
        if (label->objectName().endsWith(QLatin1String("Unit")))
            label->setText(unit->UnitName);
}

void TFStorageWnd::applySiteEditMode()
{
    const bool free = rowText(Sites, "KSX") == QLatin1String("19");
    for (const char* field : {"S_HRAN", "VALLK_HRAN", "VALL_HRAN"})
        if (auto* edit = findChild<TDBEdit*>(QString::fromLatin1(field) + QStringLiteral("Edit"))) {
            edit->setReadOnly(!free);
            edit->setBackgroundRole(free ? QPalette::Base : QPalette::Button);
        }
    NoPrintBox->setVisible(!rowText(Sites, "ID").isEmpty());
    NoPrintBox->setChecked(rowText(Sites, "NOPRN") == QLatin1String("1"));
}

void TFStorageWnd::updateTotals()
{
    const TSiteTotals totals = StorageSiteTotals(Scope, rowText(Wastes, "ID_WASTE"), rowText(Wastes, "KODP"));
    TotalsLabel->setText(QStringLiteral("Итого:  %1 м2,  %2 т").arg(totals.Area, 0, 'f', 3).arg(totals.Capacity, 0, 'f', 6));
}

bool TFStorageWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto* grid = qobject_cast<TKVGrid*>(watched))
            SetActiveGrid(grid);
    return TInventoryWnd::eventFilter(watched, event);
}

void TFStorageWnd::SetActiveGrid(TKVGrid* grid)
{
    activeGrid_ = grid;
    updateActions();
}

void TFStorageWnd::updateActions()
{
    const bool editable = !WS.ReadOnly && !HostMode();
    const bool period = Scope.Mode() == TSelectionMode::Period;
    const bool siteRow = !rowText(Sites, "ID").isEmpty();
    if (activeGrid_ == SiteGrid) {
        InsertAct->setEnabled(editable && !rowText(Wastes, "ID_WASTE").isEmpty());
        ClassifierAct->setEnabled(editable && siteRow);
    } else if (activeGrid_ == TransportGrid) {
        InsertAct->setEnabled(editable && siteRow);
        ClassifierAct->setEnabled(editable && !Transport->IsEmpty());
    } else {
        InsertAct->setEnabled(editable && period);
        ClassifierAct->setEnabled(false);
    }
    TDataSet* focused = activeGrid_ ? activeGrid_->DataSource()->DataSet() : nullptr;
    DeleteAct->setEnabled(editable && focused && focused->Active() && !focused->IsEmpty() &&
                          (activeGrid_ != WasteGrid || period));
    DeleteInPeriodAct->setEnabled(editable && activeGrid_ == SiteGrid && !Sites->IsEmpty());
    MonitorAct->setEnabled(activeGrid_ == SiteGrid && siteRow);
    InfoAct->setEnabled(activeGrid_ == SiteGrid && !rowText(Sites, "KL_ID").isEmpty());
    MapSiteAct->setEnabled(!rowText(Sites, "KL_ID").isEmpty());
}

void TFStorageWnd::AddSite(bool change)
{
    if (rowText(Wastes, "ID_WASTE").isEmpty() || (change && rowText(Sites, "ID").isEmpty()))
        return;
    Siblings.CatSetFactory(ToWin1251(WS.Kodp).constData());
    const QString site = RunOpener(QStringLiteral("SelectStorageSite"),
                                   {rowText(Sites, "KL_ID"), SiteEnterpriseCondition(WS.Kodp), ProjectId, 1, 1});
    SetToTop();
    if (site.isEmpty())
        return;
    if (change)
        Sites->Edit();
    else
        InsertRow(Sites);
    Sites->FieldByName(QStringLiteral("KL_ID"))->SetAsString(site);
    Sites->FieldByName(QStringLiteral("NKTPOVX_STR"))->SetAsString(SiteArrangementText(site));
    Sites->Post();
}

void TFStorageWnd::AddRemoval(bool change, const QString& column)
{
    if (rowText(Sites, "ID").isEmpty())
        return;
    const bool periodicity = change && column == QLatin1String("NSPER_REAL");
    if (change && !periodicity && column != QLatin1String("NKSP"))
        return;
    const QString field = periodicity ? QStringLiteral("SPER_REAL") : QStringLiteral("KSP");
    const QString code = PickClassifierCode(periodicity ? QStringLiteral("klperreal") : QStringLiteral("klsro"), 1, 1,
                                            QString(), change ? Transport->FieldByName(field)->AsString() : QString());
    if (code.isEmpty())
        return;
    if (change)
        Transport->Edit();
    else
        InsertRow(Transport);
    Transport->FieldByName(field)->SetAsString(code);
    Transport->Post();
}

void TFStorageWnd::pickSiteText(const char* classifier, const char* nameTable, const char* codeColumn, const char* field)
{
    if (rowText(Sites, "ID").isEmpty())
        return;
    const QString code = PickClassifierCode(QString::fromLatin1(classifier), 1, 1, QString(), QString());
    if (code.isEmpty())
        return;
    // Table and column names come from the fixed calls above.
    const QString name = DM->GetSqlValue(QStringLiteral("select NAME from %1 where %2=?")
                                             .arg(QString::fromLatin1(nameTable), QString::fromLatin1(codeColumn)),
                                         {code});
    Sites->Edit();
    TField* target = Sites->FieldByName(QString::fromLatin1(field));
    target->SetAsString(AppendListName(target->AsString(), name));
    Sites->Post();
}

void TFStorageWnd::DeleteCurrent()
{
    if (!activeGrid_ || activeGrid_->DataSource()->DataSet()->IsEmpty())
        return;
    if (activeGrid_ == SiteGrid) {
        if (Ask(QStringLiteral("Удалить ") + rowText(Sites, "NKOVX") + QStringLiteral("?")) != QMessageBox::Yes)
            return;
        DM->WriteJournalRecord(SiteDeleteNote(rowText(Sites, "NOB"), rowText(Wastes, "KTV"), rowText(Wastes, "NKTV"),
                                              rowText(Wastes, "ID_WASTE"), ProjectId),
                               QStringLiteral("5033"), QStringLiteral("WASTE_TEMPSTORE"), rowText(Sites, "ID"), 1);
        Sites->Delete();
    } else if (activeGrid_ == TransportGrid) {
        if (Ask(QStringLiteral("Удалить ") + rowText(Transport, "NKSP") + QStringLiteral("?")) == QMessageBox::Yes)
            Transport->Delete();
    } else if (Scope.Mode() == TSelectionMode::Period) {
        if (Ask(QStringLiteral("Удалить ") + rowText(Wastes, "NKTV") + QStringLiteral("?")) != QMessageBox::Yes)
            return;
        DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID=?"), {rowText(Wastes, "ID")});
        DM->MainTR.CommitRetaining();
        UpdateData();
    }
    updateActions();
}

void TFStorageWnd::DeleteSiteInPeriod()
{
    if (Sites->IsEmpty() || !ProjectId.isEmpty())
        return;
    CloseRowInPeriod(Sites, QStringLiteral("Удалить ") + rowText(Sites, "NKOVX") + QStringLiteral(" в текущем периоде?"));
}

void TFStorageWnd::fillProjectMenu()
{
    FillMenu->clear();
    ProjectIds.clear();
    if (Scope.Mode() != TSelectionMode::Period && !NewestFlag) {
        QAction* item = FillMenu->addAction(QStringLiteral("Из отчетного года"));
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this] { FillFromMenu(-1); }));
        return;
    }
    TIBSQL& query = DM->ExecQuery;
    query.Close();
    DM->MainTR.EnsureStarted();
    query.SetSQL(QStringLiteral("select ID, YEAR_, GOD_END, LREGN, NOTE from LIM_TIT where KODP=:pKODP and REG starting "
                                "with :pREG"));
    query.ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp);
    query.ParamByName(QStringLiteral("pREG")).SetAsString(WS.Region);
    QStringList captions;
    for (query.ExecQuery(); !query.Eof(); query.Next()) {
        ProjectIds.append(query.FieldByName(QStringLiteral("ID")).AsString());
        captions.append(StorageProjectCaption(query.FieldByName(QStringLiteral("LREGN")).AsString(),
                                              query.FieldByName(QStringLiteral("YEAR_")).AsString(),
                                              query.FieldByName(QStringLiteral("GOD_END")).AsString(),
                                              query.FieldByName(QStringLiteral("NOTE")).AsString()));
    }
    query.Close();
    for (int i = 0; i < captions.size(); ++i) {
        QAction* item = FillMenu->addAction(captions[i]);
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, i] { FillFromMenu(i); }));
    }
}

void TFStorageWnd::FillFromMenu(int index)
{
    const QString question =
        QStringLiteral("Заполнить сведения об объектах временного размещения отходов из ");
    if (index < 0) {
        if (Ask(question + QStringLiteral("соответствующего блока в отчетном году?")) != QMessageBox::Yes ||
            !AskPeriod())
            return;
        DM->GetSqlValue(QStringLiteral("select RESULT from WASTE_MAKESTLIST(?, ?, ?, ?, ?, 9)"),
                        {WS.Kodp, WS.Region, Scope.PeriodStart, Scope.PeriodEnd, ProjectId});
    } else if (NewestFlag) {
        ProjectId = ProjectIds.value(index);
        Scope.ProjectId = ProjectId;
    } else {
        const QString caption = FillMenu->actions().value(index) ? FillMenu->actions()[index]->text() : QString();
        if (Ask(question + QStringLiteral("ПНООЛР (") + caption + QStringLiteral(")?")) != QMessageBox::Yes)
            return;
        DM->GetSqlValue(QStringLiteral("select RESULT from WASTE_MAKESTLIST(?, ?, ?, ?, ?, 1)"),
                        {WS.Kodp, WS.Region, Scope.PeriodStart, Scope.PeriodEnd, ProjectIds.value(index)});
    }
    UpdateData();
    ResizeAll();
}

void TFStorageWnd::Print(int entry)
{
    FinishEditing();
    WS.ReportType = 0;
    WS.ReportId = ProjectId;
    WS.PeriodStart = Scope.PeriodStart;
    WS.PeriodEnd = Scope.PeriodEnd;
    const bool noEnterprise = WS.Kodp.isEmpty();
    if (noEnterprise)
        WS.Kodp = rowText(Wastes, "KODP");
    ShowEngineReport(StorageTemplate(entry, !ProjectId.isEmpty()));
    if (noEnterprise)
        WS.Kodp.clear();
}

void TFStorageWnd::FinishEditing()
{
    PostPendingEdit(Sites);
    PostPendingEdit(Transport);
}

void TFStorageWnd::ResizeColumns(int gridIndex)
{
    const auto fit = [](TKVGrid* grid, int column, int margin) {
        int others = margin;
        for (int i = 0; i < grid->Columns().Count(); ++i)
            if (i != column)
                others += grid->Columns()[i]->Width();
        grid->Columns()[column]->SetWidth(std::max(40, grid->viewport()->width() - others));
    };
    if (gridIndex == 0)
        fit(WasteGrid, 1, 17);
    else if (gridIndex == 1)
        fit(SiteGrid, 1, 22);
    else
        fit(TransportGrid, 0, 16);
}

void TFStorageWnd::ResizeAll()
{
    if (!TransportGrid)
        return;
    for (int grid = 0; grid < 3; ++grid)
        ResizeColumns(grid);
}

void RegisterStorageWindows()
{
    const auto show = [](const QString& wasteId, const QString& projectId) {
        if (WS.AppType == 2)
            WS.ReadOnly = true;
        SetCallbackWindowOpen(TCallbackWindow::StorageSites, true);
        auto* window = new TFStorageWnd(nullptr, wasteId, projectId);
        if (!wasteId.isEmpty())
            window->resize(window->width(), 650);
        ShowInventoryWindow(window, wasteId.isEmpty());
        SetCallbackWindowOpen(TCallbackWindow::StorageSites, false);
    };
    RegisterOpener(QStringLiteral("ShowFStorageWndForLimit"), [show](const QVariantList& args) {
        show(QString(), args.value(0).toString());
        return QString();
    });
    RegisterOpener(QStringLiteral("ShowFStorageWndForWaste"), [show](const QVariantList& args) {
        show(args.value(0).toString(), QString());
        return QString();
    });
    RegisterWindowFactory(QStringLiteral("TFStorageWnd"), [](const QVariantList& args) -> TVestraForm* {
        return new TFStorageWnd(nullptr, QString(), args.value(0).toString());
    });
}

}   // namespace waste
