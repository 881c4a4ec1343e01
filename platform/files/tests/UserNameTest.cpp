#include "platform/files/UserName.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

// The environment's name first; without one, the account's own, never an empty or made-up name.
TEST(UserName, FromTheEnvironmentElseFromTheAccount)
{
    const QByteArray user = qgetenv("USER"), userName = qgetenv("USERNAME");
    qputenv("USER", "инженер");
    EXPECT_EQ(SystemUserName(), QStringLiteral("инженер"));
    qunsetenv("USER");
    qunsetenv("USERNAME");
    EXPECT_EQ(SystemUserName(), QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
    EXPECT_FALSE(SystemUserName().isEmpty());
    qputenv("USER", user);
    qputenv("USERNAME", userName);
}
