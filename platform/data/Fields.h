#pragma once
// The fields of a data set, in the order controls show them; the data set owns them.

#include "platform/data/Field.h"

#include <QString>
#include <memory>
#include <vector>

class TFields
{
public:
    explicit TFields(TDataSet* dataSet) : dataSet_(dataSet) {}

    int Count() const { return static_cast<int>(list_.size()); }
    TField* operator[](int index) const { return list_[index].get(); }
    int IndexOf(const TField* field) const;

    TField* FindField(const QString& name) const;    // ignoring case; none when absent
    TField* FieldByName(const QString& name) const;  // ignoring case; EDatabaseError when absent
    TField* FieldByNumber(int fieldNo) const;        // the data field bound to a definition

    // Adding and removing need a closed data set (or one being opened).
    TField* Add(std::unique_ptr<TField> field);
    void Remove(TField* field);   // destroys the field
    void Clear();

private:
    TDataSet* dataSet_;
    std::vector<std::unique_ptr<TField>> list_;
};
