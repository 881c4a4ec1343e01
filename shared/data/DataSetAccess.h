#pragma once
// What the report libraries' row callbacks do with a module's data set: read a field's value text and the
// select's parameters (in the Windows-1251 bytes that cross the library border), refresh it.

#include <QByteArray>
#include <optional>

class TDataSet;

// A blob's whole value (a memo as text), any other field's edit text; none when the data set lacks
// the field or reading it fails. IsBlob tells which.
std::optional<QByteArray> FieldValueBytes(TDataSet& dataSet, const char* fieldName, bool* isBlob = nullptr);
// "name=value" lines, each ended by a line feed; none when the data set has no parameters to offer.
std::optional<QByteArray> ParameterLines(TDataSet& dataSet);
// Sets the parameters named by the "name=value" lines of arg (an empty value: NULL) and writes the
// lines back into arg in place, never longer than they came.
void SetParameterLines(TDataSet& dataSet, char* arg);
// Opens a closed data set; runs an open one's select again (through IDataSetParams when it offers
// it, else by closing and opening it).
void RefreshDataSet(TDataSet& dataSet);
