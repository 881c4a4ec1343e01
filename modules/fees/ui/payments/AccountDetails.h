#pragma once
// The details pages of the personal account's current row: "Назначение" (purpose, kind, period,
// KBK, amount, offset, registration number, note and the payer's additional information),
// "Реквизиты" (payer's and recipient's bank details), "Распределение по средам" (the split of the
// amount by medium and band, the amount red when the split does not add up), "Администрирование"
// (notice dates, the refund or clarification choice, suspension and deferral), "Итоги" and
// "Детализация" (the dates of the row's statements). The editors write the row and post it; what
// the pages are given while a row is shown is not written back.

#include <QTabWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TDataSource;
class TDBEdit;
class TLookupList;
class TkvIBDataSet;

namespace feecalc {

class TAccountDetails : public QTabWidget
{
    Q_OBJECT

public:
    // The pages over the rows of Source; AddInfo (the payer's memo) goes onto the first page.
    TAccountDetails(QWidget* parent, TkvIBDataSet* rows, TDataSource* source, QPlainTextEdit* addInfo);

    QLabel* PurposeLabel;     // "Назначение платежа:", or the basis of a penalty or fine
    QComboBox* KindBox;       // "Платеж за:": плата, пеня, штраф, другое
    QComboBox* QuarterBox;    // "1" to "4", "год"
    QLabel* KbkName;
    QToolButton* KbkButton;   // "Выбор КБК"
    QCheckBox* OffsetBox;     // "Взаимозачет", on payments
    TDBEdit* RegNumberEdit;   // "Рег. номер:" of an accrual on "Назначение", read-only
    QLabel* OrderLabel;       // "№ платежного поручения:" of a payment on "Реквизиты"
    QToolButton* PayerStatusButton;   // the list of KLSNP ("Код", "Наименование") into PSTATUS
    TDBEdit* SplitAmount;     // AMOUNT over the split, red when it does not add up
    QLabel* SplitTotal;       // "Итого:"
    QComboBox* NoticeBox;     // after "о": "возврате" (RETREC 1) or "уточнении" (2)
    QLabel* NoticeLabel;
    QLabel* AdmLabel;         // "Приостановлено к взысканию до:" / "Отсрочено к взысканию до:"
    QLabel* TotalsLabel;      // the page "Итоги"
    QPushButton* ClearStatusButton;   // "Снять все отметки": the status menu's first item
    std::function<void()> OnClearStatus;

    // The pages follow the current row (labels, lists, what is shown); nothing is written.
    void ShowRow();
    // "Итоги": the period's debit and credit, in all and restructured.
    void ShowTotals(const QString& text);
    // Whether the split of the current row adds up to its amount (or has no split at all).
    bool SplitAddsUp() const;

private:
    TDBEdit* edit(const char* field, bool readOnly = false);
    // Puts the row in edit, lets Change set its fields and posts it; nothing while a row is shown.
    void writeRow(const std::function<void()>& change);
    void pickKbk();
    void pickPayerStatus();

    TkvIBDataSet* rows_;
    TDataSource* source_;
    bool showing_ = false;
    QFormLayout* purposeForm_;
    TLookupList* payerStatusList_ = nullptr;
};

}   // namespace feecalc
