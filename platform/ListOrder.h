// The order of the platform's sorted lists (sorted list boxes, the file list
// box): ascending, ignoring letter case.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <string>

// The key by which a sorted list orders a text: its case-folded form.
std::u16string ListOrderKey(QStringView text);

// Sorts texts into list order. Texts equal but for case keep a fixed order
// (by their exact characters) so that a listing is repeatable.
void SortInListOrder(QStringList& texts);
