#include "platform/FileNames.h"

#include <gtest/gtest.h>

namespace {

// The names the lists show: image files (".ima", ".ami" in any case),
// favourites, language packs and notes files, whose stems may hold hyphens,
// dots, blanks and letters beyond ASCII; and the short names a damaged
// record can hold, which show as nothing rather than as themselves.
TEST(NameWithoutExtension, DropsTheDotAndThreeLettersOfEveryListedName) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"ABC-1-3.ima", "ABC-1-3"},
        {"ABC-1-3.AMI", "ABC-1-3"},
        {"A.B-0-1.5.ima", "A.B-0-1.5"},
        {"My scans.fav", "My scans"},
        {"X.FAV", "X"},
        {"Srpski ćirilica.txt", "Srpski ćirilica"},
        {"P.4272.txt", "P.4272"},
        {"..txt", "."},
        {".ima", ""},
        {"ima", ""},
        {"ab", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameWithoutExtension(QString::fromUtf8(c.name)), QString::fromUtf8(c.shown)) << c.name;
    }
}

}  // namespace
