// Which names the editor's Save takes. A name is used as typed, spaces and extension
// included; only names that would leave the level folder, that no file system takes (a NUL,
// too many bytes), or that the level list would hide are refused.
#pragma once

#include <QString>

// Why the name cannot be saved under, for the user; empty when it can.
QString whyrefused(const QString& name);

// The file a name saves: levels/ + name + .dat.
QString savepath(const QString& name);
