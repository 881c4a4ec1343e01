/*
 * Ties a substance card from the database to a window with a group tree, a parameter grid and a
 * formula drawing. The constructor builds the widgets, then opens the card and fills the tree;
 * selecting a node there fills the grid or turns to the drawing page. A grid edit is not written
 * at once: cellChanged notes the cell, and SaveCellEdit passes it to card_ when the user moves to
 * another cell or node, prints or closes. filling_ is raised while code writes into the grid, so
 * that the grid's signals are not taken for user edits. Closing goes through done(), which saves,
 * commits and closes the database.
 */
#include "modules/viewers/ui/SubstInfoForm.h"

#include "modules/viewers/core/FormulaDrawing.h"
#include "modules/viewers/ui/FormulaPicture.h"

#include "shared/data/DataSetAccess.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/MessageForm.h"
#include "shared/report/RepProcVestra.h"

#include "platform/data/Field.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextStream>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace viewers {

namespace {

// Item data key under which a tree node keeps its index in card_->Groups; fillTree writes it and
// nodeSelected reads it back.
constexpr int GroupRole = Qt::UserRole + 1;
const QString TemplateName = QStringLiteral("XP_T66.dbr");

// Splits Windows-1251 text at either kind of line end and drops empty lines, so "A\r\n\r\nB\r\n"
// gives just A and B. The line end that BtnSave writes after the last line therefore does not come
// back as an extra line. Raises when the file cannot be opened.
QStringList ReadDrawingFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Не удается открыть файл ") + path);
    return FromWin1251(file.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
}

}   // namespace

// The widgets are built before the card exists, so nothing in buildWindow may set off a handler
// that reads card_. An exception from here on leaves the constructor, and the destructor does not
// run then.
TSubstInfoForm::TSubstInfoForm(const TSubstInfoArgs& args, QWidget* parent) : QDialog(parent), args_(args)
{
    setObjectName(QStringLiteral("SubstInfoForm"));
    setWindowTitle(QStringLiteral("Дополнительная информация о веществе"));
    buildWindow();

    database_.SetDefaultTransaction(&transaction_);
    database_.DatabaseName = args.Database;
    database_.UserName = args.User;
    database_.Password = args.Password;
    database_.Open();
    card_ = std::make_unique<TSubstanceCard>(database_, transaction_);
    card_->Open(args.TableName, args.Key);

    // The source catalogue is optional: without catlib "Источник" shows nothing. Loaded once the
    // window has its substance, so that a failed opening leaves nothing loaded.
    catlib_ = LoadLibraryFile(ProgramPath + PlatformLibraryName(QStringLiteral("catlib.dll")));
    // When the library or its export is absent, showIST_ stays null and sourceClicked returns at
    // once.
    if (catlib_) {
        if (const auto setHandle = LibraryFunction<SetHandleFunc>(catlib_, "SetHandle"))
            setHandle(ApplicationWindow());
        showIST_ = LibraryFunction<ShowISTFunc>(catlib_, "ShowIST");
    }

    EditKod->setText(card_->Code);
    EditName->setText(card_->Name);
    EditForm->setText(card_->Form);
    Picture->SetLines(card_->Drawing);
    // Selects the first node, which runs nodeSelected and reads card_, so the card must already be
    // open.
    fillTree();
    ToolBar->setVisible(args.Editable);
    BtnEnter->hide();
    BtnDelete->hide();
    setWindowState(Qt::WindowMaximized);
}

// Takes the window handle back from the library before unloading it. The database is not closed
// here by hand: done() has already committed and closed it when the window was shown and left.
TSubstInfoForm::~TSubstInfoForm()
{
    if (catlib_) {
        if (const auto setHandle = LibraryFunction<SetHandleFunc>(catlib_, "SetHandle"))
            setHandle(nullptr);
        FreeLibraryHandle(catlib_);
    }
}

// Creates the widgets, puts them in layouts and connects their signals. The widgets have no
// explicit parent at first; Qt gives them one when their layout or container joins the window, and
// deletes them with it.
void TSubstInfoForm::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    const auto headerEdit = [&](const QString& name, const QString& caption, int stretch) {
        auto* edit = new QLineEdit;
        edit->setObjectName(name);
        edit->setReadOnly(true);
        header->addWidget(new QLabel(caption));
        header->addWidget(edit, stretch);
        return edit;
    };
    EditKod = headerEdit(QStringLiteral("EditKod"), QStringLiteral("Код"), 1);
    EditName = headerEdit(QStringLiteral("EditName"), QStringLiteral("Вещество"), 4);
    EditForm = headerEdit(QStringLiteral("EditForm"), QStringLiteral("Брутто-формула"), 2);
    layout->addLayout(header);

    auto* splitter = new QSplitter;
    splitter->setObjectName(QStringLiteral("Splitter"));
    Tree = new QTreeWidget;
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setHeaderHidden(true);
    splitter->addWidget(Tree);
    Pages = new QStackedWidget;
    Pages->setObjectName(QStringLiteral("Pages"));
    splitter->addWidget(Pages);
    layout->addWidget(splitter, 1);

    auto* gridPage = new QWidget;
    gridPage->setObjectName(QStringLiteral("GridSheet"));
    auto* gridLayout = new QVBoxLayout(gridPage);
    Grid = new QTableWidget;
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->verticalHeader()->hide();
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // This is only the first gate for editing. A cell also needs the ItemIsEditable flag, which
    // showGroup gives to cells whose parameter the card can store.
    Grid->setEditTriggers(args_.Editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                               QAbstractItemView::AnyKeyPressed
                                         : QAbstractItemView::NoEditTriggers);
    gridLayout->addWidget(Grid, 1);
    // Makes a caption and a read-only text box below the grid. The caption comes back through the
    // reference and the box as the result, with "Label" and "Memo" put before the same name.
    const auto memo = [&](const QString& name, QLabel*& label) {
        label = new QLabel;
        label->setObjectName(QStringLiteral("Label") + name);
        auto* box = new QPlainTextEdit;
        box->setObjectName(QStringLiteral("Memo") + name);
        box->setReadOnly(true);
        box->setMaximumHeight(60);
        gridLayout->addWidget(label);
        gridLayout->addWidget(box);
        return box;
    };
    MemoName = memo(QStringLiteral("Name"), LabelName);
    MemoValue = memo(QStringLiteral("Value"), LabelValue);
    // A child of the viewport, not of the grid, because visualItemRect in cellSelected answers in
    // viewport coordinates; with another parent the list would sit beside its cell.
    ValueCombo = new QComboBox(Grid->viewport());
    ValueCombo->setObjectName(QStringLiteral("ValueCombo"));
    ValueCombo->hide();
    // The grid must be added first: nodeSelected, SaveCellEdit and sourceClicked rely on index 0
    // for the grid and 1 for the drawing.
    Pages->addWidget(gridPage);

    auto* drawPage = new QWidget;
    drawPage->setObjectName(QStringLiteral("DrawSheet"));
    auto* drawLayout = new QVBoxLayout(drawPage);
    ToolBar = new QWidget;
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    auto* tools = new QHBoxLayout(ToolBar);
    tools->setContentsMargins(0, 0, 0, 0);
    const auto tool = [&](const QString& name, const QString& caption) {
        auto* button = new QToolButton;
        button->setObjectName(name);
        button->setText(caption);
        button->setCheckable(true);
        tools->addWidget(button);
        // The button pointer is captured by value, since the connection outlives this lambda's
        // local variable. QToolButton::clicked comes after the checked state has flipped, and
        // toolClicked depends on that.
        connect(button, &QToolButton::clicked, this, [this, button] { toolClicked(button); });
        return button;
    };
    BtnText = tool(QStringLiteral("BtnText"), QStringLiteral("Текст"));
    BtnLine = tool(QStringLiteral("BtnLine"), QStringLiteral("Линия"));
    BtnAdd = tool(QStringLiteral("BtnAdd"), QStringLiteral("Добавить"));
    BtnErase = tool(QStringLiteral("BtnErase"), QStringLiteral("Стереть"));
    const auto button = [&](QBoxLayout* row, const QString& name, const QString& caption) {
        auto* push = new QPushButton(caption);
        push->setObjectName(name);
        push->setAutoDefault(false);   // Enter belongs to the grid's cells
        row->addWidget(push);
        return push;
    };
    BtnLoad = button(tools, QStringLiteral("BtnLoad"), QStringLiteral("Загрузить"));
    BtnSave = button(tools, QStringLiteral("BtnSave"), QStringLiteral("Сохранить"));
    BtnClear = button(tools, QStringLiteral("BtnClear"), QStringLiteral("Очистить"));
    tools->addStretch();
    drawLayout->addWidget(ToolBar);
    Picture = new TFormulaPicture;
    drawLayout->addWidget(Picture, 1);
    Pages->addWidget(drawPage);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BtnEnter = button(buttons, QStringLiteral("BtnEnter"), QStringLiteral("Ввод"));
    BtnDelete = button(buttons, QStringLiteral("BtnDelete"), QStringLiteral("Удалить"));
    BtnSource = button(buttons, QStringLiteral("BtnSource"), QStringLiteral("Источник"));
    BtnPrint = button(buttons, QStringLiteral("BtnPrint"), QStringLiteral("Печать"));
    BtnBack = button(buttons, QStringLiteral("BtnBack"), QStringLiteral("Назад"));
    layout->addLayout(buttons);

    connect(Tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { nodeSelected(item); });
    connect(Grid, &QTableWidget::currentCellChanged, this, [this](int row, int column) { cellSelected(row, column); });
    connect(Grid, &QTableWidget::cellChanged, this, [this](int row, int column) { cellChanged(row, column); });
    // activated comes only from a choice by the user, so the setCurrentIndex call in cellSelected
    // does not trigger it. Writing the text into the cell raises cellChanged, and the choice is
    // then stored like a typed value.
    connect(ValueCombo, &QComboBox::activated, this, [this](int index) {
        if (QTableWidgetItem* item = Grid->currentItem())
            item->setText(ValueCombo->itemText(index));
    });
    connect(BtnSource, &QPushButton::clicked, this, [this] { ShowingErrors(this, [this] { sourceClicked(); })(); });
    connect(BtnPrint, &QPushButton::clicked, this, [this] { PrintSubstanceInfo(); });
    connect(BtnBack, &QPushButton::clicked, this, [this] { close(); });
    connect(BtnLoad, &QPushButton::clicked, this, [this] {
        ShowingErrors(this, [this] {
            const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Загрузить рисунок"));
            if (!path.isEmpty()) {
                Picture->SetLines(ReadDrawingFile(path));
                // The loaded drawing only becomes pending here; SaveCellEdit stores it when the
                // user leaves the page, prints or closes. An empty path means that the dialog was
                // cancelled.
                drawingPending_ = true;
            }
        })();
    });
    // Exports what the picture shows now, stored or not, as Windows-1251 text with CRLF line ends
    // that ReadDrawingFile can read back. The pending mark is left alone, because a file on disk
    // does not replace storing in the card.
    connect(BtnSave, &QPushButton::clicked, this, [this] {
        ShowingErrors(this, [this] {
            const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить рисунок"));
            if (path.isEmpty())
                return;
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                throw Exception(QStringLiteral("Не удается создать файл ") + path);
            file.write(ToWin1251(Picture->Lines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        })();
    });
    connect(BtnClear, &QPushButton::clicked, this, [this] {
        ShowingErrors(this, [this] {
            Picture->SetLines({});
            // Clearing is stored at once, unlike loading or drawing. The mark is dropped only
            // after StoreDrawing returns, so a failed store leaves an earlier pending mark
            // standing.
            card_->StoreDrawing({});
            drawingPending_ = false;
        })();
    });
    Picture->OnChanged = [this] { drawingPending_ = true; };
}

// Builds the nodes in one pass over card_->Groups. A parent has to come before its children in
// that list, because items[group.Parent] must already exist; a negative Parent makes a top-level
// node.
void TSubstInfoForm::fillTree()
{
    Tree->clear();
    QList<QTreeWidgetItem*> items;
    // items grows in step with i, so a group's index is also its node's index. If group 2 has
    // Parent 0, its node goes under items[0].
    for (int i = 0; i < card_->Groups.size(); ++i) {
        const TParGroup& group = card_->Groups[i];
        QTreeWidgetItem* item = group.Parent >= 0 ? new QTreeWidgetItem(items[group.Parent]) : new QTreeWidgetItem(Tree);
        item->setText(0, group.Name);
        item->setData(0, GroupRole, i);
        item->setIcon(0, style()->standardIcon(group.Filled || group.Formula ? QStyle::SP_DirOpenIcon : QStyle::SP_DirIcon));
        items << item;
    }
    Tree->expandAll();
    if (Tree->topLevelItemCount() > 0)
        Tree->setCurrentItem(Tree->topLevelItem(0));
}

// Saves first, while Pages, Grid and cellPars_ still describe the node being left. After the page
// switch SaveCellEdit would no longer see the drawing page, and after showGroup the pending row
// would point into another group's cells.
void TSubstInfoForm::nodeSelected(QTreeWidgetItem* item)
{
    ShowingErrors(this, [this] { SaveCellEdit(); })();
    // Qt passes a null item when the tree has no current node, for instance after it is cleared.
    if (!item)
        return;
    const TParGroup& group = card_->Groups[item->data(0, GroupRole).toInt()];
    if (group.Formula) {
        Picture->ResetPressedPoint();
        Pages->setCurrentIndex(1);
        return;
    }
    Pages->setCurrentIndex(0);
    showGroup(group);
}

// Rebuilds the grid for one group, whose parameters are Pars[First] to Pars[Last], both included.
// cellPars_ is rebuilt alongside and holds only the cells with a value or a source; it is how the
// other methods get from a cell back to its parameter.
void TSubstInfoForm::showGroup(const TParGroup& group)
{
    // Creating items and setting texts, flags or backgrounds all raise cellChanged, and resizing
    // the grid can move the current cell. Without this flag those signals would mark false edits.
    // Each way out of the fill has to lower it again.
    filling_ = true;
    ValueCombo->hide();
    MemoName->clear();
    MemoValue->clear();
    cellPars_.clear();
    Grid->clear();
    Grid->setVisible(group.First >= 0);
    // A negative First means that the group has no parameters of its own; the grid is then hidden
    // and left without rows.
    if (group.First < 0) {
        Grid->setRowCount(0);
        filling_ = false;
        return;
    }
    // The grid is measured before it is filled: one parameter with Set 2 is enough for the
    // eight-column form, and the highest Row gives the number of rows, not the number of
    // parameters.
    bool twoSets = false;
    int rows = 0;
    for (int i = group.First; i <= group.Last; ++i) {
        twoSets = twoSets || card_->Pars[i].Set == 2;
        rows = qMax(rows, card_->Pars[i].Row);
    }
    const QStringList titles = twoSets ? QStringList{QString(), QStringLiteral("Наименование"), QStringLiteral("Ед. изм."),
                                                     QStringLiteral("Значение"), QStringLiteral("Наименование"),
                                                     QStringLiteral("Ед. изм."), QStringLiteral("Значение"),
                                                     QStringLiteral("Источник")}
                                       : QStringList{QString(), QStringLiteral("Наименование"), QStringLiteral("Ед. изм."),
                                                     QStringLiteral("Значение"), QStringLiteral("Источник")};
    Grid->setColumnCount(int(titles.size()));
    Grid->setHorizontalHeaderLabels(titles);
    Grid->setRowCount(rows);
    const QColor grey = palette().color(QPalette::Button);
    // Every cell starts grey and can be neither selected nor edited. The second loop opens only
    // the cells that belong to a parameter, so gaps in the rows stay grey.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < Grid->columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            item->setBackground(grey);
            Grid->setItem(row, column, item);
        }
    const int sourceColumn = Grid->columnCount() - 1;
    for (int i = group.First; i <= group.Last; ++i) {
        const TPar& par = card_->Pars[i];
        // Row counts from 1 and grid rows from 0; a parameter with Row below 1 is not shown.
        const int row = par.Row - 1;
        if (row < 0)
            continue;
        // Name, unit and value take three columns in a row, starting at 1, or at 4 for Set 2. A
        // parameter with Row 3 and Set 2 thus has its name in row 2, column 4, its unit in column
        // 5 and its value in column 6.
        const int first = par.Set == 2 ? 4 : 1;
        Grid->item(row, first)->setText(par.ShortName);
        Grid->item(row, first + 1)->setText(par.Unit);
        // Opens a cell for selection and links it to its parameter. Editing needs both an editable
        // window and the card's consent for this parameter, so in a read-only window cells can
        // still be selected to read their full texts.
        const auto selectable = [&](int column, const QString& text, bool editable) {
            QTableWidgetItem* item = Grid->item(row, column);
            item->setText(text);
            item->setBackground(QBrush());
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (args_.Editable && editable ? Qt::ItemIsEditable : Qt::NoItemFlags));
            cellPars_.insert({row, column}, i);
        };
        selectable(first + 2, par.Value, card_->CanStoreValue(par));
        // A row has a single source column, which belongs to the Set 1 parameter; one with Set 2
        // gets no source cell.
        if (par.Set == 1)
            selectable(sourceColumn, par.Source, card_->CanStoreSource(par));
    }
    setColumnWidths();
    filling_ = false;
    // Column 3 holds the first set's value in both layouts. setCurrentCell is silent when that
    // cell is already current, so cellSelected is called directly to fill the boxes below the
    // grid.
    Grid->setCurrentCell(0, 3);
    cellSelected(0, 3);
}

// Gives the value columns the space left by the fixed ones, and never less than 100 once a page is
// wide enough. With five columns and a page of 600 the value gets 600 - 374 = 226; with eight
// columns and a grid of 1000 each value gets (1000 - 546) / 2 = 227. Narrower pages use 100 and
// may scroll.
void TSubstInfoForm::setColumnWidths()
{
    const int page = Pages->width();
    QList<int> widths;
    if (Grid->columnCount() == 5) {
        const int value = page >= 470 ? qMax(100, page - 374) : 100;
        widths = {16, 160, 100, value, 80};
    } else {
        const int value = page >= 720 ? (Grid->width() - 546) / 2 : 100;
        widths = {16, 140, 100, value, 100, 80, value, 80};
    }
    for (int i = 0; i < widths.size() && i < Grid->columnCount(); ++i)
        Grid->setColumnWidth(i, widths[i]);
}

// The tree gets a quarter of the window but at least 160: at a width of 600 a quarter is 150, so
// the page shrinks from 450 to 440. The splitter is set first, since setColumnWidths reads the
// page's width.
void TSubstInfoForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    int page = width() * 3 / 4;
    if (width() - page < 160)
        page = width() - 160;
    if (auto* splitter = findChild<QSplitter*>(QStringLiteral("Splitter")))
        splitter->setSizes({width() - page, page});
    setColumnWidths();
}

// The source is the last column in both layouts, 4 of five or 7 of eight, so the test follows the
// grid's present column count.
bool TSubstInfoForm::isSourceColumn(int column) const
{
    return column == Grid->columnCount() - 1;
}

int TSubstInfoForm::parAt(int row, int column) const
{
    return cellPars_.value({row, column}, -1);
}

// Stores the edit of the cell being left, then shows the texts of the new one. Grey cells have no
// parameter and leave the boxes as they were.
void TSubstInfoForm::cellSelected(int row, int column)
{
    if (filling_)
        return;
    ShowingErrors(this, [this] { SaveCellEdit(); })();
    ValueCombo->hide();
    const int index = parAt(row, column);
    if (index < 0)
        return;
    const TPar& par = card_->Pars[index];
    if (isSourceColumn(column)) {
        LabelName->setText(QStringLiteral("Наименование источника информации"));
        MemoName->setPlainText(card_->SourceName(par.Source));
        LabelValue->clear();
        MemoValue->clear();
        return;
    }
    LabelName->setText(QStringLiteral("Полное наименование параметра"));
    MemoName->setPlainText(par.Name);
    LabelValue->setText(QStringLiteral("Значение параметра"));
    MemoValue->setPlainText(par.Value);
    // The list is offered only where the value may be edited and the card names allowed values,
    // separated by semicolons. For "yes;no" it has two entries; a present value that is not among
    // them gives index -1, so nothing is preselected.
    if (par.Allowed.isEmpty() || !(Grid->item(row, column)->flags() & Qt::ItemIsEditable))
        return;
    // The allowed values drop down exactly over the cell.
    ValueCombo->clear();
    ValueCombo->addItems(par.Allowed.split(QLatin1Char(';')));
    ValueCombo->setCurrentIndex(ValueCombo->findText(par.Value));
    ValueCombo->setGeometry(Grid->visualItemRect(Grid->item(row, column)));
    ValueCombo->show();
}

// Only the position is kept, as SaveCellEdit reads the text from the cell later. One slot is
// enough because moving to another cell saves the previous edit.
void TSubstInfoForm::cellChanged(int row, int column)
{
    if (filling_)
        return;
    pendingRow_ = row;
    pendingColumn_ = column;
}

// Stores a pending drawing and then a pending cell; with nothing pending it does nothing, so
// callers may call it freely. The drawing is due when text is still being typed, or when it has
// changed and its page is in front.
void TSubstInfoForm::SaveCellEdit()
{
    if (Picture->TypingText() || (Pages->currentIndex() == 1 && drawingPending_)) {
        // Typed text has to be committed first, as only then is it asked for among Lines(). The
        // mark falls after the store, so an exception leaves the drawing pending.
        Picture->CommitText();
        card_->StoreDrawing(Picture->Lines());
        drawingPending_ = false;
        BtnLine->setChecked(false);
        BtnErase->setChecked(false);
        if (Picture->Tool() == TFormulaPicture::ftLine || Picture->Tool() == TFormulaPicture::ftErase)
            Picture->SetTool(TFormulaPicture::ftNone);
    }
    if (pendingRow_ < 0)
        return;
    const int row = pendingRow_, column = pendingColumn_;
    // Cleared before anything else happens: setCurrentCell below can raise currentCellChanged, and
    // cellSelected calls this method again, which would otherwise store the same cell twice. It
    // also means that a failed store is not repeated.
    pendingRow_ = pendingColumn_ = -1;
    if (isSourceColumn(column)) {
        // SaveSourceCell takes its row from the current cell, so the edited cell has to be made
        // current first.
        Grid->setCurrentCell(row, column);
        SaveSourceCell();
        return;
    }
    const int index = parAt(row, column);
    if (index >= 0)
        card_->StoreValue(index, Grid->item(row, column)->text());
}

// Stores the source text of the current row, whichever column is current. A row without a source
// cell is skipped.
void TSubstInfoForm::SaveSourceCell()
{
    const int row = Grid->currentRow();
    const int index = parAt(row, Grid->columnCount() - 1);
    if (index >= 0)
        card_->StoreSource(index, Grid->item(row, Grid->columnCount() - 1)->text());
}

// Opens the library's source window, either to look or to choose. Choosing needs an editable
// window, a current source cell and a card that can store it; otherwise the result buffer is
// ignored and nothing changes.
void TSubstInfoForm::sourceClicked()
{
    if (!showIST_)
        return;
    const int row = Grid->currentRow(), column = Grid->currentColumn();
    const int index = Pages->currentIndex() == 0 ? parAt(row, column) : -1;
    const bool choosing = args_.Editable && index >= 0 && isSourceColumn(column) && card_->CanStoreSource(card_->Pars[index]);
    const QString current = index >= 0 ? card_->Pars[index].Source : QString();
    // A short string has a length byte and up to 255 characters, hence 256 bytes. The converted
    // login strings are temporaries that live until the call ends, so the library can use their
    // pointers only during it.
    unsigned char position[256] = {};
    ToShortString(current, position);
    unsigned char result[256] = {};
    showIST_(result, ToWin1251(args_.User).constData(), ToWin1251(args_.Password).constData(),
             ToWin1251(args_.Database).constData(), "KLSV", args_.Editable ? 1 : 0, choosing ? 1 : 0, position);
    if (!choosing)
        return;
    const QString chosen = FromShortString(result).trimmed();
    QTableWidgetItem* cell = Grid->item(row, column);
    // An empty answer would erase the present source, so the user is asked first, and anything but
    // OK keeps the old text. A cell that is already empty needs no question.
    if (chosen.isEmpty() && !cell->text().isEmpty()) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на очистку поля"),
                        QStringLiteral("Вы отказались от выбора источника информации. Очистить поле \"Источник\"?"),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        if (box.exec() != QMessageBox::Ok)
            return;
    }
    // The cell is written with filling_ raised because SaveSourceCell stores it right after;
    // otherwise it would be marked pending and stored again on the next move.
    filling_ = true;
    cell->setText(chosen);
    filling_ = false;
    SaveSourceCell();
    MemoName->setPlainText(card_->SourceName(chosen));
}

// Keeps at most one tool button pressed; setChecked does not raise clicked, so releasing the
// others does not come back here. A second click on a pressed button finds it unchecked and
// switches the tool off.
void TSubstInfoForm::toolClicked(QToolButton* button)
{
    for (QToolButton* other : {BtnText, BtnLine, BtnAdd, BtnErase})
        if (other != button)
            other->setChecked(false);
    if (!button->isChecked()) {
        Picture->SetTool(TFormulaPicture::ftNone);
        return;
    }
    if (button == BtnAdd) {
        loadFragment();
        // loadFragment releases BtnAdd when the file dialog is cancelled, and this test is how the
        // caller learns of it.
        if (!button->isChecked())
            return;
    }
    Picture->SetTool(button == BtnText   ? TFormulaPicture::ftText
                     : button == BtnLine ? TFormulaPicture::ftLine
                     : button == BtnAdd  ? TFormulaPicture::ftAdd
                                         : TFormulaPicture::ftErase);
}

void TSubstInfoForm::loadFragment()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Фрагмент рисунка"));
    if (path.isEmpty()) {
        BtnAdd->setChecked(false);
        return;
    }
    ShowingErrors(this, [&] { Picture->SetFragment(ReadDrawingFile(path)); })();
}

// Copies the card's report lines into a memory table, one record per line, and shows them through
// the template. The lines come from the card and not from the grid, so a pending edit is saved
// first.
void TSubstInfoForm::PrintSubstanceInfo()
{
    IReportWindow* report = nullptr;
    const QString templatePath = GetTemplatesFolder() + TemplateName;
    try {
        ShowingErrors(this, [this] { SaveCellEdit(); })();
        report = OpenReportIntf();
        ShowMessageWindow(QStringLiteral("Подождите, идет обработка данных..."));
        auto* rows = new TkvMemoryData;
        rows->FieldDefs().Add(QStringLiteral("P1"), ftString, 1000);
        rows->FieldDefs().Add(QStringLiteral("P2"), ftString, 20);
        for (const char* name : {"P3", "P4", "P5"})
            rows->FieldDefs().Add(QLatin1String(name), ftString, 1000);
        rows->FieldDefs().Add(QStringLiteral("P6"), ftBlob, 0);
        rows->FieldDefs().Add(QStringLiteral("P7"), ftString, 20);
        rows->Open();
        const QColor face = palette().color(QPalette::Window);
        for (const TReportLine& line : card_->FillReportRows()) {
            rows->Append();
            rows->FieldByName(QStringLiteral("P1"))->SetAsString(line.Title);
            // The drawing's line carries a BMP in P6 and the picture's height as text in P7, for
            // example "240"; the other lines fill P3 to P5 instead.
            if (line.Drawing) {
                const QImage bitmap = FormulaBitmap(card_->Drawing, font(), face);
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                bitmap.save(&buffer, "BMP");
                rows->FieldByName(QStringLiteral("P6"))->SetAsBytes(bytes);
                rows->FieldByName(QStringLiteral("P7"))->SetAsString(QString::number(bitmap.height()));
            } else {
                rows->FieldByName(QStringLiteral("P3"))->SetAsString(line.Unit);
                rows->FieldByName(QStringLiteral("P4"))->SetAsString(line.Value);
                rows->FieldByName(QStringLiteral("P5"))->SetAsString(line.SourceName);
            }
            rows->Post();
        }
        // Appending leaves the table on its last record, so it is put back to the first before the
        // report gets it.
        rows->First();
        AddCoverDataSetToReport(*report, rows, 1, true);
        if (!QFile::exists(templatePath))
            throw Exception(templatePath);
        report->LoadFile(ToWin1251(templatePath).constData(), -1);
        FreeMessageWindow();
        report->ShowModal();
    } catch (...) {
        FreeMessageWindow();
        QMessageBox::information(this, QStringLiteral("Сообщение"), QStringLiteral("Отсутствует файл шаблона: ") + templatePath);
    }
    // Reached after success and after an exception alike; report is still null when OpenReportIntf
    // itself has raised.
    DropReportIntf(report);
}

// accept(), reject() and close() on a visible dialog all end here. The last edit must be stored
// before the commit, and the commit must come before the database is closed.
void TSubstInfoForm::done(int result)
{
    ShowingErrors(this, [this] { SaveCellEdit(); })();
    if (transaction_.InTransaction())
        transaction_.Commit();
    database_.Close();
    QDialog::done(result);
}

void ShowSubstanceInfo(const TSubstInfoArgs& args)
{
    std::unique_ptr<TSubstInfoForm> form;
    try {
        form = std::make_unique<TSubstInfoForm>(args, ApplicationWindow());
    } catch (...) {
        ShowCurrentException(ApplicationWindow());
        return;
    }
    // Only a fully built form is run. It is destroyed on return, which also unloads the source
    // library.
    form->exec();
}

}   // namespace viewers
