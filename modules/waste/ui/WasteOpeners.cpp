#include "modules/waste/ui/WasteOpeners.h"

#include "modules/waste/ui/WasteShow.h"

#include "shared/forms/MessageForm.h"

#include <QHash>
#include <QSet>

namespace {

QHash<QString, TOpener>& Openers()
{
    static QHash<QString, TOpener> openers;
    return openers;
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
