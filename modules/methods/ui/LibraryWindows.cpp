#include "modules/methods/ui/LibraryWindows.h"

#include "modules/methods/core/MDM.h"

#include "shared/forms/ExpV.h"

#include "platform/ui/MessageBoxes.h"

namespace methodbook {

namespace {

TImportWindow& importWindow()
{
    static TImportWindow value;
    return value;
}

TRegistryChoice& registryChoice()
{
    static TRegistryChoice value;
    return value;
}

void tellMissing(QWidget* owner, const QString& what)
{
    ShowError(QStringLiteral("%1 в этой версии библиотеки еще не установлено").arg(what), owner);
}

}   // namespace

void ShowExportWindow(QWidget* owner, const QString& caption, const QString& blocks)
{
    auto* window = new TExpVForm(owner, &DM->MainDB, &DM->MainTR, blocks, caption);
    window->exec();
}

void SetImportWindow(TImportWindow window)
{
    importWindow() = std::move(window);
}

void ShowImportWindow(QWidget* owner)
{
    if (!importWindow()) {
        tellMissing(owner, QStringLiteral("Окно загрузки данных"));
        return;
    }
    importWindow()(owner);
}

void SetRegistryChoice(TRegistryChoice choice)
{
    registryChoice() = std::move(choice);
}

int ChooseFromRegistry(QWidget* owner)
{
    if (!registryChoice()) {
        tellMissing(owner, QStringLiteral("Окно реестра методик"));
        return 0;
    }
    return registryChoice()(owner);
}

}   // namespace methodbook
