#pragma once
// A module's data set that pivots the rows of a table into columns. The set-up hands the module the
// texts of the template's cross data set and the values its condition names; the module answers how
// many pivot columns it made.

#include "report/form/ModuleDataSet.h"

class TCrossQuery final : public TModuleDataSet, public ICrossQuery
{
public:
    using TModuleDataSet::TModuleDataSet;

    QString GetOrderText() override { return orderText_; }
    int IndexOfValueField(const QString& fieldName) override;
    IRepField* CellField(int column, int valueField) override;
    int GetColumnCount() override { return columnCount_; }
    // The values go first, as the data set's parameters; then the six lines of the set-up.
    void Setup(const QString& orderText, const QString& selectText, const QString& firstGroupField,
               const QString& whereText, const QString& tableName, const QString& groupText,
               const QStringList& params) override;

private:
    QStringList valueFields_;
    QString orderText_;
    int columnCount_ = 0;
};

// The value fields of a select text: "SUM(VAL) AS VAL ,NAME," gives VAL and NAME.
QStringList CrossValueFields(const QString& selectText);
