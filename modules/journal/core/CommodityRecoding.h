#pragma once
// The commodity code recoding loader: a correspondence table between TN VED and OKPD 2 codes (the
// latter in KLOK034) read from a workbook, filling only the links between the two classifiers that
// are still empty: KLTNVED.KOD_OKDP2 and KLOK034.KOD_TNVED.

#include "modules/journal/core/FormatLoading.h"

#include <QList>
#include <QString>

class TWorkbook;

namespace tattler {

class TDM;

enum class TRecodingDirection { TnvedToOkpd2, Okpd2ToTnved };

struct TRecodingEntry
{
    QString Kod1, Name, Kod2;
};

// From row 2 of the first sheet; the TN VED side's digits only; a row leaving a code empty takes the
// one above; more than 150 rows in a row without a code end the sheet.
void ReadRecoding(const TWorkbook& book, TRecodingDirection direction, QList<TRecodingEntry>& staging,
                  const TLoaderProgress& progress = {});
// A code 1 listed once gives its code 2 to the entries of its own side under it; one listed more
// than once gives itself to the other side's entries under each of its codes 2. Links already set
// are kept.
void LoadRecoding(TDM& dm, TRecodingDirection direction, const QList<TRecodingEntry>& staging,
                  const TLoaderProgress& progress = {});

}   // namespace tattler
