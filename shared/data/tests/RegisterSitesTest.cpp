/*
 * Checks how the host of a register site is read from an ini file and how the cadastral map paths
 * are built, comparing whole strings.
 */
#include "shared/data/RegisterSites.h"

#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(RegisterSites, HostFromTheIniAndCadastralPathsEncodeTheValues)
{
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("vestra.ini"));
    // The value has spaces around it and two slashes at its end. Both are stripped, because the
    // paths below begin with a slash of their own.
    WriteTestFile(ini, "[REGISTERS]\r\nCADASTRE= https://map.example// \r\n");
    EXPECT_EQ(ReadRegisterSiteHost(ini, CadastralMapKey), QStringLiteral("https://map.example"));
    EXPECT_EQ(ReadRegisterSiteHost(ini, QStringLiteral("RPN")), QString());   // no built-in host

    EXPECT_EQ(CadastralMapPath(QStringLiteral("50:15:0040101:12"), QStringLiteral("55.79"), QStringLiteral("37.98")),
              QStringLiteral("/#/search/55.79,37.98/16/@5w3tqw5ca?text=50%3A15%3A0040101%3A12&type=1&opened=50%3A15%3A0040101%3A12"));
    // With one coordinate missing the other is dropped as well, which leaves the place between the
    // slashes empty.
    EXPECT_EQ(CadastralMapPath(QStringLiteral("50:15:1"), QString(), QStringLiteral("37.98")),
              QStringLiteral("/#/search//16/@5w3tqw5ca?text=50%3A15%3A1&type=1&opened=50%3A15%3A1"));
}

TEST(RegisterSites, CadastralMapCentredOnAPointWithFourteenDecimals)
{
    EXPECT_EQ(CadastralCentrePath(55.5, 37.6), QStringLiteral("/#/search/55.50000000000000,37.60000000000000/14"));
}
