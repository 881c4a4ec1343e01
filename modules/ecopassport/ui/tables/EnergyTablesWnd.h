#pragma once
// The passport's energy consumption tables with one grid of consumers: electricity 5.2 with its
// meters, heat 5.4 with the current consumer's meters, temperatures and steam beside the grid,
// compressed air 5.5, and motor fuel 5.6, whose fuel names come from the motor fuels of the vehicle
// records and whose units from a fixed list.

#include "modules/ecopassport/ui/tables/ConsumerTableWnd.h"

class TDBMemo;

namespace naturecard {

class TwT52 : public TConsumerTableWnd
{
    Q_OBJECT

public:
    explicit TwT52(QWidget* parent = nullptr);

    TDBMemo *NpotrMemo, *NpribMemo;
};

class TwT54 : public TConsumerTableWnd
{
    Q_OBJECT

public:
    explicit TwT54(QWidget* parent = nullptr);
};

class TwT55 : public TConsumerTableWnd
{
    Q_OBJECT

public:
    explicit TwT55(QWidget* parent = nullptr);
};

class TwT56 : public TConsumerTableWnd
{
    Q_OBJECT

public:
    explicit TwT56(QWidget* parent = nullptr);
};

}   // namespace naturecard
