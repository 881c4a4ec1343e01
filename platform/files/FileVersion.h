#pragma once
// The FileVersion of a program or library file: the build stamps every one with a mark (the name
// "VestraFileVersion", a zero byte, four whole numbers joined by "." and a zero byte), found here in the
// file's bytes without loading the file.

#include <QByteArray>
#include <QString>

// The file's version text, "6.0.0.0"; empty when the file is missing or carries no mark.
QString ReadFileVersion(const QString& path);
// The same over bytes already read.
QString FindFileVersionMark(const QByteArray& bytes);
// The mark as the build writes it, for files the tests make.
QByteArray FileVersionMark(const QString& version);
