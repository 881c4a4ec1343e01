#include "modules/waste/ui/host/PackageExchange.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/ModuleIni.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/host/PackageIndexRules.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/host/ComparisonWnd.h"

#include "shared/archive/TableList.h"
#include "shared/data/DSToXML.h"
#include "shared/data/Regions.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/MessageForm.h"

#include "platform/files/Folders.h"
#include "platform/text/Convert.h"
#include "platform/zip/ZLIBArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <memory>

namespace waste {

namespace {

bool IsPackage(const QString& file)
{
    return file.toUpper().endsWith(QLatin1String(".VESTRA"));
}

QStringList ReadIndexFile(const QString& path)
{
    TTableList index;
    if (!QFile::exists(path) || !index.LoadFromFile(path))
        return {};
    QStringList lines;
    for (int i = 0; i < index.Lines.Count(); ++i)
        lines.append(index.Lines[i]);
    return lines;
}

void WriteIndexFile(const QString& path, const QStringList& lines)
{
    TTableList index;
    for (const QString& line : lines)
        index.Lines.Add(line);
    QFile::remove(path);
    index.SaveToFile(path);
}

// The package's index, with its klotx.xml left in the folder; the archive is closed afterwards.
QStringList ReadPackageIndex(const QString& package)
{
    const QString folder = PackageFolder();
    QFile::remove(folder + TableListFileName);
    QFile::remove(folder + QStringLiteral("klotx.xml"));
    TZLBArchive archive;
    auto cleanUp = qScopeGuard([&] {
        QFile::remove(folder + TableListFileName);
        archive.CloseArchive();
    });
    archive.OpenArchive(package);
    for (const QString& entry : {TableListFileName, QStringLiteral("klotx.xml")})
        if (archive.IndexOf(entry) >= 0)
            archive.ExtractFile(folder, entry);
    return ReadIndexFile(folder + TableListFileName);
}

// The whole package in the folder, its index replaced by the lines; the index's path.
QString ExtractWithIndex(const QString& package, const QStringList& lines)
{
    const QString folder = PackageFolder();
    TZLBArchive archive;
    auto cleanUp = qScopeGuard([&] { archive.CloseArchive(); });
    archive.OpenArchive(package);
    archive.ExtractAll(folder);
    WriteIndexFile(folder + TableListFileName, lines);
    return folder + TableListFileName;
}

QString IndexValue(const QStringList& lines, const QString& name)
{
    for (const QString& line : lines)
        if (line.section(QLatin1Char('='), 0, 0).compare(name, Qt::CaseInsensitive) == 0)
            return line.section(QLatin1Char('='), 1);
    return {};
}

bool ConversionWanted(const QStringList& lines, const QString& klotxFile)
{
    WS.Kodp = IndexValue(lines, QStringLiteral("KODP"));
    if (WS.Kodp.isEmpty() || DM->GetSqlValue(QStringLiteral("select KOD from B0002 where KOD = ?"), QVariantList{WS.Kodp}).isEmpty()
        || !HasUnknownWasteCodes(klotxFile))
        return false;
    FreeMessageWindow();
    return QMessageBox::question(nullptr, QStringLiteral("Вопрос..."),
                                 QStringLiteral("Сравнить текущий и загружаемый справочники отходов?"),
                                 QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

// The conversion window answers "1" when the user converted the directory; without the window the
// conversion counts as declined.
bool ConvertWasteList(const QString& folder)
{
    const QString opener = QStringLiteral("ShowWasteListConvertWnd");
    return HasOpener(opener) && RunOpener(opener, {folder}) == QLatin1String("1");
}

QString OfferConversionFromArchive(const QString& package)
{
    const QStringList lines = ReadPackageIndex(package);
    if (lines.isEmpty() || !ConversionWanted(lines, PackageFolder() + QStringLiteral("klotx.xml")))
        return {};
    {
        TZLBArchive archive;
        auto cleanUp = qScopeGuard([&] { archive.CloseArchive(); });
        archive.OpenArchive(package);
        archive.ExtractAll(PackageFolder());
    }
    return ConvertWasteList(PackageFolder()) ? PackageFolder() + TableListFileName : QString();
}

QString OfferConversionFromFolder(const QString& indexFile)
{
    const QFileInfo info(indexFile);
    if (info.fileName().compare(TableListFileName, Qt::CaseInsensitive) != 0)
        return {};
    const QString folder = info.absolutePath() + QLatin1Char('/');
    const QStringList lines = ReadIndexFile(indexFile);
    if (!ConversionWanted(lines, folder + QStringLiteral("klotx.xml")))
        return {};
    return ConvertWasteList(folder) ? folder + TableListFileName : QString();
}

}   // namespace

QString PackageFolder()
{
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder || !folder->isValid())
        folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vestra-waste-XXXXXX"));
    return folder->path() + QLatin1Char('/');
}

bool HasUnknownWasteCodes(const QString& packetFile)
{
    if (!QFile::exists(packetFile))
        return false;
    bool unknown = false;
    try {
        TkvMemoryData packet;
        packet.FieldsFromXML = true;
        packet.FileName = packetFile;
        packet.Open();
        for (packet.First(); !packet.Eof() && !unknown; packet.Next()) {
            const QString id = packet.FieldByName(QStringLiteral("ID"))->AsString();
            unknown = !id.isEmpty() && DM->GetSqlValue(QStringLiteral("select ID from KLOTX where ID = ?"), QVariantList{id}).isEmpty();
        }
    } catch (...) {
    }
    return unknown;
}

void KeepPacketYearRows(const QString& packetFile, int year)
{
    if (!QFile::exists(packetFile))
        return;
    try {
        TkvMemoryData packet;
        packet.FieldsFromXML = true;
        packet.FileName = packetFile;
        packet.Open();
        packet.First();
        while (!packet.Eof()) {
            if (packet.FieldByName(QStringLiteral("YEAR_"))->AsInteger() != year)
                packet.Delete();
            else
                packet.Next();
        }
        QFile::remove(packetFile);
        SaveDataSetAsXmlPacket(&packet, packetFile, true, xpeWin1251, false, false);
    } catch (...) {
    }
}

QString AdjustLimitPackageRules(const QString& file)
{
    if (IsPackage(file)) {
        QStringList lines = ReadPackageIndex(file);
        if (lines.isEmpty() || !AdjustLimitIndexLines(lines, false))
            return {};
        return ExtractWithIndex(file, lines);
    }
    if (!file.toUpper().endsWith(QLatin1String(".INF")))
        return {};
    QStringList lines = ReadIndexFile(file);
    if (lines.isEmpty() || !AdjustLimitIndexLines(lines, true))
        return {};
    WriteIndexFile(file, lines);
    return file;
}

QString Adjust2tpPackage(const QString& file)
{
    if (!IsPackage(file))
        return {};
    QStringList lines = ReadPackageIndex(file);
    if (lines.isEmpty())
        return {};
    const int year = Report2tpIndexYear(lines);
    const QString kodp = IndexValue(lines, QStringLiteral("KODP"));
    const QString reportYear = IndexValue(lines, QStringLiteral("YEAR_"));
    const QString region = IndexValue(lines, QStringLiteral("REG"));
    if (!kodp.isEmpty() && !reportYear.isEmpty() && !region.isEmpty()) {
        WS.Kodp = kodp;
        const QVariantList keys{kodp, region, reportYear};
        if (DM->GetSqlValue(QStringLiteral("select IDD from LISTFORMYEAR where ID = 5 and KODP = ? and REG = ? and YEAR_ = ?"),
                            keys)
                .isEmpty())
            DM->ExecSql(QStringLiteral("insert into LISTFORMYEAR (ID, KODP, REG, YEAR_, IDD) values (5, ?, ?, ?, ?)"),
                        {kodp, region, reportYear, DM->NewId()});
    }
    if (!Adjust2tpIndexLines(lines, year))
        return {};
    WS.Year = year;
    const QString index = ExtractWithIndex(file, lines);
    for (const char* packet : {"o2tpr1.xml", "o2tpr2.xml"})
        KeepPacketYearRows(PackageFolder() + QLatin1String(packet), year);
    return index;
}

QString AdjustFeePackageRules(const QString& file)
{
    if (!IsPackage(file))
        return {};
    QStringList lines = ReadPackageIndex(file);
    if (lines.isEmpty() || !AdjustFeeIndexLines(lines))
        return {};
    return ExtractWithIndex(file, lines);
}

QString OfferWasteListConversion(const QString& file)
{
    const QString upper = file.toUpper();
    if (upper.endsWith(QLatin1String(".VESTRA")))
        return OfferConversionFromArchive(file);
    if (upper.endsWith(QLatin1String(".INF")))
        return OfferConversionFromFolder(file);
    return {};
}

int RunExportData(const QString& user, const QString& password, const QString& database, const QString& kodp,
                  const QString& year, const QString& region, const QString& task)
{
    WS.Kodp = kodp;
    WS.Region = region;
    WS.Year = year.isEmpty() ? 0 : StrToInt(year);
    WS.ModuleFolder = ModuleFolder();
    ReadModuleIni();
    LoadSiblingLibraries();
    WS.IniPath = WS.ModuleFolder + QStringLiteral("vestra.ini");
    const TSqlCondition condition = BuildRegionCondition(ReadIniRegionList(WS.IniPath), 0, WS.VillageMode);
    WS.RegionCondition = condition.Text;
    WS.DbPath = database;
    WS.DbUser = user;
    WS.DbPassword = password;
    EnsureDataModule();
    auto cleanUp = qScopeGuard([] {
        if (!AnyCallbackWindowOpen({TCallbackWindow::Main}))
            FreeDataModule();
        if (Siblings.CatCloseKl)
            Siblings.CatCloseKl();
        FreeSiblingLibraries();
    });
    WS.ReportCheckFailed = false;
    const QString kindText = task.section(QLatin1Char(';'), 0, 0);
    const int kind = StrToIntDef(kindText, 0);
    int result = 0;
    if (kind == 59) {
        ShowMessageWindow(QStringLiteral("Подождите, проверка отчета по форме 2-тп(отходы)..."));
        // Without the 2-TP (waste) form the check cannot run and counts as failed.
        const QString form = QStringLiteral("ShowF2tpForm");
        if (HasOpener(form))
            RunOpener(form, {99});
        else
            WS.ReportCheckFailed = true;
        FreeMessageWindow();
        result = WS.ReportCheckFailed ? 0 : 1;
    }
    DM->WriteJournalRecord(QStringLiteral("Выгрузка данных"), QString::number(kind), QString(), QString(), 5);
    return result;
}

std::optional<QString> RunImportData(const QString& user, const QString& password, const QString& database,
                                     const QString& kindAndFile)
{
    const int kind = StrToInt(kindAndFile.section(QLatin1Char(';'), 0, 0));
    const QString file = kindAndFile.section(QLatin1Char(';'), 1);
    WS.DbPath = database;
    WS.DbUser = user;
    WS.DbPassword = password;
    EnsureDataModule();
    auto cleanUp = qScopeGuard([] {
        if (!AnyCallbackWindowOpen({TCallbackWindow::Main, TCallbackWindow::PlacementByCapacity,
                                    TCallbackWindow::IssuedLimits, TCallbackWindow::InitialWasteData}))
            FreeDataModule();
    });
    const auto thenConvert = [](const QString& first, const QString& original) {
        const QString second = OfferWasteListConversion(first.isEmpty() ? original : first);
        return second.isEmpty() ? first : second;
    };
    switch (kind) {
    case 1: case 26: case 50: case 51: case 52: case 54: case 57: case 58: case 91: case 95: case 98:
        return OfferWasteListConversion(file);
    case 56: {
        const QString converted = OfferWasteListConversion(file);
        const QString adjusted = AdjustLimitPackageRules(converted.isEmpty() ? file : converted);
        return adjusted.isEmpty() ? converted : adjusted;
    }
    case 55:
        if (!ConfirmFeePackageImport(file))
            return std::nullopt;
        return thenConvert(AdjustFeePackageRules(file), file);
    case 8:
        return thenConvert(AdjustFeePackageRules(file), file);
    case 59:
        return Adjust2tpPackage(file);
    default:
        return QString();
    }
}

}   // namespace waste
