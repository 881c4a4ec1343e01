#pragma once
// The pollutant list of a leak calculation (pumps: NASOSZV, valves: ZRAZV): the contents of the
// pollutants in the medium, picked from the pollutant classifier, the list an older version stored
// in METODICS taken over, and the seven defaults of a new calculation.

#include "modules/methods/core/LeakCalc.h"
#include "modules/methods/ui/DetailRows.h"

#include <QStringList>
#include <cstdint>
#include <memory>

namespace methodbook {

class TLeakContents
{
public:
    TLeakContents(QWidget* owner, const QString& caption, const QString& table, std::int64_t calculationId);

    std::unique_ptr<TDetailRows> Rows;   // "Код ЗВ", "Наименование ЗВ", "Содержание, %"

    // Takes over the list stored under the number in METODICS, else lists the defaults when empty;
    // then opens the rows on the first one.
    void Load(int storedNumber);
    // Reads the rows again, after a calculation wrote their results.
    void Refresh();
    // The contents as stored, a row being edited posted first.
    std::vector<TLeakContent> Contents() const;

private:
    QString table_;
    std::int64_t id_;
};

// Appends the rows an older version stored under the number in METODICS as a data packet to the
// calculation's rows of the table (the listed columns the packet has; the others stay empty) and
// deletes the stored list. False when nothing was stored.
bool TakeOverStoredList(int storedNumber, std::int64_t calculationId, const QString& table, const QStringList& columns);

}   // namespace methodbook
