/*
 * Implements the windows for emissions from treatment facilities and recycled-water blocks on one
 * shared base. The base owns the kind box, the pages, the rounding of the coverage and the print;
 * a derived window adds its fields, its coefficients and the filter and key that pick the
 * composition of the object. A derived constructor fills the pages and then calls OpenWaterRow,
 * which opens the row and shows the page of the stored kind. Calculate leaves its outcome in
 * result_, from which PrintWater later takes the report variables.
 */
#include "modules/methods/ui/WaterForms.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/InputPages.h"
#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/PlantResults.h"

#include <QComboBox>
#include <QGridLayout>
#include <QTabWidget>

namespace methodbook {

namespace {

constexpr int TreatmentMethod = 33;
constexpr int RecycledWaterMethod = 34;

// The index is the value of ISZAKR: 0 open, 1 closed, so the default 0 set in OpenWaterRow means
// open sides.
const QStringList sides = {QStringLiteral("открыт"), QStringLiteral("закрыт")};

}   // namespace

// The pages stay empty here; the derived constructor adds them. Top is kept as a member so that it
// can also put controls beside the kind box, as TWaterObForm does with its system in row 1.
TWaterMethodForm::TWaterMethodForm(int method, TListRastForm* list, std::int64_t calculationId, const QString& caption,
                                   const QString& table, const QString& helpFile, const QStringList& kinds)
    : TMethodRowForm(method, list, calculationId, caption, table, helpFile)
{
    Top = new QGridLayout;
    VidBox = AddChoice(Top, 0, QStringLiteral("Вид сооружения"), QStringLiteral("VID"), kinds);
    Body->addLayout(Top);
    Pages = NewInputPages(this);
    Body->addWidget(Pages, 1);
}

// Must be called from the body of a derived constructor, after its pages and the lookups that
// KindShown uses exist. At that point the virtual KindShown already resolves to the derived
// override; called from the base constructor it would reach the empty one.
void TWaterMethodForm::OpenWaterRow()
{
    OpenRow([this] { DefaultWhereEmpty({{"VID", 0}, {"TIP", 0}, {"ISZAKR", 0}}); });
    // The new handler wraps the one already on the row instead of replacing it, so the earlier
    // work before a post still happens, and happens first. It is called without a check, so it has
    // to be set by the time OpenRow returns. An empty STUKR stays empty and is not turned into a
    // step.
    const auto before = Row->BeforePost;
    Row->BeforePost = [before](TDataSet* row) {
        before(row);
        if (TField* coverage = row->FindField(QStringLiteral("STUKR")); coverage && !coverage->IsNull())
            coverage->SetAsInteger(CoverageStep(coverage->AsInteger()));
    };
    Row->PostAfterEdit = true;
    RefreshControls();
    // Page 0 belongs to the first kind and page 1 to the others: VID 1 and VID 2 of the treatment
    // facilities share it.
    Pages->setCurrentIndex(Int(QStringLiteral("VID")) == 0 ? 0 : 1);
    KindShown();
}

void TWaterMethodForm::ChoiceChanged(const QString& column)
{
    // The row is posted first, and the page is then chosen from the value read back from it. Only
    // a change of the kind moves the pages.
    PostRow();
    if (column == QLatin1String("VID")) {
        Pages->setCurrentIndex(Int(column) == 0 ? 0 : 1);
        RefreshControls();
        KindShown();
    }
}

// Read from the database at each call, so a changed composition table counts at the next
// calculation. The filter must start with "from", because it is glued to the column list, and the
// key must follow the order of its parameters.
std::vector<TWaterShare> TWaterMethodForm::Composition() const
{
    std::vector<TWaterShare> shares;
    for (const QVariantMap& row : QueryRows(QStringLiteral("select KDZV, KONC ") + CompositionFilter(), CompositionKey()))
        shares.push_back({row.value(QStringLiteral("KDZV")).toInt(), row.value(QStringLiteral("KONC")).toDouble()});
    return shares;
}

void TWaterMethodForm::PrintWater(const QString& templateName, const std::function<void(TMethodReport&)>& vars)
{
    // Declared outside the lambda because the report works with its address; it has to live until
    // PrintMethodReport returns.
    TkvIBDataSet joined(&DM->MainDB, &DM->MainTR);
    PrintMethodReport([&](TMethodReport& report) {
        report.AddDataSet(Row.get(), 1);
        // The inner join prints the pollutants present both in the booked results of this
        // calculation and in the composition of the object. The subselect with "first 1" keeps one
        // name per code, so a code repeated in KLZAV does not double a line.
        joined.SelectSQL().SetText(
            QStringLiteral("select c.CODE as KDZV, (select first 1 z.NAMEK from KLZAV z where z.KDZV = cast(c.CODE as "
                           "varchar(10))) as NZV, c.SS as MOS, c.SY as MOG, k.KONC from CALC_POLLUTANT c join (select "
                           "KDZV, KONC ") +
            CompositionFilter() + QStringLiteral(") k on k.KDZV = c.CODE where c.ID = :ID order by c.CODE"));
        // Parameters are set by position. The composition filter stands before "where c.ID", so
        // its key comes first and the calculation's id last: for the treatment facilities TIP,
        // OBJ, ID.
        QVariantList key = CompositionKey();
        key.append(QVariant::fromValue<qlonglong>(CalculationId()));
        for (int i = 0; i < key.size(); ++i)
            joined.Params()[i].SetValue(key[i]);
        joined.Open();
        report.AddDataSet(&joined, 2);
        report.SourceVars(*this);
        report.Var(QStringLiteral("Mos"), result_.G);
        report.Var(QStringLiteral("Mog"), result_.M);
        report.Var(QStringLiteral("_Qi"), result_.Qi);
        report.Var(QStringLiteral("_K1"), result_.K1);
        report.Var(QStringLiteral("_K2"), result_.K2);
        vars(report);
        report.Template(templateName);
    });
    joined.Close();
}

// ---- treatment facilities ----

TFiltrationForm::TFiltrationForm(TListRastForm* list, std::int64_t calculationId)
    : TWaterMethodForm(TreatmentMethod, list, calculationId,
                       QStringLiteral("Расчет выбросов от очистных сооружений"), QStringLiteral("filtration"),
                       QStringLiteral("Filtration"),
                       {QStringLiteral("Нефтеловушки"), QStringLiteral("Объекты механической очистки"),
                        QStringLiteral("Объекты биологической очистки")})
{
    QGridLayout* grid = AddInputPage(Pages, QStringLiteral("Нефтеловушки"));
    TipBox = AddChoice(grid, 0, QStringLiteral("Система очистки"), QStringLiteral("TIP"),
                       {QStringLiteral("I система"), QStringLiteral("II система"),
                        QStringLiteral("сернисто-щелочных стоков")});
    AddChoice(grid, 1, QStringLiteral("Нефтеловушка с боков"), QStringLiteral("ISZAKR"), sides);
    AddEdit(grid, 2, QStringLiteral("Площадь поверхности, м2"), QStringLiteral("PL"));
    AddEdit(grid, 3, QStringLiteral("Степень укрытия поверхности, %"), QStringLiteral("STUKR"));
    AddEdit(grid, 4, QStringLiteral("Время работы, ч/год"), QStringLiteral("VR"));
    grid = AddInputPage(Pages, QStringLiteral("Объекты очистки"));
    // Both pages edit the same columns of the one row, TIP, PL, STUKR and VR. The second box for
    // TIP exists because this page offers two systems and the oil traps three.
    TipBox2 = AddChoice(grid, 0, QStringLiteral("Система очистки"), QStringLiteral("TIP"),
                        {QStringLiteral("I система"), QStringLiteral("II система")});
    Object = std::make_unique<TRowLookup>(this, grid, 1, QStringLiteral("Объект очистки"), QStringLiteral("ID"),
                                          QStringLiteral("OBJ"));
    AddEdit(grid, 2, QStringLiteral("Площадь поверхности, м2"), QStringLiteral("PL"));
    AddEdit(grid, 3, QStringLiteral("Степень укрытия поверхности, %"), QStringLiteral("STUKR"));
    AddEdit(grid, 4, QStringLiteral("Время работы, ч/год"), QStringLiteral("VR"));
    OpenWaterRow();
    // RefreshObjects reads TIP from the row and not from the box, so the row must already hold the
    // new choice when this runs.
    connect(TipBox2, &QComboBox::activated, this, [this] { Guarded([this] { RefreshObjects(); }); });
    resize(640, 380);
}

void TFiltrationForm::KindShown()
{
    // The oil traps have no object to choose, so the list is loaded just for the page that shows
    // it.
    if (Pages->currentIndex() == 1)
        RefreshObjects();
}

void TFiltrationForm::RefreshObjects()
{
    Object->Fill(QStringLiteral("select ID, NAME, K3 from FILTROBJSPR where ID > 0 and TIP = :TIP order by ID"),
                 {TreatmentSystem(Int(QStringLiteral("TIP")))});
    // With nothing chosen the first object is taken; an object still in the list is chosen again.
    // An empty list with no choice leaves OBJ as it was.
    if (!Object->Chosen() && !Object->Rows.empty())
        Object->Choose(0);
    else if (Object->Chosen())
        Object->Choose(Object->Box->currentIndex());
}

QString TFiltrationForm::CompositionFilter() const
{
    return QStringLiteral("from FILTRKONCSPR where TIP = :TIP and OBJ = :OBJ and KONC > 0");
}

QVariantList TFiltrationForm::CompositionKey() const
{
    // Object 0 in FILTRKONCSPR stands for the oil traps. The object list asks for ID > 0, so the
    // two cannot collide, and an OBJ left from another kind is ignored for the traps.
    const int object = Int(QStringLiteral("VID")) == TreatmentOilTraps ? 0 : Int(QStringLiteral("OBJ"));
    return {TreatmentSystem(Int(QStringLiteral("TIP"))), object};
}

bool TFiltrationForm::CanCalculate() const
{
    return !IsNull(QStringLiteral("VID")) && Value(QStringLiteral("PL")) > 0 && Value(QStringLiteral("VR")) > 0;
}

void TFiltrationForm::Calculate()
{
    const double k1 = CoverageCoefficient(Int(QStringLiteral("STUKR")));
    const double k3 = Object->Of(QStringLiteral("K3"));
    // The coefficients are read before the old results are replaced; the composition is queried
    // inside, as part of the calculation itself.
    ReplaceResults(*this, result_, [&] { result_ = CalculateTreatment(InputRow(), k1, k3, Composition()); });
}

void TFiltrationForm::PrintResults()
{
    const int kind = Int(QStringLiteral("VID"));
    PrintWater(kind == TreatmentOilTraps     ? QStringLiteral("Filtr1.dbr")
               : kind == TreatmentMechanical ? QStringLiteral("Filtr2.dbr")
                                             : QStringLiteral("Filtr3.dbr"),
               [&](TMethodReport& report) {
                   if (kind != TreatmentOilTraps)
                       report.Var(QStringLiteral("_OBJ"), Object->Name());
                   report.Var(QStringLiteral("_K3"), result_.K3);
                   const int tip = Int(QStringLiteral("TIP"));
                   // The wording follows the items of TipBox by index; a value other than 0 and 1
                   // prints as the third system.
                   report.Var(QStringLiteral("_SYS"), tip == 0   ? QStringLiteral("I система")
                                                      : tip == 1 ? QStringLiteral("II система")
                                                                 : QStringLiteral("Сернисто-щелочных стоков"));
               });
}

// ---- recycled-water blocks ----

TWaterObForm::TWaterObForm(TListRastForm* list, std::int64_t calculationId)
    : TWaterMethodForm(RecycledWaterMethod, list, calculationId,
                       QStringLiteral("Расчет выбросов от блоков оборотного водоснабжения"), QStringLiteral("waterob"),
                       QStringLiteral("WaterOb"), {QStringLiteral("Нефтеотделители"), QStringLiteral("Градирни")})
{
    // Stands above the pages because the system applies to both the separators and the cooling
    // towers.
    System = std::make_unique<TRowLookup>(this, Top, 1, QStringLiteral("Система"), QStringLiteral("TIP"),
                                          QStringLiteral("TIP"));
    QGridLayout* grid = AddInputPage(Pages, QStringLiteral("Нефтеотделители"));
    AddChoice(grid, 0, QStringLiteral("Нефтеотделитель с боков"), QStringLiteral("ISZAKR"), sides);
    AddEdit(grid, 1, QStringLiteral("Площадь поверхности, м2"), QStringLiteral("PL"));
    AddEdit(grid, 2, QStringLiteral("Степень укрытия поверхности, %"), QStringLiteral("STUKR"));
    AddEdit(grid, 3, QStringLiteral("Время работы, ч/год"), QStringLiteral("VR"));
    grid = AddInputPage(Pages, QStringLiteral("Градирни"));
    AddEdit(grid, 0, QStringLiteral("Производительность градирен, м3/ч"), QStringLiteral("PR"));
    AddEdit(grid, 1, QStringLiteral("Время работы, ч/год"), QStringLiteral("VR"));
    OpenWaterRow();
    // Filled after the row is open, so that the row's TIP is there when the list arrives. This
    // window does not override KindShown, so nothing asks for the list earlier.
    System->Fill(QStringLiteral("select TIP, NAME, Q1, Q2 from WATEROBUDSPR order by TIP"));
    resize(640, 360);
}

QString TWaterObForm::CompositionFilter() const
{
    return QStringLiteral("from WATEROBKONCSPR where TIP = :TIP and VID = :VID and KONC > 0");
}

QVariantList TWaterObForm::CompositionKey() const
{
    // The order matches :TIP, :VID in the filter. VID goes in as stored, counted from 0.
    return {Int(QStringLiteral("TIP")), Int(QStringLiteral("VID"))};
}

bool TWaterObForm::CanCalculate() const
{
    const int kind = Int(QStringLiteral("VID"));
    // The size that counts depends on the kind: the surface for separators, the throughput for
    // cooling towers. A VID that is neither refuses the calculation.
    return !IsNull(QStringLiteral("VID")) && Value(QStringLiteral("VR")) > 0 &&
           ((kind == RecycledSeparators && Value(QStringLiteral("PL")) > 0) ||
            (kind == RecycledCoolingTowers && Value(QStringLiteral("PR")) > 0));
}

void TWaterObForm::Calculate()
{
    const bool towers = Int(QStringLiteral("VID")) == RecycledCoolingTowers;
    // One row of the system holds both specific values, Q1 for separators and Q2 for towers. The
    // tower page has no coverage field, so k1 is passed as 0 there and a STUKR left from the
    // separators has no effect.
    const double qi = System->Of(towers ? QStringLiteral("Q2") : QStringLiteral("Q1"));
    const double k1 = towers ? 0 : CoverageCoefficient(Int(QStringLiteral("STUKR")));
    ReplaceResults(*this, result_, [&] { result_ = CalculateRecycledWater(InputRow(), qi, k1, Composition()); });
}

void TWaterObForm::PrintResults()
{
    PrintWater(Int(QStringLiteral("VID")) == RecycledCoolingTowers ? QStringLiteral("WaterOb2.dbr")
                                                                    : QStringLiteral("WaterOb1.dbr"),
               [](TMethodReport&) {});
}

}   // namespace methodbook
