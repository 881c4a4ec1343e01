#include "modules/air/ui/B309Form.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/SourceCardRules.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/NavigatorDocking.h"
#include "modules/air/ui/PlannedState.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString MeasuresSelect = QStringLiteral(
    "select a.id,a.niz,a.name,a.kod,a.dtn, a.dtk, a.zkv, a.zod, a.prizn, a.kodp, b.nz,  a.summa, a.namemr, b.nnz, "
    "b.nkiz, a.year_\nfrom b0309 a left join b0302 b on b.year_=0 and a.kodp=b.kodp and a.niz=b.niz\n"
    "where a.kodp=:KODP and b.reg=:REG\norder by a.niz,b.nz");

}   // namespace

TB309Form::TB309Form(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("B309Form"));
    setWindowTitle(QStringLiteral("План мероприятий по снижению выбросов загрязняющих веществ в атмосферу"));
    kvDataSet->SetTablename(QStringLiteral("B0309"));
    kvDataSet->PostAfterEdit = true;
    kvDataSet->SelectSQL().SetText(MeasuresSelect);
    kvDataSet->InsertSQL().SetText(QStringLiteral(
        "insert into b0309(id,niz,name,kod,dtn,dtk,zkv,zod,prizn,kodp,year_) "
        "values(:ID,:NIZ,:NAME,:KOD,:DTN,:DTK,:ZKV,:ZOD,:PRIZN,:KODP,:YEAR_)"));
    kvDataSet->ModifySQL().SetText(QStringLiteral(
        "update b0309 set NIZ=:NIZ, NAME=:NAME, KOD=:KOD, NAMEMR=:NAMEMR, DTN=:DTN, DTK=:DTK, ZKV=:ZKV, ZOD=:ZOD, "
        "PRIZN=:PRIZN, KODP=:KODP, YEAR_=:YEAR_ where ID=:OLD_ID"));
    kvDataSet->DeleteSQL().SetText(QStringLiteral("delete from b0309 where ID=:OLD_ID"));
    auto* nkp = kvDataSet->AddField<TStringField>(QStringLiteral("NKP"), fkCalculated);
    nkp->Size = 250;
    kvDataSet->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("NKP"))->SetAsString(
            DM->GetSQL(QStringLiteral("select first 1 NKP from B0101 where YEAR_=0 and KODP=:KODP and NIZ=:NIZ"),
                       {d->FieldByName(QStringLiteral("KODP"))->AsVariant(), d->FieldByName(QStringLiteral("NIZ"))->AsVariant()}));
    };
    kvDataSet->BeforePost = [this](TDataSet* d) {
        BeforePost(d);
        d->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(0);
        if (TField* kod = d->FieldByName(QStringLiteral("KOD")); !kod->IsNull())
            d->FieldByName(QStringLiteral("NAMEMR"))
                ->SetAsString(DM->GetSQL(QStringLiteral("select NAME from SPR01 where ID=14 and VAL=:VAL"), {kod->AsInteger()}));
    };
    kvDataSet->AfterOpen = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("DTK"))->OnChange = [this](TField* field) {
            if (!Planned->B302p->Active() || Planned->B302p->IsEmpty())
                return;
            Planned->B302p->Edit();
            Planned->B302p->FieldByName(QStringLiteral("GOD"))->SetAsInteger(PlannedYearAfter(DateToQt(field->AsDateTime())));
            Planned->B302p->Post();
        };
    };
    kvDataSet->AfterScroll = [this](TDataSet*) { measureScrolled(); };
    AddGridColumn(DBGrid, QStringLiteral("NIZ"), QStringLiteral("№ ист."), QString(), true)->SetWidth(50);
    AddGridColumn(DBGrid, QStringLiteral("NZ"), QStringLiteral("№ цеха"), QString(), true)->SetWidth(50);
    DBGrid->setMaximumWidth(130);

    RnDS = CreateDataSet();
    RnDS->SelectSQL().SetText(QStringLiteral("select *  from getregions(:KODP)"));

    B309g = CreateDataSet();
    B309g->SetTablename(QStringLiteral("B0309G"));
    B309g->AutoGen = true;
    B309g->PostAfterEdit = true;
    B309g->SelectSQL().SetText(QStringLiteral("select * from b0309g where id=:ID\norder by god"));
    B309g->SetDataSource(DataSource);
    B309g->BeforePost = [this](TDataSet* d) {
        if (TField* id = d->FieldByName(QStringLiteral("ID")); id->IsNull())
            id->SetAsVariant(kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant());
    };
    B309g->AfterPost = [this](TDataSet* d) {
        AfterPost(d);
        recountCosts();
    };
    B309g->AfterDelete = [this](TDataSet* d) {
        AfterDelete(d);
        recountCosts();
    };
    costSource_ = new TDataSource(B309g);

    B3091 = CreateDataSet();
    B3091->SetTablename(QStringLiteral("b0304p"));
    B3091->PostAfterEdit = true;
    B3091->CanInsert = false;
    B3091->CanDelete = false;
    B3091->SelectSQL().SetText(QStringLiteral(
        "select b.kdzv, a.god, a.mos, a.mog, b.mos mosd, b.mog mogd, cast(b.mog - a.mog as numeric(15,8)) snr, "
        "cast(b.mos - a.mos as numeric(15,8)) sng, b.nzv, a.kodp, b.niz\n"
        "from  b0304 b full join b0304p a on  a.kodp=b.kodp and a.niz=b.niz and a.kdzv=b.kdzv\n"
        "where b.year_=0 and b.kv=-1 and b.kodp=:KODP and b.niz=:NIZ\norder by b.kdzv"));
    pollutantUpdate_ = QStringLiteral(
        "update b0304p set god=:GOD, mos=:MOS, mog=:MOG where kodp=:OLD_KODP and niz=:OLD_NIZ and kdzv=:OLD_KDZV");
    pollutantInsert_ = QStringLiteral(
        "insert into b0304p (kodp, niz, kdzv, nzv, god, mos, mog) values (:KODP, :NIZ, :KDZV, :NZV, :GOD, :MOS, :MOG)");
    B3091->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        B3091->Params().ParamByName(QStringLiteral("NIZ")).SetValue(kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant());
    };
    B3091->AfterOpen = [this](TDataSet*) { pollutantsOpened(); };
    // A pollutant without a plan row is written by the insert statement, one with a row by the update.
    B3091->BeforePost = [this](TDataSet* d) {
        TField* kodp = d->FieldByName(QStringLiteral("KODP"));
        const QString measureKodp = kvDataSet->FieldByName(QStringLiteral("KODP"))->AsString();
        if (kodp->IsNull() && !measureKodp.isEmpty()) {
            kodp->SetAsString(measureKodp);
            d->FieldByName(QStringLiteral("NIZ"))->SetAsVariant(kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant());
            B3091->ModifySQL().SetText(pollutantInsert_);
        } else {
            B3091->ModifySQL().SetText(pollutantUpdate_);
        }
    };
    B3091->AfterPost = [this](TDataSet* d) { AfterPost(d); };
    pollutantSource_ = new TDataSource(B3091);

    // ---- header ----
    auto* header = new QWidget(DocPanel);
    header->setObjectName(QStringLiteral("HeaderPanel"));
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(4, 2, 4, 2);
    RnBox = new QComboBox(header);
    RnBox->setObjectName(QStringLiteral("RnBox"));
    grid->addWidget(new QLabel(QStringLiteral(" Субъект РФ"), header), 0, 0);
    grid->addWidget(RnBox, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Источник выброса"), header), 1, 0);
    grid->addWidget(BoundEdit(header, DataSource, QStringLiteral("NIZ"), true, 50), 1, 1);
    grid->addWidget(BoundEdit(header, DataSource, QStringLiteral("NKIZ")), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Цех"), header), 2, 0);
    grid->addWidget(BoundEdit(header, DataSource, QStringLiteral("NZ"), true, 50), 2, 1);
    grid->addWidget(BoundEdit(header, DataSource, QStringLiteral("NNZ")), 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Производство"), header), 3, 0);
    grid->addWidget(BoundEdit(header, DataSource, QStringLiteral("NKP")), 3, 1, 1, 2);
    grid->setColumnStretch(2, 1);

    // ---- pages ----
    Pages = new QTabWidget(DocPanel);
    Pages->setObjectName(QStringLiteral("Pages"));
    Planned = new TPlannedState(this, Pages, QStringLiteral("Кол-во ист. выделения"));
    grid->addWidget(new QLabel(QStringLiteral("Номер площадки"), header), 4, 0);
    grid->addWidget(BoundEdit(header, Planned->PlannedSource, QStringLiteral("NP"), false, 80), 4, 1);
    Planned->BeforePlannedPost = [this](TDataSet* d) {
        const TField* end = kvDataSet->FieldByName(QStringLiteral("DTK"));
        if (!end->IsNull())
            d->FieldByName(QStringLiteral("GOD"))->SetAsInteger(PlannedYearAfter(DateToQt(end->AsDateTime())));
    };
    Planned->ReleaseSourcesChanged = [this] { kvDataSet->Refresh(); };

    auto* measure = new QWidget(Pages);
    measure->setObjectName(QStringLiteral("MeasurePage"));
    auto* measureGrid = new QGridLayout(measure);
    KodEdit = BoundEdit(measure, DataSource, QStringLiteral("KOD"), true, 60);
    KodButton = new QToolButton(measure);
    KodButton->setObjectName(QStringLiteral("KodButton"));
    KodButton->setText(QStringLiteral("..."));
    KodButton->setToolTip(QStringLiteral("Выбор группы мероприятий"));
    measureGrid->addWidget(new QLabel(QStringLiteral("Код группы мероприятия"), measure), 0, 0);
    measureGrid->addWidget(KodEdit, 0, 1);
    measureGrid->addWidget(KodButton, 0, 2);
    measureGrid->addWidget(BoundEdit(measure, DataSource, QStringLiteral("NAMEMR")), 0, 3);
    measureGrid->addWidget(new QLabel(QStringLiteral("Срок выполнения мероприятия"), measure), 1, 0);
    measureGrid->addWidget(new QLabel(QStringLiteral("-начало"), measure), 1, 1);
    measureGrid->addWidget(BoundEdit(measure, DataSource, QStringLiteral("DTN"), false, 100), 1, 3);
    measureGrid->addWidget(new QLabel(QStringLiteral("-окончание"), measure), 2, 1);
    measureGrid->addWidget(BoundEdit(measure, DataSource, QStringLiteral("DTK"), false, 100), 2, 3);
    measureGrid->addWidget(new QLabel(QStringLiteral("Наименование мероприятия"), measure), 3, 0);
    measureGrid->addWidget(BoundEdit(measure, DataSource, QStringLiteral("NAME"), false), 3, 1, 1, 3);
    measureGrid->addWidget(new QLabel(QStringLiteral("Затраты на реализацию мероприятия"), measure), 4, 0, 1, 4);
    CostGrid = new TKVGrid(measure);
    CostGrid->setObjectName(QStringLiteral("CostGrid"));
    CostGrid->SetDataSource(costSource_);
    AddGridColumn(CostGrid, QStringLiteral("GOD"), QStringLiteral("Год"))->SetWidth(60);
    AddGridColumn(CostGrid, QStringLiteral("SUMMA"), QStringLiteral("Сумма"))->SetWidth(140);
    measureGrid->addWidget(CostGrid, 5, 0, 1, 4);
    TotalLabel = new QLabel(measure);
    TotalLabel->setObjectName(QStringLiteral("TotalLabel"));
    measureGrid->addWidget(new QLabel(QStringLiteral("Всего, руб."), measure), 6, 0);
    measureGrid->addWidget(TotalLabel, 6, 1, 1, 3);
    measureGrid->setColumnStretch(3, 1);

    auto* emissions = new QWidget(Pages);
    emissions->setObjectName(QStringLiteral("EmissionPage"));
    auto* emissionLayout = new QVBoxLayout(emissions);
    emissionLayout->addWidget(BoundEdit(emissions, pollutantSource_, QStringLiteral("NZV")));
    PollutantGrid = new TKVGrid(emissions);
    PollutantGrid->setObjectName(QStringLiteral("PollutantGrid"));
    PollutantGrid->SetDataSource(pollutantSource_);
    const std::tuple<const char*, const char*, bool> pollutantColumns[] = {
        {"KDZV", "Код ЗВ", true},
        {"MOSD", "Выброс до м.,г/с", true},
        {"MOGD", "Выброс до м.,т/год", true},
        {"MOS", "Выброс после м.,г/с", false},
        {"MOG", "Выброс после м.,т/год", false},
        {"SNR", "Снижение выброса,т/год", true},
        {"GOD", "Год", false},
    };
    for (const auto& [field, title, readOnly] : pollutantColumns)
        AddGridColumn(PollutantGrid, QLatin1String(field), QString::fromUtf8(title),
                      field == std::string_view("GOD") ? QStringLiteral("Год достижения ПДВ") : QString(), readOnly)
            ->SetWidth(110);
    emissionLayout->addWidget(PollutantGrid, 1);

    Pages->addTab(measure, QStringLiteral("Мероприятие"));
    Pages->addTab(emissions, QStringLiteral("Выбросы ЗВ"));
    Pages->addTab(Planned->SourcePage, QStringLiteral("Характеристики источника"));
    Pages->addTab(Planned->GouPage, QStringLiteral("ГОУ"));
    connect(Pages, &QTabWidget::currentChanged, this, ShowingErrors(this, [this] { openPage(Pages->currentIndex()); }));

    PlaceListBesidePages(this, header, Pages);

    SourceList = MakeUnmarkedSourceList(this, QStringLiteral("b0309"));
    DBGrid->ListOnEnter = true;
    GroupList = MakeLookupList(this, DataSource, QStringLiteral("select * from spr01 where id=14 order by VAL"),
                               QStringLiteral("KOD,VAL"), QStringLiteral("\"Код группы\",\"Наименование группы мероприятий\""),
                               QStringLiteral("VAL;NAME"));

    VubAct = AddFormAction(this, "VubAct", QStringLiteral("Выбор"), QStringLiteral("Выбор из классификатора"),
                             QKeySequence(Qt::Key_F8));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("План по снижению выбросов"));
    Print2Act = AddFormAction(this, "Print2Act", QStringLiteral("План по снижению выбросов (проект)"));
    ToolBar2->addAction(VubAct);
    ToolBar2->addAction(PrintAct);
    FileItem->addAction(PrintAct);
    FileItem->addAction(Print2Act);
    connect(VubAct, &QAction::triggered, this, ShowingErrors(this, [this] { VubActExecute(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintPlan(false); }));
    connect(Print2Act, &QAction::triggered, this, ShowingErrors(this, [this] { PrintPlan(true); }));
    connect(KodButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { PickGroup(); }));
    disconnect(NormDocAct, &QAction::triggered, this, nullptr);
    connect(NormDocAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QStringLiteral("6.2.htm")); });
    disconnect(HelpAct, &QAction::triggered, this, nullptr);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\b309"), QString()); });
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TB309Form::UpdateMeasureActions);
    idle->start(200);

    BindFormRegions(this, RnBox, RnDS);
    FormCreate();
    if (ReadOnlyMode)
        for (TkvIBDataSet* data : {B309g, B3091})
            ApplyReadOnlyMode(data);
    Planned->ApplyReadOnly(ReadOnlyMode);
    KodButton->setEnabled(!ReadOnlyMode);
    Pages->setCurrentIndex(0);
    measureScrolled();
}

TB309Form::~TB309Form()
{
    DetachDataControls(this);
    // The planned pages go while the window's data sets and widgets are still there.
    delete Planned;
    B309g->SetDataSource(nullptr);
    delete costSource_;
    delete pollutantSource_;
}

void TB309Form::OpenEnterprise(const QString& code)
{
    OpenFormEnterprise(this, RnBox, RnDS, code);
}

void TB309Form::measureScrolled()
{
    const bool measure = kvDataSet->Active() && !kvDataSet->IsEmpty() && !kvDataSet->FieldByName(QStringLiteral("ID"))->IsNull();
    for (int page = 0; page < Pages->count(); ++page)
        Pages->widget(page)->setEnabled(measure);
    B3091->Close();
    Planned->Close();
    if (!measure) {
        TotalLabel->clear();
        return;
    }
    if (!B309g->Active())
        B309g->Open();
    openPage(Pages->currentIndex());
    recountCosts();
}

void TB309Form::openPage(int page)
{
    if (!kvDataSet->Active() || kvDataSet->IsEmpty())
        return;
    if (page == 1 && !B3091->Active())
        B3091->Open();
    if (!Planned->B302p->Active())
        Planned->Open(kvDataSet->FieldByName(QStringLiteral("KODP"))->AsString(),
                      kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant());
}

void TB309Form::recountCosts()
{
    double total = 0;
    if (B309g->Active()) {
        const TBookmark current = B309g->GetBookmark();
        B309g->DisableControls();
        for (B309g->First(); !B309g->Eof(); B309g->Next())
            total += B309g->FieldByName(QStringLiteral("SUMMA"))->AsFloat();
        if (!current.isEmpty())
            B309g->GotoBookmark(current);
        B309g->EnableControls();
    }
    TotalLabel->setText(CostTotalText(total));
}

QString TB309Form::CostTotal() const
{
    return TotalLabel->text();
}

void TB309Form::pollutantsOpened()
{
    B3091->DeleteSQL().Clear();
    B3091->InsertSQL().Clear();
    B3091->ModifySQL().SetText(pollutantUpdate_);
}

void TB309Form::UpdateMeasureActions()
{
    const bool editable = !ReadOnlyMode;
    QWidget* focus = focusWidget();
    const bool inPollutants = focus == PollutantGrid;
    const bool inEditableGrid = qobject_cast<TKVGrid*>(focus) && !static_cast<TKVGrid*>(focus)->ReadOnly;
    AddAct->setEnabled(editable && inEditableGrid && !inPollutants);
    DelAct->setEnabled(editable && !inPollutants && kvDataSet->Active() && !kvDataSet->IsEmpty());
    VubAct->setEnabled(editable && (focus == DBGrid || focus == KodEdit || Planned->HasPickerFor(focus)));
}

void TB309Form::VubActExecute()
{
    QWidget* focus = focusWidget();
    if (focus == KodEdit)
        PickGroup();
    else if (!Planned->PickFor(focus))
        DBGrid->ShowLookupList();
}

void TB309Form::PickGroup()
{
    if (ReadOnlyMode || kvDataSet->IsEmpty())
        return;
    auto* groups = static_cast<TkvIBDataSet*>(GroupList->DataSource()->DataSet());
    if (!groups->Active())
        groups->Open();
    GroupList->DropDown(KodEdit, kvDataSet->FieldByName(QStringLiteral("KOD")), QString());
}

void TB309Form::PrintPlan(bool project)
{
    CurRegionName = RnBox->currentText();
    if (project)
        PrintTemplate(QStringLiteral("b309_new.dbr"), nullptr, QString());
    else
        PrintTemplate(DM->CurrentHasSubdivisions() ? QStringLiteral("B309sv.dbr") : QStringLiteral("B309.dbr"), nullptr,
                      QString());
}

void ShowPlanOfMeasures()
{
    auto* plan = new TB309Form(nullptr);
    RunDockedInNavigator(plan, [plan](const QString& enterprise) { plan->OpenEnterprise(enterprise); });
}
