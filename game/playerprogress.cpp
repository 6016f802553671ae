#include "playerprogress.h"

#include "messenger.h"

#include <QDir>
#include <QMetaObject>
#include <QTimer>

#include <system_error>

playerprogress::playerprogress(messenger& messages, QString path)
    : messages(messages), store(std::move(path)) {
    // Once the event loop runs, after the window is shown.
    QTimer::singleShot(0, this, &playerprogress::beginreading);
}

void playerprogress::beginreading() {
    if (begun) {
        return;
    }
    begun = true;
    try {
        reader = std::thread([this] {
            fromfile = store.load();
            QMetaObject::invokeMethod(this, &playerprogress::settle, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        fromfile = store.load(); // no thread to be had: read here
        settle();
    }
}

playerprogress::~playerprogress() {
    if (reader.joinable()) {
        reader.join();
    }
}

void playerprogress::settle() {
    if (settled) {
        return;
    }
    if (!begun) {
        begun = true;
        fromfile = store.load();
    }
    if (reader.joinable()) {
        reader.join();
    }
    settled = true;
    progressfile::loaded read = std::move(*fromfile);
    fromfile.reset();
    // What this run did before the file came is added to what the file holds: its tries and
    // time go on from the file's, until a win the file may know of already.
    progress::book thisrun = std::move(book);
    book = std::move(read.levels);
    for (auto& [at, mine] : thisrun) {
        auto found = book.find(at);
        if (found == book.end()) {
            book.emplace(at, std::move(mine));
            continue;
        }
        progress::record& r = found->second;
        const bool wasunwon = !r.won;
        const progress::record before = r;
        r = progress::merged(mine, r);
        if (wasunwon) {
            r.seconds = before.seconds + mine.seconds;
            r.tries = before.tries + mine.tries;
        }
    }
    if (!read.problem.isEmpty()) {
        messages.tell(read.problem);
    }
    emit changed();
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
    settle();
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
