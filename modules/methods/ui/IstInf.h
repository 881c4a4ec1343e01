#pragma once
// The information sources of a method or a reference book: the numbered literature list of one
// code in ISTINF, edited in place.

#include "shared/data/kvIBDataSet.h"

#include <QDialog>
#include <memory>

class QAction;
class TDataSource;
class TDBMemo;
class TKVGrid;

namespace methodbook {

class TIstInfForm : public QDialog
{
public:
    TIstInfForm(QWidget* owner, int code);
    ~TIstInfForm() override;

    std::unique_ptr<TkvIBDataSet> kvDataSet;
    TDataSource* DataSource;
    TKVGrid* KVGrid;
    TDBMemo* DBMemo1;
    QAction *AddAct, *DelAct, *CloseAct;

    void AddActExecute();
    void DelActExecute();
    void UpdateActions();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}   // namespace methodbook
