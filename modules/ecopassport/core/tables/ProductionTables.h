#pragma once
// The rules of the passport's production tables of section 4 that need no window.

#include <QString>

namespace naturecard {

// The select of table 4.1: the productions commissioned up to the passport year, of the enterprise
// or, in summary mode, of every enterprise whose code begins with it.
QString Table41Select(bool summary);
// A select of one enterprise turned to the summary over the codes that begin with it, and back.
QString SummarySelect(const QString& select, bool summary);

}   // namespace naturecard
