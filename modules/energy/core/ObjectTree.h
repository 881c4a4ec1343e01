#pragma once
// An enterprise's object tree in OBJSTR: the root (type 0, named after the enterprise) and its
// buildings (type 1, numbered among the root's buildings). Statements run on the newer modules'
// data module, each committed at once.

#include <QString>

namespace powerdoc {

// The enterprise's root, inserted named RootName when it has none.
QString EnterpriseRoot(const QString& enterprise, const QString& rootName);
// A new building under the enterprise's root (made on the way, named after the enterprise's short
// name), numbered after the root's last; returns its ID.
QString InsertBuilding(const QString& enterprise, const QString& name);

}   // namespace powerdoc
