#pragma once
// Which enterprises a user of the host may open.

#include <QString>

class TIBDatabase;
class TIBTransaction;

// True when the user may open the enterprise: CHECKNUACCESS 1 in USERS, a USER_FACTORY_ACCESS row of
// the user and that enterprise, or no USER_FACTORY_ACCESS row of the user at all. Reads in the
// transaction (started when it is not), which stays open.
bool HasFactoryAccess(TIBDatabase& database, TIBTransaction& transaction, const QString& user, const QString& kodp);
