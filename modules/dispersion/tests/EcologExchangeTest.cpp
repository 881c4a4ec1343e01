// The exchange with the dispersion program on DBF tables made by the test: the paths, workshops,
// sites and numbered sources of version 3, version 2's key and constants, reading back, and the
// tables left as they were by a failed export or a missing folder.

#include "modules/dispersion/core/EcoDM.h"
#include "modules/dispersion/core/EcologPaths.h"
#include "modules/dispersion/ui/EcologCalls.h"
#include "modules/dispersion/ui/ProgressForm.h"
#include "modules/dispersion/ui/SelectVarForm.h"

#include "shared/data/DSToXML.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/dbf/DbfTable.h"
#include "platform/ui/Animate.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QProgressBar>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace dispersion;

namespace {

TDbfFieldDef N(const char* name, int length = 10, int decimals = 0)
{
    return {QLatin1String(name), 'N', length, decimals};
}
TDbfFieldDef C(const char* name, int length)
{
    return {QLatin1String(name), 'C', length, 0};
}

QList<TDbfFieldDef> IstFields(bool v3)
{
    QList<TDbfFieldDef> fields;
    if (v3)
        fields << N("UID") << N("VID") << N("CID");
    fields << N("IST_NN") << C("IST_NAME", 40) << N("IST_TP");
    for (const char* name : {"IST_H", "IST_D", "IST_X1", "IST_Y1", "IST_X2", "IST_Y2", "IST_Z", "IST_RL", "IST_T", "IST_V", "IST_W"})
        fields << N(name, 12, 3);
    for (const char* name : {"IST_RZ", "PLO_NN", "IST_XX1", "IST_XX2", "IST_YY1", "IST_YY2", "RN_COD", "PR_COD", "CH_NN",
                             "IST_TST", "IST_TEND", "IST_SST", "IST_SEND", "IST_8", "IST_CM", "IST_XM", "IST_UM"})
        fields << N(name);
    if (!v3)
        fields << N("IST_VN", 2);
    return fields;
}

class EcologExchange : public ::testing::Test
{
protected:
    // The data folder ".../DATA/1234.ENT/" with its city folder ".../DATA/city/".
    QString makeFolder(bool v3)
    {
        QDir(root.path()).mkpath(QStringLiteral("DATA/1234.ENT"));
        QDir(root.path()).mkpath(QStringLiteral("DATA/city"));
        const QString folder = root.filePath(QStringLiteral("DATA/1234.ENT/"));
        const TDbfCodePage page = v3 ? TDbfCodePage::Windows1251 : TDbfCodePage::Cp866;
        TDbfTable::Create(folder + QStringLiteral("IST.DBF"), IstFields(v3), TDbfFormat::DBase3, page);
        QList<TDbfFieldDef> cnt;
        if (v3)
            cnt << N("UID") << N("VID");
        else
            cnt << C("IST_ID", 28);
        cnt << N("CNT_CP") << TDbfFieldDef{QStringLiteral("CNT_GS"), 'L', 1, 0} << N("CNT_GRS", 14, 6) << N("CNT_TG", 14, 6)
            << N("CNT_KOF", 6, 2) << N("CNT_GSGRS", 14, 6);
        TDbfTable::Create(folder + QStringLiteral("CNT.DBF"), cnt, TDbfFormat::DBase3, page);
        QList<TDbfFieldDef> cech;
        if (v3)
            cech << N("CID");
        cech << N("RN_COD") << (v3 ? N("PR_COD") : C("PR_COD", 8)) << N("PLO_NN") << N("CH_NN") << C("CH_NAME", 40);
        TDbfTable::Create(folder + QStringLiteral("CECH.DBF"), cech, TDbfFormat::DBase3, page);
        if (v3) {
            TDbfTable::Create(folder + QStringLiteral("PLO.DBF"), {N("CID"), N("RN_COD"), N("PR_COD"), N("PLO_NN"), C("PLO_NAME", 40)},
                              TDbfFormat::DBase3, page);
            TDbfTable::Create(folder + QStringLiteral("VER.DBF"), {N("VID"), C("NAME", 40)}, TDbfFormat::DBase3, page);
            TDbfTable versions;
            versions.Open(folder + QStringLiteral("VER.DBF"));
            versions.Append();
            versions.SetInteger(QStringLiteral("VID"), 7);
            versions.SetString(QStringLiteral("NAME"), QStringLiteral("Основной вариант"));
            versions.Post();
            const QString city = root.filePath(QStringLiteral("DATA/city/enterprise.dbf"));
            TDbfTable::Create(city, {N("CODE"), N("CID")}, TDbfFormat::DBase3, page);
            TDbfTable enterprises;
            enterprises.Open(city);
            enterprises.Append();
            enterprises.SetInteger(QStringLiteral("CODE"), 1234);
            enterprises.SetInteger(QStringLiteral("CID"), 55);
            enterprises.Post();
        } else {
            TDbfTable::Create(folder + QStringLiteral("COORD.DBF"), {N("CO_TP"), N("CO_UG"), N("CO_NN")}, TDbfFormat::DBase3, page);
        }
        return QDir::toNativeSeparators(folder).replace(QLatin1Char('/'), QLatin1Char('\\'));
    }

    // Sources 1 (workshop 1, KF 0), 2 (workshop 2) and 3 (workshop 1) with one or two emissions.
    // Version 3 reads the workshop "1,0" as 1; version 2 takes whole numbers only.
    static QByteArray sources(bool v3 = true)
    {
        TkvMemoryData rows;
        for (const char* name : {"KODP", "NAZ", "NZ", "NNZ", "OG", "NNP", "REG"})
            rows.FieldDefs().Add(QLatin1String(name), ftString, 40);
        for (const char* name : {"NIZ", "TIZ", "VS", "DI", "KN1", "KN2", "KK1", "KK2", "PL", "KF", "TE", "OB", "SK", "SSS", "NP"})
            rows.FieldDefs().Add(QLatin1String(name), ftFloat);
        rows.Open();
        const struct
        {
            int niz;
            const char* nz;
            double kf;
            int type;
        } list[] = {{1, "1", 0, 1}, {2, "2", 2, 1}, {3, v3 ? "1,0" : "1", 1, 3}};
        for (const auto& source : list) {
            rows.Append();
            rows.FieldByName(QStringLiteral("KODP"))->SetAsString(QStringLiteral("00000012"));
            rows.FieldByName(QStringLiteral("REG"))->SetAsString(QStringLiteral("50"));
            rows.FieldByName(QStringLiteral("NAZ"))->SetAsString(QStringLiteral("Труба %1").arg(source.niz));
            rows.FieldByName(QStringLiteral("NZ"))->SetAsString(QLatin1String(source.nz));
            rows.FieldByName(QStringLiteral("NNZ"))->SetAsString(QStringLiteral("Цех %1").arg(QLatin1String(source.nz)));
            rows.FieldByName(QStringLiteral("OG"))->SetAsString(QStringLiteral("1"));
            rows.FieldByName(QStringLiteral("NNP"))->SetAsString(QStringLiteral("Площадка"));
            rows.FieldByName(QStringLiteral("NIZ"))->SetAsFloat(source.niz);
            rows.FieldByName(QStringLiteral("TIZ"))->SetAsFloat(source.type);
            rows.FieldByName(QStringLiteral("KF"))->SetAsFloat(source.kf);
            rows.FieldByName(QStringLiteral("KN1"))->SetAsFloat(10.6);
            rows.FieldByName(QStringLiteral("OB"))->SetAsFloat(source.niz == 2 ? 0 : 2.5);
            rows.FieldByName(QStringLiteral("NP"))->SetAsFloat(1);
            rows.Post();
        }
        return SaveDataSetAsXmlPacket(&rows, QString(), true, xpeWin1251, false, false);
    }
    static QByteArray emissions(bool complete = true)
    {
        TkvMemoryData rows;
        rows.FieldDefs().Add(QStringLiteral("KODP"), ftString, 20);
        for (const char* name : {"NIZ", "KDZV", "MOS", "MOG", "F"})
            if (complete || QLatin1String(name) != QLatin1String("MOS"))
                rows.FieldDefs().Add(QLatin1String(name), ftFloat);
        rows.Open();
        for (const int niz : {1, 2, 3}) {
            rows.Append();
            rows.FieldByName(QStringLiteral("KODP"))->SetAsString(QStringLiteral("00000012"));
            rows.FieldByName(QStringLiteral("NIZ"))->SetAsFloat(niz);
            rows.FieldByName(QStringLiteral("KDZV"))->SetAsFloat(301);
            if (complete)
                rows.FieldByName(QStringLiteral("MOS"))->SetAsFloat(0.5);
            rows.FieldByName(QStringLiteral("F"))->SetAsFloat(1);
            rows.Post();
        }
        return SaveDataSetAsXmlPacket(&rows, QString(), true, xpeWin1251, false, false);
    }
    static QStringList column(const QString& file, const char* field)
    {
        TDbfTable table;
        table.Open(file, true);
        QStringList values;
        for (table.First(); !table.Eof(); table.Next())
            values << table.AsString(QLatin1String(field));
        return values;
    }
    static std::unique_ptr<TkvMemoryData> packet(const QByteArray& text)
    {
        auto data = std::make_unique<TkvMemoryData>();
        data->LoadFromText(text);
        data->Open();
        return data;
    }

    QTemporaryDir root;
};

void ExportSources(TEcologVersion version, const QString& path, const QByteArray& sources,
                   const QByteArray& emissions, int variant)
{
    TEcoDM data(version);
    data.Variant = variant;
    data.ExportSources(path, sources, emissions);
}

TImportedPackets ImportSources(TEcologVersion version, const QString& path)
{
    return TEcoDM(version).ImportSources(path);
}

}   // namespace

TEST(EcologPaths, CodeCityFolderAndKey)
{
    EXPECT_EQ(EnterpriseCodeFromPath(QStringLiteral("C:\\ECO\\DATA\\1234.ent\\")), 1234);
    EXPECT_EQ(EnterpriseCodeFromPath(QStringLiteral("C:\\ECO\\DATA\\")), 0);
    EXPECT_THROW(EnterpriseCodeFromPath(QStringLiteral("C:\\ECO\\abc.ENT\\")), Exception);
    EXPECT_EQ(CityFolderFromPath(QStringLiteral("C:\\ECO\\DATA\\1234.ENT\\")), QStringLiteral("C:\\ECO\\DATA\\city\\"));
    EXPECT_EQ(CityFolderFromPath(QStringLiteral("DATA")), QString());
    const QString key = Version2SourceKey(50, 12, 1, 2, 3, 0);
    EXPECT_EQ(key.size(), 28);
    EXPECT_EQ(key, QStringLiteral("      50      12  1  2   3 0"));
}

TEST_F(EcologExchange, Version3WritesWorkshopsSitesAndNumberedSourcesAndReadsThemBack)
{
    const QString path = makeFolder(true);
    const QString folder = root.filePath(QStringLiteral("DATA/1234.ENT/"));
    for (int run = 0; run < 2; ++run)   // numbers start at 1 with each export
        ExportSources(TEcologVersion::V3, path, sources(), emissions(), 7);
    EXPECT_EQ(column(folder + QStringLiteral("IST.DBF"), "UID"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(folder + QStringLiteral("IST.DBF"), "VID"), (QStringList{"7", "7", "7"}));
    EXPECT_EQ(column(folder + QStringLiteral("IST.DBF"), "CID"), (QStringList{"55", "55", "55"}));
    EXPECT_EQ(column(folder + QStringLiteral("IST.DBF"), "CH_NN"), (QStringList{"1", "2", "1"}));
    EXPECT_EQ(column(folder + QStringLiteral("IST.DBF"), "IST_RL"), (QStringList{"1", "2", "1"}));
    EXPECT_EQ(column(folder + QStringLiteral("IST.DBF"), "IST_XX1"), (QStringList{"11", "11", "11"}));
    EXPECT_EQ(column(folder + QStringLiteral("CECH.DBF"), "CH_NN"), (QStringList{"1", "2"}));
    EXPECT_EQ(column(folder + QStringLiteral("CECH.DBF"), "PR_COD"), (QStringList{"1234", "1234"}));
    EXPECT_EQ(column(folder + QStringLiteral("PLO.DBF"), "PLO_NAME"), QStringList{QStringLiteral("Площадка")});
    EXPECT_EQ(column(folder + QStringLiteral("CNT.DBF"), "UID"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(folder + QStringLiteral("CNT.DBF"), "CNT_GS"), (QStringList{"True", "True", "True"}));

    const TImportedPackets back = ImportSources(TEcologVersion::V3, path);
    const auto read = packet(back.Sources);
    QStringList volumes;
    for (read->First(); !read->Eof(); read->Next())
        volumes << read->FieldByName(QStringLiteral("NAZ"))->AsString() + QLatin1Char('=') + read->FieldByName(QStringLiteral("OB"))->AsString();
    // Type 3 comes back without a volume.
    EXPECT_EQ(volumes, (QStringList{QStringLiteral("ТРУБА 1=2,5"), QStringLiteral("ТРУБА 2=0"), QStringLiteral("ТРУБА 3=0")}));
    const auto readEmissions = packet(back.Emissions);
    QStringList concentrations;
    for (readEmissions->First(); !readEmissions->Eof(); readEmissions->Next())
        concentrations << readEmissions->FieldByName(QStringLiteral("KONC2"))->AsString();
    // Source 2 has no volume: no concentration.
    EXPECT_EQ(concentrations, (QStringList{QStringLiteral("200"), QString(), QStringLiteral("200")}));

    // Types 5 and 8 too come back without a volume.
    for (const int type : {5, 8}) {
        TDbfTable ist;
        ist.Open(folder + QStringLiteral("IST.DBF"));
        ist.First();
        ist.Edit();
        ist.SetInteger(QStringLiteral("IST_TP"), type);
        ist.Post();
        ist.Close();
        const auto again = packet(ImportSources(TEcologVersion::V3, path).Sources);
        again->First();
        EXPECT_EQ(again->FieldByName(QStringLiteral("OB"))->AsString(), QStringLiteral("0")) << type;
    }
}

TEST_F(EcologExchange, Version2KeysItsEmissionsAndKeepsTheReliefFactor)
{
    const QString path = makeFolder(false);
    const QString folder = root.filePath(QStringLiteral("DATA/1234.ENT/"));
    QFile(folder + QStringLiteral("ISTNN.NTX")).open(QIODevice::WriteOnly);
    ExportSources(TEcologVersion::V2, path, sources(false), emissions(), 0);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("ISTNN.NTX")));
    EXPECT_EQ(column(folder + QStringLiteral("IST.DBF"), "IST_RL"), (QStringList{"0", "2", "1"}));
    EXPECT_EQ(column(folder + QStringLiteral("IST.DBF"), "RN_COD"), (QStringList{"50", "50", "50"}));
    EXPECT_EQ(column(folder + QStringLiteral("CECH.DBF"), "PR_COD"), (QStringList{"00000012", "00000012"}));
    EXPECT_EQ(column(folder + QStringLiteral("COORD.DBF"), "CO_UG"), QStringList{"90"});
    const QStringList keys = column(folder + QStringLiteral("CNT.DBF"), "IST_ID");
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(keys[0], Version2SourceKey(50, 12, 1, 1, 1, 0));
    const auto back = packet(ImportSources(TEcologVersion::V2, path).Emissions);
    EXPECT_EQ(back->RecordCount(), 3);
}

TEST_F(EcologExchange, AFailedExportLeavesTheTablesAndAMissingFolderSaysSo)
{
    const QString path = makeFolder(true);
    const QString folder = root.filePath(QStringLiteral("DATA/1234.ENT/"));
    ExportSources(TEcologVersion::V3, path, sources(), emissions(), 7);
    // The emissions lack MOS: the export stops at the first emission and the tables stay.
    EXPECT_THROW(ExportSources(TEcologVersion::V3, path, sources(), emissions(false), 7), Exception);
    EXPECT_EQ(column(folder + QStringLiteral("IST.DBF"), "UID"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.new")}, QDir::Files), QStringList());

    const QByteArray empty = QDir::toNativeSeparators(root.filePath(QStringLiteral("nothing/"))).toUtf8();
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    EXPECT_EQ(RunImport(TEcologVersion::V2, empty.constData(), nullptr, nullptr), 0);
    EXPECT_EQ(seen.Caption, QStringLiteral("Экспорт в Эколог"));
    EXPECT_EQ(seen.Text, QStringLiteral("База данных эколога не найдена!"));
    // A folder of the undocumented version 3 tables only: they cannot be written here.
    QDir(root.path()).mkpath(QStringLiteral("adt"));
    QFile(root.filePath(QStringLiteral("adt/Ist.adt"))).open(QIODevice::WriteOnly);
    const QByteArray adt = root.filePath(QStringLiteral("adt/")).toUtf8();
    WhenMessageBox(seen);
    EXPECT_EQ(RunImport(TEcologVersion::V3, adt.constData(), nullptr, nullptr), 0);
    EXPECT_EQ(seen.Text, QStringLiteral("Таблицы этой версии Эколога (ADT) здесь не могут быть записаны"));
}

TEST_F(EcologExchange, TheEmissionsOfB304AreThoseOfTheCurrentSource)
{
    TEcoDM data(TEcologVersion::V3);
    data.B302.LoadFromText(sources());
    data.B302.Open();
    data.B304.LoadFromText(emissions());
    data.B304.Open();
    const auto visible = [&data] {
        QStringList numbers;
        for (data.B304.First(); !data.B304.Eof(); data.B304.Next())
            numbers << data.B304.FieldByName(QStringLiteral("NIZ"))->AsString();
        return numbers;
    };
    data.B302.Last();
    EXPECT_EQ(visible(), QStringList{QStringLiteral("3")});
    data.B302.First();
    EXPECT_EQ(visible(), QStringList{QStringLiteral("1")});
}

TEST_F(EcologExchange, TheVariantWindowChoosesWhatTheExportWritesAndCancellingWritesNothing)
{
    const QString path = makeFolder(true);
    const QString folder = root.filePath(QStringLiteral("DATA/1234.ENT/"));
    const QByteArray dataPath = path.toUtf8();
    const QByteArray sourceText = sources();
    const QByteArray emissionText = emissions();

    WhenModal([](QWidget* window) { static_cast<QDialog*>(window)->reject(); });
    EXPECT_EQ(RunExport(TEcologVersion::V3, dataPath.constData(), sourceText.constData(), emissionText.constData()), 0);
    EXPECT_TRUE(column(folder + QStringLiteral("IST.DBF"), "UID").isEmpty());

    QString title;
    QString firstVariant;
    WhenModal([&](QWidget* window) {
        auto* form = dynamic_cast<TSelectVarForm*>(window);
        ASSERT_NE(form, nullptr);
        title = form->windowTitle();
        firstVariant = form->VarBox->currentText();
        form->accept();
    });
    EXPECT_EQ(RunExport(TEcologVersion::V3, dataPath.constData(), sourceText.constData(), emissionText.constData()), 1);
    EXPECT_EQ(title, QStringLiteral("Выбор варианта"));
    EXPECT_EQ(firstVariant, QStringLiteral("Основной вариант"));
    EXPECT_EQ(column(folder + QStringLiteral("IST.DBF"), "VID"), (QStringList{"7", "7", "7"}));
}

TEST(EcologProgress, TheProgressWindowCountsSourcesOverARunningAnimation)
{
    TProgressForm window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Перенос данных в Эколог"));
    EXPECT_TRUE(window.Animate->Active());
    window.Start(3);
    window.Step();
    window.Step();
    EXPECT_EQ(window.ProgressBar->value(), 2);
    EXPECT_EQ(window.ProgressBar->maximum(), 3);
    const int frame = window.Animate->Frame();
    QTest::qWait(TAnimate::FrameInterval * 3);
    EXPECT_NE(window.Animate->Frame(), frame);
}
