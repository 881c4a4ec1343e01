// The exports of the document-flow module library: Windows-1251 texts in and out, and no exception
// crosses to the host.

#include "modules/docflow/ui/PaperflowShow.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"

#include <cstdint>
#include <type_traits>

// C linkage keeps the plain function name for the host's lookup, and default visibility exports it
// even when the library is built with hidden symbols.
#define PAPERFLOW_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The last GetTaskNumbers and ImportData answers, kept until the next call.
QByteArray TaskNumberText;
// Separate from TaskNumberText, so an import does not replace the text that GetTaskNumbers handed
// out.
QByteArray ImportAnswer;
// The year and CR LF fit any buffer the host passes.
constexpr int TaskYearBufferSize = 16;
HostAccessFunc HostCallbackPointer = nullptr;

}   // namespace

// Answers 0 once the window is set; the guard's second argument, 1, is the answer when an
// exception is caught.
PAPERFLOW_EXPORT int SetHandle(WindowHandle handle)
{
    return GuardedExport([&] { SetApplicationWindow(handle); return 0; }, 1);
}

PAPERFLOW_EXPORT void SetUser(const char* userName)
{
    GuardedExport([&] { HostUserName = ExportText(userName); return 0; }, 0);
}

// Kept, never called.
PAPERFLOW_EXPORT HostAccessFunc FindCallPr(HostAccessFunc pointer)
{
    HostCallbackPointer = pointer;
    return HostCallbackPointer;
}

// The host receives a pointer into TaskNumberText, which it does not own and must copy before
// calling again. On a failure it gets an empty text, not null.
PAPERFLOW_EXPORT const char* GetTaskNumbers(const char* user, const char* password, const char* database,
                                            const char* kodp, const char* year, const char* region, const char* task)
{
    return GuardedExport<const char*>(
        [&] {
            // The bytes go into the static array because a local one would be destroyed when the
            // lambda returns, leaving the pointer dangling.
            TaskNumberText =
                ToWin1251(paperflow::RunGetTaskNumbers(ExportText(user), ExportText(password), ExportText(database),
                                                       ExportText(kodp), ExportText(year), ExportText(region),
                                                       ExportText(task)));
            return TaskNumberText.constData();
        },
        "");
}

// (not used), region, (not used), task number, output buffer; always true.
PAPERFLOW_EXPORT std::uint8_t GetTaskYear(const char*, const char*, const char*, unsigned, char* buffer)
{
    // The buffer is emptied first, so a failure while the year is fetched leaves an empty text
    // there and not the host's old bytes.
    CopyExportText(QByteArray(), buffer, TaskYearBufferSize);
    GuardedExport(
        [&] {
            CopyExportText(ToWin1251(paperflow::RunGetTaskYear()), buffer, TaskYearBufferSize);
            return 0;
        },
        0);
    // The result does not tell a failure: it is 1 even when the buffer stayed empty.
    return 1;
}

PAPERFLOW_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                    const char* year, const char* region, const char* task)
{
    return GuardedExport<std::intptr_t>(
        [&] {
            return paperflow::RunShow(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                                      ExportText(year), ExportText(region), ExportText(task));
        },
        1);
}

// result and current are length-prefixed strings: byte 0 is the length and the text follows. The
// two unnamed bytes are ignored but must stay, since they are part of the signature the host
// calls.
PAPERFLOW_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                             const char* table, std::uint8_t, std::uint8_t, const char* params,
                             const unsigned char* current)
{
    // Length 0 is an empty string, which is what the host reads if the call fails before a choice
    // is written.
    if (result)
        result[0] = 0;
    GuardedExport(
        [&] {
            const QString chosen =
                paperflow::RunShowKl(ExportText(user), ExportText(password), ExportText(database), ExportText(table),
                                     ExportText(params), current ? FromShortString(current) : QString());
            // Without a result buffer the call still runs, and the choice is dropped.
            if (result)
                ToShortString(chosen, result);
            return 0;
        },
        0);
}

// A caught exception is answered with 1; otherwise the number comes from RunExportData unchanged.
PAPERFLOW_EXPORT std::int32_t ExportData(const char* user, const char* password, const char* database,
                                         const char* kodp, const char* year, const char* region, const char* task)
{
    return GuardedExport<std::int32_t>(
        [&] {
            return paperflow::RunExportData(ExportText(user), ExportText(password), ExportText(database),
                                            ExportText(kodp), ExportText(year), ExportText(region), ExportText(task));
        },
        1);
}

// The host can tell three outcomes apart: null when RunImportData gives no answer, a text held in
// ImportAnswer, and an empty text after an exception.
PAPERFLOW_EXPORT const char* ImportData(const char* user, const char* password, const char* database,
                                        const char* kodp, const char* year, const char* region, const char* task)
{
    return GuardedExport<const char*>(
        [&]() -> const char* {
            const std::optional<QString> answer =
                paperflow::RunImportData(ExportText(user), ExportText(password), ExportText(database),
                                         ExportText(kodp), ExportText(year), ExportText(region), ExportText(task));
            if (!answer)
                return nullptr;
            ImportAnswer = ToWin1251(*answer);
            return ImportAnswer.constData();
        },
        "");
}

// C linkage names carry no parameter types, so neither linker nor loader would notice a signature
// that differs from the host's. These checks turn such a change into a compile error.
static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
static_assert(std::is_same_v<decltype(&SetUser), SetUserFunc>);
static_assert(std::is_same_v<decltype(&GetTaskNumbers), GetTaskNumbersFunc>);
static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
static_assert(std::is_same_v<decltype(&FindCallPr), FindCallPrFunc>);
static_assert(std::is_same_v<decltype(&ExportData), ExportDataFunc>);
static_assert(std::is_same_v<decltype(&ImportData), ImportDataFunc>);
