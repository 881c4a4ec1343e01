#pragma once
// The 2-TP (air) test setting: the air module's database with a second enterprise whose card is
// complete and whose inventory of 2010 (sources, emissions, a gas-cleaning unit, permissible
// emissions) fills a form that passes every check; the module's data module open on it and the
// form's data module made fresh for every test.

#include "AirFixture.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/DM2.h"
#include "modules/air/core/F2tpChecks.h"
#include "modules/air/ui/AirModuleData.h"

#include "shared/data/ModuleSettings.h"

#include "platform/data/Field.h"

#include <memory>

inline const QString FormEnterprise = QStringLiteral("0000077");

class F2tpFixture : public AirFixture
{
public:
    static void SetUpTestSuite()
    {
        AirFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into B0002 (KOD, PNAZ, SNAZ, INN, OKPO, OKOH1, ADR, ADRI, OKCM, KOPF, KFS) values ('0000077', "
                 "'ООО \"Северный котельный завод\"', 'ООО \"Севкотел\"', '5000000077', '00000077', '20.14', "
                 "'г. Северск, ул. Заводская, 7', '140077, г. Северск, ул. Заводская, 7', '46409000000', '65', '16')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000077', '50')",
                 "update KLZAV set SOST = 1 where KDZV in ('0303', '0410')",
                 "insert into KLZAV (KDZV, NAMEK, SOST) values ('0330', 'Сера диоксид', 1)",
                 "insert into KLZAV (KDZV, NAMEK, SOST) values ('0337', 'Углерода оксид', 1)",
                 "insert into KLZAV (KDZV, NAMEK, SOST) values ('0301', 'Азота диоксид', 1)",
                 "insert into KLZAV (KDZV, NAMEK, SOST) values ('2902', 'Взвешенные вещества', 2)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NAME, VID) values ('0000077', 2010, 1, '50', 'Котельная', 1)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NAME, VID) values ('0000077', 2010, 2, '50', 'Цех синтеза', 1)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) values ('0000077', 2010, 1, 0, '0330', 3.1234)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) values ('0000077', 2010, 1, 0, '0337', 5.5)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) values ('0000077', 2010, 1, 0, '0301', 2.25)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) values ('0000077', 2010, 2, 0, '0410', 12)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) values ('0000077', 2010, 2, 0, '0303', 2.75)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) values ('0000077', 2010, 2, 0, '2902', 1.5)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) values ('0000077', 2010, 1, -1, '0330', 4)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) values ('0000077', 2010, 2, -1, '0303', 3)",
                 "insert into B0303 (ID, KODP, YEAR_, NIZ, NGOU) values (1, '0000077', 2010, 2, 'Циклон')",
                 "insert into B03031 (ID, KDZV, KPDF) values (1, '2902', 85)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        LinkModuleFolder(folder.path(), {});
        qputenv("VESTRA_MODULE_FOLDER", QFile::encodeName(folder.path()));
        SetModuleFolder();
        InstallAirModuleData();
        DBName = Database->Path();
        DBUser = Database->Database().UserName;
        DBPassword = Database->Database().Password;
        ReadOnlyMode = false;
        SetConnection(DBUser, DBPassword, DBName);
        CurKODP = FormEnterprise;
        SetCurrentRegion(QStringLiteral("50"));
        SetYearPR(2010);
        for (const char* table : {"F2TPR1", "F2TPR2", "F2TPR3", "F2TPR4", "F2TPR5", "F2TPR1NO", "F2TPR3NO", "F2TPR5NO"})
            DM->ExecSQL(QStringLiteral("delete from %1").arg(QString::fromLatin1(table)));
        dm2 = std::make_unique<TDM2>();
    }
    void TearDown() override
    {
        dm2.reset();
        while (ModuleDataUseCount > 0)
            CloseModuleData();
        ReadOnlyMode = false;
        qunsetenv("VESTRA_MODULE_FOLDER");
    }

    // The form of the enterprise filled from its inventory, as "Сформировать из инвентаризации" does.
    static void FillFromInventory()
    {
        for (int section = 1; section <= 5; ++section)
            DM->ExecSQL(QStringLiteral("execute procedure p2tpr%1(:YEAR_, :KODP, :REG)").arg(section),
                        {CurYear, CurKODP, CurRegion});
    }
    // A form whose every figure is 0: the fixed rows of the five sections.
    static void ZeroForm()
    {
        const std::pair<const char*, int> sections[] = {{"F2TPR1", 9}, {"F2TPR3", 3}, {"F2TPR4", 5}, {"F2TPR5", 5}};
        for (const auto& [table, rows] : sections)
            for (int i = 1; i <= rows; ++i)
                DM->ExecSQL(QStringLiteral("insert into %1 (YEAR_, REG, KODP, CA) values (:Y, :R, :K, :CA)")
                                .arg(QString::fromLatin1(table)),
                            {CurYear, CurRegion, CurKODP, QString::fromLatin1(table).right(1).toInt() * 100 + i});
        const int codes[] = {703, 322, 410};
        for (int i = 0; i < 3; ++i)
            SetSection2Row(201 + i, codes[i], 0);
    }
    static void SetSection2Row(int row, int code, double emitted)
    {
        DM->ExecSQL(QStringLiteral("update or insert into F2TPR2 (YEAR_, REG, KODP, CA, C1, C2) values (:Y, :R, :K, :CA, "
                                   ":C1, :C2) matching (YEAR_, REG, KODP, CA)"),
                    {CurYear, CurRegion, CurKODP, row, code, emitted});
    }
    static void SetValue(const char* table, int row, const char* column, double value)
    {
        DM->ExecSQL(QStringLiteral("update %1 set %2 = :V where KODP = :K and CA = :CA")
                        .arg(QString::fromLatin1(table), QString::fromLatin1(column)),
                    {value, CurKODP, row});
    }
    // Opens the card and the five sections of the form's data module.
    void openSections()
    {
        dm2->RefreshFactoryCard();
        for (int section = 1; section <= 5; ++section) {
            dm2->Section(section).Close();
            dm2->Section(section).Open();
        }
    }
    TF2tpSections sections() { return {&dm2->PrTable, &dm2->R1Table, &dm2->R2Table, &dm2->R3Table, &dm2->R5Table}; }
    // Moves the section to its row CA.
    static void GoToRow(TDataSet& section, int row)
    {
        ASSERT_TRUE(section.Locate(QStringLiteral("CA"), row, {}));
    }
    static double Value(TDataSet& section, int row, const char* column)
    {
        section.Locate(QStringLiteral("CA"), row, {});
        return section.FieldByName(QString::fromLatin1(column))->AsFloat();
    }

    // Runs Show, which opens a report window modally: OnShown runs while the window shows, then the
    // window is closed.
    static void WhileReportShown(const std::function<void()>& show, const std::function<void()>& onShown)
    {
        std::function<void(int)> poll = [&poll, &onShown](int triesLeft) {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && window->findChild<QWidget*>(QStringLiteral("DocRepGrid"))) {
                    onShown();
                    window->close();
                    return;
                }
            if (triesLeft > 0)
                QTimer::singleShot(20, [&poll, triesLeft] { poll(triesLeft - 1); });
        };
        QTimer::singleShot(0, [&poll] { poll(200); });
        show();
    }

    QTemporaryDir folder;
    std::unique_ptr<TDM2> dm2;
};
