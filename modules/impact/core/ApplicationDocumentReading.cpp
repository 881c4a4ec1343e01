/*
 * Turns the texts of a document's elements into values, column pairs and item numbers, without
 * touching the database or changing the document. DocumentList and DocumentChild find the
 * elements, and the readers of activity codes and source types build on them. Two ways of failing
 * run through the code: the lenient readers return none or item 0, while StrictInteger and
 * PickListText throw.
 */
#include "modules/impact/core/ApplicationDocumentReading.h"

#include "platform/text/Exception.h"
#include "platform/text/NumberText.h"
#include "platform/xml/XmlPieces.h"

#include <array>

namespace impactreg {

// Collects one unbroken run: children A, A, B, A give two elements for A, since the loop ends at
// B.
QList<QDomElement> DocumentList(const QDomElement& parent, const QString& name)
{
    QList<QDomElement> list;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull() && e.tagName() == name; e = e.nextSiblingElement())
        list.append(e);
    return list;
}

QDomElement DocumentChild(const QDomElement& parent, const QString& name)
{
    return parent.firstChildElement(name);
}

// The text is not trimmed, and a missing element has an empty text, which reads as false.
bool DocumentBool(const QString& text)
{
    return text.toUpper() == QLatin1String("TRUE");
}

std::optional<QDate> DocumentDate(const QString& text)
{
    const QDate date = IsoTextToDate(text);
    // 30 December 1899 is day zero of TDateTime, so it stands for "no date" although it is a valid
    // QDate.
    if (!date.isValid() || date == QDate(1899, 12, 30))
        return std::nullopt;
    return date;
}

std::optional<double> DocumentDecimal(const QString& text)
{
    // The -1 puts an unreadable text under the same test as a negative number; 0 passes as a real
    // value.
    const double value = ReadNumberText(text, PointOrCommaNumberOptions(-1));
    if (value < 0)
        return std::nullopt;
    return value;
}

std::optional<int> LenientInteger(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

// Unlike LenientInteger it lets negative numbers through, so a caller that needs a range checks it
// itself, as PickListText does. The element name serves only the message.
int StrictInteger(const QString& text, const QString& element)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' не является целым числом (%2)").arg(text, element));
    return value;
}

QString PickListText(const QString& text, const QString& element, const QStringList& items)
{
    const int n = StrictInteger(text, element);
    if (n < 1 || n > items.size())
        throw ERangeError(QStringLiteral("Код %1 вне списка (%2)").arg(text, element));
    return items[n - 1];
}

// With codes A, B, C and none marked, Main becomes A and Others "B,C". When several are marked,
// the last one is kept as Main.
TActivityCodes ReadActivityCodes(const QDomElement& parent)
{
    TActivityCodes codes;
    QStringList others;
    for (const QDomElement& okved : DocumentList(parent, QStringLiteral("OKVED"))) {
        const QDomElement code = DocumentChild(okved, QStringLiteral("OKVED_CODE"));
        if (code.isNull())
            continue;
        if (DocumentBool(DocumentChild(okved, QStringLiteral("IS_MAIN")).text()))
            codes.Main = code.text();
        else
            others.append(code.text());
    }
    // Here Others is set even when the list is empty, which differs from none: the caller receives
    // an empty text, not "leave as it was".
    if (codes.Main || others.isEmpty()) {
        codes.Others = others.join(QLatin1Char(','));
        return codes;
    }
    codes.Main = others.first();
    if (others.size() > 1)
        codes.Others = others.mid(1).join(QLatin1Char(','));
    return codes;
}

namespace {

// The columns of the non-empty count n of the four items, by position.
TAddressParts SplitAddress(const QString& text, const std::array<std::array<const char*, 4>, 4>& columnsByCount)
{
    QStringList items;
    int filled = 0;
    for (int i = 0; i < 4; ++i) {
        items.append(text.section(QLatin1Char(','), i, i).trimmed());
        filled += items.last().isEmpty() ? 0 : 1;
    }
    TAddressParts parts;
    // Must come before the lookup, because a count of 0 would index the table at -1.
    if (filled == 0)
        return parts;
    for (int i = 0; i < 4; ++i)
        if (const char* column = columnsByCount[filled - 1][i])
            parts.Columns.append({QString::fromLatin1(column), items[i]});
    return parts;
}

}   // namespace

TAddressParts SplitLocality(const QString& text)
{
    return SplitAddress(text, {{{"CITY", nullptr, nullptr, nullptr},
                                {"REGION", "CITY", nullptr, nullptr},
                                {"REGION", "RAYON", "VILLAGE", nullptr},
                                {"REGION", "RAYON", "CITY", "VILLAGE"}}});
}

TAddressParts SplitStreet(const QString& text)
{
    return SplitAddress(text, {{{"STREET", nullptr, nullptr, nullptr},
                                {"STREET", "HOUSE", nullptr, nullptr},
                                {"STREET", "HOUSE", "CORPUS", nullptr},
                                {"STREET", "HOUSE", "CORPUS", "APARTMENT"}}});
}

int EnterpriseScaleItem(const QString& text)
{
    const std::optional<int> scale = LenientInteger(text);
    return scale && *scale >= 3 && *scale <= 6 ? *scale - 2 : 0;
}

// The comparison is case-sensitive, and any other first letter or an empty text gives 0.
int SeaItem(const QString& objectCodeFirstPart)
{
    if (objectCodeFirstPart.startsWith(QStringLiteral("М")))
        return 1;
    if (objectCodeFirstPart.startsWith(QStringLiteral("Ш")))
        return 2;
    return 0;
}

std::optional<int> EmissionSourceType(const QDomElement& source)
{
    const QDomElement type = DocumentChild(source, QStringLiteral("EO_TYPE"));
    if (type.isNull())
        return std::nullopt;
    if (type.text() == QLatin1String("2"))
        return 3;
    bool ok = false;
    int area = DocumentChild(source, QStringLiteral("OBJ_AREA_TYPE")).text().toInt(&ok);
    if (!ok)
        area = 3;
    // Area 3 gives 1 and 4 gives 2. Area 5 would give 3, which is already the result for EO_TYPE
    // 2, so it moves on to 4. A missing or unreadable area counts as 3 and gives 1.
    const int tiz = area - 2;
    return tiz == 3 ? 4 : tiz;
}

// The results are the wind values that OutletKindsOfWind takes apart. The fishery category counts
// only for a drinking-water body: category 2 gives 3, any other given one gives 2, none gives 0.
int WaterBodyUse(bool drinking, std::optional<int> fishery)
{
    if (!drinking)
        return 1;
    if (!fishery)
        return 0;
    return *fishery == 2 ? 3 : 2;
}

std::optional<double> OutletConcentration(double mass, double withinNorm, double aboveNorm)
{
    // Tonnes per million cubic metres equal milligrams per litre: 5 t in 400000 + 600000 m³ gives
    // 5 / 1 = 5.
    const double volume = (withinNorm + aboveNorm) / 1000000;
    if (mass <= 0 || volume <= 0)
        return std::nullopt;
    return mass / volume;
}

const QStringList& ExploitationItems()
{
    static const QStringList items{QStringLiteral("1 - действующий"), QStringLiteral("2 - недействующий"),
                                   QStringLiteral("4 - строящийся"), QStringLiteral("5 - законсервированный")};
    return items;
}

// Position and code differ because the items skip 3: "4" gives position 3 and "5" gives 4. The
// text must be exactly that one character.
std::optional<int> ExploitationPosition(const QString& text)
{
    for (int i = 0; i < ExploitationItems().size(); ++i)
        if (ExploitationItems()[i].left(1) == text)
            return i + 1;
    return std::nullopt;
}

std::optional<int> DisposalObjectState(const QString& text)
{
    // The -1 stands for an unreadable or negative text and falls to the default branch.
    switch (LenientInteger(text).value_or(-1)) {
    case 1:
        return 1;
    case 2:
        return 3;
    case 4:
        return 6;
    case 5:
        return 2;
    default:
        return std::nullopt;
    }
}

}   // namespace impactreg
