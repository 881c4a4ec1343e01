#pragma once
// «Шаблоны документов»: the Word templates kept in the database. Templates are added with a file
// of the user's, opened in the editor and stored back when saved there; for a print menu (a mode of
// 0 or more) they are marked, and «Выбор» writes the menu's print list. «SQL запросы» edits the
// bookmark queries through catlib.

#include "modules/expert/core/ExpertDocuments.h"

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class TDataSource;
class TDocumentHandOver;
class TKVGrid;
class TkvIBDataSet;

namespace expert {

// The table the window keeps and what goes with it.
struct TTemplatesTable
{
    QString Table;
    QString JournalTask;
    QString Legend;
    QString HelpFile;    // under the module folder
    QString HelpTopic;
};
// The register's own templates, EXPERT_TEMPLATES.
TTemplatesTable ExpertTemplates();

class TWodrTemplatesWnd : public TVestraForm
{
    Q_OBJECT

public:
    TWodrTemplatesWnd(const TTemplatesTable& table, int mode);
    ~TWodrTemplatesWnd() override;

    const TTemplatesTable TemplatesTable;
    const int Mode;
    std::unique_ptr<TTemplateMarks> MarkedTemplates;   // only for a mode of 0 or more
    std::unique_ptr<TkvIBDataSet> Data;
    std::unique_ptr<TDataSource> DataSource;
    std::unique_ptr<TDocumentHandOver> HandOver;
    TKVGrid* KVGrid;
    QWidget* LegendPanel;
    QLabel* CountPanel;
    QAction *SelectAct, *CheckAct, *AddAct, *SelectFileAct, *ShowTemplateAct, *FindAct, *CloseAct, *DelAct, *EditSQLAct,
        *HelpAct;
    // The file «Выбор файла» stores; the open-file dialog unless a caller replaces it.
    std::function<QString()> ChooseFile;

    void SelectActExecute();
    void CheckActExecute();
    void AddActExecute();
    void SelectFileActExecute();
    void ShowTemplateActExecute();
    void DelActExecute();
    void EditSQLActExecute();
    // Enables the actions for the current row and the hand-over.
    void UpdateActions();
    // Ends the hand-over: a saved template goes back.
    void CloseWord();
    void ResizeColumns();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString currentId() const;
    void storeBack(const QString& id, const QString& path);
};

// Opens the window modally on the register's templates; the print list of the mode is its result.
void ShowTemplatesWindow(int mode);

}   // namespace expert
