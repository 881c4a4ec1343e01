/*
 * Turns the engine's report window into a template editor with one visible sheet, RepGrid, which
 * also carries the modified flag. Menu and toolbar actions are kept by name; a triggered action
 * changes the template through a helper or a dialog, and UpdateDesignActions then reads the
 * current cell and row back into the check marks. Opening ends in AfterOpen, which remembers the
 * kind of container the file had, and SaveTemplate writes the same kind again. The constructor
 * depends on order: the sheet comes first, then the actions, then the file menu, and only then the
 * stored settings that need them.
 */
#include "report/designer/DesRepForm.h"

#include "report/designer/BuildForm.h"
#include "report/designer/DesignCommands.h"
#include "report/designer/DesignerDialogs.h"
#include "report/designer/DragRepObject.h"
#include "report/designer/GroupFieldForm.h"
#include "report/designer/QueryListForm.h"
#include "report/designer/VarForm.h"
#include "report/expr/ExprList.h"
#include "report/form/CellObject.h"
#include "report/form/DesGridReport.h"
#include "report/form/RepFormCommands.h"
#include "report/form/RepcoreGrid.h"
#include "report/template/CellFunctions.h"
#include "report/template/CustomItem.h"

#include "platform/files/UserConfig.h"
#include "platform/text/Encoding.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragMoveEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIntValidator>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>

const QString OldTemplateFormMessage =
    QStringLiteral("Шаблон отчета старого формата не может быть открыт: конвертер repcore4 не преобразовал его");

namespace {

// Stands alone as the window title while there is no file name, even if the report already has a
// name.
const QString NewReportCaption = QStringLiteral("Новый отчет");

const QString PositionSection = DesignerConfSection(QStringLiteral("Position"));

}   // namespace

// Builds the window around the template sheet. The later steps use what the earlier ones made, so
// new steps should be placed with care.
TDesRepForm::TDesRepForm(QWidget* owner) : TCustomRepForm(owner)
{
    SetExprDesignMode(true);
    setObjectName(QStringLiteral("DesRepForm"));
    // The engine's result sheet stays hidden: the designer shows and stores the template sheet.
    TRepcoreGrid* result = CreateResultGrid();
    AppendSheet(result);
    result->hide();
    centralWidget()->layout()->addWidget(RepGrid);
    RepGrid->show();
    // Both the grid and its viewport are filtered: key releases are watched on the grid, drag and
    // drop events on the viewport. Without the second filter DropEvent would not be reached.
    RepGrid->installEventFilter(this);
    RepGrid->viewport()->installEventFilter(this);
    RepGrid->viewport()->setAcceptDrops(true);
    RepGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RepGrid, &QWidget::customContextMenuRequested, this, &TDesRepForm::ShowContextMenu);
    Commands()->BindGrid(*RepGrid);
    // The engine's click handler is kept and called first, so the designer adds its refresh to the
    // click instead of replacing what the engine does there.
    const auto engineClick = RepGrid->OnClick;
    RepGrid->OnClick = [this, engineClick] {
        if (engineClick)
            engineClick();
        UpdateDesignActions();
    };
    // A sheet smaller than 3 by 3 is enlarged, for example 1 row becomes 3, while a larger one
    // keeps its size.
    if (RepGrid->RowCount() < 3)
        RepGrid->SetRowCount(3);
    if (RepGrid->ColCount() < 3)
        RepGrid->SetColCount(3);
    KindPanel = new QLabel(this);
    KindPanel->setObjectName(QStringLiteral("KindPanel"));
    KindPanel->setMinimumWidth(160);
    StatusBar1->addWidget(KindPanel);

    // The actions must exist before the first UpdateDesignActions, which uses the looked-up
    // pointers without checking them, and before ReadSettings, because restoreState can place only
    // toolbars that are already there.
    BuildDesignCommands();
    // Finds the file menu too, so it has to run before ReadSettings; RebuildRecentMenu does
    // nothing without that menu.
    ReplaceFileCommands();
    // Enlarging the sheet above is preparation, not an edit by the user, so the window starts out
    // unmodified.
    SetModified(false);
    // The normal state and the size are defaults. They are set before ReadSettings, which may
    // maximize the window afterwards.
    setWindowState(Qt::WindowNoState);
    resize(1000, 680);
    ReadSettings();
    UpdateDesignerCaption();
    UpdateDesignActions();
    RepGrid->setFocus();
}

TDesRepForm::~TDesRepForm() = default;

// ---- engine window slots ----

bool TDesRepForm::GetModified()
{
    return RepGrid->Modify;
}

// The flag lives in the grid itself, so edits made by the grid and edits reported by the dialogs
// meet in one place.
void TDesRepForm::SetModified(bool modified)
{
    RepGrid->Modify = modified;
}

TCustomReportGrid* TDesRepForm::LastGrid() const
{
    return RepGrid;
}

// The section number is ignored: every section is designed on the same sheet.
TCustomReportGrid* TDesRepForm::SectionGrid(int) const
{
    return RepGrid;
}

QString TDesRepForm::GetReportElementName() const
{
    return QStringLiteral("DesignReport");
}

int TDesRepForm::AddSheet()
{
    const int index = TCustomRepForm::AddSheet();
    // Further sheets of a file are read into the one template sheet; their tabs are not shown.
    if (PageControl())
        PageControl()->hide();
    return index;
}

// ---- commands ----

QAction* TDesRepForm::DesignAction(const QString& name) const
{
    // Gives null for an unknown name. Callers here dereference the result at once, so a name used
    // in UpdateDesignActions must also be registered in BuildDesignCommands.
    const auto found = designActions_.find(name);
    return found == designActions_.end() ? nullptr : found->second;
}

// The name serves both as the object name and as the key for DesignAction, so registering a name
// twice would leave only the later action reachable by it.
QAction* TDesRepForm::AddDesignAction(const char* name, const QString& caption, std::function<void()> run,
                                      bool checkable)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(checkable);
    // A click flips a checkable action by itself, whether or not the command changed anything. The
    // refresh after run sets the mark back to the real state of the cell. It cannot start the
    // command again, because setChecked does not emit triggered.
    connect(action, &QAction::triggered, this, ShowingErrors(this, [this, run] {
        run();
        UpdateDesignActions();
    }));
    designActions_[QLatin1String(name)] = action;
    return action;
}

void TDesRepForm::BuildDesignCommands()
{
    // The handlers below keep a reference to this grid object, not to the RepGrid pointer, so the
    // grid must not be replaced while the actions exist.
    TDesGridReport& grid = *RepGrid;
    // One row gives two commands for a band kind: SetName changes the kind of the selected rows,
    // InsertName inserts new rows of that kind.
    struct TKindCommand
    {
        const char* SetName;
        const char* InsertName;
        int Kind;
        const char* InsertCaption;
    };
    const TKindCommand kinds[] = {
        {"TitleAct", "rbTitleAct", rkTitle, "Вставить строку в заголовок отчета"},
        {"PageHeadAct", "rbPageHeaderAct", rkPageHeader, "Вставить строку в заголовок страницы"},
        {"GroupHeadAct", "rbGroupHeaderAct", rkGroupHeader, "Вставить строку в заголовок группы"},
        {"DetailAct", "rbDetailAct", rkDetail, "Вставить строку детализации"},
        {"GroupFooterAct", "rbGroupFooterAct", rkGroupFooter, "Вставить строку в итог группы"},
        {"PageFootAct", "rbPageFooterAct", rkPageFooter, "Вставить строку в итог страницы"},
        {"FootAct", "rbFooterAct", rkFooter, "Вставить строку в заключение"},
    };
    // Opened by ShowContextMenu over the row headers. It holds the same action objects as the
    // design menu, so one check mark serves both places.
    rowMenu_ = new QMenu(this);
    QMenu* designMenu = menuBar()->addMenu(QStringLiteral("Дизайн"));
    QMenu* insertMenu = designMenu->addMenu(QStringLiteral("Вставить строку"));
    addToolBarBreak();
    DesignBar = addToolBar(QStringLiteral("Дизайн"));
    DesignBar->setObjectName(QStringLiteral("DesignBar"));
    for (const TKindCommand& command : kinds) {
        const int kind = command.Kind;
        QAction* set = AddDesignAction(command.SetName, RowKindCaption(kind), [&grid, kind] { SetSelectedRowKind(grid, kind); },
                                       true);
        rowMenu_->addAction(set);
        designMenu->addAction(set);
        // Shift is read when the command runs, not when the menu is built. With Shift held the
        // number of rows is asked for, otherwise one row is inserted.
        QAction* insert = AddDesignAction(command.InsertName, QString::fromUtf8(command.InsertCaption), [this, kind] {
            InsertBand(kind, QApplication::keyboardModifiers() & Qt::ShiftModifier);
        });
        insertMenu->addAction(insert);
    }
    QAction* change = AddDesignAction("ChangeGroupAct", QStringLiteral("Изменить... "), [this] { ChangeRowType(); });
    rowMenu_->addSeparator();
    rowMenu_->addAction(change);
    designMenu->addAction(change);
    designMenu->addAction(AddDesignAction("AddGroupAct", QStringLiteral("Новая группа"), [&grid] { AddGroup(grid); }));
    // Shows the keys of the current row's group. A row without a type falls back to group 0.
    designMenu->addAction(AddDesignAction("ShowGroupAct", QStringLiteral("Ключи группы"), [this] {
        const TRowType* type = RepGrid->Rows().FindRowType(RepGrid->CurrentRow);
        GroupWindow()->ShowGroup(type ? type->Group : 0);
        GroupWindow()->show();
        GroupWindow()->raise();
    }));
    designMenu->addSeparator();

    const std::pair<const char*, std::pair<const char*, int>> totals[] = {
        {"SumAct", {"Сумма столбца", TCellObject::agSum}},
        {"MaxAct", {"Максимум по столбцу", TCellObject::agMax}},
        {"MinAct", {"Минимум по столбцу", TCellObject::agMin}},
    };
    for (const auto& [name, total] : totals) {
        // Copied into a local for the handler to capture by value, since the table it comes from
        // is gone by the time the action is triggered.
        const int code = total.second;
        QAction* action =
            AddDesignAction(name, QString::fromUtf8(total.first), [&grid, code] { ToggleAggregate(grid, code); }, true);
        designMenu->addAction(action);
        DesignBar->addAction(action);
    }
    const std::pair<const char*, std::pair<const char*, TCellFlag>> flags[] = {
        {"NoReplAct", {"Не повторять", TCellFlag::NoRepeat}},
        {"NdashAct", {"Прочерк", TCellFlag::Dash}},
        {"CrossExtAct", {"Не расширять шахматку", TCellFlag::CrossExt}},
        {"FuncAct", {"Внешняя функция", TCellFlag::Action1}},
        {"FuncAAct", {"Внешняя функция с возможностью ввода", TCellFlag::Action2}},
    };
    for (const auto& [name, flag] : flags) {
        const TCellFlag which = flag.second;
        QAction* action =
            AddDesignAction(name, QString::fromUtf8(flag.first), [&grid, which] { ToggleCellFlag(grid, which); }, true);
        designMenu->addAction(action);
    }
    DesignAction(QStringLiteral("NdashAct"))->setToolTip(QStringLiteral("Прочерк если 0 "));
    designMenu->addSeparator();
    // Both commands run the same editor; the flag selects the cell's expression list or its nested
    // report list.
    QAction* expression =
        AddDesignAction("ExprAct", QStringLiteral("Выражение"), [this] { EditCellExpression(false); }, true);
    QAction* nested =
        AddDesignAction("OpenRepAct", QStringLiteral("Параметры"), [this] { EditCellExpression(true); }, true);
    for (QAction* action : {expression, nested}) {
        designMenu->addAction(action);
        DesignBar->addAction(action);
    }
    QAction* field = AddDesignAction("FieldAct", QStringLiteral("Поле"), [&grid] { ToggleQueryField(grid); }, true);
    designMenu->addAction(field);
    DesignBar->addAction(field);
    NumTable = new QLineEdit(this);
    NumTable->setObjectName(QStringLiteral("NumTable"));
    NumTable->setValidator(new QIntValidator(1, 999999, NumTable));
    NumTable->setMaximumWidth(50);
    DesignBar->addWidget(NumTable);
    // textEdited reports only typing, so the setText in UpdateDesignActions does not write the
    // number back into the cells. An emptied box still gets here, as the validator treats it as
    // unfinished input, and toInt then gives 0.
    connect(NumTable, &QLineEdit::textEdited, this, [this](const QString& text) {
        SetSelectedTableNumber(*RepGrid, text.toInt());
    });
    QAction* variables = AddDesignAction("VarAct", QStringLiteral("Переменные"), [this] { ShowVarWindow(); });
    QAction* query = AddDesignAction("QueryAction", QStringLiteral("Запрос"), [this] { ShowQueryList(); });
    query->setToolTip(QStringLiteral("Сформировать запрос"));
    QAction* source = AddDesignAction("EditAsXMLAct", QStringLiteral("Исходный код..."), [this] { EditSource(); });
    for (QAction* action : {variables, query, source}) {
        designMenu->addAction(action);
        DesignBar->addAction(action);
    }
}

// Keeps the engine's actions with their places in menus and toolbars, and changes only what they
// run.
void TDesRepForm::ReplaceFileCommands()
{
    const auto rebind = [this](const char* name, std::function<void()> run) {
        QAction* action = Commands()->Action(QLatin1String(name));
        // A command the engine does not offer is skipped, so the remaining ones are still rebound.
        if (!action)
            return;
        // Drops every receiver of the signal. Otherwise the engine's own open or save would run
        // beside the designer's.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, ShowingErrors(this, run));
    };
    rebind("OpenAct", [this] {
        const QString chosen = QFileDialog::getOpenFileName(
            this, QString(), QString(),
            QStringLiteral("Шаблон отчета (*.dbr);;Отчет (*.rpt);;XML (*.xml);;Все (*.dbr *.rpt *.xml)"));
        if (!chosen.isEmpty())
            OpenTemplate(chosen);
    });
    // A template without a file name has no target yet, so the first save asks for one.
    rebind("SaveAct", [this] {
        if (FileName.isEmpty())
            SaveTemplateAs();
        else
            SaveTemplate(FileName);
    });
    rebind("SaveAsAct", [this] { SaveTemplateAs(); });
    // The menu is recognized by its caption, so changing that caption in the engine means changing
    // it here, or the recent files lose their place.
    for (QAction* action : menuBar()->actions())
        if (action->text() == QStringLiteral("Файл"))
            fileMenu_ = action->menu();
}

// Derives the whole state of the commands from the current cell and row and writes nothing to the
// template, so it can be called after any change. It runs after clicks, key releases, commands,
// drops and openings.
void TDesRepForm::UpdateDesignActions()
{
    TDesGridReport& grid = *RepGrid;
    const int col = grid.CurrentCol;
    const int row = grid.CurrentRow;
    const TRowType* type = grid.Rows().FindRowType(row);
    // A row without a type is treated as a title row, the same default that ChangeRowType offers.
    const int kind = type ? type->Kind : static_cast<int>(rkTitle);
    const std::pair<const char*, int> kinds[] = {{"TitleAct", rkTitle},           {"PageHeadAct", rkPageHeader},
                                                 {"GroupHeadAct", rkGroupHeader}, {"DetailAct", rkDetail},
                                                 {"GroupFooterAct", rkGroupFooter}, {"PageFootAct", rkPageFooter},
                                                 {"FootAct", rkFooter}};
    for (const auto& [name, value] : kinds)
        DesignAction(QLatin1String(name))->setChecked(kind == value);
    const int aggregate = CurrentAggregate(grid);
    const std::pair<const char*, int> totals[] = {
        {"SumAct", TCellObject::agSum}, {"MaxAct", TCellObject::agMax}, {"MinAct", TCellObject::agMin}};
    for (const auto& [name, code] : totals) {
        // Totals can be chosen only in the band kinds that IsTotalKind admits. The check mark is
        // set independently, so a disabled action can still show an aggregate the cell holds.
        DesignAction(QLatin1String(name))->setEnabled(IsTotalKind(kind));
        DesignAction(QLatin1String(name))->setChecked(aggregate == code);
    }
    DesignAction(QStringLiteral("NoReplAct"))->setEnabled(kind == rkDetail);
    DesignAction(QStringLiteral("ShowGroupAct"))->setEnabled(kind == rkDetail);
    const std::pair<const char*, TCellFlag> flags[] = {{"NoReplAct", TCellFlag::NoRepeat}, {"NdashAct", TCellFlag::Dash},
                                                       {"CrossExtAct", TCellFlag::CrossExt}, {"FuncAct", TCellFlag::Action1},
                                                       {"FuncAAct", TCellFlag::Action2}};
    for (const auto& [name, flag] : flags)
        DesignAction(QLatin1String(name))->setChecked(CellFlag(grid, col, row, flag));
    const TCellProp* prop = grid.FindCellProp(col, row);
    const TCustomItem* item = prop ? prop->CellObject() : nullptr;
    // The cast gives null both for an empty cell and for an item of another class, so the two
    // marks below are simply cleared in those cases.
    const auto* cellObject = dynamic_cast<const TCellObject*>(item);
    DesignAction(QStringLiteral("ExprAct"))->setChecked(cellObject && cellObject->HasExpression());
    DesignAction(QStringLiteral("OpenRepAct"))->setChecked(cellObject && cellObject->HasRepList());
    const bool field = IsQueryFieldCell(grid, col, row);
    DesignAction(QStringLiteral("FieldAct"))->setChecked(field);
    // The table number belongs to query fields only. For other cells the box is disabled and
    // emptied, so it does not keep the number of the cell left before.
    NumTable->setEnabled(field);
    NumTable->setText(field && item ? QString::number(item->TableID) : QString());
    KindPanel->setText(item ? ItemKindName(item->Kind) : QString());
}

void TDesRepForm::ChangeRowType()
{
    const TGridRect selection = RepGrid->GetSelectionRect();
    // The dialog starts from the type of the first selected row, but its answer goes to the whole
    // selection. Row 0 is the header, so a selection with Top 0 is read from row 1.
    const TRowType* type = RepGrid->Rows().FindRowType(qMax(selection.Top, 1));
    TChangeGroupRowForm dialog(type ? type->Kind : static_cast<int>(rkTitle), type ? type->Group : 0, this);
    if (dialog.exec() == QDialog::Accepted)
        SetSelectedRowKind(*RepGrid, dialog.Kind(), dialog.Group());
}

void TDesRepForm::InsertBand(int kind, bool askCount)
{
    const int count = askCount ? InputNumber(1, QStringLiteral("999"), QStringLiteral("Количество строк"), this) : 1;
    InsertBandRows(*RepGrid, kind, count);
}

TVarForm* TDesRepForm::VarWindow()
{
    // Created on first request and bound to the variables of the template loaded at that moment.
    // The lambda lets the window ask whether a name is used in the sheet.
    if (!varForm_) {
        varForm_ = new TVarForm(*GetVariables(), [this](const QString& name) { return GridUsesName(*RepGrid, name); }, this);
        varForm_->setToolTip(QStringLiteral("%1-%2").arg(varForm_->windowTitle(), windowTitle()));
        varForm_->OnChanged = [this] { SetModified(true); };
    }
    return varForm_;
}

void TDesRepForm::ShowVarWindow()
{
    VarWindow()->show();
    VarWindow()->raise();
}

TGroupFieldForm* TDesRepForm::GroupWindow()
{
    // Bound to the key collection of the grid, so unlike the variables window it is kept when
    // another template is opened.
    if (!groupForm_) {
        groupForm_ = new TGroupFieldForm(*RepGrid->GroupKeys(), this);
        groupForm_->OnChanged = [this] { SetModified(true); };
    }
    return groupForm_;
}

void TDesRepForm::EditCellExpression(bool nestedReport)
{
    const int col = RepGrid->CurrentCol;
    const int row = RepGrid->CurrentRow;
    // Only cells that hold a TCellObject have these lists. For others nothing opens, and the
    // refresh after the command clears the mark that the click had set.
    auto* cell = dynamic_cast<TCellObject*>(CellItem(*RepGrid, col, row));
    if (!cell)
        return;
    quint32 modes = 0;
    if (nestedReport) {
        // Each status becomes one bit, so a status of 3 would give 8, and the sum tells the
        // builder which kinds of block to offer. A nested report gets these four; an expression
        // gets the whole range from bsValue to bsGroup, both included.
        modes = BuilderMode(bsValue) | BuilderMode(bsIf) | BuilderMode(bsData) | BuilderMode(bsReport);
    } else {
        for (int status = bsValue; status <= bsGroup; ++status)
            modes |= BuilderMode(status);
    }
    const QString title = nestedReport ? QStringLiteral("Вложенный отчет для ячейки (%1,%2)")
                                       : QStringLiteral("Выражение для ячейки (%1,%2)");
    // Modal to the designer: the cell whose list it edits stays while it is open.
    TBuildForm builder(nestedReport ? *cell->GetRepList() : *cell->GetExprList(), modes, title.arg(col).arg(row),
                       RepGrid, this);
    // The builder edits a copy, so a cancelled dialog leaves the cell's list as it was and the
    // template is not marked as modified.
    if (builder.exec() == QDialog::Accepted) {
        SetModified(true);
        RepGrid->Repaint();
    }
}

void TDesRepForm::ShowQueryList()
{
    TQueryListForm form(*GetDataSetItems(), RepGrid, this);
    if (form.exec() == QDialog::Accepted)
        SetModified(true);
}

void TDesRepForm::EditSource()
{
    // The editor receives the current sheet as XML, including changes not yet saved to the file.
    TEditXMLForm form(FromWin1251(ReportXml(false)), FileName, this);
    form.exec();
    if (!form.Saved)
        return;
    // The saved text was made from the current sheet, so the flag is cleared before the file is
    // opened again and the sheet is rebuilt from it.
    SetModified(false);
    OpenTemplate(form.FileName);
}

// ---- files ----

bool TDesRepForm::OpenTemplate(const QString& fileName)
{
    QFile file(fileName);
    // The kind is judged from the content, not from the extension. Zip remains when the file
    // cannot be read; OpenDocument then deals with the failure.
    TContentKind container = TContentKind::Zip;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray content = file.readAll();
        container = ReportContentKind(content);
        try {
            // Empty XML means a format that could not be converted. The check comes before
            // OpenDocument, so the template now open stays untouched when the file is refused.
            if (ReportXmlFromContent(content).isEmpty()) {
                ShowError(OldTemplateFormMessage, this);
                return false;
            }
        } catch (...) {
            // The engine's load reports it.
        }
    }
    OpenDocument(fileName, -1);
    // The outcome is read from FileName: if it is not the requested name, the document was not
    // taken over and AfterOpen must not run.
    if (FileName != fileName)
        return false;
    AfterOpen(fileName, container);
    if (Recent.Add(fileName))
        RebuildRecentMenu();
    return true;
}

// Loads without the old format message and without an entry in the recent files. The first 64
// bytes are enough here, because only the container kind is needed.
bool TDesRepForm::LoadTemplate(const QString& fileName)
{
    QFile file(fileName);
    const TContentKind container =
        file.open(QIODevice::ReadOnly) ? ReportContentKind(file.read(64)) : TContentKind::Zip;
    if (!LoadFile(fileName, -1))
        return false;
    AfterOpen(fileName, container);
    return true;
}

// Common end of both ways of opening. It expects the new content to be in the grid already and
// brings the tool windows, the sheet count and the caption into line with it.
void TDesRepForm::AfterOpen(const QString& fileName, TContentKind container)
{
    // The variables window belonged to the previous template; the keys are the new template's.
    delete varForm_;
    // The window may be showing a group number of the previous template, so it goes back to group
    // 0.
    if (groupForm_)
        groupForm_->ShowGroup(0);
    // Binary files are read but not written in that form: a template opened from one is saved as
    // Zip. Xml and Package are kept.
    container_ = container == TContentKind::Binary ? TContentKind::Zip : container;
    FileName = fileName;
    // Only the first sheet is designed. Deleting from the end keeps the indexes valid: with three
    // sheets, 2 goes and then 1, and 0 remains.
    while (SheetCount() > 1)
        DeleteSheet(SheetCount() - 1);
    // Comes after the sheets are deleted, so that tidying up does not leave a freshly opened
    // template marked as changed.
    SetModified(false);
    UpdateDesignerCaption();
    UpdateDesignActions();
}

// The format follows container_, not the extension of the name. Zip goes through the engine's own
// save; Package and Xml are written here.
bool TDesRepForm::SaveTemplate(const QString& fileName)
{
    if (container_ == TContentKind::Zip) {
        if (!SaveDocument(fileName, false))
            return false;
    } else {
        // Styles are compacted before the XML is produced, so the text written already reflects
        // it.
        CompactStyles();
        const QByteArray xml = ReportXml(false);
        const QByteArray content = container_ == TContentKind::Package ? PackReportArchive(xml) : xml;
        QFile file(fileName);
        // A failed open or a short write throws before the name and the flag are updated, so the
        // template still counts as modified under its former name.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            throw Exception(QStringLiteral("Не удалось записать файл %1").arg(fileName));
        FileName = fileName;
        SetModified(false);
    }
    UpdateDesignerCaption();
    return true;
}

bool TDesRepForm::SaveTemplateAs()
{
    QString filter;
    const QString chosen = QFileDialog::getSaveFileName(
        this, QString(), FileName,
        QStringLiteral("Шаблон отчета (*.dbr);;Отчет (*.rpt);;XML документ (*.xml)"), &filter);
    if (chosen.isEmpty())
        return false;
    // Here the extension does decide: "a.XML" gives Xml, since case is ignored, while "a.rpt" or a
    // name without an extension gives Zip. A template opened as Package therefore becomes one of
    // these two.
    container_ = QFileInfo(chosen).suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0
                     ? TContentKind::Xml
                     : TContentKind::Zip;
    return SaveTemplate(chosen);
}

// The grid's title stands in for a missing report name: with an empty ReportName, the title
// "Sales" and the file "a.dbr", the window shows "Sales - a.dbr".
void TDesRepForm::UpdateDesignerCaption()
{
    QString title = ReportName;
    if (title.isEmpty())
        title = RepGrid->ReportTitle;
    setWindowTitle(FileName.isEmpty() ? NewReportCaption : title + QStringLiteral(" - ") + FileName);
}

void TDesRepForm::RebuildRecentMenu()
{
    if (!fileMenu_)
        return;
    // Deleting an action also removes it from the menu, so the positions counted below refer to
    // the permanent items only.
    qDeleteAll(recentActions_);
    recentActions_.clear();
    const QList<QAction*> items = fileMenu_->actions();
    // New entries go in front of the last two permanent items: with 6 items that is before index
    // 4. With fewer than two, the null pointer makes insertAction append. Since each entry is
    // inserted before the same item, the order of the list is kept.
    QAction* before = items.size() >= 2 ? items[items.size() - 2] : nullptr;
    for (int i = 0; i < Recent.Files.size(); ++i) {
        const QString path = Recent.Files[i];
        auto* action = new QAction(QStringLiteral("%1 %2").arg(i).arg(path), fileMenu_);
        action->setObjectName(QStringLiteral("Recent%1").arg(i));
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, ShowingErrors(this, [this, path] { OpenTemplate(path); }));
        fileMenu_->insertAction(before, action);
        recentActions_ << action;
    }
}

// ---- settings ----

void TDesRepForm::ReadSettings()
{
    Recent.Load();
    RebuildRecentMenu();
    try {
        const QString state = ReadConfString(PositionSection, QStringLiteral("ToolBars"), {});
        // Toolbars are matched by object name, so renaming DesignBar would lose its stored
        // position.
        if (!state.isEmpty())
            restoreState(QByteArray::fromBase64(state.toLatin1()));
        // Anything but "1", including a missing value, leaves the normal state set by the
        // constructor.
        if (ReadConfString(PositionSection, QStringLiteral("Max"), {}) == QLatin1String("1"))
            setWindowState(Qt::WindowMaximized);
    } catch (...) {
        // A damaged configuration leaves the designed places.
    }
}

// Writes the keys that ReadSettings reads. A configuration that cannot be written is passed over,
// so closing the window still goes on.
void TDesRepForm::WriteSettings()
{
    Recent.Save();
    try {
        WriteConfString(PositionSection, QStringLiteral("Max"), isMaximized() ? QStringLiteral("1") : QStringLiteral("0"));
        WriteConfString(PositionSection, QStringLiteral("ToolBars"), QString::fromLatin1(saveState().toBase64()));
    } catch (...) {
    }
}

// False when the user cancels the file dialog, so the caller can tell that nothing was saved.
bool TDesRepForm::SaveChanges()
{
    return FileName.isEmpty() ? SaveTemplateAs() : SaveTemplate(FileName);
}

void TDesRepForm::closeEvent(QCloseEvent* event)
{
    // The engine decides first whether the window may close. If it refuses, the tool windows stay
    // open and no settings are written.
    TCustomRepForm::closeEvent(event);
    if (event->isAccepted()) {
        if (varForm_)
            varForm_->close();
        if (groupForm_)
            groupForm_->close();
        WriteSettings();
    }
}

// ---- dropping and menus ----

bool TDesRepForm::DropEvent(QEvent* event)
{
    // Enter and move events derive from QDropEvent, so the cast holds for the three types that
    // eventFilter passes on.
    auto* drag = static_cast<QDropEvent*>(event);
    const TGridCoord cell = RepGrid->MouseToCell(drag->position().toPoint().x(), drag->position().toPoint().y());
    // Column 0 and row 0 are headers and take no drop.
    const bool overCell = cell.X >= 1 && cell.Y >= 1;
    // Returning true even for a refused drag keeps the event from the grid's own handling.
    if (!drag->mimeData()->hasFormat(DragRepObjectMimeType) || !overCell) {
        drag->ignore();
        return true;
    }
    // Enter and move only signal that a drop is possible here; the cell changes on the drop
    // itself.
    if (event->type() != QEvent::Drop) {
        drag->acceptProposedAction();
        return true;
    }
    try {
        std::optional<TDragRepObject> object = DecodeDragRepObject(drag->mimeData());
        // AcceptDrop can still turn the object down after decoding. The cell has not been touched
        // by then.
        if (!object || !AcceptDrop(*object))
            return true;
        TCellProp* prop = RepGrid->GetCellProp(cell.X, cell.Y);
        TCustomItem* item = prop ? prop->GetCellObject() : nullptr;
        if (!item)
            return true;
        // The item takes over the object's data and the cell shows its text. Both are changed
        // together, so the visible text matches what the item refers to.
        ApplyDragObject(*object, *item);
        prop->Text = object->Text;
        SetModified(true);
        RepGrid->GoToCell(cell.X, cell.Y, true);
        RepGrid->Repaint();
        drag->acceptProposedAction();
        UpdateDesignActions();
    } catch (...) {
        // A failed drop changes nothing worth a message.
    }
    return true;
}

bool TDesRepForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RepGrid->viewport() &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop))
        return DropEvent(event);
    // The keyboard can move to another cell without a click, so the marks are refreshed on
    // release. The event is then passed on and not consumed.
    if (watched == RepGrid && event->type() == QEvent::KeyRelease)
        UpdateDesignActions();
    return TCustomRepForm::eventFilter(watched, event);
}

void TDesRepForm::ShowContextMenu(const QPoint& point)
{
    // A scroll area gives the point in its viewport's coordinates.
    const TGridCoord cell = RepGrid->MouseToCell(point.x(), point.y());
    const QPoint global = RepGrid->viewport()->mapToGlobal(point);
    // Column 0 beside a row opens the row kinds. The corner, where both coordinates are 0, gets
    // the cell menu like the rest of the sheet.
    if (cell.X == 0 && cell.Y >= 1) {
        rowMenu_->popup(global);
        return;
    }
    // Made anew each time from the grid's current actions and deleted on closing. The menu does
    // not own the actions added to it, so they survive.
    QMenu* cellMenu = new QMenu(this);
    cellMenu->setAttribute(Qt::WA_DeleteOnClose);
    cellMenu->addActions(RepGrid->actions());
    cellMenu->popup(global);
}
