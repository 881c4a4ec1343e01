#include "shared/forms/ModuleShell.h"

#include "shared/data/ConfUnit.h"
#include "shared/data/ExportGuard.h"
#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/WaitWindow.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Convert.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QDate>
#include <QFile>
#include <QMessageBox>
#include <QWidget>

#include <optional>

namespace {

struct TShellParams
{
    std::optional<QStringList> Lines;   // none until the first SetParam
    QStringList RegionCodes;
    QStringList RegionPrefixes;
};

TShellParams& Params()
{
    static TShellParams params;
    return params;
}

LibraryHandle Paperflow = nullptr;

// A box without owner window, in front of the host.
void ShowBox(QMessageBox::Icon icon, const QString& text, const QString& caption)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.exec();
}

}   // namespace

int TShellTask::Variant() const
{
    bool ok = false;
    const int value = Field(2).trimmed().toInt(&ok);
    return ok ? value : 1;
}

int TShellTask::Code() const
{
    bool ok = false;
    const int value = Field(1).left(4).trimmed().toInt(&ok);
    return ok ? value : 4;
}

TShellTask ParseShellTask(const QString& task)
{
    QStringList fields = (task + QLatin1Char(';')).split(QLatin1Char(';'));
    fields.removeLast();   // what follows the appended separator
    return {fields};
}

const char* KeepTaskNumbers(const QStringList& numbers)
{
    static QByteArray buffer;
    buffer = ToWin1251(numbers.join(QStringLiteral("\n\r")));
    return buffer.constData();
}

// ---- SetHandle, SetFactory and SetParam ----

int SetShellHandle(WindowHandle handle)
{
    return GuardedExport([&] {
        if (handle)
            SetApplicationWindow(handle);
        return 0;
    }, 1);
}

void SetShellParamText(const char* name, const char* value)
{
    GuardedExport([&] { SetShellParam(ExportText(name), ExportText(value)); return 0; }, 0);
}

void SetShellParam(const QString& name, const QString& value)
{
    TShellParams& params = Params();
    const QString upper = name.toUpper();
    if (upper == QLatin1String("REGLIST")) {
        params.RegionCodes.clear();
        params.RegionPrefixes.clear();
        if (value.isEmpty())
            return;
        for (const QString& item : value.split(QLatin1Char(','))) {
            if (item.contains(QLatin1Char('*')))
                params.RegionPrefixes << item.left(item.size() - 1);
            else
                params.RegionCodes << item;
        }
        return;
    }
    if (!params.Lines)
        params.Lines.emplace();
    QStringList& lines = *params.Lines;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).section(QLatin1Char('='), 0, 0) == upper) {
            lines.removeAt(i);
            break;
        }
    if (!value.isEmpty())
        lines << upper + QLatin1Char('=') + value;
}

QString ShellParam(const QString& name)
{
    const QString upper = name.toUpper();
    if (Params().Lines)
        for (const QString& line : *Params().Lines)
            if (line.section(QLatin1Char('='), 0, 0) == upper)
                return line.section(QLatin1Char('='), 1);
    return QString();
}

bool ShellParamsStored()
{
    return Params().Lines.has_value();
}

const QStringList& ShellRegionCodes()
{
    return Params().RegionCodes;
}

const QStringList& ShellRegionPrefixes()
{
    return Params().RegionPrefixes;
}

// ---- one Show ----

void SetShellWorkContext(const QString& kodp, const QString& year, const QString& region)
{
    CurKODP = kodp.trimmed();
    CurRegion = region.trimmed();
    if (CurRegion == QLatin1String("0"))
        CurRegion.clear();
    if (!CurKODP.isEmpty() && !CurRegion.isEmpty() && StrToInt64(CurKODP) == StrToInt64(CurRegion))
        CurKODP.clear();
    const int yearValue = StrToInt(year.trimmed());
    CurYear = yearValue == 0 ? QDate::currentDate().year() : yearValue;
}

void BindPaperflow()
{
    ReleasePaperflow();
    const QString path = ProgramPath + PlatformLibraryName(QStringLiteral("paperflow.dll"));
    if (!QFile::exists(path))
        return;
    Paperflow = LoadLibraryFile(path);
    if (const auto setHandle = LibraryFunction<SetHandleFunc>(Paperflow, "SetHandle"))
        setHandle(ApplicationWindow());
}

void ReleasePaperflow()
{
    if (!Paperflow)
        return;
    if (const auto setHandle = LibraryFunction<SetHandleFunc>(Paperflow, "SetHandle"))
        setHandle(nullptr);
    FreeLibraryHandle(Paperflow);
    Paperflow = nullptr;
}

int RunShellFrame(const QString& caption, const std::function<void()>& setContext,
                  const std::function<void(int waitSlot)>& run)
{
    const int waitSlot = ShowWaitWindow(LoadingDataText);
    int result = -1;
    bool opened = false;
    TModuleDM* view = nullptr;
    try {
        SetModuleFolder();
        BindPaperflow();
        setContext();
        const int port = ReadSettingInteger(QStringLiteral("DBPARAMS"), QStringLiteral("PORT"), 1, 30009);
        mdm::OpenModuleData();
        opened = true;
        view = ModuleDM();
        if (view) {
            view->NoticePort = port;
            view->StartListener();
        }
        run(waitSlot);
        result = 0;
        if (QWidget* window = ApplicationWindow(); window && window->isMinimized())
            window->showNormal();
    } catch (...) {
        FreeWaitWindow(waitSlot);
        ShowShellError(caption);
    }
    if (view)
        view->StopListener();
    ReleasePaperflow();
    FreeWaitWindow(waitSlot);
    if (opened)
        mdm::CloseModuleData();
    return result;
}

int RunShellShow(const TShellCall& call, const QString& caption, const TShellDispatch& dispatch)
{
    const TShellTask task = ParseShellTask(call.Task);
    ProductVariant = task.Variant();
    if (task.Field(1) == QLatin1String("0") || task.Field(1) == QLatin1String("99999"))
        return 0;
    return RunShellFrame(
        caption,
        [&] {
            SetShellWorkContext(call.Kodp, call.Year, call.Region);
            DBName = call.Database;
            DBUser = call.User;
            DBPassword = call.Password;
        },
        [&](int waitSlot) { dispatch(task, waitSlot); });
}

void ShowUnknownTask(int code, const QString& caption, int waitSlot)
{
    FreeWaitWindow(waitSlot);
    ShowBox(QMessageBox::Information, QStringLiteral("Приложение с кодом %1 отсутствует").arg(code), caption);
}

void ShowShellError(const QString& caption)
{
    ShowBox(QMessageBox::Critical, QStringLiteral("Ошибка: ") + ExceptionMessage(std::current_exception()), caption);
}

void TShellOpeners::Register(const QString& name, TShellOpener opener)
{
    openers_.insert(name, std::move(opener));
}

bool TShellOpeners::Has(const QString& name) const
{
    return openers_.contains(name);
}

bool TShellOpeners::Run(const QString& name, const QStringList& args, int waitSlot) const
{
    FreeWaitWindow(waitSlot);
    const auto opener = openers_.constFind(name);
    if (opener == openers_.constEnd()) {
        ShowBox(QMessageBox::Information, QStringLiteral("Окно этой задачи в модуле пока недоступно"), caption_);
        return false;
    }
    return (*opener)(args);
}
