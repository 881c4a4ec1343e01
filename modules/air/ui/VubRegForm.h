#pragma once
// "Расположение источников выбросов": the region (subject of the federation) of each emission
// source of the module's enterprise, in the sources of a year (B0302) or of the perspective plan
// (B0302P), so that the 2-TP (air) can be kept per region.

#include <QDialog>

class QAction;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

class TVubRegForm final : public QDialog
{
    Q_OBJECT

public:
    // TableName: "B0302" or "B0302P" (in any case).
    TVubRegForm(QWidget* owner, const QString& tableName);
    ~TVubRegForm() override;

    TKVGrid* KVGrid1;
    QAction* VubAct;   // "Выбор"
    QAction* CloseAct;
    TkvIBDataSet* kvDataSet;

    // The chosen region into the current source; only from the region column.
    void VubActExecute();

protected:
    // Enter in the grid chooses the region, as "Выбор" does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDataSource* source_;
};
