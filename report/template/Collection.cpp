/*
 * Runs an owning, ordered item list whose items find their own index by having the list search for
 * their address, in linear time.
 */
#include "report/template/Collection.h"

#include <algorithm>

int TCollectionItem::Index() const
{
    return collection_ ? collection_->IndexOf(this) : -1;
}

int TCollection::IndexOf(const TCollectionItem* item) const
{
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [item](const auto& owned) { return owned.get() == item; });
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

TCollectionItem* TCollection::Add()
{
    items_.push_back(factory_(this));
    return items_.back().get();
}

void TCollection::Delete(int index)
{
    if (index >= 0 && index < Count())
        items_.erase(items_.begin() + index);
}

void TCollection::Move(int from, int to)
{
    if (from < 0 || from >= Count() || to < 0 || to >= Count() || from == to)
        return;
    // Taken out first, so erasing the slot destroys only an empty pointer; with A B C D, moving 0
    // to 2 gives B C A D.
    auto item = std::move(items_[from]);
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, std::move(item));
}

void TCollection::Assign(const TCollection& source)
{
    // Clear would destroy the source's own items here.
    if (&source == this)
        return;
    Clear();
    for (int i = 0; i < source.Count(); ++i)
        Add()->Assign(*source.Items(i));
}
