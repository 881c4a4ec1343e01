#pragma once
// The interfaces through which expressions read the report's data sets and their fields. The report
// form owns its data sets; fields live as long as their data set.

#include <QString>
#include <QStringList>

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

// A data set that the module pivots: rows of a table become columns. After the set-up it offers a
// field "VF_k_j" for pivot column k (from 0) and the j-th value field of the select, whose label is
// the column's caption, and "VFI_<value field>" for a row's total.
class ICrossQuery
{
public:
    virtual QString GetOrderText() = 0;
    // Position of the name among the value fields, without regard to letter case; -1 when absent.
    virtual int IndexOfValueField(const QString& fieldName) = 0;
    virtual IRepField* CellField(int column, int valueField) = 0;
    virtual int GetColumnCount() = 0;
    // params are the values the where text names as :NAME; the module binds them.
    virtual void Setup(const QString& orderText, const QString& selectText, const QString& firstGroupField,
                       const QString& whereText, const QString& tableName, const QString& groupText,
                       const QStringList& params) = 0;

protected:
    ~ICrossQuery() = default;
};
