// The card's pages of the emergency summary window: the general characteristic with the
// photographs, the dates, the spill distribution with its chart, the liquidation, the losses, the
// damage assessment's sums and the further information.

#include "modules/pipes/ui/Window29.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipesState.h"
#include "modules/pipes/ui/PickerCalls.h"
#include "modules/pipes/ui/Window10.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/data/DataSource.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace pipes {

namespace {

using TCaptioned = std::pair<const char*, const char*>;   // column, caption

// Captioned edits of a data source's columns.
void addEdits(QFormLayout* form, QWidget* parent, TDataSource* source, std::initializer_list<TCaptioned> rows)
{
    for (const auto& [column, caption] : rows) {
        auto* edit = new TKVDBEdit(parent);
        edit->setObjectName(QString::fromLatin1(column) + QStringLiteral("Edit"));
        edit->SetDataField(QString::fromLatin1(column));
        edit->SetDataSource(source);
        form->addRow(QString::fromUtf8(caption), edit);
    }
}

TKVDBMemo* memo(QWidget* parent, TDataSource* source, const char* column)
{
    auto* edit = new TKVDBMemo(parent);
    edit->setObjectName(QString::fromLatin1(column) + QStringLiteral("Memo"));
    edit->SetDataField(QString::fromLatin1(column));
    edit->SetDataSource(source);
    return edit;
}

// An edit of a card's column with its "..." button when it has one.
QWidget* picked(QWidget* parent, TDataSource* source, const char* column, QAction* picker)
{
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    auto* edit = new TKVDBEdit(holder);
    edit->setObjectName(QString::fromLatin1(column) + QStringLiteral("Edit"));
    edit->SetDataField(QString::fromLatin1(column));
    edit->SetDataSource(source);
    row->addWidget(edit, 1);
    if (picker) {
        auto* button = new QToolButton(holder);
        button->setDefaultAction(picker);
        row->addWidget(button);
    }
    return holder;
}

// The coded characteristics of the card: the button's tag, the classifier and its flags, the code
// column, the name column shown.
struct TCodedField
{
    int Tag;
    const char* Classifier;
    const char* Filter;
    int Flag1;
    const char* Code;
    const char* Name;
    const char* Caption;
};
const TCodedField CodedFields[] = {
    {2, "klmr", "", 0, "FCHARACTER", "SCHARACTER", "Характери-\r\nстика места\r\nразлива:"},
    {3, "klka", "", 0, "FCATEGORY", "SCATEGORY", "Категорий-\r\nность аварии:"},
    {4, "klkam", "", 0, "FBREAKCAT", "SBREAKCAT", "Категорий-\r\nность аварии\r\nпо масштабам\r\nзагрязнения:"},
    {5, "klxz", "(kxz<3)", 0, "FCONTCHAR", "SCONTCHAR", "Характер\r\nзагрязнения:"},
    {6, "klpa", "", 1, "FREASON", "SREASON", "Причина аварии:"},
};

// The nine quantities of the distribution: cubic metres, tonnes.
const char* const QuantityColumns[9][2] = {
    {"FFLCONTC", "FFLCONTW"}, {"FFCCONTC", "FFCCONTW"}, {"FFOCONTC", "FFOCONTW"}, {"FFLRESC", "FFLRESW"}, {"FFCRESC", "FFCRESW"},
    {"FFORESC", "FFORESW"},   {"FAFC", "FAFW"},         {"FACC", "FACW"},         {"FALC", "FALW"}};

// The chart's data list: the ground's and the water's column of each item.
const char* const ChartPairs[6][2] = {{"FFLCONTC", "FFLRESC"}, {"FFCCONTC", "FFCRESC"}, {"FFOCONTC", "FFORESC"},
                                      {"FFLCONTW", "FFLRESW"}, {"FFCCONTW", "FFCRESW"}, {"FFOCONTW", "FFORESW"}};

const char* const Conditions[] = {"повреждена", "не повреждена", "отсутствует", "удовлетворительное", "частично повреждена", "в норме"};

void editCard(TDataSet* data)
{
    if (data->State() != dsEdit && data->State() != dsInsert)
        data->Edit();
}

double value(TDataSet* data, const char* column)
{
    if (!data->Active() || data->IsEmpty())
        return 0;
    TField* field = data->FieldByName(QString::fromLatin1(column));
    return field->IsNull() ? 0 : field->AsFloat();
}

}   // namespace

QWidget* TWindow29::buildGeneralPage()
{
    auto* page = new QGroupBox(QStringLiteral("Общая характеристика ЧС"), PageControl);
    auto* pageColumn = new QVBoxLayout(page);
    // a low window shows the fields or the photographs, switched by this bar
    InfoBar = new QToolBar(page);
    InfoBar->setObjectName(QStringLiteral("InfoBar"));
    InfoBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    InfoAct = InfoBar->addAction(QStringLiteral("Информация"));
    PhotosAct = InfoBar->addAction(QStringLiteral("Фотографии"));
    for (QAction* act : {InfoAct, PhotosAct}) {
        act->setCheckable(true);
        connect(act, &QAction::triggered, this, [this, act] { ShowGeneralPart(act == PhotosAct); });
    }
    pageColumn->addWidget(InfoBar);
    auto* row = new QHBoxLayout;
    pageColumn->addLayout(row, 1);
    auto* fields = InfoPanel = new QWidget(page);
    auto* form = new QFormLayout(fields);
    form->addRow(QStringLiteral("Цех:"), picked(fields, DS3002.get(), "F9SHOP", Sel02Act));
    addEdits(form, fields, DS3002.get(), {{"FPLACEN", "№ участка:"}, {"FBUSH", "Куст №:"}});
    for (const TCodedField& coded : CodedFields) {
        auto* button = new QAction(QStringLiteral("..."), fields);
        connect(button, &QAction::triggered, this, ShowingErrors(this, [this, tag = coded.Tag] { SelClick(tag); }));
        form->addRow(QString::fromUtf8(coded.Caption), picked(fields, DS3002.get(), coded.Name, button));
    }
    form->addRow(QStringLiteral("Положение\r\nв районе \r\nкуста\r\n(объекта):"), memo(fields, DS3002.get(), "FPLACE"));
    row->addWidget(fields, 1);
    auto* photos = new QGroupBox(QStringLiteral("Фотографии"), page);
    PhotoPanel = photos;
    auto* photoColumn = new QVBoxLayout(photos);
    PhotoGrid = new TKVGrid(photos);
    PhotoGrid->setObjectName(QStringLiteral("PhotoGrid"));
    PhotoGrid->SetDataSource(DataSourcePhoto.get());
    SetGridColumns(PhotoGrid, {{"NAME", "Наименование", "Наименование", 200}});
    photoColumn->addWidget(PhotoGrid, 1);
    Picture = new QLabel(photos);
    Picture->setObjectName(QStringLiteral("Picture"));
    Picture->setMinimumSize(200, 150);
    Picture->setAlignment(Qt::AlignCenter);
    photoColumn->addWidget(Picture, 2);
    photoColumn->addWidget(new QLabel(QStringLiteral("Комментарии:"), photos));
    photoColumn->addWidget(memo(photos, DataSourcePhoto.get(), "FNOTE"));
    b3002photo->AfterScroll = [this](TDataSet*) { showPhoto(); };
    row->addWidget(photos, 1);
    return page;
}

void TWindow29::ArrangeGeneralPage()
{
    const bool low = height() < 801;
    InfoBar->setVisible(low);
    if (low) {
        ShowGeneralPart(PhotosAct->isChecked());
    } else {
        InfoPanel->show();
        PhotoPanel->show();
    }
}

void TWindow29::ShowGeneralPart(bool photos)
{
    PhotosAct->setChecked(photos);
    InfoAct->setChecked(!photos);
    InfoPanel->setVisible(!photos);
    PhotoPanel->setVisible(photos);
}

QWidget* TWindow29::buildDatesPage()
{
    auto* page = new QGroupBox(QStringLiteral("Дата и время"), PageControl);
    auto* grid = new QGridLayout(page);
    const struct
    {
        const char* Caption;
        const char* Date;
        const char* Hour;
        const char* Minute;
    } stages[] = {
        {"Время обнаружения аварии:", "FDETDATE", "FDETH", "FDETM"},
        {"Дата сообщения в местные органы  охраны природы:", "FALARMDATE", nullptr, nullptr},
        {"Дата обследования:", "FINSPDATE", nullptr, nullptr},
        {"Дата и время перекрытия аварийного участка:", "FCLOSE", "FCLOSEH", "FCLOSEM"},
        {"Дата и время остановки перекачки жидкости:", "FSTOP", "FSTOPH", "FSTOPM"},
        {"Время начала работ по ликвидации аварии:", "FBEGIN", "FBEGH", "FBEGM"},
        {"Дата и время начала вскрытия аварийного участка:", "FBO", "FBOH", "FBOM"},
        {"Дата и время окончания вскрытия аварийного участка:", "FEO", "FEOH", "FEOM"},
        {"Время окончания работ по ликвидации аварии:", "FEND", "FENDH", "FENDM"},
        {"Время возобновления работы трубопровода:", "FBEGINWORK", "FBWH", "FBWM"},
    };
    int line = 0;
    for (const auto& stage : stages) {
        grid->addWidget(new QLabel(QString::fromUtf8(stage.Caption), page), line, 0);
        int place = 1;
        for (const char* column : {stage.Date, stage.Hour, stage.Minute}) {
            if (column) {
                auto* edit = new TKVDBEdit(page);
                edit->setObjectName(QString::fromLatin1(column) + QStringLiteral("Edit"));
                edit->SetDataField(QString::fromLatin1(column));
                edit->SetDataSource(DS3002.get());
                grid->addWidget(edit, line, place);
            }
            ++place;
        }
        ++line;
    }
    grid->setRowStretch(line, 1);
    return page;
}

QWidget* TWindow29::buildDistributionPage()
{
    auto* page = new QGroupBox(QStringLiteral("Распределение разлива по компонентам ОС"), PageControl);
    auto* column = new QVBoxLayout(page);
    auto* table = new QGridLayout;
    const char* const heads[] = {"Разлито:", "Собрано:", "Остаток:"};
    for (int i = 0; i < 3; ++i)
        table->addWidget(new QLabel(QString::fromUtf8(heads[i]), page), 0, i + 1);
    const struct
    {
        const char* Caption;
        const char* Columns[3];
    } rows[] = {{"Рельеф (грунт):", {QuantityColumns[0][0], QuantityColumns[1][0], QuantityColumns[2][0]}},
                {"Водный объект:", {QuantityColumns[3][0], QuantityColumns[4][0], QuantityColumns[5][0]}},
                {"Итого:", {QuantityColumns[6][0], QuantityColumns[7][0], QuantityColumns[8][0]}}};
    int line = 1;
    for (const auto& row : rows) {
        table->addWidget(new QLabel(QString::fromUtf8(row.Caption), page), line, 0);
        for (int i = 0; i < 3; ++i) {
            auto* edit = new TKVDBEdit(page);
            edit->setObjectName(QString::fromLatin1(row.Columns[i]) + QStringLiteral("Edit"));
            edit->SetDataField(QString::fromLatin1(row.Columns[i]));
            edit->SetDataSource(DS3002.get());
            table->addWidget(edit, line, i + 1);
            QuantityEdits.push_back(edit);
        }
        auto* unit = new QLabel(QStringLiteral("м3"), page);
        UnitLabels.push_back(unit);
        table->addWidget(unit, line, 4);
        ++line;
    }
    column->addLayout(table);
    auto* form = new QFormLayout;
    UnitsBox = new QComboBox(page);
    UnitsBox->setObjectName(QStringLiteral("UnitsBox"));
    UnitsBox->addItems({QStringLiteral("м3"), QStringLiteral("т")});
    connect(UnitsBox, &QComboBox::currentIndexChanged, this, [this](int index) { SetUnits(index); });
    form->addRow(QStringLiteral("Единицы:"), UnitsBox);
    addEdits(form, page, DataSourceTI.get(), {{"P", "Плотность, т/м3:"}});
    form->addRow(QStringLiteral("Характер\r\nзагрязнения:"), picked(page, DS3002.get(), "SCONTCHAR", nullptr));
    column->addLayout(form);
    auto* water = new QGroupBox(QStringLiteral("Разлив на водную поверхность"), page);
    auto* waterForm = new QFormLayout(water);
    addEdits(waterForm, water, DS3002.get(), {{"FSQSPOT", "Площадь пятна, м2:"}, {"FTHFILM", "Толщина пленки, м:"}});
    addEdits(waterForm, water, DS3001.get(), {{"FNAME_W1", "Водный объект:"}, {"FNAME_W2", "Водоток:"}});
    addEdits(waterForm, water, DS3002.get(),
             {{"LWO", "Расстояние до водного объекта, м:"}, {"NWO", "Водный объект:"}, {"LNP", "Расстояние до населенного пункта, м:"},
              {"NNP", "Населенный пункт:"}});
    column->addWidget(water);
    auto* ground = new QGroupBox(QStringLiteral("Разлив на грунт"), page);
    auto* groundForm = new QFormLayout(ground);
    addEdits(groundForm, ground, DS3002.get(),
             {{"FAREA", "Площадь загрязнения, м2:"}, {"FCOST", "Стоимость, тыс. руб.:"}, {"NGROUND", "Грунт:"}});
    column->addWidget(ground);
    column->addStretch(1);
    return page;
}

QWidget* TWindow29::buildLossesPage()
{
    auto* page = new QGroupBox(QStringLiteral("Общие убытки"), PageControl);
    auto* column = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    addEdits(form, page, DS3002.get(),
             {{"FCG", "Затраты на ликвидацию аварии, тыс. руб.:"},
              {"FLOSSST", "Потери, тыс. руб.:"},
              {"FCLAIM", "Иски, тыс. руб.:"},
              {"FFINE", "Штрафы, тыс. руб.:"},
              {"FUNLPAY", "Платежи, тыс. руб.:"}});
    column->addLayout(form);
    PayGrid = new TKVGrid(page);
    PayGrid->setObjectName(QStringLiteral("PayGrid"));
    PayGrid->SetDataSource(DataSourcePay.get());
    SetGridColumns(PayGrid, {{"NAME", "Наименование платежа", "Наименование платежа", 300}, {"SUMM", "Сумма, тыс. руб.", "Сумма, тыс. руб.", 120}});
    column->addWidget(PayGrid, 1);
    return page;
}

QWidget* TWindow29::buildAdditionalPage()
{
    auto* page = new QGroupBox(QStringLiteral("Дополнительные сведения"), PageControl);
    auto* form = new QFormLayout(page);
    for (const auto& [field, caption] : {TCaptioned{"ADD1", "Прогноз дальнейшего развития ЧС:"}, TCaptioned{"ADD2", "Воздействие на потребителей:"},
                                         TCaptioned{"ADD3", "Описание последствий ЧС:"}, TCaptioned{"ADD4", "Погодные условия:"}})
        form->addRow(QString::fromUtf8(caption), memo(page, DS3001.get(), field));
    return page;
}

QWidget* TWindow29::buildLiquidationPage()
{
    auto* page = new QGroupBox(QStringLiteral("Сведения о ликвидации"), PageControl);
    auto* column = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    IConditionBox = new QComboBox(page);
    IConditionBox->setObjectName(QStringLiteral("IConditionBox"));
    for (const char* condition : Conditions)
        IConditionBox->addItem(QString::fromUtf8(condition));
    connect(IConditionBox, &QComboBox::activated, this, ShowingErrors(this, [this] {
                editCard(b3002.get());
                b3002->FieldByName(QStringLiteral("ICONDITION"))->SetAsInteger(IConditionBox->currentIndex() + 1);
                b3002->Post();
            }));
    form->addRow(QStringLiteral("Состояние изоляции:"), IConditionBox);
    addEdits(form, page, DS3002.get(), {{"HOLECNT", "Количество отверстий:"}});
    form->addRow(QStringLiteral("Способ ликвидации:"), picked(page, DS3002.get(), "SLBMETHOD", Sel04Act));
    ExpanEdit = picked(page, DS3002.get(), "FPIPEEXPAN", nullptr);
    ExpanLabel = new QLabel(QStringLiteral("Протяженность\r\nзамененного участка, м:"), page);
    form->addRow(ExpanLabel, ExpanEdit);
    column->addLayout(form);
    const auto list = [page, column](const char* name, const QString& title, TDataSource* source,
                                           std::initializer_list<TGridColumnSpec> columns) {
        column->addWidget(new QLabel(title, page));
        auto* grid = new TKVGrid(page);
        grid->setObjectName(QString::fromLatin1(name));
        grid->SetDataSource(source);
        SetGridColumns(grid, columns);
        column->addWidget(grid, 1);
        return grid;
    };
    MeasureGrid = list("MeasureGrid", QStringLiteral("Мероприятия по локализации"), DS3017.get(),
                       {{"SMLOCAL", "Мероприятие", "Мероприятие по локализации аварии", 300}});
    RepairGrid = list("RepairGrid", QStringLiteral("Восстановительные работы"), DS3016.get(),
                      {{"SREPAIR", "Работы", "Восстановительные работы", 200},
                       {"FRAREA", "Площадь, га", "Восстановленная площадь, га", 90},
                       {"FORGNAME", "Организация", "Организация, выполнившая работы", 150},
                       {"FLNAMBER", "№ лицензии", "Номер лицензии", 90}});
    return page;
}

QWidget* TWindow29::buildDamagePage()
{
    auto* page = new QGroupBox(QStringLiteral("Оценка ущерба от загрязнения нефтепродуктами"), PageControl);
    auto* form = new QFormLayout(page);
    addEdits(form, page, DS3001.get(),
             {{"FPAY_1", "Ущерб от загрязнения земель, руб.:"},
              {"FPAY_UT", "Ущерб от уничтожения лесов, руб.:"},
              {"FCOST_1", "Плата за загрязнение земель, руб.:"},
              {"FCOST_2", "Плата за загрязнение водных объектов, руб.:"},
              {"FCOST_3", "Плата за загрязнение атмосферы, руб.:"},
              {"FPAY_2", "Ущерб водным объектам, руб.:"},
              {"FPAY_3", "Ущерб атмосфере, руб.:"},
              {"FPAY_4", "Общий ущерб, руб.:"}});
    auto* view = new QPushButton(QStringLiteral("Просмотр"), page);
    view->setObjectName(QStringLiteral("DamageViewButton"));
    connect(view, &QPushButton::clicked, this, ShowingErrors(this, [this] { ViewDamage(); }));
    form->addRow(view);
    return page;
}

QWidget* TWindow29::buildChartPage()
{
    auto* page = new QGroupBox(QStringLiteral("Распределение разлива (диаграмма)"), PageControl);
    auto* column = new QVBoxLayout(page);
    auto* choices = new QHBoxLayout;
    ChartData = new QComboBox(page);
    ChartData->setObjectName(QStringLiteral("ChartData"));
    ChartData->addItems({QStringLiteral("Разлито, м3"), QStringLiteral("Собрано, м3"), QStringLiteral("Остаток, м3"),
                         QStringLiteral("Разлито, т"), QStringLiteral("Собрано, т"), QStringLiteral("Остаток, т")});
    ChartKind = new QComboBox(page);
    ChartKind->setObjectName(QStringLiteral("ChartKind"));
    ChartKind->addItems({QStringLiteral("Круговая диаграмма"), QStringLiteral("Гистограмма"), QStringLiteral("График распределения")});
    choices->addWidget(ChartData, 1);
    choices->addWidget(ChartKind, 1);
    column->addLayout(choices);
    Chart = new TDBChart(page);
    Chart->setObjectName(QStringLiteral("Chart"));
    Chart->setMinimumSize(300, 240);
    column->addWidget(Chart, 1);
    for (QComboBox* box : {ChartData, ChartKind})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { RefreshChart(); });
    return page;
}

void TWindow29::RefreshChart()
{
    Chart->RemoveAllSeries();
    TDataSet* card = b3002.get();
    const bool lines = ChartKind->currentIndex() == 2;
    ChartData->setVisible(!lines);
    if (lines) {
        const char* const ground[] = {"FFLCONTC", "FFCCONTC", "FFOCONTC"};
        const char* const water[] = {"FFLRESC", "FFCRESC", "FFORESC"};
        const char* const stages[] = {"разлито", "собрано", "остаток"};
        for (const auto& [columns, colour, title] :
             {std::tuple{ground, QColor(Qt::red), "Рельеф"}, std::tuple{water, QColor(Qt::blue), "Водный объект"}}) {
            auto* series = Chart->AddSeries<TLineSeries>();
            series->Title = QString::fromUtf8(title);
            series->SeriesColor = colour;
            for (int i = 0; i < 3; ++i)
                series->Add(value(card, columns[i]), QString::fromUtf8(stages[i]));
        }
    } else {
        const auto& pair = ChartPairs[std::clamp(ChartData->currentIndex(), 0, 5)];
        TChartSeries* series = ChartKind->currentIndex() == 0 ? static_cast<TChartSeries*>(Chart->AddSeries<TPieSeries>())
                                                              : static_cast<TChartSeries*>(Chart->AddSeries<TBarSeries>());
        series->Title = ChartData->currentText();
        series->Add(value(card, pair[0]), QStringLiteral("Рельеф"), QColor(Qt::gray));
        series->Add(value(card, pair[1]), QStringLiteral("Водный объект"), QColor(Qt::blue));
    }
    Chart->update();
}

void TWindow29::SetUnits(int units)
{
    const int kind = units == 1 ? 1 : 0;
    for (size_t i = 0; i < QuantityEdits.size(); ++i)
        QuantityEdits[i]->SetDataField(QString::fromLatin1(QuantityColumns[i][kind]));
    for (QLabel* label : UnitLabels)
        label->setText(kind == 1 ? QStringLiteral("т") : QStringLiteral("м3"));
}

void TWindow29::ShowCardRules()
{
    if (!b3002->Active() || b3002->IsEmpty())
        return;
    const int condition = b3002->FieldByName(QStringLiteral("ICONDITION"))->AsInteger();
    IConditionBox->setCurrentIndex(condition >= 1 && condition <= 6 ? condition - 1 : -1);
    const bool replaced = b3002->FieldByName(QStringLiteral("FLBMETHOD"))->AsString() == QLatin1String("3");
    ExpanEdit->setVisible(replaced);
    ExpanLabel->setVisible(replaced);
}

void TWindow29::SelClick(int tag)
{
    for (const TCodedField& coded : CodedFields)
        if (coded.Tag == tag) {
            const QString chosen = PickClassifier(QString::fromLatin1(coded.Classifier), coded.Flag1, 1, QString::fromLatin1(coded.Filter),
                                                  b3002->FieldByName(QString::fromLatin1(coded.Code))->AsString());
            if (chosen.isEmpty())
                return;
            editCard(b3002.get());
            b3002->FieldByName(QString::fromLatin1(coded.Code))->SetAsString(chosen);
            // a pollution of the third kind or above has no cost of its own
            if (tag == 5 && chosen.toInt() >= 3)
                b3002->FieldByName(QStringLiteral("FCOST"))->Clear();
            b3002->Post();
        }
}

void TWindow29::Sel02ActExecute()
{
    const QString chosen = PickClassifier(QStringLiteral("b0100"), 1, 1, QStringLiteral("kodp=") + SqlTextLiteral(CurKODP),
                                          b3002->FieldByName(QStringLiteral("F9SHOP"))->AsString());
    if (chosen.isEmpty())
        return;
    editCard(b3002.get());
    b3002->FieldByName(QStringLiteral("F9SHOP"))->SetAsString(chosen);
    b3002->Post();
}

void TWindow29::Sel04ActExecute()
{
    const QString chosen = PickClassifier(QStringLiteral("KLSLA"), 1, 1, QString(), b3002->FieldByName(QStringLiteral("FLBMETHOD"))->AsString());
    if (chosen.isEmpty())
        return;
    editCard(b3002.get());
    b3002->FieldByName(QStringLiteral("FLBMETHOD"))->SetAsString(chosen);
    b3002->Post();
    ShowCardRules();
}

void TWindow29::AddLiquidationRow(bool repair)
{
    const QString chosen = PickClassifier(repair ? QStringLiteral("KLVVR") : QStringLiteral("klm"), 0, 1, QString(), QString());
    if (chosen.isEmpty())
        return;
    TkvIBDataSet* rows = repair ? B3016.get() : B3017.get();
    InsertGuard = false;
    try {
        rows->Append();
    } catch (...) {
        InsertGuard = true;
        throw;
    }
    InsertGuard = true;
    rows->FieldByName(repair ? QStringLiteral("FREPAIR") : QStringLiteral("FMLOCAL"))->SetAsString(chosen);
    rows->Post();
}

void TWindow29::ViewDamage()
{
    PostAll();
    const int variant = Pipes.TaskVariant;
    Pipes.TaskVariant = 2;
    try {
        ViewDamageAssessment(b3002->FieldByName(QStringLiteral("ID"))->AsString(), HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString());
    } catch (...) {
        Pipes.TaskVariant = variant;
        throw;
    }
    Pipes.TaskVariant = variant;
    b3001->ReQueryAndRelocate(QStringLiteral("ID"));
}

}   // namespace pipes
