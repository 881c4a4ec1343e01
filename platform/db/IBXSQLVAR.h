#pragma once
// One column of a statement's result: its description and the value of the current row, read
// straight from the statement's fetch buffer.

#include "platform/db/IBValue.h"

class TIBSQL;

class TIBXSQLVAR final : public TIBValue
{
public:
    int Index() const { return index_; }
    const QString& Name() const { return name_; }                 // the alias, or the column name
    const QString& SqlName() const { return sqlName_; }           // the column of the table
    const QString& RelationName() const { return relationName_; }
    bool IsNullable() const { return nullable_; }

private:
    friend class TIBSQL;
    QByteArray blobBytes() const override;

    const TIBSQL* statement_ = nullptr;
    int index_ = 0;
    bool nullable_ = false;
    QString name_;
    QString sqlName_;
    QString relationName_;
};
