#pragma once
// The kinds of treasury files the payment arrivals window loads from a folder: by the tag of the
// loading action, the question asked first, the mask of the folder's files and the loader.

#include "modules/fees/core/payments/TreasuryLoading.h"

#include <optional>

namespace feecalc {

struct TArrivalFileKind
{
    QString Question;   // lines joined by CR LF
    QString Mask;
};

// Arrival files (tags 0 to 4, 7, 44 to 46, 50, 51, 77, 78); none for another tag.
std::optional<TArrivalFileKind> ArrivalFileKind(int tag);
// Loads one arrival file of the tag's kind; its result text (none for the fixed-width tags 0 to 3).
QString LoadArrivalFile(int tag, const QString& path, TTreasuryLoad& load);

// Refund, revision and account statement files (tags 0 to 6, 66 to 68); none for another tag.
std::optional<TArrivalFileKind> RevisionFileKind(int tag);
void LoadRevisionFile(int tag, const QString& path, TTreasuryLoad& load);

}   // namespace feecalc
