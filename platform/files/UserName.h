#pragma once
// The login name of the user running the program, as the journals and the module settings keep it.

#include <QString>

// The environment's USER (USERNAME on Windows), else the account's name from the system; empty when
// neither tells it.
QString SystemUserName();

// The journals' stand-in for a user or computer whose name nothing tells.
inline const QString JournalNoName = QStringLiteral("no name");
// A user or computer name as the journal rows keep it: at most 100 characters, JournalNoName for none.
QString JournalName(const QString& name);
