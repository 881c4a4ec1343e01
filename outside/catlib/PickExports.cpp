#include "outside/catlib/PickExports.h"

#include "outside/catlib/ClassifierDialog.h"

#include "shared/data/ExportGuard.h"

#include "platform/host/PluginExports.h"
#include "platform/text/Exception.h"

QStringList GuardedPick(TClassifierPicker& picker, const char* user, const char* password, const char* database,
                        const QString& name, const QString& filter, const unsigned char* position, bool many)
{
    try {
        picker.Choose = InteractiveChooser();
        return picker.Pick({ExportText(user), ExportText(password), ExportText(database)}, name, filter,
                           position ? FromShortString(position) : QString(), many);
    } catch (const Exception& error) {
        ShowClassifierError(error.Message);
    } catch (const std::exception& error) {
        ShowClassifierError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowClassifierError(QStringLiteral("Ошибка классификатора"));
    }
    return {};
}

std::int32_t WriteChosenLines(const QStringList& codes, char* buffer)
{
    QByteArray lines;
    std::int32_t count = 0;
    for (const QString& code : codes) {
        const QByteArray line = (count > 0 ? QByteArray("\r\n") : QByteArray()) + ToWin1251(code);
        if (lines.size() + line.size() >= ShowKlMBufferSize)
            break;
        lines += line;
        ++count;
    }
    CopyExportText(lines, buffer, ShowKlMBufferSize);
    return count;
}
