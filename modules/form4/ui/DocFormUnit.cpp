#include "modules/form4/ui/DocFormUnit.h"

#include "modules/form4/core/FormfourData.h"
#include "modules/form4/core/FormfourRows.h"
#include "modules/form4/ui/FormfourPL.h"
#include "modules/form4/ui/FormfourSettings.h"
#include "modules/form4/ui/FormfourTrees.h"
#include "shared/forms/RegionTreeLoad.h"

#include "shared/data/FactoryAccess.h"
#include "shared/data/JbridgeFunc.h"
#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/Predpr.h"
#include "shared/data/debugUnit.h"
#include "shared/forms/CBTreeView.h"
#include "shared/forms/RegTree.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/DBLocateGrid.h"
#include "shared/nav/PRNodes.h"

#include "platform/db/IBSQL.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBGridColumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace formfour {

namespace {

const QString MissingRightsText = QStringLiteral("Ваших прав не хватает для работы с данным природопользователем");

std::vector<TDocForm*> FrameStack;   // the current frame last

QLabel* CardValue(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameShape(QFrame::StyledPanel);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void ForEachNode(QTreeWidget* tree, const std::function<void(TCBTreeNode*)>& act)
{
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        if (TCBTreeNode* node = TCBTreeNode::From(item))
            act(node);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i));
}

}   // namespace

TDocForm* CurrentDocForm()
{
    return FrameStack.empty() ? nullptr : FrameStack.back();
}

TDocForm::TDocForm() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("DocForm"));
    setWindowTitle(QStringLiteral("Базовая форма"));
    buildWindow();
}

TDocForm::~TDocForm() = default;

void TDocForm::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    const auto button = [&](const char* name, const QString& caption) {
        auto* tool = new QToolButton(bar);
        tool->setObjectName(QLatin1String(name));
        tool->setText(caption);
        tool->setPopupMode(QToolButton::InstantPopup);
        bar->addWidget(tool);
        return tool;
    };
    ServiseButton = button("ServiseButton", QStringLiteral("Сервис"));
    HelpButton = button("HelpButton", QStringLiteral("Помощь"));
    PrintButton = button("PrintButton", QStringLiteral("Печать"));
    ExitButton = button("ExitButton", QStringLiteral("Выход"));
    ServiseButton->setVisible(false);
    PrintButton->setVisible(false);
    bar->addSeparator();
    IntervalControl = new QStackedWidget(bar);
    IntervalControl->setObjectName(QStringLiteral("IntervalControl"));
    WorkDate = new QDateEdit(IntervalControl);
    WorkDate->setObjectName(QStringLiteral("WorkDate"));
    WorkDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    WorkDate->setCalendarPopup(true);
    YearBox = new QComboBox(IntervalControl);
    YearBox->setObjectName(QStringLiteral("YearBox"));
    YearBox->setEditable(true);
    auto* intervalLabel = new QLabel(QStringLiteral("Период"), IntervalControl);
    intervalLabel->setObjectName(QStringLiteral("IntervalLabel"));
    IntervalControl->addWidget(WorkDate);
    IntervalControl->addWidget(YearBox);
    IntervalControl->addWidget(intervalLabel);
    bar->addWidget(new QLabel(QStringLiteral(" Год / дата: "), bar));
    bar->addWidget(IntervalControl);
    bar->addWidget(new QLabel(QStringLiteral("  Регион: "), bar));
    Edit2 = new QLineEdit(bar);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    Edit2->setMinimumWidth(260);
    bar->addWidget(Edit2);
    layout->addWidget(bar);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    TreePanel = new QWidget(splitter);
    TreePanel->setObjectName(QStringLiteral("TreePanel"));
    TreePanel->setMinimumWidth(120);
    TreePanel->setMaximumWidth(360);
    auto* treeLayout = new QVBoxLayout(TreePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    RegTreePanel = new QWidget(TreePanel);
    RegTreePanel->setObjectName(QStringLiteral("RegTreePanel"));
    auto* regLayout = new QVBoxLayout(RegTreePanel);
    regLayout->setContentsMargins(0, 0, 0, 0);
    auto* regBar = new QToolBar(RegTreePanel);
    regBar->setObjectName(QStringLiteral("RegToolBar"));
    regLayout->addWidget(regBar);
    RegTree = new TRegTree(RegTreePanel);
    RegTree->setObjectName(QStringLiteral("RegTree"));
    RegTree->setHeaderHidden(true);
    regLayout->addWidget(RegTree);
    NuTreePanel = new QWidget(TreePanel);
    NuTreePanel->setObjectName(QStringLiteral("NuTreePanel"));
    auto* nuLayout = new QVBoxLayout(NuTreePanel);
    nuLayout->setContentsMargins(0, 0, 0, 0);
    auto* treeBar = new QToolBar(NuTreePanel);
    treeBar->setObjectName(QStringLiteral("ToolBar3"));
    const auto treeButton = [&](const char* name, const QString& hint) {
        auto* tool = new QToolButton(treeBar);
        tool->setObjectName(QLatin1String(name));
        tool->setText(hint);
        tool->setToolTip(hint);
        treeBar->addWidget(tool);
        return tool;
    };
    const auto treeButtons = [&](QToolBar* bar, int tag, const char* fold) {
        const auto add = [&](const char* name, const QString& caption) {
            auto* tool = new QToolButton(bar);
            tool->setObjectName(QString::fromLatin1(name) + QString::number(tag));
            tool->setText(caption);
            bar->addWidget(tool);
            return tool;
        };
        QTreeWidget* tree = tag == 1 ? static_cast<QTreeWidget*>(RegTree) : PrTreeView;
        connect(add("ExpandAll", QStringLiteral("+")), &QToolButton::clicked, this, [tree] { tree->expandAll(); });
        connect(add("CollapseAll", QStringLiteral("−")), &QToolButton::clicked, this, [tree] {
            tree->collapseAll();
            if (QTreeWidgetItem* first = tree->topLevelItem(0))
                first->setExpanded(true);
        });
        auto* folder = add(fold, QStringLiteral("«"));
        folder->setObjectName(QLatin1String(fold));
        connect(folder, &QToolButton::clicked, this, [this] { FoldTreePanel(!TreePanelFolded()); });
    };
    ToolButton16 = treeButton("ToolButton16", QStringLiteral("Отметить все"));
    ToolButton17 = treeButton("ToolButton17", QStringLiteral("Отметить по фильтру"));
    ToolButton18 = treeButton("ToolButton18", QStringLiteral("Снять отметки"));
    nuLayout->addWidget(treeBar);
    PrTreeView = new TCBTreeView(NuTreePanel);
    PrTreeView->setObjectName(QStringLiteral("PrTreeView"));
    PrTreeView->setHeaderHidden(true);
    nuLayout->addWidget(PrTreeView, 1);
    FilterPanel = new QWidget(NuTreePanel);
    FilterPanel->setObjectName(QStringLiteral("FilterPanel"));
    FilterPanel->setFixedHeight(0);
    nuLayout->addWidget(FilterPanel);
    treeLayout->addWidget(RegTreePanel, 1);
    treeLayout->addWidget(NuTreePanel, 1);
    treeButtons(regBar, 1, "RegTreeControl");
    treeButtons(treeBar, 2, "SpeedButton2");

    auto* work = new QWidget(splitter);
    auto* workLayout = new QVBoxLayout(work);
    workLayout->setContentsMargins(0, 0, 0, 0);
    workLayout_ = workLayout;
    Panel1 = new QWidget(work);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* card = new QGridLayout(Panel1);
    card->addWidget(new QLabel(QStringLiteral("Природопользователь"), Panel1), 0, 0);
    CardName = CardValue(Panel1, "CardName");
    card->addWidget(CardName, 0, 1, 1, 7);
    card->addWidget(new QLabel(QStringLiteral("ИНН"), Panel1), 1, 0);
    CardInn = CardValue(Panel1, "CardInn");
    card->addWidget(CardInn, 1, 1);
    card->addWidget(new QLabel(QStringLiteral("ОКПО"), Panel1), 1, 2);
    CardOkpo = CardValue(Panel1, "CardOkpo");
    card->addWidget(CardOkpo, 1, 3);
    CardTerritoryLabel = new QLabel(QStringLiteral("ОКТМО"), Panel1);
    CardTerritoryLabel->setObjectName(QStringLiteral("CardTerritoryLabel"));
    card->addWidget(CardTerritoryLabel, 1, 4);
    CardTerritory = CardValue(Panel1, "CardTerritory");
    card->addWidget(CardTerritory, 1, 5);
    CardRegLabel = new QLabel(QStringLiteral("Регистрационный\nномер"), Panel1);
    card->addWidget(CardRegLabel, 1, 6);
    CardReg = CardValue(Panel1, "CardReg");
    card->addWidget(CardReg, 1, 7);
    card->addWidget(new QLabel(QStringLiteral("Категория ОНВ"), Panel1), 1, 8);
    ONVCatView = CardValue(Panel1, "ONVCatView");
    card->addWidget(ONVCatView, 1, 9);
    SpeedButton5 = new QToolButton(Panel1);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setText(QStringLiteral("..."));
    SpeedButton5->setToolTip(QStringLiteral("Общие сведения о природопользователе"));
    card->addWidget(SpeedButton5, 0, 8);
    card->setColumnStretch(1, 1);
    card->setColumnStretch(5, 1);
    workLayout->addWidget(Panel1);
    ScrollBox = new QScrollArea(work);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setWidgetResizable(true);
    auto* panel14 = new QWidget;
    auto* siteLayout = new QVBoxLayout(panel14);
    siteLayout->setContentsMargins(0, 0, 0, 0);
    DocSite = new QWidget(panel14);
    DocSite->setObjectName(QStringLiteral("DocPanel"));
    auto* docLayout = new QVBoxLayout(DocSite);
    docLayout->setContentsMargins(0, 0, 0, 0);
    Panel14 = new QLabel(MissingRightsText, panel14);
    Panel14->setObjectName(QStringLiteral("Panel14"));
    Panel14->setAlignment(Qt::AlignCenter);
    Panel14->setVisible(false);
    siteLayout->addWidget(DocSite, 1);
    siteLayout->addWidget(Panel14, 1);
    ScrollBox->setWidget(panel14);
    workLayout->addWidget(ScrollBox, 1);
    splitter->addWidget(TreePanel);
    splitter->addWidget(work);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->showMessage(QStringLiteral("Число записей:"));
    layout->addWidget(status);

    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(find, &QShortcut::activated, this, [this] { FindInGrid(); });
    connect(ExitButton, &QToolButton::clicked, this, [this] {
        if (Form())
            Form()->CheckSave();
        accept();
    });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] {
        if (Form() && !Form()->KODP().isEmpty())
            EditNatureUser(Form()->KODP());
    });
    connect(RegTree, &QTreeWidget::currentItemChanged, this, [this] { RegionChanged(); });
    connect(RegTree, &QTreeWidget::itemClicked, this, [this] {
        RegionFocus = true;
        UpdatePanelColours();
        if (Form())
            Form()->SchemaSync();
    });
    connect(PrTreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { EnterpriseChosen(node); });
    connect(PrTreeView, &QTreeWidget::itemClicked, this, [this] {
        RegionFocus = false;
        UpdatePanelColours();
    });
    // A click marks the node, then its descendants one by one: the node first marked is handed over
    // once the cascade is done.
    PrTreeView->OnNodeCheckedChange = [this](QObject*, TCBTreeNode* node) {
        if (markChanged_)
            return;
        markChanged_ = node;
        QTimer::singleShot(0, this, [this] {
            TCBTreeNode* changed = markChanged_;
            markChanged_ = nullptr;
            HandMarks(changed);
        });
    };
    PrTreeView->onSetNodeShowParams = [](bool dataExists, bool selected, bool marked, QColor& color, QColor&, QFont& font) {
        if (!dataExists)
            color = Qt::gray;
        font.setBold(selected);
        font.setItalic(marked);
    };
    connect(ToolButton16, &QToolButton::clicked, this, [this] { markAll(1); });
    connect(ToolButton17, &QToolButton::clicked, this, [this] { markAll(2); });
    connect(ToolButton18, &QToolButton::clicked, this, [this] { markAll(0); });
    connect(YearBox, &QComboBox::currentTextChanged, this, [this](const QString& text) { YearBoxChanged(text); });
    connect(WorkDate, &QDateEdit::dateChanged, this, [this] { WorkDateChanged(); });
}

void TDocForm::markAll(int how)
{
    ForEachNode(PrTreeView, [how](TCBTreeNode* node) {
        if (how == 0)
            node->SetChecked(false);
        else if (how == 1 || node->Selected)
            node->SetChecked(true);
    });
    PrTreeView->viewport()->update();
}

void TDocForm::SetFrameRegion(const QString& code)
{
    const QString region = NormalRegion(code);
    if (region != Reg())
        SetReg(region);
}

void TDocForm::RegionChanged()
{
    QTreeWidgetItem* node = RegTree->currentItem() ? RegTree->currentItem() : RegTree->topLevelItem(0);
    SetFrameRegion(node ? TDataTree::NodeData(node) : QString());
    Edit2->setText(mdm::DM ? mdm::DM->GetRegionFullName(Reg()) : QString());
    RegionFocus = OpenedWithoutEnterprise;
    UpdatePanelColours();
    if (OpenedWithoutEnterprise && ShowEnterpriseTree)
        BuildEnterpriseTree();
    if (Form() && Form()->Reg() != Reg())
        Form()->SetReg(Reg());
}

void TDocForm::BuildEnterpriseTree()
{
    WithWaitWindow(QStringLiteral("Подождите идет подготовка данных..."), [&] {
        const QSignalBlocker quiet(PrTreeView);
        Nodes = std::make_unique<TPRNodes>(OpenedWithoutEnterprise ? QString() : KODP(), QStringLiteral("WATER_FACTORYLIST"),
                                           1, &mdm::DM->MainDB, PrTreeView, 0, Year(), Reg());
        if (QTreeWidgetItem* first = PrTreeView->topLevelItem(0))
            first->setExpanded(true);
    });
}

void TDocForm::EnterpriseChosen(QTreeWidgetItem* item)
{
    TCBTreeNode* node = TCBTreeNode::From(item);
    if (!node)
        return;
    TreeKODP = node->Code;
    HandMarks(node);
    showCard();
    CheckAccess();
    if (Form() && Form()->KODP() != TreeKODP)
        Form()->SetKODP(TreeKODP);
}

void TDocForm::HandMarks(TCBTreeNode* node)
{
    if (!node || !Nodes)
        return;
    auto codes = std::make_shared<QStringList>(Nodes->MarkedCodes(node));
    if (!TaskId.isEmpty() && mdm::DM) {
        mdm::DM->ExecSQL(QStringLiteral("delete from PRTAB where TASKID = ?"), {TaskId.toInt()});
        for (qsizetype i = 0; i < codes->size(); ++i)
            mdm::DM->ExecSQL(QStringLiteral("insert into PRTAB (TASKID, KODP, INDP) values (?, ?, ?)"),
                             {TaskId.toInt(), codes->at(i), int(i)});
    }
    if (TVestraForm* form = Form()) {
        form->SetKODPs(codes);
        form->SetKODP(node->Code);
    }
}

void TDocForm::showCard()
{
    const bool early = Year() < 2014;
    CardTerritoryLabel->setText(early ? QStringLiteral("ОКАТО") : QStringLiteral("ОКТМО"));
    QString name, inn, okpo, territory;
    if (mdm::DM && !TreeKODP.isEmpty()) {
        const auto rows = mdm::DM->QueryRows(
            QStringLiteral("select B.SNAZ, B.INN, B.OKPO, A.OKATO, A.OKTMO from B0002 B left join ADDRESSES A "
                           "on A.NUCODE = B.KOD and A.ID = 2 where B.KOD = ?"),
            {TreeKODP});
        if (!rows.empty()) {
            name = rows[0].value(0).toString();
            inn = rows[0].value(1).toString();
            okpo = rows[0].value(2).toString();
            territory = rows[0].value(early ? 3 : 4).toString();
        }
    }
    CardName->setText(name);
    CardInn->setText(inn);
    CardOkpo->setText(okpo);
    CardTerritory->setText(territory);
    CardReg->setText(mdm::DM && !TreeKODP.isEmpty()
                         ? mdm::DM->GetSQL(QStringLiteral("select REG867S from GETREGINFO(?, ?)"), {TreeKODP, Reg()})
                         : QString());
    const TPredpr* predpr = Predpr();
    ONVCatView->setText(predpr && predpr->KOD == TreeKODP ? predpr->CategoryText : QString());
}

void TDocForm::CheckAccess()
{
    const bool allowed = TreeKODP.isEmpty() || !mdm::DM
                         || HasFactoryAccess(mdm::DM->MainDB, mdm::DM->MainTR, DBUser, TreeKODP);
    DocSite->setVisible(allowed);
    Panel14->setVisible(!allowed);
}

void TDocForm::SchemaSync()
{
    FillEnterpriseTable(false);
}

void TDocForm::ChangeData(int kind)
{
    TVestraForm* form = Form();
    if (!form)
        return;
    if (kind == 1 && form->KODP() != KODP())
        form->SetKODP(KODP());
    else if (kind == 2 && form->Reg() != Reg())
        form->SetReg(Reg());
    else if (kind == 4 && form->Year() != Year())
        form->SetYear(Year());
}

void TDocForm::FillEnterpriseTable(bool force)
{
    if (!mdm::DM)
        return;
    const QString kodp = RegionFocus ? QString() : KODP();
    const QString region = Reg() == QLatin1String("0") ? QString() : Reg();
    if (!force && ((KODP().isEmpty() && Reg().isEmpty()) || (filled_ && lastFillKODP_ == KODP() && lastFillReg_ == Reg())))
        return;
    const QString previousTask = TaskId;
    try {
        WithWaitWindow(WaitSlot ? QString()
                                : QStringLiteral("Подождите, идет подготовка данных \nпо ") + mdm::DM->GetRegionFullName(region),
                       [&] {
                           if (mdm::DM->GetIntSQL(QStringLiteral("select count(*) from CONST where ID = 4100"), 0) == 0)
                               mdm::DM->ExecSQL(QStringLiteral("insert into CONST (ID, TEXT) values (4100, ?)"),
                                                {QStringLiteral("КЛАДР/ОКАТО (0/1)")});
                           mdm::DM->ExecSQL(QStringLiteral("update CONST set VAL = ? where ID = 4100"), {QStringLiteral("0")});
                           TaskId = mdm::DM->GetSQL(QStringLiteral("select TASKID from FILL_PRTAB(?, ?, 0, ?)"),
                                                    {kodp, region, TaskId.isEmpty() ? QVariant(0) : QVariant(TaskId.toInt())});
                           const int count = mdm::DM->GetIntSQL(
                               QStringLiteral("select count(*) from PRTAB where TASKID = ? and VIS > 0"), 0, {TaskId.toInt()});
                           if (auto* status = findChild<QStatusBar*>(QStringLiteral("StatusBar1")))
                               status->showMessage(QStringLiteral("Число записей: %1").arg(count));
                       });
    } catch (...) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Блок \"Вода\""),
                        QStringLiteral("Ошибка: ") + ExceptionMessage(std::current_exception()), QMessageBox::Ok, this);
        box.exec();
    }
    if (TVestraForm* form = Form(); form && (TaskId != previousTask || form->KODP() != KODP()))
        form->SchemaSync();
    filled_ = true;
    lastFillKODP_ = KODP();
    lastFillReg_ = Reg();
}

void TDocForm::FormFilterPanel(TVestraForm* form)
{
    qDeleteAll(FilterPanel->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly));
    const QStringList filters = form && form->hasFilter() ? form->Filter() : QStringList();
    int top = 0;
    for (const QString& line : filters) {
        auto* box = new QCheckBox(line.section(QLatin1Char('='), 0, 0), FilterPanel);
        box->setToolTip(line.section(QLatin1Char('='), 1));
        box->setChecked(true);
        box->setGeometry(8, top, FilterPanel->width() - 16, 18);
        connect(box, &QCheckBox::clicked, this, [this] { CheckFilters(); });
        top += 18;
    }
    FilterPanel->setFixedHeight(top);
    CheckFilters();
}

void TDocForm::CheckFilters()
{
    const auto boxes = FilterPanel->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly);
    ForEachNode(PrTreeView, [&](TCBTreeNode* node) {
        node->SetSelected(false);
        for (const QCheckBox* box : boxes) {
            if (!box->isChecked() || !mdm::DM)
                continue;
            if (FilterAnswer(box->toolTip(), node->Code) != QLatin1String("0"))
                node->SetSelected(true);
        }
    });
    PrTreeView->viewport()->update();
}

QString TDocForm::FilterAnswer(const QString& statement, const QString& kodp)
{
    QString answer;
    try {
        TIBSQL query(&mdm::DM->MainDB, &mdm::DM->MainTR);
        mdm::DM->MainTR.EnsureStarted();
        query.SetSQL(statement);
        query.Prepare();
        for (int i = 0; i < query.ParamCount(); ++i) {
            TIBSQLParam& param = query.Params(i);
            const QString name = param.Name().toUpper();
            if (name == QLatin1String("KODP"))
                param.SetAsString(kodp);
            else if (name == QLatin1String("YEAR"))
                param.SetAsInteger(Year());
            else if (name == QLatin1String("CURRDATE"))
                param.SetAsDate(DateFromQt(WorkDate->date()));
            else   // REG and OKTMO of the frame's region list, which this module leaves empty
                param.SetAsString(QString());
        }
        query.ExecQuery();
        if (!query.Eof() && !query.Fields(0).IsNull())
            answer = query.Fields(0).AsString();
        query.Close();
    } catch (const Exception& e) {
        TraceLog(QStringLiteral(" Except filter: ") + e.Message + QLatin1Char('\n') + statement, 3);
    }
    return answer;
}

void TDocForm::YearBoxChanged(const QString& text)
{
    if (text.size() <= 3)
        return;
    int year = text.toInt();
    if (year > CurYear && CurYear > 0) {
        year = CurYear;
        const QSignalBlocker quiet(YearBox);
        YearBox->setEditText(QString::number(year));
    }
    if (year != Year())
        SetYear(year);
    if (year > 1900 && year < 2200) {
        const QSignalBlocker quiet(WorkDate);
        WorkDate->setDate(QDate(year, 12, 31));
    }
    SetBDate(DateFromQt(QDate(year, 1, 1)));
    SetEDate(DateFromQt(QDate(year, 12, 31)));
    showCard();
}

void TDocForm::WorkDateChanged()
{
    const QDate date = WorkDate->date();
    if (date.year() != Year())
        SetYear(date.year());
    SetBDate(DateFromQt(date));
    SetEDate(DateFromQt(date));
    if (Form())
        Form()->SchemaSync();
}

void TDocForm::MoveRegionTreeUp()
{
    RegTreePanel->setMaximumHeight(220);
    workLayout_->insertWidget(0, RegTreePanel);
}

bool TDocForm::TreePanelFolded() const
{
    return TreePanel->maximumWidth() == FoldedWidth;
}

void TDocForm::FoldTreePanel(bool fold)
{
    if (fold == TreePanelFolded())
        return;
    if (fold) {
        TreePanel->setProperty("tag", TreePanel->width());
        TreePanel->setMinimumWidth(FoldedWidth);
        TreePanel->setMaximumWidth(FoldedWidth);
    } else {
        TreePanel->setMinimumWidth(120);
        TreePanel->setMaximumWidth(260);
        TreePanel->resize(qBound(120, TreePanel->property("tag").toInt(), 260), TreePanel->height());
    }
    for (QTreeWidget* tree : {static_cast<QTreeWidget*>(RegTree), static_cast<QTreeWidget*>(PrTreeView)})
        tree->setVisible(!fold);
    if (Form())
        Form()->ResizeForm();
}

void TDocForm::FindInGrid()
{
    auto* grid = qobject_cast<TDBLocateGrid*>(QApplication::focusWidget());
    if (!grid)
        return;
    const TColumn* column = grid->SelectedColumn();
    const QString field = column && column->Field() ? column->FieldName() : QStringLiteral("NAME");
    const QString title = column && column->Field() ? column->Title() : QStringLiteral("Природопользователь");
    grid->ShowFindDialog(QStringLiteral("Поиск по ") + title, field);
}

void TDocForm::UpdatePanelColours()
{
    const bool regionShown = RegTreePanel->isVisibleTo(this) && TreePanel->isVisibleTo(this);
    const QString blue = QStringLiteral("#%1 { background: #c8dcff }");
    const auto paint = [&](QWidget* panel, bool isBlue) {
        panel->setStyleSheet(isBlue ? blue.arg(panel->objectName()) : QString());
    };
    paint(RegTreePanel, regionShown && RegionFocus);
    paint(Panel1, regionShown && !RegionFocus);
    paint(NuTreePanel, regionShown && !RegionFocus);
}

void TDocForm::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    if (width() < 800 && TreePanel->width() > 13)
        FoldTreePanel(true);
    if (Form())
        Form()->ResizeForm();
}

void ShowDocForm(int waitSlot, const QString& kodp, const QString& region, int task, int variant, const QString& extra,
                 const QStringList*)
{
    TraceLog(QStringLiteral("ShowDocForm(%1,%2,%3,%4,%5,%6)").arg(waitSlot).arg(kodp, region).arg(task).arg(variant).arg(extra));
    auto* frame = new TDocForm;
    FrameStack.push_back(frame);
    TF_04OC1F* form = nullptr;
    const auto close = [&] {
        if (mdm::DM && !frame->TaskId.isEmpty())
            mdm::DM->ExecSQL(QStringLiteral("delete from PRTAB where TASKID = ?"), {frame->TaskId.toInt()});
        if (form) {
            form->hide();
            form->CloseForm();
            frame->SetForm(nullptr);
            delete form;
        }
        if (frame->Nodes)
            frame->Nodes->SaveMarks();
        FrameStack.pop_back();
        delete frame;
    };
    try {
        frame->WaitSlot = waitSlot;
        frame->ShowEnterpriseTree = kodp.isEmpty()
                                    || (mdm::DM && mdm::DM->GetIntSQL(QStringLiteral("select count(*) from B0002 where OWNERID = ?"), 0,
                                                                      {kodp}) > 0);
        frame->ShowRegionTree = kodp.isEmpty();
        frame->pDocForm = true;
        frame->Task = task;
        frame->TaskText = QString::number(task) + QString::number(variant);
        frame->TreeKODP = kodp;
        frame->OpenedWithoutEnterprise = kodp.isEmpty();
        frame->RegionFocus = kodp.isEmpty();
        const int thisYear = QDate::currentDate().year();
        const int moduleYear = CurYear ? CurYear : thisYear;
        const QDate date = moduleYear == thisYear ? QDate::currentDate()
                                                  : QDate(moduleYear, moduleYear < thisYear ? 12 : 1, moduleYear < thisYear ? 31 : 1);
        frame->SetWorkContext(kodp, region, date.year());
        if (Settings.DocView == 1)
            frame->MoveRegionTreeUp();

        {
            const QSignalBlocker quietYear(frame->YearBox);
            const QSignalBlocker quietDate(frame->WorkDate);
            if (task == FormTask) {
                frame->SetDateMode(1);
                QStringList years = FormYearsUpTo(kodp, moduleYear);
                if (!years.contains(QString::number(moduleYear)))
                    years << QString::number(moduleYear);
                frame->YearBox->addItems(years);
                frame->YearBox->setCurrentText(QString::number(moduleYear));
                frame->IntervalControl->setCurrentIndex(1);
            } else {
                frame->SetDateMode(0);
                frame->IntervalControl->setCurrentIndex(0);
            }
            frame->WorkDate->setDate(task == FormTask ? QDate(moduleYear, 12, 31) : date);
        }

        if (kodp.isEmpty())
            LoadRegionTree(region, *frame->RegTree, VillageLevel ? 12 : 7,
                           region.size() == 11 ? Settings.OkatoRegions : Settings.Regions, true);
        else
            LoadSubdivisionTree(kodp, *frame->RegTree, region, region);
        frame->showCard();
        if (kodp.isEmpty()) {
            frame->RegionChanged();
            if (QTreeWidgetItem* top = frame->RegTree->topLevelItem(0))
                top->setExpanded(true);
        }
        frame->Edit2->setText(mdm::DM ? mdm::DM->GetRegionFullName(frame->Reg()) : QString());
        if (!frame->RegTree->currentItem() && frame->RegTree->topLevelItem(0))
            frame->RegTree->setCurrentItem(frame->RegTree->topLevelItem(0));
        QString normal = frame->Reg();
        if (normal.isEmpty() && frame->RegTree->currentItem())
            normal = QString::number(TDataTree::StateIndex(frame->RegTree->currentItem()));
        frame->SetFrameRegion(normal);

        if (task != FormTask && task != RowLayoutTask) {
            FreeWaitWindow(waitSlot);
            close();
            return;
        }
        form = new TF_04OC1F(frame, ModeOfTask(task, frame->Year()));
        form->pDocForm = true;
        frame->SetForm(form);
        frame->PrTreeView->CascadeStyle = csFull;
        frame->PrTreeView->CascadeLevels = 100;
        frame->SetShowGuiv(true);
        frame->HelpButton->setMenu(form->HelpMenu);
        frame->ServiseButton->setMenu(form->ServiceMenu);
        frame->ServiseButton->setVisible(true);
        if (task == RowLayoutTask) {
            frame->PrintButton->setMenu(form->PrintMenu);
            frame->PrintButton->setVisible(true);
            form->PrintButton->setVisible(false);
            form->findChild<QToolBar*>(QStringLiteral("ToolBar"))->setVisible(form->Mode == Order412);
            TraceLog(QStringLiteral("GetFormfour_12  ") + kodp);
            frame->PrTreeView->OnNodeDataExists = [form](QTreeWidgetItem* item, bool& exists) {
                const TCBTreeNode* node = TCBTreeNode::From(item);
                exists = node && HasFormData(node->Code, form->Year());
            };
        }
        frame->RegTreePanel->setVisible(frame->ShowRegionTree);
        frame->NuTreePanel->setVisible(frame->ShowEnterpriseTree);
        frame->TreePanel->setVisible(frame->ShowRegionTree || frame->ShowEnterpriseTree);
        if (frame->RegionFocus)
            frame->RegTree->setFocus();
        else
            frame->PrTreeView->setFocus();
        if (!kodp.isEmpty() && frame->ShowEnterpriseTree)
            frame->BuildEnterpriseTree();
        form->ManualDock(frame->DocSite);
        form->setProperty("tag", KeepHiddenTag);
        TraceLog(QStringLiteral("  Докируем DocPanel формы Form на DocForm.DocPanel"));
        frame->SchemaSync();
        form->SetWorkContext(frame->RegionFocus ? QString() : frame->KODP(), frame->Reg(), frame->Year());
        if (frame->ShowEnterpriseTree && !frame->KODP().isEmpty() && frame->Nodes)
            if (TCBTreeNode* node = frame->Nodes->FindNode(frame->KODP()))
                frame->PrTreeView->setCurrentItem(node);
        frame->CheckAccess();
        form->SetInit();
        form->SchemaSync();
        form->ResizeForm();
        frame->FormFilterPanel(form);
        FreeWaitWindow(waitSlot);
        frame->WaitSlot = 0;
        frame->UpdatePanelColours();
        frame->setWindowState(Qt::WindowMaximized);
        TraceLog(QStringLiteral("  DocForm.ShowModal;"));
        if (DocFormShownHook)
            DocFormShownHook(frame);
        else
            frame->ShowModal();
    } catch (...) {
        close();
        throw;
    }
    close();
}

}   // namespace formfour
