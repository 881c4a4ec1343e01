/*
 * Turns the coded columns of a vehicle row into texts, choices, derived values and, at the end, a
 * list of pollutants. A choice made on a card passes through ApplyVehicleChoice, which changes the
 * given row in place and fills in the engine, fuel or carriage that follows from it.
 * VehicleColumnChoosable and VehicleChoices mirror those rules, so a change to a derived value
 * usually has to be made in all three. RebuildVehiclePollutants checks that the row is complete,
 * works out its fuel class and only then replaces the stored list. The code texts live in constant
 * lists, where the position of a text is its code.
 */
#include "modules/air/core/VehicleRules.h"

#include "modules/air/core/DM.h"

#include <QStringList>

namespace {

// Code n is entry n-1, so inserting or reordering texts changes the meaning of stored codes. A
// non-empty shortTexts needs as many entries as longTexts, because VehicleCodeText checks the code
// against longTexts only.
struct CodeList
{
    QStringList longTexts;
    QStringList shortTexts;  // empty when the grid shows the long text
};

// The lists are static and built on the first call, so the returned reference stays valid. The
// kind matters for GRR alone, whose codes mean different things for a bus and for another vehicle.
const CodeList& ListOf(VehicleColumn column, VehicleKind kind)
{
    static const CodeList none;
    static const CodeList obdv{{QStringLiteral("менее 1,3"), QStringLiteral("1,3-1,8"), QStringLiteral("1,8-3,5")}, {}};
    static const CodeList tipd{{QStringLiteral("Б-Бензиновый"), QStringLiteral("Г-Газовый"), QStringLiteral("Д-Дизельный")},
                               {QStringLiteral("Б"), QStringLiteral("Г"), QStringLiteral("Д")}};
    static const CodeList tipun{
        {QStringLiteral("Города с числом жителей более 1 млн.человек"),
         QStringLiteral("Города с числом жителей от 100 тыс.человек до 1 млн.человек"),
         QStringLiteral("Города с числом жителей от 30 тыс.человек до 100 тыс.человек"), QStringLiteral("Прочие населенные пункты")},
        {QStringLiteral("Город>1 млн.чел."), QStringLiteral("Гор.100тыс-1млн.ч"), QStringLiteral("Гор.30тыс-100тыс.ч"),
         QStringLiteral("Прочие нас.пункты")}};
    static const CodeList prin{{QStringLiteral("Индивидуальный транспорт"), QStringLiteral("Транспорт предприятия, организации")},
                               {QStringLiteral("Индивидуальный"), QStringLiteral("Организации")}};
    static const CodeList gruz{{QStringLiteral("0,5-2,0 т"), QStringLiteral("2,0-5,0 т"), QStringLiteral("5,0-8,0 т"),
                                QStringLiteral("8,0-16,0 т"), QStringLiteral("более 16 т")},
                               {}};
    // The letter O, not a zero, leads the texts after the first: the lists are kept as entered.
    static const CodeList kf1{{QStringLiteral(" < 0,2"), QStringLiteral("O,2-0,4"), QStringLiteral("O,4-0,6"),
                               QStringLiteral("O,6-0,8"), QStringLiteral("O,8-1,0")},
                              {}};
    static const CodeList kf2{{QStringLiteral("0,4"), QStringLiteral("O,5"), QStringLiteral("O,6"), QStringLiteral("O,7"),
                               QStringLiteral("O,8"), QStringLiteral("O,9"), QStringLiteral("1,0")},
                              {}};
    static const CodeList gabar{{QStringLiteral("Особо малый"), QStringLiteral("Малый"), QStringLiteral("Средний"),
                                 QStringLiteral("Большой"), QStringLiteral("Особо большой")},
                                {}};
    static const CodeList vidp{{QStringLiteral("Пригородные"), QStringLiteral("Туристские"), QStringLiteral("Междугородные"),
                                QStringLiteral("Вахтовые"), QStringLiteral("Городские"), QStringLiteral("В сельской местности")},
                               {}};
    // The order is relied on elsewhere: ApplyBusCarriage tests for group 2, the route bus, and
    // VehicleColumnChoosable for group 1.
    static const CodeList busGroup{
        {QStringLiteral("Автобус междугородный,пригородный,туристский"), QStringLiteral("Маршрутный городской автобус")}, {}};
    static const CodeList otherGroup{
        {QStringLiteral("Строительно-дорожные машины"), QStringLiteral("Сельхозтехника"), QStringLiteral("Пассажирский тепловоз"),
         QStringLiteral("Грузовой тепловоз"), QStringLiteral("Маневровый тепловоз"), QStringLiteral("Внутренний пассажирский флот"),
         QStringLiteral("Внутренний грузовой флот"), QStringLiteral("Морской пассажирский флот"),
         QStringLiteral("Морской грузовой флот"), QStringLiteral("Вспомогательный флот"), QStringLiteral("Авиационный транспорт")},
        {}};
    // Codes 1 and 2 share one text. The rules below derive 2 for petrol, and VehicleChoices offers
    // neither of them.
    static const CodeList fuel{{QStringLiteral("Бензин неэтилированный"), QStringLiteral("Бензин неэтилированный"),
                                QStringLiteral("Дизельное топливо"), QStringLiteral("Сжатый природный газ"),
                                QStringLiteral("Сжиженный газ"), QStringLiteral("Керосин")},
                               {}};
    switch (column) {
    case VehicleColumn::OBDV: return obdv;
    case VehicleColumn::TIPD: return tipd;
    case VehicleColumn::TIPUN: return tipun;
    case VehicleColumn::PRIN: return prin;
    case VehicleColumn::GRUZ: return gruz;
    case VehicleColumn::KF1: return kf1;
    case VehicleColumn::KF2: return kf2;
    case VehicleColumn::GABAR: return gabar;
    case VehicleColumn::VIDP: return vidp;
    case VehicleColumn::GRR: return kind == VehicleKind::Bus ? busGroup : otherGroup;
    case VehicleColumn::KOD: return fuel;
    }
    // An empty list puts every code out of range, so a column value outside the enumeration yields
    // no text.
    return none;
}

// The fuel an engine type burns: petrol 2, compressed gas 4, diesel 3.
int FuelOfEngine(int tipd)
{
    switch (tipd) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 3;
    default: return 0;
    }
}

// Engine and fuel are set together so that they can't disagree; an engine code outside 1 to 3
// clears the fuel to 0.
void SetEngine(VehicleCodes& row, int tipd)
{
    row.tipd = tipd;
    row.kod = FuelOfEngine(tipd);
}

// The smallest classes of trucks and buses run on petrol, the largest on diesel; the others keep
// their engine.
void SetEngineOfClass(VehicleCodes& row, bool petrol, bool diesel)
{
    // When neither flag is set, both engine and fuel stay as they were, including a fuel chosen
    // earlier.
    if (petrol)
        SetEngine(row, 1);
    else if (diesel)
        SetEngine(row, 3);
}

// Kind of carriage of a bus from its settlement and group: other settlements are rural carriage,
// a route bus in a town is city carriage, and any other bus in a town drops a rural kind.
void ApplyBusCarriage(VehicleCodes& row)
{
    // An empty settlement type (0) matches neither branch and leaves the carriage alone.
    if (row.tipun == 4)
        row.vidp = 6;
    else if (row.tipun >= 1 && row.tipun <= 3) {
        // In settlement 1, group 2 gives carriage 5. Group 1 with carriage 6 goes back to 0 and
        // the row is incomplete until a kind is chosen, while kinds 1 to 4 are kept.
        if (row.grr == 2)
            row.vidp = 5;
        else if (row.vidp == 6)
            row.vidp = 0;
    }
}

}  // namespace

// Cars give 3 for gas and 1 otherwise; trucks and buses give 2 to 4 from engines 1 to 3, and 0
// without a known engine. Other vehicles start at 5: group 3 becomes 3 + 4 = 7.
int VehicleGroupCode(const VehicleCodes& row)
{
    switch (static_cast<VehicleKind>(row.tipav)) {
    case VehicleKind::Car: return row.tipd == 2 ? 3 : 1;
    case VehicleKind::Truck:
    case VehicleKind::Bus: return row.tipd >= 1 && row.tipd <= 3 ? row.tipd + 1 : 0;
    case VehicleKind::Other: return row.grr > 0 ? row.grr + 4 : row.kodg;
    }
    return row.kodg;
}

// The row's kind must be set beforehand, since it selects what is derived. The code is stored
// without a check against the column's list.
void ApplyVehicleChoice(VehicleCodes& row, VehicleColumn column, int code)
{
    const auto kind = static_cast<VehicleKind>(row.tipav);
    switch (column) {
    case VehicleColumn::OBDV: row.obdv = code; return;
    case VehicleColumn::PRIN: row.prin = code; return;
    case VehicleColumn::KF1: row.kf1 = code; return;
    case VehicleColumn::KF2: row.kf2 = code; return;
    case VehicleColumn::VIDP: row.vidp = code; return;
    case VehicleColumn::KOD: row.kod = code; return;
    case VehicleColumn::TIPD:
        // A truck takes fuel 2 for each engine code except 2 and 3, even for 0, whereas SetEngine
        // would clear the fuel on 0.
        if (kind == VehicleKind::Truck) {
            row.tipd = code;
            row.kod = code == 2 ? 4 : code == 3 ? 3 : 2;
        } else
            SetEngine(row, code);
        return;
    case VehicleColumn::TIPUN:
        row.tipun = code;
        // Only empty coefficients are filled, with codes 4 and 2 (the texts "O,6-0,8" and "O,5"),
        // so values already chosen survive a change of settlement. Settlement 1 fills nothing.
        if (kind == VehicleKind::Truck && code >= 2 && code <= 4) {
            if (row.kf1 == 0)
                row.kf1 = 4;
            if (row.kf2 == 0)
                row.kf2 = 2;
        } else if (kind == VehicleKind::Bus)
            ApplyBusCarriage(row);
        return;
    case VehicleColumn::GRUZ:
        row.gruz = code;
        // Load class 1 forces engine 1 with fuel 2, class 5 forces engine 3 with fuel 3. Classes 2
        // to 4 keep the engine, and those are the classes for which VehicleColumnChoosable opens
        // it to the user.
        SetEngineOfClass(row, code == 1, code == 5);
        return;
    case VehicleColumn::GABAR:
        row.gabar = code;
        SetEngineOfClass(row, code == 1 || code == 2, code == 5);
        return;
    case VehicleColumn::GRR:
        row.grr = code;
        // Carriage depends on both settlement and group, so both choices rerun the rule. Group 2
        // and settlement 1 end in carriage 5 whichever is chosen first.
        if (kind == VehicleKind::Bus)
            ApplyBusCarriage(row);
        return;
    }
}

// The fuel, the group code and KF1 and KF2 are not required. Kind 4 is never complete, which keeps
// RebuildVehiclePollutants away from its list.
bool VehicleRowComplete(const VehicleCodes& row)
{
    const bool common = row.tipd > 0 && row.tipun > 0 && row.koll > 0 && row.probg > 0;
    switch (static_cast<VehicleKind>(row.tipav)) {
    case VehicleKind::Car: return common && row.prin > 0 && row.obdv > 0;
    case VehicleKind::Truck: return common && row.gruz > 0;
    case VehicleKind::Bus: return common && row.grr > 0 && row.gabar > 0 && row.vidp > 0;
    case VehicleKind::Other: return false;
    }
    return false;
}

// The class is not the fuel code: gas with fuel 5 gives 6, and diesel gives 5 for a car but 3 for
// other kinds. Gas with a fuel other than 4 or 5 gives 0, meaning no list.
int VehicleFuelClass(const VehicleCodes& row)
{
    if (row.tipd == 1)
        return 2;
    if (row.tipd == 2)
        return row.kod == 4 ? 4 : row.kod == 5 ? 6 : 0;
    if (row.tipd == 3)
        return static_cast<VehicleKind>(row.tipav) == VehicleKind::Car ? 5 : 3;
    return 0;
}

QString VehicleCodeText(VehicleColumn column, VehicleKind kind, int code, bool shortText)
{
    const CodeList& list = ListOf(column, kind);
    // Codes count from 1 and list positions from 0. Engine code 3 reads "Д" in short form and
    // "Д-Дизельный" in long form; a column without short texts returns the long one for both.
    if (code >= 1 && code <= list.longTexts.size())
        return shortText && !list.shortTexts.isEmpty() ? list.shortTexts.at(code - 1) : list.longTexts.at(code - 1);
    const bool bareNumber = kind == VehicleKind::Other && (column == VehicleColumn::GRR || column == VehicleColumn::KOD);
    return bareNumber && code != 0 ? QString::number(code) : QString();
}

QString HoldingVehicleCodeText(VehicleColumn column, VehicleKind kind, int code, bool shortText)
{
    if (column == VehicleColumn::GABAR)
        return VehicleCodeText(column, kind, code, shortText).toLower();
    if (column == VehicleColumn::GRR && kind == VehicleKind::Other) {
        // These groups are numbered differently from those of VehicleCodeText: code 2 is
        // "Пассажирский тепловоз" here but "Сельхозтехника" there. A code past the seventh is
        // shown as its number.
        static const QStringList groups{
            QStringLiteral("Строительно-дорожные машины и с/х техника"), QStringLiteral("Пассажирский тепловоз"),
            QStringLiteral("Грузовой тепловоз"), QStringLiteral("Маневровый тепловоз"), QStringLiteral("Пассажирское судно"),
            QStringLiteral("Грузовое судно"), QStringLiteral("Вспомогательный флот")};
        if (code >= 1 && code <= groups.size())
            return groups.at(code - 1);
        return code != 0 ? QString::number(code) : QString();
    }
    return VehicleCodeText(column, kind, code, shortText);
}

// The match ignores case. On false the column argument is left untouched, so the caller must check
// the result before using it.
bool VehicleColumnOfField(const QString& fieldName, VehicleColumn& column)
{
    static const std::pair<const char*, VehicleColumn> fields[] = {
        {"OBDV", VehicleColumn::OBDV}, {"TIPD", VehicleColumn::TIPD},   {"TIPUN", VehicleColumn::TIPUN},
        {"PRIN", VehicleColumn::PRIN}, {"GRUZ", VehicleColumn::GRUZ},   {"KF1", VehicleColumn::KF1},
        {"KF2", VehicleColumn::KF2},   {"GABAR", VehicleColumn::GABAR}, {"VIDP", VehicleColumn::VIDP},
        {"GRR", VehicleColumn::GRR},   {"KOD", VehicleColumn::KOD},
    };
    for (const auto& [name, value] : fields)
        if (fieldName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            column = value;
            return true;
        }
    return false;
}

bool VehicleColumnChoosable(const VehicleCodes& row, VehicleColumn column)
{
    using C = VehicleColumn;
    switch (static_cast<VehicleKind>(row.tipav)) {
    case VehicleKind::Car: return column == C::OBDV || column == C::TIPD || column == C::TIPUN || column == C::PRIN;
    case VehicleKind::Truck:
        if (column == C::TIPD)
            return row.gruz >= 2 && row.gruz <= 4;
        return column == C::TIPUN || column == C::GRUZ || column == C::KF1 || column == C::KF2;
    case VehicleKind::Bus:
        if (column == C::TIPD)
            return row.gabar == 3 || row.gabar == 4;
        // In all other cases ApplyBusCarriage sets the carriage itself or there is no settlement
        // or group yet to choose it by.
        if (column == C::VIDP)
            return row.grr == 1 && row.tipun >= 1 && row.tipun <= 3;
        return column == C::GRR || column == C::GABAR || column == C::TIPUN;
    case VehicleKind::Other:
        if (column == C::KOD)
            return row.tipd == 2 || row.tipd == 3;
        return column == C::GRR || column == C::TIPD;
    }
    return false;
}

// Whether the column may be chosen at all is not checked here; that is the job of
// VehicleColumnChoosable. Carriages 5 and 6 are left out because ApplyBusCarriage derives them.
QList<VehicleChoice> VehicleChoices(const VehicleCodes& row, VehicleColumn column)
{
    const auto kind = static_cast<VehicleKind>(row.tipav);
    QList<int> codes;
    if (column == VehicleColumn::KOD)
        codes = row.tipd == 2 ? QList<int>{4, 5} : row.tipd == 3 ? QList<int>{3, 6} : QList<int>{};
    else if (column == VehicleColumn::TIPD && kind == VehicleKind::Bus)
        codes = {1, 3};
    else if (column == VehicleColumn::VIDP)
        codes = {1, 2, 3, 4};
    else
        for (int code = 1;; ++code) {
            const QString text = VehicleCodeText(column, kind, code);
            // The comparison with the number is what ends the loop for the groups of kind 4: code
            // 12 is past the list and reads "12", never an empty text. Other lists end with an
            // empty text.
            if (text.isEmpty() || text == QString::number(code))
                break;
            codes << code;
        }
    QList<VehicleChoice> choices;
    for (int code : codes)
        choices.push_back({code, VehicleCodeText(column, kind, code)});
    return choices;
}

QString VehicleKindCaption(VehicleKind kind)
{
    switch (kind) {
    case VehicleKind::Car: return QStringLiteral("Легковые машины");
    case VehicleKind::Truck: return QStringLiteral("Грузовые машины ");
    case VehicleKind::Bus: return QStringLiteral("Автобусы");
    case VehicleKind::Other: return QStringLiteral("Прочие транспортные средства");
    }
    return {};
}

bool RebuildVehiclePollutants(TDM& dm, const QVariant& id, const VehicleCodes& row)
{
    // This check has to come before the delete, or an incomplete row would lose the list it has.
    if (id.isNull() || !VehicleRowComplete(row))
        return false;
    // The old rows go first so that the new list replaces them instead of adding to them. With
    // fuel class 0 nothing is inserted, so the list ends up empty and the result is still true.
    dm.ExecSQL(QStringLiteral("delete from B04011 where ID=:ID"), {id});
    const int fuelClass = VehicleFuelClass(row);
    if (fuelClass != 0)
        dm.ExecSQL(QStringLiteral("insert into B04011 (ID, KDZV) select :ID, KDZV from B0405 where ID = :CLASS order by KDZV"),
                   {id, fuelClass});
    return true;
}
