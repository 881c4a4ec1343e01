#pragma once
// The results of a calculation below the register's list: its indicators with values, units and
// colours, and the picture of the calculation when it has one.

#include "shared/forms/VestraForm.h"

#include <memory>

class QLabel;
class QScrollArea;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace heldra {

class TUniversalAddInfoForm : public TVestraForm
{
    Q_OBJECT

public:
    // The panel of the accident, loaded at once.
    explicit TUniversalAddInfoForm(const QString& accidentId, QWidget* parent = nullptr);
    ~TUniversalAddInfoForm() override;

    void LoadAccident();

    QString AccidentId;
    QLabel* CaptionLabel = nullptr;
    TKVGrid* Grid = nullptr;
    QScrollArea* PicturePanel = nullptr;
    QLabel* Picture = nullptr;

private:
    std::unique_ptr<TkvIBDataSet> indicators_;
    std::unique_ptr<TDataSource> source_;
};

}   // namespace heldra
