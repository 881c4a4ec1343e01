/*
 * Keeps the air protection measures of an enterprise, with the work done, capital spending and
 * emission reduction by year and quarter. The list in kvDataSet is the master: the three year data
 * sets follow its current row through DataSource and take their keys from it. Storing or deleting
 * a year row goes through yearRowChanged, which refreshes the measure, since its totals are
 * computed in the database, and then returns to the same year. A measure needs a number before
 * year rows can hang on it, so the year grids stay disabled until it has one. Changing the
 * enterprise closes the details, reopens the list and opens the details again.
 */
#include "modules/air/ui/B340PMForm.h"

#include "modules/air/core/ClassifierPickers.h"
#include "modules/air/core/DM.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/NavigatorDocking.h"
#include "modules/air/ui/StatementDialogs.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// The year data sets have to be created before the grids, because yearGrid looks for their data
// sources in sources_. The details are opened at the very end, after FormCreate.
TB340PMForm::TB340PMForm(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("B340PMForm"));
    setWindowTitle(QStringLiteral("Мероприятия по охране атмосферного воздуха (ПОД-2)"));
    kvDataSet->SetTablename(QStringLiteral("B0340PM"));
    kvDataSet->AutoGen = true;
    kvDataSet->PostAfterEdit = true;
    kvDataSet->SelectSQL().SetText(QStringLiteral("select * from b0340pm\nwhere  kodp=:KODP\norder by num"));
    // A new measure takes the enterprise's next number before it is stored, so that the window
    // finds it again; the database numbers measures other programs store without one.
    kvDataSet->BeforePost = [this](TDataSet* d) {
        BeforePost(d);
        // Only a measure without a number gets one, so editing keeps the old number. With 7 as the
        // highest number the new one is 8; for an enterprise with no measures coalesce turns the
        // null maximum into 0 and the first number is 1.
        if (TField* num = d->FieldByName(QStringLiteral("NUM")); num->IsNull() && DM)
            num->SetAsInteger(DM->GetIntSQL(QStringLiteral("select coalesce(max(NUM), 0) + 1 from B0340PM where KODP = :KODP"), 1,
                                            {GetKODP()}));
    };
    SetGridColumns(DBGrid, {{"NUM", "№ мероприятия", "", 90}});
    DBGrid->setMaximumWidth(130);

    ORDS = yearDataSet("ORDS", "b0340pm_or");
    KVDS = yearDataSet("KVDS", "b0340pm_kv");
    SVDS = yearDataSet("SVDS", "b0340pm_sv");
    RnCityDS = CreateDataSet();
    RnCityDS->Name = QStringLiteral("RnCityDS");
    // The region is matched as a prefix: for "45" both 45 and 45201 are listed. That brings in the
    // districts and towns under the region code.
    RnCityDS->SelectSQL().SetText(QStringLiteral(
        "select  distinct ngdu reg, (select name from fullnamereg(ngdu)) name from spisokkr\nwhere kodp=:KODP and ngdu "
        "starting :REG\norder by ngdu"));
    // sources_ owns the data sources made in this window; the destructor deletes them.
    sources_.push_back(new TDataSource(RnCityDS));
    RnCityGrid = new TKVGrid(DocPanel);
    RnCityGrid->setObjectName(QStringLiteral("RnCityGrid"));
    RnCityGrid->ReadOnly = true;
    RnCityGrid->SetShowGlyphs(false);
    // back() is the source pushed just above for RnCityDS. Another push in between would bind this
    // grid to the wrong data set.
    RnCityGrid->SetDataSource(sources_.back());
    SetGridColumns(RnCityGrid, {{"NAME", "Субъект РФ, район, город", "", 300}});

    // The fields of the current measure.
    auto* fields = new QWidget(DocPanel);
    auto* form = new QFormLayout(fields);
    auto* production = new QWidget(fields);
    auto* productionRow = new QHBoxLayout(production);
    productionRow->setContentsMargins(0, 0, 0, 0);
    productionRow->addWidget(BoundEdit(production, DataSource, QStringLiteral("NKP")), 1);
    SpeedButton1 = new QToolButton(production);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    productionRow->addWidget(SpeedButton1);
    form->addRow(QStringLiteral("Производство"), production);
    StacBox = new QComboBox(fields);
    StacBox->setObjectName(QStringLiteral("StacBox"));
    // The position of an item is the value stored in STAC, 0 for stationary and 1 for mobile, so
    // the order of the items must not change.
    StacBox->addItems({QStringLiteral("Стационарный"), QStringLiteral("Передвижной")});
    form->addRow(QStringLiteral("Тип источника"), StacBox);
    form->addRow(QStringLiteral("Наименование мероприятия"), BoundEdit(fields, DataSource, QStringLiteral("NAME"), false));
    form->addRow(QStringLiteral("Исполнитель (подрядная организация)"), BoundEdit(fields, DataSource, QStringLiteral("ISPOLN"), false));
    form->addRow(QStringLiteral("Источники финансирования"), BoundEdit(fields, DataSource, QStringLiteral("ISTFIN"), false));
    auto* dates = new QWidget(fields);
    auto* datesRow = new QHBoxLayout(dates);
    datesRow->setContentsMargins(0, 0, 0, 0);
    datesRow->addWidget(new QLabel(QStringLiteral("начало"), dates));
    datesRow->addWidget(BoundEdit(dates, DataSource, QStringLiteral("DATEB"), false));
    datesRow->addWidget(new QLabel(QStringLiteral("окончание"), dates));
    datesRow->addWidget(BoundEdit(dates, DataSource, QStringLiteral("DATEE"), false));
    form->addRow(QStringLiteral("Срок исполнения:"), dates);
    form->addRow(QStringLiteral("Полный объем затрат на реализацию мероприятия, тыс. руб., всего"),
                 BoundEdit(fields, DataSource, QStringLiteral("SUMOR")));
    form->addRow(QStringLiteral("- в том числе капитальных вложений, тыс. руб."), BoundEdit(fields, DataSource, QStringLiteral("SUMKV")));
    form->addRow(QStringLiteral("Снижение выбросов, т/год"), BoundEdit(fields, DataSource, QStringLiteral("SUMSV")));
    form->addRow(QStringLiteral("Предотвращенный ущерб, тыс.руб."), BoundEdit(fields, DataSource, QStringLiteral("PREDUSH"), false));
    auto* status = new QWidget(fields);
    auto* statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins(0, 0, 0, 0);
    OcenEdit = new TLookupEdit(status);
    OcenEdit->setObjectName(QStringLiteral("NOCENEdit"));
    OcenEdit->SetDataSource(DataSource);
    OcenEdit->SetDataField(QStringLiteral("NOCEN"));
    // The name of the status cannot be typed: it is chosen from OcenList, which pairs OCEN with
    // the code VAL, so that code and name stay together.
    OcenEdit->setReadOnly(true);
    statusRow->addWidget(OcenEdit, 1);
    SpeedButton2 = new QToolButton(status);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("..."));
    statusRow->addWidget(SpeedButton2);
    form->addRow(QStringLiteral("Отметка о выполнении"), status);
    form->addRow(QStringLiteral("Номер и дата акта приемки"), BoundEdit(fields, DataSource, QStringLiteral("NUMDATEPR"), false));
    OcenList = MakeLookupList(this, DataSource, QStringLiteral("select * from spr01 where id=16 order by VAL"),
                              QStringLiteral("OCEN,VAL"), QStringLiteral("Наименование"), QStringLiteral("NAME"));
    // The statuses are opened when the list is first asked for and stay open after that.
    OcenEdit->OnSelectedList = [this](QObject*, TLookupList*& list) {
        TDataSet* statuses = OcenList->DataSource()->DataSet();
        if (!statuses->Active())
            statuses->Open();
        list = OcenList;
    };

    PageControl1 = new QTabWidget(DocPanel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // %1 in the captions is replaced by the quarter number in yearGrid, and the short prefix is
    // the start of the four quarter field names.
    ORGrid = yearGrid("ORGrid", ORDS, "SUM", "Объем фактически выполненных работ (по сметной стоимости) за %1 квартал, тыс.руб.");
    KVGrid = yearGrid("KVGrid", KVDS, "SUM", "Капитальные вложения за %1 квартал, тыс.руб");
    SVGrid = yearGrid("SVGrid", SVDS, "SN", "Снижение выбросов в атмосферу после проведения мероприятий за %1 квартал, т/год");
    PageControl1->addTab(ORGrid, QStringLiteral("Объем работ"));
    PageControl1->addTab(KVGrid, QStringLiteral("Капитальные вложения"));
    PageControl1->addTab(SVGrid, QStringLiteral("Снижение выбросов"));

    // The cast is unchecked: it relies on DocPanel having a vertical box layout.
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    auto* body = new QWidget(DocPanel);
    auto* bodyRow = new QHBoxLayout(body);
    bodyRow->setContentsMargins(0, 0, 0, 0);
    // The position is read before the grid is taken out. Afterwards indexOf would give -1, and
    // insertWidget would put the new body at the end of the panel.
    const int gridAt = layout->indexOf(DBGrid);
    layout->removeWidget(DBGrid);
    DBGrid->setParent(body);
    bodyRow->addWidget(DBGrid);
    auto* measure = new QWidget(body);
    auto* measureColumn = new QVBoxLayout(measure);
    measureColumn->setContentsMargins(0, 0, 0, 0);
    measureColumn->addWidget(fields);
    measureColumn->addWidget(PageControl1, 1);
    measureColumn->addWidget(RnCityGrid);
    bodyRow->addWidget(measure, 1);
    layout->insertWidget(gridAt, body, 1);

    ShowMerAct = new QAction(QStringLiteral("Мероприятия"), this);
    ShowMerAct->setObjectName(QStringLiteral("ShowMerAct"));
    Print1Act = new QAction(QStringLiteral("План мероприятий"), this);
    Print1Act->setObjectName(QStringLiteral("Print1Act"));
    Print2Act = new QAction(QStringLiteral("Журнал выполнения мероприятий (ПОД-2)"), this);
    Print2Act->setObjectName(QStringLiteral("Print2Act"));
    // One menu serves both the toolbar button and the file menu. Neither of them takes ownership,
    // so it is a child of the window.
    auto* printMenu = new QMenu(QStringLiteral("Печать"), this);
    printMenu->addAction(Print1Act);
    printMenu->addAction(Print2Act);
    auto* printButton = new QToolButton(ToolBar1);
    printButton->setText(QStringLiteral("Печать"));
    printButton->setPopupMode(QToolButton::InstantPopup);
    printButton->setMenu(printMenu);
    ToolBar1->addAction(ShowMerAct);
    ToolBar1->addWidget(printButton);
    FileItem->addMenu(printMenu);
    connect(ShowMerAct, &QAction::triggered, this, [this] {
        QPointer<TMerMetodicForm> measures = new TMerMetodicForm(this);
        measures->exec();
    });
    connect(Print1Act, &QAction::triggered, this, [this] { Print(QStringLiteral("PlanMer.dbr")); });
    connect(Print2Act, &QAction::triggered, this, [this] { Print(QStringLiteral("JournalMer.dbr")); });
    connect(SpeedButton1, &QToolButton::clicked, this, ShowingErrors(this, [this] { ChooseProduction(); }));
    connect(SpeedButton2, &QToolButton::clicked, this, ShowingErrors(this, [this] { ChooseStatus(); }));
    // The activated signal comes from a choice of the user and not from setCurrentIndex.
    // UpdateMeasureControls can therefore set the box from the data without writing the value back
    // to the measure.
    connect(StacBox, &QComboBox::activated, this, [this](int index) {
        ShowingErrors(this, [this, index] {
            // Setting a field needs an edit state, but a row already being edited or inserted must
            // go on with its pending values, so Edit is called only outside those states.
            if (kvDataSet->State() != dsEdit && kvDataSet->State() != dsInsert)
                kvDataSet->Edit();
            kvDataSet->FieldByName(QStringLiteral("STAC"))->SetAsInteger(index);
            kvDataSet->Post();
        })();
    });
    // Help and the normative documents get topics of this window. Without the disconnect, handlers
    // connected to this window earlier would run as well.
    HelpAct->disconnect(this);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\pod2"), QString()); });
    NormDocAct->disconnect(this);
    connect(NormDocAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QStringLiteral("pod123.html")); });
    // Hiding the buttons is the visible half of the read-only mode; ChooseProduction and
    // ChooseStatus check it again themselves.
    SpeedButton1->setVisible(!ReadOnlyMode);
    SpeedButton2->setVisible(!ReadOnlyMode);

    // Number, focus and current row can change in many ways, so the controls are brought up to
    // date by polling every 200 ms.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TB340PMForm::UpdateMeasureControls);
    idle->start(200);
    FormCreate();
    openDetails();
}

// The year data sets are unlinked from DataSource, the master link of the base form, while it
// still exists; the base destructor runs after this body. The sources in sources_ are deleted
// last, once the controls have been detached from them.
TB340PMForm::~TB340PMForm()
{
    DetachDataControls(this);
    for (TkvIBDataSet* year : {ORDS, KVDS, SVDS})
        year->SetDataSource(nullptr);
    for (TDataSource* source : sources_)
        delete source;
}

// Makes one detail data set of the measure and registers its data source in sources_, where
// yearGrid finds it. The three sets differ only in name and table, so a rule added here applies to
// all of them.
TkvIBDataSet* TB340PMForm::yearDataSet(const char* name, const char* table)
{
    TkvIBDataSet* dataSet = CreateDataSet();
    dataSet->Name = QString::fromLatin1(name);
    dataSet->SetTablename(QString::fromLatin1(table));
    dataSet->AutoGen = true;
    dataSet->PostAfterEdit = true;
    dataSet->ForcedRefresh = true;   // the year total comes from the database
    // Only the table name is put into the text; :KODP and :NUM remain parameters. openDetails sets
    // the first, and the second follows the current measure through the master link.
    dataSet->SelectSQL().SetText(QStringLiteral("select * from %1\nwhere kodp=:KODP and num=:NUM\norder by year_").arg(QLatin1String(table)));
    dataSet->SetDataSource(DataSource);
    // A new year row receives the enterprise and the number of the current measure; keys already
    // present are kept. The number is copied as it is, which is why the grids are enabled only for
    // a numbered measure.
    dataSet->BeforePost = [this](TDataSet* d) {
        if (TField* kodp = d->FieldByName(QStringLiteral("KODP")); kodp->IsNull())
            kodp->SetAsString(GetKODP());
        if (TField* num = d->FieldByName(QStringLiteral("NUM")); num->IsNull())
            num->SetAsVariant(kvDataSet->FieldByName(QStringLiteral("NUM"))->AsVariant());
    };
    // Storing and deleting both change the totals of the measure, so they share one handler.
    dataSet->AfterPost = [this](TDataSet* d) { yearRowChanged(d); };
    dataSet->AfterDelete = [this](TDataSet* d) { yearRowChanged(d); };
    dataSet->OnPostError = [this](TDataSet* d, EDatabaseError& e, TDataAction& a) { PostError(d, e, a); };
    sources_.push_back(new TDataSource(dataSet));
    return dataSet;
}

// Expects the data set to come from yearDataSet; the grid is bound to the source in sources_ that
// serves it.
TKVGrid* TB340PMForm::yearGrid(const char* name, TkvIBDataSet* dataSet, const char* quarter, const char* caption)
{
    auto* grid = new TKVGrid(DocPanel);
    grid->setObjectName(QString::fromLatin1(name));
    grid->SetShowGlyphs(false);
    for (TDataSource* source : sources_)
        if (source->DataSet() == dataSet)
            grid->SetDataSource(source);
    AddGridColumn(grid, QStringLiteral("YEAR_"), QStringLiteral("Год"))->SetWidth(60);
    AddGridColumn(grid, QStringLiteral("SUMYEAR"), QStringLiteral("Всего"), QString(), true)->SetWidth(90);
    // The field name is the prefix plus the quarter: "SUM" gives SUM1 to SUM4, and "SN" gives SN1
    // to SN4. The long caption gets the same number in place of %1.
    for (int n = 1; n <= 4; ++n)
        AddGridColumn(grid, QString::fromLatin1(quarter) + QString::number(n), QStringLiteral("%1 квартал").arg(n),
                      QString::fromUtf8(caption).arg(n))
            ->SetWidth(90);
    // The year total has a grey background, which marks it off from the quarters that are typed
    // in. A highlighted cell keeps its selection colour.
    grid->OnGetCellParams = [](QObject*, TField* field, QFont&, QColor&, QColor& background, bool highlight) {
        if (field && field->FieldName == QLatin1String("SUMYEAR") && !highlight)
            background = QColor(0xF0, 0xF0, 0xF0);
    };
    grid->ReadOnly = ReadOnlyMode;
    return grid;
}

// Loads the details for the current enterprise. NUM is not set here, as it comes from the measure;
// RnCityDS has no master, so both of its parameters are filled by hand.
void TB340PMForm::openDetails()
{
    for (TkvIBDataSet* year : {ORDS, KVDS, SVDS}) {
        year->Close();
        year->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
        year->Open();
        ApplyReadOnlyMode(year);
    }
    RnCityDS->Close();
    RnCityDS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
    RnCityDS->Params().ParamByName(QStringLiteral("REG")).SetAsString(GetReg());
    RnCityDS->Open();
}

// The code is made current first, because openDetails reads it through GetKODP. The details are
// closed before the list is reopened: they still hold the parameters of the previous enterprise
// and would otherwise follow the new measures with the old code.
void TB340PMForm::OpenEnterprise(const QString& code)
{
    SetCurrentKODP(code);
    for (TkvIBDataSet* each : {ORDS, KVDS, SVDS, RnCityDS})
        each->Close();
    kvDataSet->Close();
    kvDataSet->Open();
    openDetails();
}

// Brings the totals of the measure up to date after a change in one of its years. Refreshing the
// master can move the detail cursor, so the year is remembered first and found again afterwards:
// after a change in the 2026 row the grid stands on 2026 again.
void TB340PMForm::yearRowChanged(TDataSet* dataSet)
{
    AfterPost(dataSet);
    // Read before the refresh. When the last year row has been deleted there is no year to return
    // to; the empty value makes the code below skip Locate.
    const QVariant year = dataSet->RecordCount() > 0 ? dataSet->FieldByName(QStringLiteral("YEAR_"))->AsVariant() : QVariant();
    // The measure's totals come back from the database.
    kvDataSet->Refresh();
    if (!year.isNull() && dataSet->Active())
        dataSet->Locate(QStringLiteral("YEAR_"), year, {});
}

// The number is what the year rows refer to, so this is the common condition for the year grids
// and for both choice buttons.
bool TB340PMForm::MeasureNumbered() const
{
    return kvDataSet->Active() && kvDataSet->RecordCount() > 0 && !kvDataSet->FieldByName(QStringLiteral("NUM"))->IsNull();
}

void TB340PMForm::UpdateMeasureControls()
{
    const bool numbered = MeasureNumbered();
    for (TKVGrid* grid : {ORGrid, KVGrid, SVGrid})
        grid->setEnabled(numbered);
    // The box is left alone while it has the focus, so the timer does not undo a choice the user
    // is making. A STAC other than 1 shows the first item.
    if (!StacBox->hasFocus() && kvDataSet->Active() && kvDataSet->RecordCount() > 0)
        StacBox->setCurrentIndex(kvDataSet->FieldByName(QStringLiteral("STAC"))->AsInteger() == 1 ? 1 : 0);
}

// The classifier opens at the stored code. An empty result leaves the measure untouched; a chosen
// code is written and posted at once.
void TB340PMForm::ChooseProduction()
{
    if (ReadOnlyMode || !MeasureNumbered())
        return;
    QString code;
    SelectFromClassifier(QStringLiteral("KlPROIZ"), kvDataSet->FieldByName(QStringLiteral("KP"))->AsString(), 0, code, 0, QString());
    if (code.isEmpty())
        return;
    if (kvDataSet->State() != dsEdit && kvDataSet->State() != dsInsert)
        kvDataSet->Edit();
    kvDataSet->FieldByName(QStringLiteral("KP"))->SetAsString(code);
    kvDataSet->Post();
}

// Uses the lookup of OcenEdit itself, so the button and the edit share the list supplied by the
// OnSelectedList handler.
void TB340PMForm::ChooseStatus()
{
    if (ReadOnlyMode || !MeasureNumbered())
        return;
    OcenEdit->setFocus();
    OcenEdit->ShowLookupList();
}

// Pending input is posted first so that the template can read it from the database. If the Post
// fails, the error is swallowed and printing goes on with the values stored earlier.
void TB340PMForm::Print(const QString& templateName)
{
    if (kvDataSet->State() == dsEdit || kvDataSet->State() == dsInsert) {
        try {
            kvDataSet->Post();
        } catch (...) {
            // The print shows what is stored.
        }
    }
    PrintTemplate(templateName, nullptr, QString());
}

// The callback lets the navigator switch the enterprise in the same window through OpenEnterprise.
void ShowAirMeasures()
{
    auto* measures = new TB340PMForm;
    RunDockedInNavigator(measures, [measures](const QString& enterprise) { measures->OpenEnterprise(enterprise); });
}
