#include "wingates.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace quality {

namespace {

using levelkind = levelset::levelkind;

constexpr std::size_t mostalike = 2;

std::string number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

std::vector<verdict> roomandwingates(levelkind kind, const figures& f) {
    std::vector<verdict> failed;
    const bool puzzle = kind != levelkind::tutorial;
    const auto atmost = [&](const char* gate, double value, double most) {
        if (!(value <= most)) {
            failed.push_back({gate, number(value) + ", not at most " + number(most)});
        }
    };
    if (puzzle && f.onwin) {
        atmost("turnshare", f.onwin->turnshare, mostturnshare);
        atmost("turnrun", f.onwin->turnrun, mostturnrun);
    }
    if (puzzle && !(f.room.density >= leastdensity)) {
        failed.push_back(
            {"density", number(f.room.density) + ", not at least " + number(leastdensity)});
    }
    atmost("emptyrect", f.room.emptyrect, mostemptyrect);
    if (!f.room.centred) {
        failed.push_back({"centred", "the margins round the room differ by more than a cell"});
    }
    if (f.par && f.walled && f.walled->complete && f.walled->par != f.par) {
        failed.push_back({"walled par", "walling the floor the win never uses makes the par " +
                                            (f.walled->par ? std::to_string(*f.walled->par)
                                                           : std::string("none")) +
                                            ", not " + std::to_string(*f.par)});
    }
    if (kind == levelkind::showpiece && f.complete && f.par) {
        if (!f.walled || !f.walled->complete) {
            failed.push_back({"walledboards", "the walled level's boards are not known"});
        } else if (f.walled->boards < leastwalledboards) {
            failed.push_back({"walledboards", std::to_string(f.walled->boards) + ", not at least " +
                                                  std::to_string(leastwalledboards)});
        }
    }
    return failed;
}

std::vector<std::pair<std::size_t, verdict>>
sharedopenings(std::span<const levelkind> kinds, std::span<const figures* const> found,
               std::span<const std::string_view> names) {
    std::map<std::string, std::vector<std::size_t>> alike;
    for (std::size_t i = 0; i < kinds.size() && i < found.size(); ++i) {
        if (kinds[i] != levelkind::tutorial && found[i] && found[i]->onwin) {
            alike[found[i]->onwin->opening].push_back(i);
        }
    }
    std::vector<std::pair<std::size_t, verdict>> failed;
    for (const auto& [opening, levels] : alike) {
        if (levels.size() <= mostalike) {
            continue;
        }
        for (const std::size_t i : levels) {
            std::string others;
            for (const std::size_t k : levels) {
                if (k != i) {
                    others += (others.empty() ? "" : ", ") + std::string(names[k]);
                }
            }
            failed.push_back({i, {"opening", opening + ", as " + others + " open"}});
        }
    }
    std::stable_sort(failed.begin(), failed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return failed;
}

} // namespace quality
