#pragma once
// A module's data set offered to the report engine as a report data set. The cover also links the
// report's master and detail data sets: a detail whose select has a parameter named like a field of
// its master follows the master's current row and is run again only when that value changes.

#include "report/expr/RepDataIntf.h"

#include <QString>
#include <memory>
#include <vector>

class TDataSet;
class TField;

// A field of a cover. It finds its field by name at every call: a data set that is closed and
// opened again makes new default fields.
class TCoverField final : public IRepField
{
public:
    TCoverField(TDataSet* dataSet, const QString& fieldName, int dataSetID);

    // The field's text: a blob's whole value, any other field's edit text; empty while the data
    // set lacks the field.
    QString GetFieldText() override;
    int CopyFieldText(QString& text) override;
    QString GetFieldLabel() override;
    int GetDataSetNumber() override;
    QString GetFieldName() override;

private:
    const TField* field() const;

    TDataSet* dataSet_;
    QString fieldName_;
    int dataSetID_;
};

class TCoverDataSet : public IRepDataSet
{
public:
    // With OwnsDataSet the cover frees the data set when it is freed itself.
    TCoverDataSet(TDataSet* DataSet, int ID, bool OwnsDataSet);
    ~TCoverDataSet() override;
    TCoverDataSet(const TCoverDataSet&) = delete;
    TCoverDataSet& operator=(const TCoverDataSet&) = delete;

    TDataSet* DataSet() const { return dataSet_; }

    // Empty when the data set has no such field.
    QString GetValue(const QString& fieldName) override;
    // The field name itself when the data set has no such field.
    QString GetLabel(const QString& fieldName) override;
    qintptr GetHandle() override;
    int GetID() override;
    void SetID(int id) override;
    void AddDetail(IRepDataSet* detail) override;
    // Writes the parameters into the data set, runs its select again and brings the details up to
    // date.
    void Reopen() override;
    void SetMaster(IRepDataSet* master) override;
    bool Next() override;
    void Open() override;
    bool Eof() override;
    void First() override;
    // One field object per field, whatever the letter case of the name; none without such a field.
    IRepField* FieldByName(const QString& fieldName) override;
    // Takes into the parameter list the master's current values of fields named like parameters;
    // true when one of them differs from what the data set holds. False without a master.
    bool UpdateParams() override;
    // Whether the next row's text of the field differs from text; the cursor stays where it was
    // unless the current row is the last one. False at the end and without such a field.
    bool NextDiffers(const QString& fieldName, const QString& text) override;
    IRepDataSet* GetMaster() override;
    bool AllDetailsEof() override;
    int DetailCount() override;
    IRepDataSet* GetDetail(int index) override;
    int ValueLength(const QString& fieldName) override;

private:
    void readParams();
    void writeParams();
    void refreshDetails();

    TDataSet* dataSet_;
    int id_;
    bool ownsDataSet_;
    std::vector<std::unique_ptr<TCoverField>> fields_;
    IRepDataSet* master_ = nullptr;
    std::vector<IRepDataSet*> details_;

    struct Param
    {
        QString name;
        QString value;   // empty sets NULL
    };
    std::vector<Param> params_;   // the select's parameters as last read, in their order
};
