// The built-in English texts: every key the program knows, with its English
// text, in the order they are added. The same list names the keys a
// language pack may carry.
#pragma once

#include "texts/TextCollection.h"

#include <span>

struct BuiltInText {
    const char* Key;
    const char* Text;
};

// The table, in order: x1 to x82, x84, x200 to x206, x300 to x306,
// x500 to x502, x600 to x604, x700, x800 to x805, x820 to x824, x840 to x844.
std::span<const BuiltInText> BuiltInEnglishTable();

// A fresh collection holding the whole table in its order.
TextCollection BuiltInEnglishTexts();
