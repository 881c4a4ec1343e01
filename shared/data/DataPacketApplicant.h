#pragma once
// The nature user in the authority's DATA_PACKET_NI documents: the element ORG_INFO opened and its
// elements from the identifier to the list of economic activities (OKVED) written, the checks of
// the required values with their messages; the document's own elements follow inside ORG_INFO.

#include "shared/data/AuthorityDocument.h"
#include "shared/data/DocumentRow.h"

struct TDataPacketApplicant
{
    TDocRow Card;                          // the B0002 row
    TDocRow LegalAddress, ActualAddress;   // its ADDRESSES rows of id 0 and 2
    TDocRow Head;                          // the head (FIO, NDOLJ, PHONE and DOK); empty when none
    bool Individual = false;               // FINDIVID
    bool SeparateDivision = false;         // SEP_DIV
    bool Manufacturer = false, Importer = false;
    int OrgScale = 0;                      // the value of ORG_SCALE
    QString Iski;                          // ISKI, left out when empty
};

struct TDataPacketForm
{
    bool V18 = true;              // version 1.8; 1.6 takes the legal address's OKATO and writes no head phone,
                                  // bank or separate main activity
    bool ChiefRequired = true;    // CHIEF stops the document when empty; else it is left out then
};

void WriteDataPacketApplicant(TDocumentLines& lines, const TDataPacketApplicant& applicant, const TDataPacketForm& form);

// The card's main activity OK29 (the message when it is empty) and its further ones: in 1.8 an
// OKVED element each, the main one marked IS_MAIN; in 1.6 one OKVED element with every code.
void WriteDataPacketOkveds(TDocumentLines& lines, const TDocRow& card, bool v18, const QString& message);

// The further activities of a card's OKVEDS: the text trimmed, cut at each comma and the rest
// after a comma trimmed again (a blank before a comma stays with the code before it).
QStringList FurtherOkvedCodes(const QString& okveds);
