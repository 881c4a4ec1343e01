#pragma once
// What the calculation lists ask of the database: numbering new emission sources and
// calculations, copying a calculation with its method's input data, and the calculation row made
// for a caller's given identifier.

#include <QString>
#include <cstdint>

namespace methodbook {

// One above the highest source number of the enterprise among the air module's sources of year 0
// (B0302, when the database has it) and the method's sources (NIZLIST).
int NextSourceNumber(const QString& enterprise, int method);
// One above the highest calculation number of the enterprise, method and source (1 when none).
int NextCalculationNumber(const QString& enterprise, int method, int source);
// Copies the method's input data of one calculation to another (procedure COPYMETODICS) and
// commits retaining.
void CopyMethodData(int method, std::int64_t fromId, std::int64_t toId);
// When no calculation of the given identifier exists and HELDRA_FAILURE keeps a row of it: the
// calculation row of the current call ("-M", "-IN", "-I", "-EU") is inserted under that
// identifier, uncommitted. Returns whether a row was inserted; database errors (an "-EU" that is
// no whole number) reach the caller.
bool InsertGivenCalculation(const QString& givenId);

}   // namespace methodbook
