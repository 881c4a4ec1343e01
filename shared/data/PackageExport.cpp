/*
 * Writes the tables chosen by EXPDATA rows as XML packets with an index beside them, and can
 * gather the lot into one archive. OpenBlocks has to run before Export, which walks the rows held
 * by kvDataSet and puts the stored block list into the index. A row is cut into a table name and a
 * select, SaveDS runs the select, and the result becomes one file. The paths of the written files
 * are collected on the way and handed to the packing step. Progress and the question about
 * replacing an archive go out through callbacks.
 */
#include "shared/data/PackageExport.h"

#include "shared/archive/TableList.h"
#include "shared/data/ModuleSettings.h"

#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/files/FileNames.h"
#include "platform/files/Folders.h"
#include "platform/text/Case.h"
#include "platform/text/Convert.h"
#include "platform/zip/ZLIBArchive.h"
#include "platform/zip/ZipArchive.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

namespace {

// Ё and ё lie outside the Unicode run from А to я, so they are dropped, as are dots, commas and
// slashes.
bool KeptInPackageName(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')
        || (u >= u'А' && u <= u'я') || QStringView(u"#$%&()+-=[\\]^_`{}").contains(c);
}

}   // namespace

QString PackageNameCharacters(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        if (KeptInPackageName(c))
            kept += c;
    return kept;
}

QString PackageFileName(const QString& caption, const QString& moduleCaption)
{
    // The extension is added after the filtering, which would drop its dot: "Air, 2" with the
    // module caption "Main" gives "Air 2 Main.vestra".
    return PackageNameCharacters(caption + QLatin1Char(' ') + moduleCaption) + PackageExtension;
}

// The caption is data (an export menu's item): nothing of it may lead the file out of the folder.
QString ZipPackageFileName(const QString& caption)
{
    return PackageNameCharacters(caption) + ZipExtension;
}

TPackageExport::TPackageExport(TIBDatabase* database, TIBTransaction* transaction)
    : kvDataSet(database, transaction), SaveDS(database, transaction), IBSQL1(database, transaction)
{
    // The text is set once here; tableExists only changes the parameter and runs the statement
    // again.
    IBSQL1.SetSQL(QStringLiteral(
        "select RDB$RELATION_NAME from RDB$RELATIONS where RDB$RELATION_NAME = :NAME"));
}

// The block numbers travel as parameters; a list without any number selects nothing (its one
// parameter stays NULL).
void TPackageExport::OpenBlocks(const QString& blocks)
{
    // Kept as given, because Export writes this text into the index, including items that are no
    // numbers.
    blocks_ = blocks;
    QList<int> numbers;
    for (const QString& item : blocks.split(QLatin1Char(','))) {
        int number = 0;
        if (TryStrToInt(item.trimmed(), number))
            numbers << number;
    }
    QStringList names;
    // The list "3, x, 5" gives the numbers 3 and 5 and the names :BLOCK0 and :BLOCK1. At least one
    // name is made, since an empty "in ()" is not valid SQL.
    for (qsizetype i = 0; i < std::max<qsizetype>(numbers.size(), 1); ++i)
        names << QStringLiteral(":BLOCK%1").arg(i);
    kvDataSet.Close();
    kvDataSet.SelectSQL().SetText(QStringLiteral("select BLOCK, NUM, QUERY, UPD from EXPDATA where BLOCK in (")
                                  + names.join(QStringLiteral(", ")) + QStringLiteral(") order by BLOCK, NUM"));
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The parameter's name goes without the colon it has in the statement.
        TParam& param = kvDataSet.Params().ParamByName(names[i].mid(1));
        if (i < numbers.size())
            param.SetAsInteger(numbers[i]);
        else
            param.Clear();
    }
    kvDataSet.Open();
}

void TPackageExport::Export(const QString& folder, bool pack, bool utf8, const QString& caption)
{
    const QString targetFolder = IncludeTrailingPathDelimiter(folder.trimmed());
    // The temporary folder is shared by every user of the machine: the work files go into a folder
    // of this export's own.
    std::optional<QTemporaryDir> workDir;
    if (pack) {
        // The folder lives as long as workDir, so the work files are deleted when Export ends,
        // also when it ends by an exception. Packing must therefore finish before the return.
        workDir.emplace(TempFolder() + QStringLiteral("export-XXXXXX"));
        if (!workDir->isValid())
            throw Exception(QStringLiteral("Не удается создать файл ") + workDir->path());
    }
    const QString workFolder = pack ? IncludeTrailingPathDelimiter(workDir->path()) : targetFolder;
    const QString moduleCaption = GetModuleCaption();

    // The rows are gathered before the first packet is written, so OnStart gets the number of
    // tables that will really be attempted.
    const std::vector<Table> tables = existingTables();
    if (OnStart)
        OnStart(static_cast<int>(tables.size()));
    QStringList written;
    std::vector<TPackageTable> index;
    for (const Table& table : tables) {
        if (OnTable)
            OnTable(table.name);
        written << writeTable(table, workFolder, utf8);
        index.push_back({table.name + QStringLiteral(".xml"), table.update});
        if (OnTableWritten)
            OnTableWritten();
    }
    const QString indexPath = workFolder + TableListFileName;
    if (!TTableList::Compose(caption, moduleCaption, blocks_, index).SaveToFile(indexPath))
        throw Exception(QStringLiteral("Не удается создать файл ") + indexPath);
    // The index joins the list after its own file is written, so it is packed along with the
    // packets.
    written << indexPath;

    // Without packing, the files already lie in the target folder and nothing more is done.
    if (pack && Packing == TPacking::Zip)
        buildZip(targetFolder + ZipPackageFileName(caption), written);
    else if (pack)
        buildPackage(targetFolder + PackageFileName(caption, moduleCaption), written);
}

// Rows whose table the database lacks are left out and not counted.
std::vector<TPackageExport::Table> TPackageExport::existingTables()
{
    std::vector<Table> tables;
    for (kvDataSet.First(); !kvDataSet.Eof(); kvDataSet.Next()) {
        const QString query = kvDataSet.FieldByName(QStringLiteral("QUERY"))->AsString();
        // The first "=" parts the name from the select: "air=select * from AIR where NZ=1" gives
        // AIR and "select * from AIR where NZ=1", with the later "=" left in place. A row without
        // "=", or with nothing before it, is skipped.
        const qsizetype equals = query.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? QString() : UpperCase(query.left(equals));
        if (name.isEmpty() || !tableExists(name))
            continue;
        tables.push_back({name, query.mid(equals + 1), kvDataSet.FieldByName(QStringLiteral("UPD"))->AsString()});
    }
    return tables;
}

bool TPackageExport::tableExists(const QString& name)
{
    IBSQL1.Close();
    IBSQL1.ParamByName(QStringLiteral("NAME")).SetAsString(name);
    IBSQL1.ExecQuery();
    // The system tables hold names padded with blanks, so without trimming the comparison would
    // fail for existing tables.
    const bool exists = !IBSQL1.Eof() && IBSQL1.Fields(0).AsString().trimmed() == name;
    IBSQL1.Close();
    return exists;
}

QString TPackageExport::writeTable(const Table& table, const QString& folder, bool utf8)
{
    const QString fileName = folder + table.name + QStringLiteral(".xml");
    try {
        SaveDS.Close();
        SaveDS.SelectSQL().SetText(table.select);
        // A select need not name these parameters. One that lacks, say, YEAR_ is not narrowed by
        // the year, and FindParam's null result skips the assignment.
        TParams& params = SaveDS.Params();
        if (TParam* kodp = params.FindParam(QStringLiteral("KODP")))
            kodp->SetAsString(CurKODP);
        if (TParam* region = params.FindParam(QStringLiteral("REG")))
            region->SetAsString(CurRegion);
        if (TParam* year = params.FindParam(QStringLiteral("YEAR_")))
            year->SetAsInteger(CurYear);
        SaveDS.Open();
        // Columns the server computes still travel in the packet.
        for (const char* name : {"REG", "NZ", "AT_", "KV"})
            if (TField* field = SaveDS.FindField(QString::fromLatin1(name)))
                field->Tag = 128;
        SaveDataSetToXmlFile(&SaveDS, fileName, utf8, false);
        SaveDS.Close();
    } catch (Exception& error) {
        // SaveDS is closed on failure too. The message is changed in the caught exception itself
        // and the bare throw passes that same object on, so its type is kept for the caller.
        SaveDS.Close();
        error.Message = QStringLiteral("Таблица ") + table.name + QStringLiteral(" \n") + error.Message;
        throw;
    }
    return fileName;
}

// An existing file goes only when the user agrees; false keeps it.
bool TPackageExport::replaceExisting(const QString& path)
{
    if (!FileExists(path))
        return true;
    const QString question = QStringLiteral("Файл - ") + path + QStringLiteral(" уже существует. Заменить?");
    // With no handler set, the existing file is kept, just as after a refusal.
    if (!OnConfirmReplace || !OnConfirmReplace(question))
        return false;
    QFile::remove(path);
    return true;
}

void TPackageExport::buildPackage(const QString& packagePath, const QStringList& files)
{
    if (replaceExisting(packagePath))
        WritePackageArchive(packagePath, files);
}

void WritePackageArchive(const QString& packagePath, const QStringList& files)
{
    // Repeats the removal for callers that come here directly and not through buildPackage.
    QFile::remove(packagePath);
    TZLBArchive archive;
    QString failure;
    // The first message is the one reported; later ones are ignored.
    archive.OnErrorLogged = [&failure](const QString& message) {
        if (failure.isEmpty())
            failure = message;
    };
    archive.CreateArchive(packagePath);
    QStringList list = files;
    // Success of AddFiles is not enough: each file is also looked up in the archive by its name
    // without the folder, which is how a file left out is noticed.
    const bool complete = archive.AddFiles(list)
        && std::all_of(files.begin(), files.end(), [&](const QString& file) { return archive.IndexOf(ExtractFileName(file)) >= 0; });
    archive.CloseArchive();
    if (!complete) {
        // The archive is closed before this, since Windows does not remove a file that is still
        // open.
        QFile::remove(packagePath);
        throw EZLBArchiveError(failure.isEmpty() ? QStringLiteral("Unable to open file (%1)").arg(packagePath) : failure);
    }
}

// The files go in at the archive's root; a file that cannot be read fails the export and leaves no
// archive.
void TPackageExport::buildZip(const QString& zipPath, const QStringList& files)
{
    if (!replaceExisting(zipPath))
        return;
    TZipArchive archive;
    archive.Open(zipPath, TZipArchive::OpenMode::Create);
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Не удается открыть файл ") + path);
        // The file is read into memory whole before it is written as an entry.
        archive.WriteEntry(ExtractFileName(path), file.readAll());
    }
    archive.Close();
}
