#pragma once
// The "О программе" window: the product, its version and its maker.

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

// What a program records about itself. Each value is shown only when present.
struct TVersionInfo
{
    QString ProductName;
    QString Comments;
    QString FileVersion;
    QString CompanyName;
    QString LegalCopyright;
};

// The running program's: the application object's name, version and organisation, and its
// properties "comments" and "legalCopyright" when the program sets them.
TVersionInfo ProgramVersionInfo();
// A file's: the running program's own, or the FileVersion the build stamps into every program and library.
TVersionInfo FileVersionInfo(const QString& fileName);

class TfAbout : public QDialog
{
    Q_OBJECT

public:
    // Shows the version information of FileName, or of the running program when it is empty.
    // The window frees itself when it closes.
    explicit TfAbout(QWidget* owner = nullptr, const QString& fileName = QString());

    // "Дополнительно..." is shown only when this is set.
    std::function<void()> OnInfoClick;

    QLabel* Image1;
    QLabel* ProductLabel;
    QLabel* ComentsLabel;
    QLabel* VersionLabel;
    QLabel* CompanyLabel;
    QLabel* CopyRightLabel;
    QLabel* Label1;   // the maker's contact lines
    QLabel* Label2;
    QPushButton* InfoButton;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    QString fileName_;
};
