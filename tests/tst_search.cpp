// The search for the fewest clicks that win a level: shortest wins on small levels whose par
// is known, the same boards seen as a plain search over whole level strings, the limit, bad
// levels, cancelling, the same answer on any number of threads, and the search's click
// beside the game's, board after board.
#include "boardclicker.h"
#include "boardpacking.h"
#include "boards.h"
#include "play.h"
#include "rules.h"
#include "search.h"
#include "tiles.h"
#include "unforeseen.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <deque>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using kind = search::result::kind;

constexpr int at(int row, int column) {
    return row * 20 + column;
}

// The obvious search, with nothing made compact or fast: every click on every cell of
// every board, through the rules' own headless click. The fewest clicks that win, or -1;
// and how many boards it saw, or -1 when there were more than most.
struct plainanswer {
    int par = -1;
    long boards = 0;
};
plainanswer plainsearch(const std::string& level, long most = 1'000'000) {
    std::deque<std::pair<std::string, int>> open{{level, 0}};
    std::unordered_set<std::string> seen{level};
    rules::flight shot;
    std::vector<std::int16_t> changed;
    while (!open.empty()) {
        auto [board, clicks] = open.front();
        open.pop_front();
        for (std::int16_t cell = 0; cell < 400; ++cell) {
            std::string next = board;
            changed.clear();
            if (rules::play(next, cell, shot, changed).what == rules::playresult::kind::won) {
                return {clicks + 1, long(seen.size())};
            }
            if (seen.insert(next).second) {
                if (long(seen.size()) > most) {
                    return {-1, -1};
                }
                open.emplace_back(std::move(next), clicks + 1);
            }
        }
    }
    return {-1, long(seen.size())};
}

// A floor with a patch of random codes somewhere on it, least to least + more - 1 cells wide
// and high.
std::string randompatch(std::mt19937& random, const std::string& codes, int least, int more) {
    std::string level(400, '0');
    const int width = least + int(random() % unsigned(more));
    const int height = least + int(random() % unsigned(more));
    const int top = int(random() % unsigned(20 - height));
    const int left = int(random() % unsigned(20 - width));
    for (int row = top; row < top + height; ++row) {
        for (int column = left; column < left + width; ++column) {
            level[std::size_t(at(row, column))] = codes[random() % codes.size()];
        }
    }
    return level;
}

// Whether the clicks win the level on their last click and not before, played as the game
// plays them.
bool winsexactly(std::string level, const std::vector<std::int16_t>& clicks) {
    rules::flight shot;
    std::vector<std::int16_t> changed;
    for (std::size_t k = 0; k < clicks.size(); ++k) {
        const auto move = rules::play(level, clicks[k], shot, changed);
        if ((move.what == rules::playresult::kind::won) != (k + 1 == clicks.size())) {
            return false;
        }
    }
    return !clicks.empty();
}

QList<int> listof(const std::vector<std::int16_t>& clicks) {
    return QList<int>(clicks.begin(), clicks.end());
}

search::options threads(unsigned n) {
    search::options opts;
    opts.threads = n;
    return opts;
}

// Ten fixed cannons that turn one another, and a cannon that must break five two-hit walls
// before it reaches the exit: a hundred thousand boards and more before the win, twelve
// clicks away.
std::string twelveclickfield() {
    return drawn({"", "", "  2  2  2  2  2", "", "", "  2  2  2  2  2", "", "", "", "", "3aaaaa6"});
}

} // namespace

class tst_search : public QObject {
    Q_OBJECT

private slots:
    void findsashortestwin_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("par");
        QTest::addColumn<int>("firstclick"); // -1: any

        QTest::newRow("open the exit, then win through it")
            << QString::fromStdString(drawn({"", "", "", "", "", "  3    6"})) << 2 << at(5, 2);
        QTest::newRow("an open exit wins at once")
            << QString::fromStdString(drawn({"4", "", "7"})) << 1 << at(0, 0);
        QTest::newRow("a two-hit wall cracked twice on the way")
            << QString::fromStdString(drawn({"", "3 a  6"})) << 4 << at(1, 0);
        QTest::newRow("a mirror turns the shot onto the exit")
            << QString::fromStdString(drawn({"", "  d  6", "", "", "  2"})) << 2 << at(4, 2);
        QTest::newRow("another cannon turns the one that can reach the exit")
            << QString::fromStdString(drawn({"", "", "", "", "", "32     6"})) << 3 << at(5, 0);
        // The rail cannon stands two cells left of the column the exit is in; the rail cell
        // under the exit must be clicked first to pull it there.
        QTest::newRow("a rail pull brings the cannon under the exit")
            << QString::fromStdString(drawn({"", "", "     6", "", "", "   kii"})) << 3 << at(5, 5);
        // The box stands in the line of fire; pushed right it only gets stuck against the
        // exit, so the cannon below must push it up out of the way first.
        QTest::newRow("a box pushed out of the line of fire")
            << QString::fromStdString(drawn({"", "", "", "", "", "  3   o   6", "", "", "      2"}))
            << 3 << at(8, 6);
    }
    void findsashortestwin() {
        QFETCH(QString, level);
        QFETCH(int, par);
        QFETCH(int, firstclick);
        const std::string text = level.toStdString();
        const search::result res = search::solve(text, threads(1));
        QCOMPARE(res.what, kind::solved);
        const int expected = par > 0 ? par : plainsearch(text).par;
        QCOMPARE(int(res.clicks.size()), expected);
        QCOMPARE(res.depth, expected);
        QVERIFY2(winsexactly(text, res.clicks), qPrintable(QString::number(res.clicks.size())));
        if (firstclick >= 0) {
            QCOMPARE(res.clicks.front(), firstclick);
        }
    }

    // The compact boards must tell apart every board that whole level strings do: levels
    // where mirrors, boxes and slime move, rail cannons ride both kinds of rail, paths switch
    // and walls crack, searched to the end.
    void seesthesameboardsasaplainsearch_data() {
        QTest::addColumn<QString>("level");
        QTest::newRow("mirrors pushed along and joined into a box") << QString::fromStdString(
            drawn({"3  d  c  1", "", "  2  e  f", "", "   4", "  3 c   d", "", "    2"}));
        QTest::newRow("slime pushed into walls, cannons and other slime") << QString::fromStdString(
            drawn({"3 s 1  s s", "", "  2   4", "  s", "  1", "5 s  3 s o  1", "", "", "32"}));
        QTest::newRow("rail cannons on rails of both kinds") << QString::fromStdString(
            drawn({"iikiili", "", "j  3   n", "j", "m", "j", "j", "4  k  1"}));
        QTest::newRow("paths, a one-pass cell and cracking walls") << QString::fromStdString(
            drawn({"3 g h 8 a", "", "  2   b", "  h", "  g 5", "  a", "  2", "", "", "3 h  2"}));
        QTest::newRow("boxes pushed by cannons that turn each other")
            << QString::fromStdString(drawn({"3  o  2", "", "   o", "", "   2   5", "", "  o"}));
    }
    void seesthesameboardsasaplainsearch() {
        QFETCH(QString, level);
        const std::string text = level.toStdString();
        const plainanswer plain = plainsearch(text);
        QCOMPARE(plain.par, -1);
        QVERIFY2(plain.boards > 20, qPrintable(QString::number(plain.boards)));
        const search::result res = search::solve(text, threads(1));
        QCOMPARE(res.what, kind::unsolvable);
        QCOMPARE(res.boards, plain.boards);
        QCOMPARE(res.expanded, plain.boards);
    }

    // Small patches of random tiles, on one to three threads: the same par, or for an
    // unsolvable patch the same number of boards, as the plain search.
    void agreeswithaplainsearchonrandomlevels() {
        std::mt19937 random(20261224);
        const std::string codes = "00000000000123456678abcdefghijklmnos7";
        int compared = 0;
        for (int round = 0; round < 300; ++round) {
            const std::string level = randompatch(random, codes, 4, 4);
            const plainanswer plain = plainsearch(level, 3000);
            if (plain.boards < 0) {
                continue; // too big to search the plain way
            }
            ++compared;
            const search::result res = search::solve(level, threads(1 + unsigned(round % 3)));
            const QByteArray shown = QByteArray::fromStdString(level);
            if (plain.par < 0) {
                QVERIFY2(res.what == kind::unsolvable && res.boards == plain.boards, shown);
            } else {
                QVERIFY2(res.what == kind::solved && int(res.clicks.size()) == plain.par, shown);
                QVERIFY2(winsexactly(level, res.clicks), shown);
            }
        }
        QVERIFY(compared > 200);
    }

    // The click the search makes, fed board after board as the search feeds it (a board
    // the last one leads to, now and then one further back), gives for every cell what the
    // game's own click gives on the whole board: the win, the board it leads to and its
    // hash, or no move. A shot played again from the cells it read must see every change
    // among them, the cell ahead of a push among them.
    void clicksasthegameboardafterboard() {
        std::mt19937 random(20261225);
        const std::string codes = "000000000001234566788abcdefghijklmnoos";
        rules::flight shot;
        std::vector<std::int16_t> changed;
        long moves = 0;
        for (int round = 0; round < 150; ++round) {
            const std::string level = randompatch(random, codes, 5, 6);
            const search::boardpacking lay(level);
            search::boardclicker clicker(lay);
            std::vector<std::uint64_t> key(lay.words()), child(lay.words() + 8),
                expected(lay.words());
            std::vector<std::string> walked{level};
            std::string board = level;
            for (int step = 0; step < 80; ++step) {
                QVERIFY(lay.encode(board, key.data()));
                clicker.load(key.data());
                std::vector<std::string> next;
                for (const std::int16_t cell : lay.clickable()) {
                    std::string played = board;
                    changed.clear();
                    const auto move = rules::play(played, cell, shot, changed);
                    const auto got = clicker.click(cell, child.data());
                    const QByteArray shown =
                        QByteArray::fromStdString(board) + " cell " + QByteArray::number(cell);
                    using what = search::boardclicker::outcome::kind;
                    if (move.what == rules::playresult::kind::won) {
                        QVERIFY2(got.what == what::won, shown);
                    } else if (played == board) {
                        QVERIFY2(got.what == what::nomove, shown);
                    } else {
                        QVERIFY2(got.what == what::moved, shown);
                        QVERIFY2(lay.encode(played, expected.data()), shown);
                        QVERIFY2(std::equal(expected.begin(), expected.end(), child.begin()),
                                 shown);
                        QVERIFY2(got.hash == lay.hash(played), shown);
                        next.push_back(played);
                        ++moves;
                    }
                }
                if (next.empty() || random() % 6 == 0) {
                    board = walked[random() % walked.size()];
                } else {
                    board = next[random() % next.size()];
                    walked.push_back(board);
                }
            }
        }
        QVERIFY(moves > 10'000);
    }

    void nomovesisunsolvable() {
        // A cannon firing into the border and a rail with no cannon change nothing.
        const search::result res = search::solve(drawn({"2", "", "  iii", "     6"}), threads(1));
        QCOMPARE(res.what, kind::unsolvable);
        QCOMPARE(res.boards, 1L);
        QCOMPARE(res.depth, 0);
        QVERIFY(res.clicks.empty());
    }

    void givesupatthelimit() {
        const std::string level = drawn({"", "3 a  6"}); // par 4, one board per click
        search::options opts = threads(1);
        opts.maxboards = 3;
        const search::result res = search::solve(level, opts);
        QCOMPARE(res.what, kind::gaveup);
        QCOMPARE(res.boards, 3L);
        QVERIFY(res.clicks.empty());
        opts.maxboards = 4;
        QCOMPARE(search::solve(level, opts).what, kind::solved);
    }

    void findsawinonthelayerthatfilledthestore() {
        // Room for the start board only, yet the open exit is one click away.
        search::options opts = threads(1);
        opts.maxboards = 1;
        const search::result res = search::solve(drawn({"", "3  7", "", "4"}), opts);
        QCOMPARE(res.what, kind::solved);
        QCOMPARE(listof(res.clicks), QList<int>{at(1, 0)});
    }

    void reportsthefirstbadcell_data() {
        QTest::addColumn<QByteArray>("level");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("character"); // empty: none, the cell is missing
        const auto with = [](int cell, char code) {
            std::string level = drawn({"3  6"});
            level[std::size_t(cell)] = code;
            return QByteArray::fromStdString(level);
        };
        QTest::newRow("a letter that is no code") << with(37, 'x') << 37 << "x";
        QTest::newRow("codes are case-sensitive") << with(5, 'A') << 5 << "A";
        QTest::newRow("a line end inside the board") << with(399, '\n') << 399 << "\n";
        QTest::newRow("the first of two bad cells")
            << QByteArray::fromStdString(drawn({" z   z"})) << 1 << "z";
        QTest::newRow("a short level")
            << QByteArray::fromStdString(drawn({"3  6"}).substr(0, 123)) << 123 << "";
        QTest::newRow("an empty level") << QByteArray() << 0 << "";
    }
    void reportsthefirstbadcell() {
        QFETCH(QByteArray, level);
        QFETCH(int, cell);
        QFETCH(QString, character);
        const search::result res = search::solve(level.toStdString());
        QCOMPARE(res.what, kind::badcode);
        QCOMPARE(res.badcell, cell);
        QCOMPARE(res.badchar.has_value(), !character.isEmpty());
        if (res.badchar) {
            QCOMPARE(QString(QChar(*res.badchar)), character);
        }
    }

    void ignoreswhatliespastthelastcell() {
        const std::string level = drawn({"3  6"}) + "x\n";
        const search::result res = search::solve(level);
        QCOMPARE(res.what, kind::solved);
        QCOMPARE(int(res.clicks.size()), 2);
    }

    // What the layout says a cell can come to hold must take in every code the rules can
    // write there: each tile hit from each side with each tile ahead of it, and each clicked
    // with each tile beside it, which for a rail is a rail cannon at the end of its run.
    void thelayoutforeseeseverycodetherulescanwrite() {
        const int p = at(10, 10);
        for (const tiles::tile& here : tiles::catalogue) {
            for (const tiles::tile& beside : tiles::catalogue) {
                for (std::uint8_t d = 0; d < 4; ++d) {
                    const int q = *rules::neighbour(std::int16_t(p), d);
                    const std::string level = boardwith({{p, here.code}, {q, beside.code}});
                    const search::boardpacking lay(level);
                    std::string hit = level;
                    rules::hittile(hit, std::int16_t(p), d);
                    std::string clicked = level;
                    rules::click(clicked, std::int16_t(p));
                    for (const std::string* after : {&hit, &clicked}) {
                        for (const int cell : {p, q}) {
                            const char code = (*after)[std::size_t(cell)];
                            QVERIFY2(lay.canhold(std::int16_t(cell), code),
                                     qPrintable(QStringLiteral("%1 with %2 beside, %3 %4: '%5' in "
                                                               "cell %6 unforeseen")
                                                    .arg(here.name.data(), beside.name.data(),
                                                         after == &hit ? "hit" : "clicked")
                                                    .arg(d)
                                                    .arg(QChar(code))
                                                    .arg(cell)));
                        }
                    }
                }
            }
        }
    }

    // A layout that misses a rule has no room for the change the rule makes: the search says
    // so, naming the cell and the code, and gives no answer rather than a wrong one.
    void achangethelayoutmissesisreported_data() {
        QTest::addColumn<char>("tile");
        QTest::addColumn<char>("forgotten"); // the tile whose hit the layout is blind to
        QTest::addColumn<char>("code");      // what the tile's cell comes to hold
        QTest::newRow("a cell the layout holds fixed")
            << tiles::code::onehitwall << tiles::code::onehitwall << tiles::code::floor;
        QTest::newRow("a code the layout has no room for in a cell that changes")
            << tiles::code::twohitwall << tiles::code::onehitwall << tiles::code::floor;
    }
    void achangethelayoutmissesisreported() {
        QFETCH(char, tile);
        QFETCH(char, forgotten);
        QFETCH(char, code);
        std::string level = drawn({"", "3    6"});
        const std::int16_t wall = at(1, 2);
        level[std::size_t(wall)] = tile;
        const search::boardpacking lay = unforeseen::blindto(level, forgotten);
        QVERIFY(!lay.canhold(wall, code));
        for (const unsigned n : {1u, 3u}) {
            const search::result res = search::solve(lay, threads(n));
            QCOMPARE(res.what, kind::unforeseen);
            QCOMPARE(res.unforeseencell, wall);
            QCOMPARE(res.unforeseencode, code);
            QVERIFY(res.clicks.empty());
        }
        // The rule book's own layout foresees it, and the level is won.
        QCOMPARE(search::solve(level, threads(1)).what, kind::solved);
    }

    void thesamewinonanynumberofthreads() {
        const std::string level = twelveclickfield();
        const search::result one = search::solve(level, threads(1));
        QCOMPARE(one.what, kind::solved);
        QCOMPARE(int(one.clicks.size()), 12);
        QVERIFY2(one.boards > 100000, qPrintable(QString::number(one.boards)));
        QVERIFY(winsexactly(level, one.clicks));
        for (const unsigned n : {2u, 3u, 8u}) {
            const search::result many = search::solve(level, threads(n));
            QCOMPARE(many.what, kind::solved);
            QCOMPARE(listof(many.clicks), listof(one.clicks));
            QCOMPARE(many.boards, one.boards);
        }
    }

    void reportsprogressandstopswhencancelled() {
        std::atomic<bool> cancel = false;
        std::vector<search::progress> seen;
        search::options opts = threads(2);
        opts.cancel = &cancel;
        opts.onprogress = [&](const search::progress& p) {
            seen.push_back(p);
            if (p.boards > 5000) {
                cancel = true;
            }
        };
        std::string level = twelveclickfield();
        level[std::size_t(at(10, 6))] = '0'; // no exit: nothing but a cancel ends it early
        const search::result res = search::solve(level, opts);
        QCOMPARE(res.what, kind::cancelled);
        QVERIFY(!seen.empty());
        QVERIFY(res.boards < 4L * 1000 * 1000);
        for (std::size_t k = 1; k < seen.size(); ++k) {
            QVERIFY(seen[k].boards >= seen[k - 1].boards);
            QVERIFY(seen[k].depth >= seen[k - 1].depth);
        }
        QVERIFY(seen.back().depth > 0);

        cancel = true; // already set: no board is expanded
        opts.onprogress = nullptr;
        QCOMPARE(search::solve(twelveclickfield(), opts).what, kind::cancelled);
    }
};

QTEST_GUILESS_MAIN(tst_search)
#include "tst_search.moc"
