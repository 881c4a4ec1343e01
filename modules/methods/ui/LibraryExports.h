#pragma once
// What the library's plug-in exports do, on Unicode texts: the task numbers it serves, the
// reference books and calculation lists by task number, the enterprise window, the list of methods
// as a data packet and the export of all method data. Errors reach the caller (the export shows them).

#include <QByteArray>
#include <QString>

namespace methodbook {

struct TShowConnection
{
    bool Given = false;   // false when the caller passed nil for the database
    QString User, Password, Database;
};

// The book tasks 101 to 176, CR LF after each; with a region and an enterprise code also the method
// numbers the host may ask for. Item 2 of the task string sets the product variant.
QString TaskNumbersText(const QString& enterprise, const QString& region, const QString& task);

// Show: 0 brings the shown book forward, 99999 closes it; 101 to 176 open a book; 100 and 177 to
// 1000 do nothing; any other number opens the calculation list of the method (less 1000 above
// 1000). 1 when the window closed with OK. A task or year that is no number raises EConvertError.
int RunShowTask(const TShowConnection& connection, const QString& enterprise, const QString* year,
                const QString& region, const QString& task);

// The enterprise window, or the list of the given calculations of "-R".
void RunShowMetodics(const QString& folder, const QString& params);

// The methods of the group (0: all) as a Windows-1251 XML data packet.
QByteArray RunListMetodics(int group, const QString& folder);

// The export window of all method data.
void RunExportMetodics();

}   // namespace methodbook
