#pragma once
// "О программе...": the hazard module's title, maker and version, with links to the maker's site
// and mail address.

#include <QDialog>

class QLabel;
class QPushButton;

namespace heldra {

// The maker's details, settings of the deliverable ([ABOUT] of the module's ini file).
struct TMakerInfo
{
    QString Line, Address, Site, Mail;
};
TMakerInfo ReadMakerInfo();

class TAboutWnd : public QDialog
{
    Q_OBJECT

public:
    // Mode 0 the contamination forecast, 1 the hazard categories of premises.
    TAboutWnd(int mode, const TMakerInfo& maker, QWidget* parent = nullptr);

    QLabel* TitleLabel;
    QLabel* MakerLabel;
    QLabel* VersionLabel;
    QLabel* SiteLabel;
    QLabel* MailLabel;
    QLabel* AddressLabel;
    QPushButton* OkButton;
};

void ShowAboutWindow(int mode);

}   // namespace heldra
