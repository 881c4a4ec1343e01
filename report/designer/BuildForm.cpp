/*
 * Runs a dialog that edits a list of blocks on a working copy and hands the result back only when
 * the user accepts. The scheme picks one block, the tabs pick one of its lists, and the grid shows
 * that list as text. Edits live in the cells until StoreGrid turns them back into items, so
 * switching block, tab or parameter list stores first and then refills through BuildTabs or
 * ShowList. While code fills the widgets, filling_ silences the handlers that would take the
 * filling for an edit. Apply stores the grid and the links before it assigns the copy to the
 * caller's list.
 */
#include "report/designer/BuildForm.h"

#include "report/designer/BlockShema.h"
#include "report/designer/DesRepForm.h"
#include "report/designer/DragRepObject.h"
#include "report/expr/ExprList.h"
#include "report/template/CellFunctions.h"
#include "report/template/SAXDocument.h"
#include "report/template/VarList.h"
#include "report/template/ui/SelFuncForm.h"

#include "platform/text/Encoding.h"
#include "platform/ui/MessageBoxes.h"

#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Modes that offer the comparison and logic buttons and whose missing operators become AND.
// ParamsMode is also a select mode, and StoreOperandLayout asks for that first, so parameters get
// commas and not AND.
bool IsConditionMode(int mode)
{
    return mode == bsIf || mode == bsExists || mode == bsDelete || mode == bsDocTable || mode == ParamsMode ||
           mode == WhereMode;
}

// Modes whose items form a comma-separated list: StoreOperandLayout puts a comma where the user
// left the operator out.
bool IsSelectMode(int mode)
{
    return mode == bsSelect || mode == bsForSelect || mode == bsCross || mode == ParamsMode;
}

// The first test is a range, so it depends on the numeric order of the status constants: a status
// added between bsExists and bsExecProc shows the box too.
bool ShowsTableBox(int status)
{
    return (status >= bsExists && status <= bsExecProc) || status == bsCross;
}

// Only for these statuses does StoreGrid write the box's text back to the block; a status that
// merely shows the box keeps the table name it had.
bool TakesTableName(int status)
{
    return status == bsSelect || status == bsForSelect || status == bsCross;
}

// Gives null for a null item and for an item of another class, so callers test the result before
// they touch Operator.
TExpression* AsExpression(TCustomItem* item)
{
    return dynamic_cast<TExpression*>(item);
}

// The encoding named here has to match the bytes ReadFragment hands to the parser, which are
// converted with ToWin1251.
const QString FragmentHeader = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\" ?>");

// The clipboard's text when it is a template fragment holding the element.
QString ClipboardFragment(const QString& element)
{
    const QString text = QGuiApplication::clipboard()->text();
    const int start = text.indexOf(QLatin1String("<?xml"));
    // At most one character may stand before the XML header: a start of 0 or 1 passes, while two
    // leading blanks give 2 and the text is refused. An empty result tells the caller there is
    // nothing to paste.
    if (start < 0 || start > 1 || !text.contains(QLatin1String("<fragment>")) || !text.contains(element))
        return {};
    return text;
}

void ReadFragment(const QString& text, ISAXHandler& root)
{
    // The clipboard gives Unicode text while the fragment's header declares windows-1251, so the
    // text is converted before parsing. The handler is pushed before Parse so that it is in place
    // for the first element.
    const auto document = TSAXDocument::FromString(ToWin1251(text));
    document->PushHandler(&root);
    document->Parse();
}

// Only the closing parentheses of the last operator stay: nothing follows the last item.
QString ClosingParentheses(const QString& text)
{
    // For example ") AND" gives ")", ")),” gives "))", and a lone "+" gives an empty string.
    QString kept;
    for (QChar ch : text)
        if (ch == QLatin1Char(')'))
            kept += ch;
    return kept;
}

}   // namespace

// The caller's list is held by reference and written only by Apply, so it has to outlive the
// dialog.
TBuildForm::TBuildForm(TExprList& blocks, quint32 modes, const QString& title, IDocFormOwner* owner, QWidget* parent)
    : QDialog(parent), blocks_(blocks), working_(std::make_unique<TExprList>(owner)), modes_(modes)
{
    setObjectName(QStringLiteral("BuildForm"));
    setWindowTitle(QStringLiteral("Редактор выражений - ") + title);
    working_->Assign(blocks);
    // Block and QueryOnly read an item without checking the count, so the working list must never
    // be empty. The new block leads straight to the End (-1) from its bottom side (3).
    if (working_->Count() == 0) {
        auto* block = static_cast<TDestExpr*>(working_->Add());
        block->SetStatus(bsValue);
        block->TrueDest = -1;
        block->TrueSide = 3;
    }
    // The Data block is expected at position 0, but Add gives an item elsewhere in the list, hence
    // the move. Its link goes to position 1, the block that stood first until now.
    if ((modes & BuilderMode(bsData)) && working_->GetItem(0)->Status() != bsData) {
        auto* data = static_cast<TDestExpr*>(working_->Add());
        working_->Move(working_->Count() - 1, 0);
        data->SetStatus(bsData);
        data->TrueDest = 1;
        data->TrueSide = 3;
    }
    // The dialog opens on the first block after the variables; the Data block is shown first only
    // when it stands alone.
    if (working_->Count() > 1 && working_->GetItem(0)->Status() == bsData)
        selected_ = 1;

    Shema = new TBlockShema;
    ShemaBox = new QScrollArea(this);
    ShemaBox->setObjectName(QStringLiteral("ShemaBox"));
    ShemaBox->setWidget(Shema);
    ShemaBox->setWidgetResizable(true);
    const auto blockButton = [this](const char* name, const QString& caption) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setText(caption);
        return button;
    };
    ValueBlockButton = blockButton("ValueBlockButton", QStringLiteral("Блок выражений"));
    CondBlockButton = blockButton("CondBlockButton", QStringLiteral("Блок условия"));
    ReportBlockButton = blockButton("ReportBlockButton", QStringLiteral("Вложенный отчет"));
    SelectBlockButton = blockButton("SelectBlockButton", QStringLiteral("Выборка набора данных"));
    ArrowButton = new QToolButton(this);
    ArrowButton->setObjectName(QStringLiteral("ArrowButton"));
    ArrowButton->setArrowType(Qt::DownArrow);
    ArrowButton->setCheckable(true);
    ArrowButton->setChecked(true);
    DelBlockButton = blockButton("DelBlockButton", QStringLiteral("Удалить"));
    ShowDocAct = new QAction(QStringLiteral("Перейти в документ"), this);
    ShowDocAct->setObjectName(QStringLiteral("ShowDocAct"));
    auto* showDocButton = new QToolButton(this);
    showDocButton->setObjectName(QStringLiteral("ShowDocButton"));
    showDocButton->setDefaultAction(ShowDocAct);
    VarButton = blockButton("VarButton", QStringLiteral("Переменные"));
    VarButton->setToolTip(QStringLiteral("Копировать выражение"));
    ValueBlockButton->setEnabled(modes & BuilderMode(bsValue));
    CondBlockButton->setEnabled(modes & BuilderMode(bsIf));

    TabSet = new QTabBar(this);
    TabSet->setObjectName(QStringLiteral("TabSet"));
    TableBox = new QComboBox(this);
    TableBox->setObjectName(QStringLiteral("TableBox"));
    TableBox->setEditable(true);
    TableBox->setMinimumWidth(220);
    ValueGrid = new TExprGrid(this);
    ValueGrid->setObjectName(QStringLiteral("ValueGrid"));
    OperBar = new QToolBar(QStringLiteral("Операторы"), this);
    OperBar->setObjectName(QStringLiteral("OperBar"));
    // The caption serves both as the button's text and as the operator it puts. It is captured by
    // value because the handler outlives this pass of the loop.
    for (const char* caption : {"+", "-", "/", "*", "||", "(", ")", "=", "<>", "<", ">", "<=", ">=", "И", "ИЛИ", "НЕ"}) {
        const QString text = QString::fromUtf8(caption);
        QAction* action = OperBar->addAction(text);
        action->setObjectName(QStringLiteral("Oper") + text);
        connect(action, &QAction::triggered, this, [this, text] { PutOperator(text); });
    }
    QAction* result = OperBar->addAction(QStringLiteral("Результат"));
    result->setObjectName(QStringLiteral("ResultAct"));
    connect(result, &QAction::triggered, this, &TBuildForm::PutResult);
    FuncButton = new QToolButton(this);
    FuncButton->setObjectName(QStringLiteral("FuncButton"));
    FuncButton->setText(QStringLiteral("Функция"));
    FuncLabel = new QLabel(this);
    FuncLabel->setObjectName(QStringLiteral("FuncLabel"));
    FieldAct = new QAction(QStringLiteral("Поле "), this);
    FieldAct->setObjectName(QStringLiteral("FieldAct"));
    FieldAct->setCheckable(true);
    ParamsAct = new QAction(QStringLiteral("Параметры"), this);
    ParamsAct->setObjectName(QStringLiteral("ParamsAct"));
    auto* paramsButton = new QToolButton(this);
    paramsButton->setObjectName(QStringLiteral("ParamsButton"));
    paramsButton->setDefaultAction(ParamsAct);
    auto* fieldButton = new QToolButton(this);
    fieldButton->setObjectName(QStringLiteral("FieldButton"));
    fieldButton->setDefaultAction(FieldAct);
    KindLabel = new QLabel(this);
    KindLabel->setObjectName(QStringLiteral("KindLabel"));
    OkButton = new QPushButton(QStringLiteral("ОК"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto* tableRow = new QHBoxLayout;
    TableLabel = new QLabel(QStringLiteral("Таблица"), this);
    tableRow->addWidget(TableLabel);
    tableRow->addWidget(TableBox, 1);
    auto* tools = new QHBoxLayout;
    tools->addWidget(FuncButton);
    tools->addWidget(FuncLabel);
    tools->addWidget(paramsButton);
    tools->addWidget(fieldButton);
    tools->addWidget(KindLabel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* blockButtons = new QHBoxLayout;
    blockButtons->addWidget(ArrowButton);
    blockButtons->addWidget(ValueBlockButton);
    blockButtons->addWidget(CondBlockButton);
    blockButtons->addWidget(SelectBlockButton);
    blockButtons->addWidget(ReportBlockButton);
    blockButtons->addWidget(DelBlockButton);
    blockButtons->addStretch();
    blockButtons->addWidget(showDocButton);
    blockButtons->addWidget(VarButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(blockButtons);
    layout->addWidget(ShemaBox, 2);
    layout->addLayout(tableRow);
    layout->addWidget(OperBar);
    layout->addLayout(tools);
    layout->addWidget(TabSet);
    layout->addWidget(ValueGrid, 1);
    layout->addLayout(buttons);
    resize(640, QueryOnly() ? 420 : 600);

    connect(FuncButton, &QToolButton::clicked, this, &TBuildForm::ChooseFunction);
    connect(FieldAct, &QAction::triggered, this, &TBuildForm::ToggleField);
    connect(ParamsAct, &QAction::triggered, this, &TBuildForm::ToggleParams);
    // Both accept and reject end in done, so storing and the question about unsaved changes have a
    // single place there.
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ValueGrid, &QTableWidget::currentCellChanged, this, &TBuildForm::CellChanged);
    // The table sends itemChanged for text set by code as well as for typing, so without the
    // filling_ test, showing a list would mark it modified and unbind its variables.
    connect(ValueGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
        if (filling_)
            return;
        Modified = true;
        // A variable's name typed over is no longer bound to the variable.
        TCustomItem* item = ValueGrid->IsItemColumn(cell->column()) ? ValueGrid->ItemAt(cell->row(), cell->column()) : nullptr;
        if (item && item->Kind == ikVariable) {
            item->Id = -1;
            item->Kind = ikNone;
        }
    });
    connect(TableBox, &QComboBox::editTextChanged, this, [this] {
        if (!filling_)
            Modified = true;
    });
    ValueGrid->OnDropped = [this](int row, int col) { Dropped(row, col); };
    // A pressed add button makes the next click on the free scheme insert that block.
    const auto pending = [this](QToolButton* button, int status) {
        connect(button, &QToolButton::clicked, this, [this, status] {
            Shema->PendingStatus = status;
            ArrowButton->setChecked(false);
        });
    };
    pending(ValueBlockButton, bsValue);
    pending(CondBlockButton, bsIf);
    // One button serves two kinds of block: where the modes allow bsForSelect it inserts that,
    // otherwise bsCross.
    pending(SelectBlockButton, modes & BuilderMode(bsForSelect) ? bsForSelect : bsCross);
    pending(ReportBlockButton, bsReport);
    // The button is checkable, so a click on it while it is pressed would release it; setting the
    // check again keeps it down as long as no insertion is pending.
    connect(ArrowButton, &QToolButton::clicked, this, [this] {
        Shema->PendingStatus = -1;
        ArrowButton->setChecked(true);
    });
    connect(DelBlockButton, &QToolButton::clicked, this, &TBuildForm::DeleteBlock);
    connect(ShowDocAct, &QAction::triggered, this, [this] {
        if (TDesRepForm* designer = Designer()) {
            designer->raise();
            designer->activateWindow();
        }
    });
    connect(VarButton, &QToolButton::clicked, this, [this] {
        if (TDesRepForm* designer = Designer())
            designer->ShowVarWindow();
    });
    Shema->OnSelected = [this](int index) { ShowBlock(index); };
    Shema->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Shema, &QWidget::customContextMenuRequested, this, &TBuildForm::ShowShemaMenu);
    // The arrow is pressed again only if the scheme has cleared PendingStatus; a status still
    // pending leaves it released.
    Shema->OnChanged = [this] {
        Modified = true;
        ArrowButton->setChecked(Shema->PendingStatus < 0);
    };
    // The scheme is given the working copy, not the caller's list, so blocks inserted or deleted
    // there are undone by a cancel. Select needs the shapes that Load makes.
    Shema->Load(*working_);
    Shema->Select(selected_);
    // A data set's query is one block: no scheme, no table number.
    for (QWidget* schemeTool : std::initializer_list<QWidget*>{ShemaBox, ArrowButton, ValueBlockButton, CondBlockButton,
                                                               DelBlockButton})
        schemeTool->setVisible(!QueryOnly());
    ReportBlockButton->setVisible(!QueryOnly() && (modes & BuilderMode(bsReport)));
    SelectBlockButton->setVisible(!QueryOnly() && (modes & (BuilderMode(bsForSelect) | BuilderMode(bsCross))));
    // The tab bar also reports a change while BuildTabs removes and adds tabs, when tabKinds_ does
    // not match the tabs yet; filling_ and the range test keep those calls out.
    connect(TabSet, &QTabBar::currentChanged, this, [this](int index) {
        if (filling_ || index < 0 || index >= static_cast<int>(tabKinds_.size()))
            return;
        // A parameter list is closed first: ToggleParams stores it and brings back the list it was
        // opened from. StoreGrid then works on that list before the new tab's list replaces it.
        if (paramsItem_)
            ToggleParams();
        StoreGrid();
        ShowList(tabKinds_[index]);
    });

    // Filling the widgets is not an edit by the user, so Modified is cleared only after the first
    // block is shown.
    BuildTabs();
    Modified = false;
}

TBuildForm::~TBuildForm() = default;

// Walks up the parent chain to the nearest designer window. It gives null when the dialog was
// opened from elsewhere, and the buttons that use it then do nothing.
TDesRepForm* TBuildForm::Designer() const
{
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget())
        if (auto* designer = qobject_cast<TDesRepForm*>(widget))
            return designer;
    return nullptr;
}

// The index is clamped, so a selection left over from a longer list still finds a block: selected_
// 3 in a list of two gives block 1. The list must hold at least one block.
TDestExpr* TBuildForm::Block() const
{
    return working_->GetItem(qBound(0, selected_, working_->Count() - 1));
}

// The first block alone decides. A true answer hides the scheme and its buttons and makes Apply
// leave the links as they are.
bool TBuildForm::QueryOnly() const
{
    const int status = working_->GetItem(0)->Status();
    return status == bsForSelect || status == bsCross;
}

void TBuildForm::ShowBlock(int index)
{
    if (index < 0 || index >= working_->Count())
        return;
    // The grid is stored while selected_ still names the old block, because storing writes the
    // table name and table number through Block. After the change of index they would go to the
    // wrong block.
    StoreGrid();
    selected_ = index;
    Shema->Select(index);
    BuildTabs();
}

void TBuildForm::DeleteBlock()
{
    // The list keeps one block at least: the scheme closes with the End.
    if (Shema->SelectedIndex() < 0 || working_->Count() <= 1)
        return;
    // Detaching the grid turns any later StoreGrid into a no-op, so nothing writes into the list
    // of a deleted block. Unstored cell edits are dropped with it.
    ValueGrid->Items = nullptr;
    Shema->DeleteSelected();
    // With no shape left selected the scheme reports -1, which becomes block 0.
    selected_ = qMax(Shema->SelectedIndex(), 0);
    Modified = true;
    BuildTabs();
}

// Rebuilds the tabs for the selected block and shows its value list. tabKinds_ runs parallel to
// the tabs, so each addTab needs its push_back: a block with conditions and groups but no sorting
// gives lkValue, lkWhere, lkGroup, and tab 2 means groups.
void TBuildForm::BuildTabs()
{
    TDestExpr* block = Block();
    const int status = block->Status();
    const bool cross = status == bsCross;
    tabKinds_ = {lkValue};
    // The item whose parameters were open may belong to another block or be gone, so the reference
    // is dropped without being used.
    paramsItem_ = nullptr;
    filling_ = true;
    while (TabSet->count() > 0)
        TabSet->removeTab(0);
    TabSet->addTab(BlockBuilderTitle(status));
    if (HasWhereList(status)) {
        TabSet->addTab(QStringLiteral("Условие"));
        tabKinds_.push_back(lkWhere);
    }
    // A cross block keeps its vertical fields in the order list and its horizontal ones in the
    // group list, so only the captions differ. The tab also needs the matching mode bit the dialog
    // was opened with.
    if (HasOrderList(status) && (modes_ & BuilderMode(OrderMode))) {
        TabSet->addTab(cross ? QStringLiteral("Поле по вертикали") : QStringLiteral("Сортировка"));
        tabKinds_.push_back(lkOrder);
    }
    if (HasOrderList(status) && (modes_ & BuilderMode(GroupMode))) {
        TabSet->addTab(cross ? QStringLiteral("Поля по горизонтали") : QStringLiteral("Группы"));
        tabKinds_.push_back(lkGroup);
    }
    TableBox->setVisible(ShowsTableBox(status));
    TableLabel->setVisible(ShowsTableBox(status));
    TableBox->setEditText(block->TableName);
    filling_ = false;
    ShowList(lkValue);
}

// The result may be null, which ShowList shows as an empty grid. For lkParams paramsItem_ must be
// set beforehand.
TCustomItemCollection* TBuildForm::ListOf(TListKind kind) const
{
    TDestExpr* block = Block();
    switch (kind) {
    case lkWhere:
        return block->GetWhereList();
    case lkOrder:
        return block->GetOrderList();
    case lkGroup:
        return block->GetGroupList();
    case lkParams:
        return paramsItem_->CreateParams();
    default:
        return block->ValueList();
    }
}

// A value list takes the block's status as its mode, so statuses and the special list modes share
// one range of numbers. That is why a single test such as IsConditionMode can take either.
int TBuildForm::ModeOf(TListKind kind) const
{
    switch (kind) {
    case lkWhere:
        return WhereMode;
    case lkOrder:
        return OrderMode;
    case lkGroup:
        return GroupMode;
    case lkParams:
        return ParamsMode;
    default:
        return Block()->Status();
    }
}

// Fills the grid from one list in one of three layouts: variables as name and value, key lists
// with one item a row, and operands with two items a row, each followed by its operator. It does
// not store what was shown before; the caller has to do that first.
void TBuildForm::ShowList(TListKind kind)
{
    filling_ = true;
    shown_ = kind;
    TCustomItemCollection* list = ListOf(kind);
    const int mode = ModeOf(kind);
    const bool cross = Block()->Status() == bsCross;
    // StoreGrid picks its way of storing from these fields and not from the tabs, so the list, the
    // mode and the layout flags have to change together.
    ValueGrid->Items = list;
    ValueGrid->Mode = mode;
    ValueGrid->ListLayout = kind == lkOrder || kind == lkGroup;
    ValueGrid->VariableLayout = kind == lkValue && Block()->Status() == bsData;
    ValueGrid->clear();
    const int count = list ? list->Count() : 0;
    if (ValueGrid->VariableLayout) {
        ValueGrid->setColumnCount(3);
        ValueGrid->setHorizontalHeaderLabels({QStringLiteral("Переменная"), QStringLiteral("="), QStringLiteral("Значение")});
        // The extra row at the end is where a new variable is typed; left without a name, it is
        // skipped when stored.
        ValueGrid->setRowCount(count + 1);
        for (int row = 0; row <= count; ++row) {
            const auto* variable = row < count ? list->ItemAs<TVarListItem>(row) : nullptr;
            ValueGrid->setItem(row, 0, new QTableWidgetItem(variable ? variable->Name : QString()));
            ValueGrid->setItem(row, 1, new QTableWidgetItem(variable ? QStringLiteral("=") : QString()));
            ValueGrid->setItem(row, 2, new QTableWidgetItem(variable ? variable->Value : QString()));
        }
        ValueGrid->setCurrentCell(0, 0);
        filling_ = false;
        CellChanged();
        return;
    }
    if (ValueGrid->ListLayout) {
        // Only a real sort list has an operator column, for the mark of a descending key; groups
        // and the fields of a cross block have just the value.
        const bool withOperator = kind == lkOrder && !cross;
        ValueGrid->setColumnCount(withOperator ? 2 : 1);
        ValueGrid->setHorizontalHeaderLabels({QStringLiteral("Значение"), QString()});
        ValueGrid->setRowCount(count + 1);
    } else {
        ValueGrid->setColumnCount(4);
        ValueGrid->setHorizontalHeaderLabels({QStringLiteral("Значение"), QString(), QStringLiteral("Значение"), QString()});
        // Two items share a row and at least one operand place stays free: 3 items give 2 rows
        // with one place left, 4 items give 3 rows with the last one empty.
        ValueGrid->setRowCount(count / 2 + 1);
    }
    // Every position gets a cell, because the code below and the operator buttons set text on
    // cells without testing for null.
    for (int row = 0; row < ValueGrid->rowCount(); ++row)
        for (int col = 0; col < ValueGrid->columnCount(); ++col)
            ValueGrid->setItem(row, col, new QTableWidgetItem);
    const int perRow = ValueGrid->ListLayout ? 1 : 2;
    for (int i = 0; i < count; ++i) {
        auto* item = static_cast<TCustomItem*>(list->Items(i));
        const int row = i / perRow;
        // With two items a row, item 3 lands in row 1, column 2, and its operator in column 3. In
        // a key list the column is always 0.
        const int col = (i % perRow) * 2;
        ValueGrid->SetItemAt(row, col, item);
        ValueGrid->item(row, col)->setText(item->GetDisplayText());
        if (col + 1 < ValueGrid->columnCount())
            ValueGrid->item(row, col + 1)->setText(TranslateLogicalWords(item->GetOperator()));
    }
    ValueGrid->setColumnWidth(0, 200);
    if (!ValueGrid->ListLayout) {
        ValueGrid->setColumnWidth(1, 60);
        ValueGrid->setColumnWidth(2, 200);
        ValueGrid->setColumnWidth(3, 60);
    }
    // The comparison and logic buttons only in conditions; the others but in key lists, where ">"
    // marks a descending sort key.
    const bool condition = IsConditionMode(mode);
    for (QAction* action : OperBar->actions()) {
        const QString text = action->text();
        if (action->objectName() == QLatin1String("ResultAct")) {
            action->setVisible(!ValueGrid->ListLayout);
            continue;
        }
        const bool logic = QStringList{"<>", "<", ">", "<=", ">=", "И", "ИЛИ", "НЕ"}.contains(text);
        // "=" is not among the logic captions, so it appears with the arithmetic buttons in every
        // mode but the two key lists.
        bool visible = logic ? condition : mode != OrderMode && mode != GroupMode;
        if (text == QLatin1String(">") && mode == OrderMode && !cross)
            visible = true;
        action->setVisible(visible);
    }
    // The first cell is made current while filling_ is still set, so CellChanged ignores the
    // signal and has to be called by hand once the flag is down.
    ValueGrid->setCurrentCell(0, 0);
    filling_ = false;
    CellChanged();
    Block()->CollectUsageFlags();
}

// Gives the cell's item, adding one to the shown list if there is none; the result is null only
// when the grid has no list. The new item's place in the list need not match its cell, as the
// store methods put the items in order later.
TCustomItem* TBuildForm::EnsureItemAt(int row, int col)
{
    TCustomItem* item = ValueGrid->ItemAt(row, col);
    if (!item && ValueGrid->Items) {
        item = static_cast<TCustomItem*>(ValueGrid->Items->Add());
        ValueGrid->SetItemAt(row, col, item);
    }
    return item;
}

// Turns the cells back into items of the list on screen. A grid without a list is skipped, which
// is how other methods discard its contents on purpose.
void TBuildForm::StoreGrid()
{
    if (!ValueGrid->Items)
        return;
    if (ValueGrid->VariableLayout)
        StoreVariableLayout();
    else if (ValueGrid->ListLayout)
        StoreListLayout();
    else
        StoreOperandLayout();
    // The box belongs to the block's own value list, so storing conditions, keys or parameters
    // leaves the table name alone.
    if (shown_ == lkValue && TakesTableName(Block()->Status()))
        Block()->TableName = TableBox->currentText().trimmed();
}

// Walks the operands row by row, left before right, updates or creates their items and gathers
// those that stay in kept. The list is then brought into that order, and whatever is not in kept
// is deleted.
void TBuildForm::StoreOperandLayout()
{
    TCustomItemCollection* list = ValueGrid->Items;
    const int mode = ValueGrid->Mode;
    TDestExpr* block = Block();
    std::vector<TCustomItem*> kept;
    const int lastRow = ValueGrid->rowCount() - 1;
    for (int row = 0; row < ValueGrid->rowCount(); ++row)
        for (int col : {0, 2}) {
            const QTableWidgetItem* cell = ValueGrid->item(row, col);
            const QString text = cell ? cell->text().trimmed() : QString();
            TCustomItem* item = ValueGrid->ItemAt(row, col);
            // A place with neither text nor item is a gap and is closed up: operands in columns 0
            // of two rows become neighbours in the list.
            if (!item && text.isEmpty())
                continue;
            if (!item)
                item = EnsureItemAt(row, col);
            if (item->IsEmpty() && (item->Func == 0 || item->Kind == ikNone)) {
                item->Text = text;
                item->Classify();
            }
            // For a field of a table, Text and FieldName both follow the cell, so that typing
            // another name renames the field as a whole.
            if (!item->FieldName.isEmpty() && item->TableID > 0 && item->Func == 0) {
                item->Text = text;
                item->FieldName = text;
            }
            const QTableWidgetItem* opCell = ValueGrid->item(row, col + 1);
            TExpression* expression = AsExpression(item);
            // The operator is stored before the item can be dropped or kept, because the next
            // operand looks at the operator of the last kept one.
            if (expression)
                expression->Operator = UntranslateLogicalWords(opCell ? opCell->text() : QString());
            // An emptied operand stays if the one before it has an operator: in "A =" followed by
            // a cleared cell, the item remains as an empty right side instead of vanishing.
            const bool keepEmpty = !kept.empty() && !kept.back()->GetOperator().isEmpty();
            if (text.isEmpty() && item->IsEmpty() && !keepEmpty) {
                list->Delete(list->IndexOf(item));
                // The cell forgets the item as soon as it is deleted, so no later ItemAt returns a
                // dangling pointer.
                ValueGrid->SetItemAt(row, col, nullptr);
                continue;
            }
            if (item->Kind == ikParameter || item->Kind == ikField)
                item->TableID = block->TableID;
            if (expression && expression->Operator.isEmpty()) {
                // In a select list "a" and "b" without operators are stored as "a , b"; in a
                // condition the gap becomes AND. A comma filled in marks the expression as
                // modified, except in the very last place of the grid, where nothing can follow.
                if (IsSelectMode(mode)) {
                    expression->Operator = QStringLiteral(",");
                    if (!(row == lastRow && col == 2))
                        Modified = true;
                } else if (IsConditionMode(mode)) {
                    expression->Operator = QStringLiteral("AND");
                }
            }
            kept.push_back(item);
        }
    // After step i the first i + 1 places are final, so unwanted items drift to the end, where the
    // next loop cuts them off. With A B C in the list and C A kept, the moves give C A B, and then
    // B is deleted.
    for (int i = 0; i < static_cast<int>(kept.size()); ++i)
        list->Move(list->IndexOf(kept[i]), i);
    while (list->Count() > static_cast<int>(kept.size()))
        list->Delete(list->Count() - 1);
    // The last operand has nothing to join, so the separator filled in above goes again while
    // closing parentheses stay: ") AND" becomes ")".
    if (!kept.empty() && mode != OrderMode)
        if (TExpression* last = AsExpression(kept.back()))
            last->Operator = ClosingParentheses(last->Operator);
}

// Rebuilds the whole list from the cells rather than updating it, so the old variable items are
// destroyed and no pointer to them may be kept. A row without a name is dropped even if it has a
// value.
void TBuildForm::StoreVariableLayout()
{
    TCustomItemCollection* list = ValueGrid->Items;
    list->Clear();
    for (int row = 0; row < ValueGrid->rowCount(); ++row) {
        const QTableWidgetItem* name = ValueGrid->item(row, 0);
        if (!name || name->text().trimmed().isEmpty())
            continue;
        auto* variable = static_cast<TVarListItem*>(list->Add());
        variable->Name = name->text().trimmed();
        const QTableWidgetItem* value = ValueGrid->item(row, 2);
        variable->Value = value ? value->text().trimmed() : QString();
    }
    // Names that became variables are recognised in the blocks that use them.
    for (int i = 1; i < working_->Count(); ++i)
        working_->GetItem(i)->ReclassifyItems();
}

// Stores a key list of one item a row. Unlike in the operand layout, an emptied cell always
// removes its item, as a key has no neighbour it must be kept for.
void TBuildForm::StoreListLayout()
{
    TCustomItemCollection* list = ValueGrid->Items;
    std::vector<TCustomItem*> kept;
    for (int row = 0; row < ValueGrid->rowCount(); ++row) {
        const QTableWidgetItem* cell = ValueGrid->item(row, 0);
        const QString text = cell ? cell->text().trimmed() : QString();
        TCustomItem* item = ValueGrid->ItemAt(row, 0);
        if (text.isEmpty()) {
            if (item) {
                list->Delete(list->IndexOf(item));
                ValueGrid->SetItemAt(row, 0, nullptr);
            }
            continue;
        }
        item = EnsureItemAt(row, 0);
        // A query field takes the typed text as its field name and keeps its kind; running
        // Classify on it could turn it into something else. An item with a function is left as it
        // is.
        if (item->Func == 0 && (item->IsEmpty() || item->Kind == ikQueryField)) {
            item->Text = text;
            if (item->Kind == ikQueryField)
                item->FieldName = text;
            else
                item->Classify();
        }
        // With a single column there is no operator cell, and the item's operator is cleared.
        if (TExpression* expression = AsExpression(item)) {
            const QTableWidgetItem* opCell = ValueGrid->columnCount() > 1 ? ValueGrid->item(row, 1) : nullptr;
            expression->Operator = opCell ? opCell->text().trimmed() : QString();
        }
        kept.push_back(item);
    }
    // Puts the kept items first in row order, so that the loop below removes only leftovers at the
    // end.
    for (int i = 0; i < static_cast<int>(kept.size()); ++i)
        list->Move(list->IndexOf(kept[i]), i);
    while (list->Count() > static_cast<int>(kept.size()))
        list->Delete(list->Count() - 1);
}

// Brings the function, field and parameter tools in line with the current cell. It changes no
// item, so it may be called after any edit.
void TBuildForm::CellChanged()
{
    if (filling_)
        return;
    const int row = ValueGrid->currentRow();
    const int col = ValueGrid->currentColumn();
    const bool itemColumn = ValueGrid->IsItemColumn(col);
    const TCustomItem* item = itemColumn ? ValueGrid->ItemAt(row, col) : nullptr;
    FuncButton->setEnabled(itemColumn);
    FieldAct->setEnabled(itemColumn);
    FieldAct->setChecked(item && (item->Kind == ikQueryField || item->Kind == ikField));
    FuncLabel->setText(item && item->Func ? GetFuncName(item->Func) : QString());
    const bool withParams = item && HasFuncParams(item->Func);
    // The action stays enabled while a parameter list is open, even on an item without a function,
    // because the same action leads back.
    ParamsAct->setEnabled(withParams || paramsItem_);
    ParamsAct->setToolTip(withParams ? QStringLiteral("Параметры функции (%1)").arg(GetFuncParamNames(item->Func))
                                     : QStringLiteral("Параметры"));
    KindLabel->setText(item ? ItemKindName(item->Kind) : QString());
}

// Switches the current operand between query field and constant, creating the item if the cell had
// none. The check mark is not read: the item's kind decides, and CellChanged then sets the mark
// from it.
void TBuildForm::ToggleField()
{
    const int row = ValueGrid->currentRow();
    const int col = ValueGrid->currentColumn();
    if (row < 0 || !ValueGrid->IsItemColumn(col))
        return;
    const QTableWidgetItem* cell = ValueGrid->item(row, col);
    const QString text = cell ? cell->text().trimmed() : QString();
    TCustomItem* item = EnsureItemAt(row, col);
    if (!item)
        return;
    if (item->Kind == ikQueryField) {
        item->Kind = ikConstant;
        item->FieldName.clear();
        item->TableID = 0;
    } else {
        item->Kind = ikQueryField;
        item->Text = text;
        item->FieldName = text;
        // The table number is at least 1, so a block with TableID 0 gives 1 and one with 3 gives
        // 3. StoreOperandLayout treats an item as a field of a table only when this number is
        // above 0.
        item->TableID = qMax(Block()->TableID, 1);
    }
    Modified = true;
    CellChanged();
}

// Puts the operator into the operator cell that belongs to the current operand, and into the item
// itself if there is one.
void TBuildForm::PutOperator(const QString& caption)
{
    int row = ValueGrid->currentRow();
    int col = ValueGrid->currentColumn();
    if (row < 0 || col < 0)
        return;
    // From an operand the target is the cell to its right, 0 to 1 or 2 to 3; an operator cell is
    // used as it is. In a key list with one column this runs past the edge and nothing is done.
    if (ValueGrid->IsItemColumn(col))
        ++col;
    if (col >= ValueGrid->columnCount())
        return;
    filling_ = true;
    // The caption goes to the stored form and back, so the cell shows the same wording as when
    // ShowList fills it.
    ValueGrid->item(row, col)->setText(TranslateLogicalWords(UntranslateLogicalWords(caption)));
    filling_ = false;
    if (TExpression* expression = AsExpression(ValueGrid->ItemAt(row, col - 1)))
        if (Block()->Status() != bsData)
            expression->Operator = UntranslateLogicalWords(caption);
    Modified = true;
}

// Writes the start of an assignment to the result. Here filling_ stays off, so the change handler
// runs and a variable in that cell loses its binding.
void TBuildForm::PutResult()
{
    int row = ValueGrid->currentRow();
    int col = ValueGrid->currentColumn();
    if (row < 0 || ValueGrid->VariableLayout || ValueGrid->ListLayout)
        return;
    // From an operator cell, column 1 or 3, the text goes to the second operand of the same row.
    if (!ValueGrid->IsItemColumn(col))
        col = 2;
    ValueGrid->item(row, col)->setText(QStringLiteral("РЕЗУЛЬТАТ"));
    ValueGrid->item(row, col + 1)->setText(QStringLiteral("="));
    Modified = true;
}

void TBuildForm::ChooseFunction()
{
    const int row = ValueGrid->currentRow();
    const int col = ValueGrid->currentColumn();
    int code = 0;
    // The choice of function comes last in the test, so it is offered only on an operand cell, and
    // giving it up creates no item.
    if (row < 0 || !ValueGrid->IsItemColumn(col) || !SelectCellFunction(code))
        return;
    if (TCustomItem* item = EnsureItemAt(row, col)) {
        item->Func = static_cast<quint8>(code);
        Modified = true;
    }
    CellChanged();
}

// Opens the parameters of the current item's function in the grid, or goes back if they are open.
// Either way the visible list is stored first, since ShowList overwrites the cells.
void TBuildForm::ToggleParams()
{
    StoreGrid();
    if (paramsItem_) {
        paramsItem_ = nullptr;
        TabSet->setTabText(0, BlockBuilderTitle(Block()->Status()));
        TableBox->setVisible(ShowsTableBox(Block()->Status()));
        TableLabel->setVisible(TableBox->isVisible());
        ShowList(paramsFrom_);
        // ShowList always ends on the first cell, so the cell the parameters were opened from is
        // made current again.
        ValueGrid->setCurrentCell(paramsRow_, paramsCol_);
        return;
    }
    const int row = ValueGrid->currentRow();
    const int col = ValueGrid->currentColumn();
    // The item is looked up only after StoreGrid, which may have created it from typed text or
    // deleted it as empty.
    TCustomItem* item = ValueGrid->IsItemColumn(col) ? ValueGrid->ItemAt(row, col) : nullptr;
    if (!item || !HasFuncParams(item->Func))
        return;
    // ListOf reads this item for lkParams, so it is set before ShowList; the list and cell are
    // remembered for the way back.
    paramsItem_ = item;
    paramsFrom_ = shown_;
    paramsRow_ = row;
    paramsCol_ = col;
    TabSet->setTabText(0, QStringLiteral("Параметры функции %1()").arg(GetFuncName(item->Func)));
    TableBox->hide();
    TableLabel->hide();
    ShowList(lkParams);
}

// Finishes a drop for which the grid has already put an item at the cell: the text is shown and
// the operator next to it is carried over.
void TBuildForm::Dropped(int row, int col)
{
    TCustomItem* item = ValueGrid->ItemAt(row, col);
    if (!item)
        return;
    // Without the flag, setting the text would run the change handler, which would unbind a
    // variable that has just been dropped.
    filling_ = true;
    ValueGrid->item(row, col)->setText(item->GetDisplayText());
    TExpression* expression = AsExpression(item);
    const int opCol = col + 1;
    if (expression && opCol < ValueGrid->columnCount())
        expression->Operator = UntranslateLogicalWords(ValueGrid->item(row, opCol)->text().trimmed());
    const int mode = ValueGrid->Mode;
    // A drop on the right side completes a comparison, so a missing operator after it becomes AND.
    // The operator on the left has to begin with "<", "=" or ">": after "<>" the AND is added,
    // after "+" it is not.
    if (expression && col == 2 && (mode == bsIf || mode == bsDelete || mode == WhereMode)) {
        const QString left = ValueGrid->item(row, 1)->text().trimmed();
        if (expression->Operator.isEmpty() && !left.isEmpty() && QStringLiteral("<=>").contains(left.at(0))) {
            expression->Operator = QStringLiteral("AND");
            ValueGrid->item(row, 3)->setText(TranslateLogicalWords(expression->Operator));
        }
    }
    filling_ = false;
    Modified = true;
    CellChanged();
}

void TBuildForm::ShowShemaMenu(const QPoint& point)
{
    auto* menu = new QMenu(this);
    // popup returns at once, so the menu lives on the heap and deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool selected = Shema->SelectedIndex() >= 0;
    menu->addAction(QStringLiteral("Вырезать"), this, &TBuildForm::CutBlock)->setEnabled(selected);
    menu->addAction(QStringLiteral("Копировать"), this, &TBuildForm::CopyBlock)->setEnabled(selected);
    // The point is copied into the handler because the choice comes after this method has
    // returned. Its height in the scheme's coordinates decides where the pasted block goes.
    menu->addAction(QStringLiteral("Вставить"), this, [this, point] { PasteBlock(point.y()); });
    menu->addAction(QStringLiteral("Удалить"), this, &TBuildForm::DeleteBlock)->setEnabled(selected);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Копировать выражение"), this, &TBuildForm::CopyExpression);
    menu->addAction(QStringLiteral("Вставить выражение"), this, &TBuildForm::PasteExpression);
    menu->popup(Shema->mapToGlobal(point));
}

void TBuildForm::CopyBlock()
{
    if (Shema->SelectedIndex() < 0)
        return;
    // Text still sitting in the cells is stored first, otherwise the copy would lack the latest
    // edits.
    StoreGrid();
    QStringList lines{FragmentHeader, QStringLiteral("<repcore>"), QStringLiteral("<fragment>"), QStringLiteral("<DestExpr>")};
    Block()->WriteXml(lines);
    lines << QStringLiteral("</DestExpr>") << QStringLiteral("</fragment>") << QStringLiteral("</repcore>");
    QGuiApplication::clipboard()->setText(lines.join(QLatin1String("\r\n")));
}

// DeleteBlock refuses to remove the only block, so cutting it amounts to a copy.
void TBuildForm::CutBlock()
{
    CopyBlock();
    DeleteBlock();
}

// Inserts a plain value block at the height and lets the fragment fill it. False means the
// clipboard holds no block, and nothing has been changed by then.
bool TBuildForm::PasteBlock(int y)
{
    const QString text = ClipboardFragment(QStringLiteral("<DestExpr>"));
    if (text.isEmpty())
        return false;
    StoreGrid();
    // The insertion can shift the blocks while selected_ still holds the old index. With the grid
    // detached, a StoreGrid in between cannot write to the wrong block.
    ValueGrid->Items = nullptr;
    const int index = Shema->InsertBlock(bsValue, y);
    ReadFragment(text, *working_->GetItem(index));
    // Reading the fragment can change the block's link fields after its shape was made, so the
    // links are worked out again from the blocks.
    Shema->ResolveLinks();
    Modified = true;
    selected_ = index;
    BuildTabs();
    return true;
}

void TBuildForm::CopyExpression()
{
    StoreGrid();
    // The links drawn in the scheme reach the blocks' fields only here, so this has to come before
    // the blocks are written out.
    Shema->StoreLinks();
    QStringList lines{FragmentHeader, QStringLiteral("<repcore>"), QStringLiteral("<fragment>"),
                      QStringLiteral("<exprlist class=\"DestExpr\">")};
    for (int i = 0; i < working_->Count(); ++i)
        working_->GetItem(i)->WriteXml(lines);
    lines << QStringLiteral("</exprlist>") << QStringLiteral("</fragment>") << QStringLiteral("</repcore>");
    QGuiApplication::clipboard()->setText(lines.join(QLatin1String("\r\n")));
}

bool TBuildForm::PasteExpression()
{
    const QString text = ClipboardFragment(QStringLiteral("<exprlist"));
    if (text.isEmpty())
        return false;
    // The grid is detached without storing, since its list belongs to a block that may not survive
    // the reading.
    ValueGrid->Items = nullptr;
    ReadFragment(text, *working_);
    // A fragment without blocks must not leave the list empty, because Block needs at least one.
    if (working_->Count() == 0) {
        auto* block = static_cast<TDestExpr*>(working_->Add());
        block->SetStatus(bsValue);
    }
    // The shapes still describe the old blocks, so the scheme is loaded anew before anything is
    // selected, with the same starting block as in the constructor.
    Shema->Load(*working_);
    selected_ = Shema->HasDataShape() && working_->Count() > 1 ? 1 : 0;
    Shema->Select(selected_);
    Modified = true;
    BuildTabs();
    return true;
}

// Stores everything and copies the result to the caller's list; false means that storing failed
// and the dialog has to stay open.
bool TBuildForm::Apply()
{
    // An exception from storing is shown and stops here, before the caller's list has been
    // touched.
    try {
        StoreGrid();
    } catch (...) {
        ShowCurrentException(this);
        return false;
    }
    if (!QueryOnly())
        Shema->StoreLinks();
    // The links have to be in the blocks before this copy. StoreLinks has already counted
    // positions without an empty Data block, so removing that block below needs no renumbering.
    blocks_.Assign(*working_);
    // An empty leading Data block defines nothing: it is not kept.
    if (blocks_.Count() > 1 && blocks_.GetItem(0)->Status() == bsData && blocks_.GetItem(0)->GetValueCount() == 0)
        blocks_.Delete(0);
    Modified = false;
    return true;
}

// Every way of closing passes through here. Accepting closes only if Apply succeeds, so a failed
// store leaves the dialog open with its edits.
void TBuildForm::done(int result)
{
    if (result == QDialog::Accepted) {
        if (Apply())
            QDialog::done(QDialog::Accepted);
        return;
    }
    // On a rejected dialog with changes, Cancel returns to editing and Yes acts like OK. No falls
    // through to the plain reject, and the working copy is discarded.
    if (Modified) {
        const auto answer = AskYesNoCancel(QStringLiteral("Сохранить выражение ?"));
        if (answer == QMessageBox::Cancel)
            return;
        if (answer == QMessageBox::Yes) {
            if (Apply())
                QDialog::done(QDialog::Accepted);
            return;
        }
    }
    QDialog::done(QDialog::Rejected);
}
