#pragma once
// Emissions from the method library: the parameter text that tells the library which enterprise,
// emission source, release source and method a calculation is for, and the call itself. The
// library shows its windows inside the call and hands each result it transfers to the callback as
// an XML data packet, one row per pollutant.

#include <QString>
#include <QtGlobal>

class TDataSet;

// (method number, packet): the packet is zero-terminated Windows-1251 text, null for none.
using TMethodResultCallback = void (*)(int method, const char* packet);
using CallMetodicFunc = void (*)(const char* user, const char* password, const char* database,
                                 const char* folder, const char* parameters, TMethodResultCallback callback);

struct TMethodCallKeys
{
    qint64 Calculation = 0;        // stored calculation to re-open, 0 for a new one
    int Method = 0;                // 0 lets the user choose
    QString Enterprise;
    bool WithInn = true;           // the release card's text carries an empty "-INN" line
    QString EnterpriseName;
    int SourceNumber = 0;          // NIZ of the emission source
    QString SourceName;            // its NKIZ
    QString ReleaseSourceName;     // NKOB of the release source or group
    QString ReleaseSourceMark;     // its MAR1
    int Year = 0;                  // 0 for project data
};

// The keys for the current row of a release source (or group: KOD, KODR, NKOB, MAR1) of the
// emission source (NIZ, NKIZ), in the module's year, with the enterprise's name the module holds.
TMethodCallKeys ReleaseSourceCallKeys(const TDataSet* releaseSource, const TDataSet* emissionSource,
                                      const QString& enterprise, qint64 calculation, bool withInn);

// "-R=..." CR LF "-M=..." ... "-E=TRUE", no line break after the last line.
QString MethodCallText(const TMethodCallKeys& keys);

// Calls CallMetodic of the loaded method library with the text; false when the library is not
// loaded or has no CallMetodic. Errors of the call reach the caller.
bool CallMethodLibrary(const QString& parameters, TMethodResultCallback callback);

// The release card's call: any failure unloads the method library and, when the library's file
// is not in the program folder, clears the method path of the settings; nothing is shown.
void CallMethodLibraryQuietly(const QString& parameters, TMethodResultCallback callback);
