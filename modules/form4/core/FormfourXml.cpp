#include "modules/form4/core/FormfourXml.h"

#include "shared/data/MDM.h"

#include "platform/xml/XmlDocument.h"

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

void AddItem(QDomDocument& dom, QDomElement& title, const QString& name, const QString& value)
{
    QDomElement item = dom.createElement(QStringLiteral("item"));
    item.setAttribute(QStringLiteral("name"), name);
    item.setAttribute(QStringLiteral("value"), value);
    title.appendChild(item);
}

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
    TXmlDocument document;
    QDomDocument& dom = document.Dom();
    QDomElement report = dom.createElement(QStringLiteral("report"));
    dom.appendChild(report);
    const bool order545 = variant == Order545Xml;
    report.setAttribute(QStringLiteral("code"), order545 ? QStringLiteral("609030002001") : QStringLiteral("609030001002"));
    report.setAttribute(QStringLiteral("form"), QStringLiteral("1"));
    report.setAttribute(QStringLiteral("shifr"), QStringLiteral("os_4_os"));
    report.setAttribute(QStringLiteral("year"), QString::number(year));
    report.setAttribute(QStringLiteral("period"), QStringLiteral("12"));
    if (order545) {
        report.setAttribute(QStringLiteral("version"), QStringLiteral("24-10-2017"));
        report.setAttribute(QStringLiteral("format-version"), QStringLiteral("1.3"));
    }

    QDomElement title = dom.createElement(QStringLiteral("title"));
    report.appendChild(title);
    const auto card = [&](const char* column) {
        return dm.GetSQL(QStringLiteral("select %1 from B0002 where KOD = ?").arg(QLatin1String(column)), {kodp});
    };
    AddItem(dom, title, QStringLiteral("okpo"), card("OKPO"));
    AddItem(dom, title, QStringLiteral("sekek"), SectorOfOkoh(card("OKOH1")));
    AddItem(dom, title, QStringLiteral("name"), card("SNAZ"));
    AddItem(dom, title, QStringLiteral("leader_fio"),
            dm.GetSQL(QStringLiteral("select first 1 FIO from SPRDOLJ where KODP = ? and KODD = 1 order by ID"), {kodp}));
    AddItem(dom, title, QStringLiteral("responsible_post"), QString());
    AddItem(dom, title, QStringLiteral("responsible_fio"), QString());
    AddItem(dom, title, QStringLiteral("phone"), card("TELR"));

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

    QDomElement sections = dom.createElement(QStringLiteral("sections"));
    report.appendChild(sections);
    for (const TXmlSection& part : SectionsOf(variant)) {
        QDomElement section = dom.createElement(QStringLiteral("section"));
        section.setAttribute(QStringLiteral("code"), part.Code);
        for (const TXmlRow& line : part.Rows) {
            QDomElement row = dom.createElement(QStringLiteral("row"));
            row.setAttribute(QStringLiteral("code"), line.Code);
            const QVariantList rowValues = values.value(line.Ind);
            for (int column = 0; column < part.Columns; ++column) {
                const QString text = ValueText(rowValues.value(part.FirstValue - 1 + column));
                if (text.isEmpty())
                    continue;
                QDomElement col = dom.createElement(QStringLiteral("col"));
                col.setAttribute(QStringLiteral("code"), part.FirstCol + column);
                col.appendChild(dom.createTextNode(text));
                row.appendChild(col);
            }
            if (row.hasChildNodes())
                section.appendChild(row);
        }
        if (section.hasChildNodes())
            sections.appendChild(section);
    }
    TXmlWriteOptions options;
    options.encoding = QStringLiteral("utf-8");
    options.byteOrderMark = true;
    options.crlf = true;
    return document.SaveToBytes(options);
}

}   // namespace formfour
