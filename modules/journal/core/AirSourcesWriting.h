#pragma once
// "Загрузить в базу" of the air sources loader: the staging tables written into the nature user's
// air inventory (B0302, b0100, KLOBOB, B0101, B0101P, B03011), statement by statement, each committed
// on its own and a failing one skipped; then the database forms every emission source's pollutant
// list (B03011_TO_B0304). Nothing is deleted but the emission sources the user agrees to clear.

#include "modules/journal/core/AirSourceTables.h"
#include "modules/journal/core/FormatLoading.h"

#include <functional>

namespace tattler {

class TDM;

struct TAirWriting
{
    QString Kodp, Region;
    int Year = 0;            // 0 unless "Проектный год" is off
    bool Clear = false;      // clear the year's emission sources first
    bool Update = false;     // overwrite what exists
    bool Extended = false;   // "Расширенный проект"
    int ProjectYear = 0;     // the position of the period chosen, from 0 (-1 none)

    // The period written: the first project year -1, the second 0, ...; -1 outside a project.
    int Kv() const { return Extended && ProjectYear >= 0 ? ProjectYear - 1 : -1; }
    bool LaterProjectYear() const { return Extended && ProjectYear > 0; }
};

enum class TClearAnswer { Yes, No, Cancel };

enum class TAirWriteOutcome
{
    Written,
    Closed,         // "No" to the clearing question: the window closes, nothing written
    Cancelled,      // "Cancel": nothing written, the window stays
    NoFile,         // "Необходимо загрузить файл"
    NoNatureUser,   // "Необходимо выбрать природопользователя"
    NoRegion,       // "Необходимо выбрать субъект РФ"
};

// The question asked before the emission sources of the year are cleared.
inline const QString ClearSourcesQuestion = QStringLiteral(
    "У природопользователя уже заполнен раздел Характеристики источников ВЫБРОСОВ. Для загрузки источников "
    "ВЫБРОСОВ из Excel его необходимо очистить.\r\nУдалить существующие источники ВЫБРОСОВ и загрузить источники "
    "ВЫБРОСОВ из Excel?");

// AskClear is asked only when the clearing option is on and the year holds emission sources.
TAirWriteOutcome WriteAirSources(TDM& dm, const TAirSourceTables& tables, const TAirWriting& writing,
                                 const std::function<TClearAnswer()>& askClear, const TLoaderProgress& progress = {});

// "Необходимо выбрать природопользователя" and the like for a refusal; empty otherwise.
QString AirWriteMessage(TAirWriteOutcome outcome);

// A code of the module's context that is set: neither empty nor "0".
bool CodeIsSet(const QString& code);

}   // namespace tattler
