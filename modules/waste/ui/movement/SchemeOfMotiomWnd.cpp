#include "modules/waste/ui/movement/SchemeOfMotiomWnd.h"

#include "modules/waste/ui/movement/MapsWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/sites/SiteListWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/DataSource.h"
#include "platform/files/FileNames.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace waste {

namespace {

const QString SchemeTitle = QStringLiteral("Схема операционного движения отходов");
const QString MovementTemplate = QStringLiteral("Лимиты_Движение703N.dbr");
constexpr int UnitTonne = 168;
constexpr int FigureHeight = GridTotalsHeight;   // an edit of the header

QString text(TDataSet* set, const char* field)
{
    return FieldText(set, field);
}

std::optional<double> optionalNumber(TDataSet* set, const char* field)
{
    TField* f = set->Active() && !set->IsEmpty() ? set->FindField(QString::fromLatin1(field)) : nullptr;
    if (!f || f->IsNull())
        return std::nullopt;
    return f->AsFloat();
}

// Every row of a statement as movement entries: quantity, name and, when named, the number column.
QVector<MovementEntry> readEntries(const TNamedSql& sql, const char* quantity, const char* name,
                                   const char* number = nullptr)
{
    TkvIBDataSet rows(&DM->MainDB, &DM->MainTR);
    rows.SelectSQL().SetText(sql.Sql);
    BindNamedParams(&rows, sql);
    rows.Open();
    QVector<MovementEntry> entries;
    for (rows.First(); !rows.Eof(); rows.Next())
        entries.append({optionalNumber(&rows, quantity), text(&rows, name), number ? text(&rows, number) : QString()});
    return entries;
}

}   // namespace

TSchemeOfMotiomWnd::TSchemeOfMotiomWnd(QObject* owner, const QString& projectId, bool journal)
    : TInventoryWnd(owner, projectId, QString(), SchemeTitle, 1)
{
    setObjectName(QStringLiteral("SchemeOfMotiomWnd"));
    HelpTopic = QStringLiteral("um15.htm");
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    Movement.Mode = journal || HostMode() ? TMovementMode::Journal
                    : ProjectId.isEmpty()  ? TMovementMode::Enterprise
                                           : TMovementMode::Project;
    Scope.HostMaster = HostMode();
    const bool editable = !JournalMode() && !WS.ReadOnly;

    Wastes = CreateWasteDataSet(this);
    Wastes->Name = QStringLiteral("Limit_phsv");
    Wastes->CanEdit = Wastes->CanInsert = Wastes->CanDelete = false;
    WasteSource = new TDataSource(Wastes);
    if (Scope.HostMaster && DockWnd)
        Wastes->SetDataSource(DockWnd->DataSource);

    const auto dataSet = [this, editable](const QString& name, const QString& table, auto after) {
        TkvIBDataSet* set = CreateInventoryDataSet(name, table, after);
        set->AutoGen = editable;
        set->CanEdit = set->CanInsert = set->CanDelete = editable;
        return set;
    };
    AddParams = dataSet(QStringLiteral("WASTE_ADDPARAMS"), QStringLiteral("WASTE_ADDPARAMS"), [this](TDataSet*) {
        AddParams->ReQueryAndRelocate(QStringLiteral("ID"));
    });
    AddParams->SetDataSource(WasteSource);
    AddParams->PostAfterEdit = true;
    // The start balance is a single row, created by the first typed value.
    AddParams->OnNewRecord = [this](TDataSet*) {
        if (Wastes->IsEmpty())
            throw EAbort();
    };
    AddParams->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        if (!ProjectId.isEmpty())
            row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(ProjectId);
        row->FieldByName(QStringLiteral("ID_WASTE"))->SetAsString(wasteText("ID_WASTE"));
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
    };

    Work = CreateWasteDataSet(this);
    Work->Name = QStringLiteral("WASTE_WORK");
    Work->CanEdit = Work->CanInsert = Work->CanDelete = false;
    Work->SetDataSource(WasteSource);

    const auto refigure = [this] { Work->ReQuery(); };
    Suppliers = dataSet(QStringLiteral("WASTE_SUPPLIERS"), QStringLiteral("WASTE_SUPPLIERS"), [this](TDataSet*) {
        Suppliers->ReQueryAndRelocate(QStringLiteral("ID"));
        ResizeColumns(1);
        ResizeColumns(2);
    });
    Suppliers->SetDataSource(WasteSource);
    Suppliers->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("IDM"))->SetAsString(wasteText("ID_WASTE"));
        if (!ProjectId.isEmpty())
            row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(ProjectId);
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
    };
    SupplierSource = new TDataSource(Suppliers);

    Purposes = dataSet(QStringLiteral("WASTE_PURPOSES"), QStringLiteral("WASTE_PURPOSES"), [this, refigure](TDataSet*) {
        Purposes->ReQueryAndRelocate(QStringLiteral("KCP"));
        refigure();
    });
    Purposes->SetDataSource(SupplierSource);
    Purposes->PostAfterEdit = true;
    Purposes->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("IDM"))->IsNull())
            row->FieldByName(QStringLiteral("IDM"))->SetAsString(text(Suppliers, "ID"));
    };

    Operations = dataSet(QStringLiteral("WASTE_SHMADV"), QString(), [this, refigure](TDataSet*) {
        reloadOperations();
        refigure();
    });
    Operations->AutoGen = false;
    Operations->CanInsert = Operations->CanDelete = false;
    Operations->SetDataSource(WasteSource);
    Operations->PostAfterEdit = true;
    OperationInsertText = OperationInsertSql();
    OperationUpdateText = OperationUpdateSql(!ProjectId.isEmpty());
    Operations->ModifySQL().SetText(OperationUpdateText);
    // An operation without a stored quantity is inserted by its post, one with it updated.
    Operations->BeforePost = [this](TDataSet* row) {
        const bool stored = !row->FieldByName(QStringLiteral("IDM"))->IsNull();
        TkvIBDataSet::SetSqlTextSilently(Operations->ModifySQL(), stored ? OperationUpdateText : OperationInsertText);
        if (stored)
            return;
        row->FieldByName(QStringLiteral("IDM"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("ID"))->SetAsString(wasteText("ID_WASTE"));
        row->FieldByName(QStringLiteral("ATTRIB"))->SetAsInteger(Page() == TMovementPage::Neutralisation ? 2 : 1);
        row->FieldByName(QStringLiteral("ZADEZ"))->SetAsString(text(row, "CODE"));
        row->FieldByName(QStringLiteral("KEI"))->SetAsString(wasteText("KEI"));
        if (!ProjectId.isEmpty())
            row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(ProjectId);
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
    };

    Placements = dataSet(QStringLiteral("WASTE_ACCOMODATION"), QString(), [this, refigure](TDataSet*) {
        reloadPlacements();
        refigure();
        ResizeColumns(4);
    });
    Placements->AutoGen = false;
    Placements->SetDataSource(WasteSource);
    Placements->PostAfterEdit = true;
    Placements->InsertSQL().SetText(QStringLiteral(
        "insert into WASTE_ACCOMODATION (ID, IDM, KEI, ID_LIMIT, PLACE, YEAR_, KOR, FACT, KOLS, ID_POLIG, KODP_P) "
        "values (:ID, :IDM, :KEI, :ID_LIMIT, :PLACE, :YEAR_, :KOR, :FACT, :KOLS, :ID_POLIG, :KODP_P)"));
    Placements->ModifySQL().SetText(QStringLiteral(
        "update WASTE_ACCOMODATION set IDM=:IDM, KEI=:KEI, ID_LIMIT=:ID_LIMIT, PLACE=:PLACE, YEAR_=:YEAR_, KOR=:KOR, "
        "FACT=:FACT, KOLS=:KOLS, ID_POLIG=:ID_POLIG, KODP_P=:KODP_P where ID=:OLD_ID"));
    Placements->DeleteSQL().SetText(QStringLiteral("delete from WASTE_ACCOMODATION where ID=:OLD_ID and PLACE=2"));
    // Storage-site rows belong to the storage sites window.
    Placements->BeforeEdit = [](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("PLACE"))->AsInteger() == 1)
            throw EAbort();
    };
    Placements->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("IDM"))->SetAsString(wasteText("ID_WASTE"));
        row->FieldByName(QStringLiteral("KEI"))->SetAsString(wasteText("KEI"));
        row->FieldByName(QStringLiteral("PLACE"))->SetAsInteger(2);
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
        if (!ProjectId.isEmpty())
            row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(ProjectId);
    };

    buildWindow();
    UpdateData();
    setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
}

TSchemeOfMotiomWnd::~TSchemeOfMotiomWnd()
{
    for (TKVGrid* grid : {WasteGrid, SupplierGrid, PurposeGrid, OperationGrid, PlacementGrid})
        grid->SetDataSource(nullptr);
}

QString TSchemeOfMotiomWnd::wasteText(const char* field) const
{
    return text(Wastes, field);
}

TMovementPage TSchemeOfMotiomWnd::Page() const
{
    return static_cast<TMovementPage>(Pages->currentIndex());
}

void TSchemeOfMotiomWnd::buildWindow()
{
    const bool editable = !JournalMode() && !WS.ReadOnly;
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    InsertAct = action(QStringLiteral("Ввод"), "InsertAct", QKeySequence(Qt::Key_Insert), [this] {
        if (Page() == TMovementPage::Placement)
            AddPlacement(false);
        else if (activeGrid_ == PurposeGrid)
            AddPurpose(false);
        else
            AddRecipient(false);
    });
    InsertAct->setToolTip(QStringLiteral("Добавить запись"));
    ClassifierAct = action(QStringLiteral("Классификатор"), "ClassifierAct", QKeySequence(Qt::Key_F3), [this] {
        if (Page() == TMovementPage::Placement) {
            if (PlacementGrid->SelectedIndex() == 2)
                ChangePlacementOperation();
            else
                AddPlacement(true);
        } else if (activeGrid_ == PurposeGrid) {
            AddPurpose(true);
        } else {
            AddRecipient(true);
        }
    });
    ClassifierAct->setToolTip(QStringLiteral("Выбор из классификатора"));
    DeleteAct = action(QStringLiteral("Удалить"), "DeleteAct", QKeySequence(Qt::CTRL | Qt::Key_Delete),
                       [this] { DeleteCurrent(); });
    DeleteAct->setToolTip(QStringLiteral("Удалить запись"));
    for (QAction* editing : {InsertAct, ClassifierAct, DeleteAct})
        editing->setVisible(!JournalMode());

    BuildFileMenu({InsertAct, ClassifierAct, DeleteAct, FindAct});
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addAction(InsertAct);
    AddDeleteTool(DeleteAct);
    ToolBar->addAction(ClassifierAct);
    PrintMenu = AddMenuButton(this, ToolBar, QStringLiteral("Печать"));
    const auto print = [this](const QString& caption, auto run) {
        QAction* item = PrintMenu->addAction(caption);
        connect(item, &QAction::triggered, this, ShowingErrors(this, run));
        return item;
    };
    const auto engine = [this](const QString& name) {
        return [this, name] {
            setReportState();
            ShowEngineReport(name);
        };
    };
    const bool project = Movement.Mode == TMovementMode::Project;
    print(QStringLiteral("Планируемая ежегодная передача отходов другим хозяйствующим субъектам с целью их дальнейшей "
                         "обработки и (или) утилизации, и (или) обезвреживания (Приложение 7 к ...)"),
          engine(QStringLiteral("Лимиты_Реквизиты_2020.dbr")));
    print(QStringLiteral("Планируемый ежегодный прием отходов от других хозяйствующих субъектов с целью их дальнейшей "
                         "обработки и (или) утилизации, и (или) обезвреживания (Приложение № 8...)"),
          engine(QStringLiteral("Лимиты_Прием_2020.dbr")));
    print(QStringLiteral("Планируемая ежегодная передача отходов другим хозяйствующим субъектам с целью их дальнейшего "
                         "размещения (Приложение № 11...)"),
          engine(QStringLiteral("Лимиты_Передача_2020.dbr")));
    PrintMenu->addSeparator();
    print(QStringLiteral("Приложение 11. Ежегодная передача отходов другим хозяйствующим субъектам"),
          engine(QStringLiteral("Лимиты_Реквизиты_2014.dbr")));
    PrintMenu->addSeparator();
    MovementTableAct = print(QStringLiteral("Схема операционного движения"), [this] { PrintMovementTable(); });
    MovementTableAct->setObjectName(QStringLiteral("MovementTableAct"));
    print(QStringLiteral("Реквизиты поставщиков и потребителей отходов"), engine(QStringLiteral("Лимиты_Реквизиты703.dbr")));
    print(QStringLiteral("Схема операционного движения"),
          engine(JournalMode() ? QStringLiteral("Лимиты_ДвижениеПер.dbr") : QStringLiteral("Лимиты_Движение.dbr")))
        ->setToolTip(QStringLiteral("Печать"));
    print(QStringLiteral("Характеристика очистных сооружений и осадка хозяйственно-бытовых и промышленных сточных вод и "
                         "водоподготовки"),
          engine(project ? QStringLiteral("Лимиты_ОчистныеN.dbr") : QStringLiteral("Лимиты_ОчистныеПерN.dbr")));
    print(QStringLiteral("Характеристика пылегазоочистных устройств и оборудования для очистки воздуха"),
          engine(project ? QStringLiteral("Лимиты_УстройстваN.dbr") : QStringLiteral("Лимиты_УстройстваПерN.dbr")));
    const bool period = Scope.PeriodEnabled() && !project;
    PeriodAct->setVisible(period);
    PeriodAct->setEnabled(period);
    const bool printing = WS.AppType == 1 && !period;
    PrintMenu->menuAction()->setVisible(printing);
    PrintMenu->menuAction()->setEnabled(printing);
    for (QAction* tool : {PeriodAct, FindAct})
        ToolBar->addAction(tool);
    AddCloseButton();
    if (JournalMode())
        MoveToolsToHost({PeriodAct, FindAct, PrintMenu->menuAction()});

    const auto grid = [this](QWidget* parent, const char* name) { return NewWatchedGrid(parent, name, this); };
    const auto edit = NewFieldEdit;

    auto* splitter = new QSplitter(Qt::Horizontal, DocPanel);
    Body->addWidget(splitter, 1);
    WasteGrid = grid(splitter, "WasteGrid");
    WasteGrid->ReadOnly = true;
    AddGridColumns(WasteGrid, {{"KTV", "Код отхода", "Код отхода по РККО", 85},
                               {"NKTV", "Наименование", "Наименование отхода по РККО", 200},
                               {"KL_OP", "Кл. оп.", "Класс опасности", 40}});
    WasteGrid->SetDataSource(WasteSource);
    // A waste without unit is written in red.
    WasteGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& font, QColor&, bool highlight) {
        if (!highlight && Wastes->Active() && !Wastes->IsEmpty() && wasteText("KEI").isEmpty())
            font = Qt::red;
    };

    RightPanel = new QWidget(splitter);
    RightPanel->setObjectName(QStringLiteral("RightPanel"));
    auto* column = new QVBoxLayout(RightPanel);
    column->setContentsMargins(0, 0, 0, 0);
    // The figures' captions, each above its column of edits (placed by the layout rules).
    CaptionPanel = new QWidget(RightPanel);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    FirstCaption = new QLabel(period ? QStringLiteral("Наличие на нач. периода") : QStringLiteral("Наличие на начало года"),
                              CaptionPanel);
    HeaderCaptions << FirstCaption;
    for (const char* caption : {"Образование", "Поступление", "Исполь- зование", "Передача", "Размещение на собств. об."})
        HeaderCaptions << new QLabel(QString::fromUtf8(caption), CaptionPanel);
    for (QLabel* caption : HeaderCaptions) {
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignCenter);
    }
    CaptionPanel->setFixedHeight(44);
    column->addWidget(CaptionPanel);
    // The figures in tonnes and, below them, in the waste's own unit.
    HeaderPanel = new QWidget(RightPanel);
    HeaderPanel->setObjectName(QStringLiteral("HeaderPanel"));
    auto* figureSource = new TDataSource(Work);
    auto* startSource = new TDataSource(JournalMode() ? static_cast<TDataSet*>(Work) : AddParams);
    // The header's NT and N3 show the start balance where it is entered.
    TDataSource* balanceSource = JournalMode() ? figureSource : startSource;
    HeaderTonnes << edit(HeaderPanel, balanceSource, "NT", true);
    for (const char* field : {"DE2", "DE3", "DE4", "DE5", "DE6"})
        HeaderTonnes << edit(HeaderPanel, figureSource, field, true);
    TDBEdit* n3 = edit(HeaderPanel, balanceSource, "N3", true);
    HeaderUnits << n3;
    for (const char* field : {"AE2", "AE3", "AE4", "AE5", "AE6"})
        HeaderUnits << edit(HeaderPanel, figureSource, field, true);
    for (TDBEdit* figure : HeaderTonnes + HeaderUnits)
        figure->setFixedHeight(FigureHeight);
    for (TDBEdit* unit : HeaderUnits)
        UnitRow << unit;
    TonneLabel = new QLabel(QStringLiteral("т"), HeaderPanel);
    UnitLabel = new QLabel(HeaderPanel);
    UnitLabel->setObjectName(QStringLiteral("UnitLabel"));
    UnitRow << UnitLabel;
    column->addWidget(HeaderPanel);
    // The waste's name by the regional catalogue, where the window is tall enough.
    WasteNamePanel = new QWidget(RightPanel);
    WasteNamePanel->setObjectName(QStringLiteral("WasteNamePanel"));
    auto* wasteName = new QFormLayout(WasteNamePanel);
    wasteName->setContentsMargins(1, 1, 1, 1);
    wasteName->addRow(QStringLiteral("Наименование отхода\r\nпо РККО:"), edit(WasteNamePanel, WasteSource, "NKTV", true));
    column->addWidget(WasteNamePanel);

    PageArea = new QStackedWidget(RightPanel);
    column->addWidget(PageArea, 1);
    Pages = new QTabWidget(PageArea);
    Pages->setObjectName(QStringLiteral("Pages"));
    PageArea->addWidget(Pages);
    auto* notice = new QLabel(QStringLiteral("Внимание!\nВ проекте не выбрана единица измерения данного отхода"), PageArea);
    notice->setObjectName(QStringLiteral("NoUnitNotice"));
    notice->setAlignment(Qt::AlignCenter);
    PageArea->addWidget(notice);

    // Generation: the start balance.
    auto* generation = new QWidget(Pages);
    auto* startForm = new QGridLayout(generation);
    StartT = edit(generation, startSource, "NT", JournalMode() || !editable);
    StartUnit = edit(generation, startSource, "N3", JournalMode() || !editable);
    startForm->addWidget(new QLabel(QStringLiteral("Наличие на начало года, т:"), generation), 0, 0);
    startForm->addWidget(StartT, 0, 1);
    startForm->addWidget(new QLabel(QStringLiteral("в единицах отхода:"), generation), 1, 0);
    startForm->addWidget(StartUnit, 1, 1);
    startForm->setRowStretch(2, 1);
    UnitRow << StartUnit;
    Pages->addTab(generation, QStringLiteral("Образование  "));

    // Receipt and transfer share the organisation panel, use and neutralisation the operations.
    auto* organisations = new QWidget(Pages);
    organisations->setObjectName(QStringLiteral("OrganisationPanel"));
    auto* orgColumn = new QVBoxLayout(organisations);
    SupplierGrid = grid(organisations, "SupplierGrid");
    SupplierGrid->ReadOnly = true;
    SupplierGrid->SetDataSource(SupplierSource);
    SupplierGrid->OnDblClick = [this](QObject*) {
        if (ClassifierAct->isEnabled())
            ClassifierAct->trigger();
    };
    PurposeGrid = grid(organisations, "PurposeGrid");
    PurposeGrid->SetDataSource(new TDataSource(Purposes));
    PurposeLabel = new QLabel(organisations);
    PurposeLabel->setObjectName(QStringLiteral("PurposeLabel"));
    orgColumn->addWidget(SupplierGrid, 1);
    orgColumn->addWidget(PurposeLabel);
    orgColumn->addWidget(PurposeGrid, 1);
    TransferTotals = NewGridTotals(organisations, QStringLiteral("Итого поступило на хранение от сторонних\r\nорганизаций для передачи:"),
                                  figureSource, JournalMode() ? "DE5" : "DE9", JournalMode() ? "AE5" : "AE9");
    orgColumn->addWidget(TransferTotals.Row);
    // The current organisation's name and region (the journal names no region) and the object of a
    // transfer for placement.
    OrganisationDetails = new QWidget(organisations);
    OrganisationDetails->setObjectName(QStringLiteral("OrganisationDetails"));
    auto* detailsColumn = new QVBoxLayout(OrganisationDetails);
    detailsColumn->setContentsMargins(0, 0, 0, 0);
    orgColumn->addWidget(OrganisationDetails);
    QWidget* details = OrganisationDetails;
    // The name on a line of its own, the region and the territorial sign side by side.
    auto* organisationForm = new QGridLayout;
    organisationForm->setVerticalSpacing(2);
    OrganisationLabel = new QLabel(details);
    OrganisationLabel->setObjectName(QStringLiteral("OrganisationLabel"));
    organisationForm->addWidget(OrganisationLabel, 0, 0);
    organisationForm->addWidget(NewFieldEdit(details, SupplierSource, JournalMode() ? "NAIP" : "NAIM", true), 0, 1, 1, 3);
    organisationForm->addWidget(new QLabel(QStringLiteral("Регион:"), details), 1, 0);
    organisationForm->addWidget(NewFieldEdit(details, JournalMode() ? nullptr : SupplierSource, "NREG", true), 1, 1);
    TerritoryLabel = new QLabel(details);
    organisationForm->addWidget(TerritoryLabel, 1, 2);
    organisationForm->addWidget(NewFieldEdit(details, SupplierSource, "NKDO", true), 1, 3);
    organisationForm->setColumnStretch(1, 1);
    organisationForm->setColumnStretch(3, 1);
    detailsColumn->addLayout(organisationForm);
    // The recipient's disposal object, its register number and its conformity.
    auto* objectForm = new QGridLayout;
    objectForm->setVerticalSpacing(2);
    const auto pickButton = [this, details, editable](const QString& hint, const char* name, auto pick) {
        auto* button = new QToolButton(details);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(QStringLiteral("..."));
        button->setToolTip(hint);
        button->setEnabled(editable);
        connect(button, &QToolButton::clicked, this, ShowingErrors(this, pick));
        return button;
    };
    const auto pickInto = [this](const QString& classifier, const char* field) {
        if (Suppliers->IsEmpty() || !Suppliers->CanEdit)
            return;
        const QString code = PickClassifierCode(classifier, 0, 1, QString(), text(Suppliers, field));
        if (!code.isEmpty())
            changeRow(Suppliers, false, [&] { Suppliers->FieldByName(QString::fromLatin1(field))->SetAsString(code); });
    };
    auto* objectLabel = new QLabel(QStringLiteral("Объект размещения\r\nотходов:"), details);
    auto* groroLabel = new QLabel(QStringLiteral("№ ГРОРО:"), details);
    TDBEdit* objectEdit = NewFieldEdit(details, SupplierSource, JournalMode() ? "NAMEPL" : "NKOBR", true);
    TDBEdit* groroEdit = NewFieldEdit(details, SupplierSource, "GRORO", true);
    QToolButton* objectButton = pickButton(QStringLiteral("Выбор объекта размещения отходов"), "ObjectButton",
                                           [pickInto] { pickInto(QStringLiteral("klobro"), "KOBR"); });
    QToolButton* conformityButton =
        pickButton(QStringLiteral("Соответствие объекта размещения отходов экологическим требованиям"), "ConformityButton",
                   [pickInto] { pickInto(QStringLiteral("KLSOOT"), "KS"); });
    // The register of disposal objects comes with its own window; until it is registered the button
    // does nothing.
    QToolButton* groroButton = pickButton(QStringLiteral("Выбор объекта из ГРОРО"), "GroroButton", [this] {
        if (!HasOpener(QStringLiteral("SelectGroroObject")) || Suppliers->IsEmpty() || !Suppliers->CanEdit)
            return;
        const QString id = RunOpener(QStringLiteral("SelectGroroObject"), {QString(), 0, true});
        if (id.isEmpty())
            return;
        const QString groro = DM->GetSqlValue(QStringLiteral("select GRORO from KLGRORO where ID=?"), {id});
        changeRow(Suppliers, false, [&] { Suppliers->FieldByName(QStringLiteral("GRORO"))->SetAsString(groro); });
    });
    objectForm->addWidget(objectLabel, 0, 0);
    objectForm->addWidget(objectEdit, 0, 1);
    objectForm->addWidget(objectButton, 0, 2);
    objectForm->addWidget(groroLabel, 1, 0);
    objectForm->addWidget(groroEdit, 1, 1);
    objectForm->addWidget(groroButton, 1, 2);
    objectForm->addWidget(new QLabel(QStringLiteral("Соответствие экологическим требованиям:"), details), 2, 0);
    objectForm->addWidget(NewFieldEdit(details, JournalMode() ? nullptr : SupplierSource, "NKS", true), 2, 1);
    objectForm->addWidget(conformityButton, 2, 2);
    detailsColumn->addLayout(objectForm);
    detailsColumn->addStretch(1);
    ObjectWidgets = {objectLabel, objectEdit, objectButton, groroLabel, groroEdit};
    for (QWidget* widget : ObjectWidgets)
        widget->hide();
    auto* operations = new QWidget(Pages);
    operations->setObjectName(QStringLiteral("OperationPanel"));
    auto* opColumn = new QVBoxLayout(operations);
    OperationGrid = grid(operations, "OperationGrid");
    OperationGrid->ReadOnly = JournalMode() || !editable;
    AddGridColumns(OperationGrid, {{"CODE", "Код", "Код операции", 70},
                                   {"NAME", "Наименование операции", "Наименование операции", 250},
                                   {"FACT", "Количество, т", "Количество отходов, т", 95},
                                   {"KOLS", "Количество, т", "Количество отходов в единицах отхода", 95}});
    OperationGrid->SetDataSource(new TDataSource(Operations));
    opColumn->addWidget(OperationGrid, 1);
    OperationTotals = NewGridTotals(operations, QString(), figureSource, JournalMode() ? "DE4" : "DE8",
                                   JournalMode() ? "AE4" : "AE8");
    TotalsLabel = OperationTotals.Label;
    TotalsLabel->setObjectName(QStringLiteral("TotalsLabel"));
    TotalT = OperationTotals.Tonnes;
    TotalUnit = OperationTotals.Units;
    opColumn->addWidget(OperationTotals.Row);
    auto* placements = new QWidget(Pages);
    auto* placeColumn = new QVBoxLayout(placements);
    PlacementGrid = grid(placements, "PlacementGrid");
    PlacementGrid->ReadOnly = JournalMode() || !editable;
    if (JournalMode())
        AddGridColumns(PlacementGrid, {{"KOBR", "Код", "Код объекта размещения", 60},
                                       {"NKOBR", "Объект размещения", "Наименование объекта размещения", 200},
                                       {"NKOR", "Операция", "Операция по размещению", 120},
                                       {"KOLT", "Количество, т", "Количество отходов, т", 95},
                                       {"KOLM", "Количество, т", "Количество отходов в единицах отхода", 95}});
    else
        AddGridColumns(PlacementGrid, {{"KOBRP", "Код", "Код объекта размещения", 60},
                                       {"NKOBRP", "Объект размещения", "Наименование объекта размещения", 200},
                                       {"NKOR", "Операция", "Операция по размещению", 120},
                                       {"FACT", "Количество, т", "Количество отходов, т", 95},
                                       {"KOLS", "Количество, т", "Количество отходов в единицах отхода", 95}});
    PlacementGrid->SetDataSource(new TDataSource(Placements));
    for (int i = 0; i < 3; ++i)
        PlacementGrid->Columns()[i]->SetReadOnly(true);
    PlacementGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& font, QColor&, bool highlight) {
        if (!highlight && text(Placements, "PLACE") == QLatin1String("1"))
            font = palette().color(QPalette::Link);
    };
    placeColumn->addWidget(PlacementGrid, 1);
    PlacementTotals = NewGridTotals(placements, QString(), figureSource, JournalMode() ? "DE6" : "DE10",
                                   JournalMode() ? "AE6" : "AE10");
    placeColumn->addWidget(PlacementTotals.Row);
    PlacementDetails = new QWidget(placements);
    PlacementDetails->setObjectName(QStringLiteral("PlacementDetails"));
    PlacementDetails->setFixedHeight(155);
    auto* placementForm = new QFormLayout(PlacementDetails);
    placementForm->setContentsMargins(0, 0, 4, 0);
    placementForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto* placementSource = new TDataSource(Placements);
    placementForm->addRow(QStringLiteral("Объект размещения:"),
                          edit(PlacementDetails, placementSource, JournalMode() ? "NKOBR" : "NKOBRP", true));
    placementForm->addRow(QStringLiteral("Собственник объекта:"),
                          edit(PlacementDetails, placementSource, JournalMode() ? "NPOL" : "SNAZ", true));
    placementForm->addRow(new QLabel(QStringLiteral("- объекты введенные в \"Характеристике мест хранения (накопления) "
                                                    "отходов\"\n- объекты введенные в \"Схеме операционного движения\""),
                                     PlacementDetails));
    placeColumn->addWidget(PlacementDetails);
    // Receipt and transfer show the one organisation panel, use and neutralisation the one operations
    // panel: each page holds it while it is current.
    for (const char* caption : {"Поступление  ", "Использование", "Обезвреживание", "Передача     "}) {
        auto* host = new QWidget(Pages);
        auto* hostLayout = new QVBoxLayout(host);
        hostLayout->setContentsMargins(0, 0, 0, 0);
        Pages->addTab(host, QString::fromUtf8(caption));
    }
    Pages->widget(int(TMovementPage::Receipt))->layout()->addWidget(organisations);
    Pages->widget(int(TMovementPage::Use))->layout()->addWidget(operations);
    Pages->addTab(placements, QStringLiteral("Размещение на собственных объектах"));
    connect(Pages, &QTabWidget::currentChanged, this, ShowingErrors(this, [this] { applyPageView(); }));
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    DocPanel->installEventFilter(this);

    Wastes->AfterScroll = [this](TDataSet*) {
        applyUnitView();
        for (int i = 1; i <= 4; ++i)
            ResizeColumns(i);
        updateActions();
    };
    Suppliers->AfterScroll = [this](TDataSet*) {
        ResizeColumns(2);
        updateActions();
    };
    // A transfer for placement shows the object it goes to.
    Purposes->AfterScroll = [this](TDataSet*) { applyObjectView(); };
}

void TSchemeOfMotiomWnd::UpdateData()
{
    StaticText->setText(InventoryTitle(WS.FactoryName, SchemeTitle, Docked(), Scope.PeriodEnabled() && ProjectId.isEmpty(),
                                       Scope.PeriodStart, Scope.PeriodEnd));
    setWindowTitle(StaticText->text());
    Movement.Inventory = Scope;
    OpenNamed(Wastes, MovementWasteSelect(Movement));
    if (!JournalMode())
        OpenNamed(AddParams, StartBalanceSelect(Movement));
    OpenNamed(Work, MovementFiguresSelect(Movement));
    for (const char* name : {"NT", "N3", "DE2", "AE2", "DE3", "AE3", "DE4", "AE4", "DE5", "AE5", "DE6", "AE6", "DE8",
                             "AE8", "DE9", "AE9", "DE10", "AE10", "DE12", "AE12"})
        if (auto* field = dynamic_cast<TFloatField*>(Work->FindField(QString::fromLatin1(name))))
            field->DisplayFormat = QStringLiteral("#0.000000");
    reloadOrganisations();
    reloadOperations();
    reloadPlacements();
    applyUnitView();
    applyPageView();
}

void TSchemeOfMotiomWnd::reloadOrganisations()
{
    const TMovementPage page = Page() == TMovementPage::Receipt ? TMovementPage::Receipt : TMovementPage::Transfer;
    const QString first = JournalMode() ? QStringLiteral("NAIP") : QStringLiteral("NAIM");
    OpenNamed(Suppliers, OrganisationSelect(Movement, page, first, false));
    Suppliers->CanEdit = Suppliers->CanInsert = Suppliers->CanDelete =
        page == TMovementPage::Transfer && !JournalMode() && !WS.ReadOnly;
    OpenNamed(Purposes, PurposeSelect(Movement, page));
    if (auto* field = dynamic_cast<TFloatField*>(Purposes->FindField(QStringLiteral("FACT"))))
        field->DisplayFormat = QStringLiteral("#0.000000");
}

void TSchemeOfMotiomWnd::reloadOperations()
{
    OpenNamed(Operations, OperationSelect(Movement, Page()));
}

void TSchemeOfMotiomWnd::reloadPlacements()
{
    OpenNamed(Placements, PlacementSelect(Movement));
}

void TSchemeOfMotiomWnd::applyUnitView()
{
    const QString kei = wasteText("KEI");
    const bool unitShown = !kei.isEmpty() && kei.toInt() != UnitTonne;
    for (QWidget* widget : UnitRow)
        widget->setVisible(unitShown);
    UnitLabel->setText(wasteText("NKEI"));
    // One row of figures, or two with the waste's own unit.
    HeaderPanel->setFixedHeight(unitShown ? 2 * FigureHeight + 3 : FigureHeight + 2);
    const QString second = SecondQuantityTitle(kei.toInt(), unitShown);
    for (TKVGrid* grid : {PurposeGrid, OperationGrid, PlacementGrid}) {
        const int count = grid->Columns().Count();
        if (count > 0)
            grid->Columns()[count - 1]->SetTitle(second);
    }
    PageArea->setCurrentIndex(Wastes->IsEmpty() || !kei.isEmpty() ? 0 : 1);
    WasteGrid->viewport()->update();
}

void TSchemeOfMotiomWnd::applyPageView()
{
    const TMovementPage page = Page();
    const bool receipt = page == TMovementPage::Receipt;
    QWidget* organisations = SupplierGrid->parentWidget();
    QWidget* operations = OperationGrid->parentWidget();
    if (page == TMovementPage::Receipt || page == TMovementPage::Transfer) {
        Pages->widget(int(page))->layout()->addWidget(organisations);
        organisations->show();
        const char* first = JournalMode() ? "NAIP" : "NAIM";
        if (receipt)
            SetGridColumns(SupplierGrid, {{first, "Наименование поставщика", "Наименование поставщика отходов", 250},
                                          {"NKDO", "Терр. признак", "Код территориального признака поступления отходов", 120},
                                          {JournalMode() ? "" : "REG", "Регион", "Регион", 60}});
        else
            SetGridColumns(SupplierGrid, {{first, "Наименование потребителя", "Наименование потребителя отходов", 250},
                                          {"NKDO", "Терр. признак", "Код территориального признака передачи отходов", 120},
                                          {JournalMode() ? "" : "REG", "Регион", "Регион", 60}});
        const char* purposeTitle = receipt ? "Цель поступления отхода" : "Цель передачи отхода";
        const char* quantity = receipt ? "Количество отходов,поступившее от предприятия" : "Количество отходов,переданное предприятию";
        if (JournalMode())
            SetGridColumns(PurposeGrid, {{"KCP", "Код", receipt ? "Код цели поступления отходов" : "Код цели передачи отходов", 40},
                                         {"NKCP", purposeTitle, purposeTitle, 200},
                                         {"KOLT", "Количество, т", quantity, 95},
                                         {"KOLM", "Количество, т", quantity, 95}});
        else
            SetGridColumns(PurposeGrid, {{"KCP", "Код", receipt ? "Код цели поступления отходов" : "Код цели передачи отходов", 40},
                                         {"NKCP", purposeTitle, purposeTitle, 200},
                                         {"FACT", "Количество, т", quantity, 95},
                                         {"KOLOTX", "Количество, т", quantity, 95}});
        PurposeGrid->Columns()[0]->SetReadOnly(true);
        PurposeGrid->Columns()[1]->SetReadOnly(true);
        PurposeGrid->ReadOnly = receipt || JournalMode() || WS.ReadOnly;
        TransferTotals.Row->setVisible(!receipt);
        OrganisationLabel->setText(receipt ? QStringLiteral("Наименование поставщика:") : QStringLiteral("Наименование потребителя:"));
        TerritoryLabel->setText(receipt ? QStringLiteral("Территориальный признак поступления отхода:")
                                        : QStringLiteral("Территориальный признак передачи отхода:"));
        PurposeLabel->setText(receipt ? QStringLiteral("Цель поступления отхода и его количество")
                                      : QStringLiteral("Цель передачи отхода и его количество"));
        reloadOrganisations();
        applyObjectView();
    } else if (page == TMovementPage::Use || page == TMovementPage::Neutralisation) {
        Pages->widget(int(page))->layout()->addWidget(operations);
        operations->show();
        const bool use = page == TMovementPage::Use;
        TotalsLabel->setText(use ? QStringLiteral("Итого поступило на использование\nот сторонних организаций:")
                                 : QStringLiteral("Итого поступило на обезвреживание\nот сторонних организаций:"));
        const char* t = JournalMode() ? "DE4" : (use ? "DE8" : "DE12");
        const char* m = JournalMode() ? "AE4" : (use ? "AE8" : "AE12");
        TotalT->SetDataField(QString::fromLatin1(t));
        TotalUnit->SetDataField(QString::fromLatin1(m));
        reloadOperations();
    }
    applyUnitView();
    ResizeAll();
    updateActions();
}

void TSchemeOfMotiomWnd::applyObjectView()
{
    const QString kcp = text(Purposes, "KCP");
    const bool placement = Page() == TMovementPage::Transfer && (kcp == QLatin1String("3") || kcp == QLatin1String("4"));
    for (QWidget* widget : ObjectWidgets)
        widget->setVisible(placement);
    OrganisationDetails->setFixedHeight(placement ? 170 : 86);
}

void TSchemeOfMotiomWnd::updateActions()
{
    const bool editable = !JournalMode() && !WS.ReadOnly && !Wastes->IsEmpty();
    const TMovementPage page = Page();
    const bool transfer = page == TMovementPage::Transfer;
    const bool placement = page == TMovementPage::Placement;
    InsertAct->setEnabled(editable && (transfer || placement));
    ClassifierAct->setEnabled(editable && ((transfer && !Suppliers->IsEmpty()) || (placement && !Placements->IsEmpty())));
    DeleteAct->setEnabled(editable && ((transfer && !Suppliers->IsEmpty()) || (placement && !Placements->IsEmpty())));
}

bool TSchemeOfMotiomWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        if (watched == DocPanel)
            ResizeAll();
        // A grid fits its columns (and places its totals) once it shows with its size settled.
        const TKVGrid* grids[] = {WasteGrid, SupplierGrid, PurposeGrid, OperationGrid, PlacementGrid};
        for (int i = 0; i < 5; ++i)
            if (watched == grids[i])
                ResizeColumns(i);
    }
    if (event->type() == QEvent::FocusIn)
        if (auto* grid = qobject_cast<TKVGrid*>(watched)) {
            activeGrid_ = grid;
            updateActions();
        }
    return TInventoryWnd::eventFilter(watched, event);
}

void TSchemeOfMotiomWnd::FinishEditing()
{
    for (TDataSet* set : {static_cast<TDataSet*>(AddParams), static_cast<TDataSet*>(Suppliers),
                          static_cast<TDataSet*>(Purposes), static_cast<TDataSet*>(Operations),
                          static_cast<TDataSet*>(Placements)})
        PostPendingEdit(set);
}

void TSchemeOfMotiomWnd::ResizeAll()
{
    applyLayoutRules();
    for (int i = 0; i <= 4; ++i)
        ResizeColumns(i);
}

void TSchemeOfMotiomWnd::applyLayoutRules()
{
    const QSize client = DocPanel->size();
    const int panel = client.width() <= 650 ? 477 : client.width() <= 800 ? 537 : 597;
    RightPanel->setFixedWidth(panel);
    WasteNamePanel->setVisible(client.height() > 500);
    // The organisation grid keeps 80 pixels in a low or narrow window, else shares the page with the purposes.
    auto* organisationColumn = static_cast<QBoxLayout*>(SupplierGrid->parentWidget()->layout());
    if (client.height() > 650 && panel >= 530) {
        SupplierGrid->setMinimumHeight(0);
        SupplierGrid->setMaximumHeight(QWIDGETSIZE_MAX);
        organisationColumn->setStretchFactor(SupplierGrid, 1);
    } else {
        SupplierGrid->setFixedHeight(80);
        organisationColumn->setStretchFactor(SupplierGrid, 0);
    }
    // The figures side by side from x = 1, one pixel apart, each caption a pixel wider than its figure.
    const int figure = panel == 477 ? 75 : panel == 537 ? 85 : panel == 597 ? 95 : 90;
    for (int i = 0; i < HeaderTonnes.size(); ++i) {
        const int x = 1 + i * (figure + 1);
        HeaderTonnes[i]->setGeometry(x, 1, figure, FigureHeight);
        HeaderUnits[i]->setGeometry(x, 2 + FigureHeight, figure, FigureHeight);
        HeaderCaptions[i]->setGeometry(x, 0, figure + 1, CaptionPanel->height());
    }
    const int unitX = 1 + int(HeaderTonnes.size()) * (figure + 1) + 2;
    TonneLabel->setGeometry(unitX, 1, std::max(0, panel - unitX), FigureHeight);
    UnitLabel->setGeometry(unitX, 2 + FigureHeight, std::max(0, panel - unitX), FigureHeight);
}

void TSchemeOfMotiomWnd::ResizeColumns(int gridIndex)
{
    const bool tonnes = wasteText("KEI").toInt() == UnitTonne || wasteText("KEI").isEmpty();
    // The name column takes the width the others leave.
    const auto fit = [](TKVGrid* grid, int nameColumn, int margin) {
        if (grid->Columns().Count() <= nameColumn)
            return;
        int others = margin;
        for (int i = 0; i < grid->Columns().Count(); ++i)
            if (i != nameColumn && grid->Columns()[i]->Visible())
                others += grid->Columns()[i]->Width();
        grid->Columns()[nameColumn]->SetWidth(std::max(40, grid->viewport()->width() - others));
    };
    switch (gridIndex) {
    case 0: {
        const bool wide = WasteGrid->width() >= 170;
        WasteGrid->Columns()[1]->SetVisible(wide);
        WasteGrid->Columns()[2]->SetWidth(wide ? 40 : 20);
        WasteGrid->Columns()[2]->SetTitle(wide ? QStringLiteral("Кл. оп.") : QStringLiteral("КО"));
        if (wide) {
            WasteGrid->Columns()[0]->SetWidth(85);
            fit(WasteGrid, 1, 17);
        } else {
            WasteGrid->Columns()[0]->SetWidth(std::max(20, WasteGrid->viewport()->width() - 20 - 17));
        }
        break;
    }
    case 1:
        fit(SupplierGrid, 0, 16);
        break;
    case 2:
        if (PurposeGrid->Columns().Count() > 3) {
            PurposeGrid->Columns()[2]->SetVisible(!tonnes);
            fit(PurposeGrid, 1, 18);
            PlaceGridTotals(TransferTotals, PurposeGrid, 2, 3);
        }
        break;
    case 3:
        OperationGrid->Columns()[3]->SetVisible(!tonnes);
        fit(OperationGrid, 1, 18);
        PlaceGridTotals(OperationTotals, OperationGrid, 2, 3);
        break;
    case 4:
        PlacementGrid->Columns()[4]->SetVisible(!tonnes);
        fit(PlacementGrid, 1, 18);
        PlaceGridTotals(PlacementTotals, PlacementGrid, 3, 4);
        break;
    default:
        break;
    }
}

void TSchemeOfMotiomWnd::changeRow(TkvIBDataSet* set, bool insert, const std::function<void()>& setValues)
{
    InsertGuard = false;
    auto restore = qScopeGuard([this] { InsertGuard = true; });
    if (insert)
        set->Append();
    else if (set->State() != dsEdit && set->State() != dsInsert)
        set->Edit();
    setValues();
    set->Post();
}

void TSchemeOfMotiomWnd::journalRow(const QString& note, const QString& table, const QString& rowId)
{
    TInventoryWnd::Journal(QStringLiteral("Схема операционного движения. ") + note + QStringLiteral(" для отхода ") + wasteText("KTV")
                + QLatin1Char(' ') + wasteText("NKTV") + QStringLiteral(" ID_WASTE=") + wasteText("ID_WASTE")
                + QStringLiteral(" из ПНООЛР ID_LIMIT=") + ProjectId,
            table, rowId, false);
}

void TSchemeOfMotiomWnd::AddRecipient(bool change)
{
    if (!Suppliers->CanInsert)
        return;
    const int column = SupplierGrid->SelectedIndex();
    if (change && column == 1) {
        const QString code = PickClassifierCode(QStringLiteral("kltpo"), 0, 1, QStringLiteral("kdo>=10"), text(Suppliers, "KDO"));
        if (!code.isEmpty())
            changeRow(Suppliers, false, [&] { Suppliers->FieldByName(QStringLiteral("KDO"))->SetAsString(code); });
        return;
    }
    if (change && column == 2) {
        const QString code = PickClassifierCode(QStringLiteral("KLCITY"), 0, 1, QString(), text(Suppliers, "REG"));
        if (!code.isEmpty())
            changeRow(Suppliers, false, [&] { Suppliers->FieldByName(QStringLiteral("REG"))->SetAsString(code); });
        return;
    }
    if (Siblings.CatSetFactory)
        Siblings.CatSetFactory(ToWin1251(WS.Kodp).constData());
    if (Siblings.CatSetParam)
        Siblings.CatSetParam("VID_INVDOG", "2");
    const QString contract = PickClassifierCode(QStringLiteral("INVDOG"), 1, 1,
                                                QStringLiteral("kodp starting ") + SqlTextLiteral(WS.Kodp)
                                                    + QStringLiteral(" and VID<=3"),
                                                change ? text(Suppliers, "IDDOG") : QString());
    if (contract.isEmpty())
        return;
    const QStringList organisation = DM->GetSqlValue(QStringLiteral("select coalesce(KODPD, '')||'|'||coalesce(REGD, '') "
                                                                    "from INVDOG where ID=?"),
                                                     {contract})
                                         .split(QLatin1Char('|'));
    changeRow(Suppliers, !change || Suppliers->IsEmpty(), [&] {
        Suppliers->FieldByName(QStringLiteral("IDDOG"))->SetAsString(contract);
        Suppliers->FieldByName(QStringLiteral("KODP_P"))->SetAsString(organisation.value(0));
        Suppliers->FieldByName(QStringLiteral("REG"))->SetAsString(organisation.value(1));
    });
    journalRow(QStringLiteral("Добавлен получатель отхода ") + text(Suppliers, "NAIM"), QStringLiteral("WASTE_SUPPLIERS"),
               text(Suppliers, "ID"));
}

void TSchemeOfMotiomWnd::AddPurpose(bool change)
{
    if (Suppliers->IsEmpty() || JournalMode() || WS.ReadOnly)
        return;
    const QString filter = ExcludedPurposeFilter(ColumnTexts(Purposes, QStringLiteral("KCP")));
    const QString code = PickClassifierCode(QStringLiteral("KLCPO"), 0, 1, filter, QString());
    if (code.isEmpty())
        return;
    changeRow(Purposes, !change || Purposes->IsEmpty(),
              [&] { Purposes->FieldByName(QStringLiteral("KCP"))->SetAsString(code); });
    Purposes->Locate(QStringLiteral("KCP"), code, {});
    journalRow(QStringLiteral("Добавлена цель передачи отхода ") + text(Purposes, "NKCP") + QStringLiteral(" поставщик ")
                   + text(Suppliers, "NAIM"),
               QStringLiteral("WASTE_PURPOSES"), text(Purposes, "IDM"));
    // A new purpose leaves the recipient's disposal object to be chosen again.
    changeRow(Suppliers, false, [&] { Suppliers->FieldByName(QStringLiteral("KOBR"))->Clear(); });
}

void TSchemeOfMotiomWnd::AddPlacement(bool change)
{
    if (change && text(Placements, "PLACE") == QLatin1String("1"))
        return;
    const QString object = PickDisposalCard(change ? text(Placements, "ID_POLIG") : QString());
    if (object.isEmpty())
        return;
    const QString owner = DM->GetSqlValue(QStringLiteral("select KODP from POLIGONS where ID=?"), {object});
    changeRow(Placements, !change || Placements->IsEmpty(), [&] {
        Placements->FieldByName(QStringLiteral("ID_POLIG"))->SetAsString(object);
        Placements->FieldByName(QStringLiteral("KODP_P"))->SetAsString(owner);
    });
    journalRow(QStringLiteral("Добавлен полигон ") + text(Placements, "NKOBRP"), QStringLiteral("WASTE_ACCOMODATION"),
               text(Placements, "ID"));
}

void TSchemeOfMotiomWnd::ChangePlacementOperation()
{
    if (text(Placements, "PLACE") == QLatin1String("1")) {
        QMessageBox::warning(this, QStringLiteral("Предупреждение..."),
                             QStringLiteral("Изменить операцию по размещению отхода для данного объекта можно только в\r\n"
                                            "разделе \"Характеристика мест хранения (накопления) отходов\""));
        return;
    }
    const QString code = PickClassifierCode(QStringLiteral("klno"), 0, 1, QStringLiteral("kno<5"), text(Placements, "KOR"));
    if (!code.isEmpty())
        changeRow(Placements, false, [&] { Placements->FieldByName(QStringLiteral("KOR"))->SetAsString(code); });
}

void TSchemeOfMotiomWnd::DeleteCurrent()
{
    if (Page() == TMovementPage::Placement) {
        if (Placements->IsEmpty())
            return;
        if (text(Placements, "PLACE") == QLatin1String("1")) {
            QMessageBox::information(this, QStringLiteral("Сообщение..."),
                                     QStringLiteral("Объекты введенные в \"Характеристике мест хранения (накопления) "
                                                    "отходов\"\r\nможно удалить только там"));
            return;
        }
        if (Ask(QStringLiteral("Удалить \"%1\"?").arg(text(Placements, "NKOBRP"))) == QMessageBox::Yes)
            Placements->Delete();
        return;
    }
    if (Page() != TMovementPage::Transfer || Suppliers->IsEmpty())
        return;
    if (activeGrid_ == PurposeGrid && !Purposes->IsEmpty()) {
        if (Ask(QStringLiteral("Удалить \"%1\"?").arg(text(Purposes, "NKCP"))) == QMessageBox::Yes)
            Purposes->Delete();
        return;
    }
    if (Ask(QStringLiteral("Удалить ") + text(Suppliers, "NAIM") + QLatin1Char('?')) == QMessageBox::Yes)
        Suppliers->Delete();
}

void TSchemeOfMotiomWnd::setReportState()
{
    FinishEditing();
    WS.ReportType = -1;
    WS.ReportId = ProjectId;
    WS.PeriodStart = Scope.PeriodStart;
    WS.PeriodEnd = Scope.PeriodEnd;
}

QVector<MovementLine> TSchemeOfMotiomWnd::BuildMovementTable(QVector<MovementWaste>& wastes)
{
    wastes.clear();
    wastes.reserve(Wastes->RecordCount());
    for (Wastes->First(); !Wastes->Eof(); Wastes->Next()) {
        MovementWaste waste;
        waste.IdWaste = wasteText("ID_WASTE");
        waste.Ktv786 = wasteText("KTV786");
        waste.Name = MovementWasteName(wasteText("NKTV786"), wasteText("NKTV"));
        if (!wasteText("KL_OP").isEmpty())
            waste.KlOp = wasteText("KL_OP").toInt();
        waste.Nt = optionalNumber(JournalMode() ? static_cast<TDataSet*>(Work) : AddParams, "NT");
        waste.De2 = optionalNumber(Work, "DE2");
        const QString project = wasteText("ID_LIMIT");
        waste.Lists[mlReceipts] = readEntries(PrintReceiptSelect(waste.IdWaste, project), "FACT", "NKCP");
        if (Operations->Active())
            for (Operations->First(); !Operations->Eof(); Operations->Next())
                waste.Lists[mlOperations].append({optionalNumber(Operations, "FACT"), text(Operations, "NAME"), QString()});
        waste.Lists[mlTransfers] = readEntries(PrintTransferSelect(waste.IdWaste, project), "FACT", "NKCP");
        waste.Lists[mlPlacements] = readEntries(PrintPlacementSelect(waste.IdWaste, project), "FACT", "NKOR", "INVN");
        wastes.append(waste);
    }
    QVector<MovementLine> lines;
    for (const MovementWaste& waste : wastes)
        AppendMovementLines(waste, lines);
    SortMovementLines(lines);
    Wastes->First();
    return lines;
}

void TSchemeOfMotiomWnd::PrintMovementTable()
{
    setReportState();
    ShowMessageWindow(QStringLiteral("Подождите, идет подготовка данных..."));
    TkvMemoryData table;
    DefineMovementTable(table);
    QVector<MovementWaste> wastes;
    try {
        table.Open();
        FillMovementTable(table, BuildMovementTable(wastes));
    } catch (...) {
        FreeMessageWindow();
        throw;
    }
    const QString path = WS.ModuleFolder + QStringLiteral("шаблоны/") + MovementTemplate;
    FreeMessageWindow();
    if (!FileExists(path)) {
        QMessageBox::critical(this, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path);
        return;
    }
    ShowEngineReport(MovementTemplate, [&table] {
        table.First();
        AddReportDataSet(&table, 0, false);
    });
    table.Close();
}

void ShowSchemeOfMotiomWnd(const QString& projectId)
{
    static TSchemeOfMotiomWnd* instance = nullptr;
    if (instance)
        return;
    const bool journal = projectId == QLatin1String("1");
    instance = new TSchemeOfMotiomWnd(nullptr, journal ? QString() : projectId, journal);
    TSchemeOfMotiomWnd* window = instance;
    auto clear = qScopeGuard([] { instance = nullptr; });
    ShowInventoryWindow(window, true);
}

void RegisterMovementWindows()
{
    RegisterMapWindows();
    RegisterOpener(QStringLiteral("ShowSchemeOfMotiomWnd"), [](const QVariantList& args) {
        ShowSchemeOfMotiomWnd(args.value(0).toString());
        return QString();
    });
    RegisterWindowFactory(QStringLiteral("TSchemeOfMotiomWnd"), [](const QVariantList& args) -> TVestraForm* {
        return new TSchemeOfMotiomWnd(nullptr, args.value(0).toString(), false);
    });
}

}   // namespace waste
