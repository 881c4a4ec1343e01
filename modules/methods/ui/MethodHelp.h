#pragma once
// The library's help files.

#include <QString>

namespace methodbook {

// The file of a help name: lower case, ".chm" added unless the name holds "chm", in the folder
// "help" of the program folder unless the name holds "help" itself (then it is taken from the
// program folder).
QString MethodHelpPath(const QString& helpName);
// Opens the help file at the topic (its start for an empty topic); a missing file opens nothing.
void ShowHelp(const QString& helpName, const QString& topic = QString());

}   // namespace methodbook
