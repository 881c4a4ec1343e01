#pragma once
// What a connection and a transaction tell the objects that work on them (statements, data sets,
// event listeners). Such an object registers itself with TIBDatabase::AddLink and
// TIBTransaction::AddLink and unregisters before it goes away.

#include <algorithm>
#include <vector>

class TIBDatabase;
class TIBTransaction;

class TIBLink
{
public:
    // The connection is about to close: close cursors, free statement and event handles.
    virtual void DatabaseClosing(TIBDatabase& database) {}
    // The transaction is about to commit or roll back (not retaining): close cursors.
    virtual void TransactionEnding(TIBTransaction& transaction) {}
    // The connection or transaction object is being destroyed: forget the pointer to it.
    virtual void DatabaseDestroyed(TIBDatabase& database) {}
    virtual void TransactionDestroyed(TIBTransaction& transaction) {}

protected:
    ~TIBLink() = default;
};

// The links of a connection or transaction. Notifications walk a copy, so a link may unlink itself.
class TIBLinkList
{
public:
    void Add(TIBLink* link)
    {
        if (std::find(links_.begin(), links_.end(), link) == links_.end())
            links_.push_back(link);
    }
    void Remove(TIBLink* link) { links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end()); }
    template <typename Notify>
    void ForEach(Notify notify) const
    {
        for (TIBLink* link : std::vector<TIBLink*>(links_))
            notify(*link);
    }

private:
    std::vector<TIBLink*> links_;
};
