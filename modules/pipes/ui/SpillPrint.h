#pragma once
// The printed spill calculations through the Java host's reports: the variables of the report and
// one scratch row of HELDRA_DESCR per opening (its picture and formula texts, IDM the parameter
// row), which the report reads as its data set HELDRA_DESCR. The scratch rows go when the print is
// over, whatever happened.

#include <QStringList>
#include <memory>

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
    // Opens the scratch rows and registers them for the report.
    void OpenRows();
    // The variables as the bridge takes them: each line after "~".
    QString Params() const;

    QString TemplatePath;
    QString ParamRowId;
    QStringList Variables;
    std::unique_ptr<TkvIBDataSet> WorkDS;

private:
    void deleteRows();
};

// The prints of "Печать": nothing without a parameter row; a missing template is reported.
void PrintSpillCalculation(TWindow31& window);
void PrintAccidentTypeCalculation(TWindow35& window);
// The rows and variables of the prints, for printing or saving.
std::unique_ptr<THolePrint> PrepareSpillPrint(TWindow31& window);
std::unique_ptr<THolePrint> PrepareAccidentTypePrint(TWindow35& window);

}   // namespace pipes
