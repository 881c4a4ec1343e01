#include "modules/impact/core/TechnologyExport.h"

#include "platform/sheet/XlsxTemplate.h"

namespace impactreg {

void FillTemplateRows(const QString& fileName, const QList<QStringList>& rows, int startRow)
{
    TXlsxTemplate workbook(fileName);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            workbook.WriteText(startRow + r, c + 1, rows[r][c]);
    workbook.Save(fileName);
}

}   // namespace impactreg
