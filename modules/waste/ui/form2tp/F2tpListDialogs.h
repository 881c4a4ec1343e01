#pragma once
// The small windows of the 2-TP (waste) lists: the selection conditions of the login account (OKVED
// codes and volume bounds), the one-line name dialog, and the reports of one enterprise by year and
// region.

#include "shared/forms/VestraForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TkvMemoryData;

namespace waste {

class TSelectorWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TSelectorWnd(int kind);   // 1 generation, 2 receipt
    ~TSelectorWnd() override;

    TkvIBDataSet* WASTE_SELECTOR_OKVED;
    TKVGrid* CodesGrid;
    QLineEdit* Vol1Edit;
    QLineEdit* Vol2Edit;
    QPushButton* AddButton;
    QPushButton* DeleteButton;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    // Adds the code with its KLOKVED name.
    void AddCode(const QString& code);
    // Deletes the current code after the question.
    void DeleteCode();
    // False, with the warning and the upper box painted red, when the bounds are out of order.
    bool CheckVal();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void openCodes();
    void storeBound(const char* column, const QString& text);
    TDataSource* source_;
};

// 0 after "Ok" or any other way of closing, 1 after "Отмена".
int ShowSelectorDialog(int kind);
// The text typed, empty after "Отмена".
QString AskName(const QString& label);

class TListoOf2tpoWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TListoOf2tpoWnd();
    ~TListoOf2tpoWnd() override;

    QString Kodp;
    TkvMemoryData* Reports;
    TKVGrid* Grid;
    QLabel* HeaderPanel;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];

    // The enterprise's annual reports by region and year with their generation and line count.
    void UpdateData(const QString& kodp, bool showWait);
    // "Просмотр": the entry form of the enterprise with the current year and region.
    void ShowReport();

private:
    TDataSource* source_;
};

void ShowF2tpReportsOfFactory(const QString& kodp);

}   // namespace waste
