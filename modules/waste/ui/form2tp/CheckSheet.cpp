#include "modules/waste/ui/form2tp/CheckSheet.h"

#include "shared/report/ReportBinding.h"

#include "platform/data/DataSet.h"
#include "platform/text/Encoding.h"

#include <QScopeGuard>

#include <cstdint>

namespace waste {

void CheckSheetText(int col, int row, const QString& text)
{
    if (Repcore.SetText)
        Repcore.SetText(col, row, ToWin1251(text).constData());
}

void CheckSheetFont(int col, int row, int size, int style)
{
    if (Repcore.SetCellFont)
        Repcore.SetCellFont(col, row, "Times New Roman", size, static_cast<std::uint8_t>(style));
}

void CheckSheetHeight(int row, int height)
{
    if (Repcore.SetHeight)
        Repcore.SetHeight(row, height);
}

int CheckSheetInsertRow(int at)
{
    return Repcore.InsertRow ? Repcore.InsertRow(at, 0) : at;
}

void WalkCheckedLines(TDataSet* lines, bool& loading, const std::function<void()>& visit)
{
    const TBookmark current = lines->GetBookmark();
    lines->DisableControls();
    loading = true;
    auto restore = qScopeGuard([lines, &loading, &current] {
        if (!current.isEmpty())
            lines->GotoBookmark(current);
        loading = false;
        lines->EnableControls();
    });
    for (lines->First(); !lines->Eof(); lines->Next())
        visit();
}

}   // namespace waste
