#pragma once
// The operations of the waste placement fee window without the window: periods without a permit,
// the rates and limits of a calculation row, the recalculation of the fee and of the totals, the
// fills, transfers, copies and clearings. The window (or the window over a production structure)
// sets the context, answers the questions through the callbacks and reopens its data afterwards.
// Statements run through the data module with bound values and commit retaining.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace feecalc {

// One rate row of b1100.
struct TWasteRate
{
    QString Id;
    double Plata = 0;
    double SvPlata = 0;
};

// A permit period of waste_pmain as the window lists it.
struct TPermitPeriod
{
    QString Id;
    QString Limn;
    QDate Limd1, Limd2, Limd3;
    int NoLimit = 0;
};

// The waste a classifier choice returns.
struct TChosenWaste
{
    QString Id;       // the KLOTX record
    int HazardClass = 5;
    QString Fkko;     // KTV786
};

class TPaymentCalc
{
public:
    // ---- the context the window keeps ----
    QString Kodp;
    QString Region;          // the chosen region code
    int Year = 0;
    int PeriodIndex = 5;     // 0 the plan, 1 to 4 the quarters, 5 the year
    int Mode = 0;            // 0 to 3
    bool ReadOnly = false;
    QString PermitId;        // the current permit
    QString RowId;           // the current calculation row
    QString TerritoryCode;   // the territory line's code
    // ---- the recalculation's switches, for one run ----
    bool AllWastes = false;
    bool Proportional = false;

    // A question answered Yes, No or Cancel: true only for Yes.
    std::function<bool(const QString& text)> Ask;
    // A message (caption, text) with the information or the warning icon.
    std::function<void(const QString& caption, const QString& text)> Inform;
    std::function<void(const QString& caption, const QString& text)> Warn;

    int PeriodCode() const;
    QDate PeriodStart() const;
    QDate PeriodEnd() const;

    // The permits of the nature user, the region and the calculation period, by their first day.
    QList<TPermitPeriod> ListedPermits() const;
    std::optional<TPermitPeriod> Permit(const QString& id) const;
    // The nature user's earliest permit of the region (any period); empty without one.
    QString FirstPermitId() const;
    // Periods without a permit: a row "без лимита" where the period is not covered; true when added.
    bool CheckLimits();

    // The first rate of the code valid within the dates; none when no row matches.
    std::optional<TWasteRate> RateFor(int rateCode, const QDate& from, const QDate& to) const;
    // Writes the rate (or nulls) into the calculation row.
    void WriteRate(const QString& rowId, const std::optional<TWasteRate>& rate);
    // The rate of class + kind for the calculation period and, with limits, the row's annual limits.
    void SetPayNorm(const QString& rowId, int hazardClass, int wasteKind, bool withLimits);
    // The annual limits of the row of that waste in the current permit and year.
    void SetLimitNorm(const QString& wasteId, const QString& permitId);
    // The kind of a class V row with the rate of its code for the calculation period.
    void SetWasteKind(const QString& rowId, int wasteKind);
    // Marks or unmarks a row as solid municipal waste with the rate of code 8 or of its class.
    void SetSolidMunicipal(const QString& rowId, bool mark);
    // The rate cell's items: with Municipal the decree's fixed rate of solid municipal waste of class
    // IV for the year, the class IV rate (code 4) of the year without it or in a year the decree
    // does not fix.
    void SetDecreeRate(const QString& rowId, bool municipal = true);
    // The products of a place kind's factors (0 burial on municipal and other sites, 1 the third
    // storage kind, 2 burial on own sites, 3 storage on municipal sites, 4 storage on own sites)
    // and its no-fee flag.
    void StoreProducts(const QString& rowId, int placeKind, const QString& factors, bool keepOverLimitFrom03,
                       bool noFee);
    // One class V rate within the current permit's part of the period; false after the warning.
    bool CheckPeriods();

    // Adds the chosen waste to the current permit's list (the row id), or replaces the current
    // row's waste; empty when the waste is refused ("Такой отход уже есть в списке").
    QString ChooseWaste(const TChosenWaste& waste, bool adding);
    // Adds every marked waste not yet in the list, with its permit's limits.
    void AddWastes(const QStringList& wasteIds);

    // The fee of the permit's rows (all or the current) and the totals; errors go to the trace.
    void ReCalc();
    // Days of the calculation period and of the permit's validity within it.
    std::pair<int, int> ProportionDays(const TPermitPeriod& permit) const;
    void CalcForType(const QVariant& territory, int totalsType);
    void PCalc(const QVariant& territory);

    // Fills: kinds 0 (the quarter), 1 (a quarter as a quarter of the year), 2 and 77 (the wastes of
    // every listed permit with or without their placement), 3 (the year as the sum of the quarters).
    void FillPayment(int fillKind);
    void FillFromCurrentLimit(const QString& permitId, int fillKind, const QDate& limd2, const QDate& limd1);
    void FillAsSumm();
    // The rows whose start balance differs from the waste-handling data; empty when none.
    QString CheckWastes();
    // The permit's list from the nature user's waste inventory.
    void FillWastesAct();
    // Last year's list of the permit into an empty list.
    void CopyWaste();
    // Transfers between periods (1, 2, 3 + period index).
    void Transfer(int transferMode);
    // The calculation of the current permit moved to another; false when not answered Yes.
    bool MoveToPermit(const QString& targetId);
    // Clearing: 0 the period, 1 the year, 2 the current waste for the year, 3 for the period.
    void Clear(int kind, const QString& periodText, const QString& wasteName);

    // The carry-over of remainders switched off for the period index and year.
    bool CarryOverOff() const;
    void SetCarryOverOff(bool off);
    // Whether the remainders view may be used for the current permit.
    bool RemaindersAvailable() const;

    // "Расчет платы, блок "Отходы" за <index> кв. <year>" followed by the note.
    QString JournalNote(const QString& event) const;
    void Journal(const QString& event, int actionType, const QString& rowId = QString());

private:
    bool hasRows() const;
    int rowCount(const QString& permitId) const;
    void setLimits(const QString& rowId, const QString& wasteId, const QString& permitId);
    void recalcRows(int days, int activeDays);
    void completeRates(const TPermitPeriod& permit);
};

}   // namespace feecalc
