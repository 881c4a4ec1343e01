#pragma once
// The attributes of the applicant and the object in the application (nu_attr rows of an
// enterprise code and an id of the tree nu_attr_list): flags, choices within a range, and the
// criteria of the category and of the federal supervision level with their branch of the tree.
// Every routine ends with a retaining commit.

#include <QList>
#include <QString>

namespace impactreg {

class TDM;

// The ranges and roots of the tree the pages use.
inline const QList<int> ApplicantSizeIds{6, 7, 8, 12};
inline const QList<int> OperationStateIds{2001, 2002, 2003, 2004};
inline const QList<int> SupervisionIds{10, 9};   // item 0 federal, item 1 regional
inline const QList<int> CategoryIds{14, 15, 16, 17};
inline const QList<int> TerritoryTypeIds{68, 69, 70};
inline const QList<int> FisheryCategoryIds{71, 72, 73};
inline constexpr int FederalSupervisionId = 10;
inline constexpr int RegionalSupervisionId = 9;

// The code an attribute is kept under: the applicant's for 61 to 64, the object's otherwise.
QString AttributeCode(int id, const QString& applicantCode, const QString& objectCode);

// Present: the row (code, id) exists afterwards; otherwise it is gone.
void SetAttributeFlag(TDM& dm, const QString& code, bool present, int id);
bool HasAttribute(TDM& dm, const QString& code, int id);
// Removes every row of the range for the code and stores Chosen (0: none).
void SetAttributeChoice(TDM& dm, const QString& code, const QList<int>& range, int chosen);
// The first row of the code within the range; 0 without one.
int FirstAttribute(TDM& dm, const QString& code, const QList<int>& range);

struct TAttributeNode
{
    int Id = 0;   // 0: none
    QString Name;
};
// The lowest-numbered leaf of the tree among the code's rows below the roots.
TAttributeNode LowestLeafAttribute(TDM& dm, const QString& code, const QList<int>& roots);

// A criterion of the category: the code's criteria below the categories are replaced by the chosen
// node and its ancestors from 1000 up, and the category above them becomes the code's only
// category. Choosing a category itself is refused with Error and changes nothing.
struct TCategoryCriterion
{
    QString Error;
    TAttributeNode Criterion;
    int Category = 0;   // 14 to 17; 0 when the walk met no category
};
TCategoryCriterion StoreCategoryCriterion(TDM& dm, const QString& code, int id);
inline const QString CategoryChosenAsCriterion =
    QStringLiteral("Необходимо выбрать критерии отнесения объектов к 1-4 категории, а не категории");

// A criterion of the federal supervision: the code's criteria below 10 are replaced by the chosen
// node and its ancestors below 10.
TAttributeNode StoreSupervisionCriterion(TDM& dm, const QString& code, int id);
// The regional level: the supervision range holds 9 and the federal criteria are gone.
void DropFederalCriteria(TDM& dm, const QString& code);

// The object code's first part after a choice of "Море или шельф" (item 0 land, 1 sea, 2 shelf):
// "00" when leaving the sea or shelf, "М?" or "Ш?" when entering them, else unchanged.
QString SeaShelfKt(const QString& kt, int item);
// The item that a stored first part shows: 1 for "М...", 2 for "Ш...", else 0.
int SeaShelfItem(const QString& kt);

}   // namespace impactreg
