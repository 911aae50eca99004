#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "basics/coord.h"
#include "catalog/kind_catalog.h"
#include "game/keyed_list_model.h"
#include "game/piece_view.h"
#include "kinds/move.h"

namespace vorrald {

class GameFocusProvider;
class GameProvider;
class Logger;
class PieceViews;
class RoundPlay;

// A visible tile: its square, what may be done on it (a drop target while a piece is dragged, a
// King movement target), the piece standing on it and the moves of the piece under the player's
// attention that reach it.
struct TileRow {
    QString key;
    int coordX = 0, coordY = 0;
    bool light = false, outer = false;
    int corners = 0;
    bool placement = false, kingTarget = false;
    QString pieceId{};
    // The moves that reach it (grey where one cannot be used).
    QList<MoveMark> moves{};
    bool pulse = false;
    QString name{};
};

struct BoardPieceRow {
    QString key;
    int coordX = 0, coordY = 0;
    PieceView piece;
    bool isSelected = false, isFocused = false;
    QString name;
};

// An arrow between two steps of a chained move, halfway between their tiles.
struct ChainArrowRow {
    QString key;
    double posX = 0, posY = 0, angle = 0;
    QColor color;
};

// The board as the game screen draws it: the visible square around its center, its tiles, the
// pieces on it, the chain arrows of the piece under the player's attention and the enemies'
// forecast. Each part notifies only when it changed. A tap on a tile moves the King there or
// selects what stands there; a piece dropped on a tile is placed there.
class RoundBoard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A board comes from its round.")
    Q_PROPERTY(int centerX READ centerX NOTIFY layoutChanged)
    Q_PROPERTY(int centerY READ centerY NOTIFY layoutChanged)
    Q_PROPERTY(int size READ size NOTIFY layoutChanged)
    // How many tiles the visible square reaches from its center.
    Q_PROPERTY(int extent READ extent NOTIFY layoutChanged)
    // A piece is held over the screen: empty placements are drop targets, the King's are hidden.
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    // The keyboard's cursor: the tile it stands on, and that tile's name as a screen reader hears
    // it (kept up as the round changes what stands there).
    Q_PROPERTY(QPoint cursorTile READ cursorTile WRITE setCursorTile NOTIFY cursorChanged)
    Q_PROPERTY(QString cursorName READ cursorName NOTIFY cursorChanged)
    Q_PROPERTY(vorrald::KeyedListModel* tiles READ tiles CONSTANT)
    Q_PROPERTY(vorrald::KeyedListModel* pieces READ pieces CONSTANT)
    Q_PROPERTY(vorrald::KeyedListModel* arrows READ arrows CONSTANT)
    Q_PROPERTY(vorrald::KeyedListModel* forecast READ forecast CONSTANT)

public:
    // A step of an enemy's coming turn: a walk from one tile to the next, or a strike.
    enum class Step { Walk, Strike };
    Q_ENUM(Step)

    // What an enemy will do in the coming turn, one step a row.
    struct ForecastRow {
        QString key;
        Step kind = Step::Walk;
        int fromX = 0, fromY = 0, toX = 0, toY = 0;
    };

    // A tile's key and the start of its name, made once per tile.
    struct TileLabels {
        QString key;
        QString name;
    };

    explicit RoundBoard(QObject* parent = nullptr);

    void setPlay(RoundPlay& play) { play_ = &play; }

    // A tap on a tile: the King moves there when it may (between turns), and the piece standing
    // there is selected, or let go when it was.
    Q_INVOKABLE void selectTile(int x, int y);
    // Whether the piece of that id may be placed on the tile now, and placing it (nothing when it
    // may not, by then).
    Q_INVOKABLE bool canPlace(int x, int y, const QString& pieceId) const;
    Q_INVOKABLE void place(int x, int y, const QString& pieceId);
    // A dragged piece held over a tile previews its moves from there, until `endPreview`.
    Q_INVOKABLE void previewFrom(int x, int y);
    Q_INVOKABLE void endPreview();

    // `dragging`: a piece is held over the screen, so empty placements are drop targets and the
    // King's targets are hidden.
    void sync(const GameProvider& game, const GameFocusProvider& focus, bool dragging, PieceViews& views);
    // `wanted`: the player shows the forecast and the round waits for the player. The forecast is
    // made again only when the player has done something since (or a turn has been played): it
    // replays the whole round, which takes tens of milliseconds late in a long round.
    void syncForecast(const GameProvider& game, bool wanted, Logger& logger);
    // Whether the forecast shown was made for another state of the round than this one.
    bool forecastOutdated(const GameProvider& game) const { return forecastMadeAt_ != forecastKey(game); }

    int centerX() const { return centerX_; }
    int centerY() const { return centerY_; }
    int size() const { return size_; }
    int extent() const { return extent_; }
    bool dragging() const { return dragging_; }
    QPoint cursorTile() const { return cursorTile_; }
    void setCursorTile(QPoint tile);
    QString cursorName() const { return cursorName_; }
    KeyedListModel* tiles() { return &tiles_; }
    KeyedListModel* pieces() { return &pieces_; }
    KeyedListModel* arrows() { return &arrows_; }
    KeyedListModel* forecast() { return &forecast_; }

Q_SIGNALS:
    void layoutChanged();
    void draggingChanged();
    void cursorChanged();

private:
    void syncTiles(const GameProvider& game, const GameFocusProvider& focus, bool dragging, PieceViews& views);
    void syncPieces(const GameProvider& game, const GameFocusProvider& focus, PieceViews& views);
    void syncArrows(const GameFocusProvider& focus);
    QString cursorNameNow() const;
    // The round a forecast is made for: how many actions and events it had seen.
    static std::pair<std::size_t, std::uint64_t> forecastKey(const GameProvider& game);

    RoundPlay* play_ = nullptr;
    int centerX_ = 0, centerY_ = 0, size_ = 7, extent_ = 3;
    bool dragging_ = false;
    std::unordered_map<Coord, TileLabels, CoordIndexHash> tileLabels_;
    QPoint cursorTile_;
    QString cursorName_;
    KeyedRows<TileRow> tiles_;
    KeyedRows<BoardPieceRow> pieces_;
    KeyedRows<ChainArrowRow> arrows_;
    KeyedRows<ForecastRow> forecast_;
    std::optional<std::pair<std::size_t, std::uint64_t>> forecastMadeAt_;
};

}  // namespace vorrald
