/*
 * Shows and edits, in a modal dialog, what is recorded about one pipeline accident, and starts the
 * spill calculations and damage windows that belong to it. HELDRA_FAILURE is the master row: other
 * datasets take their parameters from it through DataSourceTF, so it is opened first. A tree key
 * goes through TreeViewChange to a page of the stack or to a window docked by SetPanel.
 * ShowWindow29 keeps the order the code relies on: set the rights, construct, raise InsertGuard,
 * OpenAccident, select a topic, run. PostAll writes pending edits before a calculation and on
 * closing.
 */
#include "modules/pipes/ui/Window29.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipelineTree.h"
#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/core/PipesState.h"
#include "modules/pipes/core/RouteProfile.h"
#include "modules/pipes/ui/DockedCalcWnd.h"
#include "modules/pipes/ui/FocusHint.h"
#include "modules/pipes/ui/PickerCalls.h"
#include "modules/pipes/ui/ProfileImage.h"
#include "modules/pipes/ui/SpillCalcList.h"
#include "modules/pipes/ui/SummaryPages.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace pipes {

namespace {

// In bytes. LoadPhoto refuses what is larger, so a file of exactly 3000000 bytes still passes.
constexpr qint64 LargestPhoto = 3000000;

// Besides a closed or empty dataset, a column that the query does not have also gives an empty
// string, because FindField answers null for it where FieldByName would raise an error.
QString text(TDataSet* data, const char* column)
{
    if (!data->Active() || data->IsEmpty())
        return QString();
    TField* field = data->FindField(QString::fromLatin1(column));
    return field ? field->AsString() : QString();
}

// Modified is asked as well as the state, so that PostAll does not miss a changed row.
bool pending(const TDataSet* data)
{
    return data->Active() && (data->State() == dsEdit || data->State() == dsInsert || data->Modified());
}

// An insert under way is kept, so the values set for the new row are not lost.
void edit(TDataSet* data)
{
    if (data->State() != dsEdit && data->State() != dsInsert)
        data->Edit();
}

// Callers go on just for Yes; No, Cancel and closing the box count alike as a refusal.
int ask(const QString& question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), question,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return box.exec();
}

void warn(const QString& caption, const QString& message)
{
    QMessageBox(QMessageBox::Warning, caption, message, QMessageBox::Ok).exec();
}

// The spill results of the methods 60 to 62 (1060 to 1062): volume and mass.
struct TFillSource
{
    // PKIND without its thousands: 61 stands for both 61 and 1061.
    int Kind;
    // Column of the marked calculation that FillActExecute copies into FAFC of the card.
    const char* Volume;
    // Column copied into FAFW in the same way.
    const char* Mass;
};
const TFillSource FillSources[] = {{60, "HISP", "D"}, {61, "QE1", "QE2"}, {62, "TVO", "TMO"}};

}   // namespace

// Creates the datasets and their rules, then the window, but opens nothing; OpenAccident does
// that. The rights are read from TaskVariant here, so ShowWindow29 has to set it before the
// construction.
TWindow29::TWindow29(const QString& accidentId, int methodCode, QWidget* parent)
    : QDialog(parent), AccidentId(accidentId), MethodCode(methodCode)
{
    setObjectName(QStringLiteral("Window29"));
    setWindowTitle(QStringLiteral("Сводные данные по ЧС по природопользователям"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const bool readOnly = Pipes.TaskVariant == 2;
    // The datasets share one database connection and one transaction. With commits left true, a
    // post or a deletion is committed at once; the two views of b3009 pass false because they are
    // never written here.
    const auto data = [readOnly](const char* table, int tag, bool commits = true) {
        auto set = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
        set->SetTablename(QString::fromLatin1(table));
        set->Tag = tag;
        set->AutoGen = true;
        set->ForcedRefresh = true;
        set->CanEdit = !readOnly;
        set->CanInsert = !readOnly;
        set->CanDelete = !readOnly;
        if (commits) {
            set->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
            set->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
        }
        return set;
    };
    HELDRA_FAILURE = data("HELDRA_FAILURE", 0);
    HELDRA_INFO = data("HELDRA_INFO", 7);
    b3002 = data("b3002", 0);
    B3009 = data("b3009", 5, false);
    TopPipeline = data("b3009", 99, false);
    MultiCnt = data("HELDRA_INFO", 6);
    b3001 = data("b3001", 8);
    b3002photo = data("b3002photo", 1);
    B3016 = data("B3016", 3);
    B3017 = data("B3017", 2);
    B3002ADDPAY = data("B3002ADDPAY", 4);
    // The pipeline register is shown for reference, so these two stay read-only even when the
    // accident may be edited.
    for (TkvIBDataSet* set : {B3009.get(), TopPipeline.get()}) {
        set->CanEdit = false;
        set->CanInsert = false;
        set->CanDelete = false;
    }
    DataSourceTF = std::make_unique<TDataSource>(HELDRA_FAILURE.get());
    DataSourceTI = std::make_unique<TDataSource>(HELDRA_INFO.get());
    DS3002 = std::make_unique<TDataSource>(b3002.get());
    DS3009 = std::make_unique<TDataSource>(B3009.get());
    DataSourceT = std::make_unique<TDataSource>(TopPipeline.get());
    DataSourceMC = std::make_unique<TDataSource>(MultiCnt.get());
    DS3001 = std::make_unique<TDataSource>(b3001.get());
    DataSourcePhoto = std::make_unique<TDataSource>(b3002photo.get());
    DS3016 = std::make_unique<TDataSource>(B3016.get());
    DS3017 = std::make_unique<TDataSource>(B3017.get());
    DataSourcePay = std::make_unique<TDataSource>(B3002ADDPAY.get());
    // The link fills parameters named after columns of HELDRA_FAILURE, which is why OpenAccident
    // sets no :ID or :ADD_ID for these datasets. TopPipeline is left out because its ID is worked
    // out in OpenTopPipeline.
    for (TkvIBDataSet* set : {HELDRA_INFO.get(), b3002.get(), B3009.get(), MultiCnt.get(), b3001.get(), b3002photo.get(), B3016.get(),
                              B3017.get(), B3002ADDPAY.get()})
        set->SetDataSource(DataSourceTF.get());

    TopPipeline->AddField<TStringField>(QStringLiteral("SKODP"), fkCalculated)->Size = 500;
    // The register holds the enterprise's code in KODP; the page shows the short name looked up
    // for it.
    TopPipeline->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("SKODP"))->SetAsString(DM->GetEnterpriseShortName(d->FieldByName(QStringLiteral("KODP"))->AsString()));
    };
    AddSpillCalcFields(MultiCnt.get());
    b3002->AddField<TIntegerField>(QStringLiteral("HOLECNT"), fkCalculated);
    // Counts the holes recorded for the marked spill calculation, not for the card itself. The
    // field is cleared when no calculation is marked, which keeps that case apart from a marked
    // one with 0 holes. The value changes with the mark, so CheckActExecute requeries b3002 as
    // well.
    b3002->OnCalcFields = [this](TDataSet* d) {
        TField* count = d->FieldByName(QStringLiteral("HOLECNT"));
        const QString marked = DM->GetSqlValue(
            QStringLiteral("select first 1 ID from HELDRA_INFO where IDM=? and PKIND<>63 and CHECKED_ITEM=1"), {AccidentId});
        if (marked.isEmpty() || marked == QLatin1String(" ") || marked == QLatin1String("0")) {
            count->Clear();
            return;
        }
        bool number = false;
        const int holes = DM->GetSqlValue(QStringLiteral("select count(*) from b3002HOLE where ID3002=?"), {marked}).toInt(&number);
        count->SetAsInteger(number ? holes : 0);
    };
    // When the accident's place changes and B3009 is requeried, the scroll event brings the
    // pipeline page along.
    B3009->AfterScroll = [this](TDataSet*) { OpenTopPipeline(); };
    b3002->AfterScroll = [this](TDataSet*) { ShowCardRules(); };

    // A new card copies the date and the place from the accident row, so HELDRA_FAILURE must be
    // open and filled before the insert.
    b3002->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("CMODE"))->SetAsInteger(2);
        d->FieldByName(QStringLiteral("FDATE"))->SetAsVariant(HELDRA_FAILURE->FieldByName(QStringLiteral("FDATE"))->AsVariant());
        d->FieldByName(QStringLiteral("ID_FOISPIPE"))->SetAsString(AccidentId);
        d->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        d->FieldByName(QStringLiteral("FPIPEUNIQ"))->SetAsString(text(HELDRA_FAILURE.get(), "ADD_ID"));
    };
    // While InsertGuard is true a new row is refused with EAbort, which stops the insert before a
    // row appears. The same rule guards the list of calculations below.
    for (TkvIBDataSet* set : {B3016.get(), B3017.get()})
        set->OnNewRecord = [this](TDataSet*) {
            if (InsertGuard)
                throw EAbort();
        };
    B3002ADDPAY->OnNewRecord = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("укажите наименование платежа"));
    };
    // A calculation needs both the lowered guard and a chosen place; otherwise EAbort ends the
    // insert, and MethodItemClick catches it. The substance and the place are copied from the
    // accident.
    MultiCnt->OnNewRecord = [this](TDataSet* d) {
        if (InsertGuard)
            throw EAbort();
        const QString place = text(HELDRA_FAILURE.get(), "ADD_ID");
        if (place.isEmpty()) {
            warn(QStringLiteral("Предупреждение..."), QStringLiteral("Выберите место аварии"));
            throw EAbort();
        }
        d->FieldByName(QStringLiteral("ZV_SIGN"))->SetAsString(text(HELDRA_FAILURE.get(), "ZV_SIGN"));
        d->FieldByName(QStringLiteral("ZV_NAME"))->SetAsString(text(HELDRA_FAILURE.get(), "ZV_NAME"));
        d->FieldByName(QStringLiteral("IDT"))->SetAsString(place);
        // RecordCount covers the rows fetched so far, so the rest are fetched before the number is
        // derived: a count of 3 gives the new calculation number 4.
        MultiCnt->FetchAll();
        d->FieldByName(QStringLiteral("NMB"))->SetAsInteger(MultiCnt->RecordCount() + 1);
    };
    // The summary row lives in the same table as the calculations and is told from them by PKIND
    // equal to MethodCode; the query of MultiCnt leaves that value out.
    HELDRA_INFO->OnNewRecord = [this](TDataSet* d) { d->FieldByName(QStringLiteral("PKIND"))->SetAsInteger(MethodCode); };

    // Answers true only when the row had no ID, that is, on its first post. The hooks below use
    // this to write the owner's key once and leave saved rows alone.
    const auto newId = [](TDataSet* d) {
        TField* id = d->FieldByName(QStringLiteral("ID"));
        if (!id->AsString().isEmpty())
            return false;
        id->SetAsString(DM->NewId());
        return true;
    };
    // Applies to rows that arrive without an ID. LoadPhoto gives the ID itself, so this hook
    // returns early for it and LoadPhoto has to fill KIND and ID3002 too.
    b3002photo->BeforePost = [this, newId](TDataSet* d) {
        if (!newId(d))
            return;
        d->FieldByName(QStringLiteral("KIND"))->SetAsInteger(0);
        d->FieldByName(QStringLiteral("ID3002"))->SetAsString(AccidentId);
    };
    // The same key, the accident's ID, goes into a column that differs by table: ID3001 here,
    // ID3002 for the extra payments and IDM for HELDRA_INFO.
    for (TkvIBDataSet* set : {B3016.get(), B3017.get()})
        set->BeforePost = [this, newId](TDataSet* d) {
            if (newId(d))
                d->FieldByName(QStringLiteral("ID3001"))->SetAsString(AccidentId);
        };
    B3002ADDPAY->BeforePost = [this, newId](TDataSet* d) {
        if (newId(d))
            d->FieldByName(QStringLiteral("ID3002"))->SetAsString(AccidentId);
    };
    for (TkvIBDataSet* set : {MultiCnt.get(), HELDRA_INFO.get()})
        set->BeforePost = [this, newId](TDataSet* d) {
            if (newId(d))
                d->FieldByName(QStringLiteral("IDM"))->SetAsString(AccidentId);
        };
    // The damage row uses the accident's ID as its own key, so there is one per accident.
    b3001->BeforePost = [this](TDataSet* d) {
        if (d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            d->FieldByName(QStringLiteral("ID"))->SetAsString(AccidentId);
    };
    // The card has a key of its own; its tie to the accident is ID_FOISPIPE, set in OnNewRecord.
    b3002->BeforePost = [newId](TDataSet* d) { newId(d); };
    buildWindow();
}

TWindow29::~TWindow29()
{
    // the focus moves while the children go: the window no longer follows it
    disconnect(qApp, nullptr, this, nullptr);
    // The docked window goes first, while the datasets and the panel it sits in still exist.
    FreeDockPanel(DockPanel);
    // The unique_ptr members are destroyed before the QDialog base deletes the child widgets.
    // Edits, memos and grids are detached here so that none of them touches a data source that is
    // gone.
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    for (TKVDBMemo* edit : findChildren<TKVDBMemo*>())
        edit->SetDataSource(nullptr);
    for (TKVGrid* grid : findChildren<TKVGrid*>())
        grid->SetDataSource(nullptr);
    delete ProfileImage;
}

// ---- the window ----

void TWindow29::buildWindow()
{
    // The slot runs inside ShowingErrors, so exceptions end there as a message. Adding the action
    // to the window as well keeps its shortcut working apart from the bars.
    const auto action = [this](const char* name, const QString& caption, const QString& hint, std::function<void()> slot) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint.isEmpty() ? caption : hint);
        connect(a, &QAction::triggered, this, ShowingErrors(this, std::move(slot)));
        addAction(a);
        return a;
    };
    AddAct = action("AddAct", QStringLiteral("Ввод"), QStringLiteral("Добавить запись"), [this] { AddActExecute(); });
    DelAct = action("DelAct", QStringLiteral("Удалить"), QStringLiteral("Удалить запись"), [this] { DelActExecute(); });
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ExpandAct = action("ExpandAct", QStringLiteral("Раскрыть"), QString(), [this] { ExpandActExecute(); });
    ShowPictureAct = action("ShowPictureAct", QStringLiteral("Показать"), QString(), [this] { ShowPictureActExecute(); });
    ShowReporsAct = action("ShowReporsAct", QStringLiteral("Просмотр"), QStringLiteral("Просмотр отчета"), [this] { ShowReporsActExecute(); });
    CheckAct = action("CheckAct", QStringLiteral("Отметить"), QString(), [this] { CheckActExecute(); });
    FillAct = action("FillAct", QStringLiteral("Заполнить"), QString(), [this] { FillActExecute(); });
    LoadImageAct = action("LoadImageAct", QStringLiteral("Загрузить фото"), QString(), [this] {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Выберите фотографию"), QString(),
                                                          QStringLiteral("Изображения (*.jpg *.jpeg *.png *.bmp);;Все файлы (*)"));
        if (!file.isEmpty())
            LoadPhoto(file);
    });
    Sel01Act = action("Sel01Act", QStringLiteral("..."), QString(), [this] { Sel01ActExecute(); });
    Sel02Act = action("Sel02Act", QStringLiteral("..."), QString(), [this] { Sel02ActExecute(); });
    Sel03Act = action("Sel03Act", QStringLiteral("..."), QString(), [this] { Sel03ActExecute(); });
    Sel04Act = action("Sel04Act", QStringLiteral("..."), QString(), [this] { Sel04ActExecute(); });
    CloseAct = action("CloseAct", QStringLiteral("Назад"), QStringLiteral("Закрыть"), [this] { close(); });
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // the summary spans every method of an accident: the normative documents are its help
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), QStringLiteral("Помощь"),
                     [] { ShowHelp(QStringLiteral("failure_nmd.chm"), QString()); });
    HelpAct->setShortcut(Qt::Key_F1);
    CntPopupMenu = new QMenu(this);
    CntPopupMenu->setObjectName(QStringLiteral("CntPopupMenu"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* bars = new QHBoxLayout;
    auto* top = new QToolBar(this);
    QMenu* fileMenu = AddMenuButton(this, top, QStringLiteral("Файл"));
    fileMenu->addActions({AddAct, DelAct});
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    top->addAction(HelpAct);
    bars->addWidget(top);
    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("ActionBar"));
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Made by hand instead of through addActions, because AddActExecute needs this button's
    // position to open the menu of methods right under it.
    AddButton = new QToolButton(tools);
    AddButton->setDefaultAction(AddAct);
    tools->addWidget(AddButton);
    tools->addActions({ExpandAct, ShowPictureAct, ShowReporsAct, CheckAct, FillAct});
    tools->addSeparator();
    tools->addAction(CloseAct);
    bars->addWidget(tools, 1);
    column->addLayout(bars);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("HeaderPanel"));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(6, 0, 6, 0);
    // The header edits are read-only; a value changes just through the picker action, whose edit
    // also gets twice the stretch.
    const auto headerEdit = [header, headerRow](const QString& caption, TDataSource* source, const char* column, QAction* picker) {
        headerRow->addWidget(new QLabel(caption, header));
        auto* edit = new TKVDBEdit(header);
        edit->setObjectName(QString::fromLatin1(column) + QStringLiteral("Header"));
        edit->SetDataField(QString::fromLatin1(column));
        edit->SetDataSource(source);
        edit->setReadOnly(true);
        headerRow->addWidget(edit, picker ? 2 : 1);
        if (picker) {
            auto* button = new QToolButton(header);
            button->setDefaultAction(picker);
            headerRow->addWidget(button);
        }
    };
    headerEdit(QStringLiteral("Субъект РФ:"), DS3002.get(), "NREG", Sel03Act);
    headerEdit(QStringLiteral("Дата:"), DataSourceTF.get(), "FDATE", nullptr);
    headerEdit(QStringLiteral("№ расч:"), DataSourceTF.get(), "COUNT_NMB", nullptr);
    headerEdit(QStringLiteral("Место аварии:"), DataSourceTF.get(), "PLACE", Sel01Act);
    column->addWidget(header);

    auto* body = new QSplitter(Qt::Horizontal, this);
    TreeView = new QTreeWidget(body);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    buildTree();
    // The handler is wrapped here since a tree signal does not pass through an action. The item is
    // null when the tree loses its current item.
    connect(TreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            ShowingErrors(this, [this, item] { TreeViewChange(item->data(0, Qt::UserRole).toInt()); })();
    });
    PageControl = new QStackedWidget(body);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    DockPanel = new QWidget(PageControl);
    DockPanel->setObjectName(QStringLiteral("DockPanel"));
    new QVBoxLayout(DockPanel);
    DockPanel->layout()->setContentsMargins(0, 0, 0, 0);
    // a page scrolls rather than widen the window past what the screen gives
    const auto addPage = [this](int page, QWidget* widget) {
        // Pages holds the page itself, not the scroll box put around it; stacked finds the box
        // again. The dock panel goes in bare, as its size is what the docked window has to fit.
        Pages[page] = widget;
        if (widget == DockPanel) {
            PageControl->addWidget(widget);
            return;
        }
        auto* scroll = new QScrollArea(PageControl);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(widget);
        PageControl->addWidget(scroll);
    };
    addPage(PipelinePage, BuildPipelinePage(PageControl, DataSourceT.get()));
    // The builder hands back the two widgets that DrawProfile needs, the panel whose visibility it
    // tests and the box it draws in.
    addPage(SectionPage, BuildSectionPage(PageControl, DS3009.get(), &ImagePanel, &ProfileBox));
    addPage(GeneralPage, buildGeneralPage());
    addPage(DatesPage, buildDatesPage());
    addPage(CalcPage, buildCalcPage());
    addPage(DistributionPage, buildDistributionPage());
    addPage(LiquidationPage, buildLiquidationPage());
    addPage(LossesPage, buildLossesPage());
    addPage(DamagePage, buildDamagePage());
    addPage(AdditionalPage, buildAdditionalPage());
    addPage(ChartPage, buildChartPage());
    addPage(DockPage, DockPanel);
    body->addWidget(TreeView);
    body->addWidget(PageControl);
    body->setStretchFactor(1, 1);
    column->addWidget(body, 1);

    QLabel* hint = AddFocusHintStatus(this, column);
    const auto showHint = [this, hint] { ShowFocusHint(hint, this); };
    connect(TreeView, &QTreeWidget::currentItemChanged, hint, showHint);
    // Has to follow the building of the pages, since findChildren returns just the grids that
    // exist by now.
    for (TKVGrid* grid : findChildren<TKVGrid*>())
        grid->OnColEnter = [showHint](QObject*) { showHint(); };
    resize(1100, 700);
}

// The Qt::UserRole data of an item holds the key that TreeViewChange switches on. Key 504 stands
// twice, as a heading and as its first child, so both open the land payment; SelectKey stops at
// the heading.
void TWindow29::buildTree()
{
    struct TNode
    {
        int Key;
        const char* Caption;
        int Parent;   // the key of the parent node; 0 for a top node
    };
    // the designed topics, and the card's pages under keys of their own
    const TNode nodes[] = {
        {100, "Сведения об объекте ЧС /трубопроводе/", 0},
        {101, "Общие сведения об объекте /трубопроводе/", 100},
        {102, "Характеристика объекта /участка трубопровода/", 100},
        {200, "Общая характеристика ЧС", 0},
        {202, "Дата и время", 0},
        {301, "Расчет объема разлива", 0},
        {307, "Распределение разлива по компонентам ОС", 0},
        {300, "Распределение разлива (диаграмма)", 0},
        {400, "Сведения о ликвидации", 0},
        {500, "Общие убытки", 0},
        {502, "Оценка ущерба от загрязнения нефтепродуктами", 0},
        {600, "Дополнительные сведения", 0},
        {504, "Объем разлива, ущерб ОПС", 0},
        {504, "Оценка ущерба от загрязнения земель хим. веществами", 504},
        {505, "Расчет удельного экологического ущерба", 504},
        {507, "Период естественного восстановления почвенно-растительного покрова и водных объектов после нефтяного заражения", 504},
        {506, "Ущерб ОПС при авариях на нефтепроводах", 504},
    };
    // Holds top nodes alone, so the tree has two levels, and a parent must stand before its
    // children in the table: at() throws for a key not yet entered.
    std::map<int, QTreeWidgetItem*> tops;
    for (const TNode& node : nodes) {
        QTreeWidgetItem* item = node.Parent == 0 ? new QTreeWidgetItem(TreeView) : new QTreeWidgetItem(tops.at(node.Parent));
        item->setText(0, QString::fromUtf8(node.Caption));
        item->setData(0, Qt::UserRole, node.Key);
        if (node.Parent == 0)
            tops.emplace(node.Key, item);
    }
}

QWidget* TWindow29::buildCalcPage()
{
    auto* page = new QGroupBox(QStringLiteral("Отчеты, расчеты"), PageControl);
    auto* column = new QVBoxLayout(page);
    CntGrid = new TKVGrid(page);
    CntGrid->setObjectName(QStringLiteral("CntGrid"));
    CntGrid->SetDataSource(DataSourceMC.get());
    SetSpillCalcColumns(CntGrid);
    // Puts the mark into column 0 of the calculation with CHECKED_ITEM 1. It reads the current
    // record of MultiCnt, so it counts on the grid having moved the dataset to the row being
    // painted.
    CntGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol == 0 && MultiCnt->Active() && !MultiCnt->IsEmpty()
            && MultiCnt->FieldByName(QStringLiteral("CHECKED_ITEM"))->AsInteger() == 1)
            painter.drawPixmap(rect.left() + 2, rect.top() + 1, SpillMarkPicture());
    };
    column->addWidget(CntGrid, 1);
    auto* method = new QHBoxLayout;
    method->addWidget(new QLabel(QStringLiteral("Расчет выполнен по методике:"), page));
    CNTNameLabel = new QLabel(page);
    CNTNameLabel->setObjectName(QStringLiteral("CNTNameLabel"));
    CNTNameLabel->setWordWrap(true);
    method->addWidget(CNTNameLabel, 1);
    column->addLayout(method);
    column->addWidget(NewSpillLegend(page));
    // The method's name below the grid follows the selected calculation.
    MultiCnt->AfterScroll = [this](TDataSet* d) { CNTNameLabel->setText(d->FieldByName(QStringLiteral("CNTName"))->AsString()); };
    // a list that reaches two rows, or falls back to one, fits its columns again
    MultiCnt->AfterPost = [this](TDataSet* d) {
        // This handler takes the place of the one set in the constructor, so the commit has to be
        // repeated here, and likewise in AfterDelete.
        DM->MainTR.CommitRetaining();
        if (d->RecordCount() == 2)
            FitSpillCalcColumns(CntGrid);
    };
    MultiCnt->AfterDelete = [this](TDataSet* d) {
        DM->MainTR.CommitRetaining();
        if (d->RecordCount() == 1)
            FitSpillCalcColumns(CntGrid);
    };
    return page;
}

// ---- opening ----

void TWindow29::OpenAccident()
{
    DM->CreateRecordFromObject(AccidentId);
    // Sets the texts without opening, so that the caller can fill parameters in between.
    const auto open = [](TkvIBDataSet* set, const QString& select, const QString& refresh) {
        set->CloseAndClearSql();
        set->SelectSQL().SetText(select);
        set->RefreshSQL().SetText(refresh);
    };
    // The master has no source above it, so its parameter is set by hand. It opens first because
    // the queries below draw :ID and :ADD_ID from its row.
    open(HELDRA_FAILURE.get(), QStringLiteral("select * from HELDRA_FAILURE where ID=:PID"),
         QStringLiteral("select * from HELDRA_FAILURE where ID=:ID"));
    HELDRA_FAILURE->Params().ParamByName(QStringLiteral("PID")).SetAsString(AccidentId);
    HELDRA_FAILURE->Open();
    open(HELDRA_INFO.get(), QStringLiteral("select * from HELDRA_INFO where IDM=:ID and PKIND=:PKIND"),
         QStringLiteral("select * from HELDRA_INFO where ID=:ID"));
    HELDRA_INFO->Params().ParamByName(QStringLiteral("PKIND")).SetAsInteger(MethodCode);
    HELDRA_INFO->Open();
    // The first visit to an accident makes the summary row: OnNewRecord gives it the method's code
    // and BeforePost its key and owner. A read-only window skips this, as CanInsert is false.
    if (HELDRA_INFO->IsEmpty() && HELDRA_INFO->CanInsert) {
        HELDRA_INFO->Insert();
        HELDRA_INFO->FieldByName(QStringLiteral("IDT"))->SetAsString(text(HELDRA_FAILURE.get(), "ADD_ID"));
        HELDRA_INFO->Post();
    }
    open(B3002ADDPAY.get(), QStringLiteral("select * from B3002ADDPAY where ID3002=:ID"), QStringLiteral("select * from B3002ADDPAY where ID=:ID"));
    open(B3009.get(), QStringLiteral("select * from b3009 where ID=:ADD_ID"), QStringLiteral("select * from b3009 where ID=:ID"));
    open(b3002photo.get(), QStringLiteral("select * from b3002photo where ID3002=:ID and KIND=0"),
         QStringLiteral("select * from b3002photo where ID=:ID"));
    open(b3001.get(), QStringLiteral("select * from b3001 where ID=:ID"), QStringLiteral("select * from b3001 where ID=:ID"));
    open(B3016.get(), QStringLiteral("select * from B3016 where ID3001=:ID"), QStringLiteral("select * from B3016 where ID=:ID"));
    open(B3017.get(), QStringLiteral("select * from B3017 where ID3001=:ID"), QStringLiteral("select * from B3017 where ID=:ID"));
    for (TkvIBDataSet* set : {B3002ADDPAY.get(), B3009.get(), b3002photo.get(), b3001.get(), B3016.get(), B3017.get()})
        set->Open();
    if (b3001->IsEmpty() && b3001->CanInsert) {
        // An empty insert is enough, since BeforePost writes the accident's ID as the key.
        b3001->Insert();
        b3001->Post();
    }

    open(b3002.get(), QStringLiteral("select * from b3002 where ID_FOISPIPE=:ID"), QStringLiteral("select * from b3002 where ID=:ID"));
    b3002->Open();
    const QString place = text(HELDRA_FAILURE.get(), "ADD_ID");
    if (b3002->IsEmpty()) {
        if (b3002->CanInsert) {
            b3002->Insert();
            b3002->FieldByName(QStringLiteral("ID_FOISPIPE"))->SetAsString(AccidentId);
            b3002->Post();
        }
    } else if (text(b3002.get(), "FPIPEUNIQ") != place && b3002->CanEdit) {
        // The card keeps a copy of the accident's place. When the two differ, for instance after a
        // new choice in Sel01ActExecute, the card is brought into line here at the next opening.
        edit(b3002.get());
        b3002->FieldByName(QStringLiteral("FPIPEUNIQ"))->SetAsString(place);
        b3002->Post();
    }
    // Read-only windows paint the edits in the button colour, others in the usual base colour.
    const QColor face = palette().color(Pipes.TaskVariant == 2 ? QPalette::Button : QPalette::Base);
    ShowCardRules();
    for (int page : {GeneralPage, DatesPage, DistributionPage, LiquidationPage, LossesPage, DamagePage, AdditionalPage})
        for (TKVDBEdit* editor : Pages.at(page)->findChildren<TKVDBEdit*>()) {
            QPalette colours = editor->palette();
            colours.setColor(QPalette::Base, face);
            editor->setPalette(colours);
        }

    // Leaves out PKIND 63 and the summary row, so the list holds the other calculations in the
    // order of their numbers. PKIND is not taken from the master row but set by hand below.
    open(MultiCnt.get(), QStringLiteral("select * from HELDRA_INFO where IDM=:ID and PKIND<>63 and PKIND<>:PKIND order by NMB"),
         QStringLiteral("select * from HELDRA_INFO where ID=:ID"));
    MultiCnt->Params().ParamByName(QStringLiteral("PKIND")).SetAsInteger(MethodCode);
    MultiCnt->Open();
    OpenTopPipeline();
    DrawProfile();
}

// Shows the pipeline that the accident's section belongs to. Without a place the dataset stays
// closed, and the text helper then gives empty values for it.
void TWindow29::OpenTopPipeline()
{
    TopPipeline->Close();
    const QString place = text(HELDRA_FAILURE.get(), "ADD_ID");
    if (place.isEmpty())
        return;
    const QString owner = GetOwnerPipelineId(place);
    TopPipeline->CloseAndClearSql();
    TopPipeline->SelectSQL().SetText(QStringLiteral("select * from b3009 where ID=:ID"));
    // A place without an owner is taken as the pipeline itself.
    TopPipeline->Params().ParamByName(QStringLiteral("ID")).SetAsString(owner.isEmpty() ? place : owner);
    TopPipeline->Open();
}

// ---- navigation ----

namespace {

// The page as the stack holds it: in its scroll box, or itself.
QWidget* stacked(QWidget* page)
{
    // QScrollArea puts its widget into a viewport, so the scroll area is the grandparent of the
    // page. The dock panel has no such grandparent and is returned as it is.
    auto* box = qobject_cast<QScrollArea*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr);
    return box ? box : page;
}

}   // namespace

// Works backwards from the widget on show, so there is no separate page number to keep in step; -1
// means that it belongs to no registered page.
int TWindow29::CurrentPage() const
{
    for (const auto& [page, widget] : Pages)
        if (stacked(widget) == PageControl->currentWidget())
            return page;
    return -1;
}

// The page is switched before updateActions, which derives the enabled actions from CurrentPage.
void TWindow29::showPage(int page)
{
    PageControl->setCurrentWidget(stacked(Pages.at(page)));
    updateActions();
}

void TWindow29::showReports(bool shown)
{
    ShowReporsAct->setEnabled(shown);
    ShowReporsAct->setVisible(shown);
    if (shown)
        ShowReporsAct->setToolTip(QStringLiteral("Просмотр расчета"));
}

// Maps a topic to a page; several keys can share one. A key without a case ends on the
// calculations page with the report action hidden.
void TWindow29::TreeViewChange(int key)
{
    switch (key) {
    case 100:
    case 101:
        showPage(PipelinePage);
        break;
    case 102:
        showPage(SectionPage);
        // Must follow showPage: DrawProfile returns without drawing while its panel is not
        // visible.
        DrawProfile();
        break;
    case 301:
        showPage(CalcPage);
        showReports(true);
        FitSpillCalcColumns(CntGrid);
        break;
    case 504:
    case 505:
    case 506:
    case 507:
        SetPanel(key);
        break;
    case 200:
    case 201:
        showPage(GeneralPage);
        break;
    case 202:
        showPage(DatesPage);
        break;
    case 307:
        showPage(DistributionPage);
        break;
    case 300:
        showPage(ChartPage);
        // The chart is refreshed on each visit, so figures changed on other pages show up in it.
        RefreshChart();
        break;
    case 400:
        showPage(LiquidationPage);
        break;
    case 500:
    case 501:
        showPage(LossesPage);
        break;
    case 502:
    case 503:
        showPage(DamagePage);
        break;
    case 600:
        showPage(AdditionalPage);
        break;
    default:
        showPage(CalcPage);
        showReports(false);
    }
    // Marking concerns the list of calculations alone, so the action appears for key 301 and is
    // hidden for the others.
    CheckAct->setEnabled(key == 301);
    CheckAct->setVisible(key == 301);
}

// Making the item current fires currentItemChanged and so opens the page. The search runs from the
// top and stops at the first match; an unknown key changes nothing.
void TWindow29::SelectKey(int key)
{
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == key) {
            TreeView->setCurrentItem(*it);
            return;
        }
}

// The caption is the state: Раскрыть means that the next click expands. ShowWindow29 calls this
// once so that the tree starts open.
void TWindow29::ExpandActExecute()
{
    if (ExpandAct->text() == QStringLiteral("Раскрыть")) {
        ExpandAct->setText(QStringLiteral("Свернуть"));
        TreeView->expandAll();
    } else {
        ExpandAct->setText(QStringLiteral("Раскрыть"));
        TreeView->collapseAll();
    }
}

// Docks the damage window of a topic. The former one is freed before the checks, so it is gone
// even when the new one is not made; at a width of 1000 or less the method ends there.
void TWindow29::SetPanel(int key)
{
    FreeDockPanel(DockPanel);
    if (width() <= 1000)
        return;
    const QString summary = text(HELDRA_INFO.get(), "ID");
    const std::pair<int, int> codes[] = {
        {504, DockedLandPayment}, {505, DockedSpecificDamage}, {506, DockedDamage}, {507, DockedRecovery}};
    int code = 0;
    // Key 505, for example, yields DockedSpecificDamage. A key missing from the table would leave
    // the code at 0.
    for (const auto& [node, docked] : codes)
        if (node == key)
            code = docked;
    const QSize least = DockedMinimumSize(code);
    const QSize room = PageControl->contentsRect().size();
    if (room.width() <= least.width() && room.height() <= least.height()) {
        showPage(CalcPage);
        showReports(true);
        return;
    }
    // The panel is put on show before the window is created in it. The window receives the keys of
    // the accident, the summary row and the card.
    showPage(DockPage);
    showReports(false);
    CreateDockedWnd(code, DockPanel, {AccidentId, summary, text(b3002.get(), "ID")});
}

// ---- actions ----

void TWindow29::AddActExecute()
{
    switch (CurrentPage()) {
    case CalcPage:
        FillSpillMethodsMenu(CntPopupMenu, [this](int methodId) { ShowingErrors(this, [this, methodId] { MethodItemClick(methodId); })(); });
        CntPopupMenu->popup(AddButton->mapToGlobal(QPoint(0, AddButton->height())));
        break;
    case GeneralPage:
        LoadImageAct->trigger();
        break;
    case LiquidationPage:
        // Two tables share this page, and the focus decides which one is meant. DelActExecute uses
        // the same test, so a new grid on the page has to be added to both.
        AddLiquidationRow(RepairGrid->hasFocus());
        break;
    case LossesPage:
        B3002ADDPAY->Append();
        break;
    default:
        break;
    }
}

void TWindow29::DelActExecute()
{
    // Asks before deleting, and does nothing for a closed or empty dataset. The AfterDelete hook
    // commits.
    const auto remove = [](TkvIBDataSet* set, const QString& question) {
        if (set->Active() && !set->IsEmpty() && ask(question) == QMessageBox::Yes)
            set->Delete();
    };
    switch (CurrentPage()) {
    case CalcPage:
        remove(MultiCnt.get(), QStringLiteral("Удалить из расчет № ") + text(MultiCnt.get(), "NMB") + QStringLiteral("?"));
        break;
    case GeneralPage:
        remove(b3002photo.get(), QStringLiteral("Удалить из базы данных ") + text(b3002photo.get(), "NAME") + QStringLiteral("?"));
        // The deletion moves to another photo or to none, so the picture is drawn again.
        showPhoto();
        break;
    case LiquidationPage:
        if (RepairGrid->hasFocus())
            remove(B3016.get(), QStringLiteral("Удалить из мероприятие ") + text(B3016.get(), "SREPAIR") + QStringLiteral("?"));
        else
            remove(B3017.get(), QStringLiteral("Удалить из мероприятие ") + text(B3017.get(), "SMLOCAL") + QStringLiteral("?"));
        break;
    case LossesPage:
        remove(B3002ADDPAY.get(), QStringLiteral("Удалить платеж ") + text(B3002ADDPAY.get(), "NAME") + QStringLiteral("?"));
        break;
    default:
        break;
    }
}

// Lowers InsertGuard just for the Insert, which OnNewRecord would refuse otherwise. EAbort from a
// missing place ends the method quietly, with the guard up again, since the user has already been
// warned.
void TWindow29::MethodItemClick(int methodId)
{
    InsertGuard = false;
    try {
        MultiCnt->Insert();
    } catch (const EAbort&) {
        InsertGuard = true;
        return;
    }
    InsertGuard = true;
    // A menu id is one above the stored kind: id 62 is saved as PKIND 61, and ShowReporsActExecute
    // adds the 1 back. The row is posted before its ID is read, because BeforePost is what assigns
    // it.
    MultiCnt->FieldByName(QStringLiteral("PKIND"))->SetAsInteger(methodId - 1);
    MultiCnt->Post();
    RunMethod(methodId, text(MultiCnt.get(), "ID"));
}

// Pending edits are saved before the method starts. Afterwards the list is read again to show its
// results, and the cursor returns to the same calculation by ID.
void TWindow29::RunMethod(int methodId, const QString& rowId)
{
    PostAll();
    RunSpillMethod(methodId, AccidentId, rowId);
    MultiCnt->ReQueryAndRelocate(QStringLiteral("ID"));
    FitSpillCalcColumns(CntGrid);
}

void TWindow29::ShowReporsActExecute()
{
    // The action may still be visible on pages that do not call showReports, so the page is tested
    // here again.
    if (CurrentPage() != CalcPage || text(MultiCnt.get(), "ID").isEmpty())
        return;
    RunMethod(MultiCnt->FieldByName(QStringLiteral("PKIND"))->AsInteger() + 1, text(MultiCnt.get(), "ID"));
}

// Marks the current calculation as the one that FillActExecute and the count of holes use.
// Clearing the accident's marks first keeps at most one of them set.
void TWindow29::CheckActExecute()
{
    const QString row = text(MultiCnt.get(), "ID");
    if (row.isEmpty())
        return;
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set CHECKED_ITEM=null where IDM=? and PKIND<>63"), {AccidentId});
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set CHECKED_ITEM=1 where ID=? and PKIND<>63"), {row});
    // ExecSql does not fire the datasets' hooks, so the commit is made by hand. The lists are then
    // requeried: MultiCnt for the mark, b3002 for HOLECNT.
    DM->MainTR.CommitRetaining();
    MultiCnt->ReQueryAndRelocate(QStringLiteral("ID"));
    b3002->ReQueryAndRelocate(QStringLiteral("ID"));
    CntGrid->viewport()->update();
}

// Copies volume, mass and density of the marked calculation into the card, and the density into
// the summary row too. Nothing is changed when no calculation is marked.
void TWindow29::FillActExecute()
{
    // A dataset of its own finds the marked row without moving the cursor of the list on the page.
    // It has no master link, so :ID is set by hand.
    TkvIBDataSet marked(&DM->MainDB, &DM->MainTR);
    marked.SelectSQL().SetText(QStringLiteral("select * from HELDRA_INFO where IDM=:ID and PKIND<>63 and CHECKED_ITEM=1"));
    marked.Params().ParamByName(QStringLiteral("ID")).SetAsString(AccidentId);
    marked.Open();
    if (marked.IsEmpty()) {
        warn(QStringLiteral("Внимание..."), QStringLiteral("В разделе \"Расчет объема разлива\" нет отмеченных расчетов"));
        return;
    }
    // Kinds from 1060 upwards share the columns of 60 to 62: 1062 % 1000 = 62, so TVO goes to FAFC
    // and TMO to FAFW. A kind outside the table leaves these two as they were, and the density is
    // still copied.
    const int kind = marked.FieldByName(QStringLiteral("PKIND"))->AsInteger() % 1000;
    const QVariant density = marked.FieldByName(QStringLiteral("P"))->AsVariant();
    edit(b3002.get());
    for (const TFillSource& source : FillSources)
        if (source.Kind == kind) {
            b3002->FieldByName(QStringLiteral("FAFC"))->SetAsVariant(marked.FieldByName(QString::fromLatin1(source.Volume))->AsVariant());
            b3002->FieldByName(QStringLiteral("FAFW"))->SetAsVariant(marked.FieldByName(QString::fromLatin1(source.Mass))->AsVariant());
        }
    b3002->FieldByName(QStringLiteral("FP"))->SetAsVariant(density);
    b3002->Post();
    edit(HELDRA_INFO.get());
    HELDRA_INFO->FieldByName(QStringLiteral("P"))->SetAsVariant(density);
    HELDRA_INFO->Post();
}

// The chosen section is written in two places, IDT of the summary row and ADD_ID of the accident,
// together with its FDIRECT text as PLACE. An empty answer keeps the former place.
void TWindow29::Sel01ActExecute()
{
    TWindowCall call;
    call.WaitForm = BuildWaitWindow(SearchingDataText);
    call.Mode = 1;
    // The register gets the enterprise, the region and the year as one text, with a semicolon
    // after each part, the last included.
    call.Condition = CurKODP + QLatin1Char(';') + CurRegion + QLatin1Char(';') + QString::number(CurYear) + QLatin1Char(';');
    const QString chosen = OpenWindowEntry(PipelineRegisterEntry, call).left(255);
    if (!chosen.isEmpty()) {
        edit(HELDRA_INFO.get());
        HELDRA_INFO->FieldByName(QStringLiteral("IDT"))->SetAsString(chosen);
        HELDRA_INFO->Post();
        edit(HELDRA_FAILURE.get());
        HELDRA_FAILURE->FieldByName(QStringLiteral("ADD_ID"))->SetAsString(chosen);
        HELDRA_FAILURE->FieldByName(QStringLiteral("PLACE"))
            ->SetAsString(DM->GetSqlValue(QStringLiteral("select FDIRECT from b3009 where ID=?"), {chosen}));
        HELDRA_FAILURE->Post();
        // Comes after the post of HELDRA_FAILURE, whose new ADD_ID feeds the query. Its scroll
        // event reopens the owning pipeline, and the profile is drawn for the new place.
        B3009->ReQuery();
        DrawProfile();
    }
    // Brings the dialog back to the front once the register has closed, whether or not a place was
    // chosen.
    raise();
    activateWindow();
}

// Stores the code in REG of the card; the header shows NREG from the same row.
void TWindow29::Sel03ActExecute()
{
    const QString chosen = PickClassifier(QStringLiteral("KLCITY"), 1, 1, QString(), QString());
    if (chosen.isEmpty())
        return;
    edit(b3002.get());
    b3002->FieldByName(QStringLiteral("REG"))->SetAsString(chosen);
    b3002->Post();
}

// Copies the picture into the image folder under a new ID and records the path of the copy. The
// row is added only after the copy succeeded, so a failure leaves no entry without a file.
void TWindow29::LoadPhoto(const QString& fileName)
{
    const QString failure = ProgramPath + QStringLiteral("Failure");
    if (!QDir().mkpath(failure)) {
        warn(QStringLiteral("Ошибка"), QStringLiteral("Изображение не может быть отображено, папка ") + ProgramPath
                                           + QStringLiteral("Failure отсутствует и не может быть создана"));
        return;
    }
    if (QFileInfo(fileName).size() > LargestPhoto) {
        warn(QStringLiteral("Ошибка"), QStringLiteral("Размер загружаемого файла не может превышать 3 МБ"));
        return;
    }
    // A configured image folder takes precedence over Failure, which is nevertheless created above
    // in either case.
    const QString folder = Pipes.ImageFolder.isEmpty() ? failure : Pipes.ImageFolder;
    const QString id = DM->NewId();
    const QString copy = QDir(folder).filePath(id + QLatin1Char('.') + QFileInfo(fileName).suffix());
    // QFile::copy does not overwrite, so a file already under that name has to go first.
    QFile::remove(copy);
    if (!QFile::copy(fileName, copy)) {
        warn(QStringLiteral("Ошибка"), QStringLiteral("Изображение не может быть отображено"));
        return;
    }
    // The rest of the rows are fetched so that the count is complete: with 4 photos stored the new
    // one is called number 5.
    b3002photo->FetchAll();
    const int count = b3002photo->RecordCount();
    b3002photo->Append();
    // The same ID names the file and the row. As it is set here, BeforePost regards the row as
    // complete, so KIND and ID3002 have to be given below.
    b3002photo->FieldByName(QStringLiteral("ID"))->SetAsString(id);
    b3002photo->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("фотография № ") + QString::number(count + 1));
    // the copy stays when the chosen file goes away
    b3002photo->FieldByName(QStringLiteral("FNAME"))->SetAsString(copy);
    b3002photo->FieldByName(QStringLiteral("KIND"))->SetAsInteger(0);
    b3002photo->FieldByName(QStringLiteral("ID3002"))->SetAsString(AccidentId);
    b3002photo->Post();
    showPhoto();
}

// Opens the stored file in the program the system uses for its type.
void TWindow29::ShowPictureActExecute()
{
    const QString file = text(b3002photo.get(), "FNAME");
    if (!file.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

// A missing path, a file that is gone and a picture Qt cannot read all give a null pixmap and hide
// the label. Otherwise the image is scaled to the label with its proportions kept.
void TWindow29::showPhoto()
{
    const QString file = text(b3002photo.get(), "FNAME");
    const QPixmap picture = !file.isEmpty() && QFileInfo::exists(file) ? QPixmap(file) : QPixmap();
    Picture->setVisible(!picture.isNull());
    if (!picture.isNull())
        Picture->setPixmap(picture.scaled(Picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    updateActions();
}

// Derives the states from the page on show and the rights, so it has to run after a change of page
// or of the photo list. Showing a photo stays possible in a read-only window.
void TWindow29::updateActions()
{
    const int page = CurrentPage();
    const bool lists = page == CalcPage || page == GeneralPage || page == LiquidationPage || page == LossesPage;
    AddAct->setEnabled(lists && Pipes.TaskVariant != 2);
    DelAct->setEnabled(lists && Pipes.TaskVariant != 2);
    FillAct->setEnabled(page == DistributionPage && Pipes.TaskVariant != 2);
    ShowPictureAct->setEnabled(page == GeneralPage && b3002photo->Active() && !b3002photo->IsEmpty());
}

// Saves what is still being edited, through the usual hooks and their commits. RunMethod and
// closeEvent depend on it.
void TWindow29::PostAll()
{
    for (TkvIBDataSet* set : {HELDRA_INFO.get(), b3002.get(), b3002photo.get(), b3001.get(), B3016.get(), B3017.get(), B3002ADDPAY.get(),
                              MultiCnt.get()})
        if (pending(set))
            set->Post();
    const QString kind = text(HELDRA_INFO.get(), "PKIND");
    const QString owner = text(HELDRA_INFO.get(), "IDM");
    // Records the method in the accident row once the summary row has its kind and owner.
    if (!kind.isEmpty() && !owner.isEmpty())
        DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KIND=? where ID=?"), {MethodCode, owner});
}

// Draws the route profile around the accident's place, sized to the box, so each resize needs a
// new image. The old image is removed first; without a place or a profile none takes its place.
void TWindow29::DrawProfile()
{
    if (!ImagePanel->isVisible())
        return;
    delete ProfileImage;
    const QString place = text(HELDRA_FAILURE.get(), "ADD_ID");
    if (place.isEmpty())
        return;
    const QString parent = DM->GetSqlValue(QStringLiteral("select IDM from B3009 where ID=?"), {place});
    if (const auto drawing = PipelineProfile(parent, place, ProfileBox->viewport()->size()))
        ProfileImage = ShowProfileImage(ProfileBox, *drawing, Qt::red);
}

// The docked window is dropped on a resize, and SetPanel makes it again when a damage topic is
// chosen, with the new size checked.
void TWindow29::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FreeDockPanel(DockPanel);
    ArrangeGeneralPage();
    // Equal minimum and maximum fix the tree's width: 185 in a window of 800, 350 from 801 on. The
    // section page is arranged in the remainder, for example 1100 - 350 = 750.
    TreeView->setMaximumWidth(width() < 801 ? 185 : 350);
    TreeView->setMinimumWidth(width() < 801 ? 185 : 350);
    ArrangeSectionPage(Pages.at(SectionPage), width() - TreeView->maximumWidth());
    if (HELDRA_FAILURE->Active() && !text(HELDRA_FAILURE.get(), "ADD_ID").isEmpty())
        DrawProfile();
    FitSpillCalcColumns(CntGrid);
}

void TWindow29::keyPressEvent(QKeyEvent* event)
{
    QWidget* focused = focusWidget();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* edit = qobject_cast<TDBEdit*>(focused); edit && edit->DataSource() && edit->DataSource()->DataSet()) {
            TDataSet* data = edit->DataSource()->DataSet();
            if (data->State() == dsEdit || data->State() == dsInsert) {
                // The typed text reaches the field with UpdateRecord; posting without it would
                // save the former value.
                edit->UpdateRecord();
                data->Post();
            }
            // Enter in a bound edit ends here even if nothing was posted, so QDialog does not take
            // it as a press of its default button.
            return;
        }
        break;
    // Up and Down walk through the controls like Shift+Tab and Tab. With a button focused Up does
    // nothing, yet the key is still consumed.
    case Qt::Key_Up:
        if (!qobject_cast<QAbstractButton*>(focused))
            focusNextPrevChild(false);
        return;
    case Qt::Key_Down:
        focusNextPrevChild(true);
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

// The flag makes the saving run once, even if the window gets another close event. An error while
// posting is shown and the window still closes.
void TWindow29::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        closed_ = true;
        delete ProfileImage;
        try {
            PostAll();
        } catch (...) {
            ShowCurrentException(this);
        }
        FreeDockPanel(DockPanel);
    }
    QDialog::closeEvent(event);
}

// Runs the dialog until it is closed. An empty ID or 0 means that there is no accident, and then
// just the waiting window is freed.
void ShowWindow29(QPointer<QWidget>& waitForm, bool readOnly, int methodCode, const QString& accidentId)
{
    if (accidentId.isEmpty() || accidentId == QLatin1String("0")) {
        FreeWaitForm(waitForm);
        return;
    }
    // Read-only mode is passed through the shared TaskVariant, so it has to be set before the
    // constructor reads it. The inner block destroys the window before the former value returns,
    // so its closing still runs under the same rights.
    const int variant = Pipes.TaskVariant;
    if (readOnly)
        Pipes.TaskVariant = 2;
    {
        TWindow29 window(accidentId, methodCode, ApplicationWindow());
        // Raised before the opening to refuse stray rows in the guarded lists. The inserts of
        // OpenAccident are not affected, since the hooks of those datasets do not look at the
        // flag.
        window.InsertGuard = true;
        window.OpenAccident();
        window.ExpandActExecute();
        // Fires TreeViewChange, so the window starts on the pipeline page; the accident must be
        // loaded by then.
        window.SelectKey(101);
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        // The waiting window covers the loading and goes away just before exec blocks.
        FreeWaitForm(waitForm);
        window.raise();
        window.exec();
    }
    Pipes.TaskVariant = variant;
}

void RegisterWindow29Entry()
{
    // Opened by name, the window is not forced to read-only, though a TaskVariant already at 2
    // still makes it so. The answer is empty because nothing is picked here.
    RegisterWindowEntry(QStringLiteral("ShowWindow29"), [](TWindowCall& call) {
        ShowWindow29(call.WaitForm, false, call.MethodCode, call.RecordId);
        return QString();
    });
}

}   // namespace pipes
