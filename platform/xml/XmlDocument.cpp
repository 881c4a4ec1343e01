#include "platform/xml/XmlDocument.h"

#include "platform/text/Encoding.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>

namespace {

// The encoding named by the XML declaration at the start of the bytes, in lower case; empty when none.
QString DeclaredEncoding(QByteArrayView head)
{
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*<\?xml[^>]*\bencoding\s*=\s*["']([A-Za-z0-9._-]+)["'])"));
    const auto match = declaration.match(QString::fromLatin1(head.first(std::min<qsizetype>(head.size(), 200))));
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

bool IsWin1251(const QString& encoding)
{
    return encoding == QLatin1String("windows-1251") || encoding == QLatin1String("cp1251");
}

// Elements nested deeper than any document of the suite are refused before the DOM is built:
// Qt's DOM writes nested elements recursively and would run out of stack.
constexpr int MaxElementDepth = 256;

void CheckNesting(const QString& text)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > MaxElementDepth)
            throw EXmlError(QStringLiteral("Ошибка в XML-документе: элементы вложены глубже %1 уровней").arg(MaxElementDepth));
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
}

void ParseXml(QDomDocument& document, const auto& content)
{
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(content, &message, &line, &column))
        throw EXmlError(QStringLiteral("XML: %1 (line %2, column %3)").arg(message).arg(line).arg(column));
}

} // namespace

void TXmlDocument::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EXmlError(QStringLiteral("XML: cannot read %1: %2").arg(fileName, file.errorString()));
    LoadFromBytes(file.readAll());
}

void TXmlDocument::LoadFromBytes(const QByteArray& bytes)
{
    CheckNesting(IsWin1251(DeclaredEncoding(bytes)) ? FromWin1251(bytes) : QString::fromUtf8(bytes));
    QDomDocument document;
    // Windows-1251 is decoded here, so reading it does not depend on the code pages Qt was built with.
    if (IsWin1251(DeclaredEncoding(bytes)))
        ParseXml(document, FromWin1251(bytes));
    else
        ParseXml(document, bytes);
    document_ = document;
}

QByteArray TXmlDocument::SaveToBytes() const
{
    const QString text = document_.toString(2);
    const QString encoding = DeclaredEncoding(text.left(200).toLatin1());
    if (IsWin1251(encoding))
        return ToWin1251(text);
    if (!encoding.isEmpty()) {
        QStringEncoder encoder(encoding.toLatin1().constData());
        if (encoder.isValid())
            return encoder.encode(text);
    }
    return text.toUtf8();
}

void TXmlDocument::SaveToFile(const QString& fileName) const
{
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(SaveToBytes()) < 0 || !file.commit())
        throw EXmlError(QStringLiteral("XML: cannot write %1: %2").arg(fileName, file.errorString()));
}

QDomElement FindChildByPath(const QDomElement& parent, QStringView path)
{
    QDomElement element = parent;
    for (const QStringView name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (element.isNull())
            break;
        element = element.firstChildElement(name.toString());
    }
    return element;
}

QDomElement ForceChildByPath(QDomElement parent, QStringView path)
{
    QDomElement element = parent;
    for (const QStringView name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QDomElement child = element.firstChildElement(name.toString());
        element = child.isNull() ? AppendElement(element, name.toString()) : child;
    }
    return element;
}

QDomElement FindChildByAttribute(const QDomElement& parent, const QString& attribute, const QString& value)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        if (child.hasAttribute(attribute) && child.attribute(attribute) == value)
            return child;
    return QDomElement();
}

QDomElement AppendElement(QDomElement parent, const QString& name)
{
    QDomElement element = parent.ownerDocument().createElement(name);
    parent.appendChild(element);
    return element;
}

void SetElementText(QDomElement element, const QString& text)
{
    while (!element.firstChild().isNull())
        element.removeChild(element.firstChild());
    element.appendChild(element.ownerDocument().createTextNode(text));
}
