/*
 * Runs the database side of a module: small queries, the water report and method data sets, region
 * and OKATO trees, and the parameters of Java report prints. One shared TDM lives while uses are
 * open, and the tree functions read through it, falling back to an almost empty tree without it.
 * Queries and method edits run in MainTR, while report rows are committed in SecTran. Module
 * values such as CurRegion, CurKODP and CurYear feed both new report rows and print parameters, so
 * they must be set before either is used.
 */
#include "shared/data/MDM.h"

#include "shared/data/ConfUnit.h"
#include "shared/data/ErrorMessage.h"
#include "shared/data/JavaReport.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"
#include "shared/data/TracedSql.h"
#include "shared/data/debugUnit.h"

#include "platform/files/FileNames.h"
#include "platform/text/TextRoutines.h"

#include <QRegularExpression>

#include <array>

namespace mdm {

// OpenModuleData and CloseModuleData hand the pointer and the use count on together; the two must
// stay in step.
TDM* DM = nullptr;
int ModuleDataUseCount = 0;
QString ConnectionIniPath;
TModuleDataHooks ModuleDataHooks;

namespace {

const QString RussiaName = QStringLiteral("Российская Федерация");

void AddReportVariable(QStringList& variables, const QString& name, const QString& value)
{
    if (value.isEmpty())
        return;
    // A name already in the list wins in any letter case, even with an empty value: "kodp=" keeps
    // KODP from being added. A line without "=" counts as a name as a whole.
    for (const QString& line : variables)
        if (line.section(QLatin1Char('='), 0, 0).compare(name, Qt::CaseInsensitive) == 0)
            return;
    variables << name + QLatin1Char('=') + value;
}

}   // namespace

TDM::TDM()
{
    // The second transaction runs with the same parameters as the main one, but its default action
    // is a rollback, so report changes last only through the explicit commits below and in
    // EndLastUse.
    SecTran.Params = MainTR.Params;
    SecTran.DefaultAction = TTransactionAction::TARollback;
    ReportsTable.SetTablename(QStringLiteral("WATER_REPORTS"));
    ReportsTable.AutoGen = true;
    ReportsTable.PostAfterEdit = true;
    ReportsTable.BeforePost = [](TDataSet* dataSet) {
        // This runs before the test for a new row, so posting an edited row also turns an empty
        // module-wide CurRegion into "0". From then on JReportParams includes REG, which it leaves
        // out while the region is empty.
        if (CurRegion.isEmpty())
            CurRegion = QStringLiteral("0");
        TField* id = dataSet->FindField(QStringLiteral("ID"));
        // A row that already has an ID is an existing one and keeps its own year, enterprise and
        // region.
        if (id && !id->IsNull())
            return;
        dataSet->FieldByName(QStringLiteral("YEAR_"))->SetAsVariant(CurYear);
        dataSet->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        if (TField* region = dataSet->FindField(QStringLiteral("KR")))
            region->SetAsString(CurRegion);
    };
    // Each post and each deletion is committed at once; retaining keeps the transaction context,
    // so the open data set can carry on.
    ReportsTable.AfterPost = [this](TDataSet*) { SecTran.CommitRetaining(); };
    ReportsTable.AfterDelete = [this](TDataSet*) { SecTran.CommitRetaining(); };

    SetUpMethodRegistry(kvDataSet, NormDok, MainTR);
    kvDataSet.PostAfterEdit = true;
}

TDM::~TDM()
{
    // The global pointer is cleared only if it still points at this object's database; another
    // database set in the meantime is left in place.
    if (SqlDatabase() == &MainDB)
        SetSqlDatabase(nullptr);
    // A destructor must not let an exception out, so errors while closing are swallowed here.
    // EndLastUse does the same closing with commits and lets errors through.
    try {
        ReportsTable.Close();
        kvDataSet.Close();
        NormDok.Close();
        MainDB.Close();
    } catch (...) {
    }
}

QString TDM::GetSQL(const QString& sql, const QVariantList& params)
{
    try {
        TIBSQL statement(&MainDB, &MainTR);
        MainTR.EnsureStarted();
        Run(statement, sql, params);
        const QString text = statement.Eof() ? QString() : statement.Fields(0).AsString();
        statement.Close();
        // The text is copied out before the commit. An error in the commit also ends in the
        // handler, so the caller then gets an empty string even though the row was read.
        MainTR.CommitRetaining();
        return text;
    } catch (...) {
        TraceLog(QStringLiteral("====== GetSQL.except sql=\"") + sql + QStringLiteral("\" "), 3);
        return QString();
    }
}

int TDM::GetIntSQL(const QString& sql, int defaultValue, const QVariantList& params)
{
    int value = defaultValue;
    TIBSQL statement(ExecQuery.Database(), ExecQuery.Transaction());
    const bool ran = RunTracedSql(statement, sql, QStringLiteral("GetIntSQL"), [&] {
        statement.Transaction()->EnsureStarted();
        Run(statement, sql, params);
        if (!statement.Eof() && !statement.Fields(0).IsNull())
            value = statement.Fields(0).AsInteger();
        statement.Close();
    });
    // A failure after the value was read, for instance in Close, still gives the default.
    return ran ? value : defaultValue;
}

void TDM::GetMSQL(const QString& sql, const QStringList& separators, QString& text, const QVariantList& params)
{
    if (separators.isEmpty())
        return;
    // Rows are gathered here first, so an error halfway through the fetch leaves the caller's text
    // untouched.
    QStringList values;
    TIBSQL statement(ExecQuery.Database(), ExecQuery.Transaction());
    const bool ran = RunTracedSql(statement, sql, QStringLiteral("GetMSQL"), [&] {
        statement.Transaction()->EnsureStarted();
        Run(statement, sql, params);
        for (; !statement.Eof(); statement.Next())
            values << (statement.Fields(0).IsNull() ? QStringLiteral(" ") : statement.Fields(0).AsString());
        statement.Close();
    });
    if (!ran)
        return;
    // With separators ", ", "; " and "." the rows a, b, c, d give "a, b; c; d.": row 2 is capped
    // at index 1 and the last row takes index 2. A single row takes the last separator. With one
    // separator the cap would be -1, and qMax lifts it to 0. No rows at all leave the text empty.
    const int last = int(separators.size()) - 1;
    text.clear();
    for (int i = 0; i < values.size(); ++i) {
        const bool lastRow = i == values.size() - 1;
        text += values.at(i) + separators.at(lastRow ? last : qMax(0, qMin(i, last - 1)));
    }
}

QString TDM::GetRegionFullName(const QString& regionCode)
{
    if (regionCode.isEmpty() || regionCode == QLatin1String("0"))
        return RussiaName;
    return GetSQL(QStringLiteral("select NAME from FULLNAMEREG(:REG)"), {regionCode});
}

void TDM::EndLastUse()
{
    // The data sets close before their transactions commit, and both transactions end before the
    // disconnect. An error stops the sequence at that point.
    ReportsTable.Close();
    kvDataSet.Close();
    NormDok.Close();
    if (SecTran.InTransaction())
        SecTran.Commit();
    if (MainTR.InTransaction())
        MainTR.Commit();
    MainDB.Close();
}

// ---- the data module's life ----

void OpenModuleData()
{
    OpenModuleDataUse(DM, ModuleDataUseCount, ModuleDataHooks, ReadConnectionFromIni);
}

void CloseModuleData()
{
    CloseModuleDataUse(DM, ModuleDataUseCount, ModuleDataHooks);
}

void ReadConnectionFromIni()
{
    // The path is worked out once and then kept, but the settings are read from the file again on
    // each call. A path set beforehand skips the detection of the product variant.
    if (ConnectionIniPath.isEmpty()) {
        DetectProductVariant();
        ConnectionIniPath = GetSettingsFileName();
    }
    ReadConnectionSettings(ConnectionIniPath);
}

// ---- settings ----

QString ReadRegionsSetting()
{
    return ReadSettingString(QStringLiteral("DBPARAMS"), QStringLiteral("REGIONS"), 1, QString());
}

QString ReadBrigadeplanSetting(const QString& key)
{
    return ReadSettingString(QStringLiteral("brigadeplan_setting"), key, 2, QString());
}

void WriteBrigadeplanSetting(const QString& key, const QString& value)
{
    WriteSettingString(QStringLiteral("brigadeplan_setting"), key, 2, value);
}

// ---- region trees ----

namespace {

// The levels of a tree's lines by the length of their codes (0 to 12): a line is a level below the
// line of its owner's code.
class TTreeLines
{
public:
    explicit TTreeLines(bool underCountry)
    {
        // -1 marks a length not met yet, so a line whose owner has no line of its own lands on
        // level 0. With the country line on top, length 0 holds level 0, and units without an
        // owner move to level 1.
        levelOfLength_.fill(-1);
        if (underCountry) {
            Lines << RussiaName;
            levelOfLength_[0] = 0;
        }
    }
    void Add(const QString& name, const QString& code, const QString& levelCode, const QString& ownerCode)
    {
        // The level comes from the latest line whose code was as long as the owner's, so owners
        // must be added before their units. With the country on top, "77" with an empty owner gets
        // level 1, and a five-character code owned by "77" then gets level 2.
        const int level = levelOfLength_[length(ownerCode)] + 1;
        levelOfLength_[length(levelCode)] = level;
        Lines << TabIndent(level) + name + QLatin1Char('|') + code + QLatin1Char('|');
    }
    QStringList Lines;

private:
    // Clamping to 0 to 12 keeps the index inside the 13 entries; longer codes share the last one.
    static int length(const QString& text) { return qBound(0, int(text.trimmed().size()), 12); }
    std::array<int, 13> levelOfLength_;
};

// "KOD starting with ?" for a code, the list's condition on Column, or the fallback.
QString TreeCondition(const QString& code, const QString& list, const QString& column, const QString& fallback,
                      QVariantList& params)
{
    // Values are appended to params in the order of their question marks, so a caller with further
    // conditions must add its own values afterwards. A code takes precedence over the list.
    if (!code.isEmpty()) {
        params << code;
        return QStringLiteral("KOD starting with ?");
    }
    // "77*;5001;" becomes "(KOD starting with ? or KOD = ?)" with the values 77 and 5001.
    // Splitting gives at least one part even for an empty list, so removeLast has something to
    // remove.
    QStringList items = list.split(QLatin1Char(';'));
    items.removeLast();   // text after the last ';' is no item
    items.removeAll(QString());
    if (items.isEmpty())
        return fallback;
    QStringList terms;
    for (QString item : items) {
        const bool prefix = item.endsWith(QLatin1Char('*'));
        if (prefix)
            item.chop(1);
        terms << column + (prefix ? QStringLiteral(" starting with ?") : QStringLiteral(" = ?"));
        params << item.trimmed();
    }
    // The brackets keep the "or" terms together when the caller appends "and TIP <= ?".
    return QLatin1Char('(') + terms.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

}   // namespace

QStringList RegionTreeLines(const QString& region, int depth, bool& byOkato, const QString& regionList)
{
    byOkato = region.size() == 11;
    const QString code = byOkato ? DropTrailingZeros(region) : region;
    // An empty region and "0" are both shorter than two characters and get the country line. An
    // OKATO code is measured without its trailing zeros.
    TTreeLines tree(code.size() < 2);
    if (byOkato || !DM)
        return tree.Lines;
    // "0" means the whole country, so it is emptied here; as a prefix it would select only codes
    // that begin with 0.
    const QString own = region == QLatin1String("0") ? QString() : region;
    if (depth == 0)
        depth = VillageLevel ? 12 : 7;
    QVariantList params;
    const QString condition = TreeCondition(own, regionList, QStringLiteral("KOD"), QStringLiteral("TIP <= 7"), params);
    // The depth goes in last because its question mark follows those of the condition.
    params << depth;
    // Sorting by KOD puts a code before the longer codes that begin with it, which gives the tree
    // its owners first.
    for (const QVariantList& row : DM->QueryRows(QStringLiteral("select KOD, NAME, (select OWNER from GETREGOWNER(KOD)) "
                                                                "OWNER from KLREG where %1 and TIP <= ? order by KOD")
                                                     .arg(condition),
                                                 params)) {
        const QString name = row.value(1).toString();
        const QString kod = row.value(0).toString().trimmed();
        if (!name.isEmpty())
            tree.Add(name, kod, kod, row.value(2).toString());
    }
    DM->MainTR.CommitRetaining();
    return tree.Lines;
}

QStringList OkatoTreeLines(const QString& territory, const QString& okatoList)
{
    // The zeros only pad the code to full length: "45000000000" is searched as "45" and so finds
    // the units below it as well.
    const QString code = DropTrailingZeros(territory);
    TTreeLines tree(territory.size() < 2);
    if (!DM)
        return tree.Lines;
    QVariantList params;
    const QString condition = TreeCondition(code, okatoList, QStringLiteral("KOD"), QStringLiteral("RAZDEL = 1"), params);
    for (const QVariantList& row : DM->QueryRows(
             QStringLiteral("select K.KOD, K.NAME, (select C.KOD from GETOWNEROKATO(K.KOD, K.RAZDEL) O "
                            "cross join CUTRIGHT(O.KOD) C) OWNER from KLOKATO K where %1 order by K.KOD")
                 .arg(condition),
             params)) {
        const QString name = row.value(1).toString();
        const QString kod = row.value(0).toString().trimmed();
        // The line shows the full code, but its level is stored under the shortened one.
        // "45286000000" counts as five characters, so with the owner "45" it sits one level below
        // "45000000000"; at full length all units would share one entry.
        if (!name.isEmpty() && !name.endsWith(QLatin1Char('/')))
            tree.Add(name, kod, DropTrailingZeros(kod), row.value(2).toString());
    }
    DM->MainTR.CommitRetaining();
    return tree.Lines;
}

// ---- Java report prints ----

QString JReportParams(QStringList variables)
{
    // A year of 0 becomes an empty text, so neither year variable is added. The list is a copy,
    // and the caller's own stays unchanged. With KODP=5 given, the year 2020, region "0" and no
    // enterprise name, the result is "~KODP=5~_Год=2020~YEAR_=2020~REG=0".
    const QString year = CurYear ? QString::number(CurYear) : QString();
    AddReportVariable(variables, QStringLiteral("_Предприятие"), PredprName);
    AddReportVariable(variables, QStringLiteral("_Год"), year);
    AddReportVariable(variables, QStringLiteral("KODP"), CurKODP);
    AddReportVariable(variables, QStringLiteral("YEAR_"), year);
    AddReportVariable(variables, QStringLiteral("REG"), CurRegion);
    QString text;
    for (const QString& line : variables)
        text += QLatin1Char('~') + line;
    return text;
}

bool JReportShow(const QString& templateName, const QStringList& variables, const QList<TReportDataSet>& dataSets)
{
    TraceLog(QStringLiteral("JReportShow  ") + templateName);
    try {
        const QString params = JReportParams(variables);
        // The data sets are handed over one by one before the print call, which itself carries
        // only the template and the variables.
        for (const TReportDataSet& dataSet : dataSets)
            AddJavaReportDataSet(dataSet.Name, dataSet.DataSet);
        TraceLog(QStringLiteral("Call print(") + templateName + QLatin1Char(' ') + params);
        return PrintJavaTemplate(templateName, params, false) == 1;
    } catch (...) {
        return false;
    }
}

bool JReportShowList(const QString& templateName, const QList<TReportDataSet>& items)
{
    QStringList variables;
    QList<TReportDataSet> dataSets;
    for (const TReportDataSet& item : items) {
        // An item without a data set carries a whole "name=value" line in Name. Variables and data
        // sets each keep their order from the list.
        if (item.DataSet)
            dataSets << item;
        else
            variables << item.Name;
    }
    return JReportShow(templateName, variables, dataSets);
}

bool ShowJReport(const QString& templateFile, const QString& variablesText, const QList<TReportDataSet>& dataSets)
{
    TraceLog(QStringLiteral("ShowJReport ") + templateFile);
    // The file is checked before anything goes to the bridge, so a missing template gets a message
    // of its own, while a failed print only returns false.
    if (!FileExists(templateFile)) {
        ShowErrorMessage(QStringLiteral("Шаблон ") + templateFile + QStringLiteral(" не найден"));
        return false;
    }
    // Lines end in CR LF, LF or LF CR (the passport windows join them so).
    return JReportShow(templateFile, variablesText.split(QRegularExpression(QStringLiteral("\r?\n\r?")), Qt::SkipEmptyParts),
                       dataSets);
}

}   // namespace mdm
