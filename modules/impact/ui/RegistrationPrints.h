#pragma once
// The prints of the registration main window: the extract from the register under order 867, the
// register lists, the payer's certificate under order 545 through the report engine, and the notice
// of the ISKI code under order 863 through the Java bridge; and the print menus that offer them.

#include "modules/impact/core/RegistrationPrintRows.h"

#include <QStringList>

class QMenu;
class TkvMemoryData;

namespace impactreg {

class TFImpactregM;

// The module folder's template of the name, and the box that tells it is missing.
QString TemplatePath(const QString& name);
void TellMissingTemplate(const QString& path);
// A print data set of Count text fields P1, P2, ...; Wide: the numbers of the fields of 1000 characters.
void DefinePrintTable(TkvMemoryData& table, int count, const QList<int>& wide, int narrowSize, int wideSize = 1000);
void AppendRows(TkvMemoryData& table, const QList<QStringList>& rows);

// The navigator's print menu and the drop-down menu of the window's "Печать" button.
void FillPrintMenus(TFImpactregM* window, QMenu* navigatorMenu, QMenu* buttonMenu);

// "Не задан ИНН!" without the payer's INN; nothing without the report engine.
void PrintRegisterExtract(TFImpactregM& window);
// The list of the kind, of the current enterprise or of the window's report period; Within: only
// those objects (all when empty).
void PrintRegisterList(TFImpactregM& window, TListKind kind, bool currentEnterprise, const QStringList& within = {});
// The period dialog over the window's report dates, then the list; Cancel prints nothing.
void PrintRegisterListOfPeriod(TFImpactregM& window, TListKind kind);
void PrintCertificate545(TFImpactregM& window, bool mobile);
// Nothing when the current object has no ISKI code; OnForm: the template on the printed form.
void PrintIskiNotice(TFImpactregM& window, bool onForm);

}   // namespace impactreg
