#pragma once
// What the host program reads before it starts modules: the suite's ini file beside it and the
// per-user configuration file.

#include <QString>

struct THostSettings
{
    QString DBName;        // [DBPARAMS] DBNAME; empty: the demo database in the user's data folder
    QString DBUser;        // [DBPARAMS] USER
    QString DBPassword;    // [DBPARAMS] PASSWORD
    QString Regions;       // the per-user "regions" property, else [DBPARAMS] REGIONS
    QString KODP;          // [DEFPARAMS] KODP: the enterprise modules start with
    QString Year;          // [DEFPARAMS] YEAR; "0": project data
};

// A missing file or key gives the defaults; a per-user file that cannot be read is passed over.
THostSettings ReadHostSettings(const QString& iniFileName, const QString& userConfigFileName);
// The year the host starts on: the settings' year, or the current one when none is set.
QString StartYear(const THostSettings& settings);

QString HostIniFileName();          // vestra.ini beside the program
QString UserConfigFileName();       // the per-user configuration file the modules also read
QString DemoDatabasePath();         // vestra-demo.fdb in the user's data folder
// The database modules are given: DBNAME, or the demo database when it is empty.
QString DatabaseOf(const THostSettings& settings);
// The first code of a region list such as "77;78" or "45*;46*;", or an empty text.
QString FirstRegion(const QString& regions);
