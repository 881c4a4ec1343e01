#pragma once
// The editor of one long text field of a record: the text parts of the modules' documents. Texts
// stored as rich text are edited as such and stored back as rich text; a plain text stays plain.
// Files load into the field (several join in the order chosen; DOS files are converted from their
// code page), the text saves to a file, and every change is stored at once.

#include "shared/forms/VestraForm.h"

#include "platform/data/DataSource.h"

#include <QTextEdit>

class QAction;
class QMenu;
class QToolBar;
class TFieldDataLink;
class TkvIBDataSet;

// A rich text editor over a field of its data source.
class TDBRichEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TDBRichEdit(QWidget* parent = nullptr);
    ~TDBRichEdit() override;

    void SetDataSource(TDataSource* source);
    void SetDataField(const QString& name);
    TField* Field() const;
    // The editor's whole content as the field keeps it: rich text when the field held rich text
    // or the text has formats of its own, else plain text.
    QString StoredText() const;
    // The content as rich text, as a file of the editor is written.
    QByteArray RichText() const;
    bool HoldsRichText() const { return richText_; }

private:
    void load();

    std::unique_ptr<TFieldDataLink> link_;
    QString loadedText_;   // the field's text the editor shows
    bool richText_ = false;
    bool loading_ = false;
    bool typing_ = false;   // a typed change is putting the record into edit state
};

class TEditTextForm : public TVestraForm
{
    Q_OBJECT

public:
    explicit TEditTextForm(QObject* caller = nullptr);
    ~TEditTextForm() override;

    QToolBar* ToolBar1;
    TDBRichEdit* RichEdit;
    TkvIBDataSet* kvDataSet;
    TDataSource* DataSource;
    QMenu* PopupMenu1;
    QMenu* EditItem;
    QAction *CloseAct, *HelpAct, *SaveAct, *FontAct, *OpenAct, *PrintAct;
    QAction *EditCopy1, *EditCut1, *EditPaste1, *EditDelete1, *EditSelectAll1, *EditUndo1, *DOSAct, *NormItem;

    // Prints the editor's text as the rows of its data set 1, a line each in the field TEXT.
    QString TemplateName = QStringLiteral("Deftext.dbr");
    bool DOSText = false;   // opened files are in the DOS code page

    // A descendant sets kvDataSet's statements and RichEdit's field, then calls FormCreate.
    void FormCreate();
    virtual void PrintText();
    // The text as printed lines: each paragraph broken where it passes the template's line width.
    QStringList PrintedLines() const;
    // The work of the open and save actions after their dialogs.
    void OpenFiles(const QStringList& fileNames);
    void SaveToFile(const QString& fileName);
    void UpdateActions();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void kvDataSetBeforePost(TDataSet* dataSet);
    void finishEditing();
};
