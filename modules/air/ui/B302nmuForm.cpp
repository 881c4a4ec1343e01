#include "modules/air/ui/B302nmuForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/PermissibleNorms.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/NavigatorDocking.h"
#include "modules/air/ui/ReportParts.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/ObFunc.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString MeasuresSelect = QStringLiteral(
    "select a.*, b.nkiz from b0302nmu a join b0302 b on a.year_=b.year_ and a.kodp=b.kodp and a.niz=b.niz\n"
    "where a.year_=:YEAR_ and a.kodp=:KODP and a.rejim=:REJIM and coalesce(b.reg,'') starting :REG\n"
    "order by a.niz");

}   // namespace

void TP302nmuDM::PrintNmuMeasures()
{
    PrintReportParts({{QStringLiteral("B302nmu.dbr")}}, {}, TReportFailure::ShowError);
}

// ---- the measures ----

TB302nmuForm::TB302nmuForm(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("B302nmuForm"));
    setWindowTitle(QStringLiteral("Мероприятия по регулированию выбросов в периоды НМУ"));
    kvDataSet->SetTablename(QStringLiteral("B0302NMU"));
    kvDataSet->AutoGen = true;
    kvDataSet->PostAfterEdit = true;
    kvDataSet->SelectSQL().SetText(MeasuresSelect);
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        kvDataSet->Params().ParamByName(QStringLiteral("REJIM")).SetAsInteger(Regime);
    };
    auto* vklad = kvDataSet->AddField<TFloatField>(QStringLiteral("VKLAD"), fkCalculated);
    vklad->DisplayFormat = QStringLiteral("0.00");
    kvDataSet->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("VKLAD"))
            ->SetAsFloat(DM->GetSQL(QStringLiteral("select vklad from vkladist(:YEAR_,:KODP,:NIZ)"),
                                    {d->FieldByName(QStringLiteral("YEAR_"))->AsVariant(),
                                     d->FieldByName(QStringLiteral("KODP"))->AsVariant(),
                                     d->FieldByName(QStringLiteral("NIZ"))->AsVariant()})
                             .replace(QLatin1Char('.'), QLatin1Char(','))
                             .toDouble());
    };
    kvDataSet->BeforePost = [this](TDataSet* d) {
        BeforePost(d);
        if (d->FieldByName(QStringLiteral("REJIM"))->IsNull())
            d->FieldByName(QStringLiteral("REJIM"))->SetAsInteger(Regime);
        if (d->FieldByName(QStringLiteral("SN"))->IsNull())
            d->FieldByName(QStringLiteral("SN"))->SetAsInteger(DefaultCutPercent(Regime));
    };
    kvDataSet->AfterScroll = [this](TDataSet*) {
        B301nmu->Close();
        if (kvDataSet->Active() && !kvDataSet->IsEmpty())
            B301nmu->Open();
        KobGrid->Column(0)->SetWidth(std::max(60, KobGrid->width() - 15));
    };
    AddGridColumn(DBGrid, QStringLiteral("NIZ"), QStringLiteral("№ ист."))->SetWidth(60);
    AddGridColumn(DBGrid, QStringLiteral("NKIZ"), QStringLiteral("Источник выброса"), QString(), true)->SetWidth(220);
    AddGridColumn(DBGrid, QStringLiteral("SN"), QStringLiteral("% сокращения"))->SetWidth(90);
    AddGridColumn(DBGrid, QStringLiteral("NMER"), QStringLiteral("Мероприятие"), QString(), true)->SetWidth(260);

    EffDS = CreateDataSet();
    EffDS->Name = QStringLiteral("EffDS");
    EffDS->SelectSQL().SetText(QStringLiteral("select * from rastaffekt(:YEAR_,:KODP,:REG)"));
    EffDS->BeforeOpen = [this](TDataSet* d) { BeforeOpen(d); };
    EffDS->AfterOpen = [](TDataSet* d) {
        for (const char* name : {"SN1", "SN2", "SN3"})
            d->FieldByName(QLatin1String(name))->DisplayFormat = QStringLiteral("0.00");
    };
    effSource_ = new TDataSource(EffDS);

    B301nmu = CreateDataSet();
    B301nmu->Name = QStringLiteral("B301nmu");
    B301nmu->SetTablename(QStringLiteral("B0301NMU"));
    B301nmu->AutoGen = true;
    B301nmu->PostAfterEdit = true;
    B301nmu->SelectSQL().SetText(QStringLiteral(
        "select * from b0301nmu where year_=:YEAR_ and kodp=:KODP and niz=:NIZ and rejim=:REJIM order by nkob"));
    B301nmu->BeforeOpen = [this](TDataSet*) {
        if (!DM->MainTR.InTransaction())
            DM->MainTR.StartTransaction();
        for (const char* name : {"YEAR_", "KODP", "NIZ", "REJIM"})
            B301nmu->Params().ParamByName(QLatin1String(name)).SetValue(kvDataSet->FieldByName(QLatin1String(name))->AsVariant());
    };
    B301nmu->BeforePost = [this](TDataSet* d) {
        for (const char* name : {"KODP", "YEAR_", "NIZ", "REJIM"})
            if (d->FieldByName(QLatin1String(name))->IsNull())
                d->FieldByName(QLatin1String(name))->SetAsVariant(kvDataSet->FieldByName(QLatin1String(name))->AsVariant());
    };
    B301nmu->AfterPost = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        if (B301nmu->RecordCount() < 3)
            KobGrid->Column(0)->SetWidth(std::max(60, KobGrid->width() - 15));
    };
    kobSource_ = new TDataSource(B301nmu);

    // ---- layout ----
    auto* regimeRow = new QHBoxLayout;
    regimeRow->addWidget(new QLabel(QStringLiteral("Режим"), DocPanel));
    RegimeBox = new QComboBox(DocPanel);
    RegimeBox->setObjectName(QStringLiteral("RegimeBox"));
    RegimeBox->addItems({QStringLiteral("Первый"), QStringLiteral("Второй"), QStringLiteral("Третий")});
    regimeRow->addWidget(RegimeBox);
    regimeRow->addStretch(1);
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertLayout(layout->indexOf(DBGrid), regimeRow);

    auto* lower = new QWidget(DocPanel);
    auto* form = new QFormLayout(lower);
    form->addRow(QStringLiteral("Наименование мероприятия согласно РД 52 04 52-85"),
                 BoundEdit(lower, DataSource, QStringLiteral("NAMEMER")));
    auto* effect = new QHBoxLayout;
    for (const auto& [field, caption] : {std::pair{"SN1", "по 1 режиму"}, std::pair{"SN2", "по 2 режиму"}, std::pair{"SN3", "по 3 режиму"}}) {
        effect->addWidget(new QLabel(QString::fromUtf8(caption), lower));
        effect->addWidget(BoundEdit(lower, effSource_, QLatin1String(field), true, 80));
        effect->addWidget(new QLabel(QStringLiteral("%"), lower));
    }
    form->addRow(QStringLiteral("Эффективность"), effect);
    auto* share = new QHBoxLayout;
    share->addWidget(BoundEdit(lower, DataSource, QStringLiteral("VKLAD"), true, 80));
    share->addWidget(new QLabel(QStringLiteral("%"), lower));
    share->addStretch(1);
    form->addRow(QStringLiteral("Вклад источника в выбросы всего предприятия"), share);
    KobGrid = new TKVGrid(lower);
    KobGrid->setObjectName(QStringLiteral("KobGrid"));
    KobGrid->SetDataSource(kobSource_);
    AddGridColumn(KobGrid, QStringLiteral("NKOB"), QStringLiteral("Источник выделения"), QString(), true)->SetWidth(300);
    form->addRow(KobGrid);
    layout->insertWidget(layout->indexOf(DBGrid) + 1, lower);

    SourceList = MakeLookupList(
        this, DataSource,
        QStringLiteral("select niz, nkiz from b0302 s where s.year_=:YEAR_ and s.kodp=:KODP and coalesce(s.reg,'') starting "
                       ":REG and not exists (select 1 from b0302nmu m where m.year_=s.year_ and m.kodp=s.kodp "
                       "and m.niz=s.niz and m.rejim=:REJIM) order by niz"),
        QStringLiteral("NIZ,NIZ"), QStringLiteral("№ ист.,Наименование"), QStringLiteral("NIZ;NKIZ"));
    KobList = MakeLookupList(
        this, kobSource_,
        QStringLiteral("select kob, nkob, cnz from s0301kob(:KODP,:YEAR_,:NIZ) k where not exists (select 1 from b0301nmu n "
                       "where n.year_=k.year_ and n.kodp=k.kodp and n.niz=k.niz and n.rejim=:REJIM and n.kob=k.kob) order by nkob"),
        QStringLiteral("KOB,KOB"), QStringLiteral("Источник,Кол-во"), QStringLiteral("NKOB;CNZ"));
    DBGrid->ListOnEnter = true;
    KobGrid->ListOnEnter = true;
    DBGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        if (ReadOnlyMode || DBGrid->SelectedIndex() > 1)
            return;
        auto* sources = static_cast<TkvIBDataSet*>(SourceList->DataSource()->DataSet());
        sources->Close();
        sources->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
        sources->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
        sources->Params().ParamByName(QStringLiteral("REG")).SetAsString(GetReg());
        sources->Params().ParamByName(QStringLiteral("REJIM")).SetAsInteger(Regime);
        sources->Open();
        list = SourceList;
    };
    KobGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        if (ReadOnlyMode || kvDataSet->IsEmpty())
            return;
        auto* kobs = static_cast<TkvIBDataSet*>(KobList->DataSource()->DataSet());
        kobs->Close();
        for (const char* name : {"KODP", "YEAR_", "NIZ", "REJIM"})
            kobs->Params().ParamByName(QLatin1String(name)).SetValue(kvDataSet->FieldByName(QLatin1String(name))->AsVariant());
        kobs->Open();
        list = KobList;
    };

    // ---- actions ----
    CopyAct->setVisible(false);
    VubAct = AddFormAction(this, "VubAct", QStringLiteral("Выбор"), QStringLiteral("Выбор мероприятия"));
    RepeatAct = AddFormAction(this, "RepeatAct", QStringLiteral("Повтор"));
    EmissionsAct = AddFormAction(this, "EmissionsAct", QStringLiteral("Выбросы ЗВ"));
    PrintNmuAct = AddFormAction(this, "PrintNmuAct", QStringLiteral("Мероприятия на период НМУ"));
    for (QAction* action : {VubAct, RepeatAct, EmissionsAct})
        ToolBar2->addAction(action);
    AddMenuButton(ToolBar2, "PrintButton", QStringLiteral("Печать"), {PrintNmuAct});
    connect(VubAct, &QAction::triggered, this, ShowingErrors(this, [this] { VubActExecute(); }));
    connect(RepeatAct, &QAction::triggered, this, ShowingErrors(this, [this] { RepeatActExecute(); }));
    connect(EmissionsAct, &QAction::triggered, this, ShowingErrors(this, [this] { EmissionsActExecute(); }));
    connect(PrintNmuAct, &QAction::triggered, this, [this] { TP302nmuDM(this).PrintNmuMeasures(); });
    disconnect(HelpAct, &QAction::triggered, this, nullptr);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\pdv"), QStringLiteral("pdv415.html")); });
    connect(RegimeBox, &QComboBox::activated, this, ShowingErrors(this, [this] { SetRegime(RegimeBox->currentIndex() + 1); }));

    FormCreate();
    CreateForm();
}

TB302nmuForm::~TB302nmuForm()
{
    DetachDataControls(this);
    delete kobSource_;
    delete effSource_;
}

void TB302nmuForm::CreateForm()
{
    Regime = 1;
    RegimeBox->setCurrentIndex(0);
    YearLabel->setText(GetKODP() + QLatin1Char(' ') + PredprName);
    EffDS->Close();
    EffDS->Open();
    ApplyReadOnlyMode(B301nmu);
    B301nmu->Close();
    if (!kvDataSet->IsEmpty())
        B301nmu->Open();
    UpdateNmuActions();
}

void TB302nmuForm::SetRegime(int regime)
{
    if (regime == Regime)
        return;
    Regime = regime;
    requery();
}

void TB302nmuForm::requery()
{
    kvDataSet->Close();
    kvDataSet->Open();
    EffDS->Close();
    EffDS->Open();
    UpdateNmuActions();
}

void TB302nmuForm::OpenEnterprise(const QString& code)
{
    SetCurrentKODP(code);
    requery();
}

void TB302nmuForm::UpdateNmuActions()
{
    const bool editable = !ReadOnlyMode;
    const bool hasRows = kvDataSet->Active() && !kvDataSet->IsEmpty();
    const int column = DBGrid->SelectedIndex();
    VubAct->setEnabled(editable && (KobGrid->hasFocus() || column <= 1 || (column == 3 && hasRows)));
    RepeatAct->setEnabled(editable && hasRows && !kvDataSet->FieldByName(QStringLiteral("REJIM"))->IsNull());
}

void TB302nmuForm::WithWindowContext(const std::function<void()>& body)
{
    const QString enterprise = CurKODP;
    const QString region = CurRegion;
    const auto restore = qScopeGuard([enterprise, region] {
        CurKODP = enterprise;
        CurRegion = region;
    });
    CurKODP = GetKODP();
    CurRegion = GetReg();
    body();
}

void TB302nmuForm::VubActExecute()
{
    if (ReadOnlyMode)
        return;
    if (KobGrid->hasFocus()) {
        KobGrid->ShowLookupList();
        return;
    }
    if (DBGrid->SelectedIndex() <= 1) {
        DBGrid->ShowLookupList();
    } else if (DBGrid->SelectedIndex() == 3 && !kvDataSet->IsEmpty()) {
        WithWindowContext([this] {
            TVubMer23Form picker(this);
            picker.exec();
        });
    }
}

// The copy takes the source only; posting gives it the regime and the regime's share.
void TB302nmuForm::RepeatActExecute()
{
    if (ReadOnlyMode || kvDataSet->IsEmpty())
        return;
    const QVariant source = kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant();
    const bool couldInsert = kvDataSet->CanInsert;
    kvDataSet->CanInsert = true;
    const auto restore = qScopeGuard([this, couldInsert] { kvDataSet->CanInsert = couldInsert; });
    DuplicateRecord(kvDataSet, QStringLiteral("niz"));
    kvDataSet->Post();
    kvDataSet->Close();
    kvDataSet->Open();
    kvDataSet->Locate(QStringLiteral("NIZ"), source, {});
    UpdateNmuActions();
}

void TB302nmuForm::EmissionsActExecute()
{
    if (kvDataSet->IsEmpty())
        return;
    WithWindowContext([this] {
        TB304nmuForm emissions(this);
        emissions.exec();
    });
}

// ---- the measure picker ----

TVubMer23Form::TVubMer23Form(TB302nmuForm* owner) : QDialog(owner), owner_(owner)
{
    setObjectName(QStringLiteral("VubMer23Form"));
    setWindowTitle(QStringLiteral("Выбор мероприятия"));
    const int regime = owner->kvDataSet->FieldByName(QStringLiteral("REJIM"))->IsNull()
                           ? owner->Regime
                           : owner->kvDataSet->FieldByName(QStringLiteral("REJIM"))->AsInteger();
    MerDS = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    MerDS->SelectSQL().SetText(QStringLiteral("select kod, namek, name from mernmu where kod > :LOW and kod < :HIGH order by kod"));
    MerDS->CanEdit = false;
    MerDS->CanInsert = false;
    MerDS->CanDelete = false;
    MerDS->Params().ParamByName(QStringLiteral("LOW")).SetAsInteger(100 * regime);
    MerDS->Params().ParamByName(QStringLiteral("HIGH")).SetAsInteger(100 * regime + 100);
    source_ = new TDataSource(MerDS);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    VubAct = AddFormAction(this, "VubAct", QStringLiteral("Выбор"));
    QAction* back = AddFormAction(this, "CloseAct", QStringLiteral("Назад"));
    bar->addAction(VubAct);
    bar->addAction(back);
    layout->addWidget(bar);
    layout->addWidget(new QLabel(QStringLiteral("Источник %1  %2")
                                     .arg(owner->kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsString(),
                                          owner->kvDataSet->FieldByName(QStringLiteral("NKIZ"))->AsString()),
                                 this));
    DBGrid = new TKVGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->ReadOnly = true;
    DBGrid->SetDataSource(source_);
    AddGridColumn(DBGrid, QStringLiteral("KOD"), QStringLiteral("Код"), QString(), true)->SetWidth(50);
    AddGridColumn(DBGrid, QStringLiteral("NAMEK"), QStringLiteral("Наименование мероприятия"), QString(), true)->SetWidth(300);
    layout->addWidget(DBGrid, 1);
    auto* name = new TDBMemo(this);
    name->SetDataSource(source_);
    name->SetDataField(QStringLiteral("NAME"));
    name->setReadOnly(true);
    name->setMaximumHeight(80);
    layout->addWidget(name);
    connect(VubAct, &QAction::triggered, this, ShowingErrors(this, [this] { VubActExecute(); }));
    connect(back, &QAction::triggered, this, &QDialog::reject);
    MerDS->Open();
}

TVubMer23Form::~TVubMer23Form()
{
    DetachDataControls(this);
    delete source_;
    delete MerDS;
}

void TVubMer23Form::VubActExecute()
{
    if (MerDS->IsEmpty())
        return;
    TkvIBDataSet* measures = owner_->kvDataSet;
    measures->Edit();
    measures->FieldByName(QStringLiteral("MER"))->SetAsVariant(MerDS->FieldByName(QStringLiteral("KOD"))->AsVariant());
    measures->FieldByName(QStringLiteral("NMER"))->SetAsVariant(MerDS->FieldByName(QStringLiteral("NAMEK"))->AsVariant());
    measures->Post();
    accept();
}

// ---- the pollutants of the source ----

TB304nmuForm::TB304nmuForm(TB302nmuForm* owner) : TKvForm(owner)
{
    setObjectName(QStringLiteral("B304nmuForm"));
    setWindowTitle(QStringLiteral("Выбросы загрязняющих веществ в атмосферу"));
    OwnerForm = owner;
    Percent = owner->kvDataSet->FieldByName(QStringLiteral("SN"))->AsFloat();
    const QVariant source = owner->kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant();
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select kodp, year_, niz, kv, kdzv, nzv, mos, metizm from b0304 where year_=:YEAR_ and kodp=:KODP and niz=:NIZ "
        "and kv=-1 order by kdzv"));
    kvDataSet->ModifySQL().SetText(QStringLiteral(
        "update b0304 set metizm=:METIZM where kodp=:OLD_KODP and year_=:OLD_YEAR_ and niz=:OLD_NIZ and kv=:OLD_KV and "
        "kdzv=:OLD_KDZV"));
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    kvDataSet->PostAfterEdit = true;
    kvDataSet->BeforeOpen = [this, source](TDataSet* d) {
        BeforeOpen(d);
        kvDataSet->Params().ParamByName(QStringLiteral("NIZ")).SetValue(source);
    };
    for (const char* name : {"DMOS", "MOSP"})
        kvDataSet->AddField<TFloatField>(QLatin1String(name), fkCalculated)->DisplayFormat = QStringLiteral("0.00000000");
    kvDataSet->AddField<TStringField>(QStringLiteral("NMETIZM"), fkCalculated)->Size = 250;
    kvDataSet->OnCalcFields = [this](TDataSet* d) {
        const TMeasureEffect effect = MeasureEffect(d->FieldByName(QStringLiteral("MOS"))->AsFloat(), Percent);
        d->FieldByName(QStringLiteral("DMOS"))->SetAsFloat(effect.cut);
        d->FieldByName(QStringLiteral("MOSP"))->SetAsFloat(effect.after);
        if (TField* method = d->FieldByName(QStringLiteral("METIZM")); !method->IsNull())
            d->FieldByName(QStringLiteral("NMETIZM"))
                ->SetAsString(DM->GetSQL(QStringLiteral("select name from klmetan where metan=:METAN"), {method->AsInteger()}));
    };
    kvDataSet->AfterOpen = [](TDataSet* d) { d->FieldByName(QStringLiteral("MOS"))->DisplayFormat = QStringLiteral("0.00000000"); };
    const std::pair<const char*, const char*> columns[] = {
        {"KDZV", "Код ЗВ"}, {"NZV", "Наименование ЗВ"}, {"MOS", "Выброс до м., г/с"}, {"MOSP", "Выброс после м., г/с"},
        {"DMOS", "Снижение"}, {"NMETIZM", "Метод"},
    };
    for (const auto& [field, title] : columns)
        AddGridColumn(DBGrid, QLatin1String(field), QString::fromUtf8(title), QString(), true)
            ->SetWidth(QLatin1String(field) == QLatin1String("NZV") ? 240 : 110);
    for (QAction* action : {AddAct, DelAct, CopyAct})
        action->setVisible(false);
    auto* caption = new QLabel(QStringLiteral("Источник %1  %2").arg(source.toString(),
                                                                     owner->kvDataSet->FieldByName(QStringLiteral("NKIZ"))->AsString()),
                               DocPanel);
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertWidget(layout->indexOf(DBGrid), caption);

    MethodList = MakeLookupList(this, DataSource, QStringLiteral("select METAN,name from klmetan order by 1"),
                                QStringLiteral("METIZM,METAN"), QStringLiteral("Код метода,Наименование"),
                                QStringLiteral("METAN;NAME"));
    DBGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        if (ReadOnlyMode || DBGrid->SelectedIndex() != 5)
            return;
        TDataSet* methods = MethodList->DataSource()->DataSet();
        if (!methods->Active())
            methods->Open();
        list = MethodList;
    };
    VubAct = AddFormAction(this, "VubAct", QStringLiteral("Выбор"), QStringLiteral("Выбор метода анализа"));
    ToolBar2->addAction(VubAct);
    connect(VubAct, &QAction::triggered, this, [this] {
        if (!ReadOnlyMode && DBGrid->SelectedIndex() == 5)
            DBGrid->ShowLookupList();
    });
    FormCreate();
}

void ShowNmuMeasuresWindow()
{
    auto* window = new TB302nmuForm(nullptr);
    RunDockedInNavigator(window, [window](const QString& enterprise) { window->OpenEnterprise(enterprise); });
}
