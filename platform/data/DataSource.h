#pragma once
// A data source connects a data set to the controls that show it: each control (or any other
// observer) holds a data link on the source and is told of scrolls, value changes, state changes
// and edits. Plain observers; the last one to go detaches itself.

#include "platform/data/DataSetTypes.h"

#include <QString>
#include <functional>
#include <vector>

class TDataLink;
class TDataSet;
class TField;

class TDataSource
{
public:
    explicit TDataSource(TDataSet* dataSet = nullptr);
    ~TDataSource();
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;

    QString Name;
    bool AutoEdit = true;   // controls may put the data set into edit state

    TDataSet* DataSet() const { return dataSet_; }
    // Refuses ("Circular datalinks are not allowed") a data set whose masters lead back here.
    void SetDataSet(TDataSet* dataSet);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // The data set's state; inactive without an enabled data set.
    TDataSetState State() const { return state_; }

    void Edit();   // with AutoEdit, puts a browsing data set into edit state
    // Whether this source's data set is dataSet or is a detail (through its masters) of it.
    bool IsLinkedTo(const TDataSet* dataSet) const;

    std::function<void(TDataSource* sender, TField* field)> OnDataChange;   // field none: record
    std::function<void(TDataSource* sender)> OnStateChange;
    std::function<void(TDataSource* sender)> OnUpdateData;

private:
    friend class TDataSet;
    friend class TDataLink;

    void DataEvent(TDataEvent event, TField* field, int distance);
    void FieldsDestroyed();
    void UpdateState();

    TDataSet* dataSet_ = nullptr;
    bool enabled_ = true;
    TDataSetState state_ = dsInactive;
    std::vector<TDataLink*> links_;
};

// The observer side. A control derives and overrides the notifications it needs. A link with a
// BufferCount above 1 (a grid) sees that many records around the current one and can make any of
// them the active record for reading fields.
class TDataLink
{
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;

    bool Active() const { return active_; }
    bool Editing() const { return editing_; }
    bool ReadOnly = false;

    int BufferCount() const { return bufferCount_; }
    void SetBufferCount(int value);
    int ActiveRecord() const;            // the current record's row in the link's window
    void SetActiveRecord(int value);     // for reading the fields of another row
    int RecordCount() const;             // rows of the window that hold records

    bool Edit();            // asks the source to edit; answers whether the link is editing
    void UpdateRecord();    // runs UpdateData, without being told of the changes it makes

protected:
    virtual void ActiveChanged() {}
    virtual void CheckBrowseMode() {}
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled(int distance) { DataSetChanged(); }
    virtual void EditingChanged() {}
    virtual void FocusControl(TField* field) {}
    virtual void LayoutChanged() { DataSetChanged(); }
    virtual void RecordChanged(TField* field) {}
    virtual void UpdateData() {}
    // The data set's fields are about to be freed; told even while its controls are disabled, so a
    // link drops the field pointers it keeps before the fields come back and it hears of them.
    virtual void FieldsDestroyed() {}

private:
    friend class TDataSource;

    void DataEvent(TDataEvent event, TField* field, int distance);
    void UpdateState();
    void UpdateRange();
    void setActive(bool value);
    void setEditing(bool value);

    TDataSource* dataSource_ = nullptr;
    int firstRecord_ = 0;
    int bufferCount_ = 1;
    bool active_ = false;
    bool editing_ = false;
    bool updating_ = false;
};
