#pragma once
// The records chosen in a multi-selecting grid, kept as bookmarks of its data set in the data
// set's bookmark order.

#include "platform/data/DataSetTypes.h"

#include <functional>
#include <vector>

class TDataSet;

class TBookmarkList
{
public:
    // dataSet: the grid's data set at the time of asking (none while the grid is unlinked);
    // changed: repaints the grid after a change.
    TBookmarkList(std::function<TDataSet*()> dataSet, std::function<void()> changed)
        : dataSet_(std::move(dataSet)), changed_(std::move(changed))
    {
    }

    int Count() const { return static_cast<int>(items_.size()); }
    const TBookmark& operator[](int index) const { return items_[index]; }
    void Clear();
    bool Find(const TBookmark& bookmark) const;
    // Whether the current record is chosen; setting it chooses or drops it.
    bool CurrentRowSelected() const;
    void SetCurrentRowSelected(bool value);

private:
    int position(const TBookmark& bookmark, bool& found) const;

    std::function<TDataSet*()> dataSet_;
    std::function<void()> changed_;
    std::vector<TBookmark> items_;
};
