#include "progress.h"

#include "tiles.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace progress {

namespace {

constexpr int fileversion = 1;

QJsonObject tojson(const record& r) {
    QJsonObject o;
    o[QStringLiteral("file")] = r.file;
    o[QStringLiteral("won")] = r.won;
    if (r.best) {
        o[QStringLiteral("best")] = *r.best;
        QJsonArray clicks;
        for (const std::int16_t cell : r.clicks) {
            clicks.append(cell);
        }
        o[QStringLiteral("clicks")] = clicks;
    }
    if (r.first.isValid()) {
        o[QStringLiteral("first")] = r.first.toString(Qt::ISODate);
    }
    o[QStringLiteral("seconds")] = qint64(r.seconds);
    o[QStringLiteral("tries")] = r.tries;
    return o;
}

// A whole number of at least 0 that fits an int, or nothing.
std::optional<int> count(const QJsonValue& v) {
    const double d = v.toDouble(-1);
    if (!v.isDouble() || d < 0 || d > 2147483647.0 || d != double(qint64(d))) {
        return std::nullopt;
    }
    return int(d);
}

record fromjson(const QJsonObject& o) {
    record r;
    r.file = o[QStringLiteral("file")].toString();
    r.won = o[QStringLiteral("won")].toBool();
    r.best = count(o[QStringLiteral("best")]);
    if (r.best) {
        for (const QJsonValue& cell : o[QStringLiteral("clicks")].toArray()) {
            const auto c = count(cell);
            if (c && *c < tiles::cellcount) {
                r.clicks.push_back(std::int16_t(*c));
            }
        }
    }
    r.first = QDate::fromString(o[QStringLiteral("first")].toString(), Qt::ISODate);
    const double seconds = o[QStringLiteral("seconds")].toDouble();
    r.seconds = seconds > 0 && seconds < 9e15 ? std::int64_t(seconds) : 0;
    r.tries = count(o[QStringLiteral("tries")]).value_or(0);
    return r;
}

} // namespace

QString levelkey(std::string_view level) {
    const std::string_view cells = level.substr(0, std::size_t(tiles::cellcount));
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArrayView(cells.data(), qsizetype(cells.size())),
                                 QCryptographicHash::Sha256)
            .toHex());
}

void recordwin(book& levels, const QString& key, const QString& file,
               const std::vector<std::int16_t>& clicks, bool helped, QDate today) {
    record& r = levels[key];
    r.file = file;
    r.won = true;
    if (!r.first.isValid()) {
        r.first = today;
    }
    if (!helped && (!r.best || int(clicks.size()) < *r.best)) {
        r.best = int(clicks.size());
        r.clicks = clicks;
    }
}

record merged(const record& a, const record& b) {
    record m = a;
    m.won = a.won || b.won;
    if (b.best && (!a.best || *b.best < *a.best)) {
        m.best = b.best;
        m.clicks = b.clicks;
    }
    if (b.first.isValid() && (!a.first.isValid() || b.first < a.first)) {
        m.first = b.first;
    }
    m.seconds = std::max(a.seconds, b.seconds);
    m.tries = std::max(a.tries, b.tries);
    if (m.file.isEmpty()) {
        m.file = b.file;
    }
    return m;
}

void mergeinto(book& levels, const book& other) {
    for (const auto& [key, theirs] : other) {
        auto at = levels.find(key);
        if (at == levels.end()) {
            levels.emplace(key, theirs);
        } else {
            at->second = merged(at->second, theirs);
        }
    }
}

bool starred(const record& r, std::optional<int> par) {
    return r.best && par && *r.best <= *par;
}

QByteArray tojson(const book& levels) {
    QJsonObject all;
    for (const auto& [key, r] : levels) {
        all[key] = tojson(r);
    }
    QJsonObject top;
    top[QStringLiteral("version")] = fileversion;
    top[QStringLiteral("levels")] = all;
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

parsed fromjson(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (document.isNull()) {
        return {false, {}, QStringLiteral("it is no JSON (%1)").arg(error.errorString())};
    }
    const QJsonObject top = document.object();
    if (!document.isObject() || top[QStringLiteral("version")] != QJsonValue(fileversion) ||
        !top[QStringLiteral("levels")].isObject()) {
        return {false, {}, QStringLiteral("it is not a progress file of version 1")};
    }
    parsed read{true, {}, {}};
    const QJsonObject all = top[QStringLiteral("levels")].toObject();
    for (auto at = all.begin(); at != all.end(); ++at) {
        if (at.value().isObject()) {
            read.levels.emplace(at.key(), fromjson(at.value().toObject()));
        }
    }
    return read;
}

} // namespace progress
