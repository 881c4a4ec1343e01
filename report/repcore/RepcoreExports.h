#pragma once
// The report engine library repcore as modules load it by file name ("Repcore.dll"): the function
// types of its exports, the callbacks it calls and the interface of a report window made through
// CreateReportIntf. Texts are zero-terminated Windows-1251 strings; rows and columns count from 1,
// sheets from 0. Buffers the library writes into without a size given are written with at most
// RepcoreBufferSize bytes, the terminating zero included.

#include <cstdint>

class IRepDataSet;
class IReportGrid;

inline constexpr int RepcoreBufferSize = 256;
inline constexpr int RepcoreParamsBufferSize = 1024;   // the data-set parameter request (code 18)

using TRepFormHandle = void*;

// Callbacks of the module.
using TQueryCallback = void (*)(const char* queryText, std::int32_t dataSetId, std::int32_t kind);
// The answer of codes 8, 12 and 16 is a pointer to a zero-terminated text of the module.
using TDataSetCallback = std::intptr_t (*)(std::int32_t code, std::int32_t index, const char* arg);
using TSaveCallback = void (*)(const void* buffer, std::int32_t size);
using TEofCallback = void (*)(std::int32_t level, std::uint8_t* atEnd);
using TRowFillCallback = void (*)(std::int32_t resultRow, std::int32_t templateRow);
using TCellActionCallback = void (*)(std::int32_t col, std::int32_t row, const char* params);
using TCommandCallback = void (*)(std::int32_t command, std::int32_t col, std::int32_t row);
using TRefreshCallback = void (*)(TRepFormHandle form);

// A report window made by CreateReportIntf; the caller drives and frees it through these methods.
class IReportWindow
{
public:
    using TQueryCallbackIntf = void (*)(IReportWindow* form, const char* queryText, std::int32_t dataSetId,
                                        std::int32_t kind);

    virtual void Show() = 0;
    virtual std::int32_t ShowModal() = 0;
    virtual void Hide() = 0;
    // Sheet below 0 loads the whole file; an empty name asks with the open dialog.
    virtual void LoadFile(const char* fileName, std::int32_t sheet) = 0;
    virtual void AddFile(const char* fileName) = 0;
    virtual IReportGrid* GetSheetGrid(std::int32_t sheet) = 0;
    virtual IReportGrid* GetTemplateGrid() = 0;
    virtual void AddVar(const char* name, const char* value) = 0;
    // A copy owned by the library, valid until the next call into it.
    virtual const char* GetVar(const char* name) = 0;
    virtual void Free() = 0;
    // The engine takes the data set; its ID, or its 1-based position when it had none.
    virtual std::int32_t AddDataSet(IRepDataSet* dataSet) = 0;
    virtual void ClearDataSetList() = 0;
    virtual void SetQueryCallback(TQueryCallbackIntf callback) = 0;

protected:
    ~IReportWindow() = default;
};

// The exports.
using SetHandleRepFunc = std::int32_t (*)(void* window);
using GetVersionFunc = unsigned char* (*)(unsigned char* result);
using CreateReportFormFunc = TRepFormHandle (*)();
using CreateReportIntfFunc = TRepFormHandle (*)(IReportWindow** form, IReportWindow::TQueryCallbackIntf callback);
using FreeReportFormFunc = void (*)();
using ShowReportFormFunc = void (*)(std::uint8_t modal, std::int32_t windowState);
using TextProcFunc = void (*)(const char* text);
using IntProcFunc = void (*)(std::int32_t value);
using VoidProcFunc = void (*)();
using SetMailParamsFunc = void (*)(const char* address, const char* subject, const char* body, const char* attachment,
                                   const char* extra);
using LoadFileFunc = void (*)(const char* fileName, TQueryCallback callback);
using LoadSheetFunc = void (*)(const char* fileName, TQueryCallback callback, std::int32_t sheet);
using LoadFromBufferFunc = void (*)(const void* buffer, std::int32_t count);
using ExtractReportNameFunc = void (*)(const char* fileName, char* dest);
using AddVarFunc = void (*)(const char* name, const char* value);
using GetVarFunc = const char* (*)(const char* name);
using AddDataSetFunc = void (*)(std::int32_t index, TDataSetCallback callback);
using AddDataSetExtFunc = void (*)(std::int32_t index, std::int32_t dataSetId, TDataSetCallback callback,
                                   std::uint8_t cross);
using AddEventFunc = void (*)(TEofCallback eof, TRowFillCallback rowFill);
using SetFormatFunc = void (*)(std::uint8_t hideZeros);
using BufferProcFunc = void (*)(char* dest);
using SetTextFunc = void (*)(std::int32_t col, std::int32_t row, const char* text);
using GetTextFunc = const char* (*)(std::int32_t col, std::int32_t row);
using InsertFunc = std::int32_t (*)(std::int32_t at, std::int32_t source);
using RangeProcFunc = void (*)(std::int32_t first, std::int32_t last);
using SetSizeFunc = void (*)(std::int32_t index, std::int32_t size);
using GetSizeFunc = std::int32_t (*)(std::int32_t index);
using SetLineFunc = void (*)(std::int32_t col, std::int32_t row, std::int32_t left, std::int32_t right, std::int32_t top,
                             std::int32_t bottom);
using MergeCellsFunc = void (*)(std::int32_t col, std::int32_t row, std::int32_t extraCols, std::int32_t extraRows);
using SetCellFontFunc = void (*)(std::int32_t col, std::int32_t row, const char* fontName, std::int32_t size,
                                 std::uint8_t style);
using SetCellIntFunc = void (*)(std::int32_t col, std::int32_t row, std::int32_t value);
using SetAsFuncFunc = void (*)(std::int32_t col, std::int32_t row, std::uint8_t isFormula);
// Data: a QImage* (the bitmap format 2 is the one read).
using SetGraphicFunc = void (*)(std::int32_t col, std::int32_t row, void* data, std::uint8_t stretch,
                                std::uint8_t transparent, std::int32_t format);
using SetBitmapFunc = void (*)(std::int32_t col, std::int32_t row, void* bitmap, std::uint8_t stretch,
                               std::uint8_t transparent);
// Data: the picture file's bytes; its length is the sixth argument's place in the original, unused.
using SetGraphicStrFunc = void (*)(std::int32_t col, std::int32_t row, const char* data, std::uint8_t stretch,
                                   std::uint8_t transparent, std::int32_t size);
using SetGraphicFromFileFunc = void (*)(std::int32_t col, std::int32_t row, const char* fileName,
                                        std::uint8_t stretch, std::uint8_t transparent);
using EndPageFunc = void (*)(std::int32_t index, std::uint8_t pageBreak);
using SetSheetFunc = std::uint8_t (*)(std::int32_t sheet);
using SetSheetFlagFunc = void (*)(std::int32_t sheet, std::uint8_t flag);
using AddSaveEventFunc = void (*)(TSaveCallback callback);
using SetExtFuncFunc = void (*)(TCellActionCallback callback);
using SetExtFuncAFunc = void (*)(TCellActionCallback callback, std::int32_t which);
using SetRefreshFuncFunc = void (*)(TRefreshCallback callback);
using AddCommandFunc = std::int32_t (*)(const char* caption);
using AddMenuProcFunc = TCommandCallback (*)(TCommandCallback callback);
