#pragma once
// "Сведения о разработчике тома ПДВ": the organisation that developed the volume, its head, its
// executors and licences, kept once per enterprise, region and year.

#include <QDialog>

class QAction;
class QFormLayout;
class TDataSource;
class TkvIBDataSet;

// The developer's boxes over a data source of PDV_IS, read only unless Editable.
void AddDeveloperFields(QFormLayout* form, QWidget* parent, TDataSource* source, bool editable);

class TPDV_ISF final : public QDialog
{
    Q_OBJECT

public:
    explicit TPDV_ISF(QWidget* owner);
    ~TPDV_ISF() override;

    TkvIBDataSet* PDV_IS;
    QAction* Action1;   // "Печать"
    QAction* Action2;   // "Выход"

    void Action1Execute();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void postPending();

    TDataSource* source_;
};
