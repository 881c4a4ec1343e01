#pragma once
// A module's windows by opener name ("ShowPaymentWindow", ...): the task dispatch reaches every
// window through the table, and each window's unit registers its opener when it is built. A task
// whose opener is not registered yet tells the user that its window is not available.

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

// Shows the window (modally, returning when it closes) with the arguments the task gives; the
// answer is the window's result or choice.
using TWindowOpener = std::function<QVariant(const QVariantList& args)>;

class TOpenerTable
{
public:
    // Caption: the module's name on the "not available" message.
    explicit TOpenerTable(QString caption) : caption_(std::move(caption)) {}

    void Register(const QString& name, TWindowOpener opener) { openers_.insert(name, std::move(opener)); }
    void Unregister(const QString& name) { openers_.remove(name); }
    bool Has(const QString& name) const { return openers_.contains(name); }
    // The opener's answer; without an opener the message that the window is not available (the
    // opener and its arguments named on it) and no answer.
    QVariant Run(const QString& name, const QVariantList& args = {}) const;

private:
    QString caption_;
    QHash<QString, TWindowOpener> openers_;
};
