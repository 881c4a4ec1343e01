#pragma once
// The active object types of one task, for host windows that offer them in their own lists.

#include <QString>
#include <QStringList>
#include <vector>

struct TMapType
{
    int ID = 0;
    int TypeObj = 0;   // the kind of map element
    QString Name;
    QStringList ParentObj;   // type IDs that may be head objects
};

class TMapTypes
{
public:
    // Replaces the list by the task's active types in the order the database gives them.
    void LoadTask(const QString& task);
    QString Task() const { return task_; }
    QString MainTask() const { return mainTask_; }

    int GetCount() const { return static_cast<int>(types_.size()); }
    // Beyond the end: an empty name, no list, kind 0, ID 0.
    QString GetName(int index) const;
    QString GetNameByID(int typeId) const;
    const QStringList* GetParentObj(int index) const;
    int GetKindAt(int index) const;
    // -1 for a type that is not active in the task.
    int GetKindByID(int typeId) const;
    int GetIDAt(int index) const;

private:
    const TMapType* byId(int typeId) const;

    QString task_;
    QString mainTask_;
    std::vector<TMapType> types_;
};
