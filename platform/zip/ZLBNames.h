#pragma once
// Names inside the package archive. Stored folders use backslashes; names compare after lower-casing the
// Latin letters A to Z only. Names read from an archive are outside input: they are mapped onto local
// folders so that extraction never leaves the folder extracted into.

#include <QByteArray>
#include <QString>

// Splits a path (either separator) into its folder in archive form, with its trailing backslash, and
// its file name. With dropDrive everything up to and including the first colon leaves the folder.
void ZLBSplitName(const QString& path, bool dropDrive, QString& folder, QString& fileName);
// The folder and file name joined in archive form, as an entry's stored name reads.
QString ZLBStoredName(const QString& path, bool dropDrive);

bool ZLBSameName(const QString& a, const QString& b);

// The Windows-1251 bytes of a name or folder field, cut to the field's 255 bytes.
QByteArray ZLBNameField(const QString& text);

// A name that stays inside the folder it is written to: not empty, not "." or "..", and without
// separators, drive colon or NUL.
bool ZLBIsPlainFileName(const QString& name);
// The local folder an entry is extracted into: destFolder (the current folder when empty), followed by
// the parts of the stored folder when withPath. False, leaving folder unset, when a part of the stored
// folder would lead outside destFolder.
bool ZLBLocalFolder(const QString& destFolder, const QString& storedFolder, bool withPath, QString& folder);
