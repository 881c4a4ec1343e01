#include "modules/waste/ui/technology/Inv2Wnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/inventory/ColorSettings.h"
#include "modules/waste/core/technology/TechnoRows.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/WasteServices.h"
#include "modules/waste/ui/inventory/ConvValWnd.h"
#include "modules/waste/ui/inventory/SetColorWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/DBMemo.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace waste {

namespace {

const QString Title = QStringLiteral("Характеристика технологии производства и технологического оборудования");
const QString Journalled = QStringLiteral("Характеристика технологий. ");

// A column of the step grid with the item that picks it and its classifier.
struct TTechnoColumn
{
    const char* Item;
    const char* Field;
    const char* Classifier;
    const char* Clear;
};

const TTechnoColumn TechnoColumns[] = {
    {"Цех", "NZ", "b0100", "Очистить номер цеха"},
    {"Производство", "KP", "prodref", "Очистить код производства"},
    {"Тех. процесс", "KTP", "WASTECATPR", "Очистить код тех. процесса"},
    {"Тех. операция", "KTO", "SPRTTO", "Очистить код тех. операции"},
    {"Сырье", "ID_WASTECATPR", "sprpsr", "Очистить код сырья"},
    {"Продукция", "ID_SPRPPR", "SPRPPR", "Очистить код продукции"},
};

// The facility kinds in the order of the menu.
const int AttributeOrder[] = {1, 3, 2, 4, 5};
const char* const AttributeNames[] = {
    "Принадлежность к очистным сооружениям вод и водоподготовки",
    "Принадлежность к пылегазоочистным устройствам",
    "Принадлежность к сооружениям по очистке вод, сбрасываемых в канализацию",
    "Принадлежность к вторичной переработке отхода",
    "Принадлежность к передаче отхода на переработку или уничтожение",
};

struct TPrintItem
{
    const char* Name;
    int Tag;
    const char* Caption;   // in the 2014-guideline mode
    const char* Number;    // before the caption otherwise
    const char* Tail;      // after the caption otherwise
};

const TPrintItem PrintItems[] = {
    {"Print6Act", 5, "Характеристика деятельности, сопровождающейся образованием отходов", "3.6 ",
     " (таблица 2.3, Приказ № 703 от 19.10.2007 г.)"},
    {"Print7Act", 6, "Характеристика очистных сооружений сточных вод", "6.14 ", " (Приказ № 703 от 19.10.07)"},
    {"Print8Act", 7, "Характеристика установок или оборудования водоподготовки", "6.15 ", " (Приказ № 703 от 19.10.07)"},
    {"Print9Act", 8, "Характеристика ПГУ и оборудования", "6.17 ", " (Приказ № 703 от 19.10.07)"},
    {"Print4Act", 3, "Краткая характеристика технологии производства и технологического оборудования", "3.4 ", ""},
    {"Print3Act", 2,
     "Сведения о применяемых технологиях, установках использования или обезвреживания отходов (с учетом "
     "\"Сбора и переработки\")",
     "8.2 ", ""},
    {"Print5Act", 4, "Характеристика деятельности по производству продукции, сопровождающейся образованием отходов",
     "3.5 ", ""},
};

}   // namespace

TInv2Wnd::TInv2Wnd(QObject* owner, const QString& projectId, const QString& wasteId)
    : TInventoryWnd(owner, projectId, wasteId, Title, 2)
{
    setObjectName(QStringLiteral("Inv2Wnd"));
    HelpTopic = Scope.Mode() == TSelectionMode::Period ? QStringLiteral("um24.htm") : QStringLiteral("um09.htm");
    DataCollection = DataCollectionKind(WS.Kodp);
    Scope.Group = DataCollection == 1;
    // This window keeps its own tool bar when docked and never follows the host's list.
    Scope.HostMaster = false;
    Wastes = CreateInventoryDataSet(QStringLiteral("Limit_phsv"), QStringLiteral("LIMIT_PHSV"),
                                    [this](TDataSet*) { ResizeColumns(0); });
    WasteSource = new TDataSource(Wastes);
    WASTE_TECHNO = CreateTechnoDataSet(WasteSource, [this](TDataSet*) { ResizeColumns(1); });
    TechnoSource = new TDataSource(WASTE_TECHNO);
    waste_attribute = CreateInventoryDataSet(QStringLiteral("waste_attribute"), QStringLiteral("WASTE_ATTRIBUTE"));
    waste_attribute->SetDataSource(TechnoSource);
    waste_attribute->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->IsNull())
            StampChildRow(row, FieldText(WASTE_TECHNO, "ID"), QString(), DM->NewId());
    };
    AttributeSource = new TDataSource(waste_attribute);
    WASTE_PURPOSES = CreateInventoryDataSet(QStringLiteral("WASTE_PURPOSES"), QStringLiteral("WASTE_PURPOSES"));
    WASTE_PURPOSES->SetDataSource(TechnoSource);
    WASTE_PURPOSES->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("IDM"))->IsNull())
            row->FieldByName(QStringLiteral("IDM"))->SetAsString(FieldText(WASTE_TECHNO, "ID"));
    };
    PurposeSource = new TDataSource(WASTE_PURPOSES);
    WASTE_PURPOPERATE = CreateInventoryDataSet(QStringLiteral("WASTE_PURPOPERATE"), QStringLiteral("WASTE_PURPOPERATE"));
    WASTE_PURPOPERATE->SetDataSource(PurposeSource);
    WASTE_PURPOPERATE->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        StampChildRow(row, FieldText(WASTE_PURPOSES, "IDM"), QString(), DM->NewId());
        row->FieldByName(QStringLiteral("KCP"))->SetAsString(FieldText(WASTE_PURPOSES, "KCP"));
        row->FieldByName(QStringLiteral("OTYPE"))->SetAsInteger(2);
    };
    OperationSource = new TDataSource(WASTE_PURPOPERATE);
    buildWindow();
    CreateColorList();
    LoadColorSettings(ColorSettingsId);
    UpdateData();
    PageControl->setCurrentIndex(0);
    ColourLegend();
}

TInv2Wnd::~TInv2Wnd()
{
    if (ColorList()) {
        try {
            SaveColorSettings(ColorSettingsId, 1);
        } catch (...) {
            // the colours of this session are not kept
        }
        FreeColorList();
    }
    for (TKVGrid* grid : {KVGrid, DBGrid, AddGrid, CPGrid, OpGrid})
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    for (TDBMemo* memo : findChildren<TDBMemo*>())
        memo->SetDataSource(nullptr);
    WASTE_PURPOPERATE->SetDataSource(nullptr);
    WASTE_PURPOSES->SetDataSource(nullptr);
    waste_attribute->SetDataSource(nullptr);
    WASTE_TECHNO->SetDataSource(nullptr);
    delete OperationSource;
    delete PurposeSource;
    delete AttributeSource;
    delete TechnoSource;
    delete WasteSource;
}

void TInv2Wnd::buildWindow()
{
    const bool single = !Scope.WasteId.isEmpty();
    const bool period = Scope.Mode() == TSelectionMode::Period;
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    AddAct = action(QStringLiteral("Ввод"), "AddAct", QKeySequence(Qt::Key_Insert), [this] {
        if (activeGrid_ == KVGrid)
            AddWaste();
        else if (activeGrid_ == DBGrid)
            InputMenu->popup(QCursor::pos());
        else if (activeGrid_ == AddGrid)
            AddAttribute();
        else if (activeGrid_ == CPGrid)
            AddPurposes(0);
        else if (activeGrid_ == OpGrid)
            AddPurpOperation(0);
    });
    AddAct->setToolTip(QStringLiteral("Добавить запись"));
    ChangeAct = action(QStringLiteral("Классификатор"), "ChangeAct", QKeySequence(Qt::Key_F3), [this] {
        if (activeGrid_ == DBGrid)
            ClassifierMenu->popup(QCursor::pos());
        else if (activeGrid_ == AddGrid)
            AttributeMenu->popup(QCursor::pos());
        else if (activeGrid_ == CPGrid)
            AddPurposes(1);
        else if (activeGrid_ == OpGrid)
            AddPurpOperation(1);
    });
    ChangeAct->setToolTip(QStringLiteral("Выбор кода из классификатора/справочника"));
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteCurrent(); });
    DelAct->setToolTip(QStringLiteral("Удалить запись"));
    DelPeriodAct = action(QStringLiteral("Удалить в текущем периоде"), "DelPeriodAct", QKeySequence(),
                          [this] { DeleteInCurrentPeriod(); });
    CopyAct = action(QStringLiteral("Копировать"), "CopyAct", QKeySequence(), [this] { CopyActExecute(); });
    CopyAct->setToolTip(QStringLiteral("Копировать данные"));
    TBOAct = action(QStringLiteral("ТБО"), "TBOAct", QKeySequence(), [this] { ToggleTBO(); });
    TBOAct->setToolTip(QStringLiteral("Установить/убрать признак принадлежности к ТБО"));
    AssSecondWasteAct = action(QStringLiteral("Вторичные"), "AssSecondWasteAct", QKeySequence(), [this] { UpdateSecondList(); });
    AssSecondWasteAct->setToolTip(
        QStringLiteral("Добавить вторичные отходы от техпроцессов\r\nпо использованию и обезвреживанию отходов"));
    AddInfAct = action(QStringLiteral("Доп. инф."), "AddInfAct", QKeySequence(), [this] {
        ShowDirectoryCard(QStringLiteral("ID"), !WS.ReadOnly);
    });
    AddInfAct->setToolTip(QStringLiteral("Просмотр информации об отходе"));
    CharAct = action(QStringLiteral("Очистные  "), "CharAct", QKeySequence(), [this] {
        RunOpener(QStringLiteral("ShowCharacteristicWnd"),
                  {waste_attribute->FieldByName(QStringLiteral("ATTRIB"))->AsInteger(), FieldText(waste_attribute, "ID"),
                   QVariant::fromValue(static_cast<void*>(TechnoSource))});
    });
    EquipmentAct = action(QStringLiteral("Оборуд."), "EquipmentAct", QKeySequence(),
                          [this] {
        RunOpener(QStringLiteral("ShowEquipmentWnd"),
                  {FieldText(WASTE_TECHNO, "ID"), QVariant::fromValue(static_cast<void*>(TechnoSource))});
    });
    EquipmentAct->setToolTip(QStringLiteral("Оборудование"));
    RecycleAct = action(QStringLiteral("Исп."), "RecycleAct", QKeySequence(), [this] {
        RunOpener(QStringLiteral("ShowLocalTechWnd"), {FieldText(Wastes, "ID_WASTE"), FieldText(WASTE_PURPOSES, "KCP"), ProjectId});
    });
    SetColorAct = action(QStringLiteral("Вид"), "SetColorAct", QKeySequence(), [this] { ChooseColours(); });
    SetColorAct->setToolTip(QStringLiteral("Настройка цветового выделения"));

    buildMenus();
    BuildFileMenu({DelAct, ChangeAct, FindAct, AddInfAct});

    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addAction(AddAct);
    auto* deleteButton = new QToolButton(ToolBar);
    deleteButton->setObjectName(QStringLiteral("DeleteButton"));
    deleteButton->setText(QStringLiteral("Удалить"));
    deleteButton->setMenu(DeleteMenu);
    deleteButton->setPopupMode(QToolButton::InstantPopup);
    deleteButton->setEnabled(!WS.ReadOnly);
    ToolBar->addWidget(deleteButton)->setVisible(HostMode() || period);
    if (!(HostMode() || period))
        ToolBar->addAction(DelAct);
    auto* fillButton = new QToolButton(ToolBar);
    fillButton->setObjectName(QStringLiteral("FillButton"));
    fillButton->setText(period ? QStringLiteral("Из ПНООЛР") : QStringLiteral("Заполнить"));
    fillButton->setMenu(FillMenu);
    fillButton->setPopupMode(QToolButton::InstantPopup);
    fillButton->setEnabled(!WS.ReadOnly);
    QAction* fillTool = ToolBar->addWidget(fillButton);
    for (QAction* tool : {CopyAct, ChangeAct, AssSecondWasteAct, TBOAct, AddInfAct, CharAct, EquipmentAct, RecycleAct,
                          SetColorAct, PeriodAct, FindAct})
        ToolBar->addAction(tool);
    AddMenuToBar(ToolBar, PrintMenu);
    PrintMenu->menuAction()->setEnabled(WS.AppType == 1);
    AddCloseButton();
    DelPeriodAct->setVisible(period);

    auto* splitter = new QSplitter(Qt::Horizontal, DocPanel);
    Body->addWidget(splitter, 1);
    buildGrids(splitter);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({380, 720});

    if (single) {
        KVGrid->hide();
        LegendPanel->hide();
        for (QAction* hidden : {SetColorAct, TBOAct, AssSecondWasteAct, AddInfAct}) {
            hidden->setVisible(false);
            hidden->setEnabled(false);
        }
        fillTool->setVisible(false);
        UnitButton->hide();
    }
    if (HostMode()) {
        for (QAction* hidden : {AddAct, DelAct, ChangeAct, TBOAct}) {
            hidden->setVisible(false);
            hidden->setEnabled(false);
        }
    }
    Wastes->AfterScroll = [this](TDataSet*) {
        updateTboPicture();
        for (int grid = 1; grid <= 4; ++grid)
            ResizeColumns(grid);
        UpdateActions();
    };
    WASTE_TECHNO->AfterScroll = [this](TDataSet*) {
        SetView();
        for (int grid = 2; grid <= 4; ++grid)
            ResizeColumns(grid);
        UpdateActions();
    };
    waste_attribute->AfterScroll = [this](TDataSet*) { SetAttributeView(); UpdateActions(); };
    WASTE_PURPOSES->AfterScroll = [this](TDataSet*) { SetView(); ResizeColumns(4); UpdateActions(); };
    activeGrid_ = single ? DBGrid : KVGrid;
}

void TInv2Wnd::buildMenus()
{
    InputMenu = new QMenu(this);
    InputMenu->setObjectName(QStringLiteral("InputMenu"));
    connect(InputMenu->addAction(QStringLiteral("Производство, тех. процесс и проч.")), &QAction::triggered, this,
            ShowingErrors(this, [this] { AddShop(0); }));
    InputMenu->addSeparator();
    ClassifierMenu = new QMenu(this);
    ClassifierMenu->setObjectName(QStringLiteral("ClassifierMenu"));
    connect(ClassifierMenu->addAction(QStringLiteral("Строка целиком")), &QAction::triggered, this,
            ShowingErrors(this, [this] { AddShop(1); }));
    connect(ClassifierMenu->addAction(QStringLiteral("Значение в столбце")), &QAction::triggered, this,
            ShowingErrors(this, [this] { ChangeColumn(DBGrid->SelectedIndex(), 1); }));
    DeleteMenu = new QMenu(this);
    DeleteMenu->setObjectName(QStringLiteral("DeleteMenu"));
    DeleteMenu->addAction(DelPeriodAct);
    DeleteMenu->addAction(DelAct);
    DeleteMenu->addSeparator();
    for (int column = 0; column < 6; ++column) {
        const TTechnoColumn& item = TechnoColumns[column];
        connect(InputMenu->addAction(QString::fromUtf8(item.Item)), &QAction::triggered, this,
                ShowingErrors(this, [this, column] { ChangeColumn(column, 0); }));
        QAction* clear = DeleteMenu->addAction(QString::fromUtf8(item.Clear));
        connect(clear, &QAction::triggered, this, ShowingErrors(this, [this, column] { ClearFieldVal(column); }));
        ClearActs.append(clear);
    }
    AttributeMenu = new QMenu(this);
    AttributeMenu->setObjectName(QStringLiteral("AttributeMenu"));
    for (int attribute : AttributeOrder)
        connect(AttributeMenu->addAction(QString::fromUtf8(AttributeNames[attribute - 1])), &QAction::triggered, this,
                ShowingErrors(this, [this, attribute] { SetAttribute(attribute); }));
    FillMenu = new QMenu(this);
    FillMenu->setObjectName(QStringLiteral("FillMenu"));
    connect(FillMenu, &QMenu::aboutToShow, this, ShowingErrors(this, [this] { FillInPNOOLRExecute(); }));
    PrintMenu = new QMenu(QStringLiteral("Печать"), this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    for (const TPrintItem& item : PrintItems) {
        if (item.Tag == 3 || item.Tag == 4)
            PrintMenu->addSeparator();
        const QString caption = QString::fromUtf8(item.Caption);
        QAction* print = PrintMenu->addAction(
            WS.Guideline2014 ? caption : QString::fromUtf8(item.Number) + caption + QString::fromUtf8(item.Tail));
        print->setObjectName(QString::fromLatin1(item.Name));
        print->setProperty("Tag", item.Tag);
        const bool shown = item.Tag >= 4 ? !ProjectId.isEmpty() : item.Tag == 3 ? WS.Year == 0 : true;
        print->setVisible(shown);
        print->setEnabled(shown);
        connect(print, &QAction::triggered, this, ShowingErrors(this, [this, tag = item.Tag] { Print(tag); }));
        PrintActs.append(print);
    }
}

void TInv2Wnd::buildGrids(QWidget* parent)
{
    const auto grid = [this](QWidget* owner, const char* name) {
        auto* created = new TKVGrid(owner);
        created->setObjectName(QString::fromLatin1(name));
        created->installEventFilter(this);
        return created;
    };
    auto* left = new QWidget(parent);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    KVGrid = grid(left, "KVGrid");
    KVGrid->ReadOnly = true;
    AddGridColumns(KVGrid, {{"KTV", "Код отхода", "Код отхода по РККО", 75},
                            {"NKTV", "Наименование", "Наименование отхода по РККО", 200},
                            {"KL_OP", "Кл. оп.", "Класс опасности", 40}});
    KVGrid->SetDataSource(WasteSource);
    KVGrid->OnDblClick = [this](QObject*) { ChangeColumn(DBGrid->SelectedIndex(), 1); };
    KVGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& font, QColor& background, bool highlight) {
        if (!highlight)
            KindColours(Wastes, font, background);
    };
    leftColumn->addWidget(KVGrid, 1);
    LegendPanel = new QWidget(left);
    LegendPanel->setObjectName(QStringLiteral("LegendPanel"));
    auto* legend = new QVBoxLayout(LegendPanel);
    const auto label = [this](const char* text, const char* name) {
        auto* created = new QLabel(QString::fromUtf8(text), LegendPanel);
        created->setObjectName(QString::fromLatin1(name));
        created->setAutoFillBackground(true);
        created->setMargin(3);
        return created;
    };
    SecondLegend = label("Вторичные отходы", "SecondLegend");
    HouseholdLegend = label("Твердые бытовые отходы", "HouseholdLegend");
    OtherLegend = label("Прочие отходы", "OtherLegend");
    for (QLabel* item : {SecondLegend, HouseholdLegend, OtherLegend})
        legend->addWidget(item);
    leftColumn->addWidget(LegendPanel);

    auto* right = new QWidget(parent);
    right->setObjectName(QStringLiteral("RightPanel"));
    auto* rightColumn = new QVBoxLayout(right);
    auto* wasteForm = AddWasteHeader(right, WasteSource, UnitButton, [this] { ChangeUnit(); });
    UnitButton->setToolTip(QStringLiteral("Единица измерения"));
    UnitButton->setEnabled(!WS.ReadOnly);
    rightColumn->addLayout(wasteForm);

    DBGrid = grid(right, "DBGrid");
    DBGrid->ReadOnly = true;
    AddGridColumns(DBGrid, {{"NZ", "№ цеха", "Номер цеха", 60},
                            {"KP", "Код пр-ва", "Код производства", 60},
                            {"KTP", "Код тех.пр.", "Код технологического процесса", 60},
                            {"KTO", "Код тех.оп.", "Код технологической операции", 60}});
    if (WS.Guideline2014)
        AddGridColumns(DBGrid, {{"KOBS34", "Код сырья", "Код сырья по ОКДП", 60}});
    else
        AddGridColumns(DBGrid, {{"KOBS", "Код сырья", "Код сырья по ОКП", 60}});
    AddGridColumns(DBGrid, {{"KOBM34", "Код прод-ции", "Код продукции по ОКДП 2", 60}});
    DBGrid->SetDataSource(TechnoSource);
    DBGrid->OnDblClick = [this](QObject*) { ChangeColumn(DBGrid->SelectedIndex(), 1); };
    DBGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& font, QColor&, bool highlight) {
        if (highlight || WASTE_TECHNO->IsEmpty() || FieldText(WASTE_TECHNO, "SECOND_WID").isEmpty() || !ColorList())
            return;
        const QColor secondary = FontColorOf(ColorValue(*ColorList(), QStringLiteral("3")));
        if (secondary.isValid())
            font = secondary;
    };
    rightColumn->addWidget(DBGrid, 1);
    buildPages(right);
    rightColumn->addWidget(PageControl, 1);
}

void TInv2Wnd::buildPages(QWidget* parent)
{
    PageControl = new QTabWidget(parent);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    const auto memo = [](QWidget* owner, TDataSource* source, const QString& field) {
        auto* created = new TDBMemo(owner);
        created->setObjectName(field + QStringLiteral("Memo"));
        created->SetDataSource(source);
        created->SetDataField(field);
        created->setReadOnly(true);
        return created;
    };
    auto* info = new QWidget(PageControl);
    auto* infoForm = new QFormLayout(info);
    infoForm->addRow(QStringLiteral("Производство:"), memo(info, TechnoSource, QStringLiteral("NKP")));
    infoForm->addRow(QStringLiteral("Технологический процесс:"), memo(info, TechnoSource, QStringLiteral("NKTP")));
    infoForm->addRow(QStringLiteral("Технологический операция:"), memo(info, TechnoSource, QStringLiteral("NKTO")));
    infoForm->addRow(QStringLiteral("Сырье, материалы:"), memo(info, TechnoSource, QStringLiteral("NAME34")));
    infoForm->addRow(QStringLiteral("Наименование продукции:"), memo(info, TechnoSource, QStringLiteral("NKOBM")));
    PageControl->addTab(info, QStringLiteral("Информация"));

    auto* raw = new QWidget(PageControl);
    auto* rawForm = new QFormLayout(raw);
    for (const auto& [caption, field] : {std::pair{"ГОСТ, ОСТ, ТУ на сырье, материалы", "GOST"},
                                         std::pair{"Наименование сырья, материалов по ГОСТ", "NAMEGOST"}}) {
        auto* typed = new TDBEdit(raw);
        typed->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
        typed->SetDataSource(TechnoSource);
        typed->SetDataField(QString::fromLatin1(field));
        typed->setReadOnly(WS.ReadOnly || HostMode());
        rawForm->addRow(QString::fromUtf8(caption), typed);
    }
    auto* rawUnit = new QHBoxLayout;
    auto* unitEdit = new TDBEdit(raw);
    unitEdit->setObjectName(QStringLiteral("SourceNKEIEdit"));
    unitEdit->SetDataSource(TechnoSource);
    unitEdit->SetDataField(QStringLiteral("NKEI"));
    unitEdit->setReadOnly(true);
    rawUnit->addWidget(unitEdit, 1);
    SourceUnitButton = new QToolButton(raw);
    SourceUnitButton->setObjectName(QStringLiteral("SourceUnitButton"));
    SourceUnitButton->setText(QStringLiteral("..."));
    SourceUnitButton->setToolTip(QStringLiteral("Выбор единицы измерения сырья"));
    SourceUnitButton->setEnabled(!WS.ReadOnly);
    connect(SourceUnitButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { ChangeSourceUnit(); }));
    rawUnit->addWidget(SourceUnitButton);
    rawForm->addRow(QStringLiteral("Единица измерения коли-\r\nчества сырья и материалов:"), rawUnit);
    PageControl->addTab(raw, QStringLiteral("Сырье"));

    auto* handling = new QWidget(PageControl);
    auto* handlingColumn = new QVBoxLayout(handling);
    CPGrid = new TKVGrid(handling);
    CPGrid->setObjectName(QStringLiteral("CPGrid"));
    CPGrid->installEventFilter(this);
    CPGrid->ReadOnly = true;
    AddGridColumns(CPGrid, {{"KCP", "Код", "Код цели поступления отходов", 50},
                            {"NKCP", "Обращение с отходом", "Наименование", 200}});
    CPGrid->SetDataSource(PurposeSource);
    CPGrid->OnDblClick = [this](QObject*) { ChangeAct->trigger(); };
    handlingColumn->addWidget(CPGrid, 1);
    OperationsTitle = new QLabel(QStringLiteral("Операции по обращению с отходом"), handling);
    handlingColumn->addWidget(OperationsTitle);
    OpGrid = new TKVGrid(handling);
    OpGrid->setObjectName(QStringLiteral("OpGrid"));
    OpGrid->installEventFilter(this);
    OpGrid->ReadOnly = true;
    AddGridColumns(OpGrid, {{"CODE", "Код", "Код операции", 50},
                            {"NAME", "Наименование", "Наименование операции по обращению с отходом", 200}});
    OpGrid->SetDataSource(OperationSource);
    handlingColumn->addWidget(OpGrid, 1);
    PageControl->addTab(handling, QStringLiteral("Обращение с отходом"));

    auto* belonging = new QWidget(PageControl);
    auto* belongingColumn = new QVBoxLayout(belonging);
    AddGrid = new TKVGrid(belonging);
    AddGrid->setObjectName(QStringLiteral("AddGrid"));
    AddGrid->installEventFilter(this);
    AddGrid->ReadOnly = true;
    AddGridColumns(AddGrid, {{"ATTRIB", "  ", "Пиктограмма", 20}, {"NNAME", "Принадлежность", "Принадлежность", 200}});
    AddGrid->SetDataSource(AttributeSource);
    belongingColumn->addWidget(AddGrid, 1);
    PageControl->addTab(belonging, QStringLiteral("Принадлежность"));
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { ResizeAll(); });
}

void TInv2Wnd::UpdateActions()
{
    const bool editable = !WS.ReadOnly && !HostMode();
    const auto hasRows = [](TDataSet* set) { return set->Active() && !set->IsEmpty(); };
    const int purpose = hasRows(WASTE_PURPOSES) ? WASTE_PURPOSES->FieldByName(QStringLiteral("KCP"))->AsInteger() : 0;
    TDataSet* focused = activeGrid_ && activeGrid_->DataSource() ? activeGrid_->DataSource()->DataSet() : nullptr;
    const bool nameColumn = activeGrid_ == AddGrid && AddGrid->SelectedIndex() == 1;
    AddAct->setEnabled(editable &&
                       (activeGrid_ == KVGrid || (activeGrid_ == DBGrid && !CurrentText(Wastes, "ID").isEmpty()) ||
                        nameColumn || (activeGrid_ == CPGrid && hasRows(WASTE_TECHNO)) ||
                        (activeGrid_ == OpGrid && !CurrentText(WASTE_PURPOSES, "IDM").isEmpty() && purpose <= 4)));
    ChangeAct->setEnabled(editable && ((activeGrid_ == DBGrid && hasRows(WASTE_TECHNO)) ||
                                       (nameColumn && hasRows(waste_attribute)) ||
                                       (activeGrid_ == CPGrid && hasRows(WASTE_PURPOSES)) ||
                                       (activeGrid_ == OpGrid && hasRows(WASTE_PURPOPERATE) && purpose <= 4)));
    DelAct->setEnabled(editable && focused && hasRows(focused));
    DelPeriodAct->setEnabled(editable && Scope.Mode() == TSelectionMode::Period && activeGrid_ == KVGrid && hasRows(Wastes));
    CopyAct->setEnabled(editable && activeGrid_ == DBGrid && hasRows(WASTE_TECHNO));
    TBOAct->setEnabled(editable && activeGrid_ == KVGrid && !CurrentText(Wastes, "ID").isEmpty());
    AssSecondWasteAct->setEnabled(!WS.ReadOnly && activeGrid_ == KVGrid);
    AddInfAct->setEnabled(activeGrid_ == KVGrid && hasRows(Wastes));
    CharAct->setEnabled(activeGrid_ == AddGrid && hasRows(waste_attribute) &&
                        waste_attribute->FieldByName(QStringLiteral("ATTRIB"))->AsInteger() < 4);
    EquipmentAct->setEnabled(activeGrid_ == DBGrid && hasRows(WASTE_TECHNO));
    RecycleAct->setEnabled(activeGrid_ == CPGrid && (purpose == 1 || purpose == 2 || purpose == 6 || purpose == 7));
    for (QAction* clear : ClearActs)
        clear->setEnabled(editable && hasRows(WASTE_TECHNO));
}

void TInv2Wnd::UpdateData()
{
    OpenWasteRows(QStringLiteral("(WKIND=2 or WKIND=3 or WKIND=4)"), QStringLiteral("(WKIND>1)"));
    updateTboPicture();
    reopenDetails();
    UpdateActions();
}

void TInv2Wnd::reopenDetails()
{
    OpenNamed(WASTE_TECHNO, {QStringLiteral("select * from WASTE_TECHNO where IDM=:ID order by NZ"), {}});
    OpenNamed(WASTE_PURPOSES, {QStringLiteral("select * from WASTE_PURPOSES where IDM=:ID"), {}});
    OpenNamed(WASTE_PURPOPERATE, {QStringLiteral("select * from WASTE_PURPOPERATE where IDM=:IDM and KCP=:KCP order by CODE"), {}});
    OpenNamed(waste_attribute, {QStringLiteral("select * from WASTE_ATTRIBUTE where IDM=:ID order by ATTRIB"), {}});
    SetView();
    SetAttributeView();
}

void TInv2Wnd::updateTboPicture()
{
    const bool household = CurrentText(Wastes, "WKIND") == QLatin1String("4");
    TBOAct->setProperty("Picture", household ? 13 : 24);
    TBOAct->setCheckable(true);
    TBOAct->setChecked(household);
}

void TInv2Wnd::SetView()
{
    if (!WASTE_PURPOSES->Active())
        return;
    const int purpose = CurrentText(WASTE_PURPOSES, "KCP").toInt();
    if (purpose == 2 || purpose == 7) {
        RecycleAct->setText(QStringLiteral("Обез."));
        RecycleAct->setToolTip(QStringLiteral("Обезвреживание отхода"));
    } else {
        RecycleAct->setText(QStringLiteral("Исп."));
        RecycleAct->setToolTip(QStringLiteral("Использоавние отхода"));
    }
    const bool operations = !(purpose == 3 || purpose > 4);
    OperationsTitle->setVisible(operations);
    OpGrid->setVisible(operations);
}

void TInv2Wnd::SetAttributeView()
{
    if (CurrentText(waste_attribute, "ATTRIB") == QLatin1String("2")) {
        CharAct->setText(QStringLiteral("Хар-ка ПГУ"));
        CharAct->setToolTip(QStringLiteral("Характеристика пылегазоочистных устройств и оборудования для очистки воздуха"));
    } else {
        CharAct->setText(QStringLiteral("Очистные  "));
        CharAct->setToolTip(
            QStringLiteral("Характеристика очистных сооружений и осадка  и промышленных сточных вод и водоподготовки"));
    }
}

QString TInv2Wnd::wastePart() const
{
    return FieldText(Wastes, "KTV") + QLatin1Char(' ') + FieldText(Wastes, "NKTV") + QStringLiteral(" ID_WASTE=") +
           FieldText(Wastes, "ID_WASTE") + QStringLiteral(" из ПНООЛР ID_LIMIT=") + ProjectId;
}

TTechnoRowBuilder TInv2Wnd::builder()
{
    TTechnoRowBuilder rows(WASTE_TECHNO, WS.Kodp, FieldText(Wastes, "ID_WASTE"));
    rows.Insert = [this](TDataSet*) { InsertRow(WASTE_TECHNO); };
    return rows;
}

void TInv2Wnd::AppendWT(const QString& elementId, const QString& rawMaterialId)
{
    builder().AppendWT(elementId, rawMaterialId);
}

void TInv2Wnd::UpdateEquipment(const QString& rowId)
{
    builder().UpdateEquipment(rowId);
}

void TInv2Wnd::ChangeGOST(const QString& rowId)
{
    builder().ChangeGOST(rowId);
}

void TInv2Wnd::AddShop(int mode)
{
    if (Wastes->IsEmpty())
        return;
    if (Siblings.ProdSetFactory)
        Siblings.ProdSetFactory(ToWin1251(WS.Kodp).constData());
    if (Siblings.ProdSetParam)
        Siblings.ProdSetParam("ID_WASTE", ToWin1251(FieldText(Wastes, "ID_WASTE")).constData());
    const QString current = CurrentText(WASTE_TECHNO, "ID_PR");
    if (mode == 1) {
        const QString answer = PickProdrefCode(QStringLiteral("SPRINVPS"), QStringLiteral("kodp=") + SqlTextLiteral(WS.Kodp), current);
        if (answer.isEmpty() || WASTE_TECHNO->IsEmpty())
            return;
        const TInventoryChoice choice = ReadInventoryChoice(answer);
        EditUnlessEditing(WASTE_TECHNO);
        AppendWT(choice.ElementId, choice.RawMaterialId);
        if (IsEditing(WASTE_TECHNO))
            WASTE_TECHNO->Post();
        UpdateEquipment(FieldText(WASTE_TECHNO, "ID"));
    } else {
        for (const QString& line : PickProdrefCodes(QStringLiteral("SPRINVPS"), QString(), current)) {
            const TInventoryChoice choice = ReadInventoryChoice(line);
            InsertRow(WASTE_TECHNO);
            AppendWT(choice.ElementId, choice.RawMaterialId);
            // A raw material whose equipment stands nowhere brings no row.
            if (WASTE_TECHNO->State() == dsInsert && TechnoCodesEmpty(WASTE_TECHNO))
                WASTE_TECHNO->Cancel();
            else if (IsEditing(WASTE_TECHNO))
                WASTE_TECHNO->Post();
            if (!WASTE_TECHNO->IsEmpty())
                UpdateEquipment(FieldText(WASTE_TECHNO, "ID"));
        }
    }
    WASTE_TECHNO->ReQueryAndRelocate(QStringLiteral("ID"));
    ResizeColumns(1);
    UpdateActions();
}

void TInv2Wnd::ChangeColumn(int column, int mode)
{
    if (column < 0 || column > 5 || Wastes->IsEmpty())
        return;
    const TTechnoColumn& item = TechnoColumns[column];
    const QString classifier = QString::fromLatin1(item.Classifier);
    const QString filter = classifier == QLatin1String("WASTECATPR")
                               ? QStringLiteral("ID1=") + SqlTextLiteral(FieldText(Wastes, "ID_WASTE"))
                               : QStringLiteral("kodp=") + SqlTextLiteral(WS.Kodp);
    if (mode == 1 && WASTE_TECHNO->IsEmpty())
        return;
    ChangeAddPar(QString::fromLatin1(item.Field), classifier, mode, filter);
    if (mode == 1 && column == 5)
        ChangeGOST(FieldText(WASTE_TECHNO, "ID"));
}

void TInv2Wnd::ChangeAddPar(const QString& field, const QString& classifier, int mode, const QString& filter)
{
    if (Siblings.CatSetFactory)
        Siblings.CatSetFactory(ToWin1251(WS.Kodp).constData());
    if (classifier.compare(QLatin1String("WASTECATPR"), Qt::CaseInsensitive) == 0 && Siblings.CatSetParam)
        Siblings.CatSetParam("ID1", ToWin1251(FieldText(Wastes, "ID_WASTE")).constData());
    const QString current = WASTE_TECHNO->FindField(field) ? CurrentText(WASTE_TECHNO, field.toLatin1().constData()) : QString();
    QString answer;
    if (classifier.compare(QLatin1String("SPRPSR"), Qt::CaseInsensitive) == 0 ||
        classifier.compare(QLatin1String("SPRPPR"), Qt::CaseInsensitive) == 0) {
        answer = PickProdrefCode(classifier, filter, current);
    } else {
        answer = PickClassifierCode(classifier, 1, 1, filter, current);
        if (!answer.isEmpty() && classifier.compare(QLatin1String("SPRTTO"), Qt::CaseInsensitive) == 0)
            answer = DM->GetSqlValue(QStringLiteral("select KTP from SPRTPRIO where ID=?"), QVariantList{answer});
    }
    if (answer.isEmpty())
        return;
    if (mode == 0)
        InsertRow(WASTE_TECHNO);
    else
        EditUnlessEditing(WASTE_TECHNO);
    TTechnoRowBuilder rows = builder();
    rows.SetPickedValue(field, answer);
    if (field.compare(QLatin1String("KTP"), Qt::CaseInsensitive) == 0)
        rows.EnsureProcessLink(answer);
    WASTE_TECHNO->Post();
    UpdateActions();
}

void TInv2Wnd::ClearFieldVal(int column)
{
    if (column < 0 || column > 5 || WASTE_TECHNO->IsEmpty())
        return;
    EditUnlessEditing(WASTE_TECHNO);
    WASTE_TECHNO->FieldByName(QString::fromLatin1(TechnoColumns[column].Field))->Clear();
    WASTE_TECHNO->Post();
    if (!TechnoCodesEmpty(WASTE_TECHNO))
        return;
    QMessageBox::information(this, QStringLiteral("Внимание..."), QStringLiteral("Пустая строка будет удалена"));
    deleteTechnoRow();
}

void TInv2Wnd::deleteTechnoRow()
{
    Journal(Journalled + QStringLiteral("Удален техпроцесс ") + FieldText(WASTE_TECHNO, "NKTP") +
                QStringLiteral(" для отхода ") + wastePart(),
            QStringLiteral("WASTE_TECHNO"), FieldText(WASTE_TECHNO, "ID"), true);
    WASTE_TECHNO->Delete();
    UpdateActions();
}

void TInv2Wnd::CopyActExecute()
{
    if (WASTE_TECHNO->IsEmpty())
        return;
    CopyTechnoRow(FieldText(WASTE_TECHNO, "ID"));
    DM->MainTR.CommitRetaining();
    WASTE_TECHNO->ReQuery();
    ResizeColumns(1);
    UpdateActions();
}

void TInv2Wnd::UpdateSecondList()
{
    if (QMessageBox::question(this, QStringLiteral("Вопрос..."),
                              QStringLiteral("Добавить в список вторичные отходы образующиеся от \r\nтехпроцессов по "
                                             "использованию и обезвреживанию отходов"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    try {
        AddSecondaryWastes(Scope);
    } catch (...) {
        FreeMessageWindow();
        throw;
    }
    UpdateData();
    FreeMessageWindow();
}

void TInv2Wnd::FillInPNOOLRExecute()
{
    FillMenu->clear();
    const QString question =
        QStringLiteral("Заполнить храктеристику технологии производства и технологического оборудования из ПНООЛР ");
    if (Scope.Mode() == TSelectionMode::Period) {
        ProjectIds = FillProjectMenu(FillMenu, question, 800, 2);
        return;
    }
    connect(FillMenu->addAction(QStringLiteral("из отчетного года")), &QAction::triggered, this,
            ShowingErrors(this, [this] { MenuCurrentYearClick(1); }));
    connect(FillMenu->addAction(QStringLiteral("Из блока \"Обращение с отходами\"")), &QAction::triggered, this,
            ShowingErrors(this, [this] { MenuCurrentYearClick(2); }));
    ProjectIds = FillProjectMenu(FillMenu->addMenu(QStringLiteral("из другого ПНООЛР")), question, 800, 2);
}

void TInv2Wnd::MenuProjectClick(int index)
{
    const QList<QAction*> items = Scope.Mode() == TSelectionMode::Period
                                      ? FillMenu->actions()
                                      : FillMenu->actions().last()->menu()->actions();
    if (index >= 0 && index < items.size())
        items[index]->trigger();
}

void TInv2Wnd::MenuCurrentYearClick(int item)
{
    const QString head = QStringLiteral("Заполнить храктеристику технологии производства и технологического оборудования ");
    const QString question = item == 1 ? head + QStringLiteral("из соответствующего блока в отчетном году?")
                                       : head + QStringLiteral("из блока \"Обращение с отходами\"?");
    if (Ask(question + QStringLiteral("\r\nРанее занесенные данные будут утеряны")) != QMessageBox::Yes)
        return;
    if (!AskPeriod())
        return;
    DM->GetSqlValue(QStringLiteral("select RESULT from WASTE_MAKESTLIST(?, ?, ?, ?, ?, ?)"),
                    QVariantList{WS.Kodp, WS.Region, Scope.PeriodStart, Scope.PeriodEnd, ProjectId, item == 1 ? 6 : 7});
    UpdateData();
    ResizeAll();
}

void TInv2Wnd::AddWaste()
{
    const auto warn = [this](const QString& id) { CheckID_Waste(id, true); };
    AddWastesFromDirectory(Journalled + QStringLiteral("Добавлен перечень отходов ПНООЛР ID_LIMIT=") + ProjectId, warn);
    ResizeColumns(0);
    UpdateActions();
}

bool TInv2Wnd::CheckID_Waste(const QString& wasteId, bool warn)
{
    const QString current = CurrentText(Wastes, "ID");
    Wastes->DisableControls();
    const bool found = Wastes->Locate(QStringLiteral("ID_WASTE"), wasteId, {}) && FieldText(Wastes, "ID") != current;
    Wastes->EnableControls();
    if (found && warn)
        QMessageBox::warning(this, QStringLiteral("Предупреждение..."),
                             QStringLiteral("Данный отход с таким составом и кодами РККО и ФККО уже есть в списке.\r\n"
                                            "При необходимости ввести еще один отход с тем же кодом по РККО и ФККО\r\n"
                                            "но другим составом или физико-химическими свойствами, продублируйте "
                                            "данный отход в справочнике отходов"));
    return found;
}

void TInv2Wnd::ToggleTBO()
{
    if (CurrentText(Wastes, "ID").isEmpty())
        return;
    EditUnlessEditing(Wastes);
    TField* kind = Wastes->FieldByName(QStringLiteral("WKIND"));
    kind->SetAsInteger(kind->AsInteger() == 4 ? 2 : 4);
    Wastes->Post();
    updateTboPicture();
}

void TInv2Wnd::AddAttribute()
{
    InsertRow(waste_attribute);
    AttributeMenu->popup(QCursor::pos());
}

void TInv2Wnd::SetAttribute(int attribute)
{
    if (waste_attribute->IsEmpty() && waste_attribute->State() != dsInsert)
        return;
    EditUnlessEditing(waste_attribute);
    waste_attribute->FieldByName(QStringLiteral("ATTRIB"))->SetAsInteger(attribute);
    waste_attribute->Post();
    SetAttributeView();
    UpdateActions();
}

void TInv2Wnd::AddPurposes(int mode)
{
    const QString code = PickAbsentPurpose(WASTE_PURPOSES);
    if (code.isEmpty())
        return;
    PostPickedPurpose(WASTE_PURPOSES, mode == 0, code);
    SetView();
    UpdateActions();
}

void TInv2Wnd::AddPurpOperation(int mode)
{
    if (CurrentText(WASTE_PURPOSES, "IDM").isEmpty())
        return;
    if (PickPurposeOperation(WASTE_PURPOSES, WASTE_PURPOPERATE, mode == 0))
        UpdateActions();
}

void TInv2Wnd::DeleteCurrent()
{
    if (!activeGrid_ || !activeGrid_->DataSource() || activeGrid_->DataSource()->DataSet()->IsEmpty())
        return;
    TDataSet* set = activeGrid_->DataSource()->DataSet();
    const QString W = FieldText(Wastes, "KTV") + QLatin1Char(' ') + FieldText(Wastes, "NKTV");
    QString question;
    QString note;
    QString table;
    QString rowId;
    if (activeGrid_ == KVGrid) {
        question = QStringLiteral("Удалить ") + FieldText(Wastes, "NKTV") + QStringLiteral(" (") + FieldText(Wastes, "KTV") +
                   QStringLiteral(")?");
        note = QStringLiteral("Удален отход ") + wastePart();
        table = QStringLiteral("LIMIT_PHSV");
        rowId = FieldText(Wastes, "ID");
    } else if (activeGrid_ == DBGrid) {
        if (Ask(QStringLiteral("Удалить строку?")) == QMessageBox::Yes)
            deleteTechnoRow();
        return;
    } else if (activeGrid_ == AddGrid) {
        question = QStringLiteral("Удалить ") + FieldText(waste_attribute, "NNAME") + QStringLiteral("?");
        note = QStringLiteral("Удалена принадлежность к ") + FieldText(waste_attribute, "NNAME") +
               QStringLiteral(" техпроцесс ") + FieldText(WASTE_TECHNO, "NKTP") + QStringLiteral(" для отхода ") + wastePart();
        table = QStringLiteral("WASTE_ATTRIBUTE");
        rowId = FieldText(waste_attribute, "ID");
    } else if (activeGrid_ == CPGrid) {
        question = QStringLiteral("Удалить \"") + FieldText(WASTE_PURPOSES, "NKCP") + QStringLiteral("\"?");
        note = QStringLiteral("Удалена операция по обращению с отходом к ") + FieldText(WASTE_PURPOSES, "NKCP") +
               QStringLiteral(" техпроцесс ") + FieldText(WASTE_TECHNO, "NKTP") + QStringLiteral(" для отхода ") + wastePart();
        table = QStringLiteral("WASTE_PURPOSES");
        rowId = FieldText(WASTE_PURPOSES, "IDM");
    } else {
        question = QStringLiteral("Удалить \"") + FieldText(WASTE_PURPOPERATE, "NAME") + QStringLiteral("\"?");
    }
    if (Ask(question) != QMessageBox::Yes)
        return;
    if (!table.isEmpty())
        Journal(Journalled + note, table, rowId, true);
    set->Delete();
    UpdateActions();
}

void TInv2Wnd::ChangeUnit()
{
    if (Wastes->IsEmpty())
        return;
    if (QMessageBox::question(
            this, QStringLiteral("Внимание..."),
            QStringLiteral("Смена единиы измерения отхода в проекте\r\nможет повлечь за собой пересчет нормативов и "
                           "количества образования отходов.\r\nНеобходимо проверить и, по необходимости, откорректировать "
                           "количество образования отхода во всем проекте.\r\nВы уверены, что хотите сменить единицу "
                           "измерения?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    const QString waste = FieldText(Wastes, "ID_WASTE");
    const int unit = SelectWasteUnit(waste, QStringLiteral("KEI"), QStringLiteral("kleik"),
                                     QStringLiteral("kei=113 or kei=168 or kei=796"), FieldText(Wastes, "KEI"));
    Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
    // Only a chosen unit other than tonnes needs its conversion; a cancelled picker answers 0.
    if (unit == 113 || unit == 796)
        ShowUnitConversionWnd(waste, unit);
}

void TInv2Wnd::ChangeSourceUnit()
{
    if (CurrentText(WASTE_TECHNO, "ID").isEmpty())
        return;
    const QString unit = PickClassifierCode(QStringLiteral("kleik"), 0, 1, QString(), FieldText(WASTE_TECHNO, "KEI"));
    if (unit.isEmpty())
        return;
    EditUnlessEditing(WASTE_TECHNO);
    WASTE_TECHNO->FieldByName(QStringLiteral("KEI"))->SetAsString(unit);
    WASTE_TECHNO->Post();
}

void TInv2Wnd::ChooseColours()
{
    ShowColorSetup(1, 0);
    ColourLegend();
    KVGrid->viewport()->update();
}

void TInv2Wnd::ColourLegend()
{
    ColourKindLegend(OtherLegend, SecondLegend, HouseholdLegend);
}

void TInv2Wnd::Print(int tag)
{
    FinishEditing();
    WS.ReportId = ProjectId;
    WS.PeriodStart = Scope.PeriodStart;
    WS.PeriodEnd = Scope.PeriodEnd;
    const bool noEnterprise = WS.Kodp.isEmpty();
    const QString kodp = noEnterprise ? CurrentText(Wastes, "KODP") : WS.Kodp;
    const QString okoh = DM->GetSqlValue(QStringLiteral("select OKOH1 from B0002 where KOD=?"), QVariantList{kodp});
    WS.ReportType = okoh.size() >= 2 ? okoh.left(2).toInt() : 0;
    if (noEnterprise)
        WS.Kodp = kodp;
    QString name;
    switch (tag) {
    case 2:
        name = ProjectId.isEmpty() ? QStringLiteral("Лимиты_ИспользованиеПер_703.dbr") : QStringLiteral("Лимиты_Использование_703.dbr");
        break;
    case 3: name = QStringLiteral("Лимиты_Процессы.dbr"); break;
    case 4: name = QStringLiteral("Характеристика01.dbr"); break;
    case 5: name = QStringLiteral("Характеристика02.dbr"); break;
    default:
        WS.ReportType = tag == 6 ? 3 : tag == 7 ? 1 : 2;
        name = QStringLiteral("Лимиты_Очистные703.dbr");
        break;
    }
    ShowEngineReport(name);
    if (noEnterprise)
        WS.Kodp.clear();
}

void TInv2Wnd::ResizeColumns(int grid)
{
    const auto width = [](TKVGrid* target) { return target->viewport()->width(); };
    switch (grid) {
    case 0:
        KVGrid->Columns()[1]->SetWidth(std::max(40, width(KVGrid) - KVGrid->Columns()[0]->Width() -
                                                       KVGrid->Columns()[2]->Width() - 17));
        break;
    case 1: {
        const int sixth = std::max(30, static_cast<int>(std::lround((width(DBGrid) - 20) / 6.0)));
        for (int column = 0; column < 5; ++column)
            DBGrid->Columns()[column]->SetWidth(sixth);
        DBGrid->Columns()[5]->SetWidth(std::max(30, width(DBGrid) - 5 * sixth - 20));
        break;
    }
    case 2: AddGrid->Columns()[1]->SetWidth(std::max(40, width(AddGrid) - AddGrid->Columns()[0]->Width() - 17)); break;
    case 3: CPGrid->Columns()[1]->SetWidth(std::max(40, width(CPGrid) - CPGrid->Columns()[0]->Width() - 16)); break;
    case 4: OpGrid->Columns()[1]->SetWidth(std::max(40, width(OpGrid) - OpGrid->Columns()[0]->Width() - 14)); break;
    default: break;
    }
}

void TInv2Wnd::ResizeAll()
{
    if (!OpGrid)
        return;
    for (int grid = 0; grid <= 4; ++grid)
        ResizeColumns(grid);
}

void TInv2Wnd::FinishEditing()
{
    for (TDataSet* set : std::initializer_list<TDataSet*>{Wastes, WASTE_TECHNO, waste_attribute})
        PostPendingEdit(set);
}

void RegisterTechnologyWindows()
{
    RegisterOpener(QStringLiteral("ShowInv2WndForLimit"), [](const QVariantList& args) {
        ShowInventoryWindow(new TInv2Wnd(nullptr, args.value(0).toString(), QString()), true);
        return QString();
    });
    RegisterOpener(QStringLiteral("ShowInv2WndForWaste"), [](const QVariantList& args) {
        auto* window = new TInv2Wnd(nullptr, QString(), args.value(0).toString());
        window->resize(window->width(), 600);
        window->setWindowState(Qt::WindowNoState);
        FreeMessageWindow();
        window->ShowModal();
        delete window;
        return QString();
    });
    RegisterWindowFactory(QStringLiteral("TInv2Wnd"), [](const QVariantList& args) -> TVestraForm* {
        return new TInv2Wnd(nullptr, args.value(0).toString(), QString());
    });
}

}   // namespace waste
