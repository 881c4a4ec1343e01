// The exports of the Java bridge stand-in: the services the Java host offers the modules, done with
// the suite's own means. Reports are laid out by the suite's report engine from an engine template
// beside the Java template; pickers are catlib's; the property store is the per-user configuration
// file; kept reports live in the host's database. What only the Java host could do (its forms) is
// reported to the user and answered as not done. LastCall and LastReport let a caller see what the
// bridge was asked and which data it read (the data as plain text).

#include "outside/jbridge/BridgeReport.h"
#include "outside/jbridge/BridgeSettings.h"
#include "outside/jbridge/DeclarationBlocks.h"
#include "outside/jbridge/EngineReport.h"
#include "outside/jbridge/ReportStore.h"

#include "outside/host/HostDatabase.h"

#include "report/form/DocRepForm.h"
#include "report/repcore/RepcoreLibrary.h"

#include "shared/data/KLObj.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"

#include "platform/files/UserConfig.h"
#include "platform/db/IBDatabase.h"
#include "platform/db/IBTransaction.h"
#include "platform/host/MethodExports.h"
#include "platform/net/HttpClient.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

std::vector<TBridgeDataSet> registered;
QByteArray lastCall;
QByteArray lastReport;
QByteArray answer;   // the text an export answers, valid until the next such export

QByteArray Text(const char* text)
{
    return text ? QByteArray(text) : QByteArray();
}

QString Unicode(const char* text)
{
    return FromWin1251(Text(text));
}

void Record(const QByteArrayList& call)
{
    lastCall = call.join('|');
}

const char* Answer(const QByteArray& text)
{
    answer = text;
    return answer.constData();
}

// A message box where the process has windows, else a trace line.
void Tell(const QString& text, bool error)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        TraceLog(text);
        return;
    }
    if (error)
        ShowError(text);
    else
        ShowInformation(text);
}

// Reads the registered data sets (the registrations end with it) and builds the report; a failure is
// told to the user and gives none.
std::unique_ptr<TDocRepForm> BuildRegisteredReport(const char* templateName, const char* params)
{
    UseBridgeFolder();
    const std::vector<TBridgeTable> tables = ReadBridgeDataSets(Text(params), registered);
    registered.clear();
    lastReport = ReportText(Text(templateName), Text(params), tables);
    try {
        return BuildEngineReport(Unicode(templateName), Text(params), tables);
    } catch (const Exception& error) {
        Tell(error.Message, true);
        return nullptr;
    }
}

TKLObj& Classifiers()
{
    UseBridgeFolder();
    static TKLObj catlib;
    return catlib;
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

// Shows the report in the engine's viewer: 1 when it was shown, else 0.
Q_DECL_EXPORT int print(const char* templateName, const char* params, std::uint8_t restoreFocus)
{
    Record({"print", Text(templateName), Text(params), QByteArray::number(restoreFocus)});
    std::unique_ptr<TDocRepForm> report = BuildRegisteredReport(templateName, params);
    if (!report)
        return 0;
    const QPointer<TDocRepForm> open(report.get());
    TRepcoreLibrary::RunModal(*report);
    if (!open)
        (void)report.release();   // the viewer freed itself
    return 1;
}

// Prints the report into a PDF file: 1 when the file was written, else 0.
Q_DECL_EXPORT int saveAs(const char* templateName, const char* params, const char* fileName)
{
    Record({"saveAs", Text(templateName), Text(params), Text(fileName)});
    const std::unique_ptr<TDocRepForm> report = BuildRegisteredReport(templateName, params);
    if (!report)
        return 0;
    const QString file = Unicode(fileName);
    if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        Tell(QStringLiteral("Отчет сохраняется только в формате PDF, а не в файл \"%1\"").arg(file), true);
        return 0;
    }
    QFile::remove(file);
    if (PrintReportToPdf(*report, file))
        return 1;
    Tell(QStringLiteral("Не удалось записать отчет в файл \"%1\"").arg(file), true);
    return 0;
}

// Keeps the report, as a PDF document, in the host's database under the path Key: 1 when it was kept.
Q_DECL_EXPORT int saveToDB(const char* templateName, const char* params, const char* key, std::uint8_t flag)
{
    Record({"saveToDB", Text(templateName), Text(params), Text(key), QByteArray::number(flag)});
    if (Text(templateName).isEmpty() || Text(key).isEmpty()) {
        registered.clear();
        return 0;
    }
    const std::unique_ptr<TDocRepForm> report = BuildRegisteredReport(templateName, params);
    if (!report)
        return 0;
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    QFile pdf(file);
    if (!PrintReportToPdf(*report, file) || !pdf.open(QIODevice::ReadOnly)) {
        Tell(QStringLiteral("Не удалось построить отчет для сохранения в базе"), true);
        return 0;
    }
    try {
        StoreReport(Unicode(key), flag, pdf.readAll());
        return 1;
    } catch (const Exception& error) {
        Tell(error.Message, true);
        return 0;
    }
}

// Removes the kept report of the path and those below it: 1 when any was removed, else 0.
Q_DECL_EXPORT int removeFromDB(const char* key)
{
    Record({"removeFromDB", Text(key)});
    if (Text(key).isEmpty())
        return 0;
    UseBridgeFolder();
    try {
        return RemoveStoredReports(Unicode(key)) > 0 ? 1 : 0;
    } catch (const Exception& error) {
        Tell(error.Message, true);
        return 0;
    }
}

Q_DECL_EXPORT void WriteKorvecoLog(const char* kind, const char* text)
{
    Record({"WriteKorvecoLog", Text(kind), Text(text)});
    TraceLog(Unicode(text));
}

Q_DECL_EXPORT void WriteLog(const char* text)
{
    Record({"WriteLog", Text(text)});
    TraceLog(Unicode(text));
}

// The Java report viewer's service: nothing of it runs here. The password is not kept.
Q_DECL_EXPORT void CallService(const char* user, const char*, const char* database, const char* service,
                               const char* params)
{
    Record({"CallService", Text(user), Text(database), Text(service), Text(params)});
    Tell(QStringLiteral("Служба \"%1\" Java-оболочки здесь недоступна").arg(Unicode(service)), false);
}

// The host keeps no period of its own.
Q_DECL_EXPORT std::int32_t getShellPeriod()
{
    Record({"getShellPeriod"});
    return -1;
}

// The host's year ([DEFPARAMS] YEAR); -1 without one.
Q_DECL_EXPORT std::int32_t getShellYear()
{
    Record({"getShellYear"});
    bool ok = false;
    const int year = BridgeHostSettings().Year.toInt(&ok);
    return ok ? year : -1;
}

// Shows the nature user of "id=<code>" from the host's database; creates none, so answers none.
Q_DECL_EXPORT const char* editNu(const char* text)
{
    Record({"editNu", Text(text)});
    const QString request = Unicode(text);
    if (!request.startsWith(QLatin1String("id="))) {
        Tell(QStringLiteral("Создание природопользователя в карточке оболочки здесь недоступно"), false);
        return nullptr;
    }
    const QString code = request.mid(3);
    const THostSettings settings = BridgeHostSettings();
    const QString name = ReadEnterpriseName(DatabaseOf(settings), settings.DBUser, settings.DBPassword, code);
    Tell(name.isEmpty() ? QStringLiteral("Природопользователь с кодом %1 не найден").arg(code)
                        : QStringLiteral("Природопользователь %1: %2").arg(code, name),
         false);
    return nullptr;
}

Q_DECL_EXPORT void changeNu(const char* enterpriseCode, const char* region)
{
    Record({"changeNu", Text(enterpriseCode), Text(region)});
}

// The nature user's general information: the host's list of nature users (the classifier library's
// picker over B0002) standing on the enterprise; the code the user chose, or none.
Q_DECL_EXPORT const char* showNu(const char* enterpriseCode, const char* region, std::int32_t mode, std::uint8_t flag)
{
    Record({"showNu", Text(enterpriseCode), Text(region), QByteArray::number(mode), QByteArray::number(flag)});
    const THostSettings settings = BridgeHostSettings();
    unsigned char start[ShortStringSize] = {};
    ToShortString(Unicode(enterpriseCode), start);
    unsigned char chosen[ShortStringSize] = {};
    Classifiers().Functions.ShowKl(chosen, ToWin1251(settings.DBUser).constData(),
                                   ToWin1251(settings.DBPassword).constData(),
                                   ToWin1251(DatabaseOf(settings)).constData(), "B0002", mode != 0 ? 1 : 0, flag, "",
                                   start);
    const QString code = FromShortString(chosen).trimmed();
    return code.isEmpty() ? nullptr : Answer(ToWin1251(code));
}

// A ready-made block of the payment declaration from the host's database.
Q_DECL_EXPORT const char* getMPXML(const char* request)
{
    Record({"getMPXML", Text(request)});
    try {
        TIBDatabase database;
        TIBTransaction transaction(&database);
        OpenHostDatabase(database, transaction);
        return Answer(ToWin1251(DeclarationBlock(database, Unicode(request))));
    } catch (const Exception& error) {
        return Answer(ToWin1251(QStringLiteral("E") + error.Message));
    }
}

// The forms of the Java host are not part of the suite: none is shown.
Q_DECL_EXPORT std::int32_t ShowJavaForm(const char* enterpriseCode, const char* region, std::int32_t year,
                                        const char* task, std::int32_t flag)
{
    Record({"ShowJavaForm", Text(enterpriseCode), Text(region), QByteArray::number(year), Text(task),
            QByteArray::number(flag)});
    Tell(QStringLiteral("Форма задачи \"%1\" открывается в Java-оболочке и здесь недоступна").arg(Unicode(task)),
         false);
    return -1;
}

// The Java-side emission methods are the Java host's: the call is recorded (the password only as
// given or not) and the user told; no result is sent.
Q_DECL_EXPORT void CallMetodic(const char* user, const char* password, const char* database, const char* folder,
                               const char* params, MethodResultCallback)
{
    Record({"CallMetodic", Text(user), password && *password ? QByteArray("***") : QByteArray(), Text(database),
            Text(folder), Text(params)});
    static const QRegularExpression method(QStringLiteral("^-M=(.*)$"),
                                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    Tell(QStringLiteral("Методика № %1 рассчитывается в Java-оболочке и здесь недоступна")
             .arg(method.match(Unicode(params)).captured(1).trimmed()),
         false);
}

Q_DECL_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                          const char* classifierName, std::uint8_t flag1, std::uint8_t flag2, const char* filter,
                          const unsigned char* position)
{
    Record({"ShowKl", Text(classifierName), Text(filter)});
    Classifiers().Functions.ShowKl(result, user, password, database, classifierName, flag1, flag2, filter, position);
}

Q_DECL_EXPORT std::int32_t ShowKlM(const char* user, const char* password, const char* database,
                                   const char* tableName, char* buffer, std::uint8_t flag1, std::uint8_t flag2,
                                   const char* filter, const unsigned char* position)
{
    Record({"ShowKlM", Text(tableName), Text(filter)});
    return Classifiers().Functions.ShowKlM(user, password, database, tableName, buffer, flag1, flag2, filter,
                                           position);
}

Q_DECL_EXPORT void SetFactory(const char* enterpriseCode)
{
    Record({"SetFactory", Text(enterpriseCode)});
    Classifiers().Functions.SetFactory(enterpriseCode);
}

Q_DECL_EXPORT void SetParam(const char* name, const char* value)
{
    Record({"SetParam", Text(name), Text(value)});
    Classifiers().Functions.SetParam(name, value);
}

Q_DECL_EXPORT std::int32_t GetKlSVPar(const char* user, const char* password, const char* database,
                                      const char* substanceCode, const char* conditions, char* buffer,
                                      std::int32_t parameter, std::int32_t unit)
{
    Record({"GetKlSVPar", Text(substanceCode), Text(conditions)});
    return Classifiers().Functions.GetKlSVPar(user, password, database, substanceCode, conditions, buffer, parameter,
                                              unit);
}

// The property store is the per-user configuration file; none for a missing value.
Q_DECL_EXPORT const char* GetProperty(const char* section, const char* name)
{
    Record({"GetProperty", Text(section), Text(name)});
    const QString value = ReadConfString(Unicode(section), Unicode(name), QString());
    return value.isNull() ? nullptr : Answer(ToWin1251(value));
}

Q_DECL_EXPORT void SetProperty(const char* section, const char* name, const char* value)
{
    Record({"SetProperty", Text(section), Text(name), Text(value)});
    WriteConfString(Unicode(section), Unicode(name), Unicode(value));
}

// Opens the help file (a name in the "help" folder beside the bridge, or a full path) in the
// desktop's viewer; a missing file is told.
Q_DECL_EXPORT void showHelp(const char* helpFile, const char* topic)
{
    Record({"showHelp", Text(helpFile), Text(topic)});
    UseBridgeFolder();
    const QString name = Unicode(helpFile);
    const QString path = QDir::isAbsolutePath(name) ? name : ProgramPath + QStringLiteral("help/") + name;
    if (!QFileInfo(path).isFile()) {
        Tell(QStringLiteral("Файл справки \"%1\" не найден").arg(path), true);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

Q_DECL_EXPORT void getAdminState(const char* first, const char* second)
{
    Record({"getAdminState", Text(first), Text(second)});
}

Q_DECL_EXPORT void getTile(std::int32_t provider, std::int32_t x, std::int32_t y, std::int32_t zoom)
{
    Record({"getTile", QByteArray::number(provider), QByteArray::number(x), QByteArray::number(y),
            QByteArray::number(zoom)});
}

// The host keeps no tile cache of its own: the map downloads its tiles itself, so no tile is fetched.
Q_DECL_EXPORT std::int32_t getTileUrl(std::int32_t provider, std::int32_t x, std::int32_t y, std::int32_t zoom,
                                      const char16_t* url)
{
    Record({"getTileUrl", QByteArray::number(provider), QByteArray::number(x), QByteArray::number(y),
            QByteArray::number(zoom), url ? QString::fromUtf16(url).toUtf8() : QByteArray()});
    return 0;
}

// The body the address answers; none when the request fails.
Q_DECL_EXPORT const char* getInetData(const char* url)
{
    Record({"getInetData", Text(url)});
    try {
        THttpClient client;
        return Answer(ToWin1251(client.GetText(Unicode(url))));
    } catch (const Exception& error) {
        TraceLog(QStringLiteral("getInetData: ") + error.Message);
        return nullptr;
    }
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
