#pragma once
// The stand-ins of outside libraries whose data the suite's database does not keep: a task they
// know tells the user which enterprise's data were asked for.

#include "shared/data/ExportGuard.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdint>

// Shows "<what> предприятия <code> в базе данных не ведутся." under the caption when the task
// string's number is the one given; 1 when it was shown, else 0.
inline std::intptr_t ShowTaskNotice(const char* task, const char* number, const QString& caption,
                                    const QString& what, const char* kodp)
{
    return GuardedExport(
        [&]() -> std::intptr_t {
            if (ExportText(task).section(QLatin1Char(';'), 0, 0).trimmed() != QLatin1String(number) || !qApp)
                return 0;
            QMessageBox::information(QApplication::activeWindow(), caption,
                                     what + QStringLiteral(" предприятия ") + ExportText(kodp).trimmed()
                                         + QStringLiteral(" в базе данных не ведутся."));
            return 1;
        },
        std::intptr_t(0));
}
