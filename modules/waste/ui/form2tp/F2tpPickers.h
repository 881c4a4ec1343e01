#pragma once
// The pickers the 2-TP (waste) and small business forms call in the classifier library and the
// waste directory library, and the viewer of a nature user's general information. Each answers
// what was chosen, empty when the user cancelled. Beside them what a pick writes into a waste line.

#include <QString>
#include <QStringList>

class TDataSet;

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
// basicinfo as a picker of nature users: the chosen code, empty when none.
QString PickNatureUser();

// What a pick writes into the current waste line (a new line when there is none), posted: the
// FKKO code with its catalogue name and, unless the code ends in "0", its hazard class; the group
// of hazardous properties with its name, or none.
void ApplyFkkoCode(TDataSet* lines, const QString& code);
void ApplyPropertyGroup(TDataSet* lines, const QString& kso);
void ClearPropertyGroup(TDataSet* lines);

}   // namespace waste
