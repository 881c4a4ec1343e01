#include "modules/impact/ui/ImpactOpeners.h"

#include "modules/impact/ui/ImpactregD.h"
#include "modules/impact/ui/ImpactregGnd.h"
#include "modules/impact/ui/ImpactregM.h"
#include "modules/impact/ui/ImpactregNDT.h"
#include "modules/impact/ui/ImpactregReg.h"
#include "modules/impact/ui/ImpactregZ.h"
#include "modules/impact/ui/ImpactregZk.h"

#include "shared/forms/MessageForm.h"

#include <QHash>
#include <QMessageBox>

namespace impactreg {

namespace {

// The module's own windows join the table before its first use.
void EnsureModuleWindows()
{
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterRegistrationWindows();
        RegisterMainWindow();
        RegisterRegisterWindow();
        RegisterApplicationWindow();
        RegisterPermitWindow();
        RegisterDeclarationWindow();
        RegisterBatReferenceWindow();
    }
}

QHash<QString, TOpener>& Openers()
{
    static QHash<QString, TOpener> openers;
    EnsureModuleWindows();
    return openers;
}

}   // namespace

void RegisterOpener(const QString& window, TOpener opener)
{
    Openers().insert(window, std::move(opener));
}

void UnregisterOpener(const QString& window)
{
    Openers().remove(window);
}

bool HasOpener(const QString& window)
{
    return Openers().contains(window);
}

QString RunOpener(const QString& window, const TImpactTask& task)
{
    const auto opener = Openers().constFind(window);
    if (opener == Openers().constEnd()) {
        FreeMessageWindow();
        QMessageBox box(QMessageBox::Information, ModuleCaption,
                        QStringLiteral("Окно «%1» в модуле пока недоступно.").arg(task.Caption), QMessageBox::Ok);
        box.exec();
        return QString();
    }
    return (*opener)(task);
}

}   // namespace impactreg
