// A session in the designer as a user works it: a sample template opened (the engine tests' template
// with rows high enough to read), a query added through the data-source list and the query builder,
// a field and a new variable dropped on the sheet, the template saved; the engine then builds the
// report from the saved file.
//
// The picture docs/report-designer.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/repdesigner_session_tests --gtest_filter='DesignerSession*'

#include "DesignerTestSupport.h"
#include "report/form/tests/EmissionsFixture.h"

#include "report/designer/BlockShema.h"
#include "report/designer/BuildForm.h"
#include "report/designer/DesRepForm.h"
#include "report/designer/QueryListForm.h"
#include "report/designer/VarForm.h"
#include "report/expr/DataSetItem.h"
#include "report/form/DesGridReport.h"
#include "report/form/DocRepForm.h"
#include "report/form/RepFormCommands.h"
#include "report/form/RepcoreGrid.h"
#include "report/template/CellFunctions.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QToolBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

class DesignerSessionTest : public EmissionsDatabaseTest
{
protected:
    // The texts of columns 1 to 4 of the report the engine builds from the template.
    static QStringList BuildReport(const QString& templateFile)
    {
        // The engine library keeps its own switch, off: the designer's is on in this process.
        SetExprDesignMode(false);
        TDocRepForm viewer;
        QueryFromDatabase(viewer, *db);
        viewer.AddVar(QStringLiteral("ПЕРИОД"), QStringLiteral("2025"));
        viewer.AddVar(QStringLiteral("Переменная"), QStringLiteral("квартал"));
        if (!viewer.LoadFile(templateFile, -1))
            return {};
        return ResultTexts(viewer);
    }

    // A copy of the sample template under the name, opened in the shown designer; its path.
    QString OpenSample(TDesRepForm& designer, const QString& name)
    {
        const QString file = profile_.TempPath(name);
        if (!QFile::copy(SourcePath(QStringLiteral("report/designer/tests/data/emissions.xml")), file))
            return {};
        designer.show();
        return designer.OpenTemplate(file) ? file : QString();
    }

private:
    TUserProfile profile_;
};

// In the builder of the new data set: the table, the selected field, and the condition ID = 4.
void BuildQueryInBuilder(TBuildForm& builder)
{
    QTest::keyClicks(builder.TableBox->lineEdit(), QStringLiteral("REP_SRC"));
    TypeIntoCell(*builder.ValueGrid, 0, 0, QStringLiteral("NAME"));
    builder.FieldAct->trigger();
    builder.TabSet->setCurrentIndex(1);   // "Условие"
    TypeIntoCell(*builder.ValueGrid, 0, 0, QStringLiteral("ID"));
    builder.FieldAct->trigger();
    builder.ValueGrid->setCurrentCell(0, 1);
    const auto operators = builder.OperBar->actions();
    const auto equals = std::find_if(operators.begin(), operators.end(),
                                     [](QAction* action) { return action->text() == QLatin1String("="); });
    ASSERT_NE(equals, operators.end());
    (*equals)->trigger();
    TypeIntoCell(*builder.ValueGrid, 0, 2, QStringLiteral("4"));
    QTest::mouseClick(builder.OkButton, Qt::LeftButton);
}

TEST_F(DesignerSessionTest, TemplateMadeInTheDesignerBuildsItsReport)
{
    TDesRepForm designer;
    const QString templateFile = OpenSample(designer, QStringLiteral("emissions.xml"));
    ASSERT_FALSE(templateFile.isEmpty());
    EXPECT_EQ(designer.windowTitle(), designer.ReportName + QStringLiteral(" - ") + templateFile);
    EXPECT_EQ(designer.RepGrid->RowCount(), 11);

    // A third data set through the data-source list and its query builder.
    QString builtQuery;
    WhenModal([&](QWidget* window) {
        auto* list = qobject_cast<TQueryListForm*>(window);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->DataSetList->rowCount(), 2);
        ASSERT_TRUE(list->NewAct->isEnabled());
        list->NewAct->trigger();
        WhenModal([](QWidget* builder) {
            auto* form = qobject_cast<TBuildForm*>(builder);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->windowTitle(), QStringLiteral("Редактор выражений - Запрос - 3"));
            BuildQueryInBuilder(*form);
        });
        list->BuildAct->trigger();
        builtQuery = list->QueryMemo->toPlainText();
        list->OKAct->trigger();
    });
    designer.DesignAction(QStringLiteral("QueryAction"))->trigger();
    EXPECT_EQ(builtQuery, QStringLiteral("SELECT NAME FROM REP_SRC WHERE ID=4"));
    TDocFormCollection& dataSets = *designer.GetDataSetItems();
    ASSERT_EQ(dataSets.Count(), 3);
    const auto* added = dataSets.ItemAs<TDataSetItem>(2);
    EXPECT_EQ(added->ID, 3);
    EXPECT_EQ(added->Query, builtQuery);
    EXPECT_EQ(added->TableName, QStringLiteral("REP_SRC"));
    EXPECT_TRUE(designer.GetModified());

    // A variable of the template's own.
    designer.DesignAction(QStringLiteral("VarAct"))->trigger();
    TVarForm* variables = designer.VarWindow();
    EXPECT_TRUE(variables->isVisible());
    variables->AddAct->trigger();
    const int line = variables->VarList->count() - 1;
    ASSERT_EQ(variables->VarList->item(line)->text(), QStringLiteral("Переменная"));

    // The field of the new data set and the variable dropped on the title row.
    TDesGridReport& sheet = *designer.RepGrid;
    TDragRepObject field;
    field.FieldName = field.Text = QStringLiteral("NAME");
    field.TableID = 3;
    field.Kind = ikQueryField;
    EXPECT_TRUE(DropReportObject(*sheet.viewport(), sheet.CellBounds(3, 1).center(), field));
    EXPECT_TRUE(DropReportObject(*sheet.viewport(), sheet.CellBounds(4, 1).center(),
                                 VariableDragObject(QStringLiteral("Переменная"), line)));
    // Not over the fixed column.
    EXPECT_FALSE(DropReportObject(*sheet.viewport(), sheet.CellBounds(0, 2).center(), field));
    EXPECT_EQ(sheet.GetCellText(3, 1), QStringLiteral("NAME"));
    EXPECT_EQ(designer.KindPanel->text(), QStringLiteral("Переменная"));
    SavePicture(designer, "report-designer.png");

    designer.Commands()->Action(QStringLiteral("SaveAct"))->trigger();
    EXPECT_FALSE(designer.GetModified());

    QStringList expected = EmissionsReport();
    expected[0] = QStringLiteral("Выбросы за|2025|Труба|квартал");
    EXPECT_EQ(BuildReport(templateFile), expected);
}

TEST_F(DesignerSessionTest, CellExpressionMadeInTheBuilderGivesTheCellItsValue)
{
    TDesRepForm designer;
    const QString templateFile = OpenSample(designer, QStringLiteral("emissions.dbr"));
    ASSERT_FALSE(templateFile.isEmpty());
    designer.RepGrid->GoToCell(4, 1, true);
    EXPECT_FALSE(designer.DesignAction(QStringLiteral("ExprAct"))->isChecked());

    // РЕЗУЛЬТАТ = ПЕРИОД: the cell shows the period.
    WhenModal([](QWidget* window) {
        auto* builder = qobject_cast<TBuildForm*>(window);
        ASSERT_NE(builder, nullptr);
        EXPECT_EQ(builder->windowTitle(), QStringLiteral("Редактор выражений - Выражение для ячейки (4,1)"));
        EXPECT_EQ(builder->Shema->ShapeCount(), 2);   // a Data block and a Value block
        builder->ValueGrid->setCurrentCell(0, 0);
        builder->PutResult();
        TypeIntoCell(*builder->ValueGrid, 0, 2, QStringLiteral("ПЕРИОД"));
        QTest::mouseClick(builder->OkButton, Qt::LeftButton);
    });
    designer.DesignAction(QStringLiteral("ExprAct"))->trigger();
    EXPECT_TRUE(designer.DesignAction(QStringLiteral("ExprAct"))->isChecked());
    EXPECT_TRUE(designer.GetModified());
    ASSERT_TRUE(designer.SaveTemplate(templateFile));

    QStringList expected = EmissionsReport();
    expected[0] = QStringLiteral("Выбросы за|2025||2025");
    EXPECT_EQ(BuildReport(templateFile), expected);
}

}   // namespace
