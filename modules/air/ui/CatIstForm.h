#pragma once
// The categories the database determines: "Определение категории источников выбросов", the
// category of every pollutant emission of every source, and "Определение категории опасности", the
// enterprise's hazard category printed for all sites or one.

#include "shared/forms/Templ.h"

#include <QDialog>

class QComboBox;

class TCatIstForm final : public TKvForm
{
    Q_OBJECT

public:
    explicit TCatIstForm(QObject* caller);

    QAction* PrintAct;
};

class TOprCatPrForm final : public QDialog
{
    Q_OBJECT

public:
    explicit TOprCatPrForm(QWidget* owner);

    QComboBox* SiteBox;   // "Все", then the enterprise's sites

    // The site chosen, none for "Все".
    QVariant Site() const;
    void PrintExecute();
};
