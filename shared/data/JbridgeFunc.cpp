#include "shared/data/JbridgeFunc.h"

#include "shared/data/KLObj.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"

#include "platform/text/Encoding.h"
#include "platform/text/StringList.h"

#include <QByteArray>
#include <cstring>

namespace {

void Trace(const char* line)
{
    TraceLog(QString::fromLatin1(line));
}

QByteArray Text(const QString& text)
{
    return ToWin1251(text);
}

QString FromBridge(const char* text)
{
    return text ? FromWin1251(text) : QString();
}

}   // namespace

TJavaBridge JavaBridge;

// The stand-bys answer as the host does when it did nothing.
TJavaBridge::TJavaBridge()
    : getShellPeriod("getShellPeriod",
                     []() -> std::int32_t {
                         Trace("function GetShellPeriod not found");
                         return -1;
                     }),
      getShellYear("getShellYear",
                   []() -> std::int32_t {
                       Trace("function GetShellYear not found");
                       return -1;
                   }),
      editNu("editNu",
             [](const char*) -> const char* {
                 Trace("procedure EditNu not found");
                 return nullptr;
             }),
      ShowJavaForm("ShowJavaForm",
                   [](const char*, const char*, std::int32_t, const char*, std::int32_t) -> std::int32_t {
                       Trace("function ShowJavaForm not found");
                       return -1;
                   }),
      changeNu("changeNu", [](const char*, const char*) { Trace("procedure ChangeNu not found"); }),
      showNu("showNu",
             [](const char*, const char*, std::int32_t, std::uint8_t) -> const char* {
                 Trace("function showNu not found");
                 return nullptr;
             }),
      getMPXML("getMPXML", [](const char*) -> const char* { return ""; }),
      AddDataSet("AddDataSet", [](const char*, JavaRowCallbackFunc) { Trace("procedure AddDataSet not found"); }),
      print("print",
            [](const char*, const char*, std::uint8_t) -> int {
                Trace("function PrintReport not found");
                return -1;
            }),
      saveAs("saveAs",
             [](const char*, const char*, const char*) -> int {
                 Trace("function SaveReport not found");
                 return -1;
             }),
      saveToDB("saveToDB",
               [](const char*, const char*, const char*, std::uint8_t) -> int {
                   Trace("function SaveToDB not found");
                   return -1;
               }),
      removeFromDB("removeFromDB",
                   [](const char*) -> int {
                       Trace("function RemoveFromDB not found");
                       return -1;
                   }),
      WriteLog("WriteLog", [](const char*) { Trace("procedure WriteKorvecoLog not found"); }),
      WriteKorvecoLog("WriteKorvecoLog", [](const char*, const char*) { Trace("procedure WriteKorvecoLog not found"); }),
      ShowKl("ShowKl",
             [](unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t, std::uint8_t,
                const char*, const unsigned char*) {
                 Trace("function ViewKL not found");
                 if (result)
                     *result = 0;
             }),
      ShowKlM("ShowKlM",
              [](const char*, const char*, const char*, const char*, char*, std::uint8_t, std::uint8_t, const char*,
                 const unsigned char*) -> std::int32_t {
                  Trace("function ViewKLM not found");
                  return -1;
              }),
      SetFactory("SetFactory", [](const char*) { Trace("procedure KLSetFactorya not found"); }),
      SetParam("SetParam", [](const char*, const char*) { Trace("procedure KLSetParama not found"); }),
      GetKlSVPar("GetKlSVPar",
                 [](const char*, const char*, const char*, const char*, const char*, char*, std::int32_t,
                    std::int32_t) -> std::int32_t {
                     Trace("function GetKlSVPar not found");
                     return -1;
                 }),
      GetProperty("GetProperty",
                  [](const char*, const char*) -> const char* {
                      Trace("function GetProperty not found");
                      return nullptr;
                  }),
      SetProperty("SetProperty",
                  [](const char*, const char*, const char*) { Trace("procedure SetProperty not found"); }),
      showHelp("showHelp", [](const char*, const char*) { Trace("function ShowHelp not found"); }),
      getAdminState("getAdminState", [](const char*, const char*) { Trace("function getAdminState not found"); }),
      getTile("getTile",
              [](std::int32_t, std::int32_t, std::int32_t, std::int32_t) { Trace("function getTile not found"); }),
      getTileUrl("getTileUrl",
                 [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, const char16_t*) -> std::int32_t {
                     Trace("function getTileUrl not found");
                     return 0;
                 }),
      getInetData("getInetData",
                  [](const char*) -> const char* {
                      Trace("function getInetData not found");
                      return nullptr;
                  })
{
}

void TJavaBridge::Bind(LibraryHandle library)
{
    getShellPeriod.Bind(library);
    getShellYear.Bind(library);
    editNu.Bind(library);
    ShowJavaForm.Bind(library);
    changeNu.Bind(library);
    showNu.Bind(library);
    getMPXML.Bind(library);
    AddDataSet.Bind(library);
    print.Bind(library);
    saveAs.Bind(library);
    saveToDB.Bind(library);
    removeFromDB.Bind(library);
    WriteLog.Bind(library);
    WriteKorvecoLog.Bind(library);
    ShowKl.Bind(library);
    ShowKlM.Bind(library);
    SetFactory.Bind(library);
    SetParam.Bind(library);
    GetKlSVPar.Bind(library);
    GetProperty.Bind(library);
    SetProperty.Bind(library);
    showHelp.Bind(library);
    getAdminState.Bind(library);
    getTile.Bind(library);
    getTileUrl.Bind(library);
    getInetData.Bind(library);
}

void BindJavaBridge()
{
    // Bound afresh from the shared handle each time, so the table always belongs to the loaded bridge.
    JavaBridge.Bind(LoadJavaBridgeLibrary());
}

QString BridgeHelpFileName(const QString& helpName)
{
    QString file = helpName.toLower();
    if (!helpName.contains(QLatin1String("chm")))
        file += QStringLiteral(".chm");
    return file;
}

void ShowBridgeHelp(const QString& helpName, const QString& topic)
{
    TraceLog(QStringLiteral("JbridgeFunc.ShowHelp(\"%1\",\"%2\")").arg(helpName, topic));
    BindJavaBridge();
    const QString file = BridgeHelpFileName(helpName);
    TraceLog(QStringLiteral("FShowHelp(\"%1\",\"%2\")").arg(file, topic));
    JavaBridge.showHelp(Text(file).constData(), Text(topic).constData());
    TraceLog(QStringLiteral("JbridgeFunc.ShowHelp end"));
}

void WriteJavaLog(const QString& kind, const QString& text)
{
    BindJavaBridge();
    if (!JavaBridge.WriteKorvecoLog) {
        TraceLog(QStringLiteral("не найдена функция WriteLog"));
        return;
    }
    JavaBridge.WriteKorvecoLog(Text(kind).constData(), Text(text).constData());
}

void EditNatureUser(const QString& enterpriseCode)
{
    BindJavaBridge();
    JavaBridge.editNu(Text(QStringLiteral("id=") + enterpriseCode).constData());
}

int ShowJavaClassifierM(const QString& classifierName, char* outBuffer, const QString& filter,
                        const QString& currentValue, const QStringList* params, TStringList* results, bool flag1,
                        bool flag2)
{
    BindJavaBridge();
    if (params) {
        for (const QString& line : *params) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            const QString name = equals < 0 ? line : line.left(equals);
            const QString value = equals < 0 ? QString() : line.mid(equals + 1);
            if (name.compare(QLatin1String("KODP"), Qt::CaseInsensitive) == 0)
                JavaBridge.SetFactory(Text(value).constData());
            else
                JavaBridge.SetParam(Text(name).constData(), Text(value).constData());
        }
    }
    unsigned char current[256] = {};
    const QByteArray value = Text(currentValue).left(255);
    current[0] = static_cast<unsigned char>(value.size());
    std::memcpy(current + 1, value.constData(), static_cast<size_t>(value.size()));
    const int result = JavaBridge.ShowKlM(Text(DBUser).constData(), Text(DBPassword).constData(),
                                          Text(DBName).constData(), Text(classifierName).constData(), outBuffer,
                                          flag1 ? 1 : 0, flag2 ? 1 : 0, Text(filter).constData(), current);
    if (results && results->Count() > 0) {
        QStringList names;
        for (int i = 0; i < results->Count(); ++i)
            names << results->Names(i);
        TKLObj classifiers;
        for (const QString& name : names)
            results->SetValues(name, classifiers.GetKlValue(name));
    }
    return result;
}

QString GetBridgeProperty(const QString& section, const QString& name)
{
    BindJavaBridge();
    return FromBridge(JavaBridge.GetProperty(Text(section).constData(), Text(name).constData()));
}

void SetBridgeProperty(const QString& section, const QString& name, const QString& value)
{
    BindJavaBridge();
    JavaBridge.SetProperty(Text(section).constData(), Text(name).constData(), Text(value).constData());
}

int GetBridgeTileUrl(int provider, int x, int y, int zoom, const QString& url)
{
    BindJavaBridge();
    return JavaBridge.getTileUrl(provider, x, y, zoom, reinterpret_cast<const char16_t*>(url.utf16()));
}

QString GetBridgeInetData(const QString& url)
{
    BindJavaBridge();
    return FromBridge(JavaBridge.getInetData(Text(url).constData()));
}
