#pragma once
// The event-journal module's task strings and the task numbers it offers the host.

#include <QString>

namespace tattler {

struct TTattlerTask
{
    int Number = 0;
    int AppType = 0;
};

// "task;variant" with further items ignored; raises EConvertError when either is no whole number.
TTattlerTask ParseTattlerTask(const QString& task);
// The tasks of the variant joined by CR LF: the loaders for variant 2, the journal and the
// enterprise loaders otherwise.
QString TattlerTaskNumbers(int appType);

}   // namespace tattler
