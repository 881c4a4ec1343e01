#pragma once
// The one module-wide selection of treasury payments that the payment arrivals, unidentified
// payments and certificates windows build their statements from, and its default for all users
// (CONST 7561: INN, KPP, KBK, file, OKATO, the notices, the category and the quarter joined by "|").

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace feecalc {

struct TSelectorRec
{
    QString INN;           // prefix
    QString KPP;           // prefix
    QString KBK;           // prefix; "-1": rows without KBK
    QString OrderNumber;   // number of the payment order
    QString FileName;      // LOADED_FROM; "*" first: contains
    QString OKATO;         // prefix; "-1": rows without OKATO
    int Category = 0;      // PAYMENT_KIND.ID; 0 none
    int Quarter = 0;       // 0 any, 1 to 4 a quarter, 5 the year
    int Notices = -1;      // -1 no choice; 0 to 4 the "Уведомления:" items
    bool AllButCategory = false;
    bool PayerNotListed = false;
};

// The record the windows share while the module is loaded.
extern TSelectorRec SelectorRec;

inline constexpr int SelectionDefaultId = 7561;
inline const QString SelectionDefaultName = QStringLiteral("Адм. платы - отбор");

// Empties every criterion: texts, category, quarter, notices (-1) and both flags.
void ClearPaymentSelection();
// Reads the default into the record; false without a default row. True when INN, KPP, KBK, file or
// OKATO is set or a notices item is chosen.
bool LoadPaymentSelection();
// Reads a default text into the record (items missing or no numbers: notices -1, category and
// quarter 0); the same answer as LoadPaymentSelection.
bool ReadPaymentSelectionDefault(const QString& text, TSelectorRec& record);
// The default text of the values, texts trimmed; "-1" of KBK or OKATO (no value) is saved empty.
QString PaymentSelectionDefaultText(const TSelectorRec& values);
// Replaces the default row by one with the text; each statement is committed.
void SavePaymentSelectionDefault(const QString& text);

// " and INN starting :pINN", " and KPP starting :pKPP" and " and KBK starting :pKBK" (" and
// GS(KBK)=''" for the KBK "-1") for the criteria given, their values appended to Values.
QString SelectionPrefixConditions(const TSelectorRec& selection, std::vector<std::pair<QString, QVariant>>& values);

}   // namespace feecalc
