// File names as the lists show them.
#pragma once

#include <QString>

// The name without its extension: the last four characters go, a dot and
// three letters, since every file the program lists by name ends so (".ima",
// ".ami", ".fav", ".txt"), whatever else the name holds, more dots included.
// A name shorter than four characters has nothing left.
QString NameWithoutExtension(const QString& fileName);
