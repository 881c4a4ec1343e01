#pragma once
// The values of one object's parameters in OBJ_PAR, for one calculation variant, read and written
// one at a time on the module's connection (SetSqlDatabase). The object's type comes from OBJSTR.
// These values live outside blocks of data: their rows carry block number -1.

#include "platform/text/DateTime.h"

#include <QString>

class TOBj_ParList
{
public:
    TOBj_ParList(const QString& objectId, int variant);

    // Value column 1 (VAL), 2 (VAL1) or 3 (VAL2) of the parameter as text; empty when the row or the
    // value is missing or the column is none of the three.
    QString GetText(int parId, int column) const;
    // The same as an integer; 0 when it is not a whole number.
    int GetInt(int parId, int column) const;
    // The same read as a date of the user's short form; 0 (no date) when it is none.
    TDateTime GetDate(int parId, int column) const;
    // Whether the parameter has a row outside blocks.
    bool Exists(int parId) const;
    // Writes the text into that value column, updating the parameter's row or inserting it, and
    // commits at once. A server error goes to the trace; another column writes nothing.
    void SetText(int parId, int column, const QString& text);
    void SetInt(int parId, int column, int value) { SetText(parId, column, QString::number(value)); }
    // The date in the user's short form.
    void SetDate(int parId, int column, TDateTime value);

    int ObjectType() const { return objectType_; }

private:
    QString objectId_;
    int variant_;
    int objectType_;
};
