// A module's binding of the Java bridge over the stand-in: every export called through the binding,
// the stand-bys of a missing library or export, and Java reports laid out by the report engine.

#include "shared/data/tests/TestSupport.h"

#include "shared/data/JavaReport.h"
#include "shared/data/JbridgeFunc.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"

#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/files/FileNames.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The host's folder: the stand-in, a classifier library beside it that records its calls, the suite's
// ini naming the test database, and a Java template with its engine template. The user's profile of its
// own keeps the host's properties.
class JbridgeTest : public ::testing::Test
{
protected:
    // Runs once for the whole suite. HOME is switched first, so that whatever is created or loaded
    // afterwards already sees the temporary profile.
    static void SetUpTestSuite()
    {
        savedHome = new QByteArray(qgetenv("HOME"));
        profile = new QTemporaryDir;
        qputenv("HOME", profile->path().toUtf8());
        db = new TempDatabase;
        // Two tests look for this name: the box shown for editNu with id 123, and the report whose
        // template selects from B0002.
        db->Exec(QStringLiteral("insert into B0002 (KOD, PNAZ) values ('123', 'Завод')"));
        // Without the commit the row would stay invisible to the other connections that read this
        // database.
        db->Transaction().Commit();

        host = new QTemporaryDir;
        const QDir folder(host->path());
        folder.mkpath(QStringLiteral("templates"));
        QFile::copy(BuildPath(QStringLiteral(TEST_JBRIDGE)), folder.filePath(QStringLiteral("jbridge.so")));
        QFile::copy(BuildPath(QStringLiteral(TEST_CATLIB_STUB)), folder.filePath(QStringLiteral("catlib.so")));
        QFile::copy(SourcePath(QStringLiteral("outside/jbridge/tests/data/sources.dbr")),
                    folder.filePath(QStringLiteral("templates/sources.dbr")));
        WriteTestFile(folder.filePath(QStringLiteral("templates/sources.jdbr")));
        // The database path ties the host's settings to the temporary database, and YEAR is the
        // 2024 that getShellYear is expected to answer.
        WriteTestFile(folder.filePath(QStringLiteral("vestra.ini")),
                      "[DBPARAMS]\r\nDBNAME=" + db->Path().toUtf8() + "\r\nUSER=SYSDBA\r\n[DEFPARAMS]\r\nYEAR=2024\r\n");
    }
    static void TearDownTestSuite()
    {
        delete host;
        delete db;
        // HOME is put back before its temporary folder is deleted, and savedHome goes last because
        // it is read here.
        qputenv("HOME", *savedHome);
        delete profile;
        delete savedHome;
    }

    // The sink is set before the binding so that lines traced while binding are caught too, and
    // the folder is set before it because the library is looked for there.
    void SetUp() override
    {
        SetTraceSink([this](const QString& line) { trace.append(line); });
        UseBridgeFolder(host->path());
        BindJavaBridge();
    }
    // The sink captures this fixture object, which is destroyed after the test, so it must be
    // dropped here; the library is released while the sink still works.
    void TearDown() override
    {
        UseBridgeFolder(QString());
        SetTraceSink({});
    }

    // Releases the loaded bridge and moves the program folder. The handle is cleared so that the
    // next binding loads the library of the new folder. ProgramPath ends in a delimiter, which
    // lets the tests append file names directly; an empty folder gives an empty path.
    static void UseBridgeFolder(const QString& folder)
    {
        FreeLibraryHandle(JbridgeHandle);
        JbridgeHandle = nullptr;
        ProgramPath = folder.isEmpty() ? QString() : IncludeTrailingPathDelimiter(folder);
    }
    // Asks a stub library for its own record of calls. This relies on the platform handing back
    // the instance already loaded in the process, whose record the binding's calls have filled. A
    // library that does load but lacks the function also gives "<no library>".
    static QByteArray Recorded(const QString& library, const char* function)
    {
        const auto calls = LibraryFunction<const char* (*)()>(LoadLibraryFile(library), function);
        return calls ? QByteArray(calls()) : QByteArray("<no library>");
    }
    static QByteArray LastCall() { return Recorded(ProgramPath + QStringLiteral("jbridge.so"), "LastCall"); }
    // Counts the kept reports with exactly this path. An open transaction is ended first, because
    // it might still show the table as it was before the bridge wrote to it.
    static QString Count(const QString& path)
    {
        if (db->Transaction().InTransaction())
            db->Transaction().Commit();
        return db->FirstValue(QStringLiteral("select count(*) from JAVA_REPORT where REPORT_PATH = '%1'").arg(path));
    }
    bool traced(const QString& text) const { return trace.join(QLatin1Char('\n')).contains(text); }

    // Plain pointers, so that the shared objects are made and destroyed at the suite's set-up and
    // tear-down and not during static initialization and exit.
    static QByteArray* savedHome;
    static QTemporaryDir* profile;
    static TempDatabase* db;
    static QTemporaryDir* host;
    // Belongs to the single test: the framework builds a new fixture object for each one, so it
    // starts empty.
    QStringList trace;
};

QByteArray* JbridgeTest::savedHome = nullptr;
QTemporaryDir* JbridgeTest::profile = nullptr;
TempDatabase* JbridgeTest::db = nullptr;
QTemporaryDir* JbridgeTest::host = nullptr;

TEST_F(JbridgeTest, TheBindingCallsEveryExportOfTheStandIn)
{
    const struct
    {
        const char* name;
        std::function<void()> call;
        QByteArray lastCall;
    } cases[] = {
        {"getShellPeriod", [] { EXPECT_EQ(JavaBridge.getShellPeriod(), -1); }, "getShellPeriod"},
        {"getShellYear", [] { EXPECT_EQ(JavaBridge.getShellYear(), 2024); }, "getShellYear"},
        {"changeNu", [] { JavaBridge.changeNu("123", "50"); }, "changeNu|123|50"},
        {"showNu", [] { EXPECT_STREQ(JavaBridge.showNu("123", "50", 1, 0), "K123"); }, "showNu|123|50|1|0"},   // catlib's pick
        {"WriteLog", [] { JavaBridge.WriteLog("line"); }, "WriteLog|line"},
        {"WriteKorvecoLog", [] { JavaBridge.WriteKorvecoLog("info", "line"); }, "WriteKorvecoLog|info|line"},
        {"ShowKl",
         [] {
             unsigned char result[256] = {};
             // A string with its length in the first byte: 2, then the characters 4 and 2.
             const unsigned char position[256] = {2, '4', '2'};
             JavaBridge.ShowKl(result, "u", "p", "d", "KLZAV", 1, 0, "f", position);
             // The result has the same layout, so result[0] gives the length and the text starts
             // one byte later: 3, then K42.
             EXPECT_EQ(QByteArray(reinterpret_cast<char*>(result) + 1, result[0]), "K42");   // catlib's pick
         },
         "ShowKl|KLZAV|f"},
        {"GetKlSVPar",
         [] {
             char buffer[GetKlSVParBufferSize] = {};
             EXPECT_EQ(JavaBridge.GetKlSVPar("u", "p", "d", "301", "1=216", buffer, 1, 2), 0);   // catlib lacks it
         },
         "GetKlSVPar|301|1=216"},
        {"getAdminState", [] { JavaBridge.getAdminState("a", "b"); }, "getAdminState|a|b"},
        {"getTile", [] { JavaBridge.getTile(1, 2, 3, 4); }, "getTile|1|2|3|4"},
        {"getTileUrl", [] { EXPECT_EQ(GetBridgeTileUrl(0, 5, 6, 7, QStringLiteral("https://t/7/5/6.png")), 0); },
         "getTileUrl|0|5|6|7|https://t/7/5/6.png"},
        {"getInetData", [] { EXPECT_EQ(GetBridgeInetData(QStringLiteral("ftp://host/x")), QString()); },
         "getInetData|ftp://host/x"},
        {"SetProperty", [] { SetBridgeProperty(QStringLiteral("hydrouse.TForm"), QStringLiteral("KPage"), "3"); },
         "SetProperty|hydrouse.TForm|KPage|3"},
        {"GetProperty",
         [] {
             EXPECT_EQ(GetBridgeProperty(QStringLiteral("hydrouse.TForm"), QStringLiteral("KPage")), "3");
             // The name that was never set is read second, so the last recorded call is the one
             // for None.
             EXPECT_EQ(GetBridgeProperty(QStringLiteral("hydrouse.TForm"), QStringLiteral("None")), QString());
         },
         "GetProperty|hydrouse.TForm|None"},
        {"ShowKlM",
         [] {
             char buffer[ShowKlMBufferSize] = {};
             const QStringList params{QStringLiteral("kodp=0001"), QStringLiteral("REG=50")};
             ShowJavaClassifierM(QStringLiteral("b0302"), buffer, QStringLiteral("f"), QStringLiteral("7"), &params,
                                 nullptr, true, false);
         },
         "ShowKlM|b0302|f"},
    };
    // The record is read straight after each call, since it holds just the latest one.
    for (const auto& expected : cases) {
        expected.call();
        EXPECT_EQ(LastCall(), expected.lastCall) << expected.name;
    }
    // The only 0001 in this test is the kodp among the ShowKlM parameters, so finding it here
    // shows that the parameter reached the classifier library as its factory.
    EXPECT_TRUE(Recorded(ProgramPath + QStringLiteral("catlib.so"), "Calls").contains("SetFactory(0001)|"));
    // A stand-by traces a "not found" line, so the absence of one shows that the calls above
    // reached real exports.
    EXPECT_FALSE(traced(QStringLiteral("not found")));
}

TEST_F(JbridgeTest, WhatOnlyTheJavaHostCouldDoIsToldAndAnsweredAsNotDone)
{
    TMessageBoxSeen seen;
    // The handler is set before the call, because a message box is modal and would otherwise hold
    // the test; it is set again before each later call that shows one.
    WhenMessageBox(seen);
    EXPECT_EQ(JavaBridge.ShowJavaForm("0001", "50", 2024, "3260;1;0", 0), -1);
    EXPECT_TRUE(seen.Text.contains(QStringLiteral("3260;1;0"))) << seen.Text.toStdString();
    EXPECT_EQ(LastCall(), "ShowJavaForm|0001|50|2024|3260;1;0|0");

    WhenMessageBox(seen);
    EditNatureUser(QStringLiteral("123"));
    EXPECT_EQ(LastCall(), "editNu|id=123");
    // Only the id 123 is passed, so the name in the box must have been looked up in the B0002 row
    // added by the suite's set-up.
    EXPECT_TRUE(seen.Text.contains(QStringLiteral("Завод"))) << seen.Text.toStdString();

    WhenMessageBox(seen);
    ShowBridgeHelp(QStringLiteral("4OC"), QStringLiteral("t"));
    EXPECT_EQ(LastCall(), "showHelp|4oc.chm|t");
    EXPECT_TRUE(seen.Text.contains(QStringLiteral("help/4oc.chm"))) << seen.Text.toStdString();

    WhenMessageBox(seen);
    // A recognizable password is set for this one call and cleared right after it, so the record
    // can be searched for it and later tests don't inherit it.
    DBPassword = QStringLiteral("secret");
    CallJavaService(QStringLiteral("report"), QStringLiteral("a=1"));
    DBPassword.clear();
    EXPECT_TRUE(LastCall().startsWith("CallService|"));
    EXPECT_FALSE(LastCall().contains("secret"));
}

TEST_F(JbridgeTest, AMissingLibraryOrExportGetsItsOwnStandBy)
{
    QTemporaryDir empty;
    // There is no BindJavaBridge after this switch, so the ShowBridgeHelp call below is what puts
    // the stand-bys in place before the table calls them directly.
    UseBridgeFolder(empty.path());
    ShowBridgeHelp(QStringLiteral("4OC"), QStringLiteral("t"));
    const QStringList helpLines{QStringLiteral("JbridgeFunc.ShowHelp(\"4OC\",\"t\")"),
                                QStringLiteral("FShowHelp(\"4oc.chm\",\"t\")"),
                                QStringLiteral("function ShowHelp not found"), QStringLiteral("JbridgeFunc.ShowHelp end")};
    // The size is asserted first because the loop indexes trace by the expected lines; a shorter
    // trace must end the test here.
    ASSERT_EQ(trace.size(), helpLines.size());
    for (int i = 0; i < helpLines.size(); ++i)
        EXPECT_TRUE(trace[i].contains(helpLines[i])) << trace[i].toStdString();

    // A length-prefixed string of 3 characters. The ShowKl row passes it as the result as well and
    // expects its first byte to become 0, which means an empty pick.
    unsigned char pick[256] = {3, 'a', 'b', 'c'};
    char buffer[GetKlSVParBufferSize] = {};
    const struct
    {
        // Every outcome is brought to one number: codes are returned as they are, a null pointer
        // becomes 1 through the comparison, and a procedure without a result gives 0 through the
        // comma operator.
        std::function<long long()> call;
        long long result;
        const char* line;
    } standBys[] = {
        {[] { return JavaBridge.getShellPeriod(); }, -1, "function GetShellPeriod not found"},
        {[] { return JavaBridge.getShellYear(); }, -1, "function GetShellYear not found"},
        {[] { return JavaBridge.ShowJavaForm("1", "2", 3, "4", 5); }, -1, "function ShowJavaForm not found"},
        {[] { return JavaBridge.print("t", "p", 0); }, -1, "function PrintReport not found"},
        {[] { return JavaBridge.saveAs("t", "p", "f"); }, -1, "function SaveReport not found"},
        {[] { return JavaBridge.saveToDB("t", "p", "k", 0); }, -1, "function SaveToDB not found"},
        {[] { return JavaBridge.removeFromDB("k"); }, -1, "function RemoveFromDB not found"},
        {[&] { return JavaBridge.ShowKlM("u", "p", "d", "n", buffer, 0, 0, "f", pick); }, -1, "function ViewKLM not found"},
        {[&] { return JavaBridge.GetKlSVPar("u", "p", "d", "s", "c", buffer, 1, 2); }, -1, "function GetKlSVPar not found"},
        {[] { return JavaBridge.getTileUrl(1, 2, 3, 4, u"u"); }, 0, "function getTileUrl not found"},
        {[] { return JavaBridge.GetProperty("s", "n") == nullptr; }, 1, "function GetProperty not found"},
        {[] { return JavaBridge.getInetData("u") == nullptr; }, 1, "function getInetData not found"},
        {[] { return JavaBridge.editNu("id=1") == nullptr; }, 1, "procedure EditNu not found"},
        {[] { return JavaBridge.showNu("1", "2", 1, 0) == nullptr; }, 1, "function showNu not found"},
        {[&] {
             JavaBridge.ShowKl(pick, "u", "p", "d", "n", 0, 0, "f", pick);
             return pick[0];
         },
         0, "function ViewKL not found"},
        {[] { return (JavaBridge.SetFactory("1"), 0); }, 0, "procedure KLSetFactorya not found"},
        {[] { return (JavaBridge.SetParam("n", "v"), 0); }, 0, "procedure KLSetParama not found"},
        {[] { return (JavaBridge.SetProperty("s", "n", "v"), 0); }, 0, "procedure SetProperty not found"},
        {[] { return (JavaBridge.changeNu("x", "y"), 0); }, 0, "procedure ChangeNu not found"},
        {[] { return (JavaBridge.AddDataSet("x", nullptr), 0); }, 0, "procedure AddDataSet not found"},
        {[] { return (JavaBridge.WriteLog("x"), 0); }, 0, "procedure WriteKorvecoLog not found"},
        {[] { return (JavaBridge.getAdminState("a", "b"), 0); }, 0, "function getAdminState not found"},
        {[] { return (JavaBridge.getTile(1, 2, 3, 4), 0); }, 0, "function getTile not found"},
    };
    for (const auto& standBy : standBys) {
        // Cleared for each row so that a line left by an earlier stand-by cannot satisfy the
        // check. The traced name may differ from the member's: print reports PrintReport, and
        // WriteLog reports WriteKorvecoLog.
        trace.clear();
        EXPECT_EQ(standBy.call(), standBy.result) << standBy.line;
        EXPECT_TRUE(traced(QString::fromLatin1(standBy.line))) << standBy.line;
    }

    trace.clear();
    EXPECT_STREQ(JavaBridge.getMPXML("KODP=1;TASK=EMISS"), "");   // quietly nothing to append
    EXPECT_TRUE(trace.isEmpty());

    // A library with only some exports keeps those and gets a stand-by for each other one.
    QTemporaryDir partial;
    // The partial library is copied under the name jbridge.so, because that is the file the
    // binding looks for in the program folder.
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_PARTIAL_JBRIDGE)), partial.filePath("jbridge.so")));
    UseBridgeFolder(partial.path());
    BindJavaBridge();
    // A member tests true when its export was found and false when only a stand-by answers. The
    // false ones can still be called, as getAdminState was in the table above.
    EXPECT_TRUE(JavaBridge.showHelp);
    EXPECT_TRUE(JavaBridge.getTileUrl);
    EXPECT_FALSE(JavaBridge.getAdminState);
    EXPECT_FALSE(JavaBridge.getInetData);
    ShowBridgeHelp(QStringLiteral("guide.chm"), QStringLiteral("a"));
    // The 1 proves that the library's own function ran, since the stand-by returns 0. The library
    // records the sum of the four numbers, 1 + 2 + 3 + 4 = 10, which shows that each of them
    // arrived.
    EXPECT_EQ(GetBridgeTileUrl(1, 2, 3, 4, QString()), 1);
    EXPECT_EQ(Recorded(ProgramPath + QStringLiteral("jbridge.so"), "Calls"), "showHelp|guide.chm|a\ngetTileUrl|10\n");

    // The name is lower-cased and .chm is added unless the name already ends in it. That ending is
    // compared with case, before lower-casing, so Guide.CHM gets a second one and becomes
    // guide.chm.chm.
    const struct
    {
        const char* name;
        const char* file;
    } helpNames[] = {{"4OC", "4oc.chm"}, {"guide.chm", "guide.chm"}, {"Guide.CHM", "guide.chm.chm"}};
    for (const auto& expected : helpNames)
        EXPECT_EQ(BridgeHelpFileName(QString::fromLatin1(expected.name)), QString::fromLatin1(expected.file));
}

// The declaration's ready-made blocks come from the host's database; a request the host cannot
// answer is an error text.
TEST_F(JbridgeTest, DeclarationBlocksComeFromTheHostsDatabase)
{
    db->Exec(QStringLiteral("insert into EREN16 (KODP, REGN) values ('123', '45-0150-001234-П')"));
    // A second user with another number: the EMISS answer for 123 must not pick up this row.
    db->Exec(QStringLiteral("insert into EREN16 (KODP, REGN) values ('124', '45-0150-009999-П')"));
    db->Transaction().Commit();
    // Requests and answers cross the bridge in Windows-1251 while the literals here are UTF-8, so
    // both directions are converted.
    const auto block = [](const QString& request) { return FromWin1251(JavaBridge.getMPXML(ToWin1251(request))); };
    // SUFFICS carries a backslash and the letter n as two characters, and the EMISS answer ends in
    // a real line break in their place. A block starts with an angle bracket, so a leading E tells
    // an error text from it; an empty answer means there is nothing to report.
    const struct
    {
        const char* request;
        const char* answer;
    } cases[] = {
        {"KODP=123;TASK=EMISS;YEAR=2024;PERIOD=0;REGION=50;BLOCK=0;SUFFICS=\\n",
         "<EMISS_OBJECT><ONV_CODE>45-0150-001234-П</ONV_CODE></EMISS_OBJECT>\n"},
        {"KODP=123;TASK=PERMISSION;YEAR=2024;PERIOD=0;REGION=50;BLOCK=0;SUFFICS=\\n", ""},   // no permits kept
        {"KODP=123;TASK=AIRCALC;YEAR=2024;PERIOD=0;REGION=50;BLOCK=0;SUFFICS=\\n", ""},
        {"KODP=;TASK=EMISS;YEAR=2024", "EНе указан природопользователь"},
        {"KODP=123;TASK=EMISS;YEAR=год", "EНе указан год отчета"},
        {"KODP=123;TASK=OTHER;YEAR=2024", "EЗапрос \"OTHER\" оболочке неизвестен"},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(block(QString::fromUtf8(expected.request)), QString::fromUtf8(expected.answer)) << expected.request;
    // The record keeps the bytes of the last row's request as they were sent, so the expected text
    // is converted to Windows-1251 as well.
    EXPECT_EQ(LastCall(), "getMPXML|" + ToWin1251(QStringLiteral("KODP=123;TASK=OTHER;YEAR=2024")));
}

TEST_F(JbridgeTest, AJavaReportIsLaidOutByTheReportEngine)
{
    auto sources = MakeTable({{"NAME", ftString, 20}, {"AMOUNT", ftInteger}},
                             {{QStringLiteral("Котельная"), 10}, {QStringLiteral("Цех 1"), 5}});
    const QString javaTemplate = ProgramPath + QStringLiteral("templates/sources.jdbr");
    const QString pdf = ProgramPath + QStringLiteral("sources.pdf");

    // The data set is registered under the name the template refers to, and this is repeated
    // before each later report that is laid out from it.
    AddJavaReportDataSet(QStringLiteral("MAIN"), sources.get());
    ASSERT_EQ(SaveJavaReportAs(javaTemplate, QStringLiteral("~ПЕРИОД=2025"), pdf), 1);
    const QStringList printed = PdfTextLines(pdf);
    // The parameter fills the year in the title, and the last line is the sum of the two amounts:
    // 10 + 5 = 15.
    EXPECT_EQ(printed, (QStringList{"Источники за 2025", "Источник Выброс", "Котельная 10", "Цех 1 5", "Всего 15"}));

    QString viewer;
    // Set before printing, because the viewer is modal: the call returns only after this handler
    // has noted the window's class and closed it.
    WhenModal([&](QWidget* window) {
        viewer = QString::fromLatin1(window->metaObject()->className());
        window->close();
    });
    AddJavaReportDataSet(QStringLiteral("MAIN"), sources.get());
    EXPECT_EQ(PrintJavaTemplate(javaTemplate, QStringLiteral("~ПЕРИОД=2025"), false), 1);
    EXPECT_EQ(viewer, QStringLiteral("TDocRepForm"));

    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    EXPECT_EQ(PrintJavaTemplate(ProgramPath + QStringLiteral("templates/none.jdbr"), QString(), false), 0);
    // The box names none.dbr although none.jdbr was asked for: the engine's template is found by
    // the Java template's name with the other extension.
    EXPECT_TRUE(seen.Text.contains(QStringLiteral("\"none.dbr\""))) << seen.Text.toStdString();

    WhenMessageBox(seen);
    AddJavaReportDataSet(QStringLiteral("MAIN"), sources.get());
    // The target's extension decides: .odt is refused with 0 and a box that mentions PDF, and no
    // file is left behind.
    EXPECT_EQ(SaveJavaReportAs(javaTemplate, QString(), ProgramPath + QStringLiteral("r.odt")), 0);
    EXPECT_TRUE(seen.Text.contains(QStringLiteral("PDF")));
    EXPECT_FALSE(QFile::exists(ProgramPath + QStringLiteral("r.odt")));
}

TEST_F(JbridgeTest, ADataSetSelectingAllOfATableReadsThatTable)
{
    auto sources = MakeTable({{"NAME", ftString, 20}, {"AMOUNT", ftInteger}}, {{QStringLiteral("Котельная"), 10}});
    QFile original(SourcePath(QStringLiteral("outside/jbridge/tests/data/sources.dbr")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QFile selecting(ProgramPath + QStringLiteral("templates/selecting.dbr"));
    ASSERT_TRUE(selecting.open(QIODevice::WriteOnly));
    // Depends on sources.dbr holding exactly this CDATA text. If it were worded differently,
    // replace would change nothing and the test would merely repeat the plain MAIN case.
    selecting.write(original.readAll().replace("<![CDATA[MAIN]]>", "<![CDATA[select * from MAIN]]>"));
    // Closed before the report is built, so that the buffered text is on disk when the engine
    // opens the template.
    selecting.close();
    const QString pdf = ProgramPath + QStringLiteral("selecting.pdf");
    AddJavaReportDataSet(QStringLiteral("MAIN"), sources.get());
    // No selecting.jdbr is ever written; its name alone leads to selecting.dbr.
    ASSERT_EQ(SaveJavaReportAs(ProgramPath + QStringLiteral("templates/selecting.jdbr"), QStringLiteral("~ПЕРИОД=2025"), pdf), 1);
    EXPECT_TRUE(PdfTextLines(pdf).contains(QStringLiteral("Котельная 10"))) << PdfTextLines(pdf).join('|').toStdString();
}

// A template that carries its own select reads the host's database, the report's parameter bound by
// name: a value holding quotes selects nothing rather than changing the statement.
TEST_F(JbridgeTest, ATemplatesOwnSelectReadsTheHostsDatabaseWithItsParametersBound)
{
    QFile original(SourcePath(QStringLiteral("outside/jbridge/tests/data/sources.dbr")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QFile own(ProgramPath + QStringLiteral("templates/own.dbr"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    // The aliases give the select the same columns, NAME and AMOUNT, that the layout takes from
    // MAIN, so the row for KOD 123 prints as the name followed by 10.
    own.write(original.readAll().replace(
        "<![CDATA[MAIN]]>", "<![CDATA[select PNAZ NAME, 10 AMOUNT from B0002 where KOD = :KODP]]>"));
    own.close();
    const QString pdf = ProgramPath + QStringLiteral("own.pdf");
    // The second value is compared as one whole string, which no KOD equals, and the third leaves
    // the parameter without a value. Both still build a report and return 1, only without the row.
    const struct
    {
        const char* params;
        bool listed;
    } cases[] = {{"KODP=123", true}, {"KODP=123' or '1'='1", false}, {"", false}};
    for (const auto& expected : cases) {
        // The file of the previous case is removed so that its text cannot be taken for this
        // one's.
        QFile::remove(pdf);
        ASSERT_EQ(SaveJavaReportAs(ProgramPath + QStringLiteral("templates/own.jdbr"), QString::fromUtf8(expected.params),
                                   pdf),
                  1)
            << expected.params;
        EXPECT_EQ(PdfTextLines(pdf).contains(QStringLiteral("Завод 10")), expected.listed)
            << expected.params << ' ' << PdfTextLines(pdf).join('|').toStdString();
    }
}

TEST_F(JbridgeTest, AReportKeptInTheDatabaseStaysThereUntilItsPathIsRemoved)
{
    auto sources = MakeTable({{"NAME", ftString, 20}, {"AMOUNT", ftInteger}}, {{QStringLiteral("Печь"), 7}});
    const QString javaTemplate = ProgramPath + QStringLiteral("templates/sources.jdbr");
    // The bar separates the levels of the path: the report Пример lies under Том ПДВ.
    const QString path = QStringLiteral("Том ПДВ|Пример");

    AddJavaReportDataSet(QStringLiteral("MAIN"), sources.get());
    ASSERT_EQ(SaveJavaReportToDB(javaTemplate, QString(), path, false), 1);
    EXPECT_EQ(Count(path), "1");
    // The first four bytes of the content are compared with the signature that a PDF file starts
    // with, which shows that the document itself was stored.
    EXPECT_EQ(db->FirstValue(QStringLiteral("select cast(substring(CONTENT from 1 for 4) as varchar(4)) "
                                            "from JAVA_REPORT where REPORT_PATH = '%1'")
                                 .arg(path)),
              "%PDF");
    UseBridgeFolder(host->path());   // a later process finds it again
    EXPECT_EQ(SaveJavaReportToDB(QString(), QString(), path, true), 0);   // nothing to build
    // Removal matches whole levels: Том is only the beginning of the first level's name and
    // removes nothing, while Том ПДВ takes the report kept beneath it.
    EXPECT_EQ(RemoveJavaReportFromDB(QStringLiteral("Том")), 0);           // a path, not a prefix
    EXPECT_EQ(RemoveJavaReportFromDB(QStringLiteral("Том ПДВ")), 1);
    EXPECT_EQ(Count(path), "0");
    // The row is already gone, so a repeated removal answers 0 and not 1.
    EXPECT_EQ(RemoveJavaReportFromDB(QStringLiteral("Том ПДВ")), 0);
}

}   // namespace
