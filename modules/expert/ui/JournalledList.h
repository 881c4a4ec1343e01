#pragma once
// The data-set events the register's list windows share: a journal row after each post and before
// each delete, the transaction committed retaining after both, and the columns fitted again when a
// post leaves two rows or a delete leaves one.

#include <QString>
#include <functional>

class TDataSet;
class TkvIBDataSet;

namespace expert {

// Journal writes the row's journal entry: action 0 after a post, 1 before a delete.
void SetJournalledListEvents(TkvIBDataSet& data, std::function<void(TDataSet* d, int action)> journal,
                             std::function<void()> resizeColumns);

}   // namespace expert
