#pragma once
// The file of a document for the authority: its name proposed in the save dialog, the folder the
// user chooses, the territory code checked, and the document written there under the name of the
// moment of writing (the name typed in the dialog counts only for its folder).

#include "shared/data/AuthorityDocument.h"

#include <QDateTime>
#include <QString>
#include <functional>

class QWidget;

// The file chosen in the save dialog for the proposed name; empty when cancelled.
using TChooseDocumentFile = std::function<QString(const QString& proposed)>;

struct TAuthorityDocumentTarget
{
    QString TerritoryCode;            // its first two characters lead the file's name
    QString ShortName;                // the applicant's, in the file's name
    QString NoTerritory;              // shown after the dialog when the code is empty
    TChooseDocumentFile ChooseFile;   // none: the save dialog "Выберите папку для xml-файла"
};

// Cancelling the dialog or an empty code writes nothing; a file of the name is replaced. Build
// writes the pieces for the moment given; the pieces written up to an error stay in the file and
// the error is shown. True when a file was written.
bool WriteAuthorityDocument(QWidget* parent, const QString& caption, const TAuthorityDocumentTarget& target,
                            const std::function<TDocumentResult(TXmlPieces&, const QDateTime& now)>& build);
