#include "modules/landuse/core/AllowedCommands.h"

#include "platform/files/UserConfig.h"

#include <QCryptographicHash>

namespace landuse {

namespace {

const QString Section = QStringLiteral("landuse/external-maps");

QString keyOf(const QString& commandLine)
{
    return QString::fromLatin1(QCryptographicHash::hash(commandLine.toUtf8(), QCryptographicHash::Sha256).toHex());
}

}   // namespace

bool IsCommandAllowed(const QString& commandLine)
{
    return !commandLine.isEmpty() && ReadConfString(Section, keyOf(commandLine), QString()) == commandLine;
}

void AllowCommand(const QString& commandLine)
{
    WriteConfString(Section, keyOf(commandLine), commandLine);
}

}   // namespace landuse
