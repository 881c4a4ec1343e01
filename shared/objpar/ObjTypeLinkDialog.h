#pragma once
// The dialog that adds an object type to a task: a new type by code and name, or an existing type
// taken from another task (or from all types).

#include "shared/forms/VestraForm.h"

#include <memory>

class QLineEdit;
class QRadioButton;
class QTabWidget;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

class TObjTypeLinkDialog : public TVestraForm
{
    Q_OBJECT

public:
    explicit TObjTypeLinkDialog(QObject* caller = nullptr);
    ~TObjTypeLinkDialog() override;

    void SetTask(const QString& task) { task_ = task; }
    void SchemaSync() override;
    void CloseForm() override;
    // "OK": links the chosen or entered type; false (the dialog stays) on a bad or taken code.
    bool LinkType();

    QTabWidget* PageControl;   // "Выбор существующего" first, "Ввод нового"
    QRadioButton* FromTask;
    QRadioButton* AllObjects;
    TKVGrid* TaskGrid;
    TKVGrid* TypeGrid;
    QLineEdit* CodeEdit;
    QLineEdit* NameEdit;
    TkvIBDataSet* TaskList() const { return tasks_.get(); }
    TkvIBDataSet* TaskOBJ() const { return types_.get(); }

private:
    void showTypes();
    bool insertType(int code, const QString& name);

    QString task_;
    std::unique_ptr<TkvIBDataSet> tasks_, types_;
    std::unique_ptr<TDataSource> tasksSource_, typesSource_;
};

// Shows the dialog modally for the task.
void ShowObjectTypeLink(const QString& task);
