#pragma once
// Qt's own texts (the standard buttons "Да"/"Нет", the file and print dialogs, the edit menus) in
// Russian, from the translations installed with Qt (Debian's qt6-translations-l10n).

// Installs the Russian translation of Qt into the running application; false when it is not installed.
bool InstallQtTranslations();
