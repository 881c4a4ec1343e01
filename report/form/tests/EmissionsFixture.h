#pragma once
// The sample report of the tests: emission sources of enterprises grouped by region and enterprise,
// each source with its substances, in a fresh database (data/emissions.sql), and the template
// data/emissions.xml with the result the build of it must give (columns 1 to 4, joined by "|").

#include "report/form/CustomRepForm.h"
#include "report/form/RepcoreGrid.h"

#include "shared/data/CoverDataSet.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <QFile>
#include <QStringList>

inline void LoadEmissions(TempDatabase& db)
{
    QFile script(SourcePath(QStringLiteral("report/form/tests/data/emissions.sql")));
    if (!script.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i) {
        db.Exec(lines[i].trimmed().chopped(1));
        if (i == 1)
            db.Transaction().Commit();   // the tables before their rows
    }
    db.Transaction().Commit();
}

inline QString EmissionsTemplate()
{
    return SourcePath(QStringLiteral("report/form/tests/data/emissions.xml"));
}

// The form's query callback runs every query of the template on the database.
inline void QueryFromDatabase(TCustomRepForm& form, TempDatabase& db)
{
    form.QueryCallback = [&form, &db](const QString& query, int id, int) {
        auto* dataSet = new TkvIBDataSet(&db.Database());
        dataSet->SelectSQL().SetText(query);
        form.AddDataSet(std::make_unique<TCoverDataSet>(dataSet, id, true));
    };
}

// The texts of columns 1 to 4 of every result row, joined by "|".
inline QStringList ResultTexts(TRepcoreGrid& grid)
{
    QStringList rows;
    for (int row = 1; row < grid.RowCount(); ++row) {
        QStringList cells;
        for (int col = 1; col <= 4; ++col)
            cells << grid.GetCellText(col, row);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// With the variable ПЕРИОД = 2025.
inline QStringList EmissionsReport()
{
    return {
        "Выбросы за|2025||",
        "Район|Источник|Выброс|Вещество",
        "Север|||",
        "  Завод А |||",
        "|Котельная|10|",
        "|Оксид азота||2",
        "|Сажа||1",
        "|Цех 1|5|",
        "Итого по предприятию||15|3",
        "  Завод Б |||",
        "|Печь|7|",
        "|Оксид азота||4",
        "Итого по предприятию||7|4",
        "Итого по району||22|4",
        "Юг|||",
        "  Завод В |||",
        "|Труба|3|",
        "|Диоксид серы||1",
        "Итого по предприятию||3|1",
        "Итого по району||3|1",
        "Страница|1||",
        "Всего|8|25|8",
    };
}
