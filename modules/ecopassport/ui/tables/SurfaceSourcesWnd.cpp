/*
 * Two windows over water supply sources share a base that builds the source list on the left,
 * opens it with the select of the derived window and prints. Each derived constructor keeps the
 * same order: the source panel, then its own fields, then openSources. TwT654 has two combo boxes
 * that are not bound to the data, so it refreshes them on scroll and stores a choice itself.
 * TwT655 adds a detail list of analyses that follows the current source, and that source must be
 * saved before a result can be added.
 */
#include "modules/ecopassport/ui/tables/SurfaceSourcesWnd.h"

#include "modules/ecopassport/core/tables/WaterTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace naturecard {

namespace {

TDBMemo* SourceMemo(const char* field, TDataSource* source, QWidget* parent)
{
    auto* memo = new TDBMemo(parent);
    memo->setObjectName(QString::fromLatin1(field));
    memo->SetDataSource(source);
    memo->SetDataField(QString::fromLatin1(field));
    // The cap keeps a memo from pushing the other fields of its group off the page.
    memo->setMaximumHeight(60);
    return memo;
}

}   // namespace

TSourceRowsForm::TSourceRowsForm(const char* name, const QString& caption, const QString& printTemplate, QWidget* parent)
    : TPassportListForm(parent), printTemplate_(printTemplate)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setMinimumSize(640, 470);
    kvDataSet->SetTablename(QStringLiteral("TABLE652"));
    // The handler is in place before the derived class opens the list, so the query gets its
    // context on that first open as well as on later ones.
    kvDataSet->BeforeOpen = BindWaterSourceContext;
    // LeftGrid does not exist yet. The lambda reads the member when a change has been made, by
    // which time the derived constructor has called addSourcePanel.
    RequeryAfterChanges(kvDataSet, [this] { StretchColumns(LeftGrid, SecondColumnRule); });
    PrintAct = AddPrintAction(this, [this] { PrintActExecute(); });
    CloseAct->setToolTip(QStringLiteral("Закрыть окно"));
    AddNavigator(ToolBar1, DataSource);
    // StretchColumns does not test for null, so a derived window has to call addSourcePanel before
    // any row can change.
    LeftGrid = nullptr;
}

void TSourceRowsForm::addSourcePanel(QWidget* parent)
{
    auto* left = new QWidget(parent);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(ListCaption(QStringLiteral("Источник водоснабжения"), left));
    LeftGrid = ListGrid("LeftGrid", DataSource, left,
                        {{"NS", "Номер", "Номер источника водоснабжения", 60},
                         {"NA_IS", "Наименование", "Наименование источника водоснабжения", 200},
                         {"KIW", "Код", "Код источника водоснабжения", 50}});
    // The source code cannot be typed here. Cyan marks such columns, as it does in the analyses
    // grid of TwT655.
    LeftGrid->Column(2)->SetReadOnly(true);
    LeftGrid->Column(2)->SetColor(Qt::cyan);
    StretchColumnsOnResize(LeftGrid, SecondColumnRule);
    leftLayout->addWidget(LeftGrid);
}

void TSourceRowsForm::openSources(const QString& select)
{
    OpenPassportList(kvDataSet, select, false);
    // OpenPassportList sets these flags from ReadOnlyMode, so they are cleared after it. CanEdit
    // stays as it was set there, which leaves the fields of existing sources editable outside
    // read-only mode.
    kvDataSet->CanInsert = kvDataSet->CanDelete = false;
}

void TSourceRowsForm::PrintActExecute()
{
    // The call is virtual: in TwT655 it posts the pending analysis as well as the source, so both
    // are in the database before the report reads it.
    PostPendingRows();
    PrintReportTemplate(printTemplate_);
}

TwT654::TwT654(QWidget* parent)
    : TSourceRowsForm("wT654", QStringLiteral("Сведения по эксплуатации поверхностных источников водоснабжения, таблица 6.5.4"),
                      QStringLiteral("PASP_T654.dbr"), parent)
{
    SetFileMenu(this, {PrintAct, nullptr, CloseAct});
    ToolBar1->addAction(PrintAct);
    ToolBar1->addAction(CloseAct);
    auto* halves = new QSplitter(this);
    addSourcePanel(halves);
    PageControl = new QTabWidget(halves);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* first = new QWidget(PageControl);
    auto* firstLayout = new QGridLayout(first);
    firstLayout->addWidget(new QLabel(QStringLiteral("Расположение\r\n(берег):"), first), 0, 0);
    // This list and FishGuardList have no data source. showLists carries the row's values to them
    // and listChosen carries a choice back.
    BankList = CodeList("BankList", BankItems(), first);
    firstLayout->addWidget(BankList, 0, 1);
    auto* pump = new QGroupBox(QStringLiteral("Насос:"), first);
    auto* pumpLayout = new QGridLayout(pump);
    pumpLayout->addWidget(new QLabel(QStringLiteral("тип, марка:"), pump), 0, 0);
    pumpLayout->addWidget(SourceMemo("NASOS", DataSource, pump), 0, 1);
    AddFieldRow(pumpLayout, 1, 0, QStringLiteral("производи- \r\nтельность,\r\nм3/час:"), DataSource, QStringLiteral("PROIZVN"));
    firstLayout->addWidget(pump, 1, 0, 1, 2);
    auto* fish = new QGroupBox(QStringLiteral("Рыбозащитные устройства:"), first);
    auto* fishLayout = new QGridLayout(fish);
    fishLayout->addWidget(new QLabel(QStringLiteral("тип:"), fish), 0, 0);
    FishGuardList = ReferenceList("FishGuardList", QStringLiteral("select * from FISHGUARD order by NAME"), fish);
    fishLayout->addWidget(FishGuardList, 0, 1);
    fishLayout->addWidget(new QLabel(QStringLiteral("конструкция,\r\nэффективн.:"), fish), 1, 0);
    fishLayout->addWidget(SourceMemo("SOSTAV", DataSource, fish), 1, 1);
    firstLayout->addWidget(fish, 2, 0, 1, 2);
    firstLayout->setRowStretch(3, 1);
    PageControl->addTab(first, QStringLiteral("Графы 3-6"));
    auto* second = new QWidget(PageControl);
    auto* secondLayout = new QGridLayout(second);
    AddFieldRow(secondLayout, 0, 0, QStringLiteral("Зона  санитарной охраны\r\nводозаборного сооружения, м:"), DataSource,
                QStringLiteral("ZSOM"));
    AddFieldRow(secondLayout, 1, 0, QStringLiteral("Минимальный среднемесячный\r\nрасход  Р=95%, м3/с:"), DataSource,
                QStringLiteral("Q_SM"));
    auto* reservoir = new QGroupBox(QStringLiteral("Сведения по эксплуатации водохранилищ (прудов)"), second);
    auto* reservoirLayout = new QGridLayout(reservoir);
    AddFieldRow(reservoirLayout, 0, 0, QStringLiteral("полезный объем, тыс.м3:"), DataSource, QStringLiteral("O_VOD"));
    AddFieldRow(reservoirLayout, 1, 0, QStringLiteral("санитарный попуск, м3/с:"), DataSource, QStringLiteral("S_PO"));
    AddFieldRow(reservoirLayout, 2, 0, QStringLiteral("период сработки, месяц:"), DataSource, QStringLiteral("PERM"));
    secondLayout->addWidget(reservoir, 2, 0, 1, 2);
    secondLayout->setRowStretch(3, 1);
    PageControl->addTab(second, QStringLiteral("Графы 7-11"));
    halves->setStretchFactor(1, 1);
    AddContent(halves, 1);

    // The activated signal comes from a choice by the user and not from setting the index in code,
    // so showLists does not cause a store. The bank is kept as its position counted from one: the
    // first item gives 1, the second 2.
    connect(BankList, qOverload<int>(&QComboBox::activated), this,
            ShowingErrors(this, [this] { listChosen(BankList, QStringLiteral("BER"), BankList->currentIndex() + 1); }));
    // Here the value stored is the data attached to the item, not its position, so the order by
    // NAME has no effect on what is saved.
    connect(FishGuardList, qOverload<int>(&QComboBox::activated), this,
            ShowingErrors(this, [this] { listChosen(FishGuardList, QStringLiteral("R_SO"), FishGuardList->currentData()); }));
    kvDataSet->AfterScroll = [this](TDataSet*) { showLists(); };
    openSources(SurfaceSourcesSelect());
    // This explicit call sets the lists even if opening has raised no scroll, for example when
    // there are no sources.
    showLists();
    PageControl->setCurrentIndex(0);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TwT654::~TwT654()
{
    DetachDataControls(this);
}

void TwT654::showLists()
{
    ShowListCode(BankList, kvDataSet, QStringLiteral("BER"));
    ShowReference(FishGuardList, kvDataSet, QStringLiteral("R_SO"));
}

void TwT654::listChosen(QComboBox* list, const QString& field, const QVariant& value)
{
    // The box already displays the new choice when this runs, so a refused choice must be undone
    // by showing the row's value again. The index test also keeps an unselected bank list from
    // storing -1 + 1 = 0.
    if (ReadOnlyMode || !kvDataSet->Active() || kvDataSet->IsEmpty() || list->currentIndex() < 0) {
        showLists();
        return;
    }
    StoreRowValue(kvDataSet, field, value);
}

TwT655::TwT655(QWidget* parent)
    : TSourceRowsForm("wT655", QStringLiteral("Качество воды источников водоснабжения, таблица 6.5.5"), QStringLiteral("PASP_T655.dbr"),
                      parent)
{
    // The :ID parameter takes its value from the current source, so the list follows the source
    // grid. New results get that same ID in ID652 when they are posted.
    analyses_ = MakeDetailList(QStringLiteral("TABLE655"), DataSource,
                               QStringLiteral("select * from TABLE655 where ID652=:ID order by FDATE,KZW"), QStringLiteral("ID652"));
    TABLE655 = analyses_.get();
    TABLE655->Tag = 1;
    // This guards inserts that do not start from AddActExecute too. Without a saved source there
    // would be no ID for ID652, and the exception stops the insert before a row appears.
    TABLE655->BeforeInsert = [this](TDataSet*) {
        if (!RowSaved(kvDataSet))
            throw EAbort();
    };
    AnalysisSource = new TDataSource(TABLE655);
    BindRowActions(this, [this] { AddActExecute(); }, [this] { DelActExecuteAsking(); });
    AddAct->setToolTip(QStringLiteral("Добавить запись"));
    DelAct->setToolTip(QStringLiteral("Удалить запись"));
    SetListBars(this, {AddAct, DelAct, nullptr, PrintAct, nullptr, CloseAct});

    auto* halves = new QSplitter(this);
    addSourcePanel(halves);
    auto* right = new QWidget(halves);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(ListCaption(QStringLiteral("Местоположение источника  водоснабжения"), right));
    auto* place = new QWidget(right);
    auto* placeLayout = new QGridLayout(place);
    AddFieldRow(placeLayout, 0, 0, QStringLiteral("Расстояние\r\nот устья, км:"), DataSource, QStringLiteral("RAS"));
    placeLayout->addWidget(new QLabel(QStringLiteral("Место ввода\r\nводопровода:"), place), 1, 0);
    placeLayout->addWidget(SourceMemo("VODO", DataSource, place), 1, 1);
    AddFieldRow(placeLayout, 2, 0, QStringLiteral("Диаметр\r\nввода, мм:"), DataSource, QStringLiteral("DIAM"));
    rightLayout->addWidget(place);
    rightLayout->addWidget(ListCaption(QStringLiteral("Показатели"), right));
    KVGrid = ListGrid("KVGrid", AnalysisSource, right,
                      {{"FDATE", "Дата", "Дата отбора пробы на анализ", 80},
                       {"KZW_NAME", "Наименование", "Наименование показателя", 200},
                       {"ZW_VAL", "Значение", "Значение показателя", 80},
                       {"EIN", "Ед. изм.", "Единица измерения", 80}});
    // Name and unit are shown for codes chosen from classifiers, so they are not typed. Date and
    // value are edited in place.
    for (int column : {1, 3}) {
        KVGrid->Column(column)->SetReadOnly(true);
        KVGrid->Column(column)->SetColor(Qt::cyan);
    }
    ShowHandOverColumns(KVGrid, {1, 3});
    // The indicator's name takes the client width less the other three columns and 16 pixels.
    StretchColumnsOnResize(KVGrid, {{1, {0, 2, 3}, 16}});
    rightLayout->addWidget(KVGrid, 1);
    halves->setStretchFactor(1, 1);
    AddContent(halves, 1);

    KVGrid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { KVGridDblClick(); })(); };
    openSources(WaterSourcesSelect());
    // The sources are opened first, because this query needs the ID of a current source.
    TABLE655->Open();
    // Adding depends on the source being saved, deleting on the analysis itself, hence the
    // different datasets.
    EnableWithSavedRow({AddAct}, kvDataSet);
    EnableWithSavedRow({DelAct}, TABLE655);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TwT655::~TwT655()
{
    DetachDataControls(this);
    // The detail list lets go of the source list before the base class is destroyed.
    // AnalysisSource is deleted by hand while its dataset is still alive, since analyses_ is
    // released after this body ends.
    TABLE655->SetDataSource(nullptr);
    delete AnalysisSource;
}

void TwT655::AddActExecute()
{
    if (!ReadOnlyMode && RowSaved(kvDataSet))
        TABLE655->Append();
}

void TwT655::DelActExecuteAsking()
{
    if (!ReadOnlyMode)
        DeleteCurrentAsking(this, TABLE655, QStringLiteral("KZW_NAME"));
}

void TwT655::KVGridDblClick()
{
    // A source under edit is posted first. RowSaved then refuses if there is no source or it has
    // no ID, so a result cannot be tied to nothing.
    PostPending(kvDataSet);
    if (ReadOnlyMode || !RowSaved(kvDataSet))
        return;
    // Columns 1 and 3 write the codes KZW and EI, not the names displayed. If the source has no
    // results yet, StoreClassifierCode appends one, so a double click can also start the list.
    if (KVGrid->SelectedIndex() == 1)
        StoreClassifierCode(TABLE655, QStringLiteral("KZW"), QStringLiteral("klzw"));
    else if (KVGrid->SelectedIndex() == 3)
        StoreClassifierCode(TABLE655, QStringLiteral("EI"), QStringLiteral("kleiw"), 0, QStringLiteral("2;201"));
}

void TwT655::PostPendingRows()
{
    // The source goes first because a new analysis copies its ID when posted. The flag also posts
    // a dataset marked modified although it is in neither edit nor insert state.
    PostPending(kvDataSet, true);
    PostPending(TABLE655, true);
}

}   // namespace naturecard
