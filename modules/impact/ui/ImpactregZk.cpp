/*
 * Builds the window in which an application for an integrated environmental permit is filled in,
 * and loads, saves and switches its sections. The constructor creates the datasets, then the pages
 * bound to them, then the event handlers. A choice in the navigator leads to RFOpenBase, which
 * saves and closes everything, takes the new enterprise and year into IR, and calls OpenActivePage
 * to open the data of the page in view. Master lists reload their yearly detail through
 * AfterScroll handlers. IsLeaf decides the form of most selects: a single enterprise edits its own
 * rows, while a group sees merged or summed rows that cannot be edited.
 */
#include "modules/impact/ui/ImpactregZk.h"

#include "modules/impact/core/ApplicationRows.h"
#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/ImpactText.h"
#include "modules/impact/core/PermitRows.h"
#include "modules/impact/ui/ApplicantPickers.h"
#include "modules/impact/ui/ApplicationPanels.h"
#include "modules/impact/ui/EnterPostsRecord.h"
#include "modules/impact/ui/ImpactNavigator.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/ImpactShow.h"
#include "modules/impact/ui/ImpactWidgets.h"
#include "modules/impact/ui/PermitFields.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/ProductGroups.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace impactreg {

namespace {

bool Editing(TDataSet* data)
{
    return data->Active() && (data->State() == dsEdit || data->State() == dsInsert);
}

// Both bounds are strict. Callers bind y1 to the application year and y2 to that year plus 9, so
// an application for 2024 shows 2025 to 2032. In PEK the row of 2024 itself is the main row,
// selected apart with year_=:y.
const QString YearWindow = QStringLiteral(" and year_>:y1 and year_<:y2");
// Unlike YearWindow the lower bound is inclusive, because accidents, incidents and measures are
// stored from the application year on. With y0=2024 and y2=2033 the years 2024 to 2032 are
// selected.
const QString AccidentYears = QStringLiteral(" and year_>=:y0 and year_<:y2");

}   // namespace

// Data sources get no owner, so each one is recorded in sources_ and deleted by the destructor.
// Calling this twice for one dataset gives two independent sources, as happens for DS23, whose row
// is edited on two pages.
TDataSource* TFImpactregZk::source(TDataSet* data)
{
    sources_.append(new TDataSource(data));
    return sources_.last();
}

// Built afresh on each call from IsLeaf, so the result is right only after RFOpenBase has set
// IsLeaf for the chosen enterprise. Do not keep a scope across a change of choice.
TPermitScope TFImpactregZk::Scope() const
{
    return ModuleScope(IsLeaf);
}

// The order matters throughout. Datasets come first because the page builders bind edits and grids
// to them, the tool bar comes after the sections, and the handlers are connected last.
TFImpactregZk::TFImpactregZk(QWidget* parent) : TVestraForm(parent)
{
    setObjectName(QStringLiteral("FImpactregZk"));
    setWindowTitle(QStringLiteral("Заявка на получение комплексного экологического разрешения"));
    resize(1100, 720);

    ker = WindowDataSet(this, "ker", "KER");
    DS1 = WindowDataSet(this, "DS1", "B0002");
    DS2 = WindowDataSet(this, "DS2", "ADDRESSES");
    DS4 = WindowDataSet(this, "DS4", "SPRDOLJ");
    DS5 = WindowDataSet(this, "DS5", "B0002");
    DS7 = ObjectRegisterDataSet(this, "DS7");
    prod = WindowDataSet(this, "prod", "SPRPPR");
    prody = WindowDataSet(this, "prody", "SPRPPRY");
    sr = WindowDataSet(this, "sr", "SPRPSR");
    sry = WindowDataSet(this, "sry", "SPRPSRY");
    // All of these read the one table PEK and are told apart by the NT value in their selects: 61
    // water (DS3, DS3a), 62 electricity (DS8, DS8a), 63 heat (DS9, DS9a), 64 accidents (DS10), 65
    // incidents (DS11), 66 measures (DS12), 75 attachments (DS24) and 76 other information (DS23).
    // The "a" sets hold the years after the application year.
    for (TkvIBDataSet** data : {&DS3, &DS3a, &DS8, &DS8a, &DS9, &DS9a, &DS10, &DS11, &DS12, &DS23, &DS24})
        *data = WindowDataSet(this, "pek", "PEK");
    // Rows enter these lists through handlers or helper functions that insert them with their id
    // and keys and then move the dataset to them. Nothing in this class fills those keys for a row
    // started in a grid. DS8 and DS23 are left out because they are edited as single-row forms.
    for (TkvIBDataSet* list : {prod, prody, sr, sry, DS3, DS3a, DS8a, DS9, DS9a, DS10, DS11, DS12, DS24})
        list->CanInsert = false;
    prody->PostAfterEdit = true;
    sry->PostAfterEdit = true;
    // Makes a BeforePost hook for a table of yearly rows. The table name is captured as a bare
    // pointer, so pass a string literal. The user is told the reason first and EAbort then stops
    // the post. The row's own ID goes to YearTaken along with the ID1 of its master, so that the
    // row can be told from its siblings.
    const auto refuseTakenYear = [](const char* table, bool yearRequired) {
        return [table, yearRequired](TDataSet* data) {
            TField* year = data->FieldByName(QStringLiteral("YEAR_"));
            // An empty year is refused for raw materials but let through for products: with
            // yearRequired false the first test fails, and the second test skips null years.
            if (year->IsNull() && yearRequired) {
                TellWarning(nullptr, QStringLiteral("Не задан год!"));
                throw EAbort();
            }
            if (!year->IsNull() && YearTaken(*DM, QString::fromLatin1(table), PermitText(data, "ID1"), year->AsInteger(),
                                             PermitText(data, "ID"))) {
                TellWarning(nullptr, QStringLiteral("Этот год уже есть!"));
                throw EAbort();
            }
        };
    };
    prody->BeforePost = refuseTakenYear("sprppry", false);
    sry->BeforePost = refuseTakenYear("sprpsry", true);
    // The amounts in P2 and P3 are text, and the group selects cast them to numeric(15,6). A
    // decimal comma would make that cast fail for the whole group, so the separator is normalised
    // before the row is stored.
    DS3a->BeforePost = [](TDataSet* data) {
        for (const char* field : {"P2", "P3"})
            SetPermitText(data, field, PointDecimals(PermitText(data, field)));
    };
    // ADDRESS is rebuilt from the separate parts at every post, so a value written to it by other
    // means lasts only until the next edit of this row.
    DS2->BeforePost = [](TDataSet* data) {
        SetPermitText(data, "ADDRESS", FormatAddressLocality(*data) + QStringLiteral(", ") + FormatAddressStreet(*data));
    };

    QVBoxLayout* content = CreateDocPanel();
    PageControl1 = Named(new QTabWidget(DocPanel), "PageControl1");
    TabSheet1 = Named(new QWidget, "TabSheet1");
    SectionI = Named(new QWidget, "SectionI");
    SectionII = Named(new QWidget, "SectionII");
    SectionIII = Named(new QWidget, "SectionIII");
    SectionIV = Named(new QWidget, "SectionIV");
    QuotasPage = Named(new QWidget, "QuotasPage");
    TabSheet9 = Named(new QWidget, "TabSheet9");
    TabSheet10 = Named(new QWidget, "TabSheet10");
    // The order here sets only the order of the tabs, which stay hidden. Navigation and loading
    // compare widget pointers, so pages can be moved without touching OpenActivePage. Section V,
    // III.II and III.III have no page because their buttons open tasks of other modules.
    const std::pair<QWidget*, const char*> pages[] = {
        {TabSheet1, "Титульный лист"}, {SectionI, "Раздел I"},    {SectionII, "Раздел II"},  {SectionIII, "Раздел III.I"},
        {SectionIV, "Раздел IV"},      {TabSheet9, "Раздел VI"}, {QuotasPage, "Раздел VII"}, {TabSheet10, "Раздел VIII"}};
    for (const auto& [page, caption] : pages)
        PageControl1->addTab(page, QString::fromUtf8(caption));

    auto* sectionOne = new QVBoxLayout(SectionI);
    sectionOne->setContentsMargins(0, 0, 0, 0);
    PageControl2 = Named(new QTabWidget(SectionI), "PageControl2");
    sectionOne->addWidget(PageControl2);
    // Here the order does count: OpenActivePage picks what to load by the index 0 to 4, and the
    // menu in buildToolBar maps its items to the same indices. The third page holds 1.3, 1.4 and
    // 1.5 together.
    const char* const subPages[] = {"1.1. Виды и объем производимой продукции", "1.2. Информация об использовании сырья",
                                    "1.3 - 1.5", "1.6", "1.7"};
    for (const char* caption : subPages)
        PageControl2->addTab(new QWidget, QString::fromUtf8(caption));
    buildTitlePage();
    buildProductsPage(PageControl2->widget(0));
    buildRawPage(PageControl2->widget(1));
    buildEnergyPage(PageControl2->widget(2));
    buildAccidentsPage(PageControl2->widget(3));
    buildProgrammePage(PageControl2->widget(4));

    // Section II's sub-pages are filled by its own pages; the frame keeps their places and tabs.
    auto* sectionTwo = new QVBoxLayout(SectionII);
    sectionTwo->setContentsMargins(0, 0, 0, 0);
    PageControl3 = Named(new QTabWidget(SectionII), "PageControl3");
    sectionTwo->addWidget(PageControl3);
    // ShowSectionTwoOnly hides tabs 2 and 6 by index, that is, the third and the last caption of
    // this list. Adjust it when captions are inserted or reordered.
    for (const char* caption : {"Сведения о технологиях", "Данные для расчета нормативов выбросов", "Экранная форма",
                                "Технологические нормативы выбросов", "Данные для расчета нормативов сбросов",
                                "Технологические нормативы сбросов", "Технологические нормативы физических воздействий"})
        PageControl3->addTab(new QWidget, QString::fromUtf8(caption));
    buildSectionII();
    buildSectionIII();
    buildSectionIV();
    buildSectionVI();
    buildSectionVIII();
    buildQuotasPage();
    // The tool bar attaches SectionIIIMenu and SectionIVMenu to its buttons, so both must exist by
    // this point. Keep this call after the section builders.
    buildToolBar();
    content->addWidget(ToolBar2);
    content->addWidget(PageControl1, 1);
    StatusBar1 = Named(new QStatusBar(DocPanel), "StatusBar1");
    content->addWidget(StatusBar1);

    PopupMenu1 = new QMenu(QStringLiteral("Сервис"), this);
    QAction* general = PopupMenu1->addAction(QStringLiteral("Общие сведения"));
    connect(general, &QAction::triggered, this, [this] {
        // On the title page the general data of the applicant are opened, elsewhere those of the
        // enterprise under application; the two codes may differ. The classifier's answer is not
        // used, since the card may have been edited in place, and the reload picks up such
        // changes.
        const QString code = PageControl1->currentWidget() == TabSheet1 ? ApplicantCode : IR.Factory;
        SelectFromClassifier(QStringLiteral("spisok"), QStringLiteral("kod=") + SqlTextLiteral(code), code, true, false, false);
        RFOpenBase();
    });

    // Tabs stay hidden: the tool bar moves between the pages.
    for (QTabWidget* pages : {PageControl1, PageControl2, PageControl3, PageControl4, PageControl5})
        pages->tabBar()->hide();
    PageControl1->setCurrentWidget(TabSheet1);
    // Connected only now because a QTabWidget emits currentChanged when its first tab is added.
    // PageControl3 is connected to OpenActivePage, which would otherwise run on a half-built
    // window.
    connectActions();
    connectSectionII();
    connectSectionIII();
    connectSectionIV();
    // Each entry is a grid, the zero-based index of the column that takes the spare width, and its
    // minimum width. For KVGrid1, column 3 is the product name NAMEGOST; for KVGrid10 and
    // KVGrid11, column 4 is the description P1. Changing the column lists in the builders means
    // changing these indices too.
    const std::tuple<TKVGrid*, int, int> stretched[] = {{KVGrid1, 3, 150}, {KVGrid3, 2, 150}, {KVGrid5, 0, 50},
                                                        {KVGrid6, 1, 50},  {KVGrid7, 1, 50},  {KVGrid8, 0, 50},
                                                        {KVGrid9, 1, 50},  {KVGrid10, 4, 250}, {KVGrid11, 4, 250},
                                                        {KVGrid12, 1, 150}, {KVGrid39, 1, 200}};
    for (const auto& [grid, column, minWidth] : stretched)
        StretchColumnOnResize(grid, column, minWidth);
    new TEnterPostsRecord(PageControl1);
    // Qt runs the filter installed last on an object first, so installing this after
    // TEnterPostsRecord lets eventFilter take Enter in the year field ahead of a filter set
    // earlier.
    KVDBEdit57->installEventFilter(this);
}

// CloseAll saves pending edits and needs the data module, which may already be gone at shutdown,
// hence the test. The data sources are deleted after that because nothing else owns them.
TFImpactregZk::~TFImpactregZk()
{
    if (DM)
        CloseAll();
    for (TDataSource* s : sources_)
        delete s;
}

// Buttons that lead to a plain page or another module are mostly connected on the spot.
// TitleButton, SectionVIButton and SectionVIIIButton are only created here and get their handlers
// in connectActions.
void TFImpactregZk::buildToolBar()
{
    ToolBar2 = Named(new QToolBar(this), "ToolBar2");
    const auto button = [this](const char* name, const QString& caption, const QString& hint) {
        auto* b = Named(new QToolButton(ToolBar2), name);
        b->setText(caption);
        b->setToolTip(hint);
        ToolBar2->addWidget(b);
        return b;
    };
    TitleButton = button("TitleButton", QStringLiteral("Титульный лист"), QString());
    SectionIButton = button("SectionIButton", QStringLiteral("Раздел I"), QStringLiteral("Общие сведения"));
    SectionIMenu = new QMenu(SectionIButton);
    const char* const items[] = {"1.1. Виды и объем производимой продукции",
                                 "1.2. Информация об использовании сырья",
                                 "1.3. Информация об использовании воды",
                                 "1.4. Информация об использовании электрической энергии",
                                 "1.5. Информация об использовании тепловой энергии",
                                 "1.6. Данные об авариях и инцидентах, повлекших негативное воздействие на окружающую среду",
                                 "1.7. Информация о реализации программы повышения экологической эффективности"};
    // Menu items and sub-pages do not match one to one: items 1.3, 1.4 and 1.5 all lead to
    // sub-page 2, so item 1.6 at position 5 opens sub-page 3 and item 1.7 opens sub-page 4. The
    // index is copied into the lambda because this array ends with the function.
    const int subPage[] = {0, 1, 2, 2, 2, 3, 4};
    for (int i = 0; i < 7; ++i)
        connect(SectionIMenu->addAction(QString::fromUtf8(items[i])), &QAction::triggered, this,
                [this, page = subPage[i]] { showPage(SectionI, PageControl2->widget(page)); });
    SectionIButton->setMenu(SectionIMenu);
    SectionIButton->setPopupMode(QToolButton::InstantPopup);
    SectionIIButton = button("SectionIIButton", QStringLiteral("Раздел II"),
                             QStringLiteral("Расчеты технологических нормативов"));
    connect(SectionIIButton, &QToolButton::clicked, this, [this] { showPage(SectionII); });
    QToolButton* third = button("SectionIIIButton", QStringLiteral("Раздел III.I"),
                                QStringLiteral("Расчеты  нормативов допустимых выбросов высокотоксичных веществ I, II "
                                               "классов опасности"));
    third->setMenu(SectionIIIMenu);
    third->setPopupMode(QToolButton::InstantPopup);
    QToolButton* discharges = button("SectionIIIIIButton", QStringLiteral("Раздел III.II"),
                                     QStringLiteral("Расчеты  нормативов допустимых сбросов высокотоксичных веществ I, II "
                                                    "классов опасности"));
    QToolButton* sewer = button("SectionIIIIIIButton", QStringLiteral("Раздел III.III"),
                                QStringLiteral("Расчеты  нормативов допустимых сбросов для объекта централизованной "
                                               "системы водоотведения"));
    // Sections III.II and III.III share one task of the water module, so both buttons get the same
    // handler and PageControl1 keeps its current page.
    for (QToolButton* water : {discharges, sewer})
        connect(water, &QToolButton::clicked, this, &TFImpactregZk::ShowDischargeNorms);
    QToolButton* waste = button("SectionIVButton", QStringLiteral("Раздел IV"),
                                QStringLiteral("Обоснование нормативов образования отходов производства и потребления и "
                                               "лимитов на их размещение"));
    waste->setMenu(SectionIVMenu);
    waste->setPopupMode(QToolButton::InstantPopup);
    QToolButton* control = button("SectionVButton", QStringLiteral("Раздел V"),
                                  QStringLiteral("Проект программы производственного экологического контроля"));
    connect(control, &QToolButton::clicked, this, &TFImpactregZk::ShowControlProgramme);
    SectionVIButton = button("SectionVIButton", QStringLiteral("Раздел VI"),
                             QStringLiteral("Информация о наличии положительного заключения государственной "
                                            "экологической экспертизы"));
    QToolButton* quotas = button("SectionVIIButton", QStringLiteral("Раздел VII"), QStringLiteral("Утвержденные квоты выбросов"));
    connect(quotas, &QToolButton::clicked, this, [this] { showPage(QuotasPage); });
    SectionVIIIButton = button("SectionVIIIButton", QStringLiteral("Раздел VIII"), QStringLiteral("Иная информация"));
}

void TFImpactregZk::ShowDischargeNorms()
{
    ShowOtherModuleTask(QStringLiteral("water.dll"), QStringLiteral("4008"));
}

void TFImpactregZk::ShowControlProgramme()
{
    ShowOtherModuleTask(QStringLiteral("watchpost.dll"), QStringLiteral("21"));
}

// DS1 and DS5 both read B0002, but DS1 holds the row of the applicant and DS5 the row of the
// enterprise under application. Edits in the applicant's group therefore change the applicant's
// card, while the issuing authority belongs to the enterprise.
void TFImpactregZk::buildTitlePage()
{
    TDataSource *s1 = source(DS1), *s2 = source(DS2), *s4 = source(DS4), *s5 = source(DS5), *s7 = source(DS7);
    QWidget* page = Scrolled(TabSheet1, new QWidget);
    auto* layout = new QGridLayout(page);
    // Group makes a box and points this variable at the box's own layout. The EditRow calls that
    // follow thus fill the latest group, and their order relative to the Group calls must be kept.
    QFormLayout* form = nullptr;
    QGroupBox* object = Group(page, QStringLiteral("Заявка на получение комплексного экологического разрешения"), form);
    auto* code = new QWidget(object);
    auto* codeRow = new QHBoxLayout(code);
    codeRow->setContentsMargins(0, 0, 0, 0);
    for (const char* field : {"KT", "KP", "PN", "PO"})
        codeRow->addWidget(BoundEdit(code, s7, QString::fromLatin1(field), false, 60));
    form->addRow(QStringLiteral("Код объекта:"), code);
    SpeedButton1 = Button(object, "SpeedButton1");
    EditRow(form, s5, "NAMERPN", QStringLiteral("Наименование органа, выдающего разрешение"), {SpeedButton1}, true);
    KVDBEdit57 = EditRow(form, source(ker), "YEAR_", QStringLiteral("Год разработки"));
    KVDBEdit57->setObjectName(QStringLiteral("KVDBEdit57"));
    layout->addWidget(object, 0, 0, 1, 2);

    QGroupBox* applicant = Group(page, QStringLiteral("Заявитель"), form);
    SpeedButton6 = Button(applicant, "SpeedButton6");
    SpeedButton23 = Button(applicant, "SpeedButton23", QStringLiteral("="));
    EditRow(form, s1, "PNAZ", QStringLiteral("Полное наименование"), {SpeedButton6, SpeedButton23});
    SpeedButton4 = Button(applicant, "SpeedButton4");
    EditRow(form, s1, "OK29", QStringLiteral("ОКВЭД2 основной"), {SpeedButton4});
    EditRow(form, s1, "OK29NAME", QStringLiteral("Наименование"), {}, true);
    EditRow(form, s1, "REGR", QStringLiteral("ОГРН"));
    EditRow(form, s1, "INN", QStringLiteral("ИНН"));
    EditRow(form, s4, "FIO", QStringLiteral("Руководитель: ФИО"));
    EditRow(form, s4, "NDOLJ", QStringLiteral("должность"));
    layout->addWidget(applicant, 1, 0);

    QGroupBox* address = Group(page, QStringLiteral("Юридический адрес"), form);
    SpeedButton5 = Button(address, "SpeedButton5");
    EditRow(form, s2, "REGION", QStringLiteral("Область"), {SpeedButton5});
    const std::pair<const char*, const char*> fields[] = {
        {"RAYON", "Район"},   {"CITY", "Город"}, {"VILLAGE", "Насе- ленный пункт"}, {"STREET", "улица"},
        {"HOUSE", "дом"},     {"CORPUS", "корпус"}, {"APARTMENT", "офис (квартира)"}, {"OKTMO", "ОКТМО"},
        {"POSTCODE", "Почтовый индекс"}};
    for (const auto& [field, title] : fields)
        EditRow(form, s2, field, QString::fromUtf8(title));
    layout->addWidget(address, 1, 1);
    Button1 = Button(page, "Button1", QStringLiteral("Печать титульного листа"));
    layout->addWidget(Button1, 2, 0, Qt::AlignLeft);
    layout->setRowStretch(3, 1);
}

void TFImpactregZk::buildProductsPage(QWidget* page)
{
    auto* layout = new QHBoxLayout(page);
    // Buttons are made without a parent and handed to ListPanel, which places them beside the
    // grid. A button that is created but not passed on would never appear in the window.
    ProductAdd = Button(nullptr, "ProductAdd", QStringLiteral("Ввод"));
    ProductDelete = Button(nullptr, "ProductDelete", QStringLiteral("Удалить"));
    ProductPick = Button(nullptr, "ProductPick", QStringLiteral("Классификатор"));
    KVGrid1 = Grid("KVGrid1", source(prod),
                   {{"OKP", "ОКП"}, {"KOD34", "ОКПД2"}, {"GOST", "ТУ, ГОСТ"}, {"NAMEGOST", "Наименование по ТУ, ГОСТ"},
                    {"NKEI", "Ед.изм."}, {"PRMOSH", "Макс.объем пр-ции"}, {"VES", "Вес единицы,т"}});
    // Columns 0, 1 and 4 are OKP, KOD34 and NKEI, the values taken from classifiers. Their
    // ellipsis button raises OnEditButtonClick, which connectActions sends to pickColumn, just
    // like the classifier button above the grid.
    for (int column : {0, 1, 4})
        KVGrid1->Columns()[column]->ButtonStyle = cbsEllipsis;
    ToolButton100 = Button(nullptr, "ToolButton100", QStringLiteral("Печать"));
    QWidget* products = ListPanel(page, QStringLiteral("1.1. Виды и объем производимой продукции"), KVGrid1,
                                  {ProductAdd, ProductDelete, ProductPick, ToolButton100});
    // PROSN is a field of the product row that is edited outside the grid. The box is not bound to
    // data: prodAfterScroll sets it on each move, and the clicked handler in connectActions writes
    // it back.
    ProsnBox = Named(new QCheckBox(QStringLiteral("Основная продукция"), products), "ProsnBox");
    products->layout()->addWidget(ProsnBox);
    layout->addWidget(products, 2);
    ProductYearAdd = Button(nullptr, "ProductYearAdd", QStringLiteral("Ввод"));
    ProductYearDelete = Button(nullptr, "ProductYearDelete", QStringLiteral("Удалить"));
    KVGrid2 = Grid("KVGrid2", source(prody),
                   {{"YEAR_", "Год"}, {"PVRG", "План: Раб.дн."}, {"PLAN_", "План: Количество"}, {"PSUMM", "План: Сумма, руб."},
                    {"VRG", "Факт: Раб.дн."}, {"VIP", "Факт: Количество"}, {"SUMM", "Факт: Сумма, руб."}});
    layout->addWidget(ListPanel(page, QStringLiteral("Объемы выпуска по годам"), KVGrid2, {ProductYearAdd, ProductYearDelete}), 1);
}

void TFImpactregZk::buildRawPage(QWidget* page)
{
    auto* layout = new QHBoxLayout(page);
    RawAdd = Button(nullptr, "RawAdd", QStringLiteral("Ввод"));
    RawDelete = Button(nullptr, "RawDelete", QStringLiteral("Удалить"));
    RawPick = Button(nullptr, "RawPick", QStringLiteral("Классификатор"));
    KVGrid3 = Grid("KVGrid3", source(sr), {{"KOD34", "ОКПД2"}, {"GOST", "ТУ, ГОСТ"}, {"NAMEGOST", "Наименование по ТУ, ГОСТ"},
                                           {"NKEI", "Ед.изм."}, {"VES", "Вес единицы,т"}});
    for (int column : {0, 3})
        KVGrid3->Columns()[column]->ButtonStyle = cbsEllipsis;
    ToolButton99 = Button(nullptr, "ToolButton99", QStringLiteral("Печать"));
    layout->addWidget(ListPanel(page, QStringLiteral("1.2. Информация об использовании сырья"), KVGrid3,
                                {RawAdd, RawDelete, RawPick, ToolButton99}),
                      2);
    RawYearAdd = Button(nullptr, "RawYearAdd", QStringLiteral("Ввод"));
    RawYearDelete = Button(nullptr, "RawYearDelete", QStringLiteral("Удалить"));
    KVGrid4 = Grid("KVGrid4", source(sry), {{"YEAR_", "Год"}, {"POST", "Поступило"}, {"RASX", "Израсходовано"}});
    QWidget* years = ListPanel(page, QString(), KVGrid4, {RawYearAdd, RawYearDelete});
    auto* balances = new QFormLayout;
    StartLabel = new QLabel(QStringLiteral("Остаток на начало "), years);
    EndLabel = new QLabel(QStringLiteral("Остаток на конец "), years);
    StartBalance = Named(new QLineEdit(years), "StartBalance");
    EndBalance = Named(new QLineEdit(years), "EndBalance");
    EndBalance->setReadOnly(true);
    BalanceEdit = Button(years, "BalanceEdit");
    BalanceStore = Button(years, "BalanceStore", QStringLiteral("OK"));
    BalanceStore->hide();
    auto* start = new QHBoxLayout;
    start->addWidget(StartBalance, 1);
    start->addWidget(BalanceEdit);
    start->addWidget(BalanceStore);
    balances->addRow(StartLabel, start);
    balances->addRow(EndLabel, EndBalance);
    // The cast relies on ListPanel giving its panel a QVBoxLayout. It is a static_cast, so a
    // different layout type there would not be noticed here and would lead to undefined behaviour.
    static_cast<QVBoxLayout*>(years->layout())->addLayout(balances);
    layout->addWidget(years, 1);
    // Puts the balance fields into their resting state: read-only, grey, and with the edit button
    // in view. At this point sr is still closed, so nothing is written, and showBalances just
    // clears the fields.
    editBalance(false);
}

void TFImpactregZk::buildEnergyPage(QWidget* page)
{
    // Water, electricity and heat take a third of the page's width each.
    auto* layout = new QHBoxLayout(page);
    auto* water = Named(new QGroupBox(QStringLiteral("1.3. Информация об использовании воды"), page), "WaterPanel");
    auto* waterLayout = new QVBoxLayout(water);
    WaterAdd = Button(nullptr, "WaterAdd", QStringLiteral("Ввод"));
    WaterDelete = Button(nullptr, "WaterDelete", QStringLiteral("Удалить"));
    KVGrid5 = Grid("KVGrid5", source(DS3), {{"P4", "Источник водоснабжения"}});
    ToolButton96 = Button(nullptr, "ToolButton96", QStringLiteral("Печать"));
    waterLayout->addWidget(ListPanel(water, QString(), KVGrid5, {WaterAdd, WaterDelete, ToolButton96}));
    WaterYearAdd = Button(nullptr, "WaterYearAdd", QStringLiteral("Ввод"));
    WaterYearDelete = Button(nullptr, "WaterYearDelete", QStringLiteral("Удалить"));
    KVGrid6 = Grid("KVGrid6", source(DS3a), {{"YEAR_", "Год"}, {"P2", "Макс.кол,м3/сут"}, {"P3", "Макс.кол,тыс.м3/год"}});
    waterLayout->addWidget(ListPanel(water, QString(), KVGrid6, {WaterYearAdd, WaterYearDelete}));
    layout->addWidget(water, 1);

    auto* power = new QGroupBox(QStringLiteral("1.4. Информация об использовании электрической энергии"), page);
    auto* powerLayout = new QVBoxLayout(power);
    auto* powerForm = new QFormLayout;
    // Electricity has one row per application year, edited as a form through DS8. The grid below
    // it shows the later years through DS8a.
    TDataSource* s8 = source(DS8);
    EditRow(powerForm, s8, "P2", QStringLiteral("Максимальное количество"));
    PowerUnit = Button(power, "PowerUnit");
    EditRow(powerForm, s8, "P3", QStringLiteral("Единица измерения"), {PowerUnit}, true);
    powerLayout->addLayout(powerForm);
    PowerYearAdd = Button(nullptr, "PowerYearAdd", QStringLiteral("Ввод"));
    PowerYearDelete = Button(nullptr, "PowerYearDelete", QStringLiteral("Удалить"));
    KVGrid7 = Grid("KVGrid7", source(DS8a), {{"YEAR_", "Год"}, {"P2", "Количество"}});
    ToolButton97 = Button(nullptr, "ToolButton97", QStringLiteral("Печать"));
    powerLayout->addWidget(ListPanel(power, QString(), KVGrid7, {PowerYearAdd, PowerYearDelete, ToolButton97}));
    layout->addWidget(power, 1);

    auto* heat = Named(new QGroupBox(QStringLiteral("1.5. Информация об использовании тепловой энергии"), page), "HeatPanel");
    auto* heatLayout = new QVBoxLayout(heat);
    KVGrid8 = Grid("KVGrid8", source(DS9), {{"P4", "Вид энергии"}, {"P3", "Ед.изм."}, {"P2", "Макс.кол-во"}});
    KVGrid8->Columns()[1]->ButtonStyle = cbsEllipsis;
    // The kind of energy and its unit stay closed to typing even when setEntry opens the whole
    // grid. DS9a finds its yearly rows by the kind in P4, so a renamed kind would lose them, and
    // the unit is set through PickUnitOfMeasure, which stores a code and a name together.
    KVGrid8->Columns()[0]->SetReadOnly(true);
    KVGrid8->Columns()[1]->SetReadOnly(true);
    heatLayout->addWidget(KVGrid8);
    HeatYearAdd = Button(nullptr, "HeatYearAdd", QStringLiteral("Ввод"));
    HeatYearDelete = Button(nullptr, "HeatYearDelete", QStringLiteral("Удалить"));
    KVGrid9 = Grid("KVGrid9", source(DS9a), {{"YEAR_", "Год"}, {"P2", "Количество"}});
    ToolButton98 = Button(nullptr, "ToolButton98", QStringLiteral("Печать"));
    heatLayout->addWidget(ListPanel(heat, QString(), KVGrid9, {HeatYearAdd, HeatYearDelete, ToolButton98}));
    layout->addWidget(heat, 1);
}

void TFImpactregZk::buildAccidentsPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    // Accidents and incidents have the same fields and differ only in their NT value, so both
    // grids use this one list. Column 0 must stay the row number P2, because a click on its title
    // renumbers the rows.
    const std::initializer_list<std::pair<const char*, const char*>> columns = {
        {"P2", "№пп"},
        {"P3", "Дата возникновения"},
        {"P4", "Дата ликвидации"},
        {"P5", "Сумма ущерба,тыс.руб."},
        {"P1", "Краткая характеристика,причины,последствия"},
        {"P6", "Мероприятия по ликвидации"}};
    AccidentAdd = Button(nullptr, "AccidentAdd", QStringLiteral("Ввод"));
    AccidentDelete = Button(nullptr, "AccidentDelete", QStringLiteral("Удалить"));
    ToolButton101 = Button(nullptr, "ToolButton101", QStringLiteral("Печать"));
    KVGrid10 = Grid("KVGrid10", source(DS10), columns);
    // The accidents and the incidents take half of the page each.
    layout->addWidget(ListPanel(page,
                                QStringLiteral("1.6.1. Данные об авариях, повлекших негативное воздействие на окружающую среду"),
                                KVGrid10, {AccidentAdd, AccidentDelete, ToolButton101}),
                      1);
    IncidentAdd = Button(nullptr, "IncidentAdd", QStringLiteral("Ввод"));
    IncidentDelete = Button(nullptr, "IncidentDelete", QStringLiteral("Удалить"));
    ToolButton102 = Button(nullptr, "ToolButton102", QStringLiteral("Печать"));
    KVGrid11 = Grid("KVGrid11", source(DS11), columns);
    layout->addWidget(ListPanel(page,
                                QStringLiteral("1.6.2. Данные об инцидентах, повлекших негативное воздействие на окружающую "
                                               "среду"),
                                KVGrid11, {IncidentAdd, IncidentDelete, ToolButton102}),
                      1);
}

void TFImpactregZk::buildProgrammePage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    MeasureAdd = Button(nullptr, "MeasureAdd", QStringLiteral("Ввод"));
    MeasureDelete = Button(nullptr, "MeasureDelete", QStringLiteral("Удалить"));
    ToolButton103 = Button(nullptr, "ToolButton103", QStringLiteral("Печать"));
    KVGrid12 = Grid("KVGrid12", source(DS12),
                    {{"P2", "№пп"},
                     {"P1", "Наименование мероприятия"},
                     {"P4", "начало"},
                     {"P3", "конец"},
                     {"P5", "Объем финансирования, тыс.руб."},
                     {"P6", "Источники финансирования"},
                     {"P7", "Объем выполненных работ на дату представления заявки"},
                     {"P8", "Результат выполненных работ на дату представления заявки"}});
    layout->addWidget(ListPanel(page,
                                QStringLiteral("1.7. Информация о реализации программы повышения экологической "
                                               "эффективности"),
                                KVGrid12, {MeasureAdd, MeasureDelete, ToolButton103}));
}

// This page and Section VIII edit one and the same PEK row through DS23: P1 to P5 here, P6 to P10
// there. A field number reused on either page would overwrite the other page's value.
void TFImpactregZk::buildSectionVI()
{
    TDataSource* s = source(DS23);
    auto* layout = new QVBoxLayout(TabSheet9);
    auto* head = new QLabel(QStringLiteral("Раздел VI. Информация о наличии положительного заключения государственной "
                                           "экологической экспертизы в случае необходимости проведения такой экспертизы в "
                                           "соответствии с законодательством об экологической экспертизе"),
                            TabSheet9);
    head->setWordWrap(true);
    layout->addWidget(head);
    QFormLayout* form = nullptr;
    QGroupBox* group = Group(TabSheet9, QStringLiteral("Реквизиты положительного заключения государственной экологической "
                                                       "экспертизы:"),
                             form);
    MemoRow(form, s, "P1", QStringLiteral("Наименование государственного органа "))->setObjectName(QStringLiteral("KVDBMemo24"));
    auto* order = new QGroupBox(QStringLiteral("Приказ об утверждении положительного заключения государственной "
                                               "экологической экспертизы"),
                                group);
    auto* orderForm = new QFormLayout(order);
    EditRow(orderForm, s, "P2", QStringLiteral("№"))->setObjectName(QStringLiteral("KVDBEdit45"));
    EditRow(orderForm, s, "P3", QStringLiteral("Дата"))->setObjectName(QStringLiteral("KVDBEdit46"));
    form->addRow(order);
    MemoRow(form, s, "P4", QStringLiteral("Полное наименование объекта государственной экологической экспертизы"))
        ->setObjectName(QStringLiteral("KVDBMemo25"));
    EditRow(form, s, "P5", QStringLiteral("Срок действия положительного заключения государственной экологической "
                                          "экспертизы "))
        ->setObjectName(QStringLiteral("KVDBEdit47"));
    layout->addWidget(group);
    BitBtn3 = Button(TabSheet9, "BitBtn3", QStringLiteral("Печать"));
    layout->addWidget(BitBtn3, 0, Qt::AlignLeft);
    layout->addStretch(1);
}

void TFImpactregZk::buildSectionVIII()
{
    TDataSource* s = source(DS23);
    auto* layout = new QVBoxLayout(TabSheet10);
    layout->addWidget(new QLabel(QStringLiteral("Раздел VIII. Иная информация, которую заявить считает необходимым представить"),
                                 TabSheet10));
    QFormLayout* form = nullptr;
    QGroupBox* contact = Group(TabSheet10, QStringLiteral("Уполномоченное контактное лицо"), form);
    SpeedButton9 = Button(contact, "SpeedButton9");
    EditRow(form, s, "P6", QStringLiteral("ФИО"), {SpeedButton9})->setObjectName(QStringLiteral("KVDBEdit48"));
    EditRow(form, s, "P7", QStringLiteral("должность"))->setObjectName(QStringLiteral("KVDBEdit49"));
    auto* info = new QGroupBox(QStringLiteral("Контактная информация"), contact);
    auto* infoForm = new QFormLayout(info);
    EditRow(infoForm, s, "P8", QStringLiteral("телефон"))->setObjectName(QStringLiteral("KVDBEdit52"));
    EditRow(infoForm, s, "P9", QStringLiteral("факс"))->setObjectName(QStringLiteral("KVDBEdit51"));
    EditRow(infoForm, s, "P10", QStringLiteral("EMail"))->setObjectName(QStringLiteral("KVDBEdit50"));
    form->addRow(info);
    layout->addWidget(contact);
    ToolButton84 = Button(nullptr, "ToolButton84", QStringLiteral("Ввод"));
    ToolButton86 = Button(nullptr, "ToolButton86", QStringLiteral("Удалить"));
    ToolButton87 = Button(nullptr, "ToolButton87", QStringLiteral("Доп.инф."));
    // P2, which holds the id of the linked document, is left out of the grid. P3 is the document's
    // name, copied when the document is chosen.
    KVGrid39 = Grid("KVGrid39", source(DS24), {{"P1", "№ пп"}, {"P3", "Наименование"}});
    QWidget* attachments = ListPanel(TabSheet10, QStringLiteral("Приложения"), KVGrid39,
                                     {ToolButton84, ToolButton86, ToolButton87});
    attachments->setObjectName(QStringLiteral("Panel167"));
    layout->addWidget(attachments, 1);
    BitBtn4 = Button(TabSheet10, "BitBtn4", QStringLiteral("Печать"));
    layout->addWidget(BitBtn4, 0, Qt::AlignLeft);
}

void TFImpactregZk::connectActions()
{
    connect(TitleButton, &QToolButton::clicked, this, [this] { showPage(TabSheet1); });
    connect(SectionVIButton, &QToolButton::clicked, this, [this] { showPage(TabSheet9); });
    connect(SectionVIIIButton, &QToolButton::clicked, this, [this] { showPage(TabSheet10); });
    // The other page controls change through showPage, which loads the data itself. PageControl3
    // needs its own signal because ShowSectionTwoOnly shows its tabs, and the user then switches
    // pages without showPage.
    connect(PageControl3, &QTabWidget::currentChanged, this, [this] { OpenActivePage(); });

    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        if (IR.ReadOnly)
            return;
        const QString id = SelectFromClassifier(QStringLiteral("klrpn"), QString(), QString(), false, true, true);
        if (id.isEmpty())
            return;
        DM->StartEdit(*DS5);
        // The classifier returns the id of the chosen row, but B0002 stores the authority's code,
        // so the code is looked up first. The edit on the page shows NAMERPN, a different field,
        // which is why the dataset is refreshed after the commit.
        SetPermitText(DS5, "KODRPN", DM->GetSQL(QStringLiteral("select rpn_code from klrpn where id=:id"), {id}));
        DM->PostAndCommit(*DS5, true);
        DS5->Refresh();
    });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] {
        if (IR.ReadOnly)
            return;
        const QString code = SelectFromClassifier(QStringLiteral("klok29"), QString(), PermitText(DS1, "OK29"), false, true, true);
        if (code.isEmpty())
            return;
        DM->StartEdit(*DS1);
        SetPermitText(DS1, "OK29", code);
        DM->PostAndCommit(*DS1, true);
        // OK29NAME comes from a subselect in openTitle and not from the stored row, so the
        // activity name catches up with the new code only when the data are read again.
        DS1->Refresh();
    });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] {
        if (!IR.ReadOnly && DS2->Active())
            PickAddressLocality(*DS2);
    });
    connect(SpeedButton6, &QToolButton::clicked, this, &TFImpactregZk::chooseApplicant);
    connect(SpeedButton23, &QToolButton::clicked, this, [this] {
        if (IR.ReadOnly)
            return;
        ApplicantCode = IR.Factory;
        // Makes the enterprise its own applicant. The link must be stored before the reload,
        // because openTitle reads the applicant back with ApplicantCodeOf and would otherwise
        // restore the former one.
        StoreApplicant(*DM, IR.Factory, ApplicantCode);
        RFOpenBase();
    });

    connect(ProductAdd, &QToolButton::clicked, this, &TFImpactregZk::addProduct);
    connect(ProductDelete, &QToolButton::clicked, this, &TFImpactregZk::deleteProduct);
    connect(ProductPick, &QToolButton::clicked, this, [this] { pickColumn(prod, KVGrid1); });
    KVGrid1->OnEditButtonClick = [this](QObject*) { pickColumn(prod, KVGrid1); };
    connect(ProductYearAdd, &QToolButton::clicked, this, [this] { addDetailYear(prod, prody, QStringLiteral("sprppry")); });
    connect(ProductYearDelete, &QToolButton::clicked, this, [this] { ConfirmAndDeleteRecord(*prody); });
    // The clicked signal is used on purpose: it is raised by the user and not by setChecked. With
    // toggled, each move to another product would write PROSN back from prodAfterScroll.
    connect(ProsnBox, &QCheckBox::clicked, this, [this](bool checked) {
        if (!IsLeaf || prod->IsEmpty())
            return;
        DM->StartEdit(*prod);
        SetPermitText(prod, "PROSN", checked ? QStringLiteral("1") : QStringLiteral("0"));
        DM->PostAndCommit(*prod, true);
    });
    connect(RawAdd, &QToolButton::clicked, this, [this] {
        // An edit still open in the list is stored first, since moving to the new row would
        // disturb it. The id is drawn before the insert so that Relocate can find the row
        // afterwards.
        DM->PostAndCommit(*sr, true);
        const QString id = DM->NewId();
        DM->ExecQuerySQL(QStringLiteral("insert into sprpsr (id,kodp) values (:id,:kodp)"), {id, IR.Factory});
        DM->MainTR.CommitRetaining();
        Relocate(sr, id);
    });
    connect(RawDelete, &QToolButton::clicked, this, [this] { ConfirmAndDeleteRecord(*sr); });
    connect(RawPick, &QToolButton::clicked, this, [this] { pickColumn(sr, KVGrid3); });
    KVGrid3->OnEditButtonClick = [this](QObject*) { pickColumn(sr, KVGrid3); };
    connect(RawYearAdd, &QToolButton::clicked, this, [this] { addDetailYear(sr, sry, QStringLiteral("sprpsry")); });
    connect(RawYearDelete, &QToolButton::clicked, this, [this] { ConfirmAndDeleteRecord(*sry); });
    connect(BalanceEdit, &QToolButton::clicked, this, [this] { editBalance(true); });
    connect(BalanceStore, &QToolButton::clicked, this, [this] { editBalance(false); });

    connect(WaterAdd, &QToolButton::clicked, this, [this] {
        DM->PostAndCommit(*DS3, true);
        const QString id = AddWaterSource(*DM, Scope());
        Relocate(DS3, id);
        // Called directly so that DS3a matches the new source whether or not Relocate raised the
        // scroll event. A source without a name leaves DS3a closed.
        DS3AfterScroll();
    });
    connect(WaterDelete, &QToolButton::clicked, this, [this] { ConfirmAndDeleteRecord(*DS3); });
    connect(WaterYearAdd, &QToolButton::clicked, this, &TFImpactregZk::addWaterYear);
    connect(WaterYearDelete, &QToolButton::clicked, this, [this] { ConfirmAndDeleteRecord(*DS3a); });
    connect(PowerUnit, &QToolButton::clicked, this, [this] { PickUnitOfMeasure(DS8); });
    // Electricity has no name to tell rows apart, so no name is passed. Heat passes the kind from
    // P4 below, because its yearly rows are kept per kind.
    connect(PowerYearAdd, &QToolButton::clicked, this, [this] { AddYearRow(DS8a, DS8, std::nullopt, 62); });
    connect(PowerYearDelete, &QToolButton::clicked, this, [this] { ConfirmAndDeleteRecord(*DS8a); });
    KVGrid8->OnEditButtonClick = [this](QObject*) { PickUnitOfMeasure(DS9); };
    // The test for rows comes before AddYearRow because its arguments are evaluated first, and P4
    // would be read from an empty list.
    connect(HeatYearAdd, &QToolButton::clicked, this, [this] {
        if (!DS9->IsEmpty())
            AddYearRow(DS9a, DS9, PermitText(DS9, "P4"), 63);
    });
    connect(HeatYearDelete, &QToolButton::clicked, this, [this] { ConfirmAndDeleteRecord(*DS9a); });
    const std::tuple<QToolButton*, QToolButton*, TkvIBDataSet*, int> numbered[] = {
        {AccidentAdd, AccidentDelete, DS10, 64}, {IncidentAdd, IncidentDelete, DS11, 65}, {MeasureAdd, MeasureDelete, DS12, 66}};
    for (const auto& [add, remove, data, nt] : numbered) {
        // A lambda cannot capture structured bindings directly before C++20, so their values are
        // copied into captures of the same name. That also keeps them valid after the loop, when
        // the buttons are pressed.
        connect(add, &QToolButton::clicked, this, [this, data = data, nt = nt] { AppendNumberedRow(data, nt); });
        connect(remove, &QToolButton::clicked, this, [data = data] { ConfirmAndDeleteRecord(*data); });
    }
    for (const auto& [grid, data] : {std::pair{KVGrid10, DS10}, std::pair{KVGrid11, DS11}, std::pair{KVGrid12, DS12}})
        grid->OnTitleClick = [this, data = data, grid = grid](TColumn* column) {
            // Column 0 shows the row number P2. A click on its title numbers the rows anew, for
            // instance after a deletion has left a gap; clicks on other titles do nothing.
            if (column == grid->Columns()[0])
                RenumberRows(data, "P2");
        };

    connect(SpeedButton9, &QToolButton::clicked, this, [this] {
        if (!IR.ReadOnly)
            PickStaffContact(*DS23);
    });
    connect(ToolButton84, &QToolButton::clicked, this, &TFImpactregZk::addAttachment);
    connect(ToolButton86, &QToolButton::clicked, this, [this] {
        ConfirmAndDeleteRecord(*DS24);
    });
    connect(ToolButton87, &QToolButton::clicked, this, &TFImpactregZk::changeAttachment);
}

bool TFImpactregZk::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the year asks before the application moves to another year.
    if (watched == KVDBEdit57 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both are
        // tested. Returning true ends the handling of the key, and the edit itself does not see
        // it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            changeYear();
            return true;
        }
    }
    return TVestraForm::eventFilter(watched, event);
}

// Enter leaves the focus in the field, so UpdateRecord has to push the typed year into ker before
// the question. On a refusal Cancel drops it and the stored year stays. On consent the row is
// committed before RFOpenBase, because the reload closes ker and reads it again from the database.
void TFImpactregZk::changeYear()
{
    if (IR.ReadOnly || !ker->Active())
        return;
    KVDBEdit57->UpdateRecord();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на разработку нового КЭР"),
                    QStringLiteral("Вы уверены в изменении года разработки?"), QMessageBox::Yes | QMessageBox::No, this);
    if (box.exec() != QMessageBox::Yes) {
        ker->Cancel();
        return;
    }
    DM->PostAndCommit(*ker, true);
    RFOpenBase();
}

void TFImpactregZk::showPage(QWidget* page, QWidget* subPage)
{
    PageControl1->setCurrentWidget(page);
    if (subPage)
        PageControl2->setCurrentWidget(subPage);
    OpenActivePage();
}

// Sets up the reduced mode with Section II alone. The mode has no flag of its own: RFOpenBase
// recognises it by the tab bar of PageControl3 no longer being hidden, so showing that bar for
// another reason would also keep the tool bar away.
void TFImpactregZk::ShowSectionTwoOnly()
{
    ToolBar2->hide();
    PageControl1->setCurrentWidget(SectionII);
    PageControl3->tabBar()->show();
    for (int page : {2, 6})
        PageControl3->setTabVisible(page, false);
    PageControl3->setCurrentIndex(0);
}

// Works in two passes: first each set with pending edits is posted, then all are closed. Detail
// sets stand before their masters, such as prody before prod and DS9a before DS9, so a detail is
// stored while its master row is still current. A new editable dataset has to be added to this
// list, or its last edit is not saved here.
void TFImpactregZk::CloseAll()
{
    TkvIBDataSet* const sets[] = {DS28,  DS27b, DS27a, DS14b, DS14a, DS14, DS13d, DS13c, ds13b, DS13a, DS13, DS15a, DS15,  DS25,  DS24,  DS23,  DS22,  DS21b1, DS21b, DS21a1, DS21a, DS21,
                                  RegimeData[2], RegimeData[1], RegimeData[0], DS19b, DS19a, DS19, DS18, DS18a, DS17b, DS17a, DS17, DS16c, DS16b,
                                  DS16a, DS16,  DS12,  DS11,  DS10,  DS9a,  DS9,  DS8a, DS8, DS3a, DS3, sry,
                                  sr,    prody, prod,  DS7,   DS5,   DS4,   DS2,  ker};
    for (TkvIBDataSet* data : sets)
        DM->PostAndCommit(*data, false);
    // DS1 is kept out of the list and posted last with true, after the others were posted with
    // false, so that the commit comes once the whole set of edits has been sent.
    DM->PostAndCommit(*DS1, true);
    for (TkvIBDataSet* data : sets)
        data->Close();
    DS28a->Close();
    DS1->Close();
}

// The single way to reload the window; navigator, applicant and year changes all end here. Closing
// first stores edits under the old choice, before TakeNavigatorChoice replaces it.
void TFImpactregZk::RFOpenBase()
{
    CloseAll();
    TakeNavigatorChoice(RF);
    const bool chosen = !IR.Factory.isEmpty();
    PageControl1->setVisible(chosen);
    // The tool bar returns only in the full mode. isHidden reports an explicit hide and does not
    // depend on whether the window is on screen yet, so the test also works before the first show.
    ToolBar2->setVisible(chosen && PageControl3->tabBar()->isHidden());
    if (!chosen)
        return;
    // IsLeaf and IR.Year must be settled before any page opens, because the scope, the year bounds
    // and the right to edit are all derived from them.
    IsLeaf = DM->IsLeafEnterprise(IR.Factory);
    IR.Year = EnsureApplicationYear(*DM, IR.Factory, IR.Year);
    OpenWithSelect(ker, QStringLiteral("select * from ker where kodp=:kodp"), {{QStringLiteral("kodp"), IR.Factory}}, true);
    // Only the page in view is opened. The others were closed by CloseAll and load when the user
    // first turns to them.
    OpenActivePage();
}

// Entry needs both the caller's consent and a window that is not read-only. For a group the
// callers pass IsLeaf, which is false, so buttons vanish and grids lock; for a single enterprise
// in read-only mode the result is the same. The value is set in both directions, as the choice may
// change from a group to an enterprise and back.
void TFImpactregZk::setEntry(std::initializer_list<QToolButton*> buttons, std::initializer_list<TKVGrid*> grids,
                             bool shown)
{
    const bool editable = shown && !IR.ReadOnly;
    for (QToolButton* button : buttons)
        SetBarButtonVisible(button, editable);
    for (TKVGrid* grid : grids)
        grid->ReadOnly = !editable;
}

// Loads pages on demand. For most pages one dataset serves as the marker for the whole page: while
// it is active the page counts as loaded, and repeated calls leave its rows and cursor alone. The
// marker must therefore be opened by the method it guards, and closed by CloseAll.
void TFImpactregZk::OpenActivePage()
{
    // Any page change ends the look of the selection mode; its ticks and target stay.
    SetBarButtonVisible(SourcesPrint, true);
    for (QToolButton* button : {ToolButton56, ToolButton57, ToolButton58, ToolButton64})
        SetBarButtonVisible(button, false);
    if (IR.Factory.isEmpty())
        return;
    QWidget* page = PageControl1->currentWidget();
    if (page == TabSheet1 && !DS1->Active())
        openTitle();
    else if (page == SectionI) {
        // The sub-page index selects the marker: prod for 0, sr for 1 and DS9 for 2. Sub-pages 3
        // and 4 share DS10, since openAccidents loads accidents, incidents and measures together.
        const int sub = PageControl2->currentIndex();
        if (sub == 0 && !prod->Active())
            OpenProducts();
        else if (sub == 1 && !sr->Active())
            openRawMaterials();
        else if (sub == 2 && !DS9->Active())
            openEnergy();
        else if ((sub == 3 || sub == 4) && !DS10->Active())
            openAccidents();
    } else if (page == SectionII) {
        openSectionII();
    } else if (page == SectionIII) {
        openSectionIII();
    } else if (page == SectionIV) {
        openWastes();
    } else if ((page == TabSheet9 || page == TabSheet10 || page == QuotasPage) && !DS23->Active()) {
        openOtherInformation();
    }
    // A separate test and not one more else branch: the quotas page needs the other information
    // opened above and its own data as well.
    if (page == QuotasPage && !DS28->Active())
        openQuotas();
}

// Fills the title page from two sides: DS1, DS2 and DS4 follow the applicant's code, DS5 and DS7
// the enterprise in IR.Factory. The applicant's code is looked up first, because the first three
// selects depend on it.
void TFImpactregZk::openTitle()
{
    ApplicantCode = ApplicantCodeOf(*DM, IR.Factory);
    OpenWithSelect(DS1,
           QStringLiteral("select b.*,(select first 1 k.name from klok29 k where k.kod=b.ok29) ok29name from b0002 b "
                          "where b.kod=:kod"),
           {{QStringLiteral("kod"), ApplicantCode}}, true);
    OpenWithSelect(DS2, QStringLiteral("select * from addresses where nucode=:nucode and id=0"),
           {{QStringLiteral("nucode"), ApplicantCode}}, true);
    // Adds the address row if the applicant has none, so the fields have a row to edit. The values
    // repeat the conditions of the select above; with other keys the new row would not be found on
    // the next opening. The same holds for the head's row with KODD 1 below.
    EnsureRow(DS2, {{"NUCODE", ApplicantCode}, {"ID", 0}});
    OpenWithSelect(DS4, QStringLiteral("select * from sprdolj where kodp=:kodp and kodd=1"), {{QStringLiteral("kodp"), ApplicantCode}},
           true);
    EnsureRow(DS4, {{"ID", DM->NewId()}, {"KODP", ApplicantCode}, {"KODD", 1}});
    OpenWithSelect(DS5, QStringLiteral("select * from b0002 where kod=:kod"), {{QStringLiteral("kod"), IR.Factory}}, true);
    OpenWithSelect(DS7, QStringLiteral("select * from eren16 where kodp=:kodp"), {{QStringLiteral("kodp"), IR.Factory}}, true);
    for (QToolButton* button : {SpeedButton1, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton23})
        button->setEnabled(!IR.ReadOnly);
    // Read-only is only ever switched on here. Setting it to false in the other case would unlock
    // fields that buildTitlePage made read-only, such as the name of the activity.
    for (TDBEdit* edit : TabSheet1->findChildren<TDBEdit*>())
        if (IR.ReadOnly)
            edit->setReadOnly(true);
}

// A single enterprise gets editable product rows, a group gets a list that is closed to editing.
// The handler loads the yearly volumes on each later move, and the direct call loads them for the
// row the list opens on.
void TFImpactregZk::OpenProducts()
{
    QVariantMap params;
    OpenWithSelect(prod, ProductListSelect(Scope(), params), params, IsLeaf);
    setEntry({ProductAdd, ProductDelete, ProductPick}, {KVGrid1}, IsLeaf);
    setEntry({ProductYearAdd, ProductYearDelete}, {KVGrid2}, IsLeaf);
    ProsnBox->setVisible(IsLeaf);
    prod->AfterScroll = [this](TDataSet*) { prodAfterScroll(); };
    prodAfterScroll();
}

void TFImpactregZk::prodAfterScroll()
{
    if (DS16->Active())
        productSources();
    // The detail is closed before the tests, so an empty product list also leaves an empty year
    // list and not the years of the former product.
    prody->Close();
    if (!prod->Active() || prod->IsEmpty())
        return;
    QVariantMap params{{QStringLiteral("y1"), IR.Year}, {QStringLiteral("y2"), IR.Year + 9}};
    // The product row of a single enterprise has an ID, and its years hang on it through ID1. The
    // group's row stands for equal products of several enterprises, so its years are found by
    // comparing the product's columns and cannot be edited.
    if (IsLeaf) {
        params.insert(QStringLiteral("id1"), PermitText(prod, "ID"));
        OpenWithSelect(prody, QStringLiteral("select * from sprppry where id1=:id1") + YearWindow + QStringLiteral(" order by year_"),
               params, true);
        ProsnBox->setChecked(PermitText(prod, "PROSN") == QStringLiteral("1"));
        return;
    }
    const QString group = ScopeCondition(Scope(), QStringLiteral("p"), params, false);
    OpenWithSelect(prody,
           ProductYearsSelect(group + QStringLiteral(" and ") + SameProductCondition(*prod, params, false) +
                              QStringLiteral(" and y.year_>:y1 and y.year_<:y2")),
           params, false);
}

void TFImpactregZk::openRawMaterials()
{
    QVariantMap params;
    const QString where = ScopeCondition(Scope(), QStringLiteral("s"), params, false);
    // The group select uses distinct and returns no ID, so a material used by several enterprises
    // appears once. That is why srAfterScroll and showBalances must match by column values for a
    // group.
    if (IsLeaf)
        OpenWithSelect(sr, QStringLiteral("select * from sprpsr s where ") + where + QStringLiteral(" order by id"), params, true);
    else
        OpenWithSelect(sr,
               QStringLiteral("select distinct okp,nkob,kod34,name34,gost,namegost,nkei,kl_op,kod_ov,name_ov,ves from "
                              "sprpsr s where ") +
                   where + QStringLiteral(" order by kod34"),
               params, false);
    setEntry({RawAdd, RawDelete, RawPick, RawYearAdd, RawYearDelete}, {KVGrid3, KVGrid4}, IsLeaf);
    BalanceEdit->setEnabled(IsLeaf && !IR.ReadOnly);
    sr->AfterScroll = [this](TDataSet*) { srAfterScroll(); };
    // A changed raw material or a stored balance alters the figures beside it, so the years and
    // balances are read again after each post and not just after a move.
    sr->AfterPost = [this](TDataSet*) { srAfterScroll(); };
    // Moving to another year during balance entry stores the typed value first. editBalance uses
    // the year remembered when entry began, because sry already stands on the new row here.
    sry->AfterScroll = [this](TDataSet*) {
        if (balanceEditing_)
            editBalance(false);
        showBalances();
    };
    sry->AfterPost = [this](TDataSet*) { showBalances(); };
    srAfterScroll();
}

namespace {

// The condition that a raw material (aliased "s") equals the grouped row.
QString SameRawMaterial(TDataSet& row, QVariantMap& params)
{
    // Builds one comparison per column, for example gs(s.gost)=:gost, and binds the value of the
    // current row under the column's name. In SQL null equals nothing, while AsString and AsFloat
    // turn an empty field into an empty text or 0, so the column passes through gs or gnv before
    // it is compared. Names already in params, such as y1 and y2, must not be used as column names
    // here.
    QStringList same;
    // The values are read from the grouped row, so a column can be named in these two lists only
    // if the distinct select in openRawMaterials returns it.
    for (const char* name : {"okp", "kod34", "name34", "gost", "namegost", "name_ov", "nkei"}) {
        const QString column = QString::fromLatin1(name);
        same << QStringLiteral("gs(s.%1)=:%1").arg(column);
        params.insert(column, row.FieldByName(column)->AsString());
    }
    for (const char* name : {"kl_op", "kod_ov", "ves"}) {
        const QString column = QString::fromLatin1(name);
        same << QStringLiteral("gnv(s.%1)=:%1").arg(column);
        params.insert(column, row.FieldByName(column)->AsFloat());
    }
    return same.join(QStringLiteral(" and "));
}

}   // namespace

void TFImpactregZk::srAfterScroll()
{
    sry->Close();
    // With sry closed this clears the balances, so nothing from the former material remains when
    // the method returns early on an empty list. The call at the end fills them for the new row.
    showBalances();
    if (!sr->Active() || sr->IsEmpty())
        return;
    QVariantMap params{{QStringLiteral("y1"), IR.Year}, {QStringLiteral("y2"), IR.Year + 9}};
    if (IsLeaf) {
        params.insert(QStringLiteral("id1"), PermitText(sr, "ID"));
        OpenWithSelect(sry, QStringLiteral("select * from sprpsry where id1=:id1") + YearWindow + QStringLiteral(" order by year_"),
               params, true);
    } else {
        const QString group = ScopeCondition(Scope(), QStringLiteral("s"), params, false);
        // The years of all equal materials in the group are added up per year. The year is written
        // as y.year_ and YearWindow is not used, because sprpsr has a YEAR_ column of its own and
        // the bare name would be ambiguous in the join.
        OpenWithSelect(sry,
               QStringLiteral("select y.year_,sum(y.post) post,sum(y.rasx) rasx from sprpsry y join sprpsr s on "
                              "s.id=y.id1 where ") +
                   group + QStringLiteral(" and ") + SameRawMaterial(*sr, params) +
                   QStringLiteral(" and y.year_>:y1 and y.year_<:y2 group by y.year_ order by y.year_"),
               params, false);
    }
    showBalances();
}

// Shows the stock at the start and end of the year on which sry stands. The labels follow the year
// even during entry, but the fields are left alone then, so that the typed value is not
// overwritten.
void TFImpactregZk::showBalances()
{
    const bool current = sry->Active() && !sry->IsEmpty();
    const QString year = current ? PermitText(sry, "YEAR_") : QString();
    StartLabel->setText(QStringLiteral("Остаток на начало ") + year + QStringLiteral(" года"));
    EndLabel->setText(QStringLiteral("Остаток на конец ") + year + QStringLiteral(" года"));
    if (balanceEditing_)
        return;
    if (!current || year.isEmpty()) {
        StartBalance->clear();
        EndBalance->clear();
        return;
    }
    double start = 0;
    if (IsLeaf) {
        start = RawMaterialBalance(*DM, PermitText(sr, "ID"), year.toInt());
    } else {
        QVariantMap params;
        const QString condition =
            ScopeCondition(Scope(), QStringLiteral("s"), params, false) + QStringLiteral(" and ") + SameRawMaterial(*sr, params);
        // The group's row has no ID, so the matching materials are looked up and their opening
        // balances added. Two enterprises with 3 and 4.5 give 7.5.
        for (const QVariantList& row : DM->SelectRows(QStringLiteral("select s.id from sprpsr s where ") + condition, params))
            start += RawMaterialBalance(*DM, row[0].toString(), year.toInt());
    }
    // The closing stock is the opening stock plus what was received minus what was used: 10.5 + 4
    // - 2.25 = 12.25.
    const double end = start + sry->FieldByName(QStringLiteral("POST"))->AsFloat() -
                       sry->FieldByName(QStringLiteral("RASX"))->AsFloat();
    // Six decimals are printed and trailing zeros cut: 12.250000 becomes 12.25, and 10.000000
    // becomes 10 because the point goes with the zeros. The fixed format always has a point, so
    // zeros of the whole part, as in 100, are not touched.
    const auto text = [](double value) { return QString::number(value, 'f', 6).remove(QRegularExpression(QStringLiteral("\\.?0+$"))); };
    StartBalance->setText(text(start));
    EndBalance->setText(text(end));
}

// Switches the opening balance between display and entry. Starting needs a current material and a
// current year. Ending stores the value if entry was under way and then restores the resting look
// in every case, so it can also be called when nothing is being edited.
void TFImpactregZk::editBalance(bool editing)
{
    if (editing) {
        if (!sr->Active() || sr->IsEmpty() || !sry->Active() || sry->IsEmpty())
            return;
        balanceEditing_ = true;
        StartBalance->setReadOnly(false);
        StartBalance->setStyleSheet(QString());
        BalanceEdit->hide();
        BalanceStore->show();
        // The year is kept on the edit itself, because the cursor of sry may have moved by the
        // time the value is stored.
        StartBalance->setProperty("year", sry->FieldByName(QStringLiteral("YEAR_"))->AsInteger());
        return;
    }
    if (balanceEditing_ && sr->Active() && !sr->IsEmpty()) {
        DM->StartEdit(*sr);
        sr->FieldByName(QStringLiteral("OST"))->SetAsFloat(PointDecimals(StartBalance->text()).toDouble());
        sr->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(StartBalance->property("year").toInt());
        // Cleared before the post on purpose. The post raises AfterPost, which reopens sry, and
        // its AfterScroll would call editBalance again and store a second time if the flag were
        // still set.
        balanceEditing_ = false;
        DM->PostAndCommit(*sr, true);
    }
    balanceEditing_ = false;
    StartBalance->setReadOnly(true);
    StartBalance->setStyleSheet(QStringLiteral("background: #d3d3d3"));
    BalanceStore->hide();
    BalanceEdit->show();
    showBalances();
}

// Opens water, electricity and heat together. For a single enterprise the rows are edited
// directly; for a group the amounts, kept as text, are cast to numbers and summed.
void TFImpactregZk::openEnergy()
{
    const TPermitScope scope = Scope();
    QVariantMap params;
    const QString where = ScopeCondition(scope, QStringLiteral("p"), params);
    // The application year is bound twice: y picks the main rows, y1 is the open lower bound for
    // the later years. One map serves all the selects, though each uses only some of its values.
    params.insert(QStringLiteral("y"), IR.Year);
    params.insert(QStringLiteral("y1"), IR.Year);
    params.insert(QStringLiteral("y2"), IR.Year + 9);
    if (IsLeaf) {
        // Must run before the selects. The electricity form and the heat grid have no button for
        // adding a main row, so they depend on the rows made here.
        EnsureEnergyRows(*DM, scope);
        // The handler is taken off while DS3 is reopened, since DS3AfterScroll would otherwise
        // load years for a list still being set up. It is put back below and then run once for the
        // current row.
        DS3->AfterScroll = nullptr;
        OpenWithSelect(DS3, QStringLiteral("select * from pek p where ") + where + QStringLiteral(" and nt=61 and year_=:y order by num"),
               params, true);
        OpenWithSelect(DS8, QStringLiteral("select * from pek p where ") + where + QStringLiteral(" and nt=62 and year_=:y"), params,
               true);
        OpenWithSelect(DS8a, QStringLiteral("select * from pek p where ") + where + QStringLiteral(" and nt=62") + YearWindow +
                         QStringLiteral(" order by year_"),
               params, true);
        OpenWithSelect(DS9, QStringLiteral("select * from pek p where ") + where + QStringLiteral(" and nt=63 and year_=:y order by num"),
               params, true);
    } else {
        // The group shows the sources by name with their yearly sums, and electricity by unit.
        DS3->AfterScroll = nullptr;
        OpenWithSelect(DS3, QStringLiteral("select p4,sum(cast(p2 as numeric(15,6))) p2 from pek p where ") + where +
                        QStringLiteral(" and nt=61 and year_=:y group by p4"),
               params, false);
        OpenWithSelect(DS8, QStringLiteral("select p3,sum(cast(p2 as numeric(15,6))) p2 from pek p where ") + where +
                        QStringLiteral(" and nt=62 and year_=:y group by p3"),
               params, false);
        OpenWithSelect(DS8a, QStringLiteral("select year_,sum(cast(p2 as numeric(15,6))) p2 from pek p where ") + where +
                         QStringLiteral(" and nt=62") + YearWindow + QStringLiteral(" group by year_"),
               params, false);
        OpenWithSelect(DS9, QStringLiteral("select p4,p3,sum(cast(p2 as numeric(15,6))) p2 from pek p where ") + where +
                        QStringLiteral(" and nt=63 and year_=:y group by p4,p3"),
               params, false);
    }
    setEntry({WaterAdd, WaterDelete, WaterYearAdd, WaterYearDelete, PowerYearAdd, PowerYearDelete, HeatYearAdd,
              HeatYearDelete},
             {KVGrid5, KVGrid6, KVGrid7, KVGrid8, KVGrid9}, IsLeaf);
    // This button belongs to a form row and not to a grid panel, so it is greyed out, while the
    // entry buttons are hidden by setEntry.
    PowerUnit->setEnabled(IsLeaf && !IR.ReadOnly);
    DS3->AfterScroll = [this](TDataSet*) { DS3AfterScroll(); };
    DS9->AfterScroll = [this](TDataSet*) { DS9AfterScroll(); };
    DS3AfterScroll();
    DS9AfterScroll();
}

// Loads the later years of the current water source. They are tied to it by the name in P4 and not
// by an id, so a source without a name has no years to show, and DS3a stays closed.
void TFImpactregZk::DS3AfterScroll()
{
    // Amounts typed for the former source are stored before the list is closed, or they would be
    // lost on moving to another source.
    DM->PostAndCommit(*DS3a, true);
    DS3a->Close();
    if (!DS3->Active() || DS3->IsEmpty() || PermitText(DS3, "P4").isEmpty())
        return;
    QVariantMap params{{QStringLiteral("y1"), IR.Year}, {QStringLiteral("y2"), IR.Year + 9},
                       {QStringLiteral("p4"), PermitText(DS3, "P4")}};
    const QString where = ScopeCondition(Scope(), QStringLiteral("p"), params);
    if (IsLeaf)
        OpenWithSelect(DS3a, QStringLiteral("select * from pek p where ") + where + QStringLiteral(" and nt=61 and p4=:p4") +
                         YearWindow + QStringLiteral(" order by year_"),
               params, true);
    else
        OpenWithSelect(DS3a, QStringLiteral("select year_,sum(cast(p2 as numeric(15,6))) p2,sum(cast(p3 as numeric(15,6))) p3 "
                                    "from pek p where ") +
                         where + QStringLiteral(" and nt=61 and p4=:p4") + YearWindow + QStringLiteral(" group by year_"),
               params, false);
}

// Does for heat what DS3AfterScroll does for water: the yearly rows are found by the kind of
// energy in P4, under NT 63. For a group the amounts of all enterprises are summed per year.
void TFImpactregZk::DS9AfterScroll()
{
    DS9a->Close();
    if (!DS9->Active() || DS9->IsEmpty())
        return;
    QVariantMap params{{QStringLiteral("y1"), IR.Year}, {QStringLiteral("y2"), IR.Year + 9},
                       {QStringLiteral("p4"), PermitText(DS9, "P4")}};
    const QString where = ScopeCondition(Scope(), QStringLiteral("p"), params);
    if (IsLeaf)
        OpenWithSelect(DS9a, QStringLiteral("select * from pek p where ") + where + QStringLiteral(" and nt=63 and p4=:p4") +
                         YearWindow + QStringLiteral(" order by year_"),
               params, true);
    else
        OpenWithSelect(DS9a, QStringLiteral("select year_,sum(cast(p2 as numeric(15,6))) p2 from pek p where ") + where +
                         QStringLiteral(" and nt=63 and p4=:p4") + YearWindow + QStringLiteral(" group by year_"),
               params, false);
}

void TFImpactregZk::openAccidents()
{
    QVariantMap params{{QStringLiteral("y0"), IR.Year}, {QStringLiteral("y2"), IR.Year + 9}};
    const QString where = ScopeCondition(Scope(), QStringLiteral("p"), params);
    // Accidents and incidents use one select that differs only in its NT value. A group sees the
    // separate rows of its enterprises here, without sums, because each event stands for itself.
    for (const auto& [data, nt] : {std::pair{DS10, 64}, std::pair{DS11, 65}})
        OpenWithSelect(data, QStringLiteral("select * from pek p where ") + where + QStringLiteral(" and nt=%1").arg(nt) +
                         AccidentYears + QStringLiteral(" order by p2"),
               params, IsLeaf);
    // Measures with the same name, dates and source of funds are merged for a group and their
    // funding P5 is added up. The number P2 has no meaning for such a merged row and is not
    // selected, so its column is hidden below.
    if (IsLeaf)
        OpenWithSelect(DS12, QStringLiteral("select * from pek p where ") + where + QStringLiteral(" and nt=66") + AccidentYears +
                         QStringLiteral(" order by p2"),
               params, true);
    else
        OpenWithSelect(DS12, QStringLiteral("select p1,p4,p3,p6,sum(cast(p5 as numeric(15,6))) p5 from pek p where ") + where +
                         QStringLiteral(" and nt=66") + AccidentYears + QStringLiteral(" group by p1,p4,p3,p6"),
               params, false);
    KVGrid12->Columns()[0]->SetVisible(IsLeaf);
    setEntry({AccidentAdd, AccidentDelete, IncidentAdd, IncidentDelete, MeasureAdd, MeasureDelete},
             {KVGrid10, KVGrid11, KVGrid12}, IsLeaf);
}

// Serves Sections VI, VII and VIII. The row is created if missing before it is opened, so the
// forms bound to DS23 have something to edit. The rows are kept under year 0, so they do not
// change with the application year.
void TFImpactregZk::openOtherInformation()
{
    EnsureOtherInformationRow(*DM, IR.Factory, IR.Region);
    const QVariantMap params{{QStringLiteral("kodp"), IR.Factory}, {QStringLiteral("reg"), IR.Region}};
    OpenWithSelect(DS23, QStringLiteral("select * from pek where kodp=:kodp and reg=:reg and nt=76 and year_=0"), params, true);
    OpenWithSelect(DS24, QStringLiteral("select * from pek where kodp=:kodp and reg=:reg and nt=75 and year_=0 order by num"), params,
           true);
    SpeedButton9->setEnabled(!IR.ReadOnly);
    // Passes true and not IsLeaf: attachments belong to the chosen enterprise itself, so they can
    // also be entered for a group unless the window is read-only.
    setEntry({ToolButton84, ToolButton86, ToolButton87}, {KVGrid39}, true);
}

void TFImpactregZk::addProduct()
{
    if (!IsLeaf || IR.ReadOnly)
        return;
    DM->PostAndCommit(*prod, true);
    Relocate(prod, AddProductRow(*DM, IR.Factory));
    prodAfterScroll();
    // The navigator marks enterprises that have data. RF is set in ExecuteDocked, so it is tested
    // before use.
    if (RF)
        RF->SetHasData(IR.Factory, true);
}

void TFImpactregZk::deleteProduct()
{
    if (!IsLeaf || prod->IsEmpty())
        return;
    ConfirmAndDeleteRecord(*prod);
    prodAfterScroll();
    // The deletion may be refused at the question, or other products may remain. The mark is
    // therefore cleared only when the list is really empty afterwards.
    if (prod->IsEmpty() && RF)
        RF->SetHasData(IR.Factory, false);
}

void TFImpactregZk::pickColumn(TkvIBDataSet* data, TKVGrid* grid)
{
    if (IsLeaf && !IR.ReadOnly)
        PickProductColumn(*data, *grid);
}

// Adds a yearly row to a product or a raw material and moves to it. The year follows the current
// row and not the last one: on 2026 it gives 2027. For an empty list it starts with the year after
// the application, 2025 for 2024, which is the first year that YearWindow lets through.
void TFImpactregZk::addDetailYear(TkvIBDataSet* master, TkvIBDataSet* years, const QString& table)
{
    if (!IsLeaf || IR.ReadOnly || !master->Active() || master->IsEmpty() || !years->Active())
        return;
    DM->PostAndCommit(*years, true);
    const int year = years->IsEmpty() ? IR.Year + 1 : years->FieldByName(QStringLiteral("YEAR_"))->AsInteger() + 1;
    const QString id = DM->NewId();
    // A table name cannot be bound as a parameter and has to be put into the text of the
    // statement. Mapping the argument to one of two fixed names keeps other text out; any name but
    // sprpsry is taken as sprppry.
    const QString checked = table == QStringLiteral("sprpsry") ? QStringLiteral("sprpsry") : QStringLiteral("sprppry");
    DM->ExecQuerySQL(QStringLiteral("insert into %1 (id,id1,year_) values (:id,:id1,:year_)").arg(checked),
                     {id, PermitText(master, "ID"), year});
    DM->MainTR.CommitRetaining();
    Relocate(years, id);
}

void TFImpactregZk::AddYearRow(TkvIBDataSet* data, TkvIBDataSet* parent, const std::optional<QString>& name, int nt)
{
    if (!IsLeaf || IR.ReadOnly || !parent->Active() || parent->IsEmpty())
        return;
    DM->PostAndCommit(*data, true);
    // The namespace prefix is needed because the method's own name hides the free function, and
    // the call would otherwise look at the method alone. The result is empty when no row was
    // added, and the list then keeps its place.
    const std::optional<QString> id = impactreg::AddYearRow(*DM, Scope(), nt, name, PermitText(parent, "P2"), PermitText(parent, "P3"));
    if (id)
        Relocate(data, *id);
}

void TFImpactregZk::AppendNumberedRow(TkvIBDataSet* data, int nt)
{
    if (!IsLeaf || IR.ReadOnly)
        return;
    DM->PostAndCommit(*data, true);
    Relocate(data, impactreg::AppendNumberedRow(*DM, Scope(), nt));
}

void TFImpactregZk::PickUnitOfMeasure(TkvIBDataSet* data)
{
    if (!IsLeaf || IR.ReadOnly || !data->Active() || data->IsEmpty())
        return;
    const QString code = SelectFromClassifier(QStringLiteral("kleik"), QString(), PermitText(data, "P5"), false, PickersMayEdit(), true);
    if (code.isEmpty())
        return;
    DM->StartEdit(*data);
    // Two fields change together: P5 keeps the unit's code, with which the classifier opens next
    // time, and P3 keeps the name shown on the page. Setting one without the other would make them
    // disagree.
    SetPermitText(data, "P3", DM->GetSQL(QStringLiteral("select name from kleik where kei=:kei"), {code}));
    SetPermitText(data, "P5", code);
    DM->PostAndCommit(*data, true);
}

void TFImpactregZk::addWaterYear()
{
    if (!IsLeaf || IR.ReadOnly || !DS3->Active() || DS3->IsEmpty())
        return;
    // The source is stored first, so that a name just typed is already in the database when the
    // sources of that name are counted.
    DM->PostAndCommit(*DS3, true);
    const QString name = PermitText(DS3, "P4");
    if (name.isEmpty()) {
        TellWarning(this, QStringLiteral("Введите наименование источника!"));
        return;
    }
    // The current source is counted too, so 1 means unique and 2 or more means a clash. Years are
    // tied to a source by its name, and two sources with one name would share the same yearly
    // rows.
    if (WaterSourcesNamed(*DM, Scope(), name) > 1) {
        TellWarning(this, QStringLiteral("Не уникальное наименование источника!"));
        return;
    }
    // DS3a was left closed if the source had no name when the cursor reached it. It is opened now
    // that the name is stored, so that the new year can be found in it.
    if (!DS3a->Active())
        DS3AfterScroll();
    AddYearRow(DS3a, DS3, name, 61);
}

void TFImpactregZk::chooseApplicant()
{
    if (IR.ReadOnly)
        return;
    const QString chosen = ChooseApplicant(PermitText(DS1, "KOD"));
    if (chosen.isEmpty())
        return;
    ApplicantCode = chosen;
    RFOpenBase();
}

// Opens the document list for one attachment row. The context is handed over beforehand through
// functions of another library, which are tested because they may be absent; the list then opens
// without it.
QString TFImpactregZk::pickDocument(const QString& rowId, const QString& initial)
{
    if (Catlib.SetParam) {
        Catlib.SetParam("REG", ToWin1251(IR.Region).constData());
        Catlib.SetParam("YEAR", "0");
        // The row's id ties the chosen documents to this attachment. The Windows-1251 text is a
        // temporary that lives only until the end of the statement, so the called function must
        // not keep the pointer.
        Catlib.SetParam("ObjID", ToWin1251(rowId).constData());
        Catlib.SetParam("OBJName",
                        ToWin1251(QStringLiteral("Приложения для заявки на получение комплексного экологического разрешения"))
                            .constData());
    }
    if (Catlib.SetFactory)
        Catlib.SetFactory(ToWin1251(IR.Factory).constData());
    return SelectFromClassifier(QStringLiteral("OBJDOC_LINK"), QString(), initial, !IR.ReadOnly, !IR.ReadOnly, true);
}

void TFImpactregZk::addAttachment()
{
    if (IR.ReadOnly || !DS24->Active())
        return;
    DM->PostAndCommit(*DS24, true);
    // The row is created before the document is chosen, because pickDocument needs its id. If the
    // choice is cancelled, the row stays without a document and can be filled later through
    // changeAttachment.
    const QString id = AddAttachment(*DM, IR.Factory, IR.Region);
    Relocate(DS24, id);
    const QString document = pickDocument(id, QString());
    if (!document.isEmpty()) {
        DM->StartEdit(*DS24);
        SetPermitText(DS24, "P2", document);
        SetPermitText(DS24, "P3", DM->GetSQL(QStringLiteral("select name from objdoc_link where id=:id"), {document}));
        DM->PostAndCommit(*DS24, true);
    }
}

void TFImpactregZk::changeAttachment()
{
    if (!DS24->Active() || DS24->IsEmpty())
        return;
    const QString document = pickDocument(PermitText(DS24, "ID"), PermitText(DS24, "P2"));
    if (document.isEmpty())
        return;
    DM->StartEdit(*DS24);
    SetPermitText(DS24, "P2", document);
    // The name is copied into the row at the moment of choice, so a later renaming of the document
    // does not show here until it is chosen again.
    SetPermitText(DS24, "P3", DM->GetSQL(QStringLiteral("select name from objdoc_link where id=:id"), {document}));
    DM->PostAndCommit(*DS24, true);
}

// Connects the window to a navigator and runs it. Each choice there calls RFOpenBase, which reads
// the choice through RF. The reduced mode is set before Execute so that the first reload already
// sees it and keeps the tool bar hidden.
void TFImpactregZk::ExecuteDocked(const TImpactTask& task)
{
    setWindowTitle(task.Caption);
    RF = CreateApplicationNavigator(this, task, PopupMenu1, QStringLiteral("username"), [this] { RFOpenBase(); });
    if (task.Values.value(QStringLiteral("PageMode")).toBool())
        ShowSectionTwoOnly();
    RF->Execute();
}

// Registers the window under its class name, so that other parts of the program can open it by
// that name. It has to be called before the first such request.
void RegisterPermitWindow()
{
    RegisterOpener(QStringLiteral("TFImpactregZk"), [](const TImpactTask& task) {
        // The window is a local object and is destroyed when the opener returns; its destructor
        // then saves what is still being edited. ExecuteDocked must therefore not return before
        // the user has finished. The empty string means that no value is passed back.
        TFImpactregZk window;
        window.ExecuteDocked(task);
        return QString();
    });
}

}   // namespace impactreg
