#pragma once
// The sample report of the tests: emission sources of enterprises grouped by region and enterprise,
// each source with its substances, in a fresh database (data/emissions.sql), and the template
// data/emissions.xml with the result the build of it must give (columns 1 to 4, joined by "|").
// data/emissions-cross.xml adds the sources' emissions by quarter, a cross table that the module
// pivots.

#include "report/form/CustomRepForm.h"
#include "report/form/RepcoreGrid.h"

#include "shared/data/CoverDataSet.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/report/CrossTabQuery.h"

#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/data/Field.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

inline void LoadEmissions(TempDatabase& db)
{
    QFile script(SourcePath(QStringLiteral("report/form/tests/data/emissions.sql")));
    if (!script.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i) {
        db.Exec(lines[i].trimmed().chopped(1));
        if (lines[i].startsWith(QLatin1String("create")) && !lines.value(i + 1).startsWith(QLatin1String("create")))
            db.Transaction().Commit();   // the tables before their rows
    }
    db.Transaction().Commit();
}

// Tests of one suite share one database with the sample data, made for the suite (also reached by
// the module's callbacks of a test, hence public).
class EmissionsDatabaseTest : public ::testing::Test
{
public:
    static inline TempDatabase* db = nullptr;

protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        LoadEmissions(*db);
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
};

// The form's query callback runs every query of the template on the database.
inline void QueryFromDatabase(TCustomRepForm& form, TempDatabase& db)
{
    form.QueryCallback = [&form, &db](const QString& query, int id, int) {
        auto* dataSet = new TkvIBDataSet(&db.Database());
        dataSet->SelectSQL().SetText(query);
        form.AddDataSet(std::make_unique<TCoverDataSet>(dataSet, id, true));
    };
}

// The texts of the first columns of every row of the first sheet, joined by "|".
inline QStringList ResultTexts(TCustomRepForm& form, int columns = 4)
{
    TRepcoreGrid& grid = *form.GetFirstGrid();
    QStringList rows;
    for (int row = 1; row < grid.RowCount(); ++row) {
        QStringList cells;
        for (int col = 1; col <= columns; ++col)
            cells << grid.GetCellText(col, row);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

inline QString EmissionsTemplate()
{
    return SourcePath(QStringLiteral("report/form/tests/data/emissions.xml"));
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

inline QString EmissionsCrossTemplate()
{
    return SourcePath(QStringLiteral("report/form/tests/data/emissions-cross.xml"));
}

// Columns 1 to 7: the quarters and the year's total follow the substances.
inline QStringList EmissionsCrossReport()
{
    return {
        "Выбросы за|2025|||||",
        "Район|Источник|Выброс|Вещество|I кв.|II кв.|За год",
        "Север||||||",
        "  Завод А ||||||",
        "|Котельная|10||4|6|10",
        "|Оксид азота||2|||",
        "|Сажа||1|||",
        "|Цех 1|5||2|3|5",
        "Итого по предприятию||15|3|||",
        "  Завод Б ||||||",
        "|Печь|7||7||7",
        "|Оксид азота||4|||",
        "Итого по предприятию||7|4|||",
        "Итого по району||22|4|||",
        "Юг||||||",
        "  Завод В ||||||",
        "|Труба|3|||3|3",
        "|Диоксид серы||1|||",
        "Итого по предприятию||3|1|||",
        "Итого по району||3|1|||",
        "Страница|1|||||",
        "Всего|8 ист.|25|8|13|12|25",
    };
}

// A module's pivot of a cross table: a row per value of the group fields, a column per value of the
// order fields (in order of their texts), the row's total of each value field.
class TPivotDataSet : public TkvMemoryData, public ICrossTabDataSet
{
public:
    explicit TPivotDataSet(TIBDatabase& database) : database_(database) {}

    int SetupCrossTab(const TCrossTabRequest& request) override
    {
        TCrossTabSelect select = PrepareCrossTabSelect(database_, request);
        const auto groups = select.GroupFields.size();
        const auto orders = select.OrderFields.size();
        const auto values = select.ValueFields.size();
        QStringList columns;
        std::vector<std::pair<QStringList, QMap<QString, QStringList>>> rows;
        TIBSQL& query = *select.Query;
        for (query.ExecQuery(); !query.Eof(); query.Next()) {
            QStringList keys;
            for (qsizetype i = 0; i < groups; ++i)
                keys << query.Fields(static_cast<int>(i)).AsString();
            QStringList order;
            for (qsizetype i = 0; i < orders; ++i)
                order << query.Fields(static_cast<int>(groups + i)).AsString();
            const QString column = order.join(QLatin1Char(' '));
            if (!columns.contains(column))
                columns << column;
            if (rows.empty() || rows.back().first != keys)
                rows.push_back({keys, {}});
            QStringList cells;
            for (qsizetype j = 0; j < values; ++j)
                cells << query.Fields(static_cast<int>(groups + orders + j)).AsString();
            rows.back().second[column] = cells;
        }
        columns.sort();

        Close();
        FieldDefs().Clear();
        for (const QString& field : select.GroupFields)
            FieldDefs().Add(field, ftString, 40);
        for (qsizetype k = 0; k < columns.size(); ++k)
            for (qsizetype j = 0; j < values; ++j)
                FieldDefs().Add(QStringLiteral("VF_%1_%2").arg(k).arg(j), ftString, 40);
        for (const QString& field : select.ValueFields)
            FieldDefs().Add(QStringLiteral("VFI_") + field, ftString, 40);
        Open();
        for (qsizetype k = 0; k < columns.size(); ++k)
            for (qsizetype j = 0; j < values; ++j)
                FieldByName(QStringLiteral("VF_%1_%2").arg(k).arg(j))->SetDisplayLabel(columns[k]);
        for (const auto& [keys, cells] : rows) {
            Append();
            for (qsizetype i = 0; i < groups; ++i)
                FieldByName(select.GroupFields[i])->SetAsString(keys[i]);
            for (qsizetype j = 0; j < values; ++j) {
                double total = 0;
                for (qsizetype k = 0; k < columns.size(); ++k) {
                    const QString cell = cells.value(columns[k]).value(j);
                    FieldByName(QStringLiteral("VF_%1_%2").arg(k).arg(j))->SetAsString(cell);
                    total += cell.toDouble();
                }
                FieldByName(QStringLiteral("VFI_") + select.ValueFields[j])->SetAsString(QString::number(total));
            }
            Post();
        }
        First();
        return static_cast<int>(columns.size());
    }

private:
    TIBDatabase& database_;
};

// The lines of a printed PDF's text, blanks between words made single, empty lines left out.

// A table of cell texts as the printed page shows it: the cells of a row that hold a text, with
// blanks between them.
inline QStringList PrintedRows(const QStringList& rows)
{
    QStringList shown;
    for (const QString& row : rows)
        shown << row.split(QLatin1Char('|'), Qt::SkipEmptyParts).join(QLatin1Char(' ')).simplified();
    return shown;
}
