#pragma once
// What the parameter table of an object does with its rows besides showing them: which rows are
// shown (display conditions and blocks), and the values a row gets when it becomes current (the
// reference default, values taken over from the parent object). On the module's connection.

#include <QHash>
#include <QString>

// The object whose table is shown.
struct TObjParContext
{
    QString Task;
    QString ObjId;
    int ObjType = 0;
    int Variant = 0;
};

// One row of OBJ_PAR_DATA as far as its visibility needs it; -1 stands for null.
struct TObjParRowKey
{
    int Lid = -1;       // the table row (SPROBJPAR_LINK.ID)
    int Llid = -1;      // the parameter
    int Typ = 0;
    int Blk = -1;       // the header row of the block the row belongs to
    int PartType = -1;
    int CheckId = -1;
    QString CheckVal;
};

// Decides row visibility, remembering per block header whether the block is shown; Reset when the
// rows are opened again.
class TObjParRowFilter
{
public:
    explicit TObjParRowFilter(const TObjParContext& context) : context_(context) {}
    void Reset() { blocks_.clear(); }
    bool Accept(const TObjParRowKey& row);

private:
    // The trimmed first value of the check parameter is one of the lines (any letter case).
    bool conditionMet(int checkId, const QString& checkVal) const;

    TObjParContext context_;
    QHash<int, bool> blocks_;
};

// When the object has no value row for the parameter in that block instance, creates one with the
// three values set to the reference default read as a number (null when none is left of it) and
// the reference unit.
void CreateDefaultValues(const TObjParContext& context, int typ, int llid, int blkNum);
// For each value column that exactly one value row of the parameter has null, takes the value of
// the linked parameter (LINKID) of the parent object, with its unit when it has one.
void TakeParentValues(const TObjParContext& context, int typ, int llid);
