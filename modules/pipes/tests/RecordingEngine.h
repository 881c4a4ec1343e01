#pragma once
// A recording report engine in place of the report library: what the prints call of it is noted.

#include "shared/report/ReportBinding.h"

#include "platform/text/Encoding.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <map>
#include <stdexcept>

// Stands in for the engine's exports the printouts call: each call is noted as a line
// ("InsertRow 40", "AddFile CalcBlank.dbr", "DelRows 55 79" …); rows are counted as an engine
// would, a loaded or appended file adding as many as its template has (after its fixed row).
class TRecordingEngine
{
public:
    TRecordingEngine() : saved_(Repcore), savedHandle_(ReportLibraryHandle)
    {
        Calls.clear();
        Rows = 0;
        FailingFile.clear();
        ReportLibraryHandle = this;   // bound: nothing loads the real library over the entries
        Repcore = TRepcoreExports();
        Repcore.CreateReportForm = [] { return note(QStringLiteral("CreateReportForm")), TRepFormHandle(1); };
        Repcore.FreeReportForm = [] { note(QStringLiteral("FreeReportForm")); };
        Repcore.ShowReportForm = [](std::uint8_t, std::int32_t) { note(QStringLiteral("ShowReportForm")); };
        Repcore.AddVar = [](const char* name, const char* value) {
            Variables[FromWin1251(name)] = FromWin1251(value);
        };
        Repcore.LoadFile = [](const char* file, TQueryCallback) {
            Rows = 1 + templateRows(file);
            note(QStringLiteral("LoadFile ") + QFileInfo(FromWin1251(file)).fileName());
        };
        Repcore.AddFile = [](const char* file, TQueryCallback) {
            const QString name = QFileInfo(FromWin1251(file)).fileName();
            if (name == FailingFile)
                throw std::runtime_error("Неверный формат файла");
            Rows += templateRows(file);
            note(QStringLiteral("AddFile ") + name);
        };
        Repcore.InsertRow = [](std::int32_t, std::int32_t) {
            note(QStringLiteral("InsertRow %1").arg(Rows));
            return Rows++;
        };
        Repcore.DelRows = [](std::int32_t first, std::int32_t last) {
            Rows -= last - first + 1;
            note(QStringLiteral("DelRows %1 %2").arg(first).arg(last));
        };
        Repcore.SetGraphicStr = [](std::int32_t col, std::int32_t row, const char* data, std::uint8_t, std::uint8_t, std::int32_t size) {
            note(QStringLiteral("SetGraphicStr %1 %2 %3").arg(col).arg(row).arg(QByteArray(data, size).contains("<svg") ? "svg" : "?"));
        };
    }
    ~TRecordingEngine()
    {
        Repcore = saved_;
        ReportLibraryHandle = savedHandle_;
    }
    static inline QStringList Calls;
    static inline std::map<QString, QString> Variables;
    static inline int Rows = 0;
    static inline QString FailingFile;   // appending it raises the engine's error

private:
    static void note(const QString& call) { Calls << call; }
    // The rows of the template below its fixed row.
    static int templateRows(const char* file)
    {
        QFile f(FromWin1251(file));
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count("<row N=")) - 1 : 0;
    }
    TRepcoreExports saved_;
    LibraryHandle savedHandle_;
};
