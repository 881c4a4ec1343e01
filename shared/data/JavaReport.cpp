#include "shared/data/JavaReport.h"

#include "shared/data/DataSetAccess.h"
#include "shared/data/DataSetParams.h"
#include "shared/data/JbridgeFunc.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/text/StringList.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>

namespace {

// The registered data sets by name (ignoring case), in order of registration.
TStringList JavaDataSets;
// The last answer of the row callback.
QByteArray JavaTextBuffer;

using TAnswer = std::optional<QByteArray>;

TAnswer Flag(bool value)
{
    return QByteArray(value ? "1" : "0");
}

bool RowIsCurrent(const TDataSet& dataSet)
{
    return dataSet.Active() && !dataSet.Eof();
}

void OpenWhenClosed(TDataSet& dataSet)
{
    if (!dataSet.Active())
        dataSet.Open();
}

TAnswer FieldNames(TDataSet& dataSet)
{
    OpenWhenClosed(dataSet);
    QStringList names;
    for (int i = 0; i < dataSet.Fields().Count(); ++i)
        names.append(dataSet.Fields()[i]->FieldName);
    return ToWin1251(names.join(QLatin1Char('\n')));
}

TAnswer FieldValue(TDataSet& dataSet, const char* fieldName, std::int32_t* length, std::uint8_t* isBlob)
{
    bool blob = false;
    TAnswer value = FieldValueBytes(dataSet, fieldName, &blob);
    if (length)
        *length = value ? static_cast<std::int32_t>(value->size()) : 0;
    if (isBlob)
        *isBlob = value && blob ? 1 : 0;
    return value;
}

TAnswer Refresh(TDataSet& dataSet)
{
    if (auto* memoryData = dynamic_cast<TkvMemoryData*>(&dataSet))
        memoryData->First();
    else
        RefreshDataSet(dataSet);
    return Flag(RowIsCurrent(dataSet));
}

TAnswer Answer(TDataSet& dataSet, int request, char* arg, std::int32_t* length, std::uint8_t* isBlob)
{
    switch (request) {
    case 1:
        return Flag(dataSet.Eof());
    case 2:
        return FieldNames(dataSet);
    case 3:
        if (!dataSet.Eof())
            dataSet.Next();
        return Flag(RowIsCurrent(dataSet));
    case 8:
        return FieldValue(dataSet, arg, length, isBlob);
    case 10:
        OpenWhenClosed(dataSet);
        return Flag(RowIsCurrent(dataSet));
    case 18:
        return ParameterLines(dataSet);
    case 19:
        SetParameterLines(dataSet, arg);
        return std::nullopt;
    case 20:
        return Refresh(dataSet);
    case 22:
        dataSet.First();
        return QByteArray::number(dataSet.RecNo());
    default:
        return std::nullopt;
    }
}

// Registrations last for one print or save.
void EndRegistrations()
{
    JavaDataSets.Clear();
    JavaTextBuffer.clear();
}

}   // namespace

void AddJavaReportDataSet(const QString& name, TDataSet* dataSet)
{
    BindJavaBridge();
    if (!JavaBridge.AddDataSet)
        return;
    JavaBridge.AddDataSet(ToWin1251(name).constData(), JavaRowCallback);
    const int earlier = JavaDataSets.IndexOf(name);
    if (earlier >= 0)
        JavaDataSets.Delete(earlier);
    JavaDataSets.AddObject(name, dataSet);
}

int PrintJavaTemplate(const QString& templateName, const QString& params, bool restoreFocus)
{
    BindJavaBridge();
    const QPointer<QWindow> focused = restoreFocus ? QGuiApplication::focusWindow() : nullptr;
    const auto finish = qScopeGuard([&] {
        EndRegistrations();
        if (focused) {
            focused->raise();
            focused->requestActivate();
        }
    });
    TraceLog(QStringLiteral("Assigned(PrintReport)=") +
             (JavaBridge.print ? QStringLiteral("true") : QStringLiteral("false")));
    if (!JavaBridge.print)
        return 0;
    TraceLog(QStringLiteral("print show  ") + templateName + QStringLiteral("  ") + params);
    const int result = JavaBridge.print(ToWin1251(templateName).constData(), ToWin1251(params).constData(),
                                        restoreFocus ? 1 : 0);
    TraceLog(QStringLiteral("print end"));
    return result;
}

int SaveJavaReportAs(const QString& templateName, const QString& params, const QString& fileName)
{
    BindJavaBridge();
    const auto finish = qScopeGuard([] { EndRegistrations(); });
    if (!JavaBridge.saveAs)
        return 0;
    return JavaBridge.saveAs(ToWin1251(templateName).constData(), ToWin1251(params).constData(),
                             ToWin1251(fileName).constData());
}

int SaveJavaReportToDB(const QString& templateName, const QString& params, const QString& key, bool flag)
{
    BindJavaBridge();
    const auto finish = qScopeGuard([] { EndRegistrations(); });
    if (!JavaBridge.saveToDB)
        return 0;
    return JavaBridge.saveToDB(ToWin1251(templateName).constData(), ToWin1251(params).constData(),
                               ToWin1251(key).constData(), flag ? 1 : 0);
}

int RemoveJavaReportFromDB(const QString& key)
{
    BindJavaBridge();
    if (!JavaBridge.removeFromDB)
        return 0;
    return JavaBridge.removeFromDB(ToWin1251(key).constData());
}

const char* JavaRowCallback(int request, const char* dataSetName, char* arg, std::int32_t* length,
                            std::uint8_t* isBlob)
{
    JavaTextBuffer.clear();
    // The bridge is outside code: no exception may unwind into it, so a data set's error ends here.
    try {
        const int index = dataSetName ? JavaDataSets.IndexOf(FromWin1251(dataSetName)) : -1;
        const TAnswer answer = index < 0
                                   ? (request == 1 ? Flag(true) : std::nullopt)
                                   : Answer(*static_cast<TDataSet*>(JavaDataSets.Objects(index)), request, arg,
                                            length, isBlob);
        if (!answer)
            return nullptr;
        JavaTextBuffer = *answer;
        return JavaTextBuffer.constData();   // never null: an empty answer is still an answer
    } catch (const std::exception& error) {
        TraceLog(QStringLiteral("JavaRowCallback %1 %2: %3")
                     .arg(request)
                     .arg(FromWin1251(dataSetName ? dataSetName : ""), QString::fromUtf8(error.what())));
    } catch (...) {
        TraceLog(QStringLiteral("JavaRowCallback %1: unknown error").arg(request));
    }
    return nullptr;
}
