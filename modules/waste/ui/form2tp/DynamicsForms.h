#pragma once
// The dynamics forms the 2-TP (waste) list window docks: the years with reports, of which up to five
// are ticked, optionally the enterprises of the region, and the generation in each ticked year with
// the change against the previous one, by hazard class or by waste.

#include "modules/waste/core/form2tp/F2tpLists.h"
#include "modules/waste/ui/form2tp/OutputForm.h"

class QLabel;
class QPushButton;
class QSplitter;

namespace waste {

class TDynamicsForm : public TOutputForm
{
    Q_OBJECT

public:
    TkvIBDataSet* Years;
    TkvIBDataSet* Factories;   // none without an enterprise list
    TkvIBDataSet* Dynamic;
    TKVGrid* YearGrid;
    TKVGrid* FactoryGrid;
    TKVGrid* DynamicGrid;
    QPushButton* CheckAllButton;
    QPushButton* UncheckAllButton;
    TDynamicYears Chosen;

    // Step 0 reopens the years (all ticked) and enterprises, 1 recomputes the dynamics only, 2 both.
    void UpdateTable(bool showWait, int step);
    void Refresh(bool showWait) override { UpdateTable(showWait, 1); }
    // A double click on a year: ticks or unticks it.
    void ToggleYear(const QString& year);
    void CheckAll();
    void UncheckAll();
    void UpdateTitles();
    void UpdateDynamic();
    QString FactoryCode() const override;
    QString ReportYear() const override { return FieldText(Years, QStringLiteral("YEAR_")); }
    TKVGrid* SearchGrid() const override;

protected:
    TDynamicsForm(const QString& caption, int mode, bool withFactories, const QString& orderField,
                  const QString& firstField, const QString& aloneTitle, const QString& firstTitle, int firstWidth);
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutColumns();

    const int mode_;
    const QString orderField_;
    const QString aloneTitle_;
    const QString firstTitle_;
    const int firstWidth_;
    QSplitter* splitter_;
};

class TOF_DinKLOPWnd final : public TDynamicsForm
{
    Q_OBJECT
public:
    TOF_DinKLOPWnd();
};

class TOF_DinFKLOPWnd final : public TDynamicsForm
{
    Q_OBJECT
public:
    TOF_DinFKLOPWnd();
};

class TOF_DynWasteWnd final : public TDynamicsForm
{
    Q_OBJECT
public:
    TOF_DynWasteWnd();
};

class TOF_DynFWasteWnd final : public TDynamicsForm
{
    Q_OBJECT
public:
    TOF_DynFWasteWnd();
};

void RegisterDynamicsWindows();

}   // namespace waste
