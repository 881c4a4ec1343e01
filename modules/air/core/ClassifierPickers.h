#pragma once
// Picking codes from the classifiers outside the module: catlib's classifiers (one code, or one
// through ShowIST) and prodref's production-reference tables (several codes). Each library is
// loaded for one pick, over the module's connection data and current enterprise, and released
// after it.

#include "platform/host/Library.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// Loads Folder + "catlib.dll" (none when that fails).
LibraryHandle LoadClassifierLibrary(const QString& folder);
// catlib from the program folder, else from the second folder; none when neither has it.
LibraryHandle EnsureClassifierLibrary();
LibraryHandle LoadProdrefLibrary(const QString& folder);
LibraryHandle EnsureProdrefLibrary();

// One code of the catlib classifier KlName; empty when nothing was chosen or no picker is there.
void SelectFromClassifier(const QString& klName, const QString& currentCode, std::uint8_t flag, QString& code,
                          std::uint8_t mode, const QString& filter);
// Several lines of the prodref table into List; true when lines were chosen.
bool SelectManyFromProdref(QStringList& list, const QString& tableName, const QString& currentCode,
                           std::uint8_t flag2, const QString& filter, std::uint8_t flag1);
// One code through catlib's list of sources of information.
void SelectWithShowIST(const QString& name, std::uint8_t mode, QString& code);

// Ends a catlib still loaded (CloseKl) and frees it and prodref; run when the module unloads.
void ReleaseClassifierLibraries();
