#pragma once
// «Шаблоны документов»: Word templates kept in a table of the database, the same window for every
// module that keeps them. Templates are added with a file of the user's, opened in the editor and
// stored back when saved there, and marked: for a print list of a mode (a mode of 0 or more; «Выбор»
// writes the list), or in the table's own MARK column when the table holds the templates of one
// section. «SQL запросы» edits the bookmark queries through the module's classifier library.

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class TDataSet;
class TDataSource;
class TDocumentHandOver;
class TKVGrid;
class TRaisingModuleData;
class TkvIBDataSet;

// The table the window keeps and what goes with it.
struct TTemplatesTable
{
    QString Table;
    TRaisingModuleData* Data = nullptr;   // the data module whose connection holds Table
    QString JournalTask;
    QString Legend;
    QString HelpFile;    // under the module folder
    QString HelpTopic;
    // The rows of one section (KIND), each marked in its MARK column; without it every row, marked
    // for the print list of the window's mode.
    std::optional<int> Kind;
    // The module's journal row: note, task, table, record ID, action (0 posted, 1 deleted).
    std::function<void(const QString&, const QString&, const QString&, const QString&, int)> WriteJournal;
    // The template IDs of a mode's print list, and the list written anew (tables without Kind).
    std::function<QStringList(int mode)> ReadPrintList;
    std::function<void(int mode, const QStringList& templateIds)> WritePrintList;
    // «SQL запросы»: the classifier library on EXPERT_BOOKNARKS.
    std::function<void()> EditBookmarkQueries;
    // Whether a saved template may go back; a module that opens filled copies elsewhere says no.
    std::function<bool()> MayStoreBack;
    // Run before a template is handed over.
    std::function<void()> TemplateOpening;
};

// The templates marked for a print list: marking twice keeps one entry, the order is the marking's.
struct TTemplateMarks
{
    QStringList Ids;
    bool IsMarked(const QString& id) const { return Ids.contains(id); }
    void Toggle(const QString& id);
};

class TWodrTemplatesWnd : public TVestraForm
{
    Q_OBJECT

public:
    TWodrTemplatesWnd(const TTemplatesTable& table, int mode);
    ~TWodrTemplatesWnd() override;

    const TTemplatesTable TemplatesTable;
    const int Mode;
    std::unique_ptr<TTemplateMarks> MarkedTemplates;   // only for a print list of a mode of 0 or more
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
    // Whether the current template is marked (for the print list or in MARK).
    bool CurrentMarked() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString currentId() const;
    QByteArray storedTemplate(const QString& id) const;
    void storeBack(const QString& id, const QString& path);
    void journal(TDataSet* d, int action);
};

// Opens the window modally (maximised, behind the wait window while it reads); for a print list the
// list of the mode is its result.
void ShowTemplatesWindow(const TTemplatesTable& table, int mode);
