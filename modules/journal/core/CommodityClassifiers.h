#pragma once
// The commodity classifier loaders: OKPD 2, TN VED, the goods and packaging subject to recycling,
// the collection rates of their groups and OK 013-2014, each read from its columns of a workbook's
// first sheet and added to its table where the table lacks the code.

#include "modules/journal/core/FormatLoading.h"

#include <QList>
#include <QString>
#include <QVariant>

class TWorkbook;

namespace tattler {

class TDM;

enum class TCommodityClassifier
{
    Okpd2 = 1,            // KLOKPD2
    Tnved = 2,            // KLTNVED
    GoodsList = 3,        // KLPERTOVUP
    CollectionRates = 4,  // KLPRODGROUP
    Ok0132014 = 5,        // OK0132014, a window of its own
};

struct TCommodityEntry
{
    QString Kod, Name, Note, KodTnved;
    int Category = -1, GroupId = -1;
    int Payment = 0;
    QVariant KodEi;   // null for an empty cell
};

// Six rows in a row without a code end the sheet; in the goods list a row without a TN VED code,
// category or group takes those of the last row that had one.
void ReadCommodities(const TWorkbook& book, TCommodityClassifier classifier, QList<TCommodityEntry>& staging,
                     const TLoaderProgress& progress = {});
// The entries whose code the classifier's table lacks inserted; their number.
int LoadCommodities(TDM& dm, TCommodityClassifier classifier, const QList<TCommodityEntry>& staging,
                    const TLoaderProgress& progress = {});

}   // namespace tattler
