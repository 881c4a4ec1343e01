#pragma once
// A read-only Firebird data set over one SQL text with parameters; ExecSQL runs a text that
// returns no rows.

#include "platform/db/IBCustomDataSet.h"

class TIBQuery : public TIBCustomDataSet
{
public:
    using TIBCustomDataSet::TIBCustomDataSet;

    TSQLStrings& SQL() { return SelectSQL(); }
    using TIBCustomDataSet::ExecSQL;
    using TIBCustomDataSet::RowsAffected;

protected:
    bool GetCanModify() const override { return false; }
};
