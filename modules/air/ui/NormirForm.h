#pragma once
// "Нормирование": the workspace of a regional authority rationing a city's emissions. The first page
// ticks the enterprises and motorways that take part; the other pages, made on their first visit,
// show for the ticked ones the sources of the region, the dynamic rationing and the statements by
// pollutant, by enterprise and by industry. A changed selection makes those pages anew.

#include "shared/forms/VestraForm.h"

#include <array>

class QLabel;
class QLineEdit;
class QTabWidget;
class TSpisokForm;

class TNormirForm final : public TVestraForm
{
    Q_OBJECT

public:
    static constexpr int PageCount = 6;

    explicit TNormirForm(QObject* caller = nullptr);
    ~TNormirForm() override;

    QLabel* YearLabel;
    QLineEdit* RegionEdit;     // "Регион, район"
    QTabWidget* PageControl1;
    std::array<QWidget*, PageCount> Panels{};
    // The window docked on each page; none before its first visit.
    std::array<QPointer<TVestraForm>, PageCount> PageWindows{};

    TSpisokForm* Selection() const;
    void PageControl1Change(int page);
    // Leaving the selection page: a changed selection frees the windows of the other pages.
    void PageControl1Changing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TVestraForm* makePageWindow(int page);
    void dock(int page, TVestraForm* window);
    void freePageWindow(int page);

    int current_ = 0;
};

// The workspace for the region of the module (tasks 3240 and 3250).
void OpenRationingWorkspace();
