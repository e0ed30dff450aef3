/*
 * Finds the view option that a menu entry switches by scanning the option table.
 */
#include "shell/ViewOptions.h"

namespace ViewOptions {

int OfMenuEntry(const QString& menu, int index) {
    for (int option = 0; option < kCount; ++option) {
        const ViewOption& row = kOptions[option];
        if (row.Entry == index && menu == QLatin1String(row.Menu)) return option;
    }
    return -1;
}

}  // namespace ViewOptions
