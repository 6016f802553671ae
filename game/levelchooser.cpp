#include "levelchooser.h"

#include "keycommand.h"
#include "levelloader.h"
#include "mainform.h"
#include "storepixform.h"

#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

constexpr QRgb unreadcolour = qRgb(0xec, 0xe6, 0xd8);
const QString tick = QStringLiteral("\u2713");
const QString star = QStringLiteral("\u2605");
const QString dot = QStringLiteral(" \u00b7 ");

// The n of LEVELn.dat, else the whole name.
QString number(const QString& name) {
    static const QRegularExpression numbered(QStringLiteral("^LEVEL(\\d+)\\.dat$"));
    const QRegularExpressionMatch match = numbered.match(name);
    return match.hasMatch() ? match.captured(1) : name;
}

std::array<QImage, tiles::count> storeimages(const storepixform& store) {
    std::array<QImage, tiles::count> images;
    for (int k = 0; k < tiles::count; ++k) {
        images[std::size_t(k)] = store.pix(k).toImage();
    }
    return images;
}

int kilobytes(const QPixmap& picture) {
    return int(qint64(picture.width()) * picture.height() * picture.depth() / 8 / 1024) + 1;
}

} // namespace

chooserlist::chooserlist(const mainform& game, const chooserreader& reader)
    : game(game), reader(reader) {
    unread = QPixmap(chooserreader::picturesize, chooserreader::picturesize);
    unread.fill(QColor(unreadcolour));
}

void chooserlist::setnames(const std::vector<std::string>& names, const levelnotes& notes) {
    beginResetModel();
    entries.clear();
    pictures.clear();
    entries.reserve(names.size());
    for (const std::string& name : names) {
        entries.push_back({QByteArray::fromStdString(name), notes.of(name), false, {}, {}});
    }
    endResetModel();
}

void chooserlist::setpictures(const QVector<chooserpicture>& batch) {
    if (batch.isEmpty()) {
        return;
    }
    int first = int(entries.size());
    int last = -1;
    for (const chooserpicture& drawn : batch) {
        if (drawn.index < 0 || std::size_t(drawn.index) >= entries.size()) {
            continue;
        }
        file& f = entries[std::size_t(drawn.index)];
        f.read = true;
        f.key = drawn.key;
        f.level = drawn.level;
        auto* picture = new QPixmap(QPixmap::fromImage(drawn.picture));
        pictures.insert(drawn.index, picture, kilobytes(*picture));
        first = std::min(first, drawn.index);
        last = std::max(last, drawn.index);
    }
    if (last >= first) {
        emit dataChanged(index(first), index(last));
    }
}

void chooserlist::progresschanged() {
    if (!entries.empty()) {
        emit dataChanged(index(0), index(int(entries.size()) - 1), {Qt::DisplayRole});
    }
}

int chooserlist::firstunwon() const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key.isEmpty()) {
            continue;
        }
        const progress::record* r = game.progress().find(entries[i].key);
        if (!r || !r->won) {
            return int(i);
        }
    }
    return entries.empty() ? -1 : 0;
}

QString chooserlist::caption(const file& f) const {
    QString top = number(QFile::decodeName(f.name));
    if (f.note && !f.note->title.isEmpty()) {
        top += dot + f.note->title;
    }
    QStringList below;
    const std::optional<int> par = f.note ? f.note->par : std::nullopt;
    if (par) {
        below << QStringLiteral("par %1").arg(*par);
    }
    const progress::record* r = f.key.isEmpty() ? nullptr : game.progress().find(f.key);
    if (r && r->won) {
        below << (r->best ? tick + QStringLiteral(" best %1").arg(*r->best) : tick);
        if (progress::starred(*r, par)) {
            below << star;
        }
    }
    return below.isEmpty() ? top : top + QLatin1Char('\n') + below.join(dot);
}

int chooserlist::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(entries.size());
}

QVariant chooserlist::data(const QModelIndex& at, int role) const {
    if (!at.isValid() || std::size_t(at.row()) >= entries.size()) {
        return {};
    }
    const file& f = entries[std::size_t(at.row())];
    switch (role) {
    case Qt::DisplayRole:
        return caption(f);
    case Qt::DecorationRole: {
        if (!f.read) {
            return unread;
        }
        if (const QPixmap* cached = pictures.object(at.row())) {
            return *cached;
        }
        auto* picture =
            new QPixmap(QPixmap::fromImage(reader.redraw(f.level, QFile::decodeName(f.name))));
        const QPixmap shown = *picture;
        pictures.insert(at.row(), picture, kilobytes(*picture));
        return shown;
    }
    case Qt::ToolTipRole:
        return QFile::decodeName(f.name);
    case Qt::SizeHintRole:
        return itemsize; // every item alike, room for two lines of text
    default:
        return {};
    }
}

levelchooser::levelchooser(mainform& game, const storepixform& store, messenger& messages)
    : QWidget(nullptr, Qt::Window), game(game), messages(messages), reader(storeimages(store)),
      model(game, reader), notes(levelnotes::read()) {
    setWindowTitle(QStringLiteral("Levels"));
    resize(940, 620);

    status = new QLabel(this);
    list = new QListView(this);
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setWrapping(true);
    list->setWordWrap(true);
    list->setUniformItemSizes(true);
    list->setLayoutMode(QListView::Batched);
    list->setBatchSize(400);
    list->setIconSize(QSize(chooserreader::picturesize, chooserreader::picturesize));
    list->setGridSize(chooserlist::itemsize + QSize(4, 8));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setModel(&model);
    list->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status);
    layout->addWidget(list);

    connect(list, &QListView::doubleClicked, this, &levelchooser::pick);
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { selectwhenread = false; }); // the player chose: that selection stays
    connect(&reader, &chooserreader::pictures, &model, &chooserlist::setpictures);
    connect(&reader, &chooserreader::done, this, [this] {
        if (selectwhenread) {
            selectfirstunwon();
        }
        emit allread();
    });
    connect(&game, &mainform::playchanged, this, &levelchooser::updatestatus);
    connect(&game.progress(), &playerprogress::changed, &model, &chooserlist::progresschanged);
    addkeycommand(this, {Qt::Key_Escape}, [this] { hidechooser(); });
    updatestatus();
}

levelchooser::~levelchooser() = default;

void levelchooser::open() {
    if (!isVisible()) {
        const auto names = levelnames(messages);
        if (!names) {
            return;
        }
        notes = levelnotes::read();
        model.setnames(*names, notes);
        selectfirstunwon(); // the first file, until the files are read
        selectwhenread = true;
        reader.start(*names);
    }
    show();
    raise();
    activateWindow();
    list->setFocus();
}

void levelchooser::selectfirstunwon() {
    const int row = model.firstunwon();
    if (row >= 0) {
        const QModelIndex at = model.index(row);
        list->setCurrentIndex(at);
        list->scrollTo(at);
    }
}

void levelchooser::pick() {
    const QModelIndex at = list->currentIndex();
    if (!at.isValid()) {
        return;
    }
    const chooserlist::file& f = model.files()[std::size_t(at.row())];
    game.filename = f.name;
    game.filepath = QFile::decodeName(f.name);
    if (game.loadfile()) {
        hidechooser();
    }
}

void levelchooser::hidechooser() {
    hide();
    // Back to the game, whose keys play on at once.
    game.activateWindow();
}

bool levelchooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString levelchooser::statusline() const {
    if (!game.levelread()) {
        return {};
    }
    const QByteArray path = QFile::encodeName(game.levelfile());
    const std::string name = path.mid(path.lastIndexOf('/') + 1).toStdString();
    QString shown = QFile::decodeName(QByteArray::fromStdString(name));
    if (shown.endsWith(QStringLiteral(".dat"))) {
        shown.chop(4);
    }
    QStringList parts{shown};
    const std::optional<levelnote> note = notes.of(name);
    if (note && !note->title.isEmpty()) {
        parts << note->title;
    }
    const std::size_t clicks = game.clicks().size();
    parts << (clicks == 1 ? QStringLiteral("1 click") : QStringLiteral("%1 clicks").arg(clicks));
    if (note && note->par) {
        parts << QStringLiteral("par %1").arg(*note->par);
    }
    const progress::record* r = game.progress().find(game.progress().currentkey());
    if (r && r->best) {
        parts << QStringLiteral("best %1").arg(*r->best);
    }
    return parts.join(dot);
}

void levelchooser::updatestatus() {
    status->setText(statusline());
}
