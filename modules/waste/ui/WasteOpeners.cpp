#include "modules/waste/ui/WasteOpeners.h"

#include "modules/waste/ui/WasteShow.h"

#include "shared/forms/MessageForm.h"

#include <QHash>
#include <QSet>

namespace {

// Filled with the module's own windows before the first look-up.
void EnsureModuleWindows()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterModuleWindows();
}

QHash<QString, TOpener>& Openers()
{
    static QHash<QString, TOpener> openers;
    EnsureModuleWindows();
    return openers;
}

QHash<QString, TWindowFactory>& WindowFactories()
{
    static QHash<QString, TWindowFactory> factories;
    EnsureModuleWindows();
    return factories;
}

QSet<TCallbackWindow>& OpenWindows()
{
    static QSet<TCallbackWindow> windows;
    return windows;
}

QString CallText(const QString& name, const QVariantList& args)
{
    QStringList values;
    for (const QVariant& arg : args)
        values.append(arg.toString());
    return name + QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}   // namespace

void RegisterOpener(const QString& name, TOpener opener)
{
    Openers().insert(name, std::move(opener));
}

void UnregisterOpener(const QString& name)
{
    Openers().remove(name);
}

bool HasOpener(const QString& name)
{
    return Openers().contains(name);
}

QString RunOpener(const QString& name, const QVariantList& args)
{
    const auto opener = Openers().constFind(name);
    if (opener == Openers().constEnd()) {
        CloseWaitAndShowMessage(QStringLiteral("Окно этой задачи в модуле пока недоступно: ") + CallText(name, args),
                                QStringLiteral("Отходы производства и потребления"));
        return QString();
    }
    FreeMessageWindow();
    return (*opener)(args);
}

void RegisterWindowFactory(const QString& name, TWindowFactory factory)
{
    WindowFactories().insert(name, std::move(factory));
}

void UnregisterWindowFactory(const QString& name)
{
    WindowFactories().remove(name);
}

TVestraForm* CreateRegisteredWindow(const QString& name, const QVariantList& args)
{
    const auto factory = WindowFactories().constFind(name);
    return factory == WindowFactories().constEnd() ? nullptr : (*factory)(args);
}

void SetCallbackWindowOpen(TCallbackWindow window, bool open)
{
    if (open)
        OpenWindows().insert(window);
    else
        OpenWindows().remove(window);
}

bool AnyCallbackWindowOpen(std::initializer_list<TCallbackWindow> windows)
{
    for (TCallbackWindow window : windows)
        if (OpenWindows().contains(window))
            return true;
    return false;
}
