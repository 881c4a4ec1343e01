#pragma once
// The enterprise window: the enterprises, the methods each has calculations of, and the way into a
// method's calculation list; with the editor of an enterprise.

#include "shared/data/kvIBDataSet.h"

#include <QDialog>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class TDataSource;
class TKVGrid;

namespace methodbook {

class TMainForm : public QDialog
{
public:
    // With a parameter text it is taken over first; "-I" above 0 shows the methods of that source.
    TMainForm(QWidget* owner, const QString& params);
    ~TMainForm() override;

    std::unique_ptr<TkvIBDataSet> PrDS;
    TDataSource* PrSource;
    std::unique_ptr<TkvIBDataSet> kvDataSet;
    TDataSource* DataSource;
    TKVGrid* PrGrid;
    TKVGrid* KVGrid;
    QLabel* PnazLabel;
    QLabel* MethodNameLabel;
    QAction* VuborAct;
    QAction* CloseAct;
    QAction* PredprAct;
    QAction* DelAct;
    QAction* AddAct;
    QAction* ZadezAct;    // "Программы": a method from the registry
    QAction* ExpAct;
    QAction* ImportAct;
    QAction* HelpAct;
    QToolButton* ServiceButton;
    QMenu* ServiseItem;   // "Сервис"
    QAction* ExpItem;     // "Выгрузка данных": the export, or the export menu once it has items
    QAction* ImpItem;
    QMenu* ExportMenu = nullptr;

    void UpdateActions();
    void VuborActExecute();
    void DelActExecute();
    void ZadezActExecute();
    // The items of the export menu (EXPMENU), made the first time the service menu opens.
    void FillExportMenu();
    // Opens the enterprise editor on the current enterprise (appending one first when asked).
    void EditEnterprise(bool append);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();
    // Makes the current enterprise the library's one.
    void takeEnterprise();
    void reopenMethods();
    bool exportMenuFilled_ = false;
};

class TEditPredprForm : public QDialog
{
public:
    TEditPredprForm(QWidget* owner, TDataSource* enterprise);

    QAction* SaveAct;
    QAction* CancelAct;

    void SaveActExecute();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TDataSource* enterprise_;
};

}   // namespace methodbook
