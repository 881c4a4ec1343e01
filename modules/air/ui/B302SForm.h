#pragma once
// The region-level source card: a read-only source card over the enterprises of a region tree,
// going down into the subordinates of an enterprise and back up, with the sources of the chosen
// enterprise below, their coordinates in the city system, and region-wide prints.

#include "modules/air/ui/B302Form.h"

#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

class TB302SForm final : public TB302Form
{
    Q_OBJECT

public:
    explicit TB302SForm(QObject* caller = nullptr);
    ~TB302SForm() override;

    TkvIBDataSet* SpisokDS = nullptr;
    TDataSource* SpisokSource = nullptr;
    QTreeWidget* RegTreeView;
    QWidget* RegSplitter;   // the tree's side of the top panel
    TKVGrid* PrGrid;
    QLabel* CountLabel;
    QAction *PodrAct, *UpPredprAct, *FindPrAct;
    QMenu* PrintItem3;   // the 2-TP prints of a reporting year
    QAction *SvedVbrItem, *Print2tp1Item, *Print2tp2Item, *Print2tp3Item, *Print2tp4Item;

    const QString& StartEnterprise() const { return start_; }

    void PodrActExecute();
    void UpPredprActExecute();
    // A node of the tree chosen: its region becomes the module's and the list opens again.
    void ChooseRegionNode(QTreeWidgetItem* node);
    void UpdateCardActions() override;

protected:
    void setStatements() override;

private:
    void createTopPanel();
    void createRegionPrints();
    void openEnterprises(const QString& ngdu, int root);
    void enterpriseScrolled();
    void showCount();
    void calcCoordinates(TDataSet* dataSet);
    // Runs Action with the enterprise of Code as the module's (and read-only when told), restoring both.
    void forEnterprise(const QString& code, bool readOnly, const std::function<void()>& action);
    QString listCode() const;

    QString start_;
    QString ngdu_;
    int root_ = 1;
    QStringList parents_;
    QStringList returns_;
    QStringList regionCodes_;
    bool scrollSuspended_ = false;
};
