#pragma once
// The holding's vehicle card: a region tree and the list of the holding's enterprises, entered
// level by level, beside the chosen enterprise's vehicle rows, their emissions and prints. Only the
// pollutants of other vehicles can be written here.

#include "modules/air/ui/VehicleCardForm.h"

#include <QStack>

class QTreeWidget;

class TB401NGF final : public TVehicleCardForm
{
    Q_OBJECT

public:
    explicit TB401NGF(QObject* caller = nullptr);
    ~TB401NGF() override;

    QTreeWidget* TrView;
    TkvIBDataSet* SPISOK;
    TDataSource* SpisokSource;
    TKVGrid* SpisokGrid;
    TkvIBDataSet* NAREG;
    QAction* PodrAct;       // down into the chosen enterprise
    QAction* UpPredprAct;   // one level up

    // The enterprise chosen in the list; empty without one.
    QString ChosenEnterprise() const;
    void GoDown();
    void GoUp();
    // Makes the region of the tree's node the module's and lists its enterprises.
    void ChooseRegion(const QString& region);
    void UpdateNavigation();

protected:
    QString VehicleEnterprise() const override { return ChosenEnterprise(); }
    QString VehicleRegion() const override;
    QString VehicleRegionName() const override;

private:
    void fillRegionTree();
    void requery();
    void enterpriseChanged();

    QString top_;   // the holding
    QString ngdu_;
    int level_ = 1;   // J: 1 the holding itself, 0 the enterprises below NGDU
    QStack<QString> parents_;
    QStack<QString> returns_;
    bool locating_ = false;
};
