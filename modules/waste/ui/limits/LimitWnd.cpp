#include "modules/waste/ui/limits/LimitWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/ConditionTexts.h"
#include "modules/waste/core/limits/LimitDefaults.h"
#include "modules/waste/core/limits/LimitDocuments.h"
#include "modules/waste/core/limits/LimitRows.h"
#include "modules/waste/core/limits/LimitRules.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/WasteServices.h"
#include "modules/waste/ui/limits/ConditionsWnd.h"
#include "modules/waste/ui/limits/LegendWnd.h"
#include "modules/waste/ui/limits/LimitRegionalForms.h"
#include "modules/waste/ui/limits/PlacementPageKit.h"
#include "modules/waste/ui/limits/LimitPages.h"
#include "modules/waste/ui/limits/StoreWasteWnd.h"
#include "modules/waste/ui/limits/WasteDirectoryCard.h"
#include "modules/waste/ui/registers/RegisterCommon.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/host/PluginExports.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QScopeGuard>

namespace waste {

namespace {

const QString NoUnitText = QStringLiteral("Необходимо выбрать единицу измерения!");

// The quantity pairs of a limit's waste: page, label, own-unit field, tonnes field.
struct TQuantityRow
{
    const char* Page;
    const char* Label;
    const char* Own;
    const char* Tonnes;
};
const TQuantityRow QuantityRows[] = {
    {"Образ., поступл.", "Нормативное\r\nобразование отхода:", "FACT", "NORM"},
    {"Образ., поступл.", "Поступление отхода:", "FACTP", "NORMP"},
    {"Вр. хранение", "Предельное хранение\r\nна промплощадках:", "FACTL", "NORML"},
    {"Вр. хранение", "На собственных объектах:\r\nдлительного хранения:", "FACTLS", "NORMLS"},
    {"Передано", "Передано другим\r\nпредприятиям:", "FACTS", "NORMS"},
    {"Исп./Обезвр.", "Использовано:", "FACTI", "NORMI"},
    {"Исп./Обезвр.", "Обезврежено:", "FACTO", "NORMO"},
};

}   // namespace

TLimitWnd::TLimitWnd(const QString& limitId)
    : TLimitWnd(limitId, TDeferredBuild{})
{
    BuildWindow();
    UpdateData();
}

TLimitWnd::TLimitWnd(const QString& limitId, TDeferredBuild)
    : TInventoryWnd(nullptr, QString(), QString(), QStringLiteral("Лимиты на размещение отходов"), 1), LimitId(limitId)
{
    setObjectName(QStringLiteral("LimitWnd"));
    setWindowTitle(QStringLiteral("Лимиты на размещение отходов"));
    HelpTopic = QStringLiteral("um33.htm");
    PeriodAct->setVisible(false);
    PeriodAct->setEnabled(false);   // limits have no period of their own
    StaticText->hide();
    Limit = CreateInventoryDataSet(QStringLiteral("WASTE_PMAIN"), QStringLiteral("WASTE_PMAIN"), {}, false);
    Limit->BeforePost = [](TDataSet* row) {
        const QDate end = DateToQt(row->FieldByName(QStringLiteral("LIMD2"))->AsDateTime());
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(
            LimitYear(row->FieldByName(QStringLiteral("LIMD2"))->IsNull() ? QDate() : end, QDate::currentDate()));
    };
    LimitSource = new TDataSource(Limit);
    Wastes = CreateInventoryDataSet(QStringLiteral("LIMIT_PHSV"), QStringLiteral("LIMIT_PHSV"), [this](TDataSet* set) {
        if (set->RecordCount() == 2)
            ResizeAll();
    });
    Wastes->SetDataSource(LimitSource);
    Wastes->BeforeEdit = [this](TDataSet*) {
        if (UnitMissing())
            throw EAbort();
    };
    WasteSource = new TDataSource(Wastes);
    WasteCard = CreateInventoryDataSet(QStringLiteral("B1001OT"), QStringLiteral("B1001OT"), {}, false);
    WasteCard->SetDataSource(WasteSource);
    WasteCard->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID1"))->IsNull()) {
            row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
            row->FieldByName(QStringLiteral("ID1"))->SetAsString(wasteText("ID_WASTE"));
        }
    };
    CardSource = new TDataSource(WasteCard);
    Own = CreateInventoryDataSet(QStringLiteral("WASTE_ACCOMODATION"), QStringLiteral("WASTE_ACCOMODATION"));
    Own->SetDataSource(WasteSource);
    Own->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("IDM"))->SetAsString(wasteText("ID_WASTE"));
        row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(CurrentLimitId());
        row->FieldByName(QStringLiteral("KEI"))->SetAsString(wasteText("KEI"));
        row->FieldByName(QStringLiteral("PLACE"))->SetAsInteger(2);
        row->FieldByName(QStringLiteral("USL1"))->SetAsString(QStringLiteral("0"));
        row->FieldByName(QStringLiteral("USL2"))->SetAsString(QStringLiteral("0"));
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
    };
    Own->AfterScroll = [this](TDataSet*) { refreshOwnObject(); };
    OwnSource = new TDataSource(Own);
    Others = CreateInventoryDataSet(QStringLiteral("WASTE_SUPPLIERS"), QStringLiteral("WASTE_SUPPLIERS"));
    Others->SetDataSource(WasteSource);
    Others->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->IsNull()) {
            row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
            row->FieldByName(QStringLiteral("IDM"))->SetAsString(wasteText("ID_WASTE"));
            row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(CurrentLimitId());
            row->FieldByName(QStringLiteral("USL1"))->SetAsString(QStringLiteral("0"));
            row->FieldByName(QStringLiteral("USL2"))->SetAsString(QStringLiteral("0"));
        }
        const auto part = [row](const char* field) { return row->FieldByName(QString::fromLatin1(field))->AsString().toLongLong(); };
        const QString registered = RegisteredObjectId(part("RGN0"), part("RGN1"), part("RGN2"), part("NOB"));
        if (!registered.isEmpty())
            row->FieldByName(QStringLiteral("ID_POLIG"))->SetAsString(registered);
    };
    Others->AfterScroll = [this](TDataSet*) { UpdateActions(); };
    OthersSource = new TDataSource(Others);
    History = CreateInventoryDataSet(QStringLiteral("SVEDRAZROTX"), QStringLiteral("SVEDRAZROTX"));
    History->SetDataSource(LimitSource);
    History->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("ID1"))->SetAsString(CurrentLimitId());
        row->FieldByName(QStringLiteral("PRIZN"))->SetAsInteger(HistoryKind);
    };
    HistorySource = new TDataSource(History);
    Wastes->AfterScroll = [this](TDataSet*) {
        ApplyUnitView();
        UpdateActions();
    };
}

void TLimitWnd::BuildWindow()
{
    buildActions();
    buildWindow();
}

TNamedSql TLimitWnd::LimitsSelect() const
{
    return {QStringLiteral("select * from WASTE_PMAIN where ID = :pID"), {{QStringLiteral("pID"), LimitId}}};
}

QString TLimitWnd::WasteEnterprise() const
{
    return WS.Kodp;
}

QString TLimitWnd::CurrentLimitId() const
{
    return limitText("ID");
}

TLimitWnd::~TLimitWnd()
{
    for (TKVGrid* grid : {WasteGrid, OthersGrid, OwnGrid, HistoryGrid})
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    Wastes->AfterScroll = nullptr;
    Own->AfterScroll = nullptr;
    Others->AfterScroll = nullptr;
    for (TDataSet* detail : {static_cast<TDataSet*>(History), static_cast<TDataSet*>(Others), static_cast<TDataSet*>(Own),
                             static_cast<TDataSet*>(WasteCard), static_cast<TDataSet*>(Wastes)})
        detail->SetDataSource(nullptr);
    for (TDataSource* source : {HistorySource, OthersSource, OwnSource, CardSource, WasteSource, LimitSource})
        delete source;
}

QString TLimitWnd::limitText(const char* field) const
{
    return CurrentText(Limit, field);
}

QString TLimitWnd::wasteText(const char* field) const
{
    return CurrentText(Wastes, field);
}

void TLimitWnd::journal(const QString& note, const QString& table, const QString& rowId, int action)
{
    DM->WriteJournalRecord(note, LimitJournalTask, table, rowId, action);
}

bool TLimitWnd::dumpsitesLoaded() const
{
    return Siblings.DumpShowKl != nullptr;
}

void TLimitWnd::buildActions()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, const QString& hint, auto slot) {
        return AddHintedAction(this, caption, name, keys, hint, slot);
    };
    AddAct = action(QStringLiteral("Ввод"), "AddAct", QKeySequence(Qt::Key_Insert), QString(), [this] { AddRow(); });
    SelectAct = action(QStringLiteral("Выбор"), "SelectAct", QKeySequence(), QStringLiteral("Выбор значения из справочника"),
                       [this] { SelectRow(); });
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), QString(), [this] { DeleteCurrent(); });
    StoreAllAct = action(QStringLiteral("Разместить"), "StoreAllAct", QKeySequence(),
                         QStringLiteral("Разместить отходы с учетом вместимости объектов размещения"), [this] { StorePlacement(false); });
    AddInfoAct = action(QStringLiteral("Доп. инф."), "AddInfoAct", QKeySequence(), QStringLiteral("Дополнительная информация об отходе"), [this] {
        ShowDirectoryWaste(wasteText("ID_WASTE"), WS.ReadOnly ? 0 : 1, 0);
        Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
    });
    ShowProjectAct = action(QStringLiteral("ПНООЛР"), "ShowProjectAct", QKeySequence(), QStringLiteral("Показать ПНООЛР"), [this] {
        ShowMessageWindow(SearchingText);
        RunOpener(QStringLiteral("ShowMainForm"), {1, limitText("ID_LIMIT")});
        FreeMessageWindow();
    });
    FillProjectAct = action(QStringLiteral("из ПНООЛР"), "FillProjectAct", QKeySequence(), QStringLiteral("Заполнить из ПНООЛР"),
                            [this] { FillLimit(); });
    Cond1Act = action(QStringLiteral("Условия"), "Cond1Act", QKeySequence(), QString(), [this] {
        FinishEditing();
        ShowConditionsWnd(CurrentLimitId(), ConditionsMode);
    });
    Cond2Act = action(QStringLiteral("Примечание"), "Cond2Act", QKeySequence(), QString(), [this] {
        FinishEditing();
        ShowConditionsWnd(CurrentLimitId(), NoteMode);
    });
    PoligAct = action(QStringLiteral("Полигон"), "PoligAct", QKeySequence(),
                      QStringLiteral("Объект размещения отходов, для которого выдан лимит"), [this] {
                          PickDumpsites(QStringLiteral("POLIGONS"), 0, 0, WS.Region + QLatin1Char(';') + WS.Kodp, limitText("IDPOL"));
                      });
    LegendAct = action(QStringLiteral("Легенда"), "LegendAct", QKeySequence(), QStringLiteral("Цветовые обозначения"), [this] {
        QWidget* button = ToolBar->widgetForAction(LegendAct);
        const QPoint corner = PointUnder(button);
        ShowLegendWnd(corner.x(), corner.y());
    });
    Sel1Act = action(QStringLiteral("..."), "Sel1Act", QKeySequence(), QStringLiteral("Выбор единицы измерения"), [this] { ChangeUnit(); });
    Sel2Act = action(QStringLiteral("..."), "Sel2Act", QKeySequence(), QStringLiteral("Выбор коэффициента пересчета в тонны"),
                     [this] { ChangeCoefficient(); });
    Sel3Act = action(QStringLiteral("..."), "Sel3Act", QKeySequence(), QStringLiteral("Выбор принадлежности объекта размещения"),
                     [this] { AddSupplier(); });
    Clear1Act = action(QStringLiteral("X"), "Clear1Act", QKeySequence(), QStringLiteral("Очистить значение"), [this] { ClearSupplier(); });
    PrintAct = action(QStringLiteral("Печать"), "PrintAct", QKeySequence(), QString(), [this] {
        PrintMenu->popup(PointUnder(PrintButton));
    });
    for (int kind = 1; kind <= 4; ++kind) {
        QAction* kindAct = action(HistoryKindName(kind), QByteArray("Kind" + QByteArray::number(kind) + "Act").constData(),
                                  QKeySequence(), QString(), [this, kind] { SetHistoryKind(kind); });
        kindAct->setCheckable(true);
        KindActs.append(kindAct);
    }

    AddMenu = new QMenu(this);
    AddMenu->setObjectName(QStringLiteral("AddMenu"));
    OwnerObjectsItem = AddMenu->addAction(QStringLiteral("Объекты размещения "), this, ShowingErrors(this, [this] { SelectPoligon(0); }));
    AddMenu->addAction(QStringLiteral("Прочие объекты размещения"), this, ShowingErrors(this, [this] { SelectPoligon(1); }));
    AddMenu->addAction(QStringLiteral("С учетом анализа вместимости"), this, ShowingErrors(this, [this] { SelectPoligon(3); }));
    SelectMenu = new QMenu(this);
    SelectMenu->setObjectName(QStringLiteral("SelectMenu"));
    SelectMenu->addAction(QStringLiteral("Объект размещения"), this, ShowingErrors(this, [this] { SelectPoligon(2); }));
    SelectMenu->addAction(QStringLiteral("С учетом анализа вместимости"), this, ShowingErrors(this, [this] { StorePlacement(true); }));
    ProjectMenu = new QMenu(this);
    ProjectMenu->setObjectName(QStringLiteral("ProjectMenu"));
    buildPrintMenu();
}

void TLimitWnd::AddRow()
{
    FinishEditing();
    if (ActiveGrid() == WasteGrid) {
        AddWaste(false);
    } else if (ActiveGrid() == OthersGrid) {
        OwnerObjectsItem->setVisible(HasRows(Others));
        OwnerObjectsItem->setText(QStringLiteral("Объекты размещения ") + CurrentText(Others, "SNAZ"));
        AddMenu->popup(PointUnder(AddButton));
    } else if (ActiveGrid() == OwnGrid) {
        GetPoligon(true);
    } else if (ActiveGrid() == HistoryGrid) {
        InsertRow(History);
        journal(QStringLiteral("Добавлен сведения о лимите на размещение отходов ") + limitText("LIMN"),
                QStringLiteral("SVEDRAZROTX"), QString(), 0);
    }
}

void TLimitWnd::SelectRow()
{
    FinishEditing();
    if (ActiveGrid() == WasteGrid)
        AddWaste(true);
    else if (ActiveGrid() == OthersGrid)
        SelectMenu->popup(PointUnder(SelectButton));
    else if (ActiveGrid() == OwnGrid)
        GetPoligon(false);
}

void TLimitWnd::buildPrintMenu()
{
    PrintMenu = new QMenu(this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    QMenu* prints = PrintMenu->addMenu(QStringLiteral("Печать"));
    prints->setToolTip(QStringLiteral("Печать"));
    const QString hint = QStringLiteral("Лимиты на размещение отходов для выбранного природопользователя");
    const auto item = [prints, hint](const QString& caption) {
        QAction* created = prints->addAction(caption);
        created->setToolTip(hint);
        return created;
    };
    QAction* plain = item(QStringLiteral("Лимиты на размещение отходов"));
    plain->setObjectName(QStringLiteral("PrintLimitAct"));
    connect(plain, &QAction::triggered, this, ShowingErrors(this, [this] { PrintTemplate(QStringLiteral("ЛимРазмN.dbr")); }));
    QAction* receipt = item(QStringLiteral("Лимиты на размещение отходов с учетом поступления"));
    receipt->setObjectName(QStringLiteral("PrintReceiptAct"));
    connect(receipt, &QAction::triggered, this, ShowingErrors(this, [this] { PrintTemplate(QStringLiteral("ЛимРазмNp.dbr")); }));
    prints->addSeparator();
    // this window holds no group of limits to sum
    QAction* summary = item(QStringLiteral("Печать суммарного лимита на размещение отходов по выбранным промплощадкам"));
    summary->setObjectName(QStringLiteral("PrintSummaryAct"));
    summary->setEnabled(false);
    QAction* summaryReceipt =
        item(QStringLiteral("Печать суммарного лимита на размещение отходов по выбранным промплощадкам с учетом поступления"));
    summaryReceipt->setObjectName(QStringLiteral("PrintSummaryReceiptAct"));
    summaryReceipt->setEnabled(false);
    SetUpFormsAct = PrintMenu->addAction(QStringLiteral("Настройка региональных форм лимитов (разрешений)"));
    SetUpFormsAct->setObjectName(QStringLiteral("SetUpFormsAct"));
    connect(SetUpFormsAct, &QAction::triggered, this, ShowingErrors(this, [this] { SetUpRegionalForms(); }));
}

void TLimitWnd::buildWindow()
{
    BuildFileMenu({AddAct, SelectAct, DelAct});
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {AddAct, SelectAct, FillProjectAct, StoreAllAct})
        ToolBar->addAction(tool);
    // deleting goes through "Файл" and Ctrl+Del: the tool only shows in a docked window's bar
    AddDeleteTool(DelAct, TDeleteToolShows::Docked);
    for (QAction* tool : {AddInfoAct, ShowProjectAct})
        ToolBar->addAction(tool);
    AddButton = qobject_cast<QToolButton*>(ToolBar->widgetForAction(AddAct));
    SelectButton = qobject_cast<QToolButton*>(ToolBar->widgetForAction(SelectAct));
    ProjectButton = qobject_cast<QToolButton*>(ToolBar->widgetForAction(FillProjectAct));
    QMenu* conditions = AddMenuButton(this, ToolBar, QStringLiteral("Условия"));
    conditions->addAction(Cond1Act);
    conditions->addAction(Cond2Act);
    for (QAction* tool : {FindAct, PrintAct, PoligAct, LegendAct})
        ToolBar->addAction(tool);
    PrintButton = qobject_cast<QToolButton*>(ToolBar->widgetForAction(PrintAct));
    AddCloseButton();
    const bool issuing = WS.AppType == 2;
    FillProjectAct->setVisible(issuing);
    StoreAllAct->setVisible(issuing && !WS.ReadOnly);
    ShowProjectAct->setVisible(issuing);

    auto* header = new QGroupBox(QStringLiteral("Лимит на размещение отходов"), DocPanel);
    auto* headerLayout = new QGridLayout(header);
    headerLayout->addWidget(new QLabel(QStringLiteral("Организация:"), header), 0, 0);
    OrganizationEdit = new QLineEdit(header);
    OrganizationEdit->setObjectName(QStringLiteral("OrganizationEdit"));
    OrganizationEdit->setReadOnly(true);
    headerLayout->addWidget(OrganizationEdit, 0, 1, 1, 5);
    const std::pair<const char*, const char*> headerFields[] = {
        {"Регистрационный номер:", "LIMN"}, {"Дата выдачи:", "LIMD1"}, {"Дата окончания:", "LIMD2"}};
    int column = 0;
    for (const auto& [label, field] : headerFields) {
        headerLayout->addWidget(new QLabel(QString::fromUtf8(label), header), 1, column++);
        headerLayout->addWidget(NewFieldEdit(header, LimitSource, field, WS.ReadOnly), 1, column++);
    }
    Body->addWidget(header);

    auto* splitter = new QSplitter(Qt::Vertical, DocPanel);
    splitter->setObjectName(QStringLiteral("Splitter"));
    MainPages = new QTabWidget(splitter);
    MainPages->setObjectName(QStringLiteral("MainPages"));
    MainPages->addTab(buildWastePage(), QStringLiteral("Отходы"));
    MainPages->addTab(NewLimitEventsPage(this, KindActs, HistorySource, "HistoryGrid",
                                         {{"DATEIZM", "Дата", "Дата изменения", 83}, {"PRIM", "Основание", "Примечание", 300}},
                                         HistoryGrid),
                      QStringLiteral("Сведения"));
    MainPages->addTab(NewLimitProjectFields(MainPages, LimitSource, true), QStringLiteral("Сведения о ПНООЛР"));
    MainPages->addTab(NewLimitSignaturesPage(
                          MainPages, LimitSource, 8, [this](int button) { FillSignature(button); },
                          [this](int button) { SaveSignatureDefault(button); }),
                      QStringLiteral("Подписи"));
    connect(MainPages, &QTabWidget::currentChanged, this, ShowingErrors(this, [this] {
        if (MainPages->currentIndex() == 1)
            SetHistoryKind(ReissueKind);
    }));
    splitter->addWidget(buildPlacement());
    Body->addWidget(splitter, 1);
}

QWidget* TLimitWnd::buildWastePage()
{
    auto* page = new QSplitter(Qt::Horizontal);
    WasteGrid = NewWatchedGrid(page, "WasteGrid", this);
    WasteGrid->ReadOnly = true;
    AddGridColumns(WasteGrid, {{"KTV", "Код отхода", "Код отхода по РККО", 85},
                               {"NKTV", "Наименование", "Наименование отхода по РККО", 200},
                               {"KL_OP", "КО", "Класс опасности", 20}});
    WasteGrid->SetDataSource(WasteSource);
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(440);
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    auto* coefficient = new QGroupBox(QStringLiteral("Нормативно-методическая документация по выбору коэффициента пересчета:"), panel);
    auto* coefficientRow = new QHBoxLayout(coefficient);
    coefficientRow->addWidget(NewFieldEdit(coefficient, WasteSource, "NMD", true), 1);
    auto* coefficientButton = NewSmallButton(coefficient, QStringLiteral("CoefficientButton"), QStringLiteral("..."), Sel2Act->toolTip());
    coefficientButton->setDefaultAction(Sel2Act);
    coefficientRow->addWidget(coefficientButton);
    layout->addWidget(coefficient);
    QuantityPages = new QTabWidget(panel);
    QuantityPages->setObjectName(QStringLiteral("QuantityPages"));
    QGridLayout* pageGrid = nullptr;
    int row = 0;
    for (const TQuantityRow& quantity : QuantityRows) {
        const QString title = QString::fromUtf8(quantity.Page);
        if (QuantityPages->count() == 0 || QuantityPages->tabText(QuantityPages->count() - 1) != title) {
            auto* quantityPage = new QWidget(QuantityPages);
            pageGrid = new QGridLayout(quantityPage);
            pageGrid->setRowStretch(10, 1);
            QuantityPages->addTab(quantityPage, title);
            row = 0;
        }
        QWidget* host = QuantityPages->widget(QuantityPages->count() - 1);
        auto* label = new QLabel(QString::fromUtf8(quantity.Label), host);
        pageGrid->addWidget(label, row, 0);
        TDBEdit* own = NewFieldEdit(host, WasteSource, quantity.Own, WS.ReadOnly);
        auto* unit = new QLabel(host);
        unit->setObjectName(QString::fromLatin1(quantity.Own) + QStringLiteral("Unit"));
        unit->setProperty("ownUnit", true);
        TDBEdit* tonnes = NewFieldEdit(host, WasteSource, quantity.Tonnes, WS.ReadOnly);
        tonnes->setProperty("tonnes", true);
        auto* tonnesUnit = new QLabel(QStringLiteral("т"), host);
        tonnesUnit->setProperty("tonnes", true);
        if (QLatin1String(quantity.Own) == QLatin1String("FACTP"))
            for (QWidget* hinted : std::initializer_list<QWidget*>{own, tonnes})
                hinted->setToolTip(QStringLiteral("Лимит на поступление отходов выдается только предприятиям,\r\n"
                                                  "занимающимся сбором и переработкой отходов"));
        pageGrid->addWidget(own, row, 1);
        pageGrid->addWidget(unit, row, 2);
        pageGrid->addWidget(tonnes, row, 3);
        pageGrid->addWidget(tonnesUnit, row, 4);
        ++row;
    }
    layout->addWidget(QuantityPages);
    auto* wastePanel = new QWidget(panel);
    wastePanel->setObjectName(QStringLiteral("WastePanel"));
    auto* form = new QGridLayout(wastePanel);
    const auto addRow = [form](int at, const QString& text, QWidget* a, QWidget* b = nullptr) { return AddPanelRow(form, at, text, a, b); };
    addRow(0, QStringLiteral("Наименование отхода\r\nпо РККО:"), NewFieldEdit(wastePanel, WasteSource, "NKTV", true));
    addRow(1, QStringLiteral("Код и наименование\r\nотхода по ФККО:"), NewFieldEdit(wastePanel, WasteSource, "KTV786", true),
           NewFieldEdit(wastePanel, WasteSource, "NKTV786", true));
    addRow(2, QStringLiteral("Опасные свойства отхода:"), NewFieldEdit(wastePanel, CardSource, "NKSO", true));
    const TUnitRows unit = AddUnitRows(form, 3, WasteSource, CardSource, Sel1Act);
    UnitLabel = unit.UnitLabel;
    DensityLabel = unit.DensityLabel;
    DensityEdit = unit.DensityEdit;
    DensityUnitLabel = unit.DensityUnitLabel;
    DensityEdit->installEventFilter(this);
    layout->addWidget(wastePanel);
    ProjectPanel = NewLimitProjectFields(panel, LimitSource, false);
    ProjectPanel->setObjectName(QStringLiteral("ProjectPanel"));
    layout->addWidget(ProjectPanel);
    layout->addStretch(1);
    scroll->setWidget(panel);
    page->setStretchFactor(0, 1);
    return page;
}

QWidget* TLimitWnd::buildPlacement()
{
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Размещение"), area));
    PlacementPages = new QTabWidget(area);
    PlacementPages->setObjectName(QStringLiteral("PlacementPages"));

    auto* othersPage = new QWidget(PlacementPages);
    auto* othersLayout = new QVBoxLayout(othersPage);
    OthersGrid = NewWatchedGrid(othersPage, "OthersGrid", this);
    AddGridColumns(OthersGrid, {{"KOBR", "Код", "Код объекта размещения отхода", 40},
                                {"NKOBR", "Объект размещения", "Вид объекта размещения отхода", 100},
                                {"FACT", "Количество, т.", "Количество отхода, размещенного на объекте, т.", 95},
                                {"KOLS", "Количество, шт", "Количество отхода, размещенного на объекте.", 95}});
    for (int i : {0, 1})
        OthersGrid->Column(i)->SetReadOnly(true);
    OthersGrid->SetDataSource(OthersSource);
    othersLayout->addWidget(OthersGrid, 1);
    auto* ownerRow = new QHBoxLayout;
    ownerRow->addWidget(new QLabel(QStringLiteral("Принадлежность\r\nобъекта размещения:"), othersPage));
    ownerRow->addWidget(NewFieldEdit(othersPage, OthersSource, "SNAZ", true), 1);
    auto* ownerButton = NewSmallButton(othersPage, QStringLiteral("OwnerButton"), QStringLiteral("..."), Sel3Act->toolTip());
    ownerButton->setDefaultAction(Sel3Act);
    ownerRow->addWidget(ownerButton);
    auto* clearButton = NewSmallButton(othersPage, QStringLiteral("ClearOwnerButton"), QStringLiteral("X"), Clear1Act->toolTip());
    clearButton->setDefaultAction(Clear1Act);
    ownerRow->addWidget(clearButton);
    othersLayout->addLayout(ownerRow);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Наименование объекта\r\nразмещения:"), othersPage));
    nameRow->addWidget(NewFieldEdit(othersPage, OthersSource, "NAME", true), 1);
    othersLayout->addLayout(nameRow);
    PlacementPages->addTab(othersPage, QStringLiteral("На объектах общегородских,муниципальных,иных"));

    auto* ownPage = new QWidget(PlacementPages);
    auto* ownLayout = new QVBoxLayout(ownPage);
    OwnGrid = NewWatchedGrid(ownPage, "OwnGrid", this);
    AddGridColumns(OwnGrid, {{"KOBRP", "Код", "Код объекта размещения отхода", 40},
                             {"POLIG_NAME", "Объект размещения", "Наименование объекта размещения отходов", 120},
                             {"FACT", "Масса отхода, т.", "Масса отхода, размещенного на объекте, т.", 95},
                             {"KOLS", "Количество, шт", "Количество отхода, размещенного на объекте.", 95}});
    for (int i : {0, 1})
        OwnGrid->Column(i)->SetReadOnly(true);
    OwnGrid->SetDataSource(OwnSource);
    ownLayout->addWidget(OwnGrid, 1);
    auto* ownForm = new QFormLayout;
    ownForm->addRow(QStringLiteral("Принадлежность\r\nобъекта размещения:"), NewFieldEdit(ownPage, OwnSource, "SNAZ", true));
    EcoLabel = new QLabel(ownPage);
    EcoLabel->setObjectName(QStringLiteral("EcoLabel"));
    ownForm->addRow(QStringLiteral("Объект соответствует экологическим требованиям:"), EcoLabel);
    ownLayout->addLayout(ownForm);
    PlacementPages->addTab(ownPage, QStringLiteral("На собственных объектах"));
    layout->addWidget(PlacementPages, 1);

    ConditionsBox = NewPlacementConditionsBox(area, Usl1Box, Usl2Box);
    layout->addWidget(ConditionsBox);
    // the boxes edit the current row of the placement page shown
    const auto placementSet = [this] { return PlacementPages->currentIndex() == 0 ? Others : Own; };
    const auto refreshBoxes = [this, placementSet] {
        TDataSet* set = placementSet();
        const QSignalBlocker block1(Usl1Box);
        const QSignalBlocker block2(Usl2Box);
        Usl1Box->setVisible(set == Others);
        Usl1Box->setChecked(CurrentText(set, "USL1") == QLatin1String("1"));
        Usl2Box->setChecked(CurrentText(set, "USL2") == QLatin1String("1"));
        const bool editable = HasRows(set) && !WS.ReadOnly;
        Usl1Box->setEnabled(editable);
        Usl2Box->setEnabled(editable);
    };
    for (TDataSource* source : {OthersSource, OwnSource})
        source->OnDataChange = [refreshBoxes](TDataSource*, TField*) { refreshBoxes(); };
    connect(PlacementPages, &QTabWidget::currentChanged, this, refreshBoxes);
    for (auto [box, field] : {std::pair{Usl1Box, "USL1"}, std::pair{Usl2Box, "USL2"}})
        connect(box, &QCheckBox::toggled, this, [this, placementSet, field = field](bool ticked) {
            ShowingErrors(this, [placementSet, field, ticked] {
                TDataSet* set = placementSet();
                if (!HasRows(set))
                    return;
                EditUnlessEditing(set);
                set->FieldByName(QString::fromLatin1(field))->SetAsString(ticked ? QStringLiteral("1") : QStringLiteral("0"));
                set->Post();
            })();
        });
    return area;
}

void TLimitWnd::UpdateData()
{
    ShowMessageWindow(SearchingText);
    auto freeWait = qScopeGuard([] { FreeMessageWindow(); });
    InsertGuard = true;
    OrganizationEdit->setText(LimitOrganizationText(DM->GetEnterpriseShortName(WS.Kodp), WS.Region, DM->GetRegionFullName(WS.Region)));
    OpenNamed(Limit, LimitsSelect());
    OpenNamed(Wastes, {QStringLiteral("select * from LIMIT_PHSV where ID_LIMIT = :ID order by KTV"), {}});
    OpenNamed(WasteCard, {QStringLiteral("select * from B1001OT where ID1 = :ID_WASTE"), {}});
    OpenNamed(Own, {QStringLiteral("select * from WASTE_ACCOMODATION where IDM = :ID_WASTE and PLACE = 2 and ID_LIMIT = :ID_LIMIT "
                                   "and YEAR_ = :pYEAR"),
                    {{QStringLiteral("pYEAR"), WS.Year}}});
    OpenNamed(Others, {QStringLiteral("select * from WASTE_SUPPLIERS where IDM = :ID_WASTE and ID_LIMIT = :ID_LIMIT"), {}});
    SetHistoryKind(ReissueKind);
    MainPages->setCurrentIndex(0);
    QuantityPages->setCurrentIndex(0);
    PlacementPages->setCurrentIndex(0);
    AddLocalForms();
    ApplyUnitView();
    refreshOwnObject();
    UpdateActions();
}

void TLimitWnd::FinishEditing()
{
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        if (edit->hasFocus())
            edit->UpdateRecord();
    for (TDataSet* set : {static_cast<TDataSet*>(Limit), static_cast<TDataSet*>(Wastes), static_cast<TDataSet*>(WasteCard),
                          static_cast<TDataSet*>(Own), static_cast<TDataSet*>(Others), static_cast<TDataSet*>(History)})
        PostPendingEdit(set);
}

bool TLimitWnd::UnitMissing()
{
    if (!HasRows(Wastes) || !wasteText("KEI").isEmpty())
        return false;
    QMessageBox::warning(this, QStringLiteral("Внимание..."), NoUnitText);
    return true;
}

void TLimitWnd::ApplyUnitView()
{
    const TLimitUnitView view = LimitUnitView(HasRows(Wastes) ? Wastes->FieldByName(QStringLiteral("KEI"))->AsVariant() : QVariant());
    for (QWidget* tonnes : findChildren<QWidget*>())
        if (tonnes->property("tonnes").toBool())
            tonnes->setVisible(view.TonnesShown);
    for (QLabel* unit : findChildren<QLabel*>())
        if (unit->property("ownUnit").toBool())
            unit->setText(wasteText("NKEI"));
    Sel2Act->setVisible(view.TonnesShown);
    ApplyDensityView(view, DensityLabel, DensityEdit, DensityUnitLabel);
    ApplyPlacementUnitView(view);
    UnitLabel->setStyleSheet(HasRows(Wastes) && wasteText("KEI").isEmpty() ? QStringLiteral("color: red") : QString());
}

void TLimitWnd::ApplyPlacementUnitView(const TLimitUnitView& view)
{
    for (TKVGrid* grid : {OthersGrid, OwnGrid})
        grid->Column(3)->SetTitle(view.QuantityTitle);
    OthersGrid->Column(2)->SetWidth(view.PlacementTonnesShown ? 95 : 0);
    OthersGrid->Column(2)->SetVisible(view.PlacementTonnesShown);
    OwnGrid->Column(3)->SetWidth(view.PlacementTonnesShown ? 95 : 0);
    OwnGrid->Column(3)->SetVisible(view.PlacementTonnesShown);
}

void TLimitWnd::refreshOwnObject()
{
    if (!HasRows(Own)) {
        EcoLabel->clear();
        return;
    }
    const QString conformity =
        DM->GetSqlValue(QStringLiteral("select SPT from POLIGONS where ID = ?"), QVariantList{CurrentText(Own, "ID_POLIG")}).trimmed();
    EcoLabel->setText(EcoConformityText(conformity.isEmpty() ? QVariant() : QVariant(conformity)));
}

void TLimitWnd::AddWaste(bool replace)
{
    if (WS.ReadOnly || !HasRows(Limit))
        return;
    if (!replace) {
        QString answer;
        if (!PickDirectoryWastes(wasteText("ID_WASTE"), answer, DirectoryKey(WasteEnterprise())))
            return;
        InsertGuard = false;
        auto guard = qScopeGuard([this] { InsertGuard = true; });
        if (AddLimitWastes(CurrentLimitId(), WasteEnterprise(), WS.Region, answer.split(QLatin1Char('\n')), limitText("LIMN")) > 0) {
            Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
            ResizeAll();
        }
        return;
    }
    ReplaceLimitWaste(Wastes, limitText("LIMN"), DirectoryKey(WasteEnterprise()));
}

bool TLimitWnd::AddSupplier()
{
    if (WS.ReadOnly || !HasRows(Wastes))
        return false;
    const QString owner = PickCatalogue(QStringLiteral("spisok"), 1, 1, QString(), CurrentText(Others, "KODP_P"));
    if (owner.isEmpty())
        return false;
    if (!HasRows(Others) && Others->State() != dsInsert)
        return false;
    PostPlacementOwner(Others, owner);
    return true;
}

void TLimitWnd::ClearSupplier()
{
    if (WS.ReadOnly || !HasRows(Others))
        return;
    EditUnlessEditing(Others);
    Others->FieldByName(QStringLiteral("KODP_P"))->Clear();
    Others->Post();
}

void TLimitWnd::SelectPoligon(int item)
{
    if (WS.ReadOnly || !HasRows(Wastes) || UnitMissing())
        return;
    InsertGuard = false;
    auto guard = qScopeGuard([this] { InsertGuard = true; });
    const QString owner = CurrentText(Others, "KODP_P");
    QString picker = QStringLiteral("POLIGONS");
    QString filter;
    bool ownerStep = false;
    bool newRow = true;
    if (item == 3) {
        picker = QStringLiteral("POLIGORG");
        filter = WS.Region.left(2) + QLatin1Char(';') + QString::number(DateToQt(Limit->FieldByName(QStringLiteral("LIMD1"))->AsDateTime()).year()) +
                 QLatin1Char(';');
    } else {
        ownerStep = item == 1 || owner.isEmpty();
        newRow = item != 2 || !HasRows(Others);
    }
    if (ownerStep) {
        Others->Append();
        if (!AddSupplier()) {
            if (Others->State() == dsInsert)
                Others->Cancel();
            return;
        }
    }
    if (item != 3)
        filter = QLatin1Char(';') + (ownerStep ? CurrentText(Others, "KODP_P") : owner);
    const QString object = PickDumpsites(picker, 1, 1, filter, CurrentText(Others, "ID_POLIG"));
    if (object.isEmpty())
        return;
    if (newRow && !ownerStep)
        Others->Append();
    else
        EditUnlessEditing(Others);
    Others->FieldByName(QStringLiteral("ID_POLIG"))->SetAsString(object);
    Others->FieldByName(QStringLiteral("KOBR"))->SetAsString(
        DM->GetSqlValue(QStringLiteral("select KOBR from POLIGONS where ID = ?"), QVariantList{object}));
    Others->FieldByName(QStringLiteral("NAME"))->SetAsString(
        DM->GetSqlValue(QStringLiteral("select NAME from POLIGONS where ID = ?"), QVariantList{object}));
    if (!ownerStep && !owner.isEmpty() && item != 3)
        Others->FieldByName(QStringLiteral("KODP_P"))->SetAsString(owner);
    Others->Post();
    journal(QStringLiteral("Добавлен полигон ") + CurrentText(Others, "NAME") + QStringLiteral(" для отхода ") + wasteText("KTV") +
                QStringLiteral(" ") + wasteText("NKTV") + QStringLiteral(" для лимита ") + limitText("LIMN"),
            QStringLiteral("WASTE_SUPPLIERS"), CurrentText(Others, "ID"), 0);
}

void TLimitWnd::GetPoligon(bool add)
{
    if (WS.ReadOnly || !HasRows(Wastes) || UnitMissing())
        return;
    if (!add && !HasRows(Own))
        return;
    const QString object = PickDumpsites(QStringLiteral("POLIGONS"), 1, 1, WS.Region + QLatin1Char(';') + WS.Kodp, CurrentText(Own, "ID_POLIG"));
    if (object.isEmpty())
        return;
    InsertGuard = false;
    auto guard = qScopeGuard([this] { InsertGuard = true; });
    if (add)
        Own->Append();
    else
        EditUnlessEditing(Own);
    Own->FieldByName(QStringLiteral("ID_POLIG"))->SetAsString(object);
    Own->FieldByName(QStringLiteral("KODP_P"))->SetAsString(
        DM->GetSqlValue(QStringLiteral("select KODP from POLIGONS where ID = ?"), QVariantList{object}));
    Own->Post();
    Own->ReQueryAndRelocate(QStringLiteral("ID"));
    journal(QStringLiteral("Добавлен полигон ") + CurrentText(Own, "POLIG_NAME") + QStringLiteral(" для отхода ") + wasteText("KTV") +
                QStringLiteral(" ") + wasteText("NKTV") + QStringLiteral(" для лимита ") + limitText("LIMN"),
            QStringLiteral("WASTE_ACCOMODATION"), CurrentText(Own, "ID"), 0);
}

void TLimitWnd::ChangeUnit()
{
    if (WS.ReadOnly || wasteText("ID_WASTE").isEmpty())
        return;
    if (ChooseLimitWasteUnit(Wastes))
        ApplyUnitView();
}

void TLimitWnd::ChangeCoefficient()
{
    if (WS.ReadOnly || !HasRows(Wastes) || wasteText("KEI") == QString::number(TonneUnit))
        return;
    ChooseLimitConversionDocument(Wastes);
}

void TLimitWnd::StorePlacement(bool currentWaste)
{
    FinishEditing();
    if (currentWaste)
        ShowStoreWasteWnd(LimitId, wasteText("ID_WASTE"), CurrentText(Others, "ID_POLIG"));
    else
        ShowStoreWasteWnd(LimitId, QString(), QString());
    Others->ReQueryAndRelocate(QStringLiteral("ID"));
    ResizeAll();
}

void TLimitWnd::DeleteCurrent()
{
    if (WS.ReadOnly)
        return;
    FinishEditing();
    TKVGrid* grid = ActiveGrid();
    const QString waste = wasteText("KTV") + QStringLiteral(" ") + wasteText("NKTV") + QStringLiteral(" ID_WASTE=") + wasteText("ID_WASTE");
    const QString limit = QStringLiteral(" из лимита ") + limitText("LIMN");
    if (grid == WasteGrid && HasRows(Wastes)) {
        if (Ask(QStringLiteral("Удалить ") + wasteText("NKTV") + QStringLiteral(" (") + wasteText("KTV") + QStringLiteral(")?")) != QMessageBox::Yes)
            return;
        journal(QStringLiteral("Удален отход ") + waste + limit, QStringLiteral("LIMIT_PHSV"), wasteText("ID"), 1);
        Wastes->Delete();
    } else if (grid == OthersGrid && HasRows(Others)) {
        if (Ask(QStringLiteral("Удалить ") + CurrentText(Others, "NKOBR") + QStringLiteral("?")) != QMessageBox::Yes)
            return;
        journal(QStringLiteral("Удален полигон ") + CurrentText(Others, "NKOBR") + QStringLiteral(" отхода ") + waste + limit,
                QStringLiteral("WASTE_SUPPLIERS"), CurrentText(Others, "ID"), 1);
        Others->Delete();
    } else if (grid == OwnGrid && HasRows(Own)) {
        if (Ask(QStringLiteral("Удалить ") + CurrentText(Own, "NKOBRP") + QStringLiteral("?")) != QMessageBox::Yes)
            return;
        journal(QStringLiteral("Удален объект размещения отходов ") + CurrentText(Own, "POLIG_NAME") + QStringLiteral(" отхода ") + waste + limit,
                QStringLiteral("WASTE_ACCOMODATION"), CurrentText(Own, "ID"), 1);
        Own->Delete();
    } else if (grid == HistoryGrid && HasRows(History)) {
        if (Ask(QStringLiteral("Удалить запись от ") + CurrentText(History, "DATEIZM") + QStringLiteral("?")) == QMessageBox::Yes)
            History->Delete();
    }
}

void TLimitWnd::SetHistoryKind(int kind)
{
    HistoryKind = kind;
    OpenLimitEvents(History, KindActs, kind);
    ResizeAll();
}

void TLimitWnd::FillLimit()
{
    FillProjectMenu();
}

void TLimitWnd::FillProjectMenu()
{
    if (FillLimitProjectMenu(this, ProjectMenu, ProjectIds, [this](int index) { FillFromProject(index); }))
        ProjectMenu->popup(PointUnder(ProjectButton));
}

void TLimitWnd::FillFromProject(int index)
{
    const QString caption = ProjectMenu->actions().value(index) ? ProjectMenu->actions().value(index)->text() : QString();
    if (FillLimitFromProjectAsked(this, Limit, caption, ProjectIds.value(index)))
        ResizeAll();
}

void TLimitWnd::FillSignature(int button)
{
    FillLimitSignature(Limit, button);
}

void TLimitWnd::SaveSignatureDefault(int button)
{
    SaveLimitSignatureDefault(this, Limit, button);
}

void TLimitWnd::PrintTemplate(const QString& name)
{
    FinishEditing();
    WS.PeriodStart = DateToQt(Limit->FieldByName(QStringLiteral("LIMD1"))->AsDateTime());
    WS.ReportId = CurrentLimitId();
    ShowEngineReport(name);
}

void TLimitWnd::AddLocalForms()
{
    RebuildRegionalFormItems(PrintMenu, [this](int num) { PrintRegionalForm(num); });
}

void TLimitWnd::SetUpRegionalForms()
{
    EditRegionalLimitForms();
    AddLocalForms();
}

void TLimitWnd::PrintRegionalForm(int num)
{
    FinishEditing();
    PrintRegionalLimitForm(num, CurrentLimitId(), DateToQt(Limit->FieldByName(QStringLiteral("LIMD1"))->AsDateTime()),
                           DateToQt(Limit->FieldByName(QStringLiteral("LIMD2"))->AsDateTime()));
}

void TLimitWnd::UpdateActions()
{
    if (!AddAct || !WasteGrid)
        return;
    const bool editable = !WS.ReadOnly;
    TKVGrid* grid = ActiveGrid();
    AddAct->setEnabled(editable && ((grid == WasteGrid && HasRows(Limit)) || ((grid == OthersGrid || grid == OwnGrid) && HasRows(Wastes)) ||
                                    (grid == HistoryGrid && HasRows(Limit))));
    SelectAct->setEnabled(editable && ((grid == WasteGrid && HasRows(Wastes)) || (grid == OwnGrid && HasRows(Own)) ||
                                       (grid == OthersGrid && HasRows(Others) && !CurrentText(Others, "KODP_P").isEmpty())));
    TDataSet* focused = grid == WasteGrid ? Wastes : grid == OthersGrid ? Others : grid == OwnGrid ? Own : grid == HistoryGrid ? History : nullptr;
    DelAct->setEnabled(editable && HasRows(focused));
    StoreAllAct->setEnabled(grid == WasteGrid && HasRows(Wastes));
    ShowProjectAct->setEnabled(!limitText("ID_LIMIT").isEmpty());
    FillProjectAct->setEnabled(HasRows(Limit) && editable);
    PrintAct->setEnabled(WS.AppType == 2);
    PoligAct->setEnabled(!limitText("IDPOL").isEmpty() && dumpsitesLoaded());
    Sel1Act->setEnabled(editable && !wasteText("ID_WASTE").isEmpty());
    Sel2Act->setEnabled(editable && HasRows(Wastes) && wasteText("KEI") != QString::number(TonneUnit));
    Sel3Act->setEnabled(editable);
    Clear1Act->setEnabled(editable && !CurrentText(Others, "KODP_P").isEmpty());
    for (QAction* item : AddMenu->actions() + SelectMenu->actions())
        if (!item->text().startsWith(QStringLiteral("С учетом")))
            item->setEnabled(dumpsitesLoaded());
    AddMenu->actions().value(2)->setEnabled(dumpsitesLoaded());
}

void TLimitWnd::ResizeAll()
{
    if (!WasteGrid)
        return;
    const bool tall = height() > 650;
    MainPages->setTabVisible(2, !tall);
    ProjectPanel->setVisible(tall);
    AddInfoAct->setVisible(!tall);
    AddInfoAct->setEnabled(!tall);
    const auto fit = [](TKVGrid* grid, int flexible, int margin) {
        int others = 0;
        for (int i = 0; i < grid->Columns().Count(); ++i)
            if (i != flexible && grid->Column(i)->Visible())
                others += grid->Column(i)->Width();
        grid->Column(flexible)->SetWidth(std::max(60, grid->viewport()->width() - others - margin));
    };
    fit(WasteGrid, 1, 17);
    fit(OthersGrid, 1, 18);
    fit(OwnGrid, 1, 18);
    HistoryGrid->Column(1)->SetWidth(std::max(60, HistoryGrid->viewport()->width() - HistoryGrid->Column(0)->Width() - 14));
}

void TLimitWnd::keyPressEvent(QKeyEvent* event)
{
    // Enter moves the focus to the previous control, as the window always did
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusPreviousChild();
        return;
    }
    TInventoryWnd::keyPressEvent(event);
}

void TLimitWnd::closeEvent(QCloseEvent* event)
{
    try {
        FinishEditing();
    } catch (...) {
    }
    TInventoryWnd::closeEvent(event);
}

void ShowLimitWnd(const QString& limitId)
{
    auto* window = new TLimitWnd(limitId);
    ShowInventoryWindow(window, true);
}

void RegisterLimitWindows()
{
    RegisterOpener(QStringLiteral("ShowLimitWnd"), [](const QVariantList& args) {
        ShowLimitWnd(args.value(0).toString());
        return QString();
    });
}

}   // namespace waste
