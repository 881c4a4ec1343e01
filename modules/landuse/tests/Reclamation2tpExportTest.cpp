// The XML export of the form 2-TP (reclamation) from the windows over the test database: the 2-TP
// window writes either format into the chosen folder under the name of the moment, its card left
// open; the land-use window offers it in task 6 after the export parameters; what stops before a
// file exists leaves none.

#include "LanduseFixture.h"

#include "modules/landuse/nav/LandRFormObj.h"
#include "modules/landuse/nav/RegionMapScheme.h"
#include "modules/landuse/ui/Landuse2tp.h"
#include "modules/landuse/ui/LanduseMn.h"
#include "modules/landuse/ui/LanduseVig.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/testing/GoldenDocument.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

using namespace landuse;

namespace {

const QString Company = QStringLiteral("0000001");

class Reclamation2tpExportTest : public LanduseFixture
{
public:
    static void SetUpTestSuite()
    {
        LanduseFixture::SetUpTestSuite();
        for (const char* statement : {
                 "update B0002 set PNAZ = 'Акционерное общество \"Завод\"', INN = '5001000001', REGR = '1025000000001', "
                 "DATEREGINN = '2002-03-07', OK29 = '08.12', KODRPN = '077' where KOD = '0000001'",
                 "insert into ADDRESSES (NUCODE, ID, OKTMO, POSTCODE, CITY, STREET, HOUSE, ADDRESS) values ('0000001', 0, "
                 "'46704000', '143900', 'г. Балашиха', 'ул. Мира', '1', 'г. Балашиха, ул. Мира, 1')",
                 "insert into ADDRESSES (NUCODE, ID, ADDRESS) values ('0000001', 1, 'Карьер, 12 км')",
                 "insert into ADDRESSES (NUCODE, ID, OKATO, OKTMO, POSTCODE, CITY, STREET, HOUSE, ADDRESS) values ('0000001', 2, "
                 "'46206000000', '46706000', '143901', 'г. Балашиха', 'ш. Энтузиастов', '5', 'ш. Энтузиастов, 5')",
                 // the first shop has its legal address only; the second none
                 "insert into ADDRESSES (NUCODE, ID, OKTMO, ADDRESS) values ('0000001001', 0, '46704000', 'юр')",
                 "insert into ZEMUCHREC (ID, KODP, REG, NAME, YEARNAR, PLOSH, PLOSHOT, PRICHNAR, CELI) values "
                 "(700, '0000001001', '45', '1', 2020, 7, 2, 'при строительных работах', 1)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void TearDown() override
    {
        ForgetModalWatches();
        twoTp.reset();
        main.reset();
        DM->MainTR.Rollback();
        LanduseFixture::TearDown();
    }

    template <class Window>
    void navigate(Window& window, const QString& kodp)
    {
        auto* navigator = new landuse::TRFormObj(&window);
        navigator->Factory = kodp;
        navigator->Region = QStringLiteral("45");
        navigator->Year = QStringLiteral("2024");
        window.RF = navigator;
        window.RFOpenBase();
    }
    TFLanduse2tp& openTwoTp(const QString& kodp)
    {
        twoTp = std::make_unique<TFLanduse2tp>(nullptr, false);
        navigate(*twoTp, kodp);
        twoTp->ChooseDocumentFile = chooser();
        return *twoTp;
    }
    TFLanduseMn& openMain(int task)
    {
        main = std::make_unique<TFLanduseMn>(nullptr, task, false);
        navigate(*main, Company);
        main->ChooseDocumentFile = chooser();
        return *main;
    }
    // The dialog answers a typed name in the folder; Cancel makes it answer nothing.
    TChooseDocumentFile chooser()
    {
        return [this](const QString& name) {
            proposed.append(name);
            return cancel ? QString() : folder.filePath(QStringLiteral("typed.xml"));
        };
    }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files); }
    QString onlyText()
    {
        const QStringList names = files();
        EXPECT_EQ(names.size(), 1) << qPrintable(names.join(QLatin1Char(' ')));
        QFile file(folder.filePath(names.value(0)));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray bytes = file.readAll();
        ExpectWellFormed(bytes, qPrintable(names.value(0)));
        file.remove();
        return QString::fromUtf8(bytes);
    }

    QTemporaryDir folder;
    QStringList proposed;
    bool cancel = false;
    std::unique_ptr<TFLanduse2tp> twoTp;
    std::unique_ptr<TFLanduseMn> main;
};

}   // namespace

TEST_F(Reclamation2tpExportTest, TheTwoTpWindowWritesBothFormatsUnderTheNameOfTheMoment)
{
    TFLanduse2tp& w = openTwoTp(Company);
    w.Edit1->setText(QStringLiteral("Эколог"));
    w.Edit2->setText(QStringLiteral("Иванова Анна"));
    ASSERT_EQ(w.N1101->menu()->actions(), (QList<QAction*>{w.N1101New, w.ToolButton7}));
    TMessageBoxSeen told;
    WhenMessageBox(told);   // none is expected
    w.N1101->trigger();
    EXPECT_EQ(told.Text, QString());
    ASSERT_EQ(proposed.size(), 1);
    // the quotes of the short name leave the name; the typed name counts for its folder only
    EXPECT_TRUE(proposed[0].startsWith(QStringLiteral("46_онв_АО Завод_"))) << qPrintable(proposed[0]);
    const QStringList names = files();
    ASSERT_EQ(names.size(), 1);
    EXPECT_TRUE(names[0].startsWith(QStringLiteral("46_онв_АО Завод_"))) << qPrintable(names[0]);
    const QString newer = onlyText();
    for (const char* line : {"<report_year type=\"integer\">2024</report_year>", "<oktmo>46000000</oktmo>",
                             "<work_position>Эколог</work_position>", "<surname>Иванова</surname>\r\n<name>Анна</name>",
                             // the shop's plot disturbed in 2020, 7 ha of it 2 worked out, under construction
                             "<string_code>01</string_code>\r\n<name>Наличие нарушенных земель на 01.01.20__ всего</name>\r\n"
                             "<total_hactare>7,00000</total_hactare>\r\n<development_mineral>0,00000</development_mineral>\r\n"
                             "<leakage_during_transit>0,00000</leakage_during_transit>\r\n"
                             "<during_construction_work>7,00000</during_construction_work>"})
        EXPECT_TRUE(newer.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(w.ds1->Active());   // the window's card stays open

    w.ToolButton7->trigger();
    const QString older = onlyText();
    for (const char* line : {"<DATA_PACKET_NI Version=\"1.8\" Program=\"Вестра 7.0\"", "DocType=\"25\" RPN_TO=\"077\"",
                             "<DOC_YEAR>2024</DOC_YEAR>", "<ADDR_STR>Карьер, 12 км</ADDR_STR>",
                             "<LANDS_DISTURB_TYPE>3</LANDS_DISTURB_TYPE>\r\n<LANDS_DISTURB_BEGIN_ALL>7,00000</LANDS_DISTURB_BEGIN_ALL>"})
        EXPECT_TRUE(older.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(older.endsWith(QStringLiteral("</RPT_2TP_RECULT>\r\n</ORG_INFO>\r\n</DATA_PACKET_NI>\r\n")));
    EXPECT_TRUE(w.ds1->Active());
}

TEST_F(Reclamation2tpExportTest, WhatStopsBeforeTheFileLeavesNone)
{
    const struct
    {
        const char* Case;
        QString Kodp;
        bool Cancel;
        bool NewFormat;
        bool Asked;   // whether the save dialog came
        QString Message;
    } cases[] = {
        {"no legal address", QStringLiteral("0000001002"), false, true, false,
         QStringLiteral("Не задан юридический адрес природопользователя")},
        {"no actual address", QStringLiteral("0000001001"), false, false, false,
         QStringLiteral("Не задан фактический адрес природопользователя")},
        {"the save dialog cancelled", Company, true, true, true, QString()},
        // the newer format's message with its Latin M
        {"no OKTMO of the actual address", Company, false, true, true, QStringLiteral("Не задано ОКТ") + QLatin1Char('M') + QStringLiteral("О")},
        {"no OKATO of the actual address", Company, false, false, true, QStringLiteral("Не задано ОКАТО")},
    };
    for (const auto& c : cases) {
        DM->ExecQuerySQL(QStringLiteral("update ADDRESSES set OKATO = ?, OKTMO = ? where NUCODE = ? and ID = 2"),
                         {c.Message.contains(QStringLiteral("ОКАТО")) ? QVariant() : QVariant(QStringLiteral("46206000000")),
                          c.Message.contains(QLatin1Char('M')) ? QVariant() : QVariant(QStringLiteral("46706000")), Company});
        TFLanduse2tp& w = openTwoTp(c.Kodp);
        proposed.clear();
        cancel = c.Cancel;
        TMessageBoxSeen told;
        WhenMessageBox(told);
        if (c.NewFormat)
            w.N1101->trigger();
        else
            w.ToolButton7->trigger();
        EXPECT_EQ(told.Text, c.Message) << c.Case;
        EXPECT_EQ(proposed.size(), c.Asked ? 1 : 0) << c.Case;
        EXPECT_EQ(files(), QStringList()) << c.Case;
        ForgetModalWatches();
    }
    DM->ExecQuerySQL(QStringLiteral("update ADDRESSES set OKATO = '46206000000', OKTMO = '46706000' where NUCODE = ? and ID = 2"),
                     {Company});
}

TEST_F(Reclamation2tpExportTest, TheLandUseWindowExportsInTask6AfterItsParameters)
{
    EXPECT_FALSE(openMain(1).XML1->isVisible());
    TFLanduseMn& w = openMain(6);
    EXPECT_TRUE(w.XML1->isVisible());
    EXPECT_EQ(w.XML1->menu()->actions(), (QList<QAction*>{w.XML18, w.XML10}));

    // "Отменить": nothing written, the card closed
    WhenModal([](QWidget* window) {
        auto* dialog = qobject_cast<TFLanduseVig*>(window);
        ASSERT_NE(dialog, nullptr);
        dialog->Button2->click();
    });
    w.XML10->trigger();
    EXPECT_EQ(files(), QStringList());
    EXPECT_TRUE(proposed.isEmpty());
    EXPECT_FALSE(DM->DS1.Active());

    // "Принять": the person typed in the dialog goes into the report
    WhenModal([](QWidget* window) {
        auto* dialog = qobject_cast<TFLanduseVig*>(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->KVDBEdit7->text(), QStringLiteral("Департамент по ЦФО"));
        dialog->Edit1->setText(QStringLiteral("Инженер"));
        dialog->Edit2->setText(QStringLiteral("Сидоров С. С."));
        dialog->Button1->click();
    });
    TMessageBoxSeen told;
    WhenMessageBox(told);   // none is expected
    w.XML18->trigger();
    EXPECT_EQ(told.Text, QString());
    const QString older = onlyText();
    EXPECT_TRUE(older.contains(QStringLiteral("<OFFICIAL>Инженер</OFFICIAL>\r\n<FIO_OFFICIAL>Сидоров С. С.</FIO_OFFICIAL>")));
    EXPECT_TRUE(older.contains(QStringLiteral("<ROSPRIR>Департамент по ЦФО</ROSPRIR>")));
    EXPECT_FALSE(DM->DS1.Active());   // closed and cleared after the export
}
