// The print menu of the summary limits window, printed to PDF with the module's templates against
// the test database: the documents of every kind over the print table, the order, the limit reports,
// the summary limit of a group and the regional forms.

#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/ui/limits/SummaryLimitPrints.h"
#include "modules/waste/ui/limits/SummaryLimitWnd.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

using namespace waste;

namespace {

class SummaryLimitPrintsTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "execute block as declare x bigint; begin x = gen_id(GEN_GENID, 1000000); end",
                 "insert into KLEIK (KEI, NAME) values (168, 'т')",
                 "insert into KLO786 (KTV, NAME) values ('40211001624', 'Обтирочный материал')",
                 "insert into KLO786 (KTV, NAME) values ('73310001724', 'Мусор от офисных помещений')",
                 "insert into KLOTX (ID, KODP, KTV, KTV786, NAME, KL_OP) values (9240, '0000001', '40211001624', '40211001624', "
                 "'Ветошь', 3)",
                 "insert into KLOTX (ID, KODP, KTV, KTV786, NAME, KL_OP) values (9241, '0000001', '73310001724', '73310001724', "
                 "'Мусор', 4)",
                 "insert into B1001OT (ID1, ID, KEI) values (9240, 9243, 168)",
                 "insert into B1001OT (ID1, ID, KEI) values (9241, 9244, 168)",
                 // a group limit of two industrial sites, the first with its wastes, burial and storage
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2, LIMD3, NUMBER_OF_BLANK, ORDER_NMB, "
                 "ORDER_DATE, ORDER_MAIN, TITLE1, TPERSON1) values (9250, '0000001', '46', 0, 'Л-7', '2025-01-01', '2029-12-31', "
                 "'2024-12-20', 'Б-0077', 'П-15', '2024-12-19', 'Министр И.И. Иванов', 'Начальник отдела', 'П.П. Петров')",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, FACT, NORM) values (9251, 9250, 3, 1, 9240, 7, 7)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, FACT, NORM) values (9252, 9250, 3, 1, 9241, 4, 2)",
                 "insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, YEAR_, FACT, FACT01, ID_POLIG, GRORO) values "
                 "(9253, 9240, 9250, 2, 0, 6.5, 2.25, 81, '50-00001-З')",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, PLACE, NAME, KODP_P, FACT, GRORO2) values "
                 "(9254, 9240, 9250, 3, 'Площадка 2', '0000002', 1.125, '50-00002-Х')",
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2) values (9255, '0000001001', '46203', 0, "
                 "'Л-8', '2025-01-01', '2029-12-31')",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, FACT, NORM, NORML) values "
                 "(9256, 9255, 3, 1, 9241, 3, 3, 3)",
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2) values (9257, '0000001', '46', 0, "
                 "'Г-1', '2025-01-01', '2029-12-31')",
                 "insert into WASTE_GROUPLIMIT (ID_MASTER, IDS) values (9257, 9250)",
                 "insert into WASTE_GROUPLIMIT (ID_MASTER, IDS) values (9257, 9255)",
                 // regional forms: offered, offered without a template, not offered
                 "insert into LISTREPORT (TASK, ID, NUM, NAME, NAMEREPORT, MARK) values (7777, 5, 3, 'Форма области', "
                 "'ЛимРазмN.dbr', '+')",
                 "insert into LISTREPORT (TASK, ID, NUM, NAME, NAMEREPORT, MARK) values (7777, 5, 4, 'Форма без шаблона', ' 0 ', '+')",
                 "insert into LISTREPORT (TASK, ID, NUM, NAME, NAMEREPORT, MARK) values (7777, 5, 5, 'Старая форма', "
                 "'ЛимРазмN.dbr', '-')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        WS.AppType = 2;
    }
    void TearDown() override { FreeDataModule(); }

    static QString printed(TsNewLimitWnd& window, const char* action)
    {
        QAction* item = window.findChild<QAction*>(QString::fromLatin1(action));
        if (!item)
            return QStringLiteral("no action ") + QString::fromLatin1(action);
        return PrintedByModule([item] { item->trigger(); }).join(QLatin1Char('\n'));
    }
};

TEST_F(SummaryLimitPrintsTest, EveryDocumentKindPrintsThePrintTablesLines)
{
    struct Case
    {
        const char* Action;
        const char* Heading;    // the document's own text
        bool Registers;         // register numbers printed
        const char* Limit;      // a limit as printed: the total, or the first year's part of a yearly document
    };
    const Case cases[] = {
        {"PrintKind0Act", "Лимит на размещение отходов", false, "6,5"},
        {"PrintKind1Act", "Б-0077", false, "6,5"},
        {"PrintKind2Act", "Приложение к приказу №", true, "2,25"},
        {"PrintKind3Act", "Б-0077", true, "2,25"},
        {"PrintKind5Act", "Документ об утверждении нормативов образования отходов и лимитов на их размещение", true, "6,5"},
        {"PrintKind6Act", "Б-0077", true, "6,5"},
        {"PrintKind7Act", "Б-0077", true, "6,5"},
        {"PrintKind5ShortAct", "Документ об утверждении нормативов образования отходов и лимитов на их размещение", true, "6,500"},
        {"PrintKind6ShortAct", "Б-0077", true, "1,125"},
        {"PrintKind7ShortAct", "Б-0077", true, "6,500"},
    };
    TsNewLimitWnd window(QStringLiteral("9250"), QString());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Action);
        const QString text = printed(window, test.Action);
        EXPECT_TRUE(text.contains(QString::fromUtf8(test.Heading))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QStringLiteral("Л-7")));
        EXPECT_TRUE(text.contains(QStringLiteral("Отходы 3 класса опасности")));
        EXPECT_TRUE(text.contains(QStringLiteral("Отходы 4 класса опасности")));
        // the burial and the storage of one waste on one printed line
        const QStringList lines = text.split(QLatin1Char('\n'));
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
            return line.contains(QStringLiteral("Полигон ТКО")) && line.contains(QStringLiteral("Площадка 2"));
        }));
        EXPECT_EQ(text.contains(QStringLiteral("50- 00001- З")), test.Registers);
        EXPECT_TRUE(text.contains(QString::fromUtf8(test.Limit)));
        EXPECT_EQ(text.contains(QStringLiteral("6,500")), QByteArray(test.Action).contains("Short"));
        EXPECT_TRUE(text.contains(QStringLiteral("Обтирочный материал")));
    }
    // a document without its template says so and prints nothing
    QTemporaryDir empty;
    WS.ModuleFolder = empty.path() + QLatin1Char('/');
    MessageBoxWatch boxes;
    window.Prints->PrintNewLimit(6, false);
    ASSERT_EQ(boxes.Boxes.size(), 1);
    EXPECT_EQ(boxes.Boxes[0], QStringLiteral("Ошибка...|Отсутствует шаблон ") + WS.ModuleFolder + QStringLiteral("шаблоны/waste_50limit02.dbr"));
    window.close();
}

TEST_F(SummaryLimitPrintsTest, OrderAndLimitReportsPrintForTheCurrentLimit)
{
    TsNewLimitWnd window(QStringLiteral("9250"), QString());
    // an edit not posted yet is posted before the print
    window.Limit->Edit();
    window.Limit->FieldByName(QStringLiteral("ORDER_NMB"))->SetAsString(QStringLiteral("П-16"));
    const QString order = printed(window, "PrintOrderAct");
    for (const char* expected : {"ПРИКАЗ", "П-16", "19.12.2024", "Министр И.И. Иванов", "Обтирочный материал", "40211001624"})
        EXPECT_TRUE(order.contains(QString::fromUtf8(expected))) << expected << '\n' << qPrintable(order);
    const QString report = printed(window, "PrintLimitAct");
    EXPECT_TRUE(report.contains(QStringLiteral("Лимиты на размещение отходов"))) << qPrintable(report);
    EXPECT_TRUE(report.contains(QStringLiteral("73310001724")));
    EXPECT_EQ(WS.PeriodStart, QDate(2025, 1, 1));
    EXPECT_FALSE(window.Prints->SummaryAct->isEnabled());
    window.close();
}

TEST_F(SummaryLimitPrintsTest, SummaryOfAGroupSumsItsMembersForTheGroupsEnterprise)
{
    WS.ShowLimitQuestion = false;
    WS.MainKodp = QStringLiteral("0000009");
    TsNewLimitWnd window(QStringLiteral("9257"), QStringLiteral("-1"));
    ASSERT_TRUE(window.Prints->SummaryAct->isEnabled());
    const QString text = printed(window, "PrintSummaryAct");
    EXPECT_TRUE(text.contains(QStringLiteral("Суммарный лимит на размещение отходов по промплощадкам"))) << qPrintable(text);
    // the standards of the members' common waste summed: 2 + 3
    EXPECT_TRUE(text.split(QLatin1Char('\n')).contains(QStringLiteral("73310001724 Мусор 4 5 3")));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select list(ID, ',') from (select ID from TEXT where YEAR_ = 999 and KOBL = 999 order by ID)")),
              "9250,9255");
    EXPECT_EQ(WS.ReportId, "9257");
    EXPECT_EQ(WS.MainKodp, "0000009");
    window.close();
}

TEST_F(SummaryLimitPrintsTest, RegionalFormsAreRebuiltOnceAndAFormWithoutTemplatePrintsNothing)
{
    TsNewLimitWnd window(QStringLiteral("9250"), QString());
    const auto tail = [&window] {
        QStringList items;
        for (QAction* item : window.Prints->Menu->actions())
            if (item->property("tag").toInt() > 0)
                items.append(item->isSeparator() ? QStringLiteral("-") : item->text());
        return items;
    };
    const QStringList expected{"-", "Форма области", "Форма без шаблона"};
    EXPECT_EQ(tail(), expected);
    window.Prints->AddLocalForms();
    EXPECT_EQ(tail(), expected);
    // a form without a template does not even load the engine
    UnloadReportLibrary();
    window.Prints->Menu->actions().last()->trigger();
    EXPECT_EQ(ReportLibraryHandle, nullptr);
    QAction* form = window.Prints->Menu->actions().value(window.Prints->Menu->actions().size() - 2);
    const QStringList lines = PrintedByModule([form] { form->trigger(); });
    EXPECT_TRUE(lines.join(' ').contains(QStringLiteral("Л-7"))) << qPrintable(lines.join('\n'));
    EXPECT_EQ(WS.PeriodEnd, QDate(2029, 12, 31));
    window.close();
}

}   // namespace
