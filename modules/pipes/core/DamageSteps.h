#pragma once
// The calculation steps of the damage assessment over the accident card, its damage row and its
// water and soil protocols: the land steps (1-4, 11-13), the water steps (5, 6, 8-10), evaporation
// from water and the balance (14-20), the damages and the payment (21-27). Each step reads its inputs (null counts as 0) through one
// lookup and answers the values it writes, or the message that stops it; its printout is the
// "Заголовок" and "СтрN" lines of its template, built from the values as they stand.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace pipes {

enum class TDamageRow { Card, Damage, Water, Soil };

struct TDamageWrite
{
    TDamageRow Row;
    QString Column;
    QVariant Value;   // null clears the column
};

struct TDamageStepResult
{
    // A step that stops says why; nothing is written then.
    QString Message, Caption;
    bool Information = false;   // information icon, else error icon
    // Writes of a stopped step stay in the edited row, unposted (the defaults of steps 25 and 26).
    std::vector<TDamageWrite> Writes;
    // Step 27: the payment line of the accident the card belongs to (empty owner: none).
    QString DescriptorOwner, DescriptorValue;
    bool Stopped() const { return !Message.isEmpty(); }
};

struct TDamagePrint
{
    QString Template;   // empty: the step has no printout
    int LastLine = 0;
    QStringList Lines;   // "Заголовок=…", "СтрN=…"
    QString Line(int n) const;   // the text of "СтрN" (0: the heading)
};

// The methods of step 5, as the method box lists them.
enum TSurfaceMethod { ExpertEstimate = 0, Instrumental = 1, BalanceMethod = 2, CollectedOil = 3 };

class TDamageSteps
{
public:
    using TLookup = std::function<QVariant(TDamageRow, const QString&)>;
    TDamageSteps(TLookup values, bool hasWaterProtocol, bool hasSoilProtocol, int surfaceMethod = ExpertEstimate);

    TDamageStepResult Perform(int step) const;
    TDamagePrint Print(int step) const;

    // The question step 5 asks before it replaces its result.
    QString SurfaceQuestion() const;
    // OilBalanceHolds of the card and the damage row.
    bool BalanceHolds() const;

private:
    double num(TDamageRow row, const char* column) const;
    QString text(TDamageRow row, const char* column) const;
    QString dateText(TDamageRow row, const char* column) const;
    bool isNull(TDamageRow row, const char* column) const;
    TDamageStepResult duration(bool water) const;
    TDamageStepResult surfaceMass() const;
    TDamageStepResult columnMass() const;
    TDamageStepResult payment(int step) const;
    TDamagePrint paymentPrint(int step) const;
    TDamagePrint surfacePrint() const;
    TDamagePrint columnPrint() const;

    TLookup values_;
    bool water_, soil_;
    int method_;
};

// The spilled mass equals the lost plus the collected mass within ±5 % of the spilled mass.
bool OilBalanceHolds(double spilled, double lost, double collected);

inline const QString PaymentLineName = QStringLiteral("Плата за загрязнение окружающей природной среды:");
inline const QString MissingInputsHead = QStringLiteral("Для расчета необходимо указать:");

}   // namespace pipes
