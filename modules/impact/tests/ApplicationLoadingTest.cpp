// Application documents loaded back: the demo shop's document of version 1.8 loads from a folder
// into a database with only the reference data, creating its enterprise and restoring every section
// so that the document written there again says the same; loading it once more without deletion
// changes nothing; and the documents that are refused say why.

#include "ApplicationDocumentsWindowFixture.h"

#include "modules/impact/ui/ImpactregZ1.h"
#include "modules/impact/ui/ImpactregZ2.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/db/SqlScript.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/host/Library.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Answers the loading's windows as they come: the mode dialog with its item, the protocol it shows
// at the end, the restore list, and every message box (its text kept).
class TLoadingAnswers
{
public:
    explicit TLoadingAnswers(int mode) : mode_(mode)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

    int RestoreAnswer = TFImpactregZ1::KeepRows;
    QString Protocol;
    QStringList Messages;
    bool Checked = false;   // the application window was shown for checking

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* dialog = qobject_cast<TFImpactregZ2*>(modal)) {
            if (dialog->Mode() == TFImpactregZ2::NoMode) {
                QTest::mouseClick(dialog->RadioGroup1->Item(mode_), Qt::LeftButton, {}, QPoint(5, 5));
            } else if (dialog->Mode() == TFImpactregZ2::WholeFolder) {
                Protocol = dialog->Memo4->toPlainText();
                dialog->ExitButton->click();
            } else {
                dialog->LoadButton->click();
            }
        } else if (auto* list = qobject_cast<TFImpactregZ1*>(modal)) {
            list->SelectAll();
            list->done(RestoreAnswer);
        } else if (auto* checked = qobject_cast<TFImpactregZ*>(modal)) {
            Checked = true;
            checked->reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Messages << box->text();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();   // a question answers the button clicked
            else
                box->done(QMessageBox::Ok);
        }
    }

    int mode_;
    QTimer timer_;
};

// The rows of a table that the loading writes, as text, in a stable order.
QStringList Rows(const QString& select, const QVariantList& params)
{
    QStringList rows;
    for (const QVariantList& row : DM->SelectRows(select, params)) {
        QStringList values;
        for (const QVariant& v : row)
            values << v.toString();
        rows << values.join(QLatin1Char('|'));
    }
    rows.sort();
    return rows;
}

// What the loading restores of an enterprise, without the identifiers it makes anew.
QStringList Restored(const QString& code)
{
    const QString selects[] = {
        QStringLiteral("select snaz,pnaz,inn,regr,kpp,ok29,okveds,territory,dateve from b0002 where kod=:k"),
        QStringLiteral("select id,oktmo,postcode,region,rayon,city,village,street,house,corpus,apartment,address from "
                       "addresses where nucode=:k"),
        QStringLiteral("select fio,ndolj,phone,dok from sprdolj where kodp=:k"),
        QStringLiteral("select kt,kp,pn,po,kbas,ekol,obor,monit from eren16 where kodp=:k"),
        QStringLiteral("select num,shirg,shirm,round(shirs,2),dolgg,dolgm,round(dolgs,2) from erenkoor where kodp=:k"),
        QStringLiteral("select organ_gee,exp_nmb_concl,exp_data_concl from expert_object where kodp=:k"),
        QStringLiteral("select nt,num,p2,p3,p4,p5,p6,p7,p8,p12,p14 from pek where kodp=:k and nt in (2,51,52,53)"),
        QStringLiteral("select kod34,kei,prmosh from sprppr where kodp=:k"),
        QStringLiteral("select numreg,datev,datebegin,dateend,organ from razrvbr where kodp=:k"),
        QStringLiteral("select niz,nkiz,tiz,vs,di,te,sk,ob,gn1,gn2,techproc from b0302 where kodp=:k and year_=0"),
        QStringLiteral("select niz,kdzv,mos,mog from b0304 where kodp=:k and year_=0"),
        QStringLiteral("select nras,dateo,dateb,datee from water_permit_list where kodp=:k"),
        QStringLiteral("select id,num,naim,okato,place,wind,gk_dl_g,gk_sh_g from water_obj where kodp=:k"),
        QStringLiteral("select idwo,kzw,bp,round(cy,6) from water_qual where kodp=:k"),
        QStringLiteral("select limn,limd1,limd2,limd3 from waste_pmain where kodp=:k"),
        QStringLiteral("select groro,pname,okaton,bnp,kos from poligons where kodp=:k"),
        QStringLiteral("select s.kl_op,round(s.kolt,6),k.ktv786 from poligonso s join poligons p on p.id=s.id1 join "
                       "klotx k on k.id=s.id2 where p.kodp=:k"),
        QStringLiteral("select id from nu_attr where code=:k"),
    };
    QStringList restored;
    for (const QString& select : selects)
        restored << select.section(QLatin1Char(' '), 1, 1) + QLatin1Char(':') +
                        Rows(select, {code}).join(QLatin1Char(';'));
    return restored;
}

// A document's text without what changes with the moment and the enterprise's code.
QString Comparable(QString text)
{
    static const QRegularExpression moment(QStringLiteral("ExpDate=\"[^\"]*\""));
    static const QRegularExpression ids(QStringLiteral("<(ID_(ORG|EO|EDO|WO|WSO|ED|WD|WSD))>[^<]*</ID_[A-Z]+>"));
    return text.replace(moment, QString()).replace(ids, QStringLiteral("<\\1/>"));
}

// The lines of one text that the other lacks, each marked with the text it is in ("<" or ">").
QString LinesApart(const QString& one, const QString& other)
{
    const QStringList a = one.split(QStringLiteral("\r\n")), b = other.split(QStringLiteral("\r\n"));
    QStringList apart;
    for (const QString& line : a)
        if (!b.contains(line))
            apart << QStringLiteral("< ") + line;
    for (const QString& line : b)
        if (!a.contains(line))
            apart << QStringLiteral("> ") + line;
    return apart.join(QLatin1Char('\n'));
}

class ApplicationLoading : public ApplicationDocuments
{
protected:
    static void SetUpTestSuite()
    {
        ApplicationDocuments::SetUpTestSuite();
        Fresh = new TempDatabase;
        RunScriptFolder(Fresh->Database(), SourcePath(QStringLiteral("db/reference")));
        TSqlScript(Fresh->Database()).ExecuteFile(SourcePath(QStringLiteral("db/demo/082-impact-loading.sql")));
        // the waste catalogue knows the shop's sludge
        TSqlScript(Fresh->Database())
            .Execute(QStringLiteral("insert into klor (id, ktv, ktv786, name786, kl_op) values (1, '31211201394', "
                                    "'31211201394', 'Шлам очистки сточных вод производства аммиака', 4);"));
    }
    static void TearDownTestSuite()
    {
        delete Fresh;
        Fresh = nullptr;
        ApplicationDocuments::TearDownTestSuite();
    }

    void SetUp() override
    {
        ApplicationDocuments::SetUp();
        // the disposal object with the register number that keys it in a document
        DM->ExecQuerySQL(QStringLiteral("update poligons set groro='50-00001-Х-00001-010125' where id=906361"));
        DM->MainTR.CommitRetaining();
        // the recording bridge notes the change notice
        ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    }
    // The document of version 1.8 (longitude first) written by a window on the module's enterprise.
    static QString writeDocument(const QTemporaryDir& folder)
    {
        TFImpactregZ window;
        window.show();
        window.RFOpenBase();
        window.ChooseDocumentFile = [&](const QString&) { return folder.filePath(QStringLiteral("x.xml")); };
        TMessageBoxSeen told;
        WhenMessageBox(told);
        window.N15Click();
        EXPECT_EQ(told.Text, QString());
        QString name;
        onlyFile(folder, name);
        return folder.filePath(name);
    }

    // The module works on the database of the schema and the reference data only from now on.
    static void useFreshDatabase()
    {
        while (DM)
            ReleaseDataModule();
        AcquireDataModule([](TDM& dm) {
            dm.ConnectDatabase(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), Fresh->Path());
        });
    }
    static inline TempDatabase* Fresh = nullptr;   // made once: the schema takes its time
};

}   // namespace

TEST_F(ApplicationLoading, TheDemoDocumentLoadsIntoAnEmptyDatabaseAndSaysTheSameWrittenAgain)
{
    QTemporaryDir folder;
    const QString document = writeDocument(folder);
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    file.close();
    ASSERT_TRUE(written.contains(QStringLiteral("<OBJ_ORD_NUMB>")));
    useFreshDatabase();
    const auto element = [&](const QString& name) {
        return written.section(QLatin1Char('<') + name + QLatin1Char('>'), 1, 1).section(QLatin1Char('<'), 0, 0);
    };
    const QString code = element(QStringLiteral("INN")) + element(QStringLiteral("ADDF_INDEX"));
    TFImpactregZ window;
    window.ChooseLoadFolder = [&] { return folder.path(); };
    {
        TLoadingAnswers answers(TFImpactregZ2::WholeFolder);
        window.LoadApplicationsFromFiles();
        EXPECT_EQ(answers.Messages, QStringList());
        EXPECT_TRUE(answers.Protocol.startsWith(QStringLiteral("Будет создано предприятие ") + code))
            << qPrintable(answers.Protocol);
        EXPECT_TRUE(answers.Protocol.endsWith(QStringLiteral("Данные предприятия успешно загружены")))
            << qPrintable(answers.Protocol);
    }
    EXPECT_EQ(IR.Factory, code);
    const auto lastCall = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall");
    ASSERT_TRUE(lastCall);
    EXPECT_EQ(QString::fromLatin1(lastCall()), QStringLiteral("changeNu|") + code + QLatin1Char('|') + IR.Region);

    // what the document does not carry: the territory of the applicant's address (the file's name
    // takes it) and the authority the application goes to (the root's attribute)
    DM->ExecQuerySQL(QStringLiteral("update addresses set okato='46409000000' where nucode=:k and id=2"), {code});
    DM->ExecQuerySQL(QStringLiteral("update b0002 set kodrpn='050' where kod=:k"), {code});
    DM->MainTR.CommitRetaining();
    QTemporaryDir again;
    const QString rewritten = [&] {
        QFile file(writeDocument(again));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    // What differs is what the loading rules make of it: street items keep the writer's "д. " before
    // the house; the new enterprise is its own applicant, so the object's address is the applicant's
    // and the object's activity list replaces the applicant's other codes; the organisational form's
    // name is not read back (only its code is); the register's source code
    // (ISKI) is not in the document; and an outlet's mass read back as a concentration (÷ volume /
    // 1 000 000) is written again as volume × concentration / 1 000 000 000.
    const QString changed = QStringLiteral(
        "< <ADDJ_STREET>ул. Заводская, д. 1</ADDJ_STREET>\n< <ADDF_STREET>ул. Заводская, д. 1</ADDF_STREET>\n"
        "< <OKOPF_NAME>Непубличные акционерные общества</OKOPF_NAME>\n"
        "< <OKVED_CODE>20.14</OKVED_CODE>\n< <OKVED_CODE>20.13</OKVED_CODE>\n"
        "< <OKATO>46759000</OKATO>\n< <ADDR_EO>142400, Московская область, г. Ногинск, ул. Заводская, д. 5</ADDR_EO>\n"
        "< <OKATO>46759000</OKATO>\n< <ADDR_EDO>142400, Московская область, г. Ногинск, ул. Заводская, д. 5</ADDR_EDO>\n"
        "< <ISKI>4600В000101000000</ISKI>\n"
        "< <OKATO>46759000</OKATO>\n< <ADDR_EDO>142400, Московская область, г. Ногинск, ул. Заводская, д. 5</ADDR_EDO>\n"
        "< <ISKI>4600В000101000000</ISKI>\n< <OWF_SBG>0.0001825</OWF_SBG>\n"
        "> <ADDJ_STREET>ул. Заводская, д. д. 1</ADDJ_STREET>\n> <ADDF_STREET>ул. Заводская, д. д. 1</ADDF_STREET>\n"
        "> <OKATO>46709000</OKATO>\n> <ADDR_EO>Московская область, г. Дзержинский, ул. Заводская, д. д. 1</ADDR_EO>\n"
        "> <OKATO>46709000</OKATO>\n> <ADDR_EDO>Московская область, г. Дзержинский, ул. Заводская, д. д. 1</ADDR_EDO>\n"
        "> <OKATO>46709000</OKATO>\n> <ADDR_EDO>Московская область, г. Дзержинский, ул. Заводская, д. д. 1</ADDR_EDO>\n"
        "> <OWF_SBG>0.0000002</OWF_SBG>");
    EXPECT_EQ(LinesApart(Comparable(written), Comparable(rewritten)), changed);

    // "Выполнить без удаления" with the same document matches every row
    const QStringList before = Restored(code);
    {
        TLoadingAnswers answers(TFImpactregZ2::FileByFile);
        window.ChooseLoadFile = [&] { return document; };
        window.RFOpenBase();
        window.XML2Click();
        EXPECT_EQ(answers.Messages, QStringList());
    }
    EXPECT_EQ(Restored(code), before);
}

namespace {

// A document of the applicant alone: ORG_INFO with the texts given (already escaped).
void WriteDocument(const QString& path, const QString& root, const QString& orgInfo)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<") + root + QStringLiteral(" Version=\"1.8\">"
               "<ORG_INFO>") + orgInfo + QStringLiteral("</ORG_INFO></") + root + QStringLiteral(">\r\n")).toUtf8());
}

}   // namespace

TEST_F(ApplicationLoading, AFolderCreatesItsEnterprisesAndReportsWhatItRefuses)
{
    QTemporaryDir folder;
    const QString shortName = QString(70, QChar(0x0416));   // "ЖЖЖ..."
    WriteDocument(folder.filePath(QStringLiteral("a.XML")), QStringLiteral("DATA_PACKET_NI"),
                  QStringLiteral("<FNAME>Полное</FNAME><SNAME>") + shortName +
                      QStringLiteral("</SNAME><INN>7712345678901</INN><ADDF_OKATO>46000123</ADDF_OKATO>"
                                     "<ADDF_INDEX>140001</ADDF_INDEX>"));
    WriteDocument(folder.filePath(QStringLiteral("b.xml")), QStringLiteral("DATA_PACKET_NI"),
                  QStringLiteral("<INN>7700000001</INN><ADDF_OKATO>99999000</ADDF_OKATO><ADDF_INDEX>1</ADDF_INDEX>"));
    WriteDocument(folder.filePath(QStringLiteral("c.xml")), QStringLiteral("response"), QString());
    WriteDocument(folder.filePath(QStringLiteral("d.txt")), QStringLiteral("DATA_PACKET_NI"), QString());
    TFImpactregZ window;
    window.ChooseLoadFolder = [&] { return folder.path(); };
    {
        TLoadingAnswers answers(TFImpactregZ2::WholeFolder);
        window.LoadApplicationsFromFiles();
        EXPECT_EQ(answers.Messages, QStringList());
        const QString code = QStringLiteral("771234567890140001");
        EXPECT_EQ(answers.Protocol.split(QLatin1Char('\n')),
                  (QStringList{QStringLiteral("Будет создано предприятие ") + code + QLatin1Char(' ') + shortName +
                                   QStringLiteral(" (Полное) ИНН 7712345678901 в регионе Московская область"),
                               QStringLiteral("Данные предприятия успешно загружены"),
                               QStringLiteral("XML-документ содержит неизвестной ОКТМО (99999000)!"),
                               QStringLiteral("XML-документ не является заявкой!")}));
        EXPECT_EQ(Rows(QStringLiteral("select snaz,inn,pnaz from b0002 where kod=:k"), {code}),
                  QStringList{shortName.left(60) + QStringLiteral("|771234567890|Полное")});
        EXPECT_EQ(Rows(QStringLiteral("select ngdu from spisokkr where kodp=:k"), {code}), QStringList{QStringLiteral("50")});
        EXPECT_EQ(Rows(QStringLiteral("select kodpz,kt,kp from eren16 where kodp=:k"), {code}),
                  QStringList{code + QStringLiteral("|00|0000")});
    }

    // an empty folder says so
    QTemporaryDir empty;
    window.ChooseLoadFolder = [&] { return empty.path(); };
    TLoadingAnswers none(TFImpactregZ2::WholeFolder);
    window.LoadApplicationsFromFiles();
    EXPECT_EQ(none.Protocol, QStringLiteral("В выбранном каталоге не обнаружено XML-файлов"));
}

TEST_F(ApplicationLoading, FromTheMenuAnotherDocumentLoadsNothingAndStillTellsTheHost)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("other.xml"));
    WriteDocument(path, QStringLiteral("response"), QStringLiteral("<SNAME>x</SNAME>"));
    TFImpactregZ window;
    window.RFOpenBase();
    const QStringList before = Restored(Shop);
    window.ChooseLoadFile = [&] { return path; };
    {
        TLoadingAnswers answers(TFImpactregZ2::Quit);
        answers.RestoreAnswer = QDialog::Accepted;
        window.XML2->trigger();
        EXPECT_EQ(answers.Messages, QStringList{QStringLiteral("XML-документ не является заявкой!")});
    }
    EXPECT_EQ(Restored(Shop), before);
    const auto lastCall = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall");
    ASSERT_TRUE(lastCall);
    EXPECT_EQ(QString::fromLatin1(lastCall()), QStringLiteral("changeNu|") + Shop + QStringLiteral("|50"));

    // a file that is no XML says where it fails and writes nothing
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<DATA_PACKET_NI><ORG_INFO>");
    broken.close();
    TLoadingAnswers parser(TFImpactregZ2::Quit);
    window.XML2Click();
    ASSERT_EQ(parser.Messages.size(), 1);
    EXPECT_TRUE(parser.Messages.first().contains(QStringLiteral("other.xml"))) << qPrintable(parser.Messages.first());
    EXPECT_EQ(Restored(Shop), before);
}

TEST_F(ApplicationLoading, TheImpactSectionsReadTheirValuesAndReplaceOnlyTheirRows)
{
    DM->ExecQuerySQL(QStringLiteral("insert into water_obj (id, kodp, num, klass, reg) values (12345, :k, 1234, 2, '50')"),
                     {Shop});
    DM->MainTR.CommitRetaining();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("impact.xml"));
    WriteDocument(
        path, QStringLiteral("DATA_PACKET_NI"),
        QStringLiteral(
            "<EMISS_DEP_OBJECT><OBJ_ORD_NUMB>7</OBJ_ORD_NUMB><EO_TYPE>1</EO_TYPE><OBJ_AREA_TYPE>5</OBJ_AREA_TYPE>"
            "<EO_DIAMETER>150</EO_DIAMETER><OREG_EMISS_FACT><KDZV>0303</KDZV><OEF_MOG>1,5</OEF_MOG></OREG_EMISS_FACT>"
            "<OREG_EMISS_FACT><KDZV>9999</KDZV><OEF_MOG>2</OEF_MOG></OREG_EMISS_FACT></EMISS_DEP_OBJECT>"
            "<EMISS_DEP_OBJECT><OBJ_ORD_NUMB>8</OBJ_ORD_NUMB><EO_TYPE>2</EO_TYPE></EMISS_DEP_OBJECT>"
            "<WATER_OBJECT><OBJ_ORD_NUMB>7</OBJ_ORD_NUMB><OWF_LIMG>1000</OWF_LIMG><OWF_SVLIMG>0</OWF_SVLIMG>"
            "<FISH_CAT>1</FISH_CAT><DRINK_WTS>false</DRINK_WTS><OBJ_EXPLOITATION>4</OBJ_EXPLOITATION>"
            "<OREG_WATER_FACT><KZW>30</KZW><OWF_SBG>0.5</OWF_SBG></OREG_WATER_FACT></WATER_OBJECT>"
            "<WATER_OBJECT><OBJ_ORD_NUMB>8</OBJ_ORD_NUMB><DRINK_WTS>true</DRINK_WTS></WATER_OBJECT>"
            "<WASTE_OBJECT><GRORO_NUM>50-1</GRORO_NUM><OBJ_EXPLOITATION>4</OBJ_EXPLOITATION></WASTE_OBJECT>"
            "<WASTE_OBJECT><GRORO_NUM>50-2</GRORO_NUM><OBJ_EXPLOITATION>3</OBJ_EXPLOITATION></WASTE_OBJECT>"
            // the layout of version 1.6: the lists inside the object give these sections nothing
            "<EMISS_OBJECT><EMISS_DEP_OBJECT><OBJ_ORD_NUMB>9</OBJ_ORD_NUMB></EMISS_DEP_OBJECT></EMISS_OBJECT>"));
    TFImpactregZ window;
    window.RFOpenBase();
    window.ChooseLoadFile = [&] { return path; };
    TLoadingAnswers answers(TFImpactregZ2::Quit);
    answers.RestoreAnswer = QDialog::Accepted;   // with deletion
    window.XML2Click();
    EXPECT_EQ(answers.Messages, QStringList());
    const QVariantList shop{Shop};
    EXPECT_EQ(Rows(QStringLiteral("select niz,tiz,di from b0302 where kodp=:k and year_=0"), shop),
              (QStringList{QStringLiteral("7|4|1.5"), QStringLiteral("8|3|")}));
    EXPECT_EQ(Rows(QStringLiteral("select niz,kdzv,mog from b0304 where kodp=:k and year_=0"), shop),
              QStringList{QStringLiteral("7|0303|1.5")});
    EXPECT_EQ(Rows(QStringLiteral("select id,klass,wind from water_obj where kodp=:k"), shop),
              (QStringList{QStringLiteral("12345|2|"), QStringLiteral("71|1|1"), QStringLiteral("81|1|0")}));
    EXPECT_EQ(Rows(QStringLiteral("select idwo,kzw,bp,cy from water_qual where kodp=:k and idwo=71"), shop),
              QStringList{QStringLiteral("71|30|0|500")});
    EXPECT_EQ(Rows(QStringLiteral("select p10,p7,p8 from pek where kodp=:k and nt=55 and p10='71'"), shop),
              QStringList{QStringLiteral("71|3|2")});
    EXPECT_EQ(Rows(QStringLiteral("select groro,kos from poligons where kodp=:k"), shop),
              (QStringList{QStringLiteral("50-1|6"), QStringLiteral("50-2|")}));
}

TEST_F(ApplicationLoading, FileByFileTheUserConfirmsTheNewEnterpriseAndMayCheckIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("one.xml"));
    WriteDocument(path, QStringLiteral("DATA_PACKET_NI"),
                  QStringLiteral("<FNAME>Общество</FNAME><SNAME>ООО</SNAME><INN>7700000002</INN>"
                                 "<ADDF_OKATO>46000000</ADDF_OKATO><ADDF_INDEX>140002</ADDF_INDEX><KPP>770001001</KPP>"));
    TFImpactregZ window;
    QStringList files{path};
    window.ChooseLoadFile = [&] { return files.isEmpty() ? QString() : files.takeFirst(); };
    TLoadingAnswers answers(TFImpactregZ2::FileByFile);
    window.LoadApplicationsFromFiles();
    EXPECT_EQ(answers.Messages,
              (QStringList{QStringLiteral("Данные предприятия успешно загружены\r\nБудете проверять данные предприятия?"),
                           QStringLiteral("Продолжить загрузку данных?")}));
    EXPECT_TRUE(answers.Checked);
    EXPECT_EQ(Rows(QStringLiteral("select snaz,kpp from b0002 where kod=:k"), {QStringLiteral("7700000002140002")}),
              QStringList{QStringLiteral("ООО|770001001")});
}
