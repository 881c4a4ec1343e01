/*
 * Holds a report as a window of sheet grids beside one hidden template grid, and moves it between
 * files, the clipboard, the printer and the preview. Loading is a SAX parse with the form as first
 * handler: it opens the sheets and passes styles, grids or a whole workbook to handlers of their
 * own. The fields that steer a parse, such as loadSheet_, currentSheet_ and fragment_, are shared
 * by loading and pasting and are set up before it starts. sheets_ and the tabs must keep the same
 * order, as one index serves both.
 */
#include "report/form/CustomRepForm.h"

#include "report/form/CrossColumns.h"

#include "report/expr/DataSetItem.h"
#include "report/expr/RepDataIntf.h"
#include "report/form/DesGridReport.h"
#include "report/form/RepcoreTextPrint.h"
#include "report/form/RepDialogs.h"
#include "report/form/RepFormCommands.h"
#include "report/form/RepcoreGrid.h"
#include "report/form/ReportContainer.h"
#include "report/grid/XmlValues.h"
#include "report/grid/ui/PreviewForm.h"
#include "report/output/ExcelHandler.h"
#include "report/output/HTMLWriter.h"
#include "report/output/RTFWriter.h"
#include "report/template/SAXDocument.h"

#include "platform/text/Case.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/XmlText.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

// ResetVariables adds each of these names, with the date and time filled in and the others empty.
QStringList BuiltinVariableNames()
{
    return {QStringLiteral("_ДАТА"),    QStringLiteral("_ВРЕМЯ"),  QStringLiteral("_НАИМЕНОВАНИЕ"),
            QStringLiteral("_СТРАНИЦА"), QStringLiteral("РЕЗУЛЬТАТ"), QStringLiteral("_СТРОКА"),
            QStringLiteral("_ЯЧЕЙКА")};
}

namespace {

// The hourglass while the form reads or writes.
struct TWaitCursor
{
    // Qt stacks override cursors, so each one set needs its restore; the destructor does that also
    // when a load throws.
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};


// The message of the exception being handled.
QString CurrentExceptionMessage()
{
    // Rethrows the exception in flight to sort it by type. This may run only inside a catch block,
    // as a throw with nothing in flight ends the program.
    try {
        throw;
    } catch (const Exception& error) {
        return error.Message;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Неизвестная ошибка");
    }
}

bool IsReportElement(const QString& name)
{
    return name == QLatin1String("DesignReport") || name == QLatin1String("DocReport") ||
           name == QLatin1String("CustomReport");
}

}   // namespace

// Builds the window with its template grid but no sheet. Sheets come in later through AppendSheet,
// which needs commands_ to exist.
TCustomRepForm::TCustomRepForm(QWidget* owner) : QMainWindow(owner)
{
    setWindowTitle(QStringLiteral("Отчет"));
    auto* central = new QWidget(this);
    body_ = new QVBoxLayout(central);
    body_->setContentsMargins(0, 0, 0, 0);
    setCentralWidget(central);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);

    RepGrid = new TDesGridReport(this);
    RepGrid->setObjectName(QStringLiteral("RepGrid"));
    RepGrid->hide();
    RepGrid->SetDefaultColWidth(130);
    RepGrid->SetDefaultRowHeight(17);

    ResetVariables();
    // Set after ResetVariables, which would empty it again.
    variables_.SetValues(QStringLiteral("_НАИМЕНОВАНИЕ"), windowTitle());
    commands_ = std::make_unique<TRepFormCommands>(*this);
    setWindowState(Qt::WindowMaximized);
}

TCustomRepForm::~TCustomRepForm()
{
    // The grids go with the window; the data sets and items before them.
    dataSets_.clear();
    dataSetItems_.reset();
}

// Puts the table back to the built-in names, dropping what AddVar added. Date and time are taken
// at this moment and do not advance by themselves.
void TCustomRepForm::ResetVariables()
{
    variables_.Clear();
    for (const QString& name : BuiltinVariableNames())
        variables_.Add(name + QLatin1Char('='));
    const QLocale locale;
    variables_.SetValues(QStringLiteral("_ДАТА"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    variables_.SetValues(QStringLiteral("_ВРЕМЯ"), QTime::currentTime().toString(QStringLiteral("hh:mm")));
}

// ---- sheets ----

TRepcoreGrid* TCustomRepForm::GetSheetGrid(int index) const
{
    // An index out of range gives null, and callers use that to test whether a sheet exists.
    return index >= 0 && index < SheetCount() ? sheets_[index] : nullptr;
}

int TCustomRepForm::ActiveSheet() const
{
    // Without tabs, or with no tab current, the answer is 0 even when there is no sheet yet;
    // GetActiveGrid then gives null.
    return pageControl_ && pageControl_->currentIndex() >= 0 ? pageControl_->currentIndex() : 0;
}

TRepcoreGrid* TCustomRepForm::GetActiveGrid() const
{
    return GetSheetGrid(ActiveSheet());
}

void TCustomRepForm::SetActiveSheet(int index)
{
    if (pageControl_ && index >= 0 && index < SheetCount())
        pageControl_->setCurrentIndex(index);
    // The tabs send no currentChanged when the index is already current, and a lone sheet has no
    // tabs, so the last grid is set here as well.
    if (TRepcoreGrid* grid = GetSheetGrid(index))
        lastGrid_ = grid;
}

bool TCustomRepForm::SheetTabVisible(int index) const
{
    // Until the tabs exist, a sheet counts as visible.
    return !pageControl_ || pageControl_->isTabVisible(index);
}

TRepGridEditing* TCustomRepForm::SheetAt(int index) const
{
    return GetSheetGrid(index);
}

bool TCustomRepForm::SheetPrinted(int index) const
{
    return SheetTabVisible(index) && !GetSheetGrid(index)->NotPrint;
}

void TCustomRepForm::SetSheetTabVisible(int index, bool visible)
{
    if (!pageControl_ || index < 0 || index >= SheetCount())
        return;
    pageControl_->setTabVisible(index, visible);
    GetSheetGrid(index)->SetGridVisible(visible);
}

// The grid that last had the focus or was made active, else the active one. DeleteSheet resets the
// pointer, so it does not outlive its grid.
TCustomReportGrid* TCustomRepForm::LastGrid() const
{
    if (lastGrid_)
        return lastGrid_;
    return GetActiveGrid();
}

TCustomReportGrid* TCustomRepForm::SectionGrid(int sheet) const
{
    return GetSheetGrid(sheet);
}

// Two columns and two rows are the smallest grid FindText searches: it counts from 1, which leaves
// the single cell at column 1, row 1.
TRepcoreGrid* TCustomRepForm::CreateResultGrid()
{
    auto* grid = new TRepcoreGrid(this);
    grid->Template = RepGrid;
    grid->SetColCount(2);
    grid->SetRowCount(2);
    return grid;
}

// Enters a grid in sheets_ and sends its focus events through eventFilter. Only the first sheet is
// put straight into the window's layout; AddSheet gives a new sheet its tab.
void TCustomRepForm::AppendSheet(TRepcoreGrid* grid)
{
    grid->installEventFilter(this);
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    commands_->BindGrid(*grid);
    if (sheets_.empty()) {
        body_->addWidget(grid);
        lastGrid_ = grid;
    }
    sheets_.push_back(grid);
}

// Makes the tabs on the first call and moves the sheet that stood alone in the layout into the
// first tab, so tab numbers match sheets_ from the start.
QTabWidget* TCustomRepForm::GetPageControl()
{
    if (pageControl_)
        return pageControl_;
    pageControl_ = new QTabWidget(centralWidget());
    pageControl_->setObjectName(QStringLiteral("PageControl"));
    body_->addWidget(pageControl_);
    if (TRepcoreGrid* first = GetFirstGrid()) {
        body_->removeWidget(first);
        pageControl_->addTab(first, first->ReportTitle);
    }
    // Connected after the first tab is in, so adding that tab does not run the handler.
    connect(pageControl_, &QTabWidget::currentChanged, this, [this](int index) {
        if (TRepcoreGrid* grid = GetSheetGrid(index))
            lastGrid_ = grid;
        commands_->UpdateActions();
    });
    return pageControl_;
}

int TCustomRepForm::AddSheet()
{
    TRepcoreGrid* grid = CreateResultGrid();
    // The tabs are made before the new grid enters sheets_, because GetPageControl gives a tab to
    // the first sheet it finds there and the new grid gets its own below.
    QTabWidget* tabs = GetPageControl();
    AppendSheet(grid);
    tabs->addTab(grid, grid->ReportTitle);
    return SheetCount() - 1;
}

// Removes a sheet and frees its grid. A request for the only sheet, or for an index out of range,
// is ignored.
void TCustomRepForm::DeleteSheet(int index)
{
    if (SheetCount() < 2 || index < 0 || index >= SheetCount())
        return;
    TRepcoreGrid* grid = sheets_[index];
    // The grid leaves sheets_ before its tab goes: removeTab can send currentChanged, and the
    // handler looks the new index up in sheets_.
    sheets_.erase(sheets_.begin() + index);
    if (lastGrid_ == grid)
        lastGrid_ = nullptr;
    pageControl_->removeTab(index);
    // removeTab takes the page out of the tabs but does not delete it.
    delete grid;
    lastGrid_ = GetActiveGrid();
}

void TCustomRepForm::MoveSheet(int from, int to)
{
    if (!pageControl_ || from < 0 || to < 0 || from >= SheetCount() || to >= SheetCount() || from == to)
        return;
    TRepcoreGrid* grid = sheets_[from];
    // The target is the index after removal, as moveTab also counts it, so both orders stay equal:
    // A, B, C moved from 0 to 2 gives B, C, A.
    sheets_.erase(sheets_.begin() + from);
    sheets_.insert(sheets_.begin() + to, grid);
    pageControl_->tabBar()->moveTab(from, to);
    pageControl_->setCurrentIndex(to);
}

bool TCustomRepForm::GetModified()
{
    const TRepcoreGrid* grid = GetActiveGrid();
    return grid && grid->Modify;
}

void TCustomRepForm::SetModified(bool modified)
{
    if (TRepcoreGrid* grid = GetActiveGrid())
        grid->Modify = modified;
}

// The report name is used as window title; an unnamed report shows the title of its first sheet.
void TCustomRepForm::UpdateCaptions()
{
    if (pageControl_)
        for (int i = 0; i < SheetCount(); ++i)
            pageControl_->setTabText(i, sheets_[i]->ReportTitle);
    QString caption = ReportName;
    if (caption.isEmpty() && GetFirstGrid())
        caption = GetFirstGrid()->ReportTitle;
    setWindowTitle(caption);
}

QString TCustomRepForm::GetReportElementName() const
{
    return QStringLiteral("CustomReport");
}

// A number outside the table gets the form's default style instead of null.
const TCellStyle* TCustomRepForm::GetStyle(int number)
{
    return styles_.IsValid(number) ? styles_.Style(number) : &defaultStyle_;
}

// Made on first use. Code that only clears or walks the items tests dataSetItems_ itself, so as
// not to create the collection.
TDocFormCollection* TCustomRepForm::GetDataSetItems()
{
    if (!dataSetItems_)
        dataSetItems_ = std::make_unique<TDocFormCollection>(RepGrid, TCollection::FactoryOf<TDataSetItem>());
    return dataSetItems_.get();
}

// ---- variables and data sets ----

void TCustomRepForm::AddVar(const QString& name, const QString& value)
{
    variables_.SetValues(name, value);
}

QString TCustomRepForm::GetVar(const QString& name) const
{
    return variables_.Values(name);
}

void TCustomRepForm::ClearDataSets()
{
    dataSets_.clear();
    if (dataSetItems_)
        dataSetItems_->Clear();
}

// The form owns the data set from here on. AskDataSets sees from the growth of dataSets_ that its
// callback has added one.
void TCustomRepForm::AddDataSet(std::unique_ptr<IRepDataSet> dataSet)
{
    dataSets_.push_back(std::move(dataSet));
}

// Asks the callback for a data set for each select or cross item, then gives it the item's ID,
// sets up a cross query, and ties a detail to its master. When the callback adds nothing, the item
// is skipped.
void TCustomRepForm::AskDataSets()
{
    // The interface's callback goes before the form's own, which LoadFromBuffer clears.
    const TQueryCallback& callback = IntfQueryCallback ? IntfQueryCallback : QueryCallback;
    if (!callback || !dataSetItems_)
        return;
    for (int i = 0; i < dataSetItems_->Count(); ++i) {
        auto* item = dataSetItems_->ItemAs<TDataSetItem>(i);
        if (!item || (item->Status() != bsForSelect && item->Status() != bsCross))
            continue;
        const std::size_t before = dataSets_.size();
        callback(item->Query, item->ID, item->Status() == bsCross ? 1 : 0);
        if (dataSets_.size() == before || dataSets_.empty())
            continue;
        // The last data set added is taken as the item's answer; if the callback adds several, the
        // others get no ID here.
        IRepDataSet* added = dataSets_.back().get();
        added->SetID(item->ID);
        if (auto* cross = dynamic_cast<ICrossQuery*>(added); cross && item->Status() == bsCross)
            SetupCrossQuery(*item, *cross);
        if (item->Status() != bsForSelect || item->LinkID <= 0)
            continue;
        // Only data sets already added are searched, so a master's item must stand before its
        // details. The first one with the ID is taken.
        for (const auto& master : dataSets_)
            if (master.get() != added && master->GetID() == item->LinkID) {
                master->AddDetail(added);
                break;
            }
    }
}

// ---- loading ----

void TCustomRepForm::ShowLoadError()
{
    // Call this only from a catch block, as the text comes from the exception being handled.
    QMessageBox::warning(this, RepFormErrorCaption, CurrentExceptionMessage());
}

// An empty name opens the file dialog, and cancelling it returns false with FileName and
// LoadedFile unchanged. Otherwise both are set before the load and keep the name even if it fails.
bool TCustomRepForm::LoadFile(const QString& fileName, int sheet)
{
    if (!fileName.isEmpty()) {
        FileName = fileName;
    } else {
        const QString chosen = QFileDialog::getOpenFileName(
            this, QString(), QString(),
            QStringLiteral("Шаблон отчета (*.dbr);;Отчет (*.rpt);;XML (*.xml);;Все (*.dbr *.rpt *.xml)"));
        if (chosen.isEmpty())
            return false;
        FileName = chosen;
    }
    LoadedFile = FileName;
    return LoadDocument(sheet);
}

bool TCustomRepForm::LoadDocument(int sheet)
{
    LoadOrigin = 1;
    try {
        // Lives inside the try block, so the hourglass is gone before the message box of an error
        // appears.
        TWaitCursor wait;
        QFile file(FileName);
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Файл отчета не найден"));
        LoadStream(file.readAll(), sheet);
        SetModified(false);
        return true;
    } catch (...) {
        ShowLoadError();
        return false;
    }
}

// A negative sheet replaces the whole report, so extra sheets, data sets, variables and styles go
// first. A sheet of 0 or more reads the file into that sheet and leaves the others.
void TCustomRepForm::OpenDocument(const QString& fileName, int sheet)
{
    if (GetModified() && !CloseQuery())
        return;
    const QString previous = FileName;
    if (sheet < 0) {
        while (SheetCount() > 1)
            DeleteSheet(SheetCount() - 1);
        ClearDataSets();
        ResetVariables();
        styles_.Clear();
    }
    const bool loaded = LoadFile(fileName, sheet);
    // FileName belongs to the report as a whole, so a file read into one sheet, or one that failed
    // to load, must not take its place.
    if (sheet >= 0 || !loaded) {
        FileName = previous;
        UpdateCaptions();
    }
    show();
}

void TCustomRepForm::AddTemplateFile(const QString& fileName)
{
    // A negative origin makes StartElement append the file's styles instead of clearing the table,
    // whose numbers the sheets still use.
    LoadOrigin = -1;
    try {
        TWaitCursor wait;
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Файл отчета не найден"));
        LoadStream(file.readAll(), ActiveSheet());
        SetModified(false);
    } catch (...) {
        ShowLoadError();
    }
    // Reached after an error too, as the catch block does not rethrow.
    LoadOrigin = 1;
}

void TCustomRepForm::LoadFromBuffer(const QByteArray& content)
{
    // From here on AskDataSets can use only IntfQueryCallback, and does nothing without it.
    QueryCallback = nullptr;
    LoadOrigin = 1;
    try {
        TWaitCursor wait;
        LoadStream(content, -1);
        SetModified(false);
    } catch (...) {
        ShowLoadError();
    }
}

// Reads the content into the given sheet, or over all the form's sheets when the number is
// negative. Content that yields no XML returns before the load state or a sheet is touched.
void TCustomRepForm::LoadStream(const QByteArray& content, int sheet)
{
    const QByteArray xml = ReportXmlFromContent(content);
    if (xml.isEmpty())
        return;
    loadSheet_ = sheet;
    sheetCounter_ = 0;
    currentSheet_ = -1;
    fragment_ = false;
    rootOpen_ = false;
    rootSeen_ = false;
    const auto document = TSAXDocument::FromString(xml);
    document->PushHandler(this);
    try {
        document->Parse();
    } catch (...) {
        // A reader left over from a failed parse would be taken by the next load for its own.
        workbookReader_.reset();
        throw;
    }
    // The workbook reader counts its own sheets, since the form's StartElement hands over after
    // the root; the trimming below needs that number.
    if (workbookReader_) {
        sheetCounter_ = workbookReader_->SheetCount();
        workbookReader_.reset();
    }
    // The end tag of repcore clears the flag, so a file that stops short of it is refused.
    if (rootOpen_)
        throw Exception(QStringLiteral("Неверный формат файла"));
    // The file's sheets replace the form's: sheets it does not have go.
    if (sheet < 0 && sheetCounter_ > 0)
        while (SheetCount() > sheetCounter_)
            DeleteSheet(SheetCount() - 1);
    if (pageControl_) {
        // The sheet asked for becomes active if its tab is visible, else the first visible one,
        // else sheet 0. With three sheets, the first hidden and none asked for, that is sheet 1.
        int active = sheet >= 0 && sheet < SheetCount() && SheetTabVisible(sheet) ? sheet : -1;
        for (int i = 0; i < SheetCount(); ++i) {
            if (!sheets_[i]->GridVisible())
                pageControl_->setTabVisible(i, false);
            if (active < 0 && SheetTabVisible(i))
                active = i;
        }
        SetActiveSheet(qMax(active, 0));
    }
    UpdateCaptions();
}

// The root decides between a workbook and a repcore report; later elements open sheets or pass
// styles and grids to their handlers. The result is false for a name not known here.
bool TCustomRepForm::StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes)
{
    if (!rootSeen_ && name == QLatin1String("Workbook")) {
        rootSeen_ = true;
        workbookReader_ = std::make_unique<TExcelHandler>(*this);
        // rootOpen_ stays false on this path, so LoadStream does not wait for the end of a repcore
        // element.
        document.PushHandler(workbookReader_.get());
        return true;
    }
    if (!rootSeen_ && name != QLatin1String("repcore"))
        throw Exception(QStringLiteral("Недопустимый элемент - %1!").arg(name));
    if (name == QLatin1String("repcore")) {
        rootSeen_ = true;
        rootOpen_ = true;
        // The fallback for a missing version is 4, while ReportXml writes 6.
        document.SetFormatVersion(XmlInt(attributes.GetValueByName(QStringLiteral("Version")), 4));
        const QString reportName = attributes.GetValueByName(QStringLiteral("Name"));
        if (!reportName.isEmpty())
            ReportName = reportName;
    } else if (name == QLatin1String("fragment")) {
        fragment_ = true;
    } else if (name == QLatin1String("Styles")) {
        // Styles read into an existing report go behind those it has: with 12 styles held the base
        // is 12, so the file's numbers do not clash with those in use. Only a full load starts
        // again at 0.
        if (loadSheet_ >= 0 || LoadOrigin < 0 || fragment_) {
            document.SetStyleBase(styles_.Count());
        } else {
            styles_.Clear();
            document.SetStyleBase(0);
        }
    } else if (name == QLatin1String("Style")) {
        auto style = std::make_unique<TCellStyle>();
        TCellStyle* read = style.get();
        // The style enters the table still empty and is filled afterwards through the raw pointer,
        // so EndElement refreshes the keys once the Styles element is complete.
        styles_.Add(std::move(style));
        document.PushHandler(read);
    } else if (name == QLatin1String("Sheet")) {
        // With a target sheet each Sheet element goes into that one; otherwise the counter gives
        // 0, 1, 2 and so on, and sheets the form lacks are added.
        int index = loadSheet_ >= 0 ? loadSheet_ : sheetCounter_;
        if (index >= SheetCount()) {
            index = AddSheet();
            // A target beyond the last sheet becomes the one just added, so a further Sheet
            // element does not add another.
            if (loadSheet_ >= 0)
                loadSheet_ = index;
        }
        ++sheetCounter_;
        currentSheet_ = index;
    } else if (name == QLatin1String("ReportGrid") || name == QLatin1String("DesReportGrid")) {
        TCustomReportGrid* grid = nullptr;
        if (name == QLatin1String("DesReportGrid")) {
            // The Sheet element has already raised the counter, so 1 means the first sheet and 0 a
            // file without Sheet elements.
            RepGrid->FirstSheet = sheetCounter_ <= 1;
            grid = RepGrid;
        } else {
            // Before the first Sheet element currentSheet_ is -1, which is read as sheet 0.
            grid = GetSheetGrid(qMax(currentSheet_, 0));
        }
        // A fragment goes into the cells already there, so the grid is reset only when a whole
        // grid is read.
        if (!fragment_)
            grid->ResetGrid();
        grid->SetFragmentMode(fragment_);
        grid->ClearSpanMasters();
        document.PushHandler(grid);
    } else {
        return IsReportElement(name);
    }
    return true;
}

bool TCustomRepForm::EndElement(ISAXDocument&, const QString& name, const QString&)
{
    if (name == QLatin1String("repcore"))
        rootOpen_ = false;
    else if (name == QLatin1String("Styles"))
        styles_.RefreshKeys();
    else
        return name == QLatin1String("Sheet") || name == QLatin1String("fragment") || IsReportElement(name);
    return true;
}

// ---- saving ----

void TCustomRepForm::CompactStyles()
{
    // Each grid needs the old table to find its styles, so it is kept until the last sheet is
    // done.
    const TStyleTable old = styles_.TakeAll();
    for (int i = 0; i < SheetCount(); ++i)
        SectionGrid(i)->CompactStyles(old);
}

// Builds the document that StartElement reads back, with the styles ahead of the sheets that use
// them. The bytes are windows-1251 to match the declaration in the first line. With sheetOnly the
// whole style table is still written, but only the active sheet.
QByteArray TCustomRepForm::ReportXml(bool sheetOnly)
{
    QStringList lines{QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\" ?>")};
    QString name = ReportName;
    if (name.isEmpty() && GetFirstGrid())
        name = GetFirstGrid()->ReportTitle;
    lines << QStringLiteral("<repcore Version=\"6\" Name=\"%1\">").arg(XmlEscape(name));
    lines << QLatin1Char('<') + GetReportElementName() + QLatin1Char('>');
    lines << QStringLiteral("<Styles>");
    for (int i = 0; i < styles_.Count(); ++i)
        styles_.Style(i)->WriteStyleXml(lines);
    lines << QStringLiteral("</Styles>");
    for (int i = 0; i < SheetCount(); ++i) {
        if (sheetOnly && i != ActiveSheet())
            continue;
        lines << QStringLiteral("<Sheet>");
        SectionGrid(i)->WriteSection(lines);
        lines << QStringLiteral("</Sheet>");
    }
    lines << QLatin1String("</") + GetReportElementName() + QLatin1Char('>') << QStringLiteral("</repcore>");
    return ToWin1251(lines.join(QLatin1String("\r\n")));
}

void TCustomRepForm::WriteZipReport(const QString& fileName)
{
    const QByteArray xml = ReportXml(false);
    try {
        WriteReportZip(fileName, xml, QStringLiteral("RepGrid"));
    } catch (const Exception& error) {
        // This one failure is tried again with the active grid's object name; other errors go on
        // to the caller.
        if (!error.Message.contains(QLatin1String("Incomplete Zip File")))
            throw;
        WriteReportZip(fileName, xml, GetActiveGrid()->objectName());
    }
}

// A given name is written in the zip format whatever its extension; an empty one asks for name and
// format. The result is true only when a zip report was written, so an export to HTML, RTF or XML
// returns false.
bool TCustomRepForm::SaveDocument(const QString& fileName, bool sheetOnly)
{
    const int active = ActiveSheet();
    const QString keptFileName = FileName;
    CompactStyles();
    bool written = false;
    if (!fileName.isEmpty()) {
        WriteZipReport(fileName);
        FileName = fileName;
        SetModified(false);
        written = true;
    } else {
        const QStringList filters = SaveFilters();
        QString filter;
        const QString chosen = QFileDialog::getSaveFileName(this, QString(), QFileInfo(FileName).completeBaseName(),
                                                            filters.join(QLatin1String(";;")), &filter);
        // The filter's position is counted from 1, and a filter not in the list gives 0.
        if (!chosen.isEmpty())
            written = SaveChosenFile(chosen, static_cast<int>(filters.indexOf(filter)) + 1, sheetOnly);
    }
    // Saving a single sheet does not rename the report.
    if (sheetOnly)
        FileName = keptFileName;
    SetActiveSheet(active);
    return written;
}

// The order matters, as SaveChosenFile tells the two XML formats apart by position.
QStringList TCustomRepForm::SaveFilters() const
{
    return {QStringLiteral("Шаблон отчета (*.dbr)"), QStringLiteral("Excel таблица XML (*.xml)"),
            QStringLiteral("Web-страница (*.htm)"), QStringLiteral("Форматированный текст (*.rtf)"),
            QStringLiteral("XML документ (*.xml)"), QStringLiteral("Отчет (*.rpt)")};
}

bool TCustomRepForm::SaveChosenFile(const QString& fileName, int filterIndex, bool sheetOnly)
{
    // The extension of the chosen name decides the format, and one not listed below gives a zip
    // report.
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    if (extension == QLatin1String("HTM")) {
        THTMLWriter(*this).SaveHTML(fileName);
    } else if (extension == QLatin1String("RTF")) {
        TRTFWriter(*this).SaveRTF(fileName, sheetOnly);
    } else if (extension == QLatin1String("XML")) {
        // Two filters end in .xml: the Excel one is at position 2 and gives a workbook, the XML
        // document is at position 5 and gives the report's own XML.
        if (filterIndex > 2) {
            QFile file(fileName);
            if (!file.open(QIODevice::WriteOnly) || file.write(ReportXml(sheetOnly)) < 0)
                throw Exception(QStringLiteral("Не удалось записать файл %1").arg(fileName));
        } else {
            TExcelHandler(*this).SaveWorkbook(fileName, sheetOnly);
        }
    } else {
        WriteZipReport(fileName);
        FileName = fileName;
        SetModified(false);
        if (!sheetOnly)
            UpdateCaptions();
        return true;
    }
    return false;
}

// Like the RTF and workbook versions below, this writes to the given name without a dialog, and
// errors reach the caller.
void TCustomRepForm::SaveAsHTML(const QString& fileName)
{
    CompactStyles();
    THTMLWriter(*this).SaveHTML(fileName);
}

void TCustomRepForm::SaveAsRTF(const QString& fileName, bool sheetOnly)
{
    CompactStyles();
    TRTFWriter(*this).SaveRTF(fileName, sheetOnly);
}

void TCustomRepForm::SaveAsWorkbook(const QString& fileName, bool sheetOnly)
{
    CompactStyles();
    TExcelHandler(*this).SaveWorkbook(fileName, sheetOnly);
}

// ---- clipboard ----

void TCustomRepForm::CopyFragment(TCustomReportGrid& grid)
{
    // PasteClipboard looks for the fragment element, and StartElement switches to fragment mode on
    // it.
    QStringList lines{QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\" ?>"),
                      QStringLiteral("<repcore Version=\"6\">"), QStringLiteral("<fragment>"),
                      QLatin1Char('<') + GetReportElementName() + QLatin1Char('>')};
    grid.WriteSelectionXml(lines);
    lines << QLatin1String("</") + GetReportElementName() + QLatin1Char('>') << QStringLiteral("</fragment>")
          << QStringLiteral("</repcore>");
    QGuiApplication::clipboard()->setText(lines.join(QLatin1String("\r\n")));
}

void TCustomRepForm::PasteClipboard(TCustomReportGrid& grid)
{
    const QString text = QGuiApplication::clipboard()->text();
    // The declaration may also begin at the second character, which lets one leading character,
    // such as a byte order mark, pass.
    const bool fragment = (text.startsWith(QLatin1String("<?xml")) || text.mid(1).startsWith(QLatin1String("<?xml"))) &&
                          text.contains(QLatin1String("<fragment>"));
    if (fragment)
        PasteFragment(grid, text);
    else
        grid.PasteText(text);
    grid.Modify = true;
    grid.Repaint();
}

void TCustomRepForm::PasteFragment(TCustomReportGrid& grid, const QString& text)
{
    // For a grid that is not among the sheets the search gives SheetCount(), and the active sheet
    // is used instead.
    const int sheet = static_cast<int>(std::find(sheets_.begin(), sheets_.end(), &grid) - sheets_.begin());
    loadSheet_ = sheet < SheetCount() ? sheet : ActiveSheet();
    currentSheet_ = loadSheet_;
    sheetCounter_ = 0;
    rootOpen_ = false;
    rootSeen_ = false;
    // The clipboard holds Unicode text, while the declaration written by CopyFragment names
    // windows-1251, so the bytes are made to match it.
    const auto document = TSAXDocument::FromString(ToWin1251(text));
    document->PushHandler(this);
    try {
        document->Parse();
    } catch (...) {
        // Fragment mode must end on failure too, before the error goes on to the caller.
        fragment_ = false;
        grid.SetFragmentMode(false);
        throw;
    }
    fragment_ = false;
    grid.SetFragmentMode(false);
}

// ---- closing ----

bool TCustomRepForm::CloseQuery()
{
    // True means the form may close or load another report. Cancel refuses, No drops the changes,
    // and Yes passes on the result of SaveChanges; an error while saving also refuses, so the
    // changes stay open.
    if (!AsksToSave() || !GetModified())
        return true;
    const auto answer = QMessageBox::question(this, QStringLiteral("Внимание"), QStringLiteral("Сохранить изменения?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::No)
        return true;
    try {
        return SaveChanges();
    } catch (...) {
        ShowLoadError();
        return false;
    }
}

void TCustomRepForm::closeEvent(QCloseEvent* event)
{
    if (CloseQuery()) {
        event->accept();
        // Sent only for a close that was accepted.
        emit Closed();
    } else
        event->ignore();
}

// Remembers the grid that takes the focus and refreshes the commands for it; the event itself is
// passed on.
bool TCustomRepForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto* grid = qobject_cast<TCustomReportGrid*>(watched)) {
            lastGrid_ = grid;
            commands_->UpdateActions();
        }
    return QMainWindow::eventFilter(watched, event);
}

// ---- printing ----

QString TCustomRepForm::SheetOutputFile(int printed) const
{
    // The first printout keeps the name as given and later ones get a number: report.pdf with
    // printed at 1 gives report-2.pdf in the same folder.
    if (PrintOutputFile.isEmpty() || printed == 0)
        return PrintOutputFile;
    const QFileInfo info(PrintOutputFile);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-%1.").arg(printed + 1) +
           info.suffix();
}

// Uses the print dialog only to get a file name; nothing is printed here. Cancelling gives an
// empty name, on which WithPrintTarget prints nothing.
QString TCustomRepForm::ChoosePdfWithoutPrinter()
{
    QMessageBox::information(this, QStringLiteral("Печать"),
                             QStringLiteral("Принтер не установлен.\nОтчет можно сохранить в файл PDF: "
                                            "укажите файл в окне печати."));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString title = RepGrid && !RepGrid->ReportTitle.isEmpty() ? RepGrid->ReportTitle : QStringLiteral("Отчет");
    printer.setOutputFileName(QDir(QDir::homePath()).filePath(title + QStringLiteral(".pdf")));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return printer.outputFileName();
}

// Runs print at once when no printer is needed, an output file is already set or a printer is
// installed. Otherwise the user picks a PDF file, and print runs with that file as output.
void TCustomRepForm::WithPrintTarget(bool toPrinter, const std::function<void()>& print)
{
    if (!toPrinter || !PrintOutputFile.isEmpty() || !QPrinterInfo::availablePrinterNames().isEmpty()) {
        print();
        return;
    }
    const QString chosen = ChoosePdfWithoutPrinter();
    if (chosen.isEmpty())
        return;
    PrintOutputFile = chosen;
    // Clears the name also when print throws, so the next run does not write to this file again.
    const auto forget = qScopeGuard([this] { PrintOutputFile.clear(); });
    print();
}

// Sheets with a text target go to PrintReportAsText; the others get a new engine in place of the
// grid's former one. Cancelling the dialog ends the call without output.
void TCustomRepForm::PrintSheet(TRepcoreGrid* grid, bool withDialog, const QString& outputFile)
{
    if (grid->PrintTarget != TCustomReportGrid::ptWindows) {
        PrintReportAsText(*grid, outputFile);
        return;
    }
    grid->PrintEngine = std::make_unique<TRepPrinter>();
    TRepPrinter& engine = *grid->PrintEngine;
    engine.SetPrintTarget(TRepPrinter::ptPrinter);
    engine.OutputFileName = outputFile;
    if (withDialog && engine.PrintersInstalled()) {
        if (!engine.Printer())
            return;
        QPrintDialog dialog(engine.Printer(), this);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    if (!engine.CanPrint())
        return;
    grid->PrintGrid();
}

void TCustomRepForm::PrintAll()
{
    bool toPrinter = false;
    // Only a visible sheet that is to be printed through Windows calls for a printer. If the
    // sheets all go out as text, no PDF file is asked for.
    for (int i = 0; i < SheetCount(); ++i)
        toPrinter = toPrinter || (SheetTabVisible(i) && !sheets_[i]->NotPrint &&
                                  sheets_[i]->PrintTarget == TCustomReportGrid::ptWindows);
    WithPrintTarget(toPrinter, [this] {
        const int active = ActiveSheet();
        int printed = 0;
        for (int i = 0; i < SheetCount(); ++i) {
            if (!SheetTabVisible(i) || sheets_[i]->NotPrint)
                continue;
            SetActiveSheet(i);
            // A copy count of 0 or less still prints the sheet once.
            const int copies = qMax(1, sheets_[i]->PrinterSettings.Copies);
            // Each copy takes the next number, so two sheets of two copies each fill four files,
            // the last ending in -4, and none overwrites another.
            for (int copy = 0; copy < copies; ++copy)
                PrintSheet(sheets_[i], false, SheetOutputFile(printed++));
        }
        SetActiveSheet(active);
    });
}

void TCustomRepForm::PrintActiveSheet(bool withDialog)
{
    // One sheet makes one printout, so the file name needs no number. WithPrintTarget runs the
    // lambda before it returns, so capturing by reference holds.
    if (TRepcoreGrid* grid = GetActiveGrid())
        WithPrintTarget(grid->PrintTarget == TCustomReportGrid::ptWindows,
                        [&] { PrintSheet(grid, withDialog, PrintOutputFile); });
}

void TCustomRepForm::PreviewActiveSheet()
{
    TRepcoreGrid* grid = GetActiveGrid();
    if (!grid || grid->PrintTarget != TCustomReportGrid::ptWindows)
        return;
    grid->PrintEngine = std::make_unique<TRepPrinter>();
    TRepPrinter& engine = *grid->PrintEngine;
    engine.Title = grid->ReportTitle;
    // A print from the preview gives the grid an engine of its own; the preview's is kept here.
    engine.OnPrintFromPreview = [this] { PrintActiveSheet(false); };
    grid->PrintGrid();
    // Moving the pointer leaves the engine object in place, so the reference and the callback set
    // above stay valid.
    const std::unique_ptr<TRepPrinter> previewed = std::move(grid->PrintEngine);
    // QPointer turns null if the window deletes itself on closing, and the delete below then does
    // nothing.
    const QPointer<TPreviewForm> preview = new TPreviewForm(this, &engine);   // gone on closing
    preview->setWindowModality(Qt::ApplicationModal);
    preview->exec();
    delete preview.data();   // before its engine
}

void TCustomRepForm::PageSetupActiveSheet()
{
    TRepcoreGrid* grid = GetActiveGrid();
    if (!grid || grid->PrintTarget != TCustomReportGrid::ptWindows)
        return;
    QPrinter printer;
    QPageSetupDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    // The unit is set first so that the four margins are taken as millimetres, as they were read
    // from the dialog's printer.
    grid->Page.SetUnits(TRepUnitBase::unMillimetres);
    grid->Page.SetPageValue(TRepPage::pvLeftMargin, margins.left());
    grid->Page.SetPageValue(TRepPage::pvRightMargin, margins.right());
    grid->Page.SetPageValue(TRepPage::pvTopMargin, margins.top());
    grid->Page.SetPageValue(TRepPage::pvBottomMargin, margins.bottom());
    grid->Page.SetOrientation(printer.pageLayout().orientation() == QPageLayout::Landscape
                                  ? TPrinterOrientation::poLandscape
                                  : TPrinterOrientation::poPortrait);
    grid->Modify = true;
}

// ---- find ----

TFindStrForm* TCustomRepForm::FindForm()
{
    if (!findForm_) {
        findForm_ = new TFindStrForm(this);
        // The search runs on the sheet that is active when the user presses find, not the one
        // active when the form was made.
        findForm_->OnFind = [this](const QString& text, bool matchCase, bool wholeWord, bool allRecords,
                                   bool fromCurrent, bool forward) {
            return FindText(text, matchCase, wholeWord, allRecords, fromCurrent, forward);
        };
        findForm_->UpdateOk();
    }
    return findForm_;
}

TEditForm* TCustomRepForm::CellEditor()
{
    if (!cellEditor_)
        cellEditor_ = new TEditForm(this);
    return cellEditor_;
}

// Walks row by row from the start cell to the first match and opens it in the editor with the
// found text selected. The search stops at the last or first row without wrapping round. Row 0 and
// column 0 are not searched.
bool TCustomRepForm::FindText(const QString& text, bool matchCase, bool, bool, bool fromCurrent, bool forward)
{
    TRepcoreGrid* grid = GetActiveGrid();
    if (!grid || grid->ColCount() < 2 || grid->RowCount() < 2)
        return false;
    const int lastCol = grid->ColCount() - 1;
    const int lastRow = grid->RowCount() - 1;
    int col = 0;
    int row = 0;
    if (forward) {
        // Starts one past the current cell, so a repeated search moves on. With 5 as last column,
        // the cell after column 5 of row 2 is column 6, which becomes column 1 of row 3.
        col = fromCurrent ? grid->CurrentCol + 1 : 1;
        row = fromCurrent ? grid->CurrentRow : 1;
        if (col > lastCol) {
            col = 1;
            ++row;
        }
    } else {
        // Backwards, column 1 of row 3 leads to column 5 of row 2. From column 1 of row 1 the row
        // becomes 0 and the loop below does not run.
        col = fromCurrent ? grid->CurrentCol - 1 : lastCol;
        row = fromCurrent ? grid->CurrentRow : lastRow;
        if (col < 1) {
            col = lastCol;
            --row;
        }
    }
    const QString needle = matchCase ? text : AnsiUpperCase(text);
    while (row >= 1 && row <= lastRow) {
        const TCellProp* cell = grid->FindCellProp(col, row);
        // Covered cells are passed over; a cell without properties is searched like any other.
        if (!(cell && cell->IsCovered())) {
            const QString cellText = matchCase ? grid->GetCellText(col, row) : AnsiUpperCase(grid->GetCellText(col, row));
            const qsizetype at = cellText.indexOf(needle);
            // An empty text is found at position 0 of any cell, so the second test keeps an empty
            // search from matching.
            if (at >= 0 && !needle.isEmpty()) {
                grid->GoToCell(col, row, true);
                grid->ShowCellEditor();
                grid->SelectEditorText(static_cast<int>(at), static_cast<int>(needle.size()));
                return true;
            }
        }
        if (forward) {
            if (++col > lastCol) {
                col = 1;
                ++row;
            }
        } else if (--col < 1) {
            col = lastCol;
            --row;
        }
    }
    return false;
}
