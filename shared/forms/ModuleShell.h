#pragma once
// The shell the newer module libraries (fire depots, dam breaches, energy passports) share around
// their exports: the task string, the host values of SetParam, the work context a Show sets, the
// document-flow library bound for one call, and the frame of Show itself (wait window, data module,
// change-notice listener, error box). Each library links its own copy, so each keeps its own values.

#include "platform/host/WindowHandle.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

inline const QString LoadingDataText = QStringLiteral("Подождите, идет загрузка данных...");

// A task string's fields, parted by ';' after one ';' is appended (a text without any is one field).
struct TShellTask
{
    QStringList Fields;

    // Field N counted from 1; empty beyond the last.
    QString Field(int n) const { return n >= 1 && n <= Fields.size() ? Fields.at(n - 1) : QString(); }
    // Field 2 as an integer, 1 when it is none.
    int Variant() const;
    // The first four characters of field 1 as an integer, 4 when they are none.
    int Code() const;
};
TShellTask ParseShellTask(const QString& task);

// The task numbers joined by a line feed and a carriage return (nothing after the last), kept in
// the library's buffer, which grows as needed and stays until the next call.
const char* KeepTaskNumbers(const QStringList& numbers);

// ---- SetHandle, SetFactory and SetParam ----
// The body of SetHandle: the window owns the module's windows from now on; none is ignored. 0, or 1
// when that failed.
int SetShellHandle(WindowHandle handle);
// The body of SetParam over the host's Windows-1251 texts (see SetShellParam).
void SetShellParamText(const char* name, const char* value);
// Name=Value with the name upper-cased, replacing an earlier value; an empty value removes it. The
// name REGLIST fills the region lists instead: items parted by ',', an item with "*" going (without
// its last character) to the prefixes, any other to the codes.
void SetShellParam(const QString& name, const QString& value);
// The stored value of the name (upper-cased); empty when it has none.
QString ShellParam(const QString& name);
// Whether any parameter was ever stored.
bool ShellParamsStored();
const QStringList& ShellRegionCodes();
const QStringList& ShellRegionPrefixes();

// ---- one Show ----
// Sets the enterprise (trimmed), the region (trimmed, "0" empty) and the year (0 the current one).
// An enterprise that is the same number as the region is cleared. A year that is no integer, and an
// enterprise and a region both given that are not both integers, raise EConvertError.
void SetShellWorkContext(const QString& kodp, const QString& year, const QString& region);

// The document-flow library paperflow of the module folder for the time of one call: its SetHandle
// is given the application window, and 0 before it is freed. Nothing happens without the file.
void BindPaperflow();
void ReleasePaperflow();

struct TShellCall
{
    QString User, Password, Database, Kodp, Year, Region, Task;
};

// The frame of one call: under the wait window "Подождите, идет загрузка данных..." the module
// folder and the libraries of one call are set, SetContext sets the work context and the account,
// the data module is opened and the change-notice listener started ([DBPARAMS] PORT of the ini), and
// Run runs (it frees the wait window of the slot it is given when its window shows). An error is
// shown in a box "Ошибка: " + message under the caption and gives -1; 0 otherwise.
int RunShellFrame(const QString& caption, const std::function<void()>& setContext,
                  const std::function<void(int waitSlot)>& run);

// A task of a newer module: the product variant from field 2; "0" and "99999" return 0 at once;
// otherwise the frame above with the call's work context and account, running Dispatch.
using TShellDispatch = std::function<void(const TShellTask& task, int waitSlot)>;
int RunShellShow(const TShellCall& call, const QString& caption, const TShellDispatch& dispatch);

// Frees the wait window, then the box "Приложение с кодом N отсутствует" under the caption.
void ShowUnknownTask(int code, const QString& caption, int waitSlot);
// The box for an error that ended a call: "Ошибка: " and the current exception's message.
void ShowShellError(const QString& caption);

// The windows of a module by name, registered by their units; a task whose window is not registered
// tells the user that it is not available yet.
// An opener answers true when its window did its work (a confirmed export, a saved pick).
using TShellOpener = std::function<bool(const QStringList& args)>;
class TShellOpeners
{
public:
    explicit TShellOpeners(QString caption) : caption_(std::move(caption)) {}
    void Register(const QString& name, TShellOpener opener);
    bool Has(const QString& name) const;
    // Frees the wait window of the slot, then opens the window (modal: returns when it closes) and
    // answers its opener's answer; false for a window that is not registered.
    bool Run(const QString& name, const QStringList& args, int waitSlot) const;

private:
    QString caption_;
    QHash<QString, TShellOpener> openers_;
};
