#pragma once
// The enterprise navigator a module window works docked in: it takes the module's context (its
// enterprise, region, region filter, year, village flag and fetch limit) over the module's
// transaction, and the window docks into the navigator's frame when that shows.

class TIBTransaction;
class TRFormObj;
class TVestraForm;

// A navigator owned by Window; the caller adds what it opens for an enterprise.
TRFormObj& NewDockingNavigator(TVestraForm* window, TIBTransaction* transaction);
