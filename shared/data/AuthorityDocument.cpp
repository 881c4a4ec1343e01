#include "shared/data/AuthorityDocument.h"

#include "platform/text/DateTime.h"
#include "platform/text/Format.h"
#include "platform/text/NumberText.h"

void TDocumentLines::Open(const QString& name, const TXmlAttributes& attributes)
{
    p_.Start(name, attributes);
    open_.append(name);
}

void TDocumentLines::Close()
{
    p_.End(open_.takeLast());
}

void TDocumentLines::CloseAll()
{
    while (!open_.isEmpty())
        Close();
}

void TDocumentLines::Element(const QString& name, const QString& value, const TXmlAttributes& attributes)
{
    p_.Element(name, value, attributes);
}

void TDocumentLines::Stop(const QString& message)
{
    if (!message.isEmpty() && inform_)
        inform_(message);
    throw TDocumentStop{message};
}

TDocumentResult WriteClosingOnStop(TDocumentLines& lines, const std::function<void()>& write)
{
    TDocumentResult result;
    result.Declared = true;
    try {
        write();
    } catch (const TDocumentStop& stop) {
        result.Stop = stop.Message;
        result.Stopped = true;
        lines.CloseAll();
    }
    return result;
}

TXmlAttributes ObjectType(const QString& ref, bool readOnly)
{
    TXmlAttributes attributes{{QStringLiteral("type"), QStringLiteral("object")}, {QStringLiteral("ref"), ref}};
    if (readOnly)
        attributes.append({QStringLiteral("readonly"), QStringLiteral("true")});
    return attributes;
}

TXmlAttributes CollectionType(const char* type)
{
    return {{QStringLiteral("type"), QString::fromLatin1(type)}};
}

std::optional<QDate> DateOfText(const QString& text)
{
    TDateTime value = 0;
    if (!TryStrToDate(text.trimmed(), value))
        return std::nullopt;
    const QDate date = DateToQt(value);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

double NumberOfText(const QString& text)
{
    return ReadNumberText(text, PointOrCommaNumberOptions(0));
}

QString FixText(double value, int precision, int digits)
{
    return FloatToStrFPoint(value, TFloatFormat::ffFixed, precision, digits);
}

QString NameWord(const QString& fio, int n)
{
    return fio.split(QLatin1Char(' ')).value(n - 1);
}

void WriteNameWords(TDocumentLines& lines, const QString& fio, const QString& surname, const QString& name,
                    const QString& patronymic)
{
    if (fio.isEmpty())
        return;
    lines.Optional(surname, NameWord(fio, 1));
    lines.Optional(name, NameWord(fio, 2));
    lines.Optional(patronymic, NameWord(fio, 3));
}

QByteArray AuthorityDocumentBytes(const TXmlPieces& pieces, const TDocumentResult& result)
{
    TXmlLayout layout;
    layout.CrLfLines = true;
    layout.Declaration = result.Declared;
    return XmlDocumentBytes(pieces.Pieces, layout);
}

QString AuthorityDocumentFileName(const QString& territoryCode, const QString& shortName, const QDateTime& now)
{
    QString name = territoryCode.left(2) + QStringLiteral("_онв_") + shortName + QLatin1Char('_') +
                   FormatIsoDate(now.date()) +
                   QStringLiteral("_%1-%2-%3.xml").arg(now.time().hour()).arg(now.time().minute()).arg(now.time().second());
    for (const QChar c : QStringLiteral("\"'\\/:*?<>|"))
        name.remove(c);
    return name;
}
