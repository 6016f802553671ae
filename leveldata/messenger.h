// The one way the programs talk to the player in message boxes, and the one way they end.
// The windows call this seam; the programs install message boxes and a real exit, the tests
// a stand-in that answers questions, records what was asked and notes the end.
#pragma once

#include <QString>

#include <cstdint>

// Answers of a Yes/No question, with the values the windows keep in their answer fields.
enum class yesno : std::int16_t { yes = 6, no = 7 };

class messenger {
public:
    // Boxes that give no title of their own show the program's title.
    explicit messenger(QString programtitle) : title(std::move(programtitle)) {}
    virtual ~messenger() = default;
    messenger(const messenger&) = delete;
    messenger& operator=(const messenger&) = delete;

    // A modal Yes/No question with no icon; Yes is the default button. Only Yes or No
    // answers it: Escape and the close box do nothing.
    yesno ask(const QString& text, const QString& boxtitle = {}) {
        return question(text, titled(boxtitle));
    }

    // A modal message with an OK button and no icon.
    void tell(const QString& text, const QString& boxtitle = {}) {
        message(text, titled(boxtitle));
    }

    // Ends the program at once. The real one does not return; a caller must still return
    // straight away after it, so that nothing more happens where it does.
    void endprogram(int status) { end(status); }

    const QString& programtitle() const { return title; }

protected:
    virtual yesno question(const QString& text, const QString& boxtitle) = 0;
    virtual void message(const QString& text, const QString& boxtitle) = 0;
    virtual void end(int status) = 0;

private:
    QString titled(const QString& boxtitle) const { return boxtitle.isEmpty() ? title : boxtitle; }

    QString title;
};

// Real message boxes and a real exit.
class messageboxes final : public messenger {
public:
    using messenger::messenger;

protected:
    yesno question(const QString& text, const QString& boxtitle) override;
    void message(const QString& text, const QString& boxtitle) override;
    [[noreturn]] void end(int status) override;
};
