#include "modules/form4/core/FormfourXml.h"

#include "shared/data/MDM.h"

#include <QHash>
#include <QVariant>

#include <vector>

namespace formfour {

namespace {

// A row of the file: its code and the FORMFOUR row it takes.
struct TXmlRow
{
    int Code;
    int Ind;
};

// The part of the form a section writes: its rows, and its value columns as col codes from FirstCol.
struct TXmlSection
{
    QString Code;
    std::vector<TXmlRow> Rows;
    int FirstValue;   // VALn of the first column
    int Columns;
    int FirstCol;
};

std::vector<TXmlRow> SectionOneRows()
{
    std::vector<TXmlRow> rows{{1, 100}};
    for (int code = 2; code <= 10; ++code)
        rows.push_back({code, 100 + code});
    return rows;
}

std::vector<TXmlSection> SectionsOf(int variant)
{
    if (variant == Order545Xml)
        return {{QStringLiteral("1"), SectionOneRows(), 1, 4, 3}, {QStringLiteral("2"), SectionOneRows(), 5, 3, 7}};
    std::vector<TXmlRow> payments{{20, 200}};
    for (int code = 21; code <= 30; ++code)
        payments.push_back({code, 181 + code});
    return {{QStringLiteral("1"), SectionOneRows(), 1, 7, 3}, {QStringLiteral("2"), payments, 1, 1, 3}};
}

QString ValueText(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    bool number = false;
    const double amount = value.toDouble(&number);
    return number ? QString::number(amount, 'g', 15) : value.toString().trimmed();
}

QString Escaped(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '<': escaped += QStringLiteral("&lt;"); break;
        case '>': escaped += QStringLiteral("&gt;"); break;
        case '&': escaped += QStringLiteral("&amp;"); break;
        case '\'': escaped += QStringLiteral("&apos;"); break;
        case '"': escaped += QStringLiteral("&quot;"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

// The file's text written element by element: the document object of the platform keeps no order of
// attributes, and the authority's reader expects the order of its format.
class TXmlLines
{
public:
    using TAttributes = std::vector<std::pair<QString, QString>>;
    // An element with its attributes holding further elements; Empty one without content, Leaf one
    // with a text.
    void Open(const QString& name, const TAttributes& attributes) { text_ += start(name, attributes) + QStringLiteral(">\r\n"); ++depth_; }
    void Close(const QString& name)
    {
        --depth_;
        text_ += indent() + QStringLiteral("</") + name + QStringLiteral(">\r\n");
    }
    void Empty(const QString& name, const TAttributes& attributes) { text_ += start(name, attributes) + QStringLiteral("/>\r\n"); }
    void Leaf(const QString& name, const TAttributes& attributes, const QString& text)
    {
        text_ += start(name, attributes) + QLatin1Char('>') + Escaped(text) + QStringLiteral("</") + name + QStringLiteral(">\r\n");
    }
    // The lines from Mark on, dropped (an element that turned out empty).
    qsizetype Mark() const { return text_.size(); }
    void DropFrom(qsizetype mark) { text_.truncate(mark); }
    const QString& Text() const { return text_; }

private:
    QString indent() const { return QString(2 * depth_, QLatin1Char(' ')); }
    QString start(const QString& name, const TAttributes& attributes) const
    {
        QString line = indent() + QLatin1Char('<') + name;
        for (const auto& [key, value] : attributes)
            line += QLatin1Char(' ') + key + QStringLiteral("=\"") + Escaped(value) + QLatin1Char('"');
        return line;
    }

    QString text_ = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n");
    int depth_ = 0;
};

}   // namespace

QString SectorOfOkoh(const QString& okoh1)
{
    bool number = false;
    const int value = okoh1.left(2).trimmed().toInt(&number);
    if (!number)
        return QStringLiteral("0");
    return value == 90 ? QStringLiteral("2") : QStringLiteral("1");
}

QString FormXmlFileName(const QString& kodp, int year, int variant)
{
    if (variant == Order545Xml)
        return QStringLiteral("0609030_001_001_%1_%2_12.xml").arg(kodp).arg(year);
    return QStringLiteral("0609030_1_1_0_%1_12.xml").arg(year);
}

QByteArray FormXml(const QString& kodp, int year, int variant)
{
    mdm::TDM& dm = *mdm::DM;
    TXmlLines xml;
    const bool order545 = variant == Order545Xml;
    TXmlLines::TAttributes root{{QStringLiteral("code"), order545 ? QStringLiteral("609030002001") : QStringLiteral("609030001002")},
                                {QStringLiteral("form"), QStringLiteral("1")},
                                {QStringLiteral("shifr"), QStringLiteral("os_4_os")},
                                {QStringLiteral("year"), QString::number(year)},
                                {QStringLiteral("period"), QStringLiteral("12")}};
    if (order545) {
        root.emplace_back(QStringLiteral("version"), QStringLiteral("24-10-2017"));
        root.emplace_back(QStringLiteral("format-version"), QStringLiteral("1.3"));
    }
    xml.Open(QStringLiteral("report"), root);

    const auto card = [&](const char* column) {
        return dm.GetSQL(QStringLiteral("select %1 from B0002 where KOD = ?").arg(QLatin1String(column)), {kodp});
    };
    const std::pair<QString, QString> items[] = {
        {QStringLiteral("okpo"), card("OKPO")},
        {QStringLiteral("sekek"), SectorOfOkoh(card("OKOH1"))},
        {QStringLiteral("name"), card("SNAZ")},
        {QStringLiteral("leader_fio"),
         dm.GetSQL(QStringLiteral("select first 1 FIO from SPRDOLJ where KODP = ? and KODD = 1 order by ID"), {kodp})},
        {QStringLiteral("responsible_post"), QString()},
        {QStringLiteral("responsible_fio"), QString()},
        {QStringLiteral("phone"), card("TELR")},
    };
    xml.Open(QStringLiteral("title"), {});
    for (const auto& [name, value] : items)
        xml.Empty(QStringLiteral("item"), {{QStringLiteral("name"), name}, {QStringLiteral("value"), value}});
    xml.Close(QStringLiteral("title"));

    QHash<int, QVariantList> values;   // IND -> VAL1..VAL16
    try {
        for (const QVariantList& row : dm.QueryRows(
                 QStringLiteral("select IND, VAL1, VAL2, VAL3, VAL4, VAL5, VAL6, VAL7, VAL8, VAL9, VAL10, VAL11, VAL12, "
                                "VAL13, VAL14, VAL15, VAL16 from FORMFOUR where KODP = ? and YEAR_ = ?"),
                 {kodp, year}))
            values.insert(row.value(0).toInt(), row.mid(1));
    } catch (...) {
        // a failed read leaves every section out, as a failed value query leaves its column out
    }

    const qsizetype sectionsMark = xml.Mark();
    xml.Open(QStringLiteral("sections"), {});
    bool anySection = false;
    for (const TXmlSection& part : SectionsOf(variant)) {
        const qsizetype sectionMark = xml.Mark();
        xml.Open(QStringLiteral("section"), {{QStringLiteral("code"), part.Code}});
        bool anyRow = false;
        for (const TXmlRow& line : part.Rows) {
            const QVariantList rowValues = values.value(line.Ind);
            const qsizetype rowMark = xml.Mark();
            xml.Open(QStringLiteral("row"), {{QStringLiteral("code"), QString::number(line.Code)}});
            bool anyColumn = false;
            for (int column = 0; column < part.Columns; ++column) {
                const QString text = ValueText(rowValues.value(part.FirstValue - 1 + column));
                if (text.isEmpty())
                    continue;
                xml.Leaf(QStringLiteral("col"), {{QStringLiteral("code"), QString::number(part.FirstCol + column)}}, text);
                anyColumn = true;
            }
            xml.Close(QStringLiteral("row"));
            if (!anyColumn)
                xml.DropFrom(rowMark);
            anyRow = anyRow || anyColumn;
        }
        xml.Close(QStringLiteral("section"));
        if (!anyRow)
            xml.DropFrom(sectionMark);
        anySection = anySection || anyRow;
    }
    xml.Close(QStringLiteral("sections"));
    if (!anySection) {
        xml.DropFrom(sectionsMark);
        xml.Empty(QStringLiteral("sections"), {});
    }
    xml.Close(QStringLiteral("report"));
    return QByteArrayLiteral("\xEF\xBB\xBF") + xml.Text().toUtf8();
}

}   // namespace formfour
