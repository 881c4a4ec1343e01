#include "modules/waste/ui/limits/SummaryLimitWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/ConditionTexts.h"
#include "modules/waste/core/limits/CapacityRows.h"
#include "modules/waste/core/limits/LimitDefaults.h"
#include "modules/waste/core/limits/LimitDocuments.h"
#include "modules/waste/core/limits/LimitRows.h"
#include "modules/waste/core/limits/LimitRules.h"
#include "modules/waste/core/limits/LimitYears.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/WasteServices.h"
#include "modules/waste/ui/limits/ConditionsWnd.h"
#include "modules/waste/ui/limits/LegendWnd.h"
#include "modules/waste/ui/limits/LimAddInfoWnd.h"
#include "modules/waste/ui/limits/SummaryLimitPrints.h"
#include "modules/waste/ui/limits/SummaryPlacement.h"
#include "modules/waste/ui/limits/LimitPages.h"
#include "modules/waste/ui/limits/WasteDirectoryCard.h"
#include "modules/waste/ui/registers/RegisterCommon.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/report/ReportBinding.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/host/PluginExports.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace waste {

namespace {

const QString NoUnitText = QStringLiteral("Необходимо выбрать единицу измерения!");

// The pages of MainPages.
enum TMainPage { LimitsPage, WastesPage, EventsPage, ProjectPage, SignaturesPage };

// The waste-name panel collapsed to its first line; open, it takes the height its rows need.
constexpr int PanelClosedHeight = 30;

}   // namespace

TsNewLimitWnd::TsNewLimitWnd(const QString& limitId, const QString& objectId)
    : TInventoryWnd(nullptr, QString(), QString(), QStringLiteral("Лимиты на размещение отходов"), 1),
      Scope(SummaryLimitScope(limitId, objectId, WS.Kodp, WS.Region))
{
    setObjectName(QStringLiteral("sNewLimitWnd"));
    setWindowTitle(QStringLiteral("Лимиты на размещение отходов"));
    PeriodAct->setVisible(false);
    PeriodAct->setEnabled(false);   // a limit has no period of its own: "Удалить" shows on the bar only docked
    StaticText->hide();

    // an insert a grid starts is cancelled for the limits, the wastes and the placement rows
    Limit = CreateInventoryDataSet(QStringLiteral("WASTE_PMAIN"), QStringLiteral("WASTE_PMAIN"), [this](TDataSet*) { ShowCaptions(); });
    Limit->BeforeEdit = [this](TDataSet*) {
        if (RefuseElectronic())
            throw EAbort();
    };
    Limit->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->IsNull()) {
            row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
            row->FieldByName(QStringLiteral("KODP"))->SetAsString(WS.Kodp);
            row->FieldByName(QStringLiteral("REG"))->SetAsString(WS.Region);
            if (!Scope.ObjectId.isEmpty())
                row->FieldByName(QStringLiteral("IDPOL"))->SetAsString(Scope.ObjectId);
        }
        const bool noEnd = row->FieldByName(QStringLiteral("LIMD2"))->IsNull();
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(
            LimitYear(noEnd ? QDate() : DateToQt(row->FieldByName(QStringLiteral("LIMD2"))->AsDateTime()), QDate::currentDate()));
    };
    Limit->AfterScroll = [this](TDataSet*) {
        ShowCaptions();
        UpdateActions();
    };
    LimitSource = new TDataSource(Limit);

    Wastes = CreateInventoryDataSet(QStringLiteral("LIMIT_PHSV"), QStringLiteral("LIMIT_PHSV"));
    Wastes->SetDataSource(LimitSource);
    Wastes->AddField<TStringField>(QStringLiteral("VNORM"), fkCalculated);
    Wastes->OnCalcFields = [](TDataSet* row) {
        row->FieldByName(QStringLiteral("VNORM"))
            ->SetAsString(WasteGenerationText(row->FieldByName(QStringLiteral("KEI"))->AsVariant(),
                                              row->FieldByName(QStringLiteral("FACT"))->AsVariant()));
    };
    Wastes->BeforeEdit = [this](TDataSet*) {
        if (wasteText("KEI").isEmpty()) {
            QMessageBox::warning(this, QStringLiteral("Внимание..."), NoUnitText);
            throw EAbort();
        }
        if (RefuseElectronic())
            throw EAbort();
    };
    Wastes->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(limitText("ID"));
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(WS.Kodp);
        row->FieldByName(QStringLiteral("REG"))->SetAsString(WS.Region);
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(3);
        row->FieldByName(QStringLiteral("WKIND"))->SetAsInteger(1);
    };
    Wastes->AfterScroll = [this](TDataSet*) {
        SetEIView();
        UpdateActions();
    };
    WasteSource = new TDataSource(Wastes);

    WasteCard = CreateInventoryDataSet(QStringLiteral("B1001OT"), QStringLiteral("B1001OT"), {}, false);
    WasteCard->SetDataSource(WasteSource);
    WasteCard->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("ID1"))->SetAsString(wasteText("ID_WASTE"));
    };
    CardSource = new TDataSource(WasteCard);

    // the placement pages of the current waste
    Placement = new TSummaryPlacement(*this, this);
    Placement->MarkedWastes = [this] { return QStringList(MarkedWastes.begin(), MarkedWastes.end()); };

    // event rows may be started in their grid
    Events = CreateInventoryDataSet(QStringLiteral("SVEDRAZROTX"), QStringLiteral("SVEDRAZROTX"), {}, false);
    Events->SetDataSource(LimitSource);
    Events->BeforeEdit = [this](TDataSet*) {
        if (RefuseElectronic())
            throw EAbort();
    };
    Events->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("ID1"))->SetAsString(limitText("ID"));
        row->FieldByName(QStringLiteral("PRIZN"))->SetAsInteger(EventKind);
    };
    EventSource = new TDataSource(Events);

    buildActions();
    buildWindow();
    UpdateData();
}

TsNewLimitWnd::~TsNewLimitWnd()
{
    delete Placement;
    for (TKVGrid* grid : findChildren<TKVGrid*>())
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    Limit->AfterScroll = nullptr;
    Wastes->AfterScroll = nullptr;
    for (TDataSet* detail : {static_cast<TDataSet*>(Events), static_cast<TDataSet*>(WasteCard),
                             static_cast<TDataSet*>(Wastes)})
        detail->SetDataSource(nullptr);
    for (TDataSource* source : {EventSource, CardSource, WasteSource, LimitSource})
        delete source;
}

QString TsNewLimitWnd::limitText(const char* field) const
{
    return CurrentText(Limit, field);
}

QString TsNewLimitWnd::wasteText(const char* field) const
{
    return CurrentText(Wastes, field);
}

QString TsNewLimitWnd::directoryKey() const
{
    // the limit's own enterprise while the list shows limits, at the start year of the limit
    const QString kodp = SummaryLimitListShown(Scope) && !limitText("KODP").isEmpty() ? limitText("KODP") : WS.Kodp;
    const bool started = HasRows(Limit) && !Limit->FieldByName(QStringLiteral("LIMD1"))->IsNull();
    return DirectoryKey(kodp, started ? DateToQt(Limit->FieldByName(QStringLiteral("LIMD1"))->AsDateTime()).year()
                                      : QDate::currentDate().year());
}

bool TsNewLimitWnd::groupOpened() const
{
    return !Scope.LimitId.isEmpty() && !Scope.ObjectId.isEmpty();
}

bool TsNewLimitWnd::electronic() const
{
    return HasRows(Limit) && ElectronicLimitLocked(limitText("NOLIMIT"), WS.AppType);
}

void TsNewLimitWnd::journal(const QString& note, const QString& table, const QString& rowId, int action)
{
    DM->WriteJournalRecord(note, LimitJournalTask, table, rowId, action);
}

bool TsNewLimitWnd::RefuseElectronic()
{
    if (!electronic())
        return false;
    QMessageBox::warning(this, QStringLiteral("Внимание..."), ElectronicLimitText);
    return true;
}

void TsNewLimitWnd::buildActions()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, const QString& hint, auto slot) {
        return AddHintedAction(this, caption, name, keys, hint, slot);
    };
    AddAct = action(QStringLiteral("Ввод"), "AddAct", QKeySequence(Qt::Key_Insert), QString(), [this] {
        if (WS.ReadOnly)
            return;
        FinishEditing();
        if (Placement->Run(TPlacementCommand::Add, ActiveGrid()))
            return;
        TKVGrid* grid = ActiveGrid();
        if (grid == WasteGrid) {
            AddWaste(true);
        } else if (grid == EventGrid) {
            if (!HasRows(Limit))
                return;
            InsertRow(Events);
            journal(QStringLiteral("Добавлен сведения о лимите на размещение отходов ") + limitText("LIMN"),
                    QStringLiteral("SVEDRAZROTX"), CurrentText(Events, "ID"), 0);
        } else if (SummaryLimitListShown(Scope)) {
            AddNewLimit();
        }
    });
    SelectAct = action(QStringLiteral("Выбор"), "SelectAct", QKeySequence(), QStringLiteral("Выбор значения из справочника"), [this] {
        if (WS.ReadOnly)
            return;
        FinishEditing();
        if (Placement->Run(TPlacementCommand::Select, ActiveGrid()))
            return;
        if (ActiveGrid() == WasteGrid)
            AddWaste(false);
    });
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), QString(), [this] {
        if (!Placement->Run(TPlacementCommand::Delete, ActiveGrid()))
            DeleteCurrent();
    });
    LoadFromPrjAct = action(QStringLiteral("из ПНООЛР"), "LoadFromPrjAct", QKeySequence(), QStringLiteral("Заполнить из ПНООЛР"), [this] {
        if (FillProjectMenu())
            ProjectMenu->popup(PointUnder(ToolBar->widgetForAction(LoadFromPrjAct)));
    });
    LoadFromLimitsAct = action(QStringLiteral("как сумму лимитов"), "LoadFromLimitsAct", QKeySequence(),
                               QStringLiteral("Заполнить как сумму лимитов по промплощадкам"), [this] { FillAsGroupSum(); });
    FillWastesAct = action(QStringLiteral("Заполнить перечень отходов из \"Исходных сведений...\""), "FillWastesAct", QKeySequence(),
                           QString(), [this] { FillWastes(); });
    ReCountAct = action(QStringLiteral("Разбивка лимитов по годам"), "ReCountAct", QKeySequence(), QString(), [this] { SplitByYears(); });
    CheckAct = action(QStringLiteral("Отметить"), "CheckAct", QKeySequence(), QStringLiteral("Отметить отход"), [this] {
        if (!Placement->Run(TPlacementCommand::Check, ActiveGrid()))
            ToggleMark();
    });
    AddInfoAct = action(QStringLiteral("Доп. инф."), "AddInfoAct", QKeySequence(), QStringLiteral("Дополнительная информация об отходе"),
                        [this] {
                            if (!HasRows(Wastes))
                                return;
                            ShowDirectoryWaste(wasteText("ID_WASTE"), WS.ReadOnly ? 0 : 1, 0);
                            Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
                        });
    ShowProjectAct = action(QStringLiteral("ПНООЛР"), "ShowProjectAct", QKeySequence(), QStringLiteral("Показать ПНООЛР"), [this] {
        FinishEditing();
        const bool readOnly = WS.ReadOnly;
        ShowMessageWindow(SearchingText);
        auto restore = qScopeGuard([readOnly] {
            FreeMessageWindow();
            WS.ReadOnly = readOnly;
        });
        RunOpener(QStringLiteral("ShowMainForm"), {1, limitText("ID_LIMIT")});
    });
    Cond1Act = action(QStringLiteral("Условия"), "Cond1Act", QKeySequence(), QString(), [this] {
        FinishEditing();
        if (HasRows(Limit))
            ShowConditionsWnd(limitText("ID"), ConditionsMode);
    });
    Cond2Act = action(QStringLiteral("Примечание"), "Cond2Act", QKeySequence(), QString(), [this] {
        FinishEditing();
        if (HasRows(Limit))
            ShowConditionsWnd(limitText("ID"), NoteMode);
    });
    MovingAct = action(QStringLiteral("Движение"), "MovingAct", QKeySequence(), QStringLiteral("Движение отхода"), [this] {
        if (HasRows(Wastes))
            ShowLimitAddInfoWnd(WasteSource);
    });
    LegendAct = action(QStringLiteral("Легенда"), "LegendAct", QKeySequence(), QStringLiteral("Цветовые обозначения"), [this] {
        QWidget* button = ToolBar->widgetForAction(LegendAct);
        const QPoint corner = PointUnder(button);
        ShowLegendWnd(corner.x(), corner.y());
    });
    SelectDocType = action(QStringLiteral("..."), "SelectDocType", QKeySequence(), QStringLiteral("Выбор типа документа"),
                           [this] { ChooseDocType(); });
    NMDAct = action(QStringLiteral("Нормативные документы"), "NMDAct", QKeySequence(), QString(), [] {
        OpenHelpFile(WS.HelpFolder + QStringLiteral("help/waste.chm"), QStringLiteral("p1021.htm"));
    });
    FeeLimitsAct = action(QStringLiteral("Показать лимиты загруженные из \"Расчета платы...\""), "FeeLimitsAct", QKeySequence(),
                          QString(), [this] {
                              FinishEditing();
                              OpenNamed(Limit, SummaryLimitsSelect(Scope, FeeLimitsAct->isChecked()));
                              UpdateActions();
                          });
    FeeLimitsAct->setCheckable(true);
    FeeLimitsAct->setChecked(true);
    UnitAct = action(QStringLiteral("..."), "UnitAct", QKeySequence(), QStringLiteral("Выбор единицы измерения"), [this] { ChangeUnit(); });
    CoefficientAct = action(QStringLiteral("..."), "CoefficientAct", QKeySequence(), QStringLiteral("Выбор коэффициента пересчета в тонны"),
                            [this] { ChangeCoefficient(); });
    auto* kinds = new QActionGroup(this);
    for (int kind = 1; kind <= 5; ++kind) {
        QAction* kindAct = action(HistoryKindName(kind), QByteArray("EventKind" + QByteArray::number(kind) + "Act").constData(),
                                  QKeySequence(), QString(), [this, kind] { SetEventKind(kind); });
        kindAct->setCheckable(true);
        kinds->addAction(kindAct);
        EventKindActs.append(kindAct);
    }
    // the help of the window's application type
    disconnect(HelpAct, &QAction::triggered, this, nullptr);
    connect(HelpAct, &QAction::triggered, this, ShowingErrors(this, [this] { ShowHelpFile(); }));

    ProjectMenu = new QMenu(this);
    ProjectMenu->setObjectName(QStringLiteral("ProjectMenu"));
}

void TsNewLimitWnd::buildWindow()
{
    const bool issuing = WS.AppType == 2;
    BuildFileMenu({AddAct, SelectAct, DelAct, FillWastesAct, nullptr, ReCountAct, nullptr, FeeLimitsAct});
    FileToolBar->removeAction(HelpAct);
    QMenu* help = AddMenuButton(this, FileToolBar, QStringLiteral("Помощь"));
    help->addAction(HelpAct);
    help->addAction(NMDAct);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addAction(AddAct);
    ToolBar->addAction(SelectAct);
    if (Scope.ObjectId == QLatin1String("-1")) {
        QMenu* fill = AddMenuButton(this, ToolBar, QStringLiteral("Заполнить"));
        ToolBar->actions().constLast()->setVisible(issuing);
        fill->addAction(LoadFromPrjAct);
        fill->addAction(LoadFromLimitsAct);
    } else {
        ToolBar->addAction(LoadFromPrjAct);
    }
    ToolBar->addAction(CheckAct);
    AddDeleteTool(DelAct, TDeleteToolShows::Docked);
    for (QAction* tool : {AddInfoAct, ShowProjectAct})
        ToolBar->addAction(tool);
    QMenu* conditions = AddMenuButton(this, ToolBar, QStringLiteral("Условия"));
    ToolBar->actions().constLast()->setVisible(WS.AppType != 1);
    conditions->addAction(Cond1Act);
    conditions->addAction(Cond2Act);
    for (QAction* tool : {FindAct, MovingAct, Placement->AnalizAct, LegendAct})
        ToolBar->addAction(tool);
    // the print menu and its prints
    Prints = new TSummaryLimitPrints(*this);
    AddCloseButton();
    if (!Scope.LimitId.isEmpty())
        CloseAct->setText(QStringLiteral("Назад"));
    LoadFromPrjAct->setVisible(issuing);
    ShowProjectAct->setVisible(issuing);
    CheckAct->setVisible(issuing);
    LegendAct->setVisible(SummaryLimitListShown(Scope));

    Body->addWidget(buildHeader());
    Splitter = new QSplitter(Qt::Vertical, DocPanel);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    LimitGrid = NewWatchedGrid(Splitter, "LimitGrid", this);
    LimitGrid->ReadOnly = true;
    const bool group = groupOpened();
    AddGridColumns(LimitGrid, {{"LIMN", "Регистрац. №", "Регистрационный номер", 90},
                               {"LIMD3", "Дата выдачи", "Дата выдачи", 80},
                               {"LIMD1", "Действует с", "Действует с", 80},
                               {"LIMD2", "Дата окончания", "Дата окончания", 80},
                               {group ? "NAIP" : "NOTE", group ? "Природопользователь" : "Примечание",
                                group ? "Природопользователь" : "Примечание", 200}});
    LimitGrid->SetDataSource(LimitSource);
    LimitGrid->setVisible(SummaryLimitListShown(Scope));
    LimitGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColour, QColor&, bool highlight) {
        if (highlight || !HasRows(Limit))
            return;
        if (ElectronicLimitLocked(limitText("NOLIMIT"), WS.AppType))
            fontColour = LimitListColour(TLimitListKind::Electronic);
        else if (!limitText("IDPOL").isEmpty())
            fontColour = LimitListColour(TLimitListKind::OwnObjects);
        else
            fontColour = LimitListColour(TLimitListKind::Issued);
    };
    // a group's own row carries the group picture at the right edge of its first cell
    LimitGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol != 0 || !HasRows(Limit) || limitText("GROUP_CNT").toInt() == 0)
            return;
        const int side = rect.height() - 2;
        style()->standardIcon(QStyle::SP_DirIcon).paint(&painter, QRect(rect.right() - side, rect.top() + 1, side, side));
    };
    LimitGrid->OnExit = [this](QObject*) { ShowingErrors(this, [this] { PostPendingEdit(Limit); })(); };

    MainPages = new QTabWidget(Splitter);
    MainPages->setObjectName(QStringLiteral("MainPages"));
    MainPages->addTab(new QWidget(MainPages), QStringLiteral("Лимиты"));
    MainPages->addTab(buildWastePage(), QStringLiteral("Отходы"));
    MainPages->addTab(NewLimitEventsPage(this, EventKindActs, EventSource, "EventGrid",
                                         {{"DATEIZM", "Дата", "Дата", 83},
                                          {"NUMBER_OF_BLANK", "№ бланка", "№ бланка", 90},
                                          {"PRIM", "Основание", "Основание", 300},
                                          {"DATED", "Дата уничтожения", "Дата уничтожения", 100}},
                                         EventGrid),
                      QStringLiteral("Сведения"));
    MainPages->addTab(NewLimitProjectFields(MainPages, LimitSource, true), QStringLiteral("Сведения о ПНООЛР"));
    MainPages->addTab(NewLimitSignaturesPage(
                          MainPages, LimitSource, SignatureButtonCount, [this](int button) { FillSignature(button); },
                          [this](int button) { SaveSignatureDefault(button); }),
                      QStringLiteral("Подписи"));
    MainPages->setTabVisible(LimitsPage, false);
    for (int page : {EventsPage, ProjectPage, SignaturesPage})
        MainPages->setTabVisible(page, WS.AppType != 1);
    connect(MainPages, &QTabWidget::currentChanged, this, ShowingErrors(this, [this] {
                if (MainPages->currentIndex() == EventsPage)
                    SetEventKind(ReissueKind);
            }));
    Splitter->setStretchFactor(1, 1);
    // moving the splitter makes the same switch by the height left to the pages
    connect(Splitter, &QSplitter::splitterMoved, this, [this] { showProjectAsPanel(MainPages->height() > 400); });
    Body->addWidget(Splitter, 1);
}

QWidget* TsNewLimitWnd::buildHeader()
{
    auto* header = new QGroupBox(QStringLiteral("Лимит на размещение отходов"), DocPanel);
    header->setObjectName(QStringLiteral("HeaderBox"));
    auto* layout = new QGridLayout(header);
    layout->addWidget(new QLabel(QStringLiteral("Организация:"), header), 0, 0);
    OrganizationEdit = new QLineEdit(header);
    OrganizationEdit->setObjectName(QStringLiteral("OrganizationEdit"));
    OrganizationEdit->setReadOnly(true);
    layout->addWidget(OrganizationEdit, 0, 1, 1, Scope.LimitId.isEmpty() ? 9 : 7);
    const std::pair<const char*, const char*> fields[] = {
        {"Рег. № (№ уведомл.):", "LIMN"}, {"Дата рег.\r\n(выдачи):", "LIMD3"}, {"Дата\r\nокончания:", "LIMD2"},
        {"Действует с:", "LIMD1"},        {"№ бланка:", "NUMBER_OF_BLANK"},     {"Приказ №:", "ORDER_NMB"},
        {"от:", "ORDER_DATE"},            {"Тип документа:", "DOC_NAME"}};
    // the short header of the list modes leaves the number and the dates to the list and keeps the
    // rest on one line
    const bool full = !Scope.LimitId.isEmpty();
    header->setFixedHeight(full ? 95 : 67);
    layout->setContentsMargins(6, 0, 6, 2);
    layout->setVerticalSpacing(2);
    int index = 0;
    for (const auto& [label, field] : fields) {
        const int place = full ? index : index - 3;
        const int row = full ? 1 + place / 4 : 1;
        const int column = full ? (place % 4) * 2 : place * 2;
        auto* caption = new QLabel(QString::fromUtf8(label), header);
        TDBEdit* edit = NewFieldEdit(header, LimitSource, field, WS.ReadOnly || index == 7);
        if (place < 0) {
            caption->hide();
            edit->hide();
        } else if (index == 7) {
            layout->addWidget(caption, row, column);
            auto* typeRow = new QHBoxLayout;
            typeRow->addWidget(edit, 1);
            QToolButton* choose = NewSmallButton(header, QStringLiteral("DocTypeButton"), QStringLiteral("..."), SelectDocType->toolTip());
            choose->setDefaultAction(SelectDocType);
            typeRow->addWidget(choose);
            layout->addLayout(typeRow, row, column + 1);
        } else {
            layout->addWidget(caption, row, column);
            layout->addWidget(edit, row, column + 1);
        }
        // leaving a date of validity posts the limit and re-reads the burial rows
        if (index == 2 || index == 3)
            connect(edit, &QLineEdit::editingFinished, this, ShowingErrors(this, [this] {
                        if (!IsEditing(Limit))
                            return;
                        Limit->Post();
                        Placement->Open();
                    }));
        ++index;
    }
    return header;
}

QWidget* TsNewLimitWnd::buildWastePage()
{
    WasteSplitter = new QSplitter(Qt::Vertical);
    WasteSplitter->setObjectName(QStringLiteral("WasteSplitter"));
    auto* top = new QWidget(WasteSplitter);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    WasteGrid = NewWatchedGrid(top, "WasteGrid", this);
    AddGridColumns(WasteGrid, {{"KTV", "Код отхода", "Код отхода по РККО", 85},
                               {"NKTV", "Наименование", "Наименование отхода по РККО", 200},
                               {"KL_OP", "КО", "Класс опасности", 20},
                               {"KTV786", "Код по ФККО", "Код отхода по ФККО", 85},
                               {"NKTV786", "Наименование по ФККО", "Наименование отхода по ФККО", 200},
                               {"NORM", "Образование, т", "Нормативное образование отхода, т", 80},
                               {"VNORM", "Образование", "Образование м3 или шт", 100}});
    for (int column = 0; column < WasteGrid->Columns().Count(); ++column)
        WasteGrid->Column(column)->SetReadOnly(column != 5);
    WasteGrid->SetDataSource(WasteSource);
    WasteGrid->OnTitleClick = [this](TColumn* column) {
        if (column && column->FieldName() != QLatin1String("VNORM"))
            ShowingErrors(this, [this, field = column->FieldName()] { openWastes(ToggledOrder(wasteOrder_, field)); })();
    };
    WasteGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColour, QColor&, bool highlight) {
        if (!highlight && HasRows(Wastes) && MarkedWastes.contains(wasteText("ID")))
            fontColour = Qt::red;
    };
    WasteGrid->OnDblClick = [this](QObject*) {
        if (WS.AppType == 2)
            ShowingErrors(this, [this] { ToggleMark(); })();
    };
    topLayout->addWidget(WasteGrid, 1);
    topLayout->addWidget(buildWastePanel(top));

    // the placement pages of the current waste
    WasteSplitter->addWidget(Placement);
    WasteSplitter->setStretchFactor(1, 1);
    return WasteSplitter;
}

void TsNewLimitWnd::SetPanelOpen(bool open)
{
    panelOpen_ = open;
    WastePanel->setMaximumHeight(open ? QWIDGETSIZE_MAX : PanelClosedHeight);
    PanelButton->setText(open ? QStringLiteral("Свернуть панель") : QStringLiteral("Открыть панель"));
}

QWidget* TsNewLimitWnd::buildWastePanel(QWidget* parent)
{
    WastePanel = new QWidget(parent);
    WastePanel->setObjectName(QStringLiteral("WastePanel"));
    auto* form = new QGridLayout(WastePanel);
    form->setContentsMargins(2, 2, 2, 2);
    const auto addRow = [form](int at, const QString& text, QWidget* field, QWidget* after = nullptr) {
        return AddPanelRow(form, at, text, field, after);
    };
    PanelButton = NewSmallButton(WastePanel, QStringLiteral("PanelButton"), QStringLiteral("Открыть панель"), QString());
    connect(PanelButton, &QToolButton::clicked, this, [this] {
        SetPanelOpen(!panelOpen_);
    });
    addRow(0, QStringLiteral("Наименование отхода\r\nпо РККО:"), NewFieldEdit(WastePanel, WasteSource, "NKTV", true), PanelButton);
    addRow(1, QStringLiteral("Наименование\r\nотхода по ФККО:"), NewFieldEdit(WastePanel, WasteSource, "NKTV786", true));
    addRow(2, QStringLiteral("Опасные свойства отхода:"), NewFieldEdit(WastePanel, CardSource, "NKSO", true));
    const TUnitRows unit = AddUnitRows(form, 3, WasteSource, CardSource, UnitAct);
    UnitLabel = unit.UnitLabel;
    DensityLabel = unit.DensityLabel;
    DensityEdit = unit.DensityEdit;
    DensityUnitLabel = unit.DensityUnitLabel;
    CoefficientRow = new QWidget(WastePanel);
    CoefficientRow->setObjectName(QStringLiteral("CoefficientRow"));
    auto* coefficient = new QHBoxLayout(CoefficientRow);
    coefficient->setContentsMargins(0, 0, 0, 0);
    coefficient->addWidget(new QLabel(QStringLiteral("Нормативно-методическая документация\r\nпо выбору коэффициента пересчета:"), CoefficientRow));
    coefficient->addWidget(NewFieldEdit(CoefficientRow, WasteSource, "NMD", true), 1);
    QToolButton* coefficientButton =
        NewSmallButton(CoefficientRow, QStringLiteral("CoefficientButton"), QStringLiteral("..."), CoefficientAct->toolTip());
    coefficientButton->setDefaultAction(CoefficientAct);
    coefficient->addWidget(coefficientButton);
    form->addWidget(CoefficientRow, 5, 0, 1, 3);
    ProjectPanel = NewLimitProjectFields(WastePanel, LimitSource, false);
    ProjectPanel->setObjectName(QStringLiteral("ProjectPanel"));
    form->addWidget(ProjectPanel, 0, 3, 6, 1);
    SetPanelOpen(false);
    return WastePanel;
}

void TsNewLimitWnd::openWastes(const QString& order)
{
    wasteOrder_ = order;
    OpenNamed(Wastes, {QStringLiteral("select * from LIMIT_PHSV where ID_LIMIT = :ID and YEAR_ = 3 and WKIND = 1 order by ") + order, {}});
}

void TsNewLimitWnd::UpdateData()
{
    ShowMessageWindow(SearchingText);
    auto freeWait = qScopeGuard([] { FreeMessageWindow(); });
    InsertGuard = true;
    QString organization = LimitOrganizationText(DM->GetEnterpriseShortName(WS.Kodp), WS.Region, DM->GetRegionFullName(WS.Region));
    if (!Scope.ObjectId.isEmpty() && Scope.ObjectId != QLatin1String("-1"))
        organization += QStringLiteral(", ") + DM->GetSqlValue(QStringLiteral("select NAME from POLIGONS where ID = ?"), {Scope.ObjectId});
    OrganizationEdit->setText(organization);
    OpenNamed(Limit, SummaryLimitsSelect(Scope, FeeLimitsAct->isChecked()));
    openWastes(QStringLiteral("KTV"));
    OpenNamed(WasteCard, {QStringLiteral("select * from B1001OT where ID1 = :ID_WASTE"), {}});
    Placement->Open();
    SetEventKind(ReissueKind);
    MainPages->setCurrentIndex(WastesPage);
    Placement->SetPage(ppOthersBurial);
    ShowCaptions();
    SetEIView();
    UpdateActions();
}

void TsNewLimitWnd::FinishEditing()
{
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        if (edit->hasFocus())
            edit->UpdateRecord();
    for (TDataSet* set : {static_cast<TDataSet*>(Limit), static_cast<TDataSet*>(Wastes), static_cast<TDataSet*>(WasteCard),
                          static_cast<TDataSet*>(Events)})
        PostPendingEdit(set);
    Placement->FinishEditing();
}

void TsNewLimitWnd::UpdateActions()
{
    if (!AddAct || !WasteGrid)
        return;
    const bool editable = !WS.ReadOnly;
    const bool limit = HasRows(Limit);
    TKVGrid* grid = ActiveGrid();
    const bool wasteGrid = grid == WasteGrid;
    const bool storageGrid = grid && grid == Placement->StorageGrid;
    const bool placementGrid = grid && (grid == Placement->OthersGrid || grid == Placement->OwnGrid || storageGrid);
    if (grid == WasteGrid || grid == EventGrid)
        AddAct->setEnabled(editable && limit);
    else if (placementGrid)
        AddAct->setEnabled(editable && HasRows(Wastes));
    else
        AddAct->setEnabled(editable && SummaryLimitListShown(Scope));
    SelectAct->setEnabled(editable && HasRows(Wastes) && (wasteGrid || placementGrid));
    const bool issuing = WS.AppType == 2;
    // a placement grid deletes and marks its own rows
    DelAct->setEnabled(editable && (!placementGrid || HasRows(grid->DataSource()->DataSet())));
    LoadFromPrjAct->setEnabled(limit && editable && issuing);
    LoadFromLimitsAct->setEnabled(editable && limit && limitText("GROUP_CNT").toInt() != 0);
    ReCountAct->setEnabled(limit && limitText("NOLIMIT") != QString::number(ElectronicLimit));
    if (storageGrid) {
        CheckAct->setEnabled(editable && issuing && HasRows(Placement->Storage()));
        CheckAct->setText(Placement->CheckCaption());
    } else {
        CheckAct->setEnabled(issuing && HasRows(Wastes));
        CheckAct->setText(MarkedWastes.contains(wasteText("ID")) ? QStringLiteral("Очистить") : QStringLiteral("Отметить"));
    }
    ShowProjectAct->setEnabled(!limitText("ID_LIMIT").isEmpty());
    MovingAct->setEnabled(limit && (wasteGrid || grid == nullptr));
    LegendAct->setEnabled(SummaryLimitListShown(Scope));
    FeeLimitsAct->setEnabled(SummaryLimitListShown(Scope));
    SelectDocType->setEnabled(editable && limit);
    const bool locked = electronic() && WS.AppType == 1;
    UnitAct->setEnabled(editable && !wasteText("ID_WASTE").isEmpty() && !locked);
    CoefficientAct->setEnabled(editable && HasRows(Wastes) && wasteText("KEI") != QString::number(TonneUnit) && !locked);
    for (QAction* kind : EventKindActs)
        kind->setEnabled(limit);
}

void TsNewLimitWnd::AddNewLimit()
{
    if (WS.ReadOnly)
        return;
    const QString id = CreateSummaryLimit(Scope, WS.AppType, QDate::currentDate());
    Limit->ReQuery();
    Limit->Locate(QStringLiteral("ID"), id, {});
}

void TsNewLimitWnd::AddWaste(bool add)
{
    if (WS.ReadOnly || !HasRows(Limit) || RefuseElectronic())
        return;
    if (add) {
        QString answer;
        if (!PickDirectoryWastes(wasteText("ID_WASTE"), answer, directoryKey()))
            return;
        // a waste chosen again makes a further row: the limit keeps what it was given
        if (AddLimitWastes(limitText("ID"), WS.Kodp, WS.Region, answer.split(QLatin1Char('\n')), limitText("LIMN")) > 0)
            Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
        ResizeAll();
        return;
    }
    ReplaceLimitWaste(Wastes, limitText("LIMN"), directoryKey());
}

void TsNewLimitWnd::DeleteCurrent()
{
    if (WS.ReadOnly)
        return;
    FinishEditing();
    TKVGrid* grid = ActiveGrid();
    if (grid == WasteGrid) {
        if (RefuseElectronic() || !HasRows(Wastes))
            return;
        if (Ask(QStringLiteral("Удалить ") + wasteText("NKTV") + QStringLiteral(" (") + wasteText("KTV") + QStringLiteral(")?")) !=
            QMessageBox::Yes)
            return;
        journal(QStringLiteral("Удален отход ") + wasteText("KTV") + QStringLiteral(" ") + wasteText("NKTV") + QStringLiteral(" ID_WASTE=") +
                    wasteText("ID_WASTE") + QStringLiteral(" из лимита ") + limitText("LIMN"),
                QStringLiteral("LIMIT_PHSV"), wasteText("ID"), 1);
        MarkedWastes.remove(wasteText("ID"));
        Wastes->Delete();
        return;
    }
    if (grid == EventGrid) {
        if (!HasRows(Events) || RefuseElectronic())
            return;
        if (Ask(QStringLiteral("Удалить запись от ") + CurrentText(Events, "DATEIZM") + QStringLiteral("?")) == QMessageBox::Yes)
            Events->Delete();
        return;
    }
    if (!HasRows(Limit))
        return;
    const QString member = limitText("ID");
    if (groupOpened() && member != Scope.LimitId) {
        if (Ask(QStringLiteral("Удалить лимит № ") + limitText("LIMN") + QStringLiteral(" из группового лимита?\r\n") +
                QStringLiteral("Внимание: из  общего списка лимит при этом не удаляется.")) != QMessageBox::Yes)
            return;
        RemoveGroupMember(Scope.LimitId, member);
        Limit->ReQuery();
        return;
    }
    if (Ask(QStringLiteral("Удалить лимит № ") + limitText("LIMN") + QStringLiteral("?")) != QMessageBox::Yes)
        return;
    journal(QStringLiteral("Удален лимит на размещение отходов ") + limitText("LIMN") + QStringLiteral(" от ") + limitText("LIMD1"),
            QStringLiteral("WASTE_PMAIN"), member, 1);
    Limit->Delete();
}

void TsNewLimitWnd::SplitByYears()
{
    if (WS.ReadOnly || !HasRows(Limit) || !ReCountAct->isEnabled())
        return;
    FinishEditing();
    if (Ask(QStringLiteral("Разбить лимиты на захоронение и хранение по годам\r\nв соответствии с периодом действия лимита?\r\n"
                           "Внимание: существующая разбивка будет заменена новой!")) != QMessageBox::Yes)
        return;
    {
        ShowMessageWindow(QStringLiteral("Подождите, идет разбивка лимитов..."));
        auto freeWait = qScopeGuard([] { FreeMessageWindow(); });
        // the database splits the placement by years when the end date changes: it is moved to the
        // start and back, each posted
        TField* end = Limit->FieldByName(QStringLiteral("LIMD2"));
        const QVariant kept = end->AsVariant();
        Limit->Edit();
        end->SetAsVariant(Limit->FieldByName(QStringLiteral("LIMD1"))->AsVariant());
        Limit->Post();
        Limit->Edit();
        end->SetAsVariant(kept);
        Limit->Post();
    }
    Placement->Open();
}

void TsNewLimitWnd::ShowCaptions()
{
    if (!Placement)
        return;
    const TLimitYearHeadings headings = LimitYearHeadings(FieldDate(Limit, "LIMD1"), FieldDate(Limit, "LIMD2"));
    Placement->ShowCaptions(headings);
    if (headings.TooLong)
        QMessageBox::warning(this, QStringLiteral("Внимание!"), LimitTooLongText);
}

void TsNewLimitWnd::FillWastes()
{
    if (WS.ReadOnly || !HasRows(Limit))
        return;
    const QString limit = limitText("ID");
    if (LimitHasWastes(limit)) {
        if (QMessageBox::question(this, QStringLiteral("вопрос"), QStringLiteral("Очистить существующий перечень отходов?"),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
            return;
        ClearLimitWastes(limit);
    }
    ShowMessageWindow(SearchingText);
    auto freeWait = qScopeGuard([] { FreeMessageWindow(); });
    FillLimitWastesFromSource(limit, WS.Kodp, WS.Region);
    Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
}

bool TsNewLimitWnd::FillProjectMenu()
{
    return FillLimitProjectMenu(this, ProjectMenu, ProjectIds, [this](int index) { FillFromProject(index); });
}

void TsNewLimitWnd::FillFromProject(int index)
{
    const QString caption = ProjectMenu->actions().value(index) ? ProjectMenu->actions().value(index)->text() : QString();
    if (FillLimitFromProjectAsked(this, Limit, caption, ProjectIds.value(index)))
        UpdateActions();
}

void TsNewLimitWnd::FillAsGroupSum()
{
    if (WS.ReadOnly || !HasRows(Limit))
        return;
    const QString limit = limitText("ID");
    QString question = QStringLiteral("Заполнить лимиты на размещение отходов как сумму лимитов по промплощадкам?");
    if (LimitHasWastes(limit))
        question += QStringLiteral("\r\nВнимание: существующие лимиты будут заменены суммарными!");
    if (Ask(question) != QMessageBox::Yes)
        return;
    FinishEditing();
    FillGroupLimitAsSum(limit);
    Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TsNewLimitWnd::SetEventKind(int kind)
{
    EventKind = kind;
    OpenLimitEvents(Events, EventKindActs, kind);
    // the blank number and the destruction date belong to spoiled blanks
    const bool blanks = kind == 5;
    for (int column : {1, 3}) {
        EventGrid->Column(column)->SetVisible(blanks);
        EventGrid->Column(column)->SetWidth(blanks ? (column == 1 ? 90 : 100) : 0);
    }
}

void TsNewLimitWnd::ChangeUnit()
{
    if (WS.ReadOnly || wasteText("ID_WASTE").isEmpty() || RefuseElectronic())
        return;
    if (ChooseLimitWasteUnit(Wastes))
        SetEIView();
}

void TsNewLimitWnd::ChangeCoefficient()
{
    if (WS.ReadOnly || !HasRows(Wastes) || wasteText("KEI") == QString::number(TonneUnit) || RefuseElectronic())
        return;
    ChooseLimitConversionDocument(Wastes);
}

void TsNewLimitWnd::ChooseDocType()
{
    if (WS.ReadOnly || !HasRows(Limit))
        return;
    const QString code = PickCatalogue(QStringLiteral("DOC_TYPE_TABLE"), 1, 1, QString(), limitText("DOC_TYPE"));
    if (code.isEmpty())
        return;
    EditUnlessEditing(Limit);
    Limit->FieldByName(QStringLiteral("DOC_TYPE"))->SetAsString(code);
    Limit->Post();
    Limit->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TsNewLimitWnd::ToggleMark()
{
    if (WS.AppType != 2 || !HasRows(Wastes))
        return;
    const QString id = wasteText("ID");
    if (!MarkedWastes.remove(id))
        MarkedWastes.insert(id);
    WasteGrid->viewport()->update();
    UpdateActions();
}

void TsNewLimitWnd::FillSignature(int button)
{
    FillLimitSignature(Limit, button);
}

void TsNewLimitWnd::SaveSignatureDefault(int button)
{
    SaveLimitSignatureDefault(this, Limit, button);
}

void TsNewLimitWnd::ShowHelpFile()
{
    if (WS.AppType == 1)
        ShowHelp(QStringLiteral("ud_waste_limit.chm"), QStringLiteral("um33.htm"));
    else
        ShowHelp(QStringLiteral("topwaste.chm"), QStringLiteral("rm007.htm#b01"));
}

void TsNewLimitWnd::SetEIView()
{
    if (!WastePanel)
        return;
    const QVariant kei = HasRows(Wastes) ? Wastes->FieldByName(QStringLiteral("KEI"))->AsVariant() : QVariant();
    const TLimitUnitView view = LimitUnitView(kei);
    for (QWidget* tonnes : findChildren<QWidget*>())
        if (tonnes->property("tonnes").toBool())
            tonnes->setVisible(view.TonnesShown);
    CoefficientRow->setVisible(view.TonnesShown);
    ApplyDensityView(view, DensityLabel, DensityEdit, DensityUnitLabel);
    UnitLabel->setStyleSheet(HasRows(Wastes) && wasteText("KEI").isEmpty() ? QStringLiteral("color: red") : QString());
}

void TsNewLimitWnd::ApplyLayout(int clientHeight)
{
    const bool tall = clientHeight > 650;
    showProjectAsPanel(tall);
    LimitGrid->setMinimumHeight(tall ? 70 : 55);
    WasteGrid->setMinimumHeight(!tall ? 65 : clientHeight <= 850 ? 150 : 250);
    if (!panelOpen_ && clientHeight > 750)
        SetPanelOpen(true);
}

void TsNewLimitWnd::showProjectAsPanel(bool panel)
{
    MainPages->setTabVisible(ProjectPage, !panel && WS.AppType != 1);
    ProjectPanel->setVisible(panel && WS.AppType != 1);
    AddInfoAct->setVisible(!panel);
    AddInfoAct->setEnabled(!panel && HasRows(Wastes));
}

void TsNewLimitWnd::ResizeAll()
{
    if (!WasteGrid)
        return;
    ApplyLayout(height());
    FitColumnToGrid(LimitGrid, 4, 60);
    FitColumnToGrid(WasteGrid, 1, 60);
    FitColumnToGrid(EventGrid, 2, 60);
}

void TsNewLimitWnd::DockedModeChanged(bool docked)
{
    TInventoryWnd::DockedModeChanged(docked);
    if (!Scope.LimitId.isEmpty())
        CloseAct->setText(QStringLiteral("Назад"));
}

void TsNewLimitWnd::keyPressEvent(QKeyEvent* event)
{
    // Enter in a grid posts its row and moves on to the next control
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && qobject_cast<TKVGrid*>(focusWidget())) {
        ShowingErrors(this, [this] { FinishEditing(); })();
        focusNextChild();
        return;
    }
    TInventoryWnd::keyPressEvent(event);
}

void ShowSummaryLimitWnd(const QString& limitId, const QString& objectId)
{
    auto* window = new TsNewLimitWnd(limitId, objectId);
    window->SetPanelOpen(true);
    ShowInventoryWindow(window, true);
}

void RegisterSummaryLimitWindows()
{
    RegisterOpener(QStringLiteral("ShowSummaryLimitWnd"), [](const QVariantList& args) {
        ShowSummaryLimitWnd(args.value(0).toString(), args.value(1).toString());
        return QString();
    });
}

}   // namespace waste
