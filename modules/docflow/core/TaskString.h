#pragma once
// The document-flow module's task strings and the digits of a number typed among other characters.

#include <QString>

namespace paperflow {

struct TPaperflowTask
{
    int Number = 0;
    int AppType = 0;
    bool ReadOnly = false;
};

// "task;variant;read-only" with further items ignored; raises EConvertError when the task number or
// the variant is missing or no whole number.
TPaperflowTask ParsePaperflowTask(const QString& task);
// The first ';'-closed field as a number: 0 when it is no number or no ';' closes it.
int ClosedTaskNumber(const QString& task);
// The characters 0 to 9 of Text in their order as a number; 0 when none is left or they do not fit.
int DigitsToInt(const QString& text);

}   // namespace paperflow
