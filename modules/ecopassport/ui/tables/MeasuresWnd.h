#pragma once
// Table 9.1 of the passport: the plan of environmental measures of the enterprise and region with
// their costs by estimate and the spending over the five years of the passport (B0009), as a list
// beside the measure's card, the production and the process chosen in their classifiers.

#include "modules/ecopassport/ui/tables/CardTableForm.h"

class QComboBox;
class QToolButton;

namespace naturecard {

class TPASP_T91F : public TCardTableForm
{
    Q_OBJECT

public:
    explicit TPASP_T91F(QObject* caller = nullptr);

    TkvIBDataSet* TITL;   // the title page, for the print
    QComboBox* ComboBox1;   // the group of the measure, KODGR
    QToolButton* ProductionButton;
    QToolButton* ProcessButton;
    QAction* Action2;   // production picker
    QAction* Action3;   // process picker

    void FormCreate();
    void ComboBox1Change();
    void kvDataSetAfterScroll();
    void Action1Execute();
    void Action2Execute();
    void Action3Execute();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Writes the code chosen in the classifier into the field; nothing when none was chosen.
    void pick(const QString& classifier, const QString& field);
};

}   // namespace naturecard
