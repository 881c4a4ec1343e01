#pragma once
// The enterprises of the database that belong to a negative-impact object or a permit: by the
// object's registration code (EREN16) or by its tax number, with the general information of the
// selected enterprise and its fee declaration and payment administration.

#include <QWidget>

class QAction;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TVestraForm;

namespace waste {

class TNatureUserPanel final : public QWidget
{
    Q_OBJECT

public:
    TNatureUserPanel(TVestraForm* window, QWidget* parent);
    ~TNatureUserPanel() override;

    TkvIBDataSet* Enterprises;
    TDataSource* Source;
    TKVGrid* Grid;
    QAction* ByCodeAct;
    QAction* ByInnAct;
    QAction* InfoAct;
    QAction* DeclarationAct;
    QAction* PaymentsAct;

    // The object whose enterprises are listed; reloads while the panel is shown.
    void SetObject(const QString& regn, const QString& inn);
    // Checks the one button of the pair and clears the other.
    void SetByCode(bool byCode);
    bool ByCode() const { return byCode_; }
    // Swaps the pair and reloads.
    void SwapPair();
    void Load();

private:
    void updateActions();
    bool byCode_ = true;
    QString regn_;
    QString inn_;
};

}   // namespace waste
