#pragma once
// The galvanic coating (18), unorganised sources (20) and battery works (22) windows in the method
// window table, and the summary prints of 18 and 20 in the calculation list's "Печать".

namespace methodbook {

void RegisterGalvanicWindows();

}   // namespace methodbook
