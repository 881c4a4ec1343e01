#pragma once
// Loading the 2-TP (waste) reports of many enterprises from a folder of packages: the list of the
// packages with the enterprise and report each carries, corrected and ticked in the loader's list,
// and the loading of the ticked reports under the rules of the page "Загрузка".

#include "modules/waste/ui/form2tp/ReportLoaderWnd.h"

#include <memory>

namespace waste {

class TLoader2tpWnd final : public TReportLoaderWnd
{
    Q_OBJECT

public:
    explicit TLoader2tpWnd(int mode);   // 1 annual reports (O2TPR2), 2 small business reports (O2TPR4)
    ~TLoader2tpWnd() override;

    const int Mode;
    QAction* LoadAct;

    // Reads every package of the folder into the list (asking first whether to empty it).
    void LoadAllFromFolder(const QString& folder);
    void GetAll() override;

protected:
    void showReports() override;

private:
    TLoader2tpWnd(int mode, std::unique_ptr<TkvMemoryData> list);
    void appendReport(const TPackageReport& report);
    std::unique_ptr<TkvMemoryData> list_;
};

void ShowLoader2tpWnd(int mode);

void RegisterLoader2tpWindows();

}   // namespace waste
