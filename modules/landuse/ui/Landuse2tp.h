#pragma once
// The window of the statistical form 2-TP (reclamation) of the navigator's enterprise and year:
// section I (disturbance and reclamation of land by cause) and section II (removal and use of the
// fertile soil layer). Per plot the form is computed from the reclamation plots kept here; for the
// whole enterprise its totals are typed and stored as cells.

#include "modules/landuse/core/Landuse2tpStore.h"

#include "modules/landuse/ui/Reclamation2tpExport.h"

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;
class TDBEdit;
class TDataSource;
class TKVGrid;
class TOpenerTable;
class TStringGrid;
class TkvIBDataSet;

namespace landuse {

class TCellTexts;
class TRFormObj;
class TReclamationData;
class TLandCodeBox;

class TFLanduse2tp : public TVestraForm
{
    Q_OBJECT

public:
    TFLanduse2tp(QWidget* owner, bool readOnly);
    ~TFLanduse2tp() override;

    const bool ReadOnly;
    TRFormObj* RF = nullptr;
    QString KODP, REG;
    int Y = 0;
    bool Leaf = false;
    // Per plot (How 1) or typed totals of the whole enterprise (How 0), from [Landuse] How.
    bool PerPlot() const { return perPlot_; }

    std::unique_ptr<TReclamationData> Data;   // the plots of the enterprise shown
    std::unique_ptr<TkvIBDataSet> ds1;         // the enterprise's card
    std::unique_ptr<TDataSource> Dds;

    QToolBar* ToolBar2 = nullptr;
    QAction* ToolButton1 = nullptr;   // "Ввод"
    QAction* ToolButton2 = nullptr;   // "Удалить"
    QWidget* PlotPanel = nullptr;
    TKVGrid* KVGrid1 = nullptr;
    QPlainTextEdit* KVDBMemo1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QStackedWidget* PageControl2 = nullptr;
    TStringGrid* SG1 = nullptr;
    TStringGrid* SG2 = nullptr;
    TStringGrid* SG3 = nullptr;
    QList<QLabel*> SG1Headers;
    QLabel* SG3PlotHeader = nullptr;   // "на участке"
    QGroupBox* GroupBox15 = nullptr;
    QGroupBox* RG1 = nullptr;
    QButtonGroup* RG1Buttons = nullptr;
    TLandCodeBox* CauseBox = nullptr;
    QToolBar* ToolBar17 = nullptr;
    QAction* ToolButton41 = nullptr;   // "Общие сведения"
    QAction* N1101 = nullptr;          // "Выгрузка в XML": the newer format, its menu both
    QAction* N1101New = nullptr;       // "новый формат ЛК РПН (Версия 1.0)"
    QAction* ToolButton7 = nullptr;    // "старый формат ЛК РПН (Версия 1.8)"
    QAction* ToolButton38 = nullptr;   // "Печать"
    QAction* ToolButton3 = nullptr;    // the mode switch
    QAction* ToolButton6 = nullptr;    // "Перенос остатков"
    TDBEdit* KVDBEdit7 = nullptr;      // the authority the form goes to
    QToolButton* SpeedButton1 = nullptr;
    QLineEdit* Edit1 = nullptr;        // position of the person who made the form
    QLineEdit* Edit2 = nullptr;        // that person's name
    QToolButton* SpeedButton2 = nullptr;

    // The print of the form, called after the figures are stored.
    std::function<void(TFLanduse2tp&)> Print2tp;
    // The save dialog of the XML export; tests replace it.
    TChooseDocumentFile ChooseDocumentFile;

    // The window while one is open; none otherwise.
    static TFLanduse2tp* Opened();
    // The enterprise, region, year and marks the window shows.
    T2tpScope FormScope() const;
    // The figures of its grids while the whole-enterprise mode is on; none per plot.
    std::optional<T2tpFigures> WholeEnterpriseFigures() const;

    void Execute();
    void RFOpenBase();
    void RFGetHasData(const QString& region, const QString& factory, bool& hasData);

    void FillReport();
    void RecalcSection1Cell(int column, int row);
    void RecalcSection1();
    bool RecalcSection2();
    void SaveSection1();
    void SaveSection2();
    // The section store, then the card posted and closed.
    void SaveAll();
    void StoreSections();

    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void Button1Click();
    void ToolButton41Click();
    // The XML export of the form in the newer and the older format, after the figures are stored.
    void N1101Click();
    void ToolButton7Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void RG1Click(int purpose);

    void SG1SelectCell(int column, int row);
    bool SG1KeyPress(int key);
    void SG3SelectCell(int column, int row);
    bool SG3KeyPress(int key);

    void FormResize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPlotFields(QWidget* parent);
    QWidget* buildSection1(QWidget* parent);
    QWidget* buildSection2(QWidget* parent);
    void drawSG1(QPainter& painter, int column, int row, const QRect& rect, bool selected);
    void drawSG3(QPainter& painter, int column, int row, const QRect& rect, bool selected);
    void applyMode();
    T2tpExportCall exportCall() const;
    void plotMoved();
    void enableCommands(bool chosen);
    bool typedMode() const { return !perPlot_ && Leaf; }
    TCellTexts section1() const;
    void showSection1(const TCellTexts& texts);
    TCellTexts section2() const;
    void showSection2(const TCellTexts& texts);

    bool perPlot_ = true;
    bool settingPurpose_ = false;   // RG1 follows the plot: its click is not the user's
    QList<QWidget*> enterFields_;
};

// The opener of task 7.
void ShowLanduse2tp();
// Registers it in the table as "ShowLanduse2tp".
void Register2tpOpener(TOpenerTable& openers);

}   // namespace landuse
