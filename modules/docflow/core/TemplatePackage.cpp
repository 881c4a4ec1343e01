/*
 * Packs the bookmark queries and the document templates into one archive and merges such an
 * archive back. Export dumps each table to an XML packet, writes the index beside them and
 * archives all three. Import extracts one packet at a time into a temporary folder and merges it
 * before the next. The bookmarks belong to the TDM database and the templates to the
 * TDataModuleDocs one, so each packet must go with its own module.
 */
#include "modules/docflow/core/TemplatePackage.h"

#include "modules/docflow/core/DM.h"

#include "shared/data/PackageExport.h"
#include "shared/data/PackageMerge.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/text/Exception.h"
#include "platform/zip/ZLIBArchive.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace paperflow {

namespace {

const QString Bookmarks = QStringLiteral("EXPERT_BOOKNARKS.xml");
const QString Templates = QStringLiteral("DOCS_TEMPLATES.xml");

QString WithSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')) ? folder : folder + QLatin1Char('/');
}

// Answers the path it was given, so the caller can add the packet to the list to be packed and
// removed.
QString WritePacket(TModuleData& data, const QString& table, const QString& fileName)
{
    TkvIBDataSet rows(&data.MainDB, &data.MainTR);
    rows.SelectSQL().SetText(QStringLiteral("select * from ") + table);
    rows.Open();
    SaveDataSetToXmlFile(&rows, fileName, false, false);
    rows.Close();
    return fileName;
}

// One packet into its table of the data module's database, by the rule's keys.
void MergePacket(TModuleData& data, const QString& folder, const QString& packet, const QString& rule)
{
    TPackageMerge merge(&data.MainDB, &data.MainTR);
    // The leading number of a rule arrives here as the mode: the 1 of "1,ID" selects Update, other
    // numbers Insert.
    merge.ModeOf = [](int mode) { return mode == 1 ? TMergeMode::Update : TMergeMode::Insert; };
    merge.ImportTable(folder, {packet, rule});
    // Each packet is committed on its own, so bookmark queries already merged stay when the
    // templates fail after them.
    data.MainTR.CommitRetaining();
}

}   // namespace

TTableList TemplatePackageIndex(int year)
{
    TTableList index = TTableList::Compose(QStringLiteral("Шаблоны документов блока \"Документооборот\""), QStringLiteral("0"),
                                           QStringLiteral("951"),
                                           {{Bookmarks, QStringLiteral("1,ID")}, {Templates, QStringLiteral("1,ID")}});
    // The four items take positions 3 to 6, the two update rules then stand at 7 and 8, and the
    // years go to 9 and 10.
    int line = 3;   // after Caption, Label and Code
    for (const char* item : {"Program=tarvik", "Version=5.9", "REG=", "KODP="})
        index.Lines.Insert(line++, QString::fromLatin1(item));
    line += 2;      // after the update rules
    index.Lines.Insert(line++, QStringLiteral("YEAR=%1").arg(year));
    index.Lines.Insert(line, QStringLiteral("YEAR_=%1").arg(year));
    return index;
}

QString ExportTemplatePackage(TDM& dm, TDataModuleDocs& docs, const QString& folder, int year, const TPackageStep& step)
{
    const QString target = WithSlash(folder);
    const QString package = target + TemplatePackageName;
    QStringList files;
    // The list is captured by reference, so files added later are removed too, on success as well
    // as on an exception.
    const auto removeFiles = qScopeGuard([&files] {
        for (const QString& file : files)
            QFile::remove(file);
    });
    step(QStringLiteral("Выгружается таблица DOCS_TEMPLATES..."), 0);
    files << WritePacket(docs, QStringLiteral("DOCS_TEMPLATES"), target + Templates);
    step(QStringLiteral("Выгружается таблица EXPERT_BOOKNARKS..."), 1);
    files << WritePacket(dm, QStringLiteral("EXPERT_BOOKNARKS"), target + Bookmarks);
    step(QString(), 2);
    const QString index = target + TableListFileName;
    if (!TemplatePackageIndex(year).SaveToFile(index))
        throw Exception(QStringLiteral("Не удается создать файл ") + index);
    files << index;
    WritePackageArchive(package, files);
    return package;
}

void ImportTemplatePackage(TDM& dm, TDataModuleDocs& docs, const QString& package, const QString& tempFolder,
                           const TPackageStep& step)
{
    QTemporaryDir work(WithSlash(tempFolder) + QStringLiteral("paperflow-XXXXXX"));
    if (!work.isValid())
        throw Exception(QStringLiteral("Проверьте наличие и права доступа к папке ") + tempFolder);
    const QString folder = WithSlash(work.path());
    TZLBArchive archive;
    // Declared after the temporary folder, so the archive is closed before the folder is deleted.
    const auto close = qScopeGuard([&archive] { archive.CloseArchive(); });
    archive.OpenArchive(package);
    step(QStringLiteral("Загружается таблица EXPERT_BOOKNARKS..."), 0);
    archive.ExtractFile(folder, Bookmarks);
    MergePacket(dm, folder, Bookmarks, QStringLiteral("1,ID"));
    step(QStringLiteral("Загружается таблица DOCS_TEMPLATES..."), 1);
    archive.ExtractFile(folder, Templates);
    MergePacket(docs, folder, Templates, QStringLiteral("1,ID,KIND"));
}

}   // namespace paperflow
