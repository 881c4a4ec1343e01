#pragma once
// Reference values of a substance from the classifier library: the answer lines of its GetKlSVPar
// for a parameter under the conditions, and that answer read as a number.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace heldra {

// The conditions the reference values of the calculators are asked under.
inline const QString ReferenceConditionsCold = QStringLiteral("1=216;-5\r\n2=402;760\r\n");
inline const QString ReferenceConditionsWarm = QStringLiteral("1=216;20\r\n2=402;760\r\n");

// The library's count of answer lines, the lines in Buffer; the library must be bound.
std::int32_t AskSubstanceReference(const QString& code, const QString& conditions, int parameter, int qualifier,
                                   QByteArray& buffer);
// The answer as a number; none without the library or an answer.
std::optional<double> SubstanceReferenceNumber(const QString& code, const QString& conditions, int parameter,
                                               int qualifier);

}   // namespace heldra
