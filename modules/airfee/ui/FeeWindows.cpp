/*
 * Creates the module's windows by name, so that callers need neither their headers nor their
 * constructors. A map links each name to a factory that unpacks a list of variants into
 * constructor arguments. CreateFeeWindow looks the name up and runs the factory, and
 * RegisterFeeWindow adds to the same map or replaces an entry in it. The order and types of the
 * arguments are an agreement between caller and factory that the compiler does not check.
 */
#include "modules/airfee/ui/FeeWindows.h"

#include "modules/airfee/ui/ExportPaymentForm.h"
#include "modules/airfee/ui/ImportPaymentForm.h"
#include "modules/airfee/ui/PaymentListForm.h"
#include "modules/airfee/ui/PermitExchangeForms.h"
#include "modules/airfee/ui/SumPlata.h"

#include "platform/ui/MessageBoxes.h"

#include <QStringList>
#include <map>
#include <memory>

namespace emissionfee {

namespace {

// The calculation window takes (editable, period); the summaries (with list, period); the package
// export (period, folder); the package import (the host's file, or none from the calculation window,
// which imports its own enterprise's packages only); the hidden older import (the package's path);
// the permit export (the permit's ID).
std::map<QString, TFeeWindowFactory>& Factories()
{
    // The map is built on the first call, so a registration made during static initialisation
    // finds it ready whatever the order of the source files.
    static std::map<QString, TFeeWindowFactory> factories = {
        {QStringLiteral("TPaymentListForm"),
         [](const QVariantList& args) -> QWidget* {
             // A missing argument gives an invalid variant, which reads as false, 0 or an empty
             // string, so a short list does not fail here.
             return new TPaymentListForm(nullptr, args.value(0).toBool(), args.value(1).toInt());
         }},
        {QStringLiteral("TSumPlataForm"),
         [](const QVariantList& args) -> QWidget* {
             return new TSumPlataForm(nullptr, args.value(0).toBool(), args.value(1).toInt());
         }},
        {QStringLiteral("TSumPerPlataForm"),
         [](const QVariantList& args) -> QWidget* {
             return new TSumPerPlataForm(nullptr, args.value(0).toBool(), args.value(1).toInt());
         }},
        {QStringLiteral("TExportPaymentForm"),
         [](const QVariantList& args) -> QWidget* {
             return new TExportPaymentForm(nullptr, args.value(0).toInt(), args.value(1).toString());
         }},
        {QStringLiteral("TImportPaymentForm"),
         [](const QVariantList& args) -> QWidget* {
             // The unique_ptr holds the window until release(), so an exception while it is being
             // set up frees it.
             auto window = std::make_unique<TImportPaymentForm>(nullptr);
             if (args.isEmpty()) {
                 window->Import.CheckNatureUser = true;
             } else {
                 window->CloseAfterImport = true;
                 window->SetPackageFile(args.value(0).toString());
             }
             return window.release();
         }},
        {QStringLiteral("TImpPaymentForm"),
         [](const QVariantList& args) -> QWidget* {
             auto window = std::make_unique<TImpPaymentForm>(nullptr);
             // The path must be in the edit before the import starts. The import runs inside the
             // factory, so its exceptions pass through CreateFeeWindow to the caller.
             window->FolderEdit->setText(args.value(0).toString());
             window->ImportOlderPackage();
             return window.release();
         }},
        {QStringLiteral("TImpRazrForm"), [](const QVariantList&) -> QWidget* { return new TImpRazrForm(nullptr); }},
        {QStringLiteral("TExpRazrForm"),
         [](const QVariantList& args) -> QWidget* { return new TExpRazrForm(nullptr, args.value(0).toString()); }},
    };
    return factories;
}

// Builds the call as text for the message, for example "TSumPlataForm(true, 2)".
QString CallText(const QString& name, const QVariantList& args)
{
    QStringList values;
    for (const QVariant& arg : args)
        values << arg.toString();
    return QStringLiteral("%1(%2)").arg(name, values.join(QStringLiteral(", ")));
}

}   // namespace

void RegisterFeeWindow(const QString& name, TFeeWindowFactory factory)
{
    // Registering a name again replaces the earlier factory, including a built-in one.
    Factories()[name] = std::move(factory);
}

bool HasFeeWindow(const QString& name)
{
    return Factories().count(name) > 0;
}

// The new window has no parent and belongs to the caller, who must show or free it. An unknown
// name shows a message and gives null, so callers have to allow for that.
QWidget* CreateFeeWindow(const QString& name, const QVariantList& args)
{
    const auto factory = Factories().find(name);
    if (factory == Factories().end()) {
        ShowInformation(QStringLiteral("Окно этой задачи в модуле пока недоступно: ") + CallText(name, args));
        return nullptr;
    }
    return factory->second(args);
}

}   // namespace emissionfee
