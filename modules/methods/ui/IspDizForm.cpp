#include "modules/methods/ui/IspDizForm.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/SprKl.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace methodbook {

namespace {

const QString EngineSelect = QStringLiteral(
    "select d.id, d.num, d.model, d.cist, m.name as nmodel, m.ob, m.power, m.vr0, m.vr1, m.tiptopl from ispdv d "
    "left join ispdizmodel m on m.id = d.model where d.id=:ID and d.num=:NUM");

QVariant Field(TDataSet* data, const char* name)
{
    return data->FieldByName(QLatin1String(name))->AsVariant();
}

}   // namespace

TIspDizForm::TIspDizForm(TListRastForm* list, std::int64_t calculationId)
    : TMaintenanceForm(26, list, calculationId, QStringLiteral("Обкатка и испытание двигателей после ремонта"),
                       QStringLiteral("ISPDVIG"), QStringLiteral("IspDv"))
{
    auto* counts = new QGroupBox(QStringLiteral("Количество одновременно работающих стендов, проводящих обкатку и испытание"), this);
    auto* countLayout = new QGridLayout(counts);
    AddEdit(countLayout, 0, QStringLiteral("- дизельных двигателей"), QStringLiteral("COUNTDIZ"));
    AddEdit(countLayout, 1, QStringLiteral("- бензиновых двигателей"), QStringLiteral("COUNTBENZ"));
    Body->addWidget(counts);
    auto* lists = new QSplitter(Qt::Horizontal, this);
    Body->addWidget(lists, 1);

    auto* standPanel = new QWidget(lists);
    auto* standLayout = new QVBoxLayout(standPanel);
    auto* standBar = new QToolBar(standPanel);
    standLayout->addWidget(standBar);
    Stands = NewDetailList(standPanel, QStringLiteral("ISPSTEND"), QStringLiteral("select * from ispstend where id=:ID order by num"),
                           {{QStringLiteral("NUM"), QStringLiteral("№ стенда")}, {QStringLiteral("NTIPDV"), QStringLiteral("Вид топлива")}});
    standLayout->addWidget(Stands->Grid);
    Stands->Grid->OnSelectedList = [this](QObject*, TLookupList*& picker) {
        picker = Stands->Grid->SelectedIndex() == 1
                     ? PickerList(Stands->Source.get(), QStringLiteral("TIPDV,VAL"), QStringLiteral("NAME"),
                                  QStringLiteral("select VAL,NAME from spr01 where id=27 order by val"),
                                  QStringLiteral("Тип двигателей"))
                     : nullptr;
    };
    Stands->Data->AfterScroll = [this](TDataSet*) { openEngines(); };
    // a new stand takes the number after the calculation's largest
    Stands->Data->OnNewRecord = [this](TDataSet* row) {
        row->FieldByName(QStringLiteral("NUM"))->SetAsInteger(
            DM->GetIntSQL(QStringLiteral("select coalesce(max(num), 0) + 1 from ispstend where id=:ID"), 1,
                          {QVariant::fromValue<qlonglong>(CalculationId())}));
    };

    auto* enginePanel = new QWidget(lists);
    auto* engineLayout = new QVBoxLayout(enginePanel);
    auto* engineBar = new QToolBar(enginePanel);
    engineLayout->addWidget(engineBar);
    Engines = NewDetailList(enginePanel, QStringLiteral("ISPDV"), EngineSelect,
                            {{QStringLiteral("NMODEL"), QStringLiteral("Модель двигателя")},
                             {QStringLiteral("CIST"), QStringLiteral("Кол-во в год")}});
    TkvIBDataSet* engines = Engines->Data.get();
    engines->AutoGen = false;
    engines->RefreshSQL().SetText(EngineSelect + QStringLiteral(" and d.model=:MODEL"));
    engines->InsertSQL().SetText(
        QStringLiteral("insert into ispdv(id,num,model,cist) values(:NEW_ID,:NEW_NUM,:NEW_MODEL,:NEW_CIST) "));
    engines->ModifySQL().SetText(QStringLiteral("update ispdv set id=:ID, num=:NUM, model=:MODEL, cist=:CIST where "
                                                "id=:OLD_ID and num=:OLD_NUM and model=:OLD_MODEL"));
    engines->DeleteSQL().SetText(QStringLiteral("delete from ispdv where id=:OLD_ID and num=:OLD_NUM and model=:OLD_MODEL"));
    const auto keyFromStand = engines->BeforePost;
    engines->BeforePost = [this, keyFromStand](TDataSet* row) {
        keyFromStand(row);
        for (const char* key : {"ID", "NUM"})
            if (row->FieldByName(QLatin1String(key))->IsNull())
                row->FieldByName(QLatin1String(key))->SetAsVariant(Field(Stands->Data.get(), key));
    };
    engineLayout->addWidget(Engines->Grid);
    Engines->Grid->OnSelectedList = [this](QObject*, TLookupList*& picker) {
        picker = Engines->Grid->SelectedIndex() == 0
                     ? PickerList(Engines->Source.get(), QStringLiteral("MODEL,ID"), QStringLiteral("NAME"),
                                  ModelSelect(Stands->Data->FieldByName(QStringLiteral("TIPDV"))->AsInteger()),
                                  QStringLiteral("Модель двигателей"))
                     : nullptr;
    };

    AddStandAct = standBar->addAction(QStringLiteral("Добавить"), this, [this] { AddStand(); });
    DelStandAct = standBar->addAction(QStringLiteral("Удалить"), this, [this] { DeleteDetail(*Stands); });
    ChooseStandAct = standBar->addAction(QStringLiteral("Выбор"), this, [this] { Stands->Grid->ShowLookupList(); });
    AddEngineAct = engineBar->addAction(QStringLiteral("Добавить"), this, [this] { AddEngine(); });
    DelEngineAct = engineBar->addAction(QStringLiteral("Удалить"), this, [this] { DeleteDetail(*Engines); });
    ChooseEngineAct = engineBar->addAction(QStringLiteral("Выбор"), this, [this] { Engines->Grid->ShowLookupList(); });

    OpenRow([] {});
    Stands->Data->Open();
    openEngines();
}

QString TIspDizForm::ModelSelect(int standType)
{
    if (standType >= 3)
        return QStringLiteral("select * from ispdizmodel order by id");
    return QStringLiteral("select * from ispdizmodel where tiptopl=%1 order by id").arg(standType == 2 ? 1 : standType);
}

void TIspDizForm::openEngines()
{
    TkvIBDataSet* engines = Engines->Data.get();
    if (!PostDetail(*Engines))
        return;
    engines->Close();
    engines->Params().FindParam(QStringLiteral("NUM"))->SetValue(Stands->Data->IsEmpty() ? QVariant(-1)
                                                                                          : Field(Stands->Data.get(), "NUM"));
    engines->Open();
}

void TIspDizForm::AddStand()
{
    AppendDetail(*Stands, 1);
}

void TIspDizForm::AddEngine()
{
    if (!Stands->Data->IsEmpty() && PostDetail(*Stands))
        AppendDetail(*Engines, 0);
}

bool TIspDizForm::CanCalculate() const
{
    return Value(QStringLiteral("COUNTDIZ")) > 0 || Value(QStringLiteral("COUNTBENZ")) > 0;
}

void TIspDizForm::UpdateActions()
{
    TMethodRowForm::UpdateActions();
    const auto filled = [](const TDetailList& list) { return list.Data->Active() && !list.Data->IsEmpty(); };
    DelStandAct->setEnabled(filled(*Stands));
    DelEngineAct->setEnabled(filled(*Engines));
    AddEngineAct->setEnabled(filled(*Stands));
    ChooseStandAct->setEnabled(Stands->Grid->hasFocus() && filled(*Stands) && Stands->Grid->SelectedIndex() == 1);
    ChooseEngineAct->setEnabled(Engines->Grid->hasFocus() && filled(*Engines) && Engines->Grid->SelectedIndex() == 0);
}

void TIspDizForm::Calculate()
{
    StartCalculation();
    const QVariant id = QVariant::fromValue<qlonglong>(CalculationId());
    std::vector<TTestStand> stands;
    for (const QVariantMap& stand : QueryRows(QStringLiteral("select num, tipdv from ispstend where id=:ID order by num"), {id})) {
        TTestStand& current = stands.emplace_back();
        current.Num = stand.value(QStringLiteral("NUM")).toInt();
        current.Type = stand.value(QStringLiteral("TIPDV")).toInt();
        for (const QVariantMap& engine : QueryRows(EngineSelect, {id, current.Num}))
            current.Engines.push_back({engine.value(QStringLiteral("MODEL")).toInt(), engine.value(QStringLiteral("NMODEL")).toString(),
                                       engine.value(QStringLiteral("TIPTOPL")).toInt(), engine.value(QStringLiteral("OB")).toDouble(),
                                       engine.value(QStringLiteral("POWER")).toDouble(), engine.value(QStringLiteral("VR0")).toDouble(),
                                       engine.value(QStringLiteral("VR1")).toDouble(), engine.value(QStringLiteral("CIST")).toDouble()});
    }
    std::vector<TEngineFactor> factors;
    for (const QVariantMap& factor : QueryRows(QStringLiteral("select * from ispudvbr order by topl, vidob, kdzv")))
        factors.push_back({factor.value(QStringLiteral("TOPL")).toInt(), factor.value(QStringLiteral("VIDOB")).toInt(),
                           factor.value(QStringLiteral("KDZV")).toInt(), factor.value(QStringLiteral("NZV")).toString(),
                           factor.value(QStringLiteral("UDVBR")).toDouble()});
    Result = CalculateEngineTests(stands, factors, Value(QStringLiteral("COUNTDIZ")), Value(QStringLiteral("COUNTBENZ")));
    Book(Result);
}

void TIspDizForm::PrintResults()
{
    Print([this](TMethodReport& report) {
        report.AddDataSet(Table(Result.Engines), 0);
        report.AddDataSet(Table(Result.OneTime), 0);
        NitrogenVars(report);
        report.Vars(Result.Print);
        report.Template(QStringLiteral("RastetIspDiz.dbr"));
    });
}

}   // namespace methodbook
