// The import of a version 3.6 project package: the load steps over a small package with a waste that
// the enterprise's list holds twice, a second import of the same package, imports that fail and
// leave the project as it was, the enterprise check, and the window's checks of the package, its
// sections and the journal.
//   QT_QPA_PLATFORM=offscreen build/bin/limit_imports_tests --gtest_filter='OldPackage*'

#include "MessageBoxWatch.h"
#include "Packages2tp.h"
#include "WasteFixture.h"

#include "modules/waste/core/imports/OldPackage.h"
#include "modules/waste/ui/imports/OldLoaderAct.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

using TPackets = QList<std::pair<QString, QString>>;   // file name, packet text

// Turns "NAME=value" items into the attributes of one row. The split is at the first "=", so a
// value may itself contain that character, and quotes or angle brackets in a value are escaped.
// "ISPOST=" gives an attribute with an empty value, which differs from leaving the item out.
QString Row(const QStringList& pairs)
{
    QStringList attributes;
    for (const QString& pair : pairs)
        attributes << pair.section(QLatin1Char('='), 0, 0) + QStringLiteral("=\"") +
                          pair.section(QLatin1Char('='), 1).toHtmlEscaped() + QLatin1Char('"');
    return attributes.join(QLatin1Char(' '));
}

// A packet of string fields, the fields taken from the rows' "NAME=value" items.
QString Packet(const QList<QStringList>& rows)
{
    // Fields are collected over all rows in order of first appearance, without duplicates. A row
    // may lack some of them: in klotx.xml the row ID=1005 has no KTV, yet KTV is declared because
    // the other rows have it.
    QStringList fields, texts;
    for (const QStringList& row : rows) {
        for (const QString& pair : row)
            if (!fields.contains(pair.section(QLatin1Char('='), 0, 0)))
                fields << pair.section(QLatin1Char('='), 0, 0);
        texts << Row(row);
    }
    return TestPacket(fields, texts);
}

// The package of enterprise 0000001: four wastes, two of them of one code (not recodable).
TPackets SamplePackets(const QString& kod = QStringLiteral("0000001"))
{
    // Tests replace packets by position: 0 is b0002.xml, 1 is klotx.xml and 4 is lim_harprpr.xml,
    // so a new packet belongs at the end. ID1 links a row to its parent: 3001 and 4001 hang on
    // 2001 and 5001 on 4001, while 5002 points to 9999, which no row has.
    return {
        {"b0002.xml", Packet({{"KOD=" + kod, "INN=7701000001"}})},
        {"klotx.xml", Packet({{"ID=1001", "KTV=40211001624", "NAME=Спецодежда"},
                              {"ID=1002", "KTV=73310001724", "NAME=Мусор"},
                              {"ID=1003", "KTV=91920401603", "NAME=Ветошь"},
                              {"ID=1004", "KTV=91920401603", "NAME=Ветошь 2"},
                              {"ID=1005", "NAME=Без кода"}})},
        {"lim_phsv.xml", Packet({{"ID=2001", "KTV=40211001624", "ISPOST=", "SRPH=12,5", "KF_PL=0,5", "KOR=1", "NORMPRED=3",
                                  "PER_REAL=12,5"},
                                 {"ID=2002", "KTV=73310001724", "ISPOST=1"},
                                 {"ID=2003", "KTV=91920401603", "ISPOST=0"}})},
        {"lim_phsv2.xml", Packet({{"ID=3001", "ID1=2001", "NAME=Ткань", "SOST=80"}, {"ID=3002", "ID1=2003", "NAME=Масло"}})},
        {"lim_harprpr.xml", Packet({{"ID=4001", "ID1=2001", "KTP=01", "CODE=5", "NAME=Сжигание", "POSV=1", "PPER=1"},
                                    {"ID=4002", "ID1=2003", "KTP=02", "CODE=7", "NAME=Передача"}})},
        {"lim_harprob.xml", Packet({{"ID=5001", "ID1=4001", "KOB=3", "IN_=7"}, {"ID=5002", "ID1=9999"}})},
        {"lim_post1.xml", Packet({{"ID=6001", "ID1=2002", "NDOG=15", "DDOG=01.02.2008", "NAIM=ООО Сбор", "KDO=1",
                                   "KCP=3", "KOLOTX=2,5"}})},
        {"lim_msb.xml", Packet({{"ID=7001", "KOD=111", "MARK=+", "KOLPR=1"}, {"ID=7002", "KOD=222", "MARK="}})},
        {"lim_mb.xml", Packet({{"ID=8001", "KOD=333", "KTVVOD=40211001624", "KTVPER=99999999999", "PERVOD=1"}})},
        {"lim_mb1.xml", Packet({{"ID=8101", "ID1=8001", "KOD=444"}})},
        {"lim_vrhr1.xml", Packet({{"ID=9001", "ID1=2001", "KOD=1", "VK_OB=10"}, {"ID=9002", "ID1=2003", "KOD=2"}})},
    };
}

// Without the Table1 line the archive still holds its packets, but its list names no table; the
// window test uses that as an incomplete package.
QString TableList(bool withTable = true)
{
    QString text = QStringLiteral("Caption=ПНООЛР 2008\r\nCode=56\r\n");
    if (withTable)
        text += QStringLiteral("Table1=klotx.xml\r\n");
    return text;
}

// The package as a .zlb archive in the folder.
QString MakeZlb(const QString& folder, const QString& name, const TPackets& packets, const QString& tableList = TableList())
{
    const QString source = folder + QStringLiteral("/src-") + name + QLatin1Char('/');
    QDir().mkpath(source);
    QStringList files;
    // The local QFile closes at the end of every call, so the text is on disk before the archive
    // is made. The order of the calls is also the order of the files in the archive.
    const auto write = [&](const QString& file, const QString& text) {
        QFile out(source + file);
        out.open(QIODevice::WriteOnly);
        out.write(ToWin1251(text));
        files << out.fileName();
    };
    write(QStringLiteral("TableList.inf"), tableList);
    for (const auto& [file, text] : packets)
        write(file, text);
    return ArchiveFiles(folder + QLatin1Char('/') + name, files, source);
}

QString Value(const char* sql, const QVariantList& params = {})
{
    return DM->GetSqlValue(QString::fromUtf8(sql), params);
}

class OldPackageTest : public WasteFixture
{
public:
    // A fatal failure here keeps the test body from running, so no package is written into an
    // invalid folder.
    void SetUp() override
    {
        UseHeadEnterprise();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { FreeDataModule(); }

    // Reads a package for the current enterprise and imports it into the project, by default with
    // all six sections. The outcome goes to lastResult and the log is returned, so a test that
    // imports twice must check lastResult before it is overwritten.
    QStringList Import(const QString& package, const QString& project, const TOldSections& sections = {true, true, true, true, true, true})
    {
        TOldPackage old;
        old.Read(package, WS.Kodp);
        // EnterpriseMark is set when the package is not the current enterprise's own. The check
        // does not stop the import; it only fails the test.
        EXPECT_FALSE(old.EnterpriseMark);
        QStringList log;
        lastResult = ImportOldPackage(old, sections, {project, WS.Kodp, WS.Region}, [&](const QString& line) { log << line; })
                         .Loaded;
        return log;
    }

    // The archives live here and go away together with the test object.
    QTemporaryDir folder;
    bool lastResult = false;
};

TEST_F(OldPackageTest, StepsLoadTheSampleAndLogTheirCounts)
{
    const QString package = MakeZlb(folder.path(), QStringLiteral("p.zlb"), SamplePackets());
    const QStringList log = Import(package, QStringLiteral("500"));
    EXPECT_TRUE(lastResult);
    // Four of five wastes load because 1005 has no code. Code 91920401603 belongs to both 1003 and
    // 1004, so 2003 is skipped, leaving two property records, and component 3002 falls away with
    // it. Equipment is one because 5002 points to a process that does not exist.
    EXPECT_EQ(log, (QStringList{
                       "=== Загрузка списка отходов, состава и физико-химических свойств ===",
                       "Загружено 4 отходов",
                       "Загружены физико-химические свойства для 2 отходов",
                       "Загружены 1 компонентов отходов",
                       "Загружены 1 техпроцессов",
                       "=== Сбор,переработка,обезвреживание,захоронение отходов ===",
                       "Загружены 1 отходов поступающих от сторонних организаций",
                       "Загружены 1 договоров с поставщиками отходов",
                       "=== Характеристика технологии производства и технологического оборудования ===",
                       "Загружены 1 отходов образовавшихся на предприятии",
                       "Загружены 2 техпроцессов",
                       "Загружено 1 единиц оборудования",
                       "=== Материально-сырьевой баланс. Движение сырья, материалов ===",
                       "Загружено 2 единиц сырья",
                       "=== Материальный баланс технологических процессов ===",
                       "Загружено 1 техпроцессов",
                       "Загружено 1 видов использования",
                       "=== Характеристика мест временного хранения (накопления) отходов ===",
                       "Загружено 1 объектов временного хранения (накопления) отходов",
                   }))
        << log.join(QLatin1Char('\n')).toStdString();
    // the waste with an empty ISPOST is formed at the enterprise; the received one is kind 1; the
    // waste of two list rows got no record at all
    EXPECT_EQ(Value("select ID_WASTE || '/' || WKIND from LIMIT_PHSV where ID = 2001"), "1001/2");
    // 2002 came with ISPOST=1 and code 73310001724, which leads to waste 1002 and kind 1.
    EXPECT_EQ(Value("select ID_WASTE || '/' || WKIND from LIMIT_PHSV where ID = 2002"), "1002/1");
    // The next three zeros have one cause: 2003 carries the code of two list rows and gets no
    // record, so component 3002 and process 4002, which refer to it, have nothing to hang on in
    // these tables.
    EXPECT_EQ(Value("select count(*) from LIMIT_PHSV where ID = 2003"), "0");
    EXPECT_EQ(Value("select count(*) from B1001KOM where ID = 3002"), "0");
    EXPECT_EQ(Value("select count(*) from ISXPR where ID = 4002"), "0");
    EXPECT_EQ(Value("select count(*) from WASTE_TEMPSTORE where ID_LIMIT = 500"), "1");
    // Both storage places, 9001 and 9002, enter the enterprise's list, but just one is tied to the
    // project: 9002 belongs to the skipped 2003.
    EXPECT_EQ(Value("select count(*) from WASTE_KLTEMPSTORE where KODP = '0000001'"), "2");
    // a decimal comma, the mark "+", an unmatched waste code and the attributes of a process
    EXPECT_EQ(Value("select count(*) from B1001OT where ID1 = 1001 and SRPH = 12.5 and WP = 0.5"), "1");
    // "12,5" in the packet has to arrive as the number 12.5, otherwise the comparison finds no
    // row.
    EXPECT_EQ(Value("select count(*) from WASTE_TRANSPORT where IDM = 1001 and ID_LIMIT = 500 and PER_REAL = 12.5"), "1");
    // One packet value, KOLOTX "2,5", is expected in two columns, KOLOTX and FACT.
    EXPECT_EQ(Value("select count(*) from WASTE_PURPOSES p join WASTE_SUPPLIERS s on s.ID = p.IDM "
                    "where s.IDDOG = 6001 and p.KOLOTX = 2.5 and p.FACT = 2.5"),
              "1");
    // The mark "+" becomes SEL 1, and the empty mark of 7002 becomes 0.
    EXPECT_EQ(Value("select SEL from WASTE_RAWMATERIAL where ID = 7001"), "1");
    EXPECT_EQ(Value("select SEL from WASTE_RAWMATERIAL where ID = 7002"), "0");
    // KTVVOD 40211001624 is the code of waste 1001, while 99999999999 matches no waste. coalesce
    // turns a null reference into 0, which gives "1001/0".
    EXPECT_EQ(Value("select coalesce(ID_WASTE1, 0) || '/' || coalesce(ID_WASTE5, 0) from WASTE_RAWMATWASTE w "
                    "join WASTE_RAWTECHNO t on t.ID = w.ID where t.IDM = 8001"),
              "1001/0");
    // 8101 names 8001 as its parent, and the product is reached through the process row whose IDM
    // is 8001.
    EXPECT_EQ(Value("select count(*) from WASTE_RAWMATPROD p join WASTE_RAWTECHNO t on t.ID = p.IDM where t.IDM = 8001"), "1");
    // The inner select sorts the attributes so that the joined text comes out in a fixed order.
    EXPECT_EQ(Value("select list(ATTRIB) from (select ATTRIB from WASTE_ATTRIBUTE where IDM = 4001 order by ATTRIB)"), "1,5");
    EXPECT_EQ(Value("select DATEDOG from INVDOG where ID = 6001"), "01.02.2008");
    // the import ends without recodings of its project
    EXPECT_EQ(Value("select count(*) from WASTE_RECODE where ID_PROJECT = 500"), "0");

    // the operations of the processes' purposes: the second import replaces them, whether the section's
    // clearing took them (4001, of a waste record of the project) or the process's own purposes (4002)
    const char* operations = "select list(IDM || ':' || KCP || ':' || NAME || ':' || OTYPE, ' ') "
                             "from (select * from WASTE_PURPOPERATE order by IDM)";
    // Each entry reads parent, operation code, name and type: 4001 has CODE=5 and the name
    // Сжигание. 4002 appears here although it has no row in ISXPR. The text is kept for comparison
    // after the second import.
    const QString firstOperations = Value(operations);
    EXPECT_EQ(firstOperations, "4001:5:Сжигание:2 4002:7:Передача:2");

    // a second import keeps one row per identifier and one supplier per waste, project and contract
    Import(package, QStringLiteral("500"));
    // Duplicated operations would lengthen this text and lost ones would shorten it, so equality
    // covers both.
    EXPECT_EQ(Value(operations), firstOperations);
    EXPECT_TRUE(lastResult);
    // 1001 to 1004 are the identifiers loaded the first time; a count of 4 means that the second
    // import replaced the rows and did not add to them.
    EXPECT_EQ(Value("select count(*) from KLOTX where ID between 1001 and 1004"), "4");
    EXPECT_EQ(Value("select count(*) from WASTE_SUPPLIERS where IDDOG = 6001 and ID_LIMIT = 500"), "1");
    EXPECT_EQ(Value("select count(*) from WASTE_ACCOMODATION where ID_LIMIT = 500"), "1");
}

TEST_F(OldPackageTest, AMissingPacketOfAnArchiveEndsTheImport)
{
    TPackets packets = SamplePackets();
    // Takes out the packet with the suppliers' contracts, while the packets of the earlier steps
    // stay in the archive.
    packets.removeIf([](const auto& packet) { return packet.first == QLatin1String("lim_post1.xml"); });
    const QStringList log = Import(MakeZlb(folder.path(), QStringLiteral("short.zlb"), packets), QStringLiteral("501"));
    EXPECT_FALSE(lastResult);
    // The last five lines show where it stopped: the received waste was still counted, then the
    // contract step found no packet, and the closing lines report the error and the undoing.
    EXPECT_EQ(log.mid(log.size() - 5),
              (QStringList{"=== Сбор,переработка,обезвреживание,захоронение отходов ===",
                           "Загружены 1 отходов поступающих от сторонних организаций", "Неверные данные для импорта",
                           "=== Ошибка импорта данных ===", "Загруженные данные отменены, проект остался прежним"}));
    // Property records had already been loaded for project 501 by then, so a zero shows that the
    // finished steps were undone too.
    EXPECT_EQ(Value("select count(*) from LIMIT_PHSV where ID_LIMIT = 501"), "0");
}

// Every row of the tables an import writes, in a fixed order.
QStringList Snapshot()
{
    QStringList rows;
    // The rollback test sees just the tables named here. When an import starts to write another
    // table, it has to be added, or its leftover rows go unnoticed.
    for (const char* table : {"KLOTX", "WASTE_RECODE", "B1001OT", "B1001KOM", "ISXPR", "LIMIT_PHSV", "INVDOG",
                              "WASTE_SUPPLIERS", "WASTE_PURPOSES", "WASTE_PURPOPERATE", "WASTE_ACCOMODATION",
                              "WASTE_TRANSPORT", "WASTE_TECHNO", "WASTE_ATTRIBUTE", "WASTE_EQUIPMENT", "WASTE_RAWMATERIAL",
                              "WASTE_RAWTECHNO", "WASTE_RAWMATWASTE", "WASTE_RAWMATPROD", "WASTE_KLTEMPSTORE",
                              "WASTE_TEMPSTORE"}) {
        // Reads through the data module's own database and transaction.
        TIBSQL query(&DM->MainDB, &DM->MainTR);
        query.SetSQL(QStringLiteral("select * from ") + QLatin1String(table));
        QStringList tableRows;
        for (query.ExecQuery(); !query.Eof(); query.Next()) {
            // The table name leads every row, so equal rows of two tables stay distinct and a test
            // can filter by "LIMIT_PHSV|".
            QStringList values{QLatin1String(table)};
            for (int i = 0; i < query.FieldCount(); ++i)
                values << query.Fields(i).AsString();
            tableRows << values.join(QLatin1Char('|'));
        }
        // A select without an order by promises no row order; sorting makes two snapshots of the
        // same data compare equal.
        tableRows.sort();
        rows << tableRows;
    }
    return rows;
}

TEST_F(OldPackageTest, AFailingStepRollsTheWholeImportBack)
{
    // the package's identifiers are the project's own: its rows are replaced on a second import
    Import(MakeZlb(folder.path(), QStringLiteral("first.zlb"), SamplePackets()), QStringLiteral("500"));
    ASSERT_TRUE(lastResult);
    const QStringList before = Snapshot();
    // Without this check two empty snapshots would also be equal, and the comparison at the end
    // would prove nothing.
    ASSERT_FALSE(before.filter(QStringLiteral("LIMIT_PHSV|")).isEmpty());

    // the fourth step meets an identifier the database cannot take, after three steps and the
    // section clearings have written
    TPackets packets = SamplePackets();
    // Position 1 is klotx.xml. Waste 1101 is not in the first package, so if the first step were
    // not undone, it would show up as an extra KLOTX row.
    packets[1].second = Packet({{"ID=1101", "KTV=40211001625", "NAME=Новый"}});
    // Position 4 is lim_harprpr.xml. "нет" is not a number, so the row cannot be stored under this
    // identifier.
    packets[4].second = Packet({{"ID=нет", "ID1=2001", "KTP=01"}});
    const QStringList log = Import(MakeZlb(folder.path(), QStringLiteral("bad.zlb"), packets), QStringLiteral("500"));
    EXPECT_FALSE(lastResult);
    // Keeps the index size - 3 below within the list. That line names the packet that failed, and
    // two closing lines follow it.
    ASSERT_GE(log.size(), 3);
    EXPECT_TRUE(log[log.size() - 3].startsWith(QStringLiteral("Ошибка загрузки lim_harprpr.xml: "))) << log.join('\n').toStdString();
    EXPECT_EQ(log.last(), QStringLiteral("Загруженные данные отменены, проект остался прежним"));
    // Covers both directions: nothing of the second package remains, and the rows of project 500
    // that the section clearings removed are back.
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(OldPackageTest, TheEnterpriseIsMatchedWholeAndStepOneKeepsOtherEnterprisesWastes)
{
    struct Case
    {
        const char* kod;
        const char* inn;
        bool accepted;
    };
    // The current code is 0000001. "1" is refused although it is the same number, and "00000011"
    // and "70000001" are refused although they contain the code. Spaces around it do not matter,
    // and with an empty KOD the code may stand in INN instead.
    for (const Case& c : {Case{"0000001", "", true}, Case{"1", "", false}, Case{"00000011", "", false},
                          Case{"", "0000001", true}, Case{"", "70000001", false}, Case{" 0000001 ", "", true}}) {
        TPackets packets = SamplePackets();
        packets[0].second = Packet({{QStringLiteral("KOD=") + c.kod, QStringLiteral("INN=") + c.inn}});
        TOldPackage old;
        // Code and INN go into the archive's name, so the cases do not write over one another in
        // the shared folder.
        old.Read(MakeZlb(folder.path(), QStringLiteral("k%1-%2.zlb").arg(c.kod, c.inn).simplified(), packets), WS.Kodp);
        EXPECT_EQ(old.EnterpriseMark, !c.accepted) << c.kod << " / " << c.inn;
    }

    // a waste of another enterprise under an identifier of the package
    DM->ExecSql(QStringLiteral("insert into KLOTX (ID, KTV, NAME, KODP) values (1901, '1', 'Чужой', '0000009')"));
    TPackets packets = SamplePackets();
    // The package now brings its own waste under identifier 1901, which the other enterprise's row
    // already holds.
    packets[1].second = Packet({{"ID=1901", "KTV=40211001624", "NAME=Спецодежда"}});
    Import(MakeZlb(folder.path(), QStringLiteral("clash.zlb"), packets), QStringLiteral("503"));
    // The import fails as a whole instead of taking over the row, whose name and owner are checked
    // next.
    EXPECT_FALSE(lastResult);
    EXPECT_EQ(Value("select NAME || '/' || KODP from KLOTX where ID = 1901"), "Чужой/0000009");
    // The row was inserted outside the import and outlives its failure, so the test has to remove
    // it itself.
    DM->ExecSql(QStringLiteral("delete from KLOTX where ID = 1901"));
}

// Runs the window over the same sample packages, with the folder and the helpers taken from the
// import tests.
class OldLoaderActTest : public OldPackageTest
{
public:
    // Stands in for the file dialog and then triggers the window's own command, so the package
    // goes through the same checks as a user's choice. The path is captured by copy because the
    // window keeps the function after this call returns.
    void Choose(TOldLoaderAct& window, const QString& path)
    {
        window.ChooseFile = [path](const QString&) { return path; };
        window.FolderAct->trigger();
    }
};

TEST_F(OldLoaderActTest, TheImportIsOfferedOnlyForTheEnterprisesOwnCompletePackage)
{
    TOldLoaderAct window(QStringLiteral("510"));
    EXPECT_FALSE(window.ExpAct->isEnabled());
    // The packets are complete here and only the card's code 0000009 differs, so the refusal comes
    // from the enterprise check.
    Choose(window, MakeZlb(folder.path(), QStringLiteral("other.zlb"), SamplePackets(QStringLiteral("0000009"))));
    EXPECT_FALSE(window.ExpAct->isEnabled());
    EXPECT_EQ(window.PackageLabel->text(), QStringLiteral("Загрузить можно только данные из ПНООЛР по АО \"Демохимзавод\""));

    // With this CONST row the window accepts the package of another enterprise.
    DM->ExecSql(QStringLiteral("insert into CONST (ID, VAL) values (50339, '1')"));
    // The archive made above is still in the folder. It is chosen again because the state of the
    // command is settled when a package is chosen.
    Choose(window, folder.path() + QStringLiteral("/other.zlb"));
    EXPECT_TRUE(window.ExpAct->isEnabled());
    // The second part of the label is the Caption line of TableList.inf.
    EXPECT_EQ(window.PackageLabel->text(), QStringLiteral("ПНООЛР: ПНООЛР 2008"));
    // Removed so that the setting does not carry over into later checks.
    DM->ExecSql(QStringLiteral("delete from CONST where ID = 50339"));

    // This package is the enterprise's own, so what keeps the command disabled is the list without
    // a table.
    Choose(window, MakeZlb(folder.path(), QStringLiteral("empty.zlb"), SamplePackets(), TableList(false)));
    EXPECT_FALSE(window.ExpAct->isEnabled());
}

TEST_F(OldLoaderActTest, SectionsFollowTheirParentsAndAWindowImportsOnce)
{
    TOldLoaderAct window(QStringLiteral("511"));
    // The sections start checked, so these clicks switch 1 and 2 off, and 3 to 5 must then be both
    // disabled and unchecked.
    window.Sections[1]->click();
    window.Sections[2]->click();
    for (int i = 3; i < 6; ++i)
        EXPECT_FALSE(window.Sections[i]->isEnabled() || window.Sections[i]->isChecked()) << i;
    // Switching 2 on again enables 3 to 5 but does not restore their marks. The import below
    // therefore runs with 1 and 3 to 5 off, and its line about two processes comes from section 2.
    window.Sections[2]->click();
    for (int i = 3; i < 6; ++i)
        EXPECT_TRUE(window.Sections[i]->isEnabled() && !window.Sections[i]->isChecked()) << i;

    Choose(window, MakeZlb(folder.path(), QStringLiteral("own.zlb"), SamplePackets()));
    ASSERT_TRUE(window.ExpAct->isEnabled());
    window.ExpAct->trigger();
    // A finished import uses the window up: the command stays disabled and the other button now
    // reads as closing.
    EXPECT_FALSE(window.ExpAct->isEnabled());
    EXPECT_EQ(window.CloseAct->text(), QStringLiteral("Закрыть"));
    EXPECT_TRUE(window.Log->toPlainText().contains(QStringLiteral("Загружены 2 техпроцессов")));
    // The import leaves one journal row; "starting" compares just the beginning of the note, so
    // the rest of its text may vary.
    EXPECT_EQ(Value("select count(*) from RIZOZUR_UVURE where TASK = '5033' and NOTE starting 'Загружен ПНООЛР версии 3.6 '"), "1");

    // a failed import shows its error and its journal row says so
    TOldLoaderAct failing(QStringLiteral("512"));
    TPackets packets = SamplePackets();
    packets.removeIf([](const auto& packet) { return packet.first == QLatin1String("lim_post1.xml"); });
    Choose(failing, MakeZlb(folder.path(), QStringLiteral("short.zlb"), packets));
    {
        // The watch has to exist before the command is triggered, since the error box opens during
        // that call.
        MessageBoxWatch boxes;
        failing.ExpAct->trigger();
        EXPECT_EQ(boxes.Boxes.size(), 1);
        // value(0) gives an empty string when no box came, so the test fails here without reading
        // past the list. endsWith skips the caption in front of the text.
        EXPECT_TRUE(boxes.Boxes.value(0).endsWith(QStringLiteral("Импорт не выполнен, данные проекта не изменены.\n"
                                                                 "Неверные данные для импорта")))
            << boxes.Boxes.join('\n').toStdString();
    }
    EXPECT_TRUE(failing.Log->toPlainText().contains(QStringLiteral("=== Ошибка импорта данных ===")));
    // A failed import uses the window up as well.
    EXPECT_FALSE(failing.ExpAct->isEnabled());
    // One row from the successful import and one from the failed one: the journal entry remains
    // although the project's data were rolled back.
    EXPECT_EQ(Value("select count(*) from RIZOZUR_UVURE where TASK = '5033'"), "2");
    // The note of the failed import has to name both the package file and the reason.
    EXPECT_EQ(Value("select count(*) from RIZOZUR_UVURE where TASK = '5033' and NOTE starting 'Не загружен ПНООЛР версии 3.6 ' "
                    "and NOTE containing 'short.zlb: Неверные данные для импорта'"),
              "1");
}

}   // namespace
