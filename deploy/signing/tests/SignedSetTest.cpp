// A small update set signed with a key pair of the test's own, then changed in the ways an attacker
// or a broken copy would change it.

#include "deploy/signing/SignedSet.h"
#include "deploy/signing/UpdateManifest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class SignedSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Write(set(QStringLiteral("a.txt")), "abc");
        Write(set(QStringLiteral("Install/шаблоны/пусто.dbr")), "");
    }
    QString set(const QString& file = QString()) const { return dir.filePath(file); }

    QTemporaryDir dir;
    QByteArray seed = NewSigningSeed();
};

TEST_F(SignedSetTest, TheManifestListsEveryFileWithItsHash)
{
    EXPECT_EQ(SignUpdateSet(set(), seed), 2);
    QFile manifest(set(ManifestFileName));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
    // SHA-256 of "abc" and of nothing, as the standard gives them
    EXPECT_EQ(QString::fromUtf8(manifest.readAll()),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  Install/шаблоны/пусто.dbr\n"
                             "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  a.txt\n"));
    EXPECT_EQ(CheckUpdateSet(set(), PublicKeyOfSeed(seed)), QString());
}

TEST_F(SignedSetTest, AChangedSetIsRefused)
{
    struct Case
    {
        const char* name;
        std::function<void(const QString& folder)> change;
        QString reasonStart;
    };
    const QByteArray otherSeed = NewSigningSeed();
    const std::vector<Case> cases{
        {"one byte changed", [](const QString& f) { Write(f + QStringLiteral("/a.txt"), "abd"); },
         QStringLiteral("Файл ") + QDir::toNativeSeparators(set(QStringLiteral("a.txt"))) + QStringLiteral(" изменён после подписания")},
        {"a file added", [](const QString& f) { Write(f + QStringLiteral("/Install/patchkit.so"), "code"); },
         QStringLiteral("Файл ") + QDir::toNativeSeparators(set(QStringLiteral("Install/patchkit.so"))) + QStringLiteral(" не входит в подписанный набор")},
        {"a file removed", [](const QString& f) { QFile::remove(f + QStringLiteral("/a.txt")); },
         QStringLiteral("Файла ") + QDir::toNativeSeparators(set(QStringLiteral("a.txt"))) + QStringLiteral(" из подписанного набора обновления нет")},
        {"the manifest edited to match", [](const QString& f) {
             Write(f + QStringLiteral("/a.txt"), "abd");
             Write(f + QLatin1Char('/') + ManifestFileName, MakeManifest(f));
         }, QStringLiteral("Подпись набора обновления в папке")},
        {"signed with another key", [&](const QString& f) { SignUpdateSet(f, otherSeed); }, QStringLiteral("Подпись набора обновления в папке")},
        {"no signature", [](const QString& f) { QFile::remove(f + QLatin1Char('/') + SignatureFileName); },
         QStringLiteral("Набор обновления в папке ") + QDir::toNativeSeparators(set()) + QStringLiteral(" не подписан")},
    };
    for (const Case& c : cases) {
        SignUpdateSet(set(), seed);
        c.change(set());
        const QString reason = CheckUpdateSet(set(), PublicKeyOfSeed(seed));
        EXPECT_TRUE(reason.startsWith(c.reasonStart)) << c.name << ": " << reason.toStdString();
        Write(set(QStringLiteral("a.txt")), "abc");
        QFile::remove(set(QStringLiteral("Install/patchkit.so")));
    }
}

TEST_F(SignedSetTest, AnUnsignedSetIsRefusedAndARemovedFileMayBeAllowed)
{
    EXPECT_FALSE(CheckUpdateSet(set(), PublicKeyOfSeed(seed)).isEmpty());
    SignUpdateSet(set(), seed);
    QFile::remove(set(QStringLiteral("a.txt")));
    EXPECT_EQ(CheckUpdateSet(set(), PublicKeyOfSeed(seed), TAbsentFiles::Allowed), QString());
}

TEST(UpdateManifest, ALineThatLeavesTheFolderOrRepeatsAPathIsNoManifest)
{
    const QByteArray hash(64, 'a');
    EXPECT_TRUE(ParseManifest(hash + "  Install/a.so\n" + hash + "  b\n"));
    for (const QByteArray& text : {hash + "  ../a.so\n", hash + "  /etc/passwd\n", hash + "  Install/./a\n",
                                   hash + "  a\n" + hash + "  a\n", hash + " a\n", hash.left(63) + "  a\n",
                                   hash.toUpper() + "  a\n", hash + "  a"})
        EXPECT_FALSE(ParseManifest(text)) << text.constData();
}

}   // namespace
