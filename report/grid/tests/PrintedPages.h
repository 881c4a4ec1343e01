#pragma once
// Reads back printed pages: the texts drawn on a stored page with their positions (by playing the page
// picture on a device that records text), the page rendered into an image, the pages of a PDF file.

#include <QImage>
#include <QPicture>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

struct TDrawnText
{
    QString Text;
    QPointF Baseline;   // device pixels of the page
};

std::vector<TDrawnText> DrawnTexts(const QPicture& page);
QStringList TextsOf(const std::vector<TDrawnText>& texts);
// The page on white paper at its own pixel size.
QImage RenderPage(const QPicture& page);
// -1 when the file cannot be read.
int PdfPageCount(const QString& fileName);
