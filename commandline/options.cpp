#include "options.h"

#include "written.h"

#include <algorithm>

namespace commandline {

std::string parse(const std::vector<std::string>& args, const grammar& g, const taker& take,
                  const std::function<void(const std::string&)>& word) {
    bool optionsended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (g.words && (optionsended || a.size() < 2 || a[0] != '-')) {
            word(a);
            continue;
        }
        if (g.words && a == "--") {
            optionsended = true;
            continue;
        }
        const std::size_t equals = a.find('=');
        const std::string_view name = std::string_view(a).substr(0, equals);
        // "--name=value" only for an option that takes a value.
        const auto known = std::find_if(g.options.begin(), g.options.end(), [&](const option& o) {
            return o.name == name && (equals == std::string::npos || !o.needs.empty());
        });
        if (known == g.options.end()) {
            return g.unknown(a);
        }
        std::string value;
        if (equals != std::string::npos) {
            value = a.substr(equals + 1);
        } else if (!known->needs.empty()) {
            if (i + 1 == args.size()) {
                return std::string(known->name) + " needs " + std::string(known->needs);
            }
            value = args[++i];
        }
        if (std::string wrong = take(known->name, value); !wrong.empty()) {
            return wrong;
        }
    }
    return {};
}

asked standardask(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == help.name || a == shorthelp.name) {
            return asked::help;
        }
        if (a == version.name) {
            return asked::version;
        }
    }
    return asked::run;
}

std::string versionline(std::string_view program) {
    return std::string(program) + " " + ZARPO_VERSION + "\n";
}

int answer(asked what, std::string_view program, std::string_view usage, std::ostream& out,
           std::ostream& err) {
    const std::string text = what == asked::version ? versionline(program) : std::string(usage);
    return written(program, text, out, err) ? 0 : 2;
}

} // namespace commandline
