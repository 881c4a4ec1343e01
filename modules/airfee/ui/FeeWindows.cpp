#include "modules/airfee/ui/FeeWindows.h"

#include "modules/airfee/ui/PaymentListForm.h"
#include "modules/airfee/ui/SumPlata.h"

#include "platform/ui/MessageBoxes.h"

#include <QStringList>
#include <map>

namespace emissionfee {

namespace {

// The calculation window takes (editable, period); the summaries (with list, period).
std::map<QString, TFeeWindowFactory>& Factories()
{
    static std::map<QString, TFeeWindowFactory> factories = {
        {QStringLiteral("TPaymentListForm"),
         [](const QVariantList& args) -> QWidget* {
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
    };
    return factories;
}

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
    Factories()[name] = std::move(factory);
}

bool HasFeeWindow(const QString& name)
{
    return Factories().count(name) > 0;
}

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
