/*
 * Edits a valve and flange calculation and turns it into emissions. The main row gives medium,
 * count and hours, and two detail lists give the connection types and the pollutants. Calculate
 * posts what is being edited, fetches the leak factors of each type for the medium, and stores the
 * shares per type in ZRAZVIST and the totals in the results dataset. PrintResults reads those
 * stored rows back, so it shows the last calculation and not later edits of the input.
 */
#include "modules/methods/ui/ZraForm.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodReport.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/ui/SprKl.h"

#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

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

    Types = std::make_unique<TDetailRows>(
        this, QStringLiteral("Типы соединений"), QStringLiteral("select * from ZRATIP where ID = :ID order by TIP"),
        QStringLiteral("zratip"),
        std::vector<std::pair<QString, QString>>{{QStringLiteral("NTIP"), QStringLiteral("Тип соединений")},
                                                 {QStringLiteral("CIST"), QStringLiteral("Кол-во")}});
    Types->Grid->setObjectName(QStringLiteral("Types"));
    Types->DeleteQuestion = QStringLiteral("Удалить запись ?");
    Types->DeleteCanCancel = false;
    Types->ReadAgainAfterPost(QStringLiteral("TIP"));   // the type's name comes from the reference list
    // Only the first column gets the picker; for the count column the early return leaves the list
    // as it was, so the number is typed.
    Types->Grid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        if (Types->Grid->SelectedIndex() > 0)
            return;
        list = PickerList(Types->Source, QStringLiteral("TIP,VAL"), QStringLiteral("NAME"),
                          QStringLiteral("select VAL,NAME from spr01 where id=22 order by val"), QStringLiteral("Наименование"));
    };
    Pollutants = std::make_unique<TLeakContents>(this, QStringLiteral("Загрязняющие вещества"), QStringLiteral("ZRAZV"),
                                                 calculationId);
    Pollutants->Rows->DeleteQuestion = QStringLiteral("Удалить запись ?");
    Pollutants->Rows->DeleteCanCancel = false;
    Pollutants->Rows->ChooseAct->setText(QStringLiteral("Выбор ЗВ"));
    auto* lists = new QHBoxLayout;
    lists->addWidget(Types->Panel);
    lists->addWidget(Pollutants->Rows->Panel);
    Body->addLayout(lists, 1);

    // A row without values starts with medium 0 and one unit. The hours get no default here, and
    // CanCalculate refuses until they are above zero.
    OpenRow([this] { DefaultWhereEmpty({{"TIP", 0}, {"CIST", 1}}); });
    Row->PostAfterEdit = true;
    Pollutants->Load(1);
    // Runs ahead of Types->Open, so that rows it puts into ZRATIP are there when the list is read.
    TakeOverStoredList(2, calculationId, QStringLiteral("ZRATIP"),
                       {QStringLiteral("TIP"), QStringLiteral("NTIP"), QStringLiteral("CIST"), QStringLiteral("KG"),
                        QStringLiteral("KX")});
    Types->Open(calculationId);
    // Set after opening, when the dataset has its fields. The name belongs to the chosen type, so
    // it must not be typed apart from it.
    Types->Data->FieldByName(QStringLiteral("NTIP"))->ReadOnly = true;
    RefreshControls();
    UpdateActions();
}

bool TZraForm::CanCalculate() const
{
    // The medium is tested for null and not for zero, because 0 is a valid choice and also the
    // default.
    return !IsNull(QStringLiteral("TIP")) && Value(QStringLiteral("VR")) > 0 && Types->HasRows();
}

// Pending edits of both lists are posted before the base class ends the dialog. The result code is
// not looked at, so this happens on every way out through done.
void TZraForm::done(int result)
{
    Types->PostPending();
    Pollutants->Rows->PostPending();
    TMethodRowForm::done(result);
}

void TZraForm::Calculate()
{
    // The typed values, the main row and the type list are posted in this order before any query,
    // because the factors are looked up from ZRATIP in the database and not from the grid.
    TakeTypedValues();
    PostRow();
    if (IsEditing(Types->Data.get()))
        Types->Data->Post();
    ZVDSOpen();
    // Results of an earlier run are removed here and from ZRAZVIST below. Otherwise a repeated
    // calculation would keep shares of types or pollutants that have since been taken out.
    while (!ZVDS.IsEmpty())
        ZVDS.Delete();
    const QVariant id = QVariant::fromValue<qlonglong>(CalculationId());
    DM->ExecSQL(QStringLiteral("delete from ZRAZVIST where ID = :ID"), {id});
    std::vector<TConnectionType> types;
    // The left join keeps a type that has no factors for this medium. Its FOUND is null, so it
    // reaches the calculation marked as not found with factors of 0, and its KG and KX in ZRATIP
    // are set to null so that none remain from another medium.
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
    // The pollutant code is passed twice, once for the column and once as text for the name
    // lookup. A code without a KLZAV row is stored with a null name.
    for (const TConnectionShare& share : result.Shares)
        DM->ExecSQL(QStringLiteral("insert into ZRAZVIST (ID, TIP, KDZV, MOG, MOS, NZV) values (:ID, :TIP, :KDZV, :MOG, :MOS, "
                                   "(select first 1 NAMEK from KLZAV where KDZV = cast(:K as varchar(10))))"),
                    {id, share.Tip, share.Kdzv, share.TonnesPerYear, share.GramsPerSecond, share.Kdzv});
    for (const TPollutantRow& row : result.Pollutants)
        AddPollutant(row.Code, row.GramsPerSecond, row.TonnesPerYear);
    Types->ReadAgain(QStringLiteral("TIP"));   // their leak factors
}

void TZraForm::PrintResults()
{
    ZVDSOpen();
    // Declared outside the lambda so that the dataset outlives it and stays open until
    // PrintMethodReport returns.
    TkvIBDataSet printList(&DM->MainDB, &DM->MainTR);
    PrintMethodReport([&](TMethodReport& report) {
        // Gives one line per connection type and pollutant. The inner join leaves out types
        // without calculated shares, and the "first 1" subselect for PR keeps a repeated pollutant
        // from multiplying the lines.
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
