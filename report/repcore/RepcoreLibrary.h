#pragma once
// The state behind the engine library's exports: the list of report forms with the current one, the
// owner window of the library's windows, the captured row heights and column widths, and the texts the
// library hands out, which stay valid until the next call into it.

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;
class TDocRepForm;

class TRepcoreLibrary
{
public:
    static TRepcoreLibrary& Instance();

    // The form the exports act on; none when the list is empty.
    TDocRepForm* Current() const { return current_; }
    // A new viewer, appended to the list and made current.
    TDocRepForm* CreateForm();
    // A viewer outside the list, for the interface way.
    TDocRepForm* CreateDetachedForm();
    // Frees the current form; the last form of the list becomes current.
    void FreeCurrent();
    // Shows the current form as ShowReportForm does (modal, preview and print free it).
    void ShowCurrent(bool modal, int windowState);
    // Runs the form modally until its window closes; its modal result.
    static int RunModal(TDocRepForm& form);

    QWidget* OwnerWindow() const { return owner_; }
    void SetOwnerWindow(QWidget* owner) { owner_ = owner; }

    bool CaptureSizes = false;
    QString RowHeights;   // comma-separated pixels of rows 1 to the last
    QString ColWidths;
    void Capture(TDocRepForm& form);

    // Keeps a text for the caller until the next call: the returned pointer is the library's.
    const char* Keep(const QString& text);

private:
    TRepcoreLibrary() = default;
    void Forget(TDocRepForm* form);

    std::vector<TDocRepForm*> forms_;
    TDocRepForm* current_ = nullptr;
    QPointer<QWidget> owner_;
    QByteArray kept_;
};
