#include "shell/StartupDialogs.h"

#include "shell/MForm.h"

#include <QTimer>

namespace StartupDialogs {

namespace {

// Until the language chooser and the quick guide exist, "showing" one is
// closing it at once, which hands back like the dialog's own closing will.
void CloseLanguageChooserAtOnce(MForm* form) { HandBack(form, kLanguageStage); }
void CloseQuickGuideAtOnce(MForm* form) { HandBack(form, kQuickGuideStage); }

Opener& LanguageChooserOpener() {
    static Opener opener = CloseLanguageChooserAtOnce;
    return opener;
}

Opener& QuickGuideOpener() {
    static Opener opener = CloseQuickGuideAtOnce;
    return opener;
}

}  // namespace

void HandBack(MForm* form, int16_t dialogStage) {
    if (!form || form->LoadState != dialogStage) return;
    form->LoadState = static_cast<int16_t>(dialogStage + 1);
    form->Timer2->start();
}

void ShowLanguageChooser(MForm* form) { LanguageChooserOpener()(form); }

void ShowQuickGuide(MForm* form) { QuickGuideOpener()(form); }

void SetLanguageChooserOpener(Opener opener) {
    LanguageChooserOpener() = opener ? std::move(opener) : Opener(CloseLanguageChooserAtOnce);
}

void SetQuickGuideOpener(Opener opener) {
    QuickGuideOpener() = opener ? std::move(opener) : Opener(CloseQuickGuideAtOnce);
}

}  // namespace StartupDialogs
