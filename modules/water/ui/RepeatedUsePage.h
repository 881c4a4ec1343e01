#pragma once
// The body of the repeated-use system page: the working figures (primary and secondary capacity,
// discharge and the losses with their share) and the lists of primary and secondary consumers,
// whose target of use is typed here.

#include <QWidget>
#include <functional>

class QTableWidget;

namespace hydrouse {

class TRepeatedUsePage : public QWidget
{
    Q_OBJECT

public:
    explicit TRepeatedUsePage(std::function<int()> year, QWidget* parent = nullptr);

    void ShowSystem(const QString& systemId, const QString& kodp);
    // A target typed for the consumer of the row (primary list when primary).
    void EnterTarget(bool primary, int row, const QString& text);

    QTableWidget* Figures;
    QTableWidget* Primary;     // "Перечень первичных потребителей"
    QTableWidget* Secondary;   // "Перечень вторичных потребителей"

private:
    void fillConsumers(QTableWidget* list, const QString& systemId, const QString& kodp, bool primary);

    std::function<int()> year_;
    bool filling_ = false;
};

}   // namespace hydrouse
