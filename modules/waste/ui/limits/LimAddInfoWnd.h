#pragma once
// The movement of the current waste of a limit: generation, receipt, transfer, use and
// neutralisation in the waste's unit and, for units other than tonnes, in tonnes. The fields edit
// the caller's row under its own rules; the window keeps nothing of its own.

#include "shared/forms/VestraForm.h"

#include <QList>

class QLabel;
class QWidget;
class TDataSource;
class TDBEdit;

namespace waste {

class TLimAddInfoWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TLimAddInfoWnd(TDataSource* source);
    ~TLimAddInfoWnd() override;

    // The tonne fields and their "т" labels are shown only for a unit other than tonnes.
    void SetEIView();

    QList<QWidget*> TonneWidgets;

private:
    TDataSource* source_;
};

void ShowLimitAddInfoWnd(TDataSource* source);

}   // namespace waste
