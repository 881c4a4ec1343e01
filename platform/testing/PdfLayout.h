#pragma once
// The words of a PDF file with their boxes (pdftotext -bbox-layout, in points from the page's top
// left corner) and the faults that make a print unreadable: words on top of each other, a word past
// the page's edge or out of its cell, a page without a word, a column heading with nothing under it.

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

struct TPdfWord
{
    QString Text;
    QRectF Box;
};

struct TPdfPage
{
    QSizeF Size;
    QList<TPdfWord> Words;   // in pdftotext's reading order
};

// The pages of the file; empty when pdftotext does not run or the file is no PDF.
QList<TPdfPage> PdfPages(const QString& fileName);

struct TPdfLayoutRules
{
    // The texts of a table's column headings (each of one or more words): on a page where they stand
    // above data rows, every one of them has a word under it, within its column.
    QStringList ColumnHeadings;
    // The cells of each page (index as the pages'), where the layout knows them: a word that starts in
    // a cell ends in it.
    QList<QList<QRectF>> Cells;
};

// One line per fault, "page N: ..." with the words it concerns; empty for a readable print. A file
// without pages is a fault too.
QStringList PdfLayoutFaults(const QList<TPdfPage>& pages, const TPdfLayoutRules& rules = {});
QStringList PdfLayoutFaults(const QString& fileName, const TPdfLayoutRules& rules = {});
