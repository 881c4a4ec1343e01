#pragma once
// The package of the document templates (DOCS_TEMPLATES of the document store) and the bookmark
// queries that fill them (EXPERT_BOOKNARKS of the main database), moved between installations as
// one archive with a TableList.inf index.

#include "shared/archive/TableList.h"

#include <QString>
#include <functional>

namespace paperflow {

class TDM;
class TDataModuleDocs;

inline const QString TemplatePackageName = QStringLiteral("Шаблоны документов блока Документооборот.vestra");

// Told the state text and the progress position as the run goes.
using TPackageStep = std::function<void(const QString& state, int position)>;

// The index: Caption, Label, Code 951, Program, Version, REG, KODP, the update rules by ID, the years,
// the two tables and their count.
TTableList TemplatePackageIndex(int year);
// Writes the package into Folder, replacing one already there; the packets and the index are made
// in the folder and removed once packed. Answers the package's path.
QString ExportTemplatePackage(TDM& dm, TDataModuleDocs& docs, const QString& folder, int year, const TPackageStep& step);
// Merges the package's bookmark queries by ID and its templates by ID and KIND (a template of a known
// ID and another section is added), through a private folder under TempFolder.
void ImportTemplatePackage(TDM& dm, TDataModuleDocs& docs, const QString& package, const QString& tempFolder,
                           const TPackageStep& step);

}   // namespace paperflow
