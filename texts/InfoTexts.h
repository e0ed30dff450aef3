// The texts of the information windows (about box, credits, key reference,
// the hidden credits window) and the reveal of the hidden credits window's
// picture. The windows themselves are texts/AboutForm, texts/HelpForm and
// texts/CreditsWindow.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace InfoTexts {

// The maker's texts: plain lines about this project, no names.
inline const QString kMakerLine = QStringLiteral("Vantorel contributors");
inline const QString kNoticeLine = QStringLiteral("A viewer for MR images");
// The program's own help page, in the program folder.
inline const QString kHelpPageRelativePath = QStringLiteral("help/vantorel_help.html");

// A dialog's caption: two blanks and the caption of the menu entry that
// opens it, every "&" removed.
QString DialogCaption(QString entryCaption);

// The about box's version and build lines: "V. 2.1", "Build 47".
QString VersionText(int major, int minor);
QString BuildText(int revision);

// The credits laid over the about box: twenty lines, each ended by a
// carriage return and line feed, in English or in the second language (the
// one of a pack whose file name holds "srpski").
QString CreditsText(bool secondLanguage);

// The key-reference window's text (English in every language).
QString KeyReferenceText();

// ---- the hidden credits window's reveal ------------------------------------

constexpr int kRevealIntervalMs = 1000;
constexpr int kRevealFrames = 5;  // 4 the coarsest mosaic ... 0 the clear picture
// The mosaic's square size (pixels of the 300 x 215 picture) of each frame.
constexpr std::array<int, kRevealFrames> kMosaicBlock{1, 4, 8, 15, 30};

// One event of the reveal: the frame number goes down by one. Returns the
// frame to show now, or -1 when the reveal is over (the timer stops and the
// last frame stays).
int AdvanceReveal(int16_t& frameNo);

}  // namespace InfoTexts
