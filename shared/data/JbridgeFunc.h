#pragma once
// The binding of the Java bridge library jbridge, the one loader every use of the bridge goes
// through (Java reports, help, the host's cards, pickers, property store and map services). The
// library is loaded from ProgramPath ("jbridge.dll", by its plain name while ProgramPath is empty)
// and kept until the module unloads. Every function of the table is callable: an export the library
// lacks, or every one when it does not load, is its stand-by, which writes its trace line and
// answers "nothing done". A function tests true only when the library's own export is bound.

#include "platform/host/JavaBridgeExports.h"
#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <QString>
#include <QStringList>

class TStringList;

template <typename Function>
class TBridgeFunction;

template <typename Result, typename... Args>
class TBridgeFunction<Result (*)(Args...)>
{
public:
    using Pointer = Result (*)(Args...);

    TBridgeFunction(const char* exportName, Pointer standBy)
        : exportName_(exportName), standBy_(standBy), function_(standBy)
    {
    }

    Result operator()(Args... args) const { return function_(args...); }
    explicit operator bool() const { return function_ != standBy_; }

    // The library's export of that name, else the stand-by.
    void Bind(LibraryHandle library)
    {
        const auto exported = LibraryFunction<Pointer>(library, exportName_);
        function_ = exported ? exported : standBy_;
    }

private:
    const char* exportName_;
    Pointer standBy_;
    Pointer function_;
};

struct TJavaBridge
{
    TJavaBridge();
    void Bind(LibraryHandle library);

    TBridgeFunction<JavaShellValueFunc> getShellPeriod;
    TBridgeFunction<JavaShellValueFunc> getShellYear;
    TBridgeFunction<JavaEditNuFunc> editNu;
    TBridgeFunction<JavaShowFormFunc> ShowJavaForm;
    TBridgeFunction<JavaChangeNuFunc> changeNu;
    TBridgeFunction<JavaShowNuFunc> showNu;
    TBridgeFunction<JavaGetMPXmlFunc> getMPXML;
    TBridgeFunction<JavaAddDataSetFunc> AddDataSet;
    TBridgeFunction<JavaPrintFunc> print;
    TBridgeFunction<JavaSaveAsFunc> saveAs;
    TBridgeFunction<JavaSaveToDBFunc> saveToDB;
    TBridgeFunction<JavaRemoveFromDBFunc> removeFromDB;
    TBridgeFunction<JavaWriteLogFunc> WriteLog;
    TBridgeFunction<JavaWriteKorvecoLogFunc> WriteKorvecoLog;
    TBridgeFunction<ShowKlFunc> ShowKl;
    TBridgeFunction<ShowKlMFunc> ShowKlM;
    TBridgeFunction<SetFactoryFunc> SetFactory;
    TBridgeFunction<SetParamFunc> SetParam;
    TBridgeFunction<GetKlSVParFunc> GetKlSVPar;
    TBridgeFunction<JavaGetPropertyFunc> GetProperty;
    TBridgeFunction<JavaSetPropertyFunc> SetProperty;
    TBridgeFunction<JavaShowHelpFunc> showHelp;
    TBridgeFunction<JavaAdminStateFunc> getAdminState;
    TBridgeFunction<JavaGetTileFunc> getTile;
    TBridgeFunction<JavaGetTileUrlFunc> getTileUrl;
    TBridgeFunction<JavaGetInetDataFunc> getInetData;
};
extern TJavaBridge JavaBridge;

// Loads the bridge when it is not loaded yet and binds the table to it.
void BindJavaBridge();

// The help file's name as the host's viewer takes it: in lower case, with ".chm" appended unless the
// name as given already holds "chm".
QString BridgeHelpFileName(const QString& helpName);
// Opens the topic of the help file in the host's help viewer, with the trace lines of the call.
void ShowBridgeHelp(const QString& helpName, const QString& topic);
// A line of that kind into the host's log; without the bridge's log writer a trace line tells so.
void WriteJavaLog(const QString& kind, const QString& text);
// The host's card of the nature user with that enterprise code ("id=" and the code).
void EditNatureUser(const QString& enterpriseCode);
// The host's multi-select classifier picker over the module's database account. Each Name=Value line
// of Params goes to SetFactory (name KODP in any case) or SetParam first; afterwards every name of
// Results takes the classifier binding's value of that field. The picker's result.
int ShowJavaClassifierM(const QString& classifierName, char* outBuffer, const QString& filter,
                        const QString& currentValue, const QStringList* params, TStringList* results, bool flag1,
                        bool flag2);
// A value of the host's property store; empty when it has none.
QString GetBridgeProperty(const QString& section, const QString& name);
void SetBridgeProperty(const QString& section, const QString& name, const QString& value);
// Non-zero when the host put the tile into the map's tile cache.
int GetBridgeTileUrl(int provider, int x, int y, int zoom, const QString& url);
// The host's answer for the address; empty when none.
QString GetBridgeInetData(const QString& url);
