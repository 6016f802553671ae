// The progress file, $XDG_DATA_HOME/zarpo/progress.json: read at start-up, and written whole,
// after a merge with what is on disk, under a lock, so that two games running at once lose
// no win. The one file the game writes.
#pragma once

#include "progress.h"

#include <QString>

class progressfile {
public:
    // progress.json in the zarpo folder of the data home (~/.local/share when XDG_DATA_HOME
    // is unset or empty).
    static QString defaultpath();

    explicit progressfile(QString path = defaultpath());

    const QString& path() const { return where; }

    struct loaded {
        progress::book levels;
        // Empty when the file was read, or is not there yet. Otherwise what to tell the
        // player: why the file could not be used and where it went.
        QString problem;
    };
    // A file that cannot be read, is no JSON or JSON of another shape is moved aside to
    // progress.json.bad (.bad.2, .bad.3, ... when that is taken; none is ever replaced), and
    // play starts from a new one. When it cannot even be moved, nothing is written over it
    // in this run: every save then fails.
    loaded load();

    struct saved {
        QString error;   // empty when saved; otherwise the reason it was not
        QString problem; // as load's: the file on disk had gone bad and was moved aside
    };
    // Merges levels with the file on disk, and writes the whole through the atomic writer:
    // a write that fails leaves the older file as it was and no partial one. levels becomes
    // what was written.
    saved save(progress::book& levels);

private:
    struct ondisk {
        progress::book levels;
        QString problem;
    };
    // What the file holds now: nothing when it is not there; a bad file moved aside.
    ondisk readnow();

    QString where;
    QString blocked; // why nothing may be written this run, when the bad file stayed in place
};
