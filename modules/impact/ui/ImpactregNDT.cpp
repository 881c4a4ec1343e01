/*
 * Shows and edits the reference of best available technologies as chained lists: an ITS document
 * (DS2) has production processes (DS), and a process has indicator groups (DS1) and equipment
 * (DS3). Scrolling a list posts the edits of the lists under it, closes them and opens them for
 * the new row. The same window has a second mode, set by SetUpEquipmentList, where DS3 holds the
 * whole equipment list and DS4 the indicators of its current row. IR's flags are read while the
 * window is built, so they must be set before it is constructed; the mode, condition and initial
 * key go in before PrepareReference or SetUpEquipmentList. The result is left in SelectedValues,
 * empty when the user goes back.
 */
#include "modules/impact/ui/ImpactregNDT.h"

#include "modules/impact/core/BatReference.h"
#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/ui/ApplicationPanels.h"
#include "modules/impact/ui/ImpactOpeners.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/ImpactShow.h"
#include "modules/impact/ui/ImpactWidgets.h"
#include "modules/impact/ui/PermitFields.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridSort.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/db/FilterCondition.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace impactreg {

namespace {

const QString EquipmentHeading = QStringLiteral("Распоряжение Правительства РФ от 20.06.2017 N 1299-р (уточненное)");

// A memo bound to one field of the source's current row, so it follows the grid that shares that
// source. The height is capped at 48 pixels, and longer text has to be scrolled.
TKVDBMemo* Memo(QWidget* parent, TDataSource* source, const char* field, bool readOnly)
{
    auto* memo = new TKVDBMemo(parent);
    memo->SetDataSource(source);
    memo->SetDataField(QString::fromLatin1(field));
    memo->setReadOnly(readOnly);
    memo->setMaximumHeight(48);
    return memo;
}

// The guard used before a row's fields are read or written: the set must be open and have a row.
// Active is tested first, so IsEmpty is not asked of a closed set.
bool Current(TkvIBDataSet* data)
{
    return data->Active() && !data->IsEmpty();
}

// The code picked from the classifier goes into CodeField of the current row and, when NameSelect
// is given, the name it reads for the code into NameField; committed. False when nothing was picked.
bool StorePicked(TkvIBDataSet* data, const QString& classifier, const char* codeField, const char* nameField = nullptr,
                 const QString& nameSelect = QString())
{
    // The row's present code is passed along with the classifier, and an empty answer means
    // nothing was picked, so the row is left as it was and no edit is started.
    const QString code = SelectFromClassifier(classifier, QString(), PermitText(data, codeField), false, !IR.ReadOnly, true);
    if (code.isEmpty())
        return false;
    DM->StartEdit(*data);
    SetPermitText(data, codeField, code);
    // The name is read by the picked code, not taken from the classifier window, so nameSelect
    // must have exactly one parameter. Without nameField the select is ignored, which lets
    // pickProcessColumn pass UnitName for every column.
    if (nameField)
        SetPermitText(data, nameField, DM->GetSQL(nameSelect, {code}));
    DM->PostAndCommit(*data, true);
    return true;
}

// Reads a unit's name by its code; used both for TP of a process and for EI of an equipment
// indicator.
const QString UnitName = QStringLiteral("select name from kleik where kei=:kei");

// The modes of the module the second windows change, put back when they return.
struct TReferenceFlags
{
    // The initializers copy the flags at the moment the object is created, so it must be declared
    // before any of them is changed. The destructor puts them back on each way out of the scope,
    // early returns included.
    bool ReadOnly = IR.ReadOnly, Select = IR.RefSelect, Editable = IR.RefEditable;
    ~TReferenceFlags()
    {
        IR.ReadOnly = ReadOnly;
        IR.RefSelect = Select;
        IR.RefEditable = Editable;
    }
};

}   // namespace

// Makes a data source for the set and keeps it in sources_, through which the destructor deletes
// it. Callers use the returned pointer but must not delete it.
TDataSource* TFImpactregNDT::source(TkvIBDataSet* data)
{
    sources_.append(new TDataSource(data));
    return sources_.last();
}

// The order matters: the data sets come first because the build methods bind grids and memos to
// them, then the controls, then the commands that connect those controls, and last the visibility
// by IR's flags. Nothing is opened here; the caller goes on with PrepareReference or
// SetUpEquipmentList.
TFImpactregNDT::TFImpactregNDT(QWidget* parent) : TVestraForm(parent)
{
    setObjectName(QStringLiteral("FImpactregNDT"));
    setWindowTitle(QStringLiteral("Справочник наилучших доступных технологий"));
    resize(1000, 700);
    DS2 = WindowDataSet(this, "DS2", "SPRNDT");
    DS = WindowDataSet(this, "DS", "SPRNDTV");
    DS1 = WindowDataSet(this, "DS1", "SPRNDTVP");
    DS3 = WindowDataSet(this, "DS3", "SPRNDTVO");
    DS4 = WindowDataSet(this, "DS4", "SPRNDTRD");
    // New rows come from the add commands, which write them to the database themselves and then
    // re-read the set.
    for (TkvIBDataSet* data : {DS2, DS, DS1, DS3, DS4})
        data->CanInsert = false;

    auto* layout = new QVBoxLayout(this);
    Label7 = Named(new QLabel(this), "Label7");
    Label7->setWordWrap(true);
    layout->addWidget(Label7);
    Splitter = Named(new QSplitter(Qt::Vertical, this), "Splitter");
    layout->addWidget(Splitter, 1);
    buildItsList();
    buildProcesses();
    buildPages();
    // The ITS list is hidden by default, and ShowItsList brings it back. Whether this panel is
    // shown later decides how PrepareReference and loadProcesses find their rows.
    Panel5->hide();
    connectCommands();

    // The flags are taken once, for the life of the window; a later change of IR does not alter
    // these buttons and grids. SetUpEquipmentList reads IR again for the controls of its own mode.
    const bool editable = IR.RefEditable;
    SetBarButtonVisible(ToolButton4, IR.RefSelect);
    for (QToolButton* button : {ToolButton20, ToolButton21, ToolButton1, ToolButton3, ToolButton15, ToolButton16,
                                ToolButton28, ToolButton29, ToolButton18, ToolButton8})
        SetBarButtonVisible(button, editable);
    for (QToolButton* button : {SpeedButton20, SpeedButton1, SpeedButton2})
        button->setVisible(editable);
    for (TKVGrid* grid : {KVGrid3, KVGrid1, KVGrid2, KVGrid4, KVGrid5})
        grid->ReadOnly = !editable;
    for (TkvIBDataSet* data : {DS, DS1, DS2, DS3})
        data->AutoGen = editable;
    PageControl1->setCurrentIndex(0);
    // The starting height of the ITS list in the splitter. ToggleItsList replaces it with the
    // measured height before it hides the lower panels.
    ListPanelHeight = 100;
}

// Unposted edits are written before anything is closed, the detail sets ahead of the process they
// belong to. The sets are then closed from the details up to the ITS list, and the data sources go
// last. Without DM there is nothing to post through, so only the sources are deleted.
TFImpactregNDT::~TFImpactregNDT()
{
    if (DM) {
        if (Panel5->isVisible() || DS2->Active())
            DM->PostAndCommit(*DS2, false);
        for (TkvIBDataSet* data : {DS1, DS4, DS3})
            DM->PostAndCommit(*data, false);
        DM->PostAndCommit(*DS, true);
        for (TkvIBDataSet* data : {DS4, DS3, DS1, DS, DS2})
            data->Close();
    }
    for (TDataSource* s : sources_)
        delete s;
}

// Column numbers below are positions in the list given to Grid: 0 is KOD, 5 the name, 9 VIBROS and
// 10 SBROS. Adding or moving a column means changing these numbers too.
void TFImpactregNDT::buildItsList()
{
    ToolButton20 = Button(nullptr, "ToolButton20", QStringLiteral("Ввод"));
    ToolButton21 = Button(nullptr, "ToolButton21", QStringLiteral("Удалить"));
    ToolButton23 = Button(nullptr, "ToolButton23", QStringLiteral("Поиск"));
    ToolButton9 = Button(nullptr, "ToolButton9", QStringLiteral("Список ИТС"));
    ToolButton36 = Button(nullptr, "ToolButton36", QStringLiteral("п.1 ст.259.3 НК РФ"));
    ToolButton38 = Button(nullptr, "ToolButton38", QStringLiteral("Применяемые"));
    ToolButton10 = Button(nullptr, "ToolButton10", QStringLiteral("Назад"));
    ToolButton10->setToolTip(QStringLiteral("Вернуться назад"));
    KVGrid3 = Grid("KVGrid3", source(DS2),
                   {{"KOD", "Код"}, {"NPP", "№"}, {"YEAR_", "Год"}, {"TYP", "Тип"}, {"STAT", "Статус"},
                    {"NAME", "Наименование ИТС НДТ"}, {"SNAME", "Обозначение"}, {"DOCREC", "Реквизиты документа ИТС НДТ"},
                    {"PRICMPR", "Приказ МПР"}, {"VIBROS", "Выбросы"}, {"SBROS", "Сбросы"}});
    // KOD is hidden from the user but is the key of the list: DS2AfterScroll reads it and Locate
    // searches by it.
    KVGrid3->Columns()[0]->SetVisible(false);
    for (int column : {1, 2, 9, 10})
        KVGrid3->Columns()[column]->SetWidth(60);
    // These two cells are not typed into: they choose the medium. Enter or a double click on
    // VIBROS leads to the emission indicators, on SBROS to the discharge ones.
    for (int column : {9, 10})
        KVGrid3->Columns()[column]->SetReadOnly(true);
    Panel5 = ListPanel(Splitter, QString(), KVGrid3,
                       {ToolButton20, ToolButton21, ToolButton23, ToolButton9, ToolButton38, ToolButton36, ToolButton10});
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Splitter->addWidget(Panel5);
    // Needed for eventFilter to see Enter and Esc before the grid handles them.
    KVGrid3->installEventFilter(this);
    StretchColumnOnResize(KVGrid3, 5, 150);
}

// The grid and the four memos share one data source, so the memos show the long texts of the
// grid's current process. The first three memos are read-only because their values follow from
// codes, which the buttons beside them pick; the last is typed by hand when editing is allowed.
void TFImpactregNDT::buildProcesses()
{
    TDataSource* s = source(DS);
    ToolButton4 = Button(nullptr, "ToolButton4", QStringLiteral("Выбор"));
    ToolButton4->setToolTip(QStringLiteral("Выбор значения и возврат в программу"));
    ToolButton11 = Button(nullptr, "ToolButton11", QStringLiteral("Назад"));
    ToolButton11->setToolTip(QStringLiteral("Вернуться назад"));
    ToolButton1 = Button(nullptr, "ToolButton1", QStringLiteral("Ввод"));
    ToolButton1->setToolTip(QStringLiteral("Добавить запись"));
    ToolButton3 = Button(nullptr, "ToolButton3", QStringLiteral("Удалить"));
    ToolButton3->setToolTip(QStringLiteral("Удалить поле или запись"));
    ToolButton18 = Button(nullptr, "ToolButton18", QStringLiteral("Классификатор"));
    ToolButton18->setToolTip(QStringLiteral("Выбор значения из классификатора или справочника"));
    ToolButton5 = Button(nullptr, "ToolButton5", QStringLiteral("Поиск"));
    ToolButton5->setToolTip(QStringLiteral("Поиск данных"));
    KVGrid1 = Grid("KVGrid1", s,
                   {{"SHIFR", "Шифр"}, {"KP", "Код производства"}, {"PROCESS", "Производственный процесс"},
                    {"KTP", "Код процесса"}, {"XAR", "Характеристика производств, технологий"}, {"OKDP2", "Код ОКДП2"},
                    {"KEI", "Код ОКЕИ"}, {"TP", "Ед.изм."}});
    // Columns 5 and 6 are OKDP2 and KEI. Their ellipsis button calls pickProcessColumn, which
    // works on the selected column.
    KVGrid1->Columns()[5]->ButtonStyle = cbsEllipsis;
    KVGrid1->Columns()[6]->ButtonStyle = cbsEllipsis;
    Panel1 = ListPanel(Splitter, QString(), KVGrid1, {ToolButton4, ToolButton11, ToolButton1, ToolButton3, ToolButton18, ToolButton5});
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* memos = new QFormLayout;
    const auto row = [&](const QString& caption, TKVDBMemo* memo, QToolButton* button) {
        auto* line = new QHBoxLayout;
        line->addWidget(memo, 1);
        if (button)
            line->addWidget(button);
        memos->addRow(caption, line);
    };
    SpeedButton20 = Button(Panel1, "SpeedButton20");
    SpeedButton1 = Button(Panel1, "SpeedButton1");
    SpeedButton2 = Button(Panel1, "SpeedButton2");
    row(QStringLiteral("Производство"), MemoNkp = Memo(Panel1, s, "NKP", true), SpeedButton20);
    row(QStringLiteral("Производственный процесс"), MemoNktp = Memo(Panel1, s, "NKTP", true), SpeedButton1);
    row(QStringLiteral("Продукция"), MemoProduct = Memo(Panel1, s, "NAMEOKDP2", true), SpeedButton2);
    row(QStringLiteral("Характеристика производств, технологий"), MemoXar = Memo(Panel1, s, "XAR", !IR.RefEditable), nullptr);
    // ListPanel must give its panel a QVBoxLayout, since the static cast does not check the type.
    // The memos go below the grid in that layout.
    static_cast<QVBoxLayout*>(Panel1->layout())->addLayout(memos);
    Splitter->addWidget(Panel1);
    StretchColumnOnResize(KVGrid1, 4, 150);
}

// Builds two tabs: the indicators of the current process and the equipment. The equipment tab
// serves both modes; here it is arranged for the equipment of a process, and SetUpEquipmentList
// later shows what the whole list needs.
void TFImpactregNDT::buildPages()
{
    PageControl1 = Named(new QTabWidget(Splitter), "PageControl1");
    Splitter->addWidget(PageControl1);

    ToolButton15 = Button(nullptr, "ToolButton15", QStringLiteral("Ввод"));
    ToolButton16 = Button(nullptr, "ToolButton16", QStringLiteral("Удалить"));
    ToolButton17 = Button(nullptr, "ToolButton17", QStringLiteral("Поиск"));
    ToolButton8 = Button(nullptr, "ToolButton8", QStringLiteral("Классификатор"));
    TDataSource* indicators = source(DS1);
    KVGrid2 = Grid("KVGrid2", indicators,
                   {{"KODZW", "Коды загрязняющих веществ"}, {"NAMEZV", "Наименование группы веществ"}, {"KLOP", "Кл.оп."},
                    {"EIVIBPROD", "Технологический показатель НДТ: Единица измерения"}, {"VIBPROD", "Величина"},
                    {"KVIBPROD", "Коэффициент приведения"}, {"EIKONC", "Концентрация НДТ: Единица измерения"},
                    {"KONC", "Величина"}, {"KKONC", "Коэффициент приведения"}});
    auto* first = new QWidget;
    auto* firstLayout = new QVBoxLayout(first);
    firstLayout->setContentsMargins(0, 0, 0, 0);
    firstLayout->addWidget(ListPanel(first, QString(), KVGrid2, {ToolButton15, ToolButton16, ToolButton17, ToolButton8}), 1);
    auto* prim = new QFormLayout;
    prim->addRow(QStringLiteral(" Комментарий:"), MemoPrim = Memo(first, indicators, "PRIM", !IR.RefEditable));
    firstLayout->addLayout(prim);
    PageControl1->addTab(first, QStringLiteral("Технологические показатели выбросов"));

    ToolButton32 = Button(nullptr, "ToolButton32", QStringLiteral("Выбор"));
    ToolButton35 = Button(nullptr, "ToolButton35", QStringLiteral("Назад"));
    ToolButton28 = Button(nullptr, "ToolButton28", QStringLiteral("Ввод"));
    ToolButton29 = Button(nullptr, "ToolButton29", QStringLiteral("Удалить"));
    ToolButton30 = Button(nullptr, "ToolButton30", QStringLiteral("Поиск"));
    ToolButton31 = Button(nullptr, "ToolButton31", QStringLiteral("Классификатор"));
    ToolButton39 = Button(nullptr, "ToolButton39", QStringLiteral("Справочник ИТС"));
    TDataSource* equipment = source(DS3);
    KVGrid4 = Grid("KVGrid4", equipment,
                   {{"NPP", "№пп"}, {"KOD", "Код ОКОФ"}, {"NAME", "Наименование оборудования"}, {"OKDP2", "Код ОКДП2"},
                    {"XAR", "Существенные характеристики"}, {"NDT", "№ИТС"}, {"SHIFR", "Шифр НДТ"}});
    // NPP, NDT and SHIFR are hidden for the equipment of a process. SetUpEquipmentList shows NPP
    // and NDT again, while SHIFR stays hidden.
    for (int column : {0, 5, 6})
        KVGrid4->Columns()[column]->SetVisible(false);
    KVGrid4->ReadOnly = true;
    ToolButton33 = Button(nullptr, "ToolButton33", QStringLiteral("Ввод"));
    ToolButton34 = Button(nullptr, "ToolButton34", QStringLiteral("Удалить"));
    ToolButton37 = Button(nullptr, "ToolButton37", QStringLiteral("Классификатор"));
    KVGrid5 = Grid("KVGrid5", source(DS4),
                   {{"NAME", "Наименование показателя"}, {"KEI", "ОКЕИ"}, {"EI", "Единица измерения"}, {"XAR", "Значение показателя"}});
    auto* second = new QWidget;
    auto* secondLayout = new QVBoxLayout(second);
    secondLayout->setContentsMargins(0, 0, 0, 0);
    auto* lists = new QHBoxLayout;
    lists->addWidget(ListPanel(second, QString(), KVGrid4,
                               {ToolButton32, ToolButton35, ToolButton28, ToolButton29, ToolButton30, ToolButton31, ToolButton39}),
                     2);
    Panel2 = ListPanel(second, QString(), KVGrid5, {ToolButton33, ToolButton34, ToolButton37});
    Panel2->setObjectName(QStringLiteral("Panel2"));
    lists->addWidget(Panel2, 1);
    secondLayout->addLayout(lists, 1);
    // The memo starts on the equipment name; after that the handlers in connectCommands move it to
    // the cell that becomes current in either equipment grid.
    MemoCell = Memo(second, equipment, "NAME", true);
    MemoCell->setObjectName(QStringLiteral("KVDBMemo4"));
    secondLayout->addWidget(MemoCell);
    auto* note = new QFormLayout;
    noteLabel_ = new QLabel(QStringLiteral("Примечание:"), second);
    note->addRow(noteLabel_, MemoNote = Memo(second, equipment, "NOTE", !IR.RefEditable));
    secondLayout->addLayout(note);
    PageControl1->addTab(second, QStringLiteral("Перечень оборудования, отвечающего НДТ"));
    // These buttons belong to the whole equipment list, and SetUpEquipmentList turns them on.
    // Panel2 and the note are hidden for the same reason.
    for (QToolButton* button : {ToolButton32, ToolButton35, ToolButton31, ToolButton33, ToolButton34, ToolButton37})
        SetBarButtonVisible(button, false);
    Panel2->hide();
    MemoNote->hide();
    noteLabel_->hide();
    StretchColumnOnResize(KVGrid4, 2, 150);
    StretchColumnOnResize(KVGrid5, 0, 100);
}

void TFImpactregNDT::connectCommands()
{
    // These hooks drive the chain of lists. Methods that re-open or reposition a set take its hook
    // off and put it back, so that the details are not loaded for rows passed on the way; most
    // then call the handler once themselves.
    DS2->AfterScroll = [this](TDataSet*) { DS2AfterScroll(); };
    DS->AfterScroll = [this](TDataSet*) { DSAfterScroll(); };
    DS3->AfterScroll = [this](TDataSet*) { DS3AfterScroll(); };

    // The value returned depends on the mode: a process is identified by its ID, a row of the
    // whole equipment list by its NPP.
    connect(ToolButton4, &QToolButton::clicked, this, [this] { choose(DS, "ID"); });
    connect(ToolButton32, &QToolButton::clicked, this, [this] { choose(DS3, "NPP"); });
    for (QToolButton* back : {ToolButton11, ToolButton10, ToolButton35})
        connect(back, &QToolButton::clicked, this, &TFImpactregNDT::leave);
    connect(ToolButton1, &QToolButton::clicked, this, &TFImpactregNDT::addProcess);
    connect(ToolButton3, &QToolButton::clicked, this, [this] {
        if (Current(DS))
            ConfirmAndDeleteRecord(*DS);
    });
    connect(ToolButton18, &QToolButton::clicked, this, &TFImpactregNDT::pickProcessColumn);
    KVGrid1->OnEditButtonClick = [this](QObject*) { pickProcessColumn(); };
    // The numbers are columns of KVGrid1: 1 is KP, 3 is KTP and 5 is OKDP2, the codes behind the
    // memos beside these buttons.
    const std::pair<QToolButton*, int> memoPickers[] = {{SpeedButton20, 1}, {SpeedButton1, 3}, {SpeedButton2, 5}};
    // The init capture makes a copy of the column for the lambda; C++17 does not allow a
    // structured binding to be captured by its plain name.
    for (const auto& [button, column] : memoPickers)
        connect(button, &QToolButton::clicked, this, [this, column = column] {
            // pickProcessColumn works on the selected column, so the selection has to move before
            // the call. Otherwise the button would pick for whichever cell the user last stood on.
            KVGrid1->SetSelectedIndex(column);
            pickProcessColumn();
        });
    const std::pair<QToolButton*, TKVGrid*> searches[] = {
        {ToolButton5, KVGrid1}, {ToolButton23, KVGrid3}, {ToolButton17, KVGrid2}, {ToolButton30, KVGrid4}};
    for (const auto& [button, grid] : searches)
        connect(button, &QToolButton::clicked, grid, [grid = grid] { grid->ShowFindDialog(); });

    connect(ToolButton20, &QToolButton::clicked, this, &TFImpactregNDT::addIts);
    ConnectDeleteButton(ToolButton21, DS2);
    connect(ToolButton9, &QToolButton::clicked, this, &TFImpactregNDT::ToggleItsList);
    connect(ToolButton36, &QToolButton::clicked, this, &TFImpactregNDT::showEquipmentForViewing);
    connect(ToolButton38, &QToolButton::clicked, this, [this] { SetAppliedFilter(!applied_); });
    KVGrid3->OnTitleClick = [this](TColumn* column) {
        // A pending edit is written before the rows change their order.
        DM->PostAndCommit(*DS2, true);
        SortGridByColumn(*KVGrid3, ColumnIndex(KVGrid3, column));
    };
    KVGrid3->OnDblClick = [this](QObject*) {
        // A double click only leaves the full list. While the medium is not chosen,
        // itsColumnEntered keeps ToolButton9 disabled outside VIBROS and SBROS, so a double click
        // on the name, for example, does nothing.
        if (ToolButton9->isEnabled() && fullList_)
            ToggleItsList();
    };
    // This follows the selection model the grid has now. Qt creates a new one when a view is given
    // another model, and the connection would then have to be made again.
    connect(KVGrid3->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { itsColumnEntered(); });

    connect(ToolButton15, &QToolButton::clicked, this, &TFImpactregNDT::addIndicatorGroups);
    ConnectDeleteButton(ToolButton16, DS1);
    connect(ToolButton8, &QToolButton::clicked, this, &TFImpactregNDT::addPollutantsToGroup);

    connect(ToolButton28, &QToolButton::clicked, this, &TFImpactregNDT::addEquipment);
    ConnectDeleteButton(ToolButton29, DS3);
    connect(ToolButton31, &QToolButton::clicked, this, &TFImpactregNDT::pickEquipmentCode);
    KVGrid4->OnEditButtonClick = [this](QObject*) { pickEquipmentCode(); };
    connect(ToolButton39, &QToolButton::clicked, this, &TFImpactregNDT::showWholeItsList);
    connect(ToolButton33, &QToolButton::clicked, this, &TFImpactregNDT::addEquipmentIndicator);
    ConnectDeleteButton(ToolButton34, DS4);
    connect(ToolButton37, &QToolButton::clicked, this, &TFImpactregNDT::pickEquipmentUnit);
    KVGrid5->OnEditButtonClick = [this](QObject*) { pickEquipmentUnit(); };
    // The lower memo shows the clicked cell's column of either equipment grid.
    for (TKVGrid* grid : {KVGrid4, KVGrid5})
        connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, grid] {
            if (TField* field = grid->SelectedField()) {
                MemoCell->SetDataSource(grid->DataSource());
                MemoCell->SetDataField(field->FieldName);
            }
        });
}

// Must be called before PrepareReference, which looks at Panel5 to decide between the ITS list and
// the opener's condition. fullList_ is cleared first because ToggleItsList switches by it: only
// from false does it hide the lower panels.
void TFImpactregNDT::ShowItsList(bool full)
{
    Panel5->show();
    fullList_ = false;
    if (full) {
        ToggleItsList();
        OpeningMode = EnvironmentMode;
    }
}

// Takes EnvironmentMode as the caller set it and remembers it in OpeningMode, then loads either
// the ITS list or, with Panel5 hidden, the processes of the opener's condition.
void TFImpactregNDT::PrepareReference()
{
    OpeningMode = EnvironmentMode;
    if (EnvironmentMode == 1) {
        setWindowTitle(QStringLiteral("Технологические показатели выбросов загрязняющих веществ в атмосферный воздух, "
                                      "соответствующие наилучшим доступным технологиям"));
        PageControl1->setTabText(0, QStringLiteral("Технологические показатели выбросов"));
    } else {
        setWindowTitle(QStringLiteral("Технологические показатели загрязняющих веществ в сбросах в водные объекты, "
                                      "соответствующие наилучшим доступным технологиям"));
        PageControl1->setTabText(0, QStringLiteral("Технологические показатели cбросов"));
    }
    // isVisibleTo is used because the window itself is not shown yet: isVisible would be false for
    // each child until exec, whereas this tells whether the panel will appear with the window.
    if (Panel5->isVisibleTo(this)) {
        Label7->setText(QStringLiteral("Справочник наилучших доступных технологий (НДТ)"));
        openItsList();
        return;
    }
    // Without the list there is no current ITS row, so the code is taken from the condition. It
    // gives the heading and is the code addProcess writes into new rows; at 0 addProcess does
    // nothing.
    ItsCode = ItsCodeOfCondition(Condition);
    Label7->setText(DM->GetSQL(QStringLiteral("select name from sprndt where kod=:kod"), {QString::number(ItsCode)}));
    loadProcesses();
}

// Opens the list with the hook off and then runs the handler once, so the processes are loaded for
// the row the set comes to rest on.
void TFImpactregNDT::openItsList()
{
    DS2->AfterScroll = nullptr;
    OpenWithSelect(DS2, ItsListSelect(applied_), {{QStringLiteral("applied"), AppliedItsCode}}, IR.RefEditable);
    DS2->AfterScroll = [this](TDataSet*) { DS2AfterScroll(); };
    DS2AfterScroll();
}

// May be called before the list is open: then it only stores the flag and the caption, and
// openItsList applies the flag later. The caption names what the next click will show, not the
// present state.
void TFImpactregNDT::SetAppliedFilter(bool on)
{
    applied_ = on;
    ToolButton38->setText(on ? QStringLiteral("Все") : QStringLiteral("Применяемые"));
    // The key is read before the list is re-opened, since the current row is lost then.
    // AppliedItsCode stands in when the open list is empty, as it may be when the filter is being
    // taken off.
    const QString kod = DS2->Active() && !DS2->IsEmpty() ? PermitText(DS2, "KOD") : AppliedItsCode;
    if (!DS2->Active())
        return;
    DM->PostAndCommit(*DS2, true);
    openItsList();
    // If the row is not in the new list, the position and the processes that openItsList has
    // loaded are kept.
    if (!kod.isEmpty() && DS2->Locate(QStringLiteral("KOD"), kod, {}))
        DS2AfterScroll();
}

// With the ITS list shown, the rows are those of its current document and the chosen medium;
// otherwise the opener's condition selects them. Either way the hook is off until the position is
// settled, and DSAfterScroll then loads the details once.
void TFImpactregNDT::loadProcesses()
{
    DS->AfterScroll = nullptr;
    if (Panel5->isVisibleTo(this)) {
        OpenWithSelect(DS, QStringLiteral("select * from sprndtv where kod=:kod and sreda=:sreda order by id"),
                       {{QStringLiteral("kod"), QString::number(ItsCode)}, {QStringLiteral("sreda"), EnvironmentMode}},
                       IR.RefEditable);
    } else {
        // The opener's condition is read as a filter over sprndtv's columns, its values bound.
        const TFilterCondition condition = ParseFilterCondition(Condition, TableFilterNames(DM->MainDB, QStringLiteral("SPRNDTV")));
        QVariantMap params;
        for (const auto& [name, value] : condition.Values)
            params.insert(name, value);
        // An empty condition gives no where clause, so the processes of all documents and both
        // media are listed.
        OpenWithSelect(DS, QStringLiteral("select * from sprndtv") +
                               (condition.IsEmpty() ? QString() : QStringLiteral(" where ") + condition.Sql) +
                               QStringLiteral(" order by id"),
                       params, IR.RefEditable);
    }
    // InitialKey is not cleared, so each load tries to find it again. With the ITS list shown this
    // has an effect only at the document that has this process.
    if (!InitialKey.isEmpty())
        DS->Locate(QStringLiteral("ID"), InitialKey, {});
    DS->AfterScroll = [this](TDataSet*) { DSAfterScroll(); };
    DSAfterScroll();
}

// Runs when the current ITS document changes, and is also called directly to reload after a change
// of medium. Edits are posted from the details up while their sets are still open, and only then
// are the sets closed. With no current document they stay closed.
void TFImpactregNDT::DS2AfterScroll()
{
    DM->PostAndCommit(*DS1, false);
    DM->PostAndCommit(*DS, false);
    DM->PostAndCommit(*DS2, true);
    DS1->Close();
    DS->Close();
    if (!Current(DS2))
        return;
    ItsCode = DS2->FieldByName(QStringLiteral("KOD"))->AsInteger();
    loadProcesses();
}

// Loads the indicators and equipment of the current process by its ID, after posting and closing
// those of the previous one. With no current process both sets stay closed.
void TFImpactregNDT::DSAfterScroll()
{
    DM->PostAndCommit(*DS3, false);
    DM->PostAndCommit(*DS1, true);
    DS1->Close();
    DS3->Close();
    if (!Current(DS))
        return;
    const QVariantMap process{{QStringLiteral("idm"), PermitText(DS, "ID")}};
    OpenWithSelect(DS1, QStringLiteral("select * from sprndtvp where idm=:idm order by id"), process, IR.RefEditable);
    DS3->AfterScroll = nullptr;
    // OKDP2 is not a stored column here but the tail of KOD from its fifth character: a KOD of
    // 330.28.29 gives 28.29.
    OpenWithSelect(DS3, QStringLiteral("select o.*,substring(o.kod from 5) okdp2 from sprndtvo o where o.idm=:idm order by o.npp"),
                   process, IR.RefEditable);
    DS3->AfterScroll = [this](TDataSet*) { DS3AfterScroll(); };
}

// DS4 is filled only in the mode of the whole equipment list, where its panel is visible. For the
// equipment of a process the handler stops after posting and closing DS4.
void TFImpactregNDT::DS3AfterScroll()
{
    DM->PostAndCommit(*DS4, true);
    DS4->Close();
    if (!Current(DS3) || !equipmentList_)
        return;
    OpenWithSelect(DS4, QStringLiteral("select * from sprndtrd where npp=:npp order by num"),
                   {{QStringLiteral("npp"), DS3->FieldByName(QStringLiteral("NPP"))->AsInteger()}}, true);
}

// Turns the window into the list of all equipment; it is called instead of PrepareReference, and
// DS2, DS and DS1 stay closed. InitialKey, if any, must be set before the call.
void TFImpactregNDT::SetUpEquipmentList()
{
    equipmentList_ = true;
    setWindowTitle(QStringLiteral("Перечень основного технологического оборудования, эксплуатируемого в случае применения "
                                  "наилучших доступных технологий"));
    Label7->setText(EquipmentHeading);
    Panel5->hide();
    Panel1->hide();
    PageControl1->tabBar()->hide();
    PageControl1->setCurrentIndex(1);
    // The whole group is shown first and then three of the buttons are narrowed by the flags: the
    // choice needs RefSelect, adding and deleting indicators need RefEditable. The order cannot be
    // reversed.
    for (QToolButton* button : {ToolButton31, ToolButton35, ToolButton33, ToolButton34, ToolButton37})
        SetBarButtonVisible(button, true);
    SetBarButtonVisible(ToolButton32, IR.RefSelect);
    SetBarButtonVisible(ToolButton33, IR.RefEditable);
    SetBarButtonVisible(ToolButton34, IR.RefEditable);
    Panel2->show();
    MemoNote->show();
    noteLabel_->show();
    MemoCell->setReadOnly(!IR.RefEditable);
    KVGrid4->ReadOnly = !IR.RefEditable;
    KVGrid5->ReadOnly = !IR.RefEditable;
    KVGrid4->Columns()[0]->SetVisible(true);
    KVGrid4->Columns()[0]->SetWidth(33);
    KVGrid4->Columns()[5]->SetVisible(true);
    KVGrid4->Columns()[5]->SetWidth(95);
    KVGrid4->Columns()[1]->ButtonStyle = cbsEllipsis;
    KVGrid4->Columns()[2]->ButtonStyle = cbsEllipsis;
    // DS3 was set up for SPRNDTVO, the links of a process. Its old select is dropped and the table
    // changed before opening, so that the set now works on the equipment list itself.
    DS3->CloseAndClearSql();
    DS3->SetTablename(QStringLiteral("SPRNDTR"));
    DS3->AfterScroll = nullptr;
    OpenWithSelect(DS3, QStringLiteral("select r.*,substring(r.kod from 5) okdp2 from sprndtr r order by r.npp"), {},
                   IR.RefEditable);
    // NPP is a number, so the text key is converted before the search. If it is not found, the
    // list stays where it opened.
    if (!InitialKey.isEmpty())
        DS3->Locate(QStringLiteral("NPP"), InitialKey.toInt(), {});
    DS3->AfterScroll = [this](TDataSet*) { DS3AfterScroll(); };
    DS3AfterScroll();
}

// Switches between the ITS list alone and the list with the processes and pages under it. For
// example, with OpeningMode 0 a switch on SBROS sets EnvironmentMode to 2 and loads the discharge
// processes; switching back puts 0 again, so the next switch can choose VIBROS and get 1.
void TFImpactregNDT::ToggleItsList()
{
    if (!fullList_) {
        // Measured before the other panels are hidden, because the list then takes their space and
        // its former height would be lost.
        ListPanelHeight = Panel5->height() > 0 ? Panel5->height() : ListPanelHeight;
        Panel1->hide();
        PageControl1->hide();
        fullList_ = true;
        ToolButton9->setText(QStringLiteral("Вернуть"));
        EnvironmentMode = OpeningMode;
        return;
    }
    Panel1->show();
    PageControl1->show();
    // QSplitter treats the sizes as proportions of the room it has: at a window height of 700 and
    // a list of 100 they are 100, 233 and 233.
    Splitter->setSizes({ListPanelHeight, height() / 3, height() / 3});
    fullList_ = false;
    ToolButton9->setText(QStringLiteral("Список ИТС"));
    // Saved before the medium is chosen below. After that line OpeningMode would hold 1 or 2, and
    // the return to the full list would no longer offer the choice.
    OpeningMode = EnvironmentMode;
    if (EnvironmentMode == 0) {
        EnvironmentMode = selectedItsColumn() == QLatin1String("SBROS") ? 2 : 1;
        DS2AfterScroll();
    }
}

// The field name of the selected cell in upper case, ready for comparison, or an empty string when
// no cell is selected. An empty result matches neither medium column.
QString TFImpactregNDT::selectedItsColumn() const
{
    TField* field = KVGrid3->SelectedField();
    return field ? field->FieldName.toUpper() : QString();
}

// While the medium is not chosen, ToolButton9 works only from a medium column, since ToggleItsList
// reads the medium there. Once it is 1 or 2 the button is left alone and stays enabled for the way
// back.
void TFImpactregNDT::itsColumnEntered()
{
    if (EnvironmentMode != 0)
        return;
    const QString column = selectedItsColumn();
    ToolButton9->setEnabled(column == QLatin1String("VIBROS") || column == QLatin1String("SBROS"));
}

// Enter on VIBROS or SBROS leaves the full list, or, when the processes are already shown, changes
// the medium in place and reloads them. Esc goes from the processes back to the full list. Handled
// keys return true so they go no further; in the full list Esc takes its usual course.
bool TFImpactregNDT::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == KVGrid3 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QString column = selectedItsColumn();
        const bool medium = column == QLatin1String("VIBROS") || column == QLatin1String("SBROS");
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && medium) {
            if (fullList_) {
                if (ToolButton9->isEnabled())
                    ToggleItsList();
            } else {
                EnvironmentMode = column == QLatin1String("SBROS") ? 2 : 1;
                DS2AfterScroll();
            }
            return true;
        }
        if (key == Qt::Key_Escape && !fullList_) {
            ToggleItsList();
            return true;
        }
    }
    return TVestraForm::eventFilter(watched, event);
}

// A value already in SelectedValues is kept. The window closes even without a current row, and the
// opener then gets an empty result.
void TFImpactregNDT::choose(TkvIBDataSet* data, const char* field)
{
    if (SelectedValues.isEmpty() && Current(data))
        SelectedValues << PermitText(data, field);
    close();
}

// Clearing the values is what tells the opener that nothing was chosen.
void TFImpactregNDT::leave()
{
    SelectedValues.clear();
    close();
}

// The row is inserted with its keys alone, for the current document and medium, and the user fills
// in the rest in the grid. A pending edit is posted first, because the set is then re-positioned
// on the new row.
void TFImpactregNDT::addProcess()
{
    if (!IR.RefEditable || ItsCode == 0)
        return;
    DM->PostAndCommit(*DS, true);
    const QString id = DM->NewId();
    DM->ExecQuerySQL(QStringLiteral("insert into sprndtv (id,sreda,kod) values (:id,:sreda,:kod)"),
                     {id, EnvironmentMode, QString::number(ItsCode)});
    DM->MainTR.CommitRetaining();
    DS->AfterScroll = nullptr;
    Relocate(DS, id);
    DS->AfterScroll = [this](TDataSet*) { DSAfterScroll(); };
    DSAfterScroll();
}

// The edits of the lower lists are posted before the new document becomes current, since its row
// replaces them with its own, still empty, processes. DS2AfterScroll then takes ItsCode from the
// located row.
void TFImpactregNDT::addIts()
{
    if (!IR.RefEditable || !DS2->Active())
        return;
    for (TkvIBDataSet* data : {DS1, DS3, DS})
        DM->PostAndCommit(*data, false);
    DM->PostAndCommit(*DS2, true);
    ItsCode = NextItsCode(*DM);
    const QString kod = QString::number(ItsCode);
    DM->ExecQuerySQL(QStringLiteral("insert into sprndt (kod) values (:kod)"), {kod});
    DM->MainTR.CommitRetaining();
    DS2->AfterScroll = nullptr;
    DS2->ReQuery();
    DS2->Locate(QStringLiteral("KOD"), kod, {});
    DS2->AfterScroll = [this](TDataSet*) { DS2AfterScroll(); };
    DS2AfterScroll();
}

void TFImpactregNDT::pickProcessColumn()
{
    if (!Current(DS) || !KVGrid1->SelectedField())
        return;
    const QString column = KVGrid1->SelectedField()->FieldName.toUpper();
    // Each column maps to the classifier to open and the field that receives the code. TP leads to
    // the same classifier as KEI, because the unit's name is not picked by itself. Columns missing
    // here, such as SHIFR or XAR, are left to typing.
    const QHash<QString, std::pair<const char*, const char*>> pickers{
        {QStringLiteral("KP"), {"klproiz", "KP"}},  {QStringLiteral("KTP"), {"klto", "KTP"}},
        {QStringLiteral("OKDP2"), {"klokpd2", "OKDP2"}}, {QStringLiteral("KEI"), {"kleik", "KEI"}},
        {QStringLiteral("TP"), {"kleik", "KEI"}}};
    const auto picker = pickers.constFind(column);
    if (picker == pickers.cend())
        return;
    const char* target = picker->second;
    const bool unit = QLatin1String(target) == QLatin1String("KEI");
    // For a unit the name goes into TP together with the code. For the other columns only the code
    // is stored, and Refresh re-reads the row so that the values not written here are current.
    if (StorePicked(DS, QString::fromLatin1(picker->first), target, unit ? "TP" : nullptr, UnitName))
        DS->Refresh();
}

// Adds new rows for the pollutants picked from the classifier of the current medium. They are tied
// to the process by its ID, so a current process is required; picking nothing changes nothing.
void TFImpactregNDT::addIndicatorGroups()
{
    if (!Current(DS))
        return;
    DM->PostAndCommit(*DS1, true);
    const QStringList codes = SelectManyFromClassifier(PollutantClassifier(EnvironmentMode), QString(), QString(),
                                                       IR.RefEditable, IR.RefEditable, true);
    if (codes.isEmpty())
        return;
    AddIndicatorGroups(*DM, PermitText(DS, "ID"), ReadBatPollutants(*DM, EnvironmentMode, codes));
    DS1->ReQuery();
    DS1->Last();
}

// Unlike addIndicatorGroups, this adds no row: the picked pollutants are merged into the current
// group. Codes, names and hazard classes are computed together and written in one edit, so the
// three fields stay in step.
void TFImpactregNDT::addPollutantsToGroup()
{
    if (!Current(DS1))
        return;
    const QStringList codes = SelectManyFromClassifier(PollutantClassifier(EnvironmentMode), QString(), QString(),
                                                       IR.RefEditable, IR.RefEditable, true);
    if (codes.isEmpty())
        return;
    const TIndicatorGroup group = AddPollutantsToGroup(
        {PermitText(DS1, "KODZW"), PermitText(DS1, "NAMEZV"), PermitText(DS1, "KLOP")},
        ReadBatPollutants(*DM, EnvironmentMode, codes));
    DM->StartEdit(*DS1);
    SetPermitText(DS1, "KODZW", group.Kodzw);
    SetPermitText(DS1, "NAMEZV", group.Namezv);
    SetPermitText(DS1, "KLOP", group.Klop);
    DM->PostAndCommit(*DS1, true);
}

// In the whole list it adds a new numbered piece of equipment; for a process it adds a link to a
// piece chosen from that list, opened in a second window of this class. DS3's hook is taken off
// only after the checks, so an early return leaves it in place.
void TFImpactregNDT::addEquipment()
{
    DM->PostAndCommit(*DS3, true);
    if (equipmentList_) {
        if (!IR.RefEditable)
            return;
        const int npp = NextEquipmentNumber(*DM);
        DM->ExecQuerySQL(QStringLiteral("insert into sprndtr (npp) values (:npp)"), {npp});
        DM->MainTR.CommitRetaining();
        DS3->AfterScroll = nullptr;
        DS3->ReQuery();
        DS3->Locate(QStringLiteral("NPP"), npp, {});
    } else {
        if (!Current(DS))
            return;
        QString chosen;
        {
            // The flags are saved before RefSelect is changed and restored at the end of the
            // block. RefSelect must be true before SetUpEquipmentList runs, as that shows the
            // choice button by it.
            const TReferenceFlags flags;
            IR.RefSelect = true;
            TFImpactregNDT list(this);
            list.SetUpEquipmentList();
            list.setWindowState(Qt::WindowMaximized);
            list.exec();
            // value(0) gives an empty string when the user went back, and no link is written then.
            chosen = list.SelectedValues.value(0);
        }
        if (chosen.isEmpty())
            return;
        const QString id = DM->NewId();
        DM->ExecQuerySQL(QStringLiteral("insert into sprndtvo (id,idm,npp) values (:id,:idm,:npp)"),
                         {id, PermitText(DS, "ID"), chosen.toInt()});
        DM->MainTR.CommitRetaining();
        DS3->AfterScroll = nullptr;
        Relocate(DS3, id);
    }
    DS3->AfterScroll = [this](TDataSet*) { DS3AfterScroll(); };
    DS3AfterScroll();
}

// Works only in the whole list and on the KOD column: the equipment of a process refers to the
// list by NPP and takes no code of its own. The name of the picked code is stored with it.
void TFImpactregNDT::pickEquipmentCode()
{
    if (!Current(DS3) || !KVGrid4->SelectedField() || KVGrid4->SelectedField()->FieldName.toUpper() != QLatin1String("KOD") ||
        !equipmentList_)
        return;
    if (StorePicked(DS3, QStringLiteral("OK0132014"), "KOD", "NAME", QStringLiteral("select name from ok0132014 where kod=:kod")))
        DS3->Refresh();
}

void TFImpactregNDT::addEquipmentIndicator()
{
    if (!Current(DS3) || !DS4->Active())
        return;
    DM->PostAndCommit(*DS4, false);
    DM->PostAndCommit(*DS3, true);
    const int npp = DS3->FieldByName(QStringLiteral("NPP"))->AsInteger();
    // The number is asked for within this piece of equipment, so NUM identifies a row only
    // together with NPP. Since DS4 holds one NPP, Locate by NUM alone is enough.
    const int num = NextEquipmentIndicatorNumber(*DM, npp);
    DM->ExecQuerySQL(QStringLiteral("insert into sprndtrd (npp,num) values (:npp,:num)"), {npp, num});
    DM->MainTR.CommitRetaining();
    DS4->ReQuery();
    DS4->Locate(QStringLiteral("NUM"), num, {});
}

// Stores the unit's code in KEI and its name in EI, whichever column of the grid is selected.
void TFImpactregNDT::pickEquipmentUnit()
{
    if (Current(DS4))
        StorePicked(DS4, QStringLiteral("kleik"), "KEI", "EI", UnitName);
}

void TFImpactregNDT::showEquipmentForViewing()
{
    // The classifier library may show the list through this module's ShowKl, which sets the flags.
    const TReferenceFlags flags;
    // The result is not used: the list is opened just to be looked at, and no choice is stored.
    SelectFromClassifier(QStringLiteral("SPRNDTR"), QString(), QString(), false, false, true);
}

// Opens a second window on the ITS list alone. ShowItsList comes before PrepareReference so that
// Panel5 is already marked visible when the latter chooses what to load.
void TFImpactregNDT::showWholeItsList()
{
    TFImpactregNDT list(this);
    list.ShowItsList(true);
    SetBarButtonVisible(list.ToolButton9, false);
    SetBarButtonVisible(list.ToolButton36, false);
    list.PrepareReference();
    list.setWindowState(Qt::WindowMaximized);
    list.exec();
}

void RegisterBatReferenceWindow()
{
    // The task's Content selects the mode: 0, which a missing value also gives, opens the
    // equipment list, while 1 is the emission reference and other values the discharge one. The
    // opener returns the NPP or the process ID chosen, or an empty string.
    RegisterOpener(QStringLiteral("TFImpactregNDT"), [](const TImpactTask& task) {
        TFImpactregNDT window;
        const int content = task.Values.value(QStringLiteral("Content")).toInt();
        // Set before either setup call, because both search for it while loading.
        window.InitialKey = task.Values.value(QStringLiteral("InitialCode")).toString();
        if (content == 0) {
            window.SetUpEquipmentList();
        } else {
            window.EnvironmentMode = content;
            window.Condition = task.Values.value(QStringLiteral("Filter")).toString();
            window.PrepareReference();
        }
        window.setWindowState(Qt::WindowMaximized);
        // Done just before exec, which does not return until the window is closed.
        HideWaitWindow();
        window.exec();
        return window.SelectedValues.value(0);
    });
}

}   // namespace impactreg
