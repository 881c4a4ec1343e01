#include "modules/waste/ui/initialdata/SourceMoveWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/initialdata/RawBalance.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/host/DockWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace waste {

namespace {

QString KindTitle(int kind)
{
    return kind == MovementBalance ? QStringLiteral("Материально-сырьевой баланс. Движение сырья, материалов")
                                   : QStringLiteral("Материальный баланс технологических процессов");
}

const QString JournalPrefix = QStringLiteral("Материально-сырьевой баланс. ");

// The quantities of the movement balance: field, number and caption.
struct TMovementRow
{
    const char* Field;
    const char* Number;
    const char* Caption;
};

const TMovementRow ReceiptRows[] = {
    {"N1", "5.", "Количество сырья, материалов,\r\nпоступающих в производство (N):"},
    {"N2", "6.", "Количество сырья, материалов,\r\nпоступающих на вторичную\r\nпереработку (P):"},
};
const TMovementRow UseRows[] = {
    {"N3", "7.", "Выход в продукцию (q):"},
    {"N4", "8.", "Выход в брак (Кп):"},
    {"N5", "9.", "Безвозвратные потери (Нп):"},
};
const TMovementRow PollutionRows[] = {
    {"N6", "10.", "Количество сырья, материалов,\r\nпоступающих в атмосферу (B):"},
    {"N7", "11.", "Количество сырья, материалов,\r\nпереходящих в отходы (O):"},
    {"N8", "12.", "Количество сырья, материалов,\r\nсбрасываемых в канализацию\r\nили в водные объекты (C):"},
};

const char* const WasteSlotLabels[TSourceMoveWnd::WasteSlots] = {
    "Отход, уловленный на сооружениях по очистке сточных вод:",
    "Отход от вентиляционных систем:",
    "Отход, уловленный на сооружениях по очистке вод,\r\nсбрасываемых в канализацию:",
    "Отход, поступающий на вторичную переработку:",
    "Отход, сдаваемый на переработку или уничтожение:",
};

QString SlotField(const char* prefix, int slot)
{
    return QLatin1String(prefix) + QString::number(slot);
}

bool HasId(TDataSet* set)
{
    return !CurrentText(set, "ID").isEmpty();
}

QToolButton* NewToolButton(QWidget* parent, const QString& name, const QString& text, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

}   // namespace

TSourceMoveWnd::TSourceMoveWnd(QObject* owner, const QString& projectId, int balanceKind)
    : TInventoryWnd(owner, projectId, QString(), KindTitle(balanceKind), 0), BalanceKind(balanceKind)
{
    setObjectName(QStringLiteral("SourceMoveWnd"));
    HelpTopic = BalanceKind == MovementBalance ? QStringLiteral("um12.htm") : QStringLiteral("um13.htm");
    DataCollection = DataCollectionKind(WS.Kodp);
    Scope.Group = DataCollection == 1;
    Scope.HostMaster = HostMode();
    WASTE_RAWMATERIAL = CreateInventoryDataSet(QStringLiteral("WASTE_RAWMATERIAL"), QStringLiteral("WASTE_RAWMATERIAL"),
                                               [this](TDataSet*) { ResizeColumns(0); });
    WASTE_RAWMATERIAL->PostAfterEdit = true;
    WASTE_RAWMATERIAL->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(WS.Kodp);
        row->FieldByName(QStringLiteral("REG"))->SetAsString(WS.Region);
        if (!ProjectId.isEmpty())
            row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(ProjectId);
        if (Scope.Mode() == TSelectionMode::Period) {
            row->FieldByName(QStringLiteral("DATEN"))->SetAsDateTime(DateFromQt(Scope.PeriodStart));
            row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(1);
        } else {
            row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(Scope.Year);
        }
        row->FieldByName(QStringLiteral("MODE"))->SetAsInteger(BalanceKind);
    };
    RawSource = new TDataSource(WASTE_RAWMATERIAL);
    WASTE_TECHNO = CreateInventoryDataSet(QStringLiteral("WASTE_TECHNO"), QStringLiteral("WASTE_RAWTECHNO"),
                                          [this](TDataSet*) { ResizeColumns(1); });
    WASTE_TECHNO->PostAfterEdit = true;
    WASTE_TECHNO->SetDataSource(RawSource);
    WASTE_TECHNO->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        StampChildRow(row, FieldText(WASTE_RAWMATERIAL, "ID"), ProjectId, DM->NewId());
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(WS.Kodp);
    };
    TechnoSource = new TDataSource(WASTE_TECHNO);
    WASTE_RAWMATPROD = CreateInventoryDataSet(QStringLiteral("WASTE_RAWMATPROD"), QStringLiteral("WASTE_RAWMATPROD"),
                                              [this](TDataSet*) { ResizeColumns(2); });
    WASTE_RAWMATPROD->SetDataSource(TechnoSource);
    WASTE_RAWMATPROD->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->IsNull())
            StampChildRow(row, FieldText(WASTE_TECHNO, "ID"), QString(), DM->NewId());
    };
    ProductSource = new TDataSource(WASTE_RAWMATPROD);
    // The wastes of a process are one row that takes the process row's ID; it is created by the
    // first value written to it.
    WASTE_RAWMATWASTE = CreateInventoryDataSet(QStringLiteral("WASTE_RAWMATWASTE"), QStringLiteral("WASTE_RAWMATWASTE"),
                                               {}, false);
    WASTE_RAWMATWASTE->PostAfterEdit = true;
    WASTE_RAWMATWASTE->SetDataSource(TechnoSource);
    WASTE_RAWMATWASTE->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->IsNull())
            row->FieldByName(QStringLiteral("ID"))->SetAsString(FieldText(WASTE_TECHNO, "ID"));
    };
    WasteSource = new TDataSource(WASTE_RAWMATWASTE);
    buildActions();
    buildWindow();
    LowerPages->setCurrentIndex(0);
    UpdateData();
}

TSourceMoveWnd::~TSourceMoveWnd()
{
    for (TKVGrid* grid : {KVGrid, TechnoGrid, ProductGrid})
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    for (TDataSet* detail : {static_cast<TDataSet*>(WASTE_RAWMATWASTE), static_cast<TDataSet*>(WASTE_RAWMATPROD),
                             static_cast<TDataSet*>(WASTE_TECHNO), static_cast<TDataSet*>(WASTE_RAWMATERIAL)})
        detail->SetDataSource(nullptr);
    for (TDataSource* source : {WasteSource, ProductSource, TechnoSource, RawSource})
        delete source;
}

void TSourceMoveWnd::buildActions()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    AddAct = action(QStringLiteral("Ввод"), "AddAct", QKeySequence(Qt::Key_Insert), [this] { addSelection(); });
    AddAct->setToolTip(QStringLiteral("Добавить запись"));
    SelectAct = action(QStringLiteral("Классификатор"), "SelectAct", QKeySequence(), [this] { changeSelection(); });
    SelectAct->setToolTip(QStringLiteral("Выбор из классификатора"));
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteCurrent(); });
    DelAct->setToolTip(QStringLiteral("Удалить запись"));
    DelPeriodAct = action(QStringLiteral("Удалить в текущем периоде"), "DelPeriodAct", QKeySequence(), [this] {
        FinishEditing();
        if (!WASTE_RAWMATERIAL->IsEmpty())
            CloseRowInPeriod(WASTE_RAWMATERIAL, QStringLiteral("Удалить ") + FieldText(WASTE_RAWMATERIAL, "NKOBS") +
                                                    QStringLiteral(" (") + FieldText(WASTE_RAWMATERIAL, "KOBS") +
                                                    QStringLiteral(") в текущем периоде?"));
    });
    CheckAct = action(QStringLiteral("Отметить"), "CheckAct", QKeySequence(), [this] { ToggleMark(); });
    CopyRawMatAct = action(QStringLiteral("Заполнить"), "CopyRawMatAct", QKeySequence(), [this] { CopyRawMaterials(); });
    CopyRawMatAct->setToolTip(QStringLiteral("Перенос списка сырья, материалов в мат. баланс"));
    SelEI1Act = action(QStringLiteral("..."), "SelEI1Act", QKeySequence(), [this] { ChangeUnit(1); });
    SelEI2Act = action(QStringLiteral("..."), "SelEI2Act", QKeySequence(), [this] { ChangeUnit(2); });
    SelEI3Act = action(QStringLiteral("..."), "SelEI3Act", QKeySequence(), [this] { ChangeUnit(3); });
    for (QAction* unit : {SelEI1Act, SelEI2Act, SelEI3Act})
        unit->setToolTip(QStringLiteral("Выбор единицы измерения"));
    PrintAct = action(QStringLiteral("Материальный баланс"), "PrintAct", QKeySequence(Qt::CTRL | Qt::Key_P),
                      [this] { PrintBalance(); });
    PrintAct->setEnabled(WS.AppType == 1);
    Print01Act = action(QString::fromUtf8(SourceDataPrint2014.Caption), "Print01Act", QKeySequence(), [this] {
        PrintTemplate(QString::fromUtf8(SourceDataPrint2014.Template), DataCollection);
    });
    Print01Act->setEnabled(WS.Guideline2014);
    Print01Act->setVisible(WS.Guideline2014);

    BalanceMenu = new QMenu(this);
    BalanceMenu->setObjectName(QStringLiteral("BalanceMenu"));
    PrintMenu = new QMenu(QStringLiteral("Печать"), this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    PrintMenu->addAction(Print01Act);
    PrintMenu->addSeparator();
    for (const TBalancePrint& print : ProcessBalancePrints) {
        const auto run = ShowingErrors(this, [this, name = QString::fromUtf8(print.Template)] {
            PrintTemplate(name, DataCollection);
        });
        QAction* popupItem = BalanceMenu->addAction(QString::fromUtf8(print.Caption));
        connect(popupItem, &QAction::triggered, this, run);
        BalancePrintActs.append(popupItem);
        connect(PrintMenu->addAction(QString::fromUtf8(print.Caption)), &QAction::triggered, this, run);
    }
    BalancePrintActs.last()->setVisible(WS.Guideline2014);
}

void TSourceMoveWnd::buildWindow()
{
    const bool period = Scope.Mode() == TSelectionMode::Period;
    BuildFileMenu({AddAct, SelectAct, DelAct, FindAct, CopyRawMatAct});
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* dataTool = ToolBar->addAction(QStringLiteral("Данные"));
    dataTool->setVisible(false);
    for (QAction* tool : {CopyRawMatAct, AddAct, SelectAct})
        ToolBar->addAction(tool);
    auto* deleteMenu = new QMenu(this);
    deleteMenu->setObjectName(QStringLiteral("DeleteMenu"));
    deleteMenu->addAction(DelPeriodAct);
    deleteMenu->addAction(DelAct);
    auto* deleteButton = NewToolButton(ToolBar, QStringLiteral("DeleteButton"), QStringLiteral("Удалить"), QString());
    deleteButton->setMenu(deleteMenu);
    deleteButton->setPopupMode(QToolButton::InstantPopup);
    deleteButton->setEnabled(!WS.ReadOnly);
    ToolBar->addWidget(deleteButton)->setVisible(HostMode() || period);
    if (!(HostMode() || period))
        ToolBar->addAction(DelAct);
    DelPeriodAct->setVisible(period);
    for (QAction* tool : {CheckAct, PeriodAct, FindAct})
        ToolBar->addAction(tool);
    // "Печать" prints the balance; its arrow opens the other prints.
    PrintButton = NewToolButton(ToolBar, QStringLiteral("PrintButton"), QStringLiteral("Печать"), PrintAct->text());
    PrintButton->setMenu(PrintMenu);
    PrintButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(PrintButton, &QToolButton::clicked, PrintAct, &QAction::trigger);
    PrintButton->setEnabled(WS.AppType == 1);
    QAction* printTool = ToolBar->addWidget(PrintButton);
    AddCloseButton();

    Splitter = new QSplitter(Qt::Horizontal, DocPanel);
    Body->addWidget(Splitter, 1);
    auto* rawPanel = new QWidget(Splitter);
    auto* rawColumn = new QVBoxLayout(rawPanel);
    rawColumn->setContentsMargins(0, 0, 0, 0);
    KVGrid = NewWatchedGrid(rawPanel, "KVGrid", this);
    KVGrid->ReadOnly = true;
    AddGridColumns(KVGrid, {{"SEL", "", "Отметка для печати", 20},
                            {"KOBS", "Код ОКП", "Код сырья по ОКП", 60},
                            {WS.Guideline2014 ? "KOBS34" : "", "код ОКПД2", "Код сырья по ОКПД", 70},
                            {"NKOBS34", "Наименование сырья,материалов", "Наименование сырья по ОКП", 200}});
    KVGrid->SetDataSource(RawSource);
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                      TGridDrawState) {
        if (dataCol != 0 || !WASTE_RAWMATERIAL->Active() || WASTE_RAWMATERIAL->IsEmpty())
            return;
        painter.fillRect(rect, palette().base());
        const bool marked = FieldText(WASTE_RAWMATERIAL, "SEL") == QLatin1String("1");
        const QIcon icon = style()->standardIcon(marked ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton);
        painter.drawPixmap(rect.topLeft() + QPoint(2, 1), icon.pixmap(14, 14));
    };
    KVGrid->OnDblClick = [this](QObject*) {
        if (CheckAct->isEnabled())
            CheckAct->trigger();
    };
    rawColumn->addWidget(KVGrid, 1);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("Легенда:"), rawPanel));
    for (const auto& [picture, text] : {std::pair{QStyle::SP_DialogApplyButton, "- печатать"},
                                        std::pair{QStyle::SP_DialogCancelButton, "- не печатать"}}) {
        auto* icon = new QLabel(rawPanel);
        icon->setPixmap(style()->standardIcon(picture).pixmap(14, 14));
        legend->addWidget(icon);
        legend->addWidget(new QLabel(QString::fromUtf8(text), rawPanel));
    }
    legend->addStretch(1);
    rawColumn->addLayout(legend);

    PageControl = new QTabWidget(Splitter);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->tabBar()->hide();
    PageControl->addTab(buildMovementPage(), QStringLiteral("Сырье, материалы"));
    PageControl->addTab(buildProcessPage(), QStringLiteral("Технологические процессы"));
    for (int page = 0; page < PageControl->count(); ++page)
        PageControl->setTabVisible(page, page == BalanceKind);
    PageControl->setCurrentIndex(BalanceKind);
    // kind 0 keeps the grid on the left and the balance on the right
    Splitter->setStretchFactor(BalanceKind == MovementBalance ? 0 : 1, 1);

    if (HostMode()) {
        printTool->setVisible(false);
        MoveToolsToHost({PeriodAct, FindAct, PrintAct, PrintMenu->menuAction()});
        for (QAction* hidden : {AddAct, DelAct, SelectAct, CopyRawMatAct}) {
            hidden->setVisible(false);
            hidden->setEnabled(false);
        }
    } else if (WS.ReadOnly) {
        for (QAction* locked : {AddAct, DelAct, SelectAct, CopyRawMatAct, SelEI1Act, SelEI2Act, SelEI3Act, CheckAct})
            locked->setEnabled(false);
        for (int slot = 0; slot < WasteSlots; ++slot) {
            PickWasteButtons[slot]->setEnabled(false);
            ClearWasteButtons[slot]->setEnabled(false);
        }
    }

    for (TKVGrid* grid : {KVGrid, TechnoGrid, ProductGrid})
        grid->viewport()->installEventFilter(this);
    KVGrid->viewport()->setMouseTracking(true);
    WASTE_RAWMATERIAL->AfterScroll = [this](TDataSet*) {
        if (BalanceKind == ProcessBalance) {
            ResizeColumns(1);
            ResizeColumns(2);
        }
        UpdateActions();
        KVGrid->viewport()->update();
    };
    WASTE_TECHNO->AfterScroll = [this](TDataSet*) {
        if (BalanceKind == ProcessBalance)
            ResizeColumns(2);
        UpdateActions();
    };
    activeGrid_ = KVGrid;
}

QWidget* TSourceMoveWnd::buildMovementPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    const bool locked = WS.ReadOnly || HostMode();
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(new QLabel(QStringLiteral("Единица измерения количества\r\nсырья и материалов:"), page));
    unitRow->addWidget(NewFieldEdit(page, RawSource, "NKEI", true), 1);
    UnitButtons[0] = NewToolButton(page, QStringLiteral("UnitButton1"), QString(), QString());
    UnitButtons[0]->setDefaultAction(SelEI1Act);
    unitRow->addWidget(UnitButtons[0]);
    column->addLayout(unitRow);
    const auto group = [this, page, column, locked](const QString& title, const auto& rows) {
        auto* box = new QGroupBox(title, page);
        auto* grid = new QGridLayout(box);
        int line = 0;
        for (const TMovementRow& row : rows) {
            grid->addWidget(new QLabel(QString::fromLatin1(row.Number), box), line, 0);
            grid->addWidget(new QLabel(QString::fromUtf8(row.Caption), box), line, 1);
            grid->addWidget(NewFieldEdit(box, RawSource, row.Field, locked), line, 2);
            auto* unit = new TDBEdit(box);
            unit->SetDataSource(RawSource);
            unit->SetDataField(QStringLiteral("NKEI"));
            unit->setReadOnly(true);
            grid->addWidget(unit, line, 3);
            ++line;
        }
        column->addWidget(box);
    };
    group(QStringLiteral("Поступление"), ReceiptRows);
    group(QStringLiteral(" Использование для производства продукции"), UseRows);
    group(QStringLiteral(" Загрязнение окружающей среды"), PollutionRows);
    column->addStretch(1);
    return page;
}

QWidget* TSourceMoveWnd::buildProcessPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    const bool locked = WS.ReadOnly || HostMode();
    auto* head = new QFormLayout;
    head->addRow(QStringLiteral("Наименование сырья,\r\nматериала:"), NewFieldEdit(page, RawSource, "NKOBS", true));
    column->addLayout(head);
    TechnoGrid = NewWatchedGrid(page, "TechnoGrid", this);
    TechnoGrid->ReadOnly = true;
    AddGridColumns(TechnoGrid, {{"NZ", "№ цеха", "Номер цеха", 45},
                                {"KP", "Код пр-ва", "Код производства", 75},
                                {"KTP", "Код тех.пр.", "Код технологического процесса", 75},
                                {"NKTP", "Технологический процесс", "Технологический процесс", 200}});
    TechnoGrid->SetDataSource(TechnoSource);
    column->addWidget(TechnoGrid, 1);
    auto* names = new QFormLayout;
    names->addRow(QStringLiteral("Наименование цеха:"), NewFieldEdit(page, TechnoSource, "PNAME", true));
    names->addRow(QStringLiteral("Производство:"), NewFieldEdit(page, TechnoSource, "NKP", true));
    names->addRow(QStringLiteral("Технологический\r\nпроцесс:"), NewFieldEdit(page, TechnoSource, "NKTP", true));
    column->addLayout(names);

    LowerPages = new QTabWidget(page);
    LowerPages->setObjectName(QStringLiteral("LowerPages"));
    auto* receipt = new QWidget;
    auto* receiptRow = new QHBoxLayout(receipt);
    receiptRow->addWidget(new QLabel(QStringLiteral("Количество сырья,\r\nматериалов, \r\nпоступающих в производство:"), receipt));
    receiptRow->addWidget(NewFieldEdit(receipt, TechnoSource, "FACT", locked));
    receiptRow->addWidget(NewFieldEdit(receipt, TechnoSource, "NKEI", true), 1);
    if (BalanceKind == ProcessBalance) {
        UnitButtons[0] = NewToolButton(receipt, QStringLiteral("UnitButton1"), QString(), QString());
        UnitButtons[0]->setDefaultAction(SelEI1Act);
        receiptRow->addWidget(UnitButtons[0]);
    }
    receiptRow->addStretch(1);
    LowerPages->addTab(receipt, QStringLiteral("Поступление  "));

    auto* use = new QWidget;
    auto* useColumn = new QVBoxLayout(use);
    ProductGrid = NewWatchedGrid(use, "ProductGrid", this);
    ProductGrid->ReadOnly = locked;
    AddGridColumns(ProductGrid, {{"KOBM", "Код прод-ции", "Код продукции по ОКП", 80},
                                 {"NKOBM", "Наименование", "Наименование продукции", 150},
                                 {"N5", "Вып. продукции", "Объем выпуска продукции", 85},
                                 {"N2", "В продукцию", "Выход в продукцию", 80},
                                 {"N3", "В брак", "Выход в брак", 80},
                                 {"N4", "Безв. потери", "Безвозвратные потери", 80}});
    ProductGrid->SetDataSource(ProductSource);
    useColumn->addWidget(ProductGrid, 1);
    auto* product = new QFormLayout;
    product->addRow(QStringLiteral("Наименование\r\nпродукции:"), NewFieldEdit(use, ProductSource, "NKOBM", true));
    auto* productUnit = new QHBoxLayout;
    productUnit->addWidget(NewFieldEdit(use, ProductSource, "NKEI", true), 1);
    UnitButtons[1] = NewToolButton(use, QStringLiteral("UnitButton2"), QString(), QString());
    UnitButtons[1]->setDefaultAction(SelEI2Act);
    productUnit->addWidget(UnitButtons[1]);
    product->addRow(QStringLiteral("Единица измерения:"), productUnit);
    useColumn->addLayout(product);
    LowerPages->addTab(use, QStringLiteral("Использование"));
    LowerPages->addTab(buildWastesPage(), QStringLiteral("Отходы       "));
    column->addWidget(LowerPages, 1);
    return page;
}

QWidget* TSourceMoveWnd::buildWastesPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral(" Сырье и материалы, переходящие в отходы "), page);
    auto* grid = new QGridLayout(box);
    const bool locked = WS.ReadOnly || HostMode();
    for (int slot = 0; slot < WasteSlots; ++slot) {
        const int number = slot + 1;
        grid->addWidget(new QLabel(QString::fromUtf8(WasteSlotLabels[slot]), box), slot * 2, 0, 1, 6);
        grid->addWidget(NewFieldEdit(box, WasteSource, SlotField("WASTE", number).toLatin1().constData(), true), slot * 2 + 1, 0);
        PickWasteButtons[slot] = NewToolButton(box, SlotField("PickWasteButton", number), QStringLiteral("..."),
                                               QStringLiteral("Выбор отхода из справочника"));
        connect(PickWasteButtons[slot], &QToolButton::clicked, this, ShowingErrors(this, [this, number] { PickWaste(number); }));
        grid->addWidget(PickWasteButtons[slot], slot * 2 + 1, 1);
        ClearWasteButtons[slot] = NewToolButton(box, SlotField("ClearWasteButton", number), QStringLiteral("X"),
                                                QStringLiteral("Удалить отход"));
        connect(ClearWasteButtons[slot], &QToolButton::clicked, this, ShowingErrors(this, [this, number] { ClearWaste(number); }));
        grid->addWidget(ClearWasteButtons[slot], slot * 2 + 1, 2);
        grid->addWidget(NewFieldEdit(box, WasteSource, SlotField("NW", number).toLatin1().constData(), locked), slot * 2 + 1, 3);
        grid->addWidget(NewFieldEdit(box, WasteSource, "NKEI", true), slot * 2 + 1, 4);
    }
    grid->setColumnStretch(0, 1);
    UnitButtons[2] = NewToolButton(box, QStringLiteral("UnitButton3"), QString(), QString());
    UnitButtons[2]->setDefaultAction(SelEI3Act);
    grid->addWidget(UnitButtons[2], 1, 5);
    column->addWidget(box);
    column->addStretch(1);
    return page;
}

void TSourceMoveWnd::UpdateData()
{
    FinishEditing();
    Scope.Kodp = WS.Kodp;
    Scope.Region = WS.Region;
    Scope.Year = WS.Year;
    if (Scope.HostMaster && DockWnd)
        WASTE_RAWMATERIAL->SetDataSource(DockWnd->DataSource);
    const QString current = CurrentText(WASTE_RAWMATERIAL, "ID");
    WASTE_RAWMATERIAL->DisableControls();
    OpenNamed(WASTE_RAWMATERIAL, RawMaterialSelect(Scope, BalanceKind));
    if (!current.isEmpty())
        WASTE_RAWMATERIAL->Locate(QStringLiteral("ID"), current, {});
    WASTE_RAWMATERIAL->EnableControls();
    if (BalanceKind == ProcessBalance) {
        OpenNamed(WASTE_TECHNO, {QStringLiteral("select * from WASTE_RAWTECHNO where IDM=:ID order by NZ,KP,KTP"), {}});
        OpenNamed(WASTE_RAWMATPROD, {QStringLiteral("select * from WASTE_RAWMATPROD where IDM=:ID order by kobm"), {}});
        OpenNamed(WASTE_RAWMATWASTE, {QStringLiteral("select * from WASTE_RAWMATWASTE where ID=:ID"), {}});
    } else {
        for (TDataSet* detail : {static_cast<TDataSet*>(WASTE_RAWMATWASTE), static_cast<TDataSet*>(WASTE_RAWMATPROD),
                                 static_cast<TDataSet*>(WASTE_TECHNO)})
            detail->Close();
    }
    ShowTitle();
    setWindowTitle(OwnTitle);
    ResizeAll();
    UpdateActions();
}

void TSourceMoveWnd::addSelection()
{
    FinishEditing();
    if (activeGrid_ == KVGrid)
        ChangeAddPar(0, QStringLiteral("kobs"), QString(), QStringLiteral("kodp=") + SqlTextLiteral(WS.Kodp),
                     QStringLiteral("sprpsr"));
    else if (activeGrid_ == TechnoGrid && HasId(WASTE_RAWMATERIAL))
        AddShop(0);
    else if (activeGrid_ == ProductGrid && HasId(WASTE_TECHNO))
        ChangeAddPar(4, QStringLiteral("kobm"), QString(), QString(), QStringLiteral("okp_pol"));
}

void TSourceMoveWnd::changeSelection()
{
    FinishEditing();
    if (activeGrid_ == KVGrid && !WASTE_RAWMATERIAL->IsEmpty()) {
        ChangeAddPar(1, QStringLiteral("kobs"), CurrentText(WASTE_RAWMATERIAL, "KOBS"),
                     QStringLiteral("kodp=") + SqlTextLiteral(WS.Kodp), QStringLiteral("sprpsr"));
    } else if (activeGrid_ == TechnoGrid && !WASTE_TECHNO->IsEmpty()) {
        switch (TechnoGrid->SelectedIndex()) {
        case 0: AddShop(1); break;
        case 1: ChangeAddPar(2, QStringLiteral("kp"), CurrentText(WASTE_TECHNO, "KP"), QString(), QStringLiteral("klproiz")); break;
        case 2: ChangeAddPar(2, QStringLiteral("ktp"), CurrentText(WASTE_TECHNO, "KTP"), QString(), QStringLiteral("klto")); break;
        default: break;
        }
    } else if (activeGrid_ == ProductGrid && !WASTE_RAWMATPROD->IsEmpty()) {
        ChangeAddPar(3, QStringLiteral("kobm"), CurrentText(WASTE_RAWMATPROD, "KOBM"), QString(), QStringLiteral("okp_pol"));
    }
}

void TSourceMoveWnd::ChangeAddPar(int target, const QString& field, const QString& current, const QString& filter,
                                  const QString& classifier)
{
    const bool rawMaterial = classifier.compare(QLatin1String("SPRPSR"), Qt::CaseInsensitive) == 0;
    const bool prodref = rawMaterial || classifier.compare(QLatin1String("SPRPPR"), Qt::CaseInsensitive) == 0;
    QString value = prodref ? PickProdrefCode(classifier, filter, current)
                            : PickClassifierCode(classifier, 0, 1, filter, current);
    if (value.isEmpty())
        return;
    QString kobs34;
    if (rawMaterial) {
        // the reference answers its row; the balance keeps the row's codes
        kobs34 = DM->GetSqlValue(QStringLiteral("select KOD34 from SPRPSR where ID=?"), QVariantList{value});
        value = DM->GetSqlValue(QStringLiteral("select OKP from SPRPSR where ID=?"), QVariantList{value});
    }
    TkvIBDataSet* set = target <= 1 ? WASTE_RAWMATERIAL : target == 2 ? WASTE_TECHNO : WASTE_RAWMATPROD;
    if (target == 0 || target == 4)
        InsertRow(set);
    else
        EditUnlessEditing(set);
    set->FieldByName(field)->SetAsString(value);
    if (target <= 1)
        set->FieldByName(QStringLiteral("KOBS34"))->SetAsString(kobs34);
    set->Post();
    set->ReQueryAndRelocate(QStringLiteral("ID"));
    DM->WriteJournalRecord(JournalPrefix + QStringLiteral("Добавлено сырье (материал) ") +
                               CurrentText(WASTE_RAWMATERIAL, "NKOBS") + projectNote(),
                           QStringLiteral("5033"), QStringLiteral("WASTE_RAWMATERIAL"), CurrentText(WASTE_RAWMATERIAL, "ID"), 0);
    UpdateActions();
}

void TSourceMoveWnd::AddShop(int mode)
{
    if (Siblings.CatSetFactory)
        Siblings.CatSetFactory(ToWin1251(WS.Kodp).constData());
    const QString shop = PickClassifierCode(QStringLiteral("b0100"), 1, 1, QStringLiteral("kodp=") + SqlTextLiteral(WS.Kodp),
                                            CurrentText(WASTE_TECHNO, "NZ"));
    if (shop.isEmpty())
        return;
    if (mode == 0)
        InsertRow(WASTE_TECHNO);
    else
        EditUnlessEditing(WASTE_TECHNO);
    WASTE_TECHNO->FieldByName(QStringLiteral("NZ"))->SetAsString(shop);
    WASTE_TECHNO->Post();
    WASTE_TECHNO->ReQueryAndRelocate(QStringLiteral("ID"));
    UpdateActions();
}

void TSourceMoveWnd::PickWaste(int slot)
{
    if (!HasId(WASTE_TECHNO))
        return;
    FinishEditing();
    const QString idField = SlotField("ID_WASTE", slot);
    unsigned char result[ShortStringSize] = {};
    unsigned char position[ShortStringSize];
    ToShortString(CurrentText(WASTE_RAWMATWASTE, idField.toLatin1().constData()), position);
    Siblings.WasteCatShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                            ToWin1251(WS.DbPath).constData(), "klotx", 1, 1,
                            ToWin1251(DirectoryKey(WS.Kodp)).constData(), position);
    const QString waste = FromShortString(result).trimmed();
    if (waste.isEmpty())
        return;
    if (WASTE_RAWMATWASTE->IsEmpty())
        InsertRow(WASTE_RAWMATWASTE);
    else
        EditUnlessEditing(WASTE_RAWMATWASTE);
    WASTE_RAWMATWASTE->FieldByName(idField)->SetAsString(waste);
    WASTE_RAWMATWASTE->Post();
    WASTE_RAWMATWASTE->ReQuery();
}

void TSourceMoveWnd::ClearWaste(int slot)
{
    if (WASTE_RAWMATWASTE->IsEmpty())
        return;
    FinishEditing();
    DM->WriteJournalRecord(JournalPrefix + QStringLiteral("Удалена отход ") +
                               CurrentText(WASTE_RAWMATWASTE, SlotField("WASTE", slot).toLatin1().constData()) +
                               QStringLiteral(" технология ") + CurrentText(WASTE_TECHNO, "NKTP") +
                               QStringLiteral(" сырье (материал) ") + CurrentText(WASTE_RAWMATERIAL, "NKOBS") + projectNote(),
                           QStringLiteral("5033"), QStringLiteral("WASTE_RAWMATWASTE"), CurrentText(WASTE_RAWMATWASTE, "ID"), 1);
    EditUnlessEditing(WASTE_RAWMATWASTE);
    WASTE_RAWMATWASTE->FieldByName(SlotField("ID_WASTE", slot))->Clear();
    WASTE_RAWMATWASTE->Post();
    WASTE_RAWMATWASTE->ReQuery();
}

void TSourceMoveWnd::ChangeUnit(int which)
{
    TkvIBDataSet* set = nullptr;
    if (which == 1 && BalanceKind == MovementBalance && HasId(WASTE_RAWMATERIAL))
        set = WASTE_RAWMATERIAL;
    else if (which == 1 && BalanceKind == ProcessBalance && HasId(WASTE_RAWMATERIAL) && HasId(WASTE_TECHNO))
        set = WASTE_TECHNO;
    else if (which == 2 && HasId(WASTE_TECHNO) && HasId(WASTE_RAWMATPROD))
        set = WASTE_RAWMATPROD;
    else if (which == 3 && HasId(WASTE_TECHNO))
        set = WASTE_RAWMATWASTE;
    if (!set)
        return;
    FinishEditing();
    const QString unit = PickClassifierCode(QStringLiteral("kleik"), 0, 1, QString(), CurrentText(set, "KEI"));
    if (unit.isEmpty())
        return;
    if (set->IsEmpty())
        InsertRow(set);
    else
        EditUnlessEditing(set);
    set->FieldByName(QStringLiteral("KEI"))->SetAsString(unit);
    set->Post();
    set->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TSourceMoveWnd::ToggleMark()
{
    if (WASTE_RAWMATERIAL->IsEmpty())
        return;
    EditUnlessEditing(WASTE_RAWMATERIAL);
    TField* mark = WASTE_RAWMATERIAL->FieldByName(QStringLiteral("SEL"));
    if (mark->AsString() == QLatin1String("1"))
        mark->Clear();
    else
        mark->SetAsInteger(1);
    WASTE_RAWMATERIAL->Post();
    UpdateActions();
    KVGrid->viewport()->update();
}

void TSourceMoveWnd::CopyRawMaterials()
{
    QString question = QStringLiteral("Копировать список сырья, материалов из \"Характеристики технологии производства...\"?");
    if (!WASTE_RAWMATERIAL->IsEmpty())
        question += QStringLiteral("\r\nСуществующий список будет очищен.");
    if (Ask(question) != QMessageBox::Yes)
        return;
    FinishEditing();
    DM->ExecSql(QStringLiteral("execute procedure WASTE_COPYRAWMAT(?, ?, ?, ?, ?, ?, ?, ?)"),
                {DataCollection == 1 ? 1 : 0, WS.Kodp, WS.Region, ProjectId.isEmpty() ? 1 : 0, BalanceKind,
                 Scope.PeriodStart, Scope.PeriodEnd, ProjectId.isEmpty() ? QVariant() : QVariant(ProjectId)});
    UpdateData();
    DM->WriteJournalRecord(QStringLiteral("Скопирован список сырья, материалов из \"Характеристики технологии "
                                          "производства...\" ") + projectNote(),
                           QStringLiteral("5033"), QStringLiteral("WASTE_RAWMATERIAL"), QString(), 0);
    ResizeColumns(0);
    ResizeColumns(1);
    if (BalanceKind == MovementBalance)
        QMessageBox::information(this, QStringLiteral("Внимание..."),
                                 QStringLiteral("Если в гр. 5 отсутствует значение значит либо количество сырья не было "
                                                "указано при расчете\r\nлибо в разных методах расчета были использованы "
                                                "разные единицы измерения сырья"));
}

void TSourceMoveWnd::DeleteCurrent()
{
    FinishEditing();
    TDataSet* set = nullptr;
    QString question;
    QString note;
    QString table;
    const QString material = QStringLiteral(" сырье (материал) ") + CurrentText(WASTE_RAWMATERIAL, "NKOBS");
    if (activeGrid_ == KVGrid && !WASTE_RAWMATERIAL->IsEmpty()) {
        set = WASTE_RAWMATERIAL;
        question = QStringLiteral("Удалить ") + FieldText(set, "NKOBS") + QStringLiteral(" (") + FieldText(set, "KOBS") +
                   QStringLiteral(")?");
        note = QStringLiteral("Удалено сырье (материал) ") + FieldText(set, "NKOBS");
        table = QStringLiteral("WASTE_RAWMATERIAL");
    } else if (activeGrid_ == TechnoGrid && WASTE_TECHNO->Active() && !WASTE_TECHNO->IsEmpty()) {
        set = WASTE_TECHNO;
        question = QStringLiteral("Удалить ") + FieldText(set, "NKP") + QStringLiteral(" (") + FieldText(set, "KP") +
                   QStringLiteral(")?");
        note = QStringLiteral("Удалено техпроцесс ") + FieldText(set, "NKTP") + material;
        // the process rows live in WASTE_RAWTECHNO
        table = QStringLiteral("WASTE_RAWTECHNO");
    } else if (activeGrid_ == ProductGrid && WASTE_RAWMATPROD->Active() && !WASTE_RAWMATPROD->IsEmpty()) {
        set = WASTE_RAWMATPROD;
        question = QStringLiteral("Удалить ") + FieldText(set, "NKOBM") + QStringLiteral(" (") + FieldText(set, "KOBM") +
                   QStringLiteral(")?");
        note = QStringLiteral("Удалена продукция ") + FieldText(set, "NKOBM") + QStringLiteral(" технология ") +
               CurrentText(WASTE_TECHNO, "NKTP") + material;
        table = QStringLiteral("WASTE_RAWMATPROD");
    }
    if (!set || Ask(question) != QMessageBox::Yes)
        return;
    DM->WriteJournalRecord(JournalPrefix + note + projectNote(), QStringLiteral("5033"), table, FieldText(set, "ID"), 1);
    set->Delete();
    UpdateActions();
}

void TSourceMoveWnd::PrintBalance()
{
    FinishEditing();
    if (BalanceKind == MovementBalance)
        PrintTemplate(BalanceTemplate(BalanceKind, !ProjectId.isEmpty()), 0);
    else if (ProjectId.isEmpty())
        PrintTemplate(BalanceTemplate(BalanceKind, false), DataCollection);
    else
        BalanceMenu->popup(PrintButton->mapToGlobal(QPoint(0, PrintButton->height())));
}

void TSourceMoveWnd::PrintTemplate(const QString& name, int reportType)
{
    FinishEditing();
    WS.ReportId = ProjectId;
    WS.PeriodStart = Scope.PeriodStart;
    WS.PeriodEnd = Scope.PeriodEnd;
    WS.ReportType = reportType;
    const bool borrowed = WS.Kodp.isEmpty();
    if (borrowed)
        WS.Kodp = CurrentText(WASTE_RAWMATERIAL, "KODP");
    ShowEngineReport(name);
    if (borrowed)
        WS.Kodp.clear();
}

QString TSourceMoveWnd::projectNote() const
{
    return QStringLiteral(" из ПНООЛР ID_LIMIT=") + ProjectId;
}

void TSourceMoveWnd::ResizeColumns(int grid)
{
    const auto flexible = [](TKVGrid* target, int column, int spare, const QString& wide, const QString& narrow) {
        const auto& columns = target->Columns();
        int others = spare;
        for (int other = 0; other < columns.Count(); ++other)
            if (other != column)
                others += columns[other]->Width();
        const int width = std::max(40, target->viewport()->width() - others);
        columns[column]->SetWidth(width);
        if (!wide.isEmpty())
            columns[column]->SetTitle(width <= 180 ? narrow : wide);
    };
    switch (grid) {
    case 0:
        flexible(KVGrid, 3, 16, QStringLiteral("Наименование сырья,материалов"), QStringLiteral("Наим-ние сырья,материалов"));
        break;
    case 1:
        if (BalanceKind == ProcessBalance)
            flexible(TechnoGrid, 3, 18, QStringLiteral("Технологический процесс"), QStringLiteral("Тех. процесс"));
        break;
    case 2:
        if (BalanceKind == ProcessBalance)
            flexible(ProductGrid, 1, 22, QString(), QString());
        break;
    default: break;
    }
}

void TSourceMoveWnd::ResizeAll()
{
    if (!ProductGrid)
        return;
    const int width = DocPanel->width();
    if (BalanceKind == MovementBalance)
        Splitter->setSizes({std::max(100, width - 350), 350});
    else {
        const int list = width < 700 ? 220 : 290;
        Splitter->setSizes({list, std::max(100, width - list)});
    }
    if (LowerPages)
        LowerPages->setMaximumHeight(std::max(120, (PageControl->height() + 1) / 2));
    for (int grid = 0; grid <= 2; ++grid)
        ResizeColumns(grid);
}

bool TSourceMoveWnd::eventFilter(QObject* watched, QEvent* event)
{
    // the print mark's column shows the hand
    if (event->type() == QEvent::MouseMove && KVGrid && watched == KVGrid->viewport()) {
        const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
        KVGrid->viewport()->setCursor(KVGrid->columnAt(x) == 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    if (event->type() == QEvent::Resize && ProductGrid) {
        const TKVGrid* grids[] = {KVGrid, TechnoGrid, ProductGrid};
        for (int grid = 0; grid < 3; ++grid)
            if (watched == grids[grid]->viewport())
                ResizeColumns(grid);
    }
    return TInventoryWnd::eventFilter(watched, event);
}

void TSourceMoveWnd::UpdateActions()
{
    if (!AddAct || !KVGrid)
        return;
    const bool editable = !WS.ReadOnly && !HostMode();
    const bool marked = CurrentText(WASTE_RAWMATERIAL, "SEL") == QLatin1String("1");
    CheckAct->setText(marked ? QStringLiteral("Снять отметку") : QStringLiteral("Отметить"));
    bool add = false;
    if (activeGrid_ == KVGrid)
        add = true;
    else if (activeGrid_ == TechnoGrid)
        add = HasId(WASTE_RAWMATERIAL);
    else if (activeGrid_ == ProductGrid)
        add = HasId(WASTE_TECHNO);
    AddAct->setEnabled(editable && add);
    SelectAct->setEnabled(editable && add);
    DelPeriodAct->setEnabled(editable && Scope.Mode() == TSelectionMode::Period && activeGrid_ == KVGrid &&
                             WASTE_RAWMATERIAL->Active() && !WASTE_RAWMATERIAL->IsEmpty());
}

void TSourceMoveWnd::FinishEditing()
{
    if (!WASTE_RAWMATWASTE)
        return;
    for (TDataSet* set : {static_cast<TDataSet*>(WASTE_RAWMATWASTE), static_cast<TDataSet*>(WASTE_RAWMATPROD),
                          static_cast<TDataSet*>(WASTE_TECHNO), static_cast<TDataSet*>(WASTE_RAWMATERIAL)})
        if (set->Active())
            PostPendingEdit(set);
}

void RegisterRawBalanceWindows()
{
    RegisterOpener(QStringLiteral("ShowSourceMoveWnd"), [](const QVariantList& args) {
        ShowInventoryWindow(new TSourceMoveWnd(nullptr, args.value(1).toString(), args.value(0).toInt()), true);
        return QString();
    });
    RegisterWindowFactory(QStringLiteral("TSourceMoveWnd"), [](const QVariantList& args) -> TVestraForm* {
        return new TSourceMoveWnd(nullptr, args.value(0).toString(), args.value(1).toInt());
    });
}

}   // namespace waste
