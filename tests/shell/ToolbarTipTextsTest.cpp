// The saved toolbar tooltips after a change of texts, without a window.
#include "shell/ToolbarTipTexts.h"

#include "texts/TextCollection.h"

#include <gtest/gtest.h>

namespace {

using ToolbarTipTexts::AfterTextChange;
using ToolbarTipTexts::ButtonTip;

class ToolbarTipTextsTest : public ::testing::Test {
protected:
    // Resets the global texts after each test, so a pack set by UsePack cannot leak into the next
    // one.
    void TearDown() override { ResetTextsState(); }

    static void UsePack(std::initializer_list<std::pair<const char*, const char*>> rows) {
        TextCollection texts;
        for (const auto& [key, text] : rows) texts.Add(QString::fromLatin1(key), QString::fromUtf8(text));
        // Replaces the global collection's contents, marked as a language pack, with just these
        // rows.
        colLangText.Replace(texts, TextSource::LanguagePack);
    }

    // Button 1 has no key, buttons 2 to 4 have keys x1 to x3.
    const QList<ButtonTip> buttons_{{0, "Option"}, {1, "Prev"}, {2, "Next"}, {3, "Load"}};
};

TEST_F(ToolbarTipTextsTest, AKeysTextReplacesTheTipAndAMissingKeyKeepsTheOneBefore) {
    // Traced: "X1" still reaches button 2 (key x1), so keys match regardless of case, and Prev
    // becomes "Zurück". x2 has no row, so "Earlier next" stays. x3 is present but empty, so Load's
    // tip becomes "". The key-less button keeps "option state", and slot 0 stays "".
    UsePack({{"X1", "Zurück"}, {"x3", ""}});
    const QStringList before{"", "option state", "Earlier prev", "Earlier next", "Earlier load"};
    EXPECT_EQ(AfterTextChange(buttons_, before, colLangText),
              QStringList({"", "option state", "Zurück", "Earlier next", ""}));
}

TEST_F(ToolbarTipTextsTest, ButtonsTheListHasNoTipForYetStartFromTheirDesignedTips) {
    // An empty earlier list falls back to every button's designed tip. A short one, {"", "kept"},
    // keeps its own entries and takes designed tips only for the buttons it does not reach.
    EXPECT_EQ(AfterTextChange(buttons_, {}, colLangText), QStringList({"", "Option", "Prev", "Next", "Load"}));
    UsePack({{"x2", "Weiter"}});
    EXPECT_EQ(AfterTextChange(buttons_, {"", "kept"}, colLangText), QStringList({"", "kept", "Prev", "Weiter", "Load"}));
}

}  // namespace
