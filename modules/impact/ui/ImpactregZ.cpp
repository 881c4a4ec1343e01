/*
 * Runs the window for an application to put an object on the state register. The constructor
 * creates the data sets, binds them to the pages through data sources and connects the buttons;
 * RFOpenBase then fills everything for the object chosen in the navigator. Two codes steer the
 * work: ApplicantCode for the applicant's rows and objectCode() for the object's. Most handlers
 * write to the database at once, through setText, PostAndCommit or the attribute routines, so
 * there is no common save step. CloseDataSets posts what is still being edited, and it has to run
 * before the current object changes or the window goes away.
 */
#include "modules/impact/ui/ImpactregZ.h"

#include "modules/impact/ui/ApplicantPickers.h"
#include "modules/impact/ui/ApplicationPanels.h"
#include "modules/impact/ui/EnterPostsRecord.h"
#include "modules/impact/ui/ImpactWidgets.h"

#include "modules/impact/core/ApplicationAttributes.h"
#include "modules/impact/core/ApplicationDocumentReading.h"
#include "modules/impact/core/ApplicationRows.h"
#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/ImpactText.h"
#include "modules/impact/ui/ImpactNavigator.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/ImpactShow.h"
#include "modules/impact/ui/ImpactregKoor.h"
#include "modules/impact/ui/RadioGroup.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/RegisterSites.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace impactreg {

namespace {

// The year is tested in the join, not in the where clause, so a product without a volume for that
// year still gets its row, with VIP, IDB and YEAR_ null. Moving the test to the where clause would
// drop such products from the list.
const QString ProductsSelect = QStringLiteral(
    "select a.*,b.id idb,vip,year_ from sprppr a left join sprppry b on a.id=b.id1 and year_=:year_ where "
    "a.kodp=:kodp order by a.id");
// Several lists share the PEK table and differ by nt, put in for %1: 51 measures, 2 technologies,
// 52 treatment equipment, 53 measuring equipment. The P columns change meaning with nt; P4 is a
// unit in one list and a year in another.
const QString SectionSelect = QStringLiteral(
    "select * from pek where kodp=:kodp and reg=:reg and nt=%1 and year_=0 order by num");

}   // namespace

// Creates a data set with its select text. Passing no table turns AutoGen off, and the caller then
// has to supply the insert, update, delete and refresh statements, as is done for DS10.
TkvIBDataSet* TFImpactregZ::dataSet(const char* name, const char* table, const QString& select)
{
    TkvIBDataSet* data = WindowDataSet(this, name, table);
    data->AutoGen = table != nullptr;
    data->SelectSQL().SetText(select);
    return data;
}

// Creates a source and appends it to sources_, from which the destructor deletes it. The position
// in the list matters for the first seven, which the page builders fetch by index.
TDataSource* TFImpactregZ::source(TkvIBDataSet* data)
{
    sources_.append(new TDataSource(data));
    return sources_.last();
}

namespace {
TFImpactregZ* ExistingWindow = nullptr;   // the latest application window still open
}

// Null until a window is constructed and again once the latest one is destroyed, so callers have
// to test the result.
TFImpactregZ* TFImpactregZ::Existing()
{
    return ExistingWindow;
}

// The order inside is binding. Data sets come first because sources are made from them, the
// sources before the pages that look them up by index, and the pages before the connections, which
// need the finished widgets. No object is loaded here; that waits for RFOpenBase.
TFImpactregZ::TFImpactregZ(QWidget* parent) : TVestraForm(parent)
{
    ExistingWindow = this;
    setObjectName(QStringLiteral("FImpactregZ"));
    setWindowTitle(QStringLiteral("Заявка о постановке объекта на государственный учет"));
    resize(1100, 720);

    // DS1 and DS5 read the same table for two different rows: DS1 the applicant, DS5 the object.
    // The addresses follow the same split: DS2 and DS3 hold the applicant's rows with id 0 (legal)
    // and 2 (actual), DS6 the object's row with id 2.
    DS1 = dataSet("DS1", "B0002", QStringLiteral("select * from b0002 where kod=:kod"));
    DS2 = dataSet("DS2", "ADDRESSES", QStringLiteral("select * from addresses where nucode=:nucode and id=0"));
    DS3 = dataSet("DS3", "ADDRESSES", QStringLiteral("select * from addresses where nucode=:nucode and id=2"));
    DS4 = dataSet("DS4", "SPRDOLJ", QStringLiteral("select * from sprdolj where kodp=:kodp and kodd=1"));
    DS5 = dataSet("DS5", "B0002", QStringLiteral("select * from b0002 where kod=:kod"));
    ds5a = dataSet("ds5a", "EREN", QStringLiteral("select * from eren where kodp=:kodp"));
    DS6 = dataSet("DS6", "ADDRESSES", QStringLiteral("select * from addresses where nucode=:nucode and id=2"));
    DS7 = dataSet("DS7", "EREN16", QStringLiteral("select * from eren16 where kodp=:kodp"));
    DS8 = dataSet("DS8", "EXPERT_OBJECT", QStringLiteral("select * from expert_object where kodp=:kodp"));
    DS9 = dataSet("DS9", "PEK", SectionSelect.arg(51));
    DS1a = dataSet("DS1a", "PEK", QStringLiteral("select * from pek where kodp=:kodp and nt=0 and idpol is null "
                                                 "order by year_"));
    // The select joins two tables, so the statements are written by hand. They touch SPRPPR alone;
    // the volume, which lives in SPRPPRY, is saved by the BeforePost handler below.
    DS10 = dataSet("DS10", nullptr, ProductsSelect);
    DS10->InsertSQL().SetText(QStringLiteral(
        "insert into sprppr (id,kodp,kei,kod34,prmosh)values(:id,:kodp,:kei,:kod34,:prmosh)"));
    DS10->ModifySQL().SetText(QStringLiteral("update sprppr set kei=:kei,kod34=:kod34,prmosh=:prmosh where id=:id"));
    DS10->DeleteSQL().SetText(QStringLiteral("delete from sprppr where id=:id"));
    // Has to return the same columns as ProductsSelect, including the join on the year, because
    // AfterPost re-reads the row through it.
    DS10->RefreshSQL().SetText(QStringLiteral(
        "select a.*,b.id idb,vip,year_ from sprppr a left join sprppry b on a.id=b.id1 and year_=:year_ where a.id=:id"));
    DS11 = dataSet("DS11", "PEK", SectionSelect.arg(2));
    DS12 = dataSet("DS12", "PEK", SectionSelect.arg(52));
    DS13 = dataSet("DS13", "PEK", SectionSelect.arg(53));
    createImpactDataSets();
    // Keeps the grids from starting a row by themselves, which would lack its keys. New rows come
    // from the add buttons, which supply the codes and the ID.
    for (TkvIBDataSet* list : {DS8, DS9, DS1a, DS10, DS11, DS12, DS13})
        list->CanInsert = false;
    // ADDRESS is a derived text, locality, comma, street, rebuilt from the separate fields at each
    // post. Whatever is written to it by hand in these sets is therefore replaced.
    for (TkvIBDataSet* address : {DS2, DS3, DS6})
        address->BeforePost = [](TDataSet* data) {
            data->FieldByName(QStringLiteral("ADDRESS"))
                ->SetAsString(FormatAddressLocality(*data) + QStringLiteral(", ") + FormatAddressStreet(*data));
        };
    // Saves the yearly volume, which the update statement of DS10 does not cover. It acts only for
    // an edited row with a volume; when VIP is empty, nothing is sent to StoreProductVolume.
    DS10->BeforePost = [](TDataSet* data) {
        const QString vip = data->FieldByName(QStringLiteral("VIP"))->AsString();
        if (data->State() != dsEdit || vip.isEmpty())
            return;
        TField* idb = data->FieldByName(QStringLiteral("IDB"));
        // IDB is the id of the volume row and is empty when the year has none yet. The id that
        // comes back is kept in the record, so a later post of the same row passes it on.
        idb->SetAsString(StoreProductVolume(*DM, data->FieldByName(QStringLiteral("ID"))->AsString(), idb->AsString(),
                                            data->FieldByName(QStringLiteral("VIP"))->AsFloat(), IR.Year));
        data->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(IR.Year);
    };
    // Reads the row again after the post, so that the joined columns show what the database now
    // holds, such as the name after a new product code.
    DS10->AfterPost = [](TDataSet* data) { data->Refresh(); };

    // The order of this list is a contract with the page builders: index 0 is DS1, 3 is DS4, 6 is
    // DS7. A set added in the middle would bind fields to the wrong tables. The grids' own sources
    // are appended after these.
    for (TkvIBDataSet* data : {DS1, DS2, DS3, DS4, DS5, DS6, DS7})
        source(data);   // the pages' sources, sources_[0] to [6]

    QVBoxLayout* content = CreateDocPanel();
    PageControl1 = Named(new QTabWidget(DocPanel), "PageControl1");
    content->addWidget(PageControl1, 1);
    TabSheet1 = Named(new QWidget, "TabSheet1");
    TabSheet2 = Named(new QWidget, "TabSheet2");
    PageControl1->addTab(TabSheet1, QStringLiteral("о заявителе"));
    PageControl1->addTab(TabSheet2, QStringLiteral("об объекте"));
    TabSheet3 = Named(new QWidget, "TabSheet3");
    TabSheet4 = Named(new QWidget, "TabSheet4");
    TabSheet5 = Named(new QWidget, "TabSheet5");
    PageControl1->addTab(TabSheet3, QStringLiteral("об источниках ЗВ "));
    PageControl1->addTab(TabSheet4, QStringLiteral("о выпусках"));
    PageControl1->addTab(TabSheet5, QStringLiteral("об объектах размещения"));

    // buildObjectPage must precede the products and measures pages, since it creates TabSheet7 and
    // TabSheet8 that they lay out. It also creates Koor, which is used further down for the map
    // menu.
    buildApplicantPage();
    buildObjectPage();
    buildProductsPage();
    buildMeasuresPage();
    buildSourcesPage();
    buildOutletsPage();
    buildDisposalPage();

    // ---- the service menu ----
    PopupMenu1 = new QMenu(QStringLiteral("Сервис"), this);
    N1 = PopupMenu1->addAction(QStringLiteral("Общие сведения"));
    xml1 = PopupMenu1->addAction(QStringLiteral("Выгрузка в xml-файл"));
    N3 = PopupMenu1->addMenu(QStringLiteral("Печать заявки"));
    XML2 = PopupMenu1->addAction(QStringLiteral("Загрузка из XML"));
    N21 = PopupMenu1->addAction(QStringLiteral("Загрузка  координат"));
    fillPrintMenu();
    MapMenu = new QMenu(this);
    const QString maps[] = {QStringLiteral("Карты Yandex"), QStringLiteral("Карты Google"), QStringLiteral("Кадастровая карта")};
    // The position in maps is passed on as the map's number, so the three captions must keep the
    // order of the keys in openWebMap.
    for (int i = 0; i < 3; ++i)
        connect(MapMenu->addAction(maps[i]), &QAction::triggered, this, [this, i] { openWebMap(i); });
    Koor->MapMenu = MapMenu;
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);

    // Every widget named in the connections has to exist by now; a connection made from a null
    // pointer would not work.
    connectActions();
    connectImpactActions();
    new TEnterPostsRecord(PageControl1);
}

// Builds the page about the applicant. Fields are bound mainly to DS1, DS2, DS3 and DS4, while the
// issuing body comes from the object's row in DS5 and the signer and the basis from the
// application row in DS7.
void TFImpactregZ::buildApplicantPage()
{
    TDataSource *s1 = sources_[0], *s2 = sources_[1], *s3 = sources_[2], *s4 = sources_[3], *s5 = sources_[4], *s7 = sources_[6];
    QWidget* applicant = Scrolled(TabSheet1, new QWidget);
    auto* applicantLayout = new QGridLayout(applicant);
    QFormLayout* form = nullptr;
    QGroupBox* top = Group(applicant, QString(), form);
    ComboBox2 = Named(new QComboBox(top), "ComboBox2");
    // The position is stored in PRIZAY as it is: 0 adding, 1 update, 2 exclusion. Reordering the
    // items would change the meaning of stored applications.
    ComboBox2->addItems({QStringLiteral("добавление в реестр"), QStringLiteral("актуализация"), QStringLiteral("исключение")});
    form->addRow(QStringLiteral("Вид заявки:"), ComboBox2);
    Label105 = new QLabel(QStringLiteral("Основание актуализации сведений об объекте НВОС"), top);
    DBMemo1 = Named(new TKVDBMemo(top), "DBMemo1");
    DBMemo1->SetDataSource(s7);
    DBMemo1->SetDataField(QStringLiteral("PRICI"));
    DBMemo1->setMaximumHeight(44);
    SpeedButton29 = Button(top, "SpeedButton29");
    auto* basis = new QHBoxLayout;
    basis->addWidget(DBMemo1, 1);
    basis->addWidget(SpeedButton29);
    form->addRow(Label105, basis);
    ComboBox3 = Named(new QComboBox(top), "ComboBox3");
    // The position of an item is the value stored in PRIUSL, so new ways of delivery belong at the
    // end of the list.
    ComboBox3->addItems({QStringLiteral("В форме электронного документа, подписанного ЭП"), QStringLiteral("Лично на руки"),
                         QStringLiteral("Посредством почтового отправления")});
    ComboBox3->setCurrentIndex(1);
    form->addRow(QStringLiteral("Способ получения государственной услуги:"), ComboBox3);
    SpeedButton1 = Button(top, "SpeedButton1");
    EditRow(form, s5, "NAMERPN", QStringLiteral("Заявка предоставляется:"), {SpeedButton1}, true);
    applicantLayout->addWidget(top, 0, 0, 1, 2);

    // A group of fields inside another group, as a row of its form.
    const auto inner = [](QGroupBox* outer, QFormLayout* outerForm, const QString& caption) {
        QFormLayout* form = nullptr;
        outerForm->addRow(Group(outer, caption, form));
        return form;
    };
    QGroupBox* who = Group(applicant, QStringLiteral("Заявитель"), form);
    // Group overwrites form with the layout of the newest group. This copy keeps the outer layout,
    // which the rows after the nested groups still need.
    QFormLayout* const whoForm = form;
    SpeedButton6 = Button(who, "SpeedButton6");
    SpeedButton23 = Button(who, "SpeedButton23", QStringLiteral("="));
    EditRow(whoForm, s1, "SNAZ", QStringLiteral("Краткое наименование"), {SpeedButton6, SpeedButton23});
    EditRow(whoForm, s1, "PNAZ", QStringLiteral("Полное наименование"));
    SpeedButton25 = Button(who, "SpeedButton25");
    EditRow(whoForm, s7, "FIO", QStringLiteral("ФИО подписавшего заявку"), {SpeedButton25});
    EditRow(whoForm, s7, "NDOLJ", QStringLiteral("должность"));
    form = inner(who, whoForm, QStringLiteral("Регистрация в налоговом органе"));
    EditRow(form, s1, "INN", QStringLiteral("ИНН"));
    EditRow(form, s1, "DATEREGINN", QStringLiteral("Дата"));
    EditRow(form, s1, "KPP", QStringLiteral("КПП"));
    form = inner(who, whoForm, QStringLiteral("Регистрация в ЕГРЮЛ/ЕГРИЛ"));
    EditRow(form, s1, "NNSV", QStringLiteral("Номер"));
    EditRow(form, s1, "DATEINN", QStringLiteral("Дата"));
    form = inner(who, whoForm, QStringLiteral("Государственная регистрация"));
    EditRow(form, s1, "REGR", QStringLiteral("ОГРН"));
    EditRow(form, s1, "OKPO", QStringLiteral("ОКПО"));
    EditRow(form, s1, "KOPF", QStringLiteral("ОКОПФ"));
    // The first item stands for no size, so item n corresponds to ApplicantSizeIds[n - 1]. The
    // handler and readApplicantAttributes both apply this shift of one; the other radio groups
    // have no such item.
    RadioGroup1 = new TRadioGroup(who, "RadioGroup1", QStringLiteral("Категория (размер) предприятия"),
                                  {QStringLiteral("не задано"), QStringLiteral("МКП (микро предприятие)"),
                                   QStringLiteral("МП (малое предприятие)"), QStringLiteral("СП (среднее предприятие)"),
                                   QStringLiteral("(крупное предприятие)")});
    whoForm->addRow(RadioGroup1);
    auto* signs = new QGroupBox(QStringLiteral("Признаки"), who);
    auto* signsLayout = new QVBoxLayout(signs);
    CheckBox1 = Named(new QCheckBox(QStringLiteral("иностранного физического лица"), signs), "CheckBox1");
    CheckBox2 = Named(new QCheckBox(QStringLiteral("обособленного подразделения"), signs), "CheckBox2");
    CheckBox3 = Named(new QCheckBox(QStringLiteral("производителя товаров"), signs), "CheckBox3");
    CheckBox4 = Named(new QCheckBox(QStringLiteral("импортера товаров"), signs), "CheckBox4");
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        signsLayout->addWidget(box);
    whoForm->addRow(signs);
    applicantLayout->addWidget(who, 1, 0, 3, 1);

    QGroupBox* addresses = Group(applicant, QStringLiteral("Адреса"), form);
    QFormLayout* const addressesForm = form;
    // Builds the same set of fields for both addresses, and the source decides which row they
    // edit. With okato false the OKATO field is left out, as for the legal address.
    const auto addressGroup = [&](const QString& caption, TDataSource* s, std::initializer_list<QWidget*> buttons,
                                  bool okato) {
        QFormLayout* address = inner(addresses, addressesForm, caption);
        EditRow(address, s, "REGION", QStringLiteral("Область"), buttons);
        const std::pair<const char*, const char*> fields[] = {
            {"RAYON", "Район"},   {"CITY", "Город"},     {"VILLAGE", "Насе- ленный пункт"},
            {"STREET", "улица"},  {"HOUSE", "дом"},      {"CORPUS", "корпус"},
            {"APARTMENT", "офис (квартира)"}, {"OKTMO", "ОКТМО"}, {"POSTCODE", "Почтовый индекс"}};
        for (const auto& [field, title] : fields)
            EditRow(address, s, field, QString::fromUtf8(title));
        if (okato)
            EditRow(address, s, "OKATO", QStringLiteral("ОКАТО"));
    };
    SpeedButton2 = Button(addresses, "SpeedButton2");
    SpeedButton3 = Button(addresses, "SpeedButton3");
    SpeedButton24 = Button(addresses, "SpeedButton24", QStringLiteral("="));
    addressGroup(QStringLiteral("Юридический"), s2, {SpeedButton2}, false);
    // Only this address gets the = button, which copies the legal address into it.
    addressGroup(QStringLiteral("Фактический"), s3, {SpeedButton3, SpeedButton24}, true);
    applicantLayout->addWidget(addresses, 1, 1, 2, 1);

    auto* other = new QWidget(applicant);
    auto* otherLayout = new QVBoxLayout(other);
    otherLayout->setContentsMargins(0, 0, 0, 0);
    otherLayout->addWidget(Group(other, QStringLiteral("Контактная информация"), form));
    EditRow(form, s1, "EMAIL", QStringLiteral("EMail"));
    EditRow(form, s1, "FAX", QStringLiteral("факс"));
    EditRow(form, s1, "TELR", QStringLiteral("телефон"));
    QGroupBox* okved = Group(other, QStringLiteral("ОКВЭД2"), form);
    otherLayout->addWidget(okved);
    SpeedButton4 = Button(okved, "SpeedButton4");
    SpeedButton5 = Button(okved, "SpeedButton5", QStringLiteral("+"));
    SpeedButton14 = Button(okved, "SpeedButton14", QStringLiteral("x"));
    EditRow(form, s1, "OK29", QStringLiteral("Основной"), {SpeedButton4});
    EditRow(form, s1, "OKVEDS", QStringLiteral("Дополнительные"), {SpeedButton5, SpeedButton14}, true);
    otherLayout->addWidget(Group(other, QStringLiteral("Банковские реквизиты"), form));
    EditRow(form, s1, "RSCH", QStringLiteral("Счет"));
    EditRow(form, s1, "NAB", QStringLiteral("Банк"));
    EditRow(form, s1, "KOR", QStringLiteral("Кор.счет"));
    EditRow(form, s1, "BIK", QStringLiteral("Бик"));
    otherLayout->addWidget(Group(other, QStringLiteral("Руководитель"), form));
    EditRow(form, s4, "DOK", QStringLiteral("Доверенность (при наличии)"));
    EditRow(form, s4, "PHONE", QStringLiteral("телефон"));
    EditRow(form, s4, "FIO", QStringLiteral("ФИО"));
    EditRow(form, s4, "NDOLJ", QStringLiteral("должность"));
    applicantLayout->addWidget(other, 3, 1);

}

// Builds the three inner tabs about the object and fills the first one; TabSheet7 and TabSheet8
// stay empty for the builders that follow. The fields are bound to DS5 (the object), DS6 (its
// address) and DS7 (the application). Radio groups and check boxes have no data source and are
// filled by readObjectAttributes and RFOpenBase.
void TFImpactregZ::buildObjectPage()
{
    TDataSource *s5 = sources_[4], *s6 = sources_[5], *s7 = sources_[6];
    QFormLayout* form = nullptr;
    auto* objectLayout = new QVBoxLayout(TabSheet2);
    objectLayout->setContentsMargins(0, 0, 0, 0);
    PageControl2 = Named(new QTabWidget(TabSheet2), "PageControl2");
    objectLayout->addWidget(PageControl2);
    TabSheet6 = Named(new QWidget, "TabSheet6");
    TabSheet7 = Named(new QWidget, "TabSheet7");
    TabSheet8 = Named(new QWidget, "TabSheet8");
    PageControl2->addTab(TabSheet6, QStringLiteral("Общие сведения"));
    PageControl2->addTab(TabSheet7, QStringLiteral("Продукция, технологии, техсредства"));
    PageControl2->addTab(TabSheet8, QStringLiteral("Мероприятия по снижению негативного воздействия, программа ПЭК, мониторинг"));

    QWidget* object = Scrolled(TabSheet6, new QWidget);
    auto* objectGrid = new QGridLayout(object);
    QGroupBox* main = Group(object, QStringLiteral("Объект"), form);
    EditRow(form, s5, "SNAZ", QStringLiteral("Краткое наименование"));
    SpeedButton7 = Button(main, "SpeedButton7", QStringLiteral("="));
    SpeedButton26 = Button(main, "SpeedButton26");
    EditRow(form, s5, "TERRITORY", QStringLiteral("Наименование производственной территории"), {SpeedButton7, SpeedButton26});
    // For this group and for RadioGroup3, 4 and 5 the item's position is looked up in a list of
    // attribute ids, so items and ids must stay in step. Item 0 of RadioGroup4, for example,
    // stands for TerritoryTypeIds[0].
    RadioGroup2 = new TRadioGroup(main, "RadioGroup2", QStringLiteral("Эксплуатация"),
                                  ExploitationItems(), 2);
    form->addRow(RadioGroup2);
    RadioGroup3 = new TRadioGroup(main, "RadioGroup3", QStringLiteral("Категория рыбохозяйственного значения:"),
                                  {QStringLiteral("0 - высшая категория"), QStringLiteral("1 - первая категория"),
                                   QStringLiteral("2 - вторая категория")}, 3);
    form->addRow(RadioGroup3);
    EditRow(form, s7, "KBAS", QStringLiteral("Код речного бассейна"));
    CheckBox9 = Named(new QCheckBox(QStringLiteral("Водный объект, использующийся в черте населенных мест"), main), "CheckBox9");
    form->addRow(CheckBox9);
    RadioGroup4 = new TRadioGroup(main, "RadioGroup4", QStringLiteral("Тип территории объекта"),
                                  {QStringLiteral("1 - точечный"), QStringLiteral("2 - линейный"), QStringLiteral("3 - площадной")}, 3);
    form->addRow(RadioGroup4);
    RadioGroup5 = new TRadioGroup(main, "RadioGroup5", QStringLiteral("Уровень надзора"),
                                  {QStringLiteral("1 - Федеральный"), QStringLiteral("2 - Региональный")}, 2);
    form->addRow(RadioGroup5);
    EditRow(form, s5, "DATEVE", QStringLiteral("Дата ввода в эксплуатацию"));
    CheckBox5 = Named(new QCheckBox(QStringLiteral("Применение оборотного водоснабжения"), main), "CheckBox5");
    form->addRow(CheckBox5);
    // Not an attribute like its neighbours: the choice is read out of KT, the first part of the
    // object's code, and is written back there by setSeaOrShelf.
    RadioGroup6 = new TRadioGroup(main, "RadioGroup6", QStringLiteral("Море или шельф"),
                                  {QStringLiteral("0 - территория РФ"), QStringLiteral("1 - внутреннее, территориальное море РФ"),
                                   QStringLiteral("2- континентальный шельф РФ")});
    form->addRow(RadioGroup6);
    SpeedButton10 = Button(main, "SpeedButton10");
    EditRow(form, s7, "KTT", QStringLiteral("Код моря"), {SpeedButton10}, true);
    CheckBox6 = Named(new QCheckBox(QStringLiteral("Признак судна"), main), "CheckBox6");
    form->addRow(CheckBox6);
    EditRow(form, s7, "IMO", QStringLiteral("Номер ИМО"));
    objectGrid->addWidget(main, 0, 0, 2, 1);

    QGroupBox* category = Group(object, QStringLiteral("Категория и надзор"), form);
    ComboBox1 = Named(new QComboBox(category), "ComboBox1");
    // Positions 0 to 3 are matched with CategoryIds, both when the user picks a category and when
    // the stored one is shown.
    ComboBox1->addItems({QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV")});
    form->addRow(QStringLiteral("Категория объекта"), ComboBox1);
    // Makes one row of a read-only text with a picker button. The button is returned through the
    // reference, the memo as the result. The text is a name only; the id of the criterion shown is
    // kept in the memo's control tag by the code that fills it.
    const auto criteria = [&](const char* name, QToolButton*& button, const char* buttonName, const QString& caption) {
        auto* memo = Named(new QPlainTextEdit(category), name);
        memo->setReadOnly(true);
        memo->setMaximumHeight(52);
        button = Button(category, buttonName);
        auto* row = new QHBoxLayout;
        row->addWidget(memo, 1);
        row->addWidget(button);
        form->addRow(caption, row);
        return memo;
    };
    Memo1 = criteria("Memo1", SpeedButton11, "SpeedButton11", QStringLiteral("Критерии отнесения объектов к 1-4 категории"));
    Panel10 = Named(new QWidget(category), "Panel10");
    auto* code = new QHBoxLayout(Panel10);
    code->setContentsMargins(0, 0, 0, 0);
    // The parts of the code are four separate fields of DS7. A dash goes in before each edit
    // except the first, since the layout is still empty then: four edits, three dashes.
    for (const char* field : {"KT", "KP", "PN", "PO"}) {
        if (code->count() > 0)
            code->addWidget(new QLabel(QStringLiteral("-"), Panel10));
        code->addWidget(BoundEdit(Panel10, s7, QString::fromLatin1(field), false, 60));
    }
    form->addRow(QStringLiteral("Код объекта:"), Panel10);
    Memo2 = criteria("Memo2", SpeedButton27, "SpeedButton27", QStringLiteral("Критерии определения уровня надзора"));
    CheckBox12 = Named(new QCheckBox(QStringLiteral("Секретный объект"), category), "CheckBox12");
    CheckBox13 = Named(new QCheckBox(QStringLiteral("Объект в населенном пункте"), category), "CheckBox13");
    CheckBox14 = Named(new QCheckBox(QStringLiteral("Объект использует питьевую воду"), category), "CheckBox14");
    for (QCheckBox* box : {CheckBox12, CheckBox13, CheckBox14})
        form->addRow(box);
    objectGrid->addWidget(category, 0, 1);

    QGroupBox* place = Group(object, QStringLiteral("Фактический адрес"), form);
    SpeedButton8 = Button(place, "SpeedButton8");
    EditRow(form, s6, "ADDRESS", QStringLiteral("Адрес"), {SpeedButton8}, true);
    const std::pair<const char*, const char*> placeFields[] = {
        {"OKTMO", "ОКТМО"}, {"POSTCODE", "Почтовый индекс"}, {"REGION", "Область"}, {"RAYON", "Район"},
        {"CITY", "Город"},  {"VILLAGE", "Населенный пункт"}, {"STREET", "улица"},    {"HOUSE", "дом"},
        {"CORPUS", "корпус"}, {"APARTMENT", "офис (квартира)"}};
    for (const auto& [field, title] : placeFields)
        EditRow(form, s6, field, QString::fromUtf8(title));
    SpeedButton12 = Button(place, "SpeedButton12");
    SpeedButton13 = Button(place, "SpeedButton13", QStringLiteral("+"));
    SpeedButton15 = Button(place, "SpeedButton15", QStringLiteral("x"));
    EditRow(form, s5, "OK29", QStringLiteral("ОКВЭД2 основной"), {SpeedButton12});
    EditRow(form, s5, "OKVEDS", QStringLiteral("Дополнительные"), {SpeedButton13, SpeedButton15}, true);
    objectGrid->addWidget(place, 1, 1);

    QGroupBox* texts = Group(object, QString(), form);
    MemoRow(form, s7, "MONIT", QStringLiteral("Мониторинг состояния и загрязнения окружающей среды"));
    MemoRow(form, s7, "OBOR", QStringLiteral("Применение оборотного водоснабжения"));
    MemoRow(form, s7, "EKOL", QStringLiteral("Программа производственного экологического контроля"));
    objectGrid->addWidget(texts, 2, 0);

    // These buttons are created without a parent and are handed to ListPanel together with the
    // grid they serve.
    ToolButton44 = Button(nullptr, "ToolButton44", QStringLiteral("Ввод"));
    ToolButton45 = Button(nullptr, "ToolButton45", QStringLiteral("Удалить"));
    KVGrid15 = Grid("KVGrid15", source(DS8),
                    {{"EXP_NMB_CONCL", "Номер"}, {"EXP_DATA_CONCL", "Дата"}, {"ORGAN_GEE", "Орган ГЭЭ"}});
    KVGrid15->Columns()[0]->PickList = {QStringLiteral("выбросов"), QStringLiteral("сбросов"), QStringLiteral("обр.отходов")};
    QWidget* expertise = ListPanel(object, QStringLiteral("Заключение ГЭЭ"), KVGrid15, {ToolButton44, ToolButton45});
    expertise->setObjectName(QStringLiteral("Panel26"));
    expertise->setMinimumHeight(150);
    objectGrid->addWidget(expertise, 2, 1);

    GroupBox14 = Named(new QGroupBox(QStringLiteral("Координаты"), object), "GroupBox14");
    GroupBox14->setMinimumHeight(200);
    auto* points = new QVBoxLayout(GroupBox14);
    points->setContentsMargins(2, 2, 2, 2);
    // Only the grid panel of this form is shown here; the form itself stays hidden and goes on
    // handling the points. Placing the panel in GroupBox14 gives it a new parent, which the
    // destructor has to reverse before deleting the form.
    Koor = new TFImpactregKoor(this, true);
    Koor->hide();
    Koor->SetEditButtonsVisible(!IR.ReadOnly);
    points->addWidget(Koor->GridPanel);
    objectGrid->addWidget(GroupBox14, 3, 0, 1, 2);

}

// Lays out the products, technologies and equipment on TabSheet7. Each grid receives a source of
// its own, appended to sources_ after the seven shared ones.
void TFImpactregZ::buildProductsPage()
{
    auto* goods = new QGridLayout(TabSheet7);
    ToolButton2 = Button(nullptr, "ToolButton2", QStringLiteral("Ввод"));
    ToolButton3 = Button(nullptr, "ToolButton3", QStringLiteral("Удалить"));
    ToolButton11 = Button(nullptr, "ToolButton11", QStringLiteral("Классификатор"));
    KVGrid1 = Grid("KVGrid1", source(DS10), {{"KOD34", "Код ОКПД2"}, {"NAME34", "Наименование по ОКПД2"},
                                             {"NKEI", "Ед.изм."}, {"VIP", "Объем"}, {"PRMOSH", "Пр.мощность"}});
    // The ellipsis buttons lead to pickProductCode, which goes by the column's position: column 2,
    // the unit, picks a unit, and the others pick a product code. Moving columns means changing
    // that test too.
    for (int column : {0, 1, 2})
        KVGrid1->Columns()[column]->ButtonStyle = cbsEllipsis;
    // The name belongs to the product code, so it is changed by picking another code and not by
    // typing.
    KVGrid1->Columns()[1]->SetReadOnly(true);
    ProductsPanel = ListPanel(TabSheet7, QStringLiteral("Наименование и объем производимой продукции"), KVGrid1,
                              {ToolButton2, ToolButton3, ToolButton11});
    goods->addWidget(ProductsPanel, 0, 0);
    ToolButton4 = Button(nullptr, "ToolButton4", QStringLiteral("Ввод"));
    ToolButton6 = Button(nullptr, "ToolButton6", QStringLiteral("Удалить"));
    KVGrid2 = Grid("KVGrid2", source(DS11), {{"P4", "Наименование"}, {"P5", "Начало"}, {"P7", "Конец"},
                                             {"P6", "Наилучшим технологиям"}});
    KVGrid2->Columns()[3]->PickList = {QStringLiteral("соответствует"), QStringLiteral("не соответствует")};
    ToolButton20 = Button(nullptr, "ToolButton20", QStringLiteral("Выбор"));
    ToolButton21 = Button(nullptr, "ToolButton21", QStringLiteral("Назад"));
    goods->addWidget(ListPanel(TabSheet7, QStringLiteral("Применяемые на объектах технологии"), KVGrid2,
                               {ToolButton4, ToolButton6, ToolButton20, ToolButton21}),
                     0, 1);
    SetBarButtonVisible(ToolButton20, false);
    SetBarButtonVisible(ToolButton21, false);
    MeansPanel = new QWidget(TabSheet7);
    auto* means = new QHBoxLayout(MeansPanel);
    means->setContentsMargins(0, 0, 0, 0);
    goods->addWidget(MeansPanel, 1, 0, 1, 2);
    ToolButton7 = Button(nullptr, "ToolButton7", QStringLiteral("Ввод"));
    ToolButton8 = Button(nullptr, "ToolButton8", QStringLiteral("Удалить"));
    ToolButton13 = Button(nullptr, "ToolButton13", QStringLiteral("Классификатор"));
    KVGrid4 = Grid("KVGrid4", source(DS12), {{"P2", "Вид ЗВ"}, {"P3", "Наименование"}, {"P8", "Тип, модель"},
                                             {"P7", "Мощность"}, {"P4", "Ед.изм."}, {"P5", "Эффективность,%"}});
    // The grid offers these words as the choices for P2; they are texts, not positions as in the
    // radio groups.
    KVGrid4->Columns()[0]->PickList = {QStringLiteral("воздух"), QStringLiteral("вода"), QStringLiteral("отходы")};
    // Column 4 shows the name of the unit. Its button leads to pickMeansUnit, which stores the
    // name together with the code behind it.
    KVGrid4->Columns()[4]->ButtonStyle = cbsEllipsis;
    means->addWidget(ListPanel(MeansPanel, QStringLiteral("Технические средства по обезвреживанию"), KVGrid4,
                               {ToolButton7, ToolButton8, ToolButton13}));
    ToolButton9 = Button(nullptr, "ToolButton9", QStringLiteral("Ввод"));
    ToolButton10 = Button(nullptr, "ToolButton10", QStringLiteral("Удалить"));
    KVGrid5 = Grid("KVGrid5", source(DS13), {{"P2", "Вид ЗВ"}, {"P3", "Наименование"}, {"P6", "Тип, модель"},
                                             {"P4", "Год уст."}});
    KVGrid5->Columns()[0]->PickList = {QStringLiteral("воздух"), QStringLiteral("водоснабжение"),
                                       QStringLiteral("водоотведение")};
    means->addWidget(ListPanel(MeansPanel, QStringLiteral("Технические средства измерения и учета"), KVGrid5,
                               {ToolButton9, ToolButton10}));

}

// Fills TabSheet8 with the measures, the control programmes and the kind of monitoring. Programmes
// come from DS1a, the rows of PEK with nt 0, and are ordered by year, unlike the sections, which
// hold year 0.
void TFImpactregZ::buildMeasuresPage()
{
    TDataSource *s7 = sources_[6];
    auto* measures = new QVBoxLayout(TabSheet8);
    ToolButton26 = Button(nullptr, "ToolButton26", QStringLiteral("Ввод"));
    ToolButton27 = Button(nullptr, "ToolButton27", QStringLiteral("Удалить"));
    KVGrid3 = Grid("KVGrid3", source(DS9), {{"P12", "Цель мероприятия"}, {"P2", "Наименование"}, {"P14", "Дата нач."},
                                            {"P3", "Дата кон."}, {"P4", "Кап.затраты,руб."}});
    KVGrid3->Columns()[0]->PickList = {QStringLiteral("Снижение выбросов"), QStringLiteral("Снижение сбросов"),
                                       QStringLiteral("Снижение образования отходов")};
    measures->addWidget(ListPanel(TabSheet8, QStringLiteral("Мероприятия по снижению негативного воздействия"), KVGrid3,
                                  {ToolButton26, ToolButton27}),
                        1);
    ToolButton57 = Button(nullptr, "ToolButton57", QStringLiteral("Ввод"));
    ToolButton58 = Button(nullptr, "ToolButton58", QStringLiteral("Удалить"));
    KVGrid16 = Grid("KVGrid16", source(DS1a), {{"YEAR_", "Год разработки"}, {"P18", "Наименование"},
                                               {"P17", "Дата утверждения"}, {"P15", "Кем утверждена (ФИО, должность)"}});
    measures->addWidget(ListPanel(TabSheet8, QStringLiteral("Программа ПЭК"), KVGrid16, {ToolButton57, ToolButton58}), 1);
    auto* monitoring = new QGroupBox(QStringLiteral("Мониторинг состояния и загрязнения окружающей среды"), TabSheet8);
    auto* monitoringForm = new QFormLayout(monitoring);
    SpeedButton28 = Button(monitoring, "SpeedButton28");
    EditRow(monitoringForm, s7, "NVIDMON", QStringLiteral("Вид мониторинга"), {SpeedButton28}, true);
    measures->addWidget(monitoring);

}

// Ties the widgets to what they change. Classifier pickers share one rule: an empty result means
// that the user cancelled, and the stored value stays. Where a displayed name depends on a stored
// code, the row is refreshed after the code is written.
void TFImpactregZ::connectActions()
{
    connect(N1, &QAction::triggered, this, [this] {
        // The first page is about the applicant and the others about the object, so the card that
        // opens follows the page in view.
        const QString code = PageControl1->currentIndex() == 0 ? ApplicantCode : objectCode();
        SelectFromClassifier(QStringLiteral("spisok"), QStringLiteral("kod=") + SqlTextLiteral(code), code, true, false, false);
        // The card may have changed rows that this window holds open, so everything is read anew.
        RFOpenBase();
    });
    connect(N21, &QAction::triggered, this, &TFImpactregZ::loadCoordinates);
    connect(xml1, &QAction::triggered, this, &TFImpactregZ::N16Click);
    connect(XML2, &QAction::triggered, this, &TFImpactregZ::XML2Click);
    // The activated signal comes only from the user, so setting the box in RFOpenBase writes
    // nothing. The basis is cleared because the kinds draw it from different parts of the
    // classifier and the old one would not fit the new kind.
    connect(ComboBox2, &QComboBox::activated, this, [this](int kind) {
        DM->StartEdit(*DS7);
        DS7->FieldByName(QStringLiteral("PRIZAY"))->SetAsInteger(kind);
        DS7->FieldByName(QStringLiteral("PRICI"))->Clear();
        DM->PostAndCommit(*DS7, true);
        showKindOfApplication(kind);
    });
    connect(ComboBox3, &QComboBox::activated, this, [this](int way) {
        DM->StartEdit(*DS7);
        DS7->FieldByName(QStringLiteral("PRIUSL"))->SetAsInteger(way);
        DM->PostAndCommit(*DS7, true);
    });
    connect(SpeedButton29, &QToolButton::clicked, this, [this] {
        // An update (item 1) takes entries with id below 100 and may have several, joined as "a;
        // b". The other kinds take a single entry with id above 100.
        const QString basis =
            ComboBox2->currentIndex() == 1
                ? SelectManyFromClassifier(QStringLiteral("NSI_BASIS_FOR_NVOS_CHANGE"), QStringLiteral("id<100"),
                                           QString(), false, PickersMayEdit(), true)
                      .join(QStringLiteral("; "))
                : SelectFromClassifier(QStringLiteral("NSI_BASIS_FOR_NVOS_CHANGE"), QStringLiteral("id>100"), QString(),
                                       false, PickersMayEdit(), true);
        if (!basis.isEmpty())
            setText(DS7, "PRICI", basis);
    });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        SelectIssuingBody(DS5, "KODRPN", nullptr);
        // Reads the object's row again, so that the read-only NAMERPN field follows the KODRPN
        // just chosen.
        DS5->Refresh();
    });
    connect(SpeedButton6, &QToolButton::clicked, this, &TFImpactregZ::chooseApplicant);
    connect(SpeedButton23, &QToolButton::clicked, this, [this] {
        // Makes the object its own applicant: both arguments of StoreApplicant become the same
        // code. It has to be stored before RFOpenBase, which finds the applicant again from the
        // database and would otherwise bring back the former one.
        ApplicantCode = objectCode();
        StoreApplicant(*DM, objectCode(), ApplicantCode);
        RFOpenBase();
    });
    connect(SpeedButton25, &QToolButton::clicked, this, [this] {
        const QString signer = SelectFromClassifier(QStringLiteral("sprdolj"), QStringLiteral("kodp=") + SqlTextLiteral(objectCode()),
                                                    DS7->FieldByName(QStringLiteral("PODPIS"))->AsString(), false, false,
                                                    true);
        if (!signer.isEmpty())
            setText(DS7, "PODPIS", signer);
    });
    // Item 0 passes 0 as the choice, meaning no size; item 2 passes ApplicantSizeIds[1]. The test
    // on item keeps the index from becoming -1.
    RadioGroup1->OnClick = [this](int item) {
        SetAttributeChoice(*DM, ApplicantCode, ApplicantSizeIds, item > 0 ? ApplicantSizeIds[item - 1] : 0);
    };
    // The same pairs of box and id are repeated in readApplicantAttributes and
    // readObjectAttributes, so a change has to be made in both places. Ids 61 to 64 are read for
    // the applicant, the rest for the object. The clicked signal is not sent by setChecked, so
    // showing the stored flags does not write them back.
    const std::pair<QCheckBox*, int> flags[] = {{CheckBox1, 61}, {CheckBox2, 62},  {CheckBox3, 63},  {CheckBox4, 64},
                                                {CheckBox9, 65}, {CheckBox5, 66},  {CheckBox6, 67},  {CheckBox12, 74},
                                                {CheckBox13, 75}, {CheckBox14, 76}};
    // The id is captured under its own initialiser because a structured binding cannot be captured
    // by name before C++20.
    for (const auto& [box, id] : flags)
        connect(box, &QCheckBox::clicked, this, [this, id = id](bool checked) { SetAttributeFlag(checked, id); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { pickLocality(DS2); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { pickLocality(DS3); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { pickLocality(DS6); });
    connect(SpeedButton24, &QToolButton::clicked, this, [this] {
        // Posts the legal address first, so that an edit in progress is saved together with the
        // copy made from it.
        DM->PostAndCommit(*DS2, true);
        DM->StartEdit(*DS3);
        // NUCODE and ID are left out so that the target row keeps its identity. ADDRESS is left
        // out as well, because the BeforePost handler composes it from the copied parts.
        for (const char* field : {"OKTMO", "OKATO", "POSTCODE", "REGION", "RAYON", "CITY", "VILLAGE", "STREET", "HOUSE",
                                  "CORPUS", "APARTMENT"})
            DS3->FieldByName(QString::fromLatin1(field))
                ->SetAsVariant(DS2->FieldByName(QString::fromLatin1(field))->AsVariant());
        DM->PostAndCommit(*DS3, true);
    });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { pickActivity(DS1, false); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { pickActivity(DS1, true); });
    connect(SpeedButton14, &QToolButton::clicked, this, [this] { setText(DS1, "OKVEDS", QString()); });
    connect(SpeedButton12, &QToolButton::clicked, this, [this] { pickActivity(DS5, false); });
    connect(SpeedButton13, &QToolButton::clicked, this, [this] { pickActivity(DS5, true); });
    connect(SpeedButton15, &QToolButton::clicked, this, [this] { setText(DS5, "OKVEDS", QString()); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] {
        setText(DS5, "TERRITORY", DS5->FieldByName(QStringLiteral("SNAZ"))->AsString());
    });
    connect(SpeedButton26, &QToolButton::clicked, this, [this] {
        SelectFromClassifier(QStringLiteral("spisok"), QStringLiteral("kod=") + SqlTextLiteral(objectCode()), objectCode(), true,
                             false, true);
    });
    const std::pair<TRadioGroup*, const QList<int>*> ranges[] = {
        {RadioGroup2, &OperationStateIds}, {RadioGroup3, &FisheryCategoryIds}, {RadioGroup4, &TerritoryTypeIds}};
    // The item's position selects the attribute id, and the whole list goes along as the set from
    // which one is chosen.
    for (const auto& [group, range] : ranges)
        group->OnClick = [this, range = range](int item) { SetAttributeChoice(*DM, objectCode(), *range, (*range)[item]); };
    // Item 1, regional, removes the federal criteria and empties the memo with its tag, so that no
    // criterion remains on screen for a level that has none. Item 0, federal, stores the general
    // federal attribute; a particular criterion is then picked with SpeedButton27.
    RadioGroup5->OnClick = [this](int item) {
        if (item == 1) {
            DropFederalCriteria(*DM, objectCode());
            Memo2->clear();
            SetControlTag(Memo2, 0);
        } else {
            SetAttributeChoice(*DM, objectCode(), SupervisionIds, FederalSupervisionId);
        }
    };
    connect(ComboBox1, &QComboBox::activated, this,
            [this](int item) { SetAttributeChoice(*DM, objectCode(), CategoryIds, CategoryIds[item]); });
    connect(SpeedButton11, &QToolButton::clicked, this, &TFImpactregZ::pickCategoryCriterion);
    connect(SpeedButton27, &QToolButton::clicked, this, &TFImpactregZ::pickSupervisionCriterion);
    RadioGroup6->OnClick = [this](int item) { setSeaOrShelf(item); };
    connect(SpeedButton10, &QToolButton::clicked, this, &TFImpactregZ::pickSea);
    connect(SpeedButton28, &QToolButton::clicked, this, [this] {
        const QString kind = SelectFromClassifier(QStringLiteral("NSI_ORO_MONITIRING"), QString(),
                                                  DS7->FieldByName(QStringLiteral("VIDMON"))->AsString(), false, PickersMayEdit(), true);
        if (kind.isEmpty())
            return;
        setText(DS7, "VIDMON", kind);
        // The field on the page shows NVIDMON while the code goes to VIDMON, so the row is read
        // again to bring the name up to date.
        DS7->Refresh();
    });
    connect(ToolButton44, &QToolButton::clicked, this, &TFImpactregZ::addExpertise);
    connect(ToolButton45, &QToolButton::clicked, this, [this] { deleteRow(DS8); });
    connect(ToolButton2, &QToolButton::clicked, this, &TFImpactregZ::addProduct);
    connect(ToolButton3, &QToolButton::clicked, this, [this] { deleteRow(DS10); });
    // The bar button and the grid's own ellipsis button take the same path. SelectedIndex 2 is the
    // unit column; on any other column the product code is picked.
    connect(ToolButton11, &QToolButton::clicked, this, [this] { pickProductCode(KVGrid1->SelectedIndex() == 2); });
    KVGrid1->OnEditButtonClick = [this](QObject*) { pickProductCode(KVGrid1->SelectedIndex() == 2); };
    // The number given here must equal the nt in the data set's select: DS11 2, DS12 52, DS13 53,
    // DS9 51. With another number the new row would be stored but would not appear in the grid
    // after the requery.
    connect(ToolButton4, &QToolButton::clicked, this, [this] { addSectionRow(DS11, 2); });
    connect(ToolButton6, &QToolButton::clicked, this, [this] { deleteRow(DS11); });
    connect(ToolButton7, &QToolButton::clicked, this, [this] { addSectionRow(DS12, 52); });
    connect(ToolButton8, &QToolButton::clicked, this, [this] { deleteRow(DS12); });
    connect(ToolButton13, &QToolButton::clicked, this, &TFImpactregZ::pickMeansUnit);
    KVGrid4->OnEditButtonClick = [this](QObject*) { pickMeansUnit(); };
    connect(ToolButton9, &QToolButton::clicked, this, [this] { addSectionRow(DS13, 53); });
    connect(ToolButton10, &QToolButton::clicked, this, [this] { deleteRow(DS13); });
    connect(ToolButton26, &QToolButton::clicked, this, [this] { addSectionRow(DS9, 51); });
    connect(ToolButton27, &QToolButton::clicked, this, [this] { deleteRow(DS9); });
    connect(ToolButton57, &QToolButton::clicked, this, &TFImpactregZ::addProgramme);
    connect(ToolButton58, &QToolButton::clicked, this, [this] { deleteRow(DS1a); });
}

// Closing the window also saves: CloseDataSets posts the edits still open. The coordinates panel
// then returns to its form before that form is deleted, and the sources go last, after their data
// sets are closed.
TFImpactregZ::~TFImpactregZ()
{
    // A newer window may have taken over the pointer, and it must not be cleared by an older one.
    if (ExistingWindow == this)
        ExistingWindow = nullptr;
    // At shutdown the data module may already be gone, and then there is nothing left to post
    // through.
    if (DM)
        CloseDataSets();
    if (Koor) {
        Koor->DocPanel->layout()->addWidget(Koor->GridPanel);   // the panel goes back with its window
        delete Koor.data();
    }
    for (TDataSource* s : sources_)
        delete s;
}

// The object is not stored in the window; it is the module's current one, which changes when the
// navigator's choice is taken in RFOpenBase.
QString TFImpactregZ::objectCode() const
{
    return IR.Factory;
}

// The column at index 2, ORGAN_GEE, is fitted again whenever the window changes size. Adding or
// deleting rows repeats the call.
void TFImpactregZ::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    FitGridColumnToWidth(*KVGrid15, 2, 100);
}

// Writes one field and commits straight away. Empty text becomes a null and not an empty string,
// which is how the x buttons clear the additional activity codes. The post also saves other edits
// pending in the same row.
void TFImpactregZ::setText(TkvIBDataSet* data, const char* field, const QString& text)
{
    DM->StartEdit(*data);
    TField* target = data->FieldByName(QString::fromLatin1(field));
    if (text.isEmpty())
        target->Clear();
    else
        target->SetAsString(text);
    DM->PostAndCommit(*data, true);
}

// Posts everything first and closes afterwards, so that no set is closed while another still holds
// unsaved changes. A data set added to the window has to be listed here, or its edits are not
// posted when the object changes and it stays open on the old one.
void TFImpactregZ::CloseDataSets()
{
    TkvIBDataSet* const sets[] = {DS22, DS21, DS20, DS19, DS18a, DS18, DS17, DS16, DS15, DS14, DS13, DS12,
                                  DS11, DS10, DS9,  DS8,  DS7,   DS6,  ds5a, DS5,  DS4,  DS3,  DS2,  DS1a};
    // Lowered while the sets are posted and closed, and raised again at the end, so that code
    // testing it can tell this phase from the user moving between rows.
    scrolling_ = false;
    for (TkvIBDataSet* data : sets)
        DM->PostAndCommit(*data, false);
    // DS1 is posted last and alone with the flag true; the listed sets pass false. The whole group
    // is thus posted before that one closing call.
    DM->PostAndCommit(*DS1, true);
    for (TkvIBDataSet* data : sets)
        data->Close();
    DS1->Close();
    scrolling_ = true;
}

// Loads the object chosen in the navigator into all pages; it is also the general way to re-read
// after a change elsewhere. The former object's edits must be posted by CloseDataSets before
// TakeNavigatorChoice moves to the new object.
void TFImpactregZ::RFOpenBase()
{
    CloseDataSets();
    TakeNavigatorChoice(RF);
    const QString code = objectCode();
    // With no object chosen the pages are hidden and the data sets stay closed, so there are no
    // fields to edit without a row behind them.
    PageControl1->setVisible(!code.isEmpty());
    if (code.isEmpty())
        return;
    // The applicant is found from the object each time, so any earlier value of ApplicantCode is
    // replaced here. It is needed at once for DS1 to DS4.
    ApplicantCode = ApplicantCodeOf(*DM, code);
    // Sets the select parameters by name before opening; the names must match those in the data
    // set's select text.
    const auto open = [](TkvIBDataSet* data, std::initializer_list<std::pair<const char*, QVariant>> params) {
        for (const auto& [name, value] : params)
            SetSelectParam(data, name, value);
        data->Open();
    };
    open(DS1, {{"KOD", ApplicantCode}});
    open(DS1a, {{"KODP", code}});
    open(DS2, {{"NUCODE", ApplicantCode}});
    // The values repeat the conditions of the select, NUCODE and ID 0, so that a row made from
    // them belongs to this same data set. The other EnsureRow calls follow the same rule with
    // their own keys.
    EnsureRow(DS2, {{"NUCODE", ApplicantCode}, {"ID", 0}});
    open(DS3, {{"NUCODE", ApplicantCode}});
    EnsureRow(DS3, {{"NUCODE", ApplicantCode}, {"ID", 2}});
    open(DS4, {{"KODP", ApplicantCode}});
    EnsureRow(DS4, {{"ID", DM->NewId()}, {"KODP", ApplicantCode}, {"KODD", 1}});
    open(DS5, {{"KOD", code}});
    open(ds5a, {{"KODP", code}});
    EnsureRow(ds5a, {{"KODP", code}, {"REG", IR.Region}, {"ID", DM->NewId()}});
    readApplicantAttributes();
    open(DS6, {{"NUCODE", code}});
    EnsureRow(DS6, {{"NUCODE", code}, {"ID", 2}});
    readObjectAttributes();
    // The application row is ensured before DS7 is opened, unlike the address rows, so the select
    // already finds it. The lines below read KT and PRIZAY from it.
    EnsureApplicationRow(*DM, code);
    open(DS7, {{"KODP", code}});
    RadioGroup6->SetItemIndex(SeaShelfItem(DS7->FieldByName(QStringLiteral("KT"))->AsString()));
    const int kind = DS7->FieldByName(QStringLiteral("PRIZAY"))->AsInteger();
    // Setting the index in code does not send activated, so nothing is written, and the visibility
    // has to be brought in line by the explicit call that follows.
    ComboBox2->setCurrentIndex(kind);
    showKindOfApplication(kind);
    open(DS8, {{"KODP", code}});
    for (TkvIBDataSet* section : {DS9, DS11, DS12, DS13})
        open(section, {{"KODP", code}, {"REG", IR.Region}});
    // Besides the object, the year decides which volumes are joined; products without a volume in
    // IR.Year are listed with an empty one.
    open(DS10, {{"KODP", code}, {"YEAR_", IR.Year}});
    Koor->OpenPoints(code);
    openImpactLists(code);
}

// Shows the applicant's size and signs, so ApplicantCode has to be set beforehand.
void TFImpactregZ::readApplicantAttributes()
{
    const int size = FirstAttribute(*DM, ApplicantCode, ApplicantSizeIds);
    // The shift by one makes room for the item that stands for no size: the first id in the list
    // gives item 1. An id that is not in the list gives -1 + 1 = 0, the same item.
    RadioGroup1->SetItemIndex(size == 0 ? 0 : ApplicantSizeIds.indexOf(size) + 1);
    const std::pair<QCheckBox*, int> boxes[] = {{CheckBox1, 61}, {CheckBox2, 62}, {CheckBox3, 63}, {CheckBox4, 64}};
    for (const auto& [box, id] : boxes)
        box->setChecked(HasAttribute(*DM, ApplicantCode, id));
}

// Shows what is stored as attributes of the object, not as columns. The radio groups must be set
// before the memos, because the supervision memo depends on the item of RadioGroup5.
void TFImpactregZ::readObjectAttributes()
{
    const QString code = objectCode();
    const std::pair<TRadioGroup*, const QList<int>*> groups[] = {{RadioGroup2, &OperationStateIds},
                                                                 {RadioGroup5, &SupervisionIds},
                                                                 {RadioGroup4, &TerritoryTypeIds},
                                                                 {RadioGroup3, &FisheryCategoryIds}};
    // These groups have no item for an absent value. When the id found is not in the list, indexOf
    // gives -1 and no item is selected.
    for (const auto& [group, range] : groups)
        group->SetItemIndex(range->indexOf(FirstAttribute(*DM, code, *range)));
    const std::pair<QCheckBox*, int> boxes[] = {{CheckBox9, 65},  {CheckBox5, 66},  {CheckBox6, 67},
                                                {CheckBox12, 74}, {CheckBox13, 75}, {CheckBox14, 76}};
    for (const auto& [box, id] : boxes)
        box->setChecked(HasAttribute(*DM, code, id));
    ComboBox1->setCurrentIndex(CategoryIds.indexOf(FirstAttribute(*DM, code, CategoryIds)));
    // A supervision criterion applies to the federal level only, which is item 0. For other items
    // an empty node is used, which leaves the memo without text.
    const TAttributeNode federal =
        RadioGroup5->ItemIndex() == 0 ? LowestLeafAttribute(*DM, code, {FederalSupervisionId}) : TAttributeNode();
    Memo2->setPlainText(federal.Name);
    SetControlTag(Memo2, federal.Id);
    // The search starts from all category ids and goes down to the most detailed attribute, so the
    // memo names the particular criterion while the combo box shows the category above it.
    const TAttributeNode criterion = LowestLeafAttribute(*DM, code, CategoryIds);
    Memo1->setPlainText(criterion.Name);
    SetControlTag(Memo1, criterion.Id);
}

// An application for adding (kind 0) has neither a code nor a basis for change, so both are
// hidden; kinds 1 and 2 show them. It only changes the display and has to be called wherever the
// kind is set.
void TFImpactregZ::showKindOfApplication(int kind)
{
    for (QWidget* widget : {static_cast<QWidget*>(Panel10), static_cast<QWidget*>(Label105),
                            static_cast<QWidget*>(DBMemo1), static_cast<QWidget*>(SpeedButton29)})
        widget->setVisible(kind > 0);
    // The caption of Panel10 was created by addRow from a text and has no pointer in the window.
    // Hiding the whole row takes that caption along; hiding the panel alone would leave it
    // standing.
    if (auto* form = qobject_cast<QFormLayout*>(Panel10->parentWidget()->layout()))
        form->setRowVisible(Panel10, kind > 0);
}

void TFImpactregZ::SetAttributeFlag(bool present, int attributeId)
{
    // The qualified name is required: inside the class the method hides the free function of the
    // same name. AttributeCode chooses between the applicant and the object by the attribute's id.
    impactreg::SetAttributeFlag(*DM, AttributeCode(attributeId, ApplicantCode, objectCode()), present, attributeId);
}

// True when the object has at least one row in any of the three tables: B0302 for year 0,
// WATER_OBJ with class 1, or POLIGONS. RDB$DATABASE is Firebird's table with a single row, so the
// query yields either one row or none, and a non-empty result is the answer. The navigator asks
// this through OnGetHasData.
bool TFImpactregZ::RFGetHasData(const QString& factory)
{
    return !DM->GetSQL(QStringLiteral("select 1 from rdb$database where exists(select niz from b0302 where kodp=:k1 "
                                      "and year_=0) or exists(select id from water_obj where kodp=:k2 and klass=1) or "
                                      "exists(select id from poligons where kodp=:k3)"),
                       {factory, factory, factory})
                .isEmpty();
}

void TFImpactregZ::pickLocality(TkvIBDataSet* address)
{
    PickAddressLocality(*address);
}

// With many false the chosen code replaces OK29. With many true the chosen codes are added to the
// text already in OKVEDS, and the main code is not touched.
void TFImpactregZ::pickActivity(TkvIBDataSet* data, bool many)
{
    if (!many) {
        const QString code = SelectFromClassifier(QStringLiteral("klok29"), QString(),
                                                  data->FieldByName(QStringLiteral("OK29"))->AsString(), false, PickersMayEdit(), true);
        if (!code.isEmpty()) {
            setText(data, "OK29", code);
            data->Refresh();
        }
        return;
    }
    const QStringList codes =
        SelectManyFromClassifier(QStringLiteral("klok29"), QString(), QString(), false, PickersMayEdit(), true);
    if (codes.isEmpty())
        return;
    QString okveds = data->FieldByName(QStringLiteral("OKVEDS"))->AsString();
    // The separator is left out only while the text is empty: 01.11 followed by 01.12 gives
    // "01.11, 01.12", with no comma at the front.
    for (const QString& code : codes)
        okveds += (okveds.isEmpty() ? QString() : QStringLiteral(", ")) + code;
    setText(data, "OKVEDS", okveds);
}

// StoreCategoryCriterion does the storing and may refuse; in that case the memo, its tag and the
// category keep their former values.
void TFImpactregZ::pickCategoryCriterion()
{
    const QString id = SelectFromClassifier(QStringLiteral("ATTR_ONV"), QString(), QString(), false, PickersMayEdit(), true);
    if (id.isEmpty())
        return;
    const TCategoryCriterion result = StoreCategoryCriterion(*DM, objectCode(), id.toInt());
    if (!result.Error.isEmpty()) {
        QMessageBox::information(this, ModuleCaption, result.Error);
        return;
    }
    Memo1->setPlainText(result.Criterion.Name);
    SetControlTag(Memo1, result.Criterion.Id);
    // A criterion may bring its category with it. Zero means that there is none to show, and the
    // combo box stays as it was. Setting the index here does not run the handler that stores a
    // category.
    if (result.Category != 0)
        ComboBox1->setCurrentIndex(CategoryIds.indexOf(result.Category));
}

void TFImpactregZ::pickSupervisionCriterion()
{
    // Leaves at once unless the federal level is selected; with no level chosen the index is -1
    // and nothing happens either.
    if (RadioGroup5->ItemIndex() != 0)
        return;
    const QString id = SelectFromClassifier(QStringLiteral("NU_UR"), QString(), QString(), false, PickersMayEdit(), true);
    if (id.isEmpty())
        return;
    const TAttributeNode criterion = StoreSupervisionCriterion(*DM, objectCode(), id.toInt());
    Memo2->setPlainText(criterion.Name);
    SetControlTag(Memo2, criterion.Id);
}

// The choice is held inside KT, so SeaShelfKt works out the new text from the old one. Nothing is
// written when the two agree, for example when the current item is clicked again.
void TFImpactregZ::setSeaOrShelf(int item)
{
    const QString kt = DS7->FieldByName(QStringLiteral("KT"))->AsString();
    const QString changed = SeaShelfKt(kt, item);
    if (changed != kt)
        setText(DS7, "KT", changed);
}

void TFImpactregZ::pickSea()
{
    const int item = RadioGroup6->ItemIndex();
    // On land, item 0, or with no item selected there is no sea to choose.
    if (item != 1 && item != 2)
        return;
    // KT holds a letter followed by the sea's code, so the character at index 1 is the current
    // choice: for "М5" the classifier opens at 5.
    const QString sea = SelectFromClassifier(QStringLiteral("SPR02_SEA"), QStringLiteral("id=34"),
                                             DS7->FieldByName(QStringLiteral("KT"))->AsString().mid(1, 1), false, false,
                                             true);
    // Item 1 writes the letter М and item 2 the letter Ш before the chosen code, so the new KT
    // agrees with the radio group.
    if (!sea.isEmpty())
        setText(DS7, "KT", (item == 1 ? QStringLiteral("М") : QStringLiteral("Ш")) + sea);
}

// After a choice the whole window is reloaded, because the names, both addresses, the head's
// details and the attributes all depend on the applicant.
void TFImpactregZ::chooseApplicant()
{
    const QString chosen = ChooseApplicant(ApplicantCode);
    if (chosen.isEmpty())
        return;
    ApplicantCode = chosen;
    RFOpenBase();
}

// The open row is posted before the requery, since reading the list again would lose an edit in
// progress. The row is inserted by the core routine outside the data set, which is why the list
// must be read again before the cursor can be placed on the new id.
void TFImpactregZ::addSectionRow(TkvIBDataSet* data, int nt)
{
    DM->PostAndCommit(*data, true);
    const QString id = AddSectionRow(*DM, objectCode(), IR.Region, nt);
    data->ReQuery();
    data->Locate(QStringLiteral("ID"), id, {});
}

// Works like addSectionRow, but a programme belongs to a year, so the current one is passed, while
// the sections are read for year 0.
void TFImpactregZ::addProgramme()
{
    DM->PostAndCommit(*DS1a, true);
    const QString id = AddProgrammeRow(*DM, objectCode(), IR.Region, IR.Year);
    DS1a->ReQuery();
    DS1a->Locate(QStringLiteral("ID"), id, {});
}

// The new product has no volume row yet, and the outer join in the select is what lets it appear
// in the list. The volume is created when VIP is first filled in and posted.
void TFImpactregZ::addProduct()
{
    DM->PostAndCommit(*DS10, true);
    const QString id = AddProductRow(*DM, objectCode());
    DS10->ReQuery();
    DS10->Locate(QStringLiteral("ID"), id, {});
}

// Changes the current product, so an empty list ends the call. The present value is given to the
// classifier, and setText then posts the row, which also saves a volume typed into it.
void TFImpactregZ::pickProductCode(bool unit)
{
    if (DS10->IsEmpty())
        return;
    const char* field = unit ? "KEI" : "KOD34";
    const QString code = SelectFromClassifier(unit ? QStringLiteral("kleik") : QStringLiteral("KLOK034"), QString(),
                                              DS10->FieldByName(QString::fromLatin1(field))->AsString(), false, PickersMayEdit(), true);
    if (!code.isEmpty())
        setText(DS10, field, code);
}

// A unit is kept twice in these rows: the name in P4, shown in the grid, and the code in P6, which
// the classifier gets as the current value. Both are set in one edit, so that name and code cannot
// come apart.
void TFImpactregZ::pickMeansUnit()
{
    if (DS12->IsEmpty())
        return;
    const QString unit = SelectFromClassifier(QStringLiteral("kleik"), QString(),
                                              DS12->FieldByName(QStringLiteral("P6"))->AsString(), false, PickersMayEdit(), true);
    if (unit.isEmpty())
        return;
    DM->StartEdit(*DS12);
    DS12->FieldByName(QStringLiteral("P4"))->SetAsString(DM->GetSQL(QStringLiteral("select name from kleik where kei=:kei"), {unit}));
    DS12->FieldByName(QStringLiteral("P6"))->SetAsString(unit);
    DM->PostAndCommit(*DS12, true);
}

void TFImpactregZ::addExpertise()
{
    DM->PostAndCommit(*DS8, true);
    // Insertion is allowed just for this one row and switched off again after the post, so the
    // grid cannot start another by itself. Both keys are filled before the post.
    DS8->CanInsert = true;
    DS8->Append();
    DS8->FieldByName(QStringLiteral("KODP"))->SetAsString(objectCode());
    DS8->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
    DM->PostAndCommit(*DS8, true);
    DS8->CanInsert = false;
    FitGridColumnToWidth(*KVGrid15, 2, 100);
}

// Shared by the delete buttons. A closed or empty set is left alone. Column widths and the
// dependent lists are brought up to date after the call, whether or not the user confirmed the
// deletion.
void TFImpactregZ::deleteRow(TkvIBDataSet* data)
{
    if (!data->Active() || data->IsEmpty())
        return;
    ConfirmAndDeleteRecord(*data);
    FitGridColumnToWidth(*KVGrid15, 2, 100);
    afterImpactRowDeleted(data);
}

// Opens one of three maps at a point set beforehand in mapPoint_ or, without one, at the centre
// worked out from the object's coordinates.
void TFImpactregZ::openWebMap(int which)
{
    const TGeoPoint centre = mapPoint_ ? *mapPoint_ : Koor->ComputeObjectCentre();
    // The point serves a single call. If it were kept, the next map would open there and not at
    // the object's centre.
    mapPoint_.reset();
    // A pair of zeros is taken to mean that no coordinates are known, and no map is opened.
    if (centre.Latitude == 0 && centre.Longitude == 0)
        return;
    const QString keys[] = {YandexMapKey, GoogleMapKey, CadastralMapKey};
    // The host comes from the settings file and only the path is built in the code; without a host
    // the user is told which key to fill in. The number of the map selects the key here and the
    // path below, so both must follow the menu's order.
    const QString host = ReadRegisterSiteHost(IR.IniFileName, keys[which]);
    if (host.isEmpty()) {
        QMessageBox::information(this, ModuleCaption,
                                 QStringLiteral("Адрес карты не задан в настройках ([REGISTERS] %1).").arg(keys[which]));
        return;
    }
    OpenWebAddress(host + (which == 0   ? YandexMapPath(centre)
                           : which == 1 ? GoogleMapPath(centre)
                                        : CadastralCentrePath(centre.Latitude, centre.Longitude)));
}

// Reads the whole file into lines before handing them on, so Koor alone decides how a line becomes
// a point. A cancelled file dialog ends quietly, while a file that cannot be opened is reported.
void TFImpactregZ::loadCoordinates()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Загрузка  координат"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(this, ModuleCaption, QStringLiteral("Не удалось открыть файл %1.").arg(path));
        return;
    }
    QStringList lines;
    QTextStream stream(&file);
    while (!stream.atEnd())
        lines << stream.readLine();
    Koor->LoadPointsFromLines(lines);
}

// Creates the navigator and runs it; from then on each choice made there comes back as a call to
// RFOpenBase. The handlers must be attached before Execute.
void TFImpactregZ::ExecuteDocked(const TImpactTask& task)
{
    setWindowTitle(task.Caption);
    RF = CreateApplicationNavigator(this, task, PopupMenu1, QStringLiteral("USERNAME"), [this] { RFOpenBase(); });
    // The guarded pointer turns null when the window is destroyed, so a late question from the
    // navigator is answered with false and does not reach a dead object.
    QPointer<TFImpactregZ> self(this);
    RF->OnGetHasData = [self](const QString&, const QString& factory, const QString&, bool& hasData) {
        hasData = self && self->RFGetHasData(factory);
    };
    RF->Execute();
}

void RegisterApplicationWindow()
{
    // The window lives on the stack of this call: returning destroys it, and its destructor posts
    // the open edits. A task with the FromXml value loads applications from files without ever
    // running the navigator. Both ways return an empty string.
    RegisterOpener(QStringLiteral("TFImpactregZ"), [](const TImpactTask& task) {
        TFImpactregZ window;
        if (task.Values.value(QStringLiteral("FromXml")).toBool()) {
            window.LoadApplicationsFromFiles();
            return QString();
        }
        window.ExecuteDocked(task);
        return QString();
    });
}

}   // namespace impactreg
