// The land-use window's "Печать" over the test database: each report built through the report
// engine with the module's templates, checked in the PDF it prints; the period dialog's cancel and a
// missing template.

#include "LandReportsFixture.h"

#include "modules/landuse/core/LanduseProject.h"
#include "modules/landuse/ui/LandReportPrint.h"
#include "modules/landuse/nav/LandRFormObj.h"
#include "modules/landuse/nav/RegionMapScheme.h"
#include "modules/landuse/ui/Landuse2tp.h"
#include "modules/landuse/ui/LanduseMn.h"
#include "modules/landuse/ui/LanduseShow.h"
#include "modules/landuse/ui/ZemPer.h"

#include "shared/report/ReportBinding.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace landuse;

namespace {

class TReportProject : public ILanduseProject
{
public:
    qlonglong ProjectId() const override { return LandReportsFixture::Project; }
    QString ProjectNumber() const override { return QStringLiteral("7"); }
};

class LandReportPrintTest : public LandReportsFixture
{
protected:
    void SetUp() override
    {
        LandReportsFixture::SetUp();
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(SourcePath(QStringLiteral("modules/landuse/templates")), folder.filePath(QStringLiteral("шаблоны")));
        LS.ModuleFolder = folder.path();
    }
    void TearDown() override
    {
        window.reset();
        UnloadReportLibrary();
        LandReportsFixture::TearDown();
    }

    TFLanduseMn& open(int task, const char* kodp, int year)
    {
        window = std::make_unique<TFLanduseMn>(nullptr, task, false);
        if (task == ProjectTask)
            window->Project = &project;
        window->KODP = QString::fromLatin1(kodp);
        window->REG = QStringLiteral("50");
        window->Y = year;
        return *window;
    }

    // The lines of the PDF the menu item prints, a file per sheet after the first.
    QStringList printed(const char* item)
    {
        QAction* action = window->findChild<QAction*>(QLatin1String(item));
        EXPECT_NE(action, nullptr) << item;
        if (!action)
            return {};
        QTemporaryDir pdfFolder;
        const QString pdf = pdfFolder.filePath(QStringLiteral("report.pdf"));
        PrintShownReportInto(pdf);
        action->trigger();
        StopPrintingShownReports();
        QStringList lines = QFile::exists(pdf) ? PdfTextLines(pdf) : QStringList();
        for (int sheet = 2; QFile::exists(pdfFolder.filePath(QStringLiteral("report-%1.pdf").arg(sheet))); ++sheet)
            lines << PdfTextLines(pdfFolder.filePath(QStringLiteral("report-%1.pdf").arg(sheet)));
        return lines;
    }

    static bool HasText(const QStringList& lines, const QString& text)
    {
        for (const QString& line : lines)
            if (line.contains(text))
                return true;
        return false;
    }

    QTemporaryDir folder;
    TReportProject project;
    std::unique_ptr<TFLanduseMn> window;
};

TEST_F(LandReportPrintTest, SummaryReportsOfTheYearPrintTheirValues)
{
    open(1, "0000009", 2010);
    EXPECT_EQ(window->Prints->ShownMenu(), window->Prints->PopupMenu2);
    const QStringList use = printed("N5");
    EXPECT_TRUE(HasText(use, QStringLiteral("в том числе по видам права"))) << use.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(HasText(use, QStringLiteral("с нарушением вида использования")));
    EXPECT_TRUE(HasText(use, QStringLiteral("1234")));
    EXPECT_FALSE(HasText(use, QStringLiteral("Всего")));
    EXPECT_TRUE(HasText(printed("N20"), QStringLiteral("2,500")));
    EXPECT_TRUE(HasText(printed("N8"), QStringLiteral("750,5")));
    const QStringList years = printed("N6");
    EXPECT_TRUE(HasText(years, QStringLiteral("2010 - 2010")));
    EXPECT_TRUE(HasText(years, QStringLiteral("Кадастровый номер участка")));
    EXPECT_TRUE(HasText(printed("N9"), QStringLiteral("750,5")));
    EXPECT_TRUE(HasText(printed("N22"), QStringLiteral("Шламовое поле")));
    // no construction sheets: the table without rows, and the template alone without years
    EXPECT_TRUE(HasText(printed("N13"), QStringLiteral("по назначению")));
    EXPECT_TRUE(HasText(printed("N14"), QStringLiteral("за последние пять лет")));

    open(1, "0000008", 2009);
    const QStringList topsoil = printed("N17");
    EXPECT_TRUE(HasText(topsoil, QStringLiteral("Всего")));
    EXPECT_TRUE(HasText(topsoil, QStringLiteral("31,000")));
}

TEST_F(LandReportPrintTest, AllotmentAndReclamationReportsPrintTheirValues)
{
    open(1, "0000005", 2007);
    const QStringList allotment = printed("N10");
    EXPECT_TRUE(HasText(allotment, QStringLiteral("Администрация")));
    EXPECT_TRUE(HasText(allotment, QStringLiteral("П-3")));
    WhenModal([](QWidget* dialog) {
        auto* period = qobject_cast<TFZemPer*>(dialog);
        ASSERT_NE(period, nullptr);
        period->Button2->click();   // "Отмена"
    });
    EXPECT_TRUE(printed("N11").isEmpty());
    WhenModal([](QWidget* dialog) {
        auto* period = qobject_cast<TFZemPer*>(dialog);
        ASSERT_NE(period, nullptr);
        period->PresetYears(2007);   // 2003 to 2007
        period->Button1->click();    // "Выполнить"
    });
    EXPECT_TRUE(HasText(printed("N11"), QStringLiteral("Итого за 2006")));

    open(1, "0000004", 2009);
    const QStringList reclamation = printed("N16");
    EXPECT_TRUE(HasText(reclamation, QStringLiteral("Карьер 2")));
    EXPECT_TRUE(HasText(reclamation, QStringLiteral("6,000")));
    EXPECT_TRUE(HasText(printed("N18"), QStringLiteral("1) Посев трав")));
}

TEST_F(LandReportPrintTest, FormTwoTpPrintsBothSectionsWithTheirLineCodesAndTheCardsFullName)
{
    DM->ExecQuerySQL(QStringLiteral("update B0002 set PNAZ = 'ООО \"Разрез Северный\"' where KOD = '0000004'"));
    open(1, "0000004", 2009);
    const QStringList form = printed("N21");
    const QString text = form.join(QLatin1Char(' '));
    for (int line = 1; line <= 20; ++line) {
        const QString code = QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(?<![\\d.,])") + code + QStringLiteral("(?![\\d.,])"))))
            << code.toStdString() << "\n" << form.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_TRUE(HasText(form, QStringLiteral("ООО \"Разрез Северный\"")));
    EXPECT_TRUE(HasText(form, QStringLiteral("11,000")));   // line 01: 2 and 10 less 1 reclaimed in 2008
    EXPECT_TRUE(HasText(form, QStringLiteral("тыс м3")));
}

TEST_F(LandReportPrintTest, PassportTablesPrintTheirFiguresAndTable74ItsOwnStatements)
{
    open(1, "0000008", 2010);
    const QStringList land = printed("N711");
    EXPECT_TRUE(HasText(land, QStringLiteral("2008"))) << land.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(HasText(land, QStringLiteral("1.2 Холдинг")));
    EXPECT_TRUE(HasText(land, QStringLiteral("Цех Б")));
    EXPECT_TRUE(HasText(land, QStringLiteral("0,0")));
    EXPECT_TRUE(HasText(printed("N731"), QStringLiteral("31,000")));   // the closing topsoil stock of the holding's shops

    open(1, "0000009", 2010);
    EXPECT_TRUE(HasText(printed("N721"), QStringLiteral("0,075")));    // the general plan's 750.5 m2

    DM->ExecQuerySQL(QStringLiteral("insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, KATZEM, PLOSH) values "
                                    "(1601, '0000009', '50', 2011, 'ООПТ-1', 4, 25000)"));
    open(1, "0000009", 2011);
    const QStringList protectedLand = printed("N741");
    EXPECT_TRUE(HasText(protectedLand, QStringLiteral("ООПТ-1"))) << protectedLand.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(HasText(protectedLand, QStringLiteral("2011")));
    EXPECT_EQ(ReportQueryCallback, nullptr) << "the template's callback is removed";
    DM->MainTR.Rollback();
}

TEST_F(LandReportPrintTest, PassportTaskPrintsItsTableWithoutAWindow)
{
    QTemporaryDir pdfFolder;
    const QString pdf = pdfFolder.filePath(QStringLiteral("report.pdf"));
    PrintShownReportInto(pdf);
    RunShow({QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), Database->Path(), QStringLiteral("0000004"),
             QStringLiteral("2009"), QStringLiteral("50"), QStringLiteral("753;1")});
    StopPrintingShownReports();
    ASSERT_TRUE(QFile::exists(pdf));
    const QStringList lines = PdfTextLines(pdf);
    EXPECT_TRUE(HasText(lines, QStringLiteral("Таблица 7.3"))) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(HasText(lines, QStringLiteral("11,000")));   // the caller's enterprise, its disturbed land at the start of 2009
}

TEST_F(LandReportPrintTest, TheTwoTpWindowPrintsTheFormOfItsEnterprise)
{
    LS.IniFileName = folder.filePath(QStringLiteral("landuse.ini"));   // per plot
    TFLanduse2tp form(nullptr, false);
    auto* navigator = new landuse::TRFormObj(&form);
    navigator->Factory = QStringLiteral("0000004");
    navigator->Region = QStringLiteral("50");
    navigator->Year = QStringLiteral("2009");
    form.RF = navigator;
    form.RFOpenBase();
    QTemporaryDir pdfFolder;
    const QString pdf = pdfFolder.filePath(QStringLiteral("report.pdf"));
    PrintShownReportInto(pdf);
    form.ToolButton38->trigger();
    StopPrintingShownReports();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(HasText(PdfTextLines(pdf), QStringLiteral("11,000")));
}

TEST_F(LandReportPrintTest, ProjectModePrintsThePlanReportsOfTheProject)
{
    open(ProjectTask, "0000009", 2012);
    EXPECT_EQ(window->Prints->ShownMenu(), window->Prints->PopupMenu3);
    EXPECT_TRUE(HasText(printed("N23"), QStringLiteral("сущ.")));
    EXPECT_TRUE(HasText(printed("N26"), QStringLiteral("существующий")));
    const QStringList genplan = printed("N24");   // the general-plan sheets only
    EXPECT_TRUE(HasText(genplan, QStringLiteral("по назначению (проект)")));
    EXPECT_FALSE(HasText(genplan, QStringLiteral("Бытовка")));
    EXPECT_TRUE(HasText(printed("N25"), QStringLiteral("Д-3")));
    EXPECT_TRUE(HasText(printed("N27"), QStringLiteral("Пятно")));
    EXPECT_TRUE(HasText(printed("N28"), QStringLiteral("Траншея")));
    EXPECT_TRUE(HasText(printed("N29"), QStringLiteral("плодородного слоя")));   // no rows: the bare table
    const QStringList measures = printed("N30");
    EXPECT_TRUE(HasText(measures, QStringLiteral("в т.ч. по годам")));
    EXPECT_TRUE(HasText(measures, QStringLiteral("Итого по участку")));
}

TEST_F(LandReportPrintTest, AMissingTemplateIsToldWithItsPath)
{
    QTemporaryDir empty;
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), empty.filePath(QStringLiteral("repcore.so")));
    LS.ModuleFolder = empty.path();
    open(1, "0000009", 2010);
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    EXPECT_TRUE(printed("N5").isEmpty());
    EXPECT_EQ(seen.Caption, QStringLiteral("Сообщение"));
    EXPECT_EQ(seen.Text, QStringLiteral("Отсутствует файл шаблона: ") + empty.path() + QStringLiteral("/шаблоны/LANDUSE_T1.dbr"));
}

}   // namespace
