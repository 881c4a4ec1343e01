#pragma once
// A sheet of a report form: the locate grid with the settings that the report form and its exports
// keep per sheet (read-only, printing target and text file, skipping the sheet when printing, page
// breaks) and that a report file stores after the rows. The result and template grids derive from it.

#include "report/grid/ui/LocateGrid.h"

class TCustomReportGrid : public TLocateGrid
{
    Q_OBJECT

public:
    enum : int { ptWindows = 0, ptDos = 1, ptTextFile = 2 };

    using TLocateGrid::TLocateGrid;

    int PrintTarget = ptWindows;
    QString PrintFileName;   // the text file or port when printing to a file
    bool OEM = false;        // text output in the DOS code page
    bool NotEndPage = false;
    bool NotPrint = false;   // the sheet is skipped when printing

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    // The row or column count, the row's texts and formats copied from another row: inserts a row
    // before `at` (appends for at <= 0) and answers its number.
    int InsertRowCopy(int at, int source, bool withTexts);
    int InsertColCopy(int at, int source);
    // Merges the cell with the next columns and rows (0 and 0 undo a merge); the covered cells' texts
    // are appended to its text, separated by blanks, and the covered cells cleared.
    void MergeCells(int col, int row, int extraCols, int extraRows);
    // Selects that part of the text in the shown in-place editor.
    void SelectEditorText(int start, int length);

    void WriteGridXml(QStringList& lines) const override;
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;
    void Assign(const TRepGridEditing& source) override;

private:
    bool readOnly_ = false;
    bool inPageLastCol_ = false;
};
