#include "playerprogress.h"

#include "messenger.h"

#include <QDir>

playerprogress::playerprogress(messenger& messages, QString path)
    : messages(messages), store(std::move(path)) {
    progressfile::loaded read = store.load();
    book = std::move(read.levels);
    if (!read.problem.isEmpty()) {
        messages.tell(read.problem);
    }
}

const progress::record* playerprogress::find(const QString& at) const {
    const auto found = book.find(at);
    return found == book.end() ? nullptr : &found->second;
}

void playerprogress::clockout() {
    if (key.isEmpty() || !onboard.isValid()) {
        return;
    }
    progress::record& r = book[key];
    if (!r.won) {
        r.seconds += (onboard.elapsed() + 500) / 1000;
        unsaved = true;
    }
    onboard.invalidate();
}

void playerprogress::levelread(const std::string& level, const QString& file) {
    clockout();
    key = progress::levelkey(level);
    name = file;
    helped = false;
    progress::record& r = book[key];
    if (r.file.isEmpty()) {
        r.file = file;
    }
    if (!r.won) {
        ++r.tries;
        unsaved = true;
    }
    onboard.start();
    emit changed();
}

void playerprogress::won(const std::vector<std::int16_t>& clicks) {
    if (key.isEmpty()) {
        return;
    }
    clockout();
    progress::recordwin(book, key, name, clicks, helped, QDate::currentDate());
    save();
    emit changed();
}

void playerprogress::leaving() {
    clockout();
    if (unsaved) {
        save();
    }
}

void playerprogress::save() {
    const progressfile::saved saved = store.save(book);
    if (!saved.problem.isEmpty()) {
        messages.tell(saved.problem);
    }
    if (saved.error.isEmpty()) {
        unsaved = false;
        return;
    }
    if (!toldunsaved) {
        toldunsaved = true;
        messages.tell(QStringLiteral("Your progress cannot be saved in %1: %2. The game goes on; "
                                     "what you win in this run is kept until it ends.")
                          .arg(QDir::toNativeSeparators(store.path()), saved.error));
    }
}
