// A board as text: written as 20 lines of 20 codes, and read back from the ways a level is
// written out by hand or by other programs, or refused with the reason and the place.
#include "boards.h"
#include "leveltext.h"

#include <QTest>

namespace {

const std::string sample = board({"11111", "13006", "1abco", "1ghijk", "1lmns78", "1cdef"}, '1');

} // namespace

class tst_leveltext : public QObject {
    Q_OBJECT

private slots:
    void aboardiswrittenas20linesof20codes() {
        const std::string text = leveltext::boardlines(sample);
        QCOMPARE(text, boardrows(sample, "\n", "\n"));
        // A cell a short level lacks, and one that does not print, show as '?'.
        std::string odd = sample.substr(0, 398);
        odd[21] = '\r';
        const std::string shown = leveltext::boardlines(odd);
        QCOMPARE(shown.size(), std::size_t(420));
        QCOMPARE(shown[22], '?');
        QCOMPARE(shown.substr(19 * 21), std::string(18, '1') + "??\n");
    }

    void atextreadsasaboardorisrefused_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("level"); // empty when refused
        QTest::addColumn<QByteArray>("error");
        const auto add = [](const char* name, const std::string& text, const std::string& level,
                            const char* error = "") {
            QTest::newRow(name) << QByteArray::fromStdString(text)
                                << QByteArray::fromStdString(level) << QByteArray(error);
        };
        add("20 lines, as copied", boardrows(sample, "\n", "\n"), sample);
        add("20 lines, the last without a line end", boardrows(sample, "\n", ""), sample);
        add("blank lines at the end", boardrows(sample, "\n", "\n\n\r\n"), sample);
        add("CRLF", boardrows(sample, "\r\n", "\r\n"), sample);
        add("one run of 400", sample, sample);
        add("one run of 400 with a line end", sample + "\n", sample);
        add("rows joined by /", boardrows(sample, "/", ""), sample);
        add("lines each ending in /", boardrows(sample, "/\n", "/\n"), sample);

        std::string bad = boardrows(sample, "\n", "\n");
        bad[2 * 21 + 6] = 'X';
        add("a bad code at line 3, column 7", bad, "", "line 3, column 7: \"X\" is no tile code");
        std::string slashed = boardrows(sample, "/", "");
        slashed[2 * 21 + 6] = 'X'; // the / before it counts as a column of the text
        add("a bad code in one run", slashed, "", "line 1, column 49: \"X\" is no tile code");
        std::string wide = boardrows(sample, "\n", "\n");
        wide.replace(2 * 21 + 5, 1, "\xc3\xa9");
        add("a character of two bytes", wide, "", "line 3, column 6: \"\xc3\xa9\" is no tile code");
        std::string tab = boardrows(sample, "\n", "\n");
        tab[20 * 21 - 2] = '\t';
        add("a tab", tab, "", "line 20, column 20: the control character 9 is no tile code");
        add("a space", " " + sample, "", "line 1, column 1: \" \" is no tile code");
        add("a lone CR in a line", boardrows(sample, "\r\r\n", "\n"), "",
            "line 1, column 21: the control character 13 is no tile code");

        add("19 lines", boardrows(sample, "\n", "\n").substr(21), "",
            "19 lines of 20 codes; a board has 20");
        add("12 lines", boardrows(sample, "\n", "\n").substr(0, 12 * 21), "",
            "12 lines of 20 codes; a board has 20");
        add("21 lines", boardrows(sample, "\n", "\n") + sample.substr(0, 20), "",
            "21 lines of 20 codes; a board has 20");
        std::string shortline = boardrows(sample, "\n", "\n");
        shortline.erase(4 * 21 + 3, 1);
        add("a line of 19 codes", shortline, "", "line 5 holds 19 codes; a row has 20");
        std::string gap = boardrows(sample, "\n", "\n");
        gap.insert(5 * 21, "\n");
        add("a blank line between rows", gap, "", "line 6 holds 0 codes; a row has 20");
        add("one run of 399", sample.substr(1), "",
            "one line of 399 codes; a board in one line has 400");
        add("one code", "1", "", "one line of 1 code; a board in one line has 400");
        add("nothing", "", "", "no tile codes at all; a board has 400");
        add("line ends only", "\n\r\n", "", "no tile codes at all; a board has 400");
    }

    void atextreadsasaboardorisrefused() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, level);
        QFETCH(QByteArray, error);
        const leveltext::readresult read = leveltext::readboard(text.toStdString());
        QCOMPARE(QByteArray::fromStdString(read.error), error);
        QCOMPARE(read.ok, !level.isEmpty());
        if (read.ok) {
            QCOMPARE(QByteArray::fromStdString(read.level), level);
        }
    }

    // What is written reads back as the same board.
    void everycodereadsbackaswritten() {
        std::string level;
        for (int cell = 0; cell < 400; ++cell) {
            level += tiles::catalogue[std::size_t(cell % tiles::count)].code;
        }
        const leveltext::readresult read = leveltext::readboard(leveltext::boardlines(level));
        QVERIFY(read.ok);
        QCOMPARE(read.level, level);
    }
};

QTEST_APPLESS_MAIN(tst_leveltext)
#include "tst_leveltext.moc"
