#pragma once
// "Площадь загрязнения": the area a spill of known volume pollutes, its radius or the axes of an
// elliptic zone and the length of the bund around it, by one of five situations of the spill site
// (method 64).

#include "modules/pipes/ui/SpillResponseWnd.h"

class QButtonGroup;
class QComboBox;
class QRadioButton;
class QStackedWidget;

namespace pipes {

class TVuraCalck01Wnd : public TSpillResponseWnd
{
    Q_OBJECT

public:
    TVuraCalck01Wnd(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent = nullptr);

    void CalckActExecute() override;
    // The situation of the radio button with this tag: its formula, its sheet and, unless opening,
    // results cleared and the situation stored.
    void RBClick(int tag);
    // A list of situation 2: tag 0 the source's location, tag 1 the site's slope.
    void ComboBoxChange(int tag);
    void LockalHlpActExecute();
    QString TemplateFile() const override { return QStringLiteral("SquareClc.jdbr"); }
    QStringList PrintLines() const override;

    QRadioButton* RB[5] = {};
    QStackedWidget* PageControl = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    TMathLabel* HeadFormula = nullptr;
    QLabel *DescrLine1 = nullptr, *DescrLine2 = nullptr;
    QLabel* ShapeLabel = nullptr;
    TMathLabel* BundFormula = nullptr;

protected:
    QString MethodPage() const override { return QStringLiteral("Metoda070.htm#p01"); }
    QList<TResultLine> DescriptorLines() const override;
    void Opened() override;

private:
    void buildBody();
    void ClearRes(int tag);
    void SetAdv();
    void AfterScroll();
    // The rows of the shared results that the sheet shows.
    void showShared(int sheet);

    QButtonGroup* group_ = nullptr;
    QWidget* shared_ = nullptr;
    QList<QWidget*> radiusRow_, axisRow_, bundRow_, slopeRow_;
    bool loading_ = false;
};

void RegisterVuraCalck01Entry();

}   // namespace pipes
