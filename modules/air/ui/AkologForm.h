#pragma once
// "Обработка данных в программе": the exchange of the sources with the outside dispersion program,
// and "Данные по предприятию", the choice of the site whose sources go out.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class TAkologForm final : public QDialog
{
    Q_OBJECT

public:
    // Consolidated: the sources of every marked enterprise of the region go out; nothing comes back.
    TAkologForm(QWidget* owner, bool consolidated);

    QRadioButton* Version255Button;   // "2.55"
    QRadioButton* Version3Button;     // "3"
    QLineEdit* FolderEdit;
    QToolButton* FolderButton;
    QPushButton* ExportButton;        // "Экспорт данных"
    QPushButton* ImportButton;        // "Импорт данных"
    QPushButton* HelpButton;
    QLabel* ConsolidatedLabel;        // "Сводный расчет по"

    bool Consolidated() const { return consolidated_; }
    int Version() const;
    void CheckFolder();
    void ExportExecute();
    void ImportExecute();

private:
    void browse();
    void saveSettings();
    void setBusy(bool busy);

    bool consolidated_;
};

class TSelExpEcolForm final : public QDialog
{
    Q_OBJECT

public:
    explicit TSelExpEcolForm(QWidget* owner);

    QLineEdit* KodEdit;
    QLineEdit* NameEdit;
    QComboBox* SiteBox;   // "Все предприятие", then the enterprise's sites

    // 0 for the whole enterprise, else the chosen site's number (0 when it is no number).
    int Site() const;
};
