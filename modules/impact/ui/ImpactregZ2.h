#pragma once
// "Выбор режима загрузки данных": how task 100 loads application documents (file by file with a
// check of each, every XML file of a folder, or not at all), the page on which the user confirms an
// enterprise a document creates, and the protocol of a folder's loading.

#include <QDialog>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace impactreg {

class TRadioGroup;

class TFImpactregZ2 : public QDialog
{
    Q_OBJECT

public:
    enum TMode { NoMode = -1, FileByFile = 0, WholeFolder = 1, Quit = 2 };

    explicit TFImpactregZ2(QWidget* parent = nullptr);
    ~TFImpactregZ2() override;

    // The item chosen in "Выберите режим работы"; NoMode while none is.
    TMode Mode() const { return mode_; }
    // The loading dialog that exists now, none when there is none.
    static TFImpactregZ2* Current();

    // The enterprise a document creates, as the first page shows it and the user may change it.
    void ShowEnterprise(const QString& code, const QString& inn, const QString& shortName, const QString& fullName,
                        const QString& regionCode, const QString& regionName);
    QString RegionCode;   // the region chosen for the enterprise

    // A new line of the protocol; the application shows it at once.
    void AddProtocolLine(const QString& text);

    TRadioGroup* RadioGroup1;   // "Выберите режим работы"
    QTabWidget* PageControl1;
    QWidget* TabSheet1;         // "Подтвердите данные создаваемого предприятия"
    QWidget* TabSheet2;         // "Протокол загрузки данных"
    QLineEdit* Edit1;           // "Код предприятия"
    QLineEdit* Edit2;           // "ИНН"
    QPlainTextEdit* Memo1;      // "Краткое наименование"
    QPlainTextEdit* Memo2;      // "Полное наименование"
    QPlainTextEdit* Memo3;      // "Регион"
    QToolButton* SpeedButton6;  // the region's picker
    QPushButton* LoadButton;    // "Загрузить"
    QPushButton* CancelButton;  // "Отменить"
    QPlainTextEdit* Memo4;      // the protocol
    QPushButton* ExitButton;    // "Выход"

private:
    void RadioGroup1Click(int item);
    void SpeedButton6Click();

    TMode mode_ = NoMode;
};

// In the folder mode a new line of the loading dialog's protocol; otherwise a message box.
void ReportLoadMessage(const QString& text);

}   // namespace impactreg
