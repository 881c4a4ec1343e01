#pragma once
// The task string the host gives an older module's Show and GetTaskNumbers: "task;variant;read-only;rest".

#include <QString>
#include <optional>

struct TTaskString
{
    int Task = 0;
    int Variant = 1;
    bool ReadOnly = false;
    QString Rest;   // the text after the third ';'
};

// None without a ";". A task number or a variant that is no number (an empty variant too) raises
// EConvertError; so does a read-only item that is no number when more items follow it (as the last
// item it counts as 0).
std::optional<TTaskString> ReadTaskString(const QString& text);

// "Show" task string of another module's task: Task, ";1", ";1" or ";0" by ReadOnly, and ";" with
// Extra when one is given.
QString OtherModuleTaskString(const QString& task, bool readOnly, const QString& extra);
