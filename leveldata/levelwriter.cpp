#include "levelwriter.h"

#include <QSaveFile>

namespace levelfile {

writeresult writelevel(const QString& path, std::string_view level) {
    writeresult result;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }
    const auto size = static_cast<qint64>(level.size());
    if (file.write(level.data(), size) != size || !file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace levelfile
