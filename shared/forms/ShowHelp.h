#pragma once
// The modules' help: a help file of the host's "help" folder at a topic.

#include <QString>

// Writes the trace line ShowHelp("file","topic"), then hands the file (lower case, ".chm" added
// unless the name holds "chm") and the topic to the Java bridge's help function; without the
// bridge's function the file opens in the system's viewer. A help file that is not there opens
// nothing.
void ShowHelp(const QString& helpFile, const QString& topic);
// Opens the help file at the topic (its start for an empty topic) in the Java bridge's help viewer,
// else in the system's viewer; a file that is not there opens nothing.
void OpenHelpFile(const QString& path, const QString& topic);
// The help file's path: the "help" folder of the program folder, with "\" read as a folder step.
QString HelpFilePath(const QString& helpFile);
// The file of the same name in the "help" folder of the user's documents when a copy is there,
// else the path itself.
QString ResolveHelpFile(const QString& path);
