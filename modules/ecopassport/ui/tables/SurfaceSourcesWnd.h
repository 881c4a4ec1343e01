#pragma once
// Tables 6.5.4 and 6.5.5 of the passport over the water supply sources of table 6.5.2: the
// operating data of the surface sources (kind 1 to 59), and the water main inlet and the water
// analyses of every source. Neither adds or deletes sources.

#include "modules/ecopassport/ui/tables/PassportListForm.h"

#include <memory>

class QComboBox;
class QTabWidget;
class TKVGrid;

namespace naturecard {

// The sources of the passport year listed by number with the given select, and their print.
class TSourceRowsForm : public TPassportListForm
{
    Q_OBJECT

public:
    TKVGrid* LeftGrid;
    QAction* PrintAct;

    void PrintActExecute();

protected:
    TSourceRowsForm(const char* name, const QString& caption, const QString& printTemplate, QWidget* parent);
    // The sources' caption and grid, the first part of the splitter.
    void addSourcePanel(QWidget* parent);
    void openSources(const QString& select);

private:
    QString printTemplate_;
};

class TwT654 : public TSourceRowsForm
{
    Q_OBJECT

public:
    explicit TwT654(QWidget* parent = nullptr);
    ~TwT654() override;

    QTabWidget* PageControl;
    QComboBox *BankList, *FishGuardList;

private:
    void showLists();
    void listChosen(QComboBox* list, const QString& field, const QVariant& value);
};

class TwT655 : public TSourceRowsForm
{
    Q_OBJECT

public:
    explicit TwT655(QWidget* parent = nullptr);
    ~TwT655() override;

    TkvIBDataSet* TABLE655;
    TDataSource* AnalysisSource;
    TKVGrid* KVGrid;

    // A result of the current source, when it has an ID.
    void AddActExecute();
    void DelActExecuteAsking();
    // The indicator (klzw) or the unit (kleiw, "2;201") of the current result by the grid column.
    void KVGridDblClick();

protected:
    void PostPendingRows() override;

private:
    std::unique_ptr<TkvIBDataSet> analyses_;
};

}   // namespace naturecard
