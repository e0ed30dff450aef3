// lang_template: writes the built-in English texts as a language pack, the
// template a translator starts a new pack from (and the list of keys a pack
// must carry to be complete).
//
//   lang_template [file]     writes to file, or to standard output
#include "texts/BuiltInEnglish.h"
#include "texts/LanguagePack.h"

#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [file]\n", argv[0]);
        return 2;
    }
    const QByteArray pack = LanguagePackBytes(BuiltInEnglishTexts());
    QFile out;
    bool opened = false;
    if (argc == 2) {
        out.setFileName(QFile::decodeName(argv[1]));
        opened = out.open(QIODevice::WriteOnly);
    } else {
        opened = out.open(stdout, QIODevice::WriteOnly);
    }
    if (!opened || out.write(pack) != pack.size() || !out.flush()) {
        std::fprintf(stderr, "%s: cannot write the template\n", argv[0]);
        return 1;
    }
    return 0;
}
