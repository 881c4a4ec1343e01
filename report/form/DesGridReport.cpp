/*
 * Reads and writes the template sheet's section of the report file and answers the lookups of its
 * expressions. Variables, data sets and data-set items belong to the owning form; group keys, cell
 * items and build options are held here. While reading, each group key or data set gets a new item
 * that becomes the document's handler for its content. A variable's code is its line in the form's
 * list plus an offset, so codes hold only while the order of that list stays.
 */
#include "report/form/DesGridReport.h"

#include "report/expr/DataSetItem.h"
#include "report/form/CellObject.h"
#include "report/expr/RepDataIntf.h"
#include "report/form/ReportFormIntf.h"
#include "report/grid/XmlValues.h"

#include "platform/text/StringList.h"
#include "platform/text/XmlText.h"

namespace {

constexpr int FirstVariableCode = 10000;
constexpr int PageVariableCode = 10003;
constexpr int RecordVariableCode = 10005;

}   // namespace

TDesGridReport::TDesGridReport(QWidget* owner)
    : TCustomReportGrid(owner),
      cellItems_(std::make_unique<TCustomItemCollection>(this, TCollection::FactoryOf<TCellObject>())),
      groupKeys_(std::make_unique<TCustomItemCollection>(this, TCollection::FactoryOf<TGroupItem>()))
{
}

TDesGridReport::~TDesGridReport() = default;

IReportForm* TDesGridReport::Form() const
{
    // Null when the owner is not a report form; the callers check for that.
    return dynamic_cast<IReportForm*>(Owner());
}

QString TDesGridReport::GetSectionName() const
{
    return QStringLiteral("DesReportGrid");
}

TCustomItem* TDesGridReport::CreateCellObject()
{
    return static_cast<TCustomItem*>(cellItems_->Add());
}

void TDesGridReport::WriteGridXml(QStringList& lines) const
{
    TCustomReportGrid::WriteGridXml(lines);
    if (PrintImmediate > 0)
        lines << XmlElement("PrintImmediate", PrintImmediate);
    if (GroupInOnePage)
        lines << XmlElement("GroupInOnePage", QStringLiteral("true"));
    if (DivRow)
        lines << XmlElement("DivRow", QStringLiteral("true"));
    if (StretchPage)
        lines << XmlElement("StretchPage", QStringLiteral("true"));
    if (groupKeys_->Count() > 0)
        WriteItemsXml(lines, groupKeys_.get(), "GroupKey");
    IReportForm* form = Form();
    // Variables and data-set items are shared by the sheets, so only the first sheet writes them.
    if (!form || !FirstSheet)
        return;
    const TStringList* variables = form->GetVariables();
    const QStringList builtins = BuiltinVariableNames();
    QStringList own;
    // Built-in variables are left out of the file; the others are stored one to a line as
    // name=value.
    for (int i = 0; i < variables->Count(); ++i)
        if (!builtins.contains(variables->Names(i)))
            own << XmlEscape(variables->Strings(i));
    if (!own.isEmpty())
        lines << XmlElement("vars", own.join(QLatin1String("\r\n")));
    WriteItemsXml(lines, form->GetDataSetItems(), "DataSetList");
}

bool TDesGridReport::StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes)
{
    // Group keys and data sets are tested before the base grid, so an item element inside GroupKey
    // becomes a group key whatever the base makes of that name.
    if (name == QLatin1String("GroupKey")) {
        inGroupKeys_ = true;
        return true;
    }
    if (inGroupKeys_ && name == QLatin1String("item")) {
        document.PushHandler(static_cast<TGroupItem*>(groupKeys_->Add()));
        return true;
    }
    if (inDataSetList_ && name == QLatin1String("DataSet")) {
        if (IReportForm* form = Form()) {
            auto* item = static_cast<TDataSetItem*>(form->GetDataSetItems()->Add());
            document.PushHandler(item);
        }
        return true;
    }
    if (TCustomReportGrid::StartElement(document, name, attributes))
        return true;
    if (name == QLatin1String("DataSetList")) {
        inDataSetList_ = true;
        return true;
    }
    return name == QLatin1String("PrintImmediate") || name == QLatin1String("GroupInOnePage") ||
           name == QLatin1String("DivRow") || name == QLatin1String("StretchPage") || name == QLatin1String("vars");
}

bool TDesGridReport::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    if (name == QLatin1String("GroupKey")) {
        inGroupKeys_ = false;
        return true;
    }
    if (name == QLatin1String("DataSetList")) {
        inDataSetList_ = false;
        return true;
    }
    if (TCustomReportGrid::EndElement(document, name, text))
        return true;
    if (name == QLatin1String("PrintImmediate")) {
        PrintImmediate = XmlInt(text.trimmed(), piEditor);
    } else if (name == QLatin1String("GroupInOnePage")) {
        GroupInOnePage = XmlBool(text);
    } else if (name == QLatin1String("DivRow")) {
        DivRow = XmlBool(text);
    } else if (name == QLatin1String("StretchPage")) {
        StretchPage = XmlBool(text);
    } else if (name == QLatin1String("vars")) {
        // The names are taken, not the stored values: the module gives the values.
        if (IReportForm* form = Form()) {
            TStringList lines;
            lines.SetText(text);
            TStringList* variables = form->GetVariables();
            for (int i = 0; i < lines.Count(); ++i) {
                // A name already in the list keeps its value and repeats are dropped: the lines
                // City=1 and City=2 add one entry, City=, to a list without that name.
                const QString variable = lines.Names(i).trimmed();
                if (!variable.isEmpty() && variables->IndexOfName(variable) < 0)
                    variables->Add(variable + QLatin1Char('='));
            }
        }
    } else if (name == GetSectionName()) {
        // At the section's end the cells have been read, so the spans can be worked out; later
        // elements go back to the handler that was active before the grid.
        RebuildSpans();
        document.PopHandler();
    } else {
        return false;
    }
    return true;
}

QString TDesGridReport::GetVarText(int code)
{
    if (code == PageVariableCode)
        return QString::number(PageNumber);
    if (code == RecordVariableCode)
        return QString::number(RecordNumber);
    IReportForm* form = Form();
    const int line = code - FirstVariableCode;
    if (!form || line < 0 || line >= form->GetVariables()->Count())
        return {};
    return form->GetVariables()->ValueFromIndex(line);
}

void TDesGridReport::SetVarText(int code, const QString& text)
{
    IReportForm* form = Form();
    const int line = code - FirstVariableCode;
    if (!form || line < 0 || line >= form->GetVariables()->Count())
        return;
    TStringList* variables = form->GetVariables();
    // The whole name=value line is replaced under the same name, so the variable keeps its line
    // and with it its code.
    variables->SetStrings(line, variables->Names(line) + QLatin1Char('=') + text);
}

int TDesGridReport::GetVarCode(const QString& name, qint16& objectKind)
{
    IReportForm* form = Form();
    const int line = form ? form->GetVariables()->IndexOfName(name) : -1;
    if (line < 0)
        return -1;
    objectKind = 10;
    return FirstVariableCode + line;
}

IRepDataSet* TDesGridReport::DataSetByID(int id) const
{
    IReportForm* form = Form();
    const auto* list = form ? form->GetDataSetList() : nullptr;
    if (!list)
        return nullptr;
    // A matching ID wins over the position: with IDs 7 and 9, id 9 finds the second set by its ID,
    // and id 2 finds the same set by position.
    for (const auto& dataSet : *list)
        if (dataSet && dataSet->GetID() == id)
            return dataSet.get();
    return id >= 1 && id <= static_cast<int>(list->size()) ? (*list)[id - 1].get() : nullptr;
}

IRepField* TDesGridReport::FindField(const QString& name, int tableId)
{
    IRepDataSet* dataSet = DataSetByID(tableId);
    return dataSet ? dataSet->FieldByName(name) : nullptr;
}
