#include "platform/office/StoredDocument.h"

#include "platform/zip/ZipArchive.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// The raw deflate stream zlib makes of Data at Level with the window and memory level libzip uses.
QByteArray RawDeflate(const QByteArray& data, int level)
{
    z_stream stream{};
    deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

struct TLocalEntry
{
    QByteArray Name;
    int Method;
    QByteArray Data;
};

// The first local header of a zip archive, read byte by byte.
TLocalEntry FirstLocalEntry(const QByteArray& zip)
{
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(zip.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(zip.constData() + at); };
    const int nameSize = u16(26), extraSize = u16(28);
    return {zip.mid(30, nameSize), u16(8), zip.mid(30 + nameSize + extraSize, int(u32(18)))};
}

// Varied text, so that deflate levels give different streams.
QByteArray SampleText()
{
    QByteArray text;
    for (int i = 0; i < 4000; ++i)
        text += QByteArray::number(i * 7919 % 1009) + (i % 3 ? " заключение " : " эксперт ");
    return text;
}

}   // namespace

TEST(StoredDocument, OneEntryUnderTheBareNameAtLevelSix)
{
    const QByteArray content = SampleText();
    for (const QString& name : {QStringLiteral("C:\\Документы\\акт.docx"), QStringLiteral("/tmp/папка/акт.docx"),
                               QStringLiteral("акт.docx")}) {
        const QByteArray blob = PackDocument(name, content);
        ASSERT_EQ(blob.left(4), QByteArray("PK\x03\x04", 4));
        const TLocalEntry entry = FirstLocalEntry(blob);
        EXPECT_EQ(QString::fromUtf8(entry.Name), QStringLiteral("акт.docx"));
        EXPECT_EQ(entry.Method, 8);
        EXPECT_EQ(entry.Data, RawDeflate(content, 6));
        ASSERT_NE(entry.Data, RawDeflate(content, 1));

        const TStoredDocument back = UnpackDocument(blob);
        EXPECT_EQ(back.Name, QStringLiteral("акт.docx"));
        EXPECT_EQ(back.Content, content);
    }
}

TEST(StoredDocument, ReadingTakesTheFirstEntryAndRefusesDamage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("two.zip"));
    TZipArchive zip;
    zip.Open(path, TZipArchive::OpenMode::Create);
    zip.WriteEntry(QStringLiteral("архив/первый.doc"), "first");
    zip.WriteEntry(QStringLiteral("второй.doc"), "second");
    zip.Close();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray blob = file.readAll();

    const TStoredDocument first = UnpackDocument(blob);
    EXPECT_EQ(first.Name, QStringLiteral("первый.doc"));
    EXPECT_EQ(first.Content, QByteArray("first"));

    for (const QByteArray& damaged : {QByteArray(), QByteArray("not a zip archive"), blob.left(blob.size() / 2)})
        EXPECT_THROW(UnpackDocument(damaged), EOfficeError);
    EXPECT_THROW(PackDocument(QStringLiteral("C:\\папка\\"), "x"), EOfficeError);
    EXPECT_THROW(PackDocumentFile(folder.filePath(QStringLiteral("нет.docx"))), EOfficeError);
}
