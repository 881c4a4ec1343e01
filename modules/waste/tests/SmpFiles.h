#pragma once
// Small business report files the loader tests write (a workbook of nature users and transfers,
// XML data packets) and the fixture with their folder.

#include "WasteFixture.h"

#include "modules/waste/core/loaders/SmpTables.h"

#include "platform/sheet/XlsxWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// One row of a sheet: column (from 1) to text.
using TSmpRow = std::map<int, QString>;

// A nature user's waste on sheet 1: INN, year, OKATO, short name, FKKO code, hazard class, generated.
inline TSmpRow SmpWasteRow(const QString& inn, const QString& ktv, const QString& hazardClass, const QString& factob)
{
    return {{3, QStringLiteral("2024")}, {4, QStringLiteral("46204000000")}, {5, QStringLiteral("ООО ") + inn},
            {6, QStringLiteral("Фирма ") + inn}, {7, QStringLiteral("Балашиха")}, {9, inn}, {18, ktv},
            {19, QStringLiteral("ФККО ") + ktv}, {20, QStringLiteral("отход ") + ktv}, {21, hazardClass},
            {23, factob}, {37, QStringLiteral("0,5")}};
}

// A transfer on sheet 2: nature user, receiver's INN, FKKO code and mass.
inline TSmpRow SmpTransferRow(const QString& inn, const QString& receiver, const QString& ktv, const QString& volume)
{
    return {{9, inn}, {18, QStringLiteral("Приемщик ") + receiver}, {19, QStringLiteral("Москва")},
            {20, QStringLiteral("45000000000")}, {21, receiver}, {22, QStringLiteral("Л-1")},
            {23, QStringLiteral("01.02.2020")}, {26, ktv}, {31, volume}, {32, QStringLiteral("0,1")},
            {34, QStringLiteral("Дог. 5")}, {35, QStringLiteral("01.01.2024")}};
}

inline void WriteSmpWorkbook(const QString& fileName, const std::vector<TSmpRow>& reports,
                             const std::vector<TSmpRow>& transfers)
{
    TXlsxWriter writer(fileName);
    for (const auto* rows : {&reports, &transfers}) {
        writer.AddSheet(rows == &reports ? QStringLiteral("Отходы") : QStringLiteral("Передача"));
        writer.WriteText(1, 9, QStringLiteral("ИНН"));
        int row = 2;
        for (const TSmpRow& cells : *rows) {
            for (const auto& [column, text] : cells)
                writer.WriteText(row, column, text);
            ++row;
        }
    }
    writer.Close();
}

inline void WriteTextFile(const QString& fileName, const QString& text)
{
    QFile file(fileName);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
}

// A DATA_PACKET_NI of the reporter with the ORG_INFO elements given as XML.
inline QString SmpPacket(const QString& inn, const QStringList& organisations)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DATA_PACKET_NI INN=\"") + inn +
           QStringLiteral("\" YEAR=\"2024\">") + organisations.join(QString()) + QStringLiteral("</DATA_PACKET_NI>");
}

inline QString SmpReceiver(const QString& inn)
{
    return QStringLiteral("<ORG_INFO><INN>") + inn + QStringLiteral("</INN><FNAME>Полигон ") + inn +
           QStringLiteral("</FNAME><ADDR_JUR>Химки</ADDR_JUR><WASTE_LIC><NUM_DOC>77-1</NUM_DOC>"
                          "<ISSUED_NAME>Росприроднадзор</ISSUED_NAME><DATE_DOC>2023-05-04</DATE_DOC></WASTE_LIC></ORG_INFO>");
}

// The reporter with its waste facts (given as XML after RPT_MSP_TR_ORGS); no RPT_MSP_TR_ORGS when
// Facts is null.
inline QString SmpReporter(const QString& inn, const QString& facts)
{
    QString report = QStringLiteral("<RPT_MSP_WASTE>");
    if (!facts.isNull())
        report += QStringLiteral("<RPT_MSP_TR_ORGS/>") + facts;
    return QStringLiteral("<ORG_INFO><INN>") + inn + QStringLiteral("</INN><FNAME>АО ") + inn +
           QStringLiteral("</FNAME><ADDJ_OKATO>46204000000</ADDJ_OKATO><OKVED><OKVED_CODE>38.11</OKVED_CODE></OKVED>") +
           report + QStringLiteral("</RPT_MSP_WASTE></ORG_INFO>");
}

inline QString SmpFact(const QString& ktv, const QString& transferLine = QString())
{
    QString fact = QStringLiteral("<RPT_MSP_WASTE_FACT><WST_CODE>") + ktv +
                   QStringLiteral("</WST_CODE><WSTYPE>4</WSTYPE><RMF_WASTE>1.25</RMF_WASTE>");
    if (!transferLine.isEmpty())
        fact += QStringLiteral("<RPT_MSP_TR_FACTS><RMTF_TRTYPE>") + transferLine +
                QStringLiteral("</RMTF_TRTYPE><RMTF_TOTAL>0,75</RMTF_TOTAL></RPT_MSP_TR_FACTS>");
    return fact + QStringLiteral("</RPT_MSP_WASTE_FACT>");
}

// The test database, the head enterprise's module state and a folder for the files.
class SmpFolderFixture : public WasteFixture
{
public:
    void SetUp() override
    {
        UseHeadEnterprise();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { FreeDataModule(); }

    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Rows of the table whose field has that text; the table is left on its first row.
    static int count(TkvMemoryData& table, const char* field, const QString& value)
    {
        int found = 0;
        for (table.First(); !table.Eof(); table.Next())
            found += waste::FieldText(table, field) == value ? 1 : 0;
        table.First();
        return found;
    }

    QTemporaryDir folder;
};
