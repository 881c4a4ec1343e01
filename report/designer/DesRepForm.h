#pragma once
// The designer's window: the engine's report window with the template sheet shown and edited, the
// design commands (band kinds of rows, groups, totals, cell flags, query fields), the data sources,
// the variables, the template's source, dropping fields and variables on cells, and the recent files.

#include "report/form/CustomRepForm.h"
#include "report/form/ReportContainer.h"
#include "report/designer/RecentFiles.h"

#include <QPointer>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class TGroupFieldForm;
class TVarForm;

class TDesRepForm : public TCustomRepForm
{
    Q_OBJECT

public:
    explicit TDesRepForm(QWidget* owner = nullptr);
    ~TDesRepForm() override;

    QToolBar* DesignBar = nullptr;
    QLineEdit* NumTable = nullptr;
    QLabel* KindPanel = nullptr;
    TRecentFiles Recent;

    // The design command of that object name (e.g. "SumAct"); none for an unknown name.
    QAction* DesignAction(const QString& name) const;

    // Opens a template through the window: it enters the recent files. False when nothing was loaded.
    bool OpenTemplate(const QString& fileName);
    // Reads a template directly, outside the recent files (the program's command line).
    bool LoadTemplate(const QString& fileName);
    // Saves in the container the template came in (a new template as a zip archive).
    bool SaveTemplate(const QString& fileName);
    bool SaveTemplateAs();
    void UpdateDesignerCaption();
    // The variables window, made on first use.
    TVarForm* VarWindow();
    // The group keys window, made on first use.
    TGroupFieldForm* GroupWindow();
    void ShowQueryList();
    // The builder for the current cell's expression (the value of the cell) or its nested report.
    void EditCellExpression(bool nestedReport);
    void EditSource();
    void ChangeRowType();
    void InsertBand(int kind, bool askCount);
    void UpdateDesignActions();

    bool GetModified() override;
    void SetModified(bool modified) override;
    TCustomReportGrid* LastGrid() const override;
    TCustomReportGrid* SectionGrid(int sheet) const override;
    QString GetReportElementName() const override;
    int AddSheet() override;
    // A new template is not lost either, and a template keeps the container it came in.
    bool AsksToSave() const override { return true; }
    bool SaveChanges() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddDesignAction(const char* name, const QString& caption, std::function<void()> run,
                             bool checkable = false);
    void BuildDesignCommands();
    void ReplaceFileCommands();
    void RebuildRecentMenu();
    void AfterOpen(const QString& fileName, TContentKind container);
    bool DropEvent(QEvent* event);
    void ShowContextMenu(const QPoint& point);
    void ReadSettings();
    void WriteSettings();

    std::map<QString, QAction*> designActions_;
    QMenu* fileMenu_ = nullptr;
    QMenu* rowMenu_ = nullptr;
    QList<QAction*> recentActions_;
    QPointer<TVarForm> varForm_;
    QPointer<TGroupFieldForm> groupForm_;
    TContentKind container_ = TContentKind::Zip;
};

// The message with which an older binary template is refused: the converter gave nothing back.
extern const QString OldTemplateFormMessage;
