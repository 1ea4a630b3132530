// What the program takes from the machine before any window: the folder of
// its books and Qt's own texts in Chinese.
#pragma once

#include <QString>

namespace qtui {

// The folder of the books: QZR_DATA_DIR when set, else the user's data folder
// for the application (QStandardPaths::AppDataLocation, e.g.
// ~/.local/share/qzr). Never the program's folder.
QString dataFolder();

// Loads Qt's own Chinese translations (print, file and folder dialogs,
// standard buttons) and makes Chinese the default locale (calendar names),
// whatever the system's locale. Returns false when the translations are not
// installed (the dialogs then keep Qt's English).
bool useChinese();

}  // namespace qtui
