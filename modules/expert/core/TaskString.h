#pragma once
// The expertise module's task string: "task;variant" with any further items ignored.

#include <QString>

namespace expert {

struct TExpertTask
{
    int Number = 0;
    int Variant = 0;
};

// Raises EConvertError when the task number or the variant is missing or no integer.
TExpertTask ParseExpertTask(const QString& task);

}   // namespace expert
