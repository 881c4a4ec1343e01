#pragma once
// The enterprise structure as the water-use module sees it: the production structure of the
// production reference (SPRSTRUC) with the module's consumer groups, consumers, other organisations
// and population needs (WATER_POTR_POTR) below it, the display names of its objects, the indented
// lines a tree is built from, and the objects of one node with their water-use figures of a year.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace hydrouse {

// The record a structure tree node keeps: the root has an empty ID, type -1 and an empty code.
struct TStructNode
{
    QString Id;
    int Type = -1;
    QString Code;
};

// "Предприятие" for -1, "Промплощадка" for 0, ..., "Потребитель" for 15; empty for 8, 9 and others.
QString StructureTypeLabel(int type);

// A structure workshop whose code is "0", "0.0" or "0.00": the enterprise as a whole.
bool IsWholeEnterpriseCode(const QString& code);

// The display name of a structure or consumer object (no ID: the enterprise); the type and code
// come from SPRSTRUC, then from WATER_POTR_POTR when it has the ID. Equipment is named from SPRINV,
// "Неописанное оборудование" without one, and " Инв №" with its code is appended on request.
QString StructureObjectName(const QString& kodp, const QString& id, bool withInventoryNumber);

// Depth first, one line per object: Depth+1 tabs (the enterprise's root line has none), the name
// with its inventory number, then "|ID|TYP|KOD|"; the top level is ordered by type and number, the
// children of a node by code, and the module's groups and population needs are those of Year.
QStringList StructureLines(const QString& kodp, int year);
// The record of a line's data part ("ID|TYP|KOD"): ID at most 30 characters, a type that is no
// number 0, the code at most 20 characters.
TStructNode StructNodeOfData(const QString& data);

// One object of a node's list with the figures of its water-use record of the year.
struct TStructObject
{
    QString Id;
    QString Kodp;
    QString Parent;
    int Type = 0;
    QString Code;
    int Num = 0;
    QString Name;       // indented by two spaces unless it is the node itself
    QString TypeName;
    int SortInd = 0;    // -1 for the node itself, else type x 100 + number
    int ChildCount = 0;
    QVariant WPFactS, WPNormS, WPFactG, WPNormG, WOFactS, WONormS, WOFactG, WONormG;
};

// The objects of a node: the node itself and its children, the module's groups and population needs
// of any year among them; for the root (Node.Type -1) the top level of the structure and, when the
// structure has the whole-enterprise workshop, the enterprise itself. Sorted by SortInd.
QList<TStructObject> StructureObjects(const QString& kodp, int year, const TStructNode& node);

// Makes a consumer object of the module under Parent for Year (code 0); its new ID.
QString AddConsumerObject(const QString& kodp, int year, const QString& parent, int type, const QString& name);

}   // namespace hydrouse
