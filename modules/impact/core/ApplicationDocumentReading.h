#pragma once
// How the loader of application documents (DATA_PACKET_NI) reads their values: lists of repeated
// elements, booleans, dates, decimals and integers, the activity codes, the address texts and the
// codes that become the window's choices and the rows' columns.

#include <QDate>
#include <QDomElement>
#include <QList>
#include <QString>
#include <optional>

namespace impactreg {

// The list of that name under Parent: its first child element of the name and the siblings that
// follow it as long as they bear the same name.
QList<QDomElement> DocumentList(const QDomElement& parent, const QString& name);
// The first child element of that name, null when there is none.
QDomElement DocumentChild(const QDomElement& parent, const QString& name);

// True only for the text "TRUE" in any case.
bool DocumentBool(const QString& text);
// yyyy-mm-dd; none for a text that gives no date.
std::optional<QDate> DocumentDate(const QString& text);
// "." or "," as decimal mark; none for a missing, unreadable or negative value.
std::optional<double> DocumentDecimal(const QString& text);
// None for a text that is no integer or is negative.
std::optional<int> LenientInteger(const QString& text);
// The integer; a text that is not one raises the message that ends the loading.
int StrictInteger(const QString& text, const QString& element);
// The n-th (from 1) of three texts; a code outside 1..3 ends the loading.
QString PickListText(const QString& text, const QString& element, const QStringList& items);

// The main activity code (ok29) and the list of the others (okveds) as the document gives them;
// a field that stays as it was is none.
struct TActivityCodes
{
    std::optional<QString> Main;
    std::optional<QString> Others;
};
// Each OKVED with an OKVED_CODE in document order: the IS_MAIN one is the main code, the others
// are joined by ",". Without a main code the first listed one becomes it.
TActivityCodes ReadActivityCodes(const QDomElement& parent);

// The address columns (ADDRESSES) an address text sets, by the number of its non-empty items among
// the first four cut at ",".
struct TAddressParts
{
    QList<std::pair<QString, QString>> Columns;   // column name, value
};
TAddressParts SplitLocality(const QString& text);
TAddressParts SplitStreet(const QString& text);

// The item of "Категория (размер) предприятия" an ORG_SCALE selects: 0 "не задано", 3..6 items 1..4;
// other values and a missing one "не задано".
int EnterpriseScaleItem(const QString& text);
// The item of "Море или шельф" the first letter of the object code's first part selects.
int SeaItem(const QString& objectCodeFirstPart);
// The type of an emission source (tiz) from its EO_TYPE and OBJ_AREA_TYPE; none without EO_TYPE.
std::optional<int> EmissionSourceType(const QDomElement& source);
// The use of an outlet's water body (wind) from DRINK_WTS and FISH_CAT.
int WaterBodyUse(bool drinking, std::optional<int> fishery);
// The concentration of an outlet's pollutant from its mass (t a year) and the outlet's volumes (m³
// a year); none when the two volumes give nothing to divide by.
std::optional<double> OutletConcentration(double mass, double withinNorm, double aboveNorm);
// The position (from 1) of "Эксплуатация"'s item whose first character is the text; none when none.
std::optional<int> ExploitationPosition(const QString& text);
// The state of operation (kos) of a disposal object from OBJ_EXPLOITATION; none for other values.
std::optional<int> DisposalObjectState(const QString& text);

// The items of "Эксплуатация".
const QStringList& ExploitationItems();

}   // namespace impactreg
