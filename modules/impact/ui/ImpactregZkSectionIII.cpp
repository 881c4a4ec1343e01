// Section III.I of the permit application window: the class I-II sources with their pollutants,
// the products' sources, the site's meteorology with posts and background, the main contributors,
// the measures and the adverse-weather regimes, and the selection mode that takes sources into
// those pages and the quotas page.

#include "modules/impact/ui/ImpactregZk.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/PermitRegimes.h"
#include "modules/impact/core/PermitSources.h"
#include "modules/impact/ui/ApplicationPanels.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/ImpactWidgets.h"
#include "modules/impact/ui/ImpactregZk16.h"
#include "modules/impact/ui/PermitFields.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Format.h"
#include "platform/ui/DBEdit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace impactreg {

namespace {

// Guidance shown under the stratification coefficient field on the meteorology page. It is display
// text: the coefficient is typed into KFSTR by hand, and nothing here ties the entered number to
// the regions listed.
const char* const CoefficientHelp =
    "140 - для Московской, Тульской, Рязанской, Владимирской, Калужской, Ивановской областей.\n"
    "160 - для Европейской территории РФ и Урала севернее 52° с.ш. (за исключением Центра ЕТР).\n"
    "180 - для Европейской территории РФ и Урала от 50 до 52° с.ш. (за исключением попадающих  в эту зону "
    "перечисленных выше в списке районов).\n"
    "200 - для Европейской территории РФ: районов южнее 50° с.ш., остальных районов Нижнего Поволжья,  Кавказа; "
    "Азиатской территории РФ; Дальнего Востока и остальной территории Сибири.\n"
    "250 - для районов Средней Азии южнее 40° с.ш., Бурятской АССР и Читинской области.";

// Decodes the text as UTF-8, which the narrow Cyrillic literals in this file depend on, and wraps
// it so that a long section title grows downwards instead of forcing the page to be wide.
QLabel* Heading(QWidget* parent, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setWordWrap(true);
    return label;
}

// Builds the key that identifies a source between pages from the row the dataset stands on. The
// caller must make sure there is such a row, either by testing Active and IsEmpty or by being
// inside a loop over the rows.
TSourceKey CurrentSource(TDataSet* data)
{
    return TSourceKey{PermitText(data, "KODP"), PermitText(data, "REG"), data->FieldByName(QStringLiteral("NIZ"))->AsInteger()};
}

// Carries the same three fields as CurrentSource, but as named query parameters. The lower-case
// names have to agree with the placeholders in the select from SourcePollutantsSelect, so change
// both together.
QVariantMap SourceParams(TDataSet* data)
{
    return {{QStringLiteral("kodp"), PermitText(data, "KODP")},
            {QStringLiteral("reg"), PermitText(data, "REG")},
            {QStringLiteral("niz"), data->FieldByName(QStringLiteral("NIZ"))->AsInteger()}};
}

}   // namespace

// Creates the datasets first, because the page builders bind grids and edits to them, then the six
// pages, then the menu. Handlers are attached separately in connectSectionIII, and the selects are
// run later by openSectionIII when a page is needed.
void TFImpactregZk::buildSectionIII()
{
    // DS16b and DS16c get no table name. productSources opens them with a fixed false where the
    // editable lists pass IsLeaf or true, and the links behind them are changed by direct SQL and
    // LinkSourcesToProduct.
    DS16 = WindowDataSet(this, "DS16", "B0302");
    DS16a = WindowDataSet(this, "DS16a", "B0304");
    DS16b = WindowDataSet(this, "DS16b", nullptr);
    DS16c = WindowDataSet(this, "DS16c", nullptr);
    DS17 = WindowDataSet(this, "DS17", "METRCHAR");
    DS17a = WindowDataSet(this, "DS17a", "BACK_CONC_POST");
    DS17b = WindowDataSet(this, "DS17b", "BACK_CONC");
    DS18a = WindowDataSet(this, "DS18a", "B0304MAP");
    DS18 = WindowDataSet(this, "DS18", "B0302MAX");
    DS19 = WindowDataSet(this, "DS19", "B0309");
    DS19a = WindowDataSet(this, "DS19a", "B0309G");
    DS19b = WindowDataSet(this, "DS19b", "B0304P");
    // The three regimes share the table B0302NMU and are told apart by the rejim value in their
    // selects. Index 0 holds regime 1 and index 2 holds regime 3, so code that passes a regime
    // number to the database adds 1 to the index.
    for (int regime = 0; regime < 3; ++regime)
        RegimeData[regime] = WindowDataSet(this, regime == 0 ? "DS20" : regime == 1 ? "DS20a" : "DS20b", "B0302NMU");
    // New rows need key fields that a blank grid row would lack, so inserting from these lists is
    // switched off. Rows come from the entry buttons, the classifier pickers and the selection
    // mode instead. DS17 is not part of this list.
    for (TkvIBDataSet* list : {DS16, DS16a, DS16b, DS16c, DS17a, DS17b, DS18a, DS18, DS19, DS19a, DS19b, RegimeData[0],
                               RegimeData[1], RegimeData[2]})
        list->CanInsert = false;

    auto* layout = new QVBoxLayout(SectionIII);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl4 = Named(new QTabWidget(SectionIII), "PageControl4");
    layout->addWidget(PageControl4);
    // The page positions are a contract: the menu below, openSectionIII and the selection targets
    // all use these numbers. Moving a page means changing them together. The tab bar is hidden, so
    // the captions "0" to "5" are not seen and the menu does the navigation.
    for (int page = 0; page < 6; ++page)
        PageControl4->addTab(new QWidget, QString::number(page));
    PageControl4->tabBar()->hide();
    buildSourcesPage(PageControl4->widget(0));
    buildProductSourcesPage(PageControl4->widget(1));
    buildMeteorologyPage(PageControl4->widget(2));
    buildContributionsPage(PageControl4->widget(3));
    buildMeasuresPage(PageControl4->widget(4));
    buildRegimesPage(PageControl4->widget(5));

    SectionIIIMenu = new QMenu(this);
    // A number from 0 up is a page of PageControl4, while -1 and -2 start something outside it.
    // Several items may share a page: 3.1.1 and 3.1.2 both open page 0, and 3.1.4 and 3.1.6 both
    // open page 2.
    const std::pair<const char*, int> items[] = {
        {"3.1.1 Отчет по инвентаризации выбросов высокотоксичных веществ, веществ, обладающих канцерогенными, "
         "мутагенными свойствами (веществ I, II классов опасности",
         0},
        {"3.1.2. Перечень высокотоксичных веществ, веществ, обладающих канцерогенными, мутагенными свойствами (веществ "
         "I, II классов опасности)",
         0},
        {"3.1.3. Расчеты показателей удельных выбросов высокотоксичных веществ", 1},
        {"3.1.4. Данные о физико-климатических характеристиках района расположения, данные о фоновом загрязнении "
         "атмосферного воздуха",
         2},
        {"3.1.5. Расчеты рассеивания выбросов высокотоксичных веществ", -1},
        {"3.1.6. Учет фонового загрязнения атмосферного воздуха", 2},
        {"3.1.7. Перечень источников, создающих основной вклад в загрязнение атмосферного воздуха", 3},
        {"3.1.8. Оценка снижения воздействия выбросов от конкретного стационарного источника после реализации "
         "мероприятий",
         4},
        {"3.1.9. План регулирования выбросов загрязняющих веществ в атмосферный воздух при неблагоприятных "
         "метеорологических условиях",
         5},
        {"3.1.10. Предложения по нормативам допустимых выбросов", -2}};
    for (const auto& [caption, page] : items) {
        QAction* item = SectionIIIMenu->addAction(QString::fromUtf8(caption));
        // The page is captured by value through an initialiser, because C++17 does not let a
        // lambda capture a structured binding by its plain name, and the loop variable is gone by
        // the time the item is triggered.
        connect(item, &QAction::triggered, this, [this, page = page] {
            if (page == -1) {
                ShowDispersionCalculations();
                return;
            }
            if (page == -2) {
                ShowEmissionNormProposals();
                return;
            }
            // Both page controls are switched before OpenActivePage, which takes no argument and
            // so has to find the wanted page already current.
            PageControl1->setCurrentWidget(SectionIII);
            PageControl4->setCurrentIndex(page);
            OpenActivePage();
            if (page == 5)
                RegimeGrid[0]->setFocus();
        });
    }
}

void TFImpactregZk::ShowDispersionCalculations()
{
    ShowOtherModuleTask(QStringLiteral("Airguard.dll"), QStringLiteral("3800"));
}

// Borrows the shared IR.Year for the length of one call. The old value is put back straight
// afterwards because other code of the window, such as the financing years, reads the same field.
void TFImpactregZk::ShowEmissionNormProposals()
{
    // The proposals are kept once per enterprise: the form runs for year 0.
    const int year = IR.Year;
    IR.Year = 0;
    ShowJavaTaskForm(QStringLiteral("3240"));
    IR.Year = year;
}

// The page works in two modes: ordinary editing of sources, and picking sources for another page.
// ToolButton56, 57, 58 and 64 belong to the picking mode; EnterSelection shows them and hides
// SourcesPrint, and LeaveSelection does the reverse.
void TFImpactregZk::buildSourcesPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Heading(page, "Стационарные источники выбросов ЗВ в атмосферу"));
    ToolButton56 = Button(nullptr, "ToolButton56", QStringLiteral("Выбор"));
    ToolButton51 = Button(nullptr, "ToolButton51", QStringLiteral("Ввод"));
    ToolButton51->setToolTip(QStringLiteral("При вводе источника выберите вещества I-II классов опасности"));
    ToolButton52 = Button(nullptr, "ToolButton52", QStringLiteral("Удалить"));
    ToolButton53 = Button(nullptr, "ToolButton53", QStringLiteral("Классификатор"));
    ToolButton57 = Button(nullptr, "ToolButton57", QStringLiteral("Отметить"));
    ToolButton58 = Button(nullptr, "ToolButton58", QStringLiteral("Отметить все"));
    SourcesPrint = Button(nullptr, "SourcesPrint", QStringLiteral("Печать"));
    auto* prints = new QMenu(SourcesPrint);
    N31III3 = prints->addAction(QStringLiteral("3.1.1. Отчет по инвентаризации выбросов высокотоксичных веществ, веществ, "
                                               "обладающих канцерогенными, мутагенными свойствами (веществ I, II классов "
                                               "опасности"));
    N32III3 = prints->addAction(QStringLiteral("3.2.2. Перечень высокотоксичных веществ, веществ, обладающих "
                                               "канцерогенными, мутагенными свойствами (веществ I, II классов опасности)"));
    SourcesPrint->setMenu(prints);
    SourcesPrint->setPopupMode(QToolButton::InstantPopup);
    ToolButton64 = Button(nullptr, "ToolButton64", QStringLiteral("Назад"));
    TDataSource* sources = source(DS16);
    KVGrid19 = Grid("KVGrid19", sources,
                    {{"NIZ", "№ист."}, {"NKIZ", "Наименование"}, {"NTIZ", "Тип источника"}, {"VS", "Высота,м"},
                     {"DL", "Длина,м"}, {"SH", "Ширина,м"}, {"DI", "Диаметр,м"}, {"TE", "Тгвс,°С"}, {"SK", "Скорость,м/с"},
                     {"OB", "Объем ГВС,м3/с"}});
    // Columns are addressed by position, here DL and SH. A column inserted further left would
    // shift these two, and also column 2, which the type picker tests by number.
    for (int hidden : {4, 5})
        KVGrid19->Column(hidden)->SetVisible(false);
    // The grid shows the type's name, but what is stored is the code TIZ. Typing is therefore
    // blocked and the ellipsis button leads to the classifier picker set up in connectSectionIII.
    KVGrid19->Column(2)->ButtonStyle = cbsEllipsis;
    KVGrid19->Column(2)->SetReadOnly(true);
    // Ticked sources show in red.
    KVGrid19->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool) {
        // The test reads the row DS16 stands on while a cell is being painted. Ticking changes no
        // data and so causes no redraw by itself, which is why the tick handlers call update on
        // the grid's viewport.
        if (IndexOfSelectedSource() >= 0)
            fontColor = Qt::red;
    };
    QWidget* list = ListPanel(page, QString(), KVGrid19,
                              {ToolButton56, ToolButton51, ToolButton52, ToolButton53, ToolButton57, ToolButton58,
                               SourcesPrint, ToolButton64});
    layout->addWidget(list, 2);
    QFormLayout* form = nullptr;
    QGroupBox* place = Group(page, QStringLiteral("Координаты источника:"), form);
    SourceX1 = EditRow(form, sources, "KN1", QStringLiteral("X1"));
    SourceY1 = EditRow(form, sources, "KN2", QStringLiteral("Y1"));
    // The second point is kept in members because DS16AfterScroll enables or disables it according
    // to the source number.
    SourceX2 = EditRow(form, sources, "KK1", QStringLiteral("X2"));
    SourceY2 = EditRow(form, sources, "KK2", QStringLiteral("Y2"));
    SourcesWhere = ReadOnlyMemo(place, sources, "SourcesWhere");
    form->addRow(SourcesWhere);
    layout->addWidget(place);

    layout->addWidget(Heading(page, "Количество и состав выбросов"));
    ToolButton48 = Button(nullptr, "ToolButton48", QStringLiteral("Ввод"));
    ToolButton49 = Button(nullptr, "ToolButton49", QStringLiteral("Удалить"));
    ToolButton50 = Button(nullptr, "ToolButton50", QStringLiteral("Классификатор"));
    KVGrid20 = Grid("KVGrid20", source(DS16a),
                    {{"KDZV", "Код ЗВ"}, {"NZV", "Наименование ЗВ"}, {"KOP", "Кл.оп."}, {"MOS", "Мощность выброса,г/с"},
                     {"MOG", "Факт.масса,т/год"}});
    // Code, name and hazard class follow from the classifier, so they are changed through
    // replaceSourcePollutant, which guards against duplicates. The two emission figures stay open
    // for typing.
    for (int column : {0, 1, 2})
        KVGrid20->Column(column)->SetReadOnly(true);
    layout->addWidget(ListPanel(page, QString(), KVGrid20, {ToolButton48, ToolButton49, ToolButton50}), 1);
    StretchColumnOnResize(KVGrid19, 1, 150);
    StretchColumnOnResize(KVGrid20, 1, 150);
}

// The product chosen in the upper grid drives both lower grids: productSources loads its linked
// sources and their pollutants. The pollutant list depends on the product and not on the row
// selected among the linked sources.
void TFImpactregZk::buildProductSourcesPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Heading(page, "3.1.3.Расчеты показателей удельных выбросов высокотоксичных веществ, веществ, "
                                    "обладающих канцерогенными, мутагенными свойствами (веществ I, II классов опасности) в "
                                    "атмосферный воздух"));
    KVGrid21 = Grid("KVGrid21", source(prod),
                    {{"KOD34", "ОКПД2"}, {"GOST", "ТУ, ГОСТ"}, {"NAMEGOST", "Наименование по ТУ, ГОСТ"}, {"NKEI", "Ед.изм."},
                     {"PRMOSH", "Пр.мощность"}});
    KVGrid21->ReadOnly = true;
    layout->addWidget(KVGrid21, 1);
    auto* names = new QFormLayout;
    layout->addLayout(names);
    TDataSource* products = source(prod);
    for (const auto& [field, caption] :
         {std::pair{"NAMEGOST", "Наименование по ТУ, ГОСТ"}, std::pair{"NAME34", "Наименование по ОКПД2"}})
        MemoRow(names, products, field, QString::fromUtf8(caption))->setReadOnly(true);
    ToolButton54 = Button(nullptr, "ToolButton54", QStringLiteral("Ввод"));
    ToolButton54->setToolTip(QStringLiteral("При вводе источника выберите вещества I-II классов опасности"));
    ToolButton55 = Button(nullptr, "ToolButton55", QStringLiteral("Удалить"));
    TDataSource* linked = source(DS16b);
    KVGrid22 = Grid("KVGrid22", linked, {{"NIZ", "№ист."}, {"NKIZ", "Наименование"}, {"NTIZ", "Тип источника"}});
    KVGrid22->ReadOnly = true;
    ToolButton114 = Button(nullptr, "ToolButton114", QStringLiteral("Печать"));
    layout->addWidget(ListPanel(page, QString(), KVGrid22, {ToolButton54, ToolButton55, ToolButton114}), 1);
    layout->addWidget(ReadOnlyMemo(page, linked, "ProductSourcesWhere"));
    KVGrid23 = Grid("KVGrid23", source(DS16c),
                    {{"KDZV", "Код ЗВ"}, {"NZV", "Наименование ЗВ"}, {"KOP", "Кл.оп."}, {"MOS", "Мощность выброса,г/с"},
                     {"MOG", "Факт.масса,т/год"}, {"UDEL", "Уд.выброс,т/год/ед.пр."}});
    KVGrid23->ReadOnly = true;
    layout->addWidget(KVGrid23, 1);
    StretchColumnOnResize(KVGrid21, 2, 150);
    StretchColumnOnResize(KVGrid22, 1, 150);
    StretchColumnOnResize(KVGrid23, 1, 150);
}

// Holds one form over the DS17 record and, below it, a master and detail pair: the observation
// posts in DS17a and the background concentrations of the current post in DS17b, reloaded by
// DS17aAfterScroll.
void TFImpactregZk::buildMeteorologyPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Heading(page, "3.1.4.Данные о физико-климатических характеристиках района расположения, данные о "
                                    "фоновом загрязнении атмосферного воздуха"));
    TDataSource* meteo = source(DS17);
    QFormLayout* form = nullptr;
    QGroupBox* fields = Group(page, QStringLiteral("Метеорологические характеристики"), form);
    EditRow(form, meteo, "KFSTR", QStringLiteral("Коэффициент, зависящий от стратификации атмосферы, А"));
    form->addRow(Heading(fields, CoefficientHelp));
    EditRow(form, meteo, "KFREL", QStringLiteral("Коэффициент рельефа местности в городе"));
    EditRow(form, meteo, "TEMPMAX",
            QStringLiteral("Средняя максимальная температура наружного воздуха наиболее жаркого месяца года, Т, °С"));
    EditRow(form, meteo, "TEMPMIN",
            QStringLiteral("Средняя температура наружного воздуха наиболее холодного месяца (для котельных, работающих по "
                           "отопительному графику), Т, °С"));
    QFormLayout* roseForm = nullptr;
    QGroupBox* rose = Group(fields, QStringLiteral("Среднегодовая роза ветров, %"), roseForm);
    const std::pair<const char*, const char*> winds[] = {
        {"WINDN", "Северный ветер"}, {"WINDNE", "Северо-восточный ветер"}, {"WINDE", "Восточный ветер"},
        {"WINDSE", "Юго-Восточный ветер"}, {"WINDS", "Южный ветер"}, {"WINDSW", "Юго-западный ветер"},
        {"WINDW", "Западный ветер"}, {"WINDNW", "Северо-Западный ветер"}};
    for (const auto& [field, caption] : winds)
        EditRow(roseForm, meteo, field, QString::fromUtf8(caption));
    form->addRow(rose);
    EditRow(form, meteo, "WINDSPEED",
            QStringLiteral("Скорость ветра, наблюдаемая на данной местности, повторяемость превышения которой находится в "
                           "пределах 5%, U*, м/с"));
    // The tall form scrolls inside its own holder. With stretch 2 against 1 and 1 for the lists
    // below, it gets about half of the height that is shared out.
    auto* holder = new QWidget(page);
    Scrolled(holder, fields);
    layout->addWidget(holder, 2);

    ToolButton62 = Button(nullptr, "ToolButton62", QStringLiteral("Ввод"));
    ToolButton63 = Button(nullptr, "ToolButton63", QStringLiteral("Удалить"));
    KVGrid24 = Grid("KVGrid24", source(DS17a),
                    {{"NUM", "№поста"}, {"NAME", "Наименование поста"}, {"COORDX", "Координата Х,м"},
                     {"COORDY", "Координата Y,м"}});
    // The post number is assigned on insertion and is part of the key by which back_conc rows find
    // their post, so editing it here would detach the concentrations.
    KVGrid24->Column(0)->SetReadOnly(true);
    ToolButton115 = Button(nullptr, "ToolButton115", QStringLiteral("Печать"));
    layout->addWidget(
        ListPanel(page, QStringLiteral("Посты наблюдения"), KVGrid24, {ToolButton62, ToolButton63, ToolButton115}), 1);
    ToolButton59 = Button(nullptr, "ToolButton59", QStringLiteral("Ввод"));
    ToolButton60 = Button(nullptr, "ToolButton60", QStringLiteral("Удалить"));
    ToolButton61 = Button(nullptr, "ToolButton61", QStringLiteral("Классификатор"));
    KVGrid25 = Grid("KVGrid25", source(DS17b),
                    {{"CODE", "Код ЗВ"}, {"NZV", "Наименование ЗВ"}, {"CONC", "Фон(штиль),мг/м3"},
                     {"CONCN", "Фон(сев.ветер),мг/м3"}, {"CONCE", "Фон(вос.ветер),мг/м3"}, {"CONCS", "Фон(юж.ветер),мг/м3"},
                     {"CONCW", "Фон(зап.ветер),мг/м3"}});
    // Both columns describe one pollutant and are filled by the classifier. Typing a code would
    // skip the duplicate check in replaceBackground, so they offer the ellipsis button instead.
    for (int column : {0, 1}) {
        KVGrid25->Column(column)->SetReadOnly(true);
        KVGrid25->Column(column)->ButtonStyle = cbsEllipsis;
    }
    layout->addWidget(ListPanel(page, QStringLiteral("Фоновые концентрации"), KVGrid25,
                                {ToolButton59, ToolButton60, ToolButton61}),
                      1);
    StretchColumnOnResize(KVGrid24, 1, 100);
    StretchColumnOnResize(KVGrid25, 1, 100);
}

// The upper grid lists pollutants with their concentrations at the zone border, and the lower one
// shows the contributing sources for the current pollutant. DS18aAfterScroll keeps the lower list
// in step.
void TFImpactregZk::buildContributionsPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Heading(page, "3.1.7. Перечень источников, создающих основной вклад в загрязнение атмосферного "
                                    "воздуха"));
    ToolButton65 = Button(nullptr, "ToolButton65", QStringLiteral("Ввод"));
    ToolButton66 = Button(nullptr, "ToolButton66", QStringLiteral("Удалить"));
    ToolButton116 = Button(nullptr, "ToolButton116", QStringLiteral("Печать"));
    KVGrid26 = Grid("KVGrid26", source(DS18a),
                    {{"KDZV", "Код ЗВ"}, {"NZV", "Наименование ЗВ"}, {"KOP", "Кл.оп."}, {"KONCSZZ", "Конц. СЗЗ (доли ПДК)"}});
    for (int column : {0, 1, 2})
        KVGrid26->Column(column)->SetReadOnly(true);
    // The two panels share the page's height equally.
    layout->addWidget(ListPanel(page, QStringLiteral("Концентрации вредных веществ на границе санитарно-защитной зоны"),
                                KVGrid26, {ToolButton65, ToolButton66, ToolButton116}),
                      1);
    // The lower panel has no entry button of its own. Contributors come from the selection started
    // by ToolButton65, whose sources are stored by TakeSourcesIntoContributions.
    ToolButton68 = Button(nullptr, "ToolButton68", QStringLiteral("Удалить"));
    TDataSource* contributors = source(DS18);
    KVGrid27 = Grid("KVGrid27", contributors, {{"NIZ", "№ист."}, {"NAZ", "Наименование"}, {"VKLAD", "Вклад, %"}});
    KVGrid27->ReadOnly = true;
    QWidget* lower = ListPanel(page, QStringLiteral("Вклад стационарных источников выбросов ЗВ в атмосферу"), KVGrid27,
                               {ToolButton68});
    lower->layout()->addWidget(ReadOnlyMemo(lower, contributors, "ContributorsWhere"));
    layout->addWidget(lower, 1);
    StretchColumnOnResize(KVGrid26, 1, 200);
    StretchColumnOnResize(KVGrid27, 1, 200);
}

// The current measure in the upper grid drives both lower ones. Financing belongs to the measure
// itself, whereas the pollutant table belongs to the measure's source; DS19AfterScroll loads the
// two with different keys.
void TFImpactregZk::buildMeasuresPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Heading(page, "3.1.8. Оценка снижения воздействия выбросов загрязняющих веществ от конкретного "
                                    "стационарного источника на состояние атмосферного воздуха после реализации "
                                    "мероприятий, включенных в программу повышения экологической эффективности"));
    ToolButton67 = Button(nullptr, "ToolButton67", QStringLiteral("Ввод"));
    ToolButton69 = Button(nullptr, "ToolButton69", QStringLiteral("Удалить"));
    TDataSource* measures = source(DS19);
    KVGrid28 = Grid("KVGrid28", measures,
                    {{"NIZ", "№ ист."}, {"NKIZ", "Наименование"}, {"DTN", "Дата нач."}, {"DTK", "Дата кон."},
                     {"NAME", "Наименование мероприятия"}});
    for (int column : {0, 1})
        KVGrid28->Column(column)->SetReadOnly(true);
    ToolButton117 = Button(nullptr, "ToolButton117", QStringLiteral("Печать"));
    QWidget* upper = ListPanel(page, QStringLiteral("Мероприятия"), KVGrid28, {ToolButton67, ToolButton69, ToolButton117});
    upper->layout()->addWidget(ReadOnlyMemo(upper, measures, "MeasuresWhere"));
    layout->addWidget(upper, 1);
    auto* lower = new QHBoxLayout;
    ToolButton70 = Button(nullptr, "ToolButton70", QStringLiteral("Ввод"));
    ToolButton71 = Button(nullptr, "ToolButton71", QStringLiteral("Удалить"));
    KVGrid29 = Grid("KVGrid29", source(DS19a), {{"GOD", "Год"}, {"SUMMA", "Сумма"}});
    KVGrid29->Column(0)->SetReadOnly(true);
    lower->addWidget(ListPanel(page, QStringLiteral("Финансирование"), KVGrid29, {ToolButton70, ToolButton71}), 1);
    ToolButton73 = Button(nullptr, "ToolButton73", QStringLiteral("Удалить"));
    KVGrid30 = Grid("KVGrid30", source(DS19b),
                    {{"KDZV", "Код ЗВ"}, {"NZV", "Наименование ЗВ"}, {"MOSS", "Мощность выброса до,г/с"},
                     {"MOGS", "Факт.масса до,т/год"}, {"MOS", "Мощность выброса после,г/с"}, {"MOG", "Масса после,т/год"},
                     {"GOD", "Год ПДВ"}});
    // The "before" figures come from the source's own b0304 rows through a join in DS19AfterScroll
    // and cannot be edited here. The "after" figures and the year are columns of the measure side
    // and stay open.
    for (int column : {0, 1, 2, 3})
        KVGrid30->Column(column)->SetReadOnly(true);
    lower->addWidget(ListPanel(page, QStringLiteral("Оценка снижения воздействия выбросов загрязняющих веществ"), KVGrid30,
                               {ToolButton73}),
                     2);
    layout->addLayout(lower, 1);
    StretchColumnOnResize(KVGrid28, 4, 200);
    StretchColumnOnResize(KVGrid30, 1, 130);
}

// Builds one panel per regime and stores its widgets in arrays under the regime's index, so that
// the handlers can serve the three panels with the same code and an index.
void TFImpactregZk::buildRegimesPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Heading(page, "3.1.9. План регулирования выбросов загрязняющих веществ в атмосферный воздух при "
                                    "неблагоприятных метеорологических условиях"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Общий выброс предприятия, г/с"), page));
    EnterpriseTotal = Named(new QLabel(page), "EnterpriseTotal");
    top->addWidget(EnterpriseTotal, 1);
    BitBtn1 = Button(page, "BitBtn1", QStringLiteral("Печать"));
    top->addWidget(BitBtn1);
    layout->addLayout(top);
    // The three regimes share the page's width equally.
    auto* regimes = new QHBoxLayout;
    // The object names do not step evenly, so they are listed: regime 1 has ToolButton72 and 74,
    // regime 2 has 75 and 76, regime 3 has 77 and 78.
    const char* const adds[] = {"ToolButton72", "ToolButton75", "ToolButton77"};
    const char* const deletes[] = {"ToolButton74", "ToolButton76", "ToolButton78"};
    for (int regime = 0; regime < 3; ++regime) {
        auto* panel = new QGroupBox(QStringLiteral("Режим %1").arg(regime + 1), page);
        auto* column = new QVBoxLayout(panel);
        RegimeAdd[regime] = Button(nullptr, adds[regime], QStringLiteral("Ввод"));
        RegimeDelete[regime] = Button(nullptr, deletes[regime], QStringLiteral("Удалить"));
        TDataSource* data = source(RegimeData[regime]);
        // The byte array made by toLatin1 is a temporary that lives until this whole statement
        // ends, so the name pointer is valid while Grid runs and must not be kept after it.
        RegimeGrid[regime] = Grid(QStringLiteral("RegimeGrid%1").arg(regime + 1).toLatin1().constData(), data,
                                  {{"NIZ", "№ ист."}, {"NKIZ", "Наименование"}, {"SN", "%снижения"}});
        for (int c : {0, 1})
            RegimeGrid[regime]->Column(c)->SetReadOnly(true);
        column->addWidget(ListPanel(panel, QString(), RegimeGrid[regime], {RegimeAdd[regime], RegimeDelete[regime]}), 1);
        QFormLayout* form = nullptr;
        QGroupBox* totals = Group(panel, QStringLiteral("Общий выброс по источнику, г/с"), form);
        RegimeBefore[regime] = new QLabel(QStringLiteral("0"), totals);
        RegimeAfter[regime] = new QLabel(QStringLiteral("0"), totals);
        form->addRow(QStringLiteral("до мероприятия"), RegimeBefore[regime]);
        form->addRow(QStringLiteral("после мероприятия"), RegimeAfter[regime]);
        auto* efficiency = new QFormLayout;
        RegimeEfficiency[regime] = new QLabel(QStringLiteral("0"), panel);
        efficiency->addRow(QStringLiteral("Эффективность по режиму, %"), RegimeEfficiency[regime]);
        column->addLayout(efficiency);
        QFormLayout* memoForm = new QFormLayout;
        column->addLayout(memoForm);
        MemoRow(memoForm, data, "NMER", QStringLiteral("Наименование мероприятия"));
        column->addWidget(totals);
        column->addWidget(ReadOnlyMemo(panel, data, "RegimeWhere"));
        regimes->addWidget(panel, 1);
        StretchColumnOnResize(RegimeGrid[regime], 1, 100);
    }
    layout->addLayout(regimes, 1);
}

// Must run after buildSectionIII, since it dereferences the datasets and buttons made there. Most
// deletions go through ConnectDeleteButton; removing a product's source is written out because its
// list is a query over links.
void TFImpactregZk::connectSectionIII()
{
    // The total is refreshed after a source is posted. Its label is more than display:
    // regimeEfficiency passes the label's text on as the enterprise's emission.
    DS16->AfterPost = [this](TDataSet*) { showEnterpriseTotal(); };
    connect(ToolButton51, &QToolButton::clicked, this, &TFImpactregZk::addSource);
    ConnectDeleteButton(ToolButton52, DS16);
    // Shared by the toolbar button and the grid's ellipsis. It acts when the type column, number
    // 2, is selected, so pressing the button from another column does nothing. An empty code means
    // that nothing was chosen and leaves the row untouched.
    const auto pickType = [this] {
        if (!IsLeaf || IR.ReadOnly || !DS16->Active() || DS16->IsEmpty() || KVGrid19->SelectedIndex() != 2)
            return;
        const QString code = SelectFromClassifier(QStringLiteral("KLtiz"), QString(), PermitText(DS16, "TIZ"), false,
                                                  PickersMayEdit(), true);
        if (code.isEmpty())
            return;
        DM->StartEdit(*DS16);
        SetPermitText(DS16, "TIZ", code);
        DM->PostAndCommit(*DS16, true);
    };
    connect(ToolButton53, &QToolButton::clicked, this, pickType);
    KVGrid19->OnEditButtonClick = [pickType](QObject*) { pickType(); };
    // Toggles the current row. The tick is remembered as the source's key text and not as a row
    // number, so it still points at the same source after the list is reloaded or reordered.
    connect(ToolButton57, &QToolButton::clicked, this, [this] {
        if (!DS16->Active() || DS16->IsEmpty())
            return;
        const int index = IndexOfSelectedSource();
        if (index < 0)
            SelectedSources.append(CurrentSource(DS16).Text());
        else
            SelectedSources.removeAt(index);
        KVGrid19->viewport()->update();
    });
    // Earlier ticks are dropped first. Otherwise a source could be listed twice, and unticking it
    // would remove one entry and leave the row red.
    connect(ToolButton58, &QToolButton::clicked, this, [this] {
        SelectedSources.clear();
        if (!DS16->Active())
            return;
        // The walk moves the dataset's cursor, so the position is saved and restored, and the
        // controls are detached meanwhile to keep the grid from following each step.
        const TBookmark mark = DS16->GetBookmark();
        DS16->DisableControls();
        for (DS16->First(); !DS16->Eof(); DS16->Next())
            SelectedSources.append(CurrentSource(DS16).Text());
        DS16->GotoBookmark(mark);
        DS16->EnableControls();
        KVGrid19->viewport()->update();
    });
    connect(ToolButton56, &QToolButton::clicked, this, &TFImpactregZk::TakeSelectedSources);
    connect(ToolButton64, &QToolButton::clicked, this, &TFImpactregZk::LeaveSelection);
    connect(ToolButton48, &QToolButton::clicked, this, &TFImpactregZk::addSourcePollutants);
    ConnectDeleteButton(ToolButton49, DS16a);
    connect(ToolButton50, &QToolButton::clicked, this, &TFImpactregZk::replaceSourcePollutant);

    // A current product is required before picking starts, because TakeSelectedSources links the
    // chosen sources to the ID of the product row.
    connect(ToolButton54, &QToolButton::clicked, this, [this] {
        if (prod->Active() && !prod->IsEmpty())
            EnterSelection(1);
    });
    // Deletes the link row in pek and leaves the source itself in place. Both lists are then
    // queried again, since the pollutants shown are those of the linked sources.
    connect(ToolButton55, &QToolButton::clicked, this, [this] {
        if (!DS16b->Active() || DS16b->IsEmpty() || !IsLeaf)
            return;
        QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"),
                        QStringLiteral("Вы уверены в удалении данной записи?"), QMessageBox::Ok | QMessageBox::Cancel, this);
        if (box.exec() != QMessageBox::Ok)
            return;
        DM->ExecQuerySQL(QStringLiteral("delete from pek where id=:id"), {PermitText(DS16b, "ID")});
        DM->MainTR.CommitRetaining();
        DS16b->ReQuery();
        DS16c->ReQuery();
    });

    // Creates a numbered, otherwise empty post. The insert is committed before the list is
    // reloaded, the cursor is moved to the new number, and DS17aAfterScroll is called so that the
    // background list belongs to the new post and not to the previous one.
    connect(ToolButton62, &QToolButton::clicked, this, [this] {
        if (!IsLeaf || IR.ReadOnly || !DS17a->Active())
            return;
        const int number = NextPostNumber(*DM, IR.Factory, IR.Region);
        DM->ExecQuerySQL(QStringLiteral("insert into back_conc_post (nucode,reg,num) values (:nucode,:reg,:num)"),
                         {IR.Factory, IR.Region, number});
        DM->MainTR.CommitRetaining();
        DS17a->ReQuery();
        DS17a->Locate(QStringLiteral("NUM"), number, {});
        DS17aAfterScroll();
    });
    ConnectDeleteButton(ToolButton63, DS17a);
    connect(ToolButton59, &QToolButton::clicked, this, &TFImpactregZk::addBackground);
    ConnectDeleteButton(ToolButton60, DS17b);
    connect(ToolButton61, &QToolButton::clicked, this, &TFImpactregZk::replaceBackground);
    KVGrid25->OnEditButtonClick = [this](QObject*) { replaceBackground(); };

    connect(ToolButton65, &QToolButton::clicked, this, [this] { EnterSelection(3); });
    ConnectDeleteButton(ToolButton66, DS18a);
    ConnectDeleteButton(ToolButton68, DS18);
    connect(ToolButton67, &QToolButton::clicked, this, [this] { EnterSelection(4); });
    ConnectDeleteButton(ToolButton69, DS19);
    // Adds a financing row for the current measure. NextFinancingYear supplies the year from the
    // measure and the working year, and the cursor is then placed on that year so that the sum can
    // be typed.
    connect(ToolButton70, &QToolButton::clicked, this, [this] {
        if (!IsLeaf || IR.ReadOnly || !DS19->Active() || DS19->IsEmpty())
            return;
        const QString measure = PermitText(DS19, "ID");
        const int year = NextFinancingYear(*DM, measure, IR.Year);
        DM->ExecQuerySQL(QStringLiteral("insert into b0309g (id,god) values (:id,:god)"), {measure, year});
        DM->MainTR.CommitRetaining();
        DS19a->ReQuery();
        DS19a->Locate(QStringLiteral("GOD"), year, {});
    });
    ConnectDeleteButton(ToolButton71, DS19a);
    ConnectDeleteButton(ToolButton73, DS19b);
    for (int regime = 0; regime < 3; ++regime) {
        // Regimes are counted from 1 here, so the first panel passes 1 and the third passes 3.
        // LeaveSelection and TakeSelectedSources subtract 1 again to reach the arrays.
        connect(RegimeAdd[regime], &QToolButton::clicked, this, [this, regime] { EnterSelection(5, regime + 1); });
        ConnectDeleteButton(RegimeDelete[regime], RegimeData[regime]);
    }
}

// Gives the position of the current source among the ticks. The result is -1 both for an unticked
// source and when there is no current row, so a caller that needs to tell them apart must test the
// dataset itself.
int TFImpactregZk::IndexOfSelectedSource() const
{
    if (!DS16->Active() || DS16->IsEmpty())
        return -1;
    return SelectedSources.indexOf(CurrentSource(DS16).Text());
}

// Starts picking sources for another page. Targets 1, 3, 4 and 5 equal the page number in
// PageControl4 that will receive them; 2 stands for the quotas page, which is possible because
// page 2, meteorology, takes no sources. Read-only work or a false IsLeaf ends the call without
// any change.
void TFImpactregZk::EnterSelection(int target, int regime)
{
    if (IR.ReadOnly || !IsLeaf)
        return;
    // The sources page is brought up and opened first, so that the list to pick from is loaded
    // before the picking buttons appear.
    PageControl1->setCurrentWidget(SectionIII);
    PageControl4->setCurrentIndex(0);
    OpenActivePage();
    SetBarButtonVisible(SourcesPrint, false);
    for (QToolButton* button : {ToolButton56, ToolButton57, ToolButton58, ToolButton64})
        SetBarButtonVisible(button, true);
    // Ticks left from ordinary browsing are dropped, so they cannot slip into the new target. The
    // grid is repainted at the end to take their red colour away.
    SelectedSources.clear();
    SelectionTarget = target;
    SelectionTargetGrid = regime;
    KVGrid19->viewport()->update();
}

// Ends picking, both for the back button and after the sources have been taken. It relies on
// SelectionTarget and SelectionTargetGrid still holding what EnterSelection stored, in order to
// find the way back.
void TFImpactregZk::LeaveSelection()
{
    SelectedSources.clear();
    SetBarButtonVisible(SourcesPrint, true);
    for (QToolButton* button : {ToolButton56, ToolButton57, ToolButton58, ToolButton64})
        SetBarButtonVisible(button, false);
    // Target 2 has to be tested before the range 1 to 5, which includes it. Otherwise a selection
    // made for the quotas would return to the meteorology page.
    if (SelectionTarget == 2) {
        PageControl1->setCurrentWidget(QuotasPage);
    } else if (SelectionTarget >= 1 && SelectionTarget <= 5) {
        PageControl4->setCurrentIndex(SelectionTarget);
        OpenActivePage();
        if (SelectionTarget == 5 && SelectionTargetGrid >= 1)
            RegimeGrid[SelectionTargetGrid - 1]->setFocus();
    }
}

// Turns the ticks back into keys, hands them to the routine of the waiting page, refreshes that
// page's lists and leaves the picking mode. The mode is left even when there was nothing to take.
void TFImpactregZk::TakeSelectedSources()
{
    QList<TSourceKey> taken;
    for (const QString& text : SelectedSources)
        taken << TSourceKey::FromText(text);
    // With no ticks the current row is taken, so a single source can be chosen without marking it
    // first.
    if (taken.isEmpty() && DS16->Active() && !DS16->IsEmpty())
        taken << CurrentSource(DS16);
    if (!taken.isEmpty()) {
        switch (SelectionTarget) {
        case 1:
            LinkSourcesToProduct(*DM, PermitText(prod, "ID"), taken);
            // A list is reloaded only if it is already open. One that has not been opened yet is
            // queried when its page is first opened and will then include the new rows.
            if (DS16b->Active()) {
                DS16b->ReQuery();
                DS16c->ReQuery();
            }
            break;
        case 2:
            TakeSourcesIntoQuotas(*DM, Scope(), taken);
            break;
        case 3:
            TakeSourcesIntoContributions(*DM, taken);
            if (DS18a->Active()) {
                DS18a->ReQuery();
                // Called directly after the reload so that the contributors match whichever row is
                // now current, without depending on the reload to fire the scroll handler.
                DS18aAfterScroll();
            }
            break;
        case 4:
            TakeSourcesIntoMeasures(*DM, taken);
            if (DS19->Active()) {
                DS19->ReQuery();
                DS19AfterScroll();
            }
            break;
        case 5:
            // The bounds check protects the three-element arrays, which are indexed with the
            // regime number less 1.
            if (SelectionTargetGrid >= 1 && SelectionTargetGrid <= 3) {
                TakeSourcesIntoRegime(*DM, taken, SelectionTargetGrid);
                TkvIBDataSet* list = RegimeData[SelectionTargetGrid - 1];
                if (list->Active()) {
                    list->ReQuery();
                    regimeAfterScroll(SelectionTargetGrid - 1);
                }
                // Stands outside the test above because it copes with a closed list by showing
                // "0". For an open one it recalculates the efficiency that the added sources have
                // changed.
                regimeEfficiency(SelectionTargetGrid - 1);
            }
            break;
        default:
            break;
        }
    }
    LeaveSelection();
}

// Loads the current page on first use, taking an open dataset as the sign that its page is ready.
// Later visits therefore keep their data and cursor, and a dataset that must be read afresh has to
// be closed or reloaded by someone else.
void TFImpactregZk::openSectionIII()
{
    const int sub = PageControl4->currentIndex();
    // The product page also goes through openSources, because that is where the product list is
    // opened and the buttons for linking sources are set up.
    if ((sub == 0 || sub == 1) && !DS16->Active())
        openSources();
    if (sub == 1 && !DS16b->Active())
        productSources();
    if (sub == 2 && !DS17->Active()) {
        // The meteorology form edits an existing record and has no entry button, so the row is
        // ensured before the select runs.
        EnsureMeteorologyRow(*DM, IR.Factory, IR.Region);
        QVariantMap params{{QStringLiteral("nucode"), IR.Factory}, {QStringLiteral("reg"), IR.Region}};
        OpenWithSelect(DS17, QStringLiteral("select * from metrchar where nucode=:nucode and reg starting with :reg"), params,
                       IsLeaf);
        // The map still holds the parameters of the previous select. It is emptied because
        // ScopeCodeCondition adds its own entries, and the region is put in after that.
        params.clear();
        // The region is matched as a prefix, so a region 45 also brings in posts stored under
        // 4501.
        const QString posts = ScopeCodeCondition(Scope(), QStringLiteral("p.nucode"), params) +
                              QStringLiteral(" and p.reg starting with :reg");
        params.insert(QStringLiteral("reg"), IR.Region);
        // The scroll handler is taken off while the list opens, so the detail list is not loaded
        // from a half-prepared state. It is put back afterwards and run once by hand, which also
        // covers an empty result. The other master lists below follow the same order.
        DS17a->AfterScroll = nullptr;
        OpenWithSelect(DS17a, QStringLiteral("select * from back_conc_post p where ") + posts + QStringLiteral(" order by num"),
                       params, IsLeaf);
        DS17a->AfterScroll = [this](TDataSet*) { DS17aAfterScroll(); };
        DS17aAfterScroll();
        setEntry({ToolButton62, ToolButton63, ToolButton59, ToolButton60, ToolButton61}, {KVGrid24, KVGrid25}, IsLeaf);
    }
    if (sub == 3 && !DS18a->Active()) {
        QVariantMap params;
        DS18a->AfterScroll = nullptr;
        // The filters year_=0 and np=1 are repeated in the detail select of DS18aAfterScroll. They
        // must stay the same in both, or contributors would be shown for a different set of rows.
        OpenWithSelect(DS18a,
                       QStringLiteral("select m.*,k.kop from b0304map m left join klzav k on k.kdzv=m.kdzv where ") +
                           SectionCondition(Scope(), QStringLiteral("m"), params) +
                           QStringLiteral(" and m.year_=0 and m.np=1 order by m.kdzv"),
                       params, IsLeaf);
        DS18a->AfterScroll = [this](TDataSet*) { DS18aAfterScroll(); };
        DS18aAfterScroll();
        setEntry({ToolButton65, ToolButton66, ToolButton68}, {KVGrid26}, IsLeaf);
        PageControl4->widget(3)->findChild<QWidget*>(QStringLiteral("ContributorsWhere"))->setVisible(!IsLeaf);
    }
    if (sub == 4 && !DS19->Active()) {
        QVariantMap params;
        DS19->AfterScroll = nullptr;
        // The left join keeps a measure in the list even if its source is missing from b0302. The
        // coalesce matters because joining a null to text gives null in SQL: without it, a source
        // with an empty nreg would lose the owner's name as well.
        OpenWithSelect(DS19,
                       QStringLiteral("select b.*,s.nkiz,s.nreg,(select first 1 o.snaz from b0002 o where o.kod=b.kodp)||"
                                      "coalesce(' '||s.nreg,'') gde from b0309 b left join b0302 s on s.year_=0 and "
                                      "s.kodp=b.kodp and s.niz=b.niz where ") +
                           ScopeCondition(Scope(), QStringLiteral("b"), params, false) +
                           QStringLiteral(" and b.year_=0 order by b.niz"),
                       params, IsLeaf);
        DS19->AfterScroll = [this](TDataSet*) { DS19AfterScroll(); };
        DS19AfterScroll();
        setEntry({ToolButton67, ToolButton69, ToolButton70, ToolButton71, ToolButton73}, {KVGrid28, KVGrid29, KVGrid30}, IsLeaf);
        PageControl4->widget(4)->findChild<QWidget*>(QStringLiteral("MeasuresWhere"))->setVisible(!IsLeaf);
    }
    // Testing the first regime is enough, since the loop below opens the three lists together.
    if (sub == 5 && !RegimeData[0]->Active()) {
        // The total has to be on its label before the loop, because regimeEfficiency reads the
        // label's text for its calculation.
        showEnterpriseTotal();
        for (int regime = 0; regime < 3; ++regime) {
            TkvIBDataSet* list = RegimeData[regime];
            QVariantMap params{{QStringLiteral("rejim"), regime + 1}};
            // Both handlers are removed during opening and restored below with the regime's index
            // captured by value, as the loop variable does not outlive the loop.
            list->AfterScroll = nullptr;
            list->AfterPost = nullptr;
            OpenWithSelect(list,
                           QStringLiteral("select m.*,s.nkiz,s.nreg,(select first 1 o.snaz from b0002 o where "
                                          "o.kod=m.kodp)||coalesce(' '||s.nreg,'') gde from b0302nmu m left join b0302 s on "
                                          "s.year_=0 and s.kodp=m.kodp and s.niz=m.niz where ") +
                               ScopeCondition(Scope(), QStringLiteral("m"), params, false) +
                               QStringLiteral(" and m.year_=0 and m.rejim=:rejim order by m.niz"),
                           params, IsLeaf);
            list->AfterScroll = [this, regime](TDataSet*) { regimeAfterScroll(regime); };
            // A posted change of the reduction percentage alters the regime's efficiency, and
            // through regimeEfficiency also the "after" figure of the current source.
            list->AfterPost = [this, regime](TDataSet*) { regimeEfficiency(regime); };
            regimeAfterScroll(regime);
            regimeEfficiency(regime);
            // The three memos share one object name, so the search must start inside the regime's
            // own panel. Climbing two parents relies on the grid sitting in the list panel and
            // that panel in the group box; an extra wrapper in between would break the lookup.
            RegimeGrid[regime]->parentWidget()->parentWidget()->findChild<QWidget*>(QStringLiteral("RegimeWhere"))->setVisible(!IsLeaf);
            setEntry({RegimeAdd[regime], RegimeDelete[regime]}, {RegimeGrid[regime]}, IsLeaf);
        }
    }
}

// Opens the source list for the current scope and sets up entry for the sources page and for the
// product links. The scroll handler is attached last and run once, so the pollutants are loaded
// after the list is complete.
void TFImpactregZk::openSources()
{
    QVariantMap params;
    DS16->AfterScroll = nullptr;
    OpenWithSelect(DS16, SourceListSelect(Scope(), params), params, IsLeaf);
    setEntry({ToolButton51, ToolButton52, ToolButton53}, {KVGrid19}, IsLeaf);
    setEntry({ToolButton54, ToolButton55}, {}, IsLeaf);
    // Unlike the neighbouring lines this passes true and not IsLeaf, in step with DS16AfterScroll,
    // which opens the pollutant list the same way.
    setEntry({ToolButton48, ToolButton49, ToolButton50}, {KVGrid20}, true);
    SourcesWhere->setVisible(!IsLeaf);
    DS16->AfterScroll = [this](TDataSet*) { DS16AfterScroll(); };
    DS16AfterScroll();
    if (!prod->Active())
        OpenProducts();
}

// Loads the pollutants of the source that has just become current and adjusts the coordinate
// fields. With no source the pollutant list stays closed.
void TFImpactregZk::DS16AfterScroll()
{
    // An unfinished edit still belongs to the previous source, so it is posted before the list is
    // closed and reopened for the new one.
    DM->PostAndCommit(*DS16a, true);
    DS16a->Close();
    const bool any = DS16->Active() && !DS16->IsEmpty();
    if (any)
        OpenWithSelect(DS16a, SourcePollutantsSelect(), SourceParams(DS16), true);
    // Sources numbered from 6000 up have a second point: 5999 leaves X2 and Y2 disabled and 6000
    // enables them. Testing any first avoids reading the number when there is no row.
    const bool second = any && DS16->FieldByName(QStringLiteral("NIZ"))->AsInteger() > 5999;
    SourceX2->setEnabled(second);
    SourceY2->setEnabled(second);
    KVGrid19->viewport()->update();
}

// Closes both lists before anything else, so that without a product they stay empty instead of
// showing the previous product's data. They have to be opened anew for another product, because
// its ID and capacity are fixed at opening; a reload suffices when only the links change.
void TFImpactregZk::productSources()
{
    DS16b->Close();
    DS16c->Close();
    if (!prod->Active() || prod->IsEmpty())
        return;
    // When IsLeaf is false, no product ID is handed on and the two selects are left with the scope
    // alone.
    const QString product = IsLeaf ? PermitText(prod, "ID") : QString();
    QVariantMap params;
    OpenWithSelect(DS16b, ProductSourcesSelect(Scope(), product, params), params, false);
    // The map is reused, and the parameters of the first select must not reach the second.
    params.clear();
    OpenWithSelect(DS16c,
                   ProductPollutantsSelect(Scope(), product, prod->FieldByName(QStringLiteral("PRMOSH"))->AsFloat(), params),
                   params, false);
}

void TFImpactregZk::showEnterpriseTotal()
{
    EnterpriseTotal->setText(EnterpriseEmissionText(*DM, Scope()));
}

// Adds a source together with its pollutants. An empty pollutant list from the dialog ends the
// call, so a source is not created here without at least one pollutant.
void TFImpactregZk::addSource()
{
    if (!IsLeaf || IR.ReadOnly)
        return;
    // The dialog object is owned here and filled in by the call below. It has to outlive that call
    // because the entered values are read from it afterwards.
    std::unique_ptr<TFImpactregZk16> dialog;
    const QStringList pollutants = ShowNewEmissionSourceDialog(dialog);
    if (pollutants.isEmpty())
        return;
    // An open edit in the source list is posted first, since the reload after the insertion reads
    // the rows again from the database.
    DM->PostAndCommit(*DS16, true);
    const QVariantMap values = dialog->SourceValues();
    AddEmissionSource(*DM, IR.Factory, IR.Region, values, pollutants);
    DS16->ReQuery();
    DS16->Locate(QStringLiteral("NIZ"), values.value(QStringLiteral("NIZ")), {});
    // Brings the pollutants and the coordinate fields in line with the new source once the cursor
    // stands on its number.
    DS16AfterScroll();
    showEnterpriseTotal();
}

// Attaches chosen pollutants to the current source. The picker is limited to hazard classes 1 and
// 2, the subject of this section, and several codes may be chosen at once.
void TFImpactregZk::addSourcePollutants()
{
    if (IR.ReadOnly || !DS16->Active() || DS16->IsEmpty())
        return;
    const QStringList codes = SelectManyFromClassifier(QStringLiteral("klzav"), QStringLiteral("kop between 1 and 2"),
                                                       QString(), false, true, true);
    if (codes.isEmpty())
        return;
    DM->PostAndCommit(*DS16a, true);
    const TSourceKey key = CurrentSource(DS16);
    // Codes the source already has are skipped, so choosing 3 codes of which 1 is present inserts
    // 2 rows. The values are bound by position and must follow the order of the placeholders in
    // the SQL. The commit after the loop covers the whole batch.
    for (const QString& code : codes)
        if (DM->GetSQL(QStringLiteral("select first 1 kdzv from b0304 where year_=0 and kodp=:kodp and niz=:niz and kdzv=:kdzv"),
                       {key.Kodp, key.Niz, code})
                .isEmpty())
            DM->ExecQuerySQL(QStringLiteral("insert into b0304 (year_,kodp,niz,kdzv) values (0,:kodp,:niz,:kdzv)"),
                             {key.Kodp, key.Niz, code});
    DM->MainTR.CommitRetaining();
    DS16a->ReQuery();
    showEnterpriseTotal();
}

// Swaps the pollutant of the current row and keeps its emission figures. It works from the first
// three columns, which describe the pollutant, and not from those holding the figures.
void TFImpactregZk::replaceSourcePollutant()
{
    if (!DS16a->Active() || DS16a->IsEmpty() || KVGrid20->SelectedIndex() > 2)
        return;
    const QString code = SelectFromClassifier(QStringLiteral("KLzav"), QStringLiteral("kop between 1 and 2"),
                                              PermitText(DS16a, "KDZV"), false, PickersMayEdit(), true);
    if (code.isEmpty())
        return;
    // If the chosen code is already in the list, the cursor stays on that row and nothing is
    // changed, which prevents a second row for the same pollutant. Otherwise the bookmark leads
    // back to the row being edited, since the search may have moved the cursor.
    const TBookmark mark = DS16a->GetBookmark();
    if (DS16a->Locate(QStringLiteral("KDZV"), code, {}))
        return;
    DS16a->GotoBookmark(mark);
    DM->StartEdit(*DS16a);
    SetPermitText(DS16a, "KDZV", code);
    DM->PostAndCommit(*DS16a, true);
    DS16a->ReQuery();
    DS16a->Locate(QStringLiteral("KDZV"), code, {});
}

// Reloads the background concentrations for the current post. Changes made for the previous post
// are posted before its rows are closed.
void TFImpactregZk::DS17aAfterScroll()
{
    DM->PostAndCommit(*DS17b, true);
    DS17b->CloseAndClearSql();
    if (!DS17a->Active() || DS17a->IsEmpty())
        return;
    // The key comes from the post's own row and not from IR, because a wider scope can list posts
    // of other enterprises.
    OpenWithSelect(DS17b,
                   QStringLiteral("select c.*,(select first 1 k.namek from klzav k where k.kdzv=c.code) nzv from back_conc c "
                                  "where c.nucode=:nucode and c.reg=:reg and c.num=:num order by c.code"),
                   {{QStringLiteral("nucode"), PermitText(DS17a, "NUCODE")},
                    {QStringLiteral("reg"), PermitText(DS17a, "REG")},
                    {QStringLiteral("num"), DS17a->FieldByName(QStringLiteral("NUM"))->AsInteger()}},
                   IsLeaf);
}

// Adds background rows for chosen pollutants to the current post. In contrast to
// addSourcePollutants, the picker has no hazard class filter here.
void TFImpactregZk::addBackground()
{
    if (!IsLeaf || IR.ReadOnly || !DS17a->Active() || DS17a->IsEmpty())
        return;
    const QStringList codes = SelectManyFromClassifier(QStringLiteral("klzav"), QString(), QString(), false, true, true);
    if (codes.isEmpty())
        return;
    DM->PostAndCommit(*DS17b, true);
    const QVariant nucode = PermitText(DS17a, "NUCODE"), reg = PermitText(DS17a, "REG"),
                   num = DS17a->FieldByName(QStringLiteral("NUM"))->AsInteger();
    // Pollutants already recorded for this post are passed over, so repeating a choice does not
    // duplicate rows. The concentrations are left unset, to be typed into the grid.
    for (const QString& code : codes)
        if (DM->GetSQL(QStringLiteral("select first 1 code from back_conc where nucode=:nucode and reg=:reg and num=:num and "
                                      "code=:code"),
                       {nucode, reg, num, code})
                .isEmpty())
            DM->ExecQuerySQL(QStringLiteral("insert into back_conc (nucode,reg,num,code) values (:nucode,:reg,:num,:code)"),
                             {nucode, reg, num, code});
    DM->MainTR.CommitRetaining();
    DS17b->ReQuery();
}

// Replaces the pollutant of a background row while its concentrations stay as they are.
void TFImpactregZk::replaceBackground()
{
    if (!IsLeaf || !DS17b->Active() || DS17b->IsEmpty() || KVGrid25->SelectedIndex() > 2)
        return;
    const QString code = SelectFromClassifier(QStringLiteral("KLzav"), QString(), PermitText(DS17b, "CODE"), false,
                                              PickersMayEdit(), true);
    if (code.isEmpty())
        return;
    // As with the source pollutants, a code that is already listed only moves the cursor to its
    // row. The bookmark returns to the original row before editing begins.
    const TBookmark mark = DS17b->GetBookmark();
    if (DS17b->Locate(QStringLiteral("CODE"), code, {}))
        return;
    DS17b->GotoBookmark(mark);
    DM->StartEdit(*DS17b);
    SetPermitText(DS17b, "CODE", code);
    DM->PostAndCommit(*DS17b, true);
    // The name is a subselect over klzav and not a stored column, so the row shows the new
    // pollutant's name only after the list is read again.
    DS17b->ReQuery();
}

// Reloads the contributors for the current pollutant row, saving pending edits first. The
// pollutant code alone is not enough as a key: KODP and REG keep apart rows of different
// enterprises and regions.
void TFImpactregZk::DS18aAfterScroll()
{
    DM->PostAndCommit(*DS18, true);
    DS18->CloseAndClearSql();
    if (!DS18a->Active() || DS18a->IsEmpty())
        return;
    OpenWithSelect(DS18,
                   QStringLiteral("select x.*,(select first 1 o.snaz from b0002 o where o.kod=x.kodp) gde from b0302max x "
                                  "where x.year_=0 and x.kodp=:kodp and x.reg=:reg and x.kdzv=:kdzv and x.np=1 order by "
                                  "x.niz"),
                   {{QStringLiteral("kodp"), PermitText(DS18a, "KODP")},
                    {QStringLiteral("reg"), PermitText(DS18a, "REG")},
                    {QStringLiteral("kdzv"), PermitText(DS18a, "KDZV")}},
                   IsLeaf);
}

// Reloads financing and pollutants for the current measure, after posting edits to both, since
// either may still hold a change made for the previous measure. With no measure both lists remain
// closed.
void TFImpactregZk::DS19AfterScroll()
{
    DM->PostAndCommit(*DS19a, true);
    DM->PostAndCommit(*DS19b, true);
    DS19a->CloseAndClearSql();
    DS19b->CloseAndClearSql();
    if (!DS19->Active() || DS19->IsEmpty())
        return;
    OpenWithSelect(DS19a, QStringLiteral("select * from b0309g where id=:id order by god"),
                   {{QStringLiteral("id"), PermitText(DS19, "ID")}}, IsLeaf);
    // Looked up by source and not by measure, so two measures on the same source show the same
    // pollutant rows. The left join brings the present figures as MOSS and MOGS, which are null
    // for a pollutant the source does not have in b0304.
    OpenWithSelect(DS19b,
                   QStringLiteral("select p.*,e.kdzv kdzvs,e.mos moss,e.mog mogs from b0304p p left join b0304 e on "
                                  "e.year_=0 and e.kodp=p.kodp and e.niz=p.niz and e.kdzv=p.kdzv where p.kodp=:kodp and "
                                  "p.niz=:niz order by p.kdzv"),
                   {{QStringLiteral("kodp"), PermitText(DS19, "KODP")},
                    {QStringLiteral("niz"), DS19->FieldByName(QStringLiteral("NIZ"))->AsInteger()}},
                   IsLeaf);
    // Small emissions need many decimals. The optional digits avoid trailing zeros, so 0.00012 is
    // shown in full and 2 stays "2".
    DS19b->FieldByName(QStringLiteral("MOSS"))->DisplayFormat = QStringLiteral("#####0.###########");
}

// Shows the emission of the current source before and after its reduction. An empty or closed list
// resets both to "0", so figures of a deleted row do not linger.
void TFImpactregZk::regimeAfterScroll(int regime)
{
    TkvIBDataSet* list = RegimeData[regime];
    if (!list->Active() || list->IsEmpty()) {
        RegimeBefore[regime]->setText(QStringLiteral("0"));
        RegimeAfter[regime]->setText(QStringLiteral("0"));
        return;
    }
    // A row without its own region falls back to the working region, so that the emission is still
    // looked up for a definite region.
    const QString reg = PermitText(list, "REG").isEmpty() ? IR.Region : PermitText(list, "REG");
    const double emission =
        SourceEmission(*DM, PermitText(list, "KODP"), list->FieldByName(QStringLiteral("NIZ"))->AsInteger(), reg);
    RegimeBefore[regime]->setText(FloatToStr(emission));
    RegimeAfter[regime]->setText(
        EmissionAfterReductionText(emission, list->FieldByName(QStringLiteral("SN"))->AsFloat()));
}

// Recalculates the efficiency of the whole regime, then refreshes the figures of its current
// source, so one call after a change updates the full panel. The enterprise total is taken from
// its label, which must have been filled beforehand.
void TFImpactregZk::regimeEfficiency(int regime)
{
    TkvIBDataSet* list = RegimeData[regime];
    RegimeEfficiency[regime]->setText(list->Active() && !list->IsEmpty()
                                          ? RegimeEfficiencyText(*DM, Scope(), regime + 1, EnterpriseTotal->text())
                                          : QStringLiteral("0"));
    regimeAfterScroll(regime);
}

}   // namespace impactreg
