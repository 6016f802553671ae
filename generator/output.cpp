#include "output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace generator {

namespace {

std::string percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100);
    return text;
}

} // namespace

std::string filename(const elite& e, std::uint64_t seed) {
    const binkey key = binof(e);
    char par[8];
    std::snprintf(par, sizeof par, "%02d", key.par);
    return "gen" + std::to_string(seed) + "-" + (key.theme.empty() ? "cannons" : key.theme) +
           "-par" + par + "-" + sizename(key.size) + ".dat";
}

std::string figuresline(std::string_view name, const elite& e) {
    const judgement& j = e.figures;
    const quality::figures& f = j.f;
    char score[16];
    std::snprintf(score, sizeof score, "%.1f", j.score);
    std::string line(name);
    line += ": par " + std::to_string(f.par.value_or(0));
    line += ", boards " + std::to_string(f.boards);
    line += ", dead " + percent(f.dead);
    line += ", traps " + std::to_string(f.traps);
    line += ", runs " + std::to_string(f.runs);
    line += ", families " + std::to_string(f.families) + (f.familiescapped ? "+" : "");
    line += ", random3 " + percent(f.random3);
    line += ", random10 " + percent(f.random10);
    line += ", pieces " + std::to_string(j.pieces);
    line += ", kinds " + std::to_string(j.play.kinds);
    line += ", score " + std::string(score);
    line += ", win";
    for (const std::int16_t cell : f.win) {
        line += ' ' + std::to_string(cell);
    }
    return line;
}

writeresult writelevel(const std::string& path, std::string_view level) {
    writeresult result;
    const auto fail = [&](int error) {
        result.error = std::strerror(error);
        return result;
    };
    // The new file sits beside the old one, so that the rename stays on one file system.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string staged = (slash == std::string::npos ? "" : folder) + "." + base + ".XXXXXX";
    std::vector<char> name(staged.begin(), staged.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        return fail(errno);
    }
    staged = name.data();
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(staged.c_str());
        return fail(error);
    };
    // mkstemp makes the file for its owner alone; a level is for everyone to read.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) {
        return abandon(errno);
    }
    for (std::size_t done = 0; done < level.size();) {
        const ssize_t n = ::write(fd, level.data() + done, level.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return abandon(errno);
        }
        done += std::size_t(n);
    }
    if (::fsync(fd) != 0) {
        return abandon(errno);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(staged.c_str());
        return fail(error);
    }
    if (::rename(staged.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(staged.c_str());
        return fail(error);
    }
    result.ok = true;
    return result;
}

} // namespace generator
