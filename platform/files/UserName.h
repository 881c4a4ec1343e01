#pragma once
// The login name of the user running the program, as the journals and the module settings keep it.

#include <QString>

// The environment's USER (USERNAME on Windows), else the account's name from the system; empty when
// neither tells it.
QString SystemUserName();
