#pragma once
// Editors over a field refuse, as it is typed, a character the field does not take (a letter in a
// number): the edit keeps its text, beeps and shows the platform's message for the text the
// character would have made, in a tip under the edit.

#include <QChar>

class QLineEdit;
class TField;

// True when ch was refused (and the user told so).
bool RefuseTypedChar(QLineEdit* edit, const TField* field, QChar ch);
