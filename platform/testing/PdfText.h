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
