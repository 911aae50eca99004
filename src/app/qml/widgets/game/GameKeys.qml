import QtQuick
import Vorrald

// The game screen's keys on a desktop (a phone takes Space alone): the arrows move the board's
// tile cursor and Enter taps its tile (placing the selected shop or inventory piece there when it
// may go there); 1-5 pick a shop piece, Ctrl+1-6 an inventory piece; R rerolls, U upgrades the
// shop, I the inventory; Space begins the turn; + and - zoom the board. Each does what the matching click does, and only
// when the click would. The keys take the keyboard back whenever the board is in front again
// (after loading or the pause dialog); the keys they do not use (Escape) go on to the route.
Item {
    id: keys
    required property RoundSession session
    readonly property RoundBoard board: session.board
    readonly property RoundShop shop: session.shop
    readonly property RoundInventory inventory: session.inventory
    readonly property RoundTurns turns: session.turns
    readonly property RoundSelection selection: session.selection
    required property TileCursor cursor
    // The board's pan-and-zoom area, which + and - zoom.
    required property PanArea panArea
    readonly property bool inFront: session.metaState === RoundSession.Idle || session.metaState === RoundSession.Running

    onInFrontChanged: if (inFront) forceActiveFocus()
    Component.onCompleted: if (inFront) forceActiveFocus()

    // A slot's piece, as a click on it selects it (a shop's only when affordable); "" for none.
    function pick(pieceId: string) {
        if (pieceId === "") return
        selection.playClick()
        selection.select(pieceId)
    }
    // A tap on the cursor's tile; the tiles are deaf to the pointer while a turn is played.
    function tapCursor() {
        if (!cursor.shown) {
            cursor.show()
            return
        }
        if (turns.running) return
        const x = cursor.tile.x, y = cursor.tile.y
        const pieceId = selection.pieceId
        selection.playClick()
        if (pieceId !== "" && board.canPlace(x, y, pieceId)) board.place(x, y, pieceId)
        else board.selectTile(x, y)
    }

    Keys.onPressed: (event) => {
        const action = KeyboardPlay.action(event.key, event.modifiers, Environment.isDesktop)
        switch (action.kind) {
        case KeyboardPlay.MoveCursor: cursor.move(action.dx, action.dy); break
        case KeyboardPlay.TapCursor: tapCursor(); break
        case KeyboardPlay.PickShopSlot: pick(shop.pieceToBuy(action.slot)); break
        case KeyboardPlay.PickInventorySlot: pick(inventory.pieceAt(action.slot)); break
        case KeyboardPlay.Reroll: if (shop.canReroll) shop.reroll(); break
        case KeyboardPlay.UpgradeShop: if (shop.canUpgrade) shop.upgrade(); break
        case KeyboardPlay.UpgradeInventory: if (inventory.canUpgrade) inventory.upgrade(); break
        case KeyboardPlay.BeginTurn: if (turns.canBegin) turns.begin(); break
        case KeyboardPlay.Zoom: panArea.zoomBy(action.zoom > 0 ? 1.1 : 1 / 1.1); break
        default: event.accepted = false; return
        }
        event.accepted = true
    }
}
