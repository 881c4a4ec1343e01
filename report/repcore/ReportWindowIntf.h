#pragma once
// The interface of a report window made through CreateReportIntf. It lives until the caller's Free,
// which frees the window too; a window the user closed (it frees itself) leaves it answering nothing.

#include "report/repcore/RepcoreExports.h"

#include <QPointer>
#include <map>
#include <memory>

class TDocRepForm;
class TCustomReportGrid;
class TSheetGridInterface;

class TReportWindowIntf final : public IReportWindow
{
public:
    static TReportWindowIntf* Attach(TDocRepForm& form, TQueryCallbackIntf callback);

    void Show() override;
    std::int32_t ShowModal() override;
    void Hide() override;
    void LoadFile(const char* fileName, std::int32_t sheet) override;
    void AddFile(const char* fileName) override;
    IReportGrid* GetSheetGrid(std::int32_t sheet) override;
    IReportGrid* GetTemplateGrid() override;
    void AddVar(const char* name, const char* value) override;
    const char* GetVar(const char* name) override;
    void Free() override;
    std::int32_t AddDataSet(IRepDataSet* dataSet) override;
    void ClearDataSetList() override;
    void SetQueryCallback(TQueryCallbackIntf callback) override;

private:
    explicit TReportWindowIntf(TDocRepForm& form);
    ~TReportWindowIntf();
    IReportGrid* GridInterface(TCustomReportGrid* grid);

    QPointer<TDocRepForm> form_;
    std::map<const TCustomReportGrid*, std::unique_ptr<TSheetGridInterface>> grids_;
};
