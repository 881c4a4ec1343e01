#pragma once
// The nature user's general information entry points (basicinfo): the current enterprise and region
// kept between calls, named parameters, and every call forwarded to the Java bridge's card, whose
// answered code becomes the current enterprise.

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace viewers {

// The card: enterprise, region, mode and flag; the chosen code, or none.
using TShowNu = std::function<std::optional<QString>(const QString& kodp, const QString& region, int mode, int flag)>;

class TNatureUserShim
{
public:
    void SetParam(const QString& name, const QString& value) { params_[name.toUpper()] = value; }
    QString Param(const QString& name) const { return params_.value(name.toUpper()); }
    void SetFactory(const QString& code);
    QString Kodp() const { return kodp_; }

    // Task 924 shows the card (mode 1, flag 0): 1 when a code came back; any other task 0, and a
    // first item that is no whole number too.
    int Show(const QString& kodp, const QString& region, const QString& task, const TShowNu& showNu);
    // Key "kod='value'" names the enterprise (else the parameter KODP), the parameter REG the
    // region; the chosen code, or empty.
    QString ShowKl(int mode, int flag, const QString& key, const TShowNu& showNu);

private:
    bool callShowNu(const QString& kodp, int mode, int flag, const TShowNu& showNu);

    QString kodp_;
    QString region_;
    QHash<QString, QString> params_;
};

}   // namespace viewers
