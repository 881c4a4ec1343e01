#pragma once
// The application for state registration as the authority's DATA_PACKET_NI document of type 20:
// the applicant (ORG_INFO), the object (EMISS_OBJECT) with its products, technologies, measures
// and means, and the lists of emission sources, outlets, disposal objects and permits. Versions 1.6
// and 1.8 are one document with the version's differences; a missing required value shows its
// message and the document ends with every open element closed.

#include "modules/impact/core/ApplicationDocumentInput.h"

#include "shared/data/AuthorityDocument.h"

namespace impactreg {

struct TDataPacketVersion
{
    bool V18 = true;               // "1.8"; else "1.6"
    bool LongitudeFirst = true;    // POINT_X the longitude (1.6 always)
};

TDocumentResult BuildDataPacketNi(TXmlPieces& pieces, const TApplicationInput& input, TDocumentContext& context,
                                  const TDataPacketVersion& version);

}   // namespace impactreg
