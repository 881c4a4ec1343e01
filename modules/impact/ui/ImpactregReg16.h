#pragma once
// The dialogs of the unified register (order 553) over the module's current object: its
// registration with the composed number KT-KP-PN-PO ("Регистрация объекта в реестре"), its removal
// from the register ("Снятие с учета объекта") and the actualisation of its data ("Актуализация
// сведений об объекте").

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace impactreg {

class TFImpactregReg16 : public QDialog
{
    Q_OBJECT

public:
    explicit TFImpactregReg16(QWidget* parent = nullptr);

    QLineEdit* NumberEdit;      // "Регистрационный номер", read-only
    QLineEdit* AuthorityEdit;   // "Код органа, выдавшего свидетельство"
    QToolButton* AuthorityButton;
    QMenu* AuthorityMenu;
    QComboBox* KindBox;         // "Вид объекта по площадной характеристике"
    QDateEdit* RegDateEdit;     // "Дата регистрации"
    QDateEdit* AppDateEdit;     // "Дата заявки"
    QLineEdit* OrderEdit;       // "Порядковый номер"
    QPushButton* AutoButton;    // "Получить порядковый номер автоматически"
    QCheckBox* ImpactBoxes[4];  // "Виды негативного воздействия"
    QRadioButton* TerritoryRadio;   // "территория РФ"
    QRadioButton* SeaRadio;         // "море"
    QRadioButton* ShelfRadio;       // "шельф"
    QLineEdit* SubjectEdit;
    QPushButton* SubjectButton;
    QLineEdit* SeaEdit;
    QPushButton* SeaButton;
    QPlainTextEdit* DopsMemo;   // "Дополнительные сведения"
    QGroupBox* CoordinatesGroup;   // "Координаты ОНВ"
    QPushButton* RegisterButton;   // "Регистрация"
    QPushButton* CancelButton;     // "Отмена"

    // The number KT-KP-PN-PO of the fields.
    void ComposeNumber();
    void TakeAutomaticNumber();
    // Registers what the dialog shows; closes on success, else tells why and stays.
    void RegisterObject();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString locationPart() const;
    QString authorityPart() const;
    void chooseAuthority(QAction* item);
    void markAuthority(const QString& code);
    void showLocation();
    void chooseSubject();
    void chooseSea();
};

class TFImpactregUReg16 : public QDialog
{
    Q_OBJECT

public:
    explicit TFImpactregUReg16(QWidget* parent = nullptr);

    QComboBox* ReasonBox;       // "В связи с": "ликвидацией", "консервацией"
    QLineEdit* AppNumberEdit;
    QDateEdit* AppDateEdit;
    QGroupBox* ActGroup;        // "Реквизиты акта на ликвидацию" / "… на консервацию"
    QLineEdit* ActNumberEdit;
    QDateEdit* ActDateEdit;
    QPushButton* RemoveButton;  // "Снятие с учета"
    QPushButton* UndoButton;    // "Отмена снятия"
    QPushButton* CancelRegButton;   // "Отмена регистрации"
    QPushButton* ExitButton;    // "Выход"
};

class TFImpactregAReg16 : public QDialog
{
    Q_OBJECT

public:
    explicit TFImpactregAReg16(QWidget* parent = nullptr);

    QLineEdit* NumberEdit;
    QDateEdit* DateEdit;
    QPlainTextEdit* ListMemo;      // "Перечень актуализированных сведений"
    QPushButton* ActualiseButton;  // "Актуализация"
    QPushButton* CancelButton;     // "Отмена"
};

}   // namespace impactreg
