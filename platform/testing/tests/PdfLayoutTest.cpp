#include "platform/testing/PdfLayout.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace {

// A PDF of A4 pages drawn in points (the checker's units), a new page before each drawing after the first.
QString DrawnPdf(const QTemporaryDir& folder, const QList<std::function<void(QPainter&)>>& pages)
{
    const QString file = folder.filePath(QStringLiteral("drawn.pdf"));
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        pages[i](painter);
    }
    return file;
}

// A table of two columns under the headings "Код отхода" and "Масса, т", with two rows.
void Table(QPainter& painter)
{
    painter.drawText(QPointF(60, 100), QStringLiteral("Код отхода"));
    painter.drawText(QPointF(200, 100), QStringLiteral("Масса, т"));
    painter.drawText(QPointF(60, 120), QStringLiteral("0001"));
    painter.drawText(QPointF(200, 120), QStringLiteral("12.50"));
    painter.drawText(QPointF(60, 140), QStringLiteral("0002"));
    painter.drawText(QPointF(200, 140), QStringLiteral("1.00"));
}

const TPdfLayoutRules TableRules{{QStringLiteral("Код отхода"), QStringLiteral("Масса, т")}, {}};

}   // namespace

TEST(PdfLayout, ReadsTheWordsOfEachPageWithTheirBoxes)
{
    QTemporaryDir folder;
    const QList<TPdfPage> pages = PdfPages(DrawnPdf(folder, {Table, [](QPainter&) {}}));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_NEAR(pages[0].Size.width(), 595.3, 0.5);
    EXPECT_NEAR(pages[0].Size.height(), 841.9, 0.5);
    ASSERT_EQ(pages[0].Words.size(), 8);
    EXPECT_EQ(pages[0].Words[0].Text, QStringLiteral("Код"));
    EXPECT_NEAR(pages[0].Words[0].Box.left(), 60, 1);
    EXPECT_LT(pages[0].Words[0].Box.top(), 100);
    EXPECT_GT(pages[0].Words[0].Box.bottom(), 95);
    EXPECT_TRUE(pages[1].Words.isEmpty());
    EXPECT_TRUE(PdfPages(folder.filePath(QStringLiteral("none.pdf"))).isEmpty());
}

TEST(PdfLayout, AReadablePrintHasNoFaults)
{
    QTemporaryDir folder;
    EXPECT_EQ(PdfLayoutFaults(DrawnPdf(folder, {Table}), TableRules), QStringList());
    // a heading wrapped over two lines still stands over its column
    const QString wrapped = DrawnPdf(folder, {[](QPainter& painter) {
        painter.drawText(QPointF(60, 100), QStringLiteral("Код"));
        painter.drawText(QPointF(60, 112), QStringLiteral("отхода"));
        painter.drawText(QPointF(60, 140), QStringLiteral("0001"));
    }});
    EXPECT_EQ(PdfLayoutFaults(wrapped, {{QStringLiteral("Код отхода")}, {}}), QStringList());
}

TEST(PdfLayout, FindsTheFaultsOfAnUnreadablePrint)
{
    struct TCase
    {
        const char* Name;
        std::function<void(QPainter&)> Page;
        TPdfLayoutRules Rules;
        QString Fault;
    };
    const QList<TCase> cases = {
        {"words on top of each other",
         [](QPainter& painter) {
             painter.drawText(QPointF(60, 100), QStringLiteral("ОКТМО"));
             painter.drawText(QPointF(80, 102), QStringLiteral("КБК"));
         },
         {},
         QStringLiteral("page 1: \"ОКТМО\" (60.")},
        {"a word past the page's edge",
         [](QPainter& painter) { painter.drawText(QPointF(570, 100), QStringLiteral("1234567.00")); },
         {},
         QStringLiteral("runs past the page")},
        {"a word out of its cell",
         [](QPainter& painter) { painter.drawText(QPointF(60, 100), QStringLiteral("00000012")); },
         {{}, {{QRectF(55, 85, 30, 20)}}},
         QStringLiteral("page 1: \"00000012\"")},
        {"a page without words", [](QPainter&) {}, {}, QStringLiteral("page 1: no words")},
        {"a heading without a value under it",
         [](QPainter& painter) {
             Table(painter);
             painter.drawText(QPointF(300, 100), QStringLiteral("Класс"));
         },
         {{QStringLiteral("Код отхода"), QStringLiteral("Масса, т"), QStringLiteral("Класс")}, {}},
         QStringLiteral("nothing is printed under the heading \"Класс\"")},
        {"a heading not printed",
         [](QPainter& painter) { Table(painter); },
         {{QStringLiteral("Код отхода"), QStringLiteral("Масса, т"), QStringLiteral("Класс опасности")}, {}},
         QStringLiteral("the heading \"Класс опасности\" is not printed")},
    };
    QTemporaryDir folder;
    for (const TCase& c : cases) {
        const QStringList faults = PdfLayoutFaults(DrawnPdf(folder, {c.Page}), c.Rules);
        ASSERT_EQ(faults.size(), 1) << c.Name << ": " << qPrintable(faults.join(QLatin1Char('\n')));
        EXPECT_TRUE(faults[0].contains(c.Fault)) << c.Name << ": " << qPrintable(faults[0]);
    }
}
