// The editor's Check: whether the board as painted can be won, and in how few clicks, found
// by the solver's search off the event thread. The editor is disabled while the check runs;
// past half a second a progress dialog shows the boards seen, and its Cancel stops the
// search at once and changes nothing.
#pragma once

#include "searchtask.h"

#include <QObject>
#include <QTimer>

#include <memory>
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
    bool running() const { return search.running(); }
    void cancel();

    // Shown once the check has run for half a second; null before.
    QProgressDialog* progressdialog() const { return progress.get(); }

    // The answer for the user, as the message box shows it.
    static QString answertext(const search::result& result);

private:
    void finished(const search::result& result);
    void showprogress();
    void end();

    QWidget& editor;
    messenger& messages;
    searchtask search;
    QTimer quiet;
    std::unique_ptr<QProgressDialog> progress;
    long boards = 0;
};
