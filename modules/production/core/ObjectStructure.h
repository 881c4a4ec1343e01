#pragma once
// The object structure of an enterprise (sprstruc): node kinds, the tree as the structure window
// shows it (the enterprise as root, the nodes in display order), the conditions that name the
// equipment below a node, the picker's result text, the editing of nodes with the equipment links
// they write into sprinv, the strips' sums and the yearly quantities, and the structure derived
// from the equipment list.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace prodref {

class TDM;

enum TNodeKind {
    nkSite = 0,
    nkProduction = 1,
    nkObject = 2,
    nkWorkshop = 3,
    nkSection = 4,
    nkProcess = 5,
    nkEquipment = 6,
    nkOperation = 7,
    nkRoot = -1,
};

struct TNodeKindInfo
{
    const char* Name;          // the kind's caption in the path memo
    const char* KeyColumn;     // its column in getallstrucdat
    const char* PickerKey;     // its key in the picker's result
    const char* DefaultText;   // the text of a node whose record has no name
};
// Kinds 0 to 7.
const TNodeKindInfo& NodeKindInfo(int kind);
QString NodeKindName(int kind);

// A statement text whose values are its parameters :P0, :P1, … in the order they appear.
struct TBoundSql
{
    QString Text;
    QVariantList Values;

    // Appends the placeholder of one more value.
    QString Bind(const QVariant& value);
    TBoundSql& operator<<(const QString& text);
    // The values by parameter name, for a data set.
    QVariantMap Params() const;
};

// The node text the tree shows for the kind's record Kod of enterprise K; empty when none.
QString NodeText(TDM& dm, int kind, const QString& kod, const QString& enterprise);

struct TStructureItem
{
    QString Id;         // sprstruc.id; empty for the root
    int Kind = nkRoot;
    QString Kod;
    QString Text;
    int Parent = -1;    // index of the parent item; -1 for the root
    int Level = 0;      // 0 for the root
};

// The tree of one enterprise in display order; item 0 is the enterprise.
class TStructureTree
{
public:
    QString Enterprise;
    QList<TStructureItem> Items;

    // Reads the enterprise's nodes; with Hazardous only the nodes that have a raw material with a
    // hazardous-substance code directly, and those above them.
    void Build(TDM& dm, const QString& enterprise, bool hazardous);
    int Count() const { return static_cast<int>(Items.size()); }
    int IndexOfId(const QString& id) const;
    QList<int> Children(int item) const;
    // The index after the item's last descendant.
    int SubtreeEnd(int item) const;
    // The item and its ancestors up to, not including, the root.
    QList<int> Path(int item) const;
    // The nearest item of one of the kinds on the path from the item upward; -1 when none.
    int NearestOfKinds(int item, std::initializer_list<int> kinds) const;
    bool PathHoldsKind(int item, int kind) const { return NearestOfKinds(item, {kind}) >= 0; }
    // The lines from the enterprise ("ОНВ: " and its name) down to the item, each kind name, ": "
    // and text.
    QStringList PathLines(int item) const;
    // The entry the window keeps per item: the kind in two characters and the id; "*" for the root.
    QString Entry(int item) const;

    // Adds Item as the parent's last child; answers its index.
    int InsertLastChild(int parent, TStructureItem item);
    // Drops the item and its descendants.
    void RemoveSubtree(int item);
};

// The conditions on getallstrucdat's columns that the node and each ancestor set, joined by
// " and ", from the node upward; empty for the root.
void AddNodeConditions(const TStructureTree& tree, int item, TBoundSql& sql, QStringList& terms);
// The inventory numbers getallstrucdat gives for the enterprise under the conditions (all placed
// equipment when there are none).
QStringList EquipmentBelow(TDM& dm, const TStructureTree& tree, int item);

// The codes of the nearest workshop, object or section, production, process and site above the item.
struct TBranchCodes
{
    QString Workshop, Section, Production, Process, Site;
};
TBranchCodes BranchCodes(const TStructureTree& tree, int item);

// Raw-material and product rows marked under each node id.
using TRowMarks = QHash<QString, QStringList>;
// The picker's text of the item: its id, kind and enterprise, the codes of the path, and the marked
// raw-material (IDS) and product (IDP) rows of the path where the text stays within 255 characters.
QString PickerText(const TStructureTree& tree, int item, const TRowMarks& rawMarks, const TRowMarks& productMarks);

// The units a group of like equipment may take as members: the enterprise's units of the group's
// workshop, section and production (each or none; process and site aside) that the structure does
// not place there yet.
TBoundSql MemberOffer(TDM& dm, const QString& enterprise, const TBranchCodes& codes);
// The condition on sprinv of the units that may be placed under the branch: with a matching or no
// workshop, section, production, site and process, and not placed in a matching branch yet.
TBoundSql EquipmentOffer(TDM& dm, const QString& enterprise, const TBranchCodes& codes);
// The same for re-pointing an equipment node: workshop, section and production only, and not placed
// there yet except the node's own unit Current.
TBoundSql RepointOffer(TDM& dm, const QString& enterprise, const TBranchCodes& codes, const QString& current);
// Writes the branch's codes (each that is not empty) into the unit's nz, kobj, kpp and, with
// ProcessAndSite, idktp and idpp.
void WriteEquipmentLinks(TDM& dm, const QString& enterprise, const QString& unit, const TBranchCodes& codes,
                         bool processAndSite);

// Editing, each change committed retaining and the tree kept parallel.
// Adds a node of the kind under the parent (numbered after its siblings); answers its item.
int AddStructureNode(TDM& dm, TStructureTree& tree, int parent, int kind, const QString& code, const QString& text);
// Deletes the item's subtree children first; equipment nodes clear kpp, nz and kobj of their unit;
// the parent's remaining children are numbered again from 0.
void DeleteStructureNode(TDM& dm, TStructureTree& tree, int item);
// The two items exchange kind, code and text.
void ExchangeStructureNodes(TDM& dm, TStructureTree& tree, int first, int second);
// The item stands for the record Code from now on.
void RepointStructureNode(TDM& dm, TStructureTree& tree, int item, const QString& code, const QString& text);

// The strips of a node that is not equipment: the sums of the raw materials and of the products of
// the equipment below it, with the year's quantities.
TBoundSql RawMaterialSums(const TStructureTree& tree, int item, int year);
TBoundSql ProductSums(const TStructureTree& tree, int item, int year);
// A strip row's quantity of the year: the sprrsy row written or updated (kols only with HasPair).
void SaveYearQuantity(TDM& dm, const QString& id, int year, double kolt, double kols, bool hasPair);
// Every flow row of the enterprise's units takes the quantities of the year From into the year To
// (0 when From has none).
void CopyQuantities(TDM& dm, const QString& enterprise, int from, int to);
// The years other than the project year that have quantities.
QList<int> QuantityYears(TDM& dm);
// The units that use the raw material (Products: the product), ascending.
QStringList UnitsUsing(TDM& dm, bool products, const QString& code);
// The id of the enterprise's equipment node of the unit; empty when none.
QString EquipmentNodeId(TDM& dm, const QString& enterprise, const QString& unit);

// One level of the structure derived from the equipment list.
struct TDerivedLevel
{
    int Kind;
    const char* CodeColumn;    // in sprinv
    const char* GridColumn;    // the equipment grid's field that shows it
    const char* Table;         // the reference that must hold the code, with the enterprise
    const char* Key;
};
// Site, production, workshop, section, process.
QList<TDerivedLevel> DefaultDerivedLevels();
// The levels in the order the grid's fields show them.
QList<TDerivedLevel> DerivedLevelsOfFields(const QStringList& fields);
bool HasStructure(TDM& dm, const QString& enterprise);
void DeleteStructure(TDM& dm, const QString& enterprise);
// Writes the tree of the levels with the units as leaves (the old structure must be gone).
void DeriveStructure(TDM& dm, const QString& enterprise, const QList<TDerivedLevel>& levels);

}   // namespace prodref
