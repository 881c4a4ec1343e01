#pragma once
// Where a waste of a summary limit is placed: burial and storage at objects of other owners
// (WASTE_SUPPLIERS, storage rows PLACE 3), burial at own objects (WASTE_ACCOMODATION, PLACE 2) and
// storage at own objects (WASTE_TEMPSTORE, MODE 1). The rows of each kind, what the draft standards
// project declared for an object, the object's free capacity for the waste's hazard class, and the
// texts the placement pages write. Values are bound.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QString>
#include <QVariant>

namespace waste {

enum class TPlacementKind { OthersBurial, OthersStorage, OwnBurial, OwnStorage };

// The rows of the kind of the current waste row (:ID_WASTE, :ID_LIMIT from its master).
TNamedSql PlacementRowsSelect(TPlacementKind kind);
// The table the kind's rows live in.
QString PlacementTable(TPlacementKind kind);

// The register number column a picker writes into: GRORO for burial at objects of others, else GRORO2.
QString PlacementRegisterField(TPlacementKind kind);

// What a placement row's figures are read from.
struct TPlacementRowKeys
{
    TPlacementKind Kind = TPlacementKind::OwnBurial;
    QString WasteId;           // the waste's ID_WASTE
    QVariant HazardClass;      // its KL_OP; null for none
    QString RkkoCode;          // its KTV
    QString ProjectId;         // the limit's draft standards project (WASTE_PMAIN.ID_LIMIT)
    int LimitYear = 0;         // the year of LIMD1; 0 without one
    QString Region;            // the module's region; empty for none
    QString ObjectId;          // ID_POLIG
    QString ContractId;        // IDDOG (rows of other owners)
    QString KindCode;          // KOBR, NKOBR
    QString KindName;
    QString ObjectKindCode;    // KOBRP, POLIG_NAME (own burial)
    QString ObjectName;
};

// The calculated fields of a placement row; a null amount stays empty in the grid.
struct TPlacementFigures
{
    QString Eco;                  // isEco of own burial
    QVariant DeclaredTonnes;      // ZFACT
    QVariant DeclaredQuantity;    // ZKOLS
    QVariant FreeTonnes;          // FREET
    QVariant FreeCubicMetres;     // FREEM
    QString Code;                 // sCODE, sNAME of own burial
    QString Name;
};
// Own storage rows have no figures.
TPlacementFigures PlacementFigures(const TPlacementRowKeys& row);

// The dumpsites library's task of the analysis of a landfill's filling.
QString LandfillAnalysisTask(int applicationType, const QString& taskValue, const QString& objectId);

// The journal's notes: a new own burial object, and a deleted placement row of the kind (Object: the
// name the note gives, Waste: code, name and ID_WASTE of the waste).
QString PlacementAddedNote(const QString& objectName, const QString& wasteCode, const QString& wasteName, const QString& limitNumber);
QString PlacementDeletedNote(TPlacementKind kind, const QString& objectName, const QString& wasteCode, const QString& wasteName,
                             const QString& wasteId, const QString& limitNumber);

// "Удалить " + the row's name + "?": NKOBR, or the KOBR of a storage row.
QString PlacementDeleteQuestion(TPlacementKind kind, const QString& kindName, const QString& kindCode);

}   // namespace waste
