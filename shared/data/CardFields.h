#pragma once
// The completeness check of a card (an enterprise's B0002 row and the like): the message of every
// required column whose trimmed text is empty, in the order the caller lists them.

#include <QStringList>
#include <span>

class TDataSet;

struct TRequiredField
{
    const char* Field;   // column name
    const char* Text;    // message when it is empty (UTF-8)
};

// A closed or empty card, or a card without the column, counts as empty.
QStringList EmptyCardFieldTexts(TDataSet* card, std::span<const TRequiredField> fields);
