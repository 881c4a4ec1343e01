#pragma once
// The free-text sections of a project of waste-generation standards and disposal limits kept as
// rich text in its LIM_TIT row: the contents, the introduction and the list of literature. An empty
// section is filled with its standard text when the window opens.

#include "modules/waste/ui/project/ProjectSectionWnd.h"

class TDBRichEdit;

namespace waste {

enum class TTextSection { Contents = 0, Introduction = 1, Literature = 2 };

class TEditTextWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    TEditTextWnd(QObject* owner, TTextSection kind, const QString& projectId);
    ~TEditTextWnd() override;

    const TTextSection Kind;
    TkvIBDataSet* TxTTABLE;
    TDataSource* DataSource;
    TDBRichEdit* TextPanel;
    QAction *PrintAct, *CreateSodAct, *LoadAct, *SaveAct, *DOSTextAct;
    QAction *CancelAct, *CutAct, *CopyAct, *PasteAct, *DelAct, *SelectAllAct;

    QString ColumnName() const;
    // Replaces the section with its standard text and stores it.
    void GenerateSection();
    // Replaces the section with the text file's content.
    void LoadFile(const QString& fileName);
    // Converts the text between the DOS and the Windows code page as the check mark says.
    void ConvertCodePage(bool fromDos);
    void StoreEditorText();
    void Print();
    void FinishEditing() override;
};

// A new window of the section for the project; the caller docks or shows it.
TEditTextWnd* CreateTextSectionWnd(TTextSection kind, const QString& projectId, QObject* owner = nullptr);

}   // namespace waste
