// The register's filter, header pickers, method list and colour labels, the photographs of accidents
// at operated objects and the map storage with its package, over the test database.
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/MapStorage.h"
#include "modules/hazard/core/register/HeaderPicks.h"
#include "modules/hazard/core/register/MethodList.h"
#include "modules/hazard/core/register/OperatedAccidents.h"
#include "modules/hazard/core/register/RegisterFilter.h"

#include "platform/zip/ZLIBArchive.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace heldra;

namespace {

// Must return void, because ASSERT_TRUE leaves the function with a bare return. A failed open ends
// just this helper and is recorded as a failure, while the calling test goes on. The bytes reach
// the disk when the local QFile is destroyed.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Subfolders are left out and the list is sorted by name, so it can be compared with a fixed list
// of names.
QStringList FileNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

}   // namespace

// The rows are inserted once and shared by the tests of this suite, so a new row here can shift
// the counts and proposed ids expected below.
class HeldraRegisterTools : public HazardFixture
{
public:
    static void SetUpTestSuite()
    {
        // This static function hides the one of the base class, so the base has to be called by
        // hand. It comes first because the updates below need accidents 101 and 102 to be there.
        HazardFixture::SetUpTestSuite();
        // Method 9 differs from 6 and 8 by MTYPE 1, which keeps it out of the filter's values. The
        // two pipeline sections carry the same code with and without the leading asterisk, to show
        // how it is split.
        ExecAndCommit({
            "insert into HELDRA_SECTION (ID, NAME) values (1, 'Пожары')",
            "insert into HELDRA_METODICS (ID, NAME, NMD, MTYPE, SECTION) values (6, 'Пожар пролива', 'Приказ 404', 0, 1)",
            "insert into HELDRA_METODICS (ID, NAME, NMD, MTYPE, SECTION) values (8, 'Огненный шар', 'Приказ 404', 0, 1)",
            "insert into HELDRA_METODICS (ID, NAME, NMD, MTYPE, SECTION) values (9, 'Риск', 'Приказ 404', 1, 1)",
            "insert into KLSVP (KODP, KOD, NAME) values ('0000001', '0303', 'Хлор')",
            "insert into KLSV (KOD, NAME) values ('0349', 'Аммиак')",
            "update HELDRA_FAILURE set ID_DECL='D1', SIGNA='А-1' where ID='101'",
            "update HELDRA_FAILURE set NOTE='' where ID='102'",
            "insert into LARNDAT (ID, KODP, SHIFRA, SHIFRS, PRIZ_OV, KOD_OV) values ('D2', '0000001', 'А-2', 'С-7', '1', '0349')",
            "insert into B3009 (ID, FDIRECT, KLSV_CODE) values ('1234567890', 'Участок 1-2', '*15')",
            "insert into B3009 (ID, FDIRECT, KLSV_CODE) values ('1234567891', 'Участок 2-3', '15')",
        });
    }

protected:
    // The current enterprise and region are globals, so they are set again before each test and a
    // value left by one cannot steer the next.
    void SetUp() override
    {
        CreateDM();
        CurKODP = QStringLiteral("0000001");
        CurRegion.clear();
    }
};

TEST_F(HeldraRegisterTools, FilterConditionsPerCriterion)
{
    // Kinds lie one below the method ids, so methods 6 and 8 give 5 and 7. For projects 1000 is
    // added, which gives 1005 and 1007.
    for (const bool project : {false, true}) {
        TRegisterFilter filter(project, 1);
        EXPECT_FALSE(filter.SectionEnabled());
        EXPECT_EQ(filter.SectionIndex(), 1);
        ASSERT_EQ(filter.AllValues.size(), 2u);   // the risk method is no parameter method
        EXPECT_EQ(filter.AllValues[0].Name, QStringLiteral("Пожар пролива. Приказ 404"));
        // Values chosen under one criterion share a single condition: its parts are joined with
        // "or" and its name lists both methods.
        filter.ChooseAll();
        ASSERT_EQ(filter.Conditions.size(), 1u);
        EXPECT_EQ(filter.Conditions[0].FilterStr(),
                  project ? QStringLiteral("(KIND=1005) or (KIND=1007)") : QStringLiteral("(KIND=5) or (KIND=7)"));
        EXPECT_EQ(filter.Conditions[0].Name, QStringLiteral("Пожар пролива. Приказ 404, Огненный шар. Приказ 404"));
    }

    TRegisterFilter filter(false, 0);
    filter.SetCriterion(TFilterCriterion::Substance);
    ASSERT_EQ(filter.AllValues.size(), 2u);   // the accident without a substance has no name
    // Two picks at position 0 and a removal at position 1 must leave one substance: the condition
    // checked below names 0303 alone.
    filter.Choose(0);
    filter.Choose(0);
    filter.Unchoose(1);
    filter.Conditions[0].Sel = false;   // unchecked conditions still reach the register
    // Changing the criterion empties the chosen values but keeps the conditions already built,
    // which is how several criteria add up.
    filter.SetCriterion(TFilterCriterion::DeclarationCode);
    EXPECT_TRUE(filter.ChosenValues.empty());
    filter.Choose(0);
    filter.SetCriterion(TFilterCriterion::Region);
    ASSERT_EQ(filter.AllValues.size(), 1u);
    EXPECT_EQ(filter.AllValues[0].Name, QStringLiteral("Московская область"));
    filter.Choose(0);
    filter.Unchoose(0);   // the last chosen value takes its condition with it
    // Substance and declaration are left. The region condition went away with its only value.
    ASSERT_EQ(filter.Conditions.size(), 2u);

    TKindFilter applied;
    filter.Apply(applied);
    ASSERT_EQ(applied.Conditions().size(), 2u);
    // This form has the values written into the text. SqlCondition below gives placeholders
    // instead and returns the values separately.
    EXPECT_EQ(ConditionText(applied.Conditions()[0], QStringLiteral(" or ")),
              QStringLiteral("(KOD='0303' and ZV_SIGN='*')"));
    EXPECT_EQ(ConditionText(applied.Conditions()[1], QStringLiteral(" or ")), QStringLiteral("(ID_DECL='D1')"));
    QVariantList params;
    // The parameters must follow the order of the question marks: code, sign, declaration.
    EXPECT_EQ(applied.SqlCondition(params), QStringLiteral("((KOD=? and ZV_SIGN=?)) and (ID_DECL in (?))"));
    EXPECT_EQ(params, (QVariantList{QStringLiteral("0303"), QStringLiteral("*"), QStringLiteral("D1")}));
    // Emptied so that the list passed to the query holds nothing from the first call. The text has
    // three placeholders and needs exactly three values.
    params.clear();
    const QString where = applied.SqlCondition(params);
    // Running the condition proves that it is valid SQL. The suite set declaration D1 on accident
    // 101.
    EXPECT_EQ(DM->GetRows(QStringLiteral("select ID from HELDRA_FAILURE where ") + where, params).size(), 1u);
}

TEST_F(HeldraRegisterTools, HeaderPickerRules)
{
    // The first flag changes which numbers are accepted: 3 passes with false and fails with true.
    // A false second flag refuses even 6, which passes when both flags are true.
    EXPECT_TRUE(HeaderSelectEnabled(false, true, 3));
    EXPECT_FALSE(HeaderSelectEnabled(false, true, 7));
    EXPECT_FALSE(HeaderSelectEnabled(true, true, 3));
    EXPECT_TRUE(HeaderSelectEnabled(true, true, 6));
    EXPECT_FALSE(HeaderSelectEnabled(false, false, 6));
    THeaderRow row;
    // A code that is not null is enough for the substance column. The place column stays off until
    // AddIdNull is false as well.
    row.KodNull = false;
    EXPECT_FALSE(HeaderAddInfoEnabled(ColumnPlace, row));
    EXPECT_TRUE(HeaderAddInfoEnabled(ColumnSubstance, row));
    row.AddIdNull = false;
    EXPECT_TRUE(HeaderAddInfoEnabled(ColumnPlace, row));

    TKindFilter filter;
    filter.Add({QStringLiteral("KIND"), {10, 72}});
    EXPECT_TRUE(SubstanceMenuApplies(filter, false));
    EXPECT_FALSE(SubstanceMenuApplies(filter, true));   // the cell's ellipsis does not test 72
    filter.Clear();
    filter.Add({QStringLiteral("KIND"), {11}});   // KIND=11 is not KIND=1
    EXPECT_FALSE(SubstanceMenuApplies(filter, false));

    // The position is the sign followed by the code, and an empty sign becomes one blank, so the
    // code starts at the second character. Without a code the result is empty, even if there is a
    // sign.
    EXPECT_EQ(SubstancePickerPosition(QStringLiteral("*"), QStringLiteral("12")), QStringLiteral("*12"));
    EXPECT_EQ(SubstancePickerPosition(QString(), QStringLiteral("12")), QStringLiteral(" 12"));
    EXPECT_EQ(SubstancePickerPosition(QStringLiteral("*"), QString()), QString());
    // Each part is quoted. The enterprise code is added for the sign "*" and left out for a blank
    // sign.
    EXPECT_EQ(SubstanceCardPosition(QStringLiteral("*"), QStringLiteral("12"), QStringLiteral("0000001")),
              QStringLiteral("'*12';'0000001'"));
    EXPECT_EQ(SubstanceCardPosition(QStringLiteral(" "), QStringLiteral("12"), QStringLiteral("0000001")),
              QStringLiteral("' 12'"));
    // The picker returns its columns joined by semicolons, and the id is the part before the first
    // one.
    EXPECT_EQ(PickedItem(QStringLiteral("D2;А-2;С-7")), QStringLiteral("D2"));
}

TEST_F(HeldraRegisterTools, DeclarationSubstanceAndSectionStores)
{
    // Three cases for the links: accident 601 has two, 602 has none, and L3 belongs to an accident
    // that is not stored here.
    ExecAndCommit({
        "insert into HELDRA_FAILURE (ID, KODP, FDATE) values ('601', '0000001', '2010-01-01')",
        "insert into HELDRA_FAILURE (ID, KODP, FDATE) values ('602', '0000001', '2010-01-01')",
        "insert into LARNDATR (ID, ID1, IDRASC) values ('L1', 'D1', '601')",
        "insert into LARNDATR (ID, ID1, IDRASC) values ('L2', 'D1', '601')",
        "insert into LARNDATR (ID, ID1, IDRASC) values ('L3', 'D1', '999')",
    });
    StoreDeclaration(QStringLiteral("601"), QStringLiteral("D2"));
    StoreDeclaration(QStringLiteral("602"), QStringLiteral("D2"));
    StoreDeclaration(QStringLiteral("602"), QStringLiteral("D2"));   // a link naming the record stays
    // The row is returned by value, so it outlives the temporary list. The query must match at
    // least one row, since front() is not defined for an empty list.
    auto row = [](const char* sql) { return DM->GetRows(QString::fromUtf8(sql)).front(); };
    // The declaration brings its signs and its substance along: D2 has code 0349, and the accident
    // gets that code with a blank as sign.
    EXPECT_EQ(row("select ID_DECL, SIGNA, SIGNS, ZV_SIGN, KOD from HELDRA_FAILURE where ID='601'"),
              (QVariantList{QStringLiteral("D2"), QStringLiteral("А-2"), QStringLiteral("С-7"), QStringLiteral(" "),
                            QStringLiteral("0349")}));
    // Both links of 601 were turned from D1 to D2, with none added. For 602 the first call created
    // a link and the second found it.
    EXPECT_EQ(row("select count(*) from LARNDATR where IDRASC='601' and ID1='D2'").value(0).toInt(), 2);
    EXPECT_EQ(row("select count(*) from LARNDATR where IDRASC='602' and ID1='D2'").value(0).toInt(), 1);
    EXPECT_EQ(row("select ID1 from LARNDATR where ID='L3'").value(0).toString(), QStringLiteral("D1"));

    // Code "*15" is split into sign "*" and code "15". Plain "15" gives an empty sign, which must
    // also replace the asterisk left by the first pass.
    const struct { const char* Section; const char* Sign; } sections[] = {{"1234567890", "*"}, {"1234567891", ""}};
    for (const auto& s : sections) {
        StorePipelineSection(QStringLiteral("602"), QString::fromLatin1(s.Section));
        EXPECT_EQ(row("select ZV_SIGN, KOD, ADD_ID from HELDRA_FAILURE where ID='602'"),
                  (QVariantList{QString::fromLatin1(s.Sign), QStringLiteral("15"), QString::fromLatin1(s.Section)}));
    }
    EXPECT_EQ(row("select PLACE from HELDRA_FAILURE where ID='602'").value(0).toString(), QStringLiteral("Участок 2-3"));
    // Text after the semicolon is dropped, then "*12" is split into sign and code.
    StoreSubstance(QStringLiteral("602"), SubstanceOfPickerText(QStringLiteral("*12;Хлор")));
    EXPECT_EQ(row("select ZV_SIGN, KOD from HELDRA_FAILURE where ID='602'"),
              (QVariantList{QStringLiteral("*"), QStringLiteral("12")}));
}

TEST_F(HeldraRegisterTools, MethodIdsColourModeAndLegend)
{
    // 1, 4, 6, 8, 9 and 139: six methods, and 7 is free.
    EXPECT_EQ(ProposeMethodId(), 7);
    // With seven methods the count plus one is 8, which is in use, so the proposal becomes 139 + 1
    // = 140.
    ExecAndCommit({"insert into HELDRA_METODICS (ID, NAME) values (7, 'Седьмая')"});
    EXPECT_EQ(ProposeMethodId(), 140);   // 8 is taken: past the largest
    ExecAndCommit({"delete from HELDRA_METODICS where ID=7"});
    // The inserts fill neither STYPE nor SECTION_NAME. Their texts follow from MTYPE 1 and SECTION
    // 1.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select STYPE from HELDRA_METODICS where ID=9")), QStringLiteral("Расчет риска"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select SECTION_NAME from HELDRA_METODICS where ID=6")), QStringLiteral("Пожары"));

    EXPECT_EQ(ReadColourMode(), 1);
    // Stored twice to show that the second call updates the row with ID 801 instead of adding
    // another.
    StoreColourMode(2);
    StoreColourMode(2);
    EXPECT_EQ(ReadColourMode(), 2);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from CONST where ID=801")), QStringLiteral("1"));

    // A second colour for the same mode and name replaces the first, so one row remains, with
    // 65280.
    StoreLegendColour(2, QStringLiteral("Хлор"), 255);
    StoreLegendColour(2, QStringLiteral("Хлор"), 65280);
    StoreLegendColour(3, QStringLiteral("Приказ 404"), 16711680);
    // In mode 1 the colour is kept in the LABEL of the method itself, not in HELDRA_COLORS.
    StoreLegendColour(1, 139, 128);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_COLORS where MODE=2")), QStringLiteral("1"));
    // Two rows against one stored colour: the legend also lists entries that have no colour yet.
    EXPECT_EQ(DM->GetRows(LegendSelect(2)).size(), 2u);

    TColourLabels labels;
    labels.Load(2);
    EXPECT_EQ(labels.LabelOf(138, QStringLiteral("Хлор"), QString()), 65280);
    // Without a kind there is no label, even for a name that has a colour. A name without a colour
    // gives no value rather than 0, which would be a colour itself.
    EXPECT_EQ(labels.LabelOf(std::nullopt, QStringLiteral("Хлор"), QString()), std::nullopt);
    EXPECT_EQ(labels.LabelOf(137, QStringLiteral("Аммиак"), QString()), std::nullopt);
    labels.Load(1);
    // Kind 1138 is a project's: less 1000 it is 138, which belongs to method 139, whose label is
    // 128.
    EXPECT_EQ(labels.LabelOf(1138, QString(), QString()), 128);

    // Clearing touches one mode only: the row of mode 2, the method's label and the current mode
    // stay.
    ClearLegendColours(3);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_COLORS")), QStringLiteral("1"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select LABEL from HELDRA_METODICS where ID=139")), QStringLiteral("128"));
    EXPECT_EQ(ReadColourMode(), 2);
    // Puts the shared tables back to no colours and mode 1, the state this test started from.
    ClearLegendColours(1);
    ClearLegendColours(2);
    StoreColourMode(1);
}

TEST_F(HeldraRegisterTools, PhotographsNumberedPerAccident)
{
    // Number 7 of another record must not influence the numbering, which starts at 1 for each
    // accident.
    ExecAndCommit({"insert into HELDRA_DESCR (IDM, ID) values ('OTHER', 7)"});
    EXPECT_EQ(AddAccidentPhoto(QStringLiteral("F1"), QByteArray("\xFF\xD8\xFF", 3)), 1);
    EXPECT_EQ(AddAccidentPhoto(QStringLiteral("F1"), QByteArray("\xFF\xD8\xFF", 3)), 2);
    // An empty accident id is refused with 0, and no row is written.
    EXPECT_EQ(AddAccidentPhoto(QString(), QByteArray("\xFF\xD8\xFF", 3)), 0);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_DESCR where IDM=''")), QStringLiteral("0"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NAME from HELDRA_DESCR where IDM='F1' and ID=1")),
              QStringLiteral("Укажите место съемки"));

    // Here the place goes to HELDRA_FAILPARAMS, whereas StorePipelineSection writes to
    // HELDRA_FAILURE.
    ExecAndCommit({"insert into HELDRA_FAILPARAMS (ID, KODP, FDATE) values ('F1', '0000001', '2010-03-01')"});
    StoreAccidentSection(QStringLiteral("F1"), QStringLiteral("1234567890"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select PLACE from HELDRA_FAILPARAMS where ID='F1'")), QStringLiteral("Участок 1-2"));
}

TEST(HeldraMapStorage, CopiesWithoutOverwritingAndLimitsSize)
{
    QTemporaryDir from, to;
    for (const char* name : {"1.bmp", "2.jpg", "3.wmf"})
        WriteFile(from.filePath(QString::fromLatin1(name)), "new");
    WriteFile(to.filePath(QStringLiteral("2.jpg")), "old");
    WriteFile(from.filePath(QStringLiteral("4.bmp")), "x");
    QFile::remove(to.filePath(QStringLiteral("2.jpg")));
    QList<int> steps;
    // The callback receives the running count of copied files, and the result is the final count.
    EXPECT_EQ(CopyMapFiles(from.path(), to.path(), [&](int copied) { steps << copied; }), 4);
    EXPECT_EQ(steps, (QList<int>{1, 2, 3, 4}));
    WriteFile(from.filePath(QStringLiteral("5.bmp")), "x");
    EXPECT_EQ(CopyMapFiles(from.path(), to.path()), 1);   // the four there already stay

    EXPECT_EQ(CopiedMapsText(3), QStringLiteral("Скопировано 3 карт-схем            "));
    // The limit is 3,000,000 bytes inclusive, so one byte more is refused. An accepted file yields
    // its bare name and an empty message.
    const struct { qint64 Size; const char* Name; const char* Message; } loaded[] = {
        {3000000, "7.bmp", ""},
        {3000001, "", "Размер загружаемого файла не может превышать 3 МБ"},
    };
    for (const auto& c : loaded) {
        QFile map(to.filePath(QStringLiteral("7.bmp")));
        ASSERT_TRUE(map.open(QIODevice::WriteOnly));
        // Sets the size without writing any content, as only the length matters here.
        map.resize(c.Size);
        map.close();
        QString message;
        EXPECT_EQ(AcceptLoadedMapFile(map.fileName(), message), QString::fromLatin1(c.Name));
        EXPECT_EQ(message, QString::fromUtf8(c.Message));
    }
    QString message;
    // 8.bmp was never created, and a missing file is reported as none chosen.
    EXPECT_EQ(AcceptLoadedMapFile(to.filePath(QStringLiteral("8.bmp")), message), QString());
    EXPECT_EQ(message, QStringLiteral("Файл не выбран"));
    // Both kinds of slash count as separators, and only the last part is kept. For ".." no usable
    // name remains, so the result is empty.
    EXPECT_EQ(MapEntryFileName(QStringLiteral("../x.bmp")), QStringLiteral("x.bmp"));
    EXPECT_EQ(MapEntryFileName(QStringLiteral("..\\..\\maps\\y.jpg")), QStringLiteral("y.jpg"));
    EXPECT_EQ(MapEntryFileName(QStringLiteral("..")), QString());
}

TEST_F(HeldraRegisterTools, MapSchemePackageRoundTrip)
{
    QTemporaryDir maps, exportFolder, target;
    Heldra.MapFolder = maps.path();
    // Each file contains its own name, so its origin can be recognised after the import. 2010.bmp
    // begins with 201 but belongs to another id and must stay out of the package, as must 999.bmp.
    for (const char* name : {"201.bmp", "201.jpg", "202.wmf", "2010.bmp", "999.bmp"})
        WriteFile(maps.filePath(QString::fromLatin1(name)), QByteArray(name));

    QList<int> steps;
    // Starts at -1 so that a callback that is never called would be noticed.
    int total = -1;
    // The result and the total count schemes, not files: 201 has two files and 202 has one, which
    // makes 2.
    EXPECT_EQ(ExportMapSchemes(exportFolder.path(), QStringLiteral("0000001"),
                               {[&](int t) { total = t; }, [&](int done) { steps << done; }}),
              2);
    EXPECT_EQ(total, 2);
    const QString package = MapSchemePackageName(exportFolder.path(), QStringLiteral("0000001"));
    EXPECT_EQ(FileNames(exportFolder.path()), QStringList{QFileInfo(package).fileName()});   // the index is removed
    {
        TZLBArchive archive;
        archive.OpenArchive(package);
        QStringList names;
        for (int i = 0; i < archive.FileCount(); ++i) {
            TZLBArchiveEntry entry;
            archive.GetEntry(i, entry);
            names << entry.StoredName();
        }
        // Sorted so that the check does not depend on the order of entries in the archive.
        names.sort();
        EXPECT_EQ(names, (QStringList{QStringLiteral("201.bmp"), QStringLiteral("201.jpg"), QStringLiteral("202.wmf"),
                                      QStringLiteral("TableList.inf")}));
        QBuffer index;
        index.open(QIODevice::ReadWrite);
        archive.ExtractToStream(archive.IndexOf(QStringLiteral("TableList.inf")), index);
        EXPECT_EQ(index.data(), MapSchemeTableList(QStringLiteral("0000001"), DM->GetEnterpriseShortName(QStringLiteral("0000001"))));
        EXPECT_TRUE(index.data().endsWith("Table1=0\r\n"));
    }

    // An existing map is replaced on import, unlike in CopyMapFiles, which leaves it alone.
    WriteFile(target.filePath(QStringLiteral("201.bmp")), "old");
    // The second callback is left empty, so the import has to work without it. The total of 4
    // counts the three maps and the index, which is not left in the target folder.
    ImportMapSchemes(package, target.path(), {[&](int t) { total = t; }, {}});
    EXPECT_EQ(total, 4);
    EXPECT_EQ(FileNames(target.path()),
              (QStringList{QStringLiteral("201.bmp"), QStringLiteral("201.jpg"), QStringLiteral("202.wmf")}));
    QFile replaced(target.filePath(QStringLiteral("201.bmp")));
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_EQ(replaced.readAll(), QByteArray("201.bmp"));

    // A package entry naming a folder lands in the map folder under its file name.
    QFile crafted(exportFolder.filePath(QStringLiteral("crafted.vestra")));
    ASSERT_TRUE(crafted.open(QIODevice::ReadWrite));
    QBuffer content;
    // The data must be set before opening, because QBuffer ignores setData while it is open.
    content.setData("crafted");
    content.open(QIODevice::ReadOnly);
    TZLBArchive().AddStream(QStringLiteral("../x.bmp"), content, crafted);
    // Closed before the import so that the whole package is on disk when it is opened by name.
    crafted.close();
    // The map folder lies one level below target, so a path followed literally would put x.bmp
    // into target itself. The last check looks for it there.
    QDir(target.path()).mkdir(QStringLiteral("maps"));
    ImportMapSchemes(crafted.fileName(), target.filePath(QStringLiteral("maps")), {});
    EXPECT_EQ(FileNames(target.filePath(QStringLiteral("maps"))), QStringList{QStringLiteral("x.bmp")});
    EXPECT_FALSE(QFile::exists(target.filePath(QStringLiteral("x.bmp"))));

    QTemporaryDir empty;
    // An enterprise without schemes still gets a package, holding the index as its only entry.
    EXPECT_EQ(ExportMapSchemes(empty.path(), QStringLiteral("0000009"), {}), 0);
    TZLBArchive alone;
    alone.OpenArchive(MapSchemePackageName(empty.path(), QStringLiteral("0000009")));
    EXPECT_EQ(alone.FileCount(), 1);
    // The setting is global and its temporary folder is deleted when the test ends, so the path
    // must not be left behind.
    Heldra.MapFolder.clear();
}
