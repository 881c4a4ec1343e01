#pragma once
// "Проект нормативов предельно допустимых выбросов загрязняющих веществ в атмосферу": the volume of
// permissible emissions as a tree of its parts. Choosing a part opens its window in the right-hand
// panel (or over the volume when it does not fit), prints it, lists the enterprise's subdivisions
// to print it for one of them, or calls the form of the Java host. The volume works on the project
// data: it sets the module's year to 0.

#include "modules/air/core/VolumeParts.h"

#include "shared/forms/Templ.h"

#include <QPointer>
#include <functional>
#include <map>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TRFormObj;

// "Список подразделений": the subdivisions of the enterprise with data in the region; "Печать"
// prints the part for the chosen one with the module's enterprise switched to it meanwhile.
class TSpisokPrForm final : public TKvForm
{
    Q_OBJECT

public:
    TSpisokPrForm(QObject* owner, const QString& templateName);

    QString TemplateName;
    QAction* PrintAct;    // "Печать"
    QMenu* PrintMenu;     // the menu "Печать" its tool button drops down
    // The print for the chosen subdivision when the list has no template.
    std::function<void()> OwnPrint;

    void PrintActExecute();
    // Body with the module's enterprise switched to the chosen subdivision; the enterprise comes
    // back also when Body fails.
    void ForChosenSubdivision(const std::function<void()>& body);
};

class TTomPDVForm final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TTomPDVForm(QObject* caller = nullptr);
    ~TTomPDVForm() override;

    QTreeWidget* TreeView1;
    QWidget* PDVPanel;
    QLabel* YearLabel;
    QToolBar* ToolBar1;
    QComboBox* RnBox;
    QCheckBox* CheckBox1;    // "По всем"
    QLineEdit* YearEdit;     // GODRASPDV
    TkvIBDataSet* RnDS;
    TkvIBDataSet* YearRazrDS;
    TRFormObj* RF = nullptr;
    QString StartRegion;
    bool Subdivisions = false;

    // The window made by the last choice; none once it is freed.
    QPointer<QWidget> DockedWindow;
    // Makes the window of a part; the parts' windows by number, replaceable by tests.
    std::map<int, std::function<QWidget*(TTomPDVForm* volume)>> PartWindows;

    void FormUpdate();
    // The choice of a tree node (nothing while the window is hidden).
    void ChoosePart(QTreeWidgetItem* node);
    QTreeWidgetItem* NodeOfPart(int number) const;
    static int PartOf(const QTreeWidgetItem* node);
    // The region before every action: empty for "По всем", else the combo box's.
    void ApplyRegion();
    void RnBoxClick();
    void CheckBox1Click();
    void FreeDockedWindows();
    void RFOpenBase();
    void SetProjectYear(const QString& text);
    // The form of the Java host of that number.
    void ShowJavaTask(int number);
    // The list of subdivisions for a part, with the volume as parent.
    TSpisokPrForm* OpenSubdivisionList(int number, const QString& templateName);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void runAction(int number);
    void place(QWidget* window);
    void fillRegions();

    QTreeWidgetItem* previous_ = nullptr;
};

// The volume docked in the enterprise navigator until the navigator closes.
void OpenVolumeWindow();
