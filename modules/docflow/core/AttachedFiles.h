#pragma once
// The file a document of the store carries: which files are Word documents, the name its copy gets
// in the temporary folder, and the bookmark texts a filled copy receives.

#include <QDate>
#include <QString>

namespace paperflow {

// ITS_WORD of an attached file: 1 for a .DOC or .RTF file in any case, else 0 (templates are 1 by
// their own rule).
int ItsWordOf(const QString& fileName);

// The copy's name: FILE_NAME without any folder. A template stored as .docx keeps that extension
// when FILE_NAME says .doc (templates are attached under their caption with ".doc"), so that the
// copy opens and fills as what it is.
QString CopyFileName(const QString& fileName, const QString& storedName);

// The FILE_NAME of a template attached under its caption: the caption and ".doc", the caption cut so
// that the name keeps within Length characters (a caption may take the whole length of its column).
QString TemplateFileName(const QString& caption, int length);

// The document a filled copy is made for.
struct TBookmarkDocument
{
    QString CaseId;     // IDM
    QString Number;     // INNUMBER
    QDate Date;         // INDATE
};
// A bookmark's text: its base name by the numbered rule (FIO_2 reads FIO); PAPERFLOW_NMBDOC the
// document's number, PAPERFLOW_DATEDOC its date, any other base its stored query for the case.
QString DocumentBookmarkText(const QString& bookmark, const TBookmarkDocument& document);

}   // namespace paperflow
