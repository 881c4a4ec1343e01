/*
 * Builds and runs the window for a year's water use at one enterprise. Shops, groups and consumers
 * are rows of WP_POTR told apart by TIP: cx holds the shops, and detail data sets follow the
 * current row of their master through IDM. The constructor creates the data sets first, then the
 * grids over them, one tab per kind of consumer, with page tags choosing columns, captions and
 * pickers. RFOpenBase saves and closes the previous enterprise before opening the next, and
 * CloseBase does the saving. Recalculation starts from the figure grid last clicked. The free
 * functions at the end dock the window in the navigator or open it unseen for printing.
 */
#include "modules/water/ui/WPrM.h"

#include "modules/water/core/HydroState.h"
#include "modules/water/core/NullableNumbers.h"
#include "modules/water/core/WaterUseEnterprise.h"
#include "modules/water/ui/HydroShow.h"
#include "modules/water/ui/PickerColumns.h"
#include "modules/water/ui/WaterNavigator.h"
#include "modules/water/ui/WaterRecords.h"
#include "modules/water/ui/WPrP.h"
#include "modules/water/ui/WprM1.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/nav/RFormObj.h"
#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/KLUnit.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace hydrouse {

namespace {

// One figure shown twice: Norm is the field for the grid of permitted values, Fact the field for
// the grid of actual ones, and both grids share the UTF-8 Title. Both grids of a page therefore
// have the same number of columns in the same order.
struct TFigureColumn
{
    const char* Norm;
    const char* Fact;
    const char* Title;
};

// The permitted and actual grids of each page, in the order of TWaterUsePage.
const QList<TFigureColumn> FigureColumns[] = {
    {{"NORM", "FACT", "л/ч"}, {"VRSNORM", "VRS", "ч/сут"}, {"VRGNORM", "VRG", "дн/год"}, {"PNORM", "PFACT", "м3/сут"},
     {"PGNORM", "PGFACT", "тыс.м3/год"}, {"ONORM", "OFACT", "м3/сут"}, {"OGNORM", "OGFACT", "тыс.м3/год"},
     {"NPOT", "FPOT", "%"}},
    {{"NORM", "FACT", "м2/сут"}, {"VRGNORM", "VRG", "дн/год"}, {"VRSNORM", "VRS", "в сут"}, {"VRG1NORM", "VRG1", "в год"},
     {"PNORM", "PFACT", "м3/сут"}, {"PGNORM", "PGFACT", "тыс.м3/год"}, {"ONORM", "OFACT", "м3/сут"},
     {"OGNORM", "OGFACT", "тыс.м3/год"}, {"NPOT", "FPOT", "%"}},
    {{"NORM", "FACT", "л/сут"}, {"VRGNORM", "VRG", "дн/год"}, {"PNORM", "PFACT", "м3/сут"},
     {"PGNORM", "PGFACT", "тыс.м3/год"}, {"ONORM", "OFACT", "м3/сут"}, {"OGNORM", "OGFACT", "тыс.м3/год"},
     {"NPOT", "FPOT", "%"}},
    {{"KOLNORM", "KOL", "ед/сут"}, {"NORM", "FACT", "м3/ед.пр."}, {"VRGNORM", "VRG", "дн/год"},
     {"PNORM", "PFACT", "м3/сут"}, {"PGNORM", "PGFACT", "тыс.м3/год"}},
    {{"PNORM", "PFACT", "м3/сут"}, {"PGNORM", "PGFACT", "тыс.м3/год"}, {"ONORM", "OFACT", "м3/сут"},
     {"OGNORM", "OGFACT", "тыс.м3/год"}, {"PPOT", "FPOT", "%"}},
    {{"NORM", "FACT", "л/сут"}, {"VRGNORM", "VRG", "дн/год"}, {"PNORM", "PFACT", "м3/сут"},
     {"PGNORM", "PGFACT", "тыс.м3/год"}, {"ONORM", "OFACT", "м3/сут"}, {"OGNORM", "OGFACT", "тыс.м3/год"},
     {"NPOT", "FPOT", "%"}},
};

// A column of a primary grid. ReadOnly bars typing but not the picker: on tag 3 all five columns
// are read-only and all five are listed in PickerColumnsOfTag.
struct TPrimaryColumn
{
    const char* Field;
    const char* Title;
    bool ReadOnly;
};

// The primary grid of a page by its tag; the columns the page's classifier tells apart by number.
QList<TPrimaryColumn> PrimaryColumns(int tag)
{
    // The tail shared by tags 1, 2, 8 and 9. With the name put in front, the indexes become NAME
    // 0, NKEI 1, KOL 2, KWI 3, PNAME 4 and ONAME 5; the picker columns and header groups of those
    // tags count on this.
    const QList<TPrimaryColumn> codes = {{"NKEI", "Ед.изм", true}, {"KOL", "Кол-во", false}, {"KWI", "исп.", true},
                                         {"PNAME", "водопотребления", true}, {"ONAME", "водоотведения", true}};
    switch (tag) {
    case 1:
    case 8: return QList<TPrimaryColumn>{{"NAME", "Наименование группы", false}} + codes;
    case 2:
    case 9: return QList<TPrimaryColumn>{{"NAME", "Наименование", false}} + codes;
    case 3:
        return {{"IN_", "Инв.№", true}, {"NOB", "Наименование", true}, {"KWI", "исп.", true},
                {"PNAME", "водопотребления", true}, {"ONAME", "водоотведения", true}};
    case 4:
        return {{"IN_", "Инв.№", true}, {"TIP", "Тип ванны", false}, {"KOL", "л", false}, {"KWI", "исп.", true},
                {"PNAME", "водопотребления", true}, {"ONAME", "водоотведения", true}};
    case 6:
        return {{"OKP", "ОКП", true},          {"GOST", "ТУ, ГОСТ", true}, {"NAMEGOST", "Наименование по ТУ, ГОСТ", true},
                {"NKEIPR", "Ед.изм.", true},   {"PRMOSH", "Пр.мощность", true}, {"KWI", "исп.", true},
                {"PNAME", "№ системы", true}};
    case 10:
        return {{"NAME", "Наименование организации", false}, {"NAME1", "№ договора", false}, {"DATED", "Дата", false},
                {"NAME2", "Отчет по 2ТП", false}, {"KWI", "исп", true}, {"PNAME", "водопотребления", true},
                {"ONAME", "водоотведения", true}};
    // A tag without a primary grid gets no columns; the other functions by tag have a harmless
    // default of their own.
    default: return {};
    }
}

// The columns of a page's primary grid whose value its classifier picks (KlassBtnClick).
std::vector<int> PickerColumnsOfTag(int tag)
{
    // The numbers are positions in PrimaryColumns for the same tag, so adding or moving a column
    // there means changing them here. For tag 10, 4, 5 and 6 are KWI, PNAME and ONAME, while the
    // first four columns are typed by hand.
    switch (tag) {
    case 1:
    case 2: return {1, 3, 4, 5};
    case 3: return {0, 1, 2, 3, 4};
    case 4: return {0, 3, 4, 5};
    case 6: return {0, 1, 2, 3, 4, 5, 6};
    case 8:
    case 9: return {0, 1, 3, 4, 5};
    case 10: return {4, 5, 6};
    default: return {};
    }
}

// The header groups of a page's primary grid by tag.
std::vector<THeaderGroup> PrimaryHeaderGroups(int tag)
{
    // A group is a caption, its first column and how many columns it spans. For tag 3 the systems
    // group {3, 2} covers PNAME and ONAME. The positions follow PrimaryColumns and must move
    // together with it.
    const QString systems = QStringLiteral("№ системы");
    const QString kind = QStringLiteral("Вид");
    switch (tag) {
    case 3: return {{kind, 2, 1}, {systems, 3, 2}};
    case 4: return {{QStringLiteral("Объем"), 2, 1}, {kind, 3, 1}, {systems, 4, 2}};
    case 6: return {{QStringLiteral("    По видам продукции"), 0, 5}, {kind, 5, 1}, {QStringLiteral("Водопотребление"), 6, 1}};
    case 10: return {{kind, 4, 1}, {systems, 5, 2}};
    default: return {{kind, 3, 1}, {systems, 4, 2}};
    }
}

// The caption over a page's primary grid by tag; none for the other organisations.
const char* PrimaryCaption(int tag)
{
    // The empty text of the default is tested by its first character in addConsumerPage, which
    // then adds no label. A null pointer must not be returned here, as it would be dereferenced.
    switch (tag) {
    case 1:
    case 8: return "По группам потребителей";
    case 2:
    case 9: return "     По потребителям";
    case 3: return "Данные по водопотреблении и водоотведению на единицу оборудования";
    case 4: return "Технологические и промывочные ванны";
    case 6: return "Вода в продукции";
    default: return "";
    }
}

// The read-only texts under a page's primary grid by tag: field and caption.
QList<std::pair<const char*, const char*>> PrimaryDetails(int tag)
{
    // Tags 3 and 4 show the same five fields; only the caption of NOB differs. An empty list makes
    // addConsumerPage leave out the form altogether.
    switch (tag) {
    case 3:
    case 4:
        return {{"NKOBJ", "Участок (объект)"}, {"NPRO", "Производство"}, {"NKTP", "Техпроцесс"},
                {"NOB", tag == 3 ? "Оборудование" : "Ванна"}, {"NKWI", "Вид использования воды"}};
    case 6:
        return {{"NKOB", "Наименование по ОКП"}, {"NAMEGOST", "Наименование по ТУ, ГОСТ"}, {"NKWI", "Вид использования воды"}};
    default: return {};
    }
}

// The header groups of the permitted and actual grids of each page.
std::vector<THeaderGroup> FigureHeaderGroups(TWaterUsePage page)
{
    // The spans of a page must add up to its columns in FigureColumns. For the equipment that is 1
    // + 2 + 2 + 2 + 1 = 8, for the baths 1 + 1 + 2 + 2 + 2 + 1 = 9, for the products 1 + 1 + 1 + 2
    // = 5.
    switch (page) {
    case WaterUseEquipment:
        return {{QStringLiteral("Расход"), 0, 1}, {QStringLiteral("Время работы"), 1, 2},
                {QStringLiteral("Водопотребление"), 3, 2}, {QStringLiteral("Водоотведение"), 5, 2},
                {QStringLiteral("Потери"), 7, 1}};
    case WaterUseBaths:
        return {{QStringLiteral("Обр.пов"), 0, 1}, {QStringLiteral("Вр.раб."), 1, 1}, {QStringLiteral("Кол-во сливов"), 2, 2},
                {QStringLiteral("Водопотребление"), 4, 2}, {QStringLiteral("Водоотведение"), 6, 2},
                {QStringLiteral("Потери"), 8, 1}};
    case WaterUseProducts:
        return {{QStringLiteral("Выпуск"), 0, 1}, {QStringLiteral("Расход"), 1, 1}, {QStringLiteral("Вр.раб."), 2, 1},
                {QStringLiteral("Водопотребление"), 3, 2}};
    case WaterUseOrganisations:
        return {{QStringLiteral("Водопотребление"), 0, 2}, {QStringLiteral("Водоотведение"), 2, 2},
                {QStringLiteral("Потери"), 4, 1}};
    // Serves the pages of other consumers and of the population, which both have seven figure
    // columns: 1 + 1 + 2 + 2 + 1.
    default:
        return {{QStringLiteral("Расход"), 0, 1}, {QStringLiteral("Вр.раб."), 1, 1},
                {QStringLiteral("Водопотребление"), 2, 2}, {QStringLiteral("Водоотведение"), 4, 2},
                {QStringLiteral("Потери"), 6, 1}};
    }
}

// Rows with TIP 0 are the shops. The year and enterprise are filtered here alone; the detail
// selects reach their rows through the shop's ID and need neither.
const QString ShopSelect = QStringLiteral("select * from wp_potr where kodp=:kodp and year_=:year_ and tip=0 order by nz");

// Does nothing for a closed data set or one that is just being browsed, so callers can run it over
// a whole list without checking states.
void PostPending(TDataSet& dataSet)
{
    if (dataSet.Active() && (dataSet.State() == dsEdit || dataSet.State() == dsInsert))
        dataSet.Post();
}

}   // namespace

// The data sets come first because the grids and sources below are bound to them, and the pages
// are added in a fixed order because their position selects their columns.
TFWPrM::TFWPrM(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("FWPrM"));
    setWindowTitle(QStringLiteral("Водопотребление и водоотведение на предприятии"));
    ClearInventoryLinks();
    cx = CreateDataSet();
    cx->SetTablename(QStringLiteral("WP_POTR"));
    cx->AutoGen = true;
    cx->SelectSQL().SetText(ShopSelect);
    // Keeps the grid from adding shops by itself. actInputExecute switches this on around its
    // Append, where it also fills the keys a new row needs.
    cx->CanInsert = false;
    // One source serves two purposes: it feeds the shop grid and passes the ID of the current shop
    // to the detail data sets.
    cxSource_ = new TDataSource(cx);
    gr = detail(QStringLiteral("select * from wp_potr where tip=1 and idm=:id order by id"), cxSource_);
    // The second level: the master is the group in gr, not the shop, so IDM holds a group's ID
    // here. NNRasp below hangs on NNasg in the same way.
    pt = detail(QStringLiteral("select * from wp_potr where tip=2 and idm=:id order by id"), new TDataSource(gr));
    ob = detail(QStringLiteral("select * from wp_potr where tip=3 and idm=:id order by id"), cxSource_);
    // Two TIP values share this data set, unlike the other details, so a row's TIP cannot be taken
    // for granted here.
    vn = detail(QStringLiteral("select * from wp_potr where tip in (4,5) and idm=:id order by id"), cxSource_);
    pr = detail(QStringLiteral("select * from wp_potr where tip=6 and idm=:id order by id"), cxSource_);
    DrOrg = detail(QStringLiteral("select * from wp_potr where tip=10 and idm=:id order by id"), cxSource_);
    NNasg = detail(QStringLiteral("select * from wp_potr where tip=8 and idm=:id order by id"), cxSource_);
    NNRasp = detail(QStringLiteral("select * from wp_potr where tip=9 and idm=:id order by id"), new TDataSource(NNasg));

    QVBoxLayout* layout = CreateDocPanel();
    auto* sections = new QToolBar(DocPanel);
    for (const char* caption : {"Потребители", "Водопотребление", "Водоотведение", "Поверхностные стоки", "Сводные данные"}) {
        QToolButton* button = AddBarButton(sections, "SectionButton", QString::fromUtf8(caption));
        button->setCheckable(true);
        // The count before the button is appended is its number: 0 for the first caption, 4 for
        // the last. The captions must therefore stay in the order of TSection.
        const auto section = TSection(SectionButtons.size());
        connect(button, &QToolButton::clicked, this, ShowingErrors(this, [this, section] { ShowSection(section); }));
        SectionButtons << button;
    }
    // setChecked does not emit clicked, so ShowSection is not run; the stack shows its first page
    // anyway.
    SectionButtons.first()->setChecked(true);
    layout->addWidget(sections);

    Sections = new QStackedWidget(DocPanel);
    layout->addWidget(Sections, 1);
    auto* split = new QSplitter(Qt::Vertical, Sections);
    // The constructor adds four pages to the stack: this splitter, the systems panel, the runoff
    // and the summary. There are five section buttons, so a section's number is not the index of
    // its page.
    Sections->addWidget(split);
    SystemsPanel = new QWidget(Sections);
    auto* systemsLayout = new QVBoxLayout(SystemsPanel);
    systemsLayout->setContentsMargins(0, 0, 0, 0);
    SystemsTitleLabel = new QLabel(SystemsPanel);
    SystemsTitleLabel->setObjectName(QStringLiteral("SystemsTitle"));
    systemsLayout->addWidget(SystemsTitleLabel);
    Sections->addWidget(SystemsPanel);
    auto* shopPanel = new QWidget(split);
    auto* shopLayout = new QVBoxLayout(shopPanel);
    shopLayout->setContentsMargins(0, 0, 0, 0);
    auto* shopBar = new QToolBar(shopPanel);
    ShopInput = AddBarButton(shopBar, "ShopInput", QStringLiteral("Ввод"));
    connect(ShopInput, &QToolButton::clicked, this, ShowingErrors(this, [this] { actInputExecute(); }));
    connect(AddBarButton(shopBar, "ShopDelete", QStringLiteral("Удалить")), &QToolButton::clicked, this,
            ShowingErrors(this, [this] { ToolButton7Click(); }));
    connect(AddBarButton(shopBar, "ToolButton1", QStringLiteral("Поиск")), &QToolButton::clicked, this,
            ShowingErrors(this, [this] {
                if (HasRecords(cx))
                    KVGrid1->ShowFindDialog();
            }));
    ShopClassifier = AddBarButton(shopBar, "ToolButton8", QStringLiteral("Классификатор"));
    connect(ShopClassifier, &QToolButton::clicked, this, ShowingErrors(this, [this] { ToolButton8Click(); }));
    ShopSupply = AddBarButton(shopBar, "ToolButton13", QStringLiteral("Водопотребление"));
    connect(ShopSupply, &QToolButton::clicked, this, ShowingErrors(this, [this] { ToolButton13Click(); }));
    ShopDischarge = AddBarButton(shopBar, "ToolButton2", QStringLiteral("Водоотведение"));
    connect(ShopDischarge, &QToolButton::clicked, this, ShowingErrors(this, [this] { ToolButton2Click(); }));
    shopLayout->addWidget(shopBar);
    KVGrid1 = new TKVGrid(shopPanel);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    KVGrid1->SetDataSource(cxSource_);
    for (const auto& [field, title, readOnly] :
         {std::tuple{"NZ", "№ цеха", false}, {"NNZ", "Наименование", true}, {"VRG", "дн/год", false},
          {"KWI", "исп.", false}, {"PNAME", "№ системы", true}, {"PFACT", "Фактич.", false}, {"PNORM", "Разреш.", false},
          {"ONAME", "№ системы", true}, {"OFACT", "Фактич.", false}, {"ONORM", "Разреш.", false},
          {"FPOT", "Фактич.", true}, {"NPOT", "Разреш.", true}})
        AddGridColumn(KVGrid1, QString::fromLatin1(field), QString::fromUtf8(title), QString(), readOnly)->SetWidth(90);
    // Overrides the 90 given in the loop: column 1 is NNZ, the shop's name.
    KVGrid1->Columns()[1]->SetWidth(250);
    // Positions of NZ, NNZ, KWI, PNAME and ONAME in the list above. NNZ, PNAME and ONAME are
    // read-only, so the picker is how the user changes them in this grid.
    MarkPickerColumns(KVGrid1, {0, 1, 3, 4, 7});
    // The spans add up to the twelve columns: 2 + 1 + 1 + 3 + 3 + 2. The closing 1 names the
    // column that takes the free width, the shop's name.
    shopLayout->addWidget(NewGroupedHeaderOver(KVGrid1, {{QStringLiteral("    По цехам"), 0, 2},
                                                         {QStringLiteral("Вр.работы"), 2, 1},
                                                         {QStringLiteral("Вид"), 3, 1},
                                                         {QStringLiteral("Водопотребление, м3/сут"), 4, 3},
                                                         {QStringLiteral("Водоотведение, м3/сут"), 7, 3},
                                                         {QStringLiteral("Потери,%"), 10, 2}},
                                                 1));
    // ShowingErrors returns a callable, hence the second pair of brackets that runs it at once.
    // The ellipsis thus does the same as the classifier button.
    KVGrid1->OnEditButtonClick = [this](QObject*) { ShowingErrors(this, [this] { ToolButton8Click(); })(); };
    shopLayout->addWidget(KVGrid1, 1);

    PageControl1 = new QTabWidget(split);
    // the shops take a third of the height
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 2);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // in the order of TWaterUsePage
    addConsumerPage(QStringLiteral("Оборудование"), {{3, ob}}, ob);
    addConsumerPage(QStringLiteral("Технол. и промыв. ванны"), {{4, vn}}, vn);
    // Two primary grids on one page: groups above, their consumers below. The figures belong to
    // pt, so gr, being a different data set, gets a pair of figure grids of its own.
    addConsumerPage(QStringLiteral("Прочие потребители"), {{1, gr}, {2, pt}}, pt);
    addConsumerPage(QStringLiteral("Вода в продукции"), {{6, pr}}, pr);
    addConsumerPage(QStringLiteral("Другие организации"), {{10, DrOrg}}, DrOrg);
    addConsumerPage(QStringLiteral("Нужды населения"), {{8, NNasg}, {9, NNRasp}}, NNRasp);
    buildBathComposition();
    installPageRules();
    buildPrintMenu();
    Sections->addWidget(buildRunoffPage());
    Sections->addWidget(buildSummaryPage());
    // Pages is filled by the addConsumerPage calls, so this can be set only after them.
    Pages[WaterUseEquipment].FactGrid->OnDblClick = [this](QObject*) { ShowRecalculationDialog(); };
    // Stays empty until buildCalcMenu fills it for the current page on a mouse release over a
    // figure grid.
    CalcMenu = new QMenu(this);
    CalcMenu->setObjectName(QStringLiteral("CalcMenu"));
}

// Pending edits are posted and the data sets closed while the window's members still exist; the
// systems are released after that.
TFWPrM::~TFWPrM()
{
    CloseBase();
    releaseSystems();
}

// Creates a data set over WP_POTR whose :id comes from the current row of the master. It is
// appended to details_, so creation order is opening order: a master must be created before its
// own details, as gr is before pt.
TkvIBDataSet* TFWPrM::detail(const QString& select, TDataSource* master)
{
    TkvIBDataSet* dataSet = CreateDataSet();
    dataSet->SetTablename(QStringLiteral("WP_POTR"));
    dataSet->AutoGen = true;
    dataSet->SelectSQL().SetText(select);
    dataSet->SetDataSource(master);
    dataSet->CanInsert = false;
    details_ << dataSet;
    return dataSet;
}

// Builds one tab: for each tag a toolbar, primary grid and optional details, and at the bottom the
// two grids over figures. Until the page is appended at the end, Pages.size() is its index, and it
// selects the columns and header groups, so calls must follow TWaterUsePage.
void TFWPrM::addConsumerPage(const QString& caption, const QList<QPair<int, TkvIBDataSet*>>& primary,
                             TkvIBDataSet* figures)
{
    auto* panel = new QWidget(PageControl1);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // the permitted and actual figures of a data set's rows, the grids one above the other
    const auto figureGrid = [&](TDataSource* source, bool norm, const QString& prefix = {}) {
        auto* grid = new TKVGrid(panel);
        grid->setObjectName(prefix + (norm ? QStringLiteral("NormGrid") : QStringLiteral("FactGrid")));
        grid->SetDataSource(source);
        // The read-only test looks at the Fact name in both grids, so the permitted loss column,
        // NPOT or PPOT, is closed to typing along with FPOT.
        for (const TFigureColumn& column : FigureColumns[Pages.size()])
            AddGridColumn(grid, QString::fromLatin1(norm ? column.Norm : column.Fact), QString::fromUtf8(column.Title),
                          QString(), QByteArray(column.Fact) == "FPOT");
        // Two filters are needed because mouse releases arrive at the viewport, while focus events
        // arrive at the grid itself; eventFilter relies on both.
        grid->viewport()->installEventFilter(this);
        grid->installEventFilter(this);
        auto* side = new QWidget(panel);
        auto* sideLayout = new QHBoxLayout(side);
        sideLayout->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(side);
        label->setObjectName(norm ? QStringLiteral("NormLabel") : QStringLiteral("FactLabel"));
        label->setAlignment(Qt::AlignCenter);
        // Room for three letters and 6 pixels more. The word is fitted to the label's height in
        // eventFilter, which sets the text on each resize; none is set here.
        label->setFixedWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("шен")) + 6);
        label->installEventFilter(this);
        // Remembers which word the label spells, true for permitted, and marks the label as one
        // that eventFilter should handle.
        sideLabels_[label] = norm;
        sideLayout->addWidget(label);
        auto* gridColumn = new QVBoxLayout;
        gridColumn->addWidget(NewGroupedHeaderOver(grid, FigureHeaderGroups(TWaterUsePage(Pages.size()))));
        gridColumn->addWidget(grid, 1);
        sideLayout->addLayout(gridColumn, 1);
        layout->addWidget(side, 1);
        return grid;
    };
    TConsumerPage page{figures, nullptr, nullptr};
    for (const auto& [pageTag, dataSet] : primary) {
        // A plain copy, since lambdas could not capture a structured binding before C++20. They
        // take it by value because the buttons outlive the loop.
        const int tag = pageTag;
        auto* bar = new QToolBar(panel);
        // The object name repeats for each tag, so a button is told apart by its key in the map,
        // not by its name.
        InputButtons[tag] = AddBarButton(bar, "GrInput", QStringLiteral("Ввод"));
        connect(InputButtons[tag], &QToolButton::clicked, this, ShowingErrors(this, [this, tag] { actGrInputExecute(tag); }));
        DeleteButtons[tag] = AddBarButton(bar, "GrDelete", QStringLiteral("Удалить"));
        connect(DeleteButtons[tag], &QToolButton::clicked, this, ShowingErrors(this, [this, tag] { actGrDeleteExecute(tag); }));
        KlassButtons[tag] = AddBarButton(bar, "KlassBtn", QStringLiteral("Классификатор"));
        connect(KlassButtons[tag], &QToolButton::clicked, this, ShowingErrors(this, [this, tag] { KlassBtnClick(tag); }));
        FindButtons[tag] = AddBarButton(bar, "FindBtn", QStringLiteral("Поиск"));
        connect(FindButtons[tag], &QToolButton::clicked, this,
                ShowingErrors(this, [this, tag] {
                    if (HasRecords(dataSetOfTag(tag)))
                        PrimaryGrids[tag]->ShowFindDialog();
                }));
        layout->addWidget(bar);
        auto* grid = new TKVGrid(panel);
        PrimaryGrids[tag] = grid;
        // Shared by the primary grid, the detail edits under it and, for a group, its figure
        // grids, so they all show the same current row.
        auto* primarySource = new TDataSource(dataSet);
        grid->SetDataSource(primarySource);
        for (const TPrimaryColumn& column : PrimaryColumns(tag))
            AddGridColumn(grid, QString::fromLatin1(column.Field), QString::fromUtf8(column.Title), QString(),
                          column.ReadOnly)
                ->SetWidth(90);
        MarkPickerColumns(grid, PickerColumnsOfTag(tag));
        // Column 1 is TIP, chosen from a drop-down of two entries instead of the classifier; that
        // is why 1 is absent from the picker columns of tag 4.
        if (tag == 4)
            grid->Columns()[1]->PickList = QStringList{QStringLiteral("Технологическая"), QStringLiteral("Промывочная")};
        // the name takes the free width: at least 100, 80 beside another primary grid
        const int stretched = tag == 6 ? 2 : tag == 3 ? 1 : 0;
        const int minimum = primary.size() > 1 ? 80 : 100;
        if (*PrimaryCaption(tag))
            layout->addWidget(new QLabel(QString::fromUtf8(PrimaryCaption(tag)), panel));
        layout->addWidget(NewGroupedHeaderOver(grid, PrimaryHeaderGroups(tag), stretched, minimum));
        grid->OnEditButtonClick = [this, tag](QObject*) { ShowingErrors(this, [this, tag] { KlassBtnClick(tag); })(); };
        grid->installEventFilter(this);
        layout->addWidget(grid, 1);
        if (const auto details = PrimaryDetails(tag); !details.isEmpty()) {
            auto* form = new QFormLayout;
            // The edits are bound to the source of the grid above, so they change with its current
            // row.
            for (const auto& [field, caption] : details)
                form->addRow(QString::fromUtf8(caption), BoundEdit(panel, primarySource, QString::fromLatin1(field)));
            layout->addLayout(form);
        }
        // a group above its consumers has figures of its own
        if (dataSet != figures) {
            // figureGrid adds to the layout as it is called, so the group's figures land right
            // under the group grid and before the toolbar of the consumers. The prefix gives the
            // names GroupNormGrid and GroupFactGrid.
            page.GroupNormGrid = figureGrid(primarySource, true, QStringLiteral("Group"));
            page.GroupFactGrid = figureGrid(primarySource, false, QStringLiteral("Group"));
        }
    }
    // With one primary grid this is a second source over the same data set. The current row
    // belongs to the data set, so choosing a consumer above also moves the figure grids.
    auto* source = new TDataSource(figures);
    page.NormGrid = figureGrid(source, true);
    page.FactGrid = figureGrid(source, false);
    // Must come after the figure grids are built: appending earlier would raise Pages.size() and
    // give them the columns of the next page.
    Pages << page;
    PageControl1->addTab(panel, caption);
}

// Switches the window to another enterprise. An empty kodp leaves the data sets closed, yet the
// section on show is still refreshed at the end.
void TFWPrM::RFOpenBase(const QString& kodp, const QString& region)
{
    TraceLog(QStringLiteral("TFWPrM.RFOpenBase ") + kodp);
    // Comes before the context changes, so edits of the former enterprise are posted while KODP
    // and the year are still its own.
    CloseBase();
    // Passes the current year back unchanged. The caller must have set it beforehand, as
    // OpenedWindow does.
    SetWorkContext(kodp, region, Year());
    ShopInput->setEnabled(RegionAllowsInput(region));
    // the runoff sites are the enterprise's: without one their list stays closed
    RunoffInput->setEnabled(RegionAllowsInput(region) && !kodp.isEmpty());
    // Unlike the input button, this one does not depend on whether the region allows input.
    RunoffFill->setEnabled(!kodp.isEmpty());
    if (!kodp.isEmpty()) {
        // Runs before cx opens, so the list read next includes what it leaves in the table.
        EnsureEnterpriseShop(kodp, region, Year());
        cx->Params().ParamByName(QStringLiteral("kodp")).SetAsString(kodp);
        cx->Params().ParamByName(QStringLiteral("year_")).SetAsInteger(Year());
        cx->Open();
        cx->FetchAll();
        // details_ is in creation order, so gr opens before pt and NNasg before NNRasp, and each
        // detail finds its master open.
        for (TkvIBDataSet* dataSet : details_)
            dataSet->Open();
        svn->Open();
        openRunoff();
        refreshShopCounts();
        cxAfterScroll();
    }
    // the section on show follows the enterprise chosen
    if (Sections->currentWidget() == SystemsPanel && Systems)
        ShowSystemsPanel(SystemsShown.Kinds, SystemsShown.Mode, SystemsShown.Number);
    else if (Sections->currentWidget() == PageControl2)
        LoadSummary();
}

// Saves unposted edits from the bottom up: NNRasp before NNasg, pt before gr, and the shops last,
// where the commit is made.
void TFWPrM::checkall()
{
    for (TkvIBDataSet* dataSet : {NNRasp, NNasg, DrOrg, pr, svn, vn, ob, pt, gr, liv_ZW, liv})
        PostPending(*dataSet);
    // Before an enterprise is first opened, or after CloseBase, cx is closed and this step is
    // skipped.
    if (cx->Active())
        PostAndCommit(*cx);
}

// Saves first, so a row still being edited is stored before its data set closes. Calling it twice
// does no harm, as checkall passes over closed data sets; RFOpenBase and the destructor both call
// it.
void TFWPrM::CloseBase()
{
    checkall();
    for (TkvIBDataSet* dataSet : {liv_ZW, liv, pr, vn, svn, ob, pt, gr, cx, svt2, svt1, svt, DrOrg, NNRasp, NNasg})
        dataSet->Close();
}

void TFWPrM::actInputExecute()
{
    // The condition limits the list to this enterprise and leaves out the numbers 0, 0.0 and 0.00.
    // KODP goes in as a quoted SQL literal.
    const QString code = klunit::SelectClassifierCode(
        QStringLiteral("B0100"), QStringLiteral("kodp=%1 and nz<>'0' and nz<>'0.0' and nz<>'0.00'").arg(SqlTextLiteral(KODP())),
        QString(), QStringLiteral("KODP=") + KODP(), nullptr, true, true);
    // No choice, or a bare 0, ends the input before anything is added.
    if (code.isEmpty() || code == QLatin1String("0"))
        return;
    // A shop number may occur once per enterprise and year; the check precedes Append, so a
    // refusal leaves no half-made row.
    if (ShopNumberTaken(KODP(), Year(), code)) {
        ShowInformation(QStringLiteral("Такой цех уже есть!"), this);
        return;
    }
    cx->CanInsert = true;
    cx->Append();
    // The ID is set before Post because consumers entered later refer to it through IDM.
    cx->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
    cx->FieldByName(QStringLiteral("KODP"))->SetAsString(KODP());
    cx->FieldByName(QStringLiteral("REG"))->SetAsString(Reg());
    cx->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(Year());
    // TIP 0, KODP and YEAR_ are the three conditions of ShopSelect; with any of them missing the
    // shop would vanish from the list when it is reopened.
    cx->FieldByName(QStringLiteral("TIP"))->SetAsInteger(0);
    cx->FieldByName(QStringLiteral("NZ"))->SetAsString(code);
    cx->Post();
    cx->CanInsert = false;
    refreshShopCounts();
    cxAfterScroll();
}

// Fills the menu anew for the page, since the pages offer different recalculations. Each entry
// carries a tag that CalcClick hands to RecalculateWaterUse.
void TFWPrM::buildCalcMenu(TWaterUsePage page)
{
    CalcMenu->clear();
    const TRecalcMenu menu = RecalcMenuFor(page);
    const auto item = [this](QMenu* into, const QString& caption, int tag) {
        connect(into->addAction(caption), &QAction::triggered, this, ShowingErrors(this, [this, tag] { CalcClick(tag); }));
    };
    if (!menu.Consumption.isEmpty()) {
        QMenu* consumption = CalcMenu->addMenu(QStringLiteral("Пересчет водопотребления"));
        for (const TRecalcMenuItem& entry : menu.Consumption)
            item(consumption, entry.Caption, entry.Tag);
    }
    // For a page with a single way of recalculating consumption: a plain entry instead of a
    // submenu.
    if (menu.SingleConsumption)
        item(CalcMenu, QStringLiteral("Пересчет водопотребления"), RecalcFromHourly);
    if (menu.Discharge) {
        QMenu* discharge = CalcMenu->addMenu(QStringLiteral("Пересчет водоотведения"));
        item(discharge, QStringLiteral("Пересчет от суточного водоотведения"), RecalcDischargeFromDaily);
        item(discharge, QStringLiteral("Пересчет от годового водоотведения"), RecalcDischargeFromAnnual);
    }
    // Offered on all pages, whatever RecalcMenuFor returns, and takes no tag, as P3Click copies a
    // fixed list of columns.
    connect(CalcMenu->addAction(QStringLiteral("Заполнить фактические из разрешенных")), &QAction::triggered, this,
            ShowingErrors(this, [this] { P3Click(); }));
}

void TFWPrM::T3NormGridMouseUp(TKVGrid* grid, Qt::MouseButton button, const QPoint& at)
{
    // Set on a release of any button, not just the right one, so a left click also decides which
    // data set the recalculation works on: the group's or the consumers'.
    lastGrid_ = grid;
    buildCalcMenu(TWaterUsePage(PageControl1->currentIndex()));
    if (button == Qt::RightButton)
        CalcMenu->popup(at);
}

// Returns the current row behind the grid last clicked, already in edit state, or null when no
// grid was clicked or its data set is closed or empty. Posting is left to the caller.
TDataSet* TFWPrM::editedRow()
{
    if (!lastGrid_)
        return nullptr;
    TDataSet* row = lastGrid_->DataSource()->DataSet();
    if (!row->Active() || row->IsEmpty())
        return nullptr;
    // Stores what the user has typed before a new edit starts, so cancelling the recalculation
    // does not lose it.
    PostPending(*row);
    row->Edit();
    return row;
}

// Recalculates the current row by the chosen method and leaves it in edit state, so the result is
// stored by a later post, such as the one in checkall.
void TFWPrM::CalcClick(int tag)
{
    TDataSet* edited = editedRow();
    if (!edited)
        return;
    TDataSet& row = *edited;
    TWaterUseRow figures;
    // Gathers the floating-point fields alone, keyed by name in lower case. An empty field stays
    // an empty value rather than 0, so the calculation can tell the two apart.
    for (int i = 0; i < row.Fields().Count(); ++i)
        if (TField* field = row.Fields()[i]; field->DataType() == ftFloat)
            figures[field->FieldName.toLower()] = OptionalNumber(field->AsVariant());
    const TWaterUseRow before = figures;
    RecalculateWaterUse(TWaterUsePage(PageControl1->currentIndex()), tag, figures);
    // Writes back only what changed, so untouched fields are not assigned again. Empty and 0 count
    // as different: a figure that goes from empty to 0 is written, one that stays at 5 is not.
    for (auto it = figures.cbegin(); it != figures.cend(); ++it)
        if (before.value(it.key()) != it.value())
            row.FieldByName(it.key())->SetAsVariant(NullableNumber(it.value()));
}

// Copies the permitted figures over the actual ones, replacing those already there. Unlike
// CalcClick it posts the row at once.
void TFWPrM::P3Click()
{
    TDataSet* row = editedRow();
    if (!row)
        return;
    for (const auto& [norm, fact] : FactFromNormColumns)
        row->FieldByName(QLatin1String(fact))->SetAsString(row->FieldByName(QLatin1String(norm))->AsString());
    row->Post();
}

void TFWPrM::ShowRecalculationDialog()
{
    // The dialog works on the current equipment row through the grid's source, so it needs an open
    // data set with at least one row.
    if (!ob->Active() || ob->IsEmpty())
        return;
    TWprM1 dialog(Pages[WaterUseEquipment].FactGrid->DataSource(), this);
    dialog.exec();
}

void TFWPrM::N1Click()
{
    // Finds the nearest earlier year with data, not simply the year before; with none there is
    // nothing to carry over, and the method stops before asking.
    const std::optional<int> from = LatestEarlierYear(KODP(), Year());
    if (!from) {
        ShowInformation(QStringLiteral("Нет данных за прошлый период!"), this);
        return;
    }
    // The carry-over replaces what was entered for the current year, so nothing is touched until
    // the user confirms with OK.
    QMessageBox question(QMessageBox::Question, QStringLiteral("Запрос на удаление"),
                         QStringLiteral("Ранее введенные данные будут удалены. Вы уверены в удалении данных?"),
                         QMessageBox::Ok | QMessageBox::Cancel, this);
    if (question.exec() != QMessageBox::Ok)
        return;
    // The shop's number is kept to find the place again after the reread; it stays empty when
    // there is no current shop.
    const QString nz = cx->Active() && !cx->IsEmpty() ? cx->FieldByName(QStringLiteral("NZ"))->AsString() : QString();
    // Must come before CarryOverYear, so no unposted edit is left to be written over the rows it
    // replaces.
    checkall();
    CarryOverYear(KODP(), Reg(), *from, Year());
    // Closing and opening again makes the list show the rows as they now are in the table.
    cx->Close();
    cx->Open();
    cx->FetchAll();
    if (!nz.isEmpty())
        cx->Locate(QStringLiteral("NZ"), nz, {});
}

// Serves labels, primary grids and figure grids together. It watches without consuming: each event
// goes on to the base class, so the grids still handle their clicks and focus.
bool TFWPrM::eventFilter(QObject* watched, QEvent* event)
{
    // a side label spells its word as its height allows
    if (event->type() == QEvent::Resize)
        if (auto* label = qobject_cast<QLabel*>(watched); label && sideLabels_.contains(label))
            label->setText(SideGridLabel(sideLabels_[label], label->fontMetrics().boundingRect(QStringLiteral("Р")).height() - 1,
                                         label->height()));
    // the equipment's classifier picks in its own grid only
    if (event->type() == QEvent::FocusIn) {
        // value gives null when tag 3 has no button yet, so an event arriving while the window is
        // still being built is passed over.
        if (QToolButton* equipment = KlassButtons.value(3)) {
            // Focus on the equipment list brings the button back, and focus on a figure grid of
            // any page hides it; other widgets leave it as it was.
            if (watched == PrimaryGrids.value(3))
                equipment->setVisible(true);
            for (const TConsumerPage& page : Pages)
                if (page.FigureGrids().contains(qobject_cast<TKVGrid*>(watched)))
                    equipment->setVisible(false);
        }
    }
    if (event->type() == QEvent::MouseButtonRelease)
        for (const TConsumerPage& page : Pages)
            for (TKVGrid* grid : page.FigureGrids())
                if (watched == grid->viewport()) {
                    // The cast is sound because the event type was checked above. The position is
                    // turned into screen coordinates, which the popup menu expects.
                    auto* mouse = static_cast<QMouseEvent*>(event);
                    T3NormGridMouseUp(grid, mouse->button(), mouse->globalPosition().toPoint());
                }
    return TVestraForm::eventFilter(watched, event);
}

namespace {

// The window opened on the module's enterprise, region and year.
std::unique_ptr<TFWPrM> OpenedWindow()
{
    // The window is never shown here; it exists for its open data sets and closes them when the
    // caller lets go of the pointer.
    auto window = std::make_unique<TFWPrM>();
    // Sets the year first, because RFOpenBase reads it back through Year(). A CurYear of 0 or less
    // falls back to the current calendar year.
    window->SetWorkContext(CurKODP, CurRegion, CurYear > 0 ? CurYear : QDate::currentDate().year());
    window->RFOpenBase(CurKODP, CurRegion);
    return window;
}

}   // namespace

void ShowWaterUse()
{
    auto* window = new TFWPrM;
    window->SetWorkContext(CurKODP, CurRegion, CurYear > 0 ? CurYear : QDate::currentDate().year());
    // The window may be destroyed elsewhere while the navigator runs; the QPointer then turns
    // null, and the menu actions and the delete below check or tolerate that.
    QPointer<TFWPrM> docked = window;
    TRFormObj& navigator = DockingNavigator(window);
    window->RF = &navigator;
    navigator.PrintMenu = window->PrintMenu;
    auto* service = new QMenu(QStringLiteral("Сервис"), window);
    QObject::connect(service->addAction(QStringLiteral("Перенос данных с предыдущего года")), &QAction::triggered, window,
            ShowingErrors(window, [docked] {
                if (docked)
                    docked->N1Click();
            }));
    QObject::connect(service->addAction(QStringLiteral("Формирование паспорта водного хозяйства")), &QAction::triggered, window,
            ShowingErrors(window, [docked] {
                // Takes the year from the window, not from CurYear, so the passport matches the
                // year on show.
                if (docked)
                    ShowWaterPassport(docked->Year());
            }));
    navigator.DropDownMenu = service;
    navigator.Execute();
    // Runs once Execute has returned. If the window is already gone the pointer is null, and
    // deleting null does nothing.
    delete docked.data();
}

void PrintWaterUseTask(const QString& templateName, const QString& variable)
{
    // Held in a named variable so the window and its data sets last until PrintTemplate returns;
    // an unnamed result would be destroyed at the end of this statement.
    const std::unique_ptr<TFWPrM> window = OpenedWindow();
    PrintTemplate(templateName, nullptr, variable);
}

void PrintEcoPassportTask(int code)
{
    // The temporary window lives to the end of the full expression, so the table is printed before
    // the destructor closes the data sets.
    OpenedWindow()->PrintEcoPassportTable(code);
}

}   // namespace hydrouse
