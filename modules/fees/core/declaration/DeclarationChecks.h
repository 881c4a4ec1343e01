#pragma once
// The control protocol of the declaration from 2019: for the totals and each fee kind the ratio of
// the payable line, the advance payments, the amounts credited from the previous period and the result
// lines, with the four values and the case that applies, and the variables of its print.

#include <QString>
#include <QStringList>
#include <functional>

namespace feecalc {

// False for years up to 2018 (a year text that is not a number counts as 2019).
bool ControlApplies(const QString& yearText);
// The protocol's lines; LineText gives the shown text of a line ("150", "191", ...).
QStringList ControlProtocol(const std::function<QString(const QString&)>& lineText);
// "Наименование=", "ОКТМО=", "год=" and "Результат=" with the protocol joined by CR LF.
QStringList ControlVariables(const QString& shortName, const QString& oktmo, const QString& yearText,
                             const QStringList& protocol);

}   // namespace feecalc
