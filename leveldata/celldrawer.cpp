#include "celldrawer.h"

#include "boardview.h"
#include "messenger.h"
#include "storepixform.h"
#include "tiles.h"

#include <QString>

#include <cstdlib>

bool celldrawer::drawknown(std::string_view datafile, std::int16_t index) {
    const auto code = tiles::codeat(datafile, index);
    const auto slot = code ? tiles::slotof(*code) : std::nullopt;
    if (slot == 0) {
        board.clearcell(index);
    } else if (slot) {
        board.showpicture(index, store.pix(*slot));
    }
    return slot.has_value();
}

bool celldrawer::drawcell(std::string_view datafile, std::int16_t index) {
    if (drawknown(datafile, index)) {
        return true;
    }
    const auto code = tiles::codeat(datafile, index);
    const QString shown = code ? QString(QChar::fromLatin1(*code)) : QString();
    const yesno reply = messages.ask(QStringLiteral("Bad datafile. ") + shown +
                                         QStringLiteral(" found in file. Continue?"),
                                     QStringLiteral("Error"));
    answerfield = static_cast<std::int16_t>(reply);
    if (reply == yesno::no) {
        messages.endprogram(EXIT_FAILURE);
        return false;
    }
    return true;
}

bool celldrawer::drawall(std::string_view datafile) {
    for (std::int16_t i = 0; i < tiles::cellcount; ++i) {
        if (!drawcell(datafile, i)) {
            return false;
        }
    }
    return true;
}
