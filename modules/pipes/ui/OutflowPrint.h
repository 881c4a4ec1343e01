#pragma once
// The printed oil outflow calculation: the sheets the "Печать" item's tag names (0 all, 1 the holes
// ... 6 the totals) with their lines, and the scratch rows of the holes (1, 2, ...), the segments
// (2001, ...) and the two pictures of ΔV3 (5000, 6000).

#include <memory>

namespace pipes {

class THolePrint;
class TWindow42;

void PrintOutflow(TWindow42& window, int tag);
std::unique_ptr<THolePrint> PrepareOutflowPrint(TWindow42& window, int tag);

}   // namespace pipes
