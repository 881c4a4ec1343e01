/*
 * Supplies the frame that loaders run in: the guarded opening and reading of a workbook, a walk
 * over its data rows, and the counted writing of staged rows. RunFormatLoad does the checks, then
 * hands the open book to the loader's Import callback. The other two functions drive a callback
 * row by row and report progress, so the loaders hold only their own row logic.
 */
#include "modules/journal/core/FormatLoading.h"

#include "modules/journal/core/DM.h"

#include "platform/sheet/Workbook.h"

#include <QFileInfo>

namespace tattler {

TFormatLoadOutcome RunFormatLoad(TDM& dm, const TFormatLoad& load, const TLoaderProgress& progress)
{
    const auto say = [&](const QString& text) {
        if (progress)
            progress(text, 0, 0);
    };
    // A folder or a missing path ends here. This return and the two after it skip StoreConstValue,
    // so the format remembered from an earlier load stays.
    if (!QFileInfo(load.FileName).isFile())
        return TFormatLoadOutcome::FileMissing;
    const std::optional<TLoadRules> rules = ReadLoadRules(dm, load.FormatId);
    if (!rules)
        return TFormatLoadOutcome::NoFormat;
    // An absent Check accepts the load, while Import has no such test and must be set.
    if (load.Check && !load.Check(*rules))
        return TFormatLoadOutcome::Refused;
    say(QStringLiteral("Загрузка файла..."));
    TFormatLoadOutcome outcome = TFormatLoadOutcome::Read;
    try {
        TWorkbook book;
        book.Open(load.FileName);
        load.Import(book, *rules);
        // Written inside the try after Import, so a reading that throws leaves no journal row; an
        // error from the journal itself also ends as Failed.
        dm.WriteJournalRecord(QStringLiteral("Загружен файл ") + load.FileName + QStringLiteral(", субъект РФ: ") +
                                  load.RegionName,
                              QStringLiteral("6001"), QStringLiteral("RIZOZUR_UVURE"), QString(), 1);
    } catch (const std::exception&) {
        say(QStringLiteral("Ошибка подключения к Excel"));
        outcome = TFormatLoadOutcome::Failed;
    }
    StoreConstValue(dm, load.FormatConst, load.FormatId);
    return outcome;
}

void ForEachRuleRow(const TWorksheet& sheet, int firstRow, const QString& text, const TLoaderProgress& progress,
                    const std::function<bool(int row)>& reader)
{
    const int lastRow = sheet.LastRow();
    // A first row below 1 is raised to 1, as sheet rows count from 1. The progress maximum is one
    // past the last row, so row 40 of 40 shows as 40 of 41.
    for (int row = std::max(firstRow, 1); row <= lastRow; ++row) {
        if (progress)
            progress(text + QString::number(row) + QStringLiteral(" из ") + QString::number(lastRow), row, lastRow + 1);
        if (!reader(row))
            break;
    }
}

int AddStagedRows(int count, const std::function<bool(int n)>& add, const TLoaderProgress& progress)
{
    int added = 0;
    for (int n = 0; n < count; ++n) {
        // A row that Add declines still moves the progress on, so the state line can read 10 of 10
        // with 3 added.
        if (add(n))
            ++added;
        if (progress)
            progress(QStringLiteral("Загружена строка %1 из %2 добавлено %3").arg(n + 1).arg(count).arg(added), n + 1, count);
    }
    if (progress)
        progress(QStringLiteral("Загрузка классификатора завершена"), 0, count);
    return added;
}

}   // namespace tattler
