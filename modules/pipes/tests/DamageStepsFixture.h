#pragma once
// The damage assessment window over a card of its own on the test database: its rows set, its
// steps performed, its results read back.

#include "PipesFixture.h"

#include "modules/pipes/ui/Window10.h"

#include "shared/data/kvIBDataSet.h"

#include <memory>

class DamageStepsWindow : public PipesFixture
{
public:
    std::unique_ptr<pipes::TWindow10> Window;
    void Open(const QString& card, const QString& owner = QString())
    {
        pipes::DM->ExecSql(QStringLiteral("insert into B3002 (ID, FPIPETYPE, ID_FOISPIPE) values (?, 1, ?)"),
                           {card, owner.isEmpty() ? QVariant() : QVariant(owner)});
        pipes::DM->ExecSql(QStringLiteral("insert into B3001 (ID) values (?)"), {card});
        Window = std::make_unique<pipes::TWindow10>(false);
        Window->RecordId = card;
        Window->OpenTable(0);
    }
    void Set(TkvIBDataSet* row, const QString& column, const QVariant& value)
    {
        row->Edit();
        row->FieldByName(column)->SetAsVariant(value);
        row->Post();
    }
    void Perform(int step)
    {
        Window->CurrentStep = step;
        Window->PerformStep();
    }
    QString Stored(const QString& column, const QString& card)
    {
        return SqlValue(QStringLiteral("select ") + column + QStringLiteral(" from B3001 where ID='") + card + QStringLiteral("'"));
    }
};

