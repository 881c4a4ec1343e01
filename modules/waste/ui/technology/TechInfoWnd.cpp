/*
 * Shows and edits one technology's card: its characteristics, the state expertise, the kinds of
 * monitoring and the secondary wastes. One master set holds the technology row, and two detail
 * sets follow it through its data source, so moving the master reloads wastes and monitoring
 * alike. Edits are committed as soon as a row is posted or deleted. Codes come from classifier
 * pickers, and the row is then queried again. The toolbar acts on whichever grid last had focus. A
 * caller sets the technology id and type, then opens the sets with OpenBase; the constructor opens
 * none of them.
 */
#include "modules/waste/ui/technology/TechInfoWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/inventory/InventoryScope.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/DBMemo.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace waste {

namespace {

// Ties a classifier button to the master field its picked code is written to. The buttons' click
// handlers pass Field and Classifier on to ChangeAddPar.
struct TClassifierButton
{
    // Object name given to the button's action.
    const char* Name;
    // Field of WASTE_TECHNLIST that receives the code, not the one that shows the name: KTP is
    // written here, while the page displays NKTP.
    const char* Field;
    // Classifier name handed to PickClassifierCode.
    const char* Classifier;
};

// The order matters: SelActs is filled from this array and then read by position, so SelActs[0] is
// the process, [1] the product, [2] OKATO, [3] the purpose and [4] the region. Inserting an entry
// in the middle would attach the wrong button to a field.
const TClassifierButton ClassifierButtons[] = {
    {"Sel1Act", "KTP", "klto"}, {"Sel2Act", "KOD2", "klokpd2"}, {"Sel3Act", "OKATO", "klokato"},
    {"Sel4Act", "NPURPOSE", "klnoi"}, {"Sel5Act", "REG", "KLCITY"},
};

// Captions of the quality menu. The position is tied to the stored MRESULT: the first text is
// result 1 and the third is result 3, so reordering them would change the meaning of rows already
// saved.
const char* const Qualities[] = {
    "превышение установленных нормативов качества ОС отсутствует",
    "наблюдается превышение по отдельным показателям",
    "наблюдается превышение по многим показателям",
};

// Reads a field of the current row, giving an empty string for a closed or empty set. Callers rely
// on this to treat "no row" as an empty id, or as 0 after toInt().
QString Text(TDataSet* set, const char* field)
{
    return set->Active() && !set->IsEmpty() ? set->FieldByName(QString::fromLatin1(field))->AsString() : QString();
}

}   // namespace

// Slot for the shared card, returned by reference so that callers can fill or clear it. Being a
// QPointer, it turns null by itself when the card is destroyed elsewhere.
QPointer<TTechInfoWnd>& TechInfoWnd()
{
    static QPointer<TTechInfoWnd> card;
    return card;
}

// Wires the sets and their handlers first and builds the controls after them, because the pages
// bind to TechSource and MonitorSource as they are created.
TTechInfoWnd::TTechInfoWnd(QObject* owner, const QString& projectId)
    : TProjectSectionWnd(owner, projectId, QStringLiteral("Технологии"))
{
    setObjectName(QStringLiteral("TechInfoWnd"));
    HelpTopic = QStringLiteral("um09.htm#b01");
    setMinimumSize(320, 360);
    // Common setup for the three sets. In read-only state nothing can be edited, inserted or
    // deleted through them. A caller may add its own BeforePost, but AfterPost and AfterDelete are
    // taken by the commit below.
    const auto dataSet = [this](const QString& table) {
        TkvIBDataSet* set = CreateWasteDataSet(this);
        set->Name = table;
        set->SetTablename(table);
        set->OnlyDataField = true;
        set->AutoGen = !WS.ReadOnly;
        set->CanEdit = set->CanInsert = set->CanDelete = !WS.ReadOnly;
        // Commits every post and delete at once, keeping the transaction open for the sets that
        // still read through it. Column widths are recomputed only at small row counts: with one
        // row in any state, or with two when the set is back in browse.
        const auto committed = [this](TDataSet* changed) {
            DM->MainTR.CommitRetaining();
            const int rows = changed->RecordCount();
            if ((changed->State() == dsBrowse && rows == 2) || rows == 1)
                ResizeColumns();
        };
        set->AfterPost = committed;
        set->AfterDelete = committed;
        return set;
    };
    WASTE_TECHNLIST = dataSet(QStringLiteral("WASTE_TECHNLIST"));
    // A null ID marks a row not saved before, and only such a row gets an id, the type and the
    // enterprise code. An existing row keeps its own, so opening it under another TechnologyType
    // does not change its type.
    WASTE_TECHNLIST->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("TYPETECHN"))->SetAsInteger(TechnologyType);
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(WS.Kodp);
    };
    // The combo boxes are not bound to the data, so they have to be refreshed by hand whenever the
    // current technology changes. The handler uses controls made in buildWindow, which is why the
    // set must not be opened before that.
    WASTE_TECHNLIST->AfterScroll = [this](TDataSet*) { showChoices(); updateActions(); };
    TechSource = new TDataSource(WASTE_TECHNLIST);
    // Shared by both detail sets: a new row receives a fresh id and the current technology's id as
    // its parent. The parent id is read at the moment of posting, so the technology must already
    // have one.
    const auto child = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->IsNull())
            StampChildRow(row, Text(WASTE_TECHNLIST, "ID"), QString(), DM->NewId());
    };
    waste_secondw = dataSet(QStringLiteral("WASTE_SECONDW"));
    waste_secondw->SetDataSource(TechSource);
    waste_secondw->BeforePost = child;
    // Aborts any new waste row started while no picker is running, for instance from the grid
    // itself. AddWaste lowers pickDone_ for the time of the pick and raises it again afterwards.
    waste_secondw->OnNewRecord = [this](TDataSet*) {
        if (pickDone_)
            throw EAbort();
    };
    SecondSource = new TDataSource(waste_secondw);
    WASTE_TECHNMONITOR = dataSet(QStringLiteral("WASTE_TECHNMONITOR"));
    WASTE_TECHNMONITOR->SetDataSource(TechSource);
    WASTE_TECHNMONITOR->BeforePost = child;
    MonitorSource = new TDataSource(WASTE_TECHNMONITOR);
    // Must follow the creation of the data sources and precede the first opening of a set, since
    // AfterScroll touches the combo boxes.
    buildWindow();
    PageControl->setCurrentIndex(0);
    SetTechnologyType(0);
}

// Takes the card apart from the controls inwards: pending rows are posted, controls let go of the
// sources, sets let go of their masters, and only then are the sources deleted. Deleting a source
// earlier would leave controls holding a dangling pointer.
TTechInfoWnd::~TTechInfoWnd()
{
    // An exception leaving a destructor would end the program, so it is stopped here.
    try {
        FinishEditing();
    } catch (...) {
        // a pending row that the database refuses is dropped with the card
    }
    for (TKVGrid* grid : {SecondGrid, MonitorGrid})
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    for (TDBMemo* memo : findChildren<TDBMemo*>())
        memo->SetDataSource(nullptr);
    // The details are unlinked from TechSource before the master, and the master from the source
    // passed to OpenBase, which belongs to the caller and is not deleted here.
    WASTE_TECHNMONITOR->SetDataSource(nullptr);
    waste_secondw->SetDataSource(nullptr);
    WASTE_TECHNLIST->SetDataSource(nullptr);
    delete MonitorSource;
    delete SecondSource;
    delete TechSource;
}

// Creates the actions before the pages, because characteristicPage places SelActs on its buttons.
void TTechInfoWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    // One action serves both grids: a new monitoring row when that grid was focused last,
    // otherwise a secondary waste.
    AddAct = action(QStringLiteral("Ввод"), "AddAct", QKeySequence(Qt::Key_Insert), [this] {
        if (activeGrid_ == MonitorGrid)
            AddMon(true);
        else
            AddWaste();
    });
    AddAct->setToolTip(QStringLiteral("Добавить вторичный отход"));
    // On the monitoring grid the column decides: the first two (code and name) replace the kind of
    // monitoring, while the third, SRESULT, opens the quality menu. On the waste grid it does the
    // same as adding.
    SelectAct = action(QStringLiteral("Выбор"), "SelectAct", QKeySequence(), [this] {
        if (activeGrid_ != MonitorGrid)
            AddWaste();
        else if (MonitorGrid->SelectedIndex() > 1)
            GetQual();
        else
            AddMon(false);
    });
    SelectAct->setToolTip(QStringLiteral("Выбор вторичного отхода"));
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteCurrent(); });
    DelAct->setToolTip(QStringLiteral("Удалить вторичный отход"));
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        if (activeGrid_)
            activeGrid_->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    for (const TClassifierButton& button : ClassifierButtons) {
        QAction* select = action(QStringLiteral("..."), button.Name, QKeySequence(), [this, button] {
            ChangeAddPar(QString::fromLatin1(button.Field), QString::fromLatin1(button.Classifier));
        });
        SelActs.append(select);
    }
    SelActs[4]->setText(QStringLiteral("Выбор субъекта РФ"));

    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    for (QAction* item : {AddAct, SelectAct, DelAct, FindAct})
        fileMenu->addAction(item);
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    FileToolBar->addAction(HelpAct);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addAction(AddAct);
    ToolBar->addAction(SelectAct);
    // A second action that forwards to DelAct. Hiding DelAct itself would also remove it from the
    // file menu, so the toolbar gets its own, visible only while the card is docked.
    DeleteTool = ToolBar->addAction(DelAct->text());
    DeleteTool->setObjectName(QStringLiteral("DeleteTool"));
    connect(DeleteTool, &QAction::triggered, DelAct, &QAction::trigger);
    DeleteTool->setVisible(false);
    ToolBar->addAction(FindAct);
    AddCloseButton();
    QualityMenu = new QMenu(this);
    QualityMenu->setObjectName(QStringLiteral("QualityMenu"));
    // Results run from 1 to 3 while the captions are indexed from 0, so result 2 takes
    // Qualities[1].
    for (int result = 1; result <= 3; ++result)
        connect(QualityMenu->addAction(QString::fromUtf8(Qualities[result - 1])), &QAction::triggered, this,
                ShowingErrors(this, [this, result] { QIClick(result); }));

    PageControl = new QTabWidget(DocPanel);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(characteristicPage(), QStringLiteral("Характеристика"));
    PageControl->addTab(expertisePage(), QStringLiteral("ГЭЭ"));
    PageControl->addTab(monitoringPage(), QStringLiteral("Мониторинг"));
    Body->addWidget(PageControl);
    Body->addWidget(new QLabel(QStringLiteral("Вторичные отходы"), DocPanel));
    SecondGrid = new TKVGrid(DocPanel);
    SecondGrid->setObjectName(QStringLiteral("SecondGrid"));
    SecondGrid->installEventFilter(this);
    AddGridColumns(SecondGrid, {{"KTV", "Код отхода", "Код отхода по РККО", 100},
                                {"NKTV", "Наименование отхода", "Наименование отхода по исходным данным", 200},
                                {"KL_OP", "КО", "Класс опасности отхода", 21},
                                {"SECONDPRS", "% от первичн.", "Количества вторичного отхода на единицу первичного, %", 70}});
    // Code, name and hazard class come from the picked waste; only the percentage in the fourth
    // column can be typed in the grid.
    for (int column = 0; column < 3; ++column)
        SecondGrid->Columns()[column]->SetReadOnly(true);
    SecondGrid->SetDataSource(SecondSource);
    Body->addWidget(SecondGrid, 1);
    // Gives the toolbar a target before any grid has received focus.
    activeGrid_ = SecondGrid;
}

// Lays out the technology's own fields. Names that belong to a code, such as NKTP or NREG, are
// read-only and change through the classifier button beside them; OKATO can be both typed and
// picked.
QWidget* TTechInfoWnd::characteristicPage()
{
    auto* page = new QWidget(PageControl);
    auto* form = new QFormLayout(page);
    // A field is locked either because it is filled by a picker or because the whole section is
    // read-only.
    const auto edit = [this, page](const char* field, bool readOnly) {
        auto* created = new TDBEdit(page);
        created->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
        created->SetDataSource(TechSource);
        created->SetDataField(QString::fromLatin1(field));
        created->setReadOnly(readOnly || WS.ReadOnly);
        return created;
    };
    // With the action as its default, the button follows the action's text and enabled state, so
    // switching SelActs in OpenBase is enough to lock the button too.
    const auto withButton = [page](QWidget* shown, QAction* select) {
        auto* row = new QHBoxLayout;
        row->addWidget(shown, 1);
        auto* button = new QToolButton(page);
        button->setDefaultAction(select);
        row->addWidget(button);
        return row;
    };
    form->addRow(QStringLiteral("Наименование технологии:"), edit("NAME", false));
    form->addRow(QStringLiteral("Технологический процесс :"), withButton(edit("NKTP", true), SelActs[0]));
    auto* product = new QHBoxLayout;
    product->addWidget(edit("KOD2", true));
    product->addLayout(withButton(edit("NKOD2", true), SelActs[1]), 1);
    form->addRow(QStringLiteral("Производимая продукция по ОКП :"), product);
    auto* capacity = new QHBoxLayout;
    capacity->addWidget(edit("PROIZV", false));
    capacity->addWidget(new QLabel(QStringLiteral("м3/год:"), page));
    capacity->addWidget(edit("PROIZVM", false));
    form->addRow(QStringLiteral("Мощность установки, т/год :"), capacity);
    form->addRow(QStringLiteral("Наименование организации изготовителя :"), edit("NAMEORGUST", false));
    form->addRow(QStringLiteral("Наименование установки :"), edit("NAMEUST", false));
    form->addRow(QStringLiteral("Инвентарный номер:"), edit("INVNMB", false));
    form->addRow(QStringLiteral("ОКАТО:"), withButton(edit("OKATO", false), SelActs[2]));
    form->addRow(QStringLiteral("Субъект РФ:"), withButton(edit("NREG", true), SelActs[4]));
    auto* place = new QHBoxLayout;
    PlaceBox = new QComboBox(page);
    PlaceBox->setObjectName(QStringLiteral("PlaceBox"));
    PlaceBox->addItems({QStringLiteral("на основной производственной территории"),
                        QStringLiteral("на специально выделенной территории")});
    place->addWidget(PlaceBox, 1);
    place->addWidget(new QLabel(QStringLiteral("Размер\r\nСЗЗ, м:"), page));
    place->addWidget(edit("SZZ", false));
    form->addRow(QStringLiteral("Расположение:"), place);
    form->addRow(QStringLiteral("Назначение объекта:"), withButton(edit("PURPOSE", true), SelActs[3]));
    auto* dates = new QHBoxLayout;
    dates->addWidget(edit("DATEINV", false));
    dates->addWidget(new QLabel(QStringLiteral("Дата получения\r\nсертификата:"), page));
    dates->addWidget(edit("DSERTVT", false));
    form->addRow(QStringLiteral("Дата проведения\r\nинвентаризации:"), dates);
    // The activated signal comes only from a user's choice, not from setCurrentIndex, so showing a
    // record does not write it back.
    connect(PlaceBox, &QComboBox::activated, this, [this](int index) { ShowingErrors(this, [this, index] { storeChoice("PLACE", index); })(); });
    return page;
}

// The two combo boxes save at once through storeChoice, whereas the edits below them are bound to
// the technology row and are saved when that row is posted.
QWidget* TTechInfoWnd::expertisePage()
{
    auto* page = new QWidget(PageControl);
    auto* form = new QFormLayout(page);
    PrgBox = new QComboBox(page);
    PrgBox->setObjectName(QStringLiteral("PrgBox"));
    PrgBox->addItems({QStringLiteral("Есть"), QStringLiteral("Нет")});
    form->addRow(QStringLiteral("Наличие проекта на объект:"), PrgBox);
    ResolutionBox = new QComboBox(page);
    ResolutionBox->setObjectName(QStringLiteral("ResolutionBox"));
    ResolutionBox->addItems({QStringLiteral("Положительное"), QStringLiteral("Отрицательное")});
    form->addRow(QStringLiteral("Заключение ГЭЭ:"), ResolutionBox);
    for (const auto& [caption, field] : {std::pair{"Дата заключения:", "DRESOL"}, std::pair{"Номер заключения:", "NRESOL"},
                                         std::pair{"Орган, выдавший заключение:", "GEENAME"}}) {
        auto* created = new TDBEdit(page);
        created->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
        created->SetDataSource(TechSource);
        created->SetDataField(QString::fromLatin1(field));
        created->setReadOnly(WS.ReadOnly);
        form->addRow(QString::fromUtf8(caption), created);
    }
    connect(PrgBox, &QComboBox::activated, this,
            [this](int index) { ShowingErrors(this, [this, index] { storeChoice("PRG", index); })(); });
    connect(ResolutionBox, &QComboBox::activated, this,
            [this](int index) { ShowingErrors(this, [this, index] { storeChoice("RESOLUTION", index); })(); });
    return page;
}

// The grid is read-only: rows change through AddMon, QIClick and DeleteCurrent. The memo repeats
// SRESULT of the current row, since the text is longer than its column.
QWidget* TTechInfoWnd::monitoringPage()
{
    auto* page = new QWidget(PageControl);
    auto* column = new QVBoxLayout(page);
    column->addWidget(new QLabel(QStringLiteral("Виды мониторинга окружающей среды"), page));
    MonitorGrid = new TKVGrid(page);
    MonitorGrid->setObjectName(QStringLiteral("MonitorGrid"));
    MonitorGrid->installEventFilter(this);
    MonitorGrid->ReadOnly = true;
    AddGridColumns(MonitorGrid, {{"ID_MON", "Код", "Код вида мониторинга", 40},
                                 {"NAME", "Наименование вида мониторинга", "Вид мониторинга окружающей среды", 300},
                                 {"SRESULT", "Соблюд. норм.", "Соблюдение нормативов качества ОС", 100}});
    MonitorGrid->SetDataSource(MonitorSource);
    column->addWidget(MonitorGrid, 1);
    auto* memo = new TDBMemo(page);
    memo->setObjectName(QStringLiteral("SResultMemo"));
    memo->SetDataSource(MonitorSource);
    memo->SetDataField(QStringLiteral("SRESULT"));
    memo->setReadOnly(true);
    memo->setMaximumHeight(48);
    auto* row = new QFormLayout;
    row->addRow(QStringLiteral("Соблюдение нормативов\r\nкачества окр. среды:"), memo);
    column->addLayout(row);
    return page;
}

// Sets the caption and also the value that new technologies get in TYPETECHN when first posted.
// Type 1 is use, 2 is neutralisation, and any other value gives the general title.
void TTechInfoWnd::SetTechnologyType(int type)
{
    TechnologyType = type;
    const QString caption = type == 1   ? QStringLiteral("Информация о технологии использования отходов")
                            : type == 2 ? QStringLiteral("Информация о технологии обезвреживания отходов")
                                        : QStringLiteral("Технологии");
    setWindowTitle(caption);
    StaticText->setText(caption);
}

// Opens the card in one of two ways: following the current row of a master list, or, with a null
// master, on the single technology in TechnologyId, which must then be set beforehand. Calling it
// again switches from one source to another.
void TTechInfoWnd::OpenBase(TDataSource* master)
{
    WASTE_TECHNLIST->Close();
    WASTE_TECHNLIST->SetDataSource(master);
    if (master) {
        OpenNamed(WASTE_TECHNLIST, {QStringLiteral("select * from WASTE_TECHNLIST where ID=:ID"), {}});
    } else {
        // An empty id is replaced by "0" so that the parameter still holds a number.
        OpenNamed(WASTE_TECHNLIST, {QStringLiteral("select * from WASTE_TECHNLIST where ID=:pID"),
                                    {{QStringLiteral("pID"), TechnologyId.isEmpty() ? QStringLiteral("0") : TechnologyId}}});
    }
    for (QAction* shown : {AddAct, DelAct, SelectAct, SelActs[0], SelActs[1]}) {
        shown->setVisible(true);
        shown->setEnabled(!WS.ReadOnly || shown == SelectAct || shown == AddAct);
    }
    // The details take :ID from the technology row through TechSource, so they are opened after
    // it.
    OpenNamed(waste_secondw, {QStringLiteral("select * from WASTE_SECONDW where IDM=:ID order by KTV"), {}});
    OpenNamed(WASTE_TECHNMONITOR, {QStringLiteral("select * from WASTE_TECHNMONITOR where IDM=:ID"), {}});
    showChoices();
    // Has the last word on DelAct: the enabled state given in the loop above is recalculated here
    // from the active grid and its rows.
    updateActions();
}

// Turns stored values into box positions: 1 selects the first item, 2 the second, and anything
// else, including null or no row at all, leaves the box blank with index -1.
void TTechInfoWnd::showChoices()
{
    showingChoices_ = true;
    for (const auto& [box, field] : {std::pair{PrgBox, "PRG"}, std::pair{ResolutionBox, "RESOLUTION"}, std::pair{PlaceBox, "PLACE"}}) {
        const int value = Text(WASTE_TECHNLIST, field).toInt();
        box->setCurrentIndex(value == 1 || value == 2 ? value - 1 : -1);
    }
    showingChoices_ = false;
}

// Saves a box position as a code one higher, the reverse of showChoices: index 0 is stored as 1
// and index 1 as 2. Without a saved technology the choice is ignored.
void TTechInfoWnd::storeChoice(const char* field, int index)
{
    if (showingChoices_ || !WASTE_TECHNLIST->Active() || Text(WASTE_TECHNLIST, "ID").isEmpty())
        return;
    // A row already being edited is left in that state, so values typed but not yet posted are
    // saved together with the choice.
    if (WASTE_TECHNLIST->State() == dsBrowse)
        WASTE_TECHNLIST->Edit();
    WASTE_TECHNLIST->FieldByName(QString::fromLatin1(field))->SetAsInteger(index + 1);
    WASTE_TECHNLIST->Post();
}

// Offers the classifier with the present code preselected and stores the answer. An empty answer
// means nothing was picked and leaves the field as it was, so a code cannot be cleared this way.
void TTechInfoWnd::ChangeAddPar(const QString& field, const QString& classifier)
{
    if (!WASTE_TECHNLIST->Active() || WASTE_TECHNLIST->IsEmpty())
        return;
    const QString code = PickClassifierCode(classifier, 0, 1, QString(), WASTE_TECHNLIST->FieldByName(field)->AsString());
    if (code.isEmpty())
        return;
    if (WASTE_TECHNLIST->State() == dsBrowse)
        WASTE_TECHNLIST->Edit();
    WASTE_TECHNLIST->FieldByName(field)->SetAsString(code);
    WASTE_TECHNLIST->Post();
    // Only the code is set here; reading the row again by its ID lets the page pick up the name
    // that goes with it.
    WASTE_TECHNLIST->ReQueryAndRelocate(QStringLiteral("ID"));
}

// Looks only among the current technology's wastes, since the detail set holds no others. The ids
// are compared as text.
bool TTechInfoWnd::CheckID_Waste(const QString& wasteId)
{
    return ColumnTexts(waste_secondw, QStringLiteral("ID_WASTE")).contains(wasteId);
}

// Adds wastes picked from the directory, several at a time, skipping those the technology already
// has. The rows are written by one SQL statement rather than through the set.
void TTechInfoWnd::AddWaste()
{
    if (!WASTE_TECHNLIST->Active() || WASTE_TECHNLIST->IsEmpty())
        return;
    // When the card follows a master list, an unfinished edit there is posted first, so the wastes
    // are not attached to a row still being changed.
    if (TDataSource* master = WASTE_TECHNLIST->DataSource())
        PostPendingEdit(master->DataSet());
    pickDone_ = false;
    QString answer;
    if (!PickDirectoryWastes(Text(waste_secondw, "ID_WASTE"), answer)) {
        // A blank row left open for inserting would otherwise stay in the grid after the picker is
        // cancelled.
        if (waste_secondw->State() == dsInsert)
            waste_secondw->Cancel();
        pickDone_ = true;
        return;
    }
    const QStringList ids = NewDirectoryIds(answer, ColumnTexts(waste_secondw, QStringLiteral("ID_WASTE")));
    // With no new ids the statement would end in an empty "where", so it is skipped.
    if (!ids.isEmpty()) {
        QStringList terms;
        // The technology id goes first because its placeholder, inside the cast, comes before
        // those of the condition. For ids 5 and 7 under technology 12 the condition is "ID=? or
        // ID=?" and the values are 12, 5, 7.
        QVariantList values{Text(WASTE_TECHNLIST, "ID")};
        for (const QString& id : ids) {
            terms.append(QStringLiteral("ID=?"));
            values.append(id);
        }
        DM->ExecSql(QStringLiteral("insert into WASTE_SECONDW (ID_WASTE,IDM) select ID, cast(? as bigint) from KLOTX where ") +
                        terms.join(QStringLiteral(" or ")),
                    values);
        // Direct SQL does not pass through AfterPost, so the commit and the reload of the grid
        // have to be made here.
        DM->MainTR.CommitRetaining();
        waste_secondw->ReQueryAndRelocate(QStringLiteral("ID"));
    }
    pickDone_ = true;
    ResizeColumns();
    updateActions();
}

// Adds a kind of monitoring, or replaces the kind in the current row when newRow is false;
// replacing needs an existing row. The technology's id reaches a new row on Post, through the
// set's BeforePost.
void TTechInfoWnd::AddMon(bool newRow)
{
    if (!WASTE_TECHNLIST->Active() || WASTE_TECHNLIST->IsEmpty() || (!newRow && WASTE_TECHNMONITOR->IsEmpty()))
        return;
    pickDone_ = false;
    const QString code = PickClassifierCode(QStringLiteral("WASTE_KLMONITOR"), 0, 1, QString(),
                                            newRow ? QString() : Text(WASTE_TECHNMONITOR, "ID_MON"));
    pickDone_ = true;
    // The check comes before Append or Edit, so cancelling the picker leaves no half-made row
    // behind.
    if (code.isEmpty())
        return;
    if (newRow)
        WASTE_TECHNMONITOR->Append();
    else
        WASTE_TECHNMONITOR->Edit();
    WASTE_TECHNMONITOR->FieldByName(QStringLiteral("ID_MON"))->SetAsString(code);
    WASTE_TECHNMONITOR->Post();
    WASTE_TECHNMONITOR->ReQueryAndRelocate(QStringLiteral("ID"));
    updateActions();
}

// Only opens the menu under the toolbar button and returns at once; the choice arrives later in
// QIClick.
void TTechInfoWnd::GetQual()
{
    if (WASTE_TECHNMONITOR->IsEmpty())
        return;
    QWidget* button = ToolBar->widgetForAction(SelectAct);
    QualityMenu->popup(PointUnder(button));
}

// Checks for a row again because the menu is not blocking and the set may have changed since it
// opened. The code goes to MRESULT, while the grid shows the text field SRESULT, hence the
// requery.
void TTechInfoWnd::QIClick(int result)
{
    if (WASTE_TECHNMONITOR->IsEmpty())
        return;
    WASTE_TECHNMONITOR->Edit();
    WASTE_TECHNMONITOR->FieldByName(QStringLiteral("MRESULT"))->SetAsInteger(result);
    WASTE_TECHNMONITOR->Post();
    WASTE_TECHNMONITOR->ReQueryAndRelocate(QStringLiteral("ID"));
}

// Deletes the current row of the active grid after a confirmation naming it; No and Cancel both
// keep the row. The commit is made by the set's AfterDelete.
void TTechInfoWnd::DeleteCurrent()
{
    const auto ask = [this](const QString& text) {
        return QMessageBox::question(this, QStringLiteral("Вопрос..."), text,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    };
    if (activeGrid_ == SecondGrid && !waste_secondw->IsEmpty()) {
        if (ask(QStringLiteral("Удалить ") + Text(waste_secondw, "NKTV") + QStringLiteral(" (") + Text(waste_secondw, "KTV") +
                QStringLiteral(")?")) == QMessageBox::Yes)
            waste_secondw->Delete();
        QMessageBox::information(this, QStringLiteral("Информация..."),
                                 QStringLiteral("Проверьте и, при необходимости, откорректируйте перечень вторичных "
                                                "отходов\r\nв пункте \"Характеристика технологии производства и "
                                                "технологического оборудования\""));
    } else if (activeGrid_ == MonitorGrid && !WASTE_TECHNMONITOR->IsEmpty()) {
        if (ask(QStringLiteral("Удалить ") + Text(WASTE_TECHNMONITOR, "NAME") + QStringLiteral("?")) == QMessageBox::Yes)
            WASTE_TECHNMONITOR->Delete();
    }
    updateActions();
}

// The remembered grid stays active when focus moves on to an edit or a button, so toolbar commands
// still know their target.
void TTechInfoWnd::SetActiveGrid(TKVGrid* grid)
{
    activeGrid_ = grid;
    updateActions();
}

// Run after anything that alters the active grid or the rows, because the actions do not watch the
// sets themselves.
void TTechInfoWnd::updateActions()
{
    const bool gridFocused = activeGrid_ == SecondGrid || activeGrid_ == MonitorGrid;
    const bool rows = waste_secondw->Active() && !waste_secondw->IsEmpty();
    DelAct->setEnabled(gridFocused && rows && !WS.ReadOnly);
    // The docked toolbar's delete button is a separate action and has to be kept in step by hand.
    DeleteTool->setEnabled(DelAct->isEnabled());
    FindAct->setEnabled(gridFocused);
}

// Installed on both grids to learn which was focused last. The event is passed on to the base
// class, so the grid still handles its own focus.
bool TTechInfoWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto* grid = qobject_cast<TKVGrid*>(watched))
            SetActiveGrid(grid);
    return TProjectSectionWnd::eventFilter(watched, event);
}

// Gives the free width to one column of each grid, never less than 40. With a 500-pixel viewport
// and the other waste columns at 100, 21 and 70, the name gets 500 - 191 - 17 = 292; at 200 pixels
// the result would be negative, so 40 is used.
void TTechInfoWnd::ResizeColumns()
{
    SecondGrid->Columns()[1]->SetWidth(std::max(40, SecondGrid->viewport()->width() - SecondGrid->Columns()[0]->Width() -
                                                        SecondGrid->Columns()[2]->Width() -
                                                        SecondGrid->Columns()[3]->Width() - 17));
    MonitorGrid->Columns()[2]->SetWidth(std::max(40, MonitorGrid->viewport()->width() - MonitorGrid->Columns()[0]->Width() -
                                                         MonitorGrid->Columns()[1]->Width() - 16));
}

void TTechInfoWnd::resizeEvent(QResizeEvent* event)
{
    TProjectSectionWnd::resizeEvent(event);
    ResizeColumns();
}

// A docked card cannot be closed on its own, so closing is disabled there and the toolbar's delete
// button appears instead.
void TTechInfoWnd::DockedModeChanged(bool docked)
{
    TProjectSectionWnd::DockedModeChanged(docked);
    CloseAct->setEnabled(!docked);
    DeleteTool->setVisible(docked);
}

// The technology goes first: a new one gets its ID on posting, and a pending waste or monitoring
// row needs that ID as its parent.
void TTechInfoWnd::FinishEditing()
{
    for (TDataSet* set : std::initializer_list<TDataSet*>{WASTE_TECHNLIST, waste_secondw, WASTE_TECHNMONITOR})
        PostPendingEdit(set);
}

// Shows one technology in a modal card and returns when it is closed; an empty id shows nothing.
// The wait message covers the loading and is removed before the card appears.
void ShowTechnologyWnd(const QString& technologyId, const QString& projectId, int technologyType)
{
    if (technologyId.isEmpty())
        return;
    ShowMessageWindow(QStringLiteral("Подождите, идет подготовка данных..."));
    // A card that another window holds (docked, or shown by an outer call) stays with it: this call
    // shows a card of its own and frees only that one.
    QPointer<TTechInfoWnd>& shared = TechInfoWnd();
    auto* card = new TTechInfoWnd(nullptr, projectId.isEmpty() ? QStringLiteral("999") : projectId);
    if (!shared)
        shared = card;
    // The id and the type have to be in place before OpenBase, which builds its query from
    // TechnologyId when there is no master.
    card->TechnologyId = technologyId;
    card->SetTechnologyType(technologyType);
    card->OpenBase(nullptr);
    card->setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    card->SetToTop();
    card->ShowModal();
    // Releases the shared slot only if this call filled it, so a card held by another window
    // remains registered.
    if (shared == card)
        shared.clear();
    delete card;
}

}   // namespace waste
