#pragma once
// Loading 2-TP (waste) reports that an outside processing complex exports: its text files (titles,
// waste list, waste lines and the territory recoding) or its workbook are staged, shown by
// enterprise with their waste lines, corrected, and transferred into the enterprises' reports.

#include "shared/forms/VestraForm.h"

#include <functional>

class QAction;
class QLabel;
class QProgressBar;
class QStatusBar;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

class TLoadFromPTKWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TLoadFromPTKWnd(int mode);   // 0 the complex's text files, 1 its workbook
    ~TLoadFromPTKWnd() override;

    const int Mode;
    bool TitlesLoaded = false;
    bool WastesLoaded = false;
    bool LinesLoaded = false;

    TkvIBDataSet* Titles;
    TkvIBDataSet* Lines;
    TKVGrid* TitleGrid;
    TKVGrid* LineGrid;
    QLabel* PnazLabel;
    QLabel* CounterLabel;
    QLabel* ResultLabel;
    QLabel* LegendStored;
    QLabel* LegendNew;
    QProgressBar* Progress;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];
    QAction* LoadTitlesAct;
    QAction* LoadWastesAct;
    QAction* LoadLinesAct;
    QAction* LoadOkatoAct;
    QAction* LoadExcelAct;
    QAction* UploadAct;
    QAction* Show2tpAct;
    QAction* SelectAct;
    QAction* ReloadAct;
    QAction* DelAct;
    QAction* FindAct;
    QAction* HelpAct;
    QAction* CloseAct;

    // The file to read; a dialog by default.
    std::function<QString()> ChooseFile;

    // The steps of the text files: 0 titles, 1 waste list, 2 waste lines.
    void LoadStep(int step);
    void LoadOkatoCodes();
    void LoadWorkbook();
    void Upload();
    void Show2tp();
    void DeleteCurrent();
    // A click on a title column: by that column, descending on the second click.
    void SortTitles(const QString& field);

private:
    void buildWindow();
    void openTitles();
    void openLines();
    void updateActions();
    void updateStatus();
    void showProgress(bool shown);
    bool ask(const QString& text, bool withCancel);
    void warn(const QString& text);
    QString sortField_ = QStringLiteral("ID");
    bool sortDescending_ = false;
    TDataSource* titleSource_;
    TDataSource* lineSource_;
};

void ShowLoadFromPtkWnd(int mode);

void RegisterLoadFromPtkWindows();

}   // namespace waste
