#include "shared/forms/EditText.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/DockDrag.h"
#include "shared/forms/ShowHelp.h"
#include "shared/report/RepProcVestra.h"

#include "platform/data/DataSet.h"
#include "platform/db/IBTransaction.h"
#include "platform/rtf/RichText.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/FieldDataLink.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QMenu>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The line of "Deftext.dbr": a column of 170 mm (642 pixels at 96 per inch) in Times New Roman of
// 16 pixels. Lines break a little short of it, as the printer's font may run wider.
const int PrintedLineWidth = 610;
const int PrintedFontPixels = 16;

QStringList LinesToPrint;   // the text the template's data set shows while the editor prints

// The template's only data set, whatever its query says: the lines to print.
void AnswerTextQuery(IReportWindow* report, const char*, std::int32_t id, std::int32_t)
{
    auto lines = std::make_unique<TkvMemoryData>();
    lines->FieldDefs().Add(QStringLiteral("TEXT"), ftString, 1000);
    lines->Open();
    for (const QString& line : LinesToPrint) {
        lines->Append();
        lines->FieldByName(QStringLiteral("TEXT"))->SetAsString(line);
        lines->Post();
    }
    lines->First();
    AddCoverDataSetToReport(*report, lines.release(), id, true);
}

// A text holds formats of its own when any of its characters differs from the document's font.
bool hasOwnFormats(const QTextDocument& document)
{
    const QFont base = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.fontWeight() >= QFont::Bold || format.fontItalic() || format.fontUnderline() ||
                (format.hasProperty(QTextFormat::FontFamilies) &&
                 format.fontFamilies().toStringList().value(0) != base.family()) ||
                (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() != base.pointSizeF()))
                return true;
        }
    }
    return false;
}

}   // namespace

// ---- TDBRichEdit ----

TDBRichEdit::TDBRichEdit(QWidget* parent) : QTextEdit(parent), link_(std::make_unique<TFieldDataLink>())
{
    link_->OnDataChange = [this] { load(); };
    link_->OnUpdateData = [this] { Field()->SetAsString(StoredText()); };
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (loading_ || !Field())
            return;
        typing_ = true;
        link_->Modified = link_->Edit();
        typing_ = false;
    });
}

TDBRichEdit::~TDBRichEdit()
{
    link_->OnDataChange = nullptr;
    link_->OnUpdateData = nullptr;
}

void TDBRichEdit::SetDataSource(TDataSource* source)
{
    link_->SetDataSource(source);
}

void TDBRichEdit::SetDataField(const QString& name)
{
    link_->SetFieldName(name);
}

TField* TDBRichEdit::Field() const
{
    return link_->Field();
}

// The record going into edit state for the first typed character tells of a change too; the
// editor then keeps what is being typed.
void TDBRichEdit::load()
{
    const TField* field = Field();
    const QString text = field ? field->AsString() : QString();
    if (typing_ && text == loadedText_)
        return;
    loading_ = true;
    loadedText_ = text;
    richText_ = IsRichText(text.toLatin1());
    if (richText_)
        ReadRichText(ToWin1251(text), *document());
    else
        setPlainText(text);
    link_->Modified = false;
    loading_ = false;
}

QString TDBRichEdit::StoredText() const
{
    if (richText_ || hasOwnFormats(*document()))
        return FromWin1251(RichText());
    return toPlainText();
}

QByteArray TDBRichEdit::RichText() const
{
    return WriteRichText(*document());
}

// ---- TEditTextForm ----

TEditTextForm::TEditTextForm(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("EditTextForm"));
    setWindowTitle(QStringLiteral("Редактор текста"));
    QVBoxLayout* layout = CreateDocPanel();
    layout->addWidget(new TDockGrip(this, DocPanel));
    ToolBar1 = new QToolBar(DocPanel);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(ToolBar1);
    RichEdit = new TDBRichEdit(DocPanel);
    RichEdit->setObjectName(QStringLiteral("RichEdit"));
    RichEdit->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    RichEdit->setTabChangesFocus(false);
    RichEdit->setLineWrapMode(QTextEdit::NoWrap);
    layout->addWidget(RichEdit, 1);

    kvDataSet = CreateDataSet();
    kvDataSet->Name = QStringLiteral("kvDataSet");
    kvDataSet->BeforePost = [this](TDataSet* d) { kvDataSetBeforePost(d); };
    kvDataSet->AfterPost = [this](TDataSet*) {
        if (kvDataSet->Transaction() && kvDataSet->Transaction()->InTransaction())
            kvDataSet->Transaction()->CommitRetaining();
    };
    DataSource = new TDataSource(kvDataSet);
    RichEdit->SetDataSource(DataSource);

    auto action = [this](const char* name, const QString& caption, const QString& hint = QString(),
                         const QKeySequence& shortcut = QKeySequence()) {
        auto* created = new QAction(caption, this);
        created->setObjectName(QString::fromLatin1(name));
        created->setToolTip(hint.isEmpty() ? caption : hint);
        created->setShortcut(shortcut);
        addAction(created);
        return created;
    };
    CloseAct = action("CloseAct", QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), {}, QKeySequence(Qt::Key_F1));
    SaveAct = action("SaveAct", QStringLiteral("Сохранить"), QStringLiteral("Сохранить в файл"));
    FontAct = action("FontAct", QStringLiteral("Шрифт"), QStringLiteral("Выбор шрифта"));
    OpenAct = action("OpenAct", QStringLiteral("Открыть"), QStringLiteral("Открыть файл"));
    PrintAct = action("PrintAct", QStringLiteral("Печать"));
    EditCopy1 = action("EditCopy1", QStringLiteral("Копировать"), {}, QKeySequence(Qt::CTRL | Qt::Key_C));
    EditCut1 = action("EditCut1", QStringLiteral("Вырезать"), {}, QKeySequence(Qt::CTRL | Qt::Key_X));
    EditPaste1 = action("EditPaste1", QStringLiteral("Вставить"), {}, QKeySequence(Qt::CTRL | Qt::Key_V));
    EditDelete1 = action("EditDelete1", QStringLiteral("Удалить"), {}, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    EditSelectAll1 = action("EditSelectAll1", QStringLiteral("Выбрать все"));
    EditUndo1 = action("EditUndo1", QStringLiteral("Отмена"), {}, QKeySequence(Qt::ALT | Qt::Key_Backspace));
    DOSAct = action("DOSAct", QStringLiteral("Текст DOS"));
    DOSAct->setCheckable(true);
    NormItem = action("NormItem", QStringLiteral("Нормативная документация"));
    for (QAction* shortcutOwner : {EditCopy1, EditCut1, EditPaste1, EditDelete1, EditUndo1})
        shortcutOwner->setShortcutContext(Qt::WidgetShortcut);   // the editor's own keys serve

    PopupMenu1 = new QMenu(this);
    QMenu* file = PopupMenu1->addMenu(QStringLiteral("Файл"));
    file->addAction(OpenAct);
    file->addAction(SaveAct);
    file->addSeparator();
    file->addAction(PrintAct);
    file->addSeparator();
    file->addAction(CloseAct);
    EditItem = PopupMenu1->addMenu(QStringLiteral("Правка"));
    for (QAction* item : {EditUndo1, EditCut1, EditCopy1, EditPaste1, EditDelete1, EditSelectAll1, FontAct, DOSAct})
        EditItem->addAction(item);
    QMenu* help = PopupMenu1->addMenu(QStringLiteral("Помощь"));
    help->addAction(HelpAct);
    help->addAction(NormItem);
    FontAct->setVisible(false);

    ToolBar1->addAction(PrintAct);
    auto* editButton = new QToolButton(ToolBar1);
    editButton->setText(QStringLiteral("Правка"));
    editButton->setMenu(EditItem);
    editButton->setPopupMode(QToolButton::InstantPopup);
    ToolBar1->addWidget(editButton);
    ToolBar1->addAction(SaveAct);
    ToolBar1->addAction(OpenAct);
    ToolBar1->addAction(CloseAct);

    auto guarded = [this](const std::function<void()>& body) {
        return ShowingErrors(this, [this, body] {
            body();
            UpdateActions();
        });
    };
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    connect(PrintAct, &QAction::triggered, this, guarded([this] { PrintText(); }));
    connect(OpenAct, &QAction::triggered, this, guarded([this] {
                const QStringList names = QFileDialog::getOpenFileNames(
                    this, QString(), QString(), QStringLiteral("Текст (*.TXT *.txt);;Все файлы (*)"));
                if (!names.isEmpty())
                    OpenFiles(names);
            }));
    connect(SaveAct, &QAction::triggered, this, guarded([this] {
                QString name = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("Текст (*.txt)"));
                if (name.isEmpty())
                    return;
                if (!name.contains(QLatin1Char('.')))
                    name += QStringLiteral(".txt");
                SaveToFile(name);
            }));
    connect(FontAct, &QAction::triggered, this, guarded([this] {
                bool ok = false;
                const QFont font = QFontDialog::getFont(&ok, RichEdit->font(), this);
                if (ok)
                    RichEdit->setFont(font);
            }));
    connect(DOSAct, &QAction::triggered, this, [this] { DOSText = !DOSText; UpdateActions(); });
    connect(EditCopy1, &QAction::triggered, RichEdit, &QTextEdit::copy);
    connect(EditCut1, &QAction::triggered, RichEdit, &QTextEdit::cut);
    connect(EditPaste1, &QAction::triggered, RichEdit, &QTextEdit::paste);
    connect(EditDelete1, &QAction::triggered, RichEdit, [this] { RichEdit->textCursor().removeSelectedText(); });
    connect(EditSelectAll1, &QAction::triggered, RichEdit, &QTextEdit::selectAll);
    connect(EditUndo1, &QAction::triggered, RichEdit, &QTextEdit::undo);
    connect(NormItem, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QString()); });
    connect(RichEdit, &QTextEdit::textChanged, this, &TEditTextForm::UpdateActions);
}

TEditTextForm::~TEditTextForm()
{
    finishEditing();
    RichEdit->SetDataSource(nullptr);
    delete DataSource;
}

void TEditTextForm::FormCreate()
{
    DOSText = false;
    TemplateName = QStringLiteral("Deftext.dbr");
    if (ReadOnlyMode) {
        kvDataSet->AutoGen = false;
        RichEdit->setReadOnly(true);
        RichEdit->setEnabled(false);
    }
    kvDataSet->Open();
    setWindowState(windowState() | Qt::WindowMaximized);
    UpdateActions();
}

void TEditTextForm::UpdateActions()
{
    const bool editable = !ReadOnlyMode;
    const bool hasField = RichEdit->Field() != nullptr;
    SaveAct->setEnabled(editable && hasField && !RichEdit->Field()->IsNull());
    FontAct->setEnabled(editable && hasField);
    OpenAct->setEnabled(editable && hasField);
    PrintAct->setEnabled(editable && hasField);
    for (QAction* change : {EditCut1, EditPaste1, EditDelete1, EditUndo1})
        change->setEnabled(editable);
    DOSAct->setChecked(DOSText);
}

void TEditTextForm::PrintText()
{
    LinesToPrint = PrintedLines();
    const auto moduleCallback = std::exchange(ReportIntfQueryCallback, &AnswerTextQuery);
    auto restore = qScopeGuard([moduleCallback] {
        ReportIntfQueryCallback = moduleCallback;
        LinesToPrint.clear();
    });
    PrintReportByName(TemplateName);
}

QStringList TEditTextForm::PrintedLines() const
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(PrintedFontPixels);
    QStringList lines;
    for (const QString& paragraph : RichEdit->toPlainText().split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(PrintedLineWidth);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

void TEditTextForm::OpenFiles(const QStringList& fileNames)
{
    kvDataSet->Edit();
    QString joined;
    for (const QString& name : fileNames) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Не удалось открыть файл ") + name);
        const QByteArray bytes = file.readAll();
        joined += DOSText ? FromCp866(bytes) : FromWin1251(bytes);
    }
    RichEdit->clear();
    RichEdit->Field()->SetAsString(joined);
    kvDataSet->Post();
}

void TEditTextForm::SaveToFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(RichEdit->RichText()) < 0)
        throw Exception(QStringLiteral("Не удалось записать файл ") + fileName);
}

void TEditTextForm::kvDataSetBeforePost(TDataSet* dataSet)
{
    TField* field = RichEdit->Field();
    if (field && !field->IsNull() && (dataSet->State() == dsEdit || dataSet->State() == dsInsert))
        field->SetAsString(RichEdit->StoredText());
}

// A change still pending is stored; when that fails the transaction goes back and the window
// closes anyway.
void TEditTextForm::finishEditing()
{
    if (!kvDataSet->Active())
        return;
    if (!ReadOnlyMode && (kvDataSet->State() == dsEdit || kvDataSet->State() == dsInsert)) {
        try {
            kvDataSet->Post();
        } catch (...) {
            if (kvDataSet->Transaction() && kvDataSet->Transaction()->InTransaction())
                kvDataSet->Transaction()->RollbackRetaining();
        }
    }
    kvDataSet->Close();
}

void TEditTextForm::closeEvent(QCloseEvent* event)
{
    finishEditing();
    setAttribute(Qt::WA_DeleteOnClose);
    TVestraForm::closeEvent(event);
}
