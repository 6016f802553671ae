// Levels through the clipboard as text: both programs copy the board as 20 lines of 20 codes,
// and the editor pastes such a text, after a question, as one step that undo takes back.
#include "boardlook.h"
#include "boards.h"
#include "cells.h"
#include "editwindow.h"
#include "gamewindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

const std::string sample = board({"11111", "13006", "1abco", "1ghijk", "1lmns78", "1cdef"}, '1');

void putonclipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string clipboard() {
    return QGuiApplication::clipboard()->text().toStdString();
}

} // namespace

class tst_clipboard : public QObject {
    Q_OBJECT

private slots:
    void apastedtextbecomestheboardorisrefused_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("refusal"); // none when the text is a board
        const auto add = [](const char* name, const std::string& text, const QString& refusal) {
            QTest::newRow(name) << QByteArray::fromStdString(text) << refusal;
        };
        add("20 lines", boardrows(sample, "\n", "\n"), {});
        add("one run of 400", sample, {});
        add("rows joined by /", boardrows(sample, "/", ""), {});
        add("CRLF", boardrows(sample, "\r\n", "\r\n"), {});
        add("19 lines", boardrows(sample, "\n", "\n").substr(21),
            "The clipboard holds no level: 19 lines of 20 codes; a board has 20.");
        std::string bad = boardrows(sample, "\n", "\n");
        bad[2 * 21 + 6] = 'X';
        add("a bad code at line 3, column 7", bad,
            "The clipboard holds no level: line 3, column 7: \"X\" is no tile code.");
    }

    void apastedtextbecomestheboardorisrefused() {
        QFETCH(QByteArray, text);
        QFETCH(QString, refusal);
        editwindow e;
        e.choose('5');
        e.click(at(10, 10));
        const boardlook painted(e.window->datafile, e.window->board());
        putonclipboard(text.toStdString());
        e.key(Qt::Key_V, Qt::ControlModifier);
        if (!refusal.isEmpty()) {
            QCOMPARE(e.messages.texts(), QStringList{refusal});
            QVERIFY(!e.messages.shown.first().question);
            QCOMPARE(boardlook(e.window->datafile, e.window->board()), painted);
            return;
        }
        QCOMPARE(e.messages.shown.size(), 1);
        QCOMPARE(e.messages.shown.first().text,
                 QStringLiteral("Replace the board with the pasted level?"));
        QCOMPARE(e.messages.shown.first().title, QStringLiteral("Confirm"));
        QVERIFY(e.messages.shown.first().question);
        QCOMPARE(e.window->datafile, sample);
        QVERIFY(e.showslevel());
        QCOMPARE(e.window->painttype, std::int16_t(5)); // the chosen tile stays
        // The paste is one step: one undo takes it back, and redo makes it again.
        e.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(boardlook(e.window->datafile, e.window->board()), painted);
        e.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(e.window->datafile, sample);
        QVERIFY(e.showslevel());
    }

    void apasteansweredNochangesnothing() {
        editwindow e;
        putonclipboard(sample);
        e.messages.answers = {yesno::no};
        e.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.messages.shown.size(), 1);
        QCOMPARE(e.window->datafile, std::string(400, '1'));
        QVERIFY(e.showslevel());
        QVERIFY(!e.window->changes().canundo());
    }

    // The editor copies the board as painted, and what it copies pastes back as the same board.
    void theeditorcopiestheboardas20lines() {
        editwindow e;
        e.choose('7');
        e.click(at(19, 19));
        e.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), boardrows(boardwith({{at(19, 19), '7'}}, '1'), "\n", "\n"));
        e.choose('0');
        e.click(at(19, 19));
        e.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.window->datafile, boardwith({{at(19, 19), '7'}}, '1'));
    }

    // The game copies the board in play, as play has changed it; nothing before a level is
    // read.
    void thegamecopiestheboardinplay() {
        gamewindow g;
        putonclipboard("untouched");
        g.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), std::string("untouched"));
        QVERIFY(g.play(sample));
        g.click(at(1, 1)); // the shot pushes nothing and stops on the closed exit, opening it
        g.flyout();
        g.key(Qt::Key_C, Qt::ControlModifier);
        std::string inplay = sample;
        inplay[std::size_t(at(1, 4))] = '7';
        QCOMPARE(clipboard(), boardrows(inplay, "\n", "\n"));
    }
};

QTEST_MAIN(tst_clipboard)
#include "tst_clipboard.moc"
