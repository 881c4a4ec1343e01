#pragma once
// The payer's calculation form the shipped format 1 describes, written as a workbook for the
// tests: the title on rows 1 to 7 (INN and KPP in digit boxes two columns apart, the year's last two
// digits in two boxes), the section of lines 010 to 070 from row 12, values in column C (the KBK in
// twenty boxes from C).

#include "platform/sheet/testing/TestWorkbook.h"

#include <QStringList>
#include <map>

struct TCalcSample
{
    QString Sign = QStringLiteral("Форма 1. Расчет платы за негативное воздействие на окружающую среду");
    QString Name = QStringLiteral("ООО \"Заря\"");
    QString Address = QStringLiteral("г. Балашиха, ул. Лесная, 1");
    QString Inn = QStringLiteral("007702000010");    // twelve boxes
    QString Kpp = QStringLiteral("770201001");
    QString Quarter = QStringLiteral("2");
    QString Year = QStringLiteral("20");             // the last two digits
    QString Kbk = QStringLiteral("04811201010016000120");
    QString Okato = QStringLiteral("46204000000");
    // lines 030 .. 070 by field
    std::map<QString, QString> Amounts = {
        {"AMOUNT_FULL", "150,50"}, {"AN4", "100"}, {"AN5", "20,5"}, {"AN2", "30"}, {"SUMMLG1", "10"},
        {"AMOUNT", "140,50"},
    };

    TXlsSheetRows Rows() const
    {
        TXlsSheetRows rows(28);
        const auto set = [&rows](int row, int column, const QString& text) {
            QStringList& cells = rows[row - 1];
            while (cells.size() < column)
                cells << QString();
            cells[column - 1] = text;
        };
        const auto boxes = [&set](int row, int column, int step, const QString& text) {
            for (int i = 0; i < text.size(); ++i)
                set(row, column + i * step, text.mid(i, 1));
        };
        set(1, 1, Sign);
        set(3, 1, QStringLiteral("Наименование:"));
        set(3, 2, Name);
        set(4, 2, Address);
        boxes(5, 2, 2, Inn);
        boxes(6, 2, 2, Kpp);
        set(7, 2, Quarter);
        boxes(7, 6, 1, Year);
        set(12, 1, QStringLiteral("Расчет суммы платежа, подлежащей уплате в бюджет"));
        boxes(13, 3, 1, Kbk);
        set(14, 3, Okato);
        const char* fields[] = {"AMOUNT_FULL", "AN4", "AL1", "AS4", "AN5", "AN2", "AL2", "AS2",
                                "AL3", "AS3", "SUMMLG3", "SUMMLG1", "SUMMLG2", "AMOUNT"};
        for (int i = 0; i < 14; ++i) {
            const auto found = Amounts.find(QLatin1String(fields[i]));
            if (found != Amounts.end())
                set(15 + i, 3, found->second);
        }
        return rows;
    }
    bool Write(const QString& fileName) const { return WriteTestWorkbook(fileName, Rows()); }
};
