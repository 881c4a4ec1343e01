#pragma once
// The list forms the 2-TP (waste) list window docks: the reporting enterprises (list and analysis),
// the enterprises with limits in force, the wastes with the enterprises handling each, the
// enterprises generating a waste, and those placing or receiving wastes.

#include "modules/waste/core/form2tp/F2tpLists.h"
#include "modules/waste/core/form2tp/OutputFormSql.h"
#include "modules/waste/ui/form2tp/OutputForm.h"

class QLabel;
class QLineEdit;

namespace waste {

// A list of enterprises from a list procedure with its totals row and memos of the current row.
class TEnterpriseListForm : public TOutputForm
{
    Q_OBJECT

public:
    TkvIBDataSet* List;
    TKVGrid* Grid;
    QLabel* TotalsLabel;

    // Reopens the list in the order (none: the procedure's), all rows fetched, then the totals.
    void Reload(const QString& orderClause, bool showWait);
    void Refresh(bool showWait) override { Reload(orderClause_, showWait); }
    QString FactoryCode() const override { return FieldText(List, QStringLiteral("KODP")); }
    QString FactoryRegion() const override { return FieldText(List, QStringLiteral("REG")); }
    TKVGrid* SearchGrid() const override { return Grid; }

protected:
    TEnterpriseListForm(const QString& caption, int totalsMode, bool analysis);
    virtual QString Statement(const QString& orderClause) const = 0;
    virtual void BindStatement() {}

private:
    int totalsMode_;
    QString orderClause_;
    TTitleSort sort_;
};

class TOF_2tplistWnd final : public TEnterpriseListForm
{
    Q_OBJECT

public:
    explicit TOF_2tplistWnd(int variant);   // 0 list, 1 analysis
    const int Variant;

protected:
    QString Statement(const QString& orderClause) const override;
    void BindStatement() override;
};

class TOF_LimitListWnd final : public TEnterpriseListForm
{
    Q_OBJECT

public:
    TOF_LimitListWnd();

protected:
    QString Statement(const QString& orderClause) const override;
};

void RefreshOf2tpList(TOF_2tplistWnd* form, const QString& orderClause, bool showWait);
void RefreshOfLimitList(TOF_LimitListWnd* form, const QString& orderClause, bool showWait);

// Wastes of the year above, the enterprises of the current waste below.
class TWasteListForm : public TOutputForm
{
    Q_OBJECT

public:
    TkvIBDataSet* Wastes;
    TkvIBDataSet* Factories;
    TKVGrid* WasteGrid;
    TKVGrid* FactoryGrid;
    QLineEdit* WasteCount;
    QLineEdit* FactoryCount;

    QString WasteCode() const override { return FieldText(Wastes, QStringLiteral("KTV")); }
    QString FactoryCode() const override { return FieldText(Factories, QStringLiteral("KODP")); }
    QString FactoryRegion() const override { return FieldText(Factories, QStringLiteral("REG")); }
    TKVGrid* SearchGrid() const override;

protected:
    TWasteListForm(const QString& caption, std::initializer_list<TGridColumnSpec> factoryColumns,
                   const QString& factoryTitle = QString());
    virtual void ReloadFactories() = 0;
    // Opens the wastes, counts them, then follows the current one.
    void ReloadWastes(TEnterpriseScope scope);
};

class TOF_WMoveWnd final : public TWasteListForm
{
    Q_OBJECT

public:
    explicit TOF_WMoveWnd(int variant);   // 0 list, 1 analysis
    const int Variant;

    void UpdateTable(bool showWait, const QString& orderClause);
    void Refresh(bool showWait) override { UpdateTable(showWait, QString()); }

protected:
    void ReloadFactories() override;

private:
    QString orderClause_;
    TTitleSort sort_;
};

class TOF_f2tpWWnd final : public TWasteListForm
{
    Q_OBJECT

public:
    TOF_f2tpWWnd();
    QLabel* TotalsLabel;

    void UpdateTable(bool showWait);
    void Refresh(bool showWait) override { UpdateTable(showWait); }

protected:
    void ReloadFactories() override;
};

// The enterprises of WASTE_MAKETOPLIST with the current row's amounts.
class TTopListForm : public TOutputForm
{
    Q_OBJECT

public:
    TkvIBDataSet* List;
    TKVGrid* Grid;
    QLabel* CountLabel;

    QString FactoryCode() const override { return FieldText(List, QStringLiteral("KODP")); }
    TKVGrid* SearchGrid() const override { return Grid; }

protected:
    TTopListForm(const QString& caption, std::initializer_list<TGridColumnSpec> columns,
                 std::initializer_list<std::pair<const char*, const char*>> boxes);
    void Reload(int kind, bool showWait);

private:
    std::vector<std::pair<QLineEdit*, QString>> boxes_;
};

class TOF_TOLiast01Wnd final : public TTopListForm
{
    Q_OBJECT

public:
    TOF_TOLiast01Wnd();
    void UpdateTable(bool showWait) { Reload(0, showWait); }
    void Refresh(bool showWait) override { UpdateTable(showWait); }
};

class TOF_TOLiast02Wnd final : public TTopListForm
{
    Q_OBJECT

public:
    explicit TOF_TOLiast02Wnd(int basis);   // 0 the technical report, 1 the 2-TP reports
    int Basis;
    void UpdateTable(bool showWait, int basis);
    void Refresh(bool showWait) override { UpdateTable(showWait, Basis); }
};

void RegisterListFormWindows();

}   // namespace waste
