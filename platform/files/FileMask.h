#pragma once
// File-name masks as the old system shell read them: "?" stands for exactly one character, "*" for
// any run of characters (none included), letter case never matters.

#include <QString>

bool MatchesMask(const QString& fileName, const QString& mask);

// The number of entries of a folder whose names match a mask given with its folder
// ("/data/in/????????.ZF?"): files and folders alike, hidden ones too, never "." and "..".
// A folder that does not exist has none.
int CountFiles(const QString& pathMask);
