#pragma once
// The statistical form 2-TP (reclamation) for the authority's personal account of nature users, in
// the older DATA_PACKET_NI 1.8 (document type 25, the report RPT_2TP_RECULT inside ORG_INFO) and in
// the newer service request of the reclamation report: the enterprise's card and addresses, its
// attributes, head and figures. A failing check shows its message and the document ends with every
// open element closed; a missing authority code leaves only the closing lines.

#include "modules/landuse/core/Landuse2tpForm.h"

#include "shared/data/AuthorityDocument.h"
#include "shared/data/DocumentRow.h"

#include <QDateTime>
#include <QList>
#include <optional>

namespace landuse {

class TDM;

struct T2tpXmlInput
{
    TDocRow Card;                           // the enterprise's B0002 row
    TDocRow LegalAddress, ActualAddress;    // ADDRESSES of id 0 and 2
    std::optional<TDocRow> ObjectAddress;   // id 1, the object's actual address
    TDocRow Head;                           // SPRDOLJ of kodd 1: FIO, NDOLJ, PHONE, EMAIL; empty when none
    QString Iski;                           // of the enterprise's EREN row
    QList<int> Attributes;                  // its NU_ATTR ids, ascending
    QString Position, FullName;             // of the person responsible for the report
    int Year = 0;                           // the report year
    T2tpFigures Figures;
    QDateTime Now;
};

// The enterprise's rows the documents read besides the card; the figures and the person are the
// caller's. LegalAddress and ActualAddress are none when the enterprise lacks them.
struct T2tpXmlRows
{
    std::optional<TDocRow> LegalAddress, ActualAddress, ObjectAddress;
    TDocRow Head;
    QString Iski;
    QList<int> Attributes;
};
T2tpXmlRows Read2tpXmlRows(TDM& dm, const QString& kodp);

TDocumentResult BuildReclamation18(TXmlPieces& pieces, const T2tpXmlInput& input, const TDocumentInform& inform);
TDocumentResult BuildReclamation10(TXmlPieces& pieces, const T2tpXmlInput& input, const TDocumentInform& inform);

// A figure with its decimals and a comma, whatever the machine's locale.
QString Figure2tpText(long double value, int decimals);

}   // namespace landuse
