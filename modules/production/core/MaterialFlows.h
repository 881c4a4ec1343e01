#pragma once
// The flows of the equipment units of an object structure, as the material balance and the group of
// like equipment list them: twelve lists (raw materials, parts, energy, emissions, discharges and
// waste coming in; products, parts, energy, emissions, discharges and waste going out) over their
// tables, with the statements of one unit and the sums over the units below a structural unit, the
// yearly quantity each post writes, the rules of which rows may change, the receiving unit a row
// is sent to, the energy kinds, and the members of a group of like equipment with the copy of a
// member's flows.

#include "modules/production/core/ObjectStructure.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

class TkvIBDataSet;

namespace prodref {

class TDM;

enum TFlowListId {
    flRawMaterials,   // vsr: sprinvps
    flPartsIn,        // vdet: sprdetin
    flEnergyIn,       // ven: sprenin
    flProducts,       // vipr: sprpprs
    flPartsOut,       // videt
    flEnergyOut,      // vien
    flEmissionsIn,    // vvib: sprvibin
    flDischargesIn,   // vvip: sprvipin
    flWasteIn,        // vot: sprotin
    flEmissionsOut,   // vib
    flDischargesOut,  // vip
    flWasteOut,       // ot
    flCount
};

struct TFlowList
{
    const char* Name;         // the data set's name
    const char* Table;        // upper case, as the deletion journal names it
    bool Input;
    bool HasPair;             // kols is written beside kolt
    const char* CodeField;    // the field of what the row names (ids, kdzv, …)
};
const TFlowList& FlowList(int list);

// The energy kinds by their index in sprenin.vid; index 8 takes a fuel.
const QStringList& EnergyKinds();
constexpr int BoilerFuelKind = 8;
// The kind's text, empty for none or an index outside the list.
QString EnergyKindText(const QVariant& vid);

// The statements of one list at the equipment level (the unit :in_ of the enterprise :kodp, the
// year pasted as an integer) and, at any other level, the sums over the units below the structural
// unit that the filter terms name.
struct TFlowStatements
{
    QString Select, Refresh, Insert, Modify, Delete;
};
TFlowStatements EquipmentFlowStatements(int list, int year);

// The name and the code of a structural unit of the kind standing for Kod: a site is coded by its
// number in the list and by its id in the path; empty for a record that is gone.
std::pair<QString, QString> StructuralUnitNameAndCode(TDM& dm, int kind, const QString& kod, const QString& enterprise,
                                                      bool inPath);

// One node of the structure filter: the getallstrucdat column of its kind and its code there.
struct TFilterTerm
{
    QString Key;
    QString Code;
};
// The node's term: kind 0 names the site's id, kinds 5 and 7 the process's ktp, the others kod.
TFilterTerm NodeFilterTerm(TDM& dm, int kind, const QString& kod);
TBoundSql FlowSums(int list, const QString& enterprise, int year, const QList<TFilterTerm>& filter);

// Sets up the list's data set: at a unit (Unit not empty) its rows, editable, each post writing the
// year's quantity first; else the sums of the units below the filter, read-only.
void PrepareFlowDataSet(TkvIBDataSet& dataSet, int list, const QString& enterprise, const QString& unit, int year,
                        const QList<TFilterTerm>& filter);

// The energy row takes the kind whose text is Text (its fuel cleared unless the kind takes one) and
// is posted; false when Text is no kind.
bool ApplyEnergyKind(TkvIBDataSet& dataSet, const QString& text);

// Whether the current row of the list may be changed or deleted: only at a unit, and rows of parts,
// energy, emissions, discharges and waste coming in only when no other unit sends them.
bool FlowRowEditable(int list, bool unitLevel, const QString& inTo);
// Whether an output waste of the operation goes on to a receiving unit.
bool WasteOperationHasReceiver(const QVariant& kcp);

// What an input is spent on: the code and the name of the part (Typp 1) or of the product (Typp 0);
// empty for none.
std::pair<QString, QString> ProductOrPartText(TDM& dm, const QString& idp, int typp);

// The node id of a structure picker's result text (after "ID=" in quotes); empty for none.
QString NodeIdOfChoice(const QString& choice);
// The receiving unit of the node: its inventory number; an error text for a node that is no
// equipment; none for a node that is gone.
struct TReceivingUnit
{
    QString Unit;
    QString Error;
};
std::optional<TReceivingUnit> ReceivingUnit(TDM& dm, const QString& nodeId);
inline const QString NotEquipmentMessage = QStringLiteral("Необходимо выбрать инв.№ оборудования!");

// The panels' order from left to right ("1" inputs, "2" the centre, "3" outputs); anything but a
// permutation of the three gives "123".
QString CheckedPanelOrder(const QString& order);

// Where a group of like equipment stands in the structure.
struct TGroupPlace
{
    QString Workshop, Section, Production, Process, Site;
    QString ParentNodeId;   // empty: the group hangs at the top
};
// The numbers a template gives: its first "#" the workshop, then its first "$" the kind, then for
// each of Count numbers its first "*" the number from Start on; none without "*".
QStringList GeneratedInventoryNumbers(const QString& pattern, const QString& workshop, const QString& kind, int count,
                                      int start);
// Whether the unit is an equipment node under the group's parent already.
bool PlacedUnderGroupParent(TDM& dm, const QString& enterprise, const QString& unit, const TGroupPlace& place);
// Whether the unit's equipment record may join the group: each place column empty or the group's.
bool EquipmentFitsGroup(TDM& dm, const QString& enterprise, const QString& unit, const TGroupPlace& place);
// The equipment record of a new member: written with the member's kind and working time when
// missing, else given the working time and the group's place; false when it stands elsewhere.
bool WriteMemberEquipment(TDM& dm, const QString& enterprise, const QString& unit, const TGroupPlace& place,
                          const QVariant& kob, const QVariant& vrg, const QVariant& vrs);
// Copies every row the lists give the unit From (raw materials and products, both sides of the
// other flows) to the unit To under the node Node, each with its quantity of the year.
void CopyEquipmentFlows(TDM& dm, const QString& enterprise, const QString& from, const QString& to,
                        const QString& node, int year);

}   // namespace prodref
