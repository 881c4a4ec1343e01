#pragma once
// Loading the small and medium business reports of a folder of workbooks or XML files: the reports
// read into the loader's list, corrected and ticked there, and the ticked ones written with their
// receiving organisations and transfers.

#include "modules/waste/core/loaders/SmpTables.h"
#include "modules/waste/ui/form2tp/ReportLoaderWnd.h"

#include <memory>

namespace waste {

class TLoaderSMPWnd final : public TReportLoaderWnd
{
    Q_OBJECT

public:
    explicit TLoaderSMPWnd(int mode);
    ~TLoaderSMPWnd() override;

    const int Mode;
    TSmpTables& Tables;
    QAction* LoadAct;          // "Загрузить из Excel"
    QAction* LoadFromXMLAct;   // "Загрузить из XML"

    // Reads every workbook ("*.xls") or XML file ("*.xml") of the folder into the list, asking first
    // whether to empty it.
    void LoadAllFromFolder(const QString& folder, bool xml);
    void GetAll() override;

protected:
    void showReports() override;

private:
    TLoaderSMPWnd(int mode, std::unique_ptr<TSmpTables> tables);
    void readFiles(const QString& folder, bool xml);
    std::unique_ptr<TSmpTables> tables_;
};

// The directory entries of the mask, files and folders alike.
int CountFiles(const QString& folder, const QString& mask);

void ShowLoaderSmpWnd(int mode);

void RegisterLoaderSmpWindows();

}   // namespace waste
