#pragma once
// The correction card of the chosen date, read-only: the changed sources of the enterprise beside
// their project data (year 0), with their parameters, pollutants and gas-cleaning units, and its
// print.

#include "shared/forms/Templ.h"

#include <vector>

class QComboBox;
class QGroupBox;
class QTabWidget;
class TKVGrid;

class TB302korForm final : public TKvForm
{
    Q_OBJECT

public:
    explicit TB302korForm(QObject* caller = nullptr);
    ~TB302korForm() override;

    QComboBox* RnBox;
    QTabWidget* PageControl;
    QAction* PrintAct;
    TkvIBDataSet* RegionDS;
    TkvIBDataSet* ProjectSource;      // B0302 of year 0
    TkvIBDataSet* ZVKor;              // B0304KOR
    TkvIBDataSet* ProjectZV;          // B0304 of year 0
    TkvIBDataSet* GouKor;             // B0303KOR
    TkvIBDataSet* GouZVKor;           // B03031KOR
    TkvIBDataSet* ProjectGou;         // B0303 of year 0
    TkvIBDataSet* ProjectGouZV;       // B03031 of the project unit

    // The sides shown for the current change: the reporting year for TIPIZM 1 and 2, the project
    // data for 1 and 3.
    bool YearSideVisible() const;
    bool ProjectSideVisible() const;
    void ApplyChangeType();
    void PrintActExecute();

private:
    TkvIBDataSet* detail(const QString& select, TDataSource* master);
    QWidget* sidePage(QWidget* yearSide, QWidget* projectSide);
    QWidget* parametersSide(TDataSource* source, const QString& caption);
    QWidget* gridSide(const QString& caption, std::initializer_list<std::pair<TDataSource*, const char*>> grids);
    void openPage(int index);

    std::vector<TDataSource*> sources_;
    std::vector<QGroupBox*> yearSides_;
    std::vector<QGroupBox*> projectSides_;
    std::vector<bool> pageOpened_;
};
