/*
 * Ties the inherited rich text editor to one method's text row, then prints it or saves it on
 * closing. The constructor sets the query, its parameter and the post handler on the dataset
 * before it calls FormCreate, and the method code serves both to find the row and to key a new
 * one.
 */
#include "modules/methods/ui/ZadezText.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Params.h"

#include <QCloseEvent>
#include <QPrinter>

namespace methodbook {

TZadezTextForm::TZadezTextForm(QObject* owner, int methodCode) : TEditTextForm(owner), MethodCode(methodCode)
{
    setWindowTitle(QStringLiteral("Методика"));
    kvDataSet->SelectSQL().SetText(QStringLiteral("select id, kod,text from normdok\nwhere kod=:KOD and id=3"));
    kvDataSet->SetTablename(QStringLiteral("normdok"));
    kvDataSet->AutoGen = true;
    kvDataSet->BeforeOpen = [this](TDataSet*) {
        kvDataSet->Params().ParamByName(QStringLiteral("KOD")).SetAsInteger(MethodCode);
    };
    // The handler already installed is kept and run first, so the keys are filled in addition to
    // its work and not instead of it.
    auto storeText = kvDataSet->BeforePost;
    kvDataSet->BeforePost = [this, storeText](TDataSet* dataSet) {
        if (storeText)
            storeText(dataSet);
        // A method without a text row gets one.
        if (dataSet->FieldByName(QStringLiteral("KOD"))->IsNull())
            dataSet->FieldByName(QStringLiteral("KOD"))->SetAsInteger(MethodCode);
        // For method 9 a new row gets KOD 9 and ID 3, the values the select filters by, so the
        // next opening finds it.
        if (dataSet->FieldByName(QStringLiteral("ID"))->IsNull())
            dataSet->FieldByName(QStringLiteral("ID"))->SetAsInteger(3);
    };
    RichEdit->SetDataField(QStringLiteral("TEXT"));
    FormCreate();
    TemplateName = QStringLiteral("Metodics.dbr");
}

void TZadezTextForm::PrintText()
{
    QPrinter printer;
    printer.setDocName(windowTitle());
    if (!PrintOutputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PrintOutputFile);
    }
    RichEdit->document()->print(&printer);
}

void TZadezTextForm::closeEvent(QCloseEvent* event)
{
    TEditTextForm::closeEvent(event);
    // Its opener frees it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Checked after the base handler has run: only a change still pending at that point is posted
    // here.
    if (kvDataSet->Active() && (kvDataSet->State() == dsEdit || kvDataSet->State() == dsInsert)) {
        try {
            kvDataSet->Post();
        } catch (...) {
        }
    }
}

}   // namespace methodbook
