#pragma once
// The template grid of a report form ("DesReportGrid"): beside the sheet it keeps how the report is
// put out at once (preview or print), the page options of building, the report variables and the
// template's data sets, and resolves the expression items of its cells through the form.

#include "report/form/CustomReportGrid.h"
#include "report/template/CustomItem.h"

#include <functional>
#include <memory>

class IReportForm;
class TRepcoreGrid;

class TDesGridReport : public TCustomReportGrid, public IDocFormOwner
{
    Q_OBJECT

public:
    enum : int { piEditor = 0, piPreview = 1, piPrint = 2 };
    using TEofCallback = std::function<bool(int level)>;
    using TRowFillCallback = std::function<void(int resultRow, int templateRow)>;

    explicit TDesGridReport(QWidget* owner = nullptr);
    ~TDesGridReport() override;

    int PrintImmediate = piEditor;
    bool GroupInOnePage = false;
    bool DivRow = false;
    bool StretchPage = false;
    bool HideZeros = false;   // aggregates of value zero are printed empty
    int CountPage = 0;        // building stops after that many pages; 0 no limit
    // The module's replacements of the builder's end-of-data test and of filling a row.
    TEofCallback OnEof;
    TRowFillCallback OnRowFill;
    // Called by text printing with the lines before they are written.
    std::function<void(TRepcoreGrid& grid, QStringList& lines)> OnPrintText;
    // True while the sheet being read is the first of its document: it carries the variables and data sets.
    bool FirstSheet = true;

    // The designer shows the template sheet with its texts.
    QString GetCellDisplayText(int col, int row) override { return GetCellText(col, row); }
    QString GetSectionName() const override;
    void WriteGridXml(QStringList& lines) const override;
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;
    TCustomItem* CreateCellObject() override;

    // The keys whose change breaks a group (TGroupItem).
    TCustomItemCollection* GroupKeys() const { return groupKeys_.get(); }
    // The data set with that ID; failing that, the one at position ID - 1 of the form's list.
    IRepDataSet* DataSetByID(int id) const;
    // Build state behind the variables "_СТРАНИЦА" and "_СТРОКА".
    int PageNumber = 0;
    int RecordNumber = 0;

    // IDocFormOwner: variables by code (10000 + line) and fields of the form's data sets.
    QString GetVarText(int code) override;
    void SetVarText(int code, const QString& text) override;
    int GetVarCode(const QString& name, qint16& objectKind) override;
    IRepField* FindField(const QString& name, int tableId) override;

private:
    IReportForm* Form() const;

    std::unique_ptr<TCustomItemCollection> cellItems_;
    std::unique_ptr<TCustomItemCollection> groupKeys_;
    bool inDataSetList_ = false;
    bool inGroupKeys_ = false;
};
