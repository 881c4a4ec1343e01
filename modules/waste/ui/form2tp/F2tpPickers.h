#pragma once
// The pickers the 2-TP (waste) and small business forms call in the classifier library and the
// waste directory library, and the viewer of a nature user's general information. Each answers
// what was chosen, empty when the user cancelled.

#include <QString>
#include <QStringList>

namespace waste {

// catlib's multiple choice.
QStringList PickClassifierCodes(const QString& name, int flag1, int flag2, const QString& filter,
                                const QString& current);
// The enterprise's waste list ("klotx") of the waste directory, by the parameter text
// "<enterprise>;01.01.2030": single and multiple choice.
QString PickSourceWaste(const QString& current);
QStringList PickSourceWastes(const QString& current, bool* confirmed = nullptr);
// basicinfo over the card KOD.
void ShowNatureUserInfo(const QString& kod);

}   // namespace waste
