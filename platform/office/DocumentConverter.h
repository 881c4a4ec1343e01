#pragma once
// Old binary Word documents (.doc) carry their bookmarks where only a word processor reads them: a
// document converter from the system's packages (LibreOffice) turns them into .docx first.

#include <QString>

// Whether the file needs converting before its bookmarks can be filled.
bool IsBinaryWordDocument(const QString& path);
// Converts the file into a .docx beside it and returns the new file's path; empty when no converter
// is installed or the conversion failed.
QString ConvertToDocx(const QString& path);
