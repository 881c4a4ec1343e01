#pragma once
// Loading a 2-TP (waste) report packet into the database for the module's current enterprise,
// region and year: the organisation block's card (after the data module's question how to treat the
// nature user it names), then the report's waste lines in place of the old report. Every fact is
// checked before anything changes, and the replacement is one transaction, rolled back whole on a
// database error.

#include <QString>

namespace waste {

struct TF2tpLoadResult
{
    enum Kind {
        NotAPacket,      // no DATA_PACKET_NI with ORG_INFO: nothing to do
        Declined,        // the user skipped the nature user
        NoReport,        // no RPT_2TP_WASTE; card changes stay
        FactIncomplete,  // a fact without name or code; nothing changed
        Loaded
    };
    Kind Result = NotAPacket;
    QString Message;     // the message to show, empty when none
    int Year = 0;        // the loaded report's year
    int Facts = 0;
};

inline const QString F2tpNoReportText = QStringLiteral("В файле отсутствуют сведения по форме 2_тп(отходы)");
inline const QString F2tpFactIncompleteText =
    QStringLiteral("Ошибка заполнения, отсутствует наименование или код отхода по ФККО, загрузка отменена");

// Reads the file (EXmlError when it cannot be read or is not well-formed), asks through the data
// module and loads. On Loaded the module's current year is the report's year. A database error
// leaves the database as it was before the load and travels to the caller.
TF2tpLoadResult Load2tpFromXmlFile(const QString& fileName);

}   // namespace waste
