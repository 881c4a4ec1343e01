#pragma once
// The values of one object's parameters in OBJ_PAR, for one calculation variant, read and written
// one at a time on the module's connection (SetSqlDatabase). The object's type comes from OBJSTR.
// These values live outside blocks of data: their rows carry block number -1.

#include <QString>

class TOBj_ParList
{
public:
    TOBj_ParList(const QString& objectId, int variant);

    // Value column 1 (VAL), 2 (VAL1) or 3 (VAL2) of the parameter as an integer; 0 when the row or
    // the value is missing, is not a whole number, or the column is none of the three.
    int GetInt(int parId, int column) const;
    // Writes the text into that value column, updating the parameter's row or inserting it, and
    // commits at once. A server error goes to the trace; another column writes nothing.
    void SetText(int parId, int column, const QString& text);
    void SetInt(int parId, int column, int value) { SetText(parId, column, QString::number(value)); }

    int ObjectType() const { return objectType_; }

private:
    QString objectId_;
    int variant_;
    int objectType_;
};
