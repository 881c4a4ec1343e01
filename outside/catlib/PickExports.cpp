/*
 * Carries picks between callers that pass C strings and buffers and a picker that works with Qt
 * strings and exceptions. GuardedPick runs the picker inside GuardedPickerCall, so an exception
 * ends in ShowPickerFailure and an empty list. WriteChosenLines turns a list of codes into bytes
 * for the caller.
 */
#include "outside/catlib/PickExports.h"

#include "outside/catlib/ClassifierDialog.h"

#include "shared/data/ExportGuard.h"

#include "platform/host/PluginExports.h"
#include "platform/text/Exception.h"

void ShowPickerFailure(std::exception_ptr error)
{
    const QString message = ExceptionMessage(error);
    ShowClassifierError(message.isEmpty() ? QStringLiteral("Ошибка классификатора") : message);
}

QStringList GuardedPick(TClassifierPicker& picker, const char* user, const char* password, const char* database,
                        const QString& name, const QString& filter, const unsigned char* position, bool many)
{
    return GuardedPickerCall<QStringList>(
        [&] {
            picker.Choose = InteractiveChooser();
            return picker.Pick({ExportText(user), ExportText(password), ExportText(database)}, name, filter,
                               position ? FromShortString(position) : QString(), many);
        },
        {});
}

std::int32_t WriteChosenLines(const QStringList& codes, char* buffer)
{
    QByteArray lines;
    std::int32_t count = 0;
    for (const QString& code : codes) {
        const QByteArray line = (count > 0 ? QByteArray("\r\n") : QByteArray()) + ToWin1251(code);
        // Counted in encoded bytes, and with >= one byte stays free for the closing zero. The
        // first code that does not fit ends the list, so the count matches the lines written.
        if (lines.size() + line.size() >= ShowKlMBufferSize)
            break;
        lines += line;
        ++count;
    }
    CopyExportText(lines, buffer, ShowKlMBufferSize);
    return count;
}
