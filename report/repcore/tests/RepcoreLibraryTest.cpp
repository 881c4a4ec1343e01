// The engine library loaded by file name and driven as a module drives it.

#include "report/expr/EngineIntf.h"
#include "report/repcore/RepcoreExports.h"

#include "platform/host/Library.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"
#include "platform/zip/ZLIBArchive.h"
#include "platform/zip/ZipArchive.h"
#include "platform/testing/TestPaths.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The library's exports bound by name.
struct TRepcore
{
    // Must stay the first member: members are initialised in the order they are declared, and
    // every pointer below calls Bind, which reads Handle. Moved lower, it would be read before it
    // holds a value.
    LibraryHandle Handle = LoadLibraryFrom(BuildPath(QStringLiteral(TEST_REPCORE_FOLDER)), QStringLiteral("Repcore.dll"));

    // F comes from the caller and name is plain text, so the compiler cannot compare the two; a
    // wrong pairing builds and goes wrong only when called. Tests also use it directly for exports
    // without a member here, such as AddFile and SetReadOnly.
    template <typename F>
    F Bind(const char* name) const
    {
        return LibraryFunction<F>(Handle, name);
    }

    GetVersionFunc GetVersion = Bind<GetVersionFunc>("GetVersion");
    CreateReportFormFunc CreateReportForm = Bind<CreateReportFormFunc>("CreateReportForm");
    CreateReportIntfFunc CreateReportIntf = Bind<CreateReportIntfFunc>("CreateReportIntf");
    FreeReportFormFunc FreeReportForm = Bind<FreeReportFormFunc>("FreeReportForm");
    ShowReportFormFunc ShowReportForm = Bind<ShowReportFormFunc>("ShowReportForm");
    LoadFileFunc LoadFile = Bind<LoadFileFunc>("LoadFile");
    LoadFromBufferFunc LoadFromBuffer = Bind<LoadFromBufferFunc>("LoadFromBuffer");
    ExtractReportNameFunc ExtractReportName = Bind<ExtractReportNameFunc>("ExtractReportName");
    AddVarFunc AddVar = Bind<AddVarFunc>("AddVar");
    GetVarFunc GetVar = Bind<GetVarFunc>("GetVar");
    AddDataSetExtFunc AddDataSetExt = Bind<AddDataSetExtFunc>("AddDataSetExt");
    AddSaveEventFunc AddSaveEvent = Bind<AddSaveEventFunc>("AddSaveEvent");
    TextProcFunc SaveToFile = Bind<TextProcFunc>("SaveToFile");
    SetTextFunc SetText = Bind<SetTextFunc>("SetText");
    GetTextFunc GetText = Bind<GetTextFunc>("GetText");
    InsertFunc InsertRow = Bind<InsertFunc>("InsertRow");
    InsertFunc InsertCol = Bind<InsertFunc>("InsertCol");
    GetSizeFunc GetHeight = Bind<GetSizeFunc>("GetHeight");
    GetSizeFunc GetWidth = Bind<GetSizeFunc>("GetWidth");
    SetSizeFunc SetHeight = Bind<SetSizeFunc>("SetHeight");
    TextProcFunc SetRowHeights = Bind<TextProcFunc>("SetRowHeights");
    BufferProcFunc GetRowHeights = Bind<BufferProcFunc>("GetRowHeights");
    BufferProcFunc GetPageParams = Bind<BufferProcFunc>("GetPageParams");
    EndPageFunc EndPage = Bind<EndPageFunc>("EndPage");
    SetSheetFunc SetSheet = Bind<SetSheetFunc>("SetSheet");
    AddCommandFunc AddCommand = Bind<AddCommandFunc>("AddCommand");
    AddMenuProcFunc AddMenuProc = Bind<AddMenuProcFunc>("AddMenuProc");
    // Bound with the cell-merging signature: column, row, then how many further columns and rows
    // the cell is to cover.
    MergeCellsFunc SetExt = Bind<MergeCellsFunc>("SetExt");
};

// The local static loads the library on the first call and binds it once for the whole test
// program. Forms left in the library would therefore carry over from one test to the next, which
// is why the fixture cleans up after each.
TRepcore& Repcore()
{
    static TRepcore library;
    return library;
}

// Text crosses the exports as Windows-1251 bytes. The returned array is a temporary, so its
// constData() may be passed within the same expression but not kept for a later statement.
QByteArray Win(const QString& text)
{
    return ToWin1251(text);
}

// A null pointer and an empty string both come back as an empty QString. Tests that must tell "no
// form" from "empty cell" compare GetText with nullptr instead.
QString FromWin(const char* text)
{
    return text ? FromWin1251(QByteArrayView(text, static_cast<qsizetype>(std::strlen(text)))) : QString();
}

// Column first, then row, both counted from 1, with -1 standing for the last one.
QString CellText(int col, int row)
{
    return FromWin(Repcore().GetText(col, row));
}

// ASSERT_TRUE needs a function returning void, and it leaves only this helper; the calling test
// carries on. The file is closed by its destructor, so the bytes are on disk before the library
// opens the path.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives the same empty array as an empty file, so callers check the
// content and not just the call.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A template of two sheets; the first carries three data sets: a master, its detail and a cross query.
QByteArray TemplateXml()
{
    // %1 is the title, %2 the cell text and %3 the data sets. Row 0 does not show up as a data
    // row: the cell in row 1, column 1 is what GetText(1, 1) returns, so each sheet brings one
    // data row.
    const QString sheet = QStringLiteral(
        "<Sheet><DesReportGrid><ReportTitle>%1</ReportTitle><ColCount>3</ColCount><RowCount>2</RowCount>"
        "<Rows><row N=\"0\" H=\"45\"></row><row N=\"1\" H=\"45\"><cell c=\"1\" ID=\"-1\"><t>%2</t></cell></row>"
        "</Rows>%3</DesReportGrid></Sheet>");
    // Set 2 points at set 1 through LinkID. The Status decides the kind passed to the query
    // callback: ForSelect arrives as 0 and Cross as 1.
    const QString dataSets = QStringLiteral(
        "<DataSetList>"
        "<DataSet><ID>1</ID><query><![CDATA[select * from B0302]]></query><item><property Status=\"ForSelect\" /></item></DataSet>"
        "<DataSet><ID>2</ID><LinkID>1</LinkID><query><![CDATA[select * from B0304]]></query><item><property Status=\"ForSelect\" /></item></DataSet>"
        "<DataSet><ID>3</ID><query><![CDATA[cross]]></query><item><property Status=\"Cross\" /></item></DataSet>"
        "</DataSetList>");
    // The whole text is converted at the end so that the bytes match the encoding named in the XML
    // header. The second sheet gets an empty %3 and so has no data sets of its own.
    return Win(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\" ?>\r\n"
                              "<repcore Version=\"6\" Name=\"Инвентаризация\"><DesignReport><Styles></Styles>") +
               sheet.arg(QStringLiteral("Источники"), QStringLiteral("Итого"), dataSets) +
               sheet.arg(QStringLiteral("Вещества"), QStringLiteral("Всего"), QString()) +
               QStringLiteral("</DesignReport></repcore>"));
}

// Packs the XML as the first entry of a real ZIP file. The second entry holds text that is no
// report, so a loader that picked it up would fail the cell checks.
QByteArray ZipOf(const QTemporaryDir& folder, const QByteArray& xml)
{
    const QString path = folder.filePath(QStringLiteral("zip.tmp"));
    TZipArchive zip;
    zip.Open(path, TZipArchive::OpenMode::Create);
    zip.WriteEntry(QStringLiteral("RepGrid"), xml);
    zip.WriteEntry(QStringLiteral("Second"), QByteArray("not read"));
    // A ZIP directory is written at the end of the archive, so the file has to be closed before
    // its bytes are read back.
    zip.Close();
    return ReadFile(path);
}

// Builds the package container in memory. The entry name is a parameter so that a test can store a
// valid report under a name the library does not accept.
QByteArray PackageOf(const QByteArray& xml, const QString& entry = QStringLiteral("ReportGrid"))
{
    QBuffer source;
    // QBuffer ignores setData once it is open, so the bytes go in before open().
    source.setData(xml);
    source.open(QIODevice::ReadOnly);
    QBuffer dest;
    dest.open(QIODevice::ReadWrite);
    TZLBArchive archive;
    archive.AddStream(entry, source, dest);
    return dest.data();
}

struct TQueryCall
{
    QString Query;
    int Id;
    int Kind;
    // Lets a whole vector of calls be compared at once, which checks the order of the calls as
    // well as their content.
    bool operator==(const TQueryCall&) const = default;
};

// Kept at file scope because the callbacks are plain function pointers and cannot carry a test
// object with them. SetUp resets these before each test.
std::vector<TQueryCall> queryCalls;
int registered = 0;

// Answers 1 to codes 1 through 4 and 0 to any other: code 3 gives 1, code 5 gives 0. The remaining
// arguments are ignored.
std::intptr_t NoData(std::int32_t code, std::int32_t, const char*)
{
    return code >= 1 && code <= 4 ? 1 : 0;
}

// Records the request, then calls back into the library while its load call is still running. The
// counter is raised before use, so the first data set gets number 1; a two-sheet template with
// three sets reaches 6. Only kind 1 passes true as the last argument.
void RegisteringQuery(const char* query, std::int32_t id, std::int32_t kind)
{
    queryCalls.push_back({FromWin(query), id, kind});
    Repcore().AddDataSetExt(++registered, id, NoData, kind == 1);
}

QByteArray savedReport;

// The QByteArray constructor copies the bytes, so the report stays readable after the callback
// returns, whatever becomes of the buffer.
void KeepSaved(const void* buffer, std::int32_t size)
{
    savedReport = QByteArray(static_cast<const char*>(buffer), size);
}

}   // namespace

struct RepcoreTest : ::testing::Test
{
    // gtest builds a new fixture for each test, so every test starts with an empty folder that is
    // removed with the fixture.
    QTemporaryDir folder;

    void SetUp() override
    {
        ASSERT_NE(Repcore().Handle, nullptr) << LibraryError().toStdString();
        queryCalls.clear();
        registered = 0;
        savedReport.clear();
    }

    // GetText gives null only when no form is current, while an empty cell still gives a string.
    // Each free makes the last remaining form current, so the loop works through the whole list
    // and then stops.
    void TearDown() override
    {
        // No form outlives a test.
        while (Repcore().GetText(1, 1))
            Repcore().FreeReportForm();
    }

    QString Path(const char* name) const { return folder.filePath(QLatin1String(name)); }
};

TEST_F(RepcoreTest, VersionIsTheTenBytesOfAShortString)
{
    unsigned char buffer[RepcoreBufferSize];
    // The filler shows which bytes were written. The length byte 9 and nine characters occupy
    // indexes 0 to 9 with no terminator, so index 10 must still hold 0xAA.
    std::memset(buffer, 0xAA, sizeof buffer);
    EXPECT_EQ(Repcore().GetVersion(buffer), buffer);
    EXPECT_EQ(buffer[0], 9);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(buffer + 1), 9), QByteArray("6.3.2.207"));
    EXPECT_EQ(buffer[10], 0xAA);
}

TEST_F(RepcoreTest, WithoutAFormEveryExportAnswersItsStatedValue)
{
    EXPECT_EQ(Repcore().GetText(1, 1), nullptr);
    EXPECT_EQ(Repcore().GetVar("X"), nullptr);
    EXPECT_EQ(Repcore().InsertRow(0, 0), -1);
    EXPECT_EQ(Repcore().InsertCol(0, 0), -1);
    EXPECT_EQ(Repcore().GetHeight(1), 0);
    EXPECT_EQ(Repcore().GetWidth(1), 0);
    EXPECT_EQ(Repcore().SetSheet(0), 0);
    EXPECT_EQ(Repcore().AddCommand("Команда"), -1);
    EXPECT_EQ(Repcore().AddMenuProc(nullptr), nullptr);
    // Preset so the check can tell a buffer left alone from one that was emptied.
    char page[RepcoreBufferSize] = "unchanged";
    Repcore().GetPageParams(page);
    EXPECT_STREQ(page, "unchanged");
    // the others do nothing
    Repcore().SetText(1, 1, "x");
    Repcore().LoadFile("/nonexistent.dbr", nullptr);
    Repcore().ShowReportForm(1, 2);
    Repcore().FreeReportForm();
    EXPECT_EQ(Repcore().GetText(1, 1), nullptr);
}

TEST_F(RepcoreTest, FreeingTheCurrentFormMakesTheLastOneCurrent)
{
    ASSERT_NE(Repcore().CreateReportForm(), nullptr);
    Repcore().SetText(1, 1, Win(QStringLiteral("первая")).constData());
    ASSERT_NE(Repcore().CreateReportForm(), nullptr);
    Repcore().SetText(1, 1, "second");
    EXPECT_EQ(CellText(1, 1), QStringLiteral("second"));
    // The second form was current, so it is the one freed, and the first must come back with its
    // own text.
    Repcore().FreeReportForm();
    EXPECT_EQ(CellText(1, 1), QStringLiteral("первая"));
    Repcore().FreeReportForm();
    EXPECT_EQ(Repcore().GetText(1, 1), nullptr);
}

TEST_F(RepcoreTest, VariablesAndCellsOfTheResultGrid)
{
    Repcore().CreateReportForm();
    Repcore().AddVar("X", Win(QStringLiteral("значение")).constData());
    EXPECT_EQ(FromWin(Repcore().GetVar("X")), QStringLiteral("значение"));
    // Adding a name again replaces its value. An empty value reads back as an empty string, not as
    // the null given without a form.
    Repcore().AddVar("X", "");
    EXPECT_STREQ(Repcore().GetVar("X"), "");
    // This name answers though the test did not add it; only being non-empty is checked, not the
    // value.
    EXPECT_FALSE(FromWin(Repcore().GetVar(Win(QStringLiteral("_ДАТА")).constData())).isEmpty());

    // a new viewer has one data cell; rows and columns grow through the exports
    EXPECT_EQ(Repcore().InsertRow(0, 0), 2);
    EXPECT_EQ(Repcore().InsertCol(0, 0), 2);
    // In a grid of two by two, -1 for both places the text in column 2, row 2.
    Repcore().SetText(-1, -1, "last");
    EXPECT_EQ(CellText(2, 2), QStringLiteral("last"));
    // a copied row takes the source's texts; the source counts rows before the insertion
    EXPECT_EQ(Repcore().InsertRow(1, 2), 1);
    EXPECT_EQ(CellText(2, 1), QStringLiteral("last"));
    EXPECT_EQ(CellText(2, 3), QStringLiteral("last"));

    // Entries go to rows by position. The second is no number, so row 2 keeps the default height
    // of 17.
    Repcore().SetRowHeights("20,x,30");
    EXPECT_EQ(Repcore().GetHeight(1), 20);
    EXPECT_EQ(Repcore().GetHeight(2), 17);
    EXPECT_EQ(Repcore().GetHeight(3), 30);
    EXPECT_EQ(Repcore().GetHeight(-1), 30);
    // A negative height is stored as 0; -1 again picks the last row, which is row 3.
    Repcore().SetHeight(-1, -5);
    EXPECT_EQ(Repcore().GetHeight(3), 0);
    EXPECT_EQ(Repcore().GetHeight(99), 17);   // the default outside the grid

    // merging appends the covered texts
    Repcore().SetText(1, 3, "a");
    // One further column and no further row: the cell in column 1 takes over column 2 of row 3.
    // The texts are joined with a space and the covered cell is left empty.
    Repcore().SetExt(1, 3, 1, 0);
    EXPECT_EQ(CellText(1, 3), QStringLiteral("a last"));
    EXPECT_EQ(CellText(2, 3), QString());

    char page[RepcoreBufferSize] = {};
    Repcore().GetPageParams(page);
    EXPECT_EQ(QString::fromLatin1(page).split(QLatin1Char(';')).size(), 7);
    EXPECT_TRUE(QString::fromLatin1(page).startsWith(QLatin1String("0;10")));
}

TEST_F(RepcoreTest, AReportLoadsFromEachContainerAndSavesBackUnchanged)
{
    Repcore().CreateReportForm();
    Repcore().InsertRow(0, 0);
    // The ampersand and angle brackets must be escaped in XML, so the round trip covers escaping
    // in both directions.
    Repcore().SetText(1, 1, Win(QStringLiteral("Выбросы & <сбросы>")).constData());
    Repcore().SetText(1, 2, "2024");
    Repcore().EndPage(0, 1);
    const QString original = Path("original.xml");
    Repcore().SaveToFile(original.toLocal8Bit().constData());
    Repcore().FreeReportForm();
    const QByteArray xml = ReadFile(original);
    ASSERT_TRUE(xml.startsWith("<?xml"));
    ASSERT_TRUE(xml.contains("EndPage=\"true\""));

    const std::pair<const char*, QByteArray> containers[] = {
        {"plain.rpt", xml}, {"zip.rpt", ZipOf(folder, xml)}, {"package.rpt", PackageOf(xml)}};
    for (const auto& [name, content] : containers) {
        SCOPED_TRACE(name);
        WriteFile(Path(name), content);
        Repcore().CreateReportForm();
        Repcore().LoadFile(Path(name).toLocal8Bit().constData(), RegisteringQuery);
        EXPECT_EQ(CellText(1, 1), QStringLiteral("Выбросы & <сбросы>"));
        const QString saved = Path("saved.xml");
        Repcore().SaveToFile(saved.toLocal8Bit().constData());
        // Compared byte for byte, so the writer must give the same output for the same report
        // whichever container it came from.
        EXPECT_EQ(ReadFile(saved), xml);
        Repcore().FreeReportForm();
    }
    EXPECT_TRUE(queryCalls.empty());   // a stored report asks for no data

    // Starts as "x" so that a name left unwritten would be noticed.
    char name[RepcoreBufferSize] = "x";
    Repcore().ExtractReportName(Path("zip.rpt").toLocal8Bit().constData(), name);
    EXPECT_EQ(FromWin(name), QStringLiteral("Новый отчет"));
}

TEST_F(RepcoreTest, ADamagedFileIsReportedAndTheLibraryGoesOn)
{
    WriteFile(Path("damaged.dbr"), QByteArray("PK\x03\x04\x14 this is no archive"));
    // Three sorts of damage: a ZIP signature with no archive behind it, a sound package whose
    // entry has the wrong name, and a sound package whose content is not a report.
    WriteFile(Path("package.dbr"), PackageOf(TemplateXml(), QStringLiteral("Other")));
    WriteFile(Path("text.dbr"), PackageOf("just text"));
    // Begins like a Delphi binary stream: the signature, then a length byte of 0x0b, which is 11,
    // the number of letters in TReportGrid.
    WriteFile(Path("old.dbr"), QByteArray("TPF0\x0bTReportGrid"));
    Repcore().CreateReportForm();
    for (const char* name : {"damaged.dbr", "package.dbr", "text.dbr"}) {
        SCOPED_TRACE(name);
        TMessageBoxSeen seen;
        // Armed before the load, because a modal box holds LoadFile until it is dismissed. A fresh
        // record for each file keeps an earlier message from passing as the current one.
        WhenMessageBox(seen);
        Repcore().LoadFile(Path(name).toLocal8Bit().constData(), nullptr);
        EXPECT_EQ(seen.Caption, QStringLiteral("Ошибка"));
        EXPECT_FALSE(seen.Text.isEmpty());
        if (QLatin1String(name) == QLatin1String("text.dbr")) {
            EXPECT_EQ(seen.Text, QStringLiteral("Неверный формат отчета !"));
        }
    }
    // the older binary form: the stand-in converter gives nothing, quietly
    Repcore().LoadFile(Path("old.dbr").toLocal8Bit().constData(), nullptr);
    Repcore().SetText(1, 1, "still working");
    EXPECT_EQ(CellText(1, 1), QStringLiteral("still working"));

    char name[RepcoreBufferSize] = "x";
    Repcore().ExtractReportName(Path("old.dbr").toLocal8Bit().constData(), name);
    EXPECT_STREQ(name, "");
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    // Fills the buffer to its last byte and leaves no terminator, so the comparison below holds
    // only if the library itself writes an empty string.
    std::memset(name, 'x', sizeof name);
    Repcore().ExtractReportName(Path("missing.dbr").toLocal8Bit().constData(), name);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(seen.Text, QStringLiteral("Файл отчета не найден"));
}

TEST_F(RepcoreTest, ATemplateAsksForItsDataSetsAfterEachSheetAndIsBuilt)
{
    WriteFile(Path("template.dbr"), TemplateXml());
    Repcore().CreateReportForm();
    Repcore().LoadFile(Path("template.dbr").toLocal8Bit().constData(), RegisteringQuery);
    const std::vector<TQueryCall> perSheet{{QStringLiteral("select * from B0302"), 1, 0},
                                           {QStringLiteral("select * from B0304"), 2, 0},
                                           {QStringLiteral("cross"), 3, 1}};
    std::vector<TQueryCall> expected = perSheet;
    // The list is doubled because all three sets are requested again after the second sheet,
    // though that sheet defines none: six calls in total.
    expected.insert(expected.end(), perSheet.begin(), perSheet.end());
    EXPECT_EQ(queryCalls, expected);
    // Sheets count from 0. The result is 1 when the sheet exists and 0 when it does not, as with
    // index 2 of two sheets.
    EXPECT_EQ(Repcore().SetSheet(1), 1);
    EXPECT_EQ(CellText(1, 1), QStringLiteral("Всего"));
    EXPECT_EQ(Repcore().SetSheet(0), 1);
    EXPECT_EQ(CellText(1, 1), QStringLiteral("Итого"));
    EXPECT_EQ(Repcore().SetSheet(2), 0);

    // a further template goes below the rows of the active sheet
    const LoadFileFunc addFile = Repcore().Bind<LoadFileFunc>("AddFile");
    // Both sheets of the added template land on the active one: its own row stays first, then one
    // row from each added sheet, giving three.
    addFile(Path("template.dbr").toLocal8Bit().constData(), RegisteringQuery);
    EXPECT_EQ(CellText(1, 1), QStringLiteral("Итого"));
    EXPECT_EQ(CellText(1, 2), QStringLiteral("Итого"));
    EXPECT_EQ(CellText(1, 3), QStringLiteral("Всего"));

    // a template held in memory does not ask: the plain callback is cleared first
    queryCalls.clear();
    // Both temporaries last until the call returns, and two builds of the template have equal
    // length, so the size fits the pointer.
    Repcore().LoadFromBuffer(TemplateXml().constData(), static_cast<std::int32_t>(TemplateXml().size()));
    EXPECT_TRUE(queryCalls.empty());
    EXPECT_EQ(CellText(1, 1), QStringLiteral("Итого"));
}

TEST_F(RepcoreTest, AModalShowHandsAChangedReportToTheSaveCallbackAndKeepsTheSizes)
{
    Repcore().CreateReportForm();
    Repcore().AddSaveEvent(KeepSaved);
    Repcore().SetRowHeights("");
    Repcore().InsertRow(0, 0);   // a change
    // Row 1 keeps the default of 17, which gives the "17,25" expected at the end.
    Repcore().SetHeight(2, 25);
    Repcore().SetText(1, 2, Win(QStringLiteral("сохранено")).constData());
    TMessageBoxSeen question;
    // Both handlers are armed ahead of the call that blocks: the outer one before ShowReportForm,
    // the inner one before close(), which raises the question and waits for its answer. Clicking
    // Yes is what leads to KeepSaved.
    WhenModal([&question](QWidget* viewer) {
        WhenModal([&question](QWidget* box) {
            question.Caption = box->windowTitle();
            question.Text = static_cast<QMessageBox*>(box)->text();
            static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
        });
        viewer->close();
    });
    Repcore().ShowReportForm(1, 2);
    EXPECT_EQ(question.Caption, QStringLiteral("Внимание"));
    EXPECT_EQ(question.Text, QStringLiteral("Сохранить изменения?"));
    EXPECT_EQ(Repcore().GetText(1, 1), nullptr);   // the form is gone
    char heights[RepcoreBufferSize] = {};
    // Read after the form was freed, so the library has to keep the heights apart from the form.
    Repcore().GetRowHeights(heights);
    EXPECT_STREQ(heights, "17,25");

    // the packed report is the package archive, which the library reads back
    ASSERT_FALSE(savedReport.isEmpty());
    EXPECT_FALSE(savedReport.startsWith("<?xml"));
    EXPECT_FALSE(savedReport.startsWith("PK"));
    Repcore().CreateReportForm();
    Repcore().LoadFromBuffer(savedReport.constData(), static_cast<std::int32_t>(savedReport.size()));
    EXPECT_EQ(CellText(1, 2), QStringLiteral("сохранено"));
}

TEST_F(RepcoreTest, ImmediatePreviewShowsThePagesAndFreesTheForm)
{
    Repcore().CreateReportForm();
    Repcore().SetText(1, 1, "preview");
    // With the value 2, ShowReportForm opens the preview instead of the viewer, which the window
    // caption confirms.
    Repcore().Bind<IntProcFunc>("SetReadOnly")(2);
    QString caption;
    WhenModal([&caption](QWidget* preview) {
        caption = preview->windowTitle();
        preview->close();
    });
    Repcore().ShowReportForm(1, 2);
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Просмотр")));
    EXPECT_EQ(Repcore().GetText(1, 1), nullptr);
}

TEST_F(RepcoreTest, TheInterfaceWayLoadsThroughItsOwnCallbackAndFreesItself)
{
    WriteFile(Path("template.dbr"), TemplateXml());
    // Static so that the lambda can reach it without a capture; only a lambda without captures
    // converts to a plain function pointer. It is cleared by hand because it outlives the test.
    static std::vector<int> ids;
    ids.clear();
    IReportWindow* window = nullptr;
    const auto callback = [](IReportWindow* form, const char*, std::int32_t id, std::int32_t) {
        ids.push_back(id);
        EXPECT_NE(form, nullptr);
    };
    ASSERT_NE(Repcore().CreateReportIntf(&window, callback), nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Repcore().GetText(1, 1), nullptr);   // not in the list, not current
    window->AddVar("A", "1");
    EXPECT_STREQ(window->GetVar("A"), "1");
    window->LoadFile(Path("template.dbr").toLocal8Bit().constData(), -1);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 1, 2, 3}));
    IReportGrid* grid = window->GetSheetGrid(0);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(window->GetSheetGrid(0), grid);   // one interface per sheet
    EXPECT_EQ(window->GetSheetGrid(5), nullptr);
    EXPECT_EQ(grid->GetCellText(1, 1), QStringLiteral("Итого"));
    grid->SetCellText(2, 1, QStringLiteral("сумма"));
    // Appends a copy of row 1 and returns its number, 2; the text set in column 2 must come along.
    EXPECT_EQ(grid->InsertRowCopy(0, 1), 2);
    EXPECT_EQ(grid->GetCellText(2, 2), QStringLiteral("сумма"));
    grid->SetEndPage(2, true);
    EXPECT_TRUE(grid->GetEndPage(2));
    EXPECT_FALSE(grid->GetColumnBreak(99));
    // The window is not in the list of forms, so the loop in TearDown cannot reach it and the test
    // has to free it.
    window->Free();
}

TEST_F(RepcoreTest, AnInterfaceWhoseWindowTheUserClosedAnswersNothingUntilFreed)
{
    IReportWindow* window = nullptr;
    ASSERT_NE(Repcore().CreateReportIntf(&window, nullptr), nullptr);
    window->AddVar("A", "1");
    WhenModal([](QWidget* viewer) { viewer->close(); });   // the window frees itself
    window->ShowModal();
    // Deferred deletion waits for an event loop, and none is running here once ShowModal returns.
    // Delivering the events by hand makes sure the window is really gone before the interface is
    // questioned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_STREQ(window->GetVar("A"), "");
    EXPECT_EQ(window->GetSheetGrid(0), nullptr);
    // The interface outlives its window and still has to be released by its holder.
    window->Free();
}
