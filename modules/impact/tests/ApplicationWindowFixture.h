#pragma once
// The application window's tests on the demo database: the ammonia shop as the module's
// enterprise, catlib's picker answering from a script and noting each call, and clicks on the
// window's controls.

#include "ImpactDemoTest.h"

#include "modules/impact/ui/ImpactregZ.h"
#include "modules/impact/ui/RadioGroup.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/grids/KVGrid.h"

#include "platform/text/Encoding.h"
#include "platform/text/tests/TextTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QTest>

// The demo ammonia shop, the object of the application.
inline const QString Shop = QStringLiteral("0000001001");

// The classifier library's picker: each call takes the next answer and keeps "name|filter".
// Editable keeps the second flag of each call.
inline QStringList Answers;
inline QStringList PickerCalls;
inline QList<bool> PickerEditable;

inline void AnswerShowKl(unsigned char* result, const char*, const char*, const char*, const char* name, std::uint8_t,
                         std::uint8_t editable, const char* filter, const unsigned char*)
{
    PickerCalls.append(FromWin1251(name) + QLatin1Char('|') + FromWin1251(filter));
    PickerEditable.append(editable != 0);
    ToShortString(Answers.isEmpty() ? QString() : Answers.takeFirst(), result);
}

class DemoApplication : public ImpactDemoTest
{
protected:
    void SetUp() override
    {
        ImpactDemoTest::SetUp();
        IR.Factory = Shop;
        Catlib = TCatlib();
        Catlib.ShowKl = AnswerShowKl;
        Answers.clear();
        PickerCalls.clear();
        PickerEditable.clear();
    }
    void TearDown() override
    {
        Catlib = TCatlib();
        ImpactDemoTest::TearDown();
    }
    static QString sql(const QString& text, const QVariantList& params = {}) { return DM->GetSQL(text, params); }
    static bool attribute(const QString& code, int id)
    {
        return !sql(QStringLiteral("select id from nu_attr where code=:c and id=:i"), {code, id}).isEmpty();
    }
    static void setAddressCity(TFImpactregZ& window, const QString& city)
    {
        window.DS6->Edit();
        window.DS6->FieldByName(QStringLiteral("CITY"))->SetAsString(city);
        window.DS6->Post();
    }
    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // A check box is hit on its box, at its left.
    static void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    static void clickItem(TRadioGroup* group, int item) { QTest::mouseClick(group->Item(item), Qt::LeftButton, {}, QPoint(5, 5)); }
    // The title of the grid's Section-th shown column is clicked (the indicator is no section of it).
    static void clickTitle(TKVGrid* grid, int section)
    {
        QHeaderView* header = grid->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
        QApplication::processEvents();
    }
};

