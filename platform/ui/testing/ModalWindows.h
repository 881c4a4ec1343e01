#pragma once
// Window tests run code that opens modal windows. WhenModal arranges for the next modal window to
// be handled (looked at, filled in, closed) as soon as it is up; the code under test then goes on.

#include <QString>
#include <functional>

class QWidget;

// Runs handle on the next modal window once it shows (within a few seconds; else nothing runs).
void WhenModal(std::function<void(QWidget* window)> handle);

// Drops the watches still waiting: a test whose earlier watch (for a box that never came) would
// otherwise take the next test's window.
void ForgetModalWatches();

// Closes the next modal message box, noting its caption and text.
struct TMessageBoxSeen
{
    QString Caption;
    QString Text;
};
void WhenMessageBox(TMessageBoxSeen& seen);

// Prints the next report window that shows (a window of the report engine, which offers its PDF
// file as the property PrintOutputFile) into Pdf, then closes it.
void PrintShownReportInto(const QString& pdf);
// Forgets the reports still awaited by PrintShownReportInto: a call that showed none must not leave
// its watch to print the next report shown into a file no longer read.
void StopPrintingShownReports();
