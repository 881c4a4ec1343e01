#pragma once
// What every window of the production reference calls outside its own data: the classifier
// library catlib (bound while the data module lives) and its pickers, the deletion with its
// journal row, help, the wait window and the print routines of the Java reports.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

class QWidget;
class TKVGrid;
struct TCatlibEntries;
class TkvIBDataSet;

namespace prodref {

// Loads catlib (from the program folder, else by its bare name), hands it the application window
// and binds its exports; a missing library leaves them unbound.
void BindCatlib();
// catlib's owner window dropped, the library freed and its exports forgotten.
void FreeCatlib();
// catlib's entries while bound (tests put their pickers in).
extern TCatlibEntries Catlib;
// The code chosen in a catlib classifier (the enterprise to SetFactory, the region to SetParam
// "REG" first); empty when nothing was chosen or catlib is missing. With CloseAfter its CloseKl
// follows.
QString SelectFromClassifier(const QString& tableName, const QString& filter, const QString& initialCode, bool editable,
                             bool canSelect, bool closeAfter);
// The classifiers' filter text of the module's enterprise, "kodp='…'" (quotes doubled).
QString EnterpriseFilter();
// The filter of the processes of the module's waste, "id1='…'" (quotes doubled).
QString WasteProcessFilter();
// The field of the record catlib's classifier chose last (GetKl); empty without one.
QString ClassifierField(const char* fieldName);
// catlib's SetParam, when bound.
void SetClassifierParam(const char* name, const QString& value);
// catlib's CloseKl, when bound.
void CloseClassifier();

// Every named value into the data set's parameter of that name.
void SetDataSetParams(TkvIBDataSet& dataSet, const QVariantMap& params);

// The substance's card in catlib's "KLSV_" (read only, closed after); Ref as SubstanceRef gives it.
void ShowSubstanceInfo(const QString& ref);

// Cancels an insert; otherwise, after the user's OK to "Вы уверены в удалении данной записи?",
// journals and deletes the current record (TDM::DeleteRecordLogged).
void ConfirmAndDeleteRecordLogged(TkvIBDataSet& dataSet);
// Whether the database's table has the column: a table or column name from the settings enters a
// statement only then.
bool IsTableColumn(const QString& table, const QString& column);
// The column takes the grid's client width less every other visible column, at least MinWidth.
void FitGridColumnToWidth(TKVGrid& grid, int columnIndex, int minWidth);
// From now on each resize of the grid (docked windows get theirs from the host's panel) fits the
// column that Column names (none for a negative index) to the grid's width.
void KeepGridColumnFitted(TKVGrid& grid, const std::function<int()>& column, int minWidth);
// The help file HelpName (".chm" added) of the program folder's help at the topic.
void ShowHelpTopic(const QString& helpName, const QString& topic);

// The text the user enters in the box (dialog "InputQuery") starting from Text; none when cancelled.
std::optional<QString> AskText(QWidget* owner, const QString& caption, const QString& prompt,
                               const QString& text = QString());

// The wait window "Подождите, идет чтение данных..." with the hourglass, and its end.
void ShowWaitWindow();
void HideWaitWindow();

// The template of the folder "Шаблоны" beside the module.
QString TemplatePath(const QString& fileName);
// Prints the template, which reads its data itself, for the module's enterprise ("KODP=" and its
// code); nothing when the file is missing.
void PrintTemplateOfEnterprise(const QString& templatePath);
// What a print does when its template file is missing: print nothing and say nothing, say
// "Отсутствует файл шаблона: ", or hand the path to the bridge as it stands.
enum class TMissingTemplate { PrintsNothing, IsSaid, GoesToTheBridge };
// Prints the template through the Java bridge with the rows as the data set "DS1" of text fields
// P1 to Pn (Wide: the fields of 1000 characters, the others of 20); any error says
// "Отсутствует файл шаблона: " and the template's path.
void PrintRowsReport(const QString& templatePath, int fieldCount, const QList<int>& wide,
                     const QList<QStringList>& rows, const QString& parameters, TMissingTemplate missing);
// "Отсутствует файл шаблона: " and the template's path, in a box captioned "Сообщение".
void SayTemplateMissing(const QString& templatePath);

}   // namespace prodref
