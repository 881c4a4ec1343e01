#pragma once
// The help texts of the parameter reference: the hints of the calculation and data-source fields,
// and the description of a parameter kind the window shows as its own hint.

#include <QString>

QString FormulaHint();
QString DataSourceHint();
// The description of the kind; entering marks the fuller text shown on entering the data-source
// settings. Empty for a kind without one (the window keeps its hint).
QString KindDescription(int kind, bool entering);
// Whether entries of the kind take data-source settings.
bool KindHasDataSource(int kind);
