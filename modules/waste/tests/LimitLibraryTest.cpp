// The waste module as the host loads it: limit.so from a module folder, driven through its exports.

#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "shared/data/DSToXML.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/zip/ZLIBArchive.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTableView>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

using namespace waste;

namespace {

using GetTaskTreeFunc = const char* (*)(const char*, const char*, const char*, const char*, const char*, const char*,
                                        const char*, std::int32_t);
using GetTaskNumbersFunc = const char* (*)(const char*, const char*, const char*, const char*, const char*,
                                           const char*, const char*);
using GetTaskNameFunc = void (*)(unsigned, char*);
using WasteTaskYearFunc = std::uint8_t (*)(const char*, const char*, const char*, unsigned, char*);
using WasteShowFunc = std::int32_t (*)(const char*, const char*, const char*, const char*, const char*, const char*,
                                       const char*);
using WasteShowKlFunc = void (*)(unsigned char*, const char*, const char*, const char*, const char*, std::int32_t,
                                 std::uint8_t, const char*, const unsigned char*);

class LimitLibraryTest : public WasteFixture
{
protected:
    void SetUp() override
    {
        // The module folder holds the waste module alone: every sibling library is missing.
        ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/limit.so")), folder.filePath(QStringLiteral("limit.so"))));
        library = LoadLibraryFile(folder.filePath(QStringLiteral("limit.so")));
        ASSERT_NE(library, nullptr) << qPrintable(LibraryError());
    }
    void TearDown() override { FreeLibraryHandle(library); }

    template <typename Function>
    Function bound(const char* name)
    {
        auto function = LibraryFunction<Function>(library, name);
        EXPECT_NE(function, nullptr) << name;
        return function;
    }

    // Show's message boxes, "caption|text" each.
    QStringList show(const char* kodp, const char* region, const char* task)
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);
        const QByteArray path = ToWin1251(Database->Path());
        EXPECT_EQ(bound<WasteShowFunc>("Show")("SYSDBA", "masterkey", path.constData(), kodp, "2024", region,
                                               ToWin1251(QString::fromUtf8(task)).constData()),
                  1);
        return watch.Boxes;
    }

    QTemporaryDir folder;
    LibraryHandle library = nullptr;
};

QString Text(const char* text)
{
    return text ? FromWin1251(text) : QStringLiteral("<null>");
}


TEST_F(LimitLibraryTest, TaskTreeNameAndNumbers)
{
    const auto tree = bound<GetTaskTreeFunc>("GetTaskTree");
    EXPECT_EQ(Text(tree("SYSDBA", "", "", "", "", "", "5100;1", 5400)),
              QStringLiteral("ПНООЛР-666\r\n\tФормирование ПНООЛР5400\r\n\tОтчетные формы5505"));
    EXPECT_EQ(Text(tree("SYSDBA", "", "", "", "", "", "5100;1", 1234)), QString());
    EXPECT_TRUE(Text(tree("SYSDBA", "", "", "0000001", "", "", "5100;2", 5100))
                    .endsWith(QStringLiteral("\t\t\tФорма 2-тп(отходы)5018\r\n")));

    char name[256] = "нетронуто";
    bound<GetTaskNameFunc>("GetTaskName")(3, name);
    EXPECT_STREQ(name, "нетронуто");
    bound<GetTaskNameFunc>("GetTaskName")(0, name);
    EXPECT_EQ(FromWin1251(name), QStringLiteral("5100Блок \"Отходы производства и потребления\""));

    const QString numbers = Text(bound<GetTaskNumbersFunc>("GetTaskNumbers")("", "", "", "", "", "", "5400;2"));
    EXPECT_EQ(numbers.split(QStringLiteral("\r\n")).size(), 53);
    EXPECT_TRUE(numbers.startsWith(QStringLiteral("5033\r\n54002\r\n")));
}

TEST_F(LimitLibraryTest, TaskYearsFromTheTablesOfTheTask)
{
    const QByteArray path = ToWin1251(Database->Path());
    bound<GetTaskNumbersFunc>("GetTaskNumbers")("SYSDBA", "masterkey", path.constData(), "", "", "", "5400;1");
    char years[1024] = {};
    EXPECT_EQ(bound<WasteTaskYearFunc>("GetTaskYear")(nullptr, "46", nullptr, 5437, years), 1);
    EXPECT_STREQ(years, "2019\r\n2021\r\n");
    bound<WasteTaskYearFunc>("GetTaskYear")(nullptr, "46", nullptr, 5015, years);
    EXPECT_STREQ(years, "2020\r\n");
    bound<WasteTaskYearFunc>("GetTaskYear")(nullptr, "46", nullptr, 50352, years);
    EXPECT_EQ(QString::fromLatin1(years), QStringLiteral("%1\r\n").arg(QDate::currentDate().year()));
}

TEST_F(LimitLibraryTest, ShowRefusesOrOpensByEnterpriseAndRegion)
{
    const QString m1 = QStringLiteral("Ошибка|Выберите природопользователя");
    const struct
    {
        const char* kodp;
        const char* region;
        const char* task;
        QString box;
    } cases[] = {
        {"0000002", "46", "5043;1", QStringLiteral("Ошибка|Выберите субъект РФ, а не природопользователя")},
        {"", "46", "5043;1", QStringLiteral("window|Размещение отходов с учетом вместимости объектов")},
        {"", "462030", "5035;1", m1},
        {"", "46", "5035;1", QStringLiteral("window|Сведения о ПНООЛР")},
        {"0000001", "46", "5431;1", QStringLiteral("window|Сбор,переработка,обезвреживание,захоронение отходов")},
        {"0000002", "46", "5431;1", QStringLiteral("window|Сбор,переработка,обезвреживание,захоронение отходов (от сторонних организаций)")},
        {"0000002", "46", "5432;1",
         QStringLiteral("window|Характеристика технологии производства и технологического оборудования")},
        {"0000002", "46", "5433;1",
         QStringLiteral("window|Характеристика установок и технологий по переработке и обезвреживанию отходов")},
        {"0000002", "46", "5050;1", QStringLiteral("window|Предложения по лимиту размещения отходов")},
        {"0000002", "46", "5434;1",
         QStringLiteral("window|Расчет нормативов и количества образования отходов производства и потребления")},
        {"0000002", "46", "5515;1", QStringLiteral("Внимание...|Выберите ПНООЛР для формирования \"Материалов...\"")},
    };
    for (const auto& c : cases) {
        const QStringList boxes = show(c.kodp, c.region, c.task);
        EXPECT_EQ(boxes, QStringList{c.box}) << c.task << " " << c.kodp << " " << qPrintable(boxes.join('|'));
    }
    // a materials section without a chosen project: the warning, then the picker, left with nothing
    EXPECT_EQ(show("", "46", "550003;1"),
              (QStringList{QStringLiteral("Внимание...|Выберите ПНООЛР для формирования \"Материалов...\""),
                           QStringLiteral("window|Выбор ПНООЛР")}));
    EXPECT_EQ(show("", "46", "550000;1"), QStringList());
    EXPECT_EQ(show("", "46", "1234;1"), QStringList());
}

TEST_F(LimitLibraryTest, ShowReportsABadTaskString)
{
    const QStringList boxes = show("", "46", "abc;1");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("ПНООЛР |Ошибка: "))) << qPrintable(boxes[0]);
}

TEST_F(LimitLibraryTest, MissingSiblingsAnswerWithTheirStandbys)
{
    Database->Exec(QStringLiteral("update CONST set VAL = '7' where ID = 5514"));
    Database->Transaction().Commit();
    EXPECT_EQ(show("0000002", "46", "5530;1"),
              QStringList{QStringLiteral(
                  "Ошибка...|Библиотека \"Объекты размещения отходов\" dumpsites.dll отсутствует или повреждена")});
    EXPECT_EQ(show("0000002", "46", "5517;1"),
              QStringList{QStringLiteral("Ошибка...|Библиотека \"Общие сведения о природопользователе\" orginfo.dll "
                                         "отсутствует или повреждена")});
    Database->Exec(QStringLiteral("update CONST set VAL = '0' where ID = 5514"));
    Database->Transaction().Commit();
}

TEST_F(LimitLibraryTest, ShowKlTechnologyPickerNeedsAnEnterprise)
{
    unsigned char result[256];
    ToShortString(QStringLiteral("старое"), result);
    unsigned char current[256];
    ToShortString(QString(), current);
    bound<SetFactoryFunc>("SetFactory")("");   // an earlier Show leaves its enterprise
    MessageBoxWatch watch;
    const QByteArray path = ToWin1251(Database->Path());
    bound<WasteShowKlFunc>("ShowKl")(result, "SYSDBA", "masterkey", path.constData(), "waste_t1", 1, 1, "", current);
    EXPECT_EQ(FromShortString(result), QString());
    EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Ошибка|Выберите природопользователя и субъект РФ")});
}

// The first row of the stand-in's picker that opens next is chosen; the dialog's title is kept.
void ChooseFirstRow(QString& title)
{
    QTimer::singleShot(0, [&title] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        title = window->windowTitle();
        auto* grid = window->findChild<QTableView*>(QStringLiteral("Grid"));
        auto* ok = window->findChild<QPushButton*>(QStringLiteral("OkButton"));
        if (!grid || !ok) {
            window->close();
            return;
        }
        grid->selectRow(0);
        ok->click();
    });
}

TEST_F(LimitLibraryTest, StandInsOfTheWasteDirectoryDisposalObjectsAndMethodsAnswer)
{
    for (const char* name : {"wastecat.so", "dumpsites.so", "zadez.so"})
        ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/") + QLatin1String(name)),
                                folder.filePath(QLatin1String(name))));
    // Show's disposal objects task reaches the library instead of its stand-by.
    Database->Exec(QStringLiteral("update CONST set VAL = '7' where ID = 5514"));
    Database->Transaction().Commit();
    QString title;
    ChooseFirstRow(title);
    EXPECT_EQ(show("0000002", "46", "5530;1"), QStringList());
    EXPECT_FALSE(title.isEmpty());
    Database->Exec(QStringLiteral("update CONST set VAL = '0' where ID = 5514"));
    Database->Transaction().Commit();

    const QByteArray path = ToWin1251(Database->Path());
    unsigned char none[256];
    ToShortString(QString(), none);
    const struct
    {
        const char* library;
        const char* picker;
        const char* filter;
        const char* answer;
    } cases[] = {{"wastecat.so", "klotx", "0000002;01.01.2030", "71"},
                 {"dumpsites.so", "POLIGONS", "46;0000002", "81"},
                 {"zadez.so", "POLIGONS", "", "81"}};
    for (const auto& c : cases) {
        LibraryHandle standIn = LoadLibraryFile(folder.filePath(QLatin1String(c.library)));
        ASSERT_NE(standIn, nullptr) << c.library;
        unsigned char result[256] = {};
        ChooseFirstRow(title);
        LibraryFunction<ShowKlFunc>(standIn, "ShowKl")(result, "SYSDBA", "masterkey", path.constData(),
                                                       ToWin1251(QString::fromLatin1(c.picker)).constData(), 1, 1,
                                                       ToWin1251(QString::fromLatin1(c.filter)).constData(), none);
        EXPECT_EQ(FromShortString(result), QString::fromLatin1(c.answer)) << c.library;
        FreeLibraryHandle(standIn);
    }
    LibraryHandle wastecat = LoadLibraryFile(folder.filePath(QStringLiteral("wastecat.so")));
    char chosen[ShowKlMBufferSize] = {};
    ChooseFirstRow(title);
    EXPECT_EQ(LibraryFunction<ShowKlMFunc>(wastecat, "ShowKlM")("SYSDBA", "masterkey", path.constData(), "klotx",
                                                                chosen, 1, 1, "0000001;01.01.2030", none),
              1);
    EXPECT_STREQ(chosen, "72");
    FreeLibraryHandle(wastecat);
}

}   // namespace

namespace {

// A package as the package archive writes it: the index lines (CR LF, Windows-1251) and packets.
QString WritePackage(const QString& folder, const QString& name, const QStringList& index,
                     const QMap<QString, QByteArray>& packets = {})
{
    QDir(folder).mkpath(QStringLiteral("src"));
    const QString source = folder + QStringLiteral("/src/");
    QFile file(source + QStringLiteral("TableList.inf"));
    file.open(QIODevice::WriteOnly);
    file.write(ToWin1251(index.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    file.close();
    QStringList files{file.fileName()};
    for (auto it = packets.begin(); it != packets.end(); ++it) {
        QFile packet(source + it.key());
        packet.open(QIODevice::WriteOnly);
        packet.write(it.value());
        files.append(packet.fileName());
    }
    const QString package = folder + QLatin1Char('/') + name;
    TZLBArchive archive;
    archive.CreateArchive(package);
    archive.AddFiles(files);
    archive.CloseArchive();
    return package;
}

// The index lines with the given lines (numbered from 1) set.
QStringList IndexLines(int count, const QMap<int, QString>& lines)
{
    QStringList index;
    for (int i = 1; i <= count; ++i)
        index.append(lines.value(i, QStringLiteral("Item%1=").arg(i)));
    return index;
}

QByteArray KlotxPacket(TempDatabase& database, const char* select = "select ID, KODP, NAME from KLOTX where KODP = '0000002'")
{
    TkvIBDataSet rows;
    rows.SetDatabase(&database.Database());
    rows.SetTransaction(&database.Transaction());
    rows.SelectSQL().SetText(QString::fromUtf8(select));
    rows.Open();
    return SaveDataSetAsXmlPacket(&rows, QString(), true, xpeWin1251, false, false);
}

}   // namespace

TEST_F(LimitLibraryTest, ImportAdjustsPackagesInAFolderOfItsOwn)
{
    QTemporaryDir folder;
    const QByteArray path = ToWin1251(Database->Path());
    const auto import = [&](const QString& kindAndFile) {
        const char* result = bound<ImportDataFunc>("ImportData")("SYSDBA", "masterkey", path.constData(), "", "", "",
                                                           ToWin1251(kindAndFile).constData());
        const QString text = result ? FromWin1251(result) : QStringLiteral("<null>");
        std::free(const_cast<char*>(result));
        return text;
    };
    const QByteArray klotx = KlotxPacket(*Database);

    // waste data whose rule already merges and whose waste codes are all known: imported unchanged
    const QString limit = WritePackage(
        folder.path(), QStringLiteral("limit.vestra"),
        IndexLines(60, {{1, QStringLiteral("KODP=0000002")}, {18, QStringLiteral("UPDATE11=1,KODP,ID")},
                        {55, QStringLiteral("Table11=LIMIT_PHSV.xml")}}),
        {{QStringLiteral("klotx.xml"), klotx}});
    EXPECT_EQ(import(QStringLiteral("56;") + limit), QString());

    // a fee package: the rewritten index in the module's own folder, not the shared one
    const QString fee = WritePackage(
        folder.path(), QStringLiteral("fee.VESTRA"),
        {QStringLiteral("KODP=0000002"), QStringLiteral("Table1=WASTE_PMAIN.xml"), QStringLiteral("Table2=WASTE_PAYMENT.xml"),
         QStringLiteral("Table3=WASTE_PAY_FOR_LIM.xml"), QStringLiteral("UPDATE1=2,KODP"), QStringLiteral("UPDATE2=2,KODP")},
        {{QStringLiteral("klotx.xml"), klotx}, {QStringLiteral("WASTE_PMAIN.xml"), QByteArray("<x/>")}});
    const QString index = import(QStringLiteral("8;") + fee);
    ASSERT_TRUE(index.endsWith(QStringLiteral("TableList.inf"))) << qPrintable(index);
    EXPECT_NE(QFileInfo(index).absolutePath(), QDir::tempPath());
    QFile adjusted(index);
    ASSERT_TRUE(adjusted.open(QIODevice::ReadOnly));
    const QString text = FromWin1251(adjusted.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("UPDATE1=1,ID\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("UPDATE2=1,KODP,@YEAR_,ID\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("WASTE_PAY_FOR_LIM")));
    EXPECT_TRUE(QFile::exists(QFileInfo(index).absolutePath() + QStringLiteral("/WASTE_PMAIN.xml")));

    // a 2-TP (waste) report whose year line is no number: registered, rules kept
    const QString report = WritePackage(
        folder.path(), QStringLiteral("report.vestra"),
        IndexLines(20, {{1, QStringLiteral("KODP=0000002")}, {2, QStringLiteral("YEAR_=2023")}, {3, QStringLiteral("REG=46")},
                        {8, QStringLiteral("YEAR=год")}, {12, QStringLiteral("UPDATE4=2,KODP")},
                        {13, QStringLiteral("UPDATE5=2,KODP")}, {17, QStringLiteral("Table4=o2tpr1.xml")},
                        {18, QStringLiteral("Table5=o2tpr2.xml")}}));
    EXPECT_EQ(import(QStringLiteral("59;") + report), QString());
    EXPECT_EQ(Database->FirstValue(QStringLiteral(
                  "select count(*) from LISTFORMYEAR where ID = 5 and KODP = '0000002' and REG = '46' and YEAR_ = 2023")),
              QStringLiteral("1"));
    EXPECT_EQ(import(QStringLiteral("59;") + report), QString());
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select count(*) from LISTFORMYEAR")), QStringLiteral("1"));

    EXPECT_EQ(import(QStringLiteral("7;") + report), QString());   // a kind the module leaves alone

    // an unknown waste code: the comparison is offered; the conversion window closed without "Ok"
    // declines it
    const QString unknown = WritePackage(
        folder.path(), QStringLiteral("unknown.vestra"), {QStringLiteral("KODP=0000002")},
        {{QStringLiteral("klotx.xml"), KlotxPacket(*Database, "select 999 as ID, KODP, NAME from KLOTX where ID = 71")}});
    {
        MessageBoxWatch watch(QMessageBox::Yes, true);
        EXPECT_EQ(import(QStringLiteral("1;") + unknown), QString());
        EXPECT_EQ(watch.Boxes, (QStringList{QStringLiteral("Вопрос...|Сравнить текущий и загружаемый справочники отходов?"),
                                            QStringLiteral("window|Конвертация справочника отходов")}));
    }
    // a fee package the user does not confirm: no text at all
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);
        EXPECT_EQ(import(QStringLiteral("55;") + fee), QStringLiteral("<null>"));
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("window|Объемы размещения отходов")});
    }
}

TEST_F(LimitLibraryTest, ExportJournalsAndChecksOnlyTheReportPackage)
{
    const QByteArray path = ToWin1251(Database->Path());
    const auto exportData = bound<ExportDataFunc>("ExportData");
    EXPECT_EQ(exportData("SYSDBA", "masterkey", path.constData(), "0000002", "2024", "46", "12;1"), 0);
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select count(*) from RIZOZUR_UVURE where ACTION_TYPE = 5 and TASK = '12' "
                                                  "and NOTE = 'Выгрузка данных'")),
              QStringLiteral("1"));
    // the report's check fails on the enterprise's incomplete card
    EXPECT_EQ(exportData("SYSDBA", "masterkey", path.constData(), "0000002", "2024", "46", "59;1"), 0);
    EXPECT_EQ(exportData("SYSDBA", "masterkey", path.constData(), "0000002", "", "46", "x;1"), 0);
}
