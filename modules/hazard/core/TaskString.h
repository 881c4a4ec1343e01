#pragma once
// The task string of Show: "number;application type;flag;object;list;number;mode", items counted
// from 1, the last one counted without a closing ";".

#include <QString>

namespace heldra {

struct THeldraTask
{
    int TaskNumber = 0;
    bool ProjectMode = false;   // "P" or "p" before the number
    int ApplicationType = 0;
    bool TaskFlag = false;
    QString ObjectText;
    QString ListText;
    int Number = -1;
    int RiskMode = 0;
};

// Raises EConvertError when the task number or the application type is not a whole number.
THeldraTask ParseTaskString(const QString& task);
// A text between apostrophes loses its first and last character.
QString WithoutApostrophes(const QString& text);
// "2000;1;1;5;0;2900": the task string a sibling module gets from this one.
QString SiblingTaskString(int taskNumber, int applicationType, bool taskFlag, const QString& objectText,
                          const QString& projectFlag, int moduleTask);

}   // namespace heldra
