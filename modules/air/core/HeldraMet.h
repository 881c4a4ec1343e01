#pragma once
// A calculation of the hazard module chosen through its picker, and values of that calculation.

#include <QString>
#include <QStringList>

// Shows the hazard module's picker of calculations of method MethodId (kind Kind, project kind
// Kind + 999) for the enterprise and region, starting on CalcId, and puts the chosen calculation
// into CalcId. Each line of Fields naming a column of HELDRA_INFO then becomes "NAME=value" with
// that calculation's value, when it has one. True when a calculation is chosen.
bool getHeldraMet(const QString& kodp, const QString& region, int kodNumber, int kind, int methodId,
                  QStringList& fields, const QString& extraFilter, QString& calcId);
