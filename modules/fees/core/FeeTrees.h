#pragma once
// The text of the fee module's region, enterprise and territory trees: one line a node, its depth given by leading tabs, and
// the code of every data row in the same order (a root line the filler adds has no code). A tree
// view loads the lines as a hierarchy.

#include <QStringList>

#include <array>

namespace feecalc {

struct TTreeText
{
    QStringList Lines;
    QStringList Codes;
    int RootLines = 0;   // lines before the first data row (the root)
};

// Depths by code length: a row is one deeper than the code length of its owner was given last; an
// owner length without a depth yet gives depth 0. Lengths 0 to 12 are kept; longer ones count as 12.
class TDepthByCodeLength
{
public:
    void SetDepth(int codeLength, int depth) { depths_[index(codeLength)] = depth; }
    // The row's depth, remembered for its own code length.
    int RowDepth(int ownerLength, int codeLength);

private:
    static int index(int length) { return length < 0 ? 0 : length > 12 ? 12 : length; }
    int depths_[13] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

// The regions of the enterprise's group, of the chosen region or of the served region list, under
// the root "Российская Федерация||" at country level. May switch the settlement level off (a long or
// empty region list at country level). Nothing without a data module.
TTreeText RegionTreeText();
// The enterprises of the chosen enterprise's group (else the region's top enterprises and theirs)
// in the region, each at its level; codes the enterprise codes.
TTreeText FactoryTreeText();
// The OKATO territories of the chosen region, of the served OKATO list or, when Codes holds one, of
// its first entry (Codes is cleared then); group headings ending in "/" stay out. Captions
// "name (OKTMO)", codes the OKTMO codes.
TTreeText OkatoTreeText(QStringList& codes);
// The same over the municipal territories (KLOKTMO): captions "name (code)", codes their codes.
TTreeText OktmoTreeText(QStringList& codes);

// The codes of the head enterprise's group (SPISOKPRNAME) with data of the year, per fee kind in
// the order of the structure legends: air emissions, associated-gas flaring, water, waste placement.
std::array<QStringList, 4> GroupCodesWithData(const QString& head, int year);

}   // namespace feecalc
