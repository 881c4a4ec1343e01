/*
 * Prepares an emptied set of water tables for each test and gives it one systems window to drive.
 * SetUp builds on the shell fixture's database, points the module's global settings at it, opens
 * the module data and then clears the tables. A test normally adds its rows with fill, calls open,
 * and only then choose, which needs an existing window. TearDown goes in the reverse order:
 * window, module data, shell fixture.
 */
#pragma once
// A water systems window of the test enterprise on an embedded database with the module's data open.

#include "modules/water/ui/HydroShow.h"
#include "modules/water/ui/WPrS.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/forms/tests/ShellFixture.h"

#include <QComboBox>
#include <initializer_list>
#include <memory>

namespace hydrouse {

class SystemsWindow : public ShellFixture
{
protected:
    void SetUp() override
    {
        // Must come first, since the folder and the database used below belong to the base
        // fixture.
        ShellFixture::SetUp();
        InstallModuleHooks();
        ProgramPath = folder.path() + QLatin1Char('/');
        DBName = db->Path();
        CurKODP = kodp;
        CurRegion = QStringLiteral("50");
        CurYear = 2024;
        mdm::OpenModuleData();
        // The deletes go through the module's own connection, so they have to follow
        // OpenModuleData.
        mdm::DM->ExecSQL(QStringLiteral("delete from WP_SYS"));
        mdm::DM->ExecSQL(QStringLiteral("delete from WP_SYS11"));
        for (const char* table : {"WATER_OBJ", "WATER_OBJ_EQUIP", "WATER_OBJ_VOLUME", "WP_SYS11YEAR", "WP_SYS_EQUIP",
                                  "WP_SYS_EQUIP_POVDATE", "WP_SYS_VAL", "WP_SYS31", "WP_POTR"})
            mdm::DM->ExecSQL(QStringLiteral("delete from ") + QLatin1String(table));
    }
    void TearDown() override
    {
        window.reset();
        // Closes until the count reaches zero, so that opens added by a test do not carry over
        // into the next.
        while (mdm::ModuleDataUseCount > 0)
            mdm::CloseModuleData();
        ShellFixture::TearDown();
    }
    TFWPrS& open(const QString& kindList = QStringLiteral("0,1,2,3,4"))
    {
        // A second call replaces the window, so a reference returned earlier is no longer valid.
        window = std::make_unique<TFWPrS>();
        window->SetWorkContext(kodp, QStringLiteral("50"), 2024);
        window->KindList = kindList;
        window->FillInsertKindMenu(kindList);
        window->ShowSystemKinds(kindList);
        return *window;
    }
    QString value(const QString& select) { return mdm::DM->GetSQL(select); }
    // Empties the tables, then runs the statements (UTF-8 texts), in order.
    static void fill(std::initializer_list<const char*> tables, std::initializer_list<const char*> statements)
    {
        for (const char* table : tables)
            mdm::DM->ExecSQL(QStringLiteral("delete from ") + QLatin1String(table));
        // Runs after all the deletes, in the given order, so a later statement can rely on rows
        // from an earlier one.
        for (const char* statement : statements)
            mdm::DM->ExecSQL(QString::fromUtf8(statement));
    }
    void choose(const QString& kindText)
    {
        window->CB1->setCurrentText(kindText);
        // The change handler is called directly after the text is set.
        window->CB1Change();
    }

    const QString kodp = QStringLiteral("0000077");
    std::unique_ptr<TFWPrS> window;
};

}   // namespace hydrouse
