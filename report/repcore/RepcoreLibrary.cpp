/*
 * Keeps the report windows made through the library in a list, with one of them current, and
 * creates, shows, measures and frees them. CreateForm makes the new window current, ShowCurrent
 * and FreeCurrent act on that one, and Forget takes a window out of the list whichever way it
 * goes. ShowCurrent frees the window after immediate printing, a preview or a modal run, but
 * leaves a modeless one open.
 */
#include "report/repcore/RepcoreLibrary.h"

#include "report/form/DesGridReport.h"
#include "report/form/DocRepForm.h"
#include "report/form/RepcoreGrid.h"

#include "platform/text/Encoding.h"

#include <QEventLoop>

TRepcoreLibrary& TRepcoreLibrary::Instance()
{
    static TRepcoreLibrary library;
    return library;
}

// The form is neither listed nor made current, so FreeCurrent will not reach it.
TDocRepForm* TRepcoreLibrary::CreateDetachedForm()
{
    auto* form = new TDocRepForm(owner_);
    form->setWindowFlag(Qt::Window);
    return form;
}

TDocRepForm* TRepcoreLibrary::CreateForm()
{
    TDocRepForm* form = CreateDetachedForm();
    forms_.push_back(form);
    current_ = form;
    CaptureSizes = false;
    RowHeights.clear();
    ColWidths.clear();
    // A form that frees itself (its window closed) leaves the list at once.
    QObject::connect(form, &QObject::destroyed, [this, form] { Forget(form); });
    return form;
}

// Only compares the pointer, so it can run while the form is being destroyed, and a second call
// for the same form does nothing. The newest form left becomes current.
void TRepcoreLibrary::Forget(TDocRepForm* form)
{
    std::erase(forms_, form);
    if (current_ == form)
        current_ = forms_.empty() ? nullptr : forms_.back();
}

void TRepcoreLibrary::FreeCurrent()
{
    TDocRepForm* form = current_;
    if (!form)
        return;
    Forget(form);
    delete form;
}

void TRepcoreLibrary::Capture(TDocRepForm& form)
{
    const TRepcoreGrid* grid = form.GetActiveGrid();
    if (!grid)
        return;
    // Sizes are joined from index 1: two rows of 17 and 60 pixels give "17,60".
    QStringList heights;
    for (int row = 1; row < grid->RowCount(); ++row)
        heights << QString::number(grid->GetRowHeight(row));
    QStringList widths;
    for (int col = 1; col < grid->ColCount(); ++col)
        widths << QString::number(grid->GetColWidth(col));
    RowHeights = heights.join(QLatin1Char(','));
    ColWidths = widths.join(QLatin1Char(','));
}

// Returns when the form is closed or destroyed. A form that still exists is hidden, not deleted;
// that is left to the caller.
int TRepcoreLibrary::RunModal(TDocRepForm& form)
{
    QPointer<TDocRepForm> guard(&form);
    QEventLoop loop;
    QObject::connect(&form, &TCustomRepForm::Closed, &loop, &QEventLoop::quit);
    QObject::connect(&form, &QObject::destroyed, &loop, &QEventLoop::quit);
    // The modality takes effect when the window is shown again.
    form.hide();
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    form.raise();
    form.activateWindow();
    loop.exec();
    if (guard)
        guard->hide();
    return 2;   // closed: the cancel result
}

void TRepcoreLibrary::ShowCurrent(bool modal, int windowState)
{
    TDocRepForm* form = current_;
    if (!form)
        return;
    switch (form->RepGrid->PrintImmediate) {
    case TDesGridReport::piPreview:
        form->PreviewActiveSheet();
        FreeCurrent();
        return;
    case TDesGridReport::piPrint:
        form->PrintAll();
        FreeCurrent();
        return;
    default:
        break;
    }
    const Qt::WindowStates states[] = {Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowMaximized};
    // A state outside 0 to 2 shows a normal window.
    form->setWindowState(windowState >= 0 && windowState <= 2 ? states[windowState] : Qt::WindowNoState);
    if (!modal) {
        form->show();
        form->raise();
        return;
    }
    QPointer<TDocRepForm> guard(form);
    RunModal(*form);
    if (!guard)
        return;
    if (CaptureSizes)
        Capture(*guard);
    // Code run during the modal loop may have made another form current; then only the form shown
    // here is deleted.
    if (current_ == guard)
        FreeCurrent();
    else {
        Forget(guard);
        delete guard.data();
    }
}

// The pointer is valid until the next call of Keep, which replaces the buffer.
const char* TRepcoreLibrary::Keep(const QString& text)
{
    kept_ = ToWin1251(text);
    return kept_.constData();
}
