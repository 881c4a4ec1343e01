// Filling the bookmarks of fixtures/template.docx and reading the page statistic of the fixtures,
// both made by fixtures/make-fixtures.sh from the hand-written parts under fixtures/source.
#include "platform/office/BookmarkKeys.h"
#include "platform/office/DocxDocument.h"
#include "platform/office/StoredDocument.h"

#include "platform/testing/TestPaths.h"
#include "platform/zip/ZipArchive.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <tuple>

namespace {

QString Fixture(const char* name)
{
    return SourcePath(QStringLiteral("platform/office/tests/fixtures/") + QLatin1String(name));
}

// A copy of edited.docx with one part replaced.
QString DocxWithPart(const QTemporaryDir& folder, const QString& part, const QByteArray& content, int level = -1)
{
    const QString path = folder.filePath(QStringLiteral("%1.docx").arg(part.section(QLatin1Char('/'), -1)));
    QFile::copy(Fixture("edited.docx"), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    TZipArchive zip;
    zip.Open(path, TZipArchive::OpenMode::Update);
    zip.WriteEntry(part, content, level);
    zip.Close();
    return path;
}

// Sets the compression method of the stored part's local and central headers to implode (6), which
// the zip library does not read.
bool ForgeImploded(const QString& path, const QByteArray& part)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    int patched = 0;
    for (const auto& [signature, method, name] : {std::tuple{QByteArray("PK\x03\x04"), 8, 30}, {QByteArray("PK\x01\x02"), 10, 46}})
        for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 1))
            if (bytes.mid(at + name, part.size()) == part) {
                bytes[at + method] = 6;
                ++patched;
            }
    file.seek(0);
    return patched == 2 && file.write(bytes) == bytes.size();
}

}   // namespace

TEST(BookmarkKeys, BothRules)
{
    const struct
    {
        const char* Name;
        const char* Suffix;     // tasks rule
        const char* Numbered;   // register rule
    } cases[] = {
        {"NAME_001", "NAME", "NAME"}, {"DATE", "DATE", "DATE"}, {"FIO_2", "FIO_2", "FIO"},
        {"FIO_12", "FIO_12", "FIO"},  {"FIO_X", "FIO_X", "FIO_X"}, {"PERIOD_0", "PERIOD_0", "PERIOD_0"},
        {"A_B_3", "A", "A_B"},    {"_001", "", ""},          {"15", "15", ""},
        {"X_", "X_", "X_"},           {"X_00", "X_00", "X_00"},  {"ABC_DEF", "ABC", "ABC_DEF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SuffixBookmarkKey(QLatin1String(c.Name)), QLatin1String(c.Suffix)) << c.Name;
        EXPECT_EQ(NumberedBookmarkKey(QLatin1String(c.Name)), QLatin1String(c.Numbered)) << c.Name;
    }
}

TEST(DocxDocument, FillsBookmarksInTheFirstRunsFormat)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("шаблон.docx"));
    ASSERT_TRUE(QFile::copy(Fixture("template.docx"), path));
    {
        TDocxDocument document(path);
        ASSERT_EQ(document.Bookmarks(), QStringList({"NAME_001", "FIO_2", "FIO_X", "PERIOD_0", "A_B_3"}));
        EXPECT_EQ(document.BookmarkText(QStringLiteral("NAME_001")), QStringLiteral("имя и ещё"));
        for (const QString& name : document.Bookmarks())
            document.WriteBookmark(name, QStringLiteral("[%1]").arg(NumberedBookmarkKey(name)));
        document.WriteBookmark(QStringLiteral("NAME_001"), QStringLiteral("Иванов И.И.\r\nПетров П.П."));
        document.WriteBookmark(QStringLiteral("НЕТ"), QStringLiteral("никуда"));
        document.Save();
    }
    TDocxDocument filled(path);
    EXPECT_EQ(filled.BookmarkText(QStringLiteral("NAME_001")), QStringLiteral("Иванов И.И.\nПетров П.П."));
    EXPECT_EQ(filled.BookmarkText(QStringLiteral("FIO_2")), QStringLiteral("[FIO]"));
    EXPECT_EQ(filled.BookmarkText(QStringLiteral("FIO_X")), QStringLiteral("[FIO_X]"));
    EXPECT_EQ(filled.BookmarkText(QStringLiteral("PERIOD_0")), QStringLiteral("[PERIOD_0]"));
    // A bookmark over two paragraphs keeps the text after its end.
    EXPECT_EQ(filled.BookmarkText(QStringLiteral("A_B_3")), QStringLiteral("[A_B]"));

    // The format of the first run replaced: bold for NAME_001, italic for FIO_2, underlined for A_B_3.
    TZipArchive zip;
    zip.Open(path, TZipArchive::OpenMode::Read);
    const QString body = QString::fromUtf8(*zip.ReadEntry(QStringLiteral("word/document.xml")));
    EXPECT_TRUE(body.contains(QRegularExpression(QStringLiteral("<w:b/>.*Иванов И\\.И\\.</w:t><w:br/><w:t[^>]*>Петров")))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("<w:i/></w:rPr><w:t xml:space=\"preserve\">[FIO]")));
    EXPECT_TRUE(body.contains(QStringLiteral("<w:u w:val=\"single\"/></w:rPr><w:t xml:space=\"preserve\">[A_B]")));
    EXPECT_TRUE(body.contains(QStringLiteral(" конец")));
    EXPECT_FALSE(body.contains(QStringLiteral("первый абзац")));
    EXPECT_FALSE(body.contains(QStringLiteral("никуда")));
    EXPECT_TRUE(zip.HasEntry(QStringLiteral("docProps/app.xml")));
}

TEST(DocxDocument, PageCount)
{
    EXPECT_EQ(DocxPageCount(Fixture("template.docx")), 1);
    EXPECT_EQ(DocxPageCount(Fixture("edited.docx")), 2);

    // Without the statistic, the body's page breaks count.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("без статистики.docx"));
    ASSERT_TRUE(QFile::copy(Fixture("edited.docx"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    {
        TZipArchive zip;
        zip.Open(path, TZipArchive::OpenMode::Update);
        zip.WriteEntry(QStringLiteral("docProps/app.xml"), "<Properties/>");
        zip.Close();
    }
    EXPECT_EQ(DocxPageCount(path), 2);
    EXPECT_THROW(DocxPageCount(folder.filePath(QStringLiteral("нет.docx"))), EOfficeError);
    EXPECT_THROW(TDocxDocument(Fixture("source/rels.xml")), EOfficeError);
}

TEST(DocxDocument, UnreadablePartsGiveTheDocumentsError)
{
    QTemporaryDir folder;
    const QString imploded = DocxWithPart(folder, QStringLiteral("docProps/app.xml"), "<Properties/>", 0);
    ASSERT_TRUE(ForgeImploded(imploded, "docProps/app.xml"));
    try {
        DocxPageCount(imploded);
        ADD_FAILURE() << "no error";
    } catch (const EOfficeError& e) {
        EXPECT_TRUE(e.Message.startsWith(QStringLiteral("Часть docProps/app.xml документа"))) << e.what();
    }

    const QByteArray deep = "<w:document xmlns:w=\"urn:w\"><w:body>" + QByteArray("<w:p>").repeated(5000)
                            + QByteArray("</w:p>").repeated(5000) + "</w:body></w:document>";
    const QString nested = DocxWithPart(folder, QStringLiteral("word/document.xml"), deep);
    try {
        TDocxDocument document(nested);
        ADD_FAILURE() << "no error";
    } catch (const EOfficeError& e) {
        EXPECT_TRUE(e.Message.contains(QStringLiteral("вложены глубже 256 уровней"))) << e.what();
    }
}
