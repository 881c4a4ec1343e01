/*
 * Shows, in a modal window, a payment analysis by OKTMO and KBK beside a tree that narrows it
 * down. Tree selection, period, year, filter, sorting and the expanded view all end in
 * UpdateSpisok, which packs the window's state into a request, runs RunDeclarationAnalysis and
 * hands the rows to fillResult for the in-memory table behind the grid. The tree has two modes,
 * the production structure (0) and the OKTMO tree (1). In both, nodes carry an index into
 * TreeCodes instead of the code itself, so the tree and that list have to be rebuilt together.
 * Marks are kept in memory and, for single nodes, in database tables as well. The building_ flag
 * silences the selection and period handlers while the code itself changes those controls.
 */
#include "modules/fees/ui/declaration/GlobalTitleWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/FeeTrees.h"
#include "modules/fees/ui/FeeOpeners.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeTrees.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/declaration/PrepaidWnd.h"

#include "shared/data/JavaReport.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/DTree.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/TreeNodes.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Convert.h"
#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QStyle>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <functional>

namespace feecalc {

namespace {

// A leaf shows its mark through its image index alone: ToggleMark compares the stored index with
// these two values to tell whether a node can be marked and which way to turn it.
constexpr int LeafImage = 146;
constexpr int MarkedImage = 147;
// Added to a group node's state index while the group is switched on, so one number holds both the
// TreeCodes index and the flag: index 7 becomes 100007. This works only while TreeCodes has fewer
// than 100000 entries.
constexpr int GroupOn = 100000;

// The order is binding: fillResult pairs these names by position with its own array of row amounts
// and loops over twelve of them. A new amount needs an entry at the same place in both arrays, and
// the loop bound raised.
const char* const AmountFields[] = {"norm", "limit", "slimit", "png11", "png12", "bsaldo", "avans_1", "avans_2",
                                    "avans_3", "avans", "esaldo_d", "esaldo_k"};

// Formats with two decimals and a point whatever the system locale, so 1234.5 gives "1234.50".
// Print passes all its totals through it.
QString Amount(double value)
{
    return QString::number(value, 'f', 2);
}

}   // namespace

// Builds the table, the controls and the handlers, then sets the period and fills the tree. It
// doesn't run the analysis or collect the lists behind the bold nodes; ShowGlobalTitleWindow does
// both once the object exists.
TGlobalTitleWnd::TGlobalTitleWnd(QWidget* owner, int mode)
    : TVestraForm(owner), TreeMode(mode), SelectedKodp(FS.Kodp), Result(std::make_unique<TkvMemoryData>())
{
    setObjectName(QStringLiteral("GlobalTitleWnd"));
    setWindowTitle(QStringLiteral("Анализ декларации по ОКТМО и КБК"));
    // ShowingErrors returns a callable and runs nothing by itself. That fits connect, which wants
    // a callable, while the handlers that use ShowingErrors directly need the extra pair of
    // parentheses at the end.
    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };
    // The fields have to be defined before Open. The grid columns, the two name labels and
    // fillResult find them by these names, so a renamed field has to be changed in all of those
    // places.
    auto& defs = Result->FieldDefs();
    for (auto [name, size] : {std::pair{"oktmo", 11}, std::pair{"snaz", 60}, std::pair{"kodp", 20}, std::pair{"kbk", 20},
                              std::pair{"nkbk", 300}, std::pair{"noktmo", 250}})
        defs.Add(QLatin1String(name), ftString, size);
    defs.Add(QStringLiteral("pq"), ftSmallint);
    for (const char* name : AmountFields)
        defs.Add(QLatin1String(name), ftFloat);
    // Is 1 on the totals row and 0 on the others; the grid reads it to choose the font and
    // background.
    defs.Add(QStringLiteral("isItog"), ftSmallint);
    Result->Open();
    // Has no owner here, so the destructor deletes it by hand after detaching the grid.
    ResultSource = new TDataSource(Result.get());

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    QMenu* file = AddMenuButton(this, bar, QStringLiteral("Файл"));
    QAction* checkSelected = file->addAction(QStringLiteral("Отметить выделенные"));
    SetTreeAct = AddFormAction(this, "SetTreeAct", QStringLiteral("Дерево ОКТМО"));
    SummAct = AddFormAction(this, "SummAct", QStringLiteral("Развернуть"), QStringLiteral("Развернуть по природопользователям"));
    QAction* chapter06 = AddFormAction(this, "Chapter06Act", QStringLiteral("Раздел 1 пр. 650, год"),
                                       QStringLiteral("Раздел 1. Выбросы  в атмосферный воздух стационарными объектами  "
                                                      "пр.650 (год)"));
    QAction* chapter08 = AddFormAction(this, "Chapter08Act", QStringLiteral("Раздел 1.1,1.2"));
    QAction* chapter03 = AddFormAction(this, "Chapter03Act", QStringLiteral("Раздел 2"),
                                       QStringLiteral("Раздел 2. Сбросы загрязняющих веществ в водные объекты"));
    QAction* chapter04 = AddFormAction(this, "Chapter04Act", QStringLiteral("Раздел 3"),
                                       QStringLiteral("Раздел 3. Размещение отходов производства и потребления"));
    QAction* prepaid = AddFormAction(this, "PrepaidPayAct", QStringLiteral("Ав. плат."),
                                     QStringLiteral("Сведения об авансовых платежах"));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"), {}, QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction* helpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), {}, QKeySequence(Qt::Key_F1));
    QAction* closeAct = AddFormAction(this, "CloseAct", QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));
    QAction* expandAct = AddFormAction(this, "ExpandAct", {}, QStringLiteral("Развернуть все дерево"));
    expandAct->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    QAction* collapseAct = AddFormAction(this, "CollapceAct", {}, QStringLiteral("Свернуть все дерево"));
    collapseAct->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    HideTreeAct = AddFormAction(this, "HideTreeAct", {});
    HideTreeAct->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    ShowTreeAct = AddFormAction(this, "ShowTreeAct", {});
    ShowTreeAct->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    GeneralInfoAct = AddFormAction(this, "GeneralInfoAct", QStringLiteral("Общ. свед."));
    QAction* findAct = AddFormAction(this, "FindAct", QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    for (QAction* each : {HideTreeAct, ShowTreeAct, expandAct, collapseAct, SetTreeAct, GeneralInfoAct, SummAct, chapter06,
                          chapter08, chapter03, chapter04, prepaid, findAct})
        bar->addAction(each);
    QMenu* filter = AddMenuButton(this, bar, QStringLiteral("Отбор"));
    QAction* filterAct = filter->addAction(QStringLiteral("Отбор"));
    QAction* noFilterAct = filter->addAction(QStringLiteral("Отключить отбор"));
    for (QAction* each : {PrintAct, helpAct, closeAct})
        bar->addAction(each);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Наименование организации:"), this));
    NameBox = new QLabel(this);
    NameBox->setObjectName(QStringLiteral("NameBox"));
    top->addWidget(NameBox, 1);
    top->addWidget(new QLabel(QStringLiteral("Расчет платы за негативное воздействие на окружающую среду за:"), this));
    PeriodBox = new QComboBox(this);
    PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    PeriodBox->addItems({QStringLiteral("1 квартал"), QStringLiteral("2 квартал"), QStringLiteral("3 квартал"),
                         QStringLiteral("4 квартал"), QStringLiteral("год")});
    top->addWidget(PeriodBox);
    YearEdit = new QLineEdit(FS.Year, this);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setInputMask(QStringLiteral("9999"));
    YearEdit->setMaximumWidth(50);
    top->addWidget(YearEdit);
    layout->addLayout(top);
    // The upper panel's date boxes, territory list and authority code carry no data in this window.
    auto* unbound = new QHBoxLayout;
    for (int box = 0; box < 5; ++box) {
        auto* date = new QDateEdit(QDate::currentDate(), this);
        date->setObjectName(QStringLiteral("DateBox%1").arg(box + 1));
        date->setCalendarPopup(true);
        unbound->addWidget(date);
    }
    auto* territories = new QComboBox(this);
    territories->setObjectName(QStringLiteral("TerritoryBox"));
    territories->addItems({QStringLiteral("ОКАТО"), QStringLiteral("ОКТМО")});
    unbound->addWidget(territories);
    unbound->addWidget(new QLabel(QStringLiteral("Код РПН:"), this));
    auto* authority = new QLineEdit(this);
    authority->setObjectName(QStringLiteral("AuthorityCodeEdit"));
    authority->setMaxLength(3);
    authority->setMaximumWidth(40);
    unbound->addWidget(authority);
    unbound->addStretch(1);
    layout->addLayout(unbound);

    auto* splitter = new QSplitter(this);
    layout->addWidget(splitter, 1);
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    TreeHeader = new QLabel(left);
    leftLayout->addWidget(TreeHeader);
    Tree = new TDataTree(left);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setHeaderHidden(true);
    leftLayout->addWidget(Tree, 1);
    // The legend's check boxes are read by position, in the order air, png, water, waste, the same
    // as the list arrays in paintTree and in the marking handler. Changing a box repaints the tree
    // without a new query.
    Legend = KindLegend(left, LegendBoxes, [this] { paintTree(); });
    leftLayout->addWidget(Legend);
    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    Grid = new TKVGrid(right);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->ReadOnly = true;
    AddGridColumns(Grid, {
        {"oktmo", "ОКТМО", "Код по ОКТМО", 90},
        {"snaz", "Природопользователь", "Наименование природопользователя", 180},
        {"kbk", "КБК", "Код бюджетной классификации", 180},
        {"norm", "Лимит, ПДВ, НДС, руб", "В пределах ПДВ, НДС, лимитов, руб", 100},
        {"limit", "х5, руб.", "В пределах ВСВ, ВСС, сверхлимит по отходам, руб", 90},
        {"slimit", "х25, руб.", "За сверхлимит (вода, воздух), руб", 90},
        {"png11", "ПНГ, разд. 1.1, руб.", "Плата за выбросы ПНГ, раздел 1.1", 90},
        {"png12", "ПНГ, разд. 1.2, руб.", "Плата за выбросы ПНГ, раздел 1.2", 90},
        {"bsaldo", "Всего начисл., руб.", "Всего начислено", 100},
        {"avans_1", "Аванс, I кв., руб.", "Авансовые платежи, I кв.", 90},
        {"avans_2", "Аванс, II кв., руб.", "Авансовые платежи, II кв.", 90},
        {"avans_3", "Аванс, III кв., руб.", "Авансовые платежи, III кв.", 90},
        {"avans", "Аванс всего, руб.", "Авансовые платежи, всего", 100},
        {"esaldo_d", "К уплате, руб.", "Подлежит уплате в бюджет", 100},
        {"esaldo_k", "К возмещ., руб.", "Подлежит возмещению из бюджета", 100},
    });
    // Column 1 is "snaz". It stays hidden in the collapsed view, which the window starts in, and
    // SummActExecute shows it by the same fixed index, so moving the columns means changing both
    // places.
    Grid->Column(1)->SetVisible(false);
    Grid->SetDataSource(ResultSource);
    RefitOnResize(Grid, [this] { ResizeColumns(); });
    // the totals row bold on the button colour
    Grid->OnGetCellParams = [this](QObject*, TField*, QFont& font, QColor&, QColor& background, bool highlight) {
        // The background is left alone on a highlighted row, otherwise the selection would
        // disappear on the totals line.
        if (Result->FieldByName(QStringLiteral("isItog"))->AsInteger() == 1) {
            font.setBold(true);
            if (!highlight)
                background = palette().color(QPalette::Button);
        }
    };
    // The first click on a title sorts ascending, the second on the same title descending, the
    // third ascending again. The direction has to be worked out before UpdateSpisok, which
    // overwrites order_, and the name is upper-cased because order_ is stored that way.
    Grid->OnTitleClick = [this](TColumn* column) {
        ShowingErrors(this, [this, column] {
            const QString field = column->FieldName().toUpper();
            descending_ = field == order_ && !descending_;
            UpdateSpisok(SelectedKodp, field);
        })();
    };
    rightLayout->addWidget(Grid, 1);
    auto* below = new QHBoxLayout;
    below->addWidget(new QLabel(QStringLiteral("КБК:"), right));
    KbkName = new QLabel(right);
    below->addWidget(KbkName, 1);
    below->addWidget(new QLabel(QStringLiteral("ОКТМО:"), right));
    OktmoName = new QLabel(right);
    below->addWidget(OktmoName, 1);
    rightLayout->addLayout(below);
    SelectionLabel = new QLabel(right);
    SelectionLabel->setObjectName(QStringLiteral("SelectionLabel"));
    rightLayout->addWidget(SelectionLabel);
    splitter->setStretchFactor(1, 1);
    // The grid shows only the KBK and OKTMO codes; their long names come from the current record
    // and follow the cursor into the labels below.
    Result->AfterScroll = [this](TDataSet*) {
        KbkName->setText(Result->FieldByName(QStringLiteral("nkbk"))->AsString());
        OktmoName->setText(Result->FieldByName(QStringLiteral("noktmo"))->AsString());
    };

    // The action's own caption is the state: it says what the next click will do, so the text
    // compared here and the text set below must stay identical. In OKTMO mode the whole
    // WASTE_OKTMOLIST table is emptied and, when marking, refilled from GroupOktmo.
    connect(checkSelected, &QAction::triggered, this, guarded([this, checkSelected] {
        const bool marking = checkSelected->text() == QLatin1String("Отметить выделенные");
        checkSelected->setText(marking ? QStringLiteral("Снять отметки с выделенных") : QStringLiteral("Отметить выделенные"));
        if (TreeMode == 1) {
            DM->ExecSqlText(QStringLiteral("delete from WASTE_OKTMOLIST"));
            if (marking)
                for (const QString& oktmo : GroupOktmo)
                    DM->ExecSqlText(QStringLiteral("insert into WASTE_OKTMOLIST (OKTMO, FLAG) values (:pOKTMO, 1)"), {oktmo});
            return;
        }
        // Only codes whose mark differs from the wanted state are touched. A code found in both
        // the air and the water list, with both boxes checked, is stored at the first list and
        // skipped at the second, because MarkedCodes already holds it by then.
        const QStringList* lists[] = {&air_list, &png_list, &water_list, &waste_list};
        for (int kind = 0; kind < 4; ++kind)
            if (LegendBoxes[kind]->isChecked())
                for (const QString& code : *lists[kind])
                    if (marking != MarkedCodes.contains(code)) {
                        // The void casts give both branches one type, which the conditional
                        // operator needs, since the append and the removal return different ones.
                        marking ? void(MarkedCodes << code) : void(MarkedCodes.removeAll(code));
                        storeMark(code, marking);
                    }
    }));
    // Flips between 0 and 1; ShowTree then refills the tree, its codes and the marks for the new
    // mode.
    connect(SetTreeAct, &QAction::triggered, this, guarded([this] {
        TreeMode = 1 - TreeMode;
        ShowTree();
    }));
    connect(SummAct, &QAction::triggered, this, guarded([this] { SummActExecute(); }));
    connect(expandAct, &QAction::triggered, Tree, &QTreeWidget::expandAll);
    connect(collapseAct, &QAction::triggered, Tree, &QTreeWidget::collapseAll);
    // Exactly one of the hide and show actions is visible at a time. The columns are refitted
    // because the grid gains or loses the width of the left pane.
    const auto showTree = [this, left](bool shown) {
        left->setVisible(shown);
        HideTreeAct->setVisible(shown);
        ShowTreeAct->setVisible(!shown);
        ResizeColumns();
    };
    connect(HideTreeAct, &QAction::triggered, this, [showTree] { showTree(false); });
    connect(ShowTreeAct, &QAction::triggered, this, [showTree] { showTree(true); });
    ShowTreeAct->setVisible(false);
    connect(GeneralInfoAct, &QAction::triggered, this, guarded([this] {
        ShowGeneralInformation(SelectedKodp.isEmpty() ? FS.Kodp : SelectedKodp);
        raise();
        activateWindow();
    }));
    connect(findAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    // Passes the task as its number, a semicolon and the application type, then recalculates,
    // since the payments may have changed in the meantime. The chapters of section 1 append the
    // period to the number: with the year chosen, index 4, "3195" becomes "31955".
    const auto section = [this](const QString& library, const QString& task) {
        ShowOtherModuleTask(FS.ConnectUser, FS.ConnectPassword, FS.ConnectDatabase, SelectedKodp, YearEdit->text(),
                            FS.Region, task + QLatin1Char(';') + QString::number(FS.AppType), library);
        UpdateSpisok(SelectedKodp);
    };
    connect(chapter06, &QAction::triggered, this, guarded([this, section] {
        section(QStringLiteral("emissionfee.dll"), QStringLiteral("3195") + QString::number(PeriodBox->currentIndex() + 1));
    }));
    connect(chapter08, &QAction::triggered, this, guarded([this, section] {
        section(QStringLiteral("emissionfee.dll"), QStringLiteral("3196") + QString::number(PeriodBox->currentIndex() + 1));
    }));
    connect(chapter03, &QAction::triggered, this, guarded([this, section] {
        section(QStringLiteral("water.dll"), TreeMode == 0 ? QStringLiteral("4014") : QStringLiteral("4015"));
    }));
    // A user with child factories gets a different window from one without. For that window the
    // selected code is put into the shared FS.Kodp, and the former value goes back once the opener
    // returns, before the list is recalculated.
    connect(chapter04, &QAction::triggered, this, guarded([this] {
        if (DM->CountChildFactories(SelectedKodp) > 0) {
            const QString kept = FS.Kodp;
            FS.Kodp = SelectedKodp;
            RunFeeOpener(QStringLiteral("ShowOtxPlataWindow"), {2});
            FS.Kodp = kept;
        } else {
            RunFeeOpener(QStringLiteral("ShowPaymentWindow"), {2});
        }
        UpdateSpisok(SelectedKodp);
    }));
    chapter06->setEnabled(SiblingLibraryPresent(QStringLiteral("emissionfee.dll")));
    chapter03->setEnabled(SiblingLibraryPresent(QStringLiteral("water.dll")));
    connect(prepaid, &QAction::triggered, this, guarded([this] {
        ShowPrepaidWindow(StrToIntDef(YearEdit->text().trimmed(), 0));
        UpdateSpisok(SelectedKodp);
    }));
    // The answer holds KBK, OKTMO and user code separated by semicolons. "-1" in the third place
    // means no user filter, so "K;O;-1" sets the first two and leaves KodpFilter empty. An empty
    // answer, which is also what clearing uses, drops all three filters.
    const auto filterBy = [this](bool clear) {
        // The collapsed view has no user column, so the dialog is given "-1" in place of a user
        // code.
        if (!Expanded)
            KodpFilter = QStringLiteral("-1");
        const QString answer = clear ? QString() : SelectPaymentFilter(KbkFilter, OktmoFilter, KodpFilter);
        KbkFilter = OktmoFilter = KodpFilter = QString();
        if (!answer.isEmpty()) {
            KbkFilter = answer.section(QLatin1Char(';'), 0, 0);
            OktmoFilter = answer.section(QLatin1Char(';'), 1, 1);
            KodpFilter = answer.section(QLatin1Char(';'), 2, 2) == QLatin1String("-1") ? QString()
                                                                                       : answer.section(QLatin1Char(';'), 2, 2);
        }
        UpdateSpisok(SelectedKodp);
    };
    connect(filterAct, &QAction::triggered, this, guarded([filterBy] { filterBy(false); }));
    connect(noFilterAct, &QAction::triggered, this, guarded([filterBy] { filterBy(true); }));
    connect(PrintAct, &QAction::triggered, this, guarded([this] { Print(); }));
    connect(helpAct, &QAction::triggered, this, [] {
        OpenHelpFile(FS.ModuleFolder + QStringLiteral("help/waste_payment.chm"), QStringLiteral("p02.htm"));
    });
    connect(closeAct, &QAction::triggered, this, &QWidget::close);
    // The constructor sets the index under building_, which keeps that change from starting an
    // analysis before the window is complete. A change by the user recalculates for FS.Kodp, not
    // for the selected node.
    connect(PeriodBox, &QComboBox::currentIndexChanged, this, guarded([this] {
        if (!building_)
            UpdateSpisok(FS.Kodp);
    }));
    // FS.Year has to be written first: UpdateSpisok takes the year of its request from there and
    // not from the edit box.
    connect(YearEdit, &QLineEdit::editingFinished, this, guarded([this] {
        FS.Year = YearEdit->text().trimmed();
        UpdateSpisok(FS.Kodp);
    }));
    connect(Tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node) { ShowingErrors(this, [this, node] { ToggleMark(node); })(); });
    // Clearing and refilling the tree in ShowTree also moves the current item; building_ keeps
    // those moves from running the analysis.
    connect(Tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        if (building_ || !node)
            return;
        ShowingErrors(this, [this, node] {
            // In the structure tree a node with an empty code or "0" stands for the whole of
            // FS.Kodp. In the OKTMO tree the root clears ChosenOktmo, any other node sets it, and
            // the user goes back to FS.Kodp.
            if (TreeMode == 0) {
                SelectedKodp = NodeCode(node);
                UpdateSpisok(SelectedKodp.isEmpty() || SelectedKodp == QLatin1String("0") ? FS.Kodp : SelectedKodp);
            } else {
                ChosenOktmo = node == Tree->topLevelItem(0) ? QString() : NodeCode(node);
                SelectedKodp = FS.Kodp;
                UpdateSpisok(FS.Kodp);
            }
        })();
    });

    // ShellPeriod values 1 to 4 select the quarter one place lower, so 3 gives index 2, "3
    // квартал". Any other value selects index 4, the year.
    building_ = true;
    const int period = ShellPeriod();
    PeriodBox->setCurrentIndex(period >= 1 && period <= 4 ? period - 1 : 4);
    building_ = false;
    ShowTree();
}

// Result is a member and is destroyed before the base class deletes the child widgets, so the grid
// and the labels outlive it. Hence the order: drop the callback that writes to the labels, detach
// the grid, then delete the source that refers to Result.
TGlobalTitleWnd::~TGlobalTitleWnd()
{
    Result->AfterScroll = nullptr;
    Grid->SetDataSource(nullptr);
    delete ResultSource;
}

// Turns a node into its code through the index kept on it, taking off GroupOn first, so 100007 and
// 7 give the same code. A null node or an index outside TreeCodes gives an empty string; a node
// without the stored index reads as 0 and gets the first code.
QString TGlobalTitleWnd::NodeCode(const QTreeWidgetItem* node) const
{
    if (!node)
        return {};
    int index = node->data(0, NodeStateIndexRole).toInt();
    if (index >= GroupOn)
        index -= GroupOn;
    return TreeCodes.value(index);
}

// Rebuilds the tree for the current TreeMode. The button names the tree it switches to, while the
// header names the one on display, so their texts are opposite. The marks can be read only after
// filling, since SetChecked keeps just the codes found in TreeCodes.
void TGlobalTitleWnd::ShowTree()
{
    building_ = true;
    SetTreeAct->setText(TreeMode == 0 ? QStringLiteral("Дерево ОКТМО") : QStringLiteral("Произв. структ."));
    SetTreeAct->setToolTip(TreeMode == 0 ? QStringLiteral("Дерево ОКТМО") : QStringLiteral("Производственная структура"));
    TreeHeader->setText(TreeMode == 0 ? QStringLiteral("Производственная структура") : QStringLiteral("Дерево ОКТМО"));
    Legend->setVisible(TreeMode == 0);
    Tree->clear();
    // Nodes hold positions in this list, so codes left from the former tree would shift every
    // lookup.
    TreeCodes.clear();
    if (TreeMode == 0) {
        FillRegionFactoryTree(Tree, TreeCodes);
    } else {
        // The region's prefix takes index 0 before the fill routine receives the list. FS.Region
        // supplies its first two characters for the lookup.
        TreeCodes << DM->GetRegionOkatoPrefix(FS.Region.left(2));
        FillOkatoTreeView(Tree, TreeCodes);
    }
    Tree->expandAll();
    SetChecked();
    building_ = false;
}

// Reloads the marks of the current mode from the database and leaves the other mode's list alone.
// Codes the tree doesn't contain are dropped. With no WinUser the marks of all users are read, so
// one code can come back several times; the check on the list keeps it single.
void TGlobalTitleWnd::SetChecked()
{
    QStringList& marked = TreeMode == 0 ? MarkedCodes : MarkedOktmo;
    marked.clear();
    const auto rows = TreeMode == 0
                          ? DM->QueryRows(FS.WinUser.isEmpty()
                                              ? QStringLiteral("select KODP from WASTE_FACTORYLIST where FLAG = 1")
                                              : QStringLiteral("select KODP from WASTE_FACTORYLIST where FLAG = 1 and "
                                                               "COMPUTER = :pUSER"),
                                          FS.WinUser.isEmpty() ? QVariantList{} : QVariantList{FS.WinUser})
                          : DM->QueryRows(QStringLiteral("select OKTMO from WASTE_OKTMOLIST where FLAG = 1"));
    for (const QVariantList& row : rows) {
        const QString code = row.value(0).toString().trimmed();
        if (TreeCodes.contains(code) && !marked.contains(code))
            marked << code;
    }
    // Sets only the marked image and never takes it away, which relies on ShowTree having just
    // refilled the tree.
    for (QTreeWidgetItemIterator it(Tree); *it; ++it)
        if (marked.contains(NodeCode(*it)))
            (*it)->setData(0, NodeImageIndexRole, MarkedImage);
}

// Deletes before inserting, so marking twice leaves one row, and unmarking is the delete alone.
// Factory marks belong to a user, OKTMO marks are common to all. The caller keeps the list in
// memory in step.
void TGlobalTitleWnd::storeMark(const QString& code, bool marked)
{
    if (TreeMode == 0) {
        DM->ExecSqlText(QStringLiteral("delete from WASTE_FACTORYLIST where KODP = :pKODP and COMPUTER = :pUSER"),
                        {code, FS.WinUser});
        if (marked)
            DM->ExecSqlText(QStringLiteral("insert into WASTE_FACTORYLIST (KODP, FLAG, COMPUTER) values (:pKODP, 1, :pUSER)"),
                            {code, FS.WinUser});
    } else {
        DM->ExecSqlText(QStringLiteral("delete from WASTE_OKTMOLIST where OKTMO = :pOKTMO"), {code});
        if (marked)
            DM->ExecSqlText(QStringLiteral("insert into WASTE_OKTMOLIST (OKTMO, FLAG) values (:pOKTMO, 1)"), {code});
    }
}

// Handles a double click. A group of the structure tree switches all its descendants in memory
// only; a single node also writes its mark to the database. Group nodes of the OKTMO tree take the
// single-node path, because the group branch requires mode 0.
void TGlobalTitleWnd::ToggleMark(QTreeWidgetItem* node)
{
    if (!node)
        return;
    QStringList& marked = TreeMode == 0 ? MarkedCodes : MarkedOktmo;
    if (TreeMode == 0 && node->childCount() > 0) {
        // a group: its lines join or leave the marks, the stored ones stay
        const int state = node->data(0, NodeStateIndexRole).toInt();
        // The flag inside the state index decides the direction: state 7 switches on and becomes
        // 100007, the next double click switches off and returns it to 7. The group's own code
        // isn't added to the marks, only those below it.
        const bool on = state < GroupOn;
        node->setData(0, NodeStateIndexRole, state + (on ? GroupOn : -GroupOn));
        building_ = true;
        // Goes down before handling the child, so every depth is covered. Nested groups get the
        // image and the mark too, but their own on/off state is left as it was.
        const std::function<void(QTreeWidgetItem*)> below = [&](QTreeWidgetItem* parent) {
            for (int i = 0; i < parent->childCount(); ++i) {
                QTreeWidgetItem* child = parent->child(i);
                below(child);
                child->setData(0, NodeImageIndexRole, on ? MarkedImage : LeafImage);
                const QString code = NodeCode(child);
                if (on && !marked.contains(code))
                    marked << code;
                else if (!on)
                    marked.removeAll(code);
            }
        };
        below(node);
        building_ = false;
        return;
    }
    // Nodes with any other image can't be marked, and a double click on them changes nothing.
    const int image = node->data(0, NodeImageIndexRole).toInt();
    if (image != LeafImage && image != MarkedImage)
        return;
    const QString code = NodeCode(node);
    const bool marking = image == LeafImage;
    node->setData(0, NodeImageIndexRole, marking ? MarkedImage : LeafImage);
    // The table is written only when the list really changes, which keeps the two in step and
    // avoids needless statements.
    if (marking && !marked.contains(code)) {
        marked << code;
        storeMark(code, true);
    } else if (!marking && marked.contains(code)) {
        marked.removeAll(code);
        storeMark(code, false);
    }
}

void TGlobalTitleWnd::PrepareBases()
{
    const QString head = NodeCode(TreeMode == 0 ? Tree->topLevelItem(0) : nullptr);
    const int year = StrToIntDef(FS.Year, 0);
    if (!head.isEmpty()) {
        const auto lists = GroupCodesWithData(head, year);
        air_list = lists[0];
        png_list = lists[1];
        water_list = lists[2];
        waste_list = lists[3];
    }
    GroupOktmo.clear();
    const QString group = head.isEmpty() ? FS.Kodp : head;
    // The year comes from the edit box, with FS.Year as the fallback when the text isn't a number.
    // For region "0" an empty prefix is passed instead of the code.
    for (const QVariantList& row : DM->QueryRows(
             QStringLiteral("select distinct p.OKATO from WASTE_PAYMENT p join WASTE_PMAIN m on m.ID = p.IDM where "
                            "p.OKATO is not null and p.YEAR_ = :pYEAR and (m.IDPOL is null or m.IDPOL = -1) and m.KODP in "
                            "(select KODP from SPISOKALLPRNAME(:pHEAD)) and m.REG starting with :pREG"),
             {StrToIntDef(YearEdit->text().trimmed(), year), group, FS.Region == QLatin1String("0") ? QString() : FS.Region}))
        GroupOktmo << row.value(0).toString().trimmed();
    // Adds the OKTMO codes from the addresses, so a territory without payments in the year is
    // included as well. The first query may already have supplied a code, hence the check before
    // adding.
    for (const QVariantList& row : DM->QueryRows(
             QStringLiteral("select distinct OKTMO from ADDRESSES where ID = 2 and NUCODE in (select KODP from "
                            "SPISOKALLPRNAME(:pHEAD)) and GS(OKTMO) <> ''"),
             {group}))
        if (!GroupOktmo.contains(row.value(0).toString().trimmed()))
            GroupOktmo << row.value(0).toString().trimmed();
    paintTree();
}

// Sets the weight on each node, bold or not, so unchecking a legend box also takes bold away. In
// the structure tree a node is bold when at least one checked kind lists its code; in the OKTMO
// tree the legend plays no part and GroupOktmo decides.
void TGlobalTitleWnd::paintTree()
{
    const QStringList* lists[] = {&air_list, &png_list, &water_list, &waste_list};
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        const QString code = NodeCode(*it);
        bool bold = false;
        if (TreeMode == 0)
            for (int kind = 0; kind < 4; ++kind)
                bold = bold || (LegendBoxes[kind]->isChecked() && lists[kind]->contains(code));
        else
            bold = GroupOktmo.contains(code);
        QFont font = (*it)->font(0);
        font.setBold(bold);
        (*it)->setFont(0, font);
    }
}

// Every recalculation passes through here. In OKTMO mode the code passed in is ignored in favour
// of FS.Kodp, and the territory is narrowed by ChosenOktmo and the marks. A call that gives no
// sort field replaces the order chosen by a title click.
void TGlobalTitleWnd::UpdateSpisok(const QString& code, const QString& orderField)
{
    ShowWaitWindow();
    TAnalysisRequest request;
    request.Code = TreeMode == 1 ? FS.Kodp : code;
    NameBox->setText(request.Code.isEmpty() ? QString() : DM->GetFactoryShortName(request.Code));
    request.CurrentKodp = FS.Kodp;
    request.Region = FS.Region;
    request.WinUser = FS.WinUser;
    request.Year = StrToIntDef(FS.Year, 0);
    // The request counts from 1: quarters are 1 to 4 and the year is 5.
    request.Period = PeriodBox->currentIndex() + 1;
    request.TreeMode = TreeMode;
    request.MarkedCodes = MarkedCodes;
    request.MarkedOktmo = MarkedOktmo;
    request.ChosenOktmo = ChosenOktmo;
    request.KbkFilter = KbkFilter;
    request.OktmoFilter = OktmoFilter;
    request.KodpFilter = KodpFilter;
    request.Expanded = Expanded;
    order_ = orderField.toUpper();
    request.OrderField = order_;
    request.Descending = descending_;
    std::vector<TAnalysisRow> rows;
    // A failed analysis must not leave the wait window up, so it is hidden before the exception
    // goes on to the caller. The table isn't touched by then and the grid keeps its former rows.
    try {
        rows = RunDeclarationAnalysis(request);
    } catch (...) {
        HideWaitWindow();
        throw;
    }
    fillResult(rows);
    // the selection label
    QStringList parts;
    if (!KbkFilter.isEmpty())
        parts << QStringLiteral("КБК: ") + KbkFilter;
    if (!OktmoFilter.isEmpty())
        parts << QStringLiteral("ОКТМО: ") + OktmoFilter;
    if (!KodpFilter.isEmpty() && KodpFilter != QLatin1String("-1"))
        parts << QStringLiteral("природопользователю: ") + DM->GetFactoryShortName(KodpFilter);
    // Print reads this text back as the filter line of the report, so a change in wording shows up
    // on paper too.
    SelectionLabel->setText(parts.isEmpty() ? QStringLiteral("Без отбора")
                                            : QStringLiteral("Отбор по ") + parts.join(QStringLiteral(", ")));
    HideWaitWindow();
}

// Replaces the table's contents with the controls disabled, so the grid doesn't follow each
// appended row, and ends on the first record. The totals row is stored like any other and also
// copied to Totals, which Print uses.
void TGlobalTitleWnd::fillResult(const std::vector<TAnalysisRow>& rows)
{
    Result->DisableControls();
    Result->EmptyTable();
    for (const TAnalysisRow& row : rows) {
        Result->Append();
        const std::pair<const char*, QString> texts[] = {{"oktmo", row.Oktmo}, {"noktmo", row.Noktmo}, {"snaz", row.Snaz},
                                                         {"kodp", row.Kodp},   {"kbk", row.Kbk},       {"nkbk", row.Nkbk}};
        for (const auto& [field, text] : texts)
            Result->FieldByName(QLatin1String(field))->SetAsString(text);
        Result->FieldByName(QStringLiteral("pq"))->SetAsInteger(row.Pq);
        // Must match AmountFields position by position: index 5 is "bsaldo" there and row.Bsaldo
        // here. The compiler can't notice a swap, as all the values are doubles.
        const double amounts[] = {row.Norm,   row.Limit,  row.Slimit, row.Png11, row.Png12,   row.Bsaldo,
                                  row.Avans1, row.Avans2, row.Avans3, row.Avans, row.EsaldoD, row.EsaldoK};
        for (int i = 0; i < 12; ++i)
            Result->FieldByName(QLatin1String(AmountFields[i]))->SetAsFloat(amounts[i]);
        Result->FieldByName(QStringLiteral("isItog"))->SetAsInteger(row.IsItog ? 1 : 0);
        Result->Post();
        if (row.IsItog)
            Totals = row;
    }
    Result->First();
    Result->EnableControls();
}

// The caption names the view the next click leads to. Expanded has to change before UpdateSpisok,
// which sends it with the request, and before ResizeColumns, which picks the stretching column by
// it. The list is recalculated for FS.Kodp, whatever node is selected.
void TGlobalTitleWnd::SummActExecute()
{
    Expanded = !Expanded;
    SummAct->setText(Expanded ? QStringLiteral("Суммарная") : QStringLiteral("Развернуть"));
    SummAct->setToolTip(Expanded ? QStringLiteral("Суммарная по ОКТМО") : QStringLiteral("Развернуть по природопользователям"));
    Grid->Column(1)->SetVisible(Expanded);
    if (Expanded) {
        Grid->Column(1)->SetWidth(180);
        Grid->Column(2)->SetWidth(180);
    }
    UpdateSpisok(FS.Kodp);
    ResizeColumns();
}

void TGlobalTitleWnd::ResizeColumns()
{
    // the nature user's column in the expanded view, the KBK's in the collapsed one takes the rest
    FitFieldColumn(Grid, Expanded ? QStringLiteral("snaz") : QStringLiteral("kbk"), 2, 130);
}



// The last entry is empty because the whole year needs no quarter name: index 1 with 2024 ends in
// "II кв. 2024 г.", index 4 just in "2024 г.". The clamp keeps an index of -1, an empty selection,
// inside the array.
QString TGlobalTitleWnd::periodText() const
{
    static const char* const quarters[] = {" I кв.", " II кв.", " III кв.", " IV кв.", ""};
    return QStringLiteral("Расчет платы за негативное воздействие на окружающую среду за: ") +
           QString::fromUtf8(quarters[std::clamp(PeriodBox->currentIndex(), 0, 4)]) + QLatin1Char(' ') + YearEdit->text() +
           QStringLiteral(" г.");
}

// Hands the report the same table the grid shows, so the filter and sorting on screen carry over
// without a new analysis. Expanded chooses the template, and the totals are passed separately as
// "name=value" strings taken from the saved totals row.
void TGlobalTitleWnd::Print()
{
    AddJavaReportDataSet(QStringLiteral("DS1"), Result.get());
    PrintJavaTemplateOrSay(this, Expanded ? QStringLiteral("PaymentAnalyzeF.jdbr") : QStringLiteral("PaymentAnalyze.jdbr"),
                           {QStringLiteral("_Период=") + periodText(),
                            QStringLiteral("_ЗначениеОтбора=") + SelectionLabel->text(),
                            QStringLiteral("_ИтогоНачислено=") + Amount(Totals.Bsaldo),
                            QStringLiteral("_ИтогоАванс=") + Amount(Totals.Avans),
                            QStringLiteral("_ИтогоКУплате=") + Amount(Totals.EsaldoD),
                            QStringLiteral("_ИтогоКВозмещению=") + Amount(Totals.EsaldoK),
                            QStringLiteral("glNORM=") + Amount(Totals.Norm), QStringLiteral("glLIMIT=") + Amount(Totals.Limit),
                            QStringLiteral("glSLIMIT=") + Amount(Totals.Slimit),
                            QStringLiteral("glPNG11=") + Amount(Totals.Png11),
                            QStringLiteral("glPNG12=") + Amount(Totals.Png12),
                            QStringLiteral("glAVANS_1=") + Amount(Totals.Avans1),
                            QStringLiteral("glAVANS_2=") + Amount(Totals.Avans2),
                            QStringLiteral("glAVANS_3=") + Amount(Totals.Avans3)});
}

// The order matters: the constructor fills the tree, UpdateSpisok fills the grid, and PrepareBases
// reads the root node and paints the tree. Then exec blocks until the window closes. The result is
// always 0.
int ShowGlobalTitleWindow(int mode)
{
    TGlobalTitleWnd window(nullptr, mode);
    window.UpdateSpisok(FS.Kodp);
    window.PrepareBases();
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
    return 0;
}

void RegisterGlobalTitleWindow(TOpenerTable& openers)
{
    // A missing argument reads as 0, which opens the window with the production structure tree.
    openers.Register(QStringLiteral("ShowGlobalTitleWindow"),
                     [](const QVariantList& args) { return QVariant(ShowGlobalTitleWindow(args.value(0).toInt())); });
}

}   // namespace feecalc
