#pragma once
// File-name routines: folders end with a delimiter, extensions include their dot. The delimiter is '/';
// on Windows '\' counts as one too.

#include <QChar>
#include <QString>

inline constexpr QChar PathDelimiter = QLatin1Char('/');

bool IsPathDelimiter(QChar c);
// "a/b" -> "a/b/". An empty path stays empty: it means the current folder, never the root.
QString IncludeTrailingPathDelimiter(const QString& path);
QString ExtractFilePath(const QString& fileName);   // "a/b.txt" -> "a/"
QString ExtractFileName(const QString& fileName);   // "a/b.txt" -> "b.txt"
QString ExtractFileExt(const QString& fileName);    // "a/b.txt" -> ".txt"; "" without an extension
// Replaces (or adds) the extension of the last path item: ChangeFileExt("a/b.dll", ".ini") -> "a/b.ini".
QString ChangeFileExt(const QString& fileName, const QString& extension);
bool FileExists(const QString& fileName);           // a file, not a folder
bool DirectoryExists(const QString& path);
// Creates the folder with every missing parent; true when the folder exists afterwards.
bool ForceDirectories(const QString& path);
