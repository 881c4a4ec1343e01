// The exchange windows on a test database: a permit exported as a package and imported into the
// module's enterprise, the calculation import refusing another enterprise's package, and the host's
// import of an older calculation package converted into calculations.

#include "modules/airfee/core/DM.h"
#include "modules/airfee/core/ExportPayment.h"
#include "modules/airfee/ui/FeeShow.h"
#include "modules/airfee/ui/ImportPaymentForm.h"
#include "modules/airfee/ui/PermitExchangeForms.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace emissionfee;

namespace {

// A data packet of text fields (dates as yyyymmdd under "date", numbers under "r8").
QByteArray Packet(const QList<QPair<QByteArray, QByteArray>>& fields, const QList<QByteArray>& rows)
{
    // Rows are ready-made attribute strings pasted in unescaped, so a caller must keep quotes and
    // markup characters out of the values. String fields get a width of 250, wide enough for the
    // overlong permit number of a later test to fail at the database column and not at the packet.
    QByteArray text = R"(<?xml version="1.0" encoding="windows-1251"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)";
    for (const auto& field : fields)
        text += "<FIELD attrname=\"" + field.first + "\" fieldtype=\"" + field.second + "\""
                + (field.second == "string" ? " WIDTH=\"250\"" : "") + "/>";
    text += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    for (const QByteArray& row : rows)
        text += "<ROW " + row + "/>";
    return text + "</ROWDATA></DATAPACKET>";
}

// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not the
// calling test. The file is closed when the function returns, so the import reads complete
// contents.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every test has its own database and temporary folder, but the current enterprise, region and
// year are globals that tests change, so SetUp assigns them each time.
class ExchangeWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Permit 90 has two pollutants: 303 with a different value in each of its fifteen amount
        // columns, so that a mix-up shows, and 301 with PDG alone. The B0306 row supplies the NUM
        // 4 that the older package's line for 303 lacks.
        for (const char* statement : {
                 "insert into B0002 (KOD, SNAZ) values ('123', 'ООО «Ромашка»')",
                 "insert into B0002 (KOD, SNAZ) values ('0000002', 'Теплосеть')",
                 "insert into RAZRVBR (ID, KODP, REG, NUMREG, DATEV) values (90, '123', '50', '9/Р', '2015-01-10')",
                 "insert into VSV (ID, KDZV, PDS, PDG, YEAR1, YEAR2, YEAR3, YEAR4, YEAR5, YEAR6, KV1, KV2, KV3, KV4, "
                 "KV5, VSS, VSG) values (90, 303, 0.000125, 5.25, 1.5, 2.25, 3.125, 4.0625, 5.03125, 6.015625, 0.1, "
                 "0.2, 0.3, 0.4, 0.5, 0.007, 7.75)",
                 "insert into VSV (ID, KDZV, PDG) values (90, 301, 6)",
                 "insert into B0306 (ID, NUM, KDZV, NAMEZV, PDV) values (1020400000, 4, 303, 'Аммиак', 52)",
             })
            database.Exec(QString::fromUtf8(statement));
        database.Transaction().Commit();
        InstallFeeModuleData();
        OpenModuleConnection(database.Database().UserName, database.Database().Password, database.Path());
        CurKODP = QStringLiteral("123");
        CurRegion = QStringLiteral("50");
        CurYear = 2015;
    }
    void TearDown() override { CloseModuleConnection(); }

    // Commits before reading, so a test that calls this also makes its own earlier ExecSQL changes
    // permanent.
    QString sql(const QString& text)
    {
        DM->MainTR.CommitRetaining();
        return DM->GetSQL(text);
    }

    TempDatabase database;
    QTemporaryDir folder;
};

}   // namespace

TEST_F(ExchangeWindowsTest, PermitTravelsAsAPackageAndLoadsOnce)
{
    TExpRazrForm exporter(nullptr, QStringLiteral("90"));
    exporter.FolderEdit->setText(folder.path());
    // The second export meets the file of the first. The listing below must still show a single
    // file, so the package is overwritten and not saved under another name.
    for (int run = 0; run < 2; ++run) {
        TMessageBoxSeen done;
        // Set up before the call, because the box is modal and ExportPermit does not return until
        // it is closed.
        WhenMessageBox(done);
        exporter.ExportPermit();
        EXPECT_EQ(done.Text, QStringLiteral("Экспорт закончен"));
    }
    // The quotation marks « » of the enterprise's name are dropped from the file name, while the
    // label read from the package further down keeps them.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList({QStringLiteral("123  ООО Ромашка  Разрешение на выброс.vestra")}));
    const QString package = folder.filePath(QStringLiteral("123  ООО Ромашка  Разрешение на выброс.vestra"));

    // Another installation: the permit is not there; importing twice leaves one permit and its two
    // pollutants, in the module's region.
    DM->ExecSQL(QStringLiteral("delete from razrvbr"));
    // Pollutant 301 is deleted but 303 stays with zeroed amounts, so the import has to insert the
    // one and update the other.
    DM->ExecSQL(QStringLiteral("delete from vsv where id=90 and kdzv=301"));
    DM->ExecSQL(QStringLiteral("update vsv set pds=0, pdg=0, year1=0, year2=0, year3=0, year4=0, year5=0, year6=0, kv1=0, "
                               "kv2=0, kv3=0, kv4=0, kv5=0, vss=0, vsg=0 where id=90"));
    // Differs from region 50, under which the permit was exported; the imported permit must carry
    // 5001.
    CurRegion = QStringLiteral("5001");
    // The first run creates the permit, the second finds it in place and must not double it or its
    // pollutants.
    for (int run = 0; run < 2; ++run) {
        TImpRazrForm importer(nullptr);
        importer.SetPackageFile(package);
        // 36 is the kind of a permit package, the same number that the next test writes as Code in
        // its table list.
        EXPECT_EQ(importer.Kind(), 36);
        EXPECT_TRUE(importer.ImportButton->isEnabled());
        EXPECT_EQ(importer.PackageLabel->text(), QStringLiteral("123  ООО «Ромашка»  Разрешение на выброс"));
        TMessageBoxSeen done;
        WhenMessageBox(done);
        EXPECT_TRUE(importer.ImportPermitPackage());
        EXPECT_EQ(done.Text, QStringLiteral("Перенос данных закончен"));
    }
    EXPECT_EQ(sql(QStringLiteral("select count(*) || ':' || list(kodp || '/' || reg || '/' || numreg) from razrvbr")),
              QStringLiteral("1:123/5001/9/Р"));
    EXPECT_EQ(sql(QStringLiteral("select list(kdzv) from (select kdzv from vsv where id=90 order by kdzv)")),
              QStringLiteral("301,303"));
    // Every amount of the pollutant comes back from its own column.
    QStringList amounts;
    // The cast gives every amount six decimals, enough to show 0.000125 and 6.015625 exactly. As
    // all fifteen values differ, a value landing in a neighbouring column changes the joined text.
    for (const char* column : {"pds", "pdg", "year1", "year2", "year3", "year4", "year5", "year6", "kv1", "kv2", "kv3",
                               "kv4", "kv5", "vss", "vsg"})
        amounts << sql(QStringLiteral("select '' || cast(%1 as numeric(18,6)) from vsv where id=90 and kdzv=303")
                           .arg(QLatin1String(column)));
    EXPECT_EQ(amounts.join(QLatin1Char(' ')),
              QStringLiteral("0.000125 5.250000 1.500000 2.250000 3.125000 4.062500 5.031250 6.015625 0.100000 0.200000 "
                             "0.300000 0.400000 0.500000 0.007000 7.750000"));

    // Another enterprise's package asks first; "Нет" changes nothing.
    CurKODP = QStringLiteral("0000002");
    TImpRazrForm other(nullptr);
    other.SetPackageFile(package);
    TMessageBoxSeen question;
    WhenMessageBox(question);
    // The result is true even though the permit is not moved, so only the KODP read from the
    // database tells that nothing changed.
    EXPECT_TRUE(other.ImportPermitPackage());
    EXPECT_TRUE(question.Text.startsWith(QStringLiteral("Коды предприятий не совпадают.\r\nПри загрузке разрешение из "
                                                        "предприятия с кодом 123\r\n будет перенесено в предприятие 0000002 Теплосеть")));
    EXPECT_EQ(sql(QStringLiteral("select kodp from razrvbr")), QStringLiteral("123"));
}

TEST_F(ExchangeWindowsTest, SkippingAllFieldErrorsCoversEveryTableOfTheImport)
{
    // An index chosen in its folder: the permit's number is too long for its column, and the second
    // table repeats a pollutant.
    WriteFile(folder.filePath(QStringLiteral("TableList.inf")),
              "Caption=x\r\nLabel=x\r\nCode=36\r\nUPDATE1=1,ID\r\nUPDATE2=2,ID\r\nTable1=razrvbr.xml\r\nTable2=vsv.xml\r\nTables=2\r\n");
    // The 60 digits make row 91 fail, while row 92 is valid and shows that the import goes on
    // after a skipped row.
    WriteFile(folder.filePath(QStringLiteral("razrvbr.xml")),
              Packet({{"ID", "string"}, {"KODP", "string"}, {"NUMREG", "string"}},
                     {"ID=\"91\" KODP=\"123\" NUMREG=\"" + QByteArray(60, '7') + "\"",
                      "ID=\"92\" KODP=\"123\" NUMREG=\"92/Р\""}));
    // The second row repeats ID 92 with pollutant 303, which brings the second error in another
    // table than the first.
    WriteFile(folder.filePath(QStringLiteral("vsv.xml")), Packet({{"ID", "string"}, {"KDZV", "string"}},
                                                                 {"ID=\"92\" KDZV=\"303\"", "ID=\"92\" KDZV=\"303\""}));
    TImpRazrForm importer(nullptr);
    importer.SetPackageFile(folder.filePath(QStringLiteral("TableList.inf")));
    int questions = 0;
    TMessageBoxSeen done;
    // Runs when the error window opens. The handler for the closing message is set before the
    // click, since the click lets the import run on to that message.
    WhenModal([&](QWidget* window) {
        ++questions;
        WhenMessageBox(done);
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->text() == QStringLiteral("Пропустить все"))
                button->click();
    });
    EXPECT_TRUE(importer.ImportPermitPackage());
    // Two rows fail, one in each table, yet there is one question: the answer given for the first
    // table also holds for the second.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(done.Text, QStringLiteral("Перенос данных закончен"));
    // The condition leaves out the fixture's permit 90. Row 91 was skipped and 92 loaded.
    EXPECT_EQ(sql(QStringLiteral("select list(id) from razrvbr where id>90")), QStringLiteral("92"));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from vsv where id=92")), QStringLiteral("1"));
    // The unpacked folder keeps its files.
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("vsv.xml"))));
}

TEST_F(ExchangeWindowsTest, CalculationImportTakesOnlyTheWindowsEnterprise)
{
    DM->ExecSQL(QStringLiteral("insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV) values (1, '123', '50', 2015, 0)"));
    TPaymentExport exporter(&DM->MainDB, &DM->MainTR);
    exporter.OpenCalculations();
    // Export returns the path without its extension, so the extension is added to get the name of
    // the file.
    const QString package = exporter.Export(folder.path(), QString(), QStringLiteral("Ромашка"), QString())
                            + PaymentPackageExtension;
    CurKODP = QStringLiteral("0000002");
    TImportPaymentForm window(nullptr);
    // Turns on the comparison of the package's enterprise with the current one, on which the
    // refusal below depends.
    window.Import.CheckNatureUser = true;
    window.FolderEdit->setText(package);
    TMessageBoxSeen refused;
    WhenMessageBox(refused);
    window.InspectPackage();
    EXPECT_EQ(refused.Text, QStringLiteral("В файле находятся данные другого природопользователя."));
    EXPECT_FALSE(window.ExpButton->isEnabled());

    // Window and package stay the same and only the current enterprise changes, so InspectPackage
    // must compare with the value of the moment and not one kept from when the window was built.
    CurKODP = QStringLiteral("123");
    window.InspectPackage();
    EXPECT_TRUE(window.ExpButton->isEnabled());
    EXPECT_TRUE(window.PredprLabel->text().contains(QStringLiteral("Природопользователь: Ромашка")));
    TMessageBoxSeen done;
    WhenMessageBox(done);
    window.ExpActExecute();
    EXPECT_EQ(done.Text, QStringLiteral("Данные успешно загружены"));
    // The exported calculation is still in the database, so a count of 1 means that it was
    // replaced and not added again. The insert above gave no FORM_KIND; the 4 is there after the
    // import.
    EXPECT_EQ(sql(QStringLiteral("select count(*) || ':' || min(form_kind) from payment_air")), QStringLiteral("1:4"));
}

TEST_F(ExchangeWindowsTest, HostImportsAnOlderPackageAndConvertsIt)
{
    const QString dir = folder.path() + QLatin1Char('/');
    // Code=1 has to match the number before the semicolon in the task string passed to
    // RunAfterImportData; the last call of this test passes 36 for the same list and gets 0.
    WriteFile(dir + QStringLiteral("TableList.inf"),
              "Caption=x\r\nCode=1\r\nTable1=B0308R.XML\r\nTable2=B0308RZV.XML\r\nTable3=B0308.XML\r\nTables=3\r\n");
    WriteFile(dir + QStringLiteral("spisok.xml"), Packet({{"KODP", "string"}}, {"KODP=\"123\""}));
    // Permit 1 is a temporary agreement (NOTR 1): no permit, lines without amounts.
    WriteFile(dir + QStringLiteral("B0308R.XML"),
              Packet({{"ID", "string"}, {"KODP", "string"}, {"NUMREG", "string"}, {"DATEV", "date"}, {"DATEEND", "date"},
                      {"REG", "string"}, {"NOTR", "string"}},
                     {"ID=\"2\" KODP=\"123\" NUMREG=\"2/S\" DATEV=\"20150101\" DATEEND=\"20151231\" REG=\"50\" NOTR=\"0\"",
                      "ID=\"1\" KODP=\"123\" NUMREG=\"1/V\" DATEV=\"20140101\" DATEEND=\"20141231\" REG=\"50\" NOTR=\"1\""}));
    WriteFile(dir + QStringLiteral("B0308RZV.XML"),
              Packet({{"ID", "string"}, {"KODP", "string"}, {"KDZV", "string"}, {"PDV", "r8"}, {"VSV", "r8"}},
                     {"ID=\"2\" KODP=\"123\" KDZV=\"303\" PDV=\"8\" VSV=\"0\"",
                      "ID=\"1\" KODP=\"123\" KDZV=\"301\" PDV=\"4\" VSV=\"0\""}));
    // The line for 303 has no NUM and the one for 301 has 7. Neither carries a PDV, so a PDV found
    // after the import comes from the permit's pollutants.
    WriteFile(dir + QStringLiteral("B0308.XML"),
              Packet({{"ID", "string"}, {"KODP", "string"}, {"YEAR_", "string"}, {"KV", "string"}, {"KDZV", "string"},
                      {"NUM", "string"}, {"MOG", "r8"}},
                     {"ID=\"2\" KODP=\"123\" YEAR_=\"2015\" KV=\"1\" KDZV=\"303\" MOG=\"1.5\"",
                      "ID=\"1\" KODP=\"123\" YEAR_=\"2015\" KV=\"1\" KDZV=\"301\" NUM=\"7\" MOG=\"2\""}));
    // Removes the fixture's permit 90, so the count below sees imported permits alone. The host's
    // entry point is given the user, password and path and not this transaction, hence the commit.
    DM->ExecSQL(QStringLiteral("delete from razrvbr"));
    DM->MainTR.CommitRetaining();

    EXPECT_EQ(RunAfterImportData(database.Database().UserName, database.Database().Password, database.Path(),
                                 QStringLiteral("1;") + dir + QStringLiteral("TableList.inf")),
              1);
    // Of the two permits in the package only 2/S arrives, as 1/V has NOTR 1.
    EXPECT_EQ(sql(QStringLiteral("select count(*) || ':' || min(numreg) from razrvbr")), QStringLiteral("1:2/S"));
    // Each item reads pollutant/NUM/PDV/CONVERT. The 301 line keeps its NUM 7 and has no PDV,
    // because its permit was the temporary agreement. The 303 line takes NUM 4 from B0306 and PDV
    // 2, a fourth of the permit's 8 for one quarter. CONVERT 1 marks both as converted.
    EXPECT_EQ(sql(QStringLiteral("select list(kdzv || '/' || num || '/' || coalesce(cast(pdv as integer), '-') || '/' || "
                                 "convert, ' ') from (select * from b0308 order by kdzv)")),
              QStringLiteral("301/7/-/1 303/4/2/1"));
    // Two imported lines give two pollutant rows, so the line without a permit is converted as
    // well.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from payment_air_poll")), QStringLiteral("2"));

    // A package of another kind is refused without importing anything.
    EXPECT_EQ(RunAfterImportData(database.Database().UserName, database.Database().Password, database.Path(),
                                 QStringLiteral("36;") + dir + QStringLiteral("TableList.inf")),
              0);
}

TEST_F(ExchangeWindowsTest, HostExportsThroughTheWindowAndRefusesAFileThatIsNoPackage)
{
    // KV 2 agrees with the last digit of task 3102 below; a calculation of another period would
    // not be the one asked for.
    DM->ExecSQL(QStringLiteral("insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV) values (1, '123', '50', 2015, 2)"));
    DM->MainTR.CommitRetaining();
    TMessageBoxSeen saved;
    // RunNewExport shows its window modally, so the button has to be pressed from this callback.
    // The handler for the message is set first, because the click itself brings the message up.
    WhenModal([&saved](QWidget* window) {
        WhenMessageBox(saved);
        if (auto* button = window->findChild<QPushButton*>(QStringLiteral("ExpButton")))
            button->click();
    });
    // The period is the task number's last digit, the folder the task string's fourth item.
    EXPECT_EQ(RunNewExport(database.Database().UserName, database.Database().Password, database.Path(),
                           QStringLiteral("123"), QStringLiteral("2015"), QStringLiteral("50"),
                           QStringLiteral("3102;0;0;") + folder.path()),
              1);
    EXPECT_TRUE(saved.Text.startsWith(QStringLiteral("Данные успешно сохранены в файл:\r\n"))) << saved.Text.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.kvpkg")}).size(), 1);

    // No file of this name was written to the folder, and the import reports that with 0 where a
    // completed run gives 1.
    EXPECT_EQ(RunNewImport(database.Database().UserName, database.Database().Password, database.Path(),
                           folder.filePath(QStringLiteral("none.kvpkg"))),
              0);
}
