/*
 * Runs one modal pick through a library object that lives only as long as the call, and reduces
 * its outcome to a code or an empty string.
 */
#include "modules/airfee/ui/CatlibClassifier.h"

#include "shared/data/KLObj.h"
#include "shared/data/ModuleSettings.h"

#include <QMessageBox>

namespace emissionfee {

QString ShowCatlibClassifier(const QString& classifier, const QString& current, bool flagA, bool flagB,
                             const QString& text)
{
    TKLObj catlib;
    if (!catlib.Handle() || !LibraryExport(catlib.Handle(), "ShowKl")) {
        QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), QStringLiteral("Ошибка при вызове классификатора"));
        return QString();
    }
    QString code;
    catlib.ShowClassifier(classifier, CurKODP, text, current, nullptr, flagA, flagB, code);
    // The answer "0" counts as no choice, so callers need to test only for an empty string.
    return code == QLatin1String("0") ? QString() : code;
}

}   // namespace emissionfee
