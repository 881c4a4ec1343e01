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

void OpenServiceRequest(TDocumentLines& w, const QDateTime& now, const QString& stateServiceId)
{
    w.Open(QStringLiteral("response"),
           {{QStringLiteral("type"), QStringLiteral("collection")},
            {QStringLiteral("Version"), QStringLiteral("1.0")},
            {QStringLiteral("Program"), QStringLiteral("M1")},
            {QStringLiteral("ExpDate"), FormatIsoDate(now.date()) + QStringLiteral(" %1-%2-%3")
                                                                         .arg(now.time().hour())
                                                                         .arg(now.time().minute())
                                                                         .arg(now.time().second())}});
    w.Open(QStringLiteral("data"), CollectionType());
    w.Open(QStringLiteral("service_request"),
           {{QStringLiteral("type"), QStringLiteral("object")},
            {QStringLiteral("ref"), QStringLiteral("Rpn.Services.Twotp.Models.TwotpRequestReclamation")},
            {QStringLiteral("state_service_id"), stateServiceId}});
}

void WriteServiceRequestEnd(TDocumentLines& w)
{
    for (const char* line : {"</service_request>", "</data>", "</response>"})
        w.Line(QString::fromLatin1(line));
}

void WriteServiceRequestTerritory(TDocumentLines& w, const QString& authorityCode, const QString& oktmo)
{
    w.Open(QStringLiteral("territory_org"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.TerritoryOrg"), true));
    w.Element(QStringLiteral("code"), authorityCode);
    w.Close();
    w.Open(QStringLiteral("region"), ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.Region"), true));
    w.Element(QStringLiteral("oktmo"), oktmo.left(2) + QStringLiteral("000000"));
    w.Close();
}

void WriteMunicipality(TDocumentLines& w, const QString& element, const QString& oktmo)
{
    w.Open(element, ObjectType(QStringLiteral("Rpn.Services.Nsi.Models.Municipality"), true));
    w.Element(QStringLiteral("oktmo"), oktmo);
    w.Close();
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
