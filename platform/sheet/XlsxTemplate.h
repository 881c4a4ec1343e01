#pragma once
// Filling an existing .xlsx workbook (a template) in place of driving the spreadsheet program:
// texts, numbers and formulas go into cells by row and column or by a defined name, and a template
// row is copied onto other rows with its style, height, merges and formulas (their relative
// references moved, as the spreadsheet program's row copy does). Rows and columns count from 1.
//
// Only the cell data of the sheets written to changes: their formulas lose their cached results, so
// that the spreadsheet program computes them from the new values, and the workbook asks for a full
// calculation when opened. Styles, shared strings, the other sheets, column widths, drawings and every
// other part are written back byte for byte; texts go in as inline strings, so the shared strings
// stay as they are. The calculation chain, a cache of the program's, is left out.

#include "platform/sheet/Workbook.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class XlsxPackage;

class TXlsxTemplate
{
public:
    // ESheetError naming the file when it is missing or damaged.
    explicit TXlsxTemplate(const QString& fileName);
    ~TXlsxTemplate();
    TXlsxTemplate(const TXlsxTemplate&) = delete;
    TXlsxTemplate& operator=(const TXlsxTemplate&) = delete;

    QStringList SheetNames() const;
    // The sheet the writes below go to (by number from 1, or by name); the first until chosen.
    // ESheetError for a sheet the workbook does not have.
    void SelectSheet(int number);
    void SelectSheet(const QString& name);

    // A cell's value replaced; the cell keeps its style (a new cell takes its row's).
    void WriteText(int row, int column, const QString& text);
    void WriteNumber(int row, int column, double value);
    // The formula without its "=", as the spreadsheet program stores it ("SUM(C4:C10)").
    void WriteFormula(int row, int column, const QString& formula);
    // The same into the top left cell of a defined name, on the name's sheet (which becomes the
    // selected one); ESheetError for a name the workbook does not define.
    void WriteText(const QString& name, const QString& text);
    void WriteNumber(const QString& name, double value);
    void WriteFormula(const QString& name, const QString& formula);

    // Row Source of the selected sheet onto row Target: its cells (values, formulas moved by the
    // rows between, styles), its height and format and the merges that lie within it; what the
    // target row held is replaced.
    void CopyRow(int source, int target);

    // Writes the filled workbook; the template's file may be the target. ESheetError when that fails.
    void Save(const QString& fileName);

private:
    struct TSheetPart;
    TSheetPart& Sheet();
    void SelectName(const QString& name, int& row, int& column);
    void SetCell(int row, int column, const QString& type, const QString& content);

    std::unique_ptr<XlsxPackage> package_;
    QString workbookPath_;
    QStringList names_;
    QStringList paths_;
    std::map<QString, std::pair<QString, QString>> definedNames_;   // name in upper case: sheet, reference
    int selected_ = 0;
    std::map<int, std::unique_ptr<TSheetPart>> sheets_;   // the sheets read for writing, by index
};
