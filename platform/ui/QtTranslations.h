#pragma once
// The program speaks Russian whatever the environment's locale: the default locale (dates, the
// calendar's month and day names, numbers in spin boxes) and Qt's own texts (the standard buttons
// "Да"/"Нет", the file and print dialogs, the edit menus) from the translations installed with Qt
// (Debian's qt6-translations-l10n).

// Makes Russian (Russia) the default locale and installs the Russian translation of Qt into the
// running application; false when the translation is not installed (the locale is set all the same).
bool InstallQtTranslations();
