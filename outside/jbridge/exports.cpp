// The exports of the Java bridge stand-in. Registrations last for one print or save, as the modules
// expect; saved reports are kept in memory by key. LastCall and LastReport let a caller see what the
// bridge was asked and what it built (there is no printer or Java side behind it).

#include "outside/jbridge/BridgeReport.h"

#include "platform/text/Encoding.h"

#include <QFile>
#include <QMap>
#include <algorithm>
#include <vector>

namespace {

std::vector<TBridgeDataSet> registered;
QMap<QByteArray, QByteArray> storedReports;
QByteArray lastCall;
QByteArray lastReport;

QByteArray Text(const char* text)
{
    return text ? QByteArray(text) : QByteArray();
}

void Record(const QByteArrayList& call)
{
    lastCall = call.join('|');
}

// Builds the report from the registered data sets; the registrations end with it.
const QByteArray& BuildRegisteredReport(const char* templateName, const char* params)
{
    lastReport = BuildReport(Text(templateName), Text(params), registered);
    registered.clear();
    return lastReport;
}

}   // namespace

extern "C" {

Q_DECL_EXPORT void AddDataSet(const char* name, JavaRowCallbackFunc rowCallback)
{
    if (!name || !rowCallback)
        return;
    const QByteArray key(name);
    const auto same = std::find_if(registered.begin(), registered.end(),
                                   [&](const TBridgeDataSet& dataSet) { return dataSet.Name == key; });
    if (same != registered.end())
        same->RowCallback = rowCallback;
    else
        registered.push_back({key, rowCallback});
}

Q_DECL_EXPORT int print(const char* templateName, const char* params, std::uint8_t restoreFocus)
{
    Record({"print", Text(templateName), Text(params), QByteArray::number(restoreFocus)});
    BuildRegisteredReport(templateName, params);
    return 1;
}

// 1 when the file was written, else 0.
Q_DECL_EXPORT int saveAs(const char* templateName, const char* params, const char* fileName)
{
    Record({"saveAs", Text(templateName), Text(params), Text(fileName)});
    const QByteArray& report = BuildRegisteredReport(templateName, params);
    QFile file(FromWin1251(Text(fileName)));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(report) == report.size() ? 1 : 0;
}

Q_DECL_EXPORT int saveToDB(const char* templateName, const char* params, const char* key, std::uint8_t flag)
{
    Record({"saveToDB", Text(templateName), Text(params), Text(key), QByteArray::number(flag)});
    storedReports.insert(Text(key), BuildRegisteredReport(templateName, params));
    return 1;
}

// 1 when a report was stored under the key, else 0.
Q_DECL_EXPORT int removeFromDB(const char* key)
{
    Record({"removeFromDB", Text(key)});
    return storedReports.remove(Text(key)) > 0 ? 1 : 0;
}

Q_DECL_EXPORT void WriteKorvecoLog(const char* text)
{
    Record({"WriteKorvecoLog", Text(text)});
}

Q_DECL_EXPORT void CallService(const char* user, const char* password, const char* database, const char* service,
                               const char* params)
{
    Record({"CallService", Text(user), Text(password), Text(database), Text(service), Text(params)});
}

Q_DECL_EXPORT const char* LastCall()
{
    return lastCall.constData();
}

Q_DECL_EXPORT const char* LastReport()
{
    return lastReport.constData();
}

}   // extern "C"
