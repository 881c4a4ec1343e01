#pragma once
// The application for state registration as the service request of the authority's portal: a
// root response with one service_request whose state_service_id tells the kind of application,
// the applicant, the two organisations and the object; for adding and updating also the object's
// impact (sources, outlets, disposal objects, permits, expertise, means, control programme,
// measures, monitoring level) and its applied technologies. A stopping check shows its message and
// the document ends with the three closing lines.

#include "modules/impact/core/ApplicationDocumentInput.h"

#include "shared/data/AuthorityDocument.h"

namespace impactreg {

TDocumentResult BuildServiceRequest(TXmlPieces& pieces, const TApplicationInput& input, TDocumentContext& context);

// The waste code in the groups of 1, 2, 3, 2, 2 and 1 characters, joined by blanks.
QString GroupedWasteCode(const QString& code);

}   // namespace impactreg
