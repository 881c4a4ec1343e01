#pragma once
// Window tests run code that opens modal windows. WhenModal arranges for the next modal window to
// be handled (looked at, filled in, closed) as soon as it is up; the code under test then goes on.

#include <QString>
#include <memory>
#include <functional>

class QWidget;

// Runs handle on the next modal window once it shows (within a few seconds; else nothing runs).
void WhenModal(std::function<void(QWidget* window)> handle);

// Drops the watches still waiting: a test whose earlier watch (for a box that never came) would
// otherwise take the next test's window.
void ForgetModalWatches();

// Closes the next modal message box, noting its caption and text.
// A watch whose box never showed lapses with its TMessageBoxSeen: a later box is left to its own
// handler.
struct TMessageBoxSeen
{
    QString Caption;
    QString Text;

    TMessageBoxSeen() = default;
    TMessageBoxSeen(QString caption, QString text) : Caption(std::move(caption)), Text(std::move(text)) {}
    // A copy takes the texts; each object keeps its own watch.
    TMessageBoxSeen(const TMessageBoxSeen& other) : Caption(other.Caption), Text(other.Text) {}
    TMessageBoxSeen& operator=(const TMessageBoxSeen& other)
    {
        Caption = other.Caption;
        Text = other.Text;
        return *this;
    }
    ~TMessageBoxSeen() { *Alive = false; }
    std::shared_ptr<bool> Alive = std::make_shared<bool>(true);
};
void WhenMessageBox(TMessageBoxSeen& seen);

// Prints the next report window that shows (a window of the report engine, which offers its PDF
// file as the property PrintOutputFile) into Pdf, then closes it.
void PrintShownReportInto(const QString& pdf);
// The file the report PrintShownReportInto printed last was loaded from (its property LoadedFile).
QString LastPrintedReportFile();
// Forgets the reports still awaited by PrintShownReportInto: a call that showed none must not leave
// its watch to print the next report shown into a file no longer read.
void StopPrintingShownReports();
