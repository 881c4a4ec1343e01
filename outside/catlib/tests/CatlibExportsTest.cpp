#include "platform/db/DatabaseSetup.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QApplication>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The library as the modules bind it: by file name, each export by its name.
class CatlibExportsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        RunScriptFolder(db->Database(), SourcePath(QStringLiteral("db/reference")));
        db->Exec("insert into KLSVPARP (KODP, KOD, PARID, EI, VAL) values ('0000001', '1', 908, 107, 777.5)");
        db->Exec("insert into KLZAV (KDZV, NAMEK) values ('9999', 'Вещество ''особое''')");
        // Propane's density at -5 °C, beside the one that holds under any conditions.
        db->Exec("insert into KLSVPAR (KOD, PARID, EI, COND, VAL) values ('2', 908, 107, '1=216;-5|2=402;760', 530.1)");
        // Two outlets (one of them unorganised runoff), an intake and another enterprise's outlet; a
        // device on the first outlet and one on its well 2.
        db->Exec("insert into WATER_OBJ (KODP, ID, REG, NUM, KLASS, NAIM, KIW, TWG) values "
                 "('0000001', 31, '50', 3, 1, 'р. Ока', 70, 1)");
        db->Exec("insert into WATER_OBJ (KODP, ID, REG, NUM, KLASS, NAIM, KIW, TWG) values "
                 "('0000001', 41, '50', 4, 1, 'Ливневый сток', 82, 1)");
        db->Exec("insert into WATER_OBJ (KODP, ID, REG, NUM, KLASS, NAIM) values ('0000001', 30, '50', 3, 0, 'Водозабор')");
        db->Exec("insert into WATER_OBJ (KODP, ID, REG, NUM, KLASS, NAIM) values ('0000002', 11, '50', 1, 1, 'Чужой')");
        db->Exec("insert into WATER_OBJ_EQUIP (KODP, ID, KLASS, IDSKV, NUM, EQUIPTYPE) values "
                 "('0000001', 31, 2, -1, '7', 'ВЗЛЕТ')");
        db->Exec("insert into WATER_OBJ_EQUIP (KODP, ID, KLASS, IDSKV, NUM, EQUIPTYPE) values "
                 "('0000001', 31, 4, 2, '8', 'СКВ-1')");
        db->Transaction().Commit();
        library = LoadLibraryFrom(QFileInfo(BuildPath(QStringLiteral(TEST_CATLIB))).path(), QStringLiteral("catlib.dll"));
    }
    static void TearDownTestSuite()
    {
        FreeLibraryHandle(library);
        delete db;
    }

    template <typename Function>
    static Function Export(const char* name)
    {
        const auto function = LibraryFunction<Function>(library, name);
        EXPECT_NE(function, nullptr) << name;
        return function;
    }

    // ShowKl with the test's account; the chosen code.
    static QString ShowKl(const char* classifier, const char* filter, const QString& position)
    {
        unsigned char result[ShortStringSize] = {};
        unsigned char start[ShortStringSize] = {};
        ToShortString(position, start);
        const QByteArray path = db->Path().toLocal8Bit();
        Export<ShowKlFunc>("ShowKl")(result, "SYSDBA", "", path.constData(), classifier, 1, 1,
                                     ToWin1251(QString::fromUtf8(filter)).constData(), start);
        return FromShortString(result);
    }

    static QString GetKl(const char* field)
    {
        char buffer[GetKlBufferSize] = {};
        return Export<GetKlFunc>("GetKl")(field, buffer) ? FromWin1251(buffer) : QStringLiteral("<none>");
    }

    static std::int32_t GetKlSVPar(const char* code, int parameter, int unit, QString& text)
    {
        char buffer[GetKlSVParBufferSize] = {};
        const QByteArray path = db->Path().toLocal8Bit();
        const std::int32_t result = Export<GetKlSVParFunc>("GetKlSVPar")(
            "SYSDBA", "", path.constData(), code, "1=216;-5\r\n2=402;760\r\n", buffer, parameter, unit);
        text = FromWin1251(buffer);
        return result;
    }

    static TempDatabase* db;
    static LibraryHandle library;
};

TempDatabase* CatlibExportsTest::db = nullptr;
LibraryHandle CatlibExportsTest::library = nullptr;

// The library's windows are its own classes: the test finds them and their parts by name.
struct TPickerWindow
{
    QTableView* Grid;
    QPushButton* OkButton;
    QPushButton* CancelButton;
};

// Works the window that opens next; a window of another kind is closed so that nothing hangs.
void OnPicker(std::function<void(TPickerWindow&)> action)
{
    QTimer::singleShot(0, [action] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        if (window->objectName() != QLatin1String("ClassifierDialog")) {
            ADD_FAILURE() << "unexpected window " << window->metaObject()->className();
            window->close();
            return;
        }
        TPickerWindow picker{window->findChild<QTableView*>(QStringLiteral("Grid")),
                             window->findChild<QPushButton*>(QStringLiteral("OkButton")),
                             window->findChild<QPushButton*>(QStringLiteral("CancelButton"))};
        action(picker);
    });
}

void OnMessage(std::function<void(QMessageBox&)> action)
{
    QTimer::singleShot(0, [action] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        auto* box = qobject_cast<QMessageBox*>(window);
        if (!box) {
            ADD_FAILURE() << "unexpected window " << window->metaObject()->className();
            window->close();
            return;
        }
        action(*box);
    });
}

TEST_F(CatlibExportsTest, APickerWithAFilterAndAStartValueAnswersTheChosenRow)
{
    ASSERT_NE(library, nullptr) << LibraryError().toStdString();
    Export<SetFactoryFunc>("SetFactory")("0000001");
    OnPicker([](TPickerWindow& dialog) {
        EXPECT_EQ(dialog.Grid->model()->rowCount(), 3);   // cubic metres, tonnes, pieces
        EXPECT_EQ(dialog.Grid->currentIndex().row(), 1);  // the start value
        dialog.OkButton->click();
    });
    EXPECT_EQ(ShowKl("kleik", "kei=113 or kei=168 or kei=796 ", "168"), QStringLiteral("168"));
    EXPECT_EQ(GetKl("NAME"), QStringLiteral("Тонна"));
    EXPECT_EQ(GetKl("sname"), QStringLiteral("т"));
    EXPECT_EQ(GetKl("$TableName"), QStringLiteral("KLEIK"));
    EXPECT_EQ(GetKl("NO_SUCH"), QStringLiteral("<none>"));

    // The list form selects by the key; a substance picker answers the common list's sign.
    OnPicker([](TPickerWindow& dialog) {
        EXPECT_EQ(dialog.Grid->model()->rowCount(), 2);
        dialog.OkButton->click();
    });
    EXPECT_EQ(ShowKl("KLSV_", "4;6", "' 6'"), QStringLiteral(" 6"));
    EXPECT_EQ(GetKl("NAME"), QStringLiteral("Бензол"));
    EXPECT_EQ(GetKl("$TableName"), QStringLiteral("KLSV"));
    EXPECT_EQ(Export<CloseKlFunc>("CloseKl")(), 1);
    EXPECT_EQ(GetKl("NAME"), QStringLiteral("<none>"));
}

TEST_F(CatlibExportsTest, AMultipleChoiceAnswersTheFieldsOfEachChosenEntry)
{
    const QByteArray path = db->Path().toLocal8Bit();
    unsigned char none[ShortStringSize] = {};
    char buffer[ShowKlMBufferSize] = {};
    OnPicker([](TPickerWindow& dialog) {
        dialog.Grid->selectAll();
        dialog.OkButton->click();
    });
    EXPECT_EQ(Export<ShowKlMFunc>("ShowKlM")("SYSDBA", "", path.constData(), "kleik", buffer, 1, 1,
                                             "kei=113 or kei=168 or kei=796", none),
              3);
    EXPECT_EQ(QString::fromLatin1(buffer), QStringLiteral("113\r\n168\r\n796"));
    const auto getKlM = Export<GetKlMFunc>("GetKlM");
    char value[GetKlBufferSize] = {};
    const struct { const char* Code; const char* Name; } names[] = {{"113", "Кубический метр"}, {"168", "Тонна"}, {"796", "Штука"}};
    for (const auto& [code, name] : names) {
        ASSERT_EQ(getKlM("NAME", code, value), 1) << code;
        EXPECT_EQ(FromWin1251(value), QString::fromUtf8(name));
    }
    EXPECT_LT(getKlM("NAME", "999", value), 1);
    EXPECT_LT(getKlM("NO_SUCH", "168", value), 1);

    // ShowKlMs starts with the codes the buffer holds selected.
    std::strcpy(buffer, "113\r\n796");
    OnPicker([](TPickerWindow& dialog) {
        EXPECT_EQ(dialog.Grid->selectionModel()->selectedRows().size(), 2);
        dialog.OkButton->click();
    });
    EXPECT_EQ(Export<ShowKlMsFunc>("ShowKlMs")("SYSDBA", "", path.constData(), "kleik", buffer, 1, 1, 0,
                                               "kei=113 or kei=168 or kei=796", none),
              2);
    EXPECT_EQ(QString::fromLatin1(buffer), QStringLiteral("113\r\n796"));
    EXPECT_LT(getKlM("NAME", "168", value), 1);
    Export<CloseKlFunc>("CloseKl")();
    EXPECT_LT(getKlM("NAME", "113", value), 1);
}

// The water object registers answer "id;well;device" for the enterprise's water objects of their
// class, the devices with them unless the mode asks for the water objects alone.
TEST_F(CatlibExportsTest, WaterObjectRegistersAnswerTheObjectTheWellAndTheDevice)
{
    Export<SetFactoryFunc>("SetFactory")("0000001");
    const auto setParam = Export<SetParamFunc>("SetParam");
    setParam("REG", "50");
    setParam("REESTRMODE", "1231");
    OnPicker([](TPickerWindow& dialog) {
        EXPECT_EQ(dialog.Grid->model()->rowCount(), 3);    // the outlet, its device and the device of its well
        EXPECT_EQ(dialog.Grid->currentIndex().row(), 0);   // the position, a water object's ID
        dialog.Grid->selectRow(2);
        dialog.OkButton->click();
    });
    EXPECT_EQ(ShowKl("water_obj_out", "Not (Kiw=82 and TWG=1)", QStringLiteral("31")), QStringLiteral("31;2;8"));
    EXPECT_EQ(GetKl("NAIM"), QStringLiteral("р. Ока"));
    EXPECT_EQ(GetKl("EQUIPTYPE"), QStringLiteral("СКВ-1"));

    OnPicker([](TPickerWindow& dialog) {
        EXPECT_EQ(dialog.Grid->currentIndex().row(), 1);   // "id;well;device" stands on that row
        dialog.OkButton->click();
    });
    EXPECT_EQ(ShowKl("water_obj_out", "", QStringLiteral("31;-1;7")), QStringLiteral("31;;7"));

    setParam("REESTRMODE", "3100");
    OnPicker([](TPickerWindow& dialog) {
        EXPECT_EQ(dialog.Grid->model()->rowCount(), 2);    // both outlets, no devices
        dialog.OkButton->click();
    });
    EXPECT_EQ(ShowKl("water_obj_out", "", QStringLiteral("41")), QStringLiteral("41;;"));

    setParam("REESTRMODE", "3231");
    OnPicker([](TPickerWindow& dialog) {
        EXPECT_EQ(dialog.Grid->model()->rowCount(), 1);
        dialog.OkButton->click();
    });
    EXPECT_EQ(ShowKl("WATER_OBJ_IST", "", QStringLiteral("30")), QStringLiteral("30;;"));
    EXPECT_EQ(GetKl("NAIM"), QStringLiteral("Водозабор"));
    setParam("REESTRMODE", "");
    setParam("REG", "");
}

TEST_F(CatlibExportsTest, AQuoteInAFilterValueIsBoundNotPasted)
{
    OnPicker([](TPickerWindow& dialog) {
        ASSERT_EQ(dialog.Grid->model()->rowCount(), 1);
        dialog.Grid->selectRow(0);
        dialog.OkButton->click();
    });
    EXPECT_EQ(ShowKl("KLZAV", "NAMEK='Вещество ''особое'''", QString()), QStringLiteral("9999"));

    // Pasted, the text would widen the condition to every row; bound, it matches none.
    OnPicker([](TPickerWindow& dialog) {
        EXPECT_EQ(dialog.Grid->model()->rowCount(), 0);
        dialog.CancelButton->click();
    });
    EXPECT_EQ(ShowKl("KLZAV", "NAMEK='x'' or ''a''=''a'", QString()), QString());
}

TEST_F(CatlibExportsTest, SubstancePropertiesComeFromTheStore)
{
    QString text;
    EXPECT_EQ(GetKlSVPar(" 4", 908, 107, text), 1);
    EXPECT_EQ(text, QStringLiteral("681.9"));
    EXPECT_EQ(GetKlSVPar(" 2", 908, 107, text), 1);   // the value for the caller's conditions wins
    EXPECT_EQ(text, QStringLiteral("530.1"));
    EXPECT_EQ(GetKlSVPar(" 2", 401, 26, text), 1);
    EXPECT_EQ(text, QStringLiteral("0.044097"));
    EXPECT_EQ(GetKlSVPar(" 4", 904, 26, text), 0);   // a formula is a text
    EXPECT_EQ(text, QStringLiteral("NH3"));
    EXPECT_EQ(GetKlSVPar(" 5", 541, 18, text), 0);   // chlorine does not burn
    EXPECT_EQ(text, QString());
    EXPECT_EQ(GetKlSVPar(" 1", 341, 21, text), 0);   // code 341 is a heat capacity: none is shipped
    EXPECT_EQ(GetKlSVPar("", 908, 107, text), 0);
    // "*": the enterprise's own list, of the enterprise given by SetFactory.
    Export<SetFactoryFunc>("SetFactory")("0000001");
    EXPECT_EQ(GetKlSVPar("*1", 908, 107, text), 1);
    EXPECT_EQ(text, QStringLiteral("777.5"));
    Export<SetFactoryFunc>("SetFactory")("0000002");
    EXPECT_EQ(GetKlSVPar("*1", 908, 107, text), 0);
}

// What the hazard calculators ask of a liquid: each parameter answers as a number, the formula as
// its text.
TEST_F(CatlibExportsTest, TheCalculatorsParametersOfALiquidAnswer)
{
    QString text;
    const std::pair<int, int> numbers[] = {{401, 26}, {104, 26}, {915, 27}, {39, 31},  {26, 31},  {460, 0},
                                           {465, 0},  {470, 0},  {106, 216}, {541, 16}, {312, 107}};
    for (const auto& [parameter, unit] : numbers)
        EXPECT_EQ(GetKlSVPar(" 6", parameter, unit, text), 1) << parameter << "/" << unit;
    EXPECT_EQ(GetKlSVPar(" 6", 460, 0, text), 1);
    EXPECT_EQ(text, QStringLiteral("6.03055"));   // the Antoine A for kPa
    EXPECT_EQ(GetKlSVPar(" 6", 904, 26, text), 0);
    EXPECT_EQ(text, QStringLiteral("C6H6"));
}

TEST_F(CatlibExportsTest, AnUnknownClassifierOrFilterIsShownAndChoosesNothing)
{
    const struct { const char* Classifier; const char* Filter; const char* Message; } cases[] = {
        {"NO_SUCH", "", "Классификатор NO_SUCH не найден"},
        {"KLEIK", "KEI=1; delete from KLEIK", "Условие отбора"},
    };
    for (const auto& c : cases) {
        OnMessage([&c](QMessageBox& box) {
            EXPECT_TRUE(box.text().startsWith(QString::fromUtf8(c.Message))) << box.text().toStdString();
            box.accept();
        });
        EXPECT_EQ(ShowKl(c.Classifier, c.Filter, QStringLiteral("113")), QString()) << c.Classifier;
        EXPECT_EQ(GetKl("KEI"), QStringLiteral("<none>"));
    }
}

}   // namespace
