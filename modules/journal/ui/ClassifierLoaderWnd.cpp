#include "modules/journal/ui/ClassifierLoaderWnd.h"

#include "modules/journal/ui/LoaderFooter.h"

#include "shared/data/kvMemoryData.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tattler {

namespace {

constexpr int GridMargin = 16;

}   // namespace

TClassifierLoaderWnd::TClassifierLoaderWnd(const QString& caption, const QString& header, const QString& fileFilter,
                                           std::initializer_list<TStagingField> fields)
    : TVestraForm(nullptr), fileFilter_(fileFilter)
{
    setWindowTitle(caption);
    resize(760, 520);
    Staging = std::make_unique<TkvMemoryData>();
    for (const TStagingField& field : fields)
        Staging->FieldDefs().Add(QString::fromLatin1(field.Name), StagingType(field.Kind), field.Size);
    Staging->Open();
    StagingSource = std::make_unique<TDataSource>(Staging.get());

    auto* column = new QVBoxLayout(this);
    HeaderLabel = new QLabel(header, this);
    HeaderLabel->setObjectName(QStringLiteral("HeaderLabel"));
    column->addWidget(HeaderLabel);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("Файл:"), this));
    FileEdit = new QLineEdit(this);
    FileEdit->setObjectName(QStringLiteral("FileEdit"));
    fileRow->addWidget(FileEdit, 1);
    SelectButton = new QPushButton(QStringLiteral("..."), this);
    SelectButton->setObjectName(QStringLiteral("SelectButton"));
    fileRow->addWidget(SelectButton);
    column->addLayout(fileRow);
    Options = new QVBoxLayout;
    column->addLayout(Options);
    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->ReadOnly = true;
    KVGrid->SetDataSource(StagingSource.get());
    column->addWidget(KVGrid, 1);
    const TLoaderFooter footer(this, column);
    StateLabel = footer.StateLabel;
    ProgressBar = footer.ProgressBar;
    progress_ = footer.Progress();
    OpenFileButton = footer.AddButton("OpenFileButton", QStringLiteral("Открыть файл"));
    LoadButton = footer.AddButton("LoadButton", QStringLiteral("Загрузить"));
    CloseButton = footer.AddButton("CloseButton", QStringLiteral("Выход"));

    connect(SelectButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { SelectFile(); }));
    connect(OpenFileButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { OpenFile(); }));
    connect(LoadButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { LoadAct(); }));
    connect(CloseButton, &QPushButton::clicked, this, [this] { close(); });
}

TClassifierLoaderWnd::~TClassifierLoaderWnd()
{
    KVGrid->SetDataSource(nullptr);
}

void TClassifierLoaderWnd::SelectFile()
{
    const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Выберите файл"), FileEdit->text(), fileFilter_);
    if (name.isEmpty())
        return;
    FileEdit->setText(name);
    if (QFileInfo::exists(name))
        OpenFile();
}

void TClassifierLoaderWnd::OpenFile()
{
    const QString name = FileEdit->text();
    if (!QFileInfo::exists(name)) {
        ShowFileNotFound(this);
        return;
    }
    activateWindow();
    if (!Staging->Active())
        Staging->Open();
    Staging->EmptyTable();
    SetState(QStringLiteral("Загрузка файла..."));
    ReadFile(name);
    FitColumns();
}

void TClassifierLoaderWnd::LoadAct()
{
    ProgressBar->setValue(0);
    SetState(QString());
    if (!Staging->Active() || Staging->IsEmpty())
        return;
    WriteRows();
}

void TClassifierLoaderWnd::ForEachStagingRow(const std::function<void(TDataSet& row, int number, int count)>& write,
                                             const QString& finalText)
{
    const int count = Staging->RecordCount();
    ProgressBar->setRange(0, count + 1);
    int number = 0;
    for (Staging->First(); !Staging->Eof(); Staging->Next()) {
        ProcessMessages();
        write(*Staging, ++number, count);
        ProgressBar->setValue(number);
    }
    ProgressBar->setValue(0);
    SetState(finalText);
}

bool TClassifierLoaderWnd::LoadFromExcel(const QString& fileName, const TSheetReading& reading,
                                         TWorkbookErrorLine errorLine,
                                         const std::function<void(const TWorksheet& sheet, int row)>& rowReader)
{
    return LoadWorkbook(fileName, errorLine, [&](const TWorkbook& book) {
        ReadWorkbookSheets(book, reading, rowReader, [this](int sheet, int row, int lastRow) {
            Progress()(QStringLiteral("Чтение листа %1 строка %2 из %3").arg(sheet).arg(row).arg(lastRow), row, lastRow + 1);
        });
    });
}

bool TClassifierLoaderWnd::LoadWorkbook(const QString& fileName, TWorkbookErrorLine errorLine,
                                        const std::function<void(const TWorkbook& book)>& reader)
{
    if (!QFileInfo::exists(fileName)) {
        ShowFileNotFound(this, QStringLiteral("Предупреждение..."));
        return false;
    }
    if (Staging->Active() && !Staging->IsEmpty()) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                        QStringLiteral("Загрузить данные заново? Текущая таблица будет очищена"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        if (box.exec() != QMessageBox::Yes)
            return false;
        Staging->EmptyTable();
    }
    try {
        TWorkbook book;
        book.Open(fileName);
        reader(book);
    } catch (const Exception& error) {
        ProgressBar->setValue(0);
        SetState(errorLine == TWorkbookErrorLine::ExcelConnection ? QStringLiteral("Ошибка подключения к Excel")
                                                                   : QStringLiteral("Ошибка: ") + error.Message);
        return false;
    }
    ProgressBar->setValue(0);
    SetState(QStringLiteral("Чтение файла завершено"));
    return true;
}

TLoaderProgress TClassifierLoaderWnd::Progress()
{
    return progress_;
}

void TClassifierLoaderWnd::FitColumns()
{
    FitFieldColumn(KVGrid, NameField, GridMargin);
}

void TClassifierLoaderWnd::SetState(const QString& text)
{
    StateLabel->setText(text);
    StateLabel->repaint();
}

void TClassifierLoaderWnd::ProcessMessages()
{
    QApplication::processEvents();
}

void TClassifierLoaderWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    FitColumns();
}

void RunLoaderWindow(TVestraForm& window, QPointer<QWidget>& wait)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    FreeWaitForm(wait);
    window.activateWindow();
    window.ShowModal();
}

QString StagingText(TDataSet& row, const char* field)
{
    return row.FieldByName(QString::fromLatin1(field))->AsString();
}

void SetStagingValue(TDataSet& row, const char* field, const QVariant& value)
{
    if (!value.isNull())
        row.FieldByName(QString::fromLatin1(field))->SetAsVariant(value);
}

void ShowFileNotFound(QWidget* parent, const QString& caption)
{
    QMessageBox box(QMessageBox::Warning, caption, QStringLiteral("Файл не найден"), QMessageBox::Ok, parent);
    box.exec();
}

}   // namespace tattler
