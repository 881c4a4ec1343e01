#include "modules/air/ui/B303Form.h"

#include "modules/air/core/ReleaseSourceRules.h"
#include "modules/air/ui/AirColumns.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

TB303Form::TB303Form(QObject* caller, TDataSet* emissionSource)
    : TKvForm(caller), niz_(emissionSource->FieldByName(QStringLiteral("NIZ"))->AsVariant())
{
    setObjectName(QStringLiteral("B303Form"));
    setWindowTitle(QStringLiteral("Показатели работы газоочистных установок в источниках выбросов"));
    emissionSource_ = new TDataSource(emissionSource);
    kvDataSet->SetTablename(QStringLiteral("B0303"));
    kvDataSet->AutoGen = true;
    kvDataSet->PostAfterEdit = true;
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select id,kodp,year_,niz,ngou,kgu,kogf, vrt, vrg from b0303 where year_=:YEAR_ and KODP=:KODP and NIZ=:NIZ"));
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        kvDataSet->Params().ParamByName(QStringLiteral("NIZ")).SetValue(niz_);
    };
    kvDataSet->BeforePost = [this](TDataSet* d) {
        BeforePost(d);
        if (TField* niz = d->FieldByName(QStringLiteral("NIZ")); niz->IsNull())
            niz->SetAsVariant(niz_);
    };
    kvDataSet->AfterOpen = [this](TDataSet*) { unitsOpened(); };
    DBNavigator->SetDataSource(nullptr);
    Panel2->setVisible(false);
    DelAct->setText(QStringLiteral("Удал."));
    CloseAct->setText(QStringLiteral("Закрыть"));
    AddGridColumn(DBGrid, QStringLiteral("NGOU"), QStringLiteral("Наименование ГОУ"))->SetWidth(300);
    AddGridColumn(DBGrid, QStringLiteral("VRG"), QStringLiteral("Время Г"),
                  QStringLiteral("Время работы газоочистных установок, ч"))->SetWidth(80);
    AddGridColumn(DBGrid, QStringLiteral("VRT"), QStringLiteral("Время Т"),
                  QStringLiteral("Время работы технологического оборудования, ч"))->SetWidth(80);
    AddGridColumn(DBGrid, QStringLiteral("KOGF"), QStringLiteral("КОГ, %"))->SetWidth(70);

    ZVDataSet = CreateDataSet();
    ZVDataSet->Name = QStringLiteral("ZVDataSet");
    ZVDataSet->SetTablename(QStringLiteral("B03031"));
    ZVDataSet->AutoGen = true;
    ZVDataSet->PostAfterEdit = true;
    ZVDataSet->SelectSQL().SetText(QStringLiteral("select id,kpdp,kpdf,kdzv,nzv from b03031 where id=:ID order by kdzv"));
    ZVDataSet->SetDataSource(DataSource);
    ZVDataSet->BeforePost = [this](TDataSet* d) {
        if (TField* id = d->FieldByName(QStringLiteral("ID")); id->IsNull())
            id->SetAsVariant(kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant());
    };
    ZVDataSet->AfterPost = [this](TDataSet* d) { AfterPost(d); };
    ZVDataSet->AfterDelete = [this](TDataSet* d) { AfterDelete(d); };
    zvSource_ = new TDataSource(ZVDataSet);
    ZVGrid = new TKVGrid(DocPanel);
    ZVGrid->setObjectName(QStringLiteral("ZVGrid"));
    ZVGrid->SetOptions(TGridOptions(dgEditing) | dgTitles | dgIndicator | dgTabs);
    ZVGrid->SetShowGlyphs(false);
    ZVGrid->SetDataSource(zvSource_);
    ZVGrid->ReadOnly = ReadOnlyMode;
    AddGridColumn(ZVGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"), QString(), true)->SetWidth(60);
    AddGridColumn(ZVGrid, QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ"))->SetWidth(260);
    AddGridColumn(ZVGrid, QStringLiteral("KPDP"), QStringLiteral("Ст. оч. пр., %"))->SetWidth(90);
    AddGridColumn(ZVGrid, QStringLiteral("KPDF"), QStringLiteral("Ст. оч. ф., %"))->SetWidth(90);

    UnitList = MakeLookupList(this, DataSource, QStringLiteral("select kgu, name from klgouob order by name"),
                              QStringLiteral("KGU,KGU"), QStringLiteral("Наименование"), QStringLiteral("NAME"));
    PollutantList = MakeLookupList(
        this, zvSource_,
        QStringLiteral("select distinct a.kdzv, coalesce(a.nzv, k.namek) as nzv from b0304 a left join klzav k on "
                       "k.kdzv = a.kdzv where a.year_=:YEAR_ and a.kodp=:KODP and a.niz=:NIZ and not exists (select 1 "
                       "from b03031 b where b.id=:ID and b.kdzv=a.kdzv) order by a.kdzv"),
        QStringLiteral("KDZV,KDZV"), QStringLiteral("Код,Наименование"), QStringLiteral("KDZV;NZV"));
    DBGrid->ListOnEnter = true;
    ZVGrid->ListOnEnter = true;
    DBGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        if (ReadOnlyMode || DBGrid->SelectedIndex() != 0)
            return;
        TDataSet* units = UnitList->DataSource()->DataSet();
        if (!units->Active())
            units->Open();
        list = UnitList;
    };
    ZVGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        if (ReadOnlyMode || ZVGrid->SelectedIndex() > 1 || kvDataSet->IsEmpty())
            return;
        auto* pollutants = static_cast<TkvIBDataSet*>(PollutantList->DataSource()->DataSet());
        pollutants->Close();
        pollutants->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
        pollutants->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
        pollutants->Params().ParamByName(QStringLiteral("NIZ")).SetValue(niz_);
        pollutants->Params().ParamByName(QStringLiteral("ID")).SetValue(
            kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant());
        pollutants->Open();
        list = PollutantList;
    };

    auto* header = new QWidget(DocPanel);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(4, 2, 4, 2);
    headerLayout->addWidget(new QLabel(QStringLiteral("Источник выброса"), header));
    headerLayout->addWidget(BoundEdit(header, emissionSource_, QStringLiteral("NIZ"), true, 60));
    headerLayout->addWidget(BoundEdit(header, emissionSource_, QStringLiteral("NKIZ")), 1);
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertWidget(layout->indexOf(DBGrid), header);
    layout->insertWidget(layout->indexOf(DBGrid) + 1, ZVGrid, 1);

    VubAct = new QAction(QStringLiteral("Выбор"), this);
    VubAct->setObjectName(QStringLiteral("VubAct"));
    VubAct->setToolTip(QStringLiteral("Выбор из классификатора"));
    VubAct->setShortcut(QKeySequence(Qt::Key_F8));
    addAction(VubAct);
    for (QAction* action : {AddAct, CopyAct, DelAct, VubAct})
        ToolBar2->addAction(action);
    connect(VubAct, &QAction::triggered, this, ShowingErrors(this, [this] { VubActExecute(); }));
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TB303Form::UpdateUnitActions);
    idle->start(200);

    FormCreate();
    ShowingErrors(this, [this] { ZVDataSet->Open(); })();
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(760, 520);
}

TB303Form::~TB303Form()
{
    DetachDataControls(this);
    ZVDataSet->SetDataSource(nullptr);
    delete zvSource_;
    delete emissionSource_;
}

void TB303Form::unitsOpened()
{
    for (const char* name : {"VRT", "VRG"})
        if (TField* field = kvDataSet->FindField(QLatin1String(name)))
            field->OnSetText = [this](TField* sender, const QString& text) {
                const QString trimmed = text.trimmed();
                if (trimmed.isEmpty())
                    sender->Clear();
                else
                    sender->SetAsFloat(trimmed.toDouble());
                TField* provision = kvDataSet->FieldByName(QStringLiteral("KOGF"));
                const QVariant value =
                    GasCleaningProvision(kvDataSet->FieldByName(QStringLiteral("VRG"))->AsVariant(),
                                         kvDataSet->FieldByName(QStringLiteral("VRT"))->AsVariant(), provision->AsVariant());
                provision->SetAsVariant(value);
            };
}

void TB303Form::UpdateUnitActions()
{
    const bool inUnits = DBGrid->hasFocus() && DBGrid->SelectedColumn() &&
                         DBGrid->SelectedColumn()->FieldName() == QLatin1String("NGOU");
    const bool inPollutants = ZVGrid->hasFocus() && ZVGrid->SelectedColumn() &&
                              ZVGrid->SelectedColumn()->FieldName() == QLatin1String("KDZV");
    VubAct->setEnabled((inUnits && !ReadOnlyMode) || inPollutants);
}

void TB303Form::VubActExecute()
{
    if (ZVGrid->hasFocus())
        ZVGrid->ShowLookupList();
    else
        DBGrid->ShowLookupList();
}

void ShowGasCleaningUnits(QObject* caller, TDataSet* emissionSource)
{
    TB303Form(caller, emissionSource).exec();
}
