#pragma once
// wastecat's list of substances: the common list (KLSV) and the enterprise's own substances
// (KLSVP) in one classifier, each answered as its sign ("*" for an own one, a blank for one of the
// common list), its code, ";" and its name.

#include "outside/catlib/ClassifierPicker.h"

#include <QStringList>

// The substances the chooser picks (several when Many); none without a chooser.
QStringList PickSubstanceList(const TDatabaseAccount& account, const QString& enterprise, bool many,
                              const TClassifierPicker::TChooser& choose);
