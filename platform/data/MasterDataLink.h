#pragma once
// The links by which a detail data set follows its master: TMasterDataLink for MasterSource and
// MasterFields (the record filter), TParamsDataLink for the parameter master (DataSource).

#include "platform/data/DataSource.h"

#include <QString>
#include <vector>

class TMasterDataLink : public TDataLink
{
public:
    explicit TMasterDataLink(TDataSet* detail) : detail_(detail) {}

    QString FieldNames() const { return fieldNames_; }
    void SetFieldNames(const QString& names);
    // The master's fields named by FieldNames while the link is active.
    const std::vector<TField*>& Fields() const { return fields_; }

protected:
    void ActiveChanged() override;
    void LayoutChanged() override { ActiveChanged(); }
    void FieldsDestroyed() override { fields_.clear(); }
    void RecordChanged(TField* field) override;

private:
    TDataSet* detail_;
    QString fieldNames_;
    std::vector<TField*> fields_;
};

class TParamsDataLink : public TDataLink
{
public:
    explicit TParamsDataLink(TDataSet* detail) : detail_(detail) {}

protected:
    void ActiveChanged() override;
    void RecordChanged(TField* field) override;
    void CheckBrowseMode() override;   // a pending detail edit is posted before the master moves

private:
    TDataSet* detail_;
};
