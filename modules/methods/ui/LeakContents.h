#pragma once
// The pollutant list of a leak calculation (pumps: NASOSZV, valves: ZRAZV): the contents of the
// pollutants in the medium, the list an older version stored in METODICS taken over, the seven
// defaults of a new calculation, and the table that edits the contents.

#include "modules/methods/core/LeakCalc.h"
#include "modules/methods/ui/ValueTable.h"

#include <cstdint>

namespace methodbook {

class TLeakContents
{
public:
    TLeakContents(const QString& table, std::int64_t calculationId, QWidget* parent);

    TValueTable* Table;   // "Код ЗВ", "Наименование ЗВ", "Содержание, %"

    // Takes over the list stored under the number in METODICS, else lists the defaults when empty.
    void Load(int storedNumber);
    void Refill();
    std::vector<TLeakContent> Contents() const;
    void SetContent(int kdzv, double pr);
    void Add(int kdzv);
    void Remove(int kdzv);

private:
    QString table_;
    std::int64_t id_;
};

}   // namespace methodbook
