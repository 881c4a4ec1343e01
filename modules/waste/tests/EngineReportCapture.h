#pragma once
// The report a call shows through the engine, saved and printed into a PDF: its text lines.

#include "shared/report/ReportBinding.h"

#include "report/form/DocRepForm.h"

#include "platform/testing/PdfText.h"
#include "platform/text/Encoding.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

inline QStringList CapturedReportLines(const std::function<void()>& show)
{
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("report.xml"));
    QTimer saver;
    saver.setInterval(20);
    QObject::connect(&saver, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->findChild<QWidget*>(QStringLiteral("DocRepGrid"))) {
                Repcore.SaveToFile(ToWin1251(saved).constData());
                window->close();
            }
    });
    saver.start();
    show();
    saver.stop();
    UnloadReportLibrary();
    TDocRepForm form;
    if (!form.LoadFile(saved, -1))
        return {};
    form.PrintOutputFile = folder.filePath(QStringLiteral("report.pdf"));
    form.PrintAll();
    return PdfTextLines(form.PrintOutputFile);
}
