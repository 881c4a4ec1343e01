/*
 * Generates the benchmarks' rows by formula from the row number alone, so that tables of the same
 * size are equal and a benchmark can work out the code of a row without reading the table.
 */
#include "SampleTable.h"

#include "platform/text/DateTime.h"

QString SampleCode(int row)
{
    // Scatters the codes so that they do not follow row order: row 1 gives 0000007919, row 127
    // gives 0000005710. The product fits an int up to row 271,181.
    return QStringLiteral("%1").arg(row * 7919 % 1000003, 10, 10, QLatin1Char('0'));
}

std::unique_ptr<TkvMemoryData> MakeSampleTable(int rows)
{
    auto table = std::make_unique<TkvMemoryData>();
    table->FieldDefs().Add("ID", ftInteger);
    table->FieldDefs().Add("KODP", ftString, 10);
    table->FieldDefs().Add("NAME", ftString, 80);
    table->FieldDefs().Add("YEAR_", ftInteger);
    table->FieldDefs().Add("SUMMA", ftFloat);
    table->FieldDefs().Add("D", ftDate);
    table->FieldDefs().Add("DT", ftDateTime);
    table->FieldDefs().Add("NOTE", ftMemo);
    table->SetCapacity(rows);
    table->Open();
    table->DisableControls();
    const TDateTime start = EncodeDate(2020, 1, 1);
    for (int i = 0; i < rows; ++i) {
        table->Append();
        table->Fields()[0]->SetAsInteger(i);
        table->Fields()[1]->SetAsString(SampleCode(i));
        table->Fields()[2]->SetAsString(QStringLiteral("ООО \"Предприятие № %1\" & филиал").arg(i % 5000));
        table->Fields()[3]->SetAsInteger(2015 + i % 10);
        table->Fields()[4]->SetAsFloat(i * 1.25 + 0.5);
        table->Fields()[5]->SetAsDateTime(start + i % 1500);
        table->Fields()[6]->SetAsDateTime(start + i / 7.0);
        // One row in ten gets a note; in the others the field is left unset.
        if (i % 10 == 0)
            table->Fields()[7]->SetAsString(QStringLiteral("Примечание к строке %1\r\nвторая строка").arg(i));
        table->Post();
    }
    table->EnableControls();
    return table;
}
