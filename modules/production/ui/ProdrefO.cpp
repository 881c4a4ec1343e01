/*
 * Shows and edits the equipment units of one enterprise from sprinv, and lets a caller pick units
 * from them. OpenForFactory and RFOpenBase lead to OpenEquipmentList, which builds the statement,
 * opens ob, lays out the grid and only then hooks AfterScroll. From there a move to another row
 * runs afterScroll, which posts the pending edit, sets the choice buttons and refreshes the lower
 * panel. Code that walks or appends rows turns scrolling_ off to suspend this, and Choices carries
 * the marked inventory numbers to bulk writes and to the caller.
 */
#include "modules/production/ui/ProdrefO.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ObjectStructure.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/core/SubstanceReports.h"
#include "modules/production/ui/ProdrefOb.h"
#include "modules/production/ui/ProdrefPr.h"
#include "modules/production/ui/ProdrefSt.h"
#include "modules/production/ui/ProdrefStD.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ProdrefVV.h"
#include "modules/production/ui/ProdrefoF.h"
#include "modules/production/ui/ReferenceDispatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/GridSort.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/db/FilterCondition.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace prodref {

namespace {

// One text for a failed post of whatever cause: postUnit catches every exception and does not look
// at its message.
const QString PostFailure =
    QStringLiteral("Данный инв.№ уже описан или не указан совсем или не выбран тип оборудования!");

// The distinct values the statement gives for the unit, ascending, joined by ";".
QString JoinedValues(const QString& sql, const QString& enterprise, const QString& inventoryNumber)
{
    // Distinctness and order are the work of the statement; the rows are only joined here, so 3, 7
    // and 12 give "3;7;12" and no rows give an empty string. The two values are bound by position,
    // so a statement has to name kodp before in_.
    QStringList values;
    for (const QVariantList& row : DM->QueryRows(sql, {enterprise, inventoryNumber}))
        values << row.value(0).toString();
    return values.join(QLatin1Char(';'));
}

}   // namespace

TFProdrefO::TFProdrefO(QWidget* owner) : TReferenceForm(owner)
{
    setObjectName(QStringLiteral("FProdrefO"));
    setWindowTitle(QStringLiteral("Краткая техническая характеристика оборудования"));
    resize(1100, 700);
    QVBoxLayout* content = CreateDocPanel();
    BuildBars(content);
    MarkAllAct = AddOwnAction("MarkAllAct", QStringLiteral("Отметить все"));
    EnterAct = AddOwnAction("EnterAct", QStringLiteral("Ввод"));
    RepeatAct = AddOwnAction("RepeatAct", QStringLiteral("Повтор"));
    DeleteAct = AddOwnAction("DeleteAct", QStringLiteral("Удалить"));
    // The button offers two different deletions: N4 empties the selected field of the current row,
    // N5 removes the row.
    DeleteMenu = new QMenu(this);
    N4 = DeleteMenu->addAction(QStringLiteral("Очистить поле"));
    N5 = DeleteMenu->addAction(QStringLiteral("Удалить запись"));
    DeleteAct->setMenu(DeleteMenu);
    ClassifierAct = AddOwnAction("ClassifierAct", QStringLiteral("Классификатор"));
    MaterialsAct = AddOwnAction("MaterialsAct", QStringLiteral("Сырье,материалы"));
    FilterAct = AddOwnAction("FilterAct", QStringLiteral("Фильтр"));
    FilterAct->setCheckable(true);   // checked while filtering is on
    FindAct = AddOwnAction("FindAct", QStringLiteral("Поиск"));
    ServiceAct = AddOwnAction("ServiceAct", QStringLiteral("Сервис"));
    ServiceMenu = new QMenu(this);
    N7 = ServiceMenu->addAction(QStringLiteral("Сохранить настройки"));
    N9 = ServiceMenu->addAction(QStringLiteral("Восстановить настройки по умолчанию"));
    N6 = ServiceMenu->addAction(QStringLiteral("Восстановить структуру предприятия"));
    N8 = ServiceMenu->addAction(QStringLiteral("Удалить структуру предприятия"));
    ServiceAct->setMenu(ServiceMenu);
    FileAct->setMenu(ServiceMenu);
    FileAct->setEnabled(true);
    PrintMenu = new QMenu(this);
    // The captions are narrow literals and are converted with fromUtf8 when the menu is filled;
    // caption and handler stand side by side so that a new print needs one more line here.
    const std::pair<const char*, void (TFProdrefO::*)()> prints[] = {
        {"Краткая характеристика оборудования", &TFProdrefO::ToolButton13Click},
        {"Перечень оборудования, в котором обращается опасное вещество", &TFProdrefO::N2Click},
        {"Данные о распределении опасных веществ по оборудованию", &TFProdrefO::N3Click}};
    for (const auto& [caption, handler] : prints)
        connect(PrintMenu->addAction(QString::fromUtf8(caption)), &QAction::triggered, this, handler);
    SetPrintMenu(PrintMenu);
    MarkAllAct->setVisible(MS.MultiSelect);

    // Without DM the data sets are created with no connection, so the window can be constructed,
    // but opening the list needs DM.
    ob = new TkvIBDataSet(DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr);
    ob->Name = QStringLiteral("ob");
    ob->SetTablename(QStringLiteral("sprinv"));
    ob->OnlyDataField = true;   // the names beside the codes are the database's
    ob->CanInsert = false;      // new units come from "Ввод" and "Повтор" only
    ob->CanEdit = ob->CanDelete = !MS.ReadOnly;
    // These four are not columns of sprinv: calcFields fills them for each row. HARI is the
    // longest because it joins three names; the others hold lists joined by ";".
    const std::pair<const char*, int> calculated[] = {{"HARI", 500}, {"IZAV", 250}, {"NVIP", 250}, {"OTXI", 250}};
    for (const auto& [name, size] : calculated)
        ob->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = size;
    ob->OnCalcFields = [this](TDataSet* row) { calcFields(row); };
    // A new row belongs to the current enterprise from the start. The place codes are preset only
    // where a default is given: an empty string, or -1 for the section, leaves the column unset.
    ob->OnNewRecord = [this](TDataSet* row) {
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(MS.Factory);
        const std::pair<const char*, QString> defaults[] = {
            {"NZ", DefaultWorkshop}, {"KPP", DefaultProduction}, {"IDKTP", DefaultProcess}, {"IDPP", DefaultSite}};
        for (const auto& [field, value] : defaults)
            if (!value.isEmpty())
                row->FieldByName(QLatin1String(field))->SetAsString(value);
        if (DefaultSection != -1)
            row->FieldByName(QStringLiteral("KOBJ"))->SetAsInteger(DefaultSection);
    };
    // An open restriction list is read again after a post, so that inRestriction searches rows
    // that reflect the change just written.
    ob->AfterPost = [this](TDataSet*) {
        if (obf->Active()) {
            obf->Close();
            obf->Open();
        }
    };
    FilterDialog = new TFProdrefoF(this);
    ob->SetOnFilterRecord([this](TDataSet* unit, bool& accept) { accept = FilterDialog->Accepts(*unit); });
    // Filtering goes off before it goes on again, so that the rows are tested afresh when a filter
    // was already active and only its conditions changed. scrolling_ is off meanwhile, since both
    // switches may move the current row; afterScroll then runs once for the row that remains.
    FilterDialog->OnClose = [this](bool accepted) {
        scrolling_ = false;
        ob->SetFiltered(false);
        ob->SetFiltered(accepted);
        scrolling_ = true;
        FilterAct->setChecked(accepted);
        afterScroll();
    };
    DS = new TDataSource(ob);
    obf = new TkvIBDataSet(DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr);
    obf->Name = QStringLiteral("obf");

    // The list and the lower panel share one container, so RFOpenBase can hide both with one call
    // for an enterprise that is not a leaf.
    DataPanel = new QWidget(DocPanel);
    DataPanel->setObjectName(QStringLiteral("DataPanel"));
    auto* data = new QVBoxLayout(DataPanel);
    data->setContentsMargins(0, 0, 0, 0);
    KVGrid1 = new TKVGrid(DataPanel);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    Layout = DesignEquipmentLayout();
    for (int i = 0; i < Layout.Fields.size(); ++i) {
        TkvColumn* column = AddGridColumn(KVGrid1, Layout.Fields[i], Layout.Captions[i]);
        // Positions 1 to 8 of the design layout get the ellipsis button, whose click runs
        // ToolButton8Click through OnEditButtonClick.
        if (i == 1 || i == 2 || i == 3 || (i >= 4 && i <= 8))
            column->ButtonStyle = cbsEllipsis;
    }
    KVGrid1->horizontalHeader()->setSectionsMovable(true);
    // The column is passed as a function, not as a number, because applyLayout assigns
    // StretchedColumn anew each time the list opens.
    KeepGridColumnFitted(*KVGrid1, [this] { return StretchedColumn; }, 100);
    KVGrid1->SetDataSource(DS);
    // Red is worked out from Choices whenever a cell is drawn, so a change of the marks shows only
    // after RepaintMarks asks for a redraw.
    KVGrid1->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool) {
        if (ob->Active() && !ob->IsEmpty() && IndexOfMarked(CurrentInventoryNumber()) >= 0)
            fontColor = Qt::red;
    };
    KVGrid1->OnDblClick = [this](QObject*) {
        ListDoubleClick([this] { ToggleMark(CurrentInventoryNumber()); },
                        [this] { ToolButton2Click(); }, [this] { ToolButton8Click(); });
    };
    KVGrid1->OnEditButtonClick = [this](QObject*) { ToolButton8Click(); };
    KVGrid1->OnMouseDown = [this](QObject*, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int, int) {
        // The comparison is exact, so Ctrl+Shift does not count. At least one mark is needed
        // because MarkDownToCurrent starts from the last one.
        if (button == Qt::LeftButton && modifiers == Qt::ShiftModifier && !Choices.isEmpty())
            MarkDownToCurrent();
    };
    // A click on the title of a stored column orders the list by it.
    KVGrid1->OnTitleClick = [this](TColumn* column) {
        const TField* field = ob->Active() ? ob->FindField(column->FieldName()) : nullptr;
        // Calculated columns such as HARI do not exist in the table, so the statement could not
        // order by them.
        if (!field || field->FieldKind != fkData)
            return;
        for (int i = 0; i < KVGrid1->Columns().Count(); ++i)
            if (KVGrid1->Columns()[i] == column)
                SortGridByColumn(*KVGrid1, i, [](TkvIBDataSet& list) {
                    // An edit in progress is settled and committed before the list is reordered.
                    list.CheckBrowseMode();
                    DM->MainTR.CommitRetaining();
                });
    };
    data->addWidget(KVGrid1, 1);
    LowerPanel = new QWidget(DataPanel);
    LowerPanel->setObjectName(QStringLiteral("LowerPanel"));
    auto* lower = new QVBoxLayout(LowerPanel);
    lower->setContentsMargins(0, 0, 0, 0);
    LowerPanel->setFixedHeight(291);
    LowerPanel->setVisible(false);
    data->addWidget(LowerPanel);
    content->addWidget(DataPanel, 1);

    for (QAction* action : {EnterAct, DeleteAct, RepeatAct})
        action->setVisible(!MS.ReadOnly);
    ShowPickerBars();
    HelpAct->setEnabled(MS.CanSelect);
    setWindowState(Qt::WindowMaximized);

    connect(SelectAct, &QAction::triggered, this, &TFProdrefO::ToolButton2Click);
    connect(MarkAct, &QAction::triggered, this, &TFProdrefO::ToolButton3Click);
    connect(MarkAllAct, &QAction::triggered, this, &TFProdrefO::ToolButton14Click);
    connect(EnterAct, &QAction::triggered, this, &TFProdrefO::ToolButton6Click);
    connect(RepeatAct, &QAction::triggered, this, &TFProdrefO::ToolButton11Click);
    connect(N4, &QAction::triggered, this, &TFProdrefO::N4Click);
    connect(N5, &QAction::triggered, this, &TFProdrefO::ToolButton7Click);
    connect(ClassifierAct, &QAction::triggered, this, &TFProdrefO::ToolButton8Click);
    connect(MaterialsAct, &QAction::triggered, this, &TFProdrefO::ToolButton15Click);
    connect(FilterAct, &QAction::triggered, this, &TFProdrefO::ToolButton16Click);
    connect(FindAct, &QAction::triggered, this, [this] { KVGrid1->ShowFindDialog(); });
    connect(BackAct, &QAction::triggered, this, &TFProdrefO::ToolButton4Click);
    connect(TopBackAct, &QAction::triggered, this, &TFProdrefO::ToolButton4Click);
    connect(N7, &QAction::triggered, this, &TFProdrefO::N7Click);
    connect(N9, &QAction::triggered, this, &TFProdrefO::N9Click);
    connect(N6, &QAction::triggered, this, ShowingErrors(this, [this] { N6Click(); }));
    connect(N8, &QAction::triggered, this, ShowingErrors(this, [this] { N8Click(); }));
}

TFProdrefO::~TFProdrefO()
{
    // The edit is posted with cancel set, so a row the database refuses is dropped after the
    // message and cannot hold up the closing.
    postUnit(true);
    // Both lower windows go while ob still lives: HazardWindow was built on ob, and the group
    // window posts its flows as it is deleted.
    delete HazardWindow;
    freeGroupPanel();
    // The handlers capture this window, so they are detached before the data sets close. The grid
    // lets go of DS before DS is deleted, and DS goes before the data set it refers to.
    ob->AfterScroll = nullptr;
    ob->AfterPost = nullptr;
    ob->OnCalcFields = nullptr;
    KVGrid1->SetDataSource(nullptr);
    obf->Close();
    ob->Close();
    delete DS;
    delete obf;
    delete ob;
}

// An empty result means that there is no current unit, either because the list is closed or
// because it has no rows; the callers test for this instead of checking ob themselves.
QString TFProdrefO::CurrentInventoryNumber() const
{
    return ob->Active() && !ob->IsEmpty() ? ob->FieldByName(QStringLiteral("IN_"))->AsString() : QString();
}

// Posts the current row with a commit and returns false after telling the user of a failure. With
// cancel set the failed edit is thrown away, as needed before closing or reopening the list;
// without it the edit is not cancelled and the user can correct it, so the caller has to stop what
// it was doing.
bool TFProdrefO::postUnit(bool cancel)
{
    try {
        DM->PostAndCommit(*ob, true);
        return true;
    } catch (...) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), PostFailure, QMessageBox::Ok);
        box.exec();
        if (cancel && ob->Active())
            ob->Cancel();
        return false;
    }
}

// Runs for each calculated row and sends three queries for a row that has an inventory number, so
// its cost grows with the rows shown. HARI comes from fields of the row itself and is set even
// without a number; the separating spaces stay when a part is empty.
void TFProdrefO::calcFields(TDataSet* row)
{
    const auto text = [row](const char* name) { return row->FieldByName(QLatin1String(name))->AsString(); };
    row->FieldByName(QStringLiteral("HARI"))->SetAsString(text("NKOB") + QLatin1Char(' ') + text("MAR") +
                                                          QLatin1Char(' ') + text("NAMEORG"));
    const QString unit = text("IN_"), enterprise = text("KODP");
    // A row just being entered has no inventory number yet; its three lists stay empty and no
    // query is sent.
    if (unit.isEmpty())
        return;
    row->FieldByName(QStringLiteral("IZAV"))->SetAsString(JoinedValues(
        QStringLiteral("select distinct niz from b0101 where kodp=? and in_=? and year_=0 order by 1"), enterprise, unit));
    row->FieldByName(QStringLiteral("NVIP"))->SetAsString(JoinedValues(
        QStringLiteral("select distinct s.num from wp_sys s join wp_potr p on s.id=p.oid where p.kodp=? and p.in_=? "
                       "order by 1"),
        enterprise, unit));
    row->FieldByName(QStringLiteral("OTXI"))->SetAsString(JoinedValues(
        QStringLiteral("select distinct k.ktv786 from klotx k join invobr i on k.id=i.id1 where i.kodp=? and i.in_=? "
                       "order by 1"),
        enterprise, unit));
}

bool TFProdrefO::inRestriction(const QString& inventoryNumber) const
{
    // A closed obf means that no restriction applies and every unit may be chosen. With obf open
    // the answer comes from Locate, which moves the cursor of obf although the method is const.
    return !obf->Active() || obf->Locate(QStringLiteral("IN_"), inventoryNumber, {});
}

void TFProdrefO::afterScroll()
{
    // Bulk operations clear scrolling_ while they move through ob; without this check each step
    // would post and rebuild the lower panel.
    if (!scrolling_)
        return;
    // Posting comes first. If it fails, the buttons and the lower panel are left as they were
    // until the row is corrected.
    if (!postUnit(false))
        return;
    const bool choosable = ob->Active() && !ob->IsEmpty() && inRestriction(CurrentInventoryNumber());
    SelectAct->setEnabled(choosable);
    MarkAct->setEnabled(choosable);
    // At most one of the two panels is up, since ToolButton15Click deletes HazardWindow before it
    // sets GroupShown.
    if (HazardWindow)
        HazardWindow->OpenForUnit();
    if (GroupShown)
        buildGroupPanel();
}

void TFProdrefO::OpenForFactory()
{
    QString filter = Restriction;
    QVariantMap params = RestrictionParams;
    // The dispatcher's condition counts only when the window was opened for choosing; otherwise
    // only Restriction narrows the list.
    if (MS.CanSelect && !DispatchFilter.trimmed().isEmpty()) {
        // Another module's condition on sprinv's columns, read with its names checked and its values bound.
        TFilterNames names = TableFilterNames(DM->MainDB, QStringLiteral("SPRINV"));
        names.ParamPrefix = QStringLiteral("CALLER");
        QString condition;
        try {
            const TFilterCondition parsed = ParseFilterCondition(DispatchFilter, names);
            condition = parsed.Sql;
            for (const auto& [name, value] : parsed.Values)
                params.insert(name, value);
        } catch (const EFilterConditionError& error) {
            // A condition that cannot be read becomes 1=0, so the list opens empty. Leaving it out
            // would offer units the caller meant to exclude.
            ShowError(QStringLiteral("Условие отбора оборудования не распознано, оборудование не показано:\n") +
                      error.Message, this);
            condition = QStringLiteral("1=0");
        }
        // Each part gets its own parentheses, so that an "or" inside one cannot reach past the
        // "and": "a=1 or a=2" with "b=3" becomes "(a=1 or a=2) and (b=3)".
        if (!condition.isEmpty())
            filter = filter.isEmpty() ? condition : QLatin1Char('(') + filter + QStringLiteral(") and (") + condition + QLatin1Char(')');
    }
    OpenEquipmentList(filter, params);
}

// Reopens the list for MS.Factory with the layout stored in the settings file. The filter enters
// the statement as text, so it must be a condition on columns of sprinv whose values are
// parameters found in params. The name kodp is taken by the enterprise.
void TFProdrefO::OpenEquipmentList(const QString& filter, const QVariantMap& params)
{
    InNavigator = RF->Window() != nullptr;
    // The pending edit has to be saved before ob is closed and its statement cleared. AfterScroll
    // stays unhooked until the columns are laid out, so opening and Locate do not trigger
    // afterScroll.
    postUnit(true);
    ob->AfterScroll = nullptr;
    ob->CloseAndClearSql();
    Layout = ReadEquipmentLayout(MS.IniFileName);
    // The stored order enters the statement only as columns of the table.
    QStringList order;
    // Each item is cut into a column name and an optional direction. "nz desc, in_" gives "NZ
    // desc,IN_"; a name that is not a column of the table is dropped, and a direction other than
    // "desc" is ignored.
    for (const QString& item : Layout.Order.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString column = item.trimmed().section(QLatin1Char(' '), 0, 0);
        const bool descending = item.trimmed().section(QLatin1Char(' '), 1).trimmed().compare(QLatin1String("desc"),
                                                                                               Qt::CaseInsensitive) == 0;
        if (IsTableColumn(QStringLiteral("SPRINV"), column))
            order << column.toUpper() + (descending ? QStringLiteral(" desc") : QString());
    }
    // With nothing usable stored, the list is ordered by inventory number. N6Click later compares
    // CurrentOrder with IN_ to decide which levels to derive.
    CurrentOrder = order.isEmpty() ? QStringLiteral("IN_") : order.join(QLatin1Char(','));
    DM->MainTR.EnsureStarted();
    ob->AutoGen = true;
    ob->SelectSQL().SetText(QStringLiteral("select * from sprinv where kodp=:kodp") +
                            (filter.isEmpty() ? QString() : QStringLiteral(" and (") + filter + QLatin1Char(')')) +
                            QStringLiteral(" order by ") + CurrentOrder);
    ob->Params().ParamByName(QStringLiteral("kodp")).SetAsString(MS.Factory);
    SetDataSetParams(*ob, params);
    ob->Open();
    if (!InitialCode.isEmpty())
        ob->Locate(QStringLiteral("IN_"), InitialCode, {});
    applyLayout();
    // The hook returns once the row and the columns are in place, and afterScroll is called once
    // by hand for the first row. Fitting comes last, since it needs the StretchedColumn that
    // applyLayout has found.
    ob->AfterScroll = [this](TDataSet*) { afterScroll(); };
    afterScroll();
    fitStretchedColumn();
}

void TFProdrefO::applyLayout()
{
    StretchedColumn = -1;
    QHeaderView* header = KVGrid1->horizontalHeader();
    // Sections go back to their own positions from left to right. With 2, 0, 1 on screen, moving 0
    // to the front gives 0, 2, 1, and moving 1 to the second place gives 0, 1, 2. After that,
    // column i and stored item i match.
    for (int visual = 0; visual < header->count(); ++visual)   // the stored order is the grid's order
        header->moveSection(header->visualIndex(visual), visual);
    for (int i = 0; i < KVGrid1->Columns().Count(); ++i) {
        TkvColumn* column = KVGrid1->Column(i);
        column->SetFieldName(Layout.Fields.value(i));
        column->SetTitle(Layout.Captions.value(i));
        // An empty, unreadable or zero width marks the column that takes the spare room. Widths
        // "80", "", "120" make column 1 the stretched one; if several qualify, the last wins, and
        // if none does, StretchedColumn stays -1.
        bool number = false;
        const int width = Layout.Widths.value(i).trimmed().toInt(&number);
        if (number && width != 0)
            column->SetWidth(width);
        else
            StretchedColumn = i;
    }
}

void TFProdrefO::fitStretchedColumn()
{
    if (StretchedColumn >= 0)
        FitGridColumnToWidth(*KVGrid1, StretchedColumn, 100);
}

void TFProdrefO::RFOpenBase()
{
    // The edit is saved while MS.Factory still names the old enterprise. The marks are cleared
    // because they are inventory numbers of that enterprise and could match other units in the new
    // one.
    postUnit(true);
    ob->Close();
    Choices.clear();
    MS.Factory = RF->Factory;
    // Only a leaf enterprise gets a list. For others ob stays closed and the panel hidden, and
    // methods that ask CurrentInventoryNumber see an empty number.
    const bool leaf = DM->CurrentEnterpriseIsLeaf();
    DataPanel->setVisible(leaf);
    if (leaf)
        OpenEquipmentList(QString());
}

bool TFProdrefO::HasData(const QString& factory)
{
    // One row is enough to answer, so the query stops at the first.
    return DM && !DM->GetSQL(QStringLiteral("select first 1 in_ from sprinv where kodp=:kodp"), {factory}).isEmpty();
}

void TFProdrefO::ToolButton2Click()
{
    // The window stays open while the current row cannot be saved. Without marks the current unit
    // becomes the choice; with marks it is not added.
    if (!postUnit(false))
        return;
    if (Choices.isEmpty() && !CurrentInventoryNumber().isEmpty())
        Choices << CurrentInventoryNumber();
    CloseWindowOrNavigator(InNavigator);
}

void TFProdrefO::ToolButton3Click()
{
    if (!CurrentInventoryNumber().isEmpty())
        ToggleMark(CurrentInventoryNumber());
}

void TFProdrefO::ToolButton14Click()
{
    // Marking walks through the list, so the reaction to scrolling is off. Units that
    // inRestriction refuses are not accepted for marking.
    scrolling_ = false;
    MarkAllRows(*ob, [this] { return CurrentInventoryNumber(); },
                [this](const QString& unit) { return inRestriction(unit); });
    scrolling_ = true;
}

// Extends the marks from the unit marked last, in the order of the list. With units A to E and B
// marked last, a click on D adds C and D. A click on A, above the last mark, adds everything below
// it: C, D and E.
void TFProdrefO::MarkDownToCurrent()
{
    if (Choices.isEmpty() || CurrentInventoryNumber().isEmpty())
        return;
    const QString clicked = CurrentInventoryNumber();
    scrolling_ = false;
    const TBookmark place = ob->GetBookmark();
    ob->DisableControls();
    QStringList units;
    for (ob->First(); !ob->Eof(); ob->Next())
        units << CurrentInventoryNumber();
    // The clicked row is current again before the controls are enabled, so the grid does not show
    // the walk.
    ob->GotoBookmark(place);
    ob->EnableControls();
    scrolling_ = true;
    // A last mark that is not in the list gives -1, and marking then starts at the first row.
    const qsizetype last = units.indexOf(Choices.last()), target = units.indexOf(clicked);
    const qsizetype end = target > last ? target : units.size() - 1;
    for (qsizetype i = last + 1; i <= end; ++i)
        if (!Choices.contains(units[i]))
            Choices << units[i];
    RepaintMarks();
}

void TFProdrefO::ToolButton6Click()
{
    if (!ob->Active())
        return;
    // Kind and number are both asked for before the list is touched, so cancelling either question
    // leaves nothing to undo.
    const std::optional<int> kob = PickEquipmentKind(QString());
    if (!kob)
        return;
    const std::optional<QString> unit =
        AskText(this, QStringLiteral("Ввод оборудования"), QStringLiteral("Укажите инвентарный номер:"));
    if (!unit)
        return;
    // Append moves the current row, and afterScroll would try to post the new record before its
    // fields are filled. CanInsert is open just for this record; both flags are set back before
    // the result is examined.
    scrolling_ = false;
    ob->CanInsert = true;
    ob->Append();
    ob->FieldByName(QStringLiteral("IN_"))->SetAsString(*unit);
    ob->FieldByName(QStringLiteral("KOB"))->SetAsInteger(*kob);
    const bool posted = postUnit(true);
    ob->CanInsert = false;
    scrolling_ = true;
    if (!posted)
        return;
    // The names beside the codes come from the database, so the new row is read again to show
    // them. The navigator is then told that the enterprise has data.
    ob->Refresh();
    afterScroll();
    if (ob->RecordCount() == 2)
        fitStretchedColumn();
    RF->SetHasData(MS.Factory, true);
}

void TFProdrefO::ToolButton11Click()
{
    // The pending edit is saved first, so the copy is taken from a stored record.
    if (CurrentInventoryNumber().isEmpty() || !postUnit(false))
        return;
    const std::optional<QString> unit = AskText(this, ob->FieldByName(QStringLiteral("NKOB"))->AsString(),
                                                QStringLiteral("Укажите инв.№"));
    if (!unit)
        return;
    // The number is checked before the copy is made, so a duplicate gets its own message and no
    // record has to be cancelled. The check covers the current enterprise only.
    if (!DM->GetSQL(QStringLiteral("select first 1 in_ from sprinv where kodp=:kodp and in_=:in_"), {MS.Factory, *unit})
             .isEmpty()) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), QStringLiteral("Данный инв.№ уже описан!"), QMessageBox::Ok);
        box.exec();
        return;
    }
    scrolling_ = false;
    ob->CanInsert = true;
    DM->AppendCopyOfRecord(*ob);
    ob->FieldByName(QStringLiteral("IN_"))->SetAsString(*unit);
    const bool posted = postUnit(true);
    ob->CanInsert = false;
    scrolling_ = true;
    if (posted) {
        ob->Refresh();
        afterScroll();
    }
}

void TFProdrefO::N4Click()
{
    // Only a stored, writable field can be emptied; on a calculated column the command does
    // nothing. The change is posted at once, and if it is refused the edit is not cancelled.
    if (CurrentInventoryNumber().isEmpty() || MS.ReadOnly)
        return;
    const int index = KVGrid1->SelectedIndex();
    TField* field = index >= 0 ? ob->FindField(KVGrid1->Column(index)->FieldName()) : nullptr;
    if (!field || field->FieldKind != fkData || field->ReadOnly)
        return;
    DM->StartEdit(*ob);
    field->Clear();
    postUnit(false);
}

void TFProdrefO::ToolButton7Click()
{
    DeleteRowMarkingData(*ob, [this] { fitStretchedColumn(); });
}

// Writes one code to all marked units, or to the current one when nothing is marked. With a kind
// given, each unit is first checked against the enterprise's structure and passed over if the
// place does not suit it; without a kind, as for KOB, there is no check.
void TFProdrefO::writePlace(const QString& field, const QVariant& value, std::optional<TPlaceKind> kind)
{
    const auto allowed = [&](const QString& unit) {
        return !kind || StructureAllowsPlace(*DM, MS.Factory, unit, *kind, value.toString());
    };
    const auto write = [&] {
        if (!allowed(CurrentInventoryNumber()))
            return;
        DM->StartEdit(*ob);
        ob->FieldByName(field)->SetAsVariant(value);
        ob->Post();
    };
    scrolling_ = false;
    if (!Choices.isEmpty()) {
        const TBookmark place = ob->GetBookmark();
        setEnabled(false);
        // The marks are taken out of Choices before the loop, so a bulk write uses them up and the
        // later RepaintMarks removes the red. A unit that Locate does not find is skipped.
        for (const QString& unit : std::exchange(Choices, {}))
            if (ob->Locate(QStringLiteral("IN_"), unit, {}))
                write();
        if (!place.isEmpty())
            ob->GotoBookmark(place);
        setEnabled(true);
    } else {
        write();
    }
    // One commit covers all units written. The refresh brings in the names for the new codes, and
    // afterScroll brings the buttons and the lower panel up to date.
    DM->MainTR.CommitRetaining();
    ob->Refresh();
    scrolling_ = true;
    RepaintMarks();
    afterScroll();
}

// The selected column decides what opens. Kind, mark and code of the equipment all follow from KOB
// and so share one picker; a column that is not handled here does nothing. An empty answer from a
// picker leaves the data unchanged.
void TFProdrefO::ToolButton8Click()
{
    if (CurrentInventoryNumber().isEmpty() || KVGrid1->SelectedIndex() < 0)
        return;
    const QString field = KVGrid1->Column(KVGrid1->SelectedIndex())->FieldName().toLower();
    // The classifier takes its filter as text, so the enterprise is put in as an SQL literal and
    // not bound.
    const QString filter = QStringLiteral("kodp=") + SqlTextLiteral(MS.Factory);
    const bool editable = !MS.ReadOnly;
    const auto current = [this](const char* name) { return ob->FieldByName(QLatin1String(name))->AsString(); };
    if (field == QLatin1String("nkob") || field == QLatin1String("mar") || field == QLatin1String("okdpob")) {
        if (const std::optional<int> kob = PickEquipmentKind(current("KOB")))
            writePlace(QStringLiteral("KOB"), *kob, std::nullopt);
        return;
    }
    if (field == QLatin1String("kpp")) {
        const QString code = PickInReferenceWindow([] { return new TFProdrefPr; }, false, current("KPP")).value(0);
        if (!code.isEmpty())
            writePlace(QStringLiteral("KPP"), code, PlaceProduction);
        return;
    }
    // Field is the grid column clicked, Written the column of sprinv that receives the code. In
    // "ktp" the classifier "sprtpr" opens on the present IDKTP, and the code chosen goes to IDKTP
    // after the check for PlaceProcess.
    const struct
    {
        const char* Field;
        const char* Classifier;
        const char* Written;
        TPlaceKind Kind;
    } classifiers[] = {{"namepp", "LIM_PROM", "IDPP", PlaceSite},
                       {"nz", "b0100", "NZ", PlaceWorkshop},
                       {"kobj", "klobj", "KOBJ", PlaceSection},
                       {"ktp", "sprtpr", "IDKTP", PlaceProcess}};
    for (const auto& c : classifiers) {
        if (field != QLatin1String(c.Field))
            continue;
        const QString value = current(c.Written);
        // The initial value for IDPP is handed over in quotes, so 12 becomes '12'; the other codes
        // go as they are.
        const QString initial = QLatin1String(c.Written) == QLatin1String("IDPP") ? QLatin1Char('\'') + value + QLatin1Char('\'')
                                                                                : value;
        const QString code = SelectFromClassifier(QString::fromLatin1(c.Classifier), filter, initial, editable, editable, true);
        if (!code.isEmpty())
            writePlace(QString::fromLatin1(c.Written), code, c.Kind);
        return;
    }
}

// Each click moves one step round a cycle: no panel, hazardous materials, group data, no panel.
// The caption names what the next click will bring, which is why it is set after each change.
void TFProdrefO::ToolButton15Click()
{
    if (HazardWindow) {   // the hazardous materials give way to the group data
        // The height the panel has now is kept for the next opening and also serves as the least
        // height of the group panel.
        hazardHeight_ = LowerPanel->height();
        delete HazardWindow;
        HazardWindow = nullptr;
        GroupShown = true;
        buildGroupPanel();
        MaterialsAct->setText(QStringLiteral("Кратко"));
    } else if (GroupShown) {
        GroupShown = false;
        freeGroupPanel();
        LowerPanel->setVisible(false);
        MaterialsAct->setText(QStringLiteral("Сырье,материалы"));
    } else {
        HazardWindow = new TFProdrefVV(*ob, this);
        HazardWindow->ManualDock(LowerPanel);
        LowerPanel->setFixedHeight(hazardHeight_);
        LowerPanel->setVisible(true);
        MaterialsAct->setText(QStringLiteral("Ресурсы,продукция"));
    }
}

// Builds the group data anew for the current unit. A structure window that is not shown supplies
// the tree, and the unit is looked up among its equipment nodes. Without a current unit or a
// matching node the panel stays visible but empty.
void TFProdrefO::buildGroupPanel()
{
    freeGroupPanel();
    LowerPanel->setVisible(true);
    const QString unit = CurrentInventoryNumber();
    if (unit.isEmpty())
        return;
    auto structure = std::make_unique<TFProdrefSt>();
    structure->OpenForFactory();
    int node = -1;
    for (int i = 1; i < structure->Tree.Count() && node < 0; ++i)
        if (structure->Tree.Items[i].Kind == nkEquipment && structure->Tree.Items[i].Kod == unit)
            node = i;
    if (node < 0)
        return;
    structure->SelectIndex(node);
    // GroupWindow refers to the structure object, so that object must outlive it; GroupStructure
    // takes it over at the end. The member is set before the flows are loaded, since they are
    // those of the selected unit.
    GroupWindow = new TFProdrefStD(*structure, this);
    GroupWindow->MemberPanel->hide();
    GroupWindow->TopBar->hide();
    GroupWindow->Button3->hide();   // the equipment window's own button says "Кратко"
    GroupWindow->SetMember(node, unit);
    GroupWindow->ManualDock(LowerPanel);
    GroupWindow->LoadEquipmentFlows();
    LowerPanel->setFixedHeight(qMax(hazardHeight_, GroupWindow->sizeHint().height()));
    GroupStructure = std::move(structure);
}

void TFProdrefO::freeGroupPanel()
{
    // The window goes before the structure it refers to; the other order would leave it posting
    // its flows through a destroyed object.
    delete GroupWindow;   // posts its flows as it goes
    GroupWindow = nullptr;
    GroupStructure.reset();
}

void TFProdrefO::ToolButton16Click()
{
    // A click toggles the checkable button, so it is set back to checked while the dialog is open;
    // the dialog's OnClose then settles its final state.
    FilterAct->setChecked(true);
    if (ob->Active() && !ob->Filtered())
        ob->SetFiltered(true);
    FilterDialog->exec();
}

void TFProdrefO::ToolButton4Click()
{
    // Leaving with "Назад" drops the marks, so the caller finds no choice.
    Choices.clear();
    CloseWindowOrNavigator(InNavigator);
}

void TFProdrefO::ToolButton13Click()
{
    // With application type 2 none of the three prints produces anything.
    if (MS.AppType != 2)
        PrintTemplateOfEnterprise(TemplatePath(QStringLiteral("EP_T43.jdbr")));
}

void TFProdrefO::N2Click()
{
    if (MS.AppType != 2)
        PrintTemplateOfEnterprise(TemplatePath(QStringLiteral("XP_T69.jdbr")));
}

void TFProdrefO::N3Click()
{
    if (MS.AppType != 2)
        PrintRowsReport(TemplatePath(QStringLiteral("XP_T610.jdbr")), 12, {2, 3, 4, 6, 7},
                        EquipmentSubstanceRows(*DM, MS.Factory), QString(), TMissingTemplate::IsSaid);
}

void TFProdrefO::N7Click()
{
    QHeaderView* header = KVGrid1->horizontalHeader();
    QStringList fields, captions;
    QList<int> widths;
    // Columns are read in the order on screen, so a column dragged to the front is stored first.
    // Reopening then makes the stored order the grid's own, and the dragged positions are no
    // longer needed.
    for (int visual = 0; visual < header->count(); ++visual) {
        TkvColumn* column = KVGrid1->Column(header->logicalIndex(visual));
        fields << column->FieldName();
        captions << column->Title();
        widths << column->Width();
    }
    WriteEquipmentLayout(MS.IniFileName, LayoutOfColumns(fields, captions, widths));
    OpenEquipmentList(Restriction, RestrictionParams);
}

void TFProdrefO::N9Click()
{
    // The design layout is written to the settings file and not just applied, because
    // OpenEquipmentList reads its layout from there.
    WriteEquipmentLayout(MS.IniFileName, DesignEquipmentLayout());
    OpenEquipmentList(Restriction, RestrictionParams);
}

namespace {

bool AskOkCancel(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel, owner);
    box.setWindowModality(Qt::ApplicationModal);
    // Closing the box without an answer counts as Cancel, so nothing is deleted by it.
    return box.exec() == QMessageBox::Ok;
}

}   // namespace

// Derives the structure from the equipment list. An existing structure is replaced only after
// consent, and the commit here follows the derivation.
void TFProdrefO::N6Click()
{
    if (HasStructure(*DM, MS.Factory)) {
        if (!AskOkCancel(this, QStringLiteral("Запрос на удаление"),
                         QStringLiteral("Структура предприятия уже описана. Вы уверены в удалении данной структуры и "
                                        "замены на новую?")))
            return;
        DeleteStructure(*DM, MS.Factory);
    }
    QList<TDerivedLevel> levels = DefaultDerivedLevels();
    // A list ordered by anything but the inventory number takes its levels from the columns as
    // they stand on screen, left to right; otherwise the default levels apply.
    if (CurrentOrder.compare(QLatin1String("IN_"), Qt::CaseInsensitive) != 0) {   // the grid's order of columns
        QStringList fields;
        QHeaderView* header = KVGrid1->horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual)
            fields << KVGrid1->Column(header->logicalIndex(visual))->FieldName();
        levels = DerivedLevelsOfFields(fields);
    }
    DeriveStructure(*DM, MS.Factory, levels);
    DM->MainTR.CommitRetaining();
    if (!AskOkCancel(this, QStringLiteral("Запрос на переход"),
                     QStringLiteral("Структура предприятия восстановлена. Перейти к структуре предприятия?")))
        return;
    // The task number is set before the window closes, so that the request to go to the structure
    // is already in place when control returns.
    MS.TaskNumber = 406;
    CloseWindowOrNavigator(RF->Window() != nullptr);
}

void TFProdrefO::N8Click()
{
    if (!AskOkCancel(this, QStringLiteral("Запрос на удаление"), QStringLiteral("Вы уверены в удалении структуры предприятия?")))
        return;
    DeleteStructure(*DM, MS.Factory);
    DM->MainTR.CommitRetaining();
}

void TFProdrefO::RepaintMarks()
{
    // Redrawing the visible cells runs OnGetCellParams again, which colours them according to
    // Choices.
    KVGrid1->viewport()->update();
}

void RegisterEquipmentWindow()
{
    TReferenceWindow window;
    window.Caption = QStringLiteral("Краткая техническая характеристика оборудования");
    window.HelpTopic = QStringLiteral("oborud.htm");
    // The table name passed in is ignored, since the window serves sprinv alone; each call makes a
    // new window.
    window.Make = [](const QString&) { return new TFProdrefO; };
    RegisterReferenceWindow(QStringLiteral("SPRINV"), window);
}

}   // namespace prodref
