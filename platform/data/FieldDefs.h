#pragma once
// The column definitions a data set reads from its source; fields are created from and bound to
// them by name.

#include "platform/data/DataSetTypes.h"

#include <QString>
#include <vector>

class TDataSet;
class TField;

struct TFieldDef
{
    QString Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;        // characters, decimals (BCD) or bytes
    int Precision = 0;   // digits of a BCD column
    bool Required = false;
    bool ReadOnly = false;
    bool Hidden = false;   // a column the data set uses internally; no default field is made
    int FieldNo = 0;       // 1-based position among the definitions

    // Creates the field of the data set's class for this type, owned by the data set.
    TField* CreateField(TDataSet* dataSet) const;
};

class TFieldDefs
{
public:
    explicit TFieldDefs(TDataSet* dataSet) : dataSet_(dataSet) {}

    int Count() const { return static_cast<int>(defs_.size()); }
    const TFieldDef& operator[](int index) const { return defs_[index]; }
    TFieldDef& operator[](int index) { return defs_[index]; }

    TFieldDef& Add(const QString& name, TFieldType type, int size = 0, bool required = false);
    void Clear() { defs_.clear(); }
    int IndexOf(const QString& name) const;           // ignoring case; -1 when absent
    const TFieldDef* Find(const QString& name) const;  // ignoring case; none when absent
    // Reads the definitions from the data set's source when they are not known yet.
    void Update();

private:
    TDataSet* dataSet_;
    std::vector<TFieldDef> defs_;
};
