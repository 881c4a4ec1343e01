#include "modules/impact/ui/ImpactregD.h"

#include "modules/impact/core/ApplicationRows.h"
#include "modules/impact/core/DM.h"
#include "modules/impact/core/DeclarationQueries.h"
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
#include "modules/impact/ui/RegistrationPrints.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/JavaReport.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/Gradusnik.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace impactreg {

namespace {


QString DeclText(TDataSet* data, const char* field)
{
    return data->FieldByName(QString::fromLatin1(field))->AsString();
}

std::unique_ptr<TkvMemoryData> MemoryTable(std::initializer_list<std::tuple<const char*, TFieldType, int>> fields)
{
    auto table = std::make_unique<TkvMemoryData>();
    for (const auto& [name, type, size] : fields)
        table->FieldDefs().Add(QString::fromLatin1(name), type, size);
    table->Open();
    return table;
}

const char* const AnnexCaptions[] = {"расчет нормативов допустимых выбросов", "расчет нормативов допустимых cбросов",
                                     "проект нормативов образования отходов и лимитов на их размещение",
                                     "Утвержденные квоты выбросов"};

}   // namespace

TDataSource* TFImpactregD::source(TDataSet* data)
{
    sources_.append(new TDataSource(data));
    return sources_.last();
}

TPermitScope TFImpactregD::Scope() const
{
    return ModuleScope(IsLeaf);
}

TFImpactregD::TFImpactregD(QWidget* parent) : TVestraForm(parent)
{
    setObjectName(QStringLiteral("FImpactregD"));
    setWindowTitle(QStringLiteral("Декларация о воздействии на окружающую среду"));
    resize(1100, 720);
    DS = ObjectRegisterDataSet(this, "DS");
    DS1 = WindowDataSet(this, "DS1", "B0002");
    DS2 = WindowDataSet(this, "DS2", "ADDRESSES");
    DS3 = WindowDataSet(this, "DS3", "PEK");
    DS4 = WindowDataSet(this, "DS4", "SPRDOLJ");
    DS5 = WindowDataSet(this, "DS5", "B0002");
    prod = WindowDataSet(this, "prod", "SPRPPR");
    DS10 = WindowDataSet(this, "DS10", "PEK");
    DS11 = WindowDataSet(this, "DS11", "PEK");
    DS12 = WindowDataSet(this, "DS12", "PEK");
    for (TkvIBDataSet* list : {prod, DS10, DS11, DS12})
        list->CanInsert = false;
    DS2->BeforePost = [](TDataSet* data) {
        data->FieldByName(QStringLiteral("ADDRESS"))
            ->SetAsString(FormatAddressLocality(*data) + QStringLiteral(", ") + FormatAddressStreet(*data));
    };
    Ds6 = MemoryTable({{"p2", ftInteger, 0}, {"NZV", ftString, 100}, {"KLOP", ftSmallint, 0}, {"NAMEIV", ftString, 500},
                       {"mos", ftString, 20}, {"MOGV", ftString, 20}, {"PDVN", ftString, 20}, {"PDVS", ftString, 20}});
    DS7 = MemoryTable({{"p2", ftInteger, 0}, {"woname", ftString, 500}, {"kzw_name", ftString, 250}, {"KLOP", ftString, 10},
                       {"NAMEIS", ftString, 600}, {"CY", ftFloat, 0}, {"MSV", ftFloat, 0}, {"MSD", ftFloat, 0},
                       {"MSP", ftFloat, 0}});
    for (std::unique_ptr<TkvMemoryData>* waste : {&DS8, &DS9})
        *waste = MemoryTable({{"P5", ftString, 20}, {"P3", ftString, 300}, {"P4", ftSmallint, 0}, {"P1", ftFloat, 0},
                              {"P6", ftFloat, 0}, {"P7", ftString, 25}, {"P8", ftFloat, 0}, {"P9", ftString, 25},
                              {"P10", ftString, 3}});

    QVBoxLayout* content = CreateDocPanel();
    ToolBar1 = Named(new QToolBar(DocPanel), "ToolBar1");
    content->addWidget(ToolBar1);
    PageControl1 = Named(new QTabWidget(DocPanel), "PageControl1");
    content->addWidget(PageControl1, 1);
    const std::tuple<QWidget**, const char*, const char*, const char*> pages[] = {
        {&TitlePage, "Титульный лист", "", "о предприятии"},
        {&ProductsPage, "Раздел I", "О продукции", "о продукции"},
        {&MeasuresPage, "Раздел II", "О природоохранных мероприятиях", "о природоохранных мероприятиях"},
        {&AccidentsPage, "Раздел III", "Данные об авариях", "об авариях"},
        {&EmissionsPage, "Раздел IV",
         "Расчеты  нормативов допустимых выбросов высокотоксичных веществ I, II классов опасности", "о выбросах"},
        {&DischargesPage, "Раздел V",
         "Расчеты  нормативов допустимых сбросов высокотоксичных веществ I, II классов опасности", "о сбросах"},
        {&WastePage, "Раздел VI",
         "Обоснование нормативов образования отходов производства и потребления и лимитов на их размещение",
         "об отходах"},
        {&ControlPage, "Раздел VII", "Об экологическом контроле", "об экологическом контроле"}};
    for (const auto& [page, button, hint, caption] : pages) {
        *page = new QWidget;
        PageControl1->addTab(*page, QString::fromUtf8(caption));
        QAction* action = ToolBar1->addAction(QString::fromUtf8(button));
        action->setToolTip(QString::fromUtf8(hint));
        connect(action, &QAction::triggered, this, [this, target = *page] { PageControl1->setCurrentWidget(target); });
    }
    ToolButton7 = Named(new QToolButton(ToolBar1), "ToolButton7");
    ToolButton7->setText(QStringLiteral("Печать"));
    ToolBar1->addWidget(ToolButton7);
    PageControl1->tabBar()->hide();
    TitlePage->setObjectName(QStringLiteral("TitlePage"));
    ControlPage->setObjectName(QStringLiteral("ControlPage"));

    buildTitlePage();
    buildListPages();
    buildImpactPages();
    buildControlPage();
    PopupMenu1 = new QMenu(QStringLiteral("Сервис"), this);
    PageControl1->setCurrentWidget(TitlePage);
    connectActions();
    const std::tuple<TKVGrid*, int, int> stretched[] = {{KVGrid1, 3, 150}, {KVGrid12, 1, 150}, {KVGrid10, 3, 200},
                                                        {KVGrid11, 3, 200}, {KVGrid6, 3, 200}, {KVGrid7, 3, 200},
                                                        {KVGrid8, 1, 200}, {KVGrid9, 1, 200}};
    for (const auto& [grid, column, minWidth] : stretched)
        StretchColumnOnResize(grid, column, minWidth);
    new TEnterPostsRecord(PageControl1);
}

TFImpactregD::~TFImpactregD()
{
    if (DM)
        CloseAll();
    for (TDataSource* s : sources_)
        delete s;
}

void TFImpactregD::buildTitlePage()
{
    TDataSource *s = source(DS), *s1 = source(DS1), *s2 = source(DS2), *s3 = source(DS3), *s4 = source(DS4),
                *s5 = source(DS5);
    QWidget* page = Scrolled(TitlePage, new QWidget);
    auto* layout = new QGridLayout(page);
    auto* head = new QLabel(QStringLiteral("ДЕКЛАРАЦИЯ\nО ВОЗДЕЙСТВИИ НА ОКРУЖАЮЩУЮ СРЕДУ"), page);
    head->setAlignment(Qt::AlignCenter);
    layout->addWidget(head, 0, 0, 1, 2);
    QFormLayout* form = nullptr;
    QGroupBox* object = Group(page, QString(), form);
    auto* code = new QWidget(object);
    auto* codeRow = new QHBoxLayout(code);
    codeRow->setContentsMargins(0, 0, 0, 0);
    for (const char* field : {"KT", "KP", "PN", "PO"})
        codeRow->addWidget(BoundEdit(code, s, QString::fromLatin1(field), false, 60));
    form->addRow(QStringLiteral("Код объекта:"), code);
    auto* authority = new QLabel(QStringLiteral("Наименование федерального органа исполнительной власти/органа "
                                                "исполнительной власти субъекта Российской Федерации, уполномоченных на "
                                                "осуществление приема декларации о воздействии на окружающую среду"),
                                 object);
    authority->setWordWrap(true);
    form->addRow(authority);
    form->addRow(BoundEdit(object, s5, QStringLiteral("NAMERPN"), true));
    layout->addWidget(object, 1, 0, 1, 2);

    QGroupBox* applicant =
        Group(page, QStringLiteral("Наименование юридического лица или ФИО индивидуального предпринимателя"), form);
    SpeedButton6 = Button(applicant, "SpeedButton6");
    SpeedButton23 = Button(applicant, "SpeedButton23", QStringLiteral("="));
    EditRow(form, s1, "PNAZ", QString(), {SpeedButton6, SpeedButton23}, true);
    SpeedButton1 = Button(applicant, "SpeedButton1");
    EditRow(form, s1, "ORGF", QStringLiteral("Организационно-правовая форма"), {SpeedButton1}, true);
    SpeedButton4 = Button(applicant, "SpeedButton4");
    EditRow(form, s1, "OK29", QStringLiteral("ОКВЭД2, Основной"), {SpeedButton4});
    EditRow(form, s1, "OK29NAME", QString(), {}, true);
    layout->addWidget(applicant, 2, 0);

    QGroupBox* address = Group(page, QStringLiteral("Юридический адрес"), form);
    SpeedButton2 = Button(address, "SpeedButton2");
    EditRow(form, s2, "REGION", QStringLiteral("Область"), {SpeedButton2});
    const std::pair<const char*, const char*> fields[] = {
        {"STREET", "улица"}, {"HOUSE", "дом"},     {"CORPUS", "корпус"}, {"APARTMENT", "офис (квартира)"},
        {"OKTMO", "ОКТМО"},  {"POSTCODE", "Почтовый индекс"}, {"RAYON", "Район"}, {"CITY", "Город"},
        {"VILLAGE", "Насе- ленный пункт"}};
    for (const auto& [field, title] : fields)
        EditRow(form, s2, field, QString::fromUtf8(title));
    layout->addWidget(address, 2, 1, 2, 1);

    QGroupBox* executor = Group(page, QStringLiteral("Исполнитель, ответственный за представление Декларации"), form);
    SpeedButton7 = Button(executor, "SpeedButton7");
    EditRow(form, s3, "P6", QStringLiteral("ФИО"), {SpeedButton7});
    EditRow(form, s3, "P7", QStringLiteral("должность"));
    EditRow(form, s3, "P8", QStringLiteral("телефон"));
    EditRow(form, s3, "P9", QStringLiteral("факс"));
    EditRow(form, s3, "P10", QStringLiteral("EMail"));
    layout->addWidget(executor, 3, 0);
    QGroupBox* director = Group(page, QStringLiteral("Руководитель"), form);
    EditRow(form, s4, "FIO", QStringLiteral("ФИО"));
    EditRow(form, s4, "NDOLJ", QStringLiteral("должность"));
    layout->addWidget(director, 4, 0);
    layout->setRowStretch(5, 1);
}

void TFImpactregD::buildListPages()
{
    auto* products = new QVBoxLayout(ProductsPage);
    products->addWidget(new QLabel(QStringLiteral("1. Виды и объем производимой продукции (товара)"), ProductsPage));
    ProductAdd = Button(nullptr, "ProductAdd", QStringLiteral("Ввод"));
    ProductDelete = Button(nullptr, "ProductDelete", QStringLiteral("Удалить"));
    ProductPick = Button(nullptr, "ProductPick", QStringLiteral("Классификатор"));
    KVGrid1 = Grid("KVGrid1", source(prod),
                   {{"OKP", "ОКП"}, {"KOD34", "ОКПД2"}, {"GOST", "ТУ, ГОСТ"}, {"NAMEGOST", "Наименование по ТУ, ГОСТ"},
                    {"NKEI", "Ед.изм."}, {"PRMOSH", "Пр.мощность"}, {"VES", "Вес единицы,т"}});
    for (int column : {0, 1, 4})
        KVGrid1->Columns()[column]->ButtonStyle = cbsEllipsis;
    products->addWidget(ListPanel(ProductsPage, QStringLiteral("Номенклатура продукции"), KVGrid1,
                                  {ProductAdd, ProductDelete, ProductPick}));

    auto* measures = new QVBoxLayout(MeasuresPage);
    MeasureAdd = Button(nullptr, "MeasureAdd", QStringLiteral("Ввод"));
    MeasureDelete = Button(nullptr, "MeasureDelete", QStringLiteral("Удалить"));
    KVGrid12 = Grid("KVGrid12", source(DS12),
                    {{"P2", "№пп"}, {"P1", "Наименование мероприятия"}, {"P4", "начало"}, {"P3", "конец"},
                     {"P5", "Объем финансирования,тыс.руб."}, {"P6", "Источники финансирования"},
                     {"P8", "Результат мероприятия"}});
    measures->addWidget(ListPanel(MeasuresPage, QStringLiteral("2. Информация о реализации природоохранных мероприятий"),
                                  KVGrid12, {MeasureAdd, MeasureDelete}));

    auto* accidents = new QVBoxLayout(AccidentsPage);
    const std::initializer_list<std::pair<const char*, const char*>> columns = {
        {"P2", "№пп"}, {"P3", "Дата возникновения"}, {"P4", "Дата ликвидации"}, {"P1", "Краткая характеристика,причины"},
        {"P5", "Негативное воздействие"}, {"P7", "Ущерб, т.р."}, {"P6", "Мероприятия по ликвидации"}};
    AccidentAdd = Button(nullptr, "AccidentAdd", QStringLiteral("Ввод"));
    AccidentDelete = Button(nullptr, "AccidentDelete", QStringLiteral("Удалить"));
    KVGrid10 = Grid("KVGrid10", source(DS10), columns);
    accidents->addWidget(ListPanel(AccidentsPage,
                                   QStringLiteral("3.1. Данные об авариях, повлекших негативное воздействие на окружающую "
                                                  "среду"),
                                   KVGrid10, {AccidentAdd, AccidentDelete}));
    IncidentAdd = Button(nullptr, "IncidentAdd", QStringLiteral("Ввод"));
    IncidentDelete = Button(nullptr, "IncidentDelete", QStringLiteral("Удалить"));
    KVGrid11 = Grid("KVGrid11", source(DS11), columns);
    accidents->addWidget(ListPanel(AccidentsPage,
                                   QStringLiteral("3.2. Данные об инцидентах, повлекших негативное воздействие на "
                                                  "окружающую среду"),
                                   KVGrid11, {IncidentAdd, IncidentDelete}));
}

void TFImpactregD::buildImpactPages()
{
    auto* emissions = new QVBoxLayout(EmissionsPage);
    KVGrid6 = Grid("KVGrid6", source(Ds6.get()),
                   {{"p2", "№пп"}, {"NZV", "Наименование ЗВ"}, {"KLOP", "Кл.оп."}, {"NAMEIV", "Данные об источнике"},
                    {"mos", "Масса выбросов, г/с"}, {"MOGV", "Масса выбросов всего,т/г"},
                    {"PDVN", "Масса выбросов в переделах ПДВ,т/г"}, {"PDVS", "Масса выбросов >ПДВ,т/г"}});
    emissions->addWidget(ListPanel(EmissionsPage, QStringLiteral("4. Масса выбросов загрязняющих веществ"), KVGrid6, {}));
    auto* discharges = new QVBoxLayout(DischargesPage);
    KVGrid7 = Grid("KVGrid7", source(DS7.get()),
                   {{"woname", "Наименование водного объекта"}, {"kzw_name", "Наименование ЗВ"}, {"KLOP", "Кл.оп."},
                    {"NAMEIS", "Данные об источнике"}, {"CY", "Концентрация мг/дм3"}, {"MSV", "Масса сбросов всего,т/г"},
                    {"MSD", "Масса сбросов в переделах ПДС,т/г"}, {"MSP", "Масса сбросов >ПДС,т/г"}});
    discharges->addWidget(ListPanel(DischargesPage, QStringLiteral("5. Масса cбросов загрязняющих веществ"), KVGrid7, {}));
    auto* wastes = new QVBoxLayout(WastePage);
    JournalButton = Button(nullptr, "JournalButton", QStringLiteral("Журнал отходов"));
    LimitsButton = Button(nullptr, "LimitsButton", QStringLiteral("Лимиты"));
    const auto wasteGrid = [this](const char* name, TDataSet* data, const char* generated, const char* own,
                                  const char* transfer) {
        return Grid(name, source(data),
                    {{"P5", "Код отхода по ФККО"}, {"P3", "Наименование отхода по ФККО"}, {"P4", "Класс опас- ности"},
                     {"P10", "ТКО"}, {"P1", generated}, {"P6", own}, {"P7", "Номер в ГРОРО"}, {"P8", transfer},
                     {"P9", "Номер в ГРОРО"}});
    };
    KVGrid8 = wasteGrid("KVGrid8", DS8.get(), "Образовано, т/г", "Размещено на собственных объектах, т/г: Количество",
                        "Передано на размещение, т/г: Количество");
    KVGrid9 = wasteGrid("KVGrid9", DS9.get(), "Образование, т/г", "Размещение на собственных объектах, т/г: Количество",
                        "Передача на размещение, т/г: Количество");
    wastes->addWidget(ListPanel(WastePage, QStringLiteral("6.1. Масса или объем образовавшихся и размещенных отходов"),
                                KVGrid8, {JournalButton}),
                      1);
    wastes->addWidget(ListPanel(WastePage, QStringLiteral("6.2. Масса или объем образовываемых и размещаемых отходов"),
                                KVGrid9, {LimitsButton}),
                      1);
    for (TKVGrid* grid : {KVGrid6, KVGrid7, KVGrid8, KVGrid9})
        grid->ReadOnly = true;
}

void TFImpactregD::buildControlPage()
{
    TDataSource* s3 = source(DS3);
    TDataSource* s5 = sources_[5];   // DS5
    auto* layout = new QVBoxLayout(ControlPage);
    layout->addWidget(new QLabel(QStringLiteral("Программа   производственного   экологического  контроля"), ControlPage));
    auto* form = new QFormLayout;
    EditRow(form, s3, "P11", QStringLiteral("фамилия, имя, отчество (при наличии) должностного лица"));
    const auto dateEdit = [this](const char* name) {
        auto* edit = Named(new QDateEdit(ControlPage), name);
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        edit->setMinimumDate(NoDate);
        edit->setSpecialValueText(QStringLiteral(" "));
        edit->setDate(NoDate);
        return edit;
    };
    DateEdit1 = dateEdit("DateEdit1");
    form->addRow(QStringLiteral("утверждена"), DateEdit1);
    auto* body = new QLabel(QStringLiteral("Наименование территориального органа Федеральной службы по надзору в сфере  "
                                           "природопользования  или  органа  исполнительной  власти   субъекта Российской "
                                           "Федерации, в который представляется отчет об организации  и  о результатах "
                                           "осуществления производственного экологического контроля:"),
                            ControlPage);
    body->setWordWrap(true);
    form->addRow(body);
    form->addRow(BoundEdit(ControlPage, s5, QStringLiteral("NAMERPN"), true));
    auto* report = new QLabel(QStringLiteral("Дата представления последнего отчета об  организации  и  результатах "
                                             "осуществления производственного экологического контроля:"),
                              ControlPage);
    report->setWordWrap(true);
    DateEdit2 = dateEdit("DateEdit2");
    form->addRow(report, DateEdit2);
    layout->addLayout(form);
    auto* annexes = new QGroupBox(QStringLiteral("Приложениями к Декларации являются:"), ControlPage);
    auto* annexLayout = new QVBoxLayout(annexes);
    QCheckBox** boxes[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4};
    for (int i = 0; i < 4; ++i) {
        *boxes[i] = new QCheckBox(QString::fromUtf8(AnnexCaptions[i]), annexes);
        (*boxes[i])->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        annexLayout->addWidget(*boxes[i]);
    }
    layout->addWidget(annexes);
    layout->addStretch(1);
}

void TFImpactregD::connectActions()
{
    connect(SpeedButton6, &QToolButton::clicked, this, [this] {
        if (IR.ReadOnly)
            return;
        const QString chosen = ChooseApplicant(DeclText(DS1, "KOD"));
        if (chosen.isEmpty())
            return;
        ApplicantCode = chosen;
        RFOpenBase();
    });
    connect(SpeedButton23, &QToolButton::clicked, this, [this] {
        if (IR.ReadOnly)
            return;
        StoreApplicant(*DM, IR.Factory, IR.Factory);
        RFOpenBase();
    });
    const auto pickCode = [this](const QString& table, const char* field) {
        if (IR.ReadOnly || !DS1->Active())
            return;
        const QString code = SelectFromClassifier(table, QString(), DeclText(DS1, field), false, PickersMayEdit(), true);
        if (code.isEmpty())
            return;
        DM->StartEdit(*DS1);
        DS1->FieldByName(QString::fromLatin1(field))->SetAsString(code);
        DM->PostAndCommit(*DS1, true);
        DS1->Refresh();
    };
    connect(SpeedButton1, &QToolButton::clicked, this, [pickCode] { pickCode(QStringLiteral("klopf"), "KOPF"); });
    connect(SpeedButton4, &QToolButton::clicked, this, [pickCode] { pickCode(QStringLiteral("klok29"), "OK29"); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        if (!IR.ReadOnly && DS2->Active())
            PickAddressLocality(*DS2);
    });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] {
        if (!IR.ReadOnly)
            PickStaffContact(*DS3);
    });
    connect(ProductAdd, &QToolButton::clicked, this, [this] {
        if (!IsLeaf || IR.ReadOnly)
            return;
        DM->PostAndCommit(*prod, true);
        const QString id = AddProductRow(*DM, IR.Factory);
        prod->ReQuery();
        prod->Locate(QStringLiteral("ID"), id, {});
    });
    connect(ProductDelete, &QToolButton::clicked, this, [this] {
        if (IsLeaf)
            ConfirmAndDeleteRecord(*prod);
    });
    const auto pickProduct = [this] {
        if (IsLeaf && !IR.ReadOnly)
            PickProductColumn(*prod, *KVGrid1);
    };
    connect(ProductPick, &QToolButton::clicked, this, pickProduct);
    KVGrid1->OnEditButtonClick = [pickProduct](QObject*) { pickProduct(); };
    const std::tuple<QToolButton*, QToolButton*, TkvIBDataSet*, int> numbered[] = {
        {AccidentAdd, AccidentDelete, DS10, 64}, {IncidentAdd, IncidentDelete, DS11, 65}, {MeasureAdd, MeasureDelete, DS12, 66}};
    for (const auto& [add, remove, data, nt] : numbered) {
        connect(add, &QToolButton::clicked, this, [this, data = data, nt = nt] { AppendNumberedRow(data, nt); });
        connect(remove, &QToolButton::clicked, this, [data = data] { ConfirmAndDeleteRecord(*data); });
    }
    connect(DateEdit1, &QDateEdit::dateChanged, this, [this](const QDate& date) { storeDate("P12", date); });
    connect(DateEdit2, &QDateEdit::dateChanged, this, [this](const QDate& date) { storeDate("P13", date); });
    const std::pair<QCheckBox*, int> annexes[] = {{CheckBox1, 1}, {CheckBox2, 2}, {CheckBox3, 4}, {CheckBox4, 8}};
    for (const auto& [box, bit] : annexes)
        connect(box, &QCheckBox::clicked, this, [this, bit = bit](bool ticked) { tickAnnex(bit, ticked); });
    connect(LimitsButton, &QToolButton::clicked, this, [this] {
        ShowOtherModuleTask(QStringLiteral("limit.dll"), QStringLiteral("5440"));
        RFOpenBase();
    });
    connect(JournalButton, &QToolButton::clicked, this, [this] {
        ShowOtherModuleTask(QStringLiteral("dumpsites.dll"), QStringLiteral("51142"));
        RFOpenBase();
    });
    connect(ToolButton7, &QToolButton::clicked, this, &TFImpactregD::ToolButton7Click);
}

void TFImpactregD::storeDate(const char* field, const QDate& date)
{
    if (loading_ || !DS3->Active())
        return;
    DM->StartEdit(*DS3);
    TField* target = DS3->FieldByName(QString::fromLatin1(field));
    if (date == NoDate)
        target->Clear();
    else
        target->SetAsString(date.toString(QStringLiteral("dd.MM.yyyy")));
    DM->PostAndCommit(*DS3, true);
}

void TFImpactregD::tickAnnex(int bit, bool ticked)
{
    if (loading_ || !DS3->Active())
        return;
    DM->StartEdit(*DS3);
    TField* p14 = DS3->FieldByName(QStringLiteral("P14"));
    p14->SetAsString(QString::number(ChangeAnnexBits(p14->AsString().toInt(), bit, ticked)));
    DM->PostAndCommit(*DS3, true);
}

void TFImpactregD::AppendNumberedRow(TkvIBDataSet* data, int nt)
{
    if (!IsLeaf || IR.ReadOnly)
        return;
    DM->PostAndCommit(*data, true);
    const QString id = impactreg::AppendNumberedRow(*DM, Scope(), nt);
    data->ReQuery();
    data->Locate(QStringLiteral("ID"), id, {});
}

void TFImpactregD::postAll()
{
    for (TkvIBDataSet* data : {prod, DS12, DS11, DS10, DS5, DS4, DS3, DS2, DS1})
        DM->PostAndCommit(*data, false);
    DM->PostAndCommit(*DS, true);
}

void TFImpactregD::CloseAll()
{
    postAll();
    for (TkvIBDataSet* data : {prod, DS12, DS11, DS10, DS5, DS4, DS3, DS2, DS1, DS})
        data->Close();
    for (TkvMemoryData* table : {Ds6.get(), DS7.get(), DS8.get(), DS9.get()})
        table->EmptyTable();
}

void TFImpactregD::RFOpenBase()
{
    CloseAll();
    TakeNavigatorChoice(RF);
    const bool chosen = !IR.Factory.isEmpty();
    PageControl1->setVisible(chosen);
    ToolBar1->setVisible(chosen);
    if (!chosen)
        return;
    IsLeaf = DM->IsLeafEnterprise(IR.Factory);
    openTitle();
    openLists();
    buildEmissions();
    buildDischarges();
    buildWastes();
}

void TFImpactregD::openTitle()
{
    loading_ = true;
    OpenWithSelect(DS, QStringLiteral("select * from eren16 where kodp=:kodp"), {{QStringLiteral("kodp"), IR.Factory}}, true);
    ApplicantCode = ApplicantCodeOf(*DM, IR.Factory);
    OpenWithSelect(DS1,
               QStringLiteral("select b.*,(select first 1 k.name from klok29 k where k.kod=b.ok29) ok29name,"
                              "(select first 1 o.name from klopf o where cast(o.kopf as varchar(10))=b.kopf) orgf from "
                              "b0002 b where b.kod=:kod"),
               {{QStringLiteral("kod"), ApplicantCode}}, true);
    OpenWithSelect(DS2, QStringLiteral("select * from addresses where nucode=:nucode and id=0"),
               {{QStringLiteral("nucode"), ApplicantCode}}, true);
    EnsureRow(DS2, {{"NUCODE", ApplicantCode}, {"ID", 0}});
    EnsureOtherInformationRow(*DM, IR.Factory, IR.Region);
    OpenWithSelect(DS3, QStringLiteral("select * from pek where kodp=:kodp and reg=:reg and nt=76 and year_=0"),
               {{QStringLiteral("kodp"), IR.Factory}, {QStringLiteral("reg"), IR.Region}}, true);
    const int p14 = DeclText(DS3, "P14").toInt();
    const std::pair<QCheckBox*, int> annexes[] = {{CheckBox1, 1}, {CheckBox2, 2}, {CheckBox3, 4}, {CheckBox4, 8}};
    for (const auto& [box, bit] : annexes)
        box->setChecked((p14 & bit) != 0);
    for (const auto& [edit, field] : {std::pair{DateEdit1, "P12"}, std::pair{DateEdit2, "P13"}}) {
        const QDate date = QDate::fromString(DeclText(DS3, field), QStringLiteral("dd.MM.yyyy"));
        edit->setDate(date.isValid() ? date : NoDate);
    }
    OpenWithSelect(DS4, QStringLiteral("select * from sprdolj where kodp=:kodp and kodd=1"),
               {{QStringLiteral("kodp"), ApplicantCode}}, true);
    EnsureRow(DS4, {{"ID", DM->NewId()}, {"KODP", ApplicantCode}, {"KODD", 1}});
    OpenWithSelect(DS5, QStringLiteral("select * from b0002 where kod=:kod"), {{QStringLiteral("kod"), IR.Factory}}, true);
    loading_ = false;
    for (QToolButton* button : {SpeedButton1, SpeedButton2, SpeedButton4, SpeedButton6, SpeedButton7, SpeedButton23})
        button->setEnabled(!IR.ReadOnly);
}

void TFImpactregD::openLists()
{
    QVariantMap params;
    OpenWithSelect(prod, ProductListSelect(Scope(), params), params, IsLeaf);
    const bool editable = IsLeaf && !IR.ReadOnly;
    for (QToolButton* button : {ProductAdd, ProductDelete, ProductPick})
        button->setEnabled(editable);
    KVGrid1->ReadOnly = !editable;

    QVariantMap pekParams{{QStringLiteral("y0"), IR.Year}, {QStringLiteral("y2"), IR.Year + 8}};
    const QString where = ScopeCondition(Scope(), QStringLiteral("p"), pekParams);
    const QString years = QStringLiteral(" and year_>=:y0 and year_<:y2");
    for (const auto& [data, nt] : {std::pair{DS10, 64}, std::pair{DS11, 65}})
        OpenWithSelect(data, QStringLiteral("select * from pek p where ") + where + QStringLiteral(" and nt=%1").arg(nt) + years +
                             QStringLiteral(" order by p2"),
                   pekParams, IsLeaf);
    if (IsLeaf)
        OpenWithSelect(DS12, QStringLiteral("select * from pek p where ") + where + QStringLiteral(" and nt=66") + years +
                             QStringLiteral(" order by p2"),
                   pekParams, true);
    else
        OpenWithSelect(DS12, QStringLiteral("select p1,p4,p3,p6,sum(cast(p5 as numeric(15,6))) p5 from pek p where ") + where +
                             QStringLiteral(" and nt=66") + years + QStringLiteral(" group by p1,p4,p3,p6"),
                   pekParams, false);
    KVGrid12->Columns()[0]->SetVisible(IsLeaf);
    for (QToolButton* button : {AccidentAdd, AccidentDelete, IncidentAdd, IncidentDelete, MeasureAdd, MeasureDelete})
        SetBarButtonVisible(button, editable);
    for (TKVGrid* grid : {KVGrid10, KVGrid11, KVGrid12})
        grid->ReadOnly = !editable;
}

void TFImpactregD::buildEmissions()
{
    const QList<std::pair<QString, QString>> enterprises = DeclarationEnterprises(*DM, Scope());
    TFGradusnik progress(this);
    progress.setWindowTitle(QStringLiteral("Ждите! Идет выборка объектов из базы..."));
    progress.CancelButton->hide();
    progress.ProgressBar->setRange(0, int(enterprises.size()));
    progress.show();
    Ds6->DisableControls();
    int number = 1;
    for (const auto& [kodp, name] : enterprises) {
        const QList<TEmissionRow> rows =
            EmissionRows(ReadPermittedEmissions(*DM, kodp, IR.Year), number, IsLeaf ? QString() : name);
        for (const TEmissionRow& row : rows) {
            Ds6->Append();
            Ds6->FieldByName(QStringLiteral("p2"))->SetAsInteger(row.Number);
            Ds6->FieldByName(QStringLiteral("NZV"))->SetAsString(row.Nzv);
            Ds6->FieldByName(QStringLiteral("KLOP"))->SetAsInteger(row.Klop);
            if (!row.Source.isEmpty())
                Ds6->FieldByName(QStringLiteral("NAMEIV"))->SetAsString(row.Source);
            Ds6->FieldByName(QStringLiteral("mos"))->SetAsString(row.Mos);
            Ds6->FieldByName(QStringLiteral("MOGV"))->SetAsString(row.Mogv);
            Ds6->FieldByName(QStringLiteral("PDVN"))->SetAsString(row.Pdvn);
            Ds6->FieldByName(QStringLiteral("PDVS"))->SetAsString(row.Pdvs);
            Ds6->Post();
        }
        number += int(rows.size());
        progress.Step(QStringLiteral("Выбрано объектов из базы: ") + QString::number(Ds6->RecordCount()));
    }
    Ds6->First();
    Ds6->EnableControls();
}

void TFImpactregD::buildDischarges()
{
    int number = 1;
    for (const TDischargeRow& discharge : ReadDischarges(*DM, Scope())) {
        DS7->Append();
        DS7->FieldByName(QStringLiteral("p2"))->SetAsInteger(number++);
        DS7->FieldByName(QStringLiteral("woname"))->SetAsString(discharge.WaterBody);
        DS7->FieldByName(QStringLiteral("kzw_name"))->SetAsString(discharge.Pollutant);
        DS7->FieldByName(QStringLiteral("KLOP"))->SetAsString(discharge.Klop);
        DS7->FieldByName(QStringLiteral("NAMEIS"))->SetAsString(discharge.Outlet);
        DS7->FieldByName(QStringLiteral("CY"))->SetAsFloat(discharge.Cy);
        DS7->FieldByName(QStringLiteral("MSV"))->SetAsFloat(discharge.Masses.Total);
        DS7->FieldByName(QStringLiteral("MSD"))->SetAsFloat(discharge.Masses.Within);
        DS7->FieldByName(QStringLiteral("MSP"))->SetAsFloat(discharge.Masses.Above);
        DS7->Post();
    }
    DS7->First();
}

void TFImpactregD::buildWastes()
{
    const auto fill = [](TkvMemoryData& table, const QList<TWaste>& wastes) {
        for (const TWaste& waste : wastes)
            for (const TWasteRow& row : WasteRows(waste)) {
                table.Append();
                if (row.First) {
                    table.FieldByName(QStringLiteral("P5"))->SetAsString(row.P5);
                    table.FieldByName(QStringLiteral("P3"))->SetAsString(row.P3);
                    table.FieldByName(QStringLiteral("P4"))->SetAsInteger(row.P4);
                    table.FieldByName(QStringLiteral("P10"))->SetAsString(row.P10);
                    table.FieldByName(QStringLiteral("P1"))->SetAsFloat(row.P1);
                }
                if (row.HasOwn) {
                    table.FieldByName(QStringLiteral("P6"))->SetAsFloat(row.P6);
                    table.FieldByName(QStringLiteral("P7"))->SetAsString(row.P7);
                }
                if (row.HasTransfer) {
                    table.FieldByName(QStringLiteral("P8"))->SetAsFloat(row.P8);
                    table.FieldByName(QStringLiteral("P9"))->SetAsString(row.P9);
                }
                table.Post();
            }
        table.First();
    };
    fill(*DS8, ReadActualWastes(*DM, Scope()));
    fill(*DS9, ReadPlannedWastes(*DM, Scope()));
}

QString TFImpactregD::PrintVariables()
{
    const QString executor = ExecutorText(DeclText(DS3, "P7"), DeclText(DS3, "P6"), DeclText(DS3, "P8"),
                                          DeclText(DS3, "P9"), DeclText(DS3, "P10"));
    const auto date = [this](const char* field) {
        return QDate::fromString(DeclText(DS3, field), QStringLiteral("dd.MM.yyyy"));
    };
    QStringList ticked;
    const QCheckBox* const boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4};
    for (int i = 0; i < 4; ++i)
        if (boxes[i]->isChecked())
            ticked << QString::fromUtf8(AnnexCaptions[i]);
    return DeclarationVariables(IR.Year, executor, date("P12"), date("P13"), ticked);
}

void TFImpactregD::ToolButton7Click()
{
    if (!DS3->Active())
        return;
    postAll();
    const std::pair<const char*, TDataSet*> sets[] = {
        {"DS", DS},      {"DS1", DS1},       {"DS2", DS2},      {"DS3", DS3},       {"DS5", DS5},
        {"DS6", Ds6.get()}, {"DS7", DS7.get()}, {"DS8", DS8.get()}, {"DS9", DS9.get()}, {"DS10", DS10},
        {"DS11", DS11},  {"DS12", DS12},     {"PROD", prod}};
    for (const auto& [name, data] : sets)
        AddJavaReportDataSet(QString::fromLatin1(name), data);
    // Accidents and incidents print from Y-7 on; a date that does not read counts as today.
    const int earliest = IR.Year - 7;
    for (TkvIBDataSet* data : {DS10, DS11}) {
        data->SetOnFilterRecord([earliest](TDataSet* row, bool& accept) {
            QDate date = QDate::fromString(row->FieldByName(QStringLiteral("P3"))->AsString(), QStringLiteral("dd.MM.yyyy"));
            if (!date.isValid())
                date = QDate::currentDate();
            accept = date.year() >= earliest;
        });
        data->SetFiltered(true);
    }
    for (const auto& [name, data] : sets)
        data->First();
    PrintJavaTemplate(TemplatePath(QStringLiteral("DeclVozOS.jdbr")), PrintVariables(), false);
    for (TkvIBDataSet* data : {DS10, DS11})
        data->SetFiltered(false);
    for (const auto& [name, data] : sets)
        data->First();
}

void TFImpactregD::ExecuteDocked(const TImpactTask& task)
{
    setWindowTitle(task.Caption);
    RF = CreateApplicationNavigator(this, task, PopupMenu1, QStringLiteral("USERNAME"), [this] { RFOpenBase(); });
    RF->Execute();
}

void RegisterDeclarationWindow()
{
    RegisterOpener(QStringLiteral("TFImpactregD"), [](const TImpactTask& task) {
        TFImpactregD window;
        window.ExecuteDocked(task);
        return QString();
    });
}

}   // namespace impactreg
