// slicer.so: cuts a picture into A4 pieces, with its window or silently.

#include "modules/viewers/ui/SlicerWnd.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/PluginExports.h"
#include "platform/text/Exception.h"

#include <QFile>
#include <QMessageBox>

#include <type_traits>

#define SLICER_EXPORT extern "C" __attribute__((visibility("default")))

// Dest takes the pieces' paths, CR LF between them, within the usual ShowKlM buffer.
SLICER_EXPORT std::int32_t ShowKlM(const char*, const char*, const char*, const char* fileName, char* dest,
                                   std::uint8_t showWindow, std::uint8_t, const char* orientation, const unsigned char*)
{
    return GuardedExport(
        [&]() -> std::int32_t {
            SetModuleFolder();
            const QString name = ExportText(fileName);
            if (name.isEmpty()) {
                QMessageBox::warning(nullptr, QStringLiteral("Предупреждение..."), QStringLiteral("Имя файла не указано"));
                return -1;
            }
            if (!QFile::exists(name)) {
                QMessageBox::warning(nullptr, QStringLiteral("Предупреждение..."), QStringLiteral("Указанный файл не найден"));
                return 0;
            }
            QStringList saved;
            const int count =
                viewers::RunSlicer(name, showWindow != 0, viewers::OrientationFromText(ExportText(orientation)), saved);
            if (!saved.isEmpty() && dest)
                CopyExportText(ToWin1251(saved.join(QStringLiteral("\r\n"))), dest, ShowKlMBufferSize);
            return count;
        },
        0,
        [] {
            QMessageBox::critical(nullptr, QStringLiteral("Разбивка картинок "),
                                  QStringLiteral("Ошибка: ") + ExceptionMessage(std::current_exception()));
        });
}

static_assert(std::is_same_v<decltype(&ShowKlM), ShowKlMFunc>);
