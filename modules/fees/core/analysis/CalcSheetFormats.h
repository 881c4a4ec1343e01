#pragma once
// The format descriptions of payers' calculation sheets (PAYMENT_XLS_FORMATS with ID 1 to 99 and
// their rules in PAYMENT_XLS_RULES): the identifier of a new format, the protected formats, and a
// format's rules filled anew from the default description (IDM 0). Other ID ranges belong to other
// loaders and are never touched here.

#include <QString>
#include <utility>
#include <vector>

namespace feecalc {

inline constexpr int DefaultCalcFormat = 0;
inline constexpr int LastCalcFormat = 99;

// The formats the editor and the loader list (1 to 99) and the rules of one of them.
inline const QString CalcFormatsSql =
    QStringLiteral("select * from PAYMENT_XLS_FORMATS where ID > 0 and ID < 100 order by ID");
inline const QString CalcFormatRulesSql =
    QStringLiteral("select * from PAYMENT_XLS_RULES where IDM = :ID order by PAYMENT_XLS_RULES.ID");

// The writing and refreshing statements of rule rows: "MODE" and "ROW" are reserved words the generated ones would
// leave unquoted.
inline const QString XlsRuleInsertSql = QStringLiteral(
    "insert into PAYMENT_XLS_RULES (ID, IDM, \"MODE\", WORKSHEET, COL, \"ROW\", NAME, SIGN_NAME, FIELD, STEP, CNT) "
    "values (:ID, :IDM, :MODE, :WORKSHEET, :COL, :ROW, :NAME, :SIGN_NAME, :FIELD, :STEP, :CNT)");
inline const QString XlsRuleModifySql = QStringLiteral(
    "update PAYMENT_XLS_RULES set ID = :ID, IDM = :IDM, \"MODE\" = :MODE, WORKSHEET = :WORKSHEET, COL = :COL, "
    "\"ROW\" = :ROW, NAME = :NAME, SIGN_NAME = :SIGN_NAME, FIELD = :FIELD, STEP = :STEP, CNT = :CNT "
    "where IDM = :OLD_IDM and ID = :OLD_ID");
inline const QString XlsRuleRefreshSql = QStringLiteral("select * from PAYMENT_XLS_RULES where IDM = :IDM and ID = :ID");

// The formats' IDs and names in ID order, for the loader's menu.
std::vector<std::pair<int, QString>> CalcFormatNames();
// One above the largest format below 100 (1 when there is none); 0 when 99 is taken.
int NextCalcFormatId();
// Formats 1 and 2 keep their rules as shipped.
bool CalcFormatRulesEditable(int format);
bool CalcFormatHasRules(int format);
// Deletes the format's rules and copies the default description under its ID (the sheet numbers
// included). Committed.
void FillCalcFormatFromDefault(int format);
// "Признак", "Период", "Тит. лист", "Расчет" for the modes 1 to 4; empty for another.
QString CalcRuleModeName(int mode);

}   // namespace feecalc
