#pragma once
// Printing through reports of the Java host: the Java bridge builds the report and reads the
// module's data sets row by row through JavaRowCallback. A module registers every data set of the
// report under the name its template uses, then prints or saves; the registrations last for that
// one call. The bridge is bound through JbridgeFunc; every operation below binds it first.

#include "platform/host/JavaBridgeExports.h"

#include <QString>
#include <cstdint>

class TDataSet;

// Registers DataSet under Name (an earlier data set of that name is dropped); without the bridge
// nothing is registered.
void AddJavaReportDataSet(const QString& name, TDataSet* dataSet);

// Each returns the bridge's result, 0 without the bridge or the function, and ends the
// registrations. RestoreFocus brings the window that had the focus back to the front afterwards.
int PrintJavaTemplate(const QString& templateName, const QString& params, bool restoreFocus);
int SaveJavaReportAs(const QString& templateName, const QString& params, const QString& fileName);
int SaveJavaReportToDB(const QString& templateName, const QString& params, const QString& key, bool flag);
int RemoveJavaReportFromDB(const QString& key);

// The bridge's questions about a registered data set:
//   1  "1" at the end, else "0" (an unregistered name is always at its end)
//   2  opens a closed data set; the field names, separated by line feeds
//   3  the next row unless at the end; "1" while a row is current
//   8  Arg a field name: the blob's whole value or the edit text, Length its bytes, IsBlob 1 for a blob
//  10  opens a closed data set; "1" while a row is current
//  18  the select's parameters as "name=value" lines (data sets offering IDataSetParams)
//  19  Arg "name=value" lines: sets those parameters (an empty value: NULL)
//  20  refresh: an in-memory data set only goes to its first row; "1" while a row is current
//  22  the first row; its number
// The answer lives until the next call; null answers nothing.
const char* JavaRowCallback(int request, const char* dataSetName, char* arg, std::int32_t* length,
                            std::uint8_t* isBlob);
