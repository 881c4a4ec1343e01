#include "modules/waste/ui/limits/ListLimitWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/TreeFindMenu.h"
#include "modules/waste/ui/WasteTrees.h"
#include "modules/waste/ui/form2tp/ListStatusBar.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/limits/ListLimitLook.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/FactoryAccess.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DTree.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBGridColumns.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace waste {

namespace {

QMessageBox::StandardButton Ask(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void Tell(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& caption = QStringLiteral("Сообщение..."))
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

const QString EnterpriseFilterLabel = QStringLiteral("Выбрать лимиты\nприродопользователя:");
const QString InnFilterLabel = QStringLiteral("Выбрать лимиты\n по ИНН");
// Below this width the window has no room for its tree panel.
constexpr int TreePanelMinWindowWidth = 770;

const char* const KindCaptions[] = {"Захоронение на общ., муницип. и иных объектах", "Захоронение на собственных объектах",
                                    "Хранение на общ., муницип. и иных объектах", "Хранение на собственных объектах"};

struct TPrintItem
{
    const char* Caption;
    const char* Template;
    bool FromJanuary;
};
const TPrintItem PrintItems[] = {
    {"Учет выдачи лимитов на размещение отходов", "", false},
    {"Перечень и количество отходов, размещенных без лимитов", "НЛимРазм.dbr", false},
    {"Акт о списании бланков разрешений и приложений к ним", "waste_blanks.dbr", false},
    {"Журнал учета выдачи лимитов на бланках", "waste_jornal.dbr", false},
    {"Сведения по выдаче документа об утверждении нормативов образования отходов за период", "waste_docs.dbr", false},
    {"Сведения по выдаче документа об утверждении нормативов образования отходов нарастающим итогом с начала года",
     "waste_docs.dbr", true},
    {"Сведения об отказе в выдаче документа об утверждении нормативов образования отходов за период", "waste_nodocs.dbr", false},
    {"Сведения об отказе в выдаче документа об утверждении нормативов образования отходов нарастающим итогом с начала года",
     "waste_nodocs.dbr", true},
    {"Сведения по выдаче или отказе в выдаче документов... за период", "waste_alldocs.dbr", false},
    {"Сведения по выдаче или отказе в выдаче документов... нарастающим итогом с начала года", "waste_alldocs.dbr", true},
};

QString ModuleEnterprise()
{
    return WS.Kodp == QStringLiteral("0") ? QString() : WS.Kodp;
}

}   // namespace

TListLimitWnd::TListLimitWnd(QWidget* owner, int treeMode) : TVestraForm(owner), TreeMode(treeMode)
{
    setObjectName(QStringLiteral("ListLimitWnd"));
    setWindowTitle(QStringLiteral("Лимиты на размещение отходов"));
    const int year = WS.Year > 0 ? WS.Year : QDate::currentDate().year();
    PeriodStart = QDate(year, 1, 1);
    PeriodEnd = QDate(year, 12, 31);
    buildWindow();
    const bool regionTree = (WS.Region == QStringLiteral("0") || WS.Region.size() <= 7) &&
                            (WS.Kodp.size() < 8 || DM->CountChildFactories(WS.Kodp) > 0);
    LeftPanel->setVisible(TreeMode == 0);
    if (regionTree) {
        refilling_ = true;
        if (WS.OkatoMode)
            FillOkatoTreeView(SubjView, RegionKeys);
        else
            FillRegionTreeView(SubjView, RegionKeys, false);
        if (SubjView->topLevelItemCount() > 0)
            SubjView->setCurrentItem(SubjView->topLevelItem(0));
        refilling_ = false;
        fillEnterpriseTree();
    }
    const bool withEnterprise = !ModuleEnterprise().isEmpty();
    FilterButton->setEnabled(!withEnterprise);
    ClearFilterButton->setEnabled(!withEnterprise);
    FilterName->setText(withEnterprise ? DM->GetEnterpriseShortName(WS.Kodp) : QString());
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || !isAncestorOf(now))
            return;
        lastFocus_ = now;
        UpdateActions();
        ShowListStatus(this, StatusPanels);
        if (auto* tree = qobject_cast<QTreeWidget*>(now); tree && tree->currentItem())
            StatusPanels[1]->setText(tree->currentItem()->text(0));
    });
    lastFocus_ = ListGrid;
    ListGrid->setFocus();
    ChooseSelection(TRegisterSelection::All);
}

TListLimitWnd::~TListLimitWnd()
{
    ListGrid->SetDataSource(nullptr);
    WasteGrid->SetDataSource(nullptr);
    delete ListSource;
    delete WasteSource;
}

void TListLimitWnd::buildWindow()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const auto action = [this](const QString& caption, const char* name, QKeySequence keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    SubUnitsAct = action(QStringLiteral("Выбор подразделений"), "SubUnitsAct", {}, [this] {
        CanGoUp = true;
        DrillKey = field(QStringLiteral("KODP"));
        UpdateSpisok();
    });
    UpAct = action(QStringLiteral("Переход на вышестоящий уровень"), "UpAct", {}, [this] {
        const QString from = DrillKey;
        const QString parent = DM->GetSqlValue(QStringLiteral("select NGDU from SPISOK where KODP = ?"), QVariantList{DrillKey});
        if (ModuleEnterprise().isEmpty() || parent == WS.Kodp)
            DrillKey = parent;
        UpdateSpisok();
        CanGoUp = ModuleEnterprise().isEmpty() ||
                  (!field(QStringLiteral("NGDU")).isEmpty() && field(QStringLiteral("NGDU")) != WS.Kodp);
        List->Locate(QStringLiteral("KODP"), from, {});
    });
    SelectAct = action(QStringLiteral("Выбор"), "SelectAct", {}, [this] {
        ChosenId = field(QStringLiteral("ID"));
        close();
    });
    SelectAct->setToolTip(QStringLiteral("Выбор разрешения"));
    AddAct = action(QStringLiteral("Ввод"), "AddAct", QKeySequence(Qt::Key_Insert), [this] { LimitAction(false); });
    AddAct->setToolTip(QStringLiteral("Добавить"));
    LimitAct = action(QStringLiteral("Лимит"), "LimitAct", {}, [this] { LimitAction(true); });
    LimitAct->setToolTip(QStringLiteral("Просмотр лимита на размещение отходов"));
    CopyAct = action(QStringLiteral("Копировать"), "CopyAct", {}, [this] { CopyLimit(); });
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteLimit(); });
    DelAct->setToolTip(QStringLiteral("Удалить лимит"));
    ClearMarcAct = action(QStringLiteral("Отметки"), "ClearMarcAct", {}, [this] {
        Marks.clear();
        ListGrid->viewport()->update();
    });
    ClearMarcAct->setToolTip(QStringLiteral("Снять все отметки"));
    ShowSubUnitsAct = action(QStringLiteral("Показать подразделения"), "ShowSubUnitsAct", {}, [this] {
        ShowSubUnits = !ShowSubUnits;
        ShowSubUnitsAct->setText(ShowSubUnits ? QStringLiteral("Скрыть подразделения") : QStringLiteral("Показать подразделения"));
        UpdateSpisok();
    });
    PeriodAct = action(QStringLiteral("Период"), "PeriodAct", {}, [this] {
        TDateTime start = DateFromQt(PeriodStart);
        TDateTime end = DateFromQt(PeriodEnd);
        if (SelectPeriodWithPresets(start, end) != 0)
            return;
        PeriodStart = DateToQt(start);
        PeriodEnd = DateToQt(end);
        WS.Year = PeriodEnd.year();
        UpdateSpisok();
    });
    PeriodAct->setToolTip(QStringLiteral("Выбрать период"));
    CloseAct = action(QStringLiteral("Выход"), "CloseAct", {}, [this] { close(); });
    TreePanelAct = action(QString(), "TreePanelAct", {}, [this] {
        panelWanted_ = !panelWanted_;
        fitColumns();
    });
    TreePanelAct->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    TreePanelAct->setToolTip(QStringLiteral("Показать или скрыть панель деревьев"));
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        (WasteGrid->hasFocus() ? WasteGrid : ListGrid)->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    FindAct->setToolTip(QStringLiteral("Поиск данных"));
    DocumentAct = action(QStringLiteral("Документооборот"), "DocumentAct", {}, [this] { ChooseDocument(); });
    ShowTOAct = action(QStringLiteral("Тех. отчет"), "ShowTOAct", {}, [this] {
        const QDate start = List->Active() && !List->IsEmpty() ? List->FieldByName(QStringLiteral("LIMD1"))->AsVariant().toDate() : QDate();
        const int year = start.isValid() ? start.year() : QDate::currentDate().year();
        Siblings.DumpShow(ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(), ToWin1251(WS.DbPath).constData(),
                          ToWin1251(field(QStringLiteral("KODP"))).constData(), QByteArray::number(year).constData(),
                          ToWin1251(field(QStringLiteral("REG"))).constData(),
                          ToWin1251(QStringLiteral("51901;%1;1;").arg(WS.AppType)).constData());
    });
    ShowTOAct->setToolTip(QStringLiteral("Технический отчет"));
    AddInfoAct = action(QStringLiteral("Общ. свед."), "AddInfoAct", {}, [this] {
        unsigned char result[ShortStringSize] = {};
        const QString code = field(QStringLiteral("KODP"));
        Siblings.BasicShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                             ToWin1251(WS.DbPath).constData(), "", 1, 1,
                             ToWin1251(QStringLiteral("kod=") + SqlTextLiteral(code)).constData());
    });
    AddInfoAct->setToolTip(QStringLiteral("Общие сведения о природопользователе"));
    ExcelLoadAct = action(QStringLiteral("Загрузить предложения по лимитам из Excel"), "ExcelLoadAct", {},
                          [this] { LoadExcelProposals(); });
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct", QKeySequence(Qt::Key_F1), [] {
        if (WS.AppType == 1)
            ShowHelp(QStringLiteral("ud_waste_limit.chm"), QStringLiteral("um33.htm"));
        else
            ShowHelp(QStringLiteral("topwaste.chm"), QStringLiteral("rm007.htm"));
    });
    NormativeDocsAct = action(QStringLiteral("Нормативные документы"), "NormativeDocsAct", {},
                              [] { ShowHelp(QStringLiteral("waste.chm"), QStringLiteral("p461.htm")); });

    auto* top = new QToolBar(this);
    top->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* file = AddMenuButton(this, top, QStringLiteral("Файл"));
    file->addActions({AddAct, CopyAct, DelAct});
    file->addSeparator();
    file->addAction(ExcelLoadAct);
    file->addSeparator();
    file->addAction(ShowSubUnitsAct);
    file->addSeparator();
    file->addAction(FindAct);
    file->addSeparator();
    file->addAction(CloseAct);
    auto* help = AddMenuButton(this, top, QStringLiteral("Помощь"));
    help->addActions({HelpAct, NormativeDocsAct});
    top->addAction(CloseAct);
    // the lower bar has no room left for the enterprise filter
    buildFilterPanel(top);
    column->addWidget(top);

    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addActions({SubUnitsAct, UpAct, TreePanelAct, SelectAct, AddAct});
    auto* selection = AddMenuButton(this, bar, QStringLiteral("Отбор"));
    const std::pair<const char*, TRegisterSelection> modes[] = {
        {"Полный перечень лимитов", TRegisterSelection::All},
        {"Список действующих в выбранном периоде лимитов", TRegisterSelection::Valid},
        {"Список лимитов, срок действия которых истек на начало периода", TRegisterSelection::Expired},
        {"Природопользователи не имеющие лимитов", TRegisterSelection::WithoutLimit},
        {"Список лимитов выданных в указанном периоде", TRegisterSelection::IssuedInPeriod},
        {"Список природопользователей, которым отказано в выдаче лимитов", TRegisterSelection::Refused},
        {"Полный перечень природопользователей", TRegisterSelection::AllEnterprises},
    };
    for (const auto& [caption, mode] : modes) {
        QAction* item = selection->addAction(QString::fromUtf8(caption));
        item->setCheckable(true);
        item->setData(static_cast<int>(mode));
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, mode = mode] { ChooseSelection(mode); }));
        SelectionActs << item;
    }
    selection->addSeparator();
    FeeLimitsAct = selection->addAction(QStringLiteral("Показать лимиты, загруженные из \"Расчета платы...\""));
    FeeLimitsAct->setCheckable(true);
    connect(FeeLimitsAct, &QAction::triggered, this, ShowingErrors(this, [this] {
        ShowFeeLimits = FeeLimitsAct->isChecked();
        UpdateSpisok();
    }));
    bar->addActions({LimitAct, ShowTOAct, AddInfoAct, ClearMarcAct, FindAct, PeriodAct, DocumentAct});
    PrintMenu = AddMenuButton(this, bar, QStringLiteral("Печать"));
    PrintButton = qobject_cast<QToolButton*>(bar->widgetForAction(bar->actions().constLast()));
    int index = 0;
    for (const TPrintItem& item : PrintItems) {
        QAction* print = PrintMenu->addAction(QString::fromUtf8(item.Caption));
        connect(print, &QAction::triggered, this, ShowingErrors(this, [this, item] {
            const QString name = *item.Template ? QString::fromUtf8(item.Template)
                                 : ModuleEnterprise().isEmpty() ? QStringLiteral("ЛимРазмОбл.dbr") : QStringLiteral("ЛимРазмОблПр.dbr");
            Print(name, item.FromJanuary);
        }));
        if (index == 1)
            NoLimitPrintAct = print;
        if (++index % 2 == 0 && index < 10)
            PrintMenu->addSeparator();
    }
    column->addWidget(bar);

    auto* splitter = new QSplitter(this);
    LeftPanel = new QWidget(splitter);
    LeftPanel->setMinimumWidth(230);
    auto* left = new QVBoxLayout(LeftPanel);
    left->setContentsMargins(2, 2, 2, 2);
    SubjView = new TDataTree(LeftPanel);
    SubjView->setObjectName(QStringLiteral("SubjView"));
    SubjView->setHeaderHidden(true);
    left->addWidget(SubjView, 1);
    FactoryTree = new TDataTree(LeftPanel);
    FactoryTree->setObjectName(QStringLiteral("FactoryTree"));
    FactoryTree->setHeaderHidden(true);
    left->addWidget(FactoryTree, 1);
    // the enterprise tree's buttons, in rows of two to fit the panel
    auto* treeButtons = new QWidget(LeftPanel);
    treeButtons->setObjectName(QStringLiteral("TreeButtons"));
    auto* buttonGrid = new QGridLayout(treeButtons);
    buttonGrid->setContentsMargins(0, 0, 0, 0);
    const auto button = [treeButtons, buttonGrid](const QString& text, int row, int column) {
        auto* added = new QToolButton(treeButtons);
        added->setText(text);
        added->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttonGrid->addWidget(added, row, column);
        return added;
    };
    connect(button(QStringLiteral("Развернуть"), 0, 0), &QToolButton::clicked, FactoryTree, &QTreeWidget::expandAll);
    connect(button(QStringLiteral("Свернуть"), 0, 1), &QToolButton::clicked, FactoryTree, &QTreeWidget::collapseAll);
    for (const bool check : {true, false})
        connect(button(check ? QStringLiteral("Отметить все") : QStringLiteral("Снять все"), 1, check ? 0 : 1), &QToolButton::clicked,
                this, ShowingErrors(this, [this, check] {
                    ShowMessageWindow(QStringLiteral("Подождите, идет обновление дерева..."));
                    const auto done = qScopeGuard([] { FreeMessageWindow(); });
                    SetAllFactoriesChecked(CheckedEnterprises, EnterpriseKeys, FactoryTree, check);
                }));
    QToolButton* find = button(QStringLiteral("Поиск"), 2, 0);
    buttonGrid->addWidget(find, 2, 0, 1, 2);
    find->setPopupMode(QToolButton::InstantPopup);
    auto* findMenu = new TTreeFindMenu(this, FactoryTree);
    find->setMenu(findMenu);
    addAction(findMenu->actions().value(1));   // "Продолжить" (F3) works from anywhere in the window
    left->addWidget(treeButtons);
    auto* right = new QWidget(splitter);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    CaptionLabel = new QLabel(right);
    CaptionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    rightColumn->addWidget(CaptionLabel);

    List = CreateWasteDataSet(this);
    List->Name = QStringLiteral("WASTE_PMAIN");
    ListSource = new TDataSource(List);
    ListGrid = new TKVGrid(right);
    ListGrid->setObjectName(QStringLiteral("ListGrid"));
    ListGrid->ReadOnly = true;
    ListGrid->LocEnabled = true;   // typing in the list searches it
    AddGridColumns(ListGrid, {
        {"ID", "", "Отметка", 22},
        {"KODP", "", "Подразделения", 22},
        {"LIMN", "", "Состояние лимита", 22},
        {"INN", "ИНН", "ИНН природопользователя", 90},
        {"SNAZ", "Организация", "Наименование природопользователя", 250},
        {"REGN", "Код ОНВ", "Код объекта негативного воздействия", 110},
        {"LIMN", "Рег. номер", "Регистрационный номер лимита", 90},
        {"LIMD3", "Дата выдачи", "Дата регистрации лимита", 90},
        {"LIMD1", "Действует с", "Дата начала действия лимита", 90},
        {"LIMD2", "Действует по", "Дата окончания действия лимита", 90},
        {"NOTE", "Примечание", "Примечание", 150},
    });
    ListGrid->SetDataSource(ListSource);
    rightColumn->addWidget(ListGrid, 2);
    buildDocPanel(right);
    rightColumn->addWidget(DocPanel);

    auto* kinds = new QHBoxLayout;
    for (int kind = 1; kind <= 4; ++kind) {
        auto* button = new QToolButton(right);
        button->setText(QString::fromUtf8(KindCaptions[kind - 1]));
        button->setCheckable(true);
        button->setChecked(kind == 1);
        connect(button, &QToolButton::clicked, this, ShowingErrors(this, [this, kind] {
            WasteKind = kind;
            for (int i = 0; i < KindButtons.size(); ++i)
                KindButtons[i]->setChecked(i + 1 == kind);
            ShowWastes();
        }));
        KindButtons << button;
        kinds->addWidget(button);
    }
    kinds->addStretch(1);
    rightColumn->addLayout(kinds);

    Wastes = CreateWasteDataSet(this);
    WasteSource = new TDataSource(Wastes);
    WasteGrid = new TKVGrid(right);
    WasteGrid->setObjectName(QStringLiteral("WasteGrid"));
    WasteGrid->ReadOnly = true;
    AddGridColumns(WasteGrid, {
        {"KTV", "Код отхода", "Код отхода", 90},
        {"KTV786", "Код ФККО", "Код ФККО", 90},
        {"GRORO", "ГРОРО", "ГРОРО", 90},
        {"NKTV", "Наименование", "Наименование", 200},
        {"KL_OP", "Кл. оп.", "Кл. оп.", 40},
        {"ZFACT", "Заявлено, т", "Заявлено, т", 80},
        {"SFACT", "Лимит, т", "Лимит, т", 80},
        {"SFACT01", "", "", 90},
        {"SFACT02", "", "", 90},
        {"SFACT03", "", "", 90},
        {"SFACT04", "", "", 90},
        {"SFACT05", "", "", 90},
        {"SFACT06", "", "", 90},
    });
    WasteGrid->SetDataSource(WasteSource);
    rightColumn->addWidget(WasteGrid, 1);
    Legend = new TRegisterLegend(right);
    rightColumn->addWidget(Legend);
    splitter->addWidget(LeftPanel);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    column->addWidget(splitter, 1);
    column->addWidget(CreateListStatusBar(this, StatusPanels, QStringLiteral("  Всего записей:")));

    ListSource->OnDataChange = [this](TDataSource*, TField* changed) {
        if (changed || refilling_)
            return;
        rowMoved();
    };
    ListGrid->OnDblClick = [this](QObject*) {
        ShowingErrors(this, [this] {
            if (ListGrid->SelectedIndex() == 0)
                ToggleMark();
            else if (ListGrid->SelectedIndex() == 1 && DM->CountChildFactories(field(QStringLiteral("KODP"))) > 0)
                SubUnitsAct->trigger();
        })();
    };
    ListGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& color, QColor&, bool) {
        color = RegisterRowColour(field(QStringLiteral("CJOB_CODE")).toInt(), List->FieldByName(QStringLiteral("ISTO"))->AsInteger(),
                                  field(QStringLiteral("IDPOL")), color);
    };
    ListGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol > 2 || !List->Active() || List->IsEmpty())
            return;
        TRegisterImage image = TRegisterImage::NoLimit;
        const QString id = field(QStringLiteral("ID"));
        if (dataCol == 0)
            image = Marks.contains(id) ? TRegisterImage::Ticked : TRegisterImage::Unticked;
        else if (dataCol == 1)
            image = RegisterImage(RegisterRowKind(List->FieldByName(QStringLiteral("GROUP_CNT"))->AsInteger(),
                                                  List->FieldByName(QStringLiteral("PRFLAG"))->AsInteger(), CanGoUp, DrillKey));
        else
            image = RegisterImage(LimitValidity(id, List->FieldByName(QStringLiteral("LIMD1"))->AsVariant().toDate(),
                                                List->FieldByName(QStringLiteral("LIMD2"))->AsVariant().toDate(),
                                                field(QStringLiteral("LIMN")), PeriodStart, PeriodEnd));
        painter.fillRect(rect, painter.brush());
        const QPixmap pixmap = RegisterImage(image);
        painter.drawPixmap(rect.center() - QPoint(pixmap.width() / 2, pixmap.height() / 2), pixmap);
    };
    ListGrid->OnTitleClick = [this](TColumn* column) {
        int index = 0;
        while (index < ListGrid->Columns().Count() && ListGrid->Columns()[index] != column)
            ++index;
        if (index < 3 || index >= ListGrid->Columns().Count())
            return;
        const QString name = (index == 4 ? QStringLiteral("b0002.") : QString()) + column->FieldName();
        OrderDescending = name == OrderField && !OrderDescending;
        OrderField = name;
        ShowingErrors(this, [this] { UpdateSpisok(OrderField); })();
    };
}

void TListLimitWnd::buildFilterPanel(QToolBar* bar)
{
    auto* panel = new QWidget(bar);
    panel->setObjectName(QStringLiteral("FilterPanel"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 0, 0, 0);
    FilterLabel = new QLabel(EnterpriseFilterLabel, panel);
    row->addWidget(FilterLabel);
    FilterName = new QLineEdit(panel);
    FilterName->setObjectName(QStringLiteral("FilterName"));
    FilterName->setReadOnly(true);
    row->addWidget(FilterName, 1);
    FilterButton = new QToolButton(panel);
    FilterButton->setText(QStringLiteral("Фильтр"));
    FilterButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(FilterButton);
    FilterEnterpriseAct = menu->addAction(QStringLiteral("Лимиты текущего природопользователя"));
    FilterInnAct = menu->addAction(QStringLiteral("Лимиты для текущего ИНН"));
    connect(FilterEnterpriseAct, &QAction::triggered, this, ShowingErrors(this, [this] { FilterByRow(false); }));
    connect(FilterInnAct, &QAction::triggered, this, ShowingErrors(this, [this] { FilterByRow(true); }));
    FilterButton->setMenu(menu);
    row->addWidget(FilterButton);
    ClearFilterButton = new QToolButton(panel);
    ClearFilterButton->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    ClearFilterButton->setToolTip(QStringLiteral("Отменить выбор природопользователя"));
    connect(ClearFilterButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { ClearFilter(); }));
    row->addWidget(ClearFilterButton);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(panel);
}

void TListLimitWnd::buildDocPanel(QWidget* parent)
{
    DocPanel = new QWidget(parent);
    DocPanel->setObjectName(QStringLiteral("DocPanel"));
    auto* grid = new QGridLayout(DocPanel);
    grid->setContentsMargins(2, 2, 2, 2);
    // label, column of the list; pairs of a number and its date share a line
    const std::pair<const char*, const char*> fields[] = {
        {"Заявление №:", "CZNUM"}, {"от", "CZDATE"}, {"входящий №:", "CINNMB"}, {"от", "CINDATE"},
        {"исходящий №:", "COUTNMB"}, {"от", "COUTDATE"}, {"Действие:", "CJOB_NAME"}, {"Примечание:", "NOTE"}};
    int index = 0;
    for (const auto& [label, name] : fields) {
        auto* edit = new QLineEdit(DocPanel);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        DocFields << edit;
        const int line = index < 6 ? 0 : 1;
        const int column = index < 6 ? index * 2 : (index - 6) * 6;
        grid->addWidget(new QLabel(QString::fromUtf8(label), DocPanel), line, column);
        grid->addWidget(edit, line, column + 1, 1, index < 6 ? 1 : 5);
        ++index;
    }
}

QString TListLimitWnd::field(const QString& name) const
{
    if (!List->Active() || List->IsEmpty())
        return {};
    return List->FieldByName(name)->AsString().trimmed();
}

void TListLimitWnd::ArmTrees()
{
    if (armed_)
        return;
    armed_ = true;
    connect(SubjView, &QTreeWidget::currentItemChanged, this, ShowingErrors(this, [this] {
        if (!refilling_)
            RegionChanged();
    }));
    connect(FactoryTree, &QTreeWidget::currentItemChanged, this, ShowingErrors(this, [this] {
        if (!refilling_)
            EnterpriseChanged();
    }));
    connect(FactoryTree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node) { ShowingErrors(this, [this, node] { ToggleFactoryTick(node, EnterpriseKeys, CheckedEnterprises); })(); });
}

void TListLimitWnd::RegionChanged()
{
    QTreeWidgetItem* node = SubjView->currentItem();
    if (!node)
        return;
    Marks.clear();
    DrillKey.clear();   // a tree's choice replaces the narrowing of the filters and the drill-down
    InnFilter.clear();
    const QString region = NodeKey(node, RegionKeys);
    WS.Region = region.isEmpty() ? QStringLiteral("0") : region;
    WS.Kodp.clear();
    fillEnterpriseTree();
    UpdateSpisok(QStringLiteral("LIMN"));
    fitColumns();
}

void TListLimitWnd::fillEnterpriseTree()
{
    EnterpriseKeys.clear();
    refilling_ = true;
    FillRegionFactoryTree(FactoryTree, EnterpriseKeys);
    if (QTreeWidgetItem* root = FactoryTree->topLevelItem(0)) {
        FactoryTree->setCurrentItem(root);
        root->setExpanded(true);
    }
    refilling_ = false;
}

void TListLimitWnd::EnterpriseChanged()
{
    QTreeWidgetItem* node = FactoryTree->currentItem();
    if (!node)
        return;
    Marks.clear();
    DrillKey.clear();
    InnFilter.clear();
    WS.Kodp = NodeKey(node, EnterpriseKeys);
    CanGoUp = DM->CountChildFactories(WS.Kodp) > 0;
    UpdateSpisok(QStringLiteral("INN"));
    fitColumns();
}

void TListLimitWnd::ChooseSelection(TRegisterSelection selection)
{
    Selection = selection;
    for (QAction* item : SelectionActs)
        item->setChecked(item->data().toInt() == static_cast<int>(selection));
    UpdateSpisok(QStringLiteral("LIMN"));
}

void TListLimitWnd::UpdateSpisok(const QString& orderBy)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    TRegisterFilter filter;
    filter.Enterprise = WS.Kodp;
    filter.Region = WS.Region;
    filter.TerritoryCodes = WS.OkatoMode;
    filter.PeriodStart = PeriodStart;
    filter.PeriodEnd = PeriodEnd;
    filter.Selection = Selection;
    filter.ShowSubUnits = ShowSubUnits;
    filter.ShowFeeLimits = ShowFeeLimits;
    filter.OrderBy = orderBy;
    filter.Descending = orderBy == OrderField && OrderDescending;
    filter.DrillKey = DrillKey;
    filter.Inn = InnFilter;
    refilling_ = true;
    OpenRegisterList(*List, filter);
    refilling_ = false;
    if (!StartId.isEmpty())
        Locate(StartId);
    rowMoved();
    CaptionLabel->setText(GetNameCaption());
    FreeMessageWindow();
}

void TListLimitWnd::rowMoved()
{
    if (!WS.HostUser.isEmpty()) {
        const QString kodp = field(QStringLiteral("KODP"));
        WasteGrid->setHidden(!kodp.isEmpty() && !HasFactoryAccess(DM->MainDB, DM->MainTR, WS.HostUser, kodp));
    }
    ShowCaptions();
    ShowWastes();
    for (QLineEdit* edit : DocFields)   // each is named after its column
        edit->setText(field(edit->objectName()));
    UpdateActions();
    fitColumns();
    ListGrid->viewport()->update();
}

void TListLimitWnd::UpdateActions()
{
    const bool row = List->Active() && !List->IsEmpty();
    const bool listFocus = lastFocus_ && (lastFocus_ == ListGrid || ListGrid->isAncestorOf(lastFocus_));
    const bool listOrRegions = listFocus || lastFocus_ == SubjView;
    const bool limited = !field(QStringLiteral("ID")).isEmpty();
    const bool editable = !WS.ReadOnly;
    LimitAct->setEnabled(limited && listFocus && !WasteGrid->isHidden());
    AddAct->setEnabled(listOrRegions && editable);
    CopyAct->setEnabled(editable);
    DelAct->setEnabled(listOrRegions && row && editable);
    ClearMarcAct->setEnabled(editable);
    DocumentAct->setEnabled(limited);
    SubUnitsAct->setEnabled(row && List->FieldByName(QStringLiteral("PRFLAG"))->AsInteger() > 0);
    UpAct->setEnabled(CanGoUp);
    PrintButton->setEnabled(!WasteGrid->isHidden() && WS.AppType == 2);
    NoLimitPrintAct->setEnabled(ModuleEnterprise().isEmpty());
}

void TListLimitWnd::fitColumns()
{
    const bool room = width() > TreePanelMinWindowWidth;
    const bool ownEnterprise = WS.Kodp.size() > 7 && DM->CountChildFactories(WS.Kodp) == 0;
    LeftPanel->setVisible(TreeMode == 0 && panelWanted_ && room && !ownEnterprise && WS.Region.size() <= 7);
    TreePanelAct->setIcon(style()->standardIcon(LeftPanel->isHidden() ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft));
    // the name columns take what the others leave
    for (auto [grid, name, margin] : {std::tuple{ListGrid, 4, 26}, std::tuple{WasteGrid, 3, 28}}) {
        int others = 0;
        for (int i = 0; i < grid->Columns().Count(); ++i)
            if (i != name)
                others += grid->Column(i)->Width();
        grid->Column(name)->SetWidth(std::max(120, grid->viewport()->width() - others - margin));
    }
}

void TListLimitWnd::fitEnterpriseTree()
{
    if (WasteGrid->isHidden() || KindButtons.isEmpty())
        return;
    const QWidget* kinds = KindButtons.first();
    FactoryTree->setFixedHeight(WasteGrid->geometry().bottom() - kinds->geometry().top() + 1);
}

void TListLimitWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    fitColumns();
    fitEnterpriseTree();
}

void TListLimitWnd::showEvent(QShowEvent* event)
{
    TVestraForm::showEvent(event);
    fitColumns();
    fitEnterpriseTree();
}

void TListLimitWnd::FilterByRow(bool byInn)
{
    const QString kodp = field(QStringLiteral("KODP"));
    if (kodp.isEmpty())
        return;
    const QString inn = field(QStringLiteral("INN"));
    const QString question = byInn ? QStringLiteral("Показать только лимиты для ИНН ") + inn + QStringLiteral("?")
                                   : QStringLiteral("Показать только лимиты для ") + field(QStringLiteral("SNAZ")) +
                                         QStringLiteral("\r\n") + QStringLiteral(" и его подразделений?");
    if (Ask(this, question) != QMessageBox::Yes)
        return;
    FilterName->setText(byInn ? inn : field(QStringLiteral("SNAZ")));
    FilterLabel->setText(byInn ? InnFilterLabel : EnterpriseFilterLabel);
    WS.Kodp = kodp;
    DrillKey = kodp;
    InnFilter = byInn ? inn : QString();
    UpdateSpisok();
}

void TListLimitWnd::ClearFilter()
{
    WS.Kodp.clear();
    FilterName->clear();
    FilterLabel->setText(EnterpriseFilterLabel);
    DrillKey.clear();
    InnFilter.clear();
    UpdateSpisok();
}

void TListLimitWnd::ChooseDocument()
{
    if (!Siblings.PaperShowKl) {
        Tell(this, QMessageBox::Information, QStringLiteral("Модуль документооборота отсутствует или поврежден"));
        return;
    }
    const QString id = field(QStringLiteral("ID"));
    const QString current = field(QStringLiteral("ID_DOCS"));
    const QString enterprise = ModuleEnterprise().isEmpty() ? field(QStringLiteral("KODP")) : WS.Kodp;
    unsigned char position[ShortStringSize] = {};
    unsigned char result[ShortStringSize] = {};
    ToShortString(current, position);
    Siblings.PaperShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                         ToWin1251(WS.DbPath).constData(), "DOCS_MAIN", 1, 1,
                         ToWin1251(WS.Region + QStringLiteral(";") + enterprise + QStringLiteral(";4;")).constData(), position);
    const QString chosen = FromShortString(result).trimmed();
    if (chosen.isEmpty() || chosen == current)
        return;
    DM->ExecSql(QStringLiteral("update WASTE_PMAIN set ID_DOCS = ? where ID = ?"), {chosen, id});
    UpdateSpisok();
    Locate(id);
}

void TListLimitWnd::LoadExcelProposals()
{
    if (RunOpener(QStringLiteral("ShowExcelLimitLoader")).isEmpty())
        return;
    if (Ask(this, QStringLiteral("Создать лимит для загруженного предприятия?")) == QMessageBox::Yes)
        RunOpener(QStringLiteral("ShowSummaryLimitWnd"), {QString(), QString()});
    raise();
    activateWindow();
}

void TListLimitWnd::Locate(const QString& limitId)
{
    if (!limitId.isEmpty())
        List->Locate(QStringLiteral("ID"), limitId, {});
}

void TListLimitWnd::ShowWastes()
{
    Wastes->Close();
    const QString id = field(QStringLiteral("ID"));
    Wastes->SelectSQL().SetText(QStringLiteral("select * from WASTE_LIMIT_QV(:pID, :pKIND) order by KTV"));
    Wastes->Params().ParamByName(QStringLiteral("pID")).SetAsString(id.isEmpty() ? QStringLiteral("0") : id);
    Wastes->Params().ParamByName(QStringLiteral("pKIND")).SetAsInteger(WasteKind);
    Wastes->Open();
    for (int i = 5; i < WasteGrid->Columns().Count(); ++i)
        if (TField* amount = Wastes->FindField(WasteGrid->Column(i)->FieldName()))
            amount->DisplayFormat = QStringLiteral("#0.000000");
}

void TListLimitWnd::ShowCaptions()
{
    const auto titles = YearlyLimitTitles(FieldDate(List, "LIMD1"), FieldDate(List, "LIMD2"));
    for (int i = 0; i < 6; ++i) {
        TkvColumn* yearly = WasteGrid->Column(7 + i);
        yearly->SetTitle(titles[i].Title);
        yearly->FullName = titles[i].LongName;
    }
}

QString TListLimitWnd::GetNameCaption() const
{
    QString text;
    if (WS.Region.isEmpty() || WS.Region == QStringLiteral("0"))
        text = QStringLiteral("Российская федерация");
    else if (WS.OkatoMode)
        text = DM->AppendTerritoryName(WS.Region, WS.Region, QStringLiteral(" "));
    else
        text = DM->GetRegionFullName(WS.Region);
    text += QStringLiteral(", данные за ") + DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
    switch (Selection) {
    case TRegisterSelection::All: return text + QStringLiteral(", все лимиты");
    case TRegisterSelection::Valid: return text + QStringLiteral(", действующие лимиты");
    case TRegisterSelection::Expired: return text + QStringLiteral(", просроченные лимиты");
    case TRegisterSelection::IssuedInPeriod: return text + QStringLiteral(", выданные за период лимиты");
    default: return text;
    }
}

bool TListLimitWnd::CheckForList(const QString& kodp, const QString& parent)
{
    const QString last = Marks.last();
    const QString lastKodp = DM->GetSqlValue(QStringLiteral("select KODP from WASTE_PMAIN where ID = ?"), QVariantList{last});
    const QString lastParent = DM->GetSqlValue(QStringLiteral("select NGDU from WASTE_PMAIN where ID = ?"), QVariantList{last});
    if (IsRelatedEnterprise(kodp, parent, lastKodp, lastParent))
        return true;
    return Ask(this, QStringLiteral("Выбранное предприятие не является структурным подразделением или головной организацией для "
                                    "ранее выбранных предприятий.\r\nВы по прежнему хотите его отметить?")) == QMessageBox::Yes;
}

void TListLimitWnd::ToggleMark()
{
    if (WS.ReadOnly)
        return;
    const QString id = field(QStringLiteral("ID"));
    if (id.isEmpty()) {
        Tell(this, QMessageBox::Warning, QStringLiteral("Нет лимита на размещение отходов для ") + field(QStringLiteral("SNAZ")));
        return;
    }
    if (Marks.removeAll(id) == 0 && (Marks.isEmpty() || CheckForList(field(QStringLiteral("KODP")), field(QStringLiteral("NGDU")))))
        Marks << id;
    ListGrid->viewport()->update();
}

void TListLimitWnd::LimitAction(bool open)
{
    if (Marks.isEmpty() && List->Active() && List->FieldByName(QStringLiteral("GROUP_CNT"))->AsInteger() == 0) {
        ShowLimit(open ? 1 : 0, 0);
        return;
    }
    QMenu menu(this);
    menu.addAction(QStringLiteral("Лимиты для ") + field(QStringLiteral("SNAZ")));
    QAction* group = menu.addAction(QStringLiteral("Групповой лимит"));
    group->setEnabled(!open || List->FieldByName(QStringLiteral("GROUP_CNT"))->AsInteger() != 0);
    QAction* chosen = menu.exec(QCursor::pos());
    if (chosen)
        ShowLimit(open ? 1 : 0, chosen == group ? 1 : 0);
}

void TListLimitWnd::ShowLimit(int kind, int group)
{
    const QString kodp = WS.Kodp;
    const QString region = WS.Region;
    QString target = field(QStringLiteral("ID"));
    if (kind == 1) {
        RunOpener(QStringLiteral("ShowSummaryLimitWnd"), {target, group == 1 ? QStringLiteral("-1") : QString()});
    } else {
        if (ModuleEnterprise().isEmpty())
            return;
        if (group == 0) {
            RunOpener(QStringLiteral("ShowSummaryLimitWnd"), {QString(), QString()});
        } else {
            target = AddGroupLimit(WS.Kodp, WS.Region, WS.Year, QDate::currentDate(), Marks);
            RunOpener(QStringLiteral("ShowSummaryLimitWnd"), {target, QStringLiteral("-1")});
        }
    }
    WS.Kodp = kodp;
    WS.Region = region;
    UpdateSpisok();
    Locate(target);
}

void TListLimitWnd::CopyLimit()
{
    const QString id = field(QStringLiteral("ID"));
    if (id.isEmpty() || WS.ReadOnly)
        return;
    const QString limn = field(QStringLiteral("LIMN"));
    const QString limd1 = field(QStringLiteral("LIMD1"));
    if (Ask(this, QStringLiteral("Копировать лимиты на размещение отходов № ") + limn + QStringLiteral(" от ") + limd1 +
                      QStringLiteral(" для ") + field(QStringLiteral("SNAZ")) + QStringLiteral("?")) != QMessageBox::Yes)
        return;
    const QString copy = CopyRegisterLimit(id, limn, limd1);
    UpdateSpisok();
    Locate(copy);
}

void TListLimitWnd::DeleteLimit()
{
    const QString id = field(QStringLiteral("ID"));
    if (id.isEmpty() || WS.ReadOnly)
        return;
    const QString limn = field(QStringLiteral("LIMN"));
    if (Ask(this, QStringLiteral("Удалить лимит № ") + limn + QStringLiteral("?")) != QMessageBox::Yes)
        return;
    DeleteRegisterLimit(id, limn, field(QStringLiteral("LIMD1")));
    Marks.removeAll(id);
    UpdateSpisok();
}

void TListLimitWnd::Print(const QString& templateName, bool fromJanuary)
{
    WS.PeriodStart = fromJanuary ? YearToDateStart(PeriodStart) : PeriodStart;
    WS.PeriodEnd = PeriodEnd;
    WS.ReportId = field(QStringLiteral("ID"));
    WS.ReportType = static_cast<int>(Selection);
    const QString path = WS.ModuleFolder + QStringLiteral("шаблоны/") + templateName;
    if (!QFile::exists(path)) {
        Tell(this, QMessageBox::Critical, QStringLiteral("Отсутствует шаблон ") + path, QStringLiteral("Ошибка..."));
        return;
    }
    const auto restore = qScopeGuard([region = WS.Region] { WS.Region = region; });
    if (WS.OkatoMode)
        WS.Region = DM->FindRegionByOkato(WS.Region, WS.Region);
    ShowEngineReport(templateName);
}

void TListLimitWnd::closeEvent(QCloseEvent* event)
{
    DM->ExecSql(QStringLiteral("delete from TEXT where YEAR_ = 999 and KOBL = 999"));
    TVestraForm::closeEvent(event);
}

void ShowListLimitWnd(int treeMode)
{
    TListLimitWnd window(nullptr, treeMode);
    window.StartId.clear();
    window.SelectAct->setVisible(false);
    window.SelectAct->setEnabled(false);
    window.ArmTrees();
    window.setWindowState(Qt::WindowMaximized);
    SetCallbackWindowOpen(TCallbackWindow::IssuedLimits, true);
    FreeMessageWindow();
    window.ShowModal();
    SetCallbackWindowOpen(TCallbackWindow::IssuedLimits, false);
}

QString SelectIssuedLimit(const QString& currentId, bool editAllowed, bool selectAllowed)
{
    WS.ReadOnly = !editAllowed;
    TListLimitWnd window(nullptr, 0);
    window.ChosenId.clear();
    window.StartId = currentId;
    window.Locate(currentId);
    window.SelectAct->setVisible(selectAllowed);
    window.SelectAct->setEnabled(selectAllowed);
    window.ArmTrees();
    window.setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    window.ShowModal();
    return window.ChosenId;
}

void RegisterListLimitWindows()
{
    RegisterOpener(QStringLiteral("ShowListLimitWnd"), [](const QVariantList& args) {
        ShowListLimitWnd(args.value(0).toInt());
        return QString();
    });
    RegisterOpener(QStringLiteral("SelectIssuedLimit"), [](const QVariantList& args) {
        return SelectIssuedLimit(args.value(0).toString(), args.value(2).toInt() != 0, args.value(3).toInt() != 0);
    });
}

}   // namespace waste
