#pragma once
// The federal waste catalogue (FKKO) loader: codes and names read from the first three sheets of a
// workbook, the codes the suite's catalogue KLO786 lacks added, and the regional catalogue (KLOR)
// built from the staged codes with a running numbering under a heading row, or under the federal
// codes themselves.

#include "modules/journal/core/FormatLoading.h"

#include <QList>
#include <QString>

class TWorkbook;

namespace tattler {

class TDM;

struct TCatalogueEntry
{
    QString Ktv, Name;
};

// Column 1 the code without blanks and quotes, column 2 its name; six empty codes in a row end a
// sheet. With OnlyMissing only codes KLO786 lacks are staged. ESheetError for a workbook of fewer
// sheets, once the sheets it has are read.
void ReadWasteCatalogue(TDM& dm, const TWorkbook& book, bool onlyMissing, QList<TCatalogueEntry>& staging,
                        const TLoaderProgress& progress = {});
// The codes KLO786 lacks inserted with ISNEW 1; their number.
int LoadWasteCatalogue(TDM& dm, const QList<TCatalogueEntry>& staging, const TLoaderProgress& progress = {});
// "Сформировать РККО": the heading row Start (when KLOR lacks it) and the staged codes numbered from
// Start + 1 in their order. Nothing for an empty start or staging; EConvertError for a start that is
// no whole number; a database error ends the run, the rows before it stay.
void BuildNumberedRegionalCatalogue(TDM& dm, const QList<TCatalogueEntry>& staging, const QString& start,
                                    const QString& headingName);
// "ФККО -> РККО": every staged code KLOR lacks, under its own code.
void BuildRegionalCatalogueFromCodes(TDM& dm, const QList<TCatalogueEntry>& staging);

}   // namespace tattler
