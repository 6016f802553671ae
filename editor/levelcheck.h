// The editor's Check: whether the board as painted can be won, and in how few clicks, and
// below that the figures of its whole graph of boards, found by the analysis off the event
// thread. The editor is disabled while the check runs; past half a second a progress dialog
// shows the answer as soon as the search has it, and what the analysis is doing, and its
// Cancel stops the analysis at once and changes nothing. Out of memory, the check says so
// and the editor goes on.
#pragma once

#include "searchtask.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>

class QProgressDialog;
class QWidget;
class messenger;

class levelcheck : public QObject {
    Q_OBJECT

public:
    static constexpr int quietmilliseconds = 500;

    levelcheck(QWidget& editor, messenger& messages);
    ~levelcheck() override;

    void run(const std::string& level);
    bool running() const { return task.running(); }
    void cancel();

    // Shown once the check has run for half a second; null before.
    QProgressDialog* progressdialog() const { return progress.get(); }

    // The answer for the user, the first line of the message box.
    static QString answertext(const search::result& result);
    // The figures below it; none for a level with a bad cell.
    static QString figurestext(const quality::figures& figures);
    // The whole message.
    static QString checktext(const quality::figures& figures);

private:
    void finished(const quality::figures& figures);
    void ranout(long boards);
    void showprogress();
    QString progresstext() const;
    void end();

    QWidget& editor;
    messenger& messages;
    searchtask task;
    QTimer quiet;
    std::unique_ptr<QProgressDialog> progress;
    long boards = 0;
    QString answer; // as soon as the search has it
    std::optional<quality::analysisphase> phase;
};
