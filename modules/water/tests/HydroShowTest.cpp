// The water-use module's Show, data module use and change notice in the test process.

#include "modules/water/core/HydroState.h"
#include "modules/water/ui/HydroShow.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/forms/ChangeListener.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/tests/ShellFixture.h"
#include "shared/report/ReportBinding.h"

#include "platform/testing/PdfText.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QUdpSocket>

using namespace hydrouse;

namespace {

class HydroShow : public ShellFixture
{
protected:
    static void SetUpTestSuite()
    {
        ShellFixture::SetUpTestSuite();
        db->Exec("insert into B0002 (KOD, SNAZ) values ('0101', 'Водоканал')");
        db->Exec("insert into WP_POTR (ID, KODP, YEAR_, TIP) values ('1', '0101', 2022, 0)");
        db->Exec("insert into WP_POTR (ID, KODP, YEAR_, TIP) values ('2', '0101', 2023, 0)");
        db->Exec("insert into WP_POTR (ID, KODP, YEAR_, TIP) values ('3', '0101', 2023, 1)");
        db->Transaction().Commit();
    }
    void TearDown() override
    {
        Openers().Unregister(QStringLiteral("ShowWaterUse"));
        Openers().Unregister(QStringLiteral("ShowJournals205"));
        ShellFixture::TearDown();
    }
    int run(const QString& task, const QString& database, const QString& kodp = QStringLiteral("0101"))
    {
        return answering([&] {
            return RunShow({QStringLiteral("SYSDBA"), QString(), database, kodp, QStringLiteral("2024"),
                            QStringLiteral("50"), task});
        });
    }
    void writeIni(const QByteArray& text)
    {
        QFile ini(folder.filePath(QStringLiteral("vestra.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(text);
    }
};

TEST_F(HydroShow, NestedShowsShareOneConnection)
{
    mdm::TDM* outer = nullptr;
    QString nested;
    QString years;
    Openers().Register(QStringLiteral("ShowWaterUse"), [&](const QVariantList&) {
        outer = mdm::DM;
        years = RunGetTaskYear(1);
        RunShow({QStringLiteral("SYSDBA"), QString(), db->Path(), QStringLiteral("0101"), QStringLiteral("2024"),
                 QStringLiteral("50"), QStringLiteral("11;1;0")});
        EXPECT_EQ(mdm::DM, outer);
        EXPECT_EQ(mdm::ModuleDataUseCount, 1);
        return QVariant();
    });
    Openers().Register(QStringLiteral("ShowJournals205"), [&](const QVariantList& args) {
        nested = args.value(4).toString();
        EXPECT_EQ(mdm::DM, outer);
        EXPECT_EQ(mdm::ModuleDataUseCount, 2);
        EXPECT_TRUE(mdm::DM->MainDB.Connected());
        return QVariant();
    });
    EXPECT_EQ(run(QStringLiteral("1"), db->Path()), 0);
    EXPECT_EQ(nested, QStringLiteral("Формы ПОД-11, ПОД-12"));
    EXPECT_EQ(years, QStringLiteral("2022\r\n2023\r\n"));
    EXPECT_EQ(mdm::DM, nullptr);
    EXPECT_EQ(mdm::ModuleDataUseCount, 0);
    EXPECT_TRUE(Boxes.isEmpty()) << qPrintable(Boxes.join('\n'));
}

TEST_F(HydroShow, AnEmptyPathTakesTheConnectionOfTheIni)
{
    const QByteArray connection =
        "[DBPARAMS]\r\nPORT=0\r\nDBNAME=" + db->Path().toUtf8() + "\r\nUSER=SYSDBA\r\nPASSWORD=x\r\n";
    writeIni(connection + "[DEFPARAMS]\r\nKODP='0101'\r\n");
    mdm::ConnectionIniPath.clear();
    QString seen;
    Openers().Register(QStringLiteral("ShowWaterUse"), [&](const QVariantList&) {
        seen = DBName + QLatin1Char('|') + DBPassword + QLatin1Char('|') + PredprName;
        return QVariant();
    });
    run(QStringLiteral("1"), QString());   // the name is read for the code before Show sets its own
    EXPECT_EQ(seen, db->Path() + QStringLiteral("|x|Водоканал"));
    writeIni(connection + "[DEFPARAMS]\r\nKODP=0101\r\n");
    run(QStringLiteral("1"), QString());
    EXPECT_TRUE(seen.endsWith(QStringLiteral("|Водоканал")));
}

TEST_F(HydroShow, QueryRoutines)
{
    DBName = db->Path();
    mdm::OpenModuleData();
    QString text = QStringLiteral("kept");
    const QString rows = QStringLiteral("select ID from WP_POTR where KODP = '0101' order by ID");
    mdm::DM->GetMSQL(rows, {QStringLiteral("<>KZW and "), QStringLiteral("<>KZW ")}, text);
    EXPECT_EQ(text, QStringLiteral("1<>KZW and 2<>KZW and 3<>KZW "));
    mdm::DM->GetMSQL(QStringLiteral("select ID from WP_POTR where ID = '2'"), {QStringLiteral("a"), QStringLiteral("b")},
                     text);
    EXPECT_EQ(text, QStringLiteral("2b"));
    EXPECT_EQ(mdm::DM->GetIntSQL(QStringLiteral("select TIP from WP_POTR where ID = 'none'"), 7), 7);
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select TIP from WP_POTR where ID = 'none'")), QString());
    mdm::CloseModuleData();
}

// A template's query takes KODP from the module and any other parameter from the report variable of
// its name.
TEST_F(HydroShow, TemplateQueriesTakeTheContextAndTheVariables)
{
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/water/tests/templates")), folder.filePath(QStringLiteral("шаблоны")));
    ProgramPath = folder.path() + QLatin1Char('/');
    DBName = db->Path();
    CurKODP = QStringLiteral("0101");
    mdm::OpenModuleData();
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    PrintShownReportInto(pdf);
    PrintTemplate(QStringLiteral("paramcheck.dbr"), nullptr, QStringLiteral("ntab=Водоканал"));
    StopPrintingShownReports();
    mdm::CloseModuleData();
    UnloadReportLibrary();
    const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("0101 Водоканал"))) << qPrintable(text);
}

TEST_F(HydroShow, ChangeNoticeIsOneDatagram)
{
    QUdpSocket receiver;
    ASSERT_TRUE(receiver.bind(QHostAddress::LocalHost, 0));
    NoticePort = receiver.localPort();
    QStringList trace;
    SetTraceSink([&](const QString& line) { trace << line; });
    SendChangeNotice(QStringLiteral("POD11"), QStringLiteral("123"), QStringLiteral("77"), QStringLiteral("2024"),
                     QHostAddress::LocalHost);
    SetTraceSink(nullptr);
    // the trace tells the bytes sent
    EXPECT_TRUE(trace.join(QLatin1Char('\n')).contains(QStringLiteral("/ sendTo=24"))) << qPrintable(trace.join(QLatin1Char('\n')));
    ASSERT_TRUE(receiver.waitForReadyRead(2000));
    QByteArray datagram(64, '\0');
    datagram.resize(receiver.readDatagram(datagram.data(), datagram.size()));
    EXPECT_EQ(datagram, QByteArray("Vestra;POD11;123;77;2024"));
    EXPECT_EQ(datagram.size(), 24);

    NoticePort = 0;
    SendChangeNotice(QStringLiteral("POD11"), QStringLiteral("123"), QStringLiteral("77"), QStringLiteral("2024"),
                     QHostAddress::LocalHost);
    EXPECT_FALSE(receiver.waitForReadyRead(200));
}

TEST_F(HydroShow, ListenerFollowsThePortSetting)
{
    bool running = true;
    Openers().Register(QStringLiteral("ShowWaterUse"), [&](const QVariantList&) {
        running = ModuleDM() && ModuleDM()->ChangeListener().Running();
        return QVariant();
    });
    run(QStringLiteral("1"), db->Path());
    EXPECT_FALSE(running);   // PORT=0

    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
    const quint16 port = probe.localPort();
    probe.close();
    writeIni("[DBPARAMS]\r\nPORT=" + QByteArray::number(port) + "\r\n");
    Openers().Register(QStringLiteral("ShowWaterUse"), [&](const QVariantList&) {
        running = ModuleDM()->ChangeListener().Running();
        QUdpSocket sender;
        sender.writeDatagram(QByteArray("vestra;POD11;123;77;2024"), QHostAddress::LocalHost, port);
        QCoreApplication::processEvents();
        return QVariant();
    });
    run(QStringLiteral("1"), db->Path());
    EXPECT_TRUE(running);
}

TEST_F(HydroShow, OtherModuleTaskCarriesTheReadOnlyFlagAndExtra)
{
    installRecording(QStringLiteral(TEST_RECORDING), QStringLiteral("watchpost.so"));
    ProgramPath = folder.path() + QLatin1Char('/');
    DBName = db->Path();
    ShowOtherModuleTask(QStringLiteral("watchpost.dll"), QStringLiteral("5327"), true, QStringLiteral("abc"));
    EXPECT_TRUE(recorded().contains(QStringLiteral("5327;1;1;abc"))) << qPrintable(recorded());
    // the library gets the application window (none here) for the call and 0 after it
    const QStringList calls = recorded().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(calls.size(), 3) << qPrintable(recorded());
    EXPECT_TRUE(calls[0].startsWith(QStringLiteral("SetHandle(")));
    EXPECT_TRUE(calls[1].startsWith(QStringLiteral("Show|")));
    EXPECT_EQ(calls[2], QStringLiteral("SetHandle(null)"));
}

TEST_F(HydroShow, OtherModuleWithoutShowIsReported)
{
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_JBRIDGE)), folder.filePath(QStringLiteral("watchpost.so"))));
    ProgramPath = folder.path() + QLatin1Char('/');
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    ShowOtherModuleTask(QStringLiteral("watchpost.dll"), QStringLiteral("5327"), true, QString());
    EXPECT_EQ(seen.Text, QStringLiteral("Ошибка в DLL"));
}

}   // namespace
