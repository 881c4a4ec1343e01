// The exports of the report engine library. Each acts on the library's current report form and gives
// its stated value when there is none; no exception leaves an export.

#include "report/form/DesGridReport.h"
#include "report/form/DocRepForm.h"
#include "report/form/CrossQuery.h"
#include "report/form/RepcoreGrid.h"
#include "report/form/ReportContainer.h"
#include "report/form/SheetGridInterface.h"
#include "report/repcore/RepcoreExports.h"
#include "report/repcore/RepcoreLibrary.h"
#include "report/repcore/ReportWindowIntf.h"
#include "report/template/SAXDocument.h"

#include "platform/text/Convert.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QScreen>

#include <cstring>

namespace {

TRepcoreLibrary& Library()
{
    return TRepcoreLibrary::Instance();
}

TDocRepForm* Form()
{
    return Library().Current();
}

// A null pointer gives an empty text instead of a read through null, so SetTitle with null clears
// the titles and SetMailParams with null clears the field.
QString Text(const char* text)
{
    return text ? FromWin1251(QByteArrayView(text, static_cast<qsizetype>(std::strlen(text)))) : QString();
}

// Writes the text with its terminating zero into a caller's buffer of `size` bytes at most.
void WriteBuffer(char* dest, const QString& text, qsizetype size = RepcoreBufferSize)
{
    if (!dest)
        return;
    // The size counts the terminating zero, so the text is cut to size - 1 bytes: a size of 34
    // leaves room for 33. The cut comes after the conversion because the buffer is measured in
    // bytes of the converted text, not in QString characters.
    const QByteArray bytes = ToWin1251(text).left(size - 1);
    std::memcpy(dest, bytes.constData(), static_cast<size_t>(bytes.size()));
    dest[bytes.size()] = '\0';
}

// Runs the body on the current form; the fallback without one or when the body fails.
template <typename Result, typename Body>
Result OnForm(Result fallback, Body body)
{
    // The try covers the lookup as well as the body. A body that throws midway is not rolled back:
    // what it changed on the form before that stays.
    try {
        if (TDocRepForm* form = Form())
            return body(*form);
    } catch (...) {
    }
    // Reached both without a form and after a caught exception, so the caller gets the same value
    // for either.
    return fallback;
}

// Serves bodies that give no result. A call with one argument picks this overload, a call with a
// fallback picks the other.
template <typename Body>
void OnForm(Body body)
{
    try {
        if (TDocRepForm* form = Form())
            body(*form);
    } catch (...) {
    }
}

// Picks the grid for a pair of exports: the Templ ones pass true and work on RepGrid, the plain
// ones pass false and work on the grid that is active at the moment of the call.
TCustomReportGrid* SheetOf(TDocRepForm& form, bool templateGrid)
{
    if (templateGrid)
        return form.RepGrid;
    return form.GetActiveGrid();
}

// A negative index means the last one: with a count of 10, both -1 and -7 give 9. A count of 0
// gives -1, which the range checks in the height and width helpers turn away.
int LastIfNegative(int index, int count)
{
    return index < 0 ? count - 1 : index;
}

// A null callback becomes an empty function rather than a wrapper that would call through null.
// The converted query text is a temporary that lives until the callback returns, so the callback
// must copy it to keep it.
TCustomRepForm::TQueryCallback QueryFunction(TQueryCallback callback)
{
    if (!callback)
        return nullptr;
    return [callback](const QString& query, int id, int kind) { callback(ToWin1251(query).constData(), id, kind); };
}

// Common path of LoadFile, LoadSheet and LoadTemplate. Sizes are captured after the load, once the
// form holds the new report, and only while CaptureSizes is on, which SetSizes switches on.
void Load(const char* fileName, TQueryCallback callback, int sheet, bool keepCallbackWhenNil, bool capture)
{
    OnForm([&](TDocRepForm& form) {
        // With keepCallbackWhenNil a null callback leaves the form's present one in force; without
        // it, null removes it. The assignment comes before LoadFile so that the load already runs
        // with the new callback.
        if (callback || !keepCallbackWhenNil)
            form.QueryCallback = QueryFunction(callback);
        form.LoadFile(Text(fileName), sheet);
        if (capture && Library().CaptureSizes)
            Library().Capture(form);
    });
}

void SetCellText(bool templateGrid, int col, int row, const char* text)
{
    OnForm([&](TDocRepForm& form) {
        TCustomReportGrid* grid = SheetOf(form, templateGrid);
        // A negative index addresses the last column or row, so SetText(-1, -1, text) aims at the
        // bottom right cell. GetCellText has no such mapping.
        col = LastIfNegative(col, grid->ColCount());
        row = LastIfNegative(row, grid->RowCount());
        if (!grid->IsDataCell(col, row))
            return;
        // The flag is saved first and put back after the text and the row height are set, so a
        // text set by the host does not by itself mark the report as modified, and a report
        // already modified stays so.
        const bool modified = grid->Modify;
        grid->SetCellText(col, row, Text(text));
        grid->FitRowHeightIfWrapped(col, row);
        grid->Modify = modified;
        grid->Repaint();
    });
}

// Null means no form or a failure; an empty text means an empty cell or a position that is not a
// data cell. The pointer leads into the library's single kept text, so a host that reads two cells
// must copy the first text before asking for the second.
const char* GetCellText(bool templateGrid, int col, int row)
{
    return OnForm<const char*>(nullptr, [&](TDocRepForm& form) {
        TCustomReportGrid* grid = SheetOf(form, templateGrid);
        return Library().Keep(grid->IsDataCell(col, row) ? grid->GetCellText(col, row) : QString());
    });
}

// Gives what InsertRowCopy returns, or -1 without a form or after an exception. Both row numbers
// are handed on as given, without LastIfNegative.
std::int32_t InsertRowIn(bool templateGrid, int at, int source)
{
    return OnForm(-1, [&](TDocRepForm& form) { return SheetOf(form, templateGrid)->InsertRowCopy(at, source, true); });
}

std::int32_t InsertColIn(bool templateGrid, int at, int source)
{
    return OnForm(-1, [&](TDocRepForm& form) { return SheetOf(form, templateGrid)->InsertColCopy(at, source); });
}

void SetHeightIn(bool templateGrid, int row, int height)
{
    OnForm([&](TDocRepForm& form) {
        TCustomReportGrid* grid = SheetOf(form, templateGrid);
        row = LastIfNegative(row, grid->RowCount());
        // Row 0 is refused although it lies within the grid: with a count of 10, rows 1 to 9 can
        // be set and -1 sets row 9. A negative height is stored as 0.
        if (row > 0 && row < grid->RowCount())
            grid->SetRowHeight(row, qMax(0, height));
    });
}

// A row out of range, row 0 included, answers with the grid's default height rather than an error
// value.
std::int32_t GetHeightIn(bool templateGrid, int row)
{
    return OnForm(0, [&](TDocRepForm& form) {
        TCustomReportGrid* grid = SheetOf(form, templateGrid);
        row = LastIfNegative(row, grid->RowCount());
        return row > 0 && row < grid->RowCount() ? grid->GetRowHeight(row) : grid->DefaultRowHeight();
    });
}

void SetWidthIn(bool templateGrid, int col, int width)
{
    OnForm([&](TDocRepForm& form) {
        TCustomReportGrid* grid = SheetOf(form, templateGrid);
        col = LastIfNegative(col, grid->ColCount());
        // Column 0 is accepted here, unlike row 0 in SetHeightIn. A negative width is stored as 0.
        if (col >= 0 && col < grid->ColCount())
            grid->SetColWidth(col, qMax(0, width));
    });
}

// Negative columns are not mapped to the last one as in SetWidthIn: they fall outside the range
// and give the default column width, as do columns from ColCount up.
std::int32_t GetWidthIn(bool templateGrid, int col)
{
    return OnForm(0, [&](TDocRepForm& form) {
        TCustomReportGrid* grid = SheetOf(form, templateGrid);
        return col >= 0 && col < grid->ColCount() ? grid->GetColWidth(col) : grid->DefaultColWidth();
    });
}

// Widths are 16-bit values in 32-bit slots.
int Low16(std::int32_t value)
{
    // Keeps the low 16 bits and reads them as signed: 65535 (0xFFFF) becomes -1, 0x10005 becomes 5
    // and 3 stays 3. Whatever the caller left in the high half of the slot therefore has no
    // effect.
    return static_cast<qint16>(value & 0xFFFF);
}

// The grid wrapper is a temporary made for this one call and gone at the end of the statement. The
// four line values pass through Low16, while col and row go on as full 32-bit numbers.
void SetLineIn(bool templateGrid, int col, int row, int left, int right, int top, int bottom)
{
    OnForm([&](TDocRepForm& form) {
        TSheetGridInterface(*SheetOf(form, templateGrid))
            .ChangeCellBorders(col, row, Low16(left), Low16(right), Low16(top), Low16(bottom));
    });
}

void SetExtIn(bool templateGrid, int col, int row, int extraCols, int extraRows)
{
    OnForm([&](TDocRepForm& form) { SheetOf(form, templateGrid)->MergeCells(col, row, extraCols, extraRows); });
}

// The font name is cut to 255 characters and the size is taken from its low 16 bits before they
// reach the cell.
void SetCellFontIn(bool templateGrid, int col, int row, const char* fontName, int size, std::uint8_t style)
{
    OnForm([&](TDocRepForm& form) {
        TSheetGridInterface(*SheetOf(form, templateGrid))
            .ChangeCellFont(col, row, Text(fontName).left(255), Low16(size), style, -1);
    });
}

void SetColorIn(bool templateGrid, int col, int row, int color)
{
    OnForm([&](TDocRepForm& form) {
        TCustomReportGrid* grid = SheetOf(form, templateGrid);
        // The cell is looked up only at a data position; otherwise the pointer is null and the
        // call changes nothing.
        if (TCellProp* cell = grid->IsDataCell(col, row) ? grid->GetMergedCellProp(col, row) : nullptr)
            cell->SetColor(color);
    });
}

void SetAlignIn(bool templateGrid, int col, int row, int operation)
{
    OnForm([&](TDocRepForm& form) {
        TCustomReportGrid* grid = SheetOf(form, templateGrid);
        // Uses the same guard as SetColorIn. The operation is passed on unfiltered, so which
        // values have an effect is decided in ApplyAlignmentKind.
        if (TCellProp* cell = grid->IsDataCell(col, row) ? grid->GetMergedCellProp(col, row) : nullptr)
            cell->ApplyAlignmentKind(operation);
    });
}

// After a picture: a picture shown at its own size in a wrapping cell raises the row to its height.
void FitPictureRow(TCustomReportGrid& grid, int col, int row)
{
    TCellProp* cell = grid.GetCellProp(col, row);
    const TRepPicture* picture = cell->Picture();
    if (!picture || !picture->HasGraphic() || cell->GetStretch() || !(cell->GetAlignment() & tfWordBreak))
        return;
    // The row only grows: a picture 120 high takes a row of 20 to 120 but leaves a row of 200 as
    // it is.
    if (picture->Image.height() > grid.GetRowHeight(row))
        grid.SetRowHeight(row, picture->Image.height());
}

// Shared by the picture exports, which differ in the load step. That step runs before this
// function returns, which is what lets the callers' lambdas refer to their own arguments.
void SetPicture(int col, int row, bool stretch, bool transparent, const std::function<void(TCellProp&)>& load)
{
    OnForm([&](TDocRepForm& form) {
        TCustomReportGrid* grid = form.GetActiveGrid();
        if (!grid->IsDataCell(col, row))
            return;
        TCellProp* cell = grid->GetCellProp(col, row);
        load(*cell);
        // The picture and the stretch flag must both be in place before FitPictureRow, which reads
        // the flag to decide whether the row may grow and the picture for its height.
        cell->SetStretch(stretch);
        cell->SetTransparent(transparent);
        FitPictureRow(*grid, col, row);
        grid->Repaint();
    });
}

// Blocks until the user closes the box. Without an owner window, or once that window has been
// destroyed, the box has no parent.
void ShowWarning(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ошибка"), text, QMessageBox::Ok,
                    Library().OwnerWindow());
    box.exec();
}

// The report's name: the root's Name, else the first sheet's ReportTitle.
class TReportNameReader final : public ISAXHandler
{
public:
    // Read by ExtractReportName after the parse; stays empty when the XML gives neither source.
    QString Name;

    bool StartElement(ISAXDocument&, const QString& name, const IAttributeList& attributes) override
    {
        if (name == QLatin1String("repcore"))
            Name = attributes.GetValueByName(QStringLiteral("Name"));
        else if (name == QLatin1String("ReportTitle"))
            inTitle_ = true;
        return true;
    }
    bool EndElement(ISAXDocument&, const QString& name, const QString& text) override
    {
        if (inTitle_ && name == QLatin1String("ReportTitle")) {
            // An element's text arrives with its end, so the title is taken here. The root opened
            // earlier and has had its turn: with a root name of A and a title of B the result
            // stays A, and B is used only when the root gave nothing.
            if (Name.isEmpty())
                Name = text;
            throw EAbort();   // nothing further is needed
        }
        return true;
    }

private:
    bool inTitle_ = false;
};

// A size list holds at most 11 characters per entry.
void WriteSizes(char* dest, const QString& sizes)
{
    // With nothing captured the caller's buffer is left untouched, without even a terminating
    // zero, so the caller has to set it up beforehand to recognise this case.
    if (sizes.isEmpty())
        return;
    // The bound comes from the list itself: "20,30,40" has two commas, so three entries, which
    // gives 3 * 11 + 1 = 34 bytes, the last one for the terminating zero.
    WriteBuffer(dest, sizes, (sizes.count(QLatin1Char(',')) + 1) * 11 + 1);
}

void SetSizes(const char* list, bool rows)
{
    OnForm([&](TDocRepForm& form) {
        // From here on LoadFile and LoadSheet record the sizes after loading, for GetRowHeights
        // and GetColWidths to hand out. This happens even when the list holds no usable entry.
        Library().CaptureSizes = true;
        TCustomReportGrid* grid = form.GetActiveGrid();
        const QStringList entries = Text(list).split(QLatin1Char(','));
        const int count = rows ? grid->RowCount() : grid->ColCount();
        // The first entry belongs to index 1, so index 0 keeps its size. The loop ends with the
        // shorter of list and grid: three entries on a grid with a count of 3 set indexes 1 and 2,
        // and the third entry is ignored.
        for (int i = 1; i <= entries.size() && i < count; ++i) {
            bool ok = false;
            const int size = entries[i - 1].trimmed().toInt(&ok);
            // An entry that is not a number still uses up its index: "20,,35" sets index 1 to 20,
            // leaves 2 as it was and sets 3 to 35. A null or empty list splits into one empty
            // entry and so sets nothing.
            if (!ok)
                continue;
            if (rows)
                grid->SetRowHeight(i, qMax(0, size));
            else
                grid->SetColWidth(i, qMax(0, size));
        }
    });
}

}   // namespace

extern "C" {

// ---- library, forms and showing ----

Q_DECL_EXPORT std::int32_t SetHandle(void* window)
{
    try {
        // The pointer must have been a QWidget pointer when it became void*, because static_cast
        // turns it back without any check or adjustment. Null takes the owner away. The result is
        // 0 for success and 1 for a failure, the reverse of SetSheet.
        Library().SetOwnerWindow(static_cast<QWidget*>(window));
        return 0;
    } catch (...) {
        return 1;
    }
}

Q_DECL_EXPORT unsigned char* GetVersion(unsigned char* result)
{
    if (result) {
        static const char version[] = "6.3.2.207";
        result[0] = static_cast<unsigned char>(sizeof(version) - 1);
        std::memcpy(result + 1, version, sizeof(version) - 1);
    }
    return result;
}

Q_DECL_EXPORT TRepFormHandle CreateReportForm()
{
    try {
        return Library().CreateForm();
    } catch (...) {
        return nullptr;
    }
}

Q_DECL_EXPORT TRepFormHandle CreateReportIntf(IReportWindow** form, IReportWindow::TQueryCallbackIntf callback)
{
    try {
        // This window does not become the current form, so the exports that act on the current
        // form do not reach it; the caller works it through the interface.
        TDocRepForm* window = Library().CreateDetachedForm();
        IReportWindow* intf = TReportWindowIntf::Attach(*window, callback);
        if (form)
            *form = intf;
        return window;
    } catch (...) {
        // On failure the caller gets null in both places, so it can test either the handle or the
        // interface.
        if (form)
            *form = nullptr;
        return nullptr;
    }
}

Q_DECL_EXPORT void FreeReportForm()
{
    try {
        Library().FreeCurrent();
    } catch (...) {
    }
}

Q_DECL_EXPORT void ShowReportForm(std::uint8_t modal, std::int32_t windowState)
{
    try {
        Library().ShowCurrent(modal != 0, windowState);
    } catch (...) {
    }
}

Q_DECL_EXPORT void SetTitle(const char* title)
{
    OnForm([&](TDocRepForm& form) {
        const QString text = Text(title);
        form.setWindowTitle(text);
        // Both the active grid and the template grid take the title; this call does not set it on
        // other sheets.
        form.GetActiveGrid()->ReportTitle = text;
        form.RepGrid->ReportTitle = text;
    });
}

Q_DECL_EXPORT void SetReadOnly(std::int32_t mode)
{
    OnForm([&](TDocRepForm& form) {
        switch (mode) {
        // Modes 0 and 1 set the read-only state and choose the editor, while 2 and 3 choose only
        // preview or print. Mode 1 followed by mode 2 therefore gives a preview with the read-only
        // state still on. Other values change nothing.
        case 0:
        case 1:
            form.SetReadOnlyMode(mode == 1);
            form.RepGrid->PrintImmediate = TDesGridReport::piEditor;
            break;
        case 2:
            form.RepGrid->PrintImmediate = TDesGridReport::piPreview;
            break;
        case 3:
            form.RepGrid->PrintImmediate = TDesGridReport::piPrint;
            break;
        default:
            break;
        }
    });
}

Q_DECL_EXPORT void SetMailParams(const char* address, const char* subject, const char* body, const char* attachment,
                                 const char* extra)
{
    OnForm([&](TDocRepForm& form) {
        // The address is reached through the class and not through this form, so it is one value
        // shared between forms, while the other four texts belong to the current form.
        TDocRepForm::MailAddress() = Text(address);
        form.MailSubject = Text(subject);
        form.MailBody = Text(body);
        form.AttachmentName = Text(attachment);
        form.MailExtra = Text(extra);
    });
}

Q_DECL_EXPORT void ReportCat(const char*) {}

// ---- loading ----

Q_DECL_EXPORT void LoadFile(const char* fileName, TQueryCallback callback)
{
    // A null callback removes the one set earlier, so a host that wants to keep its callback has
    // to pass it again with each load.
    Load(fileName, callback, -1, false, true);
}

Q_DECL_EXPORT void LoadSheet(const char* fileName, TQueryCallback callback, std::int32_t sheet)
{
    // The sheet number is read from the low 16 bits as signed, as in Low16: 65535 becomes -1, the
    // same value LoadFile passes.
    Load(fileName, callback, static_cast<qint16>(sheet & 0xFFFF), false, true);
}

Q_DECL_EXPORT void LoadTemplate(const char* fileName, TQueryCallback callback)
{
    // Null keeps the form's callback here. The captured sizes are not renewed, so GetRowHeights
    // and GetColWidths still answer for an earlier load.
    Load(fileName, callback, -1, true, false);
}

Q_DECL_EXPORT void AddFile(const char* fileName, TQueryCallback callback)
{
    OnForm([&](TDocRepForm& form) {
        // The callback is replaced for the whole form and not just for the added file, and null
        // removes it.
        form.QueryCallback = QueryFunction(callback);
        form.AddTemplateFile(Text(fileName));
    });
}

Q_DECL_EXPORT void LoadFromBuffer(const void* buffer, std::int32_t count)
{
    OnForm([&](TDocRepForm& form) {
        // The bytes are copied into the QByteArray, so the caller may free its buffer after the
        // call. A null pointer or a count of 0 or less leaves the form as it is.
        if (buffer && count > 0)
            form.LoadFromBuffer(QByteArray(static_cast<const char*>(buffer), count));
    });
}

// Reads the name straight from the file, so it needs no report form. A failure is kept as text
// instead of being shown at once, so that after the try block the cursor is restored, dest written
// and the warning opened, in that order.
Q_DECL_EXPORT void ExtractReportName(const char* fileName, char* dest)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString name;
    QString failure;
    try {
        QFile file(Text(fileName));
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Файл отчета не найден"));
        const QByteArray xml = ReportXmlFromContent(file.readAll());
        // Content that yields no XML does not count as a failure: the name stays empty and no
        // warning appears.
        if (!xml.isEmpty()) {
            // Declared before the document so that it is destroyed after it, since the document is
            // handed a plain pointer to the reader.
            TReportNameReader reader;
            const auto document = TSAXDocument::FromString(xml);
            document->PushHandler(&reader);
            document->Parse();
            name = reader.Name;
        }
    } catch (const Exception& error) {
        failure = error.Message;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("Неизвестная ошибка");
    }
    // The wait cursor has to go before the warning opens, or it would stay up while the box waits
    // for a click.
    QApplication::restoreOverrideCursor();
    // A failure writes an empty text, so the caller does not read old contents of its buffer as a
    // name.
    WriteBuffer(dest, failure.isEmpty() ? name : QString());
    if (!failure.isEmpty()) {
        // The box opens outside the first try block, so it needs its own to keep an exception from
        // leaving the export.
        try {
            ShowWarning(failure);
        } catch (...) {
        }
    }
}

// ---- variables and data sets ----

Q_DECL_EXPORT void AddVar(const char* name, const char* value)
{
    OnForm([&](TDocRepForm& form) { form.AddVar(Text(name), Text(value)); });
}

Q_DECL_EXPORT const char* GetVar(const char* name)
{
    // Null stands for no form or a failure, whereas GetVar of the window interface gives an empty
    // text when its window is gone.
    return OnForm<const char*>(nullptr, [&](TDocRepForm& form) { return Library().Keep(form.GetVar(Text(name))); });
}

Q_DECL_EXPORT void AddDataSetExt(std::int32_t index, std::int32_t dataSetId, TDataSetCallback callback,
                                 std::uint8_t cross)
{
    // Both classes take the callback first, then the index and the ID, which is not the order of
    // the export's own parameters. The form becomes the owner of the new data set.
    OnForm([&](TDocRepForm& form) {
        if (cross != 0)
            form.AddDataSet(std::make_unique<TCrossQuery>(callback, index, dataSetId));
        else
            form.AddDataSet(std::make_unique<TModuleDataSet>(callback, index, dataSetId));
    });
}

Q_DECL_EXPORT void AddDataSet(std::int32_t index, TDataSetCallback callback)
{
    AddDataSetExt(index, 0, callback, 0);
}

Q_DECL_EXPORT void ClearDataSetList()
{
    OnForm([](TDocRepForm& form) { form.ClearDataSets(); });
}

Q_DECL_EXPORT void AddEvent(TEofCallback eof, TRowFillCallback rowFill)
{
    OnForm([&](TDocRepForm& form) {
        // Both handlers are cleared first, so a call replaces the pair: AddEvent with an eof
        // callback and a null rowFill also removes the rowFill set before.
        form.RepGrid->OnEof = nullptr;
        form.RepGrid->OnRowFill = nullptr;
        if (eof)
            form.RepGrid->OnEof = [eof](int level) {
                // Starts at 0, so a callback that writes nothing is taken as not yet at the end; a
                // nonzero byte means the end.
                std::uint8_t atEnd = 0;
                eof(level, &atEnd);
                return atEnd != 0;
            };
        if (rowFill)
            form.RepGrid->OnRowFill = [rowFill](int resultRow, int templateRow) { rowFill(resultRow, templateRow); };
    });
}

Q_DECL_EXPORT void SetFormat(std::uint8_t hideZeros)
{
    OnForm([&](TDocRepForm& form) { form.RepGrid->HideZeros = hideZeros != 0; });
}

Q_DECL_EXPORT void SetCountPage(std::int32_t count)
{
    // A negative count is stored as 0.
    OnForm([&](TDocRepForm& form) { form.RepGrid->CountPage = qMax(0, count); });
}

Q_DECL_EXPORT void BuildReport()
{
    OnForm([](TDocRepForm& form) { form.GetActiveGrid()->BuildReport(1); });
}

// ---- output ----

Q_DECL_EXPORT void Print()
{
    OnForm([](TDocRepForm& form) { form.PrintAll(); });
}

Q_DECL_EXPORT void SaveAsHTML(const char* fileName)
{
    OnForm([&](TDocRepForm& form) { form.SaveAsHTML(Text(fileName)); });
}

Q_DECL_EXPORT void SaveAsRTF(const char* fileName)
{
    OnForm([&](TDocRepForm& form) { form.SaveAsRTF(Text(fileName), false); });
}

Q_DECL_EXPORT void SaveToFile(const char* fileName)
{
    OnForm([&](TDocRepForm& form) {
        // Styles are compacted before ReportXml runs, so the file is written from the compacted
        // set. This changes the open form too, even when the file then cannot be opened and
        // nothing is written.
        form.CompactStyles();
        QFile file(Text(fileName));
        if (file.open(QIODevice::WriteOnly))
            file.write(form.ReportXml(false));
    });
}

Q_DECL_EXPORT void GetPageParams(char* dest)
{
    OnForm([&](TDocRepForm& form) {
        TRepPage& page = form.GetActiveGrid()->Page;
        // The unit is a setting of the page itself and is switched only for the reading, so the
        // old one is kept here and put back below. Without that the page would go on in
        // millimetres after a mere query.
        const int units = page.Units();
        page.SetUnits(TRepUnitBase::unMillimetres);
        const auto value = [&](int index) { return static_cast<double>(page.GetPageValue(index)); };
        // The order is orientation (1 for landscape, else 0), left, top, right and bottom margin,
        // length, width. A caller that splits the text at the semicolons depends on it, and on
        // length coming before width.
        const QString text = Format(QStringLiteral("%d;%f;%f;%f;%f;%f;%f"),
                                    {page.Orientation() == TPrinterOrientation::poLandscape ? 1 : 0,
                                     value(TRepPage::pvLeftMargin), value(TRepPage::pvTopMargin),
                                     value(TRepPage::pvRightMargin), value(TRepPage::pvBottomMargin),
                                     value(TRepPage::pvLength), value(TRepPage::pvWidth)});
        page.SetUnits(units);
        WriteBuffer(dest, text);
    });
}

Q_DECL_EXPORT void GetPageParamsPix(char* dest)
{
    OnForm([&](TDocRepForm& form) {
        // The page of the template grid is read here, whereas GetPageParams reads that of the
        // active grid, so the two can describe different pages.
        TRepPage& page = form.RepGrid->Page;
        const int units = page.Units();
        page.SetUnits(TRepUnitBase::unMillimetres);
        const QScreen* screen = QApplication::primaryScreen();
        // Without a screen, 96 dots per inch are assumed.
        const double ppi = screen ? screen->logicalDotsPerInch() : 96;
        const auto pixels = [&](int index) {
            // Goes from millimetres through inches to pixels and rounds to the nearest: 210 mm at
            // 96 dots per inch is 210 / 25.4 * 96 = 793.7, so 794.
            return qRound(static_cast<double>(page.GetPageValue(index)) / 25.4 * ppi);
        };
        const QString text = QStringLiteral("%1;%2;%3;%4;%5;%6;%7")
                                 .arg(page.Orientation() == TPrinterOrientation::poLandscape ? 1 : 0)
                                 .arg(pixels(TRepPage::pvLeftMargin))
                                 .arg(pixels(TRepPage::pvTopMargin))
                                 .arg(pixels(TRepPage::pvRightMargin))
                                 .arg(pixels(TRepPage::pvBottomMargin))
                                 .arg(pixels(TRepPage::pvLength))
                                 .arg(pixels(TRepPage::pvWidth));
        page.SetUnits(units);
        WriteBuffer(dest, text);
    });
}

Q_DECL_EXPORT void GetRowHeights(char* dest)
{
    try {
        // The captured sizes belong to the library and not to a form, so this works without a
        // current form and has its own try in place of OnForm.
        WriteSizes(dest, Library().RowHeights);
    } catch (...) {
    }
}

Q_DECL_EXPORT void GetColWidths(char* dest)
{
    try {
        WriteSizes(dest, Library().ColWidths);
    } catch (...) {
    }
}

Q_DECL_EXPORT void SetRowHeights(const char* heights)
{
    SetSizes(heights, true);
}

Q_DECL_EXPORT void SetColWidths(const char* widths)
{
    SetSizes(widths, false);
}

// ---- cells ----

Q_DECL_EXPORT void SetText(std::int32_t col, std::int32_t row, const char* text) { SetCellText(false, col, row, text); }
Q_DECL_EXPORT void TemplSetText(std::int32_t col, std::int32_t row, const char* text) { SetCellText(true, col, row, text); }
Q_DECL_EXPORT const char* GetText(std::int32_t col, std::int32_t row) { return GetCellText(false, col, row); }
Q_DECL_EXPORT const char* TemplGetText(std::int32_t col, std::int32_t row) { return GetCellText(true, col, row); }
Q_DECL_EXPORT std::int32_t InsertRow(std::int32_t at, std::int32_t source) { return InsertRowIn(false, at, source); }
Q_DECL_EXPORT std::int32_t TemplInsertRow(std::int32_t at, std::int32_t source) { return InsertRowIn(true, at, source); }
Q_DECL_EXPORT std::int32_t InsertCol(std::int32_t at, std::int32_t source) { return InsertColIn(false, at, source); }
Q_DECL_EXPORT std::int32_t TemplInsertCol(std::int32_t at, std::int32_t source) { return InsertColIn(true, at, source); }

Q_DECL_EXPORT void DelRows(std::int32_t first, std::int32_t last)
{
    OnForm([&](TDocRepForm& form) {
        TCustomReportGrid* grid = form.GetActiveGrid();
        // A first row out of range cancels the call, while the last row is adjusted. With a count
        // of 10, rows 3 to 50 become 3 to 9, and a last row below the first deletes the first
        // alone: 5 and 2 delete row 5.
        if (first >= 1 && first < grid->RowCount())
            grid->DeleteRows(first, qMin(qMax(first, last), grid->RowCount() - 1));
    });
}

Q_DECL_EXPORT void DelColumns(std::int32_t first, std::int32_t last)
{
    OnForm([&](TDocRepForm& form) {
        TCustomReportGrid* grid = form.GetActiveGrid();
        // Unlike DelRows, the first column is adjusted too and a reversed range deletes nothing.
        // With a count of 6, columns -2 to 3 become 1 to 3, while 4 and 2 leave the grid alone.
        // Column 0 is kept in either case.
        first = qMax(1, first);
        last = qMin(last, grid->ColCount() - 1);
        if (first <= last)
            grid->DeleteColumns(first, last);
    });
}

Q_DECL_EXPORT void SetHeight(std::int32_t row, std::int32_t height) { SetHeightIn(false, row, height); }
Q_DECL_EXPORT void TemplSetHeight(std::int32_t row, std::int32_t height) { SetHeightIn(true, row, height); }
Q_DECL_EXPORT std::int32_t GetHeight(std::int32_t row) { return GetHeightIn(false, row); }
Q_DECL_EXPORT std::int32_t TemplGetHeight(std::int32_t row) { return GetHeightIn(true, row); }
Q_DECL_EXPORT void SetWidth(std::int32_t col, std::int32_t width) { SetWidthIn(false, col, width); }
Q_DECL_EXPORT void TemplSetWidth(std::int32_t col, std::int32_t width) { SetWidthIn(true, col, width); }
Q_DECL_EXPORT std::int32_t GetWidth(std::int32_t col) { return GetWidthIn(false, col); }
Q_DECL_EXPORT std::int32_t TemplGetWidth(std::int32_t col) { return GetWidthIn(true, col); }

Q_DECL_EXPORT void SetLine(std::int32_t col, std::int32_t row, std::int32_t left, std::int32_t right, std::int32_t top,
                           std::int32_t bottom)
{
    SetLineIn(false, col, row, left, right, top, bottom);
}

Q_DECL_EXPORT void TemplSetLine(std::int32_t col, std::int32_t row, std::int32_t left, std::int32_t right,
                                std::int32_t top, std::int32_t bottom)
{
    SetLineIn(true, col, row, left, right, top, bottom);
}

Q_DECL_EXPORT void SetExt(std::int32_t col, std::int32_t row, std::int32_t extraCols, std::int32_t extraRows)
{
    SetExtIn(false, col, row, extraCols, extraRows);
}

Q_DECL_EXPORT void TemplSetExt(std::int32_t col, std::int32_t row, std::int32_t extraCols, std::int32_t extraRows)
{
    SetExtIn(true, col, row, extraCols, extraRows);
}

Q_DECL_EXPORT void UpdateExt()
{
    OnForm([](TDocRepForm& form) { form.GetActiveGrid()->RefreshSpans(); });
}

Q_DECL_EXPORT void SetCellFont(std::int32_t col, std::int32_t row, const char* fontName, std::int32_t size,
                               std::uint8_t style)
{
    SetCellFontIn(false, col, row, fontName, size, style);
}

Q_DECL_EXPORT void TemplSetCellFont(std::int32_t col, std::int32_t row, const char* fontName, std::int32_t size,
                                    std::uint8_t style)
{
    SetCellFontIn(true, col, row, fontName, size, style);
}

Q_DECL_EXPORT void SetColor(std::int32_t col, std::int32_t row, std::int32_t color) { SetColorIn(false, col, row, color); }
Q_DECL_EXPORT void TemplSetColor(std::int32_t col, std::int32_t row, std::int32_t color) { SetColorIn(true, col, row, color); }
Q_DECL_EXPORT void SetAlign(std::int32_t col, std::int32_t row, std::int32_t operation) { SetAlignIn(false, col, row, operation); }
Q_DECL_EXPORT void TemplSetAlign(std::int32_t col, std::int32_t row, std::int32_t operation) { SetAlignIn(true, col, row, operation); }

Q_DECL_EXPORT void SetAsFunc(std::int32_t col, std::int32_t row, std::uint8_t isFormula)
{
    OnForm([&](TDocRepForm& form) {
        TCustomReportGrid* grid = form.GetActiveGrid();
        if (grid->IsDataCell(col, row))
            grid->GetCellProp(col, row)->SetFormula(isFormula != 0);
    });
}

Q_DECL_EXPORT void TemplSetAsField(std::int32_t col, std::int32_t row, std::int32_t dataSetId)
{
    OnForm([&](TDocRepForm& form) {
        TDesGridReport* grid = form.RepGrid;
        if (!grid->IsDataCell(col, row))
            return;
        TCellProp* cell = grid->GetCellProp(col, row);
        TCustomItem* item = cell->GetCellObject();
        // A cell without a cell object has nothing to hold the field link, so it is left as it is.
        if (!item)
            return;
        item->TableID = dataSetId;
        if (dataSetId > 0) {
            item->Kind = ikQueryField;
            // The cell's present text names the field, so TemplSetText has to come before this
            // call. Blanks around it are dropped: " NAME " gives NAME.
            item->FieldName = cell->Text.trimmed();
        } else {
            // For an ID of 0 or less TableID has still been stored and FieldName keeps its value;
            // the change of Kind is what ends the link to a query field.
            item->Kind = ikNone;
        }
    });
}

Q_DECL_EXPORT void SetGraphic(std::int32_t col, std::int32_t row, void* data, std::uint8_t stretch,
                              std::uint8_t transparent, std::int32_t format)
{
    constexpr int BitmapFormat = 2;
    // Only the low 16 bits of the format count, so 0x10002 passes as 2. Another format or null
    // data returns before the cell is touched, leaving its picture and flags as they were.
    if (!data || (format & 0xFFFF) != BitmapFormat)
        return;
    SetPicture(col, row, stretch != 0, transparent != 0, [data](TCellProp& cell) {
        // The data must point to a QImage, which stays the caller's. It is saved as BMP into
        // bytes, and the cell loads from that copy. QBuffer writes straight into the array, so it
        // is complete once save returns.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        static_cast<const QImage*>(data)->save(&buffer, "BMP");
        cell.LoadPictureFromBuffer(bytes, ptBitmap);
    });
}

Q_DECL_EXPORT void SetBitmap(std::int32_t col, std::int32_t row, void* bitmap, std::uint8_t stretch,
                             std::uint8_t transparent)
{
    // The 2 is the one format SetGraphic accepts; with another value this call would do nothing.
    SetGraphic(col, row, bitmap, stretch, transparent, 2);
}

Q_DECL_EXPORT void SetGraphicStr(std::int32_t col, std::int32_t row, const char* data, std::uint8_t stretch,
                                 std::uint8_t transparent, std::int32_t size)
{
    // A positive size is taken as the length; otherwise the data is measured up to its first zero
    // byte. Data that contains zero bytes therefore needs an explicit size. Null data gives length
    // 0.
    const qsizetype length = !data ? 0 : size > 0 ? size : static_cast<qsizetype>(std::strlen(data));
    SetPicture(col, row, stretch != 0, transparent != 0,
               [&](TCellProp& cell) { cell.LoadPictureText(QByteArrayView(data, length)); });
}

Q_DECL_EXPORT void SetGraphicFromFile(std::int32_t col, std::int32_t row, const char* fileName, std::uint8_t stretch,
                                      std::uint8_t transparent)
{
    SetPicture(col, row, stretch != 0, transparent != 0, [&](TCellProp& cell) { cell.LoadPicture(Text(fileName)); });
}

Q_DECL_EXPORT void EndPage(std::int32_t row, std::uint8_t pageBreak)
{
    OnForm([&](TDocRepForm& form) {
        TSheetGridInterface(*form.GetActiveGrid()).SetRowEndPage(row, pageBreak != 0);
    });
}

Q_DECL_EXPORT void EndPageCol(std::int32_t col, std::uint8_t pageBreak)
{
    OnForm([&](TDocRepForm& form) {
        TCustomReportGrid* grid = form.GetActiveGrid();
        // The flag goes to the column before the one named: EndPageCol(4, 1) marks column 3. With
        // a count of 10, numbers 1 to 9 are accepted, so columns 0 to 8 can be marked.
        if (col >= 1 && col < grid->ColCount())
            grid->SetColPageBreak(col - 1, pageBreak != 0);
    });
}

// ---- sheets, commands and events ----

Q_DECL_EXPORT std::uint8_t SetSheet(std::int32_t sheet)
{
    return OnForm<std::uint8_t>(0, [&](TDocRepForm& form) -> std::uint8_t {
        if (sheet < 0 || sheet >= form.SheetCount())
            return 0;
        form.SetActiveSheet(sheet);
        // Asks the form again instead of assuming success, so a change of sheet that did not take
        // effect gives 0, just as a number out of range does. Sheets are counted from 0.
        return form.ActiveSheet() == sheet ? 1 : 0;
    });
}

Q_DECL_EXPORT void SetSheetVisible(std::int32_t sheet, std::uint8_t visible)
{
    OnForm([&](TDocRepForm& form) {
        // A form with a single sheet ignores the call, so its only tab cannot be hidden this way.
        if (form.SheetCount() > 1 && sheet >= 0 && sheet < form.SheetCount())
            form.SetSheetTabVisible(sheet, visible != 0);
    });
}

Q_DECL_EXPORT void SetSheetPrint(std::int32_t sheet, std::uint8_t print)
{
    OnForm([&](TDocRepForm& form) {
        // The flag is stored inverted: a print value of 0 sets NotPrint and a nonzero one clears
        // it. A sheet for which the form gives no grid is skipped.
        if (TRepcoreGrid* grid = form.GetSheetGrid(sheet))
            grid->NotPrint = print == 0;
    });
}

Q_DECL_EXPORT void AddSaveEvent(TSaveCallback callback)
{
    OnForm([&](TDocRepForm& form) {
        form.SaveCallback = nullptr;
        if (callback)
            form.SaveCallback = [callback](const QByteArray& packed) {
                // The bytes are only lent for the length of the call, so the callback must copy
                // what it wants to keep, going by the size and not by a terminating zero.
                callback(packed.constData(), static_cast<std::int32_t>(packed.size()));
            };
    });
}

Q_DECL_EXPORT void SetExtFuncA(TCellActionCallback callback, std::int32_t which)
{
    OnForm([&](TDocRepForm& form) {
        TRepGridEditing::TCellAction action;
        // For a null callback the action stays empty and is still handed to SetCellAction, rather
        // than a wrapper round a null pointer.
        if (callback)
            action = [callback](TRepGridEditing&, int col, int row, const QString& text) {
                // The converted text is a temporary that is gone once the callback returns.
                callback(col, row, ToWin1251(text).constData());
            };
        form.SetCellAction(std::move(action), which);
    });
}

Q_DECL_EXPORT void SetExtFunc(TCellActionCallback callback)
{
    SetExtFuncA(callback, 0);
}

Q_DECL_EXPORT void SetRefreshFunc(TRefreshCallback callback)
{
    OnForm([&](TDocRepForm& form) {
        TDocRepForm::TRefreshCallback refresh;
        // The callback gets the address of the form being refreshed. Null hands over an empty
        // function.
        if (callback)
            refresh = [callback](TDocRepForm& target) { callback(&target); };
        form.SetRefreshCallback(std::move(refresh));
    });
}

Q_DECL_EXPORT std::int32_t AddCommand(const char* caption)
{
    // A result of -1 also covers a missing form and an exception on the way.
    return OnForm(-1, [&](TDocRepForm& form) { return form.AddCommand(Text(caption)); });
}

Q_DECL_EXPORT TCommandCallback AddMenuProc(TCommandCallback callback)
{
    static const char* const property = "repcoreCommandProc";
    return OnForm<TCommandCallback>(nullptr, [&](TDocRepForm& form) {
        // The raw pointer is kept in a dynamic property because CommandCallback holds only a
        // wrapper from which it could not be returned. On the first call the property does not
        // exist, its value reads as 0 and the result is null. Setting A, then B, then null returns
        // null, A and B in turn, so a host can restore the earlier callback.
        const auto previous = reinterpret_cast<TCommandCallback>(form.property(property).value<quintptr>());
        form.setProperty(property, QVariant::fromValue(reinterpret_cast<quintptr>(callback)));
        // Cleared before the test, so a null callback leaves the form without a command handler.
        form.CommandCallback = nullptr;
        if (callback)
            form.CommandCallback = [callback](int command, int col, int row) { callback(command, col, row); };
        return previous;
    });
}

}   // extern "C"
