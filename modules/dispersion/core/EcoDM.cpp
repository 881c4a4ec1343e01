/*
 * Carries sources and their emissions between XML packets and the dispersion program's DBF tables,
 * in both directions. Export loads the packets into B302 and B304 and walks B302; the filter on
 * B304 follows the current B302 row, so the inner loop meets that source's emissions alone. A
 * source adds a workshop or site row when its number is new, then an IST row and its CNT rows, and
 * the final Commit swaps the new tables in. Import walks IST, scans CNT for matching rows and
 * fills InsertB302 and InsertB304. The version decides the code page and how CNT rows are linked
 * to IST.
 */
#include "modules/dispersion/core/EcoDM.h"

#include "modules/dispersion/core/EcologPaths.h"
#include "modules/dispersion/core/EcologTables.h"

#include "shared/data/DSToXML.h"

#include "platform/data/Field.h"

#include <QtMath>

#include <memory>

namespace dispersion {

namespace {

void LoadPacket(TkvMemoryData& data, const QByteArray& text)
{
    data.Close();
    data.LoadFromText(text);
    data.Open();
}

TField& FieldOf(TDataSet& data, const char* name)
{
    return *data.FieldByName(QLatin1String(name));   // a missing field raises
}

// A null counts as 0, so an emission without a value is written as zero, whereas CopySource leaves
// the target column unset.
double Number(TDataSet& data, const char* name)
{
    TField& field = FieldOf(data, name);
    return field.IsNull() ? 0 : field.AsFloat();
}

// The workshop number: NZ read as a decimal number's whole part (version 3, 0 when it is none) or as
// a whole number (version 2, raising when it is none).
int WorkshopNumber(TEcologVersion version, const QString& nz)
{
    bool number = false;
    if (version == TEcologVersion::V3) {
        // A comma is accepted as the decimal mark: " 12,7 " becomes 12.7 and gives workshop 12.
        const double value = QString(nz).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&number);
        return number ? static_cast<int>(std::trunc(value)) : 0;
    }
    // Only a whole number passes here: " 12 " gives 12, while "12.7" raises and so ends the export
    // before Commit.
    const int value = nz.trimmed().toInt(&number);
    if (!number)
        throw Exception(QStringLiteral("Номер цеха источника не является целым числом: ") + nz);
    return value;
}

// The fifteen source fields copied one to one.
struct TCopied
{
    // The column of IST that is written, then the field of B302 it is filled from.
    const char* ist;
    const char* b302;
};
constexpr TCopied CopiedSourceFields[] = {
    {"IST_NN", "NIZ"}, {"IST_NAME", "NAZ"}, {"IST_TP", "TIZ"}, {"IST_H", "VS"},  {"IST_D", "DI"},
    {"IST_X1", "KN1"}, {"IST_Y1", "KN2"},   {"IST_X2", "KK1"}, {"IST_Y2", "KK2"}, {"IST_Z", "PL"},
    {"IST_RL", "KF"},  {"IST_T", "TE"},     {"IST_V", "OB"},   {"IST_W", "SK"},  {"IST_RZ", "SSS"},
};

// Fills the IST row being appended, so the caller must have called Append and must still Post.
// Nulls are skipped, and every column but IST_NAME goes through as a number.
void CopySource(TDataSet& source, TDbfTable& ist)
{
    for (const TCopied& copied : CopiedSourceFields) {
        TField& field = FieldOf(source, copied.b302);
        if (field.IsNull())
            continue;
        if (QLatin1String(copied.ist) == QLatin1String("IST_NAME"))
            ist.SetString(QLatin1String(copied.ist), field.AsString());
        else
            ist.SetFloat(QLatin1String(copied.ist), field.AsFloat());
    }
}

}   // namespace

TEcoDM::TEcoDM(TEcologVersion version) : version_(version)
{
    // The handler keeps this object's address, so the object must stay where it was constructed.
    // It is set once and works for each later export, since it reads whichever B302 row is current
    // at the time.
    B304.SetOnFilterRecord([this](TDataSet* dataSet, bool& accept) { B304FilterRecord(dataSet, accept); });
    B304.SetFiltered(true);

    // These definitions fix the fields of the packets that ImportSources returns. It assigns them
    // by name and a missing name raises, so a field added there has to be declared here too.
    InsertB302.FieldDefs().Add(QStringLiteral("NAZ"), ftString, 40);
    for (const char* name : {"NIZ", "TIZ"})
        InsertB302.FieldDefs().Add(QLatin1String(name), ftSmallint);
    for (const char* name : {"VS", "DI"})
        InsertB302.FieldDefs().Add(QLatin1String(name), ftFloat);
    for (const char* name : {"KN1", "KN2", "KK1", "KK2"})
        InsertB302.FieldDefs().Add(QLatin1String(name), ftInteger);
    for (const char* name : {"PL", "KF", "TE"})
        InsertB302.FieldDefs().Add(QLatin1String(name), ftFloat);
    InsertB302.FieldDefs().Add(QStringLiteral("NP"), ftInteger);
    for (const char* name : {"OB", "SK"})
        InsertB302.FieldDefs().Add(QLatin1String(name), ftFloat);
    InsertB302.FieldDefs().Add(QStringLiteral("SSS"), ftInteger);
    for (const char* name : {"NIZ", "KDZV"})
        InsertB304.FieldDefs().Add(QLatin1String(name), ftSmallint);
    for (const char* name : {"KONC2", "MOS", "MOG", "F", "CM"})
        InsertB304.FieldDefs().Add(QLatin1String(name), ftFloat);
}

// With B302 closed or empty nothing is accepted, and the short circuit keeps its fields from being
// read in that state. NIZ is compared as a whole number, so 7 and 7.0 match whatever field types
// the two packets use; a null NIZ counts as 0.
void TEcoDM::B304FilterRecord(TDataSet* dataSet, bool& accept)
{
    accept = B302.Active() && !B302.IsEmpty() &&
             FieldOf(*dataSet, "KODP").AsString() == FieldOf(B302, "KODP").AsString() &&
             static_cast<qint64>(Number(*dataSet, "NIZ")) == static_cast<qint64>(Number(B302, "NIZ"));
}

void TEcoDM::ExportSources(const QString& dataPath, const QByteArray& sourcesXml, const QByteArray& emissionsXml,
                           const TExportProgress& progress)
{
    const bool v3 = version_ == TEcologVersion::V3;
    const QString folder = LocalFolder(dataPath);
    const TDbfCodePage codePage = v3 ? TDbfCodePage::Windows1251 : TDbfCodePage::Cp866;
    int enterprise = 0;
    int city = 0;
    if (v3) {
        // The two path helpers search for backslashes, so they get dataPath as it came and not the
        // converted folder. An enterprise that is not in the table leaves city at 0.
        enterprise = EnterpriseCodeFromPath(dataPath);
        TDbfTable enterprises;
        enterprises.Open(RequireTableFile(LocalFolder(CityFolderFromPath(dataPath)), QStringLiteral("enterprise")), true);
        if (LocateNumber(enterprises, QStringLiteral("CODE"), enterprise))
            city = static_cast<int>(enterprises.AsInteger(QStringLiteral("CID")));
    } else {
        // The program rebuilds its indexes; stale ones would not match the new tables.
        for (const char* index : {"ISTDD.NTX", "ISTNN.NTX", "CECH.NTX", "CNTCP.NTX", "CNTNN.NTX", "CNTWNN.NTX", "COORD.NTX"})
            for (const QString& name : {QString::fromLatin1(index), QString::fromLatin1(index).toLower()})
                QFile::remove(folder + name);
    }
    // B302 is loaded first because the filter of B304 looks at its current row.
    LoadPacket(B302, sourcesXml);
    LoadPacket(B304, emissionsXml);
    TkvMemoryData* const sources = &B302;
    TkvMemoryData* const emissions = &B304;

    // From here on rows go into new files beside the originals; an exception before Commit makes
    // the destructor delete those files.
    TReplacedTables tables(folder, codePage);
    TDbfTable& ist = tables.Open(QStringLiteral("IST"));
    TDbfTable& cnt = tables.Open(QStringLiteral("CNT"));
    TDbfTable& cech = tables.Open(QStringLiteral("CECH"));
    TDbfTable* plo = v3 ? &tables.Open(QStringLiteral("PLO")) : nullptr;
    if (!v3) {
        // COORD keeps its rows, unlike the other tables. An empty one gets a single row numbered
        // 0, and a first row without CO_NN gets that number, so a row 0 is there for sources whose
        // coordinates are plain.
        TDbfTable& coord = tables.Open(QStringLiteral("COORD"), true);
        if (coord.IsEmpty()) {
            coord.Append();
            coord.SetInteger(QStringLiteral("CO_TP"), 1);
            coord.SetInteger(QStringLiteral("CO_UG"), 90);
            coord.SetInteger(QStringLiteral("CO_NN"), 0);
            coord.Post();
        } else {
            coord.First();
            if (coord.IsNull(QStringLiteral("CO_NN"))) {
                coord.Edit();
                coord.SetInteger(QStringLiteral("CO_NN"), 0);
                coord.Post();
            }
        }
    }
    // The packet may lack the site fields: without NP each source goes to site 0, and without NNP
    // the site row gets no name.
    const bool hasSiteName = sources->FindField(QStringLiteral("NNP")) != nullptr;
    const bool hasSite = sources->FindField(QStringLiteral("NP")) != nullptr;
    // Version 2 tables link emissions in one of two ways: by the text key in IST_ID when that
    // column exists, otherwise by the source number in UK_IST.
    const bool cntByKey = cnt.FieldIndex(QStringLiteral("IST_ID")) >= 0;
    QString prCode2;   // version 2: the first source's enterprise, 8 characters
    if (!v3 && !sources->IsEmpty()) {
        sources->First();
        prCode2 = FieldOf(*sources, "KODP").AsString().left(8);
    }
    // Both callbacks are optional, and calling an empty std::function would throw. Step follows
    // once per source, matching the maximum given here.
    if (progress.Start)
        progress.Start(sources->RecordCount());
    int uid = 0;
    for (sources->First(); !sources->Eof(); sources->Next()) {
        const double site = hasSite ? Number(*sources, "NP") : 0;
        const double region = v3 ? 1 : FieldOf(*sources, "REG").AsString().trimmed().toInt();
        const double prCode = v3 ? enterprise : prCode2.trimmed().toDouble();
        const int workshop = WorkshopNumber(version_, FieldOf(*sources, "NZ").AsString());
        // Workshops are matched by number alone, so sources that share one use the same row, with
        // the name and site of the first of them.
        if (!LocateNumber(cech, QStringLiteral("CH_NN"), workshop)) {
            cech.Append();
            if (v3)
                cech.SetInteger(QStringLiteral("CID"), city);
            cech.SetFloat(QStringLiteral("RN_COD"), region);
            if (v3)
                cech.SetFloat(QStringLiteral("PR_COD"), prCode);
            else
                cech.SetString(QStringLiteral("PR_COD"), prCode2);
            cech.SetFloat(QStringLiteral("PLO_NN"), site);
            if (v3)
                cech.SetFloat(QStringLiteral("CH_NN"), workshop);
            else
                cech.SetString(QStringLiteral("CH_NN"), FieldOf(*sources, "NZ").AsString().trimmed());
            cech.SetString(QStringLiteral("CH_NAME"), FieldOf(*sources, "NNZ").AsString());
            cech.Post();
            // The new row is made current because the IST row below copies PR_COD and CH_NN from
            // it. When LocateNumber finds a row, it already stands there.
            cech.Go(cech.RecordCount());
        }
        if (plo && !LocateNumber(*plo, QStringLiteral("PLO_NN"), site)) {
            plo->Append();
            plo->SetInteger(QStringLiteral("CID"), city);
            plo->SetInteger(QStringLiteral("RN_COD"), 1);
            plo->SetFloat(QStringLiteral("PR_COD"), prCode);
            plo->SetFloat(QStringLiteral("PLO_NN"), site);
            if (hasSiteName)
                plo->SetString(QStringLiteral("PLO_NAME"), FieldOf(*sources, "NNP").AsString());
            plo->Post();
        }
        ist.Append();
        if (v3) {
            // Numbers run from 1 in packet order; together with VID they tie the CNT rows below to
            // this source, and import matches on the same pair.
            ist.SetInteger(QStringLiteral("UID"), ++uid);
            ist.SetInteger(QStringLiteral("VID"), Variant);
            ist.SetInteger(QStringLiteral("CID"), city);
        }
        CopySource(*sources, ist);
        // The flag must be positive in version 3: a KF that is null (skipped by CopySource), zero
        // or negative becomes 1. This has to come after CopySource, which would overwrite it.
        if (v3 && Number(*sources, "KF") <= 0)
            ist.SetInteger(QStringLiteral("IST_RL"), 1);
        ist.SetFloat(QStringLiteral("PLO_NN"), site);
        // Builds the rounded twin of each coordinate: for "X1" the value of IST_X1 goes into
        // IST_XX1, so 12.5 is stored as 13. CopySource must have filled the originals first, and
        // import reads the twins.
        for (const char* coordinate : {"X1", "X2", "Y1", "Y2"})
            ist.SetFloat(QStringLiteral("IST_%1%1").arg(QLatin1Char(coordinate[0])) + QLatin1Char(coordinate[1]),
                         std::round(ist.AsFloat(QStringLiteral("IST_") + QLatin1String(coordinate))));
        ist.SetFloat(QStringLiteral("RN_COD"), region);
        // Taken from the workshop row and not from the packet, so both tables hold the same codes.
        ist.SetString(QStringLiteral("PR_COD"), cech.AsString(QStringLiteral("PR_COD")));
        ist.SetString(QStringLiteral("CH_NN"), cech.AsString(QStringLiteral("CH_NN")));
        // IST_CM starts at 0, so importing this row unchanged gives every emission a CM of 0.
        const std::pair<const char*, int> constants[] = {{"IST_TST", 0}, {"IST_TEND", 24}, {"IST_SST", 1}, {"IST_SEND", 12},
                                                         {"IST_8", 1},   {"IST_CM", 0},    {"IST_XM", 0},  {"IST_UM", 0}};
        for (const auto& [name, value] : constants)
            ist.SetInteger(QLatin1String(name), value);
        // Built from the values as the row holds them, because import builds its key from the same
        // columns and compares the texts exactly. A table without IST_VN counts as variant 0 on
        // both sides.
        const QString key = v3 ? QString()
                               : Version2SourceKey(ist.AsFloat(QStringLiteral("RN_COD")), ist.AsFloat(QStringLiteral("PR_COD")),
                                                   ist.AsFloat(QStringLiteral("PLO_NN")), ist.AsFloat(QStringLiteral("CH_NN")),
                                                   ist.AsFloat(QStringLiteral("IST_NN")),
                                                   ist.FieldIndex(QStringLiteral("IST_VN")) >= 0 ? ist.AsFloat(QStringLiteral("IST_VN")) : 0);
        ist.Post();

        const qint64 niz = static_cast<qint64>(Number(*sources, "NIZ"));
        // First restarts the filtered walk for the source that is now current; a source without
        // emissions adds no CNT row.
        for (emissions->First(); !emissions->Eof(); emissions->Next()) {   // this source's only
            cnt.Append();
            if (v3) {
                cnt.SetInteger(QStringLiteral("UID"), uid);
                cnt.SetInteger(QStringLiteral("VID"), Variant);
            } else if (cntByKey) {
                cnt.SetString(QStringLiteral("IST_ID"), key);
            } else {
                cnt.SetFloat(QStringLiteral("UK_IST"), niz);
            }
            cnt.SetFloat(QStringLiteral("CNT_CP"), Number(*emissions, "KDZV"));
            // The flag is written only for sources whose OG is "1"; for others the column stays
            // unset.
            if (FieldOf(*sources, "OG").AsString().trimmed() == QLatin1String("1"))
                cnt.SetBoolean(QStringLiteral("CNT_GS"), true);
            cnt.SetFloat(QStringLiteral("CNT_GRS"), Number(*emissions, "MOS"));
            cnt.SetFloat(QStringLiteral("CNT_TG"), Number(*emissions, "MOG"));
            cnt.SetFloat(QStringLiteral("CNT_KOF"), Number(*emissions, "F"));
            cnt.Post();
        }
        if (progress.Step)
            progress.Step();
    }
    // Reached only when every source was written; until then the program's own tables have not
    // been replaced.
    tables.Commit();
}

TImportedPackets TEcoDM::ImportSources(const QString& dataPath)
{
    const bool v3 = version_ == TEcologVersion::V3;
    const QString folder = LocalFolder(dataPath);
    const TDbfCodePage codePage = v3 ? TDbfCodePage::Windows1251 : TDbfCodePage::Cp866;
    TDbfTable ist;
    ist.Open(RequireTableFile(folder, QStringLiteral("IST")), true);
    ist.SetCodePage(codePage);
    TDbfTable cnt;
    cnt.Open(RequireTableFile(folder, QStringLiteral("CNT")), true);
    cnt.SetCodePage(codePage);
    // With UK_IST present, version 2 rows are matched by source number and no text key is needed.
    const bool byNumber = cnt.FieldIndex(QStringLiteral("UK_IST")) >= 0;

    TkvMemoryData& sources = InsertB302;
    TkvMemoryData& emissions = InsertB304;
    sources.Close();
    sources.Open();
    emissions.Close();
    emissions.Open();

    for (ist.First(); !ist.Eof(); ist.Next()) {
        const auto value = [&ist](const char* name) { return ist.AsFloat(QLatin1String(name)); };
        const int type = static_cast<int>(value("IST_TP"));
        sources.Append();
        sources.FieldByName(QStringLiteral("NAZ"))->SetAsString(ist.AsString(QStringLiteral("IST_NAME")).trimmed().toUpper());
        // The coordinates come from the rounded columns, which suits the integer fields KN1 to
        // KK2.
        const std::pair<const char*, const char*> mapped[] = {
            {"NIZ", "IST_NN"},  {"TIZ", "IST_TP"},  {"VS", "IST_H"}, {"DI", "IST_D"},  {"KN1", "IST_XX1"}, {"KN2", "IST_YY1"},
            {"KK1", "IST_XX2"}, {"KK2", "IST_YY2"}, {"PL", "IST_Z"}, {"KF", "IST_RL"}, {"TE", "IST_T"},    {"NP", "PLO_NN"},
            {"SK", "IST_W"},    {"SSS", "IST_RZ"}};
        for (const auto& [to, from] : mapped)
            sources.FieldByName(QLatin1String(to))->SetAsFloat(value(from));
        // Source types 3, 5 and 8 are given no volume, whatever IST_V holds.
        sources.FieldByName(QStringLiteral("OB"))->SetAsFloat(type == 3 || type == 5 || type == 8 ? 0 : value("IST_V"));
        sources.Post();

        const QString key = v3 || byNumber
                                ? QString()
                                : Version2SourceKey(value("RN_COD"), value("PR_COD"), value("PLO_NN"), value("CH_NN"),
                                                    value("IST_NN"),
                                                    ist.FieldIndex(QStringLiteral("IST_VN")) >= 0 ? value("IST_VN") : 0);
        // CNT is scanned in full for each source, so its rows may stand in any order. Rows that
        // match no source are left out.
        for (cnt.First(); !cnt.Eof(); cnt.Next()) {
            const bool ofSource = v3 ? cnt.AsFloat(QStringLiteral("UID")) == value("UID") && cnt.AsFloat(QStringLiteral("VID")) == value("VID")
                                  : byNumber ? cnt.AsFloat(QStringLiteral("UK_IST")) == value("IST_NN")
                                             : cnt.AsString(QStringLiteral("IST_ID")) == key;
            if (!ofSource)
                continue;
            emissions.Append();
            emissions.FieldByName(QStringLiteral("NIZ"))->SetAsFloat(value("IST_NN"));
            emissions.FieldByName(QStringLiteral("KDZV"))->SetAsFloat(cnt.AsFloat(QStringLiteral("CNT_CP")));
            const double grs = cnt.AsFloat(QStringLiteral("CNT_GRS"));
            // The concentration is the emission per unit of volume times 1000: 0.5 with a volume
            // of 2 gives 250. Without a positive volume KONC2 stays unset, which also avoids
            // dividing by zero.
            if (value("IST_V") > 0)
                emissions.FieldByName(QStringLiteral("KONC2"))->SetAsFloat(grs * 1000 / value("IST_V"));
            emissions.FieldByName(QStringLiteral("MOS"))->SetAsFloat(grs);
            emissions.FieldByName(QStringLiteral("MOG"))->SetAsFloat(cnt.AsFloat(QStringLiteral("CNT_TG")));
            emissions.FieldByName(QStringLiteral("F"))->SetAsFloat(cnt.AsFloat(QStringLiteral("CNT_KOF")));
            // The source's total is split by the row's factor: IST_CM 0.8 and CNT_GSGRS 0.25 give
            // 0.2.
            emissions.FieldByName(QStringLiteral("CM"))->SetAsFloat(value("IST_CM") * cnt.AsFloat(QStringLiteral("CNT_GSGRS")));
            emissions.Post();
        }
    }
    // The values fill the result by position, so sources must stay before emissions.
    return {SaveDataSetAsXmlPacket(&sources, QString(), false, xpeWin1251, false, false),
            SaveDataSetAsXmlPacket(&emissions, QString(), false, xpeWin1251, false, false)};
}

}   // namespace dispersion
