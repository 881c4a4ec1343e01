#pragma once
// The document flow's variant of the action list: the statuses of documents (DOCS_ACTIONS) on the
// main connection, with the picker.

#include "shared/forms/SetUpActionsWnd.h"

namespace paperflow {

TActionSetUp DocumentStatusSetUp();

}   // namespace paperflow
