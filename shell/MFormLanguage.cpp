// Loading a language pack into the main window.
#include "shell/MForm.h"

#include "platform/MsgBox.h"
#include "texts/LanguageChoice.h"

#include <QCoreApplication>

// A pack that cannot be used leaves the built-in English texts in place
// and "English" remembered, so the next start does not try it again. Only a
// file that is there but is no pack of this format (no marker line, a key
// given twice) is worth a message; a missing or unreadable one is not.
void MForm::LangLoadFile(const QString& path) {
    const PackOutcome outcome = UseLanguagePack(path);
    if (outcome == PackOutcome::Loaded) {
        LangChangeText();
        DoText();
        return;
    }
    if (ShowsInvalidPackMessage(outcome)) {
        MsgBox::Show({this, kInvalidPackMessage, MsgBox::Buttons::OkOnly, MsgBox::Icon::None,
                      QCoreApplication::applicationName()});
    }
    LangInitTextEng();
}
