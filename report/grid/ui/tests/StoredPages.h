#pragma once
// Pages for the preview tests: the engine stores A4 pages, page n with a black block n centimetres high
// and 5 cm wide, 2 cm from the paper's top and left edges.

#include "report/grid/RepPrinter.h"

inline void StorePages(TRepPrinter& engine, int pages, bool finish = true)
{
    engine.BeginJob();
    for (int page = 1; page <= pages; ++page) {
        engine.NewJobPage();
        engine.Canvas()->fillRect(engine.XPos(200), engine.YPos(200), engine.XSize(500), engine.YSize(page * 100),
                                  Qt::black);
    }
    if (finish)
        engine.EndJob();
}
