#include "modules/energy/core/passport/EnergyPassport.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"

#include <QDomNodeList>

namespace powerdoc {

namespace {

const TXmlTypeSpec& TypeNamed(const char* name)
{
    const TXmlTypeSpec* type = FindPassportType(QLatin1String(name));
    if (!type)
        throw Exception(QStringLiteral("Interface not supported"));
    return *type;
}

// The first child element of that name, appended empty when there is none.
QDomElement ForcedChild(QDomElement parent, const QString& name)
{
    QDomElement child = parent.firstChildElement(name);
    return child.isNull() ? AppendElement(parent, name) : child;
}

// The element's text: "" for an empty element; fails when it holds anything but one text node.
QString SingleText(const QDomElement& element)
{
    const QDomNodeList children = element.childNodes();
    if (children.isEmpty())
        return {};
    if (children.size() == 1 && (children.at(0).isText() || children.at(0).isCDATASection()))
        return children.at(0).nodeValue();
    throw Exception(QStringLiteral("Element does not contain a single text node"));
}

// The document drops the third character of a city code longer than two; the module keeps it without.
QString CityCodeRead(const QString& code)
{
    return code.size() > 2 ? code.left(2) + code.mid(3) : code;
}

QString CityCodeWritten(const QString& code)
{
    return code.size() > 2 ? code.left(2) + QLatin1Char('0') + code.mid(2) : code;
}

}   // namespace

TXMLNode::TXMLNode(std::shared_ptr<TXmlDocument> document, QDomElement element, const TXmlTypeSpec* type)
    : document_(std::move(document)), element_(std::move(element)), type_(type)
{
}

const TXmlPartSpec& TXMLNode::part(const QString& name, TXmlValueKind value) const
{
    const TXmlPartSpec* found = FindPassportPart(*type_, name);
    if (!found || found->Kind == TXmlPartKind::Repeated || (found->Value == TXmlValueKind::Node) != (value == TXmlValueKind::Node))
        throw Exception(QStringLiteral("Interface not supported"));
    return *found;
}

QString TXMLNode::rawValue(const TXmlPartSpec& part) const
{
    if (part.Kind == TXmlPartKind::Attribute)
        return element_.attribute(QLatin1String(part.Name));
    return SingleText(ForcedChild(element_, QLatin1String(part.Name)));
}

void TXMLNode::setRawValue(const TXmlPartSpec& part, const QString& value)
{
    if (part.Kind == TXmlPartKind::Attribute)
        element_.setAttribute(QLatin1String(part.Name), value);
    else
        SetElementText(ForcedChild(element_, QLatin1String(part.Name)), value);
}

QString TXMLNode::Text(const QString& name) const
{
    const TXmlPartSpec& spec = part(name, TXmlValueKind::Text);
    const QString value = rawValue(spec);
    return spec.Value == TXmlValueKind::CityCode ? CityCodeRead(value) : value;
}

int TXMLNode::Integer(const QString& name) const
{
    return StrToInt(rawValue(part(name, TXmlValueKind::Integer)));
}

qint64 TXMLNode::Int64(const QString& name) const
{
    return StrToInt64(rawValue(part(name, TXmlValueKind::Int64)));
}

QString TXMLNode::Date(const QString& name) const
{
    return XmlDateToLocalDate(rawValue(part(name, TXmlValueKind::Date)));
}

void TXMLNode::SetText(const QString& name, const QString& value)
{
    const TXmlPartSpec& spec = part(name, TXmlValueKind::Text);
    setRawValue(spec, spec.Value == TXmlValueKind::CityCode ? CityCodeWritten(value) : value);
}

void TXMLNode::SetInteger(const QString& name, qint64 value)
{
    setRawValue(part(name, TXmlValueKind::Integer), QString::number(value));
}

void TXMLNode::SetDate(const QString& name, const QString& localDate)
{
    setRawValue(part(name, TXmlValueKind::Date), LocalDateToXmlDate(localDate));
}

QString TXMLNode::Content() const
{
    return SingleText(element_);
}

void TXMLNode::SetContent(const QString& value)
{
    SetElementText(element_, value);
}

TXMLNode TXMLNode::Child(const QString& name) const
{
    const TXmlPartSpec& spec = part(name, TXmlValueKind::Node);
    return TXMLNode(document_, ForcedChild(element_, name), &TypeNamed(spec.Type));
}

TXMLNodeList TXMLNode::List(const QString& name) const
{
    const TXmlPartSpec* spec = FindPassportPart(*type_, name);
    if (!spec || spec->Kind != TXmlPartKind::Repeated)
        throw Exception(QStringLiteral("Interface not supported"));
    return TXMLNodeList(document_, element_, name, &TypeNamed(spec->Type));
}

TXMLNodeList TXMLNode::items() const
{
    // A collection built on another takes its items from the base when it names none itself.
    const TXmlTypeSpec* level = type_;
    while (level && !level->IsCollection())
        level = level->Base ? FindPassportType(QLatin1String(level->Base)) : nullptr;
    if (!level)
        throw Exception(QStringLiteral("Interface not supported"));
    return TXMLNodeList(document_, element_, QLatin1String(level->ItemTag), &TypeNamed(level->ItemType));
}

int TXMLNode::Count() const
{
    return items().Count();
}

TXMLNode TXMLNode::Item(int index) const
{
    return items().Item(index);
}

TXMLNode TXMLNode::Add()
{
    return items().Add();
}

TXMLNode TXMLNode::Insert(int index)
{
    return items().Insert(index);
}

TXMLNodeList::TXMLNodeList(std::shared_ptr<TXmlDocument> document, QDomElement parent, QString tag, const TXmlTypeSpec* itemType)
    : document_(std::move(document)), parent_(std::move(parent)), tag_(std::move(tag)), itemType_(itemType)
{
}

QString TXMLNodeList::ClassName() const
{
    const TXmlListSpec* list = FindPassportList(QLatin1String(itemType_->Name));
    return list ? QLatin1String(list->Name) : QString();
}

int TXMLNodeList::Count() const
{
    return int(ChildElements(parent_, tag_).size());
}

TXMLNode TXMLNodeList::Item(int index) const
{
    const QList<QDomElement> items = ChildElements(parent_, tag_);
    if (index < 0 || index >= items.size())
        throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return TXMLNode(document_, items[index], itemType_);
}

TXMLNode TXMLNodeList::Add()
{
    return TXMLNode(document_, AppendElement(parent_, tag_), itemType_);
}

TXMLNode TXMLNodeList::Insert(int index)
{
    const QList<QDomElement> items = ChildElements(parent_, tag_);
    if (index < 0 || index >= items.size())
        return Add();
    QDomElement item = parent_.ownerDocument().createElement(tag_);
    parent_.insertBefore(item, items[index]);
    return TXMLNode(document_, item, itemType_);
}

namespace {

TXMLNode BindRoot(std::shared_ptr<TXmlDocument> document)
{
    const QDomElement root = document->DocumentElement();
    if (root.tagName() != QLatin1String("EnergyPassport"))
        throw Exception(QStringLiteral("Interface not supported"));
    return TXMLNode(document, root, &TypeNamed("TXMLEnergyPassportType"));
}

}   // namespace

TXMLNode LoadEnergyPassport(const QString& fileName)
{
    auto document = std::make_shared<TXmlDocument>();
    document->LoadFromFile(fileName);
    return BindRoot(std::move(document));
}

TXMLNode LoadEnergyPassportBytes(const QByteArray& bytes, const QString& source)
{
    auto document = std::make_shared<TXmlDocument>();
    document->LoadFromBytes(bytes, source);
    return BindRoot(std::move(document));
}

QString XmlDateToLocalDate(const QString& text)
{
    TDateTime date = 0;
    bool read = false;
    {
        // Year, month and day with "-"; a two-digit year by the platform's century rule.
        TFormatSettingsScope scope;
        FormatSettings().DateSeparator = QLatin1Char('-');
        FormatSettings().ShortDateFormat = QStringLiteral("y-m-d");
        read = TryStrToDate(text, date) && text.count(QLatin1Char('-')) == 2;
    }
    if (!read)
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    return DateToStr(date);
}

QString LocalDateToXmlDate(const QString& text)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(StrToDate(text), year, month, day);
    return QStringLiteral("%1-%2-%3").arg(year % 100, 2, 10, QLatin1Char('0')).arg(month).arg(day);
}

}   // namespace powerdoc
