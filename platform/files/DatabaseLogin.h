#pragma once
// The database connection of the suite's ini file, section [DBPARAMS]: DBNAME, USER and PASSWORD.
// The environment's ISC_USER and ISC_PASSWORD, when set, take the place of the file's user and
// password, so a password need not be kept in the file. The password is for the connection only:
// callers never write it to a log or show it.

#include <QString>

struct TDatabaseLogin
{
    QString DbName;
    QString User;
    QString Password;
    // For the log and the user: the file keeps a password that other users of the computer can
    // read. Empty otherwise.
    QString Warning;
};

// The user is DefaultUser when neither the environment nor the file names one.
TDatabaseLogin ReadDatabaseLogin(const QString& iniFile, const QString& defaultUser);
