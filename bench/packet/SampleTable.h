#pragma once
// The table both packet benchmarks work on: enterprise-like rows with codes, Cyrillic names with
// quotes, years, amounts, dates and an occasional note.

#include "shared/data/kvMemoryData.h"

#include <memory>

std::unique_ptr<TkvMemoryData> MakeSampleTable(int rows);
// The enterprise code of a row of the sample table.
QString SampleCode(int row);
