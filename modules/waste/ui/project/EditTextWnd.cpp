#include "modules/waste/ui/project/EditTextWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/project/ProjectTexts.h"
#include "modules/waste/ui/WastePrint.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/EditText.h"

#include "platform/data/DataSource.h"
#include "platform/text/Encoding.h"
#include "platform/ui/MessageBoxes.h"

#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>

namespace waste {

namespace {

struct TSectionKind
{
    const char* Column;
    const char* Caption;
    const char* Template;
};

const TSectionKind SectionKinds[] = {
    {"SOD", "Содержание", "Лимиты_Содержание.dbr"},
    {"VVED", "Введение", "Лимиты_Введение.dbr"},
    {"LIT", "Список используемых источников", "Лимиты_Литература.dbr"},
};

const TSectionKind& KindOf(TTextSection kind)
{
    return SectionKinds[static_cast<int>(kind)];
}

}   // namespace

TEditTextWnd* CreateTextSectionWnd(TTextSection kind, const QString& projectId, QObject* owner)
{
    return new TEditTextWnd(owner, kind, projectId);
}

TEditTextWnd::TEditTextWnd(QObject* owner, TTextSection kind, const QString& projectId)
    : TProjectSectionWnd(owner, projectId, QString::fromUtf8(KindOf(kind).Caption)),
      Kind(kind),
      TxTTABLE(CreateWasteDataSet(this)),
      DataSource(new TDataSource(TxTTABLE))
{
    setObjectName(QStringLiteral("EditTextWnd"));
    setMinimumSize(400, 300);
    HelpTopic = QStringLiteral("um04.htm");
    TxTTABLE->Name = QStringLiteral("TxTTABLE");
    TxTTABLE->BeforePost = FillNewProjectRow;
    const auto requery = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        TxTTABLE->ReQuery();
    };
    TxTTABLE->AfterPost = requery;
    TxTTABLE->AfterDelete = requery;

    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    PrintAct = action(QStringLiteral("Печать"), "PrintAct", QKeySequence(Qt::CTRL | Qt::Key_P), [this] { Print(); });
    CreateSodAct = action(QStringLiteral("Сформироавть"), "CreateSodAct", {}, [this] { GenerateSection(); });
    CreateSodAct->setToolTip(QStringLiteral("Сформировать содержание"));
    LoadAct = action(QStringLiteral("Открыть"), "LoadAct", {}, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Выберите текстовый файл"), QString(),
                                                          QStringLiteral("Текстовые файлы (*.txt)"));
        if (!file.isEmpty())
            LoadFile(file);
    });
    LoadAct->setToolTip(QStringLiteral("Вставить из файла"));
    SaveAct = action(QStringLiteral("Сохранить"), "SaveAct", {}, [this] { StoreEditorText(); });
    CancelAct = action(QStringLiteral("Отмена"), "CancelAct", QKeySequence(Qt::ALT | Qt::Key_Backspace),
                       [this] { TextPanel->undo(); });
    CutAct = action(QStringLiteral("Вырезать"), "CutAct", QKeySequence(Qt::CTRL | Qt::Key_X), [this] { TextPanel->cut(); });
    CopyAct = action(QStringLiteral("Копировать"), "CopyAct", QKeySequence(Qt::CTRL | Qt::Key_Insert),
                     [this] { TextPanel->copy(); });
    PasteAct = action(QStringLiteral("Вставить"), "PasteAct", QKeySequence(Qt::SHIFT | Qt::Key_Insert),
                      [this] { TextPanel->paste(); });
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete),
                    [this] { TextPanel->textCursor().removeSelectedText(); });
    SelectAllAct = action(QStringLiteral("Выделить все"), "SelectAllAct", QKeySequence(Qt::CTRL | Qt::Key_A),
                          [this] { TextPanel->selectAll(); });
    DOSTextAct = action(QStringLiteral("Текст DOS"), "DOSTextAct", {}, [this] { ConvertCodePage(DOSTextAct->isChecked()); });
    DOSTextAct->setCheckable(true);

    QMenu* file = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    file->addActions({CreateSodAct, LoadAct, SaveAct, PrintAct});
    file->addSeparator();
    file->addAction(CloseAct);
    FileToolBar->addAction(HelpAct);
    ToolBar->addAction(PrintAct);
    ToolBar->addAction(CreateSodAct);
    QMenu* edit = AddMenuButton(this, ToolBar, QStringLiteral("Правка"));
    edit->addActions({CancelAct, CutAct, CopyAct, PasteAct, DelAct, SelectAllAct});
    edit->addSeparator();
    edit->addAction(DOSTextAct);
    ToolBar->addAction(LoadAct);
    ToolBar->addAction(SaveAct);
    AddCloseButton();

    TextPanel = new TDBRichEdit(DocPanel);
    TextPanel->setObjectName(QStringLiteral("TextPanel"));
    Body->addWidget(TextPanel, 1);

    const bool readOnly = WS.ReadOnly;
    CreateSodAct->setVisible(Kind == TTextSection::Contents);
    TextPanel->SetDataField(ColumnName());
    OpenProjectRow(TxTTABLE, QStringLiteral("ID, %1, KODP, YEAR_, REG").arg(ColumnName()));
    if (TxTTABLE->IsEmpty() && !readOnly) {
        TxTTABLE->Insert();
        TxTTABLE->Post();
    }
    TextPanel->SetDataSource(DataSource);
    const bool empty = TxTTABLE->IsEmpty() || TxTTABLE->FieldByName(ColumnName())->IsNull() ||
                       TextPanel->toPlainText().isEmpty();
    if (empty && !readOnly)
        GenerateSection();
    PrintAct->setEnabled(WS.AppType == 1);
    for (QAction* writing : {LoadAct, SaveAct, CancelAct, CutAct, PasteAct, DelAct, DOSTextAct, CreateSodAct})
        writing->setEnabled(!readOnly);
    TextPanel->setReadOnly(readOnly);
}

TEditTextWnd::~TEditTextWnd()
{
    TextPanel->SetDataSource(nullptr);
}

QString TEditTextWnd::ColumnName() const
{
    return QString::fromLatin1(KindOf(Kind).Column);
}

void TEditTextWnd::GenerateSection()
{
    QStringList lines;
    switch (Kind) {
    case TTextSection::Contents: lines = ProjectContentsLines(); break;
    case TTextSection::Introduction: lines = ProjectIntroductionLines(WS.FactoryName, WS.Guideline2014); break;
    case TTextSection::Literature: lines = ProjectLiteratureLines(); break;
    }
    TxTTABLE->Edit();
    TxTTABLE->FieldByName(ColumnName())->SetAsString(lines.join(QStringLiteral("\r\n")));
    TxTTABLE->Post();
}

// A file that does not load, or a text that does not convert, leaves the section as it was.
void TEditTextWnd::LoadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    try {
        TxTTABLE->Edit();
        TxTTABLE->FieldByName(ColumnName())->SetAsString(FromWin1251(file.readAll()));
        StoreEditorText();
    } catch (...) {
        TxTTABLE->Cancel();
    }
}

void TEditTextWnd::ConvertCodePage(bool fromDos)
{
    // The raw text keeps the no-break space, which is the DOS letter "а" read as Windows text.
    QString text = TextPanel->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    const QByteArray ansi = ToWin1251(text);
    try {
        TxTTABLE->Edit();
        TxTTABLE->FieldByName(ColumnName())->SetAsString(FromWin1251(fromDos ? OemToAnsi(ansi) : AnsiToOem(ansi)));
        TxTTABLE->Post();
    } catch (...) {
        TxTTABLE->Cancel();
    }
}

void TEditTextWnd::StoreEditorText()
{
    if (TxTTABLE->State() != dsEdit && TxTTABLE->State() != dsInsert)
        TxTTABLE->Edit();
    TxTTABLE->FieldByName(ColumnName())->SetAsString(TextPanel->StoredText());
    TxTTABLE->Post();
}

void TEditTextWnd::Print()
{
    StoreEditorText();
    const QString region = WS.Region;
    auto restore = qScopeGuard([region] { WS.Region = region; });
    if (WS.Region == QLatin1String("0"))
        WS.Region.clear();
    WS.ReportId = TxTTABLE->FieldByName(QStringLiteral("ID"))->AsString();
    ShowEngineReport(QString::fromUtf8(KindOf(Kind).Template));
}

void TEditTextWnd::FinishEditing()
{
    try {
        PostPendingEdit(TxTTABLE);
    } catch (...) {
        // the window closes all the same
    }
}

}   // namespace waste
