#include "shared/data/debugUnit.h"

#include "platform/text/DateTime.h"
#include "platform/text/Format.h"
#include "platform/text/FormatSettings.h"

#include <QByteArray>
#include <QFileInfo>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <syslog.h>
#include <cstdlib>
#endif

QString TraceIndent;

namespace {

std::function<void(const QString&)> traceSink;
std::function<QStringList()> traceStackSource;
// Empty: the format settings' long time format; a LongTime trace switches to milliseconds for good.
QString traceTimeFormat;

#ifdef Q_OS_WIN

QString describeFrame(void* address)
{
    HMODULE module = nullptr;
    wchar_t name[MAX_PATH + 1] = {};
    if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<LPCWSTR>(address), &module))
        GetModuleFileNameW(module, name, MAX_PATH);
    const quintptr offset = quintptr(address) - quintptr(module) - 1;
    return QStringLiteral("%1+0x%2")
        .arg(QFileInfo(QString::fromWCharArray(name)).fileName())
        .arg(offset, 0, 16);
}

int captureFrames(void** frames, int capacity)
{
    return CaptureStackBackTrace(0, DWORD(capacity), frames, nullptr);
}

#else

// "module!routine+0xNN" when the routine is exported, else "module+0xNNNN" (an offset addr2line reads).
QString describeFrame(void* address)
{
    // A return address points after the call; the call itself is one byte back.
    void* const call = static_cast<char*>(address) - 1;
    Dl_info info{};
    void* symbolEntry = nullptr;
    if (dladdr1(call, &info, &symbolEntry, RTLD_DL_SYMENT) == 0 || !info.dli_fname)
        return QStringLiteral("0x%1").arg(quintptr(address), 0, 16);
    const auto* symbol = static_cast<const ElfW(Sym)*>(symbolEntry);
    const QString module = QFileInfo(QFile::decodeName(info.dli_fname)).fileName();
    const quintptr at = quintptr(call);
    // dladdr names the nearest exported symbol below the address; it counts only when it spans it.
    if (info.dli_sname && symbol && at < quintptr(info.dli_saddr) + symbol->st_size) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
        const QString routine = QString::fromUtf8(status == 0 && demangled ? demangled : info.dli_sname);
        std::free(demangled);
        return QStringLiteral("%1!%2+0x%3").arg(module, routine).arg(at - quintptr(info.dli_saddr), 0, 16);
    }
    return QStringLiteral("%1+0x%2").arg(module).arg(at - quintptr(info.dli_fbase), 0, 16);
}

int captureFrames(void** frames, int capacity)
{
    return backtrace(frames, capacity);
}

#endif

// Entry 0 is this routine, entry 1 TraceLog, entry 2 its caller (TraceLocationEntry).
Q_NEVER_INLINE QStringList takeCallStack()
{
    if (traceStackSource)
        return traceStackSource();
    void* frames[64];
    const int count = captureFrames(frames, 64);
    QStringList stack;
    for (int i = 0; i < count; ++i)
        stack.append(describeFrame(frames[i]));
    return stack;
}

void writeToDebugChannel(const QString& line)
{
#ifdef Q_OS_WIN
    OutputDebugStringW(reinterpret_cast<LPCWSTR>(line.utf16()));
#else
    static const bool toSystemLog = qgetenv("VESTRA_TRACE") == "syslog";
    const QByteArray text = line.toUtf8();
    if (toSystemLog)
        syslog(LOG_DEBUG, "%s", text.constData());
    else
        std::fprintf(stderr, "%s\n", text.constData());
#endif
}

}   // namespace

void WriteTraceLine(const QString& line)
{
    if (traceSink)
        traceSink(line);
    else
        writeToDebugChannel(line);
}

void SetTraceSink(std::function<void(const QString& line)> sink)
{
    traceSink = std::move(sink);
}

void SetTraceStackSource(std::function<QStringList()> source)
{
    traceStackSource = std::move(source);
}

void TraceLog(const QString& msg, int depth, bool longTime)
{
    const QStringList stack = takeCallStack();
    const QString location =
        stack.size() > TraceLocationEntry ? stack[TraceLocationEntry] : QStringLiteral(" error stack ");
    if (msg.isEmpty()) {
        WriteTraceLine(TraceIndent + QStringLiteral(" -- ") + location);
        return;
    }

    QString text = msg;
    QChar sign;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) {
        sign = text[0];
        text.remove(0, 1);
        if (text.isEmpty())
            text = sign == QLatin1Char('+') ? QStringLiteral("begin") : QStringLiteral("end");
    }
    if (sign == QLatin1Char('+'))
        TraceIndent += QStringLiteral("  ");

    if (longTime)
        traceTimeFormat = QStringLiteral("hh:nn:ss:zzz");
    const QString timeFormat = traceTimeFormat.isEmpty() ? FormatSettings().LongTimeFormat : traceTimeFormat;
    const QString timeText = FormatDateTime(timeFormat, Now()) + QStringLiteral(": ");

    if (text.startsWith(QLatin1Char('-')))
        text = location + QLatin1Char(' ') + text;
    WriteTraceLine(timeText + TraceIndent + text + QStringLiteral("  ") + location);

    if (depth > 0) {
        QString pad = QStringLiteral("  ");
        for (int i = TraceLocationEntry; i <= depth + TraceLocationEntry + 1 && i < stack.size(); ++i) {
            WriteTraceLine(TraceIndent + pad + stack[i]);
            pad += QStringLiteral("  ");
        }
    }

    if (sign == QLatin1Char('-') && TraceIndent.size() > 2)
        TraceIndent.chop(2);
}
