#include "shared/report/ReportBinding.h"

#include "shared/report/CrossTabQuery.h"

#include "shared/data/DataSetAccess.h"
#include "shared/data/DataSetParams.h"
#include "shared/data/ErrorMessage.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/WaitWindow.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"

#include <QScopeGuard>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

TRepcoreExports Repcore;
LibraryHandle ReportLibraryHandle = nullptr;
TQueryCallback ReportQueryCallback = nullptr;
TSaveCallback ReportSaveCallback = nullptr;

namespace {

const char* const LibraryName = "Repcore.dll";

// The handle the engine passes back is the position in ReportDataSets.
std::vector<TDataSet*> ReportDataSets;
std::vector<std::unique_ptr<TDataSet>> TemplateDataSets;
// The values of the cross table the engine sets up next.
QStringList CrossTabValues;
// The text the row callback last answered by address.
QByteArray ReportTextBuffer;
int WaitSlot = 0;

template <typename Function>
void Bind(Function& target, const char* name)
{
    target = LibraryFunction<Function>(ReportLibraryHandle, name);
}

void BindExports()
{
    TRepcoreExports& e = Repcore;
    Bind(e.CreateReportForm, "CreateReportForm");
    Bind(e.CreateReportIntf, "CreateReportIntf");
    Bind(e.FreeReportForm, "FreeReportForm");
    Bind(e.ShowReportForm, "ShowReportForm");
    Bind(e.SetText, "SetText");
    Bind(e.GetText, "GetText");
    Bind(e.InsertRow, "InsertRow");
    Bind(e.InsertCol, "InsertCol");
    Bind(e.EndPage, "EndPage");
    Bind(e.EndPageCol, "EndPageCol");
    Bind(e.LoadFile, "LoadFile");
    Bind(e.AddEvent, "AddEvent");
    Bind(e.AddVar, "AddVar");
    Bind(e.GetVar, "GetVar");
    Bind(e.AddDataSetExt, "AddDataSetExt");
    Bind(e.SetFormat, "SetFormat");
    Bind(e.SetLine, "SetLine");
    Bind(e.SetCountPage, "SetCountPage");
    Bind(e.GetHeight, "GetHeight");
    Bind(e.SetHeight, "SetHeight");
    Bind(e.GetWidth, "GetWidth");
    Bind(e.SetWidth, "SetWidth");
    Bind(e.UpdateExt, "UpdateExt");
    Bind(e.SetReadOnly, "SetReadOnly");
    Bind(e.AddFile, "AddFile");
    Bind(e.ClearDataSetList, "ClearDataSetList");
    Bind(e.SetExt, "SetExt");
    Bind(e.SetCellFont, "SetCellFont");
    Bind(e.SetTitle, "SetTitle");
    Bind(e.LoadFromBuffer, "LoadFromBuffer");
    Bind(e.AddSaveEvent, "AddSaveEvent");
    Bind(e.SetBitmap, "SetBitmap");
    Bind(e.SetGraphic, "SetGraphic");
    Bind(e.SetGraphicStr, "SetGraphicStr");
    Bind(e.SetGraphicFromFile, "SetGraphicFromFile");
    Bind(e.SetColor, "SetColor");
    Bind(e.ExtractReportName, "ExtractReportName");
    Bind(e.SetExtFunc, "SetExtFunc");
    Bind(e.SetExtFuncA, "SetExtFuncA");
    Bind(e.SetRefreshFunc, "SetRefreshFunc");
    Bind(e.GetRowHeights, "GetRowHeights");
    Bind(e.SetRowHeights, "SetRowHeights");
    Bind(e.GetColWidths, "GetColWidths");
    Bind(e.SetColWidths, "SetColWidths");
    Bind(e.SetAsFunc, "SetAsFunc");
    Bind(e.DelRows, "DelRows");
    Bind(e.DelColumns, "DelColumns");
    Bind(e.GetPageParams, "GetPageParams");
    Bind(e.GetPageParamsPix, "GetPageParamsPix");
    Bind(e.SaveAsRTF, "SaveAsRTF");
    Bind(e.SaveAsHTML, "SaveAsHTML");
    Bind(e.SaveToFile, "SaveToFile");
    Bind(e.AddCommand, "AddCommand");
    Bind(e.AddMenuProc, "AddMenuProc");
    Bind(e.SetSheet, "SetSheet");
    Bind(e.SetSheetVisible, "SetSheetVisible");
    Bind(e.SetSheetPrint, "SetSheetPrint");
    Bind(e.SetAlign, "SetAlign");
    Bind(e.LoadTemplate, "LoadTemplate");
    Bind(e.BuildReport, "BuildReport");
    Bind(e.TemplGetHeight, "TemplGetHeight");
    Bind(e.TemplSetHeight, "TemplSetHeight");
    Bind(e.TemplGetText, "TemplGetText");
    Bind(e.TemplSetText, "TemplSetText");
    Bind(e.TemplGetWidth, "TemplGetWidth");
    Bind(e.TemplSetWidth, "TemplSetWidth");
    Bind(e.TemplInsertCol, "TemplInsertCol");
    Bind(e.TemplInsertRow, "TemplInsertRow");
    Bind(e.TemplSetCellFont, "TemplSetCellFont");
    Bind(e.TemplSetColor, "TemplSetColor");
    Bind(e.TemplSetExt, "TemplSetExt");
    Bind(e.TemplSetLine, "TemplSetLine");
    Bind(e.TemplSetAsField, "TemplSetAsField");
    Bind(e.TemplSetAlign, "TemplSetAlign");
    Bind(e.LoadSheet, "LoadSheet");
    Bind(e.SetMailParams, "SetMailParams");
    Bind(e.Print, "Print");
}

void FreeReportWaitWindow()
{
    FreeWaitWindow(WaitSlot);
    WaitSlot = 0;
}

std::intptr_t TextAnswer(const std::optional<QByteArray>& text)
{
    if (!text)
        return 0;
    ReportTextBuffer = *text;
    return reinterpret_cast<std::intptr_t>(ReportTextBuffer.constData());
}

std::intptr_t FieldLabel(TDataSet& dataSet, const char* fieldName)
{
    if (!fieldName)
        return 0;
    const TField* field = dataSet.FindField(FromWin1251(fieldName));
    return field ? TextAnswer(ToWin1251(field->DisplayLabel())) : 0;
}

QByteArray RecordText(TDataSet& dataSet)
{
    QStringList lines;
    for (int i = 0; i < dataSet.Fields().Count(); ++i) {
        const TField* field = dataSet.Fields()[i];
        lines << field->FieldName + QLatin1Char('=') + field->Text();
    }
    return ToWin1251(lines.join(QLatin1String("\r\n")));
}

// The engine's parameter buffer holds RepcoreParamsBufferSize bytes: longer lines are cut there.
std::intptr_t WriteParameters(TDataSet& dataSet, char* buffer)
{
    auto* params = dynamic_cast<IDataSetParams*>(&dataSet);
    const std::optional<QByteArray> lines = ParameterLines(dataSet);
    if (!params || !lines || !buffer || params->ParamCount() == 0)
        return 0;
    const qsizetype size = qMin<qsizetype>(lines->size(), RepcoreParamsBufferSize - 1);
    std::memcpy(buffer, lines->constData(), static_cast<std::size_t>(size));
    buffer[size] = '\0';
    return params->ParamCount();
}

std::intptr_t Answer(TDataSet& dataSet, int request, char* arg)
{
    switch (request) {
    case 1:
        return dataSet.Eof() ? 1 : 0;
    case 2:
        return dataSet.Bof() ? 1 : 0;
    case 3:
        dataSet.Next();
        return dataSet.Eof() ? 1 : 0;
    case 4:
        dataSet.Prior();
        return dataSet.Bof() ? 1 : 0;
    case 5:
        dataSet.First();
        return 0;
    case 7:
        return arg && dataSet.FindField(FromWin1251(arg)) ? 0 : -1;
    case 8:
        return TextAnswer(FieldValueBytes(dataSet, arg));
    case 10:
        if (!dataSet.Active())
            dataSet.Open();
        return 0;
    case 12:
        return TextAnswer(RecordText(dataSet));
    case 13:
        return dataSet.RecordCount();
    case 14:
        return dataSet.RecNo();
    case 15:
        if (arg)
            dataSet.SetRecNo(static_cast<int>(std::strtol(arg, nullptr, 10)));
        return dataSet.RecNo();
    case 16:
        return FieldLabel(dataSet, arg);
    case 18:
        return WriteParameters(dataSet, arg);
    case 17: {
        auto* crossTab = dynamic_cast<ICrossTabDataSet*>(&dataSet);
        const QStringList values = std::exchange(CrossTabValues, {});
        return crossTab && arg ? crossTab->SetupCrossTab(TCrossTabRequest::FromSetupText(FromWin1251(arg), values)) : 0;
    }
    case 19:
        // A cross table's values come right before its set-up.
        if (dynamic_cast<ICrossTabDataSet*>(&dataSet) && arg)
            CrossTabValues = FromWin1251(arg).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        else
            SetParameterLines(dataSet, arg);
        return 0;
    case 20:
        RefreshDataSet(dataSet);
        return 0;
    case 21: {
        const std::optional<QByteArray> value = FieldValueBytes(dataSet, arg);
        if (!value)
            return 0;
        ReportTextBuffer = *value;
        return ReportTextBuffer.size();
    }
    default:
        return 0;
    }
}

}   // namespace

LibraryHandle LoadReportLibrary(const QString& folder)
{
    const LibraryHandle library = LoadLibraryFrom(folder, QLatin1String(LibraryName));
    if (!library)
        return nullptr;
    if (ReportLibraryHandle && ReportLibraryHandle != library)
        UnloadReportLibrary();
    ReportLibraryHandle = library;
    if (auto setHandle = LibraryFunction<SetHandleRepFunc>(library, "SetHandle"))
        setHandle(ApplicationWindow());
    BindExports();
    ReportSaveCallback = nullptr;
    return library;
}

void UnloadReportLibrary()
{
    ClearReportDataSets();
    if (ReportLibraryHandle) {
        if (auto setHandle = LibraryFunction<SetHandleRepFunc>(ReportLibraryHandle, "SetHandle"))
            setHandle(nullptr);
        FreeLibraryHandle(ReportLibraryHandle);
    }
    ReportLibraryHandle = nullptr;
    Repcore = TRepcoreExports();
    ReportTextBuffer.clear();
}

std::intptr_t NewReportForm()
{
    if (!Repcore.CreateReportForm) {
        ShowErrorMessage(QStringLiteral("Библиотека Repcore.DLL не найдена"));
        return 0;
    }
    if (WaitSlot == 0)
        WaitSlot = ShowWaitWindow(QStringLiteral("Подождите, идет чтение данных..."));
    const auto form = reinterpret_cast<std::intptr_t>(Repcore.CreateReportForm());
    ClearReportDataSets();
    if (ReportSaveCallback && Repcore.AddSaveEvent)
        Repcore.AddSaveEvent(ReportSaveCallback);
    return form;
}

void ReleaseReportForm(bool closeWaitFirst)
{
    if (closeWaitFirst)
        FreeReportWaitWindow();
    if (Repcore.FreeReportForm)
        Repcore.FreeReportForm();
}

void OpenReportWindow(bool modal, int windowState)
{
    FreeReportWaitWindow();
    ClearReportDataSets();
    if (Repcore.ShowReportForm)
        Repcore.ShowReportForm(modal ? 1 : 0, windowState);
}

void LoadReportTemplateFile(const QString& fileName, int sheetIndex)
{
    auto closeOnError = qScopeGuard(FreeReportWaitWindow);
    const QByteArray name = ToWin1251(fileName);
    if (sheetIndex < 0) {
        if (Repcore.LoadFile)
            Repcore.LoadFile(name.constData(), ReportQueryCallback);
    } else if (Repcore.LoadSheet) {
        Repcore.LoadSheet(name.constData(), ReportQueryCallback, sheetIndex);
    }
    closeOnError.dismiss();
}

void AppendReportTemplateFile(const QString& fileName)
{
    auto closeOnError = qScopeGuard(FreeReportWaitWindow);
    if (Repcore.AddFile)
        Repcore.AddFile(ToWin1251(fileName).constData(), ReportQueryCallback);
    closeOnError.dismiss();
}

void AddReportDataSet(TDataSet* dataSet, int id, bool cross)
{
    ReportDataSets.push_back(dataSet);
    if (Repcore.AddDataSetExt)
        Repcore.AddDataSetExt(static_cast<std::int32_t>(ReportDataSets.size() - 1), id, ReportRowCallback,
                              cross ? 1 : 0);
}

void AddTemplateDataSet(TDataSet* dataSet, int id, bool cross)
{
    TemplateDataSets.emplace_back(dataSet);
    AddReportDataSet(dataSet, id, cross);
}

void AddTemplateQuery(const char* queryText, std::int32_t dataSetId, std::int32_t kind, TIBDatabase* database,
                      TIBTransaction* transaction, const std::function<void(TParam&)>& fill)
{
    const QString text = queryText ? FromWin1251(queryText) : QString();
    std::unique_ptr<TkvIBDataSet> dataSet;
    if (!text.isEmpty() && database) {
        dataSet = std::make_unique<TkvIBDataSet>(database, transaction);
        dataSet->SelectSQL().SetText(text);
        try {
            dataSet->Prepare();
            TParams& params = dataSet->Params();
            for (int i = 0; i < params.Count(); ++i)
                fill(params[i]);
        } catch (...) {
            dataSet.reset();
        }
    }
    AddTemplateDataSet(dataSet.release(), dataSetId, kind == 1);
}

void AddReportVariables(const QStringList& lines)
{
    if (!Repcore.AddVar)
        return;
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? line : line.left(equals);
        const QString value = equals < 0 ? QString() : line.mid(equals + 1);
        Repcore.AddVar(ToWin1251(name).constData(), ToWin1251(value).constData());
    }
}

void ClearReportDataSets()
{
    ReportDataSets.clear();
    for (auto& dataSet : TemplateDataSets) {
        try {
            dataSet.reset();
        } catch (...) {
            // A data set that fails to close is dropped all the same.
        }
    }
    TemplateDataSets.clear();
    if (Repcore.ClearDataSetList)
        Repcore.ClearDataSetList();
}

std::intptr_t ReportRowCallback(std::int32_t request, std::int32_t handle, const char* arg)
{
    TDataSet* dataSet = handle >= 0 && handle < static_cast<std::int32_t>(ReportDataSets.size()) ? ReportDataSets[handle] : nullptr;
    if (!dataSet)
        return request >= 1 && request <= 4 ? 1 : 0;
    // The engine's own buffers: requests 18 and 19 write into them.
    char* buffer = const_cast<char*>(arg);
    if (request == 7) {
        try {
            return Answer(*dataSet, request, buffer) == 0 ? handle : -1;
        } catch (const std::exception&) {
            return -1;
        }
    }
    try {
        return Answer(*dataSet, request, buffer);
    } catch (const std::exception&) {
        return 0;
    }
}
