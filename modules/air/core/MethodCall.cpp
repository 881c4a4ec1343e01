/*
 * Carries a calculation request from the data sets to the method library: the keys are collected
 * from the current rows, turned into parameter text and passed to CallMetodic, whose results come
 * back through the callback. The enterprise's name and the year come from the module's globals
 * PredprName and CurYear, which must be set before the keys are collected. Text stays a QString
 * until the call itself, where it becomes Windows-1251.
 */
#include "modules/air/core/MethodCall.h"

#include "modules/air/core/MethodLibrary.h"

#include "shared/data/ModuleSettings.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/host/Library.h"
#include "platform/text/Encoding.h"

#include <QFile>
#include <QStringList>

TMethodCallKeys ReleaseSourceCallKeys(const TDataSet* releaseSource, const TDataSet* emissionSource,
                                      const QString& enterprise, qint64 calculation, bool withInn)
{
    const auto text = [](const TDataSet* dataSet, const char* name) {
        return dataSet->FieldByName(QLatin1String(name))->AsString();
    };
    TMethodCallKeys keys;
    keys.Calculation = calculation;
    // KODR is taken as the method number only when KOD is 3; with any other KOD the method goes
    // out as 0.
    keys.Method = releaseSource->FieldByName(QStringLiteral("KOD"))->AsInteger() == 3
                      ? releaseSource->FieldByName(QStringLiteral("KODR"))->AsInteger()
                      : 0;
    keys.Enterprise = enterprise;
    keys.WithInn = withInn;
    keys.EnterpriseName = PredprName;
    keys.SourceNumber = emissionSource->FieldByName(QStringLiteral("NIZ"))->AsInteger();
    keys.SourceName = text(emissionSource, "NKIZ");
    keys.ReleaseSourceName = text(releaseSource, "NKOB");
    keys.ReleaseSourceMark = text(releaseSource, "MAR1");
    keys.Year = CurYear;
    return keys;
}

QString MethodCallText(const TMethodCallKeys& keys)
{
    QStringList lines{
        QStringLiteral("-R=%1").arg(keys.Calculation),
        QStringLiteral("-M=%1").arg(keys.Method),
        QStringLiteral("-K=") + keys.Enterprise,
    };
    if (keys.WithInn)
        lines << QStringLiteral("-INN=");
    // Name and mark are joined by a blank, which remains at the end of the line when the mark is
    // empty.
    lines << QStringLiteral("-N=") + keys.EnterpriseName
          << QStringLiteral("-I=%1").arg(keys.SourceNumber)
          << QStringLiteral("-IN=") + keys.SourceName
          << QStringLiteral("-T=") + keys.ReleaseSourceName + QLatin1Char(' ') + keys.ReleaseSourceMark
          << QStringLiteral("-Y=%1").arg(keys.Year)
          << QStringLiteral("-E=TRUE");
    return lines.join(QStringLiteral("\r\n"));
}

bool CallMethodLibrary(const QString& parameters, TMethodResultCallback callback)
{
    QString folder;
    // Sets the folder even when the library is already loaded. A failed load shows only in the
    // missing function below.
    LoadMethodLibrary(folder);
    const auto call = LibraryFunction<CallMetodicFunc>(MethodLibraryHandle, "CallMetodic");
    if (!call)
        return false;
    // The call receives pointers into these two arrays, so they must live until it returns.
    const QByteArray folderText = ToWin1251(folder);
    const QByteArray parameterText = ToWin1251(parameters);
    call(nullptr, nullptr, nullptr, folderText.constData(), parameterText.constData(), callback);
    return true;
}

void CallMethodLibraryQuietly(const QString& parameters, TMethodResultCallback callback)
{
    try {
        CallMethodLibrary(parameters, callback);
    } catch (...) {
        // Freeing resets the shared handle, so the next call loads the library again.
        FreeMethodLibrary();
        if (!QFile::exists(PlatformLibraryName(ProgramPath + QStringLiteral("Methodbook.dll"))))
            WriteMethodsPath(QString());
    }
}
