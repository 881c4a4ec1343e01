#include "outside/host/HostSettings.h"

#include "platform/text/Encoding.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

TEST(HostSettings, ReadsTheIniAndThePerUserRegions)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vestra.ini"));
    const QString conf = dir.filePath(QStringLiteral("vestra.conf"));
    WriteBytes(ini, ToWin1251(u"[DBPARAMS]\r\nDBNAME=/srv/база.fdb\r\nUSER=ИНЖЕНЕР\r\nPASSWORD=секрет\r\n"
                              u"REGIONS=45*;46*;\r\n[DEFPARAMS]\r\nKODP=4501\r\nYEAR=2023\r\n"));

    THostSettings settings = ReadHostSettings(ini, conf);
    EXPECT_EQ(settings.DBName, QStringLiteral("/srv/база.fdb"));
    EXPECT_EQ(DatabaseOf(settings), QStringLiteral("/srv/база.fdb"));
    EXPECT_EQ(settings.DBUser, QStringLiteral("ИНЖЕНЕР"));
    EXPECT_EQ(settings.DBPassword, QStringLiteral("секрет"));
    EXPECT_EQ(settings.KODP, QStringLiteral("4501"));
    EXPECT_EQ(settings.Year, QStringLiteral("2023"));
    EXPECT_EQ(settings.Regions, QStringLiteral("45*;46*;"));

    WriteBytes(conf, R"(<app-settings><properties><property key="regions">77,50</property></properties></app-settings>)");
    EXPECT_EQ(ReadHostSettings(ini, conf).Regions, QStringLiteral("77,50"));

    WriteBytes(conf, "<app-settings><properties>");   // unreadable: passed over
    EXPECT_EQ(ReadHostSettings(ini, conf).Regions, QStringLiteral("45*;46*;"));
}

TEST(HostSettings, DefaultsWithoutFiles)
{
    QTemporaryDir dir;
    const THostSettings settings =
        ReadHostSettings(dir.filePath(QStringLiteral("vestra.ini")), dir.filePath(QStringLiteral("vestra.conf")));
    EXPECT_TRUE(settings.DBName.isEmpty());
    EXPECT_EQ(DatabaseOf(settings), DemoDatabasePath());
    EXPECT_TRUE(DemoDatabasePath().endsWith(QStringLiteral("/vestra-demo.fdb")));
    EXPECT_EQ(settings.DBUser, QStringLiteral("SYSDBA"));
    EXPECT_TRUE(settings.DBPassword.isEmpty());
    EXPECT_EQ(settings.Year, QStringLiteral("0"));
}

TEST(HostSettings, FirstRegionOfAList)
{
    EXPECT_EQ(FirstRegion(QStringLiteral("77;78")), QStringLiteral("77"));
    EXPECT_EQ(FirstRegion(QStringLiteral(" 45* ;46*;")), QStringLiteral("45"));
    EXPECT_EQ(FirstRegion(QStringLiteral(";,77,50")), QStringLiteral("77"));
    EXPECT_EQ(FirstRegion(QString()), QString());
}
