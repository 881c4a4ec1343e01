#pragma once
// Export of a module's tables as a package that another installation's update library imports:
// one XML data packet per table of the current enterprise, region and year, and the index
// TableList.inf with the tables and their update rules, packed into one archive. Which tables go
// in, with which select and update rule, is read from the export table EXPDATA by block.

#include "shared/data/kvIBDataSet.h"

#include "platform/db/IBSQL.h"

#include <QString>
#include <functional>

class TIBDatabase;
class TIBTransaction;

inline const QString PackageExtension = QStringLiteral(".vestra");
inline const QString ZipExtension = QStringLiteral(".zip");

// The text with only the characters a package's file name keeps: blanks, digits, Latin letters,
// Cyrillic letters А to я and # $ % & ( ) + - = [ \ ] ^ _ ` { }.
QString PackageNameCharacters(const QString& text);
// The package's file name: the caption, a blank and the module's caption line, keeping only blanks,
// digits, Latin letters, Cyrillic letters А to я and the characters # $ % & ( ) + - = [ \ ] ^ _ ` { },
// with the package extension.
QString PackageFileName(const QString& caption, const QString& moduleCaption);
// The zip archive's file name: the caption with the same characters kept, and ".zip".
QString ZipPackageFileName(const QString& caption);

// Packs the files into a new package archive at PackagePath (an existing file there is replaced). A
// package that would lack one of the files is removed and the packing fails: the update library
// would otherwise import it as complete.
void WritePackageArchive(const QString& packagePath, const QStringList& files);

class TPackageExport
{
public:
    TPackageExport(TIBDatabase* database, TIBTransaction* transaction);

    TkvIBDataSet kvDataSet;   // the EXPDATA rows of the blocks
    TkvIBDataSet SaveDS;      // the table being written
    TIBSQL IBSQL1;            // whether a table exists

    // How Export packs: the suite's package named after the caption and the module's caption line,
    // or a zip archive named after the caption alone (the method data exchange).
    enum class TPacking { Package, Zip };
    TPacking Packing = TPacking::Package;

    // Opens kvDataSet on the EXPDATA rows of Blocks, a comma-separated list of block numbers, by
    // BLOCK and NUM. Items that are not whole numbers name no block.
    void OpenBlocks(const QString& blocks);
    QString Blocks() const { return blocks_; }
    bool HasRows() const { return kvDataSet.Active() && !kvDataSet.IsEmpty(); }

    std::function<void(int tableCount)> OnStart;
    std::function<void(const QString& tableName)> OnTable;   // before the table is written
    std::function<void()> OnTableWritten;
    // Asked before an existing package is replaced; false keeps it and the export ends unpacked.
    std::function<bool(const QString& question)> OnConfirmReplace;

    // Writes the packets of the tables that exist and TableList.inf into Folder, or, with Pack,
    // into a private temporary folder (removed afterwards) and packs them into Folder's package.
    // An error while a table is written names the table and ends the export.
    void Export(const QString& folder, bool pack, bool utf8, const QString& caption);

private:
    struct Table
    {
        QString name;
        QString select;
        QString update;
    };

    std::vector<Table> existingTables();
    bool tableExists(const QString& name);
    QString writeTable(const Table& table, const QString& folder, bool utf8);
    void buildPackage(const QString& packagePath, const QStringList& files);
    void buildZip(const QString& zipPath, const QStringList& files);
    bool replaceExisting(const QString& path);

    QString blocks_;
};
