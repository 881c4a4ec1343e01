#pragma once
// What the RTF and HTML writers share: the column bands of a sheet, its colours as RGB, the cell
// pictures they save beside the document, and saving a document's lines.

#include "report/expr/EngineIntf.h"

#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class TLineStyle;
class TRepGridModel;

// A line that is drawn: width above 0.
bool HasLine(const TLineStyle* line);

// The columns cut into bands after every column with a page break: first and last column of each.
std::vector<std::pair<int, int>> ColumnBands(TRepGridModel& grid);

// A colour as red, green and blue, system colours resolved.
QRgb ColorRgb(TColor color);

// The size at which a cell shows its picture: the cell's own (with its spans), or the picture's when
// the cell keeps pictures at their size.
QSize CellPictureSize(TRepGridModel& grid, int col, int row);
// Draws the cell's picture at that size (with the cell's transparency) and saves it as a JPEG file
// named "<name>_<col>_<row>.jpg" after the output file, in its folder; the file's name without folder.
QString SaveCellPicture(TRepGridModel& grid, int col, int row, const QString& outputFile);

// Writes the bytes to the file; raises Exception when the file cannot be written.
void SaveOutputFile(const QString& fileName, const QByteArray& bytes);
