#pragma once
// "Выдача свидетельств о постановке на учет" (task 5003): the nature users of a region with the
// series, number and dates of their registration certificates, filled in here, and the prints of
// one certificate and of the list of registered payers.

#include "modules/fees/core/payments/RegistrationCertificates.h"

#include "shared/forms/VestraForm.h"

#include <QStringList>

class QAction;
class QLabel;
class QWidget;
class TDataSource;
class TDataTree;
class TKVGrid;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TCertifWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TCertifWnd(QWidget* owner = nullptr);
    ~TCertifWnd() override;

    TkvIBDataSet* Certificates;
    TDataSource* CertificateSource;
    TKVGrid* Grid;
    TDataTree* RegionTree;
    QWidget* TreePanel;
    QLabel* TitleLabel;
    QLabel* CountLabel;
    QLabel* NameCaption;   // "Наименование организации" or "Наименование графы"
    QLabel* NameLabel;
    QAction* NotRegisteredAct;   // "Только не поставленные на учет"
    QAction* RegisteredAct;      // "Только состоящие на учете"
    QAction* AllAct;             // "Все"
    QAction* OnlyRegionAct;      // "Не включая входящие"
    QAction* PeriodAct;
    QAction* PrintCertificateAct;
    QAction* PrintListAct;

    QDate PeriodStart, PeriodEnd;
    QStringList RegionCodes;

    void SetYear(int year);
    // Fills the tree of regions below the module's one (when it is shown at all).
    void FillTree();
    // Reads the list ordered by the column, with the title.
    void ReadList(const QString& orderField = QStringLiteral("INN"));
    void SetFilter(TCertificateFilter filter);
    // "Свидетельство о постановке на учет" (certificate.dbr) or the list (certiflist.dbr,
    // certiflistN.dbr without the regions inside).
    void PrintTemplate(const QString& name);
    // The width rules of the tree, the name column's title and the tool bar.
    void ApplyWidthRules();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TCertificateFilter filter_ = TCertificateFilter::All;
    QString orderField_ = QStringLiteral("INN");
    bool descending_ = false;
    bool treeConnected_ = false;

    void showFocusedName();
    QMetaObject::Connection focusWatch_;
};

int ShowCertifWindow();

void RegisterCertifWindow(TOpenerTable& openers);

}   // namespace feecalc
