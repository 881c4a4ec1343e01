#include "report/form/StreamFormReader.h"

#include "report/expr/DataSetItem.h"
#include "report/grid/XmlValues.h"
#include "report/template/ComponentStream.h"

#include "platform/text/Encoding.h"
#include "platform/text/XmlText.h"

#include <map>
#include <optional>

namespace {

struct TStreamRow
{
    std::optional<int> Height;   // tenths of a millimetre
    std::map<int, QString> Cells;   // column -> text
};

// ColWidths: the width of every column in tenths of a millimetre.
void WriteColsXml(const TStreamValue& widths, QStringList& lines)
{
    lines << QStringLiteral("<Cols>");
    for (std::size_t col = 0; col < widths.List.size(); ++col)
        lines << QStringLiteral("<col N=\"%1\" W=\"%2\"/>").arg(col).arg(widths.List[col].ToInteger());
    lines << QStringLiteral("</Cols>");
}

// The rows with a stored height (RowHeights, tenths of a millimetre) or a cell.
void WriteRowsXml(const TStreamValue* heights, const TStreamValue* cells, QStringList& lines)
{
    std::map<int, TStreamRow> rows;
    for (std::size_t row = 0; heights && row < heights->List.size(); ++row)
        rows[static_cast<int>(row)].Height = static_cast<int>(heights->List[row].ToInteger());
    for (std::size_t i = 0; cells && i < cells->Items.size(); ++i) {
        int col = 0;
        int row = 0;
        QString text;
        for (const TStreamProperty& property : cells->Items[i]) {
            if (property.Name == QLatin1String("Col"))
                col = static_cast<int>(property.Value.ToInteger());
            else if (property.Name == QLatin1String("Row"))
                row = static_cast<int>(property.Value.ToInteger());
            else if (property.Name == QLatin1String("Text"))
                text = property.Value.ToText();
        }
        if (col > 0 && row > 0)
            rows[row].Cells[col] = text;
    }
    lines << QStringLiteral("<Rows>");
    for (const auto& [number, row] : rows) {
        lines << (row.Height ? QStringLiteral("<row N=\"%1\" H=\"%2\">").arg(number).arg(*row.Height)
                             : QStringLiteral("<row N=\"%1\">").arg(number));
        for (const auto& [col, text] : row.Cells)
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
    if (const TStreamValue* widths = grid.Find(QStringLiteral("ColWidths")))
        WriteColsXml(*widths, lines);
    const TStreamValue* heights = grid.Find(QStringLiteral("RowHeights"));
    const TStreamValue* cells = grid.Find(QStringLiteral("Cells"));
    if (heights || cells)
        WriteRowsXml(heights, cells, lines);
    if (const TStreamValue* vars = grid.Find(QStringLiteral("Vars")))
        lines << XmlElement("vars", XmlEscape(vars->ToText()));
    if (const TStreamValue* dataSets = grid.Find(QStringLiteral("DataSets")))
        WriteDataSetsXml(*dataSets, lines);
    lines << QStringLiteral("</DesReportGrid></Sheet></DesignReport></repcore>");
    return ToWin1251(lines.join(QLatin1String("\r\n")));
}
