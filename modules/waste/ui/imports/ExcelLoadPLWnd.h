#pragma once
// Limit proposals from workbooks: the form's values beside those the database holds for the nature
// user, the choice of the nature user and of the values to accept, and the upload of the accepted
// values, the wastes and a new project, with the errors of a failed upload and its take-back.

#include "modules/waste/core/imports/LimitProposal.h"

#include "shared/forms/VestraForm.h"

#include <QMap>

#include <map>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;
class TDataSource;
class TKVGrid;
class TkvMemoryData;

namespace waste {

class TExcelLoadPLWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TExcelLoadPLWnd();
    ~TExcelLoadPLWnd() override;

    QLineEdit* FileEdit;
    QLineEdit* KodEdit;
    QLabel* KodLabel;
    QMenu* Candidates;
    QTabWidget* Pages;
    QWidget* ErrorsPage;
    QPlainTextEdit* ErrorList;
    QProgressBar* Progress;
    QMap<int, QLineEdit*> Edits;       // by field number
    QMap<int, QLineEdit*> Held;        // the values the database holds
    QMap<int, QCheckBox*> Accept;
    TkvMemoryData* WasteDB;
    TKVGrid* WasteGrid;
    QLabel* WasteNames[2];             // the current waste's names by RKKO and FKKO, in full
    QAction* OpenFileAct;
    QAction* OpenExelFileAct;
    QAction* SelectKODAct;
    QAction* MarkAllAct;
    QAction* UnMarkAct;
    QAction* UploadInfoAct;
    QAction* ClearAct;
    QAction* HelpAct;
    QAction* CancelAct;

    QString OpenCode;          // the nature user open in the window
    bool UploadAllowed = true;
    bool Result = false;       // what ShowExcelLimitLoader returns

    // Reads the workbook named in the edit.
    void OpenExelFile();
    // Opens the nature user of the code; false when the register lacks it.
    bool OpenB0002(const QString& code);
    void ChooseCandidate(const QString& text);
    void MarkAll(bool checked);
    void UploadInfo();
    void ClearUpload();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWindow();
    void fitWasteColumns();
    void showWasteNames();
    // One step of the progress bar while a file is read, shown at once.
    void stepProgress();
    // Groups: headings shown above the field of their tag.
    QWidget* fieldsPage(const std::vector<int>& tags, const std::map<int, QString>& groups = {});
    void findCandidates();
    void checkLoaded();
    bool checkKlotx();
    TProposal proposal_;
    std::vector<TXlsRule> rules_;
    std::unique_ptr<TProposalUpload> upload_;
    TDataSource* source_;
};

bool ShowExcelLimitLoader();

void RegisterExcelLimitLoaderWindows();

}   // namespace waste
