/*
 * Forwards the calls of a caller-held interface to one report window, turning incoming
 * Windows-1251 texts into QString and query texts back. Attach makes the object and installs the
 * query callback. form_ is a QPointer that turns null when the window is destroyed, so later calls
 * do nothing or give null, 0 or an empty text. Free must be the last call, since it deletes the
 * object itself.
 */
#include "report/repcore/ReportWindowIntf.h"

#include "report/expr/RepDataIntf.h"
#include "report/form/DesGridReport.h"
#include "report/form/DocRepForm.h"
#include "report/form/RepcoreGrid.h"
#include "report/form/SheetGridInterface.h"
#include "report/repcore/RepcoreLibrary.h"

#include "platform/text/Encoding.h"

namespace {

QString Text(const char* text)
{
    return text ? FromWin1251(QByteArrayView(text, static_cast<qsizetype>(qstrlen(text)))) : QString();
}

}   // namespace

TReportWindowIntf::TReportWindowIntf(TDocRepForm& form) : form_(&form) {}

TReportWindowIntf::~TReportWindowIntf() = default;

TReportWindowIntf* TReportWindowIntf::Attach(TDocRepForm& form, TQueryCallbackIntf callback)
{
    auto* window = new TReportWindowIntf(form);
    window->SetQueryCallback(callback);
    return window;
}

void TReportWindowIntf::Show()
{
    if (form_)
        form_->show();
}

std::int32_t TReportWindowIntf::ShowModal()
{
    try {
        return form_ ? TRepcoreLibrary::RunModal(*form_) : 0;
    } catch (...) {
        return 0;
    }
}

void TReportWindowIntf::Hide()
{
    if (form_)
        form_->hide();
}

void TReportWindowIntf::LoadFile(const char* fileName, std::int32_t sheet)
{
    // Every negative sheet number is passed on as -1.
    if (form_)
        form_->LoadFile(Text(fileName), sheet < 0 ? -1 : sheet);
}

void TReportWindowIntf::AddFile(const char* fileName)
{
    if (form_)
        form_->AddTemplateFile(Text(fileName));
}

IReportGrid* TReportWindowIntf::GridInterface(TCustomReportGrid* grid)
{
    if (!grid)
        return nullptr;
    // One wrapper is kept per grid, so asking twice for a grid gives the same pointer. The map
    // owns the wrappers; the caller must not use them after Free.
    std::unique_ptr<TSheetGridInterface>& entry = grids_[grid];
    if (!entry)
        entry = std::make_unique<TSheetGridInterface>(*grid);
    return entry.get();
}

IReportGrid* TReportWindowIntf::GetSheetGrid(std::int32_t sheet)
{
    return form_ ? GridInterface(form_->GetSheetGrid(sheet)) : nullptr;
}

IReportGrid* TReportWindowIntf::GetTemplateGrid()
{
    return form_ ? GridInterface(form_->RepGrid) : nullptr;
}

void TReportWindowIntf::AddVar(const char* name, const char* value)
{
    if (form_)
        form_->AddVar(Text(name), Text(value));
}

const char* TReportWindowIntf::GetVar(const char* name)
{
    // Shares the library's single kept text with the GetText and GetVar exports, so a call to one
    // replaces the text of the other.
    return TRepcoreLibrary::Instance().Keep(form_ ? form_->GetVar(Text(name)) : QString());
}

void TReportWindowIntf::Free()
{
    // The form goes first because its query callback holds this object's pointer. If the window is
    // already gone, the pointer is null and the delete does nothing.
    delete form_.data();
    delete this;
}

std::int32_t TReportWindowIntf::AddDataSet(IRepDataSet* dataSet)
{
    if (!form_ || !dataSet)
        return 0;
    const int id = dataSet->GetID();
    form_->AddDataSet(std::unique_ptr<IRepDataSet>(dataSet));
    if (id == 0)
        dataSet->SetID(static_cast<int>(form_->GetDataSetList()->size()));
    return id;
}

void TReportWindowIntf::ClearDataSetList()
{
    if (form_)
        form_->ClearDataSets();
}

void TReportWindowIntf::SetQueryCallback(TQueryCallbackIntf callback)
{
    if (!form_)
        return;
    if (!callback) {
        form_->IntfQueryCallback = nullptr;
        return;
    }
    form_->IntfQueryCallback = [this, callback](const QString& query, int id, int kind) {
        callback(this, ToWin1251(query).constData(), id, kind);
    };
}
