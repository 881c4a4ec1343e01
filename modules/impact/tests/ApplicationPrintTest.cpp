// The printed application of the ammonia shop as the recording Java bridge receives it: the
// parameter text of each part, the paragraphs of the sources, permits and points, and the PDF the
// report window prints.

#include "ApplicationWindowFixture.h"

#include "modules/impact/core/ApplicationParagraphs.h"
#include "modules/impact/ui/ImpactregKoor.h"

#include "shared/data/JbridgeFunc.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/host/Library.h"
#include "platform/testing/PdfText.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// Prints parts of the application through the real window and compares what reached the bridge
// library with the expected text. The print helper arms the PDF capture, clicks the menu handler,
// waits for the file and only then asks the bridge for its last call and last report, so a result
// describes the latest print alone. Where a test changes rows, it commits them and reopens the
// window's base before printing again. The last test needs neither window nor database and checks
// two text rules directly.
class ApplicationPrint : public DemoApplication
{
protected:
    // The base set-up runs first, so the region, folder and path set here stand whatever it
    // assigns to them.
    void SetUp() override
    {
        DemoApplication::SetUp();
        IR.Region = QStringLiteral("5020101");
        // The link shows the source tree's templates under the temporary folder, which then serves
        // as the module folder and also receives the PDF.
        QFile::link(SourcePath(QStringLiteral("modules/impact/templates")), folder.filePath(QStringLiteral("шаблоны")));
        IR.ModuleFolder = folder.path();
        // absolutePath() gives the directory without a closing slash, so one is added.
        ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    }
    // Prints the part; the parameter text and the paragraphs the bridge received.
    std::pair<QString, QStringList> print(TFImpactregZ& window, int tag)
    {
        const QString pdf = folder.filePath(QStringLiteral("application.pdf"));
        // Each print writes to the same path and the wait below ends once the file exists, so a
        // PDF left from the previous print would end it at once.
        QFile::remove(pdf);
        PrintShownReportInto(pdf);
        window.N3Click(tag);
        // Waits at most 100 turns of 20 ms, about two seconds. qWait keeps the event loop running,
        // which the report window needs to show and print.
        for (int wait = 0; wait < 100 && !QFile::exists(pdf); ++wait)
            QTest::qWait(20);   // the report window prints once it shows
        StopPrintingShownReports();
        EXPECT_NE(JbridgeHandle, nullptr);
        const auto lastCall = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall");
        const auto lastReport = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastReport");
        if (!lastCall || !lastReport)
            return {};
        // The third field of the call, index 2, is the parameter text; value() gives an empty
        // string when there are fewer fields.
        const QStringList call = FromWin1251(lastCall()).split(QLatin1Char('|'));
        QStringList paragraphs;
        // Only lines that open an HTML body count as paragraphs, with or without a leading quote.
        // Every double quote is removed, those inside the text too: "<html><body>A</body></html>"
        // in quotes becomes A.
        for (const QString& line : FromWin1251(lastReport()).split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("<html><body>")) || line.startsWith(QStringLiteral("\"<html><body>")))
                paragraphs << QString(line).remove(QStringLiteral("<html><body>")).remove(QStringLiteral("</body></html>"))
                                  .remove(QLatin1Char('"'));
        return {call.value(2), paragraphs};
    }
    static bool anyContains(const QStringList& paragraphs, const QString& text)
    {
        return std::any_of(paragraphs.begin(), paragraphs.end(), [&](const QString& p) { return p.contains(text); });
    }
    QTemporaryDir folder;
};

TEST_F(ApplicationPrint, PartsPassTheirParametersAndParagraphs)
{
    TFImpactregZ window;
    window.RFOpenBase();
    // Each part's parameters begin with this text. The whole application adds both Z and K, the
    // title only Z, the measures only K, and the sources neither.
    const QString kind = QStringLiteral("chto=о постановке объекта, оказывающего негативное воздействие на окружающую "
                                        "среду, на государственный учет");
    const auto [whole, all] = print(window, WholeApplication);
    EXPECT_EQ(whole, kind + QStringLiteral("~Z=*~K=*"));
    EXPECT_TRUE(anyContains(all, QStringLiteral("Заявитель <u>Акционерное общество Демонстрационный химический "
                                                "завод</u>")));   // the record's quotes dropped
    // The lines are joined with spaces so that a name wrapped over two lines of the PDF is still
    // found.
    const QString pdf = PdfTextLines(folder.filePath(QStringLiteral("application.pdf"))).join(QLatin1Char(' '));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Демонстрационный химический завод"))) << qPrintable(pdf);
    EXPECT_EQ(print(window, TitlePart).first, kind + QStringLiteral("~Z=*"));
    EXPECT_EQ(print(window, MeasuresPart).first, kind + QStringLiteral("~K=*"));
    EXPECT_EQ(print(window, SourcesPart).first, kind);

    // The demo's two boundary points, one paragraph each; none without points.
    const auto [object, objectParagraphs] = print(window, ObjectPart);
    EXPECT_EQ(std::count_if(objectParagraphs.begin(), objectParagraphs.end(),
                            [](const QString& p) { return p.contains(QStringLiteral("° с.ш.,")); }),
              2);
    DM->ExecQuerySQL(QStringLiteral("delete from erenkoor where kodp=:k"), {Shop});
    DM->MainTR.CommitRetaining();
    window.RFOpenBase();
    EXPECT_FALSE(anyContains(print(window, ObjectPart).second, QStringLiteral("° с.ш.,")));

    // A source of type 5 prints an empty type; height and diameter in one paragraph.
    DM->ExecQuerySQL(QStringLiteral("update b0302 set tiz=5,vs=10,di=0.5 where kodp=:k and year_=0 and niz=2"), {Shop});
    DM->MainTR.CommitRetaining();
    window.RFOpenBase();
    const QStringList sources = print(window, SourcesPart).second;
    EXPECT_TRUE(anyContains(sources, QStringLiteral("площадной) <u>организованный, точечный</u>;")));
    EXPECT_TRUE(anyContains(sources, QStringLiteral("площадной) <u></u>;")));
    EXPECT_TRUE(anyContains(sources, QStringLiteral("<br>высота источника 10 м;<br>диаметр источника 50 см")));

    // One marked permit prints alone, none marked prints all.
    DM->ExecQuerySQL(QStringLiteral("insert into razrvbr (id,kodp,reg,numreg) values (906399,:k,'5020101','50-0999/Р')"),
                     {Shop});
    DM->MainTR.CommitRetaining();
    window.RFOpenBase();
    const QStringList both = print(window, PermitsPart).second;
    EXPECT_TRUE(anyContains(both, QStringLiteral("№ 50-0263/Р")) && anyContains(both, QStringLiteral("№ 50-0999/Р")));
    // Locate makes the new permit the current row, so the button click marks that one and not the
    // first.
    window.DS14->Locate(QStringLiteral("NUMREG"), QStringLiteral("50-0999/Р"), {});
    click(window.ToolButton53);
    const QStringList marked = print(window, PermitsPart).second;
    EXPECT_TRUE(anyContains(marked, QStringLiteral("№ 50-0999/Р")));
    EXPECT_FALSE(anyContains(marked, QStringLiteral("№ 50-0263/Р")));
}

TEST_F(ApplicationPrint, EmissionsPrintNothingWithoutSources)
{
    // The factory is switched before the window is built and opened, so the window loads the
    // object that has no sources. Its emissions part gives no paragraph, while the sources part
    // still prints one saying there are none.
    IR.Factory = QStringLiteral("0000003");
    TFImpactregZ window;
    window.RFOpenBase();
    EXPECT_TRUE(print(window, EmissionsPart).second.isEmpty());
    const QStringList sources = print(window, SourcesPart).second;
    EXPECT_TRUE(anyContains(sources, QStringLiteral("атмосферный воздух: <u>отсутствуют</u>")));
}

TEST(ApplicationMeans, WaterTakesTheSupplyAndTheDischarge)
{
    // A medium accepts its own name as well as water supply and discharge, but discharge does not
    // count for air. Type 5 has no text, which is why the sources part prints an empty underlined
    // type for it.
    EXPECT_TRUE(MeansOfMedium(QStringLiteral("вода"), QStringLiteral("вода")));
    EXPECT_TRUE(MeansOfMedium(QStringLiteral("водоснабжение"), QStringLiteral("вода")));
    EXPECT_TRUE(MeansOfMedium(QStringLiteral("водоотведение"), QStringLiteral("вода")));
    EXPECT_FALSE(MeansOfMedium(QStringLiteral("водоотведение"), QStringLiteral("воздух")));
    EXPECT_EQ(SourceTypeText(3), QStringLiteral("неорганизованный, площадной"));
    EXPECT_EQ(SourceTypeText(5), QString());
}

}   // namespace
