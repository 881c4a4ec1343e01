/*
 * Builds a document piece by piece and turns dates, numbers and the finished pieces into the text,
 * bytes and file name it needs. Open and Close share the stack open_, which lets an element be
 * ended without naming it again, and Stop leaves the writing by an exception.
 */
#include "modules/impact/core/ApplicationDocumentLines.h"

#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/Format.h"
#include "platform/text/NumberText.h"


namespace impactreg {

void TDocumentLines::Open(const QString& name, const TXmlAttributes& attributes)
{
    p_.Start(name, attributes);
    open_.append(name);
}

// Needs an element still open, because takeLast must not run on an empty list. After Open A and
// Open B the first Close ends B.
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
    if (!message.isEmpty() && c_.Inform)
        c_.Inform(message);
    throw TDocumentStop{message};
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

QByteArray ApplicationDocumentBytes(const TXmlPieces& pieces, const TDocumentResult& result)
{
    TXmlLayout layout;
    layout.CrLfLines = true;
    layout.Declaration = result.Declared;
    return XmlDocumentBytes(pieces.Pieces, layout);
}

// Hours, minutes and seconds are not padded: territory "77000", short name "A/B" and the time
// 9:05:03 give "77_онв_AB_", the date, then "_9-5-3.xml".
QString ApplicationDocumentFileName(const QString& territoryCode, const QString& shortName, const QDateTime& now)
{
    QString name = territoryCode.left(2) + QStringLiteral("_онв_") + shortName + QLatin1Char('_') +
                   FormatIsoDate(now.date()) +
                   QStringLiteral("_%1-%2-%3.xml").arg(now.time().hour()).arg(now.time().minute()).arg(now.time().second());
    // Runs over the assembled name, so characters that file names may not hold are dropped
    // whichever part brought them.
    for (const QChar c : QStringLiteral("\"'\\/:*?<>|"))
        name.remove(c);
    return name;
}

}   // namespace impactreg
