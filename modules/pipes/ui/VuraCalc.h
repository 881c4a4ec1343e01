#pragma once
// "Расчет достаточности сил и средств ЛЧС(Н)": whether the response forces localise a spill in time
// (method 69). The first page adds up the localisation time from the notification, assembly and
// readiness of the rescue unit, the travel, loading and unloading of its machines (rows of
// HELDRA_ADDONS under the record, taken from the classifier KLTIMELOADING) and the setting of booms;
// the second computes the earthworks of a bund and the machines that finish it in the norm time.

#include "modules/pipes/ui/SpillResponseWnd.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class TKVGrid;

namespace pipes {

class TVuraCalcWnd : public TSpillResponseWnd
{
    Q_OBJECT

public:
    TVuraCalcWnd(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent = nullptr);
    ~TVuraCalcWnd() override;

    // Tag 0 all steps (travel, loading, totals, bund), 1 to 3 that step alone.
    void CalcActExecute(int tag);
    void CalckActExecute() override { CalcActExecute(0); }
    void PrintActExecute() override { PrintItemClick(); }
    void PrintItemClick();
    void LocalPrintClick();
    void AddActExecute();
    // A machine of the classifier by its code, then the loading times again.
    void AddMachine(const QString& code);
    void DelActExecute();
    void CheckBoxClick();
    // Tag 0 the loading of the machines, tag 1 the dam's profile.
    void ComboBoxChange(int tag);
    void ShowPict();
    void ResizeColumns();
    QString TemplateFile() const override { return QStringLiteral("SuffClc.jdbr"); }
    QStringList PrintLines() const override;
    // The variables of the second page's print.
    QStringList LocalPrintVariables() const;
    // The profile drawing now shown.
    QPixmap ProfilePicture() const;

    std::unique_ptr<TkvIBDataSet> Machines;
    std::unique_ptr<TDataSource> DataSourceMachines;
    QTabWidget* PageControl = nullptr;
    TKVGrid* Grid = nullptr;
    QCheckBox* CheckBox = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QLabel *ProfileImage = nullptr, *FsLabel = nullptr, *WidthLabel = nullptr;
    TKVDBEdit* TotalEdit = nullptr;   // Тлн
    QAction *Calc01Act = nullptr, *Calc02Act = nullptr, *Calc03Act = nullptr, *LocalPrintAct = nullptr;

protected:
    QString MethodPage() const override { return QStringLiteral("Metoda070.htm"); }
    QList<TResultLine> DescriptorLines() const override;
    void OpenDetails() override;
    void SetDetailRights(bool allowed) override;
    void PostPending() override;
    void Opened() override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildFirstPage(QWidget* page);
    void buildSecondPage(QWidget* page);
    void AfterScroll();
    void CalcValues(int step);
    void afterPost();
    void updateRowActions();

    bool insertAllowed_ = false;
    QList<QWidget*> heightRow_, widthRow_, baseRow_;
};

void RegisterVuraCalcEntry();

}   // namespace pipes
