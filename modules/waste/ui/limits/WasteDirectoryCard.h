#pragma once
// The waste directory's card of one waste of the enterprise (wastecat's "klotx"), opened to view,
// edit or choose another waste.

#include <QString>

namespace waste {

// Flag1 1 lets the card edit (or choose), Flag2 1 chooses; the directory is the enterprise's (empty:
// the module's). Answers the id chosen, empty for none.
QString ShowDirectoryWaste(const QString& wasteId, int flag1, int flag2, const QString& kodp = QString());
// The same card opened with the directory's key text (DirectoryKey).
QString ShowKeyedDirectoryWaste(const QString& wasteId, int flag1, int flag2, const QString& key);

}   // namespace waste
