// Arbitrary bytes as a .docx document opened as the document hand-over opens it: its bookmarks listed,
// read and filled, the document saved back and its pages counted. An input starting with a byte
// below 2 is the body (0) or the page statistic (1) put into a small package, so that mutations
// reach the XML past the zip layer; any other input is the whole file. Any input must end in the
// documents' error (EOfficeError), never in a crash or a hang. corpus/ holds the tests' documents and
// the parts they were made of.

#include "platform/office/DocxDocument.h"
#include "platform/office/StoredDocument.h"
#include "platform/zip/ZipArchive.h"

#include "fuzz/FuzzInput.h"

namespace {

// A package of the two parts the reader reads, one of them the input.
QString DocumentWithPart(std::size_t part, const QByteArray& content)
{
    QByteArray parts[] = {
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p>"
        "<w:bookmarkStart w:id=\"0\" w:name=\"FIO_2\"/><w:r><w:t>текст</w:t></w:r><w:bookmarkEnd w:id=\"0\"/>"
        "</w:p></w:body></w:document>",
        "<Properties><Pages>2</Pages></Properties>"};
    parts[part] = content;
    const QString path = InputFolder().filePath(QStringLiteral("part.docx"));
    TZipArchive zip;
    zip.Open(path, TZipArchive::OpenMode::Create);
    zip.WriteEntry(QStringLiteral("word/document.xml"), parts[0], 0);
    zip.WriteEntry(QStringLiteral("docProps/app.xml"), parts[1], 0);
    zip.Close();
    return path;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = size > 0 && data[0] < 2
                             ? DocumentWithPart(data[0], InputBytes(data + 1, size - 1))
                             : WriteInputFile(QStringLiteral("input.docx"), InputBytes(data, size));
    try {
        TDocxDocument document(path);
        for (const QString& name : document.Bookmarks()) {
            (void)document.BookmarkText(name);
            document.WriteBookmark(name, QStringLiteral("текст\r\nвторая строка"));
        }
        document.Save();
        (void)DocxPageCount(path);
    } catch (const EOfficeError&) {
    }
    return 0;
}
