#pragma once
// A fresh database with the demo region and the demo enterprises, and a module's form for the
// navigator to dock.

#include "shared/nav/RFormObj.h"

#include "shared/forms/VestraForm.h"

#include "platform/db/SqlScript.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

class DemoDatabase : public ::testing::Test
{
public:
    void SetUp() override
    {
        TSqlScript script(db.Database());
        for (const char* file : {"db/reference/001-regions.sql", "db/demo/001-enterprise.sql", "db/demo/002-navigator.sql"})
            script.ExecuteFile(SourcePath(QString::fromLatin1(file)));
    }

    TempDatabase db;
};

// A module's form: a label that shows what it was asked to read.
class THostForm : public TVestraForm
{
public:
    THostForm()
    {
        setWindowTitle(QStringLiteral("Сведения о выбросах"));
        DocPanel = new QWidget(this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(DocPanel);
        Shown = new QLabel(DocPanel);
        (new QVBoxLayout(DocPanel))->addWidget(Shown);
    }
    QLabel* Shown;
};

// Runs body once the navigator is up and modal, then closes it.
inline void WhileShown(TRFormObj& navigator, std::function<void(TRF*)> body)
{
    navigator.OnBeforeShow = [body](TRFormObj* sender) {
        QTimer::singleShot(0, sender, [sender, body] {
            TRF* window = sender->Window();
            body(window);
            window->close();
        });
    };
}
