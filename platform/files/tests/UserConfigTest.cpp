#include "platform/files/UserConfig.h"

#include "platform/text/Exception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A user profile of its own for each test.
class UserConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedHome = qgetenv("HOME");
        qputenv("HOME", profile.path().toUtf8());
    }
    void TearDown() override { qputenv("HOME", savedHome); }

    QString confPath(const QString& name) const { return profile.path() + QStringLiteral("/.korveco/") + name; }
    void writeConf(const QString& name, const QByteArray& content) const
    {
        QDir(profile.path()).mkpath(QStringLiteral(".korveco"));
        QFile file(confPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray readConf(const QString& name) const
    {
        QFile file(confPath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir profile;
    QByteArray savedHome;
};

const QByteArray sample =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<app-settings><properties>"
    "<property key=\"proxyUser\">иван</property><property key=\"proxyPortPreference\">8080</property>"
    "<property key=\"bad\">12a</property></properties></app-settings>\n";

TEST_F(UserConfigTest, WithoutAFileReadsGiveDefaultsAndTheFirstWriteMakesIt)
{
    EXPECT_EQ(GetConfFileName(), QString());
    EXPECT_EQ(ReadConfString(QStringLiteral("properties"), QStringLiteral("proxyUser"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(ReadConfInteger(QStringLiteral("properties"), QStringLiteral("ProxyCheck"), 7), 7);
    EXPECT_FALSE(QDir(profile.path() + QStringLiteral("/.korveco")).exists());
    WriteConfInteger(QStringLiteral("property"), QStringLiteral("ProxyCheck"), 1);
    WriteConfString(QStringLiteral("properties"), QStringLiteral("proxyUser"), QStringLiteral("иван"));
    EXPECT_EQ(GetConfFileName(), confPath(QStringLiteral("vestra.conf")));
    EXPECT_EQ(ReadConfInteger(QStringLiteral("property"), QStringLiteral("ProxyCheck"), 0), 1);
    EXPECT_EQ(ReadConfString(QStringLiteral("properties"), QStringLiteral("proxyUser"), QString()), QStringLiteral("иван"));
}

TEST_F(UserConfigTest, SecondVariantFileWinsWhenBothExist)
{
    writeConf(QStringLiteral("vestra.conf"), sample);
    EXPECT_EQ(GetConfFileName(), confPath(QStringLiteral("vestra.conf")));
    writeConf(QStringLiteral("mossgate.conf"), "<app-settings/>");
    EXPECT_EQ(GetConfFileName(), confPath(QStringLiteral("mossgate.conf")));
}

TEST_F(UserConfigTest, ReadsSettingsByKey)
{
    writeConf(QStringLiteral("vestra.conf"), sample);
    EXPECT_EQ(ReadConfString(QStringLiteral("properties"), QStringLiteral("proxyUser"), QString()), QStringLiteral("иван"));
    EXPECT_EQ(ReadConfInteger(QStringLiteral("properties"), QStringLiteral("proxyPortPreference"), 0), 8080);
    EXPECT_EQ(ReadConfString(QStringLiteral("properties"), QStringLiteral("proxyPassword"), QStringLiteral("-")), QStringLiteral("-"));
    EXPECT_EQ(ReadConfInteger(QStringLiteral("property"), QStringLiteral("ProxyCheck"), 0), 0);
    EXPECT_THROW(ReadConfInteger(QStringLiteral("properties"), QStringLiteral("bad"), 0), EConvertError);
}

TEST_F(UserConfigTest, WritingAppendsOnceThenReplacesAndCreatesTheSectionPath)
{
    writeConf(QStringLiteral("vestra.conf"), sample);
    WriteConfString(QStringLiteral("properties"), QStringLiteral("proxyServerPreference"), QStringLiteral("proxy.local"));
    WriteConfString(QStringLiteral("properties"), QStringLiteral("proxyServerPreference"), QStringLiteral("proxy2"));
    WriteConfInteger(QStringLiteral("a/b"), QStringLiteral("ProxyCheck"), 1);
    const QString saved = QString::fromUtf8(readConf(QStringLiteral("vestra.conf")));
    EXPECT_EQ(saved.count(QStringLiteral("proxyServerPreference")), 1);
    EXPECT_TRUE(saved.contains(QStringLiteral("<property key=\"proxyServerPreference\">proxy2</property>"))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("иван")));
    EXPECT_EQ(ReadConfInteger(QStringLiteral("a/b"), QStringLiteral("ProxyCheck"), 0), 1);
    EXPECT_TRUE(saved.contains(QStringLiteral("<a>"))) << saved.toStdString();
}

}   // namespace
