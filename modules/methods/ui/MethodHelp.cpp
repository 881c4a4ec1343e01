#include "modules/methods/ui/MethodHelp.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/ShowHelp.h"

namespace methodbook {

QString MethodHelpPath(const QString& helpName)
{
    QString name = helpName.toLower();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!name.contains(QLatin1String("chm")))
        name += QStringLiteral(".chm");
    if (!name.contains(QLatin1String("help")))
        name = QStringLiteral("help/") + name;
    // The program folder ends in a separator: a leading one of the name is not doubled.
    if (name.indexOf(QLatin1String("help")) == 1 && name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    const int at = name.indexOf(QLatin1String("help"));
    return at == 0 || at == 1 ? ProgramPath + name : name;
}

void ShowHelp(const QString& helpName, const QString& topic)
{
    OpenHelpFile(MethodHelpPath(helpName), topic);
}

}   // namespace methodbook
