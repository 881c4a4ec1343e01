#pragma once
// The database side every calculator window shares: making sure of its HELDRA_INFO row, the result
// line it writes for an accident, the substance of a nested calculation, the printing variables and
// the reference values of the combustible-substance list. Everything runs through the data module.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace heldra {

// The row a window bound by row id works on.
struct TBoundRow
{
    QString InfoId;
    QString OwnerId;
    bool NoDescriptor = false;
};
// With an InfoId: a missing row is inserted with (InfoId, OwnerId, MethodCode); NoDescriptor when
// no owner was given. Without: a new row under the owner (a new id when none, then NoDescriptor)
// with method code 1.
TBoundRow BindCalculationRow(const QString& infoId, const QString& ownerId, int methodCode);
bool CalculationRowExists(const QString& id);
bool IsAccident(const QString& id);

struct TDescriptor
{
    QString Name;
    QString Unit;
    double Value = 0;
    int Decimals = 2;
    int MethodCode = 0;
    bool AnyOwner = false;   // written under any owner, not only an accident
};
// Replaces the owner's result lines by the one line and sets the accident's method; nothing for an
// empty owner, nor for one that is no accident unless AnyOwner. True when written.
bool WriteDescriptor(const QString& ownerId, const TDescriptor& descriptor);
// The accident takes the calculation's method; nothing while either is empty.
void MarkAccidentMethod(const QString& accidentId, const QString& methodCode);
// As WriteDescriptor with the lines numbered from 1; the method of the first line is set.
bool WriteDescriptors(const QString& ownerId, const QList<TDescriptor>& descriptors);

// The substance of a calculation row under OwnerId: the air-emission calculations keep it in their
// own row; otherwise the accident found by climbing at most five owners. "*" or a blank before the
// code; empty when none.
QString CalculationSubstanceCode(const QString& ownerId);
// The accident's substance name, else Fallback, else the name kept in the owner's own row.
QString CalculationSubstanceName(const QString& ownerId, const QString& fallback, bool ownerRowToo);

// "TTYPE=", "PID=" and "PIDM=" lines, then the member's own.
QStringList PrintVariables(int methodCode, const QString& id, const QString& ownerId,
                           const QStringList& extra = {});

// β of the combustible-substance list for the fuel-air methods (1, 1001: BETA; 5, 1005: BETA404);
// none for other codes or a substance without a code. A substance missing from the list gives 0.
std::optional<double> CombustibleBeta(const QString& accidentId, int methodCode);
// Parameter 350 of the accident's substance from the common or the enterprise's own list; none
// without a substance code.
std::optional<double> SubstanceParameter350(const QString& accidentId, const QString& enterprise);

// Method codes of the air-emission calculations, whose own row holds the substance.
bool IsAirEmissionCalculation(int methodCode);
int CalculationMethodCode(const QString& id);

}   // namespace heldra
