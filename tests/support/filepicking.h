// Choosing a file in the level picker as a user does. Each returns false, having said why,
// when the name is not listed exactly once; the caller checks it and stops.
#pragma once

#include <QString>

class fileform;

// Selects the listed name.
[[nodiscard]] bool select(fileform& picker, const QString& name);

// Selects the listed name, then clicks "&Pick file".
[[nodiscard]] bool pick(fileform& picker, const QString& name);

// Selects the listed name with a click, then double-clicks it.
[[nodiscard]] bool doubleclick(fileform& picker, const QString& name);
