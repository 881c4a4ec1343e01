#include "modules/ecopassport/ui/tables/LivestockTableWnd.h"

#include "modules/ecopassport/core/tables/LivestockTable.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace naturecard {

namespace {

enum { Pollutants, Disinfection, Quarantine, Covers };

const QList<TStretchRule> PollutantNameColumn{{0, {1, 2, 3, 4, 5}, 19}};

TKVGrid* NewListGrid(QWidget* parent, const char* name, TDataSource* source, bool titles)
{
    auto* grid = new TKVGrid(parent);
    grid->setObjectName(QLatin1String(name));
    TGridOptions options = TGridOptions(dgEditing) | dgIndicator | dgTabs;
    if (titles)
        options |= dgTitles;
    grid->SetOptions(options);
    grid->SetDataSource(source);
    return grid;
}

// A page holding a group box captioned Caption around the grid.
QWidget* GridPage(QTabWidget* pages, const QString& caption, TKVGrid*& grid, const char* name, TDataSource* source)
{
    auto* page = new QWidget(pages);
    auto* layout = new QVBoxLayout(page);
    auto* group = new QGroupBox(caption, page);
    auto* groupLayout = new QVBoxLayout(group);
    grid = NewListGrid(group, name, source, true);
    groupLayout->addWidget(grid);
    layout->addWidget(group, 1);
    return page;
}

}   // namespace

TwT48::TwT48(QWidget* parent) : TPassportListForm(parent)
{
    setObjectName(QStringLiteral("wT48"));
    setWindowTitle(QStringLiteral("Производство  выходного поголовья, таблица 4.8"));
    setMinimumSize(630, 470);
    kvDataSet->SetTablename(QStringLiteral("TABLE48"));
    for (int i = 0; i < 4; ++i) {
        const TLivestockDetail& detail = LivestockDetail(i);
        details_[i] = MakeDetailList(detail.Table, DataSource, LivestockDetailSelect(detail), QStringLiteral("ID48"));
        Details[i] = details_[i].get();
        DetailSources[i] = new TDataSource(Details[i]);
    }

    DelAct->disconnect(this);
    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddActExecute(); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DelActExecuteOnFocus(); }));
    ChooseAct = AddFormAction(this, "ChooseAct", QStringLiteral("Выбор"));
    connect(ChooseAct, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseActExecute(); }));
    const std::tuple<QAction**, const char*, const char*, const char*> prints[] = {
        {&PrintAct, "PrintAct", "по ГОСТ Р 17.0.0.06 - 2000", "PASP_T48.dbr"},
        {&PrintModifiedAct, "PrintModifiedAct", "измененная форма", "PASP_T48M.dbr"},
        {&PrintEmissionsAct, "PrintEmissionsAct", "выброс загрязняющих веществ", "PASP_T48N.dbr"},
        {&PrintDisinfectionAct, "PrintDisinfectionAct", "обеззараживание", "PASP_T48L.dbr"},
        {&PrintQuarantineAct, "PrintQuarantineAct", "карантинирование", "PASP_T48K.dbr"}};
    for (const auto& [action, name, caption, report] : prints) {
        *action = AddFormAction(this, name, QString::fromUtf8(caption));
        connect(*action, &QAction::triggered, this,
                ShowingErrors(this, [this, report = QString::fromLatin1(report)] { Print(report); }));
    }
    PrintAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    TopToolBar->clear();
    QMenu* file = AddMenuButton(this, TopToolBar, QStringLiteral("Файл"));
    for (QAction* action : {AddAct, ChooseAct, DelAct})
        file->addAction(action);
    QMenu* filePrint = file->addMenu(QStringLiteral("Печать"));
    ToolBar1->addAction(AddAct);
    ToolBar1->addAction(DelAct);
    QMenu* printMenu = AddMenuButton(this, ToolBar1, QStringLiteral("Печать"));
    for (const auto& print : prints) {
        printMenu->addAction(*std::get<0>(print));
        filePrint->addAction(*std::get<0>(print));
    }
    file->addAction(CloseAct);
    ToolBar1->addAction(CloseAct);

    Halves = new QSplitter(this);
    auto* left = new QWidget(Halves);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    ObjectsHeader = NewGroupedHeader(left, {QStringLiteral("Номер объекта"), QStringLiteral("Наименование объекта"),
                                            QStringLiteral("Выходное поголовье (животных, птицы)"), QStringLiteral("Код")},
                                     {});
    ObjectsHeader->setObjectName(QStringLiteral("ObjectsHeader"));
    leftLayout->addWidget(ObjectsHeader);
    DBGrid = NewListGrid(left, "DBGrid", DataSource, false);
    SetGridColumns(DBGrid, {{"NMB", "Номер объекта", "Номер объекта", 60},
                            {"NAME", "Наименование объекта", "Наименование объекта", 120},
                            {"ANIMALS", "Выходное поголовье (животных, птицы)", "Выходное поголовье (животных, птицы)", 120},
                            {"KOD", "Код", "Код", 60}});
    for (const int column : {2, 3})
        DBGrid->Column(column)->SetReadOnly(true);
    DBGrid->OnDblClick = [this](QObject*) {
        if (DBGrid->SelectedIndex() >= 2)
            ShowingErrors(this, [this] { ChooseActExecute(); })();
    };
    ShowHandOverColumns(DBGrid, {2, 3});
    StretchColumnsOnResize(DBGrid, {{1, {0, 3}, 19, true}, {2, {0, 1, 3}, 19}}, ObjectsHeader);
    leftLayout->addWidget(DBGrid, 1);
    leftLayout->addWidget(new QLabel(QStringLiteral("Выходное поголовье\r\n(животных, птицы):"), left));
    leftLayout->addWidget(BoundMemo(left, DataSource, QStringLiteral("ANIMALS"), true, 48));

    PageControl = new QTabWidget(Halves);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* manure = new QWidget(PageControl);
    auto* manureLayout = new QGridLayout(manure);
    int line = AddLabelledEdits(manureLayout, DataSource, {{"Применяемая подстилка:", "BEDDING"}});
    auto* volume = new QGroupBox(QStringLiteral("Объем образующегося навоза"), manure);
    auto* volumeLayout = new QGridLayout(volume);
    AddLabelledEdits(volumeLayout, DataSource, {{"Механический способ\r\nудаления, т/год:", "VOL1"}});
    auto* flushing = new QGroupBox(QStringLiteral("Метод гидравлического смыва"), volume);
    AddLabelledEdits(new QGridLayout(flushing), DataSource, {{"м3/сут:", "VOL2"}, {"м3/год:", "VOL3"}, {"т/год:", "VOL4"}});
    volumeLayout->addWidget(flushing, 1, 0, 1, 2);
    manureLayout->addWidget(volume, line++, 0, 1, 2);
    line = AddLabelledEdits(manureLayout, DataSource,
                        {{"Место накопления (отве- \r\nдения) навозных  стоков:", "PLACE"},
                         {"Использовано свежего\r\nнавоза (помета) для\r\nкомпостирования, т:", "ISP_SHIT"},
                         {"Продолжительность био- \r\nтермической выдержки\r\nкомпоста из свежего\r\nнавоза (помета), мес", "BIO_SHIT"}},
                        line);
    manureLayout->setRowStretch(line, 1);
    PageControl->addTab(manure, QStringLiteral("Объем образующегося навоза"));

    auto* store = new QWidget(PageControl);
    auto* storeLayout = new QVBoxLayout(store);
    auto* sizes = new QGroupBox(QStringLiteral("Параметры  хранилища  навоза,  помета:"), store);
    AddLabelledEdits(new QGridLayout(sizes), DataSource,
                 {{"Длина, м:", "LSHIT"}, {"Ширина, м:", "WSHIT"}, {"Высота, м:", "HSHIT"},
                  {"Наличие облицовки (обваловки,\r\nбурта, пощадки):", "OBL"}});
    storeLayout->addWidget(sizes);
    auto* covers = new QGroupBox(QStringLiteral("Используемые газоулавливающие материалы для укрытия хранилища"), store);
    auto* coversLayout = new QVBoxLayout(covers);
    DetailGrids[Covers] = NewListGrid(covers, "CoversGrid", DetailSources[Covers], true);
    SetGridColumns(DetailGrids[Covers], {{"NG", "Наименование (торф, опилки и т. д.)", "Наименование (торф, опилки и т. д.)", 150},
                                         {"WG", "Количество, т", "Количество, т", 90}});
    coversLayout->addWidget(DetailGrids[Covers]);
    storeLayout->addWidget(covers, 1);
    PageControl->addTab(store, QStringLiteral("Параметры хранилища"));

    auto* pollutants = new QWidget(PageControl);
    auto* pollutantsLayout = new QVBoxLayout(pollutants);
    pollutantsLayout->setSpacing(0);
    PollutantsHeader = NewGroupedHeader(pollutants,
                                        {QStringLiteral("Наименование"), QStringLiteral("Код"), QStringLiteral("Мощность выброса,  г/с"),
                                         QStringLiteral("Валовый выброс,  т/год"), QStringLiteral("г/с"), QStringLiteral("т/год")},
                                        {{QStringLiteral("ПДВ"), 4, 2}});
    PollutantsHeader->setObjectName(QStringLiteral("PollutantsHeader"));
    pollutantsLayout->addWidget(PollutantsHeader);
    DetailGrids[Pollutants] = NewListGrid(pollutants, "PollutantsGrid", DetailSources[Pollutants], false);
    TKVGrid* pollutantsGrid = DetailGrids[Pollutants];
    SetGridColumns(pollutantsGrid, {{"NZW", "Наименование ЗВ", "Наименование ЗВ", 150},
                                    {"KZW", "Код ЗВ", "Код ЗВ", 50},
                                    {"PZW", "Мощность выброса, г/с", "Мощность выброса, г/с", 80},
                                    {"TZW", "Валовый выброс, т/год", "Валовый выброс, т/год", 80},
                                    {"PDVC", "ПДВ, г/с", "ПДВ, г/с", 59},
                                    {"PDVG", "ПДВ, т/год", "ПДВ, т/год", 59}});
    for (const int column : {0, 1})
        pollutantsGrid->Column(column)->SetReadOnly(true);
    pollutantsGrid->OnDblClick = [this, pollutantsGrid](QObject*) {
        if (pollutantsGrid->SelectedIndex() <= 1)
            ShowingErrors(this, [this] { PickPollutant(); })();
    };
    ShowHandOverColumns(pollutantsGrid, {0, 1});
    RefitOnResize(pollutantsGrid, [this] { fitPollutantColumns(); });
    pollutantsLayout->addWidget(pollutantsGrid, 1);
    pollutantsLayout->addWidget(new QLabel(QStringLiteral("Наименование\r\nзагрязняющего \r\nвещества:"), pollutants));
    pollutantsLayout->addWidget(BoundMemo(pollutants, DetailSources[Pollutants], QStringLiteral("NZW"), true, 48));
    PageControl->addTab(pollutants, QStringLiteral("Загрязняющие вещества"));

    PageControl->addTab(GridPage(PageControl, QStringLiteral("Обеззараживание навоза (помета)"), DetailGrids[Disinfection],
                                 "DisinfectionGrid", DetailSources[Disinfection]),
                        QStringLiteral("Обеззараживание"));
    SetGridColumns(DetailGrids[Disinfection], {{"DSHIT", "Наименование хим. препарата", "Наименование химического препарата", 150},
                                               {"TSHIT", "Израсх. за год, ц", "Израсходовано за год, ц", 90}});
    PageControl->addTab(GridPage(PageControl, QStringLiteral("Случаи карантинирования навоза (помета)"), DetailGrids[Quarantine],
                                 "QuarantineGrid", DetailSources[Quarantine]),
                        QStringLiteral("Карантинирование"));
    SetGridColumns(DetailGrids[Quarantine], {{"KAR_SHIT", "Месяц,год", "Месяц, год карантинирования", 70},
                                             {"REASON", "Причина", "Причина", 150},
                                             {"TIME_SHIT", "Продолжит., сут.", "Продолжительность, суток", 90}});
    StretchColumnsOnResize(DetailGrids[Covers], {{0, {1}, 19}});
    StretchColumnsOnResize(DetailGrids[Disinfection], {{0, {1}, 19}});
    StretchColumnsOnResize(DetailGrids[Quarantine], {{1, {0, 2}, 19}});
    // the halves share the window whatever their contents ask: at the least width the pollutants
    // grid is narrow enough to narrow its norm columns
    left->setMinimumWidth(150);
    PageControl->setMinimumWidth(150);
    Halves->addWidget(left);
    Halves->addWidget(PageControl);
    AddContent(Halves, 1);

    OpenPassportList(kvDataSet, Table48Select(), false);
    for (TkvIBDataSet* detail : Details)
        detail->Open();
    PageControl->setCurrentIndex(0);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TwT48::~TwT48()
{
    DetachDataControls(this);
    for (int i = 0; i < 4; ++i) {
        Details[i]->SetDataSource(nullptr);
        delete DetailSources[i];
    }
}

void TwT48::fitPollutantColumns()
{
    TKVGrid* grid = DetailGrids[Pollutants];
    const int norm = EmissionNormColumnWidth(grid->width());
    for (const int column : {4, 5})
        grid->Column(column)->SetWidth(norm);
    StretchColumns(grid, PollutantNameColumn);
    LayOutGroupedHeader(PollutantsHeader, grid);
}

void TwT48::resizeEvent(QResizeEvent* event)
{
    TPassportListForm::resizeEvent(event);
    // the pages take half of the window's width
    const int pages = qRound(width() / 2.0);
    Halves->setSizes({width() - pages, pages});
}

void TwT48::AddActExecute()
{
    if (ReadOnlyMode)
        return;
    const int grid = FocusedControl({DBGrid, DetailGrids[0], DetailGrids[1], DetailGrids[2], DetailGrids[3]});
    if (grid == 0)
        kvDataSet->Append();
    else if (grid > 0 && RowSaved(kvDataSet))
        Details[grid - 1]->Append();
}

void TwT48::DelActExecuteOnFocus()
{
    if (!kvDataSet->Active() || kvDataSet->IsEmpty())
        return;
    const int grid = FocusedControl({DBGrid, DetailGrids[0], DetailGrids[1], DetailGrids[2], DetailGrids[3]});
    if (grid == 0)
        DeleteCurrentAsking(this, kvDataSet, QStringLiteral("NAME"));
    else if (grid > 0)
        DeleteCurrentAsking(this, Details[grid - 1], LivestockDetail(grid - 1).NameField);
}

void TwT48::ChooseActExecute()
{
    if (!ReadOnlyMode && kvDataSet->Active())
        StoreClassifierCode(kvDataSet, QStringLiteral("KOD"), QStringLiteral("okp_pol"), 0, LivestockPickerFilter());
}

void TwT48::PickPollutant()
{
    if (!ReadOnlyMode && RowSaved(kvDataSet))
        StoreClassifierCode(Details[Pollutants], QStringLiteral("KZW"), QStringLiteral("klzav"), 0, LivestockPollutantFilter());
}

void TwT48::Print(const QString& templateName)
{
    PostPending(kvDataSet);
    for (TkvIBDataSet* detail : Details)
        PostPending(detail);
    PrintReportTemplate(templateName);
}

}   // namespace naturecard
