#pragma once
// The file a document of the store carries, the same in the documents-by-direction window and on the
// card's materials: the attach menu (any file, or a copy of one of the section's offered templates),
// removing the file, opening it (a Word document in the editor, which gives it back when saved; any
// other file with the desktop's opener) and a filled copy of a Word document.

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class QMenu;
class QTemporaryDir;
class QWidget;
class TDocumentHandOver;
class TkvIBDataSet;

namespace paperflow {

struct TAttachedFilesOwner
{
    QWidget* Window = nullptr;
    TkvIBDataSet* Documents = nullptr;   // DOCS_STORAGE of the store
    int Section = 0;
    // The NMB of the current document's case, for the journal.
    std::function<QString()> CaseNumber;
    // The list again, standing on the document.
    std::function<void(const QString& id)> Requery;
    // The replace question before "FILE_NAME?", and the remove question of the current document.
    QString ReplaceQuestion = QStringLiteral("Заменить прикрепленный файл ");
    std::function<QString()> RemoveQuestion;
};

class TAttachedFiles : public QObject
{
    Q_OBJECT

public:
    explicit TAttachedFiles(const TAttachedFilesOwner& owner);
    ~TAttachedFiles() override;

    TAttachedFilesOwner Owner;   // a card moved to another section offers that section's templates
    QMenu* DocsMenu;             // the attach menu («Документы»)
    QStringList TemplateIds;     // the template behind each template item, by position
    std::unique_ptr<TDocumentHandOver> HandOver;
    // The file «Прикрепить произвольный файл» stores; the open-file dialog unless replaced.
    std::function<QString()> ChooseFile;
    // Opens a file that is no Word document; the desktop's opener unless replaced.
    std::function<bool(const QString& path)> OpenExternal;

    // The menu anew from the section's offered templates.
    void CreateDocsMenu();
    // A copy of the template at the menu position, under its caption with ".doc".
    void AddTemplateFile(int position);
    void AddExternalFile();
    // The file into the current document: FILE_NAME, ITS_WORD, FILE_BODY, and its journal row.
    void AddAndZip(const QString& path);
    // «Очистить» on the file: FILE_NAME and FILE_BODY go, ITS_WORD stays.
    void RemoveFile();
    // «Открыть»: a Word document in the editor, any other file with the desktop's opener.
    void OpenFile();
    // «Заполнить»: a Word document filled from its bookmarks; the copy is stored back when saved.
    void FillFile();
    bool HasFile() const;
    bool HasDocument() const;
    // Ends the hand-over: a saved document goes back.
    void CloseWord();

signals:
    // The hand-over began or ended: the windows enable their actions anew.
    void HandOverChanged();

private:
    QString field(const char* name) const;
    bool replaceAllowed();
    void openWordDocument(bool fillIn);
    void showExternalFile();
    void storeBack(const QString& id, const QString& path);
    void journal(const QString& note, int action);

    std::unique_ptr<QTemporaryDir> externalFolder_;
};

}   // namespace paperflow
