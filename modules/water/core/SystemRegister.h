#pragma once
// The register of an enterprise's water systems (WP_SYS) on the module's connection: numbering,
// the checks before a system is stored, the one losses system of an enterprise and the links of
// treatment plants. Every value is bound; kinds are integers.

#include <QString>

namespace hydrouse {

// One above the greatest number of the enterprise's systems of the kind, "1" for the first.
QString NextSystemNumber(const QString& kodp, int kind);

// Why the system may not be stored as it is: an outlet whose number no discharge water object of
// the enterprise has ("Данный выпуск не описан!"), or another system of the kind with the number
// ("Данная система уже описана!"); empty when it may (losses and runoff always may).
QString SystemCheckMessage(const QString& id, const QString& kodp, int kind, const QString& number);

// The enterprise's irretrievable-losses system, made when it has none; its ID.
QString EnsureLossesSystem(const QString& kodp, const QString& region);

// The plant serves the system alone and discharges into it: no other system keeps it as its plant.
void LinkTreatmentPlant(const QString& systemId, const QString& plantId);
// The system's plant is unlinked both ways.
void UnlinkTreatmentPlant(const QString& systemId);

}   // namespace hydrouse
