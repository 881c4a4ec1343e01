#pragma once
// One run of the update installer over an installed copy: the database engine check, the scripts
// of the update library before and after the structure program SchemaSync, the Install tree copied
// by the version rules, the version recorded, and the document designer data of vura. Every step
// writes a line to update.log in the program folder. Nothing of the installer's folder is used
// before it is found a whole update set signed with the installer's key.

#include "deploy/signing/SignedSet.h"
#include "deploy/upgrader/InstallCopy.h"
#include "deploy/upgrader/VersionRules.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace upgrader {

// install.ini of the installer folder and the folders of the run.
struct TInstallSettings
{
    QString InstallerFolder;   // with a trailing separator
    QString ToolsFolder;
    QString ProgramFolder;     // initially the folder of [DBPARAMS] DBNAME
    QString ProductName;       // [DEFPARAMS] PRNAME
    QString ExeName;           // [DEFPARAMS] EXENAME
    bool OfferServer = false;  // [DEFPARAMS] INTERBASE
    QStringList Mandatory;
};

// The tools folder is the argument, or the installer folder's "Tools".
TInstallSettings ReadInstallSettings(const QString& installerFolder, const QString& toolsArgument);

struct TUpdatePrompts
{
    std::function<void(const QString& status)> Status;
    std::function<bool(const QString& question)> Ask;
    std::function<void(const QString& caption, const QString& message)> ShowError;
    std::function<void(const QString& file, int percent)> OnProgress;
};

class TUpdateRun
{
public:
    TUpdateRun(TInstallSettings settings, TUpdatePrompts prompts);

    bool ServerBox = true;
    bool StructureBox = true;
    // The key the installer's folder must be signed with before anything of it is loaded, copied or run.
    QByteArray UpdateKey = BuiltInUpdateKey();

    // The installed program's file version against the installer's own (the marks of their files).
    TVersionCheck CheckVersions(const QString& installerFile) const;
    // The program folder's ini: EXENAME with ".ini" ("tarvik.ini" for tarvik.exe).
    QString ProgramIni() const;
    // The whole update after the check; false when a step failed (told to the user and logged).
    bool Perform(const TVersionCheck& check);
    void WriteLog(const QString& text);

    // Where the engine of the database server lies, or empty when its package is not installed.
    static QString FindServerEngine();

private:
    void checkUpdateTools() const;
    void checkServer();
    void updateProgramFiles(const TVersionCheck& check);
    void runBeforeScripts();
    void runSchemaSync();
    void runUpdateScripts();
    void loadDocumentDesigner();
    std::optional<TUpdaterList> askUpdater();

    TInstallSettings settings_;
    TUpdatePrompts prompts_;
    QString logPath_;
};

}
