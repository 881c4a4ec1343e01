#pragma once
// What the register window's units share: its data sets by tag (table, select, the column that takes
// the width left and its margin), a field's text and the column stretching.

#include <QString>

class TDataSet;
class TKVGrid;
class TkvIBDataSet;

namespace expert {

struct TDetailSpec
{
    const char* Table;
    const char* Select;
    const char* StretchField;
    int Margin;
};

// By the tags of TMainForm; index 0 is the case list.
extern const TDetailSpec DetailSpecs[8];

QString FieldText(TDataSet* d, const char* field);
// The column of the field takes the grid's width left by the others less the margin.
void StretchColumn(TKVGrid* grid, const QString& field, int margin);

// The current row takes the value (edited unless it already is), is posted and read again in place,
// so that the names the database supplies show.
void PostAndReread(TkvIBDataSet& data, const QString& field, const QString& value);

}   // namespace expert
