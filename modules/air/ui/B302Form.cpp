#include "modules/air/ui/B302Form.h"

#include "modules/air/core/AirShell.h"
#include "modules/air/core/DM.h"
#include "modules/air/core/ReleaseSourceRules.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/AkologForm.h"
#include "modules/air/ui/ImpXMLForm.h"
#include "modules/air/ui/B301Form.h"
#include "modules/air/ui/B303Form.h"
#include "modules/air/ui/B305Form.h"
#include "modules/air/ui/B310Form.h"
#include "modules/air/ui/EmissionCharts.h"
#include "modules/air/ui/ModuleCalls.h"
#include "modules/air/ui/NoticeWindow.h"
#include "modules/air/ui/SZZForm.h"
#include "modules/air/ui/StatementDialogs.h"
#include "modules/air/ui/TaskDispatch.h"
#include "modules/air/ui/TemplatePrint.h"
#include "modules/air/ui/VubRegForm.h"
#include "modules/air/ui/Vubr5Form.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/ObFunc.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ChangeListener.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/Field.h"
#include "platform/host/Library.h"
#include "platform/text/Exception.h"
#include "platform/text/NumberText.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString PlanSourcesSelect = QStringLiteral(
    "select niz, np, kodp, year_, TIZ, VID, VR, VS, DI, DL, SH, OB, SK, TE, KN1, KN2, KK1, KK2, PL, REG, STAC, KF, "
    "NTIZ, FULLTIZ, NKIZ, SSS, TIPV, NTIPV, VENT, nz, nnz from b0302\n"
    "where kodp=:KODP and year_=:YEAR_ and REG=:REG\n"
    "order by niz, np");
const QString PeriodSourcesSelect = QStringLiteral(
    "select a.niz, a.kodp, a.year_, a.VR, a.KV, b.np, b.TIZ, b.VID, b.VS, b.DI, b.DL, b.SH, b.OB, b.SK, b.TE, b.KN1, "
    "b.KN2, b.KK1, b.KK2, b.PL, b.REG, b.STAC, b.KF, b.NTIZ, b.FULLTIZ, b.NKIZ, b.SSS, b.TIPV, b.NTIPV, b.VENT, b.nz, "
    "b.nnz from b0316 a right join b0302 b on a.kodp=b.kodp and a.year_=b.year_ and a.niz=b.niz\n"
    "where a.kodp=:KODP and a.year_=:YEAR_ and a.REG=:REG and a.KV=:KV\n"
    "order by b.niz, b.np");
const QString PlanPollutantsSelect = QStringLiteral(
    "select year_, kodp, niz, kdzv, f, mos, mog, konc2, nzv, kv from b0304\n"
    "where kodp=:KODP and year_=:YEAR_ and niz=:NIZ and kv=-1\n"
    "order by 4");
const QString PeriodPollutantsSelect = QStringLiteral(
    "select year_, kodp, niz, kdzv, f, mos, mog, konc2, nzv, kv from b0304K\n"
    "where kodp=:KODP and year_=:YEAR_ and niz=:NIZ and kv=:KV\n"
    "order by 4");

const QStringList SourceKinds{QStringLiteral("организов."), QStringLiteral("неорганиз."), QStringLiteral("орг. залп."),
                              QStringLiteral("неорг. залп.")};


QToolButton* PickerButton(QWidget* parent, const char* name, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QStringLiteral("..."));
    button->setToolTip(hint);
    button->setEnabled(!ReadOnlyMode);
    return button;
}

// The enterprise a print or chart works for, the module's own again afterwards.
class TEnterpriseSwitch
{
public:
    explicit TEnterpriseSwitch(const QString& code) : kodp_(CurKODP), name_(PredprName)
    {
        if (code.isEmpty() || code == CurKODP)
            return;
        CurKODP = code;
        DM->LoadEnterpriseName();
    }
    ~TEnterpriseSwitch()
    {
        CurKODP = kodp_;
        PredprName = name_;
    }
    TEnterpriseSwitch(const TEnterpriseSwitch&) = delete;
    TEnterpriseSwitch& operator=(const TEnterpriseSwitch&) = delete;

private:
    QString kodp_;
    QString name_;
};

}   // namespace

TSourceCardLinks& SourceCardLinks()
{
    static TSourceCardLinks links;
    return links;
}

// ---- the card ----

TB302Form::TB302Form(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("B302Form"));
    setWindowTitle(QStringLiteral("Характеристика источников выбросов загрязняющих веществ"));
    watchpostPresent_ = QFile::exists(ProgramPath + PlatformLibraryName(QStringLiteral("watchpost.dll")));

    kvDataSet->SetTablename(QStringLiteral("B0302"));
    kvDataSet->AutoGen = true;
    kvDataSet->PostAfterEdit = true;
    auto* og = kvDataSet->AddField<TStringField>(QStringLiteral("OG"), fkCalculated);
    og->Size = 3;
    kvDataSet->OnCalcFields = [](TDataSet* d) {
        QString id;
        DM->GetQuerySQL(QStringLiteral("select first 1 ID from B0303 where YEAR_=:YEAR_ and KODP=:KODP and NIZ=:NIZ"), id,
                        {d->FieldByName(QStringLiteral("YEAR_"))->AsVariant(), d->FieldByName(QStringLiteral("KODP"))->AsVariant(),
                         d->FieldByName(QStringLiteral("NIZ"))->AsVariant()});
        d->FieldByName(QStringLiteral("OG"))->SetAsString(!id.isEmpty() && id != QLatin1String("0") ? QStringLiteral("Да")
                                                                                                   : QStringLiteral("Нет"));
    };
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        if (TParam* kv = kvDataSet->Params().FindParam(QStringLiteral("KV")))
            kv->SetAsInteger(period_);
    };
    kvDataSet->AfterOpen = [this](TDataSet*) { sourcesOpened(); };
    kvDataSet->AfterClose = [this](TDataSet*) { ZVDataSet->Close(); };
    kvDataSet->AfterScroll = [this](TDataSet*) { applyFieldRules(); };
    kvDataSet->BeforePost = [this](TDataSet* d) {
        BeforePost(d);
        if (TField* kv = d->FindField(QStringLiteral("KV")); kv && kv->IsNull())
            kv->SetAsInteger(period_);
    };

    ZVDataSet = CreateDataSet();
    ZVDataSet->Name = QStringLiteral("ZVDataSet");
    ZVDataSet->AutoGen = true;
    ZVDataSet->PostAfterEdit = true;
    ZVDataSet->SetDataSource(DataSource);
    ZVDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        ZVDataSet->Params().ParamByName(QStringLiteral("NIZ")).SetValue(kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant());
        if (TParam* kv = ZVDataSet->Params().FindParam(QStringLiteral("KV")))
            kv->SetAsInteger(period_);
    };
    ZVDataSet->AfterOpen = [this](TDataSet*) { pollutantsOpened(); };
    ZVDataSet->BeforePost = [this](TDataSet* d) {
        BeforePost(d);
        if (TField* niz = d->FieldByName(QStringLiteral("NIZ")); niz->IsNull())
            niz->SetAsVariant(kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant());
        if (TField* kv = d->FieldByName(QStringLiteral("KV")); kv->IsNull())
            kv->SetAsInteger(period_);
    };
    ZVDataSet->AfterPost = [this](TDataSet* d) { AfterPost(d); };
    ZVDataSet->AfterDelete = [this](TDataSet* d) { AfterDelete(d); };
    ZVDataSet->OnPostError = [this](TDataSet* d, EDatabaseError& e, TDataAction& a) { PostError(d, e, a); };
    ZVSource = new TDataSource(ZVDataSet);

    RnDS = CreateDataSet();
    RnDS->SelectSQL().SetText(QStringLiteral("select *  from getregions(:KODP)"));
    MonitDS = CreateDataSet();
    MonitDS->SelectSQL().SetText(QStringLiteral(
        "select nt niz, kodzw kdzv, mkzw konc, pokm mos, skzw konca, poks mosa from montpokrez "
        "where sreda=4 and kodp=:KODP and year_=:YEAR_ and nper=:KV and (:NIZ=0 or nt=:NIZ ) and (:KDZV=0 or kodzw=:KDZV)"));
    setStatements();

    AddGridColumn(DBGrid, QStringLiteral("NIZ"), QStringLiteral("№ ист."), QStringLiteral("Номер источника выброса"))->SetWidth(50);
    AddGridColumn(DBGrid, QStringLiteral("NKIZ"), QStringLiteral("Источник выброса"))->SetWidth(200);
    AddGridColumn(DBGrid, QStringLiteral("NZ"), QStringLiteral("Цех"))->SetWidth(40);
    AddGridColumn(DBGrid, QStringLiteral("NP"), QStringLiteral("№ пл."))->SetWidth(40);
    AddGridColumn(DBGrid, QStringLiteral("NTIZ"), QStringLiteral("Тип источника"), QString(), true)->SetWidth(100);
    AddGridColumn(DBGrid, QStringLiteral("VID"), QStringLiteral("Вид источника"), QString(), true)->SetWidth(90);
    AddGridColumn(DBGrid, QStringLiteral("VR"), QStringLiteral("Время"))->SetWidth(50);
    AddGridColumn(DBGrid, QStringLiteral("VS"), QStringLiteral("Высота"))->SetWidth(50);
    AddGridColumn(DBGrid, QStringLiteral("DL"), QStringLiteral("Длина"))->SetWidth(50);
    AddGridColumn(DBGrid, QStringLiteral("SH"), QStringLiteral("Ширина"))->SetWidth(50);
    AddGridColumn(DBGrid, QStringLiteral("DI"), QStringLiteral("Диаметр"))->SetWidth(55);
    AddGridColumn(DBGrid, QStringLiteral("OG"), QStringLiteral("ГОУ"), QStringLiteral("Наличие газоочистной установки"), true)
        ->SetWidth(40);
    DBGrid->Column(5)->PickList = SourceKinds;
    sourcesSort_ = QStringLiteral("order by niz, np");
    DBGrid->OnTitleClick = [this](TColumn* column) {
        ShowingErrors(this, [this, column] { SortByGridField(kvDataSet, column->FieldName(), sourcesSort_); })();
    };

    ZVGrid = new TKVGrid(DocPanel);
    ZVGrid->setObjectName(QStringLiteral("ZVGrid"));
    ZVGrid->SetOptions(TGridOptions(dgEditing) | dgTitles | dgIndicator | dgTabs);
    ZVGrid->SetDataSource(ZVSource);
    ZVGrid->ReadOnly = ReadOnlyMode;
    AddGridColumn(ZVGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"), QString(), true)->SetWidth(60);
    AddGridColumn(ZVGrid, QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ"))->SetWidth(260);
    AddGridColumn(ZVGrid, QStringLiteral("F"), QStringLiteral("Коэф. оседания"))->SetWidth(80);
    AddGridColumn(ZVGrid, QStringLiteral("KONC2"), QStringLiteral("Концентрация, мг/м3"))->SetWidth(110);
    AddGridColumn(ZVGrid, QStringLiteral("MOS"), QStringLiteral("Выброс, г/с"))->SetWidth(100);
    AddGridColumn(ZVGrid, QStringLiteral("MOG"), QStringLiteral("Выброс, т/год"))->SetWidth(100);
    pollutantsSort_ = QStringLiteral("order by 4");
    ZVGrid->OnTitleClick = [this](TColumn* column) {
        ShowingErrors(this, [this, column] { SortByGridField(ZVDataSet, column->FieldName(), pollutantsSort_); })();
    };

    nameList_ = MakeLookupList(this, DataSource, QStringLiteral("select * from kliv order by name"),
                               QStringLiteral("NKIZ,NAME"), QStringLiteral("Наименование"), QStringLiteral("NAME"));
    typeList_ = MakeLookupList(this, DataSource, QStringLiteral("select tiz, name, fullname from kltiz order by tiz"),
                               QStringLiteral("TIZ,TIZ"), QStringLiteral("Код,Наименование,\"Полное наименование\""),
                               QStringLiteral("TIZ;NAME;FULLNAME"));
    kindList_ = MakeLookupList(this, DataSource, QStringLiteral("select val, name from spr01 where id=20 order by val"),
                               QStringLiteral("VID,VAL"), QStringLiteral("\"Вид источника\""), QStringLiteral("NAME"));
    shopList_ = MakeLookupList(this, DataSource, QStringLiteral("select nz, name, kodp from b0100 where kodp=:KODP order by nz"),
                               QStringLiteral("NZ,NZ"), QStringLiteral("Номер цеха,Наименование"), QStringLiteral("NZ;NAME"));
    releaseTypeList_ = MakeLookupList(this, DataSource, QStringLiteral("select val,name from spr01 where id=10 order by val"),
                                      QStringLiteral("TIPV,VAL"), QStringLiteral("\"Наименование типа выброса\""),
                                      QStringLiteral("NAME"));
    PollutantList = MakeLookupList(
        this, ZVSource, QStringLiteral("select kdzv, namek from klzav k where not exists (select 1 from b0304 b where "
                                       "b.year_=:YEAR_ and b.kodp=:KODP and b.niz=:NIZ and b.kv=-1 and b.kdzv=k.kdzv) "
                                       "and (:KV=-1 or not exists (select 1 from b0304k c where c.year_=:YEAR_ and "
                                       "c.kodp=:KODP and c.niz=:NIZ and c.kv=:KV and c.kdzv=k.kdzv)) order by kdzv"),
        QStringLiteral("KDZV,KDZV"), QStringLiteral("Код,Наименование"), QStringLiteral("KDZV;NAMEK"));
    DBGrid->ListOnEnter = true;
    DBGrid->ListOnCtrlSpace = true;
    ZVGrid->ListOnEnter = true;
    DBGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        if (ReadOnlyMode || period_ != PlanPeriod || !DBGrid->SelectedColumn())
            return;
        const QString field = DBGrid->SelectedColumn()->FieldName();
        TLookupList* chosen = field == QLatin1String("NKIZ")   ? nameList_
                              : field == QLatin1String("NTIZ") ? typeList_
                              : field == QLatin1String("VID")  ? kindList_
                              : field == QLatin1String("NZ")   ? shopList_
                                                               : nullptr;
        if (!chosen)
            return;
        auto* data = static_cast<TkvIBDataSet*>(chosen->DataSource()->DataSet());
        data->Close();
        if (TParam* kodp = data->Params().FindParam(QStringLiteral("KODP")))
            kodp->SetAsString(GetKODP());
        data->Open();
        list = chosen;
    };
    ZVGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        if (ReadOnlyMode || ZVGrid->SelectedIndex() > 1 || kvDataSet->IsEmpty() ||
            kvDataSet->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty())
            return;
        auto* pollutants = static_cast<TkvIBDataSet*>(PollutantList->DataSource()->DataSet());
        pollutants->Close();
        pollutants->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
        pollutants->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
        pollutants->Params().ParamByName(QStringLiteral("NIZ")).SetValue(kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant());
        pollutants->Params().ParamByName(QStringLiteral("KV")).SetAsInteger(period_);
        pollutants->Open();
        list = PollutantList;
    };

    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    regionPanel_ = createRegionPanel();
    layout->insertWidget(layout->indexOf(DBGrid), regionPanel_);
    auto* splitter = new QSplitter(Qt::Vertical, DocPanel);
    splitter->setObjectName(QStringLiteral("Splitter"));
    const int gridIndex = layout->indexOf(DBGrid);
    auto* upper = new QWidget(splitter);
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addWidget(DBGrid, 1);
    parameterPanel_ = createParameterPanel();
    lowerPanel_ = createLowerPanel();
    upperLayout->addWidget(parameterPanel_);
    upperLayout->addWidget(lowerPanel_);
    splitter->addWidget(upper);
    splitter->addWidget(ZVGrid);
    layout->insertWidget(gridIndex, splitter, 1);

    createActions();
    createPrintMenus();

    auto* listener = new TChangeListener(this);
    listener->OnNotice = [this](const TChangeNotice&) { ChangeNoticed(); };
    listener->Start();

    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TB302Form::UpdateCardActions);
    idle->start(200);

    PeriodBox->setVisible(CurYear > 0);
    PeriodLabel->setVisible(CurYear > 0);
    ShowingErrors(this, [this] { FillFormRegions(this, RnBox, RnDS); })();
    FormCreate();
    if (ReadOnlyMode)
        ApplyReadOnlyMode(ZVDataSet);
    UpdateCardActions();
}

TB302Form::~TB302Form()
{
    DetachDataControls(this);
    ZVDataSet->SetDataSource(nullptr);
    delete ZVSource;
}

QWidget* TB302Form::createRegionPanel()
{
    auto* panel = new QWidget(DocPanel);
    panel->setObjectName(QStringLiteral("RegionPanel"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    regionLabel_ = new QLabel(QStringLiteral("Субъект РФ"), panel);
    row->addWidget(regionLabel_);
    RnBox = new QComboBox(panel);
    RnBox->setObjectName(QStringLiteral("RnBox"));
    RnBox->setToolTip(QStringLiteral("Субъект РФ"));
    RnBox->setMinimumWidth(240);
    row->addWidget(RnBox);
    LocationButton = new QToolButton(panel);
    LocationButton->setObjectName(QStringLiteral("LocationButton"));
    LocationButton->setText(QStringLiteral("Расположение источников"));
    LocationButton->setEnabled(!ReadOnlyMode);
    row->addWidget(LocationButton);
    PeriodLabel = new QLabel(QStringLiteral("Период"), panel);
    row->addWidget(PeriodLabel);
    PeriodBox = new QComboBox(panel);
    PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    PeriodBox->setToolTip(QStringLiteral("Период отчета"));
    PeriodBox->addItems({QStringLiteral("плановые"), QStringLiteral("1 квартал"), QStringLiteral("2 квартал"),
                         QStringLiteral("3 квартал"), QStringLiteral("4 квартал"), QStringLiteral("год")});
    row->addWidget(PeriodBox);
    row->addStretch(1);
    connect(RnBox, qOverload<int>(&QComboBox::activated), this,
            ShowingErrors(this, [this] { chooseRegion(RnBox->currentIndex()); }));
    connect(PeriodBox, qOverload<int>(&QComboBox::activated), this,
            ShowingErrors(this, [this] { SetPeriod(PeriodOfBoxItem(PeriodBox->currentIndex())); }));
    connect(LocationButton, &QToolButton::clicked, this, ShowingErrors(this, [this] {
                TVubRegForm location(this, QStringLiteral("b0302"));
                location.exec();
                requeryAt(kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant());
            }));
    return panel;
}

QWidget* TB302Form::createParameterPanel()
{
    auto* panel = new QWidget(DocPanel);
    panel->setObjectName(QStringLiteral("ParameterPanel"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    const std::pair<const char*, const char*> fields[] = {
        {"OB", "Объем"},   {"SK", "Скорость"}, {"KN1", "Х1"}, {"KN2", "У1"},    {"KK1", "Х2"},
        {"KK2", "У2"},     {"PL", "Шир. площ."}, {"KF", "Коэф."}, {"TE", "Темпер."},
    };
    for (const auto& [field, caption] : fields) {
        row->addWidget(new QLabel(QString::fromUtf8(caption), panel));
        TDBEdit* edit = BoundEdit(panel, DataSource, QLatin1String(field), false, 70);
        ParameterEdits[QLatin1String(field)] = edit;
        row->addWidget(edit);
    }
    MonitButton = new QToolButton(panel);
    MonitButton->setObjectName(QStringLiteral("MonitButton"));
    Pod1Button = new QToolButton(panel);
    Pod1Button->setObjectName(QStringLiteral("Pod1Button"));
    row->addStretch(1);
    row->addWidget(MonitButton);
    row->addWidget(Pod1Button);
    return panel;
}

QWidget* TB302Form::createLowerPanel()
{
    auto* panel = new QWidget(DocPanel);
    panel->setObjectName(QStringLiteral("LowerPanel"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(new QLabel(QStringLiteral("Тип источника"), panel));
    row->addWidget(BoundEdit(panel, DataSource, QStringLiteral("FULLTIZ")), 2);
    TizButton = PickerButton(panel, "TizButton", QStringLiteral("Выбор типа источника"));
    row->addWidget(TizButton);
    row->addWidget(new QLabel(QStringLiteral("Цех"), panel));
    row->addWidget(BoundEdit(panel, DataSource, QStringLiteral("NNZ")), 2);
    NzButton = PickerButton(panel, "NzButton", QStringLiteral("Выбор цеха"));
    row->addWidget(NzButton);
    row->addWidget(new QLabel(QStringLiteral("Тип выброса"), panel));
    row->addWidget(BoundEdit(panel, DataSource, QStringLiteral("NTIPV")), 1);
    TipvButton = PickerButton(panel, "TipvButton", QStringLiteral("Выбор типа выброса"));
    row->addWidget(TipvButton);
    StacBox = new QComboBox(panel);
    StacBox->setObjectName(QStringLiteral("StacBox"));
    StacBox->addItems({QStringLiteral("Стационарный"), QStringLiteral("Передвижной")});
    StacBox->setEnabled(!ReadOnlyMode);
    row->addWidget(StacBox);
    connect(StacBox, qOverload<int>(&QComboBox::activated), this, ShowingErrors(this, [this] {
                if (kvDataSet->IsEmpty())
                    return;
                kvDataSet->Edit();
                kvDataSet->FieldByName(QStringLiteral("STAC"))->SetAsInteger(StacBox->currentIndex());
                kvDataSet->Post();
            }));
    connect(TizButton, &QToolButton::clicked, this, ShowingErrors(this, [this] {
                if (period_ == PlanPeriod)
                    pickClassifierList(typeList_, kvDataSet);
            }));
    connect(NzButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { pickClassifierList(shopList_, kvDataSet); }));
    connect(TipvButton, &QToolButton::clicked, this,
            ShowingErrors(this, [this] { pickClassifierList(releaseTypeList_, kvDataSet); }));
    return panel;
}

void TB302Form::createActions()
{
    VubAct = AddFormAction(this, "VubAct", QStringLiteral("Выбор"), QStringLiteral("Выбор"), QKeySequence(Qt::Key_F8));
    FindAct = AddFormAction(this, "FindAct", QStringLiteral("Поиск"), QStringLiteral("Поиск"), QKeySequence(Qt::CTRL | Qt::Key_F));
    FormDataAct = AddFormAction(this, "FormDataAct", QStringLiteral("Сформировать"));
    FormDataZvAction = AddFormAction(this, "FormDataZvAction", QStringLiteral("Сформировать с ЗВ"));
    RasttgAct = AddFormAction(this, "RasttgAct", QStringLiteral("Пересчет"),
                           QStringLiteral("Пересчет валового выброса в зависимости от времени работы"));
    B310Act = AddFormAction(this, "B310Act", QStringLiteral("Перенос данных из перспективы"));
    CopyNizAct = AddFormAction(this, "CopyNizAct", QStringLiteral("Копировать с источниками выделения"));
    IstAct = AddFormAction(this, "IstAct", QStringLiteral("Все источники выделения"));
    IstZvAct = AddFormAction(this, "IstZvAct", QStringLiteral("Источники выделения по выбранному загрязняющему веществу"));
    GOUAct = AddFormAction(this, "GOUAct", QStringLiteral(" ГОУ "), QStringLiteral("ГОУ"), QKeySequence(Qt::Key_F7));
    SZZAct = AddFormAction(this, "SZZAct", QStringLiteral(" СЗЗ "), QStringLiteral("Санитарно-защитная зона"));
    CoordAct = AddFormAction(this, "CoordAct", QStringLiteral("Координаты"),
                          QStringLiteral("Перевод локальной системы координат в городскую"));
    PerAct = AddFormAction(this, "PerAct", QStringLiteral("Транспорт"), QStringLiteral("Инвентаризация транспортных средств"));
    NormAct = AddFormAction(this, "NormAct", QStringLiteral("Нормативы"), QStringLiteral("Нормативы, лимиты выбросов"));
    PaymentAct = AddFormAction(this, "PaymentAct", QStringLiteral("Плата"), QStringLiteral("Расчет платы"));
    Pod1Act = AddFormAction(this, "Pod1Act", QStringLiteral("ПОД-1"));
    MonitAct = AddFormAction(this, "MonitAct", QStringLiteral("Мониторинг"), QStringLiteral("Перенос концентраций ЗВ из мониторинга"));
    Vbr5Act = AddFormAction(this, "Vbr5Act", QStringLiteral("Выбросы за 5 лет"));
    Diagram11Act = AddFormAction(this, "Diagram11Act", QStringLiteral("Выбросы загрязняющих веществ ( по кодам ЗВ)"));
    Diagram12Act = AddFormAction(this, "Diagram12Act", QStringLiteral("Выбросы загрязняющих веществ (по источникам выбросов)"));
    FindAct->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::Key_F3)});
    CopyAct->setText(QStringLiteral("Повтор"));
    AddAct->setText(QStringLiteral("Ввод  "));
    AddAct->setToolTip(QStringLiteral("Новая запись"));
    // The copy leaves the source number and the other fields for the user to fill.
    disconnect(CopyAct, &QAction::triggered, this, nullptr);
    connect(CopyAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (DBGrid->hasFocus())
                    CopySource();
            }));
    MonitButton->setDefaultAction(MonitAct);
    Pod1Button->setDefaultAction(Pod1Act);
    if (!watchpostPresent_) {
        MonitButton->setVisible(false);
        Pod1Button->setVisible(false);
    }

    auto* istMenu = new QMenu(this);
    istMenu->addAction(IstAct);
    istMenu->addAction(IstZvAct);
    auto* istButton = istButton_ = new QToolButton(ToolBar2);
    istButton->setObjectName(QStringLiteral("IstButton"));
    istButton->setText(QStringLiteral("Ист.выд."));
    istButton->setMenu(istMenu);
    istButton->setPopupMode(QToolButton::InstantPopup);
    auto* diagramMenu = diagramMenu_ = new QMenu(this);
    diagramMenu->addAction(Diagram11Act);
    diagramMenu->addAction(Diagram12Act);
    auto* diagramButton = diagramButton_ = new QToolButton(ToolBar2);
    diagramButton->setObjectName(QStringLiteral("DiagramButton"));
    diagramButton->setText(QStringLiteral("Диаграммы"));
    diagramButton->setMenu(diagramMenu);
    diagramButton->setPopupMode(QToolButton::InstantPopup);
    ToolBar2->addAction(VubAct);
    ToolBar2->addAction(CopyAct);
    ToolBar2->addWidget(istButton);
    for (QAction* action : {GOUAct, SZZAct, RasttgAct, PaymentAct, PerAct, FindAct})
        ToolBar2->addAction(action);
    ToolBar2->addWidget(diagramButton);
    ToolBar2->addAction(NormAct);
    PrintButton = new QToolButton(ToolBar2);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PrintButton->setText(QStringLiteral("Печать"));
    PrintButton->setPopupMode(QToolButton::InstantPopup);
    ToolBar2->addWidget(PrintButton);
    for (QAction* action : {PaymentAct, CoordAct, FormDataAct, FormDataZvAction, CopyNizAct, Vbr5Act, NormAct, B310Act})
        FileItem->addAction(action);
    // The exchange with the dispersion program and the package import re-read the sources after.
    EcologAct = AddFormAction(this, "EcologAct", QStringLiteral("Расчет рассеивания"));
    ImpXMLAct = AddFormAction(this, "ImpXMLAct", QStringLiteral("Загрузка данных..."));
    ImpXMLAct->setVisible(!ReadOnlyMode);
    FileItem->addAction(EcologAct);
    FileItem->addAction(ImpXMLAct);
    connect(EcologAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                TAkologForm(this, false).exec();
                requeryAt(kvDataSet->Active() ? kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant() : QVariant());
            }));
    connect(ImpXMLAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                TImpXMLForm(this).exec();
                requeryAt(kvDataSet->Active() ? kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant() : QVariant());
            }));

    const std::pair<QAction*, std::function<void()>> handlers[] = {
        {VubAct, [this] { VubActExecute(); }},
        {FindAct, [this] { DBGrid->ShowFindDialog(QStringLiteral("Поиск по полю ") +
                                                  (DBGrid->SelectedColumn() ? DBGrid->SelectedColumn()->Title() : QString())); }},
        {FormDataAct, [this] { TransferExecute(false); }},
        {FormDataZvAction, [this] { TransferExecute(true); }},
        {RasttgAct, [this] { RasttgActExecute(); }},
        {B310Act, [this] { B310ActExecute(); }},
        {CopyNizAct, [this] { CopyNizActExecute(); }},
        {IstAct, [this] {
             ShowReleaseSourceCard(this, kvDataSet, period_, 0);
             ZVDataSet->Close();
             ZVDataSet->Open();
         }},
        {IstZvAct, [this] {
             ShowReleaseSourceCard(this, kvDataSet, period_, ZVDataSet->FieldByName(QStringLiteral("KDZV"))->AsString().toInt());
             ZVDataSet->Close();
             ZVDataSet->Open();
         }},
        {GOUAct, [this] {
             ShowGasCleaningUnits(this, kvDataSet);
             kvDataSet->Refresh();
         }},
        {SZZAct, [this] { TSZZForm(this, kvDataSet).exec(); }},
        {CoordAct, [this] { TCoordForm(this).exec(); }},
        {PerAct, [this] {
             TaskMode = static_cast<std::int16_t>(period_);
             if (SourceCardLinks().Vehicles)
                 SourceCardLinks().Vehicles(this);
         }},
        {NormAct, [this] {
             TaskMode = static_cast<std::int16_t>(period_);
             TB305Form(this, period_).exec();
         }},
        {PaymentAct, [this] { PaymentActExecute(); }},
        {Pod1Act, [this] { Pod1ActExecute(); }},
        {MonitAct, [this] { MonitActExecute(); }},
        {Vbr5Act, [this] { Vbr5ActExecute(); }},
        {Diagram11Act, [this] { DiagramExecute(false); }},
        {Diagram12Act, [this] { DiagramExecute(true); }},
    };
    for (const auto& [action, handler] : handlers)
        connect(action, &QAction::triggered, this, ShowingErrors(this, handler));
    disconnect(HelpAct, &QAction::triggered, this, nullptr);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\b302"), QString()); });
}

void TB302Form::createPrintMenus()
{
    PrintItem = new QMenu(QStringLiteral("Печать"), this);
    PrintItem->setObjectName(QStringLiteral("PrintItem"));
    const std::pair<const char*, const char*> inventory[] = {
        {"Титульный лист", "titli.dbr"},
        {"Раздел-1. Источники выделения загрязняющих веществ", "b301i.dbr"},
        {"Раздел-2. Характеристика источников зягрязнения атмосферы", "b302i.dbr"},
        {"Раздел-3. Показатели работы газоочистных и пылеулавливающих установок", "b303i.dbr"},
        {"Раздел-4. Суммарные выбросы загрязняющих веществ в атмосферу, их очистка и утилизация", "b304i.dbr"},
        {"Раздел-5. Выбросы автотранспорта предприятия", "b401VIBR.dbr"},
    };
    int index = 0;
    for (const auto& [caption, templateName] : inventory) {
        QAction* item = PrintItem->addAction(QString::fromUtf8(caption));
        item->setObjectName(QStringLiteral("InvItem%1").arg(index++));
        const QString name = QString::fromLatin1(templateName);
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, name] { PrintInventory(name); }));
        item->setVisible(!(AppType == 2 && !CurKODP.isEmpty()));
    }
    PrintItem2 = new QMenu(QStringLiteral("Печать"), this);
    PrintItem2->setObjectName(QStringLiteral("PrintItem2"));
    const std::tuple<const char*, const char*, bool> periodPrints[] = {
        {"Выбросы загрязняющих веществ (по источникам выбросов)", "B304K_1.dbr", true},
        {"Выбросы загрязняющих веществ (по кодам ЗВ)", "B304K_2.dbr", true},
        {"Перечень загрязняющих веществ, выбрасываемых в атмосферу", "b316vbr.dbr", true},
        {"Нормативы, лимиты выбросов загрязняющих веществ (по источникам выбросов)", "B3055_1.dbr", false},
        {"Нормативы, лимиты выбросов загрязняющих веществ (по кодам ЗВ)", "B3055_2.dbr", false},
        {"Нормативы выбросов загрязняющих веществ на СП и срок достижения ПДВ", "NormSPK.dbr", false},
        {"Характеристика передвижных источников загрязнения", "B401_OT2.dbr", false},
        {"Загрязняющие вещества по классам опасности", "ListZVKlOp.dbr", false},
    };
    index = 1;
    for (const auto& [caption, templateName, withPeriod] : periodPrints) {
        QAction* item = PrintItem2->addAction(QString::fromUtf8(caption));
        item->setObjectName(QStringLiteral("Print2_%1_Item").arg(index++));
        const QString name = QString::fromLatin1(templateName);
        connect(item, &QAction::triggered, this,
                ShowingErrors(this, [this, name, period = withPeriod] { PrintPeriod(name, period); }));
    }
    MainMenu->addMenu(PrintItem);
    PrintButton->setMenu(PrintItem);
}

// ---- statements by period ----

void TB302Form::setStatements()
{
    const bool plan = period_ == PlanPeriod;
    kvDataSet->SelectSQL().SetText(plan ? PlanSourcesSelect : PeriodSourcesSelect);
    kvDataSet->SetTablename(plan ? QStringLiteral("b0302") : QStringLiteral("b0316"));
    kvDataSet->AutoGen = plan;
    kvDataSet->CanInsert = plan;
    kvDataSet->InsertSQL().Clear();
    kvDataSet->ModifySQL().Clear();
    kvDataSet->RefreshSQL().Clear();
    kvDataSet->DeleteSQL().Clear();
    if (!plan) {
        kvDataSet->ModifySQL().SetText(QStringLiteral(
            "update b0316 set year_=:YEAR_, kodp=:KODP, kv=:KV, niz=:NIZ, vr=:VR where year_=:OLD_YEAR_ and "
            "kodp=:OLD_KODP and kv=:OLD_KV and niz=:OLD_NIZ"));
        kvDataSet->InsertSQL().SetText(
            QStringLiteral("insert into b0316 (YEAR_, KODP, KV, NIZ, VR) values (:YEAR_, :KODP, :KV, :NIZ, :VR)"));
        QString refresh = PeriodSourcesSelect;
        refresh.replace(QStringLiteral("a.KV=:KV\n"), QStringLiteral("a.KV=:KV and a.niz=:NIZ\n"));
        kvDataSet->RefreshSQL().SetText(refresh);
    }
    sourcesSort_ = plan ? QStringLiteral("order by niz, np") : QStringLiteral("order by b.niz, b.np");
    ZVDataSet->SelectSQL().SetText(plan ? PlanPollutantsSelect : PeriodPollutantsSelect);
    ZVDataSet->SetTablename(plan ? QStringLiteral("b0304") : QStringLiteral("b0304K"));
    // The statements of the other table are made anew for this one.
    for (TSQLStrings* statement : {&ZVDataSet->InsertSQL(), &ZVDataSet->ModifySQL(), &ZVDataSet->RefreshSQL(),
                                   &ZVDataSet->DeleteSQL()})
        statement->Clear();
    pollutantsSort_ = QStringLiteral("order by 4");
}

void TB302Form::SetPeriod(int period)
{
    kvDataSet->Close();
    period_ = period;
    setStatements();
    PeriodBox->setCurrentIndex(BoxItemOfPeriod(period));
    kvDataSet->Open();
    applyFieldRules();
    PrintButton->setMenu(TaskMode == -1 ? PrintItem : PrintItem2);
}

void TB302Form::sourcesOpened()
{
    if (TField* vid = kvDataSet->FindField(QStringLiteral("VID")))
        vid->OnGetText = [](TField* field, QString& text, bool) {
            const int kind = field->AsInteger();
            text = field->IsNull() || kind < 0 || kind >= SourceKinds.size() ? QString() : SourceKinds[kind];
        };
    if (TField* hours = kvDataSet->FindField(QStringLiteral("VR")))
        hours->OnValidate = [this](TField* field) {
            if (field->IsNull())
                return;
            const QString error = PeriodHoursError(field->AsFloat(), period_);
            if (!error.isEmpty()) {
                QMessageBox::critical(this, QStringLiteral("Ошибка"), error);
                throw EAbort();
            }
        };
    for (const char* name : {"OB", "SK", "DL", "SH", "KN1", "KN2", "KK1", "KK2"})
        if (TField* field = kvDataSet->FindField(QLatin1String(name)))
            field->OnChange = [this](TField* sender) { rules_.FieldEdited(kvDataSet, sender->FieldName); };
    if (TField* type = kvDataSet->FindField(QStringLiteral("TIZ")))
        type->OnChange = [this](TField*) { QTimer::singleShot(0, this, [this] { afterTypeChosen(); }); };
    if (!ZVDataSet->Active())
        ZVDataSet->Open();
    applyFieldRules();
}

void TB302Form::pollutantsOpened()
{
    if (TField* mos = ZVDataSet->FindField(QStringLiteral("MOS")))
        mos->DisplayFormat = QStringLiteral("0.00000000");
    if (TField* konc = ZVDataSet->FindField(QStringLiteral("KONC2")))
        konc->DisplayFormat = QStringLiteral("0.00000");
    for (const char* name : {"KONC2", "MOS"})
        if (TField* field = ZVDataSet->FindField(QLatin1String(name)))
            field->OnSetText = [this](TField* sender, const QString& text) { setNumberText(sender, text); };
}

void TB302Form::setNumberText(TField* field, const QString& text)
{
    const QString normal = RemoveMaskBlanks(field, text).trimmed();
    if (normal.isEmpty()) {
        field->Clear();
    } else {
        const double value = ReadNumberText(normal, PointOrCommaNumberOptions(0));
        const QVariant volume = kvDataSet->FieldByName(QStringLiteral("OB"))->AsVariant();
        if (field->FieldName.compare(QLatin1String("KONC2"), Qt::CaseInsensitive) == 0)
            SetPollutantConcentration(ZVDataSet, value, volume, QStringLiteral("KONC2"));
        else
            SetPollutantEmission(ZVDataSet, value, volume, QStringLiteral("KONC2"));
    }
    if (ZVDataSet->PostAfterEdit) {
        ZVDataSet->Post();
        ZVDataSet->Edit();
    }
}

void TB302Form::afterTypeChosen()
{
    if (!kvDataSet->Active() || kvDataSet->IsEmpty())
        return;
    if (rules_.TypeChosen(kvDataSet) || kvDataSet->State() == dsEdit || kvDataSet->State() == dsInsert)
        kvDataSet->Post();
    applyFieldRules();
}

void TB302Form::applyFieldRules()
{
    const bool open = kvDataSet->Active() && !kvDataSet->IsEmpty();
    const TSourceFieldLocks locks = SourceFieldLocks(open ? kvDataSet->FieldByName(QStringLiteral("TIZ"))->AsInteger() : 0);
    const bool readOnly = ReadOnlyMode;
    for (const auto& [field, locked] : {std::pair{"DL", locks.LengthWidth}, std::pair{"SH", locks.LengthWidth},
                                        std::pair{"DI", locks.Diameter}})
        if (TkvColumn* column = DBGrid->FindColumnByField(QLatin1String(field)))
            column->SetReadOnly(locked || readOnly);
    for (const auto& [field, locked] :
         {std::pair{"OB", locks.Flow}, std::pair{"SK", locks.Flow}, std::pair{"TE", locks.Flow},
          std::pair{"PL", locks.AreaWidth}, std::pair{"KK1", locks.SecondEnd}, std::pair{"KK2", locks.SecondEnd}})
        ParameterEdits[QLatin1String(field)]->setReadOnly(locked || readOnly);
    const bool plan = period_ == PlanPeriod;
    for (const char* field : {"NIZ", "NKIZ", "NZ", "NP", "VS", "DL", "SH", "DI"})
        if (TkvColumn* column = DBGrid->FindColumnByField(QLatin1String(field)); column && !plan)
            column->SetReadOnly(true);
    for (auto& [field, edit] : ParameterEdits)
        if (!plan)
            edit->setReadOnly(true);
}

// ---- regions ----

void TB302Form::chooseRegion(int index)
{
    if (index < 0)
        return;
    SetRegion(RnBox->itemData(index).toString());
    kvDataSet->Close();
    kvDataSet->Open();
}

// ---- actions ----

void TB302Form::UpdateCardActions()
{
    const bool editable = !ReadOnlyMode;
    const bool plan = period_ == PlanPeriod;
    const bool sources = kvDataSet->Active() && !kvDataSet->IsEmpty();
    const bool pollutants = ZVDataSet->Active() && !ZVDataSet->IsEmpty();
    const bool inSources = DBGrid->hasFocus();
    const bool inPollutants = ZVGrid->hasFocus();
    const int niz = sources ? kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsInteger() : 0;
    CopyAct->setEnabled(editable && inSources && sources && plan);
    AddAct->setEnabled(editable && (inPollutants || (inSources && plan)));
    bool vub = false;
    if (editable && inPollutants)
        vub = sources && !kvDataSet->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty();
    else if (editable && plan && inSources && DBGrid->SelectedColumn())
        vub = QStringList{"VID", "NKIZ", "NZ", "NTIZ"}.contains(DBGrid->SelectedColumn()->FieldName());
    VubAct->setEnabled(vub);
    FindAct->setEnabled(sources);
    FormDataAct->setEnabled(editable);
    FormDataZvAction->setEnabled(editable);
    FormDataAct->setText(TransferCaption(period_, false));
    FormDataZvAction->setText(TransferCaption(period_, true));
    RasttgAct->setEnabled(editable && pollutants);
    B310Act->setVisible(CurYear > 0);
    CopyNizAct->setEnabled(editable && kvDataSet->Active() && niz > 0);
    IstAct->setEnabled(sources);
    IstZvAct->setEnabled(pollutants && ZVDataSet->FieldByName(QStringLiteral("KDZV"))->AsString().toInt() > 0);
    GOUAct->setEnabled(sources);
    SZZAct->setEnabled(sources);
    CoordAct->setEnabled(sources);
    NormAct->setVisible(CurYear > 0);
    const bool feeLibrary = QFile::exists(ProgramPath + PlatformLibraryName(QStringLiteral("emissionfee.dll")));
    PaymentAct->setVisible(CurYear > 0 && !CurKODP.isEmpty() && feeLibrary);
    PaymentAct->setEnabled(!plan);
    Pod1Act->setVisible(CurYear > 0 && watchpostPresent_);
    Pod1Act->setEnabled(!plan);
    TizButton->setEnabled(editable && plan);
    NzButton->setEnabled(editable && plan);
    TipvButton->setEnabled(editable && plan);
    if (!StacBox->hasFocus() && sources)
        StacBox->setCurrentIndex(kvDataSet->FieldByName(QStringLiteral("STAC"))->AsInteger() == 1 ? 1 : 0);
}

void TB302Form::pickClassifierList(TLookupList* list, TDataSet* target)
{
    if (ReadOnlyMode || target->IsEmpty())
        return;
    const QString field = list->FieldPair.section(QLatin1Char(','), 0, 0);
    const QString column = field == QLatin1String("TIZ") ? QStringLiteral("NTIZ") : field == QLatin1String("TIPV") ? QString() : field;
    if (!column.isEmpty())
        for (int index = 0; index < DBGrid->Columns().Count(); ++index)
            if (DBGrid->Column(index)->FieldName() == column) {
                DBGrid->setFocus();
                DBGrid->SetSelectedIndex(index);
                VubActExecute();
                return;
            }
    // The release type has no column: the list writes TIPV through the grid's current row.
    auto* data = static_cast<TkvIBDataSet*>(list->DataSource()->DataSet());
    if (!data->Active())
        data->Open();
    list->DropDown(TipvButton, kvDataSet->FieldByName(QStringLiteral("TIPV")), QString());
}

void TB302Form::VubActExecute()
{
    if (ZVGrid->hasFocus()) {
        ZVGrid->ShowLookupList();
        return;
    }
    DBGrid->ShowLookupList();
}

void TB302Form::TransferExecute(bool withEmissions)
{
    const QString kodp = GetKODP();
    const QString reg = GetReg();
    if (period_ == PlanPeriod) {
        const int year = SelectYear(QStringLiteral(
            "select distinct year_ from b0302 where kodp=:KODP and reg=:REG and year_<>:YEAR_ order by 1"));
        if (year < 0)
            return;
        const auto layout = qScopeGuard([this] { applyFieldRules(); });
        try {
            if (CurYear != 0)
                DM->ExecQuerySQL(QStringLiteral("execute procedure copy_another_year(:Y, :F, :K, :R)"), {CurYear, year, kodp, reg});
            else
                DM->ExecQuerySQL(QStringLiteral("execute procedure copy_year_to_pdv(:F, :K, :R)"), {year, kodp, reg});
            if (!withEmissions)
                DM->ExecQuerySQL(QStringLiteral("execute procedure ClearZv(:Y, :K, -1, :R)"), {CurYear, kodp, reg});
            DM->MainTR.CommitRetaining();
            requeryAt(QVariant());
            ShowNoticeWindow(QStringLiteral("Данные перенесены"));
        } catch (...) {
            DM->MainTR.RollbackRetaining();
            ShowCurrentException(this);
        }
        return;
    }
    // A failing period transfer is rolled back and shown, then the list opens again.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QVariant niz = kvDataSet->Active() ? kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant() : QVariant();
    kvDataSet->Close();
    QString error;
    try {
        DM->ExecQuerySQL(QStringLiteral("execute procedure update316(:Y, :K, :P, :R)"), {CurYear, kodp, period_, reg});
        if (!withEmissions)
            DM->ExecQuerySQL(QStringLiteral("execute procedure ClearZv(:Y, :K, :P, :R)"), {CurYear, kodp, period_, reg});
        DM->MainTR.CommitRetaining();
    } catch (...) {
        DM->MainTR.RollbackRetaining();
        error = ExceptionMessage(std::current_exception());
    }
    QApplication::restoreOverrideCursor();
    requeryAt(niz);
    if (!error.isEmpty())
        QMessageBox::critical(this, QStringLiteral("Ошибка"), error);
}

void TB302Form::CopySource()
{
    if (period_ == PlanPeriod && kvDataSet->Active() && !kvDataSet->IsEmpty())
        DuplicateRecord(kvDataSet,
                        QStringLiteral("kodp,year_,NP,TIZ,VID,VR,VS,DI,DL,SH,TE,PL,NKIZ,REG,STAC,KF,SSS,TIPV,NZ"));
}

void TB302Form::requeryAt(const QVariant& niz)
{
    kvDataSet->Close();
    kvDataSet->Open();
    if (niz.isValid())
        kvDataSet->Locate(QStringLiteral("NIZ"), niz, {});
    applyFieldRules();
}

void TB302Form::RasttgActExecute()
{
    if (!ZVGrid->hasFocus() && focusWidget() != ZVGrid)
        return;
    RecountEmissionsOverHours(ZVDataSet, kvDataSet->FieldByName(QStringLiteral("VR"))->AsFloat());
}

void TB302Form::B310ActExecute()
{
    if (CurYear <= 0)
        return;
    TCopyPerspForm dialog(this, GetKODP(), GetReg(), CurYear);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const auto layout = qScopeGuard([this] { applyFieldRules(); });
    try {
        DM->ExecQuerySQL(QStringLiteral("execute procedure copy_persp_year(:Y, :P, :K, :R)"),
                         {CurYear, period_, GetKODP(), GetReg()});
        DM->MainTR.CommitRetaining();
        requeryAt(QVariant());
        QMessageBox::information(this, QStringLiteral("Перенос данных"), QStringLiteral("Данные перенесены"));
    } catch (...) {
        DM->MainTR.RollbackRetaining();
        ShowCurrentException(this);
    }
}

void TB302Form::CopyNizActExecute()
{
    const int niz = kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsInteger();
    TCopyNizForm dialog(this, niz);
    connect(dialog.CopyButton, &QPushButton::clicked, &dialog,
            ShowingErrors(&dialog, [&dialog, this] { dialog.CopyButtonClick(CurYear, GetKODP()); }));
    if (dialog.exec() != QDialog::Accepted)
        return;
    requeryAt(dialog.NewNumber());
}

int TB302Form::monitoringYear() const
{
    if (CurYear != 0)
        return CurYear;
    const int project = DM->GetIntSQL(QStringLiteral("select GODRASPDV from B0002 where KOD=:KOD"), 0, {GetKODP()});
    return project > 0 ? project : QDate::currentDate().year();
}

QString TB302Form::MonitoringTask() const
{
    const int niz = kvDataSet->Active() ? kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsInteger() : 0;
    const int kdzv = ZVGrid->hasFocus() && ZVDataSet->Active() ? ZVDataSet->FieldByName(QStringLiteral("KDZV"))->AsString().toInt()
                                                                : 0;
    return MonitoringTaskText(AppType, niz, kdzv, period_);
}

QString TB302Form::PaymentTask() const
{
    return PaymentTaskText(period_, AppType, ReadOnlyMode);
}

bool TB302Form::callWatchpost(const QString& task)
{
    if (!kvDataSet->Active() || kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsInteger() <= 0)
        return false;
    const int saved = ShowYear;
    ShowYear = monitoringYear();
    const auto restore = qScopeGuard([saved] { ShowYear = saved; });
    return CallModuleShow(QStringLiteral("watchpost.dll"), task);
}

void TB302Form::MonitActExecute()
{
    const QString task = MonitoringTask();
    if (!callWatchpost(task))
        return;
    const int kdzv = ZVDataSet->Active() ? ZVDataSet->FieldByName(QStringLiteral("KDZV"))->AsString().toInt() : 0;
    TWatchpostForm choice(this, ZVDataSet->Active() ? ZVDataSet->FieldByName(QStringLiteral("NZV"))->AsString() : QString(),
                          kdzv, kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsInteger());
    if (choice.exec() != QDialog::Accepted)
        return;
    TakeMonitoringResults(choice.UseMaximum(), choice.SelectedSource(), choice.SelectedPollutant());
}

void TB302Form::TakeMonitoringResults(bool maximum, int source, int pollutant)
{
    const auto close = qScopeGuard([this] { MonitDS->Close(); });
    MonitDS->Close();
    MonitDS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
    MonitDS->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    MonitDS->Params().ParamByName(QStringLiteral("KV")).SetAsInteger(MonitoringQueryPeriod(period_));
    MonitDS->Params().ParamByName(QStringLiteral("NIZ")).SetAsInteger(source);
    MonitDS->Params().ParamByName(QStringLiteral("KDZV")).SetAsInteger(pollutant);
    MonitDS->Open();
    for (MonitDS->First(); !MonitDS->Eof(); MonitDS->Next()) {
        if (!kvDataSet->Locate(QStringLiteral("NIZ"), MonitDS->FieldByName(QStringLiteral("NIZ"))->AsVariant(), {}))
            continue;
        const int code = MonitDS->FieldByName(QStringLiteral("KDZV"))->AsInteger();
        bool found = false;
        for (ZVDataSet->First(); !ZVDataSet->Eof(); ZVDataSet->Next())
            if (ZVDataSet->FieldByName(QStringLiteral("KDZV"))->AsString().toInt() == code) {
                found = true;
                break;
            }
        if (found) {
            ZVDataSet->Edit();
        } else {
            ZVDataSet->Append();
            ZVDataSet->FieldByName(QStringLiteral("KDZV"))->SetAsString(QStringLiteral("%1").arg(code, 4, 10, QLatin1Char('0')));
        }
        ZVDataSet->FieldByName(QStringLiteral("KONC2"))
            ->SetAsVariant(MonitDS->FieldByName(maximum ? QStringLiteral("KONC") : QStringLiteral("KONCA"))->AsVariant());
        ZVDataSet->FieldByName(QStringLiteral("MOS"))
            ->SetAsVariant(MonitDS->FieldByName(maximum ? QStringLiteral("MOS") : QStringLiteral("MOSA"))->AsVariant());
        ZVDataSet->Post();
    }
}

void TB302Form::Pod1ActExecute()
{
    const int niz = kvDataSet->Active() ? kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsInteger() : 0;
    callWatchpost(Pod1TaskText(AppType, niz, period_));
}

void TB302Form::PaymentActExecute()
{
    ShowOtherModule(QStringLiteral("emissionfee.dll"), PaymentTask(), this);
    raise();
    activateWindow();
}

void TB302Form::Vbr5ActExecute()
{
    int year = CurYear;
    if (year == 0)
        year = DM->GetIntSQL(QStringLiteral("select godraspdv from b0002 where kod=:KOD"), 0, {GetKODP()});
    if (year <= 0) {
        QMessageBox::warning(this, QStringLiteral("Внимание"), QStringLiteral("Не установлен год разработки ПДВ"));
        return;
    }
    const int saved = CurYear;
    const auto restore = qScopeGuard([saved] { CurYear = saved; });
    CurYear = year;
    ShowEmissionsOverFiveYears(this);
}

void TB302Form::DiagramExecute(bool bySources)
{
    const TEnterpriseSwitch enterprise(GetKODP());
    const int year = CurYear;
    const auto restore = qScopeGuard([year] { CurYear = year; });
    if (bySources)
        TZVbyIstForm(this).exec();
    else
        TGraphForm(this).exec();
}

void TB302Form::PrintInventory(const QString& templateName)
{
    const QString rowCode = kvDataSet->Active() && !kvDataSet->IsEmpty()
                                ? kvDataSet->FieldByName(QStringLiteral("KODP"))->AsString()
                                : QString();
    const TEnterpriseSwitch enterprise(rowCode);
    PrintTemplate(templateName, nullptr, QString());
}

void TB302Form::PrintPeriod(const QString& templateName, bool withPeriod)
{
    PrintTemplate(templateName, nullptr, withPeriod ? QStringLiteral("KV=%1").arg(TaskMode) : QString());
}

void TB302Form::ChangeNoticed()
{
    if (kvDataSet->Active())
        requeryAt(kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant());
}

void TB302Form::HidePollutantValues()
{
    for (int index = 2; index <= 5 && index < ZVGrid->Columns().Count(); ++index)
        ZVGrid->Column(index)->SetVisible(false);
}

void TB302Form::HideMonitoringButtons()
{
    MonitButton->setVisible(false);
    Pod1Button->setVisible(false);
}

void TB302Form::resizeEvent(QResizeEvent* event)
{
    TKvForm::resizeEvent(event);
    FitColumnToGrid(DBGrid, nameColumn_, 120);
    FitColumnToGrid(ZVGrid, 1, 120);
}

void TB302Form::closeEvent(QCloseEvent* event)
{
    if (!PostPendingEdits(this, {ZVDataSet, kvDataSet})) {
        event->ignore();
        return;
    }
    TKvForm::closeEvent(event);
}

// ---- the copy of a source ----

TCopyNizForm::TCopyNizForm(QWidget* owner, int currentNumber) : QDialog(owner), current_(currentNumber)
{
    setObjectName(QStringLiteral("CopyNizForm"));
    setWindowTitle(QStringLiteral("Копирование данных"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Номер источника выбросов"), this));
    NizEdit = new QLineEdit(this);
    NizEdit->setObjectName(QStringLiteral("NizEdit"));
    NizEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), NizEdit));
    layout->addWidget(NizEdit);
    auto* buttons = new QHBoxLayout;
    CopyButton = new QPushButton(QStringLiteral("Копировать"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    buttons->addWidget(CopyButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    CopyButton->setEnabled(false);
    connect(NizEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { CopyButton->setEnabled(CopyNumberAccepted(text, current_)); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TCopyNizForm::NewNumber() const
{
    return NizEdit->text().trimmed().toInt();
}

void TCopyNizForm::CopyButtonClick(int year, const QString& kodp)
{
    if (NewNumber() == current_ || !CopyNumberAccepted(NizEdit->text(), current_))
        return;
    DM->ExecQuerySQL(QStringLiteral("execute procedure copyniz(:Y, :K, :O, :N)"), {year, kodp, current_, NewNumber()});
    DM->MainTR.CommitRetaining();
    accept();
}

// ---- the transfer from the perspective ----

TCopyPerspForm::TCopyPerspForm(QWidget* owner, const QString& kodp, const QString& region, int year) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("CopyPerspForm"));
    setWindowTitle(QStringLiteral("Новые источники выборосов") + QLatin1Char(' ') + QString::number(year) + QStringLiteral(" год"));
    auto* layout = CreateDocPanel();
    ListDS = CreateDataSet();
    ListDS->SelectSQL().SetText(QStringLiteral(
        "select niz,  nkiz from b0302p where kodp=:KODP and reg=:REG and izm=2 and god=:YEAR_ order by niz"));
    ListDS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(kodp);
    ListDS->Params().ParamByName(QStringLiteral("REG")).SetAsString(region);
    ListDS->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(year);
    ListDS->Open();
    source_ = new TDataSource(ListDS);
    ListGrid = new TKVGrid(DocPanel);
    ListGrid->setObjectName(QStringLiteral("ListGrid"));
    ListGrid->SetDataSource(source_);
    ListGrid->ReadOnly = true;
    AddGridColumn(ListGrid, QStringLiteral("NIZ"), QStringLiteral("№ ист."))->SetWidth(50);
    AddGridColumn(ListGrid, QStringLiteral("NKIZ"), QStringLiteral("Источник выброса"))->SetWidth(300);
    EmptyLabel = new QLabel(QStringLiteral("Нет источников для выбора"), DocPanel);
    layout->addWidget(ListGrid, 1);
    layout->addWidget(EmptyLabel);
    auto* buttons = new QHBoxLayout;
    CopyButton = new QPushButton(QStringLiteral("Перенести"), DocPanel);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    InfoButton = new QPushButton(QStringLiteral("Доп. инф."), DocPanel);
    InfoButton->setToolTip(QStringLiteral("Дополнительная информация"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), DocPanel);
    for (QPushButton* button : {CopyButton, InfoButton, cancel})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    const bool empty = ListDS->IsEmpty();
    ListGrid->setVisible(!empty);
    EmptyLabel->setVisible(empty);
    CopyButton->setEnabled(!empty);
    connect(CopyButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(InfoButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { ShowSourcesOnPerspectiveModally(this); }));
    resize(480, 360);
}

TCopyPerspForm::~TCopyPerspForm()
{
    DetachDataControls(this);
    delete source_;
}
