// The damage assessment's printouts: the calls a step and the combined printout make to the report
// engine (a recording engine in its place), and the combined printout built by the engine into a PDF.

#include "DamageStepsFixture.h"
#include "MessageBoxAnswers.h"
#include "PrintFolder.h"
#include "RecordingEngine.h"

#include "modules/pipes/core/DamageSteps.h"

#include "shared/report/ReportBinding.h"

#include "platform/testing/PdfText.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <map>
#include <stdexcept>

using namespace pipes;

namespace {

class DamagePrintout : public DamageStepsWindow
{
public:
    const TPrintFolder Folder;
};

// One step's block of the combined printout as the engine was called: the row inserted before it,
// the template appended, the rows deleted after it, what followed.
struct TBlock
{
    int Row = 0;
    QString Template;
    int FirstDeleted = 0, LastDeleted = 0;
    QStringList Then;   // the film table, the picture
};

std::vector<TBlock> Blocks(const QStringList& calls)
{
    std::vector<TBlock> blocks;
    for (const QString& call : calls.mid(2)) {   // after the form and the head
        const QStringList words = call.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("InsertRow") || (words[0] == QLatin1String("AddFile") && words[1] != QLatin1String("CalcBlank6.dbr") &&
                                                        (blocks.empty() || !blocks.back().Template.isEmpty()))) {
            blocks.emplace_back();
            if (words[0] == QLatin1String("InsertRow")) {
                blocks.back().Row = words[1].toInt();
                continue;
            }
        }
        if (blocks.empty())
            continue;
        TBlock& block = blocks.back();
        if (words[0] == QLatin1String("AddFile") && block.Template.isEmpty()) {
            block.Template = words[1];
        } else if (words[0] == QLatin1String("DelRows")) {
            block.FirstDeleted = words[1].toInt();
            block.LastDeleted = words[2].toInt();
        } else if (words[0] != QLatin1String("ShowReportForm") && words[0] != QLatin1String("FreeReportForm")) {
            block.Then << call;
        }
    }
    return blocks;
}

}   // namespace

TEST_F(DamagePrintout, TheCombinedPrintoutCutsEachBlockAfterItsLastLine)
{
    Open(QStringLiteral("R1"));
    const TRecordingEngine engine;
    Window->TotalPrintActExecute();
    EXPECT_FALSE(CombinedPrint);
    const QStringList& calls = TRecordingEngine::Calls;
    ASSERT_GE(calls.size(), 4);
    EXPECT_EQ(calls.mid(0, 2), (QStringList{QStringLiteral("CreateReportForm"), QStringLiteral("LoadFile CalcBlank3.dbr")}));
    EXPECT_EQ(calls.mid(calls.size() - 2), (QStringList{QStringLiteral("ShowReportForm"), QStringLiteral("FreeReportForm")}));

    const int order[] = {1, 2, 3, 4, 11, 12, 13, 5, 8, 9, 10, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
    const std::vector<TBlock> blocks = Blocks(calls);
    ASSERT_EQ(blocks.size(), std::size(order));
    const TDamageSteps steps = Window->Steps();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const int step = order[i];
        const TBlock& block = blocks[i];
        const TDamagePrint print = steps.Print(step);
        SCOPED_TRACE(QStringLiteral("step %1").arg(step).toStdString());
        EXPECT_EQ(block.Template, print.Template);
        if (step == 2 || step == 16) {   // whole templates of their own: no row inserted, none deleted
            EXPECT_EQ(block.FirstDeleted, 0);
            continue;
        }
        // the inserted row, the title and lines 1 to N stay; the other line rows of the block go
        EXPECT_EQ(block.FirstDeleted, block.Row + print.LastLine + 2);
        EXPECT_EQ(block.LastDeleted, block.Row + 39);
        const QStringList then = step == 5 || step == 9 ? QStringList{QStringLiteral("AddFile CalcBlank6.dbr")}
                                 : step == 24           ? QStringList{QStringLiteral("SetGraphicStr 1 %1 svg").arg(block.Row + 4)}
                                                        : QStringList();
        EXPECT_EQ(block.Then, then);
    }
    // the expert estimate ends on line 13: rows r to r + 14 stay
    EXPECT_EQ(blocks[7].FirstDeleted, blocks[7].Row + 15);
    // the head's lines do not stay in the blocks: every step sets its lines from the first
    EXPECT_TRUE(TRecordingEngine::Variables[QStringLiteral("Стр1")].isEmpty());

    // another method of step 5: the film table follows step 9 alone
    TRecordingEngine::Calls.clear();
    Window->MethodBox->setCurrentIndex(Instrumental);
    Window->TotalPrintActExecute();
    EXPECT_TRUE(Blocks(TRecordingEngine::Calls)[7].Then.isEmpty());
    EXPECT_EQ(TRecordingEngine::Calls.count(QStringLiteral("AddFile CalcBlank6.dbr")), 1);
}

TEST_F(DamagePrintout, AStepAloneShowsItsTemplateAndAnErrorEndsTheCombinedPrintout)
{
    Open(QStringLiteral("R2"));
    const TRecordingEngine engine;
    // "Просмотр" of no step and of step 7, which has no printout, calls nothing
    for (const int step : {0, 7}) {
        Window->CurrentStep = step;
        Window->ViewStep();
    }
    EXPECT_TRUE(TRecordingEngine::Calls.isEmpty()) << qPrintable(TRecordingEngine::Calls.join(QLatin1Char('\n')));
    Window->CurrentStep = 24;
    Window->ViewStep();
    EXPECT_EQ(TRecordingEngine::Calls, (QStringList{QStringLiteral("CreateReportForm"), QStringLiteral("InsertRow 0"),
                                                    QStringLiteral("LoadFile CalcBlank.dbr"), QStringLiteral("SetGraphicStr 1 4 svg"),
                                                    QStringLiteral("ShowReportForm"), QStringLiteral("FreeReportForm")}));

    // the print menu: an item prints its step, the two items without one print nothing
    const auto item = [this](const QString& caption) {
        for (QAction* act : Window->findChild<QMenu*>(QStringLiteral("PrintMenu"))->findChildren<QAction*>())
            if (act->text() == caption)
                return act;
        return static_cast<QAction*>(nullptr);
    };
    for (const auto& [caption, first] : {std::pair{"Пленочная нефть", "CreateReportForm"},
                                         std::pair{"Печать полного расчета ущерба ОПС", "CreateReportForm"},
                                         std::pair{"Печать расчета объема разлива", ""}}) {
        TRecordingEngine::Calls.clear();
        QAction* act = item(QString::fromUtf8(caption));
        ASSERT_TRUE(act) << caption;
        act->trigger();
        EXPECT_EQ(TRecordingEngine::Calls.value(0), QString::fromUtf8(first)) << caption;
    }
    EXPECT_EQ(TRecordingEngine::Variables[QStringLiteral("Заголовок")], Window->Steps().Print(27).Line(0));
    TRecordingEngine::Calls.clear();
    item(QStringLiteral("Пленочная нефть"))->trigger();
    EXPECT_EQ(TRecordingEngine::Variables[QStringLiteral("Заголовок")], Window->Steps().Print(9).Line(0));

    // the engine fails on step 16's template: the run ends there, the form is freed, the flag cleared
    TRecordingEngine::Calls.clear();
    TRecordingEngine::FailingFile = QStringLiteral("CalcBlank7.dbr");
    EXPECT_THROW(Window->TotalPrintActExecute(), std::runtime_error);
    EXPECT_FALSE(CombinedPrint);
    EXPECT_EQ(TRecordingEngine::Calls.last(), QStringLiteral("FreeReportForm"));
    EXPECT_FALSE(TRecordingEngine::Calls.contains(QStringLiteral("ShowReportForm")));
}

TEST_F(DamagePrintout, TheCombinedPrintoutReachesThePdf)
{
    Open(QStringLiteral("R3"));
    // the land damage as step 21 leaves it (its inputs come from the reference pickers)
    DM->ExecSql(QStringLiteral("update B3002 set FAREA=2000 where ID='R3'"));
    DM->ExecSql(QStringLiteral("update B3001 set FKPER_1=1, FKPER_3=1, FPAY_1=20000 where ID='R3'"));
    Window->OpenTable(0);
    const QString result = Window->Steps().Print(21).Line(19);
    ASSERT_TRUE(result.endsWith(QStringLiteral("*2000*1**1*/10000=20000 руб"))) << qPrintable(result);

    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), Folder.File(QStringLiteral("repcore.so")));
    const QString pdf = Folder.File(QStringLiteral("damage.pdf"));
    PrintShownReportInto(pdf);
    {
        TBoxAnswers boxes;
        Window->TotalPrintActExecute();
        EXPECT_TRUE(boxes.Texts.isEmpty()) << qPrintable(boxes.Texts.join(QLatin1Char('\n')));
    }
    StopPrintingShownReports();
    UnloadReportLibrary();
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("Расчет ущерба окружающей природной среде при авариях на магистральных нефтепроводах")))
        << qPrintable(printed);
    EXPECT_TRUE(printed.contains(result)) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("Радужная пленка"))) << qPrintable(printed);
}
