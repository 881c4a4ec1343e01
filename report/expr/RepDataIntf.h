#pragma once
// The interfaces through which expressions read the report's data sets and their fields. The report
// form owns its data sets; fields live as long as their data set.

#include <QString>

class IRepField
{
public:
    // The field's current value, looked up in its data set by the field's name.
    virtual QString GetFieldText() = 0;
    // A copy of the current value and its length; 0 and an empty text when the data set has none.
    virtual int CopyFieldText(QString& text) = 0;
    // The field's display label, as its data set gives it.
    virtual QString GetFieldLabel() = 0;
    // The number of the data set the field belongs to.
    virtual int GetDataSetNumber() = 0;
    virtual QString GetFieldName() = 0;

protected:
    ~IRepField() = default;
};

class IRepDataSet
{
public:
    virtual ~IRepDataSet() = default;

    virtual QString GetValue(const QString& fieldName) = 0;
    virtual QString GetLabel(const QString& fieldName) = 0;
    virtual qintptr GetHandle() = 0;
    virtual int GetID() = 0;
    virtual void SetID(int id) = 0;
    // Appends a detail whose parameters follow this data set, and makes this one its master.
    virtual void AddDetail(IRepDataSet* detail) = 0;
    virtual void Reopen() = 0;
    virtual void SetMaster(IRepDataSet* master) = 0;
    // Moves to the next record; true when the end was reached.
    virtual bool Next() = 0;
    virtual void Open() = 0;
    virtual bool Eof() = 0;
    virtual void First() = 0;
    virtual IRepField* FieldByName(const QString& fieldName) = 0;
    virtual bool UpdateParams() = 0;
    virtual bool NextDiffers(const QString& fieldName, const QString& text) = 0;
    virtual IRepDataSet* GetMaster() = 0;
    virtual bool AllDetailsEof() = 0;
    virtual int DetailCount() = 0;
    virtual IRepDataSet* GetDetail(int index) = 0;
    virtual int ValueLength(const QString& fieldName) = 0;
};
