#include "platform/office/DocxDocument.h"

#include "platform/office/StoredDocument.h"
#include "platform/xml/XmlDocument.h"
#include "platform/zip/ZipArchive.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <vector>

namespace {

const QString BodyPart = QStringLiteral("word/document.xml");
const QString StatisticsPart = QStringLiteral("docProps/app.xml");
constexpr qint64 MaxPartSize = 256LL * 1024 * 1024;

// The body is read without namespace processing, so that it is written back as the editor wrote it;
// the names of the main namespace carry the prefix of the root element (w: as editors write it).
class TWordNames
{
public:
    explicit TWordNames(const QDomDocument& body)
    {
        const QString root = body.documentElement().tagName();
        prefix_ = root.left(root.indexOf(QLatin1Char(':')) + 1);
    }

    QString Name(const char* localName) const { return prefix_ + QLatin1String(localName); }
    bool Is(const QDomNode& node, const char* localName) const
    {
        return node.isElement() && node.nodeName() == Name(localName);
    }
    QString Attribute(const QDomNode& node, const char* localName) const
    {
        return node.toElement().attribute(Name(localName));
    }
    QDomElement FirstChild(const QDomNode& parent, const char* localName) const
    {
        for (QDomNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling())
            if (Is(n, localName))
                return n.toElement();
        return {};
    }

private:
    QString prefix_;
};

// The node after this one in document order; with Skip, this node's children are passed over.
QDomNode NextInOrder(QDomNode node, bool skip)
{
    if (!skip && node.hasChildNodes())
        return node.firstChild();
    while (!node.isNull() && node.nextSibling().isNull())
        node = node.parentNode();
    return node.isNull() ? node : node.nextSibling();
}

QByteArray ReadPart(const QString& path, const QString& part, bool required)
{
    TZipArchive zip;
    try {
        zip.Open(path, TZipArchive::OpenMode::Read);
    } catch (const EZipError& e) {
        throw EOfficeError(QStringLiteral("Документ %1 не является файлом .docx: %2").arg(path, e.Message));
    }
    std::optional<QByteArray> data;
    try {
        data = zip.ReadEntry(part, MaxPartSize);
    } catch (const EZipError& e) {
        throw EOfficeError(QStringLiteral("Часть %1 документа %2 не читается: %3").arg(part, path, e.Message));
    }
    if (!data && required)
        throw EOfficeError(QStringLiteral("В документе %1 нет части %2").arg(path, part));
    return data.value_or(QByteArray());
}

QDomDocument ReadBody(const QString& path)
{
    const QByteArray bytes = ReadPart(path, BodyPart, true);
    try {
        CheckXmlNesting(bytes);
    } catch (const EXmlError& e) {
        throw EOfficeError(QStringLiteral("Текст документа %1 повреждён: %2").arg(path, e.Message));
    }
    QDomDocument body;
    QString error;
    if (!body.setContent(bytes, false, &error))
        throw EOfficeError(QStringLiteral("Текст документа %1 повреждён: %2").arg(path, error));
    return body;
}

struct TBookmarkRange
{
    QDomElement Start;
    QDomElement End;
};

// QDomDocument shares its nodes: a copy searches the same tree.
TBookmarkRange FindBookmark(QDomDocument body, const TWordNames& w, const QString& name)
{
    const QDomNodeList starts = body.elementsByTagName(w.Name("bookmarkStart"));
    for (int i = 0; i < starts.size(); ++i) {
        const QDomElement start = starts.at(i).toElement();
        if (w.Attribute(start, "name") != name)
            continue;
        const QString id = w.Attribute(start, "id");
        for (QDomNode n = NextInOrder(start, true); !n.isNull(); n = NextInOrder(n, false))
            if (w.Is(n, "bookmarkEnd") && w.Attribute(n, "id") == id)
                return {start, n.toElement()};
        return {start, {}};
    }
    return {};
}

// The runs wholly between the bookmark's start and end, in document order.
std::vector<QDomElement> RunsBetween(const TBookmarkRange& range, const TWordNames& w)
{
    std::vector<QDomElement> runs;
    for (QDomNode n = NextInOrder(range.Start, true); !n.isNull() && n != range.End;) {
        const bool run = w.Is(n, "r");
        if (run)
            runs.push_back(n.toElement());
        n = NextInOrder(n, run);
    }
    return runs;
}

QString RunText(const QDomElement& run, const TWordNames& w)
{
    QString text;
    for (QDomNode n = run.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (w.Is(n, "t"))
            text += n.toElement().text();
        else if (w.Is(n, "br") || w.Is(n, "cr"))
            text += QLatin1Char('\n');
        else if (w.Is(n, "tab"))
            text += QLatin1Char('\t');
    }
    return text;
}

}   // namespace

TDocxDocument::TDocxDocument(const QString& path) : path_(path), body_(ReadBody(path)) {}

QStringList TDocxDocument::Bookmarks() const
{
    const TWordNames w(body_);
    QDomDocument body = body_;
    QStringList names;
    const QDomNodeList starts = body.elementsByTagName(w.Name("bookmarkStart"));
    for (int i = 0; i < starts.size(); ++i)
        names << w.Attribute(starts.at(i), "name");
    return names;
}

QString TDocxDocument::BookmarkText(const QString& name) const
{
    const TWordNames w(body_);
    const TBookmarkRange range = FindBookmark(body_, w, name);
    if (range.Start.isNull())
        return {};
    QString text;
    for (const QDomElement& run : RunsBetween(range, w))
        text += RunText(run, w);
    return text;
}

void TDocxDocument::WriteBookmark(const QString& name, const QString& text)
{
    const TWordNames w(body_);
    const TBookmarkRange range = FindBookmark(body_, w, name);
    if (range.Start.isNull())
        return;
    const std::vector<QDomElement> runs = RunsBetween(range, w);
    QDomElement format;
    if (!runs.empty())
        format = w.FirstChild(runs.front(), "rPr");
    for (QDomElement run : runs)
        run.parentNode().removeChild(run);

    QDomElement run = body_.createElement(w.Name("r"));
    if (!format.isNull())
        run.appendChild(format.cloneNode(true));
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            run.appendChild(body_.createElement(w.Name("br")));
        QDomElement t = body_.createElement(w.Name("t"));
        t.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        t.appendChild(body_.createTextNode(lines.at(i)));
        run.appendChild(t);
    }
    // A bookmark that starts between paragraphs takes the text into the next paragraph.
    if (w.Is(range.Start.parentNode(), "p")) {
        range.Start.parentNode().insertAfter(run, range.Start);
        return;
    }
    for (QDomNode n = NextInOrder(range.Start, true); !n.isNull(); n = NextInOrder(n, false))
        if (w.Is(n, "p")) {
            const QDomElement properties = w.FirstChild(n, "pPr");
            if (properties.isNull())
                n.insertBefore(run, n.firstChild());
            else
                n.insertAfter(run, properties);
            return;
        }
}

void TDocxDocument::Save()
{
    try {
        TZipArchive zip;
        zip.Open(path_, TZipArchive::OpenMode::Update);
        zip.WriteEntry(BodyPart, body_.toByteArray(-1), 6);
        zip.Close();
    } catch (const EZipError& e) {
        throw EOfficeError(QStringLiteral("Документ %1 не может быть записан: %2").arg(path_, e.Message));
    }
}

int DocxPageCount(const QString& path)
{
    QXmlStreamReader statistics(ReadPart(path, StatisticsPart, false));
    while (!statistics.atEnd()) {
        statistics.readNext();
        if (statistics.isStartElement() && statistics.name() == QLatin1String("Pages")) {
            const int pages = statistics.readElementText().trimmed().toInt();
            if (pages > 0)
                return pages;
            break;
        }
    }
    QDomDocument body = ReadBody(path);
    const TWordNames w(body);
    int breaks = 0;
    const QDomNodeList lineBreaks = body.elementsByTagName(w.Name("br"));
    for (int i = 0; i < lineBreaks.size(); ++i)
        breaks += w.Attribute(lineBreaks.at(i), "type") == QLatin1String("page");
    return breaks + 1;
}
