#pragma once
// The passport's two free-text sections in the shared text editor: the contents (mode 0, the TEXT row
// 6 of year 0 of the enterprise and region), which can also be made from the passport's contents
// rows, and the general provisions (mode 1, PASP_POL of the enterprise).

#include "shared/forms/EditText.h"

namespace naturecard {

class TEditTextWnd : public TEditTextForm
{
    Q_OBJECT

public:
    explicit TEditTextWnd(int mode, QObject* caller = nullptr);

    const int Mode;
    QAction* CreateSodAct;

    QString Heading() const;
    // The contents text: the NAME of every section the passport holds (EN 1), in ID order, its
    // leading tabs as four blanks each, one a line.
    void CreateSodActExecute();
    // Converts the text from the DOS code page to the Windows one when the mark goes on, back when
    // it goes off, and stores it.
    void DOSTextActExecute();
    // The file the save dialog proposes: the heading in the program folder.
    QString ProposedFileName() const;
    // Writes the text into the file as plain Windows-1251 text.
    void SaveTextFile(const QString& fileName) const;
    void PrintText() override;

private:
    // The REG of the contents row: none for region "0".
    static QString textRegion();
    void storeText(const QString& text);
};

// Tasks 7001 and 7003: the section of the mode, modal and maximised.
void ShowTextSection(int mode);

}   // namespace naturecard
