#pragma once
// The text of a method (NORMDOK.TEXT of its row with ID 3) in the rich text editor; printed
// straight to the printer under the window's caption.

#include "shared/forms/EditText.h"

namespace methodbook {

class TZadezTextForm final : public TEditTextForm
{
public:
    TZadezTextForm(QObject* owner, int methodCode);

    int MethodCode;
    // Where the print goes instead of the default printer (a PDF file); empty: the printer.
    QString PrintOutputFile;

    void PrintText() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

}   // namespace methodbook
