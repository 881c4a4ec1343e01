#pragma once
// The XML files of the statistical form 2-TP (reclamation) for the authority, from the land-use
// window's "Сервис" and from the 2-TP window: the enterprise's card, addresses and figures of the
// scope written in the older DATA_PACKET_NI 1.8 or the newer service request, into the folder the
// user chooses. The figures are those of an open 2-TP window in its whole-enterprise mode.

#include "modules/landuse/core/Landuse2tpStore.h"

#include "shared/forms/AuthorityDocumentFile.h"

class QWidget;
class TkvIBDataSet;

namespace landuse {

class TFLanduseMn;

// EnterpriseData is open on the enterprise's B0002 row; CloseAfter closes it and clears its
// statements when the export ends, however it ends. Position and FullName are those of the person
// responsible for the report.
struct T2tpExportCall
{
    TkvIBDataSet& EnterpriseData;
    QString Position;
    bool CloseAfter = false;
    QString FullName;
    T2tpScope Scope;
    TChooseDocumentFile ChooseFile;   // none: the save dialog
};
void ExportReclamation18(QWidget& parent, const T2tpExportCall& call);
void ExportReclamation10(QWidget& parent, const T2tpExportCall& call);

// "Выгрузка в XML" of the land-use window (NewFormat: "новый формат ЛК РПН (Версия 1.0)"): the
// enterprise's card opened on the data module's DS1, the export parameters asked, then the writer;
// cancelling the parameters writes nothing.
void XML1Click(TFLanduseMn& window, bool newFormat);

}   // namespace landuse
