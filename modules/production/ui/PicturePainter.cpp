/*
 * Paints a list of laid-out shapes into an image and prints such an image through a Java report
 * template. Printing saves the image as a temporary JPEG, passes it to the slicer library, and
 * gives the template an in-memory table whose rows are file names. The rows carry names and not
 * pixels, so the files have to exist until the template call is over and are deleted last.
 */
#include "modules/production/ui/PicturePainter.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/SubstanceLibraries.h"

#include "shared/data/JavaReport.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QPen>
#include <QVector>

namespace prodref {

QFont PictureFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

// Shapes are painted in list order, so a later one covers an earlier one where they overlap.
QImage PaintPicture(const TPicture& picture, const QFont& font)
{
    if (picture.Size.isEmpty())
        return {};
    QImage image(picture.Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (const TPictureShape& shape : picture.Shapes) {
        switch (shape.Kind) {
        case TPictureShape::skFill:
            painter.fillRect(QRect(shape.Left, shape.Top, shape.Right - shape.Left, shape.Bottom - shape.Top),
                             QColor::fromRgb(shape.Color));
            break;
        case TPictureShape::skFrame: {
            QPen pen(Qt::black);
            pen.setWidth(shape.PenWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            // The pen is centred on the rectangle's outline, so the corners move in by half its
            // width to keep the stroke inside the shape. With Left 10, Right 50 and width 3 the
            // inset is 1, the outline runs from 11 to 48, and the stroke covers 10 to 49.
            const int inset = shape.PenWidth / 2;
            painter.drawRect(QRect(QPoint(shape.Left + inset, shape.Top + inset),
                                   QPoint(shape.Right - 1 - inset, shape.Bottom - 1 - inset)));
            break;
        }
        case TPictureShape::skLine:
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLine(shape.Left, shape.Top, shape.Right, shape.Bottom);
            break;
        case TPictureShape::skText:
            painter.setPen(QColor::fromRgb(shape.Color));
            for (int i = 0; i < shape.Lines.size(); ++i) {
                const QString& line = shape.Lines[i];
                const int x = shape.Centred ? shape.Left + (shape.Right - shape.Left - metrics.horizontalAdvance(line)) / 2
                                            : shape.Left;
                // drawText takes the baseline, so the ascent is added to the top of each line.
                painter.drawText(x, shape.Top + i * metrics.height() + metrics.ascent(), line);
            }
            break;
        }
    }
    return image;
}

QStringList SliceIntoSheets(const QString& pictureFile, bool editable)
{
    TSubstanceLibrary library = LoadSubstanceLibrary(QStringLiteral("Slicer.dll"));
    if (!library.Loaded || !DM)
        return {};
    QStringList sheets;
    if (!library.ShowKlM) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Ошибка"), QStringLiteral("Ошибка в DLL"), QMessageBox::Ok);
        box.exec();
    } else {
        if (library.SetHandle)
            library.SetHandle(ApplicationWindow());
        QVector<char> buffer(ShowKlMBufferSize, '\0');
        const unsigned char initial[ShortStringSize] = {};
        library.ShowKlM(ToWin1251(DM->MainDB.UserName).constData(), ToWin1251(DM->MainDB.Password).constData(),
                        ToWin1251(DM->MainDB.DatabaseName).constData(), ToWin1251(pictureFile).constData(),
                        buffer.data(), editable ? 1 : 0, editable ? 1 : 0, "", initial);
        // The result is read as a C string, so a zero in the last byte keeps that reading inside
        // the buffer however much was written.
        buffer.back() = '\0';
        // Trimming also removes the carriage return of a CRLF line end, and blank lines give no
        // sheet.
        for (const QString& line : FromWin1251(QByteArray(buffer.constData())).split(QLatin1Char('\n')))
            if (const QString name = line.trimmed(); !name.isEmpty())
                sheets << name;
        if (library.SetHandle)
            library.SetHandle(nullptr);
    }
    FreeLibraryHandle(library.Handle);
    return sheets;
}

void PrintPictureReport(const QImage& image, const QString& fileName, const QString& dataSetName,
                        const QString& templatePath, const QString& parameters, bool singleSheetIsPicture)
{
    const QString picture = QDir::temp().filePath(fileName);
    image.save(picture, "JPEG", 100);
    const QStringList sheets = SliceIntoSheets(picture, !MS.ReadOnly);
    TkvMemoryData table;
    table.FieldDefs().Add(QStringLiteral("P1"), ftString, 200);
    table.Open();
    // A single sheet is used as a row only when singleSheetIsPicture is false (1 > 0); when it is
    // true, 1 > 1 fails and the whole picture is printed. Two or more sheets are used either way.
    const QStringList rows = sheets.size() > (singleSheetIsPicture ? 1 : 0) ? sheets : QStringList{picture};
    for (const QString& row : rows) {
        table.Append();
        table.FieldByName(QStringLiteral("P1"))->SetAsString(row);
        table.Post();
    }
    table.First();
    AddJavaReportDataSet(dataSetName, &table);
    PrintJavaTemplate(templatePath, parameters, false);
    table.Close();
    QFile::remove(picture);
    // This goes over the sheets and not the rows, so a single sheet passed over in favour of the
    // picture is deleted too.
    for (const QString& sheet : sheets)
        QFile::remove(sheet);
}

}   // namespace prodref
