#include "platform/secure/UserDataProtection.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test is a user with a configuration folder of their own.
class UserDataProtectionTest : public ::testing::Test
{
protected:
    void SetUp() override { useProfile(first); }
    void TearDown() override
    {
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
    }
    void useProfile(const QTemporaryDir& profile)
    {
        qputenv("HOME", profile.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (profile.path() + "/.config").toUtf8());
    }

    QByteArray savedHome = qgetenv("HOME");
    QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir first, second;
};

TEST_F(UserDataProtectionTest, SealedValueOpensForTheSameUserOnlyAndKeyIsPrivate)
{
    const QByteArray secret = QStringLiteral("пароль прокси").toUtf8();
    const QByteArray sealed = ProtectUserData(secret);
    EXPECT_FALSE(sealed.contains(secret));
    EXPECT_NE(ProtectUserData(secret), sealed);   // a fresh nonce every time
    EXPECT_EQ(UnprotectUserData(sealed), secret);
    EXPECT_EQ(UnprotectUserData(ProtectUserData(QByteArray())), QByteArray());

    const QString keyFile = first.path() + "/.config/vestra/user.key";
    ASSERT_TRUE(QFile::exists(keyFile));
    EXPECT_EQ(QFile::permissions(keyFile) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    useProfile(second);
    EXPECT_FALSE(UnprotectUserData(sealed).has_value());
}

TEST_F(UserDataProtectionTest, ChangedOrForeignValuesDoNotOpen)
{
    const QByteArray sealed = ProtectUserData("secret");
    QByteArray flipped = sealed;
    flipped[20] = static_cast<char>(flipped[20] ^ 1);
    for (const QByteArray& value : {flipped, sealed.left(sealed.size() - 1), QByteArray("secret"),
                                    QByteArray(), QByteArray(60, '\1')}) {
        SCOPED_TRACE(value.toHex().toStdString());
        EXPECT_FALSE(UnprotectUserData(value).has_value());
    }
}

}   // namespace
