// The levels we ship: well formed, winnable by the game's own rules in the number of clicks
// their table, levelset.tsv, gives, and puzzles rather than corridors.
#include "gates.h"
#include "levelfile.h"
#include "levelset.h"
#include "play.h"
#include "search.h"
#include "tiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>

namespace {

const levelset::readresult& table() {
    static const levelset::readresult read = levelset::read(ZARPO_SOURCE_DIR "/levelset.tsv");
    return read;
}

// The rows of the table; none when it cannot be read, which the first test reports.
const std::vector<levelset::level>& shippedrows() {
    return table().levels;
}

std::string levelpath(std::string_view file) {
    return ZARPO_SOURCE_DIR "/levels/" + std::string(file);
}

// The par of a level as the game's own search finds it, or -1 when it finds none.
int solvedpar(const std::string& level) {
    const search::result found = search::solve(level);
    return found.what == search::result::kind::solved ? int(found.clicks.size()) : -1;
}

QString qname(std::string_view file) {
    return QString::fromUtf8(file.data(), qsizetype(file.size()));
}

std::string readshipped(std::string_view file) {
    const auto read = levelfile::readlevel(levelpath(file));
    return read.ok ? read.level : std::string();
}

// The gates every shipped level and the set fail, by the level's file name ("" for the set),
// each as gate and why, worked out once for all the rows that ask.
using failurelist = std::vector<std::pair<std::string, std::string>>;
const std::map<std::string, failurelist>& failedgates() {
    static const auto failed = [] {
        std::vector<std::string> texts;
        texts.reserve(shippedrows().size());
        for (const levelset::level& row : shippedrows()) {
            texts.push_back(readshipped(row.file));
        }
        std::vector<quality::gatelevel> set;
        for (std::size_t i = 0; i < shippedrows().size(); ++i) {
            set.push_back({quality::designof(shippedrows()[i]), texts[i]});
        }
        quality::analyser analysis;
        std::map<std::string, failurelist> byfile;
        for (const quality::failure& f : quality::gates(set, analysis)) {
            const std::string file =
                f.level < 0 ? std::string() : shippedrows()[std::size_t(f.level)].file;
            byfile[file].emplace_back(f.gate, f.why);
        }
        return byfile;
    }();
    return failed;
}

// The gates of the room and of what the win does came after most of these levels were made.
// The failures of today's levels, gate by gate, until the levels are mended: a level fails
// the test when it fails a gate not listed for it, and when a gate listed for it passes, so
// that the list can only shrink.
struct knownfailure {
    const char* gate;
    std::vector<int> levels; // by number
};
const std::vector<knownfailure>& knownfailures() {
    static const std::vector<knownfailure> known{
        {"turnshare", {58}},
        {"turnrun", {58, 60}},
        {"emptyrect", {55, 56, 59, 60}},
        {"density", {55, 56, 59, 60}},
        {"walledboards", {55, 59}},
    };
    return known;
}

std::set<std::string> knowngatesof(const std::string& file) {
    std::set<std::string> gates;
    for (const knownfailure& k : knownfailures()) {
        for (const int n : k.levels) {
            if (file == "LEVEL" + std::to_string(n) + ".dat") {
                gates.insert(k.gate);
            }
        }
    }
    return gates;
}

QString joined(const failurelist& failures) {
    QStringList all;
    for (const auto& [gate, why] : failures) {
        all << QString::fromStdString(gate + ": " + why);
    }
    return all.join(QStringLiteral("; "));
}

bool hasrow(const std::string& file) {
    return std::any_of(shippedrows().begin(), shippedrows().end(),
                       [&](const levelset::level& row) { return row.file == file; });
}

// What is wrong with a folder of levels against the table: a level of the table that is
// missing or not 400 tile codes, or a file named as our levels are, LEVELn.dat, that the
// table does not name. Any other file is a level of the player's own and passes.
QStringList shippedsetfaults(const QString& path) {
    QStringList faults;
    const QDir folder(path);
    for (const levelset::level& row : shippedrows()) {
        const QString name = qname(row.file);
        const auto read = levelfile::readlevel(folder.filePath(name).toStdString());
        if (!read.ok) {
            faults << name + QStringLiteral(" cannot be read: ") +
                          QString::fromStdString(read.error);
        } else if (read.level.size() != 400 ||
                   !std::all_of(read.level.begin(), read.level.end(), tiles::istilecode)) {
            faults << name + QStringLiteral(" is not 400 tile codes");
        }
    }
    static const QRegularExpression ours(QStringLiteral("^LEVEL[0-9]+\\.dat$"));
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (ours.match(name).hasMatch() && !hasrow(name.toStdString())) {
            faults << name + QStringLiteral(" is not named in levelset.tsv");
        }
    }
    return faults;
}

} // namespace

class tst_levels : public QObject {
    Q_OBJECT

private slots:
    void thetableisread() { QVERIFY2(table().ok, table().error.c_str()); }

    // A title is what the player knows a level by: short, and no two alike.
    void everylevelhasatitleofitsown() {
        std::map<QString, std::string> seen;
        for (const levelset::level& row : shippedrows()) {
            const QString title = QString::fromStdString(row.title);
            QVERIFY2(title.size() <= 30, row.file.c_str());
            const auto [first, added] = seen.emplace(title.toCaseFolded(), row.file);
            QVERIFY2(added, qPrintable(QStringLiteral("%1 has the title of %2")
                                           .arg(qname(row.file), qname(first->second))));
        }
    }

    void shippedlevelsarewinnable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("par");
        for (const levelset::level& row : shippedrows()) {
            QTest::newRow((row.file + ": " + row.idea).c_str()) << qname(row.file) << row.par;
        }
    }
    void shippedlevelsarewinnable() {
        QFETCH(QString, name);
        QFETCH(int, par);
        const std::string level = readshipped(name.toStdString());
        QCOMPARE(level.size(), std::size_t(400));
        for (char c : level) {
            QVERIFY2(tiles::istilecode(c), qPrintable(name));
        }
        QCOMPARE(solvedpar(level), par);
    }

    // Each level is what its row says: one family of wins, no dead wood but its decoys, no
    // near-copy of an earlier level, the gates of its room and its win, and the gates of its
    // kind; but for the failures known of it, each of which it must still fail.
    void everylevelpassesthegatesofitskind_data() {
        QTest::addColumn<QString>("name");
        for (const levelset::level& row : shippedrows()) {
            QTest::newRow(row.file.c_str()) << qname(row.file);
        }
    }
    void everylevelpassesthegatesofitskind() {
        QFETCH(QString, name);
        const auto& failed = failedgates();
        const auto found = failed.find(name.toStdString());
        const failurelist none;
        const failurelist& mine = found == failed.end() ? none : found->second;
        std::set<std::string> known = knowngatesof(name.toStdString());
        failurelist unknown;
        for (const auto& failure : mine) {
            if (known.count(failure.first) == 0) {
                unknown.push_back(failure);
            }
        }
        QVERIFY2(unknown.empty(), qPrintable(joined(unknown)));
        for (const auto& failure : mine) {
            known.erase(failure.first);
        }
        QStringList passing;
        for (const std::string& gate : known) {
            passing << QString::fromStdString(gate);
        }
        QVERIFY2(passing.isEmpty(),
                 qPrintable(QStringLiteral("passes now, so off the list of known failures: ") +
                            passing.join(QStringLiteral(", "))));
    }

    // Together the levels rise in par and fall in the chance of a random win, use every tile
    // where it does something, and are not all drawn in one room.
    void thesetpassesthegatesofaset() {
        const auto& failed = failedgates();
        const auto found = failed.find(std::string());
        QVERIFY2(found == failed.end(),
                 qPrintable(found == failed.end() ? QString() : joined(found->second)));
    }

    // Clicking one cannon or rail over and over must not be a way through any level.
    void nolevelyieldstoonecellclickedoverandover() {
        for (const levelset::level& shipped : shippedrows()) {
            const std::string level = readshipped(shipped.file);
            QCOMPARE(level.size(), std::size_t(400));
            for (std::int16_t cell = 0; cell < tiles::cellcount; ++cell) {
                std::string board = level;
                rules::flight shot;
                std::vector<std::int16_t> changed;
                for (int click = 1; click <= 30; ++click) {
                    const auto move = rules::play(board, cell, shot, changed);
                    QVERIFY2(move.what != rules::playresult::kind::won,
                             qPrintable(QStringLiteral("%1 is won by clicking cell %2 %3 times")
                                            .arg(qname(shipped.file))
                                            .arg(cell)
                                            .arg(click)));
                }
            }
        }
    }

    void thesetuseseverytile() {
        std::set<char> used;
        for (const levelset::level& shipped : shippedrows()) {
            const std::string level = readshipped(shipped.file);
            used.insert(level.begin(), level.end());
        }
        for (const tiles::tile& tile : tiles::catalogue) {
            QVERIFY2(used.count(tile.code) == 1, tile.name.data());
        }
    }

    void thelevelsstartwiththefirstandendhard() {
        const std::vector<levelset::level>& rows = shippedrows();
        QVERIFY(rows.size() >= 20);
        QCOMPARE(rows.front().file, std::string("LEVEL1.dat"));
        for (std::size_t k = rows.size() - 5; k < rows.size(); ++k) {
            QVERIFY2(rows[k].par >= 8, rows[k].file.c_str());
        }
    }

    void levelsholdsthelevelsofthetable() {
        QCOMPARE(shippedsetfaults(QStringLiteral(ZARPO_SOURCE_DIR "/levels")), QStringList());
    }

    // The README's table of levels shows each level's number, title, kind and par as
    // levelset.tsv has them, in its order, and no other level.
    void thereadmeshowsthelevelsofthetable() {
        QFile readme(QStringLiteral(ZARPO_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(readme.readAll());
        const qsizetype from = text.indexOf(QStringLiteral("\n## Levels\n"));
        QVERIFY(from >= 0);
        const QString section =
            text.mid(from, text.indexOf(QStringLiteral("\n## "), from + 1) - from);
        static const QRegularExpression line(
            QStringLiteral(R"(^\| *(\d+) *\| *([^|]*?) *\| *(\w+) *\| *(\d+) *\|)"),
            QRegularExpression::MultilineOption);
        QStringList shown;
        for (auto found = line.globalMatch(section); found.hasNext();) {
            const QRegularExpressionMatch row = found.next();
            shown << QStringList{row.captured(1), row.captured(2), row.captured(3), row.captured(4)}
                         .join(u'|');
        }
        QStringList table;
        int number = 0;
        for (const levelset::level& row : shippedrows()) {
            table << QStringList{QString::number(++number), QString::fromStdString(row.title),
                                 qname(levelset::kindname(row.kind)), QString::number(row.par)}
                         .join(u'|');
        }
        QCOMPARE(shown, table);
    }

    // The install copies the levels whose names it reads from the table's file.
    void theinstallshipsthelevelsofthetable() {
        QStringList rows;
        for (const levelset::level& row : shippedrows()) {
            rows << qname(row.file);
        }
        QStringList installed = QStringLiteral(ZARPO_INSTALLED_LEVELS).split(u',');
        installed.sort();
        rows.sort();
        QCOMPARE(installed, rows);
    }

    // A copy of the table's levels with one change each: what the test above would say of it.
    // (A file added replaces one of the same name.)
    void ourlevelsaretheonesinthetable_data() {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("faults");
        const QByteArray walls(400, '1');
        QTest::newRow("a level the player saved in levels/ passes")
            << QString() << "newbie.dat" << walls << QStringList();
        QTest::newRow("so does one of any content, under any other name")
            << QString() << "LEVEL99.dat.dat" << QByteArray("not a level") << QStringList();
        QTest::newRow("a LEVELn.dat the table does not name fails")
            << QString() << "LEVEL99.dat" << walls
            << QStringList{"LEVEL99.dat is not named in levelset.tsv"};
        QTest::newRow("a level of the table that is gone fails")
            << "LEVEL5.dat" << QString() << QByteArray()
            << QStringList{"LEVEL5.dat cannot be read: No such file or directory"};
        QTest::newRow("a level of the table that is short fails")
            << QString() << "LEVEL7.dat" << QByteArray(399, '1')
            << QStringList{"LEVEL7.dat is not 400 tile codes"};
    }
    void ourlevelsaretheonesinthetable() {
        QFETCH(QString, removed);
        QFETCH(QString, added);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, faults);
        QTemporaryDir copy;
        const QDir source(QStringLiteral(ZARPO_SOURCE_DIR "/levels"));
        for (const levelset::level& row : shippedrows()) {
            const QString name = qname(row.file);
            QVERIFY(QFile::copy(source.filePath(name), copy.filePath(name)));
        }
        if (!removed.isEmpty()) {
            QVERIFY(QFile::remove(copy.filePath(removed)));
        }
        if (!added.isEmpty()) {
            QFile file(copy.filePath(added));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), qint64(content.size()));
        }
        QCOMPARE(shippedsetfaults(copy.path()), faults);
    }
};

QTEST_GUILESS_MAIN(tst_levels)
#include "tst_levels.moc"
