/*
 * Opens the export window on the data module's database, and reaches the import and registry
 * windows through functions registered from outside. Each of these two has one slot, which a Set
 * function fills and the matching call uses. While a slot is empty, the user gets a message
 * instead of a window.
 */
#include "modules/methods/ui/LibraryWindows.h"

#include "modules/methods/core/MDM.h"

#include "shared/forms/ExpV.h"

#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace methodbook {

namespace {

// The slot is created on first use, so registering works even during static initialization. It is
// returned by reference so that the setter can assign to it.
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

// The data module must be open, because the window gets pointers to its database and transaction.
void ShowExportWindow(QWidget* owner, const QString& caption, const QString& blocks)
{
    auto* window = new TExpVForm(owner, &DM->MainDB, &DM->MainTR, blocks, caption);
    // Method data goes into a zip archive named after the caption; packing and encoding are the
    // user's choice.
    window->PackageExport.Packing = TPackageExport::TPacking::Zip;
    window->PackBox->setVisible(true);
    window->FormatGroup->setTitle(QStringLiteral("Формат"));
    window->FormatWin1251->setText(QStringLiteral("XML"));
    window->FormatUtf8->setText(QStringLiteral("XML UTF-8"));
    window->FormatGroup->setVisible(true);
    window->exec();
}

void SetImportWindow(TImportWindow window)
{
    // A later registration replaces the earlier one, and an empty function brings the message
    // back.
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

// Without a registered function the answer is 0, after the message.
int ChooseFromRegistry(QWidget* owner)
{
    if (!registryChoice()) {
        tellMissing(owner, QStringLiteral("Окно реестра методик"));
        return 0;
    }
    return registryChoice()(owner);
}

}   // namespace methodbook
