#pragma once
// The printed spill calculations through the Java host's reports: the variables of the report and
// one scratch row of HELDRA_DESCR per opening (its picture and formula texts, IDM the parameter
// row), which the report reads as its data set HELDRA_DESCR. The scratch rows go when the print is
// over, whatever happened.

#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class QPixmap;
class TkvIBDataSet;

namespace pipes {

class THoleCalcWnd;
class TWindow31;
class TWindow35;

class THolePrint
{
public:
    THolePrint(THoleCalcWnd& window, const QString& templateFile);
    ~THolePrint();   // closes the data set and deletes the scratch rows

    // Writes the opening's scratch row number n.
    void AddHoleRow(int n, int kind, const QString& name, const QString& val, const QString& val01, const QString& val02);
    // A scratch row of the given columns.
    void AddRow(int id, const QStringList& columns, const QVariantList& values);
    // Opens the scratch rows and registers them for the report.
    void OpenRows();
    // Registers the scratch rows of an ID range under a name of their own.
    void OpenRows(const QString& name, int firstId, int lastId);
    // The parameter text of the variables, the module's own in front.
    QString Params() const;

    QString TemplatePath;
    QString ParamRowId;
    QStringList Variables;
    std::unique_ptr<TkvIBDataSet> WorkDS;
    std::vector<std::unique_ptr<TkvIBDataSet>> RangeDS;

private:
    void deleteRows();
};

// A picture as the report's image column takes it: a bitmap stream.
QByteArray BitmapBytes(const QPixmap& picture);
// Prints what Prepare makes through the bridge: nothing without a parameter row; a missing template
// and any error are reported.
void PrintHoleCalculation(THoleCalcWnd& window, const QString& templateFile,
                          const std::function<std::unique_ptr<THolePrint>()>& prepare);
// The prints of "Печать".
void PrintSpillCalculation(TWindow31& window);
void PrintAccidentTypeCalculation(TWindow35& window);
// The rows and variables of the prints, for printing or saving.
std::unique_ptr<THolePrint> PrepareSpillPrint(TWindow31& window);
std::unique_ptr<THolePrint> PrepareAccidentTypePrint(TWindow35& window);

}   // namespace pipes
