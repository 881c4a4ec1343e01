#pragma once
// What the walk finds wrong in the text of a message box: words a Russian user cannot read, a word of
// the suite's own misspelt, and a file of the program reported missing.

#include <QString>
#include <QStringList>

// The faults of one message's text, each said in a line; none for a good message.
QStringList MessageFaults(const QString& text);
