#pragma once
// The small windows of the report form: the report properties, the cell text editor, the description
// editor, the size dialog, the find window and the e-mail dialog of the viewer.

#include <QDialog>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QToolButton;
class TCustomRepForm;
class TCustomReportGrid;

// "Свойства отчета" for a report form and one of its sheets.
class TReportPropForm : public QDialog
{
    Q_OBJECT

public:
    TReportPropForm(TCustomRepForm& form, TCustomReportGrid& grid, bool templateGrid = false);

    QTabWidget* Tabs;
    QLineEdit* CaptionEdit;
    QLineEdit* TitleEdit;
    QCheckBox* ReadOnlyBox;
    QCheckBox* IgnoreRowBox;
    QCheckBox* NotPrintSheetBox;
    QButtonGroup* PrintSelGroup;
    QButtonGroup* ImmPrintCheck;
    QLineEdit* NameFileEdit;
    QToolButton* NameFileButton;
    QButtonGroup* AnsiOEMGroup;
    QLineEdit* LeftEdit;
    QLineEdit* RightEdit;
    QLineEdit* TopEdit;
    QLineEdit* BottomEdit;
    QCheckBox* GroupPageBox;
    QCheckBox* DivRowBox;
    QCheckBox* NotEndPageBox;
    QCheckBox* HeadInVisibleBox;
    QCheckBox* StretchPageBox;
    QLineEdit* HCellSpEdit;
    QLineEdit* VCellSpEdit;
    QCheckBox* NotChangeRowBox;
    QPushButton* OkButton;

    // Applies the controls in order; a field that is no number stops it with the conversion error.
    void Apply();

private:
    void UpdateFileNameEnabled();

    TCustomRepForm& form_;
    TCustomReportGrid& grid_;
};

// "Редактор": the text of one cell.
class TEditForm : public QDialog
{
    Q_OBJECT

public:
    explicit TEditForm(TCustomRepForm* owner);

    QPlainTextEdit* CellMemo;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QPushButton* RefreshButton;

    void SetGrid(TCustomReportGrid* grid) { grid_ = grid; }
    // Loads the current cell (the merged cell covering it) and shows the editor modally.
    int Execute();
    // Stores the memo's text (without carriage returns) in the cell.
    void ApplyText();

private:
    TCustomRepForm* owner_;
    TCustomReportGrid* grid_ = nullptr;
    int col_ = 0;
    int row_ = 0;
};

// "Описание отчета".
class TEditDopInfForm : public QDialog
{
    Q_OBJECT

public:
    explicit TEditDopInfForm(QWidget* owner);

    QTextEdit* RichEdit;
    QAction* SaveAct;
    QAction* OpenAct;
    QAction* WriteAct;
    QAction* DosAct;

    QString Text() const;
    void SetText(const QString& text);
    // Replaces the text with the files' contents, converted from the DOS code page when so chosen.
    void OpenFiles(const QStringList& fileNames);
    bool SaveToFile(const QString& fileName) const;

private:
    void UpdateActions();
};

// "Значение": a size in millimetres, inches or pixels.
class TEditSizeForm : public QDialog
{
    Q_OBJECT

public:
    TEditSizeForm(QWidget* owner, const QString& caption);

    QLineEdit* ValueEdit;
    QComboBox* UnitBox;
    QPushButton* SaveButton;

    enum : int { unMm = 0, unInch = 1, unPixel = 2 };
    static int& LastUnit();
    int PixelsPerInch;

    QString FormatValue(double pixels, int unit) const;
    // The entry in pixels: empty 0; raises Exception "Неверное значение" when it is no number.
    int ValuePixels() const;

private:
    int unit_;
};

// The size dialog for a value in pixels: the new value, or -1 when cancelled.
int InputSize(QWidget* owner, int value, const QString& caption);

// "Поиск".
class TFindStrForm : public QDialog
{
    Q_OBJECT

public:
    using TFindCallback = std::function<bool(const QString& text, bool matchCase, bool wholeWord, bool allRecords,
                                             bool fromCurrent, bool forward)>;

    explicit TFindStrForm(QWidget* owner);

    QLineEdit* FindEdit;
    QRadioButton* ForwardButton;
    QRadioButton* BackwardButton;
    QRadioButton* FromCurrentButton;
    QRadioButton* FromStartButton;
    QCheckBox* MatchCaseBox;
    QCheckBox* WholeWordBox;
    QCheckBox* AllRecordsBox;
    QPushButton* OkButton;
    QPushButton* CloseButton;
    TFindCallback OnFind;

    // Runs the search; a miss is told in a box.
    void Find();
    void UpdateOk();
};

// "Отправка отчета по E-mail".
class TInitMessageForm : public QDialog
{
    Q_OBJECT

public:
    explicit TInitMessageForm(QWidget* owner);

    QLineEdit* EMailEdit;
    QLineEdit* SubjectEdit;
    QPlainTextEdit* BodyMemo;
    QPushButton* OkButton;

    QString Address() const;
    void SetAddress(const QString& address);
    QString Subject() const;
    void SetSubject(const QString& subject);
    QString Body() const;
    void SetBody(const QString& body);
};
