/*
 * Gives the reference windows their shared calls to the classifier library, message boxes, help
 * and Java reports. Classifier calls go through the function pointers in Catlib, which BindCatlib
 * fills and FreeCatlib clears, and each pointer is tested before use. Text crosses that border as
 * Windows-1251. The enterprise, region and program folder come from the shared state MS, the
 * connection from DM. Printing either lets a template read its own data or hands it rows in a
 * memory table.
 */
#include "modules/production/ui/ProdrefRoutines.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"

#include "shared/data/CatlibBinding.h"
#include "shared/data/JavaReport.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace prodref {

// Shared by all windows of the module. An entry may be null while the library is not bound, so new
// callers must test it as the functions below do.
TCatlibEntries Catlib;

namespace {

QString ProgramFolderWithDelimiter()
{
    // An empty folder stays empty: adding the slash would turn a bare library name into a path
    // from the root.
    return MS.ProgramFolder.isEmpty() ? QString() : MS.ProgramFolder + QLatin1Char('/');
}

}   // namespace

void BindCatlib()
{
    BindCatlibEntries(Catlib, ProgramFolderWithDelimiter());
}

void FreeCatlib()
{
    FreeCatlibEntries(Catlib);
}

// Runs the classifier and returns the code it leaves in the result buffer.
QString SelectFromClassifier(const QString& tableName, const QString& filter, const QString& initialCode, bool editable,
                             bool canSelect, bool closeAfter)
{
    if (!Catlib.ShowKl || !DM)
        return QString();
    // The enterprise and region must be set before ShowKl, because they are the context in which
    // the classifier opens.
    if (Catlib.SetFactory)
        Catlib.SetFactory(ToWin1251(MS.Factory).constData());
    if (Catlib.SetParam)
        Catlib.SetParam("REG", ToWin1251(MS.Region).constData());
    // Both buffers are Pascal short strings, a length byte followed by the characters. Zeroing
    // them makes an untouched result read as empty.
    unsigned char result[ShortStringSize] = {};
    unsigned char initial[ShortStringSize] = {};
    // One length byte cannot count beyond 255, so a longer code is cut.
    ToShortString(initialCode.left(255), initial);
    // The converted strings are temporaries that live until this statement ends, so their pointers
    // are valid during the call only; storing them in variables first would leave them dangling.
    Catlib.ShowKl(result, ToWin1251(DM->MainDB.UserName).constData(), ToWin1251(DM->MainDB.Password).constData(),
                  ToWin1251(DM->MainDB.DatabaseName).constData(), ToWin1251(tableName).constData(), editable ? 1 : 0,
                  canSelect ? 1 : 0, ToWin1251(filter).constData(), initial);
    const QString code = FromShortString(result);
    if (closeAfter)
        CloseClassifier();
    return code;
}

QString EnterpriseFilter()
{
    // The filter is handed over as plain text with no parameters, so the value has to be quoted as
    // an SQL literal here.
    return QStringLiteral("kodp=") + SqlTextLiteral(MS.Factory);
}

QString WasteProcessFilter()
{
    return QStringLiteral("id1=") + SqlTextLiteral(MS.IdWaste);
}

QString ClassifierField(const char* fieldName)
{
    char buffer[GetKlBufferSize] = {};
    if (!Catlib.GetKl || Catlib.GetKl(fieldName, buffer) < 1)
        return QString();
    // Ends the text at the buffer's last byte, so the conversion stops there even if the library
    // filled it completely.
    buffer[GetKlBufferSize - 1] = 0;
    return FromWin1251(buffer);
}

void SetClassifierParam(const char* name, const QString& value)
{
    if (Catlib.SetParam)
        Catlib.SetParam(name, ToWin1251(value).constData());
}

void CloseClassifier()
{
    if (Catlib.CloseKl)
        Catlib.CloseKl();
}

void ShowSubstanceInfo(const QString& ref)
{
    // Neither editing nor selecting is allowed, so the classifier serves as a viewer and its
    // returned code is dropped.
    SelectFromClassifier(QStringLiteral("KLSV_"), QString(), ref, false, false, true);
}

void SetDataSetParams(TkvIBDataSet& dataSet, const QVariantMap& params)
{
    // The statement must be set beforehand, with parameters of these names.
    for (auto param = params.cbegin(); param != params.cend(); ++param)
        dataSet.Params().ParamByName(param.key()).SetValue(param.value());
}

void ConfirmAndDeleteRecordLogged(TkvIBDataSet& dataSet)
{
    // A row still being inserted is not in the database yet, so it is dropped without a question
    // or a journal row.
    if (dataSet.State() == dsInsert) {
        dataSet.Cancel();
        return;
    }
    if (!dataSet.Active() || dataSet.IsEmpty() || !DM)
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"),
                    QStringLiteral("Вы уверены в удалении данной записи?"), QMessageBox::Ok | QMessageBox::Cancel);
    box.setButtonText(QMessageBox::Cancel, QStringLiteral("Отмена"));
    box.setWindowModality(Qt::ApplicationModal);
    // Closing the box any other way than by OK counts as a refusal.
    if (box.exec() != QMessageBox::Ok)
        return;
    DM->DeleteRecordLogged(dataSet);
}

bool IsTableColumn(const QString& table, const QString& column)
{
    // The system tables keep unquoted names in upper case, so "spisok " is looked up as "SPISOK".
    // DM must exist when this is called.
    return !DM->GetSQL(QStringLiteral("select 1 from rdb$relation_fields where rdb$relation_name=:t and "
                                      "rdb$field_name=:c"),
                       {table.trimmed().toUpper(), column.trimmed().toUpper()})
                .isEmpty();
}

namespace {

// Watches a grid's resize events and refits one column. It is a child of the grid and is destroyed
// with it, so the reference to the grid does not outlive its target.
class TColumnFitter : public QObject
{
public:
    TColumnFitter(TKVGrid& grid, std::function<int()> column, int minWidth)
        : QObject(&grid), grid_(grid), column_(std::move(column)), minWidth_(minWidth)
    {
        grid.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The column is asked for at each resize, because it may change over time; an index
        // outside the current columns skips the fit.
        if (event->type() == QEvent::Resize)
            if (const int column = column_(); column >= 0 && column < grid_.Columns().Count())
                FitGridColumnToWidth(grid_, column, minWidth_);
        // Returning false lets the grid handle the event as usual.
        return false;
    }

private:
    TKVGrid& grid_;
    std::function<int()> column_;
    int minWidth_;
};

}   // namespace

void KeepGridColumnFitted(TKVGrid& grid, const std::function<int()>& column, int minWidth)
{
    // Not a leak: the grid is the parent and deletes the object.
    new TColumnFitter(grid, column, minWidth);
}

void FitGridColumnToWidth(TKVGrid& grid, int columnIndex, int minWidth)
{
    // For a viewport of 800 and other columns of 62, 62, 130 and 130, 785 remains after the fixed
    // 15. Each column takes its width plus 1, 388 together, which leaves 397. For a viewport of
    // 450 only 47 would remain, so a minimum of 100 applies. The index must be a valid column.
    int width = grid.viewport()->width() - 1 - 14;
    for (int i = 0; i < grid.Columns().Count(); ++i)
        if (i != columnIndex && grid.Columns()[i]->Visible())
            width -= grid.Columns()[i]->Width() + 1;
    grid.Columns()[columnIndex]->SetWidth(qMax(width, minWidth));
}

void ShowHelpTopic(const QString& helpName, const QString& topic)
{
    if (helpName.isEmpty())
        return;
    OpenHelpFile(ResolveHelpFile(MS.ProgramFolder + QStringLiteral("/help/") + helpName + QStringLiteral(".chm")), topic);
}

std::optional<QString> AskText(QWidget* owner, const QString& caption, const QString& prompt, const QString& text)
{
    QInputDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("InputQuery"));
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(text);
    // Cancel gives no value, while OK on an empty box gives an empty string, so callers can tell
    // the two apart.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void ShowWaitWindow()
{
    // Ending an earlier wait first keeps repeated calls from stacking cursors.
    HideWaitWindow();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ShowMessageWindow(QStringLiteral("Подождите, идет чтение данных..."));
}

void HideWaitWindow()
{
    // Qt keeps override cursors on a stack, so all are popped, including those set elsewhere.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    FreeMessageWindow();
}

QString TemplatePath(const QString& fileName)
{
    return MS.ProgramFolder + QStringLiteral("/шаблоны/") + fileName;
}

void PrintTemplateOfEnterprise(const QString& templatePath)
{
    if (QFileInfo::exists(templatePath))
        PrintJavaTemplate(templatePath, QStringLiteral("KODP=") + MS.Factory, false);
}

void PrintRowsReport(const QString& templatePath, int fieldCount, const QList<int>& wide,
                     const QList<QStringList>& rows, const QString& parameters, TMissingTemplate missing)
{
    // Only GoesToTheBridge skips the file check; the other two stop here, with or without a
    // message.
    if (missing != TMissingTemplate::GoesToTheBridge && !QFileInfo::exists(templatePath)) {
        if (missing == TMissingTemplate::IsSaid)
            SayTemplateMissing(templatePath);
        return;
    }
    TkvMemoryData table;
    try {
        // With five fields and wide {2, 4}, P1, P3 and P5 hold 20 characters, P2 and P4 1000. The
        // numbers in wide count from 1, like the field names.
        for (int i = 1; i <= fieldCount; ++i)
            table.FieldDefs().Add(QStringLiteral("P%1").arg(i), ftString, wide.contains(i) ? 1000 : 20);
        table.Open();
        for (const QStringList& row : rows) {
            table.Append();
            // A row may be shorter or longer than the field list: missing cells stay null, surplus
            // ones are dropped, and empty strings are left null too.
            for (int i = 0; i < row.size() && i < fieldCount; ++i)
                if (!row[i].isEmpty())
                    table.Fields()[i]->SetAsString(row[i]);
            table.Post();
        }
        // Appending leaves the cursor at the end, so it goes back for the report to start with the
        // first row.
        table.First();
        AddJavaReportDataSet(QStringLiteral("DS1"), &table);
        PrintJavaTemplate(templatePath, parameters, false);
    } catch (...) {
        SayTemplateMissing(templatePath);
    }
    table.Close();
}

void SayTemplateMissing(const QString& templatePath)
{
    // The hourglass and wait window are removed first, since the box waits for the user.
    HideWaitWindow();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Сообщение"),
                    QStringLiteral("Отсутствует файл шаблона: ") + templatePath, QMessageBox::Ok);
    box.exec();
}

}   // namespace prodref
