#pragma once
// The single-record windows of the climatic characteristics: one row of the table shown as a form
// of labelled edits (fogs, snow cover, aeroclimatic and complex characteristics). Typing into the
// empty form creates the row; each value is posted at once.

#include "modules/climate/ui/ClimateTableWnd.h"

class TDBDateEdit;
class TKVDBEdit;

namespace climate {

class TClimateFormWnd : public TClimateTableWnd
{
    Q_OBJECT

protected:
    using TClimateTableWnd::TClimateTableWnd;
    // A data-aware edit of the field, named after it.
    TKVDBEdit* FieldEdit(QWidget* parent, const char* field);
    // A data-aware date editor of the field with its calendar, named after it.
    TDBDateEdit* DateEdit(QWidget* parent, const char* field);
    void DeleteRow() override;
};

// "Туманы. Продолжительность за год и по сезонам, час. (дней)" (section 160).
class TMistWnd : public TClimateFormWnd
{
    Q_OBJECT
public:
    explicit TMistWnd(QWidget* owner, const QString& variant = QString());

protected:
    QString DeleteQuestion() const override;
    QString CaptionLine() const override;
};

// "Образование и разрушение снежного покрова" (210): the one row of year 0.
class TSnowWnd : public TClimateFormWnd
{
    Q_OBJECT
public:
    explicit TSnowWnd(QWidget* owner, const QString& variant = QString());

protected:
    QString DeleteQuestion() const override;
    QString CaptionLine() const override;
};

// "Аэроклиматические характеристики" (400, variant "1") and "Комплексные характеристики" (500, "2").
class TAerialClimaticWnd : public TClimateFormWnd
{
    Q_OBJECT
public:
    explicit TAerialClimaticWnd(QWidget* owner, const QString& variant = QString());

protected:
    QString DeleteQuestion() const override;
    QString CaptionLine() const override;
};

void RegisterClimateFormWindows();

}   // namespace climate
