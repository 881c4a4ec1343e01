// Show's dispatch in the module itself: which window each task opens with what, the checks before
// the registration dialogs, and what is left after a task (no wait window, no data module).

#include "ImpactFixture.h"

#include "modules/impact/ui/ImpactOpeners.h"
#include "modules/impact/ui/ImpactregD.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/ImpactShow.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/forms/MessageForm.h"

#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace impactreg;

namespace {

// Show's task with the test database; "caption|text" of every message box it showed.
QStringList RunTask(const char* factory, const char* region, const char* task)
{
    QStringList boxes;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->windowTitle() + QLatin1Char('|') + box->text();
            box->done(QMessageBox::Ok);
        }
    });
    watch.start(10);
    RunShow(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), ImpactFixture::Database->Path(),
            QString::fromLatin1(factory), QStringLiteral("2024"), QString::fromLatin1(region), QString::fromLatin1(task));
    return boxes;
}

class ShowDispatchTest : public ImpactFixture
{
protected:
    void SetUp() override { IR = TImpactState(); }   // Show makes the data module itself
    void TearDown() override
    {
        for (const char* window : {"TFImpactregM", "TFImpactregReg", "TFImpactregIReg", "TFImpactregGnd",
                                   "TFImpactregZk", "TFImpactregNDT"})
            UnregisterOpener(QString::fromLatin1(window));
        EXPECT_EQ(DM, nullptr);
        EXPECT_EQ(MessageWindow(), nullptr);
    }

    // Records the tasks that reach the window.
    void record(const char* window)
    {
        RegisterOpener(QString::fromLatin1(window), [this, window](const TImpactTask& task) {
            EXPECT_NE(DM, nullptr);
            opened << QStringLiteral("%1 %2 %3 v%4%5")
                          .arg(QString::fromLatin1(window))
                          .arg(task.Task)
                          .arg(task.Caption)
                          .arg(IR.AppType)
                          .arg(IR.ReadOnly ? QStringLiteral(" ro") : QString());
            tasks << task;
            return QStringLiteral("выбрано");
        });
    }

    QStringList opened;
    QList<TImpactTask> tasks;
};

TEST_F(ShowDispatchTest, TasksOpenTheirWindowsWithTheVariantAndReadOnlyFlag)
{
    record("TFImpactregGnd");
    record("TFImpactregM");
    record("TFImpactregZk");
    EXPECT_TRUE(RunTask("0000001001", "46", "5").isEmpty());   // no ";": nothing at all
    EXPECT_TRUE(RunTask("0000001001", "46", "5;").isEmpty());
    EXPECT_TRUE(RunTask("0000001001", "46", "7;2;1;ignored").isEmpty());
    EXPECT_TRUE(RunTask("0000001", "46", "2;1").isEmpty());
    EXPECT_TRUE(RunTask("0000001001", "46", "1;1").isEmpty());
    EXPECT_TRUE(RunTask("0000001001", "46", "2;3").isEmpty());
    EXPECT_TRUE(RunTask("0000001001", "46", "111;1").isEmpty());
    EXPECT_TRUE(RunTask("0000001001", "46", "777;1").isEmpty());   // no window; the wait window goes
    EXPECT_EQ(opened, (QStringList{
                          QStringLiteral("TFImpactregGnd 5 Реестр объектов негативного воздействия v1"),
                          QStringLiteral("TFImpactregGnd 7 Реестр объектов негативного воздействия v2 ro"),
                          QStringLiteral("TFImpactregM 2 Сведения об объектах негативного воздействия на окружающую среду v1"),
                          QStringLiteral("TFImpactregM 1 Сведения об объекте негативного воздействия на окружающую среду v1"),
                          QStringLiteral("TFImpactregM 2 Регистрация объектов негативного воздействия на окружающую среду v3"),
                          QStringLiteral("TFImpactregZk 111 Заявка на получение комплексного экологического разрешения v1"),
                      }));
    ASSERT_EQ(tasks.size(), 6);
    EXPECT_TRUE(tasks[0].Values.value(QStringLiteral("Select")).toString().endsWith(
        QStringLiteral("left join genreg867(b0002.kod,:reg) b on b0002.kod=b.kodp")));
    EXPECT_TRUE(tasks[0].Values.value(QStringLiteral("SelectedEnterprises")).toBool());
    EXPECT_EQ(tasks[5].Navigator.Factory, QStringLiteral("0000001001"));
    EXPECT_TRUE(tasks[5].Navigator.Help_Instruction.endsWith(QStringLiteral("/help/impactreg_norm.chm`impactreg510.htm")));
    EXPECT_TRUE(tasks[5].Values.value(QStringLiteral("PageMode")).toBool());
}

TEST_F(ShowDispatchTest, RegistrationDialogsOnlyForAnObjectAndAPayerWithItsNumber)
{
    record("TFImpactregReg");
    record("TFImpactregIReg");
    const QString caption = QStringLiteral("Объекты негативного воздействия|");
    EXPECT_TRUE(RunTask("0000001001", "", "3;1").isEmpty());
    EXPECT_EQ(RunTask("0000077", "46", "3;1"), QStringList{caption + QStringLiteral("Не задан код предприятия!")});
    EXPECT_EQ(RunTask("0000001", "46", "3;1"), QStringList{caption + QStringLiteral("Это не объект негативного воздействия!")});
    EXPECT_EQ(RunTask("0000009", "46", "4;1"), QStringList{caption + QStringLiteral("Не задан ИНН!")});
    EXPECT_TRUE(RunTask("0000001001", "46203", "3;1;1").isEmpty());
    EXPECT_TRUE(RunTask("0000001", "46", "4;1").isEmpty());
    EXPECT_EQ(opened, (QStringList{QStringLiteral("TFImpactregReg 3 Регистрация объекта в реестре v1 ro"),
                                   QStringLiteral("TFImpactregIReg 4 Регистрация ИНН в реестре v1")}));
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_FALSE(tasks[0].Values.value(QStringLiteral("RegisterVisible")).toBool());
    const QVariantMap& payer = tasks[1].Values;
    EXPECT_EQ(payer.value(QStringLiteral("INN")).toString(), QStringLiteral("7701000001"));
    EXPECT_EQ(payer.value(QStringLiteral("REGN")).toInt(), 5);
    EXPECT_EQ(payer.value(QStringLiteral("DATER")).toDate(), QDate(2023, 3, 15));
    EXPECT_EQ(payer.value(QStringLiteral("PIPECS")).toString(), QStringLiteral("0001"));
}

TEST_F(ShowDispatchTest, UnbuiltWindowsSayTheyAreNotAvailableAndReferencesNeedTheirTable)
{
    UnregisterOpener(QStringLiteral("TFImpactregD"));   // as a window not built yet
    EXPECT_EQ(RunTask("0000001001", "46", "12;1"),
              QStringList{QStringLiteral("Объекты негативного воздействия|Окно «Декларация о воздействии на окружающую "
                                         "среду» в модуле пока недоступно.")});
    RegisterDeclarationWindow();
    QStringList boxes;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    watch.start(10);
    const QString database = Database->Path();
    EXPECT_FALSE(RunShowKl(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), database, QStringLiteral("klzav"), true,
                           false, QString(), QString()));
    record("TFImpactregNDT");
    EXPECT_EQ(RunShowKl(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), database, QStringLiteral("sprndtA"), false,
                        true, QStringLiteral("f"), QStringLiteral("7")),
              QStringLiteral("выбрано"));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Нет такой таблицы!")});
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks[0].Values.value(QStringLiteral("Content")).toInt(), 1);
    EXPECT_TRUE(IR.ReadOnly);
    EXPECT_TRUE(IR.RefSelect);
}

TEST_F(ShowDispatchTest, SiblingLibrariesMissingOrWithoutTheEntry)
{
    QTemporaryDir folder;
    IR.ModuleFolder = folder.path();
    ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/permitdesk.so")), folder.filePath(QStringLiteral("water.so"))));
    IR.Factory = QStringLiteral("0000001001");
    EXPECT_FALSE(SelectFromModule(QStringLiteral("nosuch.dll"), QStringLiteral("!POLIGONS"), QString(), QString(),
                                  false, false));
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    EXPECT_EQ(SelectFromModule(QStringLiteral("water.dll"), QStringLiteral("WATER_OBJ_OUT"), QString(), QString(), false,
                               false),
              QString());
    EXPECT_EQ(seen.Text, QStringLiteral("Ошибка в DLL"));
}

TEST_F(ShowDispatchTest, TasksOfSiblingModulesGetTheModulesContext)
{
    QTemporaryDir folder;
    IR.ModuleFolder = folder.path();
    ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("modules/air/tests/recording.so")),
                            folder.filePath(QStringLiteral("limit.so"))));
    LibraryHandle recording = LoadLibraryFile(folder.filePath(QStringLiteral("limit.so")));
    ASSERT_NE(recording, nullptr);
    LibraryFunction<void (*)()>(recording, "ClearRecordedCalls")();
    IR.Factory = QStringLiteral("0000001001");
    IR.Region = QStringLiteral("46");
    IR.Year = 2024;
    IR.AppType = 2;
    IR.ReadOnly = true;
    ShowOtherModuleTask(QStringLiteral("limit.dll"), QStringLiteral("50331"));
    qputenv("VESTRA_TEST_PICK", "77");
    EXPECT_EQ(SelectFromModule(QStringLiteral("limit.dll"), QStringLiteral("KLoktmo"), QStringLiteral("f"),
                               QStringLiteral("1"), false, true),
              QStringLiteral("77"));
    qunsetenv("VESTRA_TEST_PICK");
    const QStringList calls = QString::fromUtf8(LibraryFunction<const char* (*)()>(recording, "RecordedCalls")())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    FreeLibraryHandle(recording);
    ASSERT_GE(calls.size(), 4);
    EXPECT_TRUE(calls[0].startsWith(QStringLiteral("SetHandle")));
    EXPECT_TRUE(calls[1].endsWith(QStringLiteral("|0000001001|2024|46|50331;2;1"))) << calls[1].toStdString();
    EXPECT_EQ(calls[2], QStringLiteral("SetHandle(null)"));
    EXPECT_TRUE(calls.contains(QStringLiteral("SetParam|REG|46"))) << calls.join(QLatin1Char(' ')).toStdString();
}

TEST_F(ShowDispatchTest, DeletingAskedOnlyForAStoredRecord)
{
    ImpactFixture::SetUp();   // a data module of its own
    TkvIBDataSet permits(&DM->MainDB, &DM->MainTR);
    permits.SelectSQL().SetText(QStringLiteral("select * from drrazr where kodp='0000009'"));
    permits.SetTablename(QStringLiteral("DRRAZR"));
    permits.AutoGen = true;
    permits.Open();
    permits.Append();
    ConfirmAndDeleteRecord(permits);   // an insert is cancelled unasked
    EXPECT_EQ(permits.State(), dsBrowse);
    permits.Append();
    permits.FieldByName(QStringLiteral("id"))->SetAsString(QStringLiteral("991"));
    permits.FieldByName(QStringLiteral("kodp"))->SetAsString(QStringLiteral("0000009"));
    permits.Post();
    for (const auto answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
        QString asked;
        WhenModal([&](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            ASSERT_NE(box, nullptr);
            asked = box->windowTitle() + QLatin1Char('|') + box->text();
            box->done(answer);
        });
        ConfirmAndDeleteRecord(permits);
        EXPECT_EQ(asked, QStringLiteral("Запрос на удаление|Вы уверены в удалении данной записи?"));
    }
    EXPECT_TRUE(permits.IsEmpty());
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select count(*) from drrazr where kodp='0000009'")), QStringLiteral("0"));
    ImpactFixture::TearDown();
}

}   // namespace
