#pragma once
// Running the Java host inside the launcher's process: the runtime library found (the registry's
// Java version where the system has one, else [APPPARAMS] JvmPath of vestra.ini), the class path
// gathered from the class folders, the virtual machine created once, the host's main class called
// with "-log" and the launcher's arguments, and its isRun asked once a second until the host ends.

#include <QString>
#include <QStringList>

namespace vestra5 {

// The Java version read while looking for the runtime library; kept for the whole run.
QString KeptJavaVersion();

// The runtime library's path; sets the kept Java version.
QString FindJvmLibrary(const QString& programFolder);

// ";" + relative folder + the file's relative path for every file whose lower-cased name holds
// ".jar" after its first character, in the folder and its subfolders (not those whose name begins
// with "."), in the order the file system lists them.
QString CollectJarFiles(const QString& baseFolder, const QString& relativeFolder);

// The explicit class path, else "." (or ".;" + extra entries) followed by the jars of the folders.
QString BuildClassPath(const QString& baseFolder, const QStringList& classFolders, const QString& explicitClassPath,
                       const QString& extraEntries);
// "-Djava.security.policy=java.policy " or "...=.java.policy " by the file in the folder; else empty.
QString SecurityPolicyOption(const QString& baseFolder);

// Creates the virtual machine (once per process); raises Exception naming the library or the creation's error code.
void StartJavaVM(const QString& baseFolder, const QStringList& classFolders, const QString& explicitClassPath,
                 const QString& extraEntries);

// Runs the main class's main with the leading arguments and the launcher's own, then asks isRun
// once a second until it answers false. False (after the error boxes) when the host could not run.
bool RunJavaMain(const QString& baseFolder, const QStringList& classFolders, const QString& mainClass,
                 const QStringList& leadingArguments, const QStringList& arguments, const QString& extraEntries,
                 const QString& explicitClassPath);

// True when the kept version is empty or sorts below "1.8" as text.
bool IsJavaTooOld();
bool IsJavaVersionTooOld(const QString& version);

// Handles the paint requests waiting in the thread's queue, nothing else.
void PumpPaintMessages();

}   // namespace vestra5
