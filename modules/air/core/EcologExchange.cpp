/*
 * Exchanges emission sources and their emissions with a dispersion program through a bridge
 * library chosen by version. For sending, MakeEcologPackets reads the database into two XML
 * packets and SendToEcolog hands them to the library. For receiving, ReceiveFromEcolog fetches two
 * such packets and ApplyEcologImport writes them into the database in one transaction. The current
 * enterprise, year and region come from the module's globals, so these must be set before packets
 * are made or applied. The remaining functions keep the version and folder settings and check
 * whether a folder holds the program's source table.
 */
#include "modules/air/core/EcologExchange.h"

#include "modules/air/core/DM.h"

#include "shared/data/DSToXML.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/files/FileNames.h"
#include "platform/files/IniFile.h"
#include "platform/host/Library.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QDir>
#include <QScopeGuard>

#include <memory>

namespace {

using ExportToEcologFunc = int (*)(const char* folder, const char* sources, const char* emissions);
using ImportFromEcologFunc = int (*)(const char* folder, char** sources, char** emissions);

const QString Section = QStringLiteral("EKOLOG");

// KR carries the full region code and REG its first 7 characters. A site of 0 switches the NP
// filter off, and OG is 1 when B0303 has a row with a positive ID for the source.
const QString EnterpriseSources = QStringLiteral(
    "select a.YEAR_, a.REG KR, a.KODP, a.NIZ, a.NKIZ NAZ, a.TIZ, a.VS, a.DI, a.KN1, a.KN2, a.KK1, a.KK2, a.PL, a.KF, "
    "a.TE, a.OB, a.SK, a.SSS, a.NZ, a.NNZ, a.NP, substring(a.REG from 1 for 7) REG, "
    "iif(exists(select 1 from B0303 g where g.YEAR_=a.YEAR_ and g.KODP=a.KODP and g.NIZ=a.NIZ and g.ID>0), 1, 0) OG "
    "from B0302 a where a.KODP=:KODP and a.YEAR_=:YEAR_ and a.REG starting :REG and (:NP=0 or a.NP=:NP) "
    "order by a.KODP, a.NIZ");
// A consolidated run takes OG as the list delivers it.
const QString ConsolidatedSources = QStringLiteral(
    "select l.KODP, l.KR, l.NIZ, l.NAZ, l.TIZ, l.VS, l.DI, l.KN1, l.KN2, l.KK1, l.KK2, l.PL, l.KF, l.TE, l.OB, l.SK, "
    "l.SSS, l.NZ, l.NNZ, l.NP, l.NNP, l.AVTO, l.OG, substring(l.KR from 1 for 7) REG from LISTALLIST(:YEAR_, :REG) l");

// The library for one call, freed at the end of the scope.
class TEcologLibrary
{
public:
    // A failed load throws before the object exists, so the destructor runs only with a loaded
    // handle.
    explicit TEcologLibrary(int version) : name_(EcologLibraryName(version))
    {
        handle_ = LoadLibraryFrom(ProgramPath, name_);
        if (!handle_)
            throw Exception(QStringLiteral("Библиотека ") + name_ + QStringLiteral(" не найдена"));
    }
    ~TEcologLibrary() { FreeLibraryHandle(handle_); }
    TEcologLibrary(const TEcologLibrary&) = delete;
    TEcologLibrary& operator=(const TEcologLibrary&) = delete;

    // The returned pointer is usable only while this object lives, because the destructor unloads
    // the library. When a name is not found the exception unwinds through the caller's library
    // object, which still frees the handle.
    template <typename Function> Function Bind(const char* name) const
    {
        auto function = LibraryFunction<Function>(handle_, name);
        if (!function)
            throw Exception(QStringLiteral("Функция ") + QLatin1String(name) + QStringLiteral(" не найдена"));
        return function;
    }

private:
    QString name_;
    LibraryHandle handle_ = nullptr;
};

// Blank text and text that fails to load end in the same format message, so callers need not tell
// the two apart. The returned table is open and owned by the caller.
std::unique_ptr<TkvMemoryData> LoadPacket(const QByteArray& text)
{
    if (text.trimmed().isEmpty())
        throw Exception(QStringLiteral("Неверный формат файла"));
    auto data = std::make_unique<TkvMemoryData>();
    try {
        data->LoadFromText(text);
        data->Open();
    } catch (const Exception&) {
        throw Exception(QStringLiteral("Неверный формат файла"));
    }
    return data;
}

// A column that the data set lacks yields an invalid QVariant instead of an error, so packets with
// fewer columns can still be read.
QVariant FieldValue(TDataSet& data, const char* name)
{
    TField* field = data.FindField(QLatin1String(name));
    return field ? field->AsVariant() : QVariant();
}

QString SourceQuestion(const Exception& error, const QString& niz)
{
    // A message naming PK_AK302 is taken as a repeated source and gets its own wording; other
    // errors are shown with their own text and the source number.
    if (error.Message.contains(QLatin1String("PK_AK302"), Qt::CaseInsensitive))
        return QStringLiteral("Источник №") + niz + QStringLiteral(" повторно присутствует в данной выгрузке. ") + QLatin1Char('\n')
               + QStringLiteral("Пропустить источник и продолжить загрузку?");
    return error.Message + QLatin1Char('\n') + QStringLiteral("Источник №") + niz + QLatin1Char('\n')
           + QStringLiteral("Пропустить источник и продолжить загрузку?");
}

}   // namespace

TEcologSettings ReadEcologSettings(const QString& iniFile)
{
    TEcologSettings settings;
    try {
        const TIniFile ini(iniFile);
        // The file stores 2 or 3 while the program uses 0 or 1. A missing entry reads as 3 and
        // gives 1, a stored 2 gives 0, and numbers outside the range are clamped, so 9 also gives
        // 1.
        settings.Version = qBound(0, ini.ReadInteger(Section, QStringLiteral("Version"), 3) - 2, 1);
        settings.Path = ini.ReadString(Section, QStringLiteral("PATH"), QString());
    } catch (...) {
    }
    return settings;
}

// Adds back the 2 that reading subtracts, so the two functions must change together. A failed
// write is dropped silently and the caller is not told.
void WriteEcologSettings(const QString& iniFile, const TEcologSettings& settings)
{
    try {
        TIniFile ini(iniFile);
        ini.WriteInteger(Section, QStringLiteral("Version"), settings.Version + 2);
        ini.WriteString(Section, QStringLiteral("PATH"), settings.Path);
    } catch (...) {
    }
}

QString EcologLibraryName(int version)
{
    return version == EcologVersion255 ? QStringLiteral("dispbridge2.dll") : QStringLiteral("dispbridge3.dll");
}

QString EcologTableName(int version)
{
    return version == EcologVersion255 ? QStringLiteral("Ist.dbf") : QStringLiteral("Ist.adt");
}

bool EcologFolderHasData(const QString& folderText, int version)
{
    const QString folder = folderText.trimmed();
    if (folder.isEmpty())
        return false;
    // Backslashes are turned into the separator that Qt uses on every platform.
    const QDir dir(QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!dir.exists())
        return false;
    const QStringList files = dir.entryList(QDir::Files);
    // Names are compared without regard to case, so IST.DBF is found as well as Ist.dbf even where
    // the file system distinguishes case.
    for (const QString& file : files)
        if (file.compare(EcologTableName(version), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Builds the source packet first, then walks the same source rows again and collects the emissions
// of each one into a memory table that becomes the second packet. The site is used only for a
// single enterprise; a consolidated run ignores it.
TEcologPackets MakeEcologPackets(bool consolidated, int site)
{
    TkvIBDataSet sources(&DM->MainDB, &DM->MainTR);
    sources.SelectSQL().SetText(consolidated ? ConsolidatedSources : EnterpriseSources);
    sources.Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    sources.Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    // The consolidated query has no KODP or NP parameter, so these are set only for the enterprise
    // query.
    if (!consolidated) {
        sources.Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
        sources.Params().ParamByName(QStringLiteral("NP")).SetAsInteger(site);
    }
    DM->MainTR.EnsureStarted();
    sources.Open();
    TEcologPackets packets;
    packets.Sources = SaveDataSetAsXmlPacket(&sources, QString(), true, xpeWin1251, false, false);

    TkvIBDataSet emissions(&DM->MainDB, &DM->MainTR);
    emissions.SelectSQL().SetText(QStringLiteral("select * from LISTALLZV(:KODP, :YEAR_, :NIZ, :AVTO)"));
    TkvMemoryData rows;
    // These columns fix the layout of the emission packet. Other columns that LISTALLZV returns
    // find no match in the copy loop and are left out.
    for (const char* name : {"KODP", "NIZ", "KDZV"})
        rows.FieldDefs().Add(QLatin1String(name), ftString, 20);
    for (const char* name : {"MOS", "MOG", "KONC2", "F", "CM"})
        rows.FieldDefs().Add(QLatin1String(name), ftFloat);
    rows.Open();
    for (sources.First(); !sources.Eof(); sources.Next()) {
        // The query must be closed before its parameters change, so that the next Open runs it for
        // the new source.
        emissions.Close();
        emissions.Params().ParamByName(QStringLiteral("KODP")).SetValue(FieldValue(sources, "KODP"));
        emissions.Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
        emissions.Params().ParamByName(QStringLiteral("NIZ")).SetValue(FieldValue(sources, "NIZ"));
        // Only the consolidated source list has an AVTO column; an enterprise run passes 0.
        emissions.Params().ParamByName(QStringLiteral("AVTO")).SetValue(consolidated ? FieldValue(sources, "AVTO") : QVariant(0));
        emissions.Open();
        for (emissions.First(); !emissions.Eof(); emissions.Next()) {
            rows.Append();
            for (int i = 0; i < emissions.Fields().Count(); ++i) {
                TField* from = emissions.Fields()[i];
                // NULL values are not copied, so they stay NULL in the packet and do not turn into
                // empty text or 0.
                if (TField* to = rows.FindField(from->FieldName); to && !from->IsNull())
                    to->SetAsString(from->AsString());
            }
            // The keys are taken from the source row after the copy, overriding what the procedure
            // returned, so each emission carries exactly the KODP and NIZ of its source in the
            // first packet.
            rows.FieldByName(QStringLiteral("KODP"))->SetAsString(sources.FieldByName(QStringLiteral("KODP"))->AsString());
            rows.FieldByName(QStringLiteral("NIZ"))->SetAsString(sources.FieldByName(QStringLiteral("NIZ"))->AsString());
            rows.Post();
        }
    }
    emissions.Close();
    sources.Close();
    packets.Emissions = SaveDataSetAsXmlPacket(&rows, QString(), true, xpeWin1251, false, false);
    return packets;
}

void SendToEcolog(int version, const QString& folder, const TEcologPackets& packets)
{
    const TEcologLibrary library(version);
    const auto exportToEcolog = library.Bind<ExportToEcologFunc>("ExportToEcolog");
    // The converted folder text is a temporary that lives until the call returns, which is long
    // enough for the pointer passed here. A result of 0 means failure and becomes an EAbort.
    if (exportToEcolog(ToWin1251(folder).constData(), packets.Sources.constData(), packets.Emissions.constData()) == 0)
        throw EAbort();
}

TEcologPackets ReceiveFromEcolog(int version, const QString& folder)
{
    const TEcologLibrary library(version);
    const auto importFromEcolog = library.Bind<ImportFromEcologFunc>("ImportFromEcolog");
    char* sources = nullptr;
    char* emissions = nullptr;
    TEcologPackets packets;
    // The library keeps its texts; they are copied at once.
    if (importFromEcolog(ToWin1251(folder).constData(), &sources, &emissions) != 0) {
        // A null pointer becomes an empty packet, which the check below rejects.
        packets.Sources = sources ? QByteArray(sources) : QByteArray();
        packets.Emissions = emissions ? QByteArray(emissions) : QByteArray();
    }
    // A zero result from the library leaves both packets empty, so a failed call and a blank
    // packet end in the same exception. Both packets are required, even if only one is blank.
    if (packets.Sources.trimmed().isEmpty() || packets.Emissions.trimmed().isEmpty())
        throw Exception(QStringLiteral("Неверный формат файла"));
    return packets;
}

// Replaces the current enterprise's sources and emissions for the current year with those of the
// packets. When a source fails, skipSource is asked whether to go on without it; a refusal, or no
// callback at all, aborts the import and rolls everything back.
void ApplyEcologImport(const TEcologPackets& packets, const std::function<bool(const QString& question)>& skipSource)
{
    // Both packets are parsed before the database is touched, so a malformed one changes nothing.
    const std::unique_ptr<TkvMemoryData> sources = LoadPacket(packets.Sources);
    const std::unique_ptr<TkvMemoryData> emissions = LoadPacket(packets.Emissions);
    TIBTransaction& transaction = DM->MainTR;
    transaction.EnsureStarted();
    try {
        // The deletes at the end treat AK302 as the list of sources that arrived. Rows left from
        // an earlier run would keep sources that the new packet no longer contains.
        DM->ExecQuerySQL(QStringLiteral("delete from AK302"));
        if (DM->GetIntSQL(QStringLiteral("select count(*) from INVENTORY where NUCODE=:K and YEAR_=:Y and REGION=:R"), 0,
                          {CurKODP, CurYear, CurRegion}) == 0)
            DM->ExecQuerySQL(QStringLiteral("insert into INVENTORY (NUCODE, YEAR_, REGION) values (:K, :Y, :R)"),
                             {CurKODP, CurYear, CurRegion});
        TIBSQL source(&DM->MainDB, &transaction);
        source.SetSQL(QStringLiteral(
            "execute procedure IMPAKOLOG302(:YEAR_, :REG, :KODP, :NIZ, :TIZ, :VS, :DI, :KN1, :KN2, :KK1, :KK2, :PL, :KF, "
            ":TE, :OB, :SK, :SSS, :NAZ, :NP)"));
        TIBSQL emission(&DM->MainDB, &transaction);
        emission.SetSQL(QStringLiteral(
            "execute procedure IMPAKOLOG304(:YEAR_, :KODP, :NIZ, :KDZV, :KONC2, :MOS, :MOG, :F, :CM)"));
        // The enterprise and year are the same for every row, so they are bound once, and they
        // come from the module's context rather than from the packet.
        for (TIBSQL* statement : {&source, &emission}) {
            statement->ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
            statement->ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
        }
        for (sources->First(); !sources->Eof(); sources->Next()) {
            const QString niz = sources->FieldByName(QStringLiteral("NIZ"))->AsString();
            try {
                source.ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
                source.ParamByName(QStringLiteral("NAZ")).SetAsString(FieldValue(*sources, "NAZ").toString());
                for (const char* name : {"NIZ", "TIZ", "VS", "DI", "KN1", "KN2", "KK1", "KK2", "PL", "KF", "TE", "NP", "SK", "SSS"})
                    source.ParamByName(QLatin1String(name)).SetAsVariant(FieldValue(*sources, name));
                const int type = FieldValue(*sources, "TIZ").toInt();
                // Source types 3, 5 and 8 are stored with an OB of 0 whatever the packet says; the
                // other types keep the packet's value.
                source.ParamByName(QStringLiteral("OB"))
                    .SetAsVariant(type == 3 || type == 5 || type == 8 ? QVariant(0.0) : FieldValue(*sources, "OB"));
                source.ExecQuery();
                for (emissions->First(); !emissions->Eof(); emissions->Next()) {
                    // The emission packet is scanned in full for each source. Numbers are compared
                    // as trimmed text, so padding does not matter, but 1 and 01 count as different
                    // sources.
                    if (emissions->FieldByName(QStringLiteral("NIZ"))->AsString().trimmed() != niz.trimmed())
                        continue;
                    for (const char* name : {"NIZ", "KDZV", "KONC2", "MOS", "MOG", "F"})
                        emission.ParamByName(QLatin1String(name)).SetAsVariant(FieldValue(*emissions, name));
                    const QVariant cm = FieldValue(*emissions, "CM");
                    emission.ParamByName(QStringLiteral("CM")).SetAsVariant(cm.isNull() ? QVariant() : QVariant(cm.toDouble()));
                    emission.ExecQuery();
                }
            } catch (const EAbort&) {
                // An abort must pass through untouched; the handler below would turn it into a
                // question about skipping the source.
                throw;
            } catch (const Exception& error) {
                // Agreeing to skip continues with the next source inside the same transaction.
                if (!skipSource || !skipSource(SourceQuestion(error, niz)))
                    throw EAbort();
            }
        }
        // The placeholder takes the alias of the table being cleaned, e for B0304 and s for B0302,
        // so both deletes apply the same test.
        const QString missing = QStringLiteral(
            "not exists(select 1 from AK302 k where k.YEAR_=:Y and k.KODP=:K and k.NIZ=%1.NIZ)");
        DM->ExecQuerySQL(QStringLiteral("delete from B0304 e where e.KODP=:K and e.YEAR_=:Y and ") + missing.arg(QLatin1Char('e')),
                         {CurKODP, CurYear});
        DM->ExecQuerySQL(QStringLiteral("delete from B0302 s where s.KODP=:K and s.YEAR_=:Y and ") + missing.arg(QLatin1Char('s')),
                         {CurKODP, CurYear});
        // Emptied again before the commit, so the list of arrived sources does not outlive the
        // import.
        DM->ExecQuerySQL(QStringLiteral("delete from AK302"));
        transaction.CommitRetaining();
    } catch (...) {
        // The rollback covers the whole of MainTR, including changes that were already pending
        // when the import joined it. The exception is then passed on, so the caller learns that
        // nothing was imported.
        if (transaction.InTransaction())
            transaction.RollbackRetaining();
        throw;
    }
}
