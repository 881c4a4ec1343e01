#pragma once
// The module side of the report engine library repcore: it loads the library, binds its exports by
// name, wraps the calls every report makes (a new report form, a template with the module's query
// callback, data sets, variables, showing and freeing) and answers the engine's row callback, through
// which the engine reads every data set the module registers. Module code calls the bound exports of
// Repcore directly for everything else.

#include "report/repcore/RepcoreExports.h"

#include "platform/host/Library.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class TDataSet;
class TIBDatabase;
class TIBTransaction;
class TParam;

// The bound exports; each is null while the library or the export is missing.
struct TRepcoreExports
{
    CreateReportFormFunc CreateReportForm = nullptr;
    CreateReportIntfFunc CreateReportIntf = nullptr;
    FreeReportFormFunc FreeReportForm = nullptr;
    ShowReportFormFunc ShowReportForm = nullptr;
    SetTextFunc SetText = nullptr;
    GetTextFunc GetText = nullptr;
    InsertFunc InsertRow = nullptr;
    InsertFunc InsertCol = nullptr;
    EndPageFunc EndPage = nullptr;
    EndPageFunc EndPageCol = nullptr;
    LoadFileFunc LoadFile = nullptr;
    AddEventFunc AddEvent = nullptr;
    AddVarFunc AddVar = nullptr;
    GetVarFunc GetVar = nullptr;
    AddDataSetExtFunc AddDataSetExt = nullptr;
    SetFormatFunc SetFormat = nullptr;
    SetLineFunc SetLine = nullptr;
    IntProcFunc SetCountPage = nullptr;
    GetSizeFunc GetHeight = nullptr;
    SetSizeFunc SetHeight = nullptr;
    GetSizeFunc GetWidth = nullptr;
    SetSizeFunc SetWidth = nullptr;
    VoidProcFunc UpdateExt = nullptr;
    IntProcFunc SetReadOnly = nullptr;
    LoadFileFunc AddFile = nullptr;
    VoidProcFunc ClearDataSetList = nullptr;
    MergeCellsFunc SetExt = nullptr;
    SetCellFontFunc SetCellFont = nullptr;
    TextProcFunc SetTitle = nullptr;
    LoadFromBufferFunc LoadFromBuffer = nullptr;
    AddSaveEventFunc AddSaveEvent = nullptr;
    SetBitmapFunc SetBitmap = nullptr;
    SetGraphicFunc SetGraphic = nullptr;
    SetGraphicStrFunc SetGraphicStr = nullptr;
    SetGraphicFromFileFunc SetGraphicFromFile = nullptr;
    SetCellIntFunc SetColor = nullptr;
    ExtractReportNameFunc ExtractReportName = nullptr;
    SetExtFuncFunc SetExtFunc = nullptr;
    SetExtFuncAFunc SetExtFuncA = nullptr;
    SetRefreshFuncFunc SetRefreshFunc = nullptr;
    BufferProcFunc GetRowHeights = nullptr;
    TextProcFunc SetRowHeights = nullptr;
    BufferProcFunc GetColWidths = nullptr;
    TextProcFunc SetColWidths = nullptr;
    SetAsFuncFunc SetAsFunc = nullptr;
    RangeProcFunc DelRows = nullptr;
    RangeProcFunc DelColumns = nullptr;
    BufferProcFunc GetPageParams = nullptr;
    BufferProcFunc GetPageParamsPix = nullptr;
    TextProcFunc SaveAsRTF = nullptr;
    TextProcFunc SaveAsHTML = nullptr;
    TextProcFunc SaveToFile = nullptr;
    AddCommandFunc AddCommand = nullptr;
    AddMenuProcFunc AddMenuProc = nullptr;
    SetSheetFunc SetSheet = nullptr;
    SetSheetFlagFunc SetSheetVisible = nullptr;
    SetSheetFlagFunc SetSheetPrint = nullptr;
    SetCellIntFunc SetAlign = nullptr;
    LoadFileFunc LoadTemplate = nullptr;
    VoidProcFunc BuildReport = nullptr;
    GetSizeFunc TemplGetHeight = nullptr;
    SetSizeFunc TemplSetHeight = nullptr;
    GetTextFunc TemplGetText = nullptr;
    SetTextFunc TemplSetText = nullptr;
    GetSizeFunc TemplGetWidth = nullptr;
    SetSizeFunc TemplSetWidth = nullptr;
    InsertFunc TemplInsertCol = nullptr;
    InsertFunc TemplInsertRow = nullptr;
    SetCellFontFunc TemplSetCellFont = nullptr;
    SetCellIntFunc TemplSetColor = nullptr;
    MergeCellsFunc TemplSetExt = nullptr;
    SetLineFunc TemplSetLine = nullptr;
    SetCellIntFunc TemplSetAsField = nullptr;
    SetCellIntFunc TemplSetAlign = nullptr;
    LoadSheetFunc LoadSheet = nullptr;
    SetMailParamsFunc SetMailParams = nullptr;
    VoidProcFunc Print = nullptr;
};
extern TRepcoreExports Repcore;

extern LibraryHandle ReportLibraryHandle;
// Handed to the engine by LoadReportTemplateFile; the module's print routine sets it around a load.
extern TQueryCallback ReportQueryCallback;
// When set, every NewReportForm hands it to AddSaveEvent. Binding the library clears it.
extern TSaveCallback ReportSaveCallback;

// Loads Folder + "Repcore.dll", else the plain name; hands the application's window to SetHandle and
// binds the exports. Null when no library loads (nothing is bound then).
LibraryHandle LoadReportLibrary(const QString& folder);
// Gives the window back to the library and unloads it; the exports become null.
void UnloadReportLibrary();

// A new report form, the engine's current one; 0 (after the message "Библиотека Repcore.DLL не
// найдена") without the library.
std::intptr_t NewReportForm();
void ReleaseReportForm(bool closeWaitFirst);
void OpenReportWindow(bool modal, int windowState);
// Sheet below 0 loads the whole file. The engine's errors pass on to the caller.
void LoadReportTemplateFile(const QString& fileName, int sheetIndex);
// Appends the file to the current report (the engine's AddFile) with the same callback.
void AppendReportTemplateFile(const QString& fileName);
// Registers the data set (none for a query that failed) under the next handle of the row callback.
void AddReportDataSet(TDataSet* dataSet, int id, bool cross);
// Registers a data set the binding frees with the report's data sets (a template query's).
void AddTemplateDataSet(TDataSet* dataSet, int id, bool cross);
// A template query's data set over the connection, its parameters filled by Fill, registered like
// AddTemplateDataSet; an empty query, no connection or a query that does not prepare registers none
// (the report goes on without it).
void AddTemplateQuery(const char* queryText, std::int32_t dataSetId, std::int32_t kind, TIBDatabase* database,
                      TIBTransaction* transaction, const std::function<void(TParam&)>& fill);
// Name=Value lines as report variables, in order.
void AddReportVariables(const QStringList& lines);
void ClearReportDataSets();

// The engine's access to a registered data set by its handle (request codes of the engine).
std::intptr_t ReportRowCallback(std::int32_t request, std::int32_t handle, const char* arg);
