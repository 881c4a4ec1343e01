#pragma once
// "Общие сведения о природопользователе": the enterprise's card (B0002) by pages, its address
// composed of its parts, its officials, its registration in the impact register (registering and
// printing through impactreg, cancelling here) and the print of the general information. Changes
// stay in the module's transaction until they are saved.

#include <QWidget>

#include <memory>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QTabWidget;
class QToolButton;
class TDBEdit;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace naturecard {

class TSvedPredprForm : public QWidget
{
    Q_OBJECT

public:
    explicit TSvedPredprForm(const QString& templateName = QString(), QWidget* parent = nullptr);
    ~TSvedPredprForm() override;

    QString TemplateName;
    std::unique_ptr<TkvIBDataSet> kvDataSet;   // the B0002 row
    std::unique_ptr<TkvIBDataSet> DoljDS;      // the officials
    std::unique_ptr<TkvIBDataSet> AddressDS;   // the address row of ADDRESSES
    std::unique_ptr<TDataSource> DataSource, DoljSource;
    QTabWidget* PageControl;
    QAction *OKAct, *SaveAct, *PrintAct, *Print1Act, *Print2Act, *Print3Act, *CloseAct;
    QAction *Back867Act, *Back545Act, *Reg867Act, *Reg545Act;
    QAction *AddAct, *DelAct, *DoljAct;
    QAction *RegAct, *RnAct, *CityAct, *NaspAct, *DelRegAct;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton5;
    QMenu* PrintItem;
    TDBEdit *OKCMEdit, *OKCM2Edit;
    QLineEdit *NREG, *NRN, *NCITY, *NNASP, *ORGF, *FSOB, *OBD;
    QLineEdit *Reg867Edit, *Date867Edit, *Reg545Edit, *Date545Edit;
    QCheckBox *HideBox, *StatusBox;
    TKVGrid* DoljGrid;
    bool Changed = false;

    // Asks about unsaved changes; false keeps the window.
    bool ConfirmClose();
    void SaveAll();
    // ADR from the address parts, and the address row written.
    void UpdateAddress();
    void ShowRegistration();
    void RunImpactRegister(int task);
    // Asks and deletes the registration under order 867 (EREN of the enterprise) or 545 (EREINN of its
    // INN).
    void CancelRegistration(bool order867);
    // Raises "Неверное значение ОКАТО" for an OKATO beginning with "00".
    void CheckOkato(const QString& okato);
    // Writes the region classifier code chosen for the address and recomposes the address.
    void SetAddressCode(const QString& kreg);
    void PrintActExecute();
    // The address picker's list of the level: (code, name) of the region classifier.
    QList<QPair<QString, QString>> AddressChoices(int tip) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* generalPage();
    QWidget* paymentPage();
    QWidget* registrationPage();
    QWidget* officialsPage();
    QWidget* entrepreneurPage();
    void refreshNames();
    void updateActions();
    void pickAddress(int tip);
    void pickClassifier(const QString& classifier, const QString& field);
    QString field(const QString& name) const;
};

}   // namespace naturecard
