#pragma once
// The text of a PDF file as pdftotext lays it out: its lines with spaces simplified, empty lines
// left out; empty when the program does not run or finish.

#include <QProcess>
#include <QString>
#include <QStringList>

inline QStringList PdfTextLines(const QString& fileName)
{
    QProcess pdfToText;
    pdfToText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
    if (!pdfToText.waitForFinished(30000))
        return {};
    QStringList printed = QString::fromUtf8(pdfToText.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (QString& line : printed)
        line = line.simplified();
    printed.removeAll(QString());
    return printed;
}

// The text in the order it is drawn, cell by cell, with spaces simplified: a sheet wraps a cell's long
// text within its width, so a phrase of one cell reads whole here though its lines stand apart.
inline QString PdfDrawnText(const QString& fileName)
{
    QProcess pdfToText;
    pdfToText.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), fileName, QStringLiteral("-")});
    if (!pdfToText.waitForFinished(30000))
        return {};
    return QString::fromUtf8(pdfToText.readAllStandardOutput()).simplified();
}

// Saves the first page of a PDF file as a PNG picture (pdftoppm at the given resolution); false
// when the program does not run or finish.
inline bool SavePdfFirstPage(const QString& pdf, const QString& png, int dotsPerInch = 80)
{
    QString base = png;
    if (base.endsWith(QLatin1String(".png")))
        base.chop(4);
    QProcess pdfToPicture;
    pdfToPicture.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-f"),
                                                    QStringLiteral("1"), QStringLiteral("-r"), QString::number(dotsPerInch), pdf, base});
    return pdfToPicture.waitForFinished(30000) && pdfToPicture.exitCode() == 0;
}
