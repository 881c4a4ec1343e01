#include "platform/ui/BookmarkList.h"

#include "platform/data/DataSet.h"

#include <algorithm>

void TBookmarkList::Clear()
{
    if (items_.empty())
        return;
    items_.clear();
    changed_();
}

int TBookmarkList::position(const TBookmark& bookmark, bool& found) const
{
    const TDataSet* dataSet = dataSet_();
    found = false;
    if (!dataSet || bookmark.isEmpty())
        return 0;
    const auto at = std::lower_bound(items_.begin(), items_.end(), bookmark,
                                     [dataSet](const TBookmark& a, const TBookmark& b) {
                                         return dataSet->CompareBookmarks(a, b) < 0;
                                     });
    found = at != items_.end() && dataSet->CompareBookmarks(*at, bookmark) == 0;
    return static_cast<int>(at - items_.begin());
}

bool TBookmarkList::Find(const TBookmark& bookmark) const
{
    bool found = false;
    position(bookmark, found);
    return found;
}

bool TBookmarkList::CurrentRowSelected() const
{
    const TDataSet* dataSet = dataSet_();
    return dataSet && dataSet->Active() && Find(dataSet->GetBookmark());
}

void TBookmarkList::SetCurrentRowSelected(bool value)
{
    const TDataSet* dataSet = dataSet_();
    if (!dataSet || !dataSet->Active())
        return;
    const TBookmark current = dataSet->GetBookmark();
    if (current.isEmpty())
        return;
    bool found = false;
    const int at = position(current, found);
    if (found == value)
        return;
    if (value)
        items_.insert(items_.begin() + at, current);
    else
        items_.erase(items_.begin() + at);
    changed_();
}
