#pragma once
// Taking an energy passport document into the database: the enterprise's details after the host's
// card created it, a building under the enterprise's root, a passport of the building, and the
// building's parameters and address. The wizard window steps through these; the rules live here.
// Every statement goes through the newer modules' data module, each committed at once.

#include "modules/energy/core/passport/EnergyPassport.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace powerdoc {

// The task whose parameter mapping (SPROBJPAR_XML) and passports the loader uses.
constexpr int PassportMappingTask = 1822;
constexpr int EnergyPassportTask = 1820;

// Lower-cased, only digits and the characters above code 96 kept: blanks and punctuation drop out.
QString NormalisedText(const QString& text);

// How a document's value shows against the database's: green when they agree and the document
// has one, else red when the database has one, else yellow.
enum class TAgreement { Agrees, Differs, Missing };
TAgreement Agreement(const QString& documentValue, const QString& databaseValue, bool agree);
// Agreeing when equal upper-cased, or equal normalised.
TAgreement UpperAgreement(const QString& documentValue, const QString& databaseValue);
TAgreement NormalisedAgreement(const QString& documentValue, const QString& databaseValue);

// The department and object the loader works on: the first of each.
TXMLNode FirstDepartment(const TXMLNode& passport);
TXMLNode FirstObject(const TXMLNode& passport);

// The code of an address's City or Street as the module keeps it.
QString PlaceCode(const TXMLNode& address, const char* place);

// The Name=Value lines the host's card gets to create the enterprise of the document's organisation;
// ownerId only with a parent company and a head chosen.
QStringList EnterpriseCardLines(const TXMLNode& company, const QString& headCode);
// The eight blocks of the address parameter 10 from a document address.
QStringList AddressParameterBlocks(const TXMLNode& address);

// After the card created Code: the head, the address and the two heads of the enterprise.
void WriteEnterpriseDetails(const TXMLNode& company, const QString& code, const QString& headCode);
// A new building named after the object under the enterprise's root (created when missing), its
// operational row and its address; returns the building's ID.
QString CreateBuilding(const QString& enterprise, const TXMLNode& object);
// A new passport of the building from the title; returns its ID and sets Variant to its variant.
QString CreatePassport(const QString& enterprise, const QString& building, const TXMLNode& title, int& variant);
// Writes the object's mapped parameters and its address into the building's passport variant.
// Progress is told after every parameter, written or skipped.
void LoadPassportParameters(const QString& building, int variant, const TXMLNode& object,
                            const std::function<void(int done, int total)>& progress = {});

}   // namespace powerdoc
