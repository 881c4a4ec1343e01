#pragma once
// The first start without a configured database: the demo database and its document store are made
// in the user's data folder while a window shows which script runs and how far it has come.

#include "outside/host/HostSettings.h"

#include <QString>

// Makes what is missing of the demo database and document store; an empty text on success, else the reason.
QString MakeDemoDatabaseShowingProgress(const THostSettings& settings);
