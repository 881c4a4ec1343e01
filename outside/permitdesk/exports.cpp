// Stand-in of the licence library permitdesk: task 5121 tells which enterprise's licences were
// asked for; the suite's database keeps no licences.

#include "shared/data/ExportGuard.h"

#include "platform/host/PluginExports.h"

#include <QApplication>
#include <QMessageBox>
#include <type_traits>

#define PERMITDESK_EXPORT extern "C" __attribute__((visibility("default")))

PERMITDESK_EXPORT std::intptr_t Show(const char*, const char*, const char*, const char* kodp, const char*, const char*,
                                     const char* task)
{
    return GuardedExport(
        [&]() -> std::intptr_t {
            if (ExportText(task).section(QLatin1Char(';'), 0, 0).trimmed() != QLatin1String("5121") || !qApp)
                return 0;
            QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Сведения о лицензиях"),
                                     QStringLiteral("Сведения о лицензиях предприятия ") + ExportText(kodp).trimmed() +
                                         QStringLiteral(" в базе данных не ведутся."));
            return 1;
        },
        std::intptr_t(0));
}

static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
