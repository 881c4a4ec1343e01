#include "TestSupport.h"

#include "shared/data/KLObj.h"

#include "shared/data/ErrorMessage.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"

#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/files/FileNames.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"
#include "platform/text/StringList.h"
#include "platform/testing/TestPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Each test has a module folder of its own and keeps the trace lines and error messages.
class KLObjTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramPath = IncludeTrailingPathDelimiter(moduleFolder.path());
        DBUser = QStringLiteral("SYSDBA");
        DBPassword = QStringLiteral("pw");
        DBName = QStringLiteral("/db/eco.fdb");
        SetTraceSink([this](const QString& line) { trace.append(line); });
        SetErrorMessageHandler([this](const QString& text, const QString&) { messages.append(text); });
    }
    void TearDown() override
    {
        SetTraceSink({});
        SetErrorMessageHandler({});
        SetApplicationWindow(nullptr);
        ProgramPath.clear();
        DBName.clear();
        DBPassword.clear();
    }
    void installLibrary(const char* file)
    {
        ASSERT_TRUE(QFile::copy(BuildPath(QString::fromUtf8(file)), ProgramPath + QStringLiteral("catlib.so")));
    }

    QTemporaryDir moduleFolder;
    QStringList trace;
    QStringList messages;
};

TEST_F(KLObjTest, WithoutALibraryEveryFunctionStandsBySilently)
{
    for (const bool damaged : {false, true}) {
        if (damaged)
            WriteTestFile(ProgramPath + QStringLiteral("catlib.so"), "not a library");
        TKLObj kl;
        EXPECT_EQ(kl.LibraryName, QStringLiteral("catlib.dll"));
        EXPECT_EQ(kl.Handle(), nullptr);
        EXPECT_EQ(kl.RefCount(), 0);

        TStringList fields;
        fields.SetText(QStringLiteral("NAME=прежнее\nKOD=\n"));
        QString code = QStringLiteral("x");
        kl.ShowClassifier(QStringLiteral("KLREG"), QStringLiteral("0001"), QString(), QStringLiteral("50"), &fields,
                          true, false, code);
        EXPECT_EQ(code, QStringLiteral("0"));
        EXPECT_EQ(fields.Text(), QStringLiteral("NAME=\r\nKOD=\r\n"));
        kl.SetParam(QStringLiteral("REG"), QStringLiteral("50"));

        // The companions the class does not call itself answer "no choice" as well.
        char lines[ShowKlMBufferSize] = "x";
        EXPECT_EQ(kl.Functions.ShowKlM("u", "p", "d", "T", lines, 1, 1, "", nullptr), 0);
        EXPECT_STREQ(lines, "0");
        std::strcpy(lines, "x");
        EXPECT_EQ(kl.Functions.ShowKlMs("u", "p", "d", "T", lines, 1, 1, 0, "", nullptr), 0);
        EXPECT_STREQ(lines, "0");
        unsigned char result[ShortStringSize] = {};
        kl.Functions.ShowIST(result, "u", "p", "d", "NORMDOK", 1, 1, nullptr);
        EXPECT_EQ(FromShortString(result), QStringLiteral("0"));
        kl.Functions.OsnObShow(result, "u", "p", "d", "B0002", 1, 1, nullptr);
        EXPECT_EQ(FromShortString(result), QStringLiteral("0"));
        EXPECT_EQ(kl.GetKlMValue(QStringLiteral("NAME"), QStringLiteral("1")), QString());
        char value[GetKlSVParBufferSize] = {};
        EXPECT_EQ(kl.Functions.GetKlSVPar("u", "p", "d", "1", "1=216;20", value, 908, 107), 0);
        EXPECT_EQ(kl.Functions.CloseKl(), 0);
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(KLObjTest, ShowClassifierPassesTheCallAndMissingExportsStandBy)
{
    installLibrary(TEST_CATLIB_PARTIAL);
    // The test holds the library too, so its record outlives the object's release.
    const LibraryHandle probe = LoadLibraryFile(ProgramPath + QStringLiteral("catlib.so"));
    ASSERT_NE(probe, nullptr);
    const auto calls = LibraryFunction<const char* (*)()>(probe, "Calls");
    LibraryFunction<void (*)()>(probe, "ClearCalls")();
    int owner = 0;
    SetApplicationWindow(reinterpret_cast<WindowHandle>(&owner));
    {
        TKLObj kl(QStringLiteral("CATLIB.DLL"));
        ASSERT_NE(kl.Handle(), nullptr);
        EXPECT_EQ(kl.RefCount(), 1);
        EXPECT_EQ(QByteArray(calls()), QByteArray("SetHandle(window)|"));

        TStringList fields;
        fields.Add(QStringLiteral("NAME=прежнее"));
        QString code;
        kl.ShowClassifier(QStringLiteral("KLSV_"), QStringLiteral("0001"), QStringLiteral("Фильтр"),
                          QStringLiteral("Код"), &fields, true, false, code);
        EXPECT_EQ(code, QStringLiteral("KКод"));
        EXPECT_EQ(fields[0], QStringLiteral("NAME="));   // no GetKl: the stand-by answers nothing
        EXPECT_EQ(QByteArray(calls()), QByteArray("SetHandle(window)|SetFactory(0001)|"
                                                  "ShowKl(SYSDBA,pw,/db/eco.fdb,KLSV_,1,0,[") +
                                           ToWin1251(u"Фильтр ],[Код])|"));
        ASSERT_EQ(trace.size(), 2);
        EXPECT_TRUE(trace[0].contains(QStringLiteral("KLName=KLSV_ KLFilter=Фильтр KLPosition=Код")));
        EXPECT_TRUE(trace[1].contains(QStringLiteral("    result = \"KКод\"")));

        kl.SetParam(QStringLiteral("REG"), QStringLiteral("50"));   // not exported: nothing happens
        char value[GetKlSVParBufferSize] = {};
        EXPECT_EQ(kl.Functions.GetKlSVPar("u", "p", "d", "1", "", value, 908, 107), 0);

        // A second load only counts: the first release keeps the library working.
        kl.Load();
        kl.Unload();
        EXPECT_NE(kl.Handle(), nullptr);
        LibraryFunction<void (*)()>(probe, "ClearCalls")();
        kl.Unload();
        EXPECT_EQ(kl.Handle(), nullptr);
        kl.ShowClassifier(QStringLiteral("KLSV_"), QString(), QString(), QString(), nullptr, false, false, code);
        EXPECT_EQ(code, QStringLiteral("0"));   // released: the stand-bys again
    }
    // The explicit release and the destructor end the library's work once.
    EXPECT_EQ(QByteArray(calls()), QByteArray("CloseKl|SetHandle(null)|"));
    EXPECT_TRUE(messages.isEmpty());
    FreeLibraryHandle(probe);
}

TEST_F(KLObjTest, TwoObjectsLoadTheLibraryTwice)
{
    installLibrary(TEST_CATLIB_PARTIAL);
    auto first = std::make_unique<TKLObj>();
    TKLObj second;
    first.reset();   // ends the library's work, but the second load keeps it in memory
    QString code;
    second.ShowClassifier(QStringLiteral("KLREG"), QString(), QString(), QStringLiteral("7"), nullptr, false, false,
                          code);
    EXPECT_EQ(code, QStringLiteral("K7"));
}

TEST_F(KLObjTest, TheSuitesClassifierLibraryReturnsTheChosenCodeAndFields)
{
    TempDatabase db;
    TIBSQL insert(&db.Database());
    insert.SetSQL(QStringLiteral("insert into KLREG (KOD, NAME, LEV) values (:KOD, :NAME, 1)"));
    insert.ParamByName(QStringLiteral("KOD")).SetAsString(QStringLiteral("50201"));
    insert.ParamByName(QStringLiteral("NAME")).SetAsString(QStringLiteral("Люберецкий район"));
    insert.ExecQuery();
    db.Transaction().Commit();
    DBName = db.Path();
    DBPassword.clear();
    installLibrary(TEST_CATLIB);

    TKLObj kl;
    ASSERT_NE(kl.Handle(), nullptr);
    TStringList fields;
    fields.SetText(QStringLiteral("NAME=\nLEV=\nNO_SUCH_FIELD=x\n"));
    QString code;
    // Without windows the library takes the start position as the choice.
    kl.ShowClassifier(QStringLiteral("klreg"), QString(), QString(), QStringLiteral("50201"), &fields, false, false,
                      code);
    EXPECT_EQ(code, QStringLiteral("50201"));
    EXPECT_EQ(fields.Text(), QStringLiteral("NAME=Люберецкий район\r\nLEV=1\r\nNO_SUCH_FIELD=\r\n"));
    EXPECT_EQ(kl.GetKlValue(QStringLiteral("KOD")), QStringLiteral("50201"));

    kl.ShowClassifier(QStringLiteral("KLREG"), QString(), QString(), QStringLiteral("77"), nullptr, false, false, code);
    EXPECT_EQ(code, QString());   // no such row: nothing chosen
    EXPECT_EQ(kl.GetKlValue(QStringLiteral("NAME")), QString());

    // A multiple pick that starts with its codes selected; each chosen row's fields by its code.
    const QByteArray path = db.Path().toLocal8Bit();
    char lines[ShowKlMBufferSize] = "50201\r\n77";
    EXPECT_EQ(kl.Functions.ShowKlMs("SYSDBA", "", path.constData(), "KLREG", lines, 1, 1, 0, "", nullptr), 1);
    EXPECT_STREQ(lines, "50201");
    EXPECT_EQ(kl.GetKlMValue(QStringLiteral("NAME"), QStringLiteral("50201")), QStringLiteral("Люберецкий район"));
    EXPECT_EQ(kl.GetKlMValue(QStringLiteral("NAME"), QStringLiteral("77")), QString());
}

}   // namespace
