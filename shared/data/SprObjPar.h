#pragma once
// Object parameters on the module's connection (SetSqlDatabase): one value read or written by its
// key, typed text turned into the stored form of its kind, a stored value turned into what the
// parameter table shows, the number a new reference entry takes, and the calculation of a value.

#include <QString>
#include <QStringList>

// Parameter kinds as SPROBJPAR.PARTYPE stores them.
namespace ParKind {
enum : int {
    Integer = 1, Real = 2, String = 3, Date = 4, Classifier = 5, LocalList = 6, LibraryFunction = 7,
    Text = 8, DataSection = 9, GroupHeader = 10, Block = 11, DatabaseProcedure = 12, Structure = 13,
    ClassifierStructure = 14, BlockInstance = 110
};
}

// The key of one value row of OBJ_PAR.
struct TObjParKey
{
    QString ObjId;
    int ObjType = 0;
    int ParId = 0;
    int BlkNum = 0;
    int Variant = 0;
};

// "Val", "Val1" or "Val2" for value index 1, 2 or 3; empty for any other index.
QString ValueColumnName(int valueIndex);

// The value of that index of the value row; empty without a row, for null or another index.
QString GetObjParValue(const QString& objId, int objType, int parId, int blkNum, int variant, int valueIndex);
// Writes the value into the column of the index, creating the row with the key when there is none
// and leaving the other columns of an existing one. Failures go to the trace; another index writes
// nothing. ISCALC is set when isCalc is 0 or more.
void SetObjParValue(const QString& objId, int objType, int parId, int blkNum, int variant, int valueIndex,
                    const QString& value, int isCalc = -1);

// Typed text in the stored form of the kind: commas become points; an integer keeps minus signs and
// digits up to the first point; a real keeps minus signs, points and digits ("." alone becomes
// empty, a final point gets "0"); a local-list text equal to a line (any letter case) becomes the
// line's number. Other kinds keep the text.
QString NormalizeParValue(int kind, const QString& text, const QString& listStr = {});

// What the table shows for a stored value of a real (prec decimals, 2 when negative = null, a point
// as separator, unreadable as 0) or local-list kind; other kinds show the value as stored.
QString ParDisplayText(int kind, const QString& value, int prec = -1, const QString& listStr = {});

// The lowest parameter number from 1 up that object type objType does not use yet.
int NewParameterId(int objType);

// Calculates the value of that index when the parameter has a calculation (DEFPROC 1, a "="
// formula or a select statement) and stores an accepted result with ISCALC 7. False when the
// parameter has no calculation or the result is not accepted; the stored value then stays.
bool CalcObjParValue(const TObjParKey& key, int valueIndex, const QString& kodp = {}, const QString& year = {});

// The kinds the reference offers, in its order, each "number=name".
QStringList ParKindItems();
// The item of the kind; empty for a kind not offered.
QString ParKindItem(int kind);
// The number before the first "=" of an item (the whole text without one); 0 when not a number.
int ParKindOfItem(const QString& item);
