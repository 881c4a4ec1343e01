// The register window's Word documents: materials added from a template or a file, the documents
// of materials and conclusions opened in the editor and stored back when saved, filled from the
// case's bookmark queries, and the Word print lists of the menus.

#include "modules/expert/ui/MainForm.h"

#include "modules/expert/core/DM.h"
#include "modules/expert/core/ExpertDocuments.h"
#include "modules/expert/ui/CaseTables.h"
#include "modules/expert/ui/ExpertTemplates.h"
#include "modules/expert/ui/ExpertWidgets.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/WordHandOver.h"
#include "shared/grids/KVGrid.h"

#include "platform/office/DocumentConverter.h"
#include "platform/office/DocxDocument.h"
#include "platform/office/StoredDocument.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>

namespace expert {

namespace {

const QString ShowFailed = QStringLiteral("Документ не может быть показан");

// The checks run in this order so that FILE_BODY is looked up only on an open dataset with a
// current row. A row whose body is null counts as having no document.
bool HasDocument(TDataSet& d)
{
    return d.Active() && !d.IsEmpty() && !d.FieldByName(QStringLiteral("FILE_BODY"))->IsNull();
}

}   // namespace

void TMainForm::buildDocumentActions()
{
    // HandOver has to exist before the connections below, because UpdateDocumentActions reads
    // HandOver->WordInUse without checking the pointer.
    HandOver = std::make_unique<TDocumentHandOver>();
    // MenuWordClick asks for the path through this function object; an empty string means the
    // dialog was cancelled.
    ChooseWordFile = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Документы Word (*.docx *.doc)"));
    };
    OpenDocAct = AddFormAction(this, "OpenDocAct", QStringLiteral("Открыть"));
    connect(OpenDocAct, &QAction::triggered, this, ShowingErrors(this, [this] { OpenDocument(); }));
    FillDocAct = AddFormAction(this, "FillDocAct", QStringLiteral("Заполнить"));
    connect(FillDocAct, &QAction::triggered, this, ShowingErrors(this, [this] { FillWordDoc(); }));
    // The signal belongs to the application object, which outlives the window, so the connection
    // is kept in focusWatch_. Both updates depend on which grid has the focus.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this] {
        UpdateDocumentActions();
        UpdateSelectAction();
    });
    connect(HandOver.get(), &TDocumentHandOver::HandOverEnded, this, [this] { UpdateDocumentActions(); });
}

// Gives the dataset behind the focused grid, or null when the focus is on neither materials nor
// conclusions; callers must test for null.
TkvIBDataSet* TMainForm::focusedDocuments() const
{
    const int tag = FocusedTag();
    return tag == MaterialsTag || tag == ConclusionsTag ? Details[tag].get() : nullptr;
}

void TMainForm::UpdateDocumentActions()
{
    if (!PageControl)   // focus may move before the window is built
        return;
    TkvIBDataSet* documents = focusedDocuments();
    const bool free = !HandOver->WordInUse;
    OpenDocAct->setEnabled(free && documents && HasDocument(*documents));
    // Filling is narrower than opening: the materials grid must have the focus on tab 1, and the
    // row needs a template number in IDT, since FillWordDoc copies the body again from that
    // template.
    FillDocAct->setEnabled(free && documents == Details[MaterialsTag].get() && PageControl->currentIndex() == 1 &&
                           HasDocument(*documents) && !documents->FieldByName(QStringLiteral("IDT"))->IsNull());
}

// The result picks the commission member for the bookmark queries; it is an empty string when the
// list is closed or has no rows.
QString TMainForm::memberAddId() const
{
    TkvIBDataSet& members = *Details[MembersTag];
    return members.Active() && !members.IsEmpty() ? FieldText(&members, "ID") : QString();
}

QMenu* TMainForm::AddMaterialMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("AddMaterialMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The templates are read each time the menu is built, so a changed template list shows up the
    // next time it opens. The id and caption are captured by value because the row is gone by the
    // time an item is clicked.
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select ID, DESCRIPTION from EXPERT_TEMPLATES order by ID"))) {
        const QString id = row.value(0).toString();
        const QString caption = row.value(1).toString();
        connect(menu->addAction(caption), &QAction::triggered, this,
                ShowingErrors(this, [this, id, caption] { MenuAddClick(id, caption); }));
    }
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("Готовый документ Word")), &QAction::triggered, this,
            ShowingErrors(this, [this] { MenuWordClick(); }));
    return menu;
}

// The row is posted first so that it exists under its ID, then the database copies the template
// body into it without bringing the bytes to the client. For template 5 the body of row 5 is
// copied and IDT becomes 5, which later lets FillWordDoc start over from the same template.
void TMainForm::MenuAddClick(const QString& templateId, const QString& caption)
{
    TkvIBDataSet& materials = *Details[MaterialsTag];
    materials.Append();
    materials.FieldByName(QStringLiteral("DESCRIPTION"))->SetAsString(caption);
    materials.Post();
    DM->ExecSql(QStringLiteral("update EXPERT_MATERIALS set FILE_BODY=(select FILE_BODY from EXPERT_TEMPLATES where ID=?), "
                               "IDT=? where ID=? and IDM=? and MODE=0"),
                {templateId, templateId, FieldText(&materials, "ID"), caseId()});
    // The update went past the dataset, so it must be read again before HasDocument can see the
    // new body and IDT.
    materials.ReQueryAndRelocate(QStringLiteral("ID"));
    UpdateDocumentActions();
}

void TMainForm::MenuWordClick()
{
    TkvIBDataSet& materials = *Details[MaterialsTag];
    materials.Append();
    const QString path = ChooseWordFile();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;   // the new row stays in insert
    try {
        // Only the body and the description are written here, not IDT: a document taken from a
        // file has no template to be filled from again.
        materials.FieldByName(QStringLiteral("FILE_BODY"))->SetAsBytes(PackDocumentFile(path));
        materials.FieldByName(QStringLiteral("DESCRIPTION"))->SetAsString(QFileInfo(path).absoluteFilePath());
        materials.Post();
    } catch (...) {
        ShowFailure(this, QStringLiteral("Документ не может быть добавлен\r\n") + ExceptionMessage(std::current_exception()));
    }
    UpdateDocumentActions();
}

// A conclusion is read from its table by ID and has its bookmarks filled at every opening; a
// material is taken from the current row and opened as it stands. The conditions are tested again
// here because the method can be called without going through the action's enabled state.
void TMainForm::OpenDocument()
{
    TkvIBDataSet* documents = focusedDocuments();
    if (HandOver->WordInUse || !documents || !HasDocument(*documents))
        return;
    HandOver->TakeBack = true;
    if (documents == Details[ConclusionsTag].get())
        OpenWordDocN(true, QStringLiteral("EXPERT_CONCLUSIONS"), QStringLiteral("FILE_BODY"), FieldText(documents, "ID"),
                     QStringLiteral("Заключение эксперта ГЭЭ"));
    else
        OpenWordDoc(false);
}

// Works on the current row of the materials grid, so the caller must have the right row selected.
// ID and MODE are noted together because storeDocumentBack needs both to find the record again.
void TMainForm::OpenWordDoc(bool fill)
{
    TkvIBDataSet& materials = *Details[MaterialsTag];
    if (!materials.Active() || materials.IsEmpty())
        return;
    OpenedDocument = {QStringLiteral("EXPERT_MATERIALS"), FieldText(&materials, "ID"), FieldText(&materials, "MODE")};
    openStored(materials.FieldByName(QStringLiteral("FILE_BODY"))->AsBytes(), fill);
}

void TMainForm::OpenWordDocN(bool fill, const QString& table, const QString& field, const QString& id, const QString& caption)
{
    Q_UNUSED(caption)   // the editor names its window after the file
    QString mode;
    // MODE is asked from the database because the record, such as one just inserted by
    // PrintItemClick, need not be the current row of the grid. For other tables it stays empty and
    // is not used.
    if (table == QLatin1String("EXPERT_MATERIALS"))
        mode = DM->GetSqlValue(QStringLiteral("select MODE from EXPERT_MATERIALS where ID=? and IDM=?"), {id, caseId()});
    OpenedDocument = {table, id, mode};
    openStored(StoredDocumentOf(table, field, id), fill);
}

void TMainForm::openStored(const QByteArray& stored, bool fill)
{
    // The case and member are copied before the document opens, so the bookmark answers keep to
    // them even if the selection in the window changes later.
    const QString caseNumber = caseId();
    const QString addId = memberAddId();
    TDocumentHandOver::TBookmarkText text;
    if (fill)
        text = [caseNumber, addId](const QString& bookmark) { return RegisterBookmarkText(bookmark, caseNumber, addId); };
    // StoreBack holds its own copy, since OpenedDocument is overwritten by the next opening and a
    // save must reach the record it came from.
    const TOpenedDocument opened = OpenedDocument;
    HandOver->StoreBack = [this, opened](const QString& path) { storeDocumentBack(opened, path); };
    OpenWordDocument(this, *HandOver, stored, text, ShowFailed, OpeningTemplateText);
    UpdateDocumentActions();
}

// Writes through the dataset when the record is in the shown list and by direct SQL otherwise. Any
// table other than EXPERT_MATERIALS takes the conclusions path.
void TMainForm::storeDocumentBack(const TOpenedDocument& opened, const QString& path)
{
    // Packing comes first, so a file that cannot be read throws before any row is touched.
    const QByteArray stored = PackDocumentFile(path);
    const bool material = opened.Table == QLatin1String("EXPERT_MATERIALS");
    QVariant pages;
    try {
        // Pages are counted only for docx files; for the older binary format the value stays
        // invalid, which means "keep the old count".
        if (material && !IsBinaryWordDocument(path))
            pages = DocxPageCount(path);
    } catch (const EOfficeError&) {   // the document goes back; its page count stays as it was
    }
    TkvIBDataSet& data = *Details[material ? MaterialsTag : ConclusionsTag];
    // A row still being edited is posted before Locate moves the cursor away from it.
    if (data.State() == dsEdit || data.State() == dsInsert)
        data.Post();
    // A match on ID is not enough for a material: if the document was opened with MODE 3 and the
    // row found has MODE 0, the update below is used instead, and it asks for MODE 3.
    const bool shown = data.Active() && data.Locate(QStringLiteral("ID"), opened.Id, {}) &&
                       (!material || FieldText(&data, "MODE") == opened.Mode);
    if (!shown) {
        // An invalid page count is bound as null, so coalesce(null, 12) leaves 12, while a count
        // of 15 replaces it.
        DM->ExecSql(QStringLiteral("update ") + opened.Table +
                        (material ? QStringLiteral(" set FILE_BODY=?, PAGECNT=coalesce(?, PAGECNT) where ID=? and IDM=? and MODE=?")
                                  : QStringLiteral(" set FILE_BODY=? where ID=?")),
                    material ? QVariantList{stored, pages, opened.Id, caseId(), opened.Mode} : QVariantList{stored, opened.Id});
        return;
    }
    data.Edit();
    data.FieldByName(QStringLiteral("FILE_BODY"))->SetAsBytes(stored);
    if (material && pages.isValid())
        data.FieldByName(QStringLiteral("PAGECNT"))->SetAsInteger(pages.toInt());
    data.Post();
}

void TMainForm::FillWordDoc()
{
    TkvIBDataSet& materials = *Details[MaterialsTag];
    if (HandOver->WordInUse || !HasDocument(materials) || materials.FieldByName(QStringLiteral("IDT"))->IsNull())
        return;
    if (!AskYes(this, QStringLiteral("Заполнить \"") + FieldText(&materials, "DESCRIPTION") +
                          QStringLiteral("\" данными из базы?\r\nТекущее содержимое документа будет изменено")))
        return;
    // The template body is put back before filling, so that the bookmarks are there again even if
    // an earlier filling replaced them. The rows must be read again before OpenWordDoc, which
    // takes the bytes from the dataset.
    HandOver->TakeBack = true;
    DM->ExecSql(QStringLiteral("update EXPERT_MATERIALS set FILE_BODY=(select FILE_BODY from EXPERT_TEMPLATES where ID=?) "
                               "where ID=? and IDM=? and MODE=0"),
                {FieldText(&materials, "IDT"), FieldText(&materials, "ID"), caseId()});
    materials.ReQueryAndRelocate(QStringLiteral("ID"));
    OpenWordDoc(true);
}

QMenu* TMainForm::PrintListMenu(int mode)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PrintListMenu%1").arg(mode));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::vector<TPrintItem> items = PrintList(mode);
    // Holds the template ids of the items actually added, in menu order; skipped unnamed items
    // must not enter it, or the positions would no longer match.
    PrintTemplateIds.clear();
    const bool skipUnnamed = mode == OrderPrintMode || mode == ContractPrintMode;
    for (const TPrintItem& item : items) {
        if (skipUnnamed && item.Caption.isEmpty())
            continue;
        PrintTemplateIds << item.TemplateId;
        connect(menu->addAction(item.Caption), &QAction::triggered, this,
                ShowingErrors(this, [this, mode, item] { PrintItemClick(mode, item.TemplateId, item.Caption); }));
    }
    if (!items.empty())
        menu->addSeparator();
    connect(menu->addAction(QStringLiteral("Настройка")), &QAction::triggered, this,
            ShowingErrors(this, [mode] { ShowTemplatesWindow(mode); }));
    return menu;
}

void TMainForm::PrintItemClick(int mode, const QString& templateId, const QString& caption)
{
    const QString id = caseId();
    if (id.isEmpty())
        return;
    if (mode == ConclusionPrintMode || mode == FinalDocumentPrintMode) {
        // A new conclusion, or a new document of the final conclusion, made from the template.
        const bool conclusion = mode == ConclusionPrintMode;
        TkvIBDataSet& documents = *Details[conclusion ? ConclusionsTag : MaterialsTag];
        if (!documents.Active())
            return;
        // The id is fetched before the insert so that the same value can open the new document,
        // whichever row the grid stands on after the requery.
        const QString newId = DM->NewId();
        DM->ExecSql(conclusion ? QStringLiteral("insert into EXPERT_CONCLUSIONS (ID, IDM, FILE_BODY) "
                                                "select ?, ?, FILE_BODY from EXPERT_TEMPLATES where ID=?")
                               : QStringLiteral("insert into EXPERT_MATERIALS (ID, IDM, MODE, FILE_BODY, DESCRIPTION) "
                                                "select ?, ?, 3, FILE_BODY, DESCRIPTION from EXPERT_TEMPLATES where ID=?"),
                    {newId, id, templateId});
        documents.ReQueryAndRelocate(QStringLiteral("ID"));
        HandOver->TakeBack = true;
        OpenWordDocN(true, QString::fromLatin1(DetailSpecs[documents.Tag].Table), QStringLiteral("FILE_BODY"), newId, caption);
        return;
    }
    // Set before opening, because StoreBack is assigned for templates as well, and storing would
    // write the filled text into EXPERT_TEMPLATES for every later use.
    HandOver->TakeBack = false;   // a filled copy of a template never goes back
    OpenWordDocN(true, QStringLiteral("EXPERT_TEMPLATES"), QStringLiteral("FILE_BODY"), templateId, caption);
}

void TMainForm::CloseWord()
{
    HandOver->End();
}

}   // namespace expert
