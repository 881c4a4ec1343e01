#pragma once
// The proposals on an enterprise's disposal limit, waste by waste: the worksheet project an
// enterprise keeps them in, the statements of the proposals window's lists (wastes, placements at
// objects of others with their purposes, own objects with the storage sites beside them), the
// changes of the worksheet's wastes and the rows of the two regulation forms. Values are bound.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace waste {

// LIM_TIT.ID_LIMIT of an enterprise's proposals worksheet, and its note.
inline const QString ProposalWorksheetMark = QStringLiteral("5050");
QString ProposalWorksheetNote();

// The worksheet of the enterprise in the region; a missing one (none, or an ID "0") is made for the
// year given. Answers its id.
QString ProposalWorksheetId(const QString& kodp, const QString& region, int year);

// From 1 January to 31 December of the module's year, of today's without one.
struct TProposalPeriod
{
    QDate Start;
    QDate End;
};
TProposalPeriod ProposalPeriod(int moduleYear, const QDate& today);

// The prints' report type: OTX of the enterprise's row in spisok when it has sub-units, else -1.
int ProposalDataType(const QString& kodp);

// The distinct wastes of the project, by class and code.
TNamedSql ProposalWastesSelect(const QString& projectId);
// The worksheet's amounts of the current waste (:ID_WASTE of the wastes list) and of the project.
TNamedSql WorksheetAmountsSelect(const QString& projectId);
// Placements at objects of others of the current waste that have a purpose 3 or 4, or none.
TNamedSql ProposalSuppliersSelect(const QString& projectId);
// The purposes 3 and 4 of the current supplier (:ID of the suppliers list).
QString ProposalPurposesSql();
// The purpose picker's filter: 3 or 4 and none the supplier has.
QString PurposePickerFilter(const QStringList& present);

// The own objects of the current waste: its placements on own objects of the module's year, then
// the project's storage sites of the waste as rows of PLACE 1; KOBRP_CLC and NAMEP_CLC are what the
// grid shows. Written through the statements below, which touch only placement rows.
TNamedSql OwnObjectsSelect(const QString& projectId, int year);
QString OwnObjectInsertSql();
QString OwnObjectUpdateSql();
QString OwnObjectDeleteSql();

// False when the waste's card has no unit (none, or "0").
bool ProposalWasteHasUnit(const QString& wasteId);
// Every row of the project with the old waste takes the new one.
void ReplaceProposalWaste(const QString& projectId, const QString& oldWasteId, const QString& newWasteId);
// Every row of the project with the waste goes.
void DeleteProposalWaste(const QString& projectId, const QString& wasteId);

// The lines of the regulation forms: 0 over WASTE_PRINTLIMIT02, 1 over WASTE_PRINTLIMIT03 (with the
// eighth and ninth years), as the print table holds them.
QList<QVariantMap> ReadProposalPrintRows(const QString& projectId, int form);
// Their templates under the templates folder.
QString ProposalFormTemplate(int form, bool guideline2014);

}   // namespace waste
