#pragma once
// Table 3.1 of the passport: the products of the enterprise with their planned and actual output
// over the five years of the passport, in natural units and in value (B0004 of the enterprise and
// region), as a list beside the product's card.

#include "modules/ecopassport/ui/tables/CardTableForm.h"

class QComboBox;

namespace naturecard {

class TPASP_T31F : public TCardTableForm
{
    Q_OBJECT

public:
    explicit TPASP_T31F(QObject* caller = nullptr);

    QComboBox* ComboBox;   // the kind of product, never shown

    // Opens the products, titles the years from the development year and stores the kind of the
    // current product (an enterprise without products gets its first, empty one).
    void FormCreate();
    void ComboBoxChange();
    void kvDataSetAfterScroll();
    void Action1Execute();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}   // namespace naturecard
