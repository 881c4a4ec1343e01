#include "report/form/StreamFormReader.h"

#include "report/expr/DataSetItem.h"
#include "report/grid/XmlValues.h"
#include "report/template/ComponentStream.h"

#include "platform/text/Encoding.h"
#include "platform/text/XmlText.h"

#include <map>

namespace {

using TRowCells = std::map<int, QString>;   // column -> text

void WriteCellsXml(const TStreamValue& cells, QStringList& lines)
{
    std::map<int, TRowCells> rows;
    for (const TStreamProperties& cell : cells.Items) {
        int col = 0;
        int row = 0;
        QString text;
        for (const TStreamProperty& property : cell) {
            if (property.Name == QLatin1String("Col"))
                col = static_cast<int>(property.Value.ToInteger());
            else if (property.Name == QLatin1String("Row"))
                row = static_cast<int>(property.Value.ToInteger());
            else if (property.Name == QLatin1String("Text"))
                text = property.Value.ToText();
        }
        if (col > 0 && row > 0)
            rows[row][col] = text;
    }
    lines << QStringLiteral("<Rows>");
    for (const auto& [row, cellsOfRow] : rows) {
        lines << QStringLiteral("<row N=\"%1\">").arg(row);
        for (const auto& [col, text] : cellsOfRow)
            lines << QStringLiteral("<cell c=\"%1\" ID=\"-1\"><t>%2</t></cell>").arg(col).arg(XmlEscape(text));
        lines << QStringLiteral("</row>");
    }
    lines << QStringLiteral("</Rows>");
}

void WriteDataSetsXml(const TStreamValue& dataSets, QStringList& lines)
{
    TDocFormCollection items(nullptr, TCollection::FactoryOf<TDataSetItem>());
    ReadStreamedItems(items, dataSets);
    WriteItemsXml(lines, &items, "DataSetList");
}

}   // namespace

QByteArray StreamFormToXml(const QByteArray& content)
{
    const TStreamObject grid = ReadComponentStream(content);
    const TStreamValue* title = grid.Find(QStringLiteral("ReportTitle"));
    QStringList lines;
    lines << QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\" ?>")
          << QStringLiteral("<repcore Version=\"6\"><DesignReport><Styles></Styles><Sheet><DesReportGrid>");
    if (title)
        lines << XmlElement("ReportTitle", XmlEscapeMarkup(title->ToText()));
    for (const char* name : {"ColCount", "RowCount"})
        if (const TStreamValue* value = grid.Find(QLatin1String(name)))
            lines << XmlElement(name, static_cast<int>(value->ToInteger()));
    if (const TStreamValue* cells = grid.Find(QStringLiteral("Cells")))
        WriteCellsXml(*cells, lines);
    if (const TStreamValue* vars = grid.Find(QStringLiteral("Vars")))
        lines << XmlElement("vars", XmlEscape(vars->ToText()));
    if (const TStreamValue* dataSets = grid.Find(QStringLiteral("DataSets")))
        WriteDataSetsXml(*dataSets, lines);
    lines << QStringLiteral("</DesReportGrid></Sheet></DesignReport></repcore>");
    return ToWin1251(lines.join(QLatin1String("\r\n")));
}
