#include "modules/fees/ui/payments/ExelImportWnd.h"

#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentHelp.h"

#include "shared/data/kvMemoryData.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/files/FileNames.h"
#include "platform/sheet/Workbook.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

TField* Field(TDataSet* rows, const char* name)
{
    return rows->FieldByName(QString::fromLatin1(name));
}

void DefineLines(TkvMemoryData& lines)
{
    auto& defs = lines.FieldDefs();
    defs.Add(QStringLiteral("CH"), ftInteger);
    defs.Add(QStringLiteral("DOC_NAME"), ftString, 200);
    defs.Add(QStringLiteral("DOC_DATE"), ftDate);
    defs.Add(QStringLiteral("DOC_NMB"), ftString, 20);
    defs.Add(QStringLiteral("INN"), ftString, 12);
    defs.Add(QStringLiteral("KPP"), ftString, 9);
    defs.Add(QStringLiteral("NAME"), ftString, 200);
    defs.Add(QStringLiteral("INNP"), ftString, 12);
    defs.Add(QStringLiteral("KPPP"), ftString, 9);
    defs.Add(QStringLiteral("OKATO"), ftString, 11);
    defs.Add(QStringLiteral("KBK"), ftString, 20);
    defs.Add(QStringLiteral("APPOINTMENT"), ftString, 500);
    defs.Add(QStringLiteral("AMOUNT"), ftFloat);
}

}   // namespace

TExelImportWnd::TExelImportWnd(QWidget* owner, int kind)
    : TVestraForm(owner), Lines(std::make_unique<TkvMemoryData>()), Kind(kind)
{
    setObjectName(QStringLiteral("ExelImportWnd"));
    setWindowTitle(QStringLiteral("Загрузка из Excel"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QKeySequence& key = {}) {
        return AddFormAction(this, name, caption, QString(), key);
    };
    ChooseFileAct = action("ChooseFileAct", QStringLiteral("..."));
    ChooseFileAct->setToolTip(QStringLiteral("Выбрать файл"));
    LoadAct = action("LoadAct", QStringLiteral("Загрузить"));
    MarkAct = action("MarkAct", QStringLiteral("Отметить"));
    MarkAllAct = action("MarkAllAct", QStringLiteral("Отметить все"));
    InsertAct = action("InsertAct", QStringLiteral("Ввод"), QKeySequence(Qt::Key_Insert));
    DeleteAct = action("DeleteAct", QStringLiteral("Удалить"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    FindAct = action("FindAct", QStringLiteral("Поиск"), QKeySequence(Qt::CTRL | Qt::Key_F));
    ImportAct = action("ImportAct", QStringLiteral("Импорт"));
    SkipExistingAct = action("SkipExistingAct", QStringLiteral("Не загружать уже имеющиеся платежи"));
    SkipExistingAct->setCheckable(true);
    SkipExistingAct->setChecked(true);
    BackAct = action("BackAct", QStringLiteral("Назад"));
    QAction* helpAct = action("HelpAct", QStringLiteral("Помощь"), QKeySequence(Qt::Key_F1));

    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("Файл"));
    file->addActions({InsertAct, DeleteAct, LoadAct, ImportAct, SkipExistingAct, FindAct, BackAct});
    menu->addAction(helpAct);
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({InsertAct, LoadAct, MarkAct, MarkAllAct, FindAct, ImportAct, BackAct});
    layout->addWidget(bar);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Файл:"), this));
    FileEdit = Named(new QLineEdit(this), "FileEdit");
    top->addWidget(FileEdit, 1);
    auto* chooseButton = Named(new QToolButton(this), "ChooseFileButton");
    chooseButton->setDefaultAction(ChooseFileAct);
    top->addWidget(chooseButton);
    top->addWidget(new QLabel(QStringLiteral("Загружать\nтолько с КБК:"), this));
    KbkEdit = Named(new QLineEdit(UnidentifiedKbk, this), "KbkEdit");
    KbkEdit->setMaxLength(20);
    top->addWidget(KbkEdit);
    layout->addLayout(top);

    DefineLines(*Lines);
    Lines->Open();
    LinesSource = new TDataSource(Lines.get());
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    AddGridColumns(Grid, {
        {"CH", "", "Отметка", 20},
        {"DOC_DATE", "Дата", "Дата документа", 80},
        {"DOC_NMB", "Номер", "Номер документа", 70},
        {"INN", "ИНН", "ИНН плательщика", 95},
        {"KPP", "КПП", "КПП плательщика", 80},
        {"NAME", "Плательщик", "Плательщик", 250},
        {"KBK", "КБК", "КБК", 150},
        {"AMOUNT", "Сумма, руб.", "Сумма, руб.", 95},
    });
    Grid->SetDataSource(LinesSource);
    Grid->OnTitleClick = [this](TColumn* column) { SortByColumn(column->FieldName()); };
    Grid->OnDblClick = [this](QObject*) { ToggleMark(); };
    layout->addWidget(Grid, 1);

    auto* below = new QGridLayout;
    below->addWidget(new QLabel(QStringLiteral("Наименование\nплатежного документа:"), this), 0, 0);
    below->addWidget(BoundEdit(this, LinesSource, QStringLiteral("DOC_NAME")), 0, 1, 1, 3);
    below->addWidget(new QLabel(QStringLiteral("ОКАТО/ОКТМО:"), this), 1, 0);
    below->addWidget(BoundEdit(this, LinesSource, QStringLiteral("OKATO")), 1, 1);
    below->addWidget(new QLabel(QStringLiteral("ИНН администратора\nпоступлений:"), this), 1, 2);
    below->addWidget(BoundEdit(this, LinesSource, QStringLiteral("INNP")), 1, 3);
    below->addWidget(new QLabel(QStringLiteral("КПП администратора\nпоступлений:"), this), 2, 2);
    below->addWidget(BoundEdit(this, LinesSource, QStringLiteral("KPPP")), 2, 3);
    below->addWidget(new QLabel(QStringLiteral("Назначение платежа:"), this), 3, 0);
    below->addWidget(BoundEdit(this, LinesSource, QStringLiteral("APPOINTMENT")), 3, 1, 1, 3);
    layout->addLayout(below);
    Progress = Named(new QProgressBar(this), "Progress");
    Progress->hide();
    layout->addWidget(Progress);
    auto* status = new QStatusBar(this);
    auto* columnName = Named(new QLineEdit(this), "ColumnName");
    columnName->setReadOnly(true);
    columnName->setFrame(false);
    Grid->SetColumnLabel(columnName);
    status->addWidget(columnName, 1);
    status->addWidget(new QLabel(QStringLiteral("Всего записей:"), this));
    CountLabel = Named(new QLabel(QStringLiteral("0"), this), "CountLabel");
    status->addWidget(CountLabel);
    layout->addWidget(status);

    const auto tagged = [this](QAction* act, int tag, const std::function<void()>& body) {
        connect(act, &QAction::triggered, this, ShowingErrors(this, [this, tag, body] {
                    Result = tag;
                    body();
                }));
    };
    tagged(BackAct, 0, [this] { reject(); });
    tagged(LoadAct, 1, [this] { LoadFile(); });
    tagged(helpAct, 2, [] { ShowPaymentHelp(QStringLiteral("p16.htm")); });
    tagged(ChooseFileAct, 3, [this] {
        const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Выберите файл"), FileEdit->text(),
                                                          QStringLiteral("Файлы MS Excel (*.xls *.xlsx)"));
        if (!name.isEmpty())
            FileEdit->setText(name);
    });
    connect(MarkAct, &QAction::triggered, this, ShowingErrors(this, [this] { ToggleMark(); }));
    connect(MarkAllAct, &QAction::triggered, this, ShowingErrors(this, [this] { ToggleMarkAll(); }));
    connect(InsertAct, &QAction::triggered, this, ShowingErrors(this, [this] { Lines->Append(); }));
    connect(DeleteAct, &QAction::triggered, this, ShowingErrors(this, [this] { DeleteLine(); }));
    connect(FindAct, &QAction::triggered, this, [this] {
        if (Grid->hasFocus())
            Grid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    connect(ImportAct, &QAction::triggered, this, ShowingErrors(this, [this] { Import(); }));
    connect(FileEdit, &QLineEdit::textChanged, this, [this] { updateActions(); });
    LinesSource->OnDataChange = [this](TDataSource*, TField*) { updateActions(); };
    updateActions();
}

TExelImportWnd::~TExelImportWnd()
{
    LinesSource->OnDataChange = nullptr;
    Grid->SetDataSource(nullptr);
}

void TExelImportWnd::updateActions()
{
    LoadAct->setEnabled(FileExists(FileEdit->text()));
    ImportAct->setEnabled(Lines->Active() && !Lines->IsEmpty());
    const bool marked = Lines->Active() && !Lines->IsEmpty() && Field(Lines.get(), "CH")->AsInteger() == 1;
    MarkAct->setText(marked ? QStringLiteral("Снять отм.") : QStringLiteral("Отметить"));
    CountLabel->setText(QString::number(Lines->Active() ? Lines->RecordCount() : 0));
}

void TExelImportWnd::fill(const std::vector<TStatementLine>& lines)
{
    Lines->DisableControls();
    const auto enable = qScopeGuard([this] { Lines->EnableControls(); });
    Lines->EmptyTable();
    for (const TStatementLine& line : lines) {
        Lines->Append();
        Field(Lines.get(), "DOC_NAME")->SetAsString(line.DocName);
        Field(Lines.get(), "DOC_DATE")->SetAsVariant(line.DocDate);
        Field(Lines.get(), "DOC_NMB")->SetAsString(line.DocNumber);
        Field(Lines.get(), "INN")->SetAsString(line.Inn);
        Field(Lines.get(), "KPP")->SetAsString(line.Kpp);
        Field(Lines.get(), "NAME")->SetAsString(line.Name);
        Field(Lines.get(), "INNP")->SetAsString(line.InnP);
        Field(Lines.get(), "KPPP")->SetAsString(line.KppP);
        Field(Lines.get(), "OKATO")->SetAsString(line.Okato);
        Field(Lines.get(), "KBK")->SetAsString(line.Kbk);
        Field(Lines.get(), "APPOINTMENT")->SetAsString(line.Appointment);
        Field(Lines.get(), "AMOUNT")->SetAsFloat(line.Amount);
        Lines->Post();
    }
    Lines->First();
}

void TExelImportWnd::LoadFile()
{
    const QString name = FileEdit->text().trimmed();
    if (!FileExists(name)) {
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), QStringLiteral("Файл не найден"));
        return;
    }
    if (!Lines->IsEmpty() &&
        !AskYes(this, QStringLiteral("Загрузить данные из другого файла? Текущая таблица будет очищена")))
        return;
    ShowWaitWindow();
    const auto hideWait = qScopeGuard([this] {
        Progress->hide();
        HideWaitWindow();
        updateActions();
    });
    TWorkbook book;
    try {
        book.Open(name);
    } catch (const Exception& error) {
        // the original said nothing here; the reason is worth telling
        HideWaitWindow();
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
             QStringLiteral("Не удалось прочитать книгу: ") + error.Message);
        return;
    }
    if (Kind != 0)
        return;
    const TWorksheet& sheet = book.ActiveSheet();
    if (!IsStatementSheet(sheet)) {
        HideWaitWindow();
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
             QStringLiteral("Загрузить можно только выписки из сводного реестра поступлений и выбытий"));
        return;
    }
    Progress->setRange(1, std::max(1, sheet.LastRow()));
    Progress->show();
    fill(ReadStatementLines(sheet, KbkEdit->text()));
}

std::vector<TStatementLine> TExelImportWnd::StatementLines()
{
    std::vector<TStatementLine> lines;
    TDataSet* rows = Lines.get();
    const TBookmark here = rows->GetBookmark();
    rows->DisableControls();
    const auto back = qScopeGuard([rows, here] {
        if (rows->BookmarkValid(here))
            rows->GotoBookmark(here);
        rows->EnableControls();
    });
    for (rows->First(); !rows->Eof(); rows->Next()) {
        TStatementLine line;
        line.Marked = Field(rows, "CH")->AsInteger() == 1;
        line.DocName = Field(rows, "DOC_NAME")->AsString();
        line.DocDate = Field(rows, "DOC_DATE")->AsVariant().toDate();
        line.DocNumber = Field(rows, "DOC_NMB")->AsString();
        line.Inn = Field(rows, "INN")->AsString();
        line.Kpp = Field(rows, "KPP")->AsString();
        line.Name = Field(rows, "NAME")->AsString();
        line.InnP = Field(rows, "INNP")->AsString();
        line.KppP = Field(rows, "KPPP")->AsString();
        line.Okato = Field(rows, "OKATO")->AsString();
        line.Kbk = Field(rows, "KBK")->AsString();
        line.Appointment = Field(rows, "APPOINTMENT")->AsString();
        line.Amount = Field(rows, "AMOUNT")->AsFloat();
        lines.push_back(line);
    }
    return lines;
}

void TExelImportWnd::Import()
{
    if (!AskYes(this, QStringLiteral("Импортировать выбранные документы в \"Администрирование платежей?\"")) ||
        !Lines->Active() || Lines->IsEmpty())
        return;
    if (Lines->State() == dsEdit || Lines->State() == dsInsert)
        Lines->Post();
    Imported = ImportStatementLines(StatementLines(), SkipExistingAct->isChecked());
    accept();
}

void TExelImportWnd::ToggleMark()
{
    if (!Lines->Active() || Lines->IsEmpty())
        return;
    Lines->Edit();
    Field(Lines.get(), "CH")->SetAsInteger(Field(Lines.get(), "CH")->AsInteger() == 1 ? 0 : 1);
    Lines->Post();
}

void TExelImportWnd::ToggleMarkAll()
{
    const bool mark = MarkAllAct->text() == QStringLiteral("Отметить все");
    TDataSet* rows = Lines.get();
    rows->DisableControls();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        rows->Edit();
        Field(rows, "CH")->SetAsInteger(mark ? 1 : 0);
        rows->Post();
    }
    rows->First();
    rows->EnableControls();
    MarkAllAct->setText(mark ? QStringLiteral("Снять все отм.") : QStringLiteral("Отметить все"));
}

void TExelImportWnd::DeleteLine()
{
    if (!Lines->IsEmpty() &&
        AskYes(this, QStringLiteral("Удалить строку ") + Field(Lines.get(), "NAME")->AsString() + QLatin1Char('?')))
        Lines->Delete();
}

void TExelImportWnd::SortByColumn(const QString& field)
{
    if (field.isEmpty())
        return;
    sortDescending_ = sortField_ == field && !sortDescending_;
    sortField_ = field;
    Lines->SortOnFields(field, false, sortDescending_);
    Lines->First();
}

int ShowExcelStatementImport(int kind)
{
    ShowWaitWindow();
    TExelImportWnd window(nullptr, kind);
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.exec();
    return window.Imported >= 0 ? window.Imported : window.Result;
}

void ShowImportResult(const QString& text)
{
    QDialog window;
    window.setObjectName(QStringLiteral("ResultInfoWnd"));
    window.setWindowTitle(QStringLiteral("Результаты импорта данных"));
    auto* layout = new QVBoxLayout(&window);
    auto* memo = Named(new QPlainTextEdit(&window), "Memo");
    memo->setReadOnly(true);
    memo->clear();
    memo->setPlainText(text);
    layout->addWidget(memo);
    auto* ok = Named(new QPushButton(QStringLiteral("Ok"), &window), "OkButton");
    QObject::connect(ok, &QPushButton::clicked, &window, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    window.raise();
    window.exec();
}

}   // namespace feecalc
