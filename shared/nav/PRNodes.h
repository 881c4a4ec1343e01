#pragma once
// Fills a check-box tree view with the enterprises of one enterprise group within a region, and
// keeps the tree's check marks in a marks table: per workstation (KODP, FLAG, COMPUTER), or for
// PAYMENT_NU per main enterprise and year (PKODP, YEAR_, KODP). The tree view is not owned.

#include <QString>
#include <QStringList>

class QTreeWidgetItem;
class TCBTreeNode;
class TCBTreeView;
class TIBDatabase;

// Where an enterprise is: its first region and that region's name, the OKATO and OKTMO codes of its
// address of kind 2, and the name of that territory.
struct TPrRegInfo
{
    QString Region, RegionName, Okato, Oktmo, OkatoName;
};

class TPRNodes
{
public:
    // Stores the values, makes database the one of the shared SQL routines and fills the tree.
    // marksTable must name a table of the database; another name keeps marks out of the database.
    TPRNodes(const QString& enterpriseCode, const QString& marksTable, int flag, TIBDatabase* database,
             TCBTreeView* tree, int extra, int year, const QString& regionCode);

    QString EnterpriseCode() const { return enterpriseCode_; }
    int Year() const { return year_; }
    int Flag() const { return flag_; }
    int Extra() const { return extra_; }
    // The head of the group (GETMAINPR), read once.
    QString MainEnterprise();

    void Fill();
    void Clear();
    TCBTreeNode* FindNode(const QString& code) const;
    // The codes of the marked nodes of node's subtree: node first, then its children depth first.
    QStringList MarkedCodes(QTreeWidgetItem* node) const;
    // Read on request for a node's code: nodes carry no copy of it.
    static TPrRegInfo RegionInfo(const QString& code);
    void LoadMarks();
    void SaveMarks();

    // The workstation whose marks are kept (empty: all workstations share one set).
    static QString Workstation;

private:
    bool yearBound() const;
    bool marksTableKnown();

    QString enterpriseCode_;
    QString mainEnterprise_;
    bool mainKnown_ = false;
    QString regionCode_;
    int year_;
    int flag_;
    int extra_;
    QString marksTable_;
    int marksTableChecked_ = -1;
    TCBTreeView* tree_;
};
