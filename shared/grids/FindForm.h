#pragma once
// The search window of the grids (caption "Поиск"): the text, the direction, where to start, case,
// every matching record at once, every field. OK runs the search procedure the grid gave it and
// says so when nothing was found; the window then closes.

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Text, CaseSensitive, AllFields, AllRecords, FromCurrent, Forward -> whether a record was found.
using TFindProc = std::function<bool(const QString& text, bool caseSensitive, bool allFields, bool allRecords,
                                     bool fromCurrent, bool forward)>;

class TFindForm : public QDialog
{
    Q_OBJECT

public:
    explicit TFindForm(QWidget* owner = nullptr);

    void SetFindProc(TFindProc findProc);
    // A hidden "По всем полям" box is unchecked.
    void SetAllFieldsShown(bool shown);

    QLabel* TextLabel;
    QLineEdit* FindText;
    QGroupBox* DirectionGroup;
    QRadioButton* ForwardButton;    // "Вперед"
    QRadioButton* BackwardButton;   // "Назад"
    QGroupBox* OriginGroup;
    QRadioButton* FromCurrentButton;   // "С текущей позиции"
    QRadioButton* FromStartButton;     // "С начала"
    QCheckBox* CaseSensitiveBox;
    QCheckBox* AllRecordsBox;
    QCheckBox* AllFieldsBox;
    QPushButton* OkButton;
    QPushButton* CloseButton;

private:
    void updateOkButton();
    void allRecordsToggled(bool checked);
    void find();

    TFindProc findProc_;
};
