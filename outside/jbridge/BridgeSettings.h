#pragma once
// The bridge works in the host's folder with the host's settings: ProgramPath is the bridge's own
// folder, and the suite's ini there names the database, the account and the year.

#include "outside/host/HostSettings.h"

// Sets ProgramPath to the bridge's folder on first use.
void UseBridgeFolder();
THostSettings BridgeHostSettings();

class TIBDatabase;
class TIBTransaction;

// Connects the database to the host's database with the host's account and starts the transaction
// as its default one. Raises EIBError.
void OpenHostDatabase(TIBDatabase& database, TIBTransaction& transaction);
