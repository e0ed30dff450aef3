// The fonts the windows were designed with. Their controls' widths were
// laid out for these faces at 8 points; in a wider face their texts no
// longer fit ("Not..." for "Notes").
#pragma once

#include <QFont>

// "MS Sans Serif" at the given size. Where the system has no face of that
// name, the face fontconfig takes for "Arial" stands in for it: its widths
// are close to the design's, where fontconfig's general sans-serif choice
// is often far wider. Needs the application object.
QFont DesignControlFont(double points);
