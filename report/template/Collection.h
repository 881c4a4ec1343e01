#pragma once
// An owning list of items that know their list, as the template's item lists are kept: the list
// makes its items through the factory it was given, so one list class serves every item class.

#include <functional>
#include <memory>
#include <vector>

class TCollection;

class TCollectionItem
{
public:
    explicit TCollectionItem(TCollection* collection) : collection_(collection) {}
    virtual ~TCollectionItem() = default;
    TCollectionItem(const TCollectionItem&) = delete;
    TCollectionItem& operator=(const TCollectionItem&) = delete;

    TCollection* Collection() const { return collection_; }
    int Index() const;
    // Copies what the item class keeps from an item of a kind it knows; other sources change nothing.
    virtual void Assign(const TCollectionItem& source) {}

private:
    TCollection* collection_;
};

class TCollection
{
public:
    using TItemFactory = std::function<std::unique_ptr<TCollectionItem>(TCollection*)>;

    explicit TCollection(TItemFactory factory) : factory_(std::move(factory)) {}
    virtual ~TCollection() = default;
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;

    // A collection whose items are of class T (constructed with the collection).
    template <class T>
    static TItemFactory FactoryOf()
    {
        return [](TCollection* owner) { return std::make_unique<T>(owner); };
    }

    int Count() const { return static_cast<int>(items_.size()); }
    TCollectionItem* Items(int index) const { return items_.at(index).get(); }
    template <class T>
    T* ItemAs(int index) const { return dynamic_cast<T*>(Items(index)); }
    int IndexOf(const TCollectionItem* item) const;

    TCollectionItem* Add();
    void Delete(int index);
    // The item at from goes to index to; the items between shift by one.
    void Move(int from, int to);
    void Clear() { items_.clear(); }
    // Replaces the items by new ones, each assigned from the source's item at its place.
    void Assign(const TCollection& source);

private:
    TItemFactory factory_;
    std::vector<std::unique_ptr<TCollectionItem>> items_;
};
