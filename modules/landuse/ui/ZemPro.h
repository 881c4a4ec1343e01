#pragma once
// "Проекты землеустройства": the land-management projects of the navigator's enterprises (table
// LANDUSERO); a project opens in the land-use main window, and the navigator's "Сервис" moves data
// between a project and the report year or another project. In choice mode (the main window's
// "Копировать данные проекта", a project-to-project transfer) the user picks one project.

#include "modules/landuse/core/LanduseProject.h"

#include "shared/forms/VestraForm.h"

#include "platform/data/DataSource.h"

#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class TKVGrid;
class TOpenerTable;
class TkvIBDataSet;

namespace landuse {

class TRFormObj;

class TFZemPro : public TVestraForm, public ILanduseProject
{
    Q_OBJECT

public:
    TFZemPro(QWidget* owner, bool readOnly);
    ~TFZemPro() override;

    const bool ReadOnly;
    TRFormObj* RF = nullptr;
    QString KODP, REG;
    int Y = 0;
    bool Leaf = false;
    QString SavedTableBird;                  // the mark table while "все" is chosen
    QString ChosenProjectId;                 // picked with "Выбор"
    std::optional<qlonglong> HiddenProject;  // choice mode of a transfer: the project itself is not offered

    std::unique_ptr<TkvIBDataSet> DS;
    TDataSource DDS;
    QToolBar* ToolBar1 = nullptr;   // choice mode
    QToolBar* ToolBar2 = nullptr;
    QAction* ToolButton8 = nullptr;   // "Выбор"
    QAction* ToolButton6 = nullptr;   // "Ввод"
    QAction* ToolButton7 = nullptr;   // "Удалить"
    QAction* ToolButton2 = nullptr;   // "Открыть проект"
    QAction* ToolButton3 = nullptr;   // "Просмотреть текущие сведения" (hidden)
    QAction* ToolButton1 = nullptr;   // "Поиск"
    QAction* ToolButton9 = nullptr;   // "Назад" (choice mode)
    TKVGrid* KVGrid1 = nullptr;
    QLabel* StatusBar1 = nullptr;
    QLabel* Panel56 = nullptr;        // choice mode: the caller's navigator caption
    QMenu* PopupMenu1 = nullptr;      // the navigator's "Сервис"
    QAction *N3 = nullptr, *N1 = nullptr, *N2 = nullptr, *N4 = nullptr, *N5 = nullptr, *N6 = nullptr;
    QAction *N7 = nullptr, *N8 = nullptr;   // "все", "отмеченные"

    qlonglong ProjectId() const override;
    QString ProjectNumber() const override;

    // Choice mode: its bars and caption panel shown, "Добавление данных из проекта в проект" hidden
    // when a transfer asks.
    void SetChoiceMode(const QString& captionText, bool hideProjectToProject);

    void Execute();
    void RFOpenBase();
    void RFGetHasData(const QString& region, const QString& factory, bool& hasData);
    void FormDestroy();

    void ToolButton6Click();   // "Ввод"
    void ToolButton7Click();   // "Удалить"
    void ToolButton2Click();   // "Открыть проект"
    void ToolButton3Click();   // "Просмотреть текущие сведения"
    void ToolButton8Click();   // "Выбор"
    void N1Click();            // the project into the report year
    void N2Click();            // the same with a shift of years
    void N3Click();            // the report year into the project
    void N4Click();            // another project into this one
    void ChooseWhichProjects(bool all);   // "все" / "отмеченные"
    // The question and the choices, then the project into the year with the shift.
    void TransferProjectToYear(int shift);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenu();
    void fitNameColumn();
    void openMainWindow(int task, const QString& caption, const QString& panelText);
    bool confirm(const QString& text);
    // The current project: post and commit what is pending; false without one.
    bool hasProject();
};

// The main window's "Копировать данные проекта": the projects of the module's context in choice
// mode; a chosen project goes into the report year.
void CopyProjectIntoYear(const QString& captionText);

void RegisterProjectsOpener(TOpenerTable& openers);

}   // namespace landuse
