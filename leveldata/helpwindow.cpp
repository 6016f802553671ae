#include "helpwindow.h"

#include "keycommand.h"
#include "storepixform.h"
#include "tiles.h"

#include <QFile>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString goal = QStringLiteral(
    "Open the exit and send a shot into it. Click a cannon to fire it: the shot crosses the "
    "board, mirrors turn it, and most other tiles stop it and change as they are hit; click a "
    "rail to pull its rail cannon to that cell.");

QString plain(QString cell) {
    cell.remove(QStringLiteral("**"));
    cell.remove(QLatin1Char('`'));
    return cell.trimmed();
}

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString tileguide(QTextDocument& document, const storepixform& store) {
    QString html = QStringLiteral("<h3>Tiles</h3><table cellspacing=\"4\">");
    for (const auto& row : helpwindow::readmetable(QStringLiteral("## Tiles"))) {
        if (row.size() < 4 || row[1].size() != 1) {
            continue;
        }
        const auto slot = tiles::slotof(row[1][0].toLatin1());
        QString picture;
        if (slot && !store.pix(*slot).isNull()) {
            const QUrl url(QStringLiteral("tile:") + row[1]);
            document.addResource(QTextDocument::ImageResource, url, store.pix(*slot));
            picture = QStringLiteral("<img src=\"%1\">").arg(url.toString());
        }
        html += QStringLiteral("<tr><td>%1</td><td><b>%2</b></td><td>%3</td></tr>")
                    .arg(picture, escaped(row[2]), escaped(row[3]));
    }
    return html + QStringLiteral("</table>");
}

QString keys(helpwindow::program which) {
    const std::size_t column = which == helpwindow::program::game ? 1 : 2;
    QString html = QStringLiteral("<h3>Keys</h3><table cellspacing=\"4\">");
    for (const auto& row : helpwindow::readmetable(QStringLiteral("## Keys"))) {
        if (row.size() > column && !row[column].isEmpty()) {
            html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                        .arg(escaped(row[0]), escaped(row[column]));
        }
    }
    return html + QStringLiteral("</table>");
}

} // namespace

std::vector<std::vector<QString>> helpwindow::readmetable(const QString& heading) {
    QFile readme(QStringLiteral(":/README.md"));
    if (!readme.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'));
    std::vector<std::vector<QString>> rows;
    qsizetype at = lines.indexOf(heading);
    if (at < 0) {
        return rows;
    }
    bool inrows = false; // past the header and its rule of dashes
    for (++at; at < lines.size() && !lines[at].startsWith(QLatin1Char('#')); ++at) {
        const QString& line = lines[at];
        if (!line.startsWith(QLatin1Char('|'))) {
            if (inrows) {
                break; // the table has ended
            }
            continue;
        }
        if (!inrows) {
            inrows =
                line.startsWith(QStringLiteral("|-")) || line.startsWith(QStringLiteral("| -"));
            continue;
        }
        QStringList cells = line.mid(1).split(QStringLiteral(" |"));
        if (!cells.isEmpty() && cells.last().trimmed().isEmpty()) {
            cells.removeLast();
        }
        std::vector<QString> row;
        for (const QString& cell : cells) {
            row.push_back(plain(cell));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

helpwindow::helpwindow(const storepixform& store, program which) : QWidget(nullptr, Qt::Window) {
    setWindowTitle(QStringLiteral("Help"));
    resize(720, 640);
    page = new QTextBrowser(this);
    page->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    // The document's own resources hold the pictures: setting a browser's text would drop
    // them again.
    auto* document = new QTextDocument(page);
    const QString tiletable = tileguide(*document, store);
    document->setHtml(QStringLiteral("<h3>The goal</h3><p>%1</p>").arg(escaped(goal)) +
                      keys(which) + tiletable);
    page->setDocument(document);
    addkeycommand(this, {Qt::Key_Escape, Qt::Key_F1}, [this] { hide(); });
}

void helpwindow::open() {
    show();
    raise();
    activateWindow();
}
