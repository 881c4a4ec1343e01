/*
 * Edits one calculation of an asphalt plant, where the operation in TEHOP selects the input page,
 * the lookup lists and the report template. The pages are views of one calculation row: several
 * controls on different pages are bound to the same column, so a change made in one has to be
 * shown in the others. The constructor builds the pages, opens the row and attaches the handlers,
 * after which ShowOperation fills the lists of the chosen operation. Calculate passes the row and
 * the figures of the chosen lookup rows to CalculateAsphalt, and PrintResults reads the outcome
 * from result_.
 */
#include "modules/methods/ui/AbzForm.h"

#include "modules/methods/ui/InputPages.h"
#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/PlantResults.h"

#include "shared/data/ObFunc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace methodbook {

namespace {

// The operation list is read from SPR01 with this same number written into the query, so the two
// must change together.
constexpr int AsphaltMethod = 31;

const QString dustSql = QStringLiteral(
    "select KDZV, KDZV || ' ' || NAMEK as NAME from KLZAV where KDZV in ('2907', '2908', '2909') order by KDZV");

}   // namespace

// The controls come first because the handlers and ShowOperation use them, and the row must be
// open before ShowOperation reads TEHOP from it.
TAbzForm::TAbzForm(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(AsphaltMethod, list, calculationId, QStringLiteral("Расчет АБЗ"), QStringLiteral("ABZ"),
                     QStringLiteral("Abz"))
{
    auto* top = new QGridLayout;
    Operation = std::make_unique<TRowLookup>(this, top, 0, QStringLiteral("Технологическая операция"),
                                             QStringLiteral("VAL"), QStringLiteral("TEHOP"));
    Body->addLayout(top);
    Pages = NewInputPages(this);
    Body->addWidget(Pages, 1);
    // The index gives each page its own dust box: 0 conveying, 1 loading, 2 excavation, 3
    // drilling, 4 crushing. They all write KDZV, which is why a change in one redraws the rest.
    const auto dust = [this](QGridLayout* grid, int line, int index) {
        Dusts[index] = std::make_unique<TRowLookup>(this, grid, line, QStringLiteral("Вид пыли"), QStringLiteral("KDZV"),
                                                    QStringLiteral("KDZV"));
    };

    // The order in which pages are added fixes their index, from 0 for mixing to 6 for crushing.
    // ShowOperation selects pages by these numbers, so inserting or moving a page means changing
    // them there too.
    QGridLayout* grid = AddInputPage(Pages, QStringLiteral("Смешивание"));
    MixingPlant = std::make_unique<TRowLookup>(this, grid, 0, QStringLiteral("Тип смесительной установки"),
                                               QStringLiteral("TIP"), QStringLiteral("TIPOB"));
    // VR is also edited on the conveying, excavation and crushing pages. It is one column of the
    // row, so hours entered for one operation remain when the user switches to another.
    AddEdit(grid, 1, QStringLiteral("Время работы оборудования, ч/год"), QStringLiteral("VR"));

    grid = AddInputPage(Pages, QStringLiteral("Транспортирование"));
    Materials[0] = std::make_unique<TRowLookup>(this, grid, 0, QStringLiteral("Материал"), QStringLiteral("VID"),
                                                QStringLiteral("MAT"));
    dust(grid, 1, 0);
    AddEdit(grid, 2, QStringLiteral("Длина транспортера, м"), QStringLiteral("DLTR"));
    AddEdit(grid, 3, QStringLiteral("Ширина ленты транспортера, м"), QStringLiteral("SHTR"));
    AddEdit(grid, 4, QStringLiteral("Время работы оборудования, ч/год"), QStringLiteral("VR"));

    grid = AddInputPage(Pages, QStringLiteral("Погрузка (разгрузка)"));
    Materials[1] = std::make_unique<TRowLookup>(this, grid, 0, QStringLiteral("Материал"), QStringLiteral("VID"),
                                                QStringLiteral("MAT"));
    Storage = std::make_unique<TRowLookup>(this, grid, 1, QStringLiteral("Вид хранения и складирования"),
                                           QStringLiteral("VID"), QStringLiteral("VIDHR"));
    Moisture[0] = std::make_unique<TRowLookup>(this, grid, 2, QStringLiteral("Влажность материала (K1w)"),
                                               QStringLiteral("KF"), QStringLiteral("VL"));
    Conditions[0] = std::make_unique<TRowLookup>(this, grid, 3, QStringLiteral("Местные условия (K2x)"),
                                                 QStringLiteral("KF"), QStringLiteral("MUSL"));
    dust(grid, 4, 1);
    AddEdit(grid, 5, QStringLiteral("Масса строительного материала, т/год"), QStringLiteral("MMAT"));
    AddEdit(grid, 6, QStringLiteral("Количество дней работы в году"), QStringLiteral("DAYYEAR"));
    AddEdit(grid, 7, QStringLiteral("Количество часов работы в сутки"), QStringLiteral("HOURDAY"));

    grid = AddInputPage(Pages, QStringLiteral("Сжигание топлива"));
    FuelType = std::make_unique<TRowLookup>(this, grid, 0, QStringLiteral("Вид топлива"), QStringLiteral("ID"),
                                            QStringLiteral("TYPETOPL"));
    Fuel = std::make_unique<TRowLookup>(this, grid, 1, QStringLiteral("Топливо"), QStringLiteral("ID"),
                                        QStringLiteral("TOPL"));
    AddEdit(grid, 2, QStringLiteral("Расход топлива,"), QStringLiteral("RASTG"));
    // The unit is a separate label because it depends on the fuel type; UpdateFuelControls sets
    // its text.
    UnitLabel = new QLabel(QStringLiteral("т/год"), this);
    grid->addWidget(UnitLabel, 2, 2);
    AddEdit(grid, 3, QStringLiteral("Плотность газа, кг/м3"), QStringLiteral("PL"));
    AddEdit(grid, 4, QStringLiteral("Эффективность золоуловителей, %"), QStringLiteral("NUTV"));
    Boiler = std::make_unique<TRowLookup>(this, grid, 5, QStringLiteral("Доля ванадия, оседающего в котле"),
                                          QStringLiteral("NOC"), QStringLiteral("NOC"));
    AddEdit(grid, 6, QStringLiteral("Снижение оксидов азота техническими мероприятиями"), QStringLiteral("KFB"));
    // The box lists productivities, but the row stores the factor that AsphaltNitrogenFactor gives
    // for the chosen one. ShowOperation finds the position back from the stored factor.
    Kno2Box = AddValueBox(this, grid, 7, QStringLiteral("Производительность, т/ч"), QStringLiteral("KNO2"),
                          AsphaltProductivities(), AsphaltNitrogenFactor);
    const TWetCollector collector = AddWetCollector(*this, grid, 8, [this]() -> std::optional<double> {
        const double qr = Fuel->Of(QStringLiteral("QR"));
        return qr > 0 ? Fuel->Of(QStringLiteral("SR")) / qr : 0;
    });
    N2Panel = collector.Panel;
    SeraButton = collector.Button;
    AddEdit(grid, 10, QStringLiteral("Количество дней работы в году"), QStringLiteral("DAYYEAR"));
    AddEdit(grid, 11, QStringLiteral("Количество часов работы в сутки"), QStringLiteral("HOURDAY"));

    grid = AddInputPage(Pages, QStringLiteral("Выемка-погрузка"));
    dust(grid, 0, 2);
    Wind = std::make_unique<TRowLookup>(this, grid, 1, QStringLiteral("Скорость ветра"), QStringLiteral("P2"),
                                        QStringLiteral("P2"));
    Moisture[1] = std::make_unique<TRowLookup>(this, grid, 2, QStringLiteral("Влажность материала (K1w)"),
                                               QStringLiteral("KF"), QStringLiteral("VL"));
    Conditions[1] = std::make_unique<TRowLookup>(this, grid, 3, QStringLiteral("Местные условия (K2x)"),
                                                 QStringLiteral("KF"), QStringLiteral("MUSL"));
    AddEdit(grid, 4, QStringLiteral("Количество перерабатываемой экскаватором породы, т/ч"), QStringLiteral("PORHOUR"));
    AddEdit(grid, 5, QStringLiteral("Время работы оборудования, ч/год"), QStringLiteral("VR"));

    grid = AddInputPage(Pages, QStringLiteral("Бурение"));
    dust(grid, 0, 3);
    AddEdit(grid, 1, QStringLiteral("Количество одновременно работающих буровых станков"), QStringLiteral("COUNTBUR"));
    AddEdit(grid, 2, QStringLiteral("Выделение пыли одним станком, г/ч"), QStringLiteral("COUNTP"));
    PulBox = AddValueBox(this, grid, 3, QStringLiteral("Система пылеочистки"), QStringLiteral("NPO"), AsphaltCleanings(),
                         AsphaltCleaningEfficiency);
    AddEdit(grid, 4, QStringLiteral("Количество дней работы в году"), QStringLiteral("DAYYEAR"));
    AddEdit(grid, 5, QStringLiteral("Количество часов работы в сутки"), QStringLiteral("HOURDAY"));

    grid = AddInputPage(Pages, QStringLiteral("Дробление"));
    Crusher = std::make_unique<TRowLookup>(this, grid, 0, QStringLiteral("Дробильно-сортировочная установка"),
                                           QStringLiteral("KOD"), QStringLiteral("DROBOB"));
    AddChoice(grid, 1, QStringLiteral("Порода"), QStringLiteral("PORODA"),
              {QStringLiteral("Изверженные породы"), QStringLiteral("Карбонатные породы")});
    dust(grid, 2, 4);
    AddEdit(grid, 3, QStringLiteral("Время работы оборудования, ч/год"), QStringLiteral("VR"));

    // Only empty columns are filled, so a stored calculation keeps its choices. Fuel type 2 is the
    // one UpdateFuelControls treats as gas.
    OpenRow([this] {
        DefaultWhereEmpty({{"TEHOP", 0}, {"MAT", 0}, {"TYPETOPL", 2}, {"ISMOKRZV", 0}, {"INDSH", 0}});
    });
    Operation->Fill(QStringLiteral("select VAL, NAME from SPR01 where ID = 31 order by VAL"));
    Operation->Changed = [this] { ShowOperation(); };
    // Each material box passes its own number, because only the loading page, number 1, has a
    // storage list that depends on the material.
    for (int i = 0; i < 2; ++i)
        Materials[i]->Changed = [this, i] { ChooseMaterial(Materials[i]->Box->currentIndex(), i); };
    // The two boxes of a pair share a column, VL or MUSL, so a choice in one is shown in both. The
    // handler keeps a pointer to the member array, not to the loop's own variable, and so stays
    // valid after the constructor ends.
    for (const auto* lookups : {&Moisture, &Conditions})
        for (const auto& lookup : *lookups)
            lookup->Changed = [lookups] {
                for (const auto& other : *lookups)
                    other->Show();
            };
    for (const auto& lookup : Dusts)
        lookup->Changed = [this] { showDusts(); };
    // Brands belong to a fuel type, so a brand of the former type must not stay chosen: the first
    // of the new list is taken. With an empty list there is nothing to choose and the box is only
    // redrawn.
    FuelType->Changed = [this] {
        Fuel->Rows = FuelBrands(Int(QStringLiteral("TYPETOPL")));
        if (!Fuel->Rows.empty())
            Fuel->Choose(0);
        else
            Fuel->Show();
        UpdateFuelControls();
    };
    ShowOperation();
    RefreshControls();
    resize(760, 520);
}

// Fills only the lists that the chosen operation uses, writes its defaults and then brings up its
// page. It runs once from the constructor and again whenever the operation changes, so the lists
// of operations not yet visited are still unfilled.
void TAbzForm::ShowOperation()
{
    const int operation = Int(QStringLiteral("TEHOP"));
    // Operations beyond crushing have no page here, so the window stays as it was. Values up to
    // crushing without a case of their own go to the loading page.
    if (operation > AsphaltCrushing)
        return;
    const auto open = [](TRowLookup& lookup, const QString& sql, const QVariantList& params = {}) {
        lookup.Fill(sql, params);
    };
    const auto openDusts = [&] {
        for (const auto& lookup : Dusts)
            open(*lookup, dustSql);
    };
    const auto openCoefficients = [&] {
        for (const auto& lookup : Moisture)
            open(*lookup, QStringLiteral("select KF, NAME from ABZVLSPR order by KF desc"));
        for (const auto& lookup : Conditions)
            open(*lookup, QStringLiteral("select KF, NAME from ABZMUSPR order by KF desc"));
    };
    // Both pages offer the same materials, those with VID below 4.
    const auto openMaterials = [&] {
        for (const auto& lookup : Materials)
            open(*lookup, QStringLiteral("select VID, NAME from ABZMATSPR where VID < 4 order by VID"));
    };
    int pageIndex = 0;
    switch (operation) {
    case AsphaltMixing:
        open(*MixingPlant, QStringLiteral("select TIP, NAME, EFFECT, KONC, OB from ABZOBSPR order by TIP"));
        break;
    case AsphaltConveying:
        openMaterials();
        openDusts();
        pageIndex = 1;
        break;
    case AsphaltFuel:
        open(*FuelType, QStringLiteral("select ID, NAME from TIPTOPL where ID in (2, 3) order by NAME"));
        // The brands are loaded by the stored type before Show, so that the box can find the
        // stored brand among them.
        Fuel->Rows = FuelBrands(Int(QStringLiteral("TYPETOPL")));
        Fuel->Show();
        open(*Boiler, QStringLiteral("select NOC, NAME from ABZKOTLSPR order by NOC desc"));
        // A row without a factor gets the first productivity and 0.075 written along with it, so
        // box and row start in step. Otherwise the box follows the stored factor.
        if (IsNull(QStringLiteral("KNO2"))) {
            Kno2Box->setCurrentIndex(0);
            SetValue(QStringLiteral("KNO2"), 0.075);
        } else {
            Kno2Box->setCurrentIndex(AsphaltProductivityOf(Value(QStringLiteral("KNO2"))));
        }
        UpdateFuelControls();
        pageIndex = 3;
        break;
    case AsphaltExcavation:
        openDusts();
        open(*Wind, QStringLiteral("select P2, NAME from ABZSKVSPR order by P2"));
        openCoefficients();
        pageIndex = 4;
        break;
    case AsphaltDrilling:
        openDusts();
        PulBox->setCurrentIndex(AsphaltCleaningOf(Value(QStringLiteral("NPO"))));
        pageIndex = 5;
        break;
    case AsphaltCrushing:
        open(*Crusher, QStringLiteral("select KOD, NAME, KONC1, KONC2, V from ABZDROBOBSPR order by KOD"));
        // These defaults depend on the operation, so they are set here and not when the row is
        // opened. A dust code left from another operation is not empty and therefore stays; 2907
        // goes only into an empty KDZV.
        DefaultWhereEmpty({{"DROBOB", 0}, {"PORODA", 0}, {"KDZV", 2907}});
        PostRow();
        // The list was filled before DROBOB had its default, so the box is shown again to display
        // the crusher now in the row. RefreshControls below does the same for the controls bound
        // to the row, such as the rock choice.
        Crusher->Show();
        openDusts();
        RefreshControls();
        pageIndex = 6;
        break;
    default:
        openMaterials();
        // Storage kinds are specific to a material, so this list is tied to the MAT of the moment;
        // ChooseMaterial refills it when the material changes.
        open(*Storage, QStringLiteral("select VID, NAME, NORMP, NORMR, NORMHR from ABZVIDHRSPR where MAT = :MAT order by VID"),
             {Int(QStringLiteral("MAT"))});
        openCoefficients();
        openDusts();
        pageIndex = 2;
        break;
    }
    // Saves the defaults written by the cases above before the page is brought up with its lists
    // already filled.
    PostRow();
    Pages->setCurrentIndex(pageIndex);
}

// The index serves only to ignore an empty selection. The material itself is read from the row, so
// the lookup must have stored MAT before it calls this.
void TAbzForm::ChooseMaterial(int index, int page)
{
    if (index < 0)
        return;
    const int material = Int(QStringLiteral("MAT"));
    // The dust code follows the material; the present code is passed along so that the rule can
    // take it into account. The row is posted before the boxes are redrawn from it.
    SetValue(QStringLiteral("KDZV"), AsphaltDustOfMaterial(material, Int(QStringLiteral("KDZV"))));
    PostRow();
    for (const auto& lookup : Materials)
        lookup->Show();
    showDusts();
    // From the conveying page no refill is needed, since ShowOperation reads the storage list anew
    // when the loading page is opened.
    if (page == 1)
        Storage->Fill(QStringLiteral("select VID, NAME, NORMP, NORMR, NORMHR from ABZVIDHRSPR where MAT = :MAT order by VID"),
                      {material});
}

void TAbzForm::showDusts()
{
    for (const auto& lookup : Dusts)
        lookup->Show();
}

// Brings the fuel page in line with TYPETOPL: density belongs to gas, the wet collector to other
// fuels. The collector's panel needs both a fuel other than gas and ISMOKRZV equal to 1, so it
// stays hidden for gas even if the row still holds 1.
void TAbzForm::UpdateFuelControls()
{
    const bool gas = Int(QStringLiteral("TYPETOPL")) == 2;
    UnitLabel->setText(gas ? QStringLiteral("тыс.м3/год") : QStringLiteral("т/год"));
    // A density of 0.8 is offered only where none is stored; one entered earlier survives a switch
    // to another fuel and back.
    if (gas && IsNull(QStringLiteral("PL"))) {
        SetValue(QStringLiteral("PL"), 0.8);
        PostRow();
    }
    ShowColumn(QStringLiteral("PL"), gas);
    ShowColumn(QStringLiteral("ISMOKRZV"), !gas);
    N2Panel->setVisible(!gas && Int(QStringLiteral("ISMOKRZV")) == 1);
}

// Only the wet collector choice has consequences here. Turning it off also sets N2 to 0, so that a
// value left from the collector does not remain in the row while its panel is hidden.
void TAbzForm::ChoiceChanged(const QString& column)
{
    if (column == QLatin1String("ISMOKRZV")) {
        if (Int(column) == 0)
            SetValue(QStringLiteral("N2"), 0);
        PostRow();
        UpdateFuelControls();
    }
}

// No input is demanded beforehand, so the calculation has to cope with a partly filled row.
bool TAbzForm::CanCalculate() const
{
    return true;
}

// Collects from the lookups the figures that are not columns of the calculation row. The plant
// needs both a chosen list row and a stored TIPOB; otherwise HasPlant and the plant figures keep
// the defaults of TAsphaltReference.
TAsphaltReference TAbzForm::reference() const
{
    TAsphaltReference ref;
    if (MixingPlant->Chosen() && !IsNull(QStringLiteral("TIPOB"))) {
        ref.HasPlant = true;
        ref.Konc = MixingPlant->Of(QStringLiteral("KONC"));
        ref.Effect = MixingPlant->Of(QStringLiteral("EFFECT"));
        ref.Ob = MixingPlant->Of(QStringLiteral("OB"));
    }
    ref.NormP = Storage->Of(QStringLiteral("NORMP"));
    ref.NormR = Storage->Of(QStringLiteral("NORMR"));
    ref.NormHr = Storage->Of(QStringLiteral("NORMHR"));
    ref.QR = Fuel->Of(QStringLiteral("QR"));
    ref.AR = Fuel->Of(QStringLiteral("AR"));
    ref.SR = Fuel->Of(QStringLiteral("SR"));
    ref.Konc1 = Crusher->Of(QStringLiteral("KONC1"));
    ref.Konc2 = Crusher->Of(QStringLiteral("KONC2"));
    ref.V = Crusher->Of(QStringLiteral("V"));
    return ref;
}

// The result starts afresh each time, so figures of a former operation do not linger in it. It is
// a member because PrintResults later takes the pollutants, Cco, Gv and Norm from it.
void TAbzForm::Calculate()
{
    result_ = TAsphaltResult();
    ReplaceResults(*this, result_, [this] { CalculateAsphalt(InputRow(), reference(), result_); });
}

void TAbzForm::PrintResults()
{
    PrintMethodReport([&](TMethodReport& report) {
        RowAndResults(report, *this);
        PollutantVars(report, result_);
        report.Var(QStringLiteral("TEHOP"), Operation->Name());
        switch (Int(QStringLiteral("TEHOP"))) {
        case AsphaltMixing: {
            report.Var(QStringLiteral("TIPOB"), MixingPlant->Name());
            const double effect = MixingPlant->Of(QStringLiteral("EFFECT")), konc = MixingPlant->Of(QStringLiteral("KONC"));
            report.Var(QStringLiteral("EFFECT"), effect);
            report.Var(QStringLiteral("KONC"), konc);
            report.Var(QStringLiteral("OB"), MixingPlant->Of(QStringLiteral("OB")));
            // The concentration left after cleaning, to two digits: with an effect of 85 % and a
            // concentration of 12, (100 - 85) * 12 / 100 = 1.8.
            report.Var(QStringLiteral("KONC1"), RoundDigits((100 - effect) * konc / 100, 2));
            report.Template(QStringLiteral("AbzSush.dbr"));
            break;
        }
        case AsphaltConveying:
            report.Var(QStringLiteral("MAT"), Materials[0]->Name());
            report.Template(QStringLiteral("AbzTransp.dbr"));
            break;
        case AsphaltFuel:
            report.Var(QStringLiteral("TIPKOTL"), Boiler->Name());
            report.Var(QStringLiteral("TIPTOPL"), Fuel->Name());
            for (const char* name : {"AR", "SR", "QR"})
                report.Var(QLatin1String(name), Fuel->Of(QLatin1String(name)));
            report.Var(QStringLiteral("CCO"), result_.Cco);
            report.Var(QStringLiteral("CV"), result_.Gv);
            // Type 2 prints the gas sheet, and every other fuel type the second one.
            report.Template(Int(QStringLiteral("TYPETOPL")) == 2 ? QStringLiteral("AbzGaz.dbr")
                                                                  : QStringLiteral("AbzMazut.dbr"));
            break;
        case AsphaltExcavation:
            // Index 1 is the excavation page's box of each pair; the loading sheet below uses
            // index 0.
            report.Var(QStringLiteral("VLMAT"), Moisture[1]->Name());
            report.Var(QStringLiteral("USLHR"), Conditions[1]->Name());
            report.Template(QStringLiteral("AbzVuemka.dbr"));
            break;
        case AsphaltDrilling:
            // With no cleaning system selected the variable is not set at all.
            if (PulBox->currentIndex() >= 0)
                report.Var(QStringLiteral("TIPPULEOT"), PulBox->currentText());
            report.Template(QStringLiteral("AbzBur.dbr"));
            break;
        case AsphaltCrushing: {
            // The rock decides which of the crusher's two concentrations is printed: KONC1 for
            // PORODA 0, KONC2 for other values.
            const bool carbonate = Int(QStringLiteral("PORODA")) != 0;
            report.Var(QStringLiteral("PORODA"),
                       carbonate ? QStringLiteral("Карбонатные породы") : QStringLiteral("Изверженные породы"));
            report.Var(QStringLiteral("KONC"), Crusher->Of(carbonate ? QStringLiteral("KONC2") : QStringLiteral("KONC1")));
            report.Var(QStringLiteral("TIPOB"), Crusher->Name());
            report.Var(QStringLiteral("OBV"), Crusher->Of(QStringLiteral("V")));
            report.Template(QStringLiteral("AbzDrob.dbr"));
            break;
        }
        // Like ShowOperation, treats loading as the default case, so page and printed sheet agree.
        // The sheet gives the names of the moisture and site conditions as well as the
        // coefficients themselves, which are the values stored in VL and MUSL.
        default:
            report.Var(QStringLiteral("MAT"), Materials[1]->Name());
            report.Var(QStringLiteral("MUSL"), Conditions[0]->Name());
            report.Var(QStringLiteral("VIDHR"), Storage->Name());
            report.Var(QStringLiteral("_ПУбыль"), result_.Norm);
            report.Var(QStringLiteral("Kf1"), Value(QStringLiteral("VL")));
            report.Var(QStringLiteral("Kf2"), Value(QStringLiteral("MUSL")));
            report.Template(QStringLiteral("AbzPogr.dbr"));
            break;
        }
    });
}

}   // namespace methodbook
