// The outside programs the user has allowed, kept per user in the configuration file.

#include "modules/landuse/core/AllowedCommands.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace landuse {
namespace {

TEST(AllowedCommands, EachCommandLineIsAllowedOnItsOwnForThisUser)
{
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    const auto restore = qScopeGuard([&] { qputenv("HOME", savedHome); });
    qputenv("HOME", QFile::encodeName(home.path()));

    const QString command = QStringLiteral("vkart -open \"лист 1.map\"");
    EXPECT_FALSE(IsCommandAllowed(command));
    AllowCommand(command);
    EXPECT_TRUE(IsCommandAllowed(command));
    EXPECT_FALSE(IsCommandAllowed(command + QStringLiteral("; rm x")));
    EXPECT_FALSE(IsCommandAllowed(QString()));

    qputenv("HOME", QFile::encodeName(home.filePath(QStringLiteral("другой"))));
    EXPECT_FALSE(IsCommandAllowed(command));   // another user's settings
}

}   // namespace
}   // namespace landuse
