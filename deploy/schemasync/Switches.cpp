#include "deploy/schemasync/Switches.h"

namespace schemasync {

TSwitches ParseCommandLine(const QStringList& arguments)
{
    TSwitches s;
    for (const QString& argument : arguments) {
        const QString a = argument.toUpper();
        s.Ext |= a == QLatin1String("/EXT");
        s.Auto |= a == QLatin1String("/AUTO");
        s.Full |= a == QLatin1String("/FULL");
        s.Repack |= a == QLatin1String("/REPACK");
        s.NoCheck |= a == QLatin1String("/NOCHECK");
        s.Show |= a == QLatin1String("/SHOW");
        s.NoBody |= a == QLatin1String("/NOBODY");
    }
    return s;
}

}
