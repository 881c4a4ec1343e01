#pragma once
// The task string the host gives an older module's Show and GetTaskNumbers: "task;variant;read-only"
// (further items ignored).

#include <QString>
#include <optional>

struct TTaskString
{
    int Task = 0;
    int Variant = 1;
    bool ReadOnly = false;
};

// None without a ";". A task number or a variant that is no number (an empty variant too) raises
// EConvertError; so does a read-only item that is no number when more items follow it (as the last
// item it counts as 0).
std::optional<TTaskString> ReadTaskString(const QString& text);
