// The message seam for tests: questions are answered from a queue (Yes when it runs dry),
// every box is recorded with the title it would show, and the end of the program is noted
// instead of taken.
#pragma once

#include "messenger.h"

#include <QApplication>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct shownbox {
    QString text;
    QString title;
    bool question = false;
    bool busy = false; // whether the busy pointer was on while it showed
};

class fakemessenger final : public messenger {
public:
    explicit fakemessenger(QString programtitle = QStringLiteral("ZARPO"))
        : messenger(std::move(programtitle)) {}

    QList<yesno> answers;
    QList<shownbox> shown;
    std::optional<int> endstatus;
    std::function<void(const shownbox&)> whenshown; // runs while a box "is open"

    bool ended() const { return endstatus.has_value(); }
    QStringList texts() const {
        QStringList all;
        for (const auto& box : shown) {
            all << box.text;
        }
        return all;
    }

protected:
    yesno question(const QString& text, const QString& boxtitle) override {
        record(text, boxtitle, true);
        return answers.isEmpty() ? yesno::yes : answers.takeFirst();
    }
    void message(const QString& text, const QString& boxtitle) override {
        record(text, boxtitle, false);
    }
    void end(int status) override {
        if (!endstatus) {
            endstatus = status;
        }
    }

private:
    void record(const QString& text, const QString& boxtitle, bool isquestion) {
        const QCursor* cursor = QApplication::overrideCursor();
        shown.append({text, boxtitle, isquestion, cursor && cursor->shape() == Qt::WaitCursor});
        if (whenshown) {
            whenshown(shown.last());
        }
    }
};
