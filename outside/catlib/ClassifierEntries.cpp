#include "outside/catlib/ClassifierEntries.h"

#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"

#include <cstring>

namespace {

QString Text(const char* text)
{
    return text ? FromWin1251(text) : QString();
}

}   // namespace

TClassifierPicker& LibraryPicker()
{
    static TClassifierPicker picker;
    return picker;
}

QStringList PickCodes(const char* user, const char* password, const char* database, const char* name,
                      const QString& filter, const unsigned char* position, bool many, const QStringList& selected)
{
    return ShowingClassifierErrors<QStringList>(
        [&] {
            TClassifierPicker& picker = LibraryPicker();
            picker.Choose = InteractiveChooser();
            return picker.Pick({Text(user), Text(password), Text(database)}, Text(name), filter,
                               position ? FromShortString(position) : QString(), many, selected);
        },
        {});
}

void CopyText(const QByteArray& text, char* buffer, int size)
{
    const int length = qMin(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.constData(), length);
    buffer[length] = '\0';
}

void PickIntoShortString(unsigned char* result, const char* user, const char* password, const char* database,
                         const char* name, const char* filter, const unsigned char* position)
{
    ToShortString(PickCodes(user, password, database, name, Text(filter), position, false).value(0), result);
}

std::int32_t PickIntoLines(const char* user, const char* password, const char* database, const char* name,
                           char* buffer, const char* filter, const unsigned char* position, const QStringList& selected)
{
    return CopyLines(PickCodes(user, password, database, name, Text(filter), position, true, selected), buffer);
}

std::int32_t CopyLines(const QStringList& codes, char* buffer)
{
    // Only whole lines go into the buffer.
    QByteArray lines;
    std::int32_t count = 0;
    for (const QString& code : codes) {
        const QByteArray line = (count > 0 ? QByteArray("\r\n") : QByteArray()) + ToWin1251(code);
        if (lines.size() + line.size() >= ShowKlMBufferSize)
            break;
        lines += line;
        ++count;
    }
    CopyText(lines, buffer, ShowKlMBufferSize);
    return count;
}
