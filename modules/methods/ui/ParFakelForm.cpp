/*
 * Edits one flare calculation, computes its emissions and passes them on or prints them. The
 * constructor binds edits to columns of the calculation's row, opens that row and only then
 * connects the handlers that derive one value from another. Shares of the gas components live in a
 * table of their own, FAKELZV, and every stored share renews the density PL in the row. Calculate
 * replaces the pollutant rows and keeps the full result in result_, from which PrintResults takes
 * its figures, so a calculation has to come before the print.
 */
#include "modules/methods/ui/ParFakelForm.h"

#include "modules/methods/ui/FakelNomoForm.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/core/MethodReports.h"
#include "modules/methods/ui/MethodReport.h"

#include "platform/ui/DBEdit.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

namespace methodbook {

namespace {

constexpr int FlareMethod = 2;
// The KDZV code of the row that Transfer removes before sending.
constexpr int CarbonDioxide = 380;

// The left join returns the components 1 to 11 even when the calculation has no share stored for
// them; OB is then null. The table on the window and the calculation both use this query, so they
// work on the same list in the same order.
const QString ComponentsSql = QStringLiteral(
    "select R.KOD, R.NAME, R.PLOT, R.MOLM, R.TEPL, R.X, R.Y, R.ADI, R.C, R.H, R.S, R.O, R.N, R.KF, cast(Z.OB as double precision) as OB "
    "from SPRRASTGAZ R left join FAKELZV Z on Z.KOD = R.KOD and Z.ID = :ID where R.KOD between 1 and 11 order by R.KOD");

}   // namespace

TParFakelForm::TParFakelForm(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(FlareMethod, list, calculationId, QStringLiteral("Ввод"), QStringLiteral("PARFAKEL"),
                     QStringLiteral("fakel"))
{
    auto* columns = new QHBoxLayout;
    auto* flare = new QGroupBox(QStringLiteral("Факельная установка"), this);
    auto* grid = new QGridLayout(flare);
    AddChoice(grid, 0, QStringLiteral("Тип установки"), QStringLiteral("TIP"),
              {QStringLiteral("Высотная"), QStringLiteral("Горизонтальная")});
    AddEdit(grid, 1, QStringLiteral("Высота факельного ствола, м"), QStringLiteral("VS"));
    AddEdit(grid, 2, QStringLiteral("Высота оси трубы над уровнем земли, м"), QStringLiteral("OS"));
    AddEdit(grid, 3, QStringLiteral("Расстояние от сопла до противоположной стенки амбара, м"), QStringLiteral("RAST"));
    AddEdit(grid, 4, QStringLiteral("Диаметр выходного сопла, м"), QStringLiteral("DI"));
    AddEdit(grid, 5, QStringLiteral("Время работы, ч/год"), QStringLiteral("VR"));
    AddEdit(grid, 6, QStringLiteral("Расход газа, тыс.м3/год"), QStringLiteral("OBG"));
    AddEdit(grid, 7, QStringLiteral("Расход газа, м3/с"), QStringLiteral("OBS"));
    AddEdit(grid, 8, QStringLiteral("Скорость истечения, м/с"), QStringLiteral("SK"));
    AddEdit(grid, 9, QStringLiteral("Плотность газа, кг/м3"), QStringLiteral("PL"));
    // The density is not typed: SetShare computes it from the composition.
    EditOf(QStringLiteral("PL"))->setReadOnly(true);
    // The position of an entry is the number stored in METAN, and Calculate casts it to
    // EFlareHydrocarbons. The order here and the values of that enumeration have to agree.
    CalcMode = AddChoice(grid, 10, QStringLiteral("Расчет"), QStringLiteral("METAN"),
                         {QStringLiteral("по группам углеводородов"), QStringLiteral("по метану"),
                          QStringLiteral("по каждому углеводороду"), QStringLiteral("комбинированный")});
    columns->addWidget(flare);

    auto* air = new QGroupBox(QStringLiteral("Влажный воздух"), this);
    grid = new QGridLayout(air);
    AddEdit(grid, 0, QStringLiteral("Температура воздуха, °C"), QStringLiteral("TE"));
    AddEdit(grid, 1, QStringLiteral("Атмосферное давление, мм рт.ст."), QStringLiteral("ATD"));
    AddEdit(grid, 2, QStringLiteral("Относительная влажность, %"), QStringLiteral("OTNVL"));
    AddEdit(grid, 3, QStringLiteral("Влагосодержание, кг/кг"), QStringLiteral("VL"));
    AddEdit(grid, 4, QStringLiteral("Парциальное давление водяного пара, мм рт.ст."), QStringLiteral("PARD"));
    auto* nomogram = new QPushButton(QStringLiteral("Номограмма"), air);
    nomogram->setObjectName(QStringLiteral("SpeedButton1"));
    nomogram->setToolTip(QStringLiteral("Номограмма определения влагосодержания и парциального давления водяного пара"));
    // Shown without blocking, so values can be typed here while the nomogram stays open.
    connect(nomogram, &QPushButton::clicked, this, [this] { (new TFakelNomoForm(this))->show(); });
    grid->addWidget(nomogram, 5, 1);
    columns->addWidget(air);
    Body->addLayout(columns);

    Composition = new TValueTable(
        {QStringLiteral("Компонент"), QStringLiteral("Плотность, кг/м3"), QStringLiteral("Доля, % об.")}, this);
    Composition->setObjectName(QStringLiteral("Composition"));
    Body->addWidget(Composition, 1);

    DetailAct = new QAction(QStringLiteral("Подробно"), this);
    ToolBar->insertAction(MetAct, DetailAct);
    // The report gets nothing but the calculation's ID, so the calculation runs first, and a
    // refused one opens no report.
    connect(DetailAct, &QAction::triggered, this, [this] {
        if (RunCalculation())
            JReportShowList(QStringLiteral("png_detail.jdbr"), {{QStringLiteral("ID=%1").arg(CalculationId()), nullptr}});
    });
    // Removes the handlers this window already has on the action, so that Transfer replaces them
    // instead of running beside them. It must precede the connect below, or Transfer would be
    // removed too.
    disconnect(RecAct, &QAction::triggered, this, nullptr);
    connect(RecAct, &QAction::triggered, this, [this] { Transfer(); });

    // A new row starts as 0 and 0: an elevated flare, calculated by groups of hydrocarbons.
    OpenRow([this] { DefaultWhereEmpty({{"TIP", 0}, {"METAN", 0}}); });
    Row->PostAfterEdit = true;
    fillComposition();
    RefreshControls();
    // The captured column is a pointer to a string literal, which outlives the loop, so copying
    // the pointer into the handler is enough.
    for (const char* column : {"OBG", "OBS", "SK"})
        connect(EditOf(QLatin1String(column)), &QLineEdit::editingFinished, this,
                [this, column] { Guarded([&] { flowEntered(QLatin1String(column)); }); });
    Composition->OnValue = [this](const QVariant& kod, double share) { Guarded([&] { SetShare(kod.toInt(), share); }); };
    // Sets the enabled edits for the type just loaded, before the user has changed anything.
    ChoiceChanged(QStringLiteral("TIP"));
}

// Reads the database on each call instead of the table on the window, so a share stored a moment
// ago is included. A null column, such as OB of a component without a share, becomes 0.
std::vector<TFlareComponent> TParFakelForm::components() const
{
    std::vector<TFlareComponent> list;
    for (const QVariantMap& row : QueryRows(ComponentsSql, {QVariant::fromValue<qlonglong>(CalculationId())})) {
        TFlareComponent c;
        const auto v = [&row](const char* name) { return row.value(QLatin1String(name)).toDouble(); };
        c.Kod = row.value(QStringLiteral("KOD")).toInt();
        c.Ob = v("OB"), c.Plot = v("PLOT"), c.Molm = v("MOLM"), c.Tepl = v("TEPL"), c.X = v("X"), c.Y = v("Y");
        c.Adi = v("ADI"), c.C = v("C"), c.H = v("H"), c.S = v("S"), c.O = v("O"), c.N = v("N"), c.Kf = v("KF");
        list.push_back(c);
    }
    return list;
}

// KOD is the key that comes back in OnValue, name and density are display columns, and OB is the
// value that can be typed.
void TParFakelForm::fillComposition()
{
    Composition->Fill(QueryRows(ComponentsSql, {QVariant::fromValue<qlonglong>(CalculationId())}), QStringLiteral("KOD"),
                      {QStringLiteral("NAME"), QStringLiteral("PLOT")}, QStringLiteral("OB"));
}

void TParFakelForm::SetShare(int kod, double share)
{
    // Matching on calculation and component makes the first entry an insert and later ones an
    // update, so a component has one share per calculation.
    DM->ExecSQL(QStringLiteral("update or insert into FAKELZV (ID, KOD, OB) values (:ID, :KOD, :OB) matching (ID, KOD)"),
                {QVariant::fromValue<qlonglong>(CalculationId()), kod, share});
    // Must follow the statement above, because components() reads the shares back from the table.
    SetValue(QStringLiteral("PL"), FlareDensity(components()));
    PostRow();
    // CanCalculate depends on PL, so the first share entered can make the calculation available.
    UpdateActions();
}

// Derives the other flow figures from the one just typed. The annual flow OBG is converted with
// the working time and the diameter, the flow per second OBS gives the velocity, and the velocity
// SK gives OBS. Typing SK changes OBS but leaves OBG as it was.
void TParFakelForm::flowEntered(const QString& column)
{
    // Value reads the row and not the edits, so the typed text has to reach the row before the
    // diameter and the flow are read.
    TakeTypedValues();
    const double diameter = Value(QStringLiteral("DI"));
    if (column == QLatin1String("OBG"))
        ApplyRowChanges(FlareFlowFromAnnual(Value(column), Value(QStringLiteral("VR")), diameter));
    else if (column == QLatin1String("OBS"))
        ApplyRowChanges(FlareVelocityFromFlow(Value(column), diameter));
    else
        SetValue(QStringLiteral("OBS"), FlareFlowFromVelocity(Value(column), diameter));
    PostRow();
}

void TParFakelForm::ChoiceChanged(const QString& column)
{
    if (column != QLatin1String("TIP"))
        return;
    // Type 0 is the elevated flare and uses the stack height VS; the horizontal one uses the axis
    // height OS and the distance RAST instead. Disabled edits keep their values.
    const bool elevated = Int(QStringLiteral("TIP")) == 0;
    EnableColumn(QStringLiteral("VS"), elevated);
    EnableColumn(QStringLiteral("OS"), !elevated);
    EnableColumn(QStringLiteral("RAST"), !elevated);
}

bool TParFakelForm::CanCalculate() const
{
    // A density above zero shows that a composition has been entered, since PL comes from the
    // shares.
    return Value(QStringLiteral("PL")) > 0 && Composition->rowCount() > 0;
}

void TParFakelForm::Calculate()
{
    // Typed values are taken and posted first, so that the row given to CalculateFlare below holds
    // what the window shows.
    TakeTypedValues();
    PostRow();
    ZVDSOpen();
    // The earlier pollutants are removed in full; otherwise a substance that the new mode does not
    // produce would stay from the last run.
    while (!ZVDS.IsEmpty())
        ZVDS.Delete();
    result_ = CalculateFlare(InputRow(), components(), static_cast<EFlareHydrocarbons>(Int(QStringLiteral("METAN"))),
                             WriteZero());
    for (const TPollutantRow& row : result_.Pollutants)
        AddPollutant(row.Code, row.GramsPerSecond, row.TonnesPerYear);
}

// Carbon dioxide is taken out of the stored results and not just out of what is sent. The next
// calculation writes the pollutant rows anew.
void TParFakelForm::Transfer()
{
    if (!RunCalculation())
        return;
    Guarded([this] {
        if (ZVDS.Locate(QStringLiteral("KDZV"), CarbonDioxide, {})) {
            ZVDS.Delete();
            // The deletion is committed before the sending starts; the retaining form keeps the
            // transaction, and with it the open data sets, going.
            ZVDS.Transaction()->CommitRetaining();
        }
        SendData();
    });
}

void TParFakelForm::PrintResults()
{
    ZVDSOpen();
    PrintMethodReport([&](TMethodReport& report) {
        report.AddDataSet(Row.get(), 1);
        ZVDS.First();
        report.AddDataSet(&ZVDS, 2);
        report.SourceVars(*this, QStringLiteral("_"));
        // These figures come from memory, whereas the two data sets above come from the database;
        // both describe the same run only after Calculate has filled result_.
        report.Vars(result_.Print);
        report.Var(QStringLiteral("TIP"), Int(QStringLiteral("TIP")) == 0 ? QStringLiteral("Высотная") : QStringLiteral("Горизонтальная"));
        report.Var(QStringLiteral("IsSaja"),
                   result_.Sooting ? QStringLiteral("Горение с выделением сажи, т.к. скорость истечения < 0,2 скорости звука")
                                   : QStringLiteral("Бессажевое горение, т.к. скорость истечения >= 0,2 скорости звука"));
        // The printed factor follows the same flag as the wording above: 0.035 with soot, 0.006
        // without.
        report.Var(QStringLiteral("KFNed"), result_.Sooting ? QStringLiteral("0.035") : QStringLiteral("0.006"));
        // Variables are numbered from 1 in the order of the result: the first pollutant fills ZV1,
        // KDZV1, MOS1 and MOG1, the second ZV2 and so on. The template addresses them by these
        // names.
        int n = 0;
        for (const TPollutantRow& row : result_.Pollutants) {
            const QString suffix = QString::number(++n);
            report.Var(QStringLiteral("ZV") + suffix,
                       DM->GetSQL(QStringLiteral("select NAMEK from KLZAV where KDZV = :K"), {row.Code}));
            report.Var(QStringLiteral("KDZV") + suffix, QString::number(row.Code));
            report.Var(QStringLiteral("MOS") + suffix, row.GramsPerSecond);
            report.Var(QStringLiteral("MOG") + suffix, row.TonnesPerYear);
        }
        report.Template(QStringLiteral("RastFakel.dbr"));
    });
}

}   // namespace methodbook
