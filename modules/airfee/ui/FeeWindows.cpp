#include "modules/airfee/ui/FeeWindows.h"

#include "platform/ui/MessageBoxes.h"

#include <QStringList>
#include <map>

namespace emissionfee {

namespace {

std::map<QString, TFeeWindowFactory>& Factories()
{
    static std::map<QString, TFeeWindowFactory> factories;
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
