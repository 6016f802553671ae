// The table of the shipped set, levelset.tsv, as the level core reads it: what a good table
// yields, and the line each fault is named on.
#include "levelset.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const std::string header = "file\ttitle\tpar\tkind\tidea\tteaches\twrong\tdecoys\n";

std::string tutorialline(int n) {
    return "LEVEL" + std::to_string(n) + ".dat\tFirst turn " + std::to_string(n) +
           "\t3\ttutorial\taim one cannon with the other\t36\t184 192\t\n";
}

} // namespace

class tst_levelset : public QObject {
    Q_OBJECT

private slots:
    void agoodtableyieldseveryrow_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<std::string>("secondtitle");
        const std::string second = "LEVEL2.dat\tTwo slimes, one path\t10\tpuzzle\tspend each "
                                   "slime on the right tile\t\t\t\n";
        QTest::newRow("line ends LF")
            << header + tutorialline(1) + second << std::string("Two slimes, one path");
        std::string crlf = header + tutorialline(1) + second;
        for (std::size_t at = crlf.find('\n'); at != std::string::npos;
             at = crlf.find('\n', at + 2)) {
            crlf.insert(at, "\r");
        }
        QTest::newRow("line ends CRLF") << crlf << std::string("Two slimes, one path");
        QTest::newRow("no line end after the last line")
            << header + tutorialline(1) + second.substr(0, second.size() - 1)
            << std::string("Two slimes, one path");
        QTest::newRow("a title in UTF-8 beyond ASCII")
            << header + tutorialline(1) +
                   "LEVEL2.dat\tSchlüssel → Tür ✓\t4\tshowpiece\tthe idea\t\t\t\n"
            << std::string("Schlüssel → Tür ✓");
    }
    void agoodtableyieldseveryrow() {
        QFETCH(std::string, text);
        QFETCH(std::string, secondtitle);
        const levelset::readresult read = levelset::parse(text);
        QVERIFY2(read.ok, read.error.c_str());
        QCOMPARE(read.levels.size(), std::size_t(2));
        const levelset::level& first = read.levels[0];
        QCOMPARE(first.file, std::string("LEVEL1.dat"));
        QCOMPARE(first.title, std::string("First turn 1"));
        QCOMPARE(first.par, 3);
        QVERIFY(first.kind == levelset::levelkind::tutorial);
        QCOMPARE(first.idea, std::string("aim one cannon with the other"));
        QCOMPARE(first.teaches, std::string("36"));
        QCOMPARE(first.wrong, std::string("184 192"));
        QCOMPARE(first.decoys, std::string());
        QCOMPARE(read.levels[1].title, secondtitle);
        QCOMPARE(read.levels[1].file, std::string("LEVEL2.dat"));
    }

    void afaultisnamedwithitsline_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<std::string>("error");
        const std::string one = header + tutorialline(1);
        QTest::newRow("a column too few") << one + "LEVEL2.dat\tTitle\t4\tpuzzle\tidea\t\t\n"
                                          << std::string("line 3: 7 columns, not 8");
        QTest::newRow("a column too many") << one + "LEVEL2.dat\tTitle\t4\tpuzzle\tidea\t\t\t\t\n"
                                           << std::string("line 3: 9 columns, not 8");
        QTest::newRow("a blank line")
            << one + "\n" + tutorialline(2) << std::string("line 3: 1 column, not 8");
        for (const char* par : {"three", "3.5", "-3", "0", "", " 3", "99999999999"}) {
            QTest::newRow(("a par of \"" + std::string(par) + "\"").c_str())
                << one + "LEVEL2.dat\tTitle\t" + par + "\tpuzzle\tidea\t\t\t\n"
                << "line 3: the par \"" + std::string(par) + "\" is no whole number above 0";
        }
        QTest::newRow("an unknown kind")
            << one + "LEVEL2.dat\tTitle\t4\triddle\tidea\t\t\t\n"
            << std::string("line 3: the kind \"riddle\" is none of tutorial, puzzle, showpiece");
        QTest::newRow("a kind in capitals")
            << one + "LEVEL2.dat\tTitle\t4\tPuzzle\tidea\t\t\t\n"
            << std::string("line 3: the kind \"Puzzle\" is none of tutorial, puzzle, showpiece");
        QTest::newRow("a file named twice")
            << one + tutorialline(2) + tutorialline(1)
            << std::string("line 4: LEVEL1.dat is named twice, first on line 2");
        QTest::newRow("a gap in the set")
            << one + tutorialline(3)
            << std::string("line 3: the file LEVEL3.dat where LEVEL2.dat belongs: the set is "
                           "LEVEL1.dat, LEVEL2.dat, ... in order, without a gap");
        QTest::newRow("no title") << one + "LEVEL2.dat\t\t4\tpuzzle\tidea\t\t\t\n"
                                  << std::string("line 3: no title");
        QTest::newRow("no idea") << one + "LEVEL2.dat\tTitle\t4\tpuzzle\t\t\t\t\n"
                                 << std::string("line 3: no idea");
        QTest::newRow("a title that is not UTF-8") << one + "LEVEL2.dat\tSchl\xfc"
                                                            "ssel\t4\tpuzzle\tidea\t\t\t\n"
                                                   << std::string("line 3: not UTF-8 text");
        QTest::newRow("a wrong header")
            << "file\tpar\tkind\tidea\tteaches\twrong\tdecoys\n" + tutorialline(1)
            << std::string("line 1: the header is not the column names file, title, par, kind, "
                           "idea, teaches, wrong, decoys separated by tabs");
        QTest::newRow("an empty file")
            << std::string() << std::string("line 1: no header: the file is empty");
        QTest::newRow("only the header")
            << header << std::string("no level: the table has only its header");
    }
    void afaultisnamedwithitsline() {
        QFETCH(std::string, text);
        QFETCH(std::string, error);
        const levelset::readresult read = levelset::parse(text);
        QVERIFY(!read.ok);
        QCOMPARE(read.error, error);
        QVERIFY(read.levels.empty());
    }

    // From a file, a fault names the file too.
    void afileisnamedinitserrors() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::string missing = folder.filePath(QStringLiteral("levelset.tsv")).toStdString();
        QCOMPARE(levelset::read(missing).error, missing + ": No such file or directory");
        QFile file(folder.filePath(QStringLiteral("levelset.tsv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const std::string text = header + tutorialline(2);
        QCOMPARE(file.write(text.data(), qint64(text.size())), qint64(text.size()));
        file.close();
        QCOMPARE(levelset::read(missing).error,
                 missing + ": line 2: the file LEVEL2.dat where LEVEL1.dat belongs: the set is "
                           "LEVEL1.dat, LEVEL2.dat, ... in order, without a gap");
    }
};

QTEST_GUILESS_MAIN(tst_levelset)
#include "tst_levelset.moc"
