#pragma once
// Case and comparison: the Ansi* forms know Cyrillic; the plain forms change ASCII letters only.

#include <QString>

QString AnsiUpperCase(const QString& text);
QString AnsiLowerCase(const QString& text);
QString UpperCase(const QString& text);   // a-z only
QString LowerCase(const QString& text);   // A-Z only
int AnsiCompareText(const QString& a, const QString& b);   // case-insensitive, Cyrillic aware
int AnsiCompareStr(const QString& a, const QString& b);
int CompareText(const QString& a, const QString& b);       // ASCII case-insensitive
bool AnsiSameText(const QString& a, const QString& b);
bool SameText(const QString& a, const QString& b);
