#include "modules/hazard/core/fire/JetFireMethod.h"

namespace heldra {

bool IsJetWithoutWidth(int methodCode)
{
    return methodCode == 33 || methodCode == 1033;
}

TNodeHarm TJetFireMethod::HarmAt(const TMethodRow& row, double metres, double) const
{
    TNodeHarm harm;
    harm.Value = jet.CalcForX(row, metres).Q;
    return harm;
}

QList<TDescriptorLine> TJetFireMethod::Descriptors(const TMethodRow& row) const
{
    QList<TDescriptorLine> lines{{1, QStringLiteral("Длина факела:"), QStringLiteral("м."), 255, row.Value(QStringLiteral("QE1"))}};
    if (!IsJetWithoutWidth(row.MethodCode))
        lines.append({2, QStringLiteral("Ширина факела"), QStringLiteral("м."), 255, row.Value(QStringLiteral("QE2"))});
    return lines;
}

}   // namespace heldra
