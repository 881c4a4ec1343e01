#include "modules/methods/ui/ZraForm.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodReport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace methodbook {

namespace {

constexpr int ValveMethod = 9;

}   // namespace

TZraForm::TZraForm(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(ValveMethod, list, calculationId, QStringLiteral("Расчет выбросов от ЗРА и фланцевых соединений"),
                     QStringLiteral("ZRA"), QStringLiteral("NeplSoed"))
{
    auto* unit = new QGroupBox(QStringLiteral("Установка"), this);
    auto* grid = new QGridLayout(unit);
    AddChoice(grid, 0, QStringLiteral("Тип среды"), QStringLiteral("TIP"),
              {QStringLiteral("парогазовые потоки"), QStringLiteral("легкие жидкие углеводороды"),
               QStringLiteral("тяжелые углеводороды")});
    AddEdit(grid, 1, QStringLiteral("Количество"), QStringLiteral("CIST"));
    AddEdit(grid, 2, QStringLiteral("Время работы, ч/год"), QStringLiteral("VR"));
    Body->addWidget(unit);

    auto* types = new QGroupBox(QStringLiteral("Типы соединений"), this);
    auto* typesLayout = new QVBoxLayout(types);
    Types = new TValueTable({QStringLiteral("Тип соединений"), QStringLiteral("Кол-во")}, types);
    Types->setObjectName(QStringLiteral("Types"));
    typesLayout->addWidget(Types);
    TypeChoice = new QComboBox(types);
    types_ = QueryRows(QStringLiteral("select VAL, NAME from SPR01 where ID = 22 order by VAL"));
    for (const QVariantMap& row : types_)
        TypeChoice->addItem(row.value(QStringLiteral("NAME")).toString(), row.value(QStringLiteral("VAL")));
    auto* add = new QPushButton(QStringLiteral("Выбор"), types);
    auto* choose = new QHBoxLayout;
    choose->addWidget(TypeChoice, 1);
    choose->addWidget(add);
    typesLayout->addLayout(choose);
    auto* pollutants = new QGroupBox(QStringLiteral("Загрязняющие вещества"), this);
    auto* pollutantsLayout = new QVBoxLayout(pollutants);
    Pollutants = std::make_unique<TLeakContents>(QStringLiteral("ZRAZV"), calculationId, pollutants);
    pollutantsLayout->addWidget(Pollutants->Table);
    auto* lists = new QHBoxLayout;
    lists->addWidget(types);
    lists->addWidget(pollutants);
    Body->addLayout(lists, 1);

    OpenRow([this] { DefaultWhereEmpty({{"TIP", 0}, {"CIST", 1}}); });
    Row->PostAfterEdit = true;
    Pollutants->Load(1);
    const QString stored = GetMethodStoredData(2, calculationId);
    if (!stored.isEmpty())
        DM->ExecSQL(QStringLiteral("delete from METODICS where ID = :ID and NUM = 2"), {QVariant::fromValue<qlonglong>(calculationId)});
    refillTypes();
    RefreshControls();
    Types->OnValue = [this](const QVariant& tip, double count) {
        Guarded([&] {
            DM->ExecSQL(QStringLiteral("update ZRATIP set CIST = :CIST where ID = :ID and TIP = :TIP"),
                        {static_cast<int>(count), QVariant::fromValue<qlonglong>(CalculationId()), tip});
        });
    };
    connect(add, &QPushButton::clicked, this, [this] { Guarded([this] { AddType(TypeChoice->currentData().toInt()); }); });
    UpdateActions();
}

void TZraForm::refillTypes()
{
    Types->Fill(QueryRows(QStringLiteral("select TIP, NTIP, CIST from ZRATIP where ID = :ID order by TIP"),
                          {QVariant::fromValue<qlonglong>(CalculationId())}),
                QStringLiteral("TIP"), {QStringLiteral("NTIP")}, QStringLiteral("CIST"));
}

void TZraForm::AddType(int tip)
{
    QString name;
    for (const QVariantMap& row : types_)
        if (row.value(QStringLiteral("VAL")).toInt() == tip)
            name = row.value(QStringLiteral("NAME")).toString();
    DM->ExecSQL(QStringLiteral("insert into ZRATIP (ID, TIP, NTIP) values (:ID, :TIP, :NTIP)"),
                {QVariant::fromValue<qlonglong>(CalculationId()), tip, name});
    refillTypes();
}

bool TZraForm::CanCalculate() const
{
    return !IsNull(QStringLiteral("TIP")) && Value(QStringLiteral("VR")) > 0 && Types->rowCount() > 0;
}

void TZraForm::Calculate()
{
    TakeTypedValues();
    PostRow();
    ZVDSOpen();
    while (!ZVDS.IsEmpty())
        ZVDS.Delete();
    const QVariant id = QVariant::fromValue<qlonglong>(CalculationId());
    DM->ExecSQL(QStringLiteral("delete from ZRAZVIST where ID = :ID"), {id});
    std::vector<TConnectionType> types;
    for (const QVariantMap& row : QueryRows(
             QStringLiteral("select T.TIP, T.CIST, M.KG, M.KX, M.ID as FOUND from ZRATIP T left join METSPR6 M on M.ID = T.TIP "
                            "and M.TIP = :MEDIUM where T.ID = :ID order by T.TIP"),
             {Int(QStringLiteral("TIP")), id})) {
        const bool found = !row.value(QStringLiteral("FOUND")).isNull();
        types.push_back({row.value(QStringLiteral("TIP")).toInt(), row.value(QStringLiteral("CIST")).toInt(), found,
                         row.value(QStringLiteral("KG")).toDouble(), row.value(QStringLiteral("KX")).toDouble()});
        DM->ExecSQL(QStringLiteral("update ZRATIP set KG = :KG, KX = :KX where ID = :ID and TIP = :TIP"),
                    {found ? row.value(QStringLiteral("KG")) : QVariant(), found ? row.value(QStringLiteral("KX")) : QVariant(),
                     id, types.back().Tip});
    }
    const TValveResult result = CalculateValves(InputRow(), types, Pollutants->Contents());
    for (const TConnectionShare& share : result.Shares)
        DM->ExecSQL(QStringLiteral("insert into ZRAZVIST (ID, TIP, KDZV, MOG, MOS, NZV) values (:ID, :TIP, :KDZV, :MOG, :MOS, "
                                   "(select first 1 NAMEK from KLZAV where KDZV = cast(:K as varchar(10))))"),
                    {id, share.Tip, share.Kdzv, share.TonnesPerYear, share.GramsPerSecond, share.Kdzv});
    for (const TPollutantRow& row : result.Pollutants)
        AddPollutant(row.Code, row.GramsPerSecond, row.TonnesPerYear);
}

void TZraForm::PrintResults()
{
    ZVDSOpen();
    TkvIBDataSet printList(&DM->MainDB, &DM->MainTR);
    PrintMethodReport([&](TMethodReport& report) {
        printList.SelectSQL().SetText(QStringLiteral(
            "select T.CIST, T.NTIP, T.KG, T.KX, I.KDZV, I.MOS, I.MOG, I.NZV, (select first 1 PR from ZRAZV Z where Z.ID = I.ID "
            "and Z.KDZV = I.KDZV) as PR from ZRATIP T join ZRAZVIST I on I.ID = T.ID and I.TIP = T.TIP where T.ID = :ID "
            "order by T.TIP, I.KDZV"));
        printList.Params()[0].SetValue(QVariant::fromValue<qlonglong>(CalculationId()));
        printList.Open();
        ZVDS.First();
        report.AddDataSet(Row.get(), 1);
        report.AddDataSet(&ZVDS, 2);
        report.AddDataSet(&printList, 3);
        report.SourceVars(*this);
        report.Template(QStringLiteral("RastetZra.dbr"));
    });
}

}   // namespace methodbook
