#pragma once
// The editor of the object parameter reference: main tasks and their groups, the object types of a
// task and, for the selected type, its parameter reference, the rows and sections of the task's
// parameter table, its printed documents and its map appearance. An administrator's window, shown modally.

#include "shared/forms/VestraForm.h"

#include <memory>

class QTabWidget;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TObjParLinkPage;
class TObjParParamPicker;
class TObjParPrintPage;
class TObjParRefPage;
class TObjParSummaryPage;
class TObjTypeMapPage;

class TObjParForm : public TVestraForm
{
    Q_OBJECT

public:
    explicit TObjParForm(QObject* caller = nullptr);
    ~TObjParForm() override;

    void SetTask(const QString& task) { task_ = task; }
    void SetObjType(int type) { objType_ = type; }
    // Opens the lists and positions them on the task and type given.
    void OpenLists();

    QString GetCurrentTask() const;
    QString GetMainTask() const;
    int GetObjTypeID() const;   // -1 without a current type

    TkvIBDataSet* MainTaskList() const { return mainTasks_.get(); }
    TkvIBDataSet* TaskOBJ() const { return types_.get(); }
    TkvIBDataSet* TaskList() const { return tasks_.get(); }

    QTabWidget* PageControl5;   // "Задачи", "Сводная"
    TKVGrid* KVGrid5;    // main tasks
    TKVGrid* KVGrid3;    // object types
    TKVGrid* KVGrid15;   // tasks of the group
    QTabWidget* PageControl1;
    TObjParRefPage* RefPage;
    TObjParLinkPage* LinkPage;
    TObjParPrintPage* PrintPage;
    TObjTypeMapPage* MapPage;
    TObjParSummaryPage* SummaryPage;
    TObjParParamPicker* ParamPicker;   // shown on the rows and print pages

private:
    void mainTaskChanged();
    void typeChanged();
    void taskChanged();
    void addType();
    void deleteType();

    QString task_;
    int objType_ = 0;
    bool opening_ = false;
    std::unique_ptr<TkvIBDataSet> mainTasks_, types_, tasks_;
    std::unique_ptr<TDataSource> mainTasksSource_, typesSource_, tasksSource_;
};

// Shows the reference modally for the task (a task number as text) and the object type.
void ShowObjParSettings(QObject* owner, const QString& task, int objType);
