#pragma once
// "Субъекты РФ": the federal address classifier (a KLADR DBF file, task 6003) or the region table of
// another database (task 6006) in the upper grid beside the suite's own region table KLREG in the
// lower one, the entries the own table lacks in red. The DBF window ticks entries and loads the
// ticked ones KLREG lacks; the other database's window writes the list of differences.

#include "modules/journal/core/KladrImport.h"
#include "modules/journal/core/KlregCompare.h"

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QAbstractTableModel;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace tattler {

class TKladrRowsModel;

class TKladrWndBase : public TVestraForm
{
    Q_OBJECT

public:
    ~TKladrWndBase() override;

    QComboBox* RegionBox;
    QToolButton* ClearRegionButton;
    QLineEdit* FileEdit;
    QPushButton* SelectButton;
    QLineEdit *TotalEdit, *DifferencesEdit;
    QComboBox* LimitBox;
    QCheckBox* OnlyDifferencesBox;
    QTableView* UpperGrid;
    TKVGrid* LowerGrid;
    QPushButton *TickButton, *TickAllButton, *UntickButton, *UntickAllButton, *FindButton, *LoadButton,
        *OpenFileButton, *CloseButton;
    std::unique_ptr<TkvIBDataSet> Klreg;
    std::unique_ptr<TDataSource> KlregSource;

    // The chosen region's code; empty for none and for the whole country.
    QString ChosenRegion() const;
    // Selects the region whose entry's first word is Code.
    void SelectRegion(const QString& code);
    // "Файл не найден" for a missing file, else reads it.
    virtual void OpenFile() = 0;
    // Reads the shown rows again after a change of the region, limit or check box.
    virtual void Refilter() = 0;
    // Selects the upper grid's first row containing Text in the current column, from the row
    // after the current one.
    void FindText(const QString& text);

protected:
    TKladrWndBase(const QString& fileFilter, const QString& defaultFile, const QString& loadCaption,
                  const QString& loadHint);
    // The lower grid: the own KLREG's row of the code, else its rows named like the entry's first
    // word under the first two characters of SourceCode.
    void ShowOwnRows(const QString& code, const QString& name, const QString& sourceCode);
    void FillRegions(bool wholeCountry);
    void SetRows(int total, int differences);
    virtual void CurrentRowChanged(int row) = 0;
    // The region chosen or cleared ("X").
    virtual void RegionChanged() { Refilter(); }

    TKladrRowsModel* model_;
    QHBoxLayout* regionRow_;
    QHBoxLayout* optionsRow_;
    bool busy_ = false;   // counting, loading or writing: the lower grid stays as it is

private:
    QString fileFilter_;
};

class TImpKLADRWnd : public TKladrWndBase
{
    Q_OBJECT

public:
    TImpKLADRWnd();

    TKladrSource Source;
    QLineEdit* CodeEdit;
    QComboBox* CodePageBox;   // "Windows", "DOS"

    void OpenFile() override;
    void Refilter() override;
    void Tick(bool ticked);
    void TickAll(bool ticked);
    void LoadMissing();

protected:
    void CurrentRowChanged(int row) override;
    void RegionChanged() override;

private:
    void reopen();
};

class TxmlKLADRWnd : public TKladrWndBase
{
    Q_OBJECT

public:
    TxmlKLADRWnd();

    std::unique_ptr<TOtherDatabase> Other;
    std::vector<QVariantList> Rows;   // NAME, KOD, TIP, LEV, POSTCODE, OKATO

    void OpenFile() override;
    void Refilter() override;
    // Writes the differences to ListPath (none: the module's setting); the number of lines.
    int WriteList(const QString& listPath = QString());

protected:
    void CurrentRowChanged(int row) override;
};

void ShowImpKladrWindow(QPointer<QWidget>& wait);
void ShowXmlKladrWindow(QPointer<QWidget>& wait);

}   // namespace tattler
