#include "platform/testing/PdfLayout.h"

#include <QMap>
#include <QProcess>
#include <QXmlStreamReader>
#include <algorithm>
#include <limits>

namespace {

// Boxes of neighbouring words touch; a fraction of a point is the rounding of the file.
constexpr double Slack = 0.5;
// The tops of one heading row lie within this many points of each other (wrapped, centred headings).
constexpr double HeadingRowSpread = 40;

QString BoxText(const QRectF& box)
{
    return QStringLiteral("(%1, %2 - %3, %4)")
        .arg(box.left(), 0, 'f', 1)
        .arg(box.top(), 0, 'f', 1)
        .arg(box.right(), 0, 'f', 1)
        .arg(box.bottom(), 0, 'f', 1);
}

// Two words cover each other: across more than the slack and over a good part of the lower one's height
// (lines set close may touch at their ascenders).
bool Overlap(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.width() > Slack && common.height() > 0.4 * std::min(a.height(), b.height());
}

void FindOverlaps(const TPdfPage& page, const QString& where, QStringList& faults)
{
    QList<const TPdfWord*> byTop;
    for (const TPdfWord& word : page.Words)
        byTop << &word;
    std::sort(byTop.begin(), byTop.end(), [](const TPdfWord* a, const TPdfWord* b) { return a->Box.top() < b->Box.top(); });
    for (qsizetype i = 0; i < byTop.size(); ++i)
        for (qsizetype j = i + 1; j < byTop.size() && byTop[j]->Box.top() < byTop[i]->Box.bottom(); ++j)
            if (Overlap(byTop[i]->Box, byTop[j]->Box))
                faults << where + QStringLiteral("\"%1\" %2 overlaps \"%3\" %4")
                                      .arg(byTop[i]->Text, BoxText(byTop[i]->Box), byTop[j]->Text, BoxText(byTop[j]->Box));
}

void FindOutside(const TPdfPage& page, const QList<QRectF>& cells, const QString& where, QStringList& faults)
{
    // pdftotext leaves out the letters past the edge: a word cut there ends on it.
    const QRectF sheet = QRectF(QPointF(0, 0), page.Size).adjusted(Slack, Slack, -Slack, -Slack);
    for (const TPdfWord& word : page.Words) {
        if (!sheet.contains(word.Box)) {
            faults << where + QStringLiteral("\"%1\" %2 runs past the page").arg(word.Text, BoxText(word.Box));
            continue;
        }
        const QPointF start(word.Box.left() + 1, word.Box.center().y());
        for (const QRectF& cell : cells)
            if (cell.contains(start)) {
                if (!cell.adjusted(-Slack, -Slack, Slack, Slack).contains(word.Box))
                    faults << where + QStringLiteral("\"%1\" %2 runs out of its cell %3")
                                          .arg(word.Text, BoxText(word.Box), BoxText(cell));
                break;
            }
    }
}

// The places where a heading of one or more words is printed: its first word, then each next word
// nearest to the last one, on the same line right after it or on a line below, over the words found
// so far (a wrapped heading stays in its column).
QList<QRectF> HeadingPlaces(const TPdfPage& page, const QStringList& headingWords)
{
    QList<QRectF> places;
    for (const TPdfWord& first : page.Words) {
        if (first.Text != headingWords.first())
            continue;
        QRectF place = first.Box;
        QRectF last = first.Box;
        bool whole = true;
        for (qsizetype k = 1; k < headingWords.size() && whole; ++k) {
            const double height = last.height();
            const TPdfWord* nearest = nullptr;
            double nearestDistance = std::numeric_limits<double>::infinity();
            for (const TPdfWord& next : page.Words) {
                if (next.Text != headingWords[k])
                    continue;
                const QRectF& box = next.Box;
                const bool sameLine = qAbs(box.top() - last.top()) < height / 2 && box.left() >= last.right() - Slack &&
                                      box.left() <= last.right() + 2 * height;
                const bool lineBelow = box.top() > last.top() + height / 2 && box.top() < last.top() + 2.5 * height &&
                                       box.right() > place.left() - height && box.left() < place.right() + height;
                const double distance = qAbs(box.top() - last.top()) + qAbs(box.center().x() - place.center().x());
                if ((sameLine || lineBelow) && distance < nearestDistance) {
                    nearest = &next;
                    nearestDistance = distance;
                }
            }
            whole = nearest != nullptr;
            if (whole) {
                place |= nearest->Box;
                last = nearest->Box;
            }
        }
        if (whole)
            places << place;
    }
    return places;
}

void FindEmptyColumns(const TPdfPage& page, const QStringList& headings, const QString& where, QStringList& faults)
{
    QMap<QString, int> wanted;   // a heading may stand over several columns
    QMap<QString, QList<QRectF>> places;
    for (const QString& heading : headings) {
        const QStringList words = heading.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const QString key = words.join(QLatin1Char(' '));
        if (wanted[key]++ == 0)
            places[key] = HeadingPlaces(page, words);
    }
    // The heading row is the one where most headings are printed.
    double rowTop = 0;
    int bestCount = 0;
    for (const QList<QRectF>& candidates : std::as_const(places))
        for (const QRectF& anchor : candidates) {
            int count = 0;
            for (const QList<QRectF>& others : std::as_const(places))
                count += std::any_of(others.begin(), others.end(), [&anchor](const QRectF& place) {
                    return qAbs(place.top() - anchor.top()) <= HeadingRowSpread;
                });
            if (count > bestCount || (count == bestCount && anchor.top() < rowTop)) {
                bestCount = count;
                rowTop = anchor.top();
            }
        }
    if (bestCount == 0)
        return;   // a page without the table's heading (the title page, a continuation without it)
    struct TColumn
    {
        QString Heading;
        QRectF Place;
    };
    QList<TColumn> columns;
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        QList<QRectF> inRow;
        for (const QRectF& place : places.value(it.key()))
            if (qAbs(place.top() - rowTop) <= HeadingRowSpread)
                inRow << place;
        if (inRow.size() < it.value())
            faults << where + QStringLiteral("the heading \"%1\" is not printed in the heading row").arg(it.key());
        // words shared with a neighbour's heading may make a wider place too: the narrowest are the heading
        std::sort(inRow.begin(), inRow.end(), [](const QRectF& a, const QRectF& b) { return a.width() < b.width(); });
        for (const QRectF& place : inRow.first(std::min<qsizetype>(inRow.size(), it.value())))
            columns.append({it.key(), place});
    }
    double rowBottom = 0;
    for (const TColumn& column : std::as_const(columns))
        rowBottom = std::max(rowBottom, column.Place.bottom());
    QList<const TPdfWord*> below;
    for (const TPdfWord& word : page.Words)
        if (word.Box.top() > rowBottom - Slack)
            below << &word;
    if (below.isEmpty())
        return;   // the headings of a table without rows
    std::sort(columns.begin(), columns.end(),
              [](const TColumn& a, const TColumn& b) { return a.Place.center().x() < b.Place.center().x(); });
    // A column reaches from the heading before it to the heading after it: its values may stand
    // anywhere under a wide heading cell, whatever their alignment.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const double from = i == 0 ? -std::numeric_limits<double>::infinity() : columns[i - 1].Place.right();
        const double to = i + 1 == columns.size() ? std::numeric_limits<double>::infinity() : columns[i + 1].Place.left();
        const bool filled = std::any_of(below.begin(), below.end(), [from, to](const TPdfWord* word) {
            return word->Box.center().x() >= from && word->Box.center().x() < to;
        });
        if (!filled)
            faults << where + QStringLiteral("nothing is printed under the heading \"%1\" %2")
                                  .arg(columns[i].Heading, BoxText(columns[i].Place));
    }
}

double Number(const QXmlStreamAttributes& attributes, const char* name)
{
    return attributes.value(QLatin1String(name)).toDouble();
}

}   // namespace

QList<TPdfPage> PdfPages(const QString& fileName)
{
    QProcess pdfToText;
    pdfToText.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), fileName, QStringLiteral("-")});
    if (!pdfToText.waitForFinished(30000) || pdfToText.exitCode() != 0)
        return {};
    QList<TPdfPage> pages;
    QXmlStreamReader reader(pdfToText.readAllStandardOutput());
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == QLatin1String("page")) {
            pages.append({QSizeF(Number(attributes, "width"), Number(attributes, "height")), {}});
        } else if (reader.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QRectF box(QPointF(Number(attributes, "xMin"), Number(attributes, "yMin")),
                             QPointF(Number(attributes, "xMax"), Number(attributes, "yMax")));
            pages.last().Words.append({reader.readElementText(), box});
        }
    }
    return pages;
}

QStringList PdfLayoutFaults(const QList<TPdfPage>& pages, const TPdfLayoutRules& rules)
{
    if (pages.isEmpty())
        return {QStringLiteral("no pages")};
    QStringList faults;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const TPdfPage& page = pages[i];
        const QString where = QStringLiteral("page %1: ").arg(i + 1);
        if (page.Words.isEmpty()) {
            faults << where + QStringLiteral("no words");
            continue;
        }
        FindOverlaps(page, where, faults);
        FindOutside(page, rules.Cells.value(i), where, faults);
        if (!rules.ColumnHeadings.isEmpty())
            FindEmptyColumns(page, rules.ColumnHeadings, where, faults);
    }
    return faults;
}

QStringList PdfLayoutFaults(const QString& fileName, const TPdfLayoutRules& rules)
{
    return PdfLayoutFaults(PdfPages(fileName), rules);
}
