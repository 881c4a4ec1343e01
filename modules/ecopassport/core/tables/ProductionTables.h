#pragma once
// The rules of the passport's production tables of section 4 that need no window.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace naturecard {

// The select of table 4.1: the productions commissioned up to the passport year, of the enterprise
// or, in summary mode, of every enterprise whose code begins with it.
QString Table41Select(bool summary);
// A select of one enterprise turned to the summary over the codes that begin with it, and back.
QString SummarySelect(const QString& select, bool summary);

// The select of the shops of table 4.2 of the passport year, of the enterprise or of every
// enterprise whose code begins with it.
QString Table42Select(bool summary);
// The equipment of table 4.2 hangs under the operations when the shop's INCL_TO is 1, else under
// the processes; the switch gives every shop of the year the value opposite to the current shop's.
bool EquipmentUnderOperations(const QVariant& inclTo);
int SwitchedInclTo(const QVariant& inclTo);

// Table 4.3: its select, and the three quantities its grid shows one at a time: the value column,
// the unit code and name columns and the header over the unit columns.
QString Table43Select(bool summary);
struct TEquipmentQuantity
{
    QString Caption;
    QString Value, Unit, UnitName;
    QString UnitHeader;
};
QList<TEquipmentQuantity> EquipmentQuantities();
// The question before a table filled from table 4.2 is filled anew.
QString RefillQuestion();

// Table 4.4: its select; the pick lists of a bath, each over a coded column whose code is the
// 1-based position of the choice plus the list's offset; and what a bath keeps on each post: a
// technological bath (PRIM 21) no rinsing scheme, way or method, a rinsing bath (22) no processing
// method.
QString Table44Select(bool summary);
struct TBathList
{
    QString Column;
    int Offset;
    QStringList Items;
};
QList<TBathList> BathLists();
// The list's position (0-based) of a code, -1 for an empty or unknown one.
int BathListIndex(const TBathList& list, const QVariant& code);
QStringList BathColumnsCleared(const QVariant& application);
bool IsTechnologicalBath(const QVariant& application);

// Table 4.5: its select, and the statement that copies a material under the same production with
// its code, standard, name and hazard class only (parameters: new ID, source ID).
QString Table45Select(bool summary);
QString CopyMaterialStatement();

// Table 4.6: the objects' select, the filter of the crop picker, and the statements that copy an
// object without its crops and a crop row of the same object (parameters: new ID, source ID).
QString Table46Select();
QString CropPickerFilter();
QString CopyObjectStatement();
QString CopyCropStatement();

// Table 4.7: its select and the statement that copies a row with its substance only (parameters:
// new ID, source ID).
QString Table47Select();
QString CopySoilPollutionStatement();

}   // namespace naturecard
